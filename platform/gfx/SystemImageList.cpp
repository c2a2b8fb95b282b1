/*
 * Keeps equally sized images in one wide colour strip and one mask strip, where image i starts at
 * column i * ImageWidth. Create and Add get their room from Allocate, which moves the kept images
 * into larger strips; Add and Replace then fill slots through Store. Store makes every colour
 * pixel opaque and writes every mask bit of its slot, and DrawEx relies on both to copy unmasked
 * rows as plain memory. One storage limit is shared by all lists but applied to each separately.
 */
#include "SystemImageList.h"

#include "PixelAccess.h"

#include <algorithm>
#include <cstring>
#include <memory>
#include <optional>

namespace {

qint64 storageLimit = qint64(1) << 26;

// Changes the list only once both new strips exist, so a failed growth leaves the old images
// usable.
bool Allocate(TSystemImageList& list, int capacity)
{
    // Computed in 64 bits so that a large request is refused rather than wrapped. With 48 x 48
    // images (2304 pixels) the default limit admits a capacity of 29127 and refuses 29128.
    const qint64 pixelCount = qint64(capacity) * list.ImageWidth * list.ImageHeight;
    if (capacity < 1 || pixelCount > storageLimit || qint64(capacity) * list.ImageWidth > 0x7FFFFFFF)
        return false;
    QImage images(capacity * list.ImageWidth, list.ImageHeight, QImage::Format_RGB32);
    QImage masks(capacity * list.ImageWidth, list.ImageHeight, QImage::Format_Mono);
    if (images.isNull() || masks.isNull())
        return false;
    masks.setColorTable({qRgb(0, 0, 0), qRgb(255, 255, 255)});
    // The images kept move over; the room beyond them starts black and unmasked.
    const size_t keptImageBytes = list.Images.isNull() ? 0 : size_t(list.Count) * size_t(list.ImageWidth) * 4;
    const size_t imageBytes = size_t(images.bytesPerLine());
    // Mask rows are taken over whole, padding included. This works because capacity only grows, so
    // a new row is never shorter than the old one, and bits beyond the stored images are still
    // clear.
    const size_t keptMaskBytes = list.Masks.isNull() ? 0 : size_t(list.Masks.bytesPerLine());
    const size_t maskBytes = size_t(masks.bytesPerLine());
    for (int y = 0; y < list.ImageHeight; ++y) {
        uchar* imageRow = images.scanLine(y);
        if (keptImageBytes)
            std::memcpy(imageRow, list.Images.constScanLine(y), keptImageBytes);
        auto* rest = reinterpret_cast<QRgb*>(imageRow + keptImageBytes);
        std::fill(rest, rest + (imageBytes - keptImageBytes) / 4, 0xFF000000u);
        uchar* maskRow = masks.scanLine(y);
        if (keptMaskBytes)
            std::memcpy(maskRow, list.Masks.constScanLine(y), keptMaskBytes);
        std::memset(maskRow + keptMaskBytes, 0, maskBytes - keptMaskBytes);
    }
    list.Images = images;
    list.Masks = masks;
    list.Capacity = capacity;
    return true;
}

// Pixels outside the mask count as clear, so a mask smaller than its image leaves the rest drawn.
// In a mask that is not one-bit only exact clWhite counts as set; a nearly white pixel is drawn.
bool MaskBit(const pixels::Reader& mask, int x, int y)
{
    if (!mask.Contains(x, y))
        return false;
    return mask.OneBit() ? mask.ReadBit(x, y) : mask.Read(x, y) == clWhite;
}

// Copies the image at (sourceX, 0) of image and mask into slot `index`.
void Store(TSystemImageList& list, int index, const QImage& image, const QImage& mask, int sourceX)
{
    const int left = index * list.ImageWidth;
    // Without ILC_MASK in the list's flags a given mask is ignored and the image is stored fully
    // drawn.
    const bool masked = (list.Flags & ILC_MASK) && !mask.isNull();
    const QImage colour = image.format() == QImage::Format_RGB32 ? image : image.convertToFormat(QImage::Format_RGB32);
    const pixels::Reader maskPixels(mask);
    pixels::Writer maskWriter(list.Masks);
    for (int y = 0; y < list.ImageHeight; ++y) {
        // Kept opaque, as drawing shows them, so that drawing copies whole rows.
        const auto* from = reinterpret_cast<const QRgb*>(colour.constScanLine(y)) + sourceX;
        auto* to = reinterpret_cast<QRgb*>(list.Images.scanLine(y)) + left;
        for (int x = 0; x < list.ImageWidth; ++x)
            to[x] = 0xFF000000u | from[x];
        // The bits are written for unmasked images too, because a replaced slot may still hold the
        // mask of its former image.
        for (int x = 0; x < list.ImageWidth; ++x)
            maskWriter.PutBit(left + x, y, masked && MaskBit(maskPixels, sourceX + x, y));
    }
}

bool IsRgb(const QImage& image)
{
    return image.format() == QImage::Format_RGB32 || image.format() == QImage::Format_ARGB32;
}

// Whether no mask bit is set in columns [from, to) of a row of a one-bit picture (most
// significant bit first). Most images have no mask at all, so whole bytes are tested.
bool MonoRowClear(const QImage& masks, int row, int from, int to)
{
    // An empty range must end here: a clipped-away image can give a negative end, which would
    // index before the row.
    if (from >= to)
        return true;
    const uchar* line = masks.constScanLine(row);
    const int firstByte = from >> 3;
    const int lastByte = (to - 1) >> 3;
    // The two masks cut the end bytes down to the range. For columns 5 to 19 the bytes are 0 and
    // 2, head is 0x07 (columns 5 to 7) and tail is 0xE0 (columns 16 to 18), leaving byte 1 to be
    // tested whole.
    const uchar head = uchar(0xFF >> (from & 7));
    const uchar tail = uchar(0xFF << (7 - ((to - 1) & 7)));
    if (firstByte == lastByte)
        return (line[firstByte] & head & tail) == 0;
    if (line[firstByte] & head || line[lastByte] & tail)
        return false;
    return std::all_of(line + firstByte + 1, line + lastByte, [](uchar byte) { return byte == 0; });
}

// Copies columns [from, to) of an unmasked image row to the target row at x; the stored
// pixels are opaque already, as drawing makes them.
void CopyRow(QRgb* targetRow, int x, const QRgb* source, int from, int to)
{
    if (from < to)
        std::memcpy(targetRow + (x + from), source + from, size_t(to - from) * sizeof(QRgb));
}

}  // namespace

