/*
 * Translates Qt input into the values that control messages carry: virtual-key codes, shift state,
 * an 8-bit character and mouse flags. TNativeWidget calls these functions in its event handlers
 * just before it dispatches to the control, while ControlOf leads back from a widget to a control.
 */
#include "ui/NativeWidget.h"

unsigned VirtualKeyOf(const QKeyEvent& event)
{
    switch (event.key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter: return VK_RETURN;
    case Qt::Key_Escape: return VK_ESCAPE;
    case Qt::Key_Tab:
    case Qt::Key_Backtab: return VK_TAB;
    case Qt::Key_Space: return VK_SPACE;
    default: break;
    }
    // Qt numbers keys without a Latin-1 character, such as the arrows, from 0x01000000 up, so they
    // give 0 here; Key_A is 0x41 and stays 0x41.
    const int key = event.key();
    return key >= 0 && key < 0x100 ? unsigned(QChar(key).toUpper().unicode()) : 0;
}

TShiftState ShiftStateOf(Qt::KeyboardModifiers modifiers)
{
    TShiftState state = 0;
    if (modifiers & Qt::ShiftModifier) state |= ssShift;
    if (modifiers & Qt::ControlModifier) state |= ssCtrl;
    if (modifiers & Qt::AltModifier) state |= ssAlt;
    return state;
}

char CharOf(const QKeyEvent& event)
{
    // A key typed with Alt is a command (a menu, an accelerator), not a character.
    if (event.modifiers() & Qt::AltModifier)
        return 0;
    if (event.key() == Qt::Key_Return || event.key() == Qt::Key_Enter)
        return '\r';
    const QString text = event.text();
    if (text.size() != 1 || text[0].unicode() > 0xFF)
        return 0;
    return static_cast<char>(text[0].unicode());
}

std::uintptr_t MouseWParam(const QMouseEvent& event)
{
    std::uintptr_t flags = 0;
    if (event.buttons() & Qt::LeftButton) flags |= MK_LBUTTON;
    if (event.modifiers() & Qt::ShiftModifier) flags |= MK_SHIFT;
    if (event.modifiers() & Qt::ControlModifier) flags |= MK_CONTROL;
    return flags;
}

TControl* TNativeBridge::ControlOf(QWidget* widget)
{
    for (; widget; widget = widget->parentWidget())
        if (auto* bridge = dynamic_cast<TNativeBridge*>(widget))
            return bridge->Control();
    return nullptr;
}
