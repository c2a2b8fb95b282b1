#pragma once
// Handle types shared by the graphics and the window layer.

#include <cstdint>

struct TDeviceContext;               // a drawing target with its selected objects
using HDC = TDeviceContext*;
using HPALETTE = std::uintptr_t;     // 0 for none
