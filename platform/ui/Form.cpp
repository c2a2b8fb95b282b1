/*
 * Runs top-level windows: builds them from form data, shows and places them, and moves the focus
 * among their controls. While a form loads, SetVisible only records the flag, and Loaded then
 * shows the window. Tab order is worked out afresh from the control tree on each move, and
 * FocusChanged records the active control and tells the others through Broadcast. Closing hides a
 * form without destroying it.
 */
#include "ui/Form.h"

#include "ui/Application.h"
#include "ui/FormReader.h"
#include "ui/NativeWidget.h"

#include <QCloseEvent>
#include <QGuiApplication>
#include <QScreen>

// The form's native window. It replaces Qt's own tab chain with the form's tab order and turns a
// close event into TCustomForm::Close. Once control_ is null it no longer calls the form.
class TFormWidget : public TNativeWidget<QWidget> {
public:
    TFormWidget(TCustomForm* form) : TNativeWidget<QWidget>(form, nullptr), form_(form) {}

protected:
    bool focusNextPrevChild(bool next) override
    {
        if (!control_)
            return QWidget::focusNextPrevChild(next);
        form_->SelectNext(form_->ActiveControl(), next);
        // Reports the move as done even if no control could take the focus, so Qt does not try its
        // own chain.
        return true;
    }

    void closeEvent(QCloseEvent* event) override
    {
        // The event is refused so that Qt leaves the window alone; Close decides what happens to
        // it.
        event->ignore();
        if (control_)
            form_->Close();
    }

private:
    TCustomForm* form_;
};

TCustomForm::TCustomForm(TComponent* owner) : TWinControl(owner)
{
    TControl::SetVisible(false);
    SetColor(clBtnFace);
}

TCustomForm::~TCustomForm()
{
    // The components go first, while the form they refer to is still whole.
    DestroyComponents();
}

QWidget* TCustomForm::CreateWidget(QWidget* parentWidget)
{
    auto* widget = new TFormWidget(this);
    Qt::WindowFlags flags = Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint;
    // The minimise and maximise icons count only together with biSystemMenu; without it the title
    // bar gets no buttons.
    if (BorderIcons() & biSystemMenu) {
        flags |= Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;
        if (BorderIcons() & biMinimize) flags |= Qt::WindowMinimizeButtonHint;
        if (BorderIcons() & biMaximize) flags |= Qt::WindowMaximizeButtonHint;
    }
    widget->setWindowFlags(flags);
    widget->setWindowTitle(QString::fromStdString(Caption()));
    if (BorderStyle() == bsSingle || BorderStyle() == bsDialog)
        widget->setFixedSize(Width(), Height());
    else
        widget->resize(Width(), Height());
    // The control owns the widget and deletes it in DestroyWidget, so Qt must not delete it on
    // close.
    widget->setAttribute(Qt::WA_DeleteOnClose, false);
    return widget;
}

void TCustomForm::Build()
{
    if (const char* resource = FormResource())
        ReadFormResource(*this, resource);
}

void TCustomForm::CaptionChanged()
{
    if (widget_)
        widget_->setWindowTitle(QString::fromStdString(Caption()));
}

void TCustomForm::SetVisible(bool visible)
{
    TControl::SetVisible(visible);
    // The widget is shown even if the form was already marked visible, so Show also works on a
    // form whose flag was set earlier.
    if (visible && !IsLoading())
        ShowWidget();
}

void TCustomForm::Loaded()
{
    TWinControl::Loaded();
    if (Visible())
        ShowWidget();
}

void TCustomForm::ShowWidget()
{
    HandleNeeded();
    AlignControls();
    // Placement and initial focus happen once; later showings keep the position and focus the user
    // left.
    const bool first = !shownOnce_;
    if (first)
        PlaceAtFirstShowing();
    shownOnce_ = true;
    widget_->show();
    if (first) {
        SelectFirst();
        widget_->activateWindow();
    }
}

void TCustomForm::PlaceAtFirstShowing()
{
    QPoint place(Left(), Top());
    // Other positions keep the Left and Top the form already has.
    if (Position() == poDesktopCenter || Position() == poScreenCenter) {
        QScreen* screen = QGuiApplication::primaryScreen();
        // With no screen the form's own size stands in for the desktop, which gives the place 0,
        // 0.
        const QRect desktop = !screen ? QRect(0, 0, Width(), Height())
                              : Position() == poDesktopCenter ? screen->virtualGeometry()
                                                              : screen->geometry();
        // Integer division truncates toward zero, as the placement rule wants.
        place = QPoint(desktop.left() + (desktop.width() - Width()) / 2,
                       desktop.top() + (desktop.height() - Height()) / 2);
    }
    TControl::SetBounds(place.x(), place.y(), Width(), Height());
    // SetBounds only records the place for a window without a parent widget, so the window is
    // moved here.
    widget_->move(place);
}

