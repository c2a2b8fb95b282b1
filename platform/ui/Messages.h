#pragma once
// Window messages. A control handles them in its virtual WndProc; the native widgets
// translate Qt's events into them, so behaviour can be overridden message by message.

#include "gfx/Handles.h"
#include "gfx/Rect.h"

#include <cstdint>

class QWidget;
using HWND = QWidget*;

struct TMessage {
    unsigned Msg = 0;
    std::uintptr_t WParam = 0;
    std::intptr_t LParam = 0;
    std::intptr_t Result = 0;
};

// Windows messages the layer uses.
constexpr unsigned WM_KEYDOWN = 0x0100;
constexpr unsigned WM_CHAR = 0x0102;
constexpr unsigned WM_COMMAND = 0x0111;
constexpr unsigned WM_DRAWITEM = 0x002B;
constexpr unsigned WM_MEASUREITEM = 0x002C;
constexpr unsigned WM_LBUTTONDOWN = 0x0201;
constexpr unsigned WM_LBUTTONUP = 0x0202;
constexpr unsigned WM_LBUTTONDBLCLK = 0x0203;

// The layer's own notices, and the parent's notifications reflected to the control.
constexpr unsigned CM_BASE = 0xB000;
constexpr unsigned CM_DIALOGCHAR = CM_BASE + 0x06;
constexpr unsigned CM_FOCUSCHANGED = CM_BASE + 0x07;
constexpr unsigned CM_ENABLEDCHANGED = CM_BASE + 0x0C;
constexpr unsigned CM_FONTCHANGED = CM_BASE + 0x0E;
constexpr unsigned CM_DIALOGKEY = CM_BASE + 0x16;
constexpr unsigned CN_BASE = 0xBC00;
constexpr unsigned CN_DRAWITEM = CN_BASE + WM_DRAWITEM;
constexpr unsigned CN_MEASUREITEM = CN_BASE + WM_MEASUREITEM;
constexpr unsigned CN_COMMAND = CN_BASE + WM_COMMAND;

// Key codes and the modifier bits that CM_DIALOGKEY carries in its LParam.
constexpr unsigned VK_TAB = 0x09;
constexpr unsigned VK_RETURN = 0x0D;
constexpr unsigned VK_ESCAPE = 0x1B;
constexpr unsigned VK_SPACE = 0x20;
enum TShiftStateFlag : unsigned { ssShift = 1, ssAlt = 2, ssCtrl = 4, ssLeft = 8, ssDouble = 16 };
using TShiftState = unsigned;

// Mouse-message WParam bits and the packing of a client position into LParam.
constexpr unsigned MK_LBUTTON = 0x0001;
constexpr unsigned MK_SHIFT = 0x0004;
constexpr unsigned MK_CONTROL = 0x0008;
constexpr std::intptr_t MakeLParam(int x, int y) { return std::intptr_t((unsigned(y) & 0xFFFF) << 16 | (unsigned(x) & 0xFFFF)); }
constexpr int LParamX(std::intptr_t l) { return std::int16_t(l & 0xFFFF); }
constexpr int LParamY(std::intptr_t l) { return std::int16_t((l >> 16) & 0xFFFF); }

// Button notification and styles.
constexpr unsigned BN_CLICKED = 0;
constexpr unsigned BS_PUSHBUTTON = 0x0000;
constexpr unsigned BS_DEFPUSHBUTTON = 0x0001;
constexpr unsigned BS_OWNERDRAW = 0x000B;
constexpr unsigned BS_TYPEMASK = 0x000F;
constexpr unsigned BS_MULTILINE = 0x2000;
constexpr unsigned WS_TABSTOP = 0x00010000;
constexpr unsigned WS_VISIBLE = 0x10000000;
constexpr unsigned WS_CHILD = 0x40000000;

// The owner-draw request and its item states.
constexpr unsigned ODT_BUTTON = 4;
constexpr unsigned ODA_DRAWENTIRE = 1;
constexpr unsigned ODA_SELECT = 2;
constexpr unsigned ODA_FOCUS = 4;
constexpr unsigned ODS_SELECTED = 0x0001;
constexpr unsigned ODS_DISABLED = 0x0004;
constexpr unsigned ODS_FOCUS = 0x0010;

struct DRAWITEMSTRUCT {
    unsigned CtlType = ODT_BUTTON;
    unsigned CtlID = 0;
    unsigned itemID = 0;
    unsigned itemAction = ODA_DRAWENTIRE;
    unsigned itemState = 0;
    HWND hwndItem = nullptr;
    HDC hDC = nullptr;
    TRect rcItem;
    std::uintptr_t itemData = 0;
};

struct MEASUREITEMSTRUCT {
    unsigned CtlType = ODT_BUTTON;
    unsigned CtlID = 0;
    unsigned itemID = 0;
    unsigned itemWidth = 0;
    unsigned itemHeight = 0;
    std::uintptr_t itemData = 0;
};

// Window-creation parameters that a control may adjust before its window is made.
struct TCreateParams {
    unsigned Style = WS_CHILD | WS_VISIBLE;
    unsigned ExStyle = 0;
    const char* WinClassName = "";
};
