/*
 * Turns every kind of activation into a message that WndProc answers with PerformClick.
 * CM_FOCUSCHANGED works out active_, which decides both whether Enter clicks the button and
 * whether it is painted as the default one. Painting goes through the Qt style, or, for an
 * owner-drawn button, through CN_DRAWITEM into a kept image.
 */
#include "ui/Button.h"

#include "gfx/DeviceContext.h"

#include <QPainter>
#include <QStyleOptionButton>

TButtonWidget::TButtonWidget(TControl* control, QWidget* parent) : TNativeWidget<QAbstractButton>(control, parent)
{
    setFocusPolicy(Qt::StrongFocus);
    QObject::connect(this, &QAbstractButton::clicked, this, [this] {
        if (control_)
            control_->Dispatch(CN_COMMAND, BN_CLICKED);
    });
}

TButton::TButton(TComponent* owner) : TWinControl(owner)
{
    SetBounds(0, 0, 75, 25);
    SetTabStop(true);
}

void TButton::SetDefault(bool value)
{
    if (value == default_)
        return;
    // Stored before the broadcast, because the CM_FOCUSCHANGED case in WndProc reads it. Without a
    // handle nothing is sent, and CreateWidget sets active_ from it later.
    default_ = value;
    // The form tells its controls its active control again, so the looks follow.
    TCustomForm* form = ParentForm();
    if (HandleAllocated() && form)
        form->Broadcast(CM_FOCUSCHANGED, 0, reinterpret_cast<std::intptr_t>(form->ActiveControl()));
}

void TButton::SetWordWrap(bool value)
{
    if (value == wordWrap_)
        return;
    wordWrap_ = value;
    // Wrapping is a creation style, set in AddOwnerDrawStyle, so the window has to be made again.
    RecreateWnd();
}

void TButton::AddOwnerDrawStyle(TCreateParams& params)
{
    TWinControl::AddOwnerDrawStyle(params);
    params.WinClassName = "BUTTON";
    params.Style |= default_ ? BS_DEFPUSHBUTTON : BS_PUSHBUTTON;
    if (wordWrap_)
        params.Style |= BS_MULTILINE;
}

QWidget* TButton::CreateWidget(QWidget* parentWidget)
{
    auto* button = new TButtonWidget(this, parentWidget);
    // Replaces the policy set by the widget's constructor: without a tab stop the button still
    // takes the focus from a mouse click, but not from the Tab key.
    button->setFocusPolicy(TabStop() ? Qt::StrongFocus : Qt::ClickFocus);
    // The caption is the control's: Qt's button text would register a mnemonic of its own.
    button->setAccessibleName(QString::fromStdString(Caption()));
    // The window starts as the default button when it is one, without the hook.
    active_ = default_;
    if (OwnerDrawn()) {
        MEASUREITEMSTRUCT measure;
        Perform(CN_MEASUREITEM, 0, reinterpret_cast<std::intptr_t>(&measure));
    }
    return button;
}

void TButton::CaptionChanged()
{
    // Before the widget exists the cast gives null; CreateWidget then picks up the caption.
    if (auto* button = qobject_cast<QAbstractButton*>(widget_.data()))
        // The caption is the control's: Qt's button text would register a mnemonic of its own.
    button->setAccessibleName(QString::fromStdString(Caption()));
    Invalidate();
}

void TButton::MarkActive(bool active)
{
    // The parameter is not needed here, since PaintWidget reads active_, which WndProc sets before
    // the call.
    Invalidate();
}

void TButton::PerformClick()
{
    // The result is set first, so that the click handler can still replace it.
    if (TCustomForm* form = ParentForm())
        form->SetModalResult(modalResult_);
    Click();
}

namespace {

bool ModifiersUp(std::intptr_t shift)
{
    return (shift & (ssShift | ssCtrl | ssAlt)) == 0;
}

// The character after the caption's first lone "&", upper-cased; 0 when none.
char AcceleratorOf(const std::string& caption)
{
    // Stops one short of the end, so a trailing "&" names nothing. A doubled "&" is skipped as a
    // pair: "R&&D &Ok" gives "O".
    for (std::size_t i = 0; i + 1 < caption.size(); ++i) {
        if (caption[i] != '&')
            continue;
        if (caption[i + 1] != '&')
            return char(std::toupper(static_cast<unsigned char>(caption[i + 1])));
        ++i;
    }
    return 0;
}

}  // namespace

