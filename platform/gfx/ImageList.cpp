/*
 * Checks pictures and passes them to a system image list that is created on first need and
 * destroyed with the object. Null images and masks are replaced by one black bitmap of the list's
 * size, made in the constructor.
 */
#include "ImageList.h"

#include "rtl/Exceptions.h"

TImageList::TImageList(int width, int height) : width_(width), height_(height)
{
    if (width < 1 || height < 1 || height > 32768)
        throw EInvalidOperation("Taille d'image incorrecte");
    QImage black(width, height, QImage::Format_Mono);
    if (black.isNull())
        throw EOutOfResources("Ressources système insuffisantes");
    // Index 0 is black, so filling with 0 makes every pixel black.
    black.setColorTable({qRgb(0, 0, 0), qRgb(255, 255, 255)});
    black.fill(0);
    blackBitmap_ = std::make_unique<TBitmap>();
    blackBitmap_->LoadFromImage(black);
}

TImageList::~TImageList()
{
    ImageList_Destroy(handle_);
}

void TImageList::HandleNeeded()
{
    if (handle_)
        return;
    handle_ = ImageList_Create(width_, height_, ILC_COLORDDB | (masked_ ? ILC_MASK : 0), allocBy_, allocBy_);
    if (!handle_)
        throw EInvalidOperation("ImageList incorrecte");
}

HIMAGELIST TImageList::Handle()
{
    HandleNeeded();
    return handle_;
}

const QImage& TImageList::PictureOf(const TBitmap* bitmap) const
{
    if (!bitmap)
        return blackBitmap_->Image();
    // Only pictures that are too small are refused; a larger one is passed on whole.
    if (bitmap->Width() < width_ || bitmap->Height() < height_)
        throw EInvalidOperation("Taille d'image incorrecte");
    return bitmap->Image();
}

int TImageList::Add(const TBitmap* image, const TBitmap* mask)
{
    HandleNeeded();
    return ImageList_Add(handle_, PictureOf(image), PictureOf(mask));
}

void TImageList::Replace(int index, const TBitmap* image, const TBitmap* mask)
{
    // Both sizes are checked before the handle, so a picture that is too small reports its size
    // even when no system list exists.
    const QImage& picture = PictureOf(image);
    const QImage& maskPicture = PictureOf(mask);
    if (!handle_ || !ImageList_Replace(handle_, index, picture, maskPicture))
        throw EInvalidOperation("Impossible de remplacer l'image");
}