// Takes effect at the next allocation; lists that already exist keep their storage.
void SetImageListStorageLimit(qint64 pixels) { storageLimit = pixels; }
qint64 ImageListStorageLimit() { return storageLimit; }

HIMAGELIST ImageList_Create(int width, int height, unsigned flags, int initial, int grow)
{
    if (width < 1 || height < 1)
        return nullptr;
    auto list = std::make_unique<TSystemImageList>();
    list->ImageWidth = width;
    list->ImageHeight = height;
    list->Flags = flags;
    list->Grow = std::max(grow, 1);
    if (!Allocate(*list, std::max(initial, 1)))
        return nullptr;
    // The caller owns the list from here on and gives it back through ImageList_Destroy.
    return list.release();
}

bool ImageList_Destroy(HIMAGELIST list)
{
    if (!list)
        return false;
    delete list;
    return true;
}

int ImageList_GetImageCount(HIMAGELIST list)
{
    return list ? list->Count : 0;
}

int ImageList_Add(HIMAGELIST list, const QImage& image, const QImage& mask)
{
    if (!list || image.height() < list->ImageHeight || image.width() < list->ImageWidth)
        return -1;
    // Columns left over are dropped: a picture 50 wide holds three images of 16, and its last 2
    // columns are not stored.
    const int added = image.width() / list->ImageWidth;
    const int needed = list->Count + added;
    if (needed > list->Capacity) {
        // Rounds up to whole growth steps. With capacity 4, growth 2 and 7 images needed, (7 - 4 +
        // 2 - 1) / 2 gives 2 steps and a capacity of 8.
        const int steps = (needed - list->Capacity + list->Grow - 1) / list->Grow;
        if (!Allocate(*list, list->Capacity + steps * list->Grow))
            return -1;
    }
    const int first = list->Count;
    for (int i = 0; i < added; ++i)
        Store(*list, first + i, image, mask, i * list->ImageWidth);
    // Raised only now because Allocate uses Count to decide how many old columns to copy.
    list->Count = needed;
    return first;
}