void TButton::WndProc(TMessage& message)
{
    switch (message.Msg) {
    case CM_DIALOGKEY: {
        // Enter needs the active state, while Escape works for the cancel button wherever the
        // focus is.
        const bool key = (message.WParam == VK_RETURN && active_) || (message.WParam == VK_ESCAPE && cancel_);
        if (key && ModifiersUp(message.LParam) && CanFocus()) {
            PerformClick();
            message.Result = 1;
        }
        // Taken or not, the key does not go on to the base class; Result tells the two cases
        // apart.
        return;
    }
    case CM_DIALOGCHAR: {
        const char accelerator = AcceleratorOf(Caption());
        // The first test keeps a caption without an accelerator from matching character 0.
        if (accelerator && accelerator == char(std::toupper(int(message.WParam))) && CanFocus()) {
            PerformClick();
            message.Result = 1;
        }
        return;
    }
    case CM_FOCUSCHANGED: {
        auto* focused = reinterpret_cast<TWinControl*>(message.LParam);
        // A focused button is the only active one; otherwise the default button is. With OK as
        // default, focusing Cancel makes Cancel active and OK inactive, and moving on to an edit
        // field makes OK active again. A null focus counts as no button.
        active_ = dynamic_cast<TButton*>(focused) ? focused == this : default_;
        MarkActive(active_);
        return;
    }
    case CN_COMMAND:
        if (message.WParam == BN_CLICKED)
            PerformClick();
        return;
    case WM_LBUTTONDOWN:
    case WM_LBUTTONDBLCLK:
        // A press gives the button the focus first; one that cannot take it is dropped.
        if (!CanFocus())
            return;
        if (!Focused())
            SetFocus();
        break;
    default:
        break;
    }
    TWinControl::WndProc(message);
}

void TButton::PaintOwnerDrawn(QPainter& painter)
{
    auto* button = static_cast<QAbstractButton*>(widget_.data());
    // Only a change of size starts a fresh image, filled with the parent's colour; a repaint at
    // the same size draws over the earlier picture.
    if (drawn_.size() != button->size()) {
        drawn_ = QImage(button->size(), QImage::Format_RGB32);
        drawn_.fill(ToQColor(Parent() ? Parent()->Color() : clBtnFace));
    }
    GlyphPalette();   // a true-colour display realises no palette
    TDeviceContext dc(&drawn_);
    DRAWITEMSTRUCT request;
    request.CtlType = ODT_BUTTON;
    request.itemAction = ODA_DRAWENTIRE;
    request.itemState = (button->isDown() ? ODS_SELECTED : 0) | (button->hasFocus() ? ODS_FOCUS : 0) |
                        (button->isEnabled() ? 0 : ODS_DISABLED);
    request.hwndItem = button;
    request.hDC = &dc;
    request.rcItem = TRect{0, 0, button->width(), button->height()};
    // The request and its device context live on the stack, so a handler must finish drawing
    // before it returns and keep neither pointer.
    Dispatch(CN_DRAWITEM, 0, reinterpret_cast<std::intptr_t>(&request));
    painter.drawImage(0, 0, drawn_);
}

void TButton::PaintWidget(QPainter& painter)
{
    if (OwnerDrawn()) {
        PaintOwnerDrawn(painter);
        return;
    }
    auto* button = static_cast<QAbstractButton*>(widget_.data());
    QStyleOptionButton option;
    option.initFrom(button);
    // The caption goes in with its "&", which the style reads as the mnemonic mark.
    option.text = QString::fromStdString(Caption());
    option.state |= button->isDown() ? QStyle::State_Sunken : QStyle::State_Raised;
    if (active_)
        option.features |= QStyleOptionButton::DefaultButton;
    button->style()->drawControl(QStyle::CE_PushButton, &option, &painter, button);
}
