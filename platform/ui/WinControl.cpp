/*
 * Manages the children of a windowed control: their order, tab order, widgets, docking and focus.
 * A widget is made on demand, parents before children, and making one also makes those of its
 * children. Docking hands out the area from AlignRect side by side and is put off while form data
 * loads. Key presses that may be meant for the form are offered to it before the control handles
 * them.
 */
#include "ui/Control.h"

#include "ui/Form.h"
#include "ui/NativeWidget.h"

#include <QPainter>

#include <algorithm>
#include <cctype>

TWinControl::TWinControl(TComponent* owner) : TControl(owner) {}

// The loop relies on SetParent(nullptr) taking the child out of controls_; otherwise it would
// never end.
TWinControl::~TWinControl()
{
    // Children outlive their parent only as orphans: they lose their widgets with ours.
    while (!controls_.empty())
        controls_.back()->SetParent(nullptr);
}

// controls_ holds every child, tabList_ only the windowed ones, in tab order. The two must change
// together.
void TWinControl::InsertControl(TControl* control)
{
    controls_.push_back(control);
    if (auto* win = dynamic_cast<TWinControl*>(control))
        tabList_.push_back(win);
}

void TWinControl::RemoveControl(TControl* control)
{
    controls_.erase(std::remove(controls_.begin(), controls_.end(), control), controls_.end());
    tabList_.erase(std::remove(tabList_.begin(), tabList_.end(), control), tabList_.end());
}

int TWinControl::TabOrder() const
{
    if (!Parent())
        return -1;
    const auto& list = Parent()->tabList_;
    return int(std::find(list.begin(), list.end(), this) - list.begin());
}

void TWinControl::SetTabOrder(int order)
{
    if (!Parent())
        return;
    auto& list = Parent()->tabList_;
    // This control leaves the list before the order is clamped, so the limit is the number of its
    // siblings: among three controls, order 5 becomes 2, the last place. The erase needs the
    // control to be in the list, which InsertControl sees to.
    list.erase(std::find(list.begin(), list.end(), this));
    order = std::clamp(order, 0, int(list.size()));
    list.insert(list.begin() + order, this);
}

void TWinControl::SetTabStop(bool value)
{
    if (value == tabStop_)
        return;
    tabStop_ = value;
    // Without a tab stop the control can still be focused by a click. A widget that takes no focus
    // at all is left so.
    if (widget_ && widget_->focusPolicy() != Qt::NoFocus)
        widget_->setFocusPolicy(tabStop_ ? Qt::StrongFocus : Qt::ClickFocus);
}

void TWinControl::HandleNeeded()
{
    if (HandleAllocated())
        return;
    // If the parent had no widget yet, this call makes the widgets of its children too, this one
    // included; MakeHandle then finds it allocated and returns.
    if (Parent())
        Parent()->HandleNeeded();
    MakeHandle();
}

void TWinControl::AddOwnerDrawStyle(TCreateParams& params)
{
    // Starts from blank values, so nothing is left over from an earlier widget after RecreateWnd.
    params = TCreateParams{};
    if (tabStop_)
        params.Style |= WS_TABSTOP;
}

void TWinControl::MakeHandle()
{
    if (HandleAllocated())
        return;
    AddOwnerDrawStyle(params_);
    QWidget* parentWidget = Parent() ? Parent()->Widget() : nullptr;
    AttachWidget(CreateWidget(parentWidget));
    // Comes last, because the children take this control's widget as their parent.
    CreateChildWidgets();
}

void TWinControl::CreateChildWidgets()
{
    for (TControl* child : controls_) {
        if (auto* win = dynamic_cast<TWinControl*>(child))
            win->MakeHandle();
        else
            child->CreateGraphicWidget();
    }
    // Qt stacks siblings in creation order, as windows are here; windowed children
    // stay above the graphic ones, which their parent paints beneath them.
    for (TControl* child : controls_)
        if (dynamic_cast<TWinControl*>(child) && child->widget_)
            child->widget_->raise();
}

void TWinControl::RecreateWnd()
{
    if (!HandleAllocated())
        return;
    DestroyWidget();
    HandleNeeded();
}