bool ImageList_Replace(HIMAGELIST list, int index, const QImage& image, const QImage& mask)
{
    if (!list || index < 0 || index >= list->Count || image.height() < list->ImageHeight ||
        image.width() < list->ImageWidth)
        return false;
    Store(*list, index, image, mask, 0);
    return true;
}

bool ImageList_DrawEx(HIMAGELIST list, int index, HDC dc, int x, int y, int width, int height,
                      TColor background, TColor foreground, unsigned style)
{
    if (!list || !dc || !dc->Target || index < 0 || index >= list->Count)
        return false;
    // A given size only cuts the image, never stretches it: width 8 draws the left 8 columns of a
    // 16-wide image.
    const int drawWidth = width > 0 ? std::min(width, list->ImageWidth) : list->ImageWidth;
    const int drawHeight = height > 0 ? std::min(height, list->ImageHeight) : list->ImageHeight;
    const TColor bk = background == CLR_DEFAULT ? list->BkColor : background;
    // Tested after CLR_DEFAULT is resolved, so a list whose own background is CLR_NONE also leaves
    // masked pixels untouched.
    const bool keepUnderMask = bk == CLR_NONE || bk == clNone || (style & ILD_TRANSPARENT);
    const TColor bkRgb = ColorToRGB(bk);
    QImage& target = *dc->Target;
    const bool wholeRows = IsRgb(target) && list->Masks.format() == QImage::Format_Mono;
    const int left = index * list->ImageWidth;
    // The columns of the image that fall inside the target.
    const int firstColumn = std::max(0, -x);
    // With a target 100 wide and x = 90, a 16-wide image ends at column 10; at x = -3 it starts at
    // column 3. The subtraction is done in 64 bits because a far negative x would overflow an int.
    const int endColumn = int(std::min<qint64>(drawWidth, qint64(target.width()) - x));
    // Made only for a row with mask bits set, or a target of another format.
    std::optional<pixels::Writer> writer;
    std::optional<pixels::Reader> masks;
    for (int row = 0; row < drawHeight; ++row) {
        if (y + row < 0 || y + row >= target.height())
            continue;
        const auto* source = reinterpret_cast<const QRgb*>(list->Images.constScanLine(row)) + left;
        // Rows copied here and rows written pixel by pixel can mix in one image: the writer has
        // already detached the target, so a later scanLine does not move the pixels it points to.
        if (wholeRows && MonoRowClear(list->Masks, row, left + firstColumn, left + endColumn)) {
            CopyRow(reinterpret_cast<QRgb*>(target.scanLine(y + row)), x, source, firstColumn, endColumn);
            continue;
        }
        if (!writer) {
            writer.emplace(target);
            masks.emplace(list->Masks);
        }
        for (int column = firstColumn; column < endColumn; ++column) {
            if (masks->ReadBit(left + column, row)) {
                if (!keepUnderMask)
                    writer->Put(x + column, y + row, bkRgb);
                continue;
            }
            writer->Put(x + column, y + row, pixels::FromQRgb(source[column]));
        }
    }
    return true;
}
