/*
 * Keeps each owner's list in step with the lives of its components: the constructor adds to it and
 * the destructor takes out.
 */
#include "Component.h"

#include <algorithm>
#include <cctype>

TComponent::TComponent(TComponent* owner) : owner_(owner)
{
    if (owner_)
        owner_->owned_.push_back(this);
}

TComponent::~TComponent()
{
    state_ |= csDestroying;
    DestroyComponents();
    if (owner_) {
        auto& siblings = owner_->owned_;
        siblings.erase(std::find(siblings.begin(), siblings.end(), this));
    }
}

void TComponent::DestroyComponents()
{
    // The last entry is looked up afresh on each turn, because every deletion shortens the list.
    while (!owned_.empty())
        delete owned_.back();  // its destructor takes it out of owned_
}

TComponent* TComponent::FindComponent(std::string_view name) const
{
    for (TComponent* component : owned_) {
        // The sizes are compared first, since std::equal is given no end for the second name.
        if (component->Name().size() == name.size() &&
            std::equal(name.begin(), name.end(), component->Name().begin(),
                       [](char a, char b) { return std::tolower((unsigned char)a) == std::tolower((unsigned char)b); }))
            return component;
    }
    return nullptr;
}

void TComponent::EndLoading()
{
    // Cleared before the hook, so that Loaded finds IsLoading false.
    state_ &= ~unsigned(csLoading);
    Loaded();
}
