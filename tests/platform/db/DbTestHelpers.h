#pragma once
// Small helpers shared by the database component tests.

#include <gtest/gtest.h>

#include <functional>
#include <string>

// Runs `action`, expecting it to raise E; returns the message (empty when it did not).
template <typename E>
std::string MessageOf(const std::function<void()>& action)
{
    try {
        action();
    } catch (const E& error) {
        return error.Message();
    } catch (const std::exception& error) {
        ADD_FAILURE() << "raised another class: " << error.what();
        return std::string();
    }
    ADD_FAILURE() << "raised nothing";
    return std::string();
}
