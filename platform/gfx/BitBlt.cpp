/*
 * Draws rectangles into a device context's picture by raster operation, scaling the source if the
 * sizes differ. BitBlt and PatBlt both go through StretchBlt, which takes the operation's 8-bit
 * code, tries a row-wise shortcut for plain fills and plain copies, and otherwise combines
 * pattern, source and destination pixel by pixel with ApplyRop3. One-bit pictures take part as
 * all-zero or all-one colour values, so the same bit logic serves them. Pixels outside either
 * picture are skipped, leaving the destination there as it was.
 */
#include "BitBlt.h"

#include "PixelAccess.h"

#include <QImage>

#include <algorithm>
#include <cstring>

namespace {

constexpr std::uint32_t White = 0xFFFFFF;

// The code is a truth table indexed by pattern (4), source (2) and destination (1). Shifting by 2
// lines up entries that differ only in the source bit, and 0x33 keeps one of each pair. For 0xF0,
// 0x3C ^ 0xF0 is 0xCC, and masking gives 0: no source. For 0xCC the result is 0x33, so the source
// matters.
bool UsesSource(std::uint8_t rop3) { return (((rop3 >> 2) ^ rop3) & 0x33) != 0; }

// What one source pixel contributes to a destination of the given kind.
std::uint32_t SourceValue(const pixels::Reader& source, int x, int y, const TDeviceContext& sourceDc,
                          const TDeviceContext& destDc, bool destOneBit)
{
    if (source.OneBit()) {
        const bool set = source.ReadBit(x, y);
        if (destOneBit)
            return set ? White : 0;
        // One-bit sources take their colours from the destination context: a set bit becomes its
        // background colour, a clear bit its text colour.
        return std::uint32_t(set ? destDc.BkColor : destDc.TextColor);
    }
    const TColor rgb = source.Read(x, y);
    // In the other direction the source context decides: pixels of exactly its background colour
    // become white, the rest black.
    if (destOneBit)
        return rgb == sourceDc.BkColor ? White : 0;
    return std::uint32_t(rgb);
}

bool FastCopy(QImage& dest, int x, int y, int width, int height, const QImage& source, int sx, int sy)
{
    if (dest.format() != QImage::Format_RGB32 || source.format() != QImage::Format_RGB32)
        return false;
    // Whole rows are copied without clipping, so both rectangles must lie inside their pictures.
    // Otherwise the caller's per-pixel path does the clipping.
    if (x < 0 || y < 0 || sx < 0 || sy < 0 || x + width > dest.width() || y + height > dest.height() ||
        sx + width > source.width() || sy + height > source.height())
        return false;
    for (int row = 0; row < height; ++row)
        std::memcpy(dest.scanLine(y + row) + x * 4, source.constScanLine(sy + row) + sx * 4, size_t(width) * 4);
    return true;
}

// A plain pattern copy on a 32-bit picture writes one colour over the clipped
// rectangle: the pixels the per-pixel path would write, a row at a time.
bool FastPatternFill(QImage& dest, int x, int y, int width, int height, std::uint32_t pattern)
{
    if (dest.format() != QImage::Format_RGB32 && dest.format() != QImage::Format_ARGB32)
        return false;
    const int left = std::max(x, 0);
    const int top = std::max(y, 0);
    // Added in 64 bits so that a large x plus width cannot overflow. With x = -3 and width 10 on a
    // wide picture, left is 0 and right is 7.
    const int right = int(std::min<qint64>(qint64(x) + width, dest.width()));
    const int bottom = int(std::min<qint64>(qint64(y) + height, dest.height()));
    // Nothing visible to paint still counts as done; false would send the caller through the
    // per-pixel path for no effect.
    if (left >= right || top >= bottom)
        return true;
    uchar* bits = dest.bits();
    const qsizetype stride = dest.bytesPerLine();
    auto* first = reinterpret_cast<QRgb*>(bits + top * stride) + left;
    std::fill(first, first + (right - left), pixels::ToQRgb(TColor(pattern & White)));
    for (int row = top + 1; row < bottom; ++row)
        std::memcpy(bits + row * stride + left * 4, first, size_t(right - left) * 4);
    return true;
}

}  // namespace

