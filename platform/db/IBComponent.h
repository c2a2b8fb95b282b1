#pragma once
// The base of the database components: links between components that refer to each
// other (a query to its database, a field to its query...). Either side of a link may be
// freed first; the other side hears of it through Notification and drops its pointer, so
// no reference is left dangling whatever the order of destruction.

#include "rtl/Component.h"

#include <vector>

class TIBComponent : public TComponent {
public:
    using TComponent::TComponent;
    ~TIBComponent() override;

protected:
    // Links this component and `other` (both ways; once, however often it is asked).
    void FreeNotification(TIBComponent* other);
    // `gone` is being freed: drop every pointer to it. Only its address may be used.
    virtual void Notification(TIBComponent* gone) {}

    // The live linked components of class T, in the order they were linked.
    template <typename T>
    std::vector<T*> Linked() const
    {
        std::vector<T*> found;
        for (TIBComponent* other : links_)
            if (auto* match = dynamic_cast<T*>(other))
                found.push_back(match);
        return found;
    }

private:
    void Unlink(TIBComponent* other);

    std::vector<TIBComponent*> links_;
};
