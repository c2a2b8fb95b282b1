#pragma once
// Reading BMP data: a file (BITMAPFILEHEADER, then a device-independent bitmap) or a
// device-independent bitmap alone, as bitmap resources hold it. Uncompressed pictures of
// 1, 4, 8, 24 and 32 bits per pixel, bottom-up or top-down, with a BITMAPCOREHEADER,
// BITMAPINFOHEADER or a later header. One-bit pictures give a one-bit image with the
// file's two colours, 4- and 8-bit ones an 8-bit image with the file's colour table,
// 24- and 32-bit ones a 32-bit RGB image.

#include <QByteArray>
#include <QImage>

// False for data that is no such picture; image is then left unchanged.
bool DecodeBmp(const QByteArray& data, QImage& image);
