/*
 * Decodes BMP bytes in one pass from header to pixels. ReadHeader brings the core header and the
 * longer info headers into one DibHeader, SupportedFormat refuses what the row reader cannot
 * handle, and DecodeBmp works out where colour table and pixels lie. The Reader's number accessors
 * do no checking of their own, so a block has to pass Has before it is read. The caller's image is
 * assigned only once success is certain.
 */
#include "BmpFormat.h"

#include <cstdint>
#include <cstring>

namespace {

constexpr std::uint32_t BI_RGB = 0;
constexpr std::uint32_t BI_BITFIELDS = 3;
constexpr int FileHeaderSize = 14;
constexpr int CoreHeaderSize = 12;
constexpr int InfoHeaderSize = 40;

class Reader {
public:
    explicit Reader(const QByteArray& data) : data_(data) {}
    // Compares with what is left after offset instead of adding, so a huge size from the data
    // cannot overflow the sum.
    bool Has(qsizetype offset, qsizetype size) const
    {
        return offset >= 0 && size >= 0 && offset <= data_.size() && size <= data_.size() - offset;
    }
    std::uint32_t U8(qsizetype offset) const { return std::uint8_t(data_[offset]); }
    // Little-endian whatever the host: bytes 28 00 give 0x0028, which is 40.
    std::uint32_t U16(qsizetype offset) const { return U8(offset) | (U8(offset + 1) << 8); }
    std::uint32_t U32(qsizetype offset) const { return U16(offset) | (U16(offset + 2) << 16); }
    const uchar* At(qsizetype offset) const { return reinterpret_cast<const uchar*>(data_.constData()) + offset; }

private:
    const QByteArray& data_;
};

struct DibHeader {
    qint64 width = 0;
    qint64 height = 0;
    bool topDown = false;
    int bitsPerPixel = 0;
    std::uint32_t compression = BI_RGB;
    int colorCount = 0;
    int colorEntrySize = 4;
    qsizetype colorTableOffset = 0;
};

bool ReadHeader(const Reader& in, qsizetype start, DibHeader& header)
{
    if (!in.Has(start, 4))
        return false;
    const std::uint32_t size = in.U32(start);
    if (size == CoreHeaderSize) {
        if (!in.Has(start, CoreHeaderSize))
            return false;
        header.width = in.U16(start + 4);
        header.height = in.U16(start + 6);
        header.bitsPerPixel = int(in.U16(start + 10));
        header.colorEntrySize = 3;
    } else if (size >= InfoHeaderSize) {
        if (!in.Has(start, size))
            return false;
        header.width = std::int32_t(in.U32(start + 4));
        const auto height = std::int32_t(in.U32(start + 8));
        header.topDown = height < 0;
        // Negated in 64 bits because -2147483648 has no positive counterpart in 32;
        // SupportedFormat then rejects the result as too large.
        header.height = height < 0 ? -qint64(height) : qint64(height);
        header.bitsPerPixel = int(in.U16(start + 14));
        header.compression = in.U32(start + 16);
        header.colorCount = int(in.U32(start + 32));
    } else {
        return false;
    }
    // A count of 0, or one too large, means the full table: 16 entries at 4 bits, 256 at 8.
    if (header.bitsPerPixel <= 8 && (header.colorCount <= 0 || header.colorCount > (1 << header.bitsPerPixel)))
        header.colorCount = 1 << header.bitsPerPixel;
    if (header.bitsPerPixel > 8)
        header.colorCount = 0;
    header.colorTableOffset = start + qsizetype(size);
    // The three colour masks of BI_BITFIELDS follow a plain info header.
    if (size == InfoHeaderSize && header.compression == BI_BITFIELDS)
        header.colorTableOffset += 12;
    return true;
}

bool SupportedFormat(const Reader& in, qsizetype headerStart, const DibHeader& header)
{
    const int bits = header.bitsPerPixel;
    if (bits != 1 && bits != 4 && bits != 8 && bits != 24 && bits != 32)
        return false;
    // The limit of 134217727 lets both sides fit an int and keeps the size computed in DecodeBmp
    // within 64 bits: 32-bit pixels give at most about 7.2e16 bytes.
    if (header.width < 0 || header.width > 0x7FFFFFF || header.height > 0x7FFFFFF)
        return false;
    if (header.compression == BI_RGB)
        return true;
    // 32-bit pictures with the plain masks are uncompressed too.
    if (header.compression != BI_BITFIELDS || bits != 32)
        return false;
    // A longer header holds its masks at this same offset, inside itself, so one check serves both
    // layouts.
    const qsizetype masks = headerStart + InfoHeaderSize;
    return in.Has(masks, 12) && in.U32(masks) == 0x00FF0000 && in.U32(masks + 4) == 0x0000FF00 &&
           in.U32(masks + 8) == 0x000000FF;
}

QList<QRgb> ReadColorTable(const Reader& in, const DibHeader& header)
{
    QList<QRgb> table;
    for (int i = 0; i < header.colorCount; ++i) {
        const qsizetype entry = header.colorTableOffset + qsizetype(i) * header.colorEntrySize;
        // Entries are stored blue, green, red; a fourth byte, if there is one, is skipped.
        table.push_back(qRgb(int(in.U8(entry + 2)), int(in.U8(entry + 1)), int(in.U8(entry))));
    }
    // Indices beyond a short table show black.
    while (header.bitsPerPixel <= 8 && table.size() < (1 << header.bitsPerPixel))
        table.push_back(qRgb(0, 0, 0));
    return table;
}

QImage::Format TargetFormat(int bitsPerPixel)
{
    if (bitsPerPixel == 1)
        return QImage::Format_Mono;
    return bitsPerPixel <= 8 ? QImage::Format_Indexed8 : QImage::Format_RGB32;
}

// The output must be a scan line of the format that TargetFormat picked. One-bit rows are copied
// as they are, since both sides put the leftmost pixel in the high bit; at 4 bits, byte 0x3A gives
// index 3, then 10.
void ReadRow(const uchar* row, int bitsPerPixel, int width, uchar* out)
{
    switch (bitsPerPixel) {
    case 1:
        std::memcpy(out, row, size_t((width + 7) / 8));
        break;
    case 4:
        for (int x = 0; x < width; ++x)
            out[x] = (x % 2 == 0) ? (row[x / 2] >> 4) : (row[x / 2] & 0x0F);
        break;
    case 8:
        std::memcpy(out, row, size_t(width));
        break;
    default: {
        const int bytes = bitsPerPixel / 8;
        auto* pixels = reinterpret_cast<QRgb*>(out);
        for (int x = 0; x < width; ++x) {
            const uchar* p = row + x * bytes;
            pixels[x] = qRgb(p[2], p[1], p[0]);
        }
    }
    }
}

}  // namespace

