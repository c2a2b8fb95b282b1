#pragma once
// The native side of a control: a Qt widget that turns its events into the control's
// messages and, when the control passes a message on, gives it back to Qt's own
// handling. Every control's widget is a TNativeWidget over some Qt widget class.

#include "ui/Control.h"

#include <QAbstractButton>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QWidget>

#include <memory>
#include <type_traits>

// Reads Qt's key events the way the messages carry them.
unsigned VirtualKeyOf(const QKeyEvent& event);
TShiftState ShiftStateOf(Qt::KeyboardModifiers modifiers);
// The one 8-bit character a key press types, or 0 (keys that type no ISO 8859-1 character).
char CharOf(const QKeyEvent& event);
std::uintptr_t MouseWParam(const QMouseEvent& event);

class TNativeBridge {
public:
    explicit TNativeBridge(TControl* control) : control_(control) {}
    virtual ~TNativeBridge() = default;
    TControl* Control() const { return control_; }
    void Detach() { control_ = nullptr; }
    // Qt's own handling of a message the control passed on.
    virtual void NativeDefault(TMessage& message) = 0;

    // The control of a widget, or of its nearest ancestor that belongs to one.
    static TControl* ControlOf(QWidget* widget);

protected:
    TControl* control_;
};

template <class Base>
class TNativeWidget : public Base, public TNativeBridge {
public:
    // A widget that paints itself (an edit box) keeps Qt's painting; others paint
    // through their control.
    TNativeWidget(TControl* control, QWidget* parent, bool nativePaint = false)
        : Base(parent), TNativeBridge(control), nativePaint_(nativePaint) {}
    ~TNativeWidget() override { control_ = nullptr; }

    void NativeDefault(TMessage& message) override
    {
        switch (message.Msg) {
        case WM_LBUTTONDOWN: Base::mousePressEvent(MouseEvent(QEvent::MouseButtonPress, message).get()); break;
        case WM_LBUTTONUP: Base::mouseReleaseEvent(MouseEvent(QEvent::MouseButtonRelease, message).get()); break;
        case WM_LBUTTONDBLCLK: Base::mouseDoubleClickEvent(MouseEvent(QEvent::MouseButtonDblClick, message).get()); break;
        case WM_CHAR: NativeChar(char(message.WParam)); break;
        default: break;
        }
    }

protected:
    void paintEvent(QPaintEvent* event) override
    {
        if (nativePaint_) {
            // Qt's buttons paint nothing of their own: their controls always do.
            if constexpr (!std::is_same_v<Base, QAbstractButton>)
                Base::paintEvent(event);
            return;
        }
        if (!control_)
            return;
        QPainter painter(this);
        control_->PaintWidget(painter);
    }

    void mousePressEvent(QMouseEvent* event) override { Mouse(WM_LBUTTONDOWN, event); }
    void mouseReleaseEvent(QMouseEvent* event) override { Mouse(WM_LBUTTONUP, event); }
    void mouseDoubleClickEvent(QMouseEvent* event) override { Mouse(WM_LBUTTONDBLCLK, event); }

    // A key press becomes WM_KEYDOWN (where the form takes its dialog keys) and, when
    // nothing took it and it types a character, WM_CHAR.
    void keyPressEvent(QKeyEvent* event) override
    {
        if (!control_) {
            Base::keyPressEvent(event);
            return;
        }
        if (control_->Dispatch(WM_KEYDOWN, VirtualKeyOf(*event), ShiftStateOf(event->modifiers())) != 0)
            return;
        const char ch = CharOf(*event);
        // A printable key with Alt that nothing took is a command nobody knows: it types nothing.
        if (!ch && (event->modifiers() & Qt::AltModifier) && !event->text().isEmpty() && event->text()[0].isPrint())
            return;
        if (!ch || !control_) {
            if (control_)
                Base::keyPressEvent(event);
            return;
        }
        currentKey_ = event;
        control_->Dispatch(WM_CHAR, static_cast<unsigned char>(ch));
        currentKey_ = nullptr;
    }

private:
    void NativeMouse(QMouseEvent* event)
    {
        switch (event->type()) {
        case QEvent::MouseButtonPress: Base::mousePressEvent(event); break;
        case QEvent::MouseButtonRelease: Base::mouseReleaseEvent(event); break;
        case QEvent::MouseButtonDblClick: Base::mouseDoubleClickEvent(event); break;
        default: break;
        }
    }

    // Only the left button speaks in messages; the others keep Qt's handling.
    void Mouse(unsigned msg, QMouseEvent* event)
    {
        if (!control_ || event->button() != Qt::LeftButton) {
            NativeMouse(event);
            return;
        }
        currentMouse_ = event;
        control_->Dispatch(msg, MouseWParam(*event), MakeLParam(event->position().toPoint().x(), event->position().toPoint().y()));
        currentMouse_ = nullptr;
    }

    // The event being handled, or one made from the message when the control performed it itself.
    std::unique_ptr<QMouseEvent, void (*)(QMouseEvent*)> MouseEvent(QEvent::Type type, const TMessage& message)
    {
        if (currentMouse_ && currentMouse_->type() == type)
            return {currentMouse_, [](QMouseEvent*) {}};
        const QPointF local(LParamX(message.LParam), LParamY(message.LParam));
        const Qt::MouseButtons buttons = type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton;
        Qt::KeyboardModifiers modifiers;
        if (message.WParam & MK_SHIFT) modifiers |= Qt::ShiftModifier;
        if (message.WParam & MK_CONTROL) modifiers |= Qt::ControlModifier;
        return {new QMouseEvent(type, local, this->mapToGlobal(local), Qt::LeftButton, buttons, modifiers),
                [](QMouseEvent* e) { delete e; }};
    }

    void NativeChar(char ch)
    {
        if (currentKey_ && CharOf(*currentKey_) == ch) {
            Base::keyPressEvent(currentKey_);
            return;
        }
        const QString text(QChar(static_cast<unsigned char>(ch)));
        QKeyEvent event(QEvent::KeyPress, 0, currentKey_ ? currentKey_->modifiers() : Qt::NoModifier, text);
        Base::keyPressEvent(&event);
    }

    bool nativePaint_;
    QMouseEvent* currentMouse_ = nullptr;
    QKeyEvent* currentKey_ = nullptr;
};
