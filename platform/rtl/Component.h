#pragma once
// Components and ownership. A component is created with an owner, which frees it,
// and the components it owns in reverse order of their creation, when it is freed
// itself. A component freed earlier leaves its owner's list on the way out.

#include <string>
#include <string_view>
#include <vector>

enum TComponentStateFlag : unsigned { csLoading = 1, csDestroying = 2 };

class TComponent {
public:
    explicit TComponent(TComponent* owner);
    virtual ~TComponent();
    TComponent(const TComponent&) = delete;
    TComponent& operator=(const TComponent&) = delete;

    virtual const char* ClassName() const { return "TComponent"; }

    const std::string& Name() const { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }
    TComponent* Owner() const { return owner_; }

    int ComponentCount() const { return int(owned_.size()); }
    TComponent* Components(int index) const { return owned_[std::size_t(index)]; }
    TComponent* FindComponent(std::string_view name) const;

    unsigned ComponentState() const { return state_; }
    bool IsLoading() const { return state_ & csLoading; }
    bool IsDestroying() const { return state_ & csDestroying; }
    void BeginLoading() { state_ |= csLoading; }
    // Ends loading and runs Loaded, the hook for work that needs all properties in place.
    void EndLoading();

    // The component that form data nests this one in: a control's parent, a field's
    // data set. Components that have no such link ignore it.
    virtual void SetParentComponent(TComponent* parent) {}

protected:
    virtual void Loaded() {}
    // Frees the owned components, latest first. Derived destructors that must outlive
    // their components (forms) call it themselves before tearing their own state down.
    void DestroyComponents();

private:
    TComponent* owner_;
    std::string name_;
    std::vector<TComponent*> owned_;
    unsigned state_ = 0;
};
