/*
 * Holds the state of a visual control and mirrors it to a native widget that may come and go.
 * Setters store the new value first, then push it to the widget or send a CM_ message that WndProc
 * turns into widget calls, so a control works the same before its widget exists. AttachWidget
 * replays the stored state onto a new widget. Fonts are copied down from parent to child, while an
 * inherited colour is looked up through the parents on each read.
 */
#include "ui/Control.h"

#include "ui/Application.h"
#include "ui/Form.h"
#include "ui/NativeWidget.h"

#include <QFontMetrics>

#include <algorithm>

TControl::TControl(TComponent* owner) : TComponent(owner)
{
    // Font() hands out a modifiable reference, so this hook is how the control learns of changes
    // made directly on the font.
    font_.OnChange = [this] { FontChanged(); };
}

TControl::~TControl()
{
    DestroyWidget();
    if (parent_)
        parent_->RemoveControl(this);
}

void TControl::SetParentComponent(TComponent* parent)
{
    // A component that is not a TWinControl casts to null, which leaves the control without a
    // parent.
    SetParent(dynamic_cast<TWinControl*>(parent));
}

void TControl::SetParent(TWinControl* parent)
{
    if (parent == parent_)
        return;
    // The widget lives under the old parent's widget, so it goes before the parent changes. A new
    // one is made below only if the new parent already has its own.
    DestroyWidget();
    if (parent_)
        parent_->RemoveControl(this);
    parent_ = parent;
    if (!parent_)
        return;
    parent_->InsertControl(this);
    ParentFontChanged();
    if (parent_->HandleAllocated()) {
        if (auto* win = dynamic_cast<TWinControl*>(this))
            win->HandleNeeded();
        else
            CreateGraphicWidget();
    }
    parent_->AlignControls();
}

TCustomForm* TControl::ParentForm() const
{
    const TControl* top = this;
    while (top->parent_)
        top = top->parent_;
    return dynamic_cast<TCustomForm*>(const_cast<TControl*>(top));
}

void TControl::SetBounds(int left, int top, int width, int height)
{
    // Negative sizes become zero: a width of -3 is stored as 0. The comparison below uses the
    // clamped values.
    const QRect bounds(left, top, std::max(width, 0), std::max(height, 0));
    if (bounds == bounds_)
        return;
    bounds_ = bounds;
    ApplyGeometry();
    BoundsChanged();
    if (parent_ && align_ != alNone && align_ != alCustom)
        parent_->AlignControls();
}

void TControl::SetAlign(TAlign align)
{
    if (align == align_)
        return;
    align_ = align;
    // Realigns even when the new value is alNone, because the siblings may take over the space
    // this control gave up.
    if (parent_)
        parent_->AlignControls();
}

void TControl::SetVisible(bool visible)
{
    if (visible == visible_)
        return;
    visible_ = visible;
    if (widget_)
        widget_->setVisible(visible_);
    if (parent_)
        parent_->AlignControls();
}

bool TControl::Showing() const
{
    // Asks the widget rather than visible_, since a visible control inside a hidden parent is not
    // on screen.
    return widget_ && widget_->isVisible();
}

void TControl::SetEnabled(bool enabled)
{
    if (enabled == enabled_)
        return;
    enabled_ = enabled;
    Perform(CM_ENABLEDCHANGED);
}

void TControl::SetParentFont(bool value)
{
    if (value == parentFont_)
        return;
    parentFont_ = value;
    ParentFontChanged();
}

void TControl::ParentFontChanged()
{
    if (!parentFont_ || !parent_)
        return;
    // Assigning the font can run FontChanged through the OnChange hook. The flag marks the change
    // as inherited; without it FontChanged would clear parentFont_ and cut the control off from
    // its parent.
    inheritingFont_ = true;
    font_.Assign(parent_->Font());
    inheritingFont_ = false;
}

void TControl::FontChanged()
{
    // A font of its own ends the inheritance from the parent.
    if (!inheritingFont_)
        parentFont_ = false;
    Perform(CM_FONTCHANGED);
}

TColor TControl::Color() const
{
    // Follows the parents until one has parentColor_ off or no parent, and takes that control's
    // own colour.
    return parentColor_ && parent_ ? parent_->Color() : color_;
}

void TControl::SetColor(TColor color)
{
    // Setting the same colour on a control that inherits still goes on, because it ends the
    // inheritance.
    if (color == color_ && !parentColor_)
        return;
    color_ = color;
    parentColor_ = false;
    ColorChanged();
}

