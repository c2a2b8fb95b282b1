#pragma once
// A list of images of one width and height over a system image list, which is created
// at the first append. Only the operations that its users need are here: construction
// with the size checks, append, replace, the count and the system handle.

#include "Bitmap.h"
#include "Color.h"
#include "SystemImageList.h"

#include <memory>

enum TDrawingStyle : unsigned char { dsFocus, dsSelected, dsNormal, dsTransparent };
enum TImageType : unsigned char { itImage, itMask };

class TImageList {
public:
    // A width below 1, or a height below 1 or above 32768, fails with EInvalidOperation
    // "Taille d'image incorrecte".
    TImageList(int width, int height);
    virtual ~TImageList();
    TImageList(const TImageList&) = delete;
    TImageList& operator=(const TImageList&) = delete;

    int Width() const { return width_; }
    int Height() const { return height_; }
    int Count() const { return ImageList_GetImageCount(handle_); }

    bool Masked() const { return masked_; }
    int AllocBy() const { return allocBy_; }
    TDrawingStyle DrawingStyle() const { return drawingStyle_; }
    TImageType ImageType() const { return imageType_; }
    TColor BkColor() const { return bkColor_; }
    TColor BlendColor() const { return blendColor_; }
    bool ShareImages() const { return shareImages_; }

    // The system image list, created when needed (ILC_COLORDDB | ILC_MASK, room for
    // AllocBy images, growing by AllocBy); EInvalidOperation "ImageList incorrecte" when
    // it cannot be created.
    HIMAGELIST Handle();
    bool HandleAllocated() const { return handle_ != nullptr; }

    // Appends the image with its mask; a null image or mask stands for the internal black
    // bitmap (a null mask: every pixel drawn). Returns the new index, or -1 when the
    // system list refuses. A picture smaller than the list's images fails with
    // "Taille d'image incorrecte".
    int Add(const TBitmap* image, const TBitmap* mask);
    // Replaces the image and mask at an index, with the same stand-ins and size check; a
    // replace that the system list refuses (or without a system list) fails with
    // EInvalidOperation "Impossible de remplacer l'image".
    void Replace(int index, const TBitmap* image, const TBitmap* mask);

private:
    void HandleNeeded();
    const QImage& PictureOf(const TBitmap* bitmap) const;

    int width_;
    int height_;
    bool masked_ = true;
    int allocBy_ = 4;
    TDrawingStyle drawingStyle_ = dsNormal;
    TImageType imageType_ = itImage;
    TColor bkColor_ = clNone;
    TColor blendColor_ = clNone;
    bool shareImages_ = false;
    std::unique_ptr<TBitmap> blackBitmap_;
    HIMAGELIST handle_ = nullptr;
};
