#pragma once
// The system image list behind TImageList, with the classic common-controls calls over
// it. Its images, all of one size, lie side by side in one colour picture in the
// screen's format, with a one-bit mask beside them (set: transparent); its storage holds
// room for a number of images and grows by a fixed number at a time.
//
// The storage of one list is limited, as the system's resources are: a list whose
// storage would exceed the limit is not created, and an append that would need it fails.

#include "Color.h"
#include "DeviceContext.h"

#include <QImage>

constexpr unsigned ILC_MASK = 0x0001;
constexpr unsigned ILC_COLORDDB = 0x00FE;

constexpr unsigned ILD_NORMAL = 0x0000;
constexpr unsigned ILD_TRANSPARENT = 0x0001;

struct TSystemImageList {
    int ImageWidth = 0;
    int ImageHeight = 0;
    unsigned Flags = 0;
    int Count = 0;
    int Capacity = 0;
    int Grow = 0;
    TColor BkColor = CLR_NONE;
    QImage Images;  // Capacity images side by side, 32-bit RGB, every pixel opaque
    QImage Masks;   // the same layout, one bit per pixel

    qint64 StorageBytes() const { return Images.sizeInBytes() + Masks.sizeInBytes(); }
};

using HIMAGELIST = TSystemImageList*;

// nullptr when the size is not positive or the storage for `initial` images exceeds the limit.
HIMAGELIST ImageList_Create(int width, int height, unsigned flags, int initial, int grow);
bool ImageList_Destroy(HIMAGELIST list);
int ImageList_GetImageCount(HIMAGELIST list);
// Appends the images that stand side by side in image (as many as fit), with their mask
// (a null mask: every pixel is drawn). Returns the index of the first, or -1.
int ImageList_Add(HIMAGELIST list, const QImage& image, const QImage& mask);
// Overwrites image `index` with the top-left image of `image` and its mask.
bool ImageList_Replace(HIMAGELIST list, int index, const QImage& image, const QImage& mask);
// Draws image `index` at (x, y), width and height 0 meaning the image's own. Pixels under
// a clear mask bit are drawn; those under a set bit take the background colour, or stay
// as they were when it is CLR_NONE (or clNone) or the style holds ILD_TRANSPARENT;
// CLR_DEFAULT stands for the list's own background colour. Clipped to the target.
bool ImageList_DrawEx(HIMAGELIST list, int index, HDC dc, int x, int y, int width, int height,
                      TColor background, TColor foreground, unsigned style);

// The storage limit of one list, in pixels (default 1 << 26); tests lower it.
void SetImageListStorageLimit(qint64 pixels);
qint64 ImageListStorageLimit();
