/*
 * Reads and writes single pixels as 0x00BBGGRR across picture formats. Reader and Writer settle
 * the format once, when constructed, and keep the row pointer and stride, so the picture must
 * outlive them and keep its storage and format. For indexed pictures a colour is turned into the
 * nearest table entry.
 */
#include "PixelAccess.h"

#include <limits>

namespace pixels {

TColor Read(const QImage& image, int x, int y)
{
    switch (image.format()) {
    case QImage::Format_RGB32:
    case QImage::Format_ARGB32:
        // x and y must lie inside the picture; nothing checks them here.
        return FromQRgb(reinterpret_cast<const QRgb*>(image.constScanLine(y))[x]);
    case QImage::Format_Mono:
        return FromQRgb(image.color(ReadBit(image, x, y) ? 1 : 0));
    case QImage::Format_Indexed8:
        return FromQRgb(image.color(image.constScanLine(y)[x]));
    default:
        return FromQRgb(image.pixel(x, y));
    }
}

int NearestIndex(const QImage& image, TColor rgb)
{
    const QList<QRgb> table = image.colorTable();
    int best = 0;
    long bestDistance = std::numeric_limits<long>::max();
    for (int i = 0; i < table.size(); ++i) {
        const TColor entry = FromQRgb(table[i]);
        const long dr = long(entry & 0xFF) - long(rgb & 0xFF);
        const long dg = long((entry >> 8) & 0xFF) - long((rgb >> 8) & 0xFF);
        const long db = long((entry >> 16) & 0xFF) - long((rgb >> 16) & 0xFF);
        // Squared distance over the three channels: for 0x0000F0, a red entry 0x0000FF scores 15 *
        // 15 = 225 and black 240 * 240 = 57600, so red wins.
        const long distance = dr * dr + dg * dg + db * db;
        // Strictly less, so the first of equal entries is kept; an empty table gives 0.
        if (distance < bestDistance) {
            best = i;
            bestDistance = distance;
            if (distance == 0)
                break;
        }
    }
    return best;
}

Reader::Reader(const QImage& image) : image_(image), width_(image.width()), height_(image.height())
{
    switch (image.format()) {
    case QImage::Format_RGB32:
    case QImage::Format_ARGB32: kind_ = Kind::Rgb; break;
    case QImage::Format_Mono: kind_ = Kind::Mono; break;
    case QImage::Format_MonoLSB: kind_ = Kind::MonoLsb; break;
    case QImage::Format_Indexed8: kind_ = Kind::Indexed8; break;
    default: kind_ = Kind::Other; break;
    }
    if (!image.isNull()) {
        bits_ = image.constBits();
        stride_ = image.bytesPerLine();
        table_ = image.colorTable();
    }
}

Writer::Writer(QImage& image) : image_(image)
{
    switch (image.format()) {
    case QImage::Format_RGB32:
    case QImage::Format_ARGB32: kind_ = Kind::Rgb; break;
    case QImage::Format_Mono: kind_ = Kind::Mono; break;
    case QImage::Format_Indexed8: kind_ = Kind::Indexed8; break;
    default: kind_ = Kind::Other; break;
    }
    if (!image.isNull()) {
        // bits() detaches a shared picture first, so writes do not reach other copies of it.
        bits_ = image.bits();
        stride_ = image.bytesPerLine();
    }
}

void Writer::PutOther(int x, int y, TColor rgb)
{
    // Formats without a colour table take the RGB value directly; the rest need an index.
    if (kind_ == Kind::Other && !IsIndexed(image_)) {
        image_.setPixel(x, y, ToQRgb(rgb));
        return;
    }
    // The last colour's index is remembered, so a run of one colour searches the table once. It
    // stays right only while the colour table does not change.
    if (rgb != lastColor_) {
        lastColor_ = rgb;
        lastIndex_ = NearestIndex(image_, rgb);
    }
    if (kind_ == Kind::Mono)
        PutBit(x, y, lastIndex_ != 0);
    else if (kind_ == Kind::Indexed8)
        bits_[y * stride_ + x] = uchar(lastIndex_);
    else
        image_.setPixel(x, y, uint(lastIndex_));
}

}  // namespace pixels
