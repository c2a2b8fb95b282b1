#pragma once
// Helpers of the graphics tests: pinned system colours, pictures made pixel by pixel,
// BMP data written byte by byte, pixel reads.

#include "gfx/Bitmap.h"
#include "gfx/Color.h"

#include <QByteArray>
#include <QImage>

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

namespace gfxtest {

constexpr TColor Face = 0x00C8D0D4;
constexpr TColor Shadow = 0x00806040;
constexpr TColor Highlight = 0x00E0F0F8;
constexpr TColor WindowText = 0x00102030;

// Distinct values for the system colours the tests read, so that no pixel check can
// pass by a coincidence of two colours.
inline void PinSystemColors()
{
    SetSystemColor(COLOR_BTNFACE, Face);
    SetSystemColor(COLOR_BTNSHADOW, Shadow);
    SetSystemColor(COLOR_BTNHIGHLIGHT, Highlight);
    SetSystemColor(COLOR_WINDOWTEXT, WindowText);
}

inline QRgb Q(TColor rgb)
{
    return qRgb(rgb & 0xFF, (rgb >> 8) & 0xFF, (rgb >> 16) & 0xFF);
}

inline TColor At(const QImage& image, int x, int y)
{
    return FromQColor(QColor(image.pixel(x, y)));
}

inline TColor At(const TBitmap& bitmap, int x, int y)
{
    return At(bitmap.Image(), x, y);
}

// A colour image of the size, each pixel from the function.
inline QImage ColorImage(int width, int height, const std::function<TColor(int, int)>& pixel)
{
    QImage image(width, height, QImage::Format_RGB32);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            image.setPixel(x, y, Q(pixel(x, y)));
    return image;
}

inline QImage FilledImage(int width, int height, TColor color)
{
    return ColorImage(width, height, [color](int, int) { return color; });
}

// A one-bit image, black and white, bit 1 where the function says so.
inline QImage MonoImage(int width, int height, const std::function<bool(int, int)>& set)
{
    QImage image(width, height, QImage::Format_Mono);
    image.setColorTable({qRgb(0, 0, 0), qRgb(255, 255, 255)});
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            image.setPixel(x, y, set(x, y) ? 1u : 0u);
    return image;
}

inline std::unique_ptr<TBitmap> BitmapOf(const QImage& image)
{
    auto bitmap = std::make_unique<TBitmap>();
    bitmap->LoadFromImage(image);
    return bitmap;
}

// BMP data: a BITMAPINFOHEADER picture, with or without the file header. `value` gives
// a palette index for 1, 4 and 8 bits, a 0x00RRGGBB colour for 24 and 32 bits.
struct BmpSpec {
    int width = 0;
    int height = 0;
    int bits = 24;
    bool topDown = false;
    bool fileHeader = true;
    std::vector<QRgb> palette;
    std::function<std::uint32_t(int, int)> value;
};

inline void Put16(QByteArray& out, std::uint32_t v)
{
    out.append(char(v & 0xFF));
    out.append(char((v >> 8) & 0xFF));
}

inline void Put32(QByteArray& out, std::uint32_t v)
{
    Put16(out, v & 0xFFFF);
    Put16(out, v >> 16);
}

inline QByteArray MakeBmp(const BmpSpec& spec)
{
    const int stride = ((spec.width * spec.bits + 31) / 32) * 4;
    const int paletteBytes = int(spec.palette.size()) * 4;
    QByteArray dib;
    Put32(dib, 40);
    Put32(dib, std::uint32_t(spec.width));
    Put32(dib, std::uint32_t(spec.topDown ? -spec.height : spec.height));
    Put16(dib, 1);
    Put16(dib, std::uint32_t(spec.bits));
    Put32(dib, 0);  // BI_RGB
    Put32(dib, std::uint32_t(stride * spec.height));
    Put32(dib, 2835);
    Put32(dib, 2835);
    Put32(dib, std::uint32_t(spec.palette.size()));
    Put32(dib, 0);
    for (QRgb entry : spec.palette) {
        dib.append(char(qBlue(entry)));
        dib.append(char(qGreen(entry)));
        dib.append(char(qRed(entry)));
        dib.append(char(0));
    }
    for (int row = 0; row < spec.height; ++row) {
        const int y = spec.topDown ? row : spec.height - 1 - row;
        QByteArray line(stride, 0);
        for (int x = 0; x < spec.width; ++x) {
            const std::uint32_t v = spec.value(x, y);
            switch (spec.bits) {
            case 1: line[x / 8] = char(line[x / 8] | char((v & 1) << (7 - x % 8))); break;
            case 4: line[x / 2] = char(line[x / 2] | char((v & 0xF) << (x % 2 == 0 ? 4 : 0))); break;
            case 8: line[x] = char(v); break;
            default: {
                const int bytes = spec.bits / 8;
                line[x * bytes] = char(v & 0xFF);
                line[x * bytes + 1] = char((v >> 8) & 0xFF);
                line[x * bytes + 2] = char((v >> 16) & 0xFF);
            }
            }
        }
        dib.append(line);
    }
    if (!spec.fileHeader)
        return dib;
    QByteArray file("BM");
    Put32(file, std::uint32_t(14 + dib.size()));
    Put32(file, 0);
    Put32(file, std::uint32_t(14 + 40 + paletteBytes));
    file.append(dib);
    return file;
}

}  // namespace gfxtest