void TCustomForm::Close()
{
    TControl::SetVisible(false);
    if (Application && Application->MainForm() == this)
        Application->Terminate();
}

bool TCustomForm::BindField(const std::string& name, TComponent* component)
{
    const auto field = fields_.find(name);
    // A name with no published field counts as success. For a published one the binder stores the
    // component, or null with a false result when the type does not fit. Names here are
    // case-sensitive, unlike those in the class registry.
    return field == fields_.end() || field->second(component);
}

const TPublishedMethod* TCustomForm::FindMethod(const std::string& name) const
{
    const auto method = methods_.find(name);
    return method == methods_.end() ? nullptr : &method->second;
}

namespace {

// Lists a control before its own children: A holding A1, followed by B, gives A, A1, B.
void CollectTabOrder(const TWinControl* parent, std::vector<TWinControl*>& list)
{
    for (TWinControl* child : parent->TabList()) {
        list.push_back(child);
        CollectTabOrder(child, list);
    }
}

bool TakesTabFocus(const TWinControl* control)
{
    return control->TabStop() && control->CanFocus();
}

}  // namespace

TWinControl* TCustomForm::FindNextControl(TWinControl* current, bool forward) const
{
    std::vector<TWinControl*> list;
    CollectTabOrder(this, list);
    if (list.empty())
        return nullptr;
    const int count = int(list.size());
    int start = int(std::find(list.begin(), list.end(), current) - list.begin());
    // A null or unlisted current control starts one step outside the list. With four entries,
    // forward starts at 3 and first tries 0; backward starts at 0 and first tries 3.
    if (start == count)
        start = forward ? count - 1 : 0;
    for (int step = 1; step <= count; ++step) {
        // The remainder of a negative number is negative in C++, so count is added before the
        // second one: -1 of 4 becomes 3. The last step comes back to the starting control.
        const int index = ((start + (forward ? step : -step)) % count + count) % count;
        if (TakesTabFocus(list[std::size_t(index)]))
            return list[std::size_t(index)];
    }
    return nullptr;
}

void TCustomForm::SelectNext(TWinControl* current, bool forward)
{
    if (TWinControl* next = FindNextControl(current, forward)) {
        // The widget must exist before Widget() is used to set the focus.
        next->HandleNeeded();
        next->Widget()->setFocus(forward ? Qt::TabFocusReason : Qt::BacktabFocusReason);
    }
}

void TCustomForm::SelectFirst()
{
    if (TWinControl* first = FindNextControl(nullptr, true)) {
        first->HandleNeeded();
        first->Widget()->setFocus(Qt::ActiveWindowFocusReason);
        // If no focus event has reported a control by now, the first one is recorded by hand. A
        // later report of the same control returns early in FocusChanged, so OnEnter does not run
        // twice.
        if (!activeControl_)
            FocusChanged(first);
    }
}

void TCustomForm::FocusChanged(TWinControl* control)
{
    if (control == activeControl_)
        return;
    TWinControl* previous = activeControl_;
    // Updated before the events run, so OnExit and OnEnter handlers already see the new active
    // control.
    activeControl_ = control;
    if (previous && previous->OnExit)
        previous->OnExit(previous);
    if (control && control->OnEnter)
        control->OnEnter(control);
    Broadcast(CM_FOCUSCHANGED, 0, reinterpret_cast<std::intptr_t>(control));
}

namespace {

std::intptr_t BroadcastTo(const TWinControl* parent, TMessage& message, bool untilAnswered)
{
    // Walks the parent's live list, so a handler must not add or remove controls of that parent
    // during a broadcast.
    for (TControl* child : parent->Controls()) {
        child->WndProc(message);
        if (untilAnswered && message.Result != 0)
            return message.Result;
        if (auto* win = dynamic_cast<TWinControl*>(child))
            if (BroadcastTo(win, message, untilAnswered) != 0 && untilAnswered)
                return message.Result;
    }
    return message.Result;
}

}  // namespace

std::intptr_t TCustomForm::Broadcast(unsigned msg, std::uintptr_t wparam, std::intptr_t lparam)
{
    TMessage message{msg, wparam, lparam, 0};
    // A focus change goes to every control; other messages stop at the first nonzero Result. One
    // TMessage is shared along the way, so changes a control makes to it are seen by the next.
    return BroadcastTo(this, message, msg != CM_FOCUSCHANGED);
}

void TCustomForm::WndProc(TMessage& message)
{
    // Dialog keys sent to the form are offered to its controls instead; a Result of 0 means none
    // of them took the key.
    if (message.Msg == CM_DIALOGKEY || message.Msg == CM_DIALOGCHAR) {
        message.Result = Broadcast(message.Msg, message.WParam, message.LParam);
        return;
    }
    TWinControl::WndProc(message);
}
