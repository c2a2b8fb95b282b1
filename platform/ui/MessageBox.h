#pragma once
// Every message box of the program goes through ShowMessageBox: a real, modal Qt box
// whose title, icon, text and buttons tests read back from the box itself.

#include <string>

enum class TMsgIcon { None, Stop, Warning, Information, Question };

// Button sets, as the classic flags number them; the result is the id of the button pressed.
constexpr unsigned MB_OK = 0x0;
constexpr unsigned MB_OKCANCEL = 0x1;
constexpr unsigned MB_YESNO = 0x4;
constexpr int IDOK = 1, IDCANCEL = 2, IDYES = 6, IDNO = 7;

int ShowMessageBox(const std::string& title, const std::string& text, TMsgIcon icon, unsigned buttons = MB_OK);