std::uint32_t ApplyRop3(std::uint8_t rop3, std::uint32_t pattern, std::uint32_t source, std::uint32_t dest)
{
    // The operations that the layer's users draw with, directly; the others through
    // their truth table.
    switch (rop3) {
    case 0xCC: return source;
    case 0xF0: return pattern;
    // The source acts as a mask: the pattern shows where its bits are set, the destination stays
    // where they are clear.
    case 0xE2: return (source & pattern) | (~source & dest);
    default: break;
    }
    std::uint32_t result = 0;
    // Each set bit of the code adds the term for its combination of inputs, for all 32 bits at
    // once. 0x88 has bits 3 and 7 set: source and destination without pattern, or with it, which
    // together are source & dest. The complements can set the top byte, so the caller masks the
    // result.
    for (int index = 0; index < 8; ++index) {
        if (!(rop3 & (1u << index)))
            continue;
        result |= ((index & 4) ? pattern : ~pattern) & ((index & 2) ? source : ~source) &
                  ((index & 1) ? dest : ~dest);
    }
    return result;
}

bool StretchBlt(HDC dest, int x, int y, int width, int height, HDC source, int sourceX, int sourceY,
                int sourceWidth, int sourceHeight, std::uint32_t rop)
{
    if (!dest || !dest->Target || width <= 0 || height <= 0)
        return false;
    // The operation's code is in bits 16 to 23: 0x00CC0020 gives 0xCC, a plain source copy.
    const auto rop3 = std::uint8_t((rop >> 16) & 0xFF);
    const bool usesSource = UsesSource(rop3);
    // A source is demanded only by operations that read one, which lets PatBlt pass nullptr.
    if (usesSource && (!source || !source->Target || sourceWidth <= 0 || sourceHeight <= 0))
        return false;

    QImage& target = *dest->Target;
    if (rop3 == 0xF0 && FastPatternFill(target, x, y, width, height, std::uint32_t(dest->BrushColor)))
        return true;
    // A copy within one picture reads the picture as it was before the copy.
    const QImage sourceImage = usesSource ? (source->Target == dest->Target ? target.copy() : *source->Target)
                                          : QImage();
    if (rop3 == 0xCC && width == sourceWidth && height == sourceHeight &&
        FastCopy(target, x, y, width, height, sourceImage, sourceX, sourceY))
        return true;

    const bool destOneBit = pixels::IsOneBit(target);
    // A one-bit picture cannot hold the brush colour itself, so the pattern is whichever of its
    // two colour indexes lies nearest.
    const std::uint32_t pattern = destOneBit
        ? (pixels::NearestIndex(target, dest->BrushColor) != 0 ? White : 0)
        : std::uint32_t(dest->BrushColor);
    const bool sameSize = width == sourceWidth && height == sourceHeight;
    const pixels::Reader sourcePixels(sourceImage);
    pixels::Writer writer(target);
    const pixels::Reader destPixels(target);
    for (int row = 0; row < height; ++row) {
        const int ty = y + row;
        if (ty < 0 || ty >= destPixels.Height())
            continue;
        // Scaling picks one source row for each destination row without blending: 2 rows stretched
        // to 4 are read as 0, 0, 1, 1. The product is taken in 64 bits to avoid overflow.
        const int sy = sourceY + (sameSize ? row : int(qint64(row) * sourceHeight / height));
        for (int column = 0; column < width; ++column) {
            const int tx = x + column;
            if (tx < 0 || tx >= destPixels.Width())
                continue;
            std::uint32_t s = 0;
            if (usesSource) {
                const int sx = sourceX + (sameSize ? column : int(qint64(column) * sourceWidth / width));
                if (!sourcePixels.Contains(sx, sy))
                    continue;
                s = SourceValue(sourcePixels, sx, sy, *source, *dest, destOneBit);
            }
            const std::uint32_t d = destOneBit ? (destPixels.ReadBit(tx, ty) ? White : 0)
                                               : std::uint32_t(destPixels.Read(tx, ty));
            // On a one-bit picture the inputs are all zeros or all ones, and so is the masked
            // result; its lowest bit is enough for PutBit.
            const std::uint32_t result = ApplyRop3(rop3, pattern, s, d) & White;
            if (destOneBit)
                writer.PutBit(tx, ty, result & 1);
            else
                writer.Put(tx, ty, TColor(result));
        }
    }
    return true;
}

bool BitBlt(HDC dest, int x, int y, int width, int height, HDC source, int sourceX, int sourceY,
            std::uint32_t rop)
{
    // Passing the same size for both rectangles rules out scaling and lets a plain copy try
    // FastCopy.
    return StretchBlt(dest, x, y, width, height, source, sourceX, sourceY, width, height, rop);
}

bool PatBlt(HDC dest, int x, int y, int width, int height, std::uint32_t rop)
{
    const auto rop3 = std::uint8_t((rop >> 16) & 0xFF);
    if (UsesSource(rop3))
        return false;
    return StretchBlt(dest, x, y, width, height, nullptr, 0, 0, width, height, rop);
}
