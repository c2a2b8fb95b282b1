/*
 * Stores the message and the constructor's return address as the place of the error.
 */
#include "Exceptions.h"

Exception::Exception(std::string message)
    : message_(std::move(message)), raiseAddress_(__builtin_return_address(0)) {}