bool DecodeBmp(const QByteArray& data, QImage& image)
{
    const Reader in(data);
    qsizetype headerStart = 0;
    qsizetype bitsOffset = -1;
    if (data.startsWith("BM")) {
        if (!in.Has(0, FileHeaderSize))
            return false;
        headerStart = FileHeaderSize;
        bitsOffset = qsizetype(in.U32(10));
    }
    DibHeader header;
    if (!ReadHeader(in, headerStart, header) || !SupportedFormat(in, headerStart, header))
        return false;
    if (!in.Has(header.colorTableOffset, qsizetype(header.colorCount) * header.colorEntrySize))
        return false;
    // Without a file header the pixels start right after the colour table.
    if (bitsOffset < 0)
        bitsOffset = header.colorTableOffset + qsizetype(header.colorCount) * header.colorEntrySize;

    const int width = int(header.width);
    const int height = int(header.height);
    // Rows are padded to multiples of 4 bytes: 10 pixels of 24 bits are 240 bits, (240 + 31) / 32
    // = 8 words, so 32 bytes for 30 used.
    const qsizetype stride = ((qsizetype(width) * header.bitsPerPixel + 31) / 32) * 4;
    if (!in.Has(bitsOffset, stride * height))
        return false;
    // A picture without pixels is valid and gives a null image, which TBitmap takes as empty.
    if (width == 0 || height == 0) {
        image = QImage();
        return true;
    }
    QImage result(width, height, TargetFormat(header.bitsPerPixel));
    if (result.isNull())
        return false;
    if (header.bitsPerPixel <= 8)
        result.setColorTable(ReadColorTable(in, header));
    for (int y = 0; y < height; ++y) {
        // Bottom-up data stores the last row first: with 3 rows, y = 0 reads stored row 2.
        const int sourceRow = header.topDown ? y : height - 1 - y;
        ReadRow(in.At(bitsOffset + stride * sourceRow), header.bitsPerPixel, width, result.scanLine(y));
    }
    image = result;
    return true;
}
