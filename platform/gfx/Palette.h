#pragma once
// A logical palette: the colour table of an 8-bit picture. A palette handle (HPALETTE,
// Handles.h) is the address of one; 0 stands for none.

#include "Handles.h"

#include <QList>
#include <QRgb>

struct TLogPalette {
    QList<QRgb> Entries;
};

inline HPALETTE ToHandle(const TLogPalette* palette) { return reinterpret_cast<HPALETTE>(palette); }
inline const TLogPalette* FromHandle(HPALETTE palette) { return reinterpret_cast<const TLogPalette*>(palette); }
