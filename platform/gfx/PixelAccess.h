#pragma once
// Reading and writing single pixels of the pictures that the layer keeps: colour
// pictures in 32-bit RGB, one-bit pictures (bit 1 "set", bit 0 "clear") and 8-bit
// pictures with their colour table. Internal to the graphics layer.

#include "Color.h"

#include <QImage>

namespace pixels {

constexpr QRgb ToQRgb(TColor rgb)
{
    return 0xFF000000u | (QRgb(rgb & 0xFF) << 16) | (QRgb(rgb) & 0xFF00) | ((QRgb(rgb) >> 16) & 0xFF);
}

constexpr TColor FromQRgb(QRgb value)
{
    return TColor(((value >> 16) & 0xFF) | (value & 0xFF00) | ((value & 0xFF) << 16));
}

inline bool IsOneBit(const QImage& image)
{
    return image.format() == QImage::Format_Mono || image.format() == QImage::Format_MonoLSB;
}

inline bool IsIndexed(const QImage& image)
{
    return IsOneBit(image) || image.format() == QImage::Format_Indexed8;
}

inline bool Contains(const QImage& image, int x, int y)
{
    return x >= 0 && y >= 0 && x < image.width() && y < image.height();
}

// The RGB colour of a pixel (through the colour table for one-bit and 8-bit pictures).
TColor Read(const QImage& image, int x, int y);
// The bit of a one-bit picture's pixel.
inline bool ReadBit(const QImage& image, int x, int y)
{
    if (image.format() == QImage::Format_Mono)
        return (image.constScanLine(y)[x >> 3] >> (7 - (x & 7))) & 1;
    return image.pixelIndex(x, y) != 0;
}

// The entry of the colour table nearest to the colour, an exact match first.
int NearestIndex(const QImage& image, TColor rgb);

// Reads pixels of one image with its layout looked up once; the image must not change
// while the reader is in use.
class Reader {
public:
    explicit Reader(const QImage& image);

    int Width() const { return width_; }
    int Height() const { return height_; }
    bool Contains(int x, int y) const { return x >= 0 && y >= 0 && x < width_ && y < height_; }
    bool OneBit() const { return kind_ == Kind::Mono || kind_ == Kind::MonoLsb; }

    // The RGB colour of a pixel (through the colour table for indexed pictures).
    TColor Read(int x, int y) const
    {
        switch (kind_) {
        case Kind::Rgb: return FromQRgb(reinterpret_cast<const QRgb*>(bits_ + y * stride_)[x]);
        case Kind::Indexed8: return TableColor(bits_[y * stride_ + x]);
        case Kind::Mono:
        case Kind::MonoLsb: return TableColor(ReadBit(x, y) ? 1 : 0);
        default: return FromQRgb(image_.pixel(x, y));
        }
    }
    bool ReadBit(int x, int y) const
    {
        const uchar byte = bits_[y * stride_ + (x >> 3)];
        return kind_ == Kind::Mono ? (byte >> (7 - (x & 7))) & 1 : (byte >> (x & 7)) & 1;
    }

private:
    enum class Kind { Rgb, Mono, MonoLsb, Indexed8, Other };
    TColor TableColor(int index) const { return index < int(table_.size()) ? FromQRgb(table_[index]) : 0; }

    const QImage& image_;
    Kind kind_;
    const uchar* bits_ = nullptr;
    qsizetype stride_ = 0;
    int width_ = 0;
    int height_ = 0;
    QList<QRgb> table_;
};

// Writes pixels of one image; indexed pictures take the nearest entry of their table,
// remembered for the last colour written. The image is detached once, when the writer
// is made, and must not be copied while the writer is in use.
class Writer {
public:
    explicit Writer(QImage& image);

    void Put(int x, int y, TColor rgb)
    {
        if (kind_ == Kind::Rgb) {
            reinterpret_cast<QRgb*>(bits_ + y * stride_)[x] = ToQRgb(rgb);
            return;
        }
        PutOther(x, y, rgb);
    }
    void PutBit(int x, int y, bool set)
    {
        if (kind_ != Kind::Mono) {
            image_.setPixel(x, y, set ? 1u : 0u);
            return;
        }
        uchar& byte = bits_[y * stride_ + (x >> 3)];
        const uchar bit = uchar(0x80 >> (x & 7));
        byte = set ? uchar(byte | bit) : uchar(byte & ~bit);
    }

private:
    enum class Kind { Rgb, Mono, Indexed8, Other };
    void PutOther(int x, int y, TColor rgb);

    QImage& image_;
    Kind kind_;
    uchar* bits_ = nullptr;
    qsizetype stride_ = 0;
    TColor lastColor_ = CLR_INVALID;
    int lastIndex_ = 0;
};

}  // namespace pixels
