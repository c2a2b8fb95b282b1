#include "IBComponent.h"

#include <algorithm>

TIBComponent::~TIBComponent()
{
    // The derived destructors have already ended what needed the others (open queries,
    // active transactions); what is left is telling them to forget this component.
    const auto others = std::move(links_);
    for (TIBComponent* other : others) {
        other->Unlink(this);
        other->Notification(this);
    }
}

void TIBComponent::FreeNotification(TIBComponent* other)
{
    if (!other || other == this || std::find(links_.begin(), links_.end(), other) != links_.end())
        return;
    links_.push_back(other);
    other->links_.push_back(this);
}

void TIBComponent::Unlink(TIBComponent* other)
{
    links_.erase(std::remove(links_.begin(), links_.end(), other), links_.end());
}
