#pragma once
// The program's own resources, found by name or number among the embedded Qt
// resources: bitmaps under ":/bitmaps/NAME" (device-independent bitmaps without file
// header), strings under ":/strings/ID" (UTF-8 text).

#include <QByteArray>

#include <string>

using HINSTANCE = const void*;
// The program's own module.
extern const HINSTANCE HInstance;

// The bitmap resource of that name; empty data when the program has none.
QByteArray LoadBitmapA(HINSTANCE instance, const char* name);
// The string resource of that id; the empty text when the program has none.
std::string LoadStringA(HINSTANCE instance, unsigned id);