void TControl::SetParentColor(bool value)
{
    if (value == parentColor_)
        return;
    parentColor_ = value;
    ColorChanged();
}

void TControl::ParentColorChanged()
{
    if (parentColor_)
        ColorChanged();
}

void TControl::SetCaption(const std::string& caption)
{
    if (caption == caption_)
        return;
    caption_ = caption;
    CaptionChanged();
}

void TControl::WndProc(TMessage& message)
{
    switch (message.Msg) {
    case CM_FONTCHANGED:
        if (widget_)
            widget_->setFont(font_.ToQFont());
        Invalidate();
        // Children that use the parent font copy it and send themselves this same message, which
        // carries the change down the tree.
        if (auto* win = dynamic_cast<TWinControl*>(this))
            for (TControl* child : win->Controls())
                child->ParentFontChanged();
        break;
    case CM_ENABLEDCHANGED:
        if (widget_)
            widget_->setEnabled(enabled_);
        break;
    default:
        DefaultHandler(message);
        break;
    }
}

void TControl::DefaultHandler(TMessage& message)
{
    // With no widget, or one without a bridge, the cast gives null and the message is dropped with
    // its Result unchanged.
    if (auto* bridge = dynamic_cast<TNativeBridge*>(widget_.data()))
        bridge->NativeDefault(message);
}

std::intptr_t TControl::Perform(unsigned msg, std::uintptr_t wparam, std::intptr_t lparam)
{
    // Result starts at 0, so that is what the caller gets when no handler sets it.
    TMessage message{msg, wparam, lparam, 0};
    WndProc(message);
    return message.Result;
}

std::intptr_t TControl::Dispatch(unsigned msg, std::uintptr_t wparam, std::intptr_t lparam)
{
    try {
        return Perform(msg, wparam, lparam);
    } catch (const Exception& error) {
        // A message that fails returns 0 to the widget once the error has been handed over. Direct
        // callers of Perform get the exception itself.
        Application->HandleException(error);
    } catch (const std::exception& error) {
        Application->HandleException(Exception(error.what()));
    }
    return 0;
}

void TControl::Click()
{
    if (OnClick)
        OnClick(this);
}

void TControl::Invalidate()
{
    if (widget_)
        widget_->update();
}

void TControl::Repaint()
{
    if (widget_ && widget_->isVisible())
        widget_->repaint();
}

QSize TControl::TextExtent(const std::string& text) const
{
    const QFontMetrics metrics(font_.ToQFont());
    QString shown = QString::fromStdString(text);
    // A doubled ampersand is parked as \x01 while the single mnemonic marks are removed, then
    // restored as one: "Save && &Exit" is measured as "Save & Exit".
    shown.replace(QStringLiteral("&&"), QStringLiteral("\x01"));
    shown.remove(QLatin1Char('&'));
    shown.replace(QLatin1Char('\x01'), QLatin1Char('&'));
    return QSize(metrics.horizontalAdvance(shown), metrics.height());
}

QWidget* TControl::CreateWidget(QWidget* parentWidget)
{
    return new TNativeWidget<QWidget>(this, parentWidget);
}

void TControl::CreateGraphicWidget()
{
    // Without a parent widget there is nothing to create under, so the call does nothing.
    if (widget_ || !parent_ || !parent_->widget_)
        return;
    AttachWidget(CreateWidget(parent_->widget_));
}

void TControl::AttachWidget(QWidget* widget)
{
    // widget_ is set first because ApplyGeometry works on it. Visibility comes last, so the widget
    // has its font and bounds before it shows.
    widget_ = widget;
    widget_->setFont(font_.ToQFont());
    widget_->setEnabled(enabled_);
    ApplyGeometry();
    widget_->setVisible(visible_);
}

void TControl::DestroyWidget()
{
    if (!widget_)
        return;
    // The bridge must be told while the widget still exists, so Detach precedes the delete.
    if (auto* bridge = dynamic_cast<TNativeBridge*>(widget_.data()))
        bridge->Detach();
    delete widget_.data();
    widget_ = nullptr;
}

void TControl::ApplyGeometry()
{
    // A widget with no parent widget, such as a form's window, is skipped; TCustomForm sizes and
    // moves that itself.
    if (widget_ && widget_->parentWidget())
        widget_->setGeometry(bounds_);
}