bool TWinControl::CanFocus() const
{
    // One hidden or disabled ancestor is enough to rule out focus.
    for (const TControl* control = this; control; control = control->Parent())
        if (!control->Visible() || !control->Enabled())
            return false;
    return true;
}

bool TWinControl::Focused() const
{
    return widget_ && widget_->hasFocus();
}

void TWinControl::SetFocus()
{
    HandleNeeded();
    widget_->setFocus(Qt::OtherFocusReason);
}

namespace {

// Controls docked on one side take their turn by their place on that side, so the
// one nearest the edge is docked first, as laid out at design time.
bool DocksBefore(TAlign align, const TControl* a, const TControl* b)
{
    // Bottom and right compare far edges: a control at top 90 with height 40 ends at 130 and docks
    // before one that ends at 120. For alClient no control precedes another, so the stable sort
    // keeps child order.
    switch (align) {
    case alTop: return a->Top() < b->Top();
    case alBottom: return a->Top() + a->Height() > b->Top() + b->Height();
    case alLeft: return a->Left() < b->Left();
    case alRight: return a->Left() + a->Width() > b->Left() + b->Width();
    default: return false;
    }
}

}  // namespace

void TWinControl::AlignControls()
{
    // While form data is read, sizes are not final yet: docking waits for Loaded.
    if (aligning_ || IsLoading())
        return;
    // Makes a nested call return at once if moving a child leads back here.
    aligning_ = true;
    QRect space = AlignRect();
    // The order of the sides decides who gets the corners: top and bottom take the full width
    // before left and right share the remaining height. In 200 by 100, a top child 20 high and a
    // left child 50 wide leave the client 150 by 80 at (50, 20).
    for (TAlign align : {alTop, alBottom, alLeft, alRight, alClient}) {
        std::vector<TControl*> docked;
        for (TControl* child : controls_)
            if (child->Align() == align && child->Visible())
                docked.push_back(child);
        std::stable_sort(docked.begin(), docked.end(),
                         [align](const TControl* a, const TControl* b) { return DocksBefore(align, a, b); });
        for (TControl* child : docked) {
            const int w = child->Width(), h = child->Height();
            switch (align) {
            case alTop:
                child->SetBounds(space.left(), space.top(), space.width(), h);
                space.setTop(space.top() + h);
                break;
            case alBottom:
                // QRect's bottom is the last row inside, hence the + 1: with rows 0 to 99 and
                // height 20 the child starts at 80, and the space then ends at 79.
                child->SetBounds(space.left(), space.bottom() + 1 - h, space.width(), h);
                space.setBottom(space.bottom() - h);
                break;
            case alLeft:
                child->SetBounds(space.left(), space.top(), w, space.height());
                space.setLeft(space.left() + w);
                break;
            case alRight:
                child->SetBounds(space.right() + 1 - w, space.top(), w, space.height());
                space.setRight(space.right() - w);
                break;
            default:
                // The space is not reduced, so several client children get the same rectangle.
                child->SetBounds(space.left(), space.top(), space.width(), space.height());
                break;
            }
        }
    }
    aligning_ = false;
}

void TWinControl::Loaded()
{
    // Must come first, since AlignControls does nothing while IsLoading still holds.
    TControl::Loaded();
    AlignControls();
}

void TWinControl::PaintWidget(QPainter& painter)
{
    painter.fillRect(ClientRect(), ToQColor(Color()));
}

void TWinControl::WndProc(TMessage& message)
{
    // Enter and Escape go to the form first, where a button may take them; so does a
    // letter or digit typed with Alt, which may be a caption's accelerator.
    if (message.Msg == WM_KEYDOWN) {
        TCustomForm* form = ParentForm();
        const bool dialogKey = message.WParam == VK_RETURN || message.WParam == VK_ESCAPE;
        // LParam carries the shift state for this message, and WParam the key code.
        const bool accelerator = (message.LParam & ssAlt) && std::isalnum(int(message.WParam));
        if (form && (dialogKey || accelerator)) {
            message.Result = form->Perform(dialogKey ? CM_DIALOGKEY : CM_DIALOGCHAR, message.WParam, message.LParam);
            if (message.Result != 0)
                return;
        }
    }
    TControl::WndProc(message);
}
