/*
 * Keeps a picture in one QImage beside its size, format, colour table and palette, and converts,
 * resizes or replaces them together. Size and format are stored apart because an empty bitmap has
 * a null image yet must remember them for the next resize. Loading goes through TakePicture, which
 * derives the other fields from the image. The canvas is made on first use, and its context points
 * at the image member itself, so a picture assigned later is seen by a context already bound.
 * Changed raises OnChange once the fields agree again.
 */
#include "Bitmap.h"

#include "BmpFormat.h"
#include "PixelAccess.h"

#include "rtl/Exceptions.h"

#include <algorithm>
#include <cstring>

// The canvas of a bitmap makes its device context over the bitmap's picture.
class TBitmapCanvas : public TCanvas {
public:
    explicit TBitmapCanvas(TBitmap& bitmap) : bitmap_(bitmap) {}
    ~TBitmapCanvas() override { FreeContext(); }

    // The canvas lets go of its pointer before the context is destroyed; in the other order
    // handle_ would dangle.
    void FreeContext()
    {
        SetHandle(nullptr);
        context_.reset();
    }

protected:
    void CreateHandle() override
    {
        context_ = std::make_unique<TDeviceContext>(&bitmap_.image_);
        SetHandle(context_.get());
    }

private:
    TBitmap& bitmap_;
    std::unique_ptr<TDeviceContext> context_;
};

namespace {

const QList<QRgb> BlackAndWhite = {qRgb(0, 0, 0), qRgb(255, 255, 255)};

// An indexed image is filled with an index, not a colour, so the nearest table entry is looked up;
// the colour table must therefore be set before the call.
void FillWith(QImage& image, TColor rgb)
{
    if (pixels::IsIndexed(image))
        image.fill(uint(pixels::NearestIndex(image, rgb)));
    else
        image.fill(pixels::ToQRgb(rgb));
}

// Copies raw pixel values, so both images need the same format and, when indexed, the same colour
// table. One-bit rows go pixel by pixel: with 10 columns kept, whole bytes would also overwrite
// columns 10 to 15, which already hold the fill colour.
void CopyOverlap(const QImage& from, QImage& to)
{
    const int width = std::min(from.width(), to.width());
    const int height = std::min(from.height(), to.height());
    if (from.format() != QImage::Format_Mono) {
        const size_t bytes = size_t(width) * size_t(from.depth() / 8);
        for (int y = 0; y < height; ++y)
            std::memcpy(to.scanLine(y), from.constScanLine(y), bytes);
        return;
    }
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            to.setPixel(x, y, uint(from.pixelIndex(x, y)));
}

}  // namespace

TBitmap::TBitmap()
{
    ++instanceCount_;
}

TBitmap::~TBitmap()
{
    canvas_.reset();
    --instanceCount_;
}

void TBitmap::Changed()
{
    if (OnChange)
        OnChange(this);
}

TCanvas& TBitmap::Canvas()
{
    if (!canvas_) {
        canvas_ = std::make_unique<TBitmapCanvas>(*this);
        canvas_->OnChange = [this] { Changed(); };
    }
    return *canvas_;
}

void TBitmap::Dormant()
{
    if (canvas_)
        canvas_->FreeContext();
}

bool TBitmap::HandleAllocated() const
{
    return canvas_ && canvas_->HandleAllocated();
}

// Without a canvas the answer is the colour a new brush would have, so a conversion need not
// create a canvas.
TColor TBitmap::CanvasBrushColor() const
{
    return ColorToRGB(canvas_ ? canvas_->Brush().Color() : clWhite);
}

TColor TBitmap::CanvasFontColor() const
{
    return ColorToRGB(canvas_ ? canvas_->Font().Color() : TFont().Color());
}

// A null image sets the size to 0 but leaves format, colour table and palette as they were.
void TBitmap::TakePicture(const QImage& image)
{
    image_ = image;
    width_ = image.width();
    height_ = image.height();
    if (image.isNull())
        return;
    format_ = image.format();
    if (format_ == QImage::Format_Mono && image_.colorCount() != 2)
        image_.setColorTable(BlackAndWhite);
    colorTable_ = image_.colorTable();
    // The palette object is kept when its entries match, so reloading a picture with the same
    // colours does not replace it.
    if (format_ == QImage::Format_Indexed8 && (!palette_ || palette_->Entries != colorTable_))
        palette_ = std::make_shared<const TLogPalette>(TLogPalette{colorTable_});
}

// Builds the new image completely before touching a member, so a failed allocation leaves the
// bitmap as it was. With one side at 0 there is no image, but the other side is remembered: from
// empty, SetWidth(10) stores 10 x 0, and SetHeight(5) then creates a 10 x 5 picture.
void TBitmap::Resize(int width, int height)
{
    width = std::max(width, 0);
    height = std::max(height, 0);
    if (width == width_ && height == height_)
        return;
    QImage resized;
    if (width > 0 && height > 0) {
        resized = QImage(width, height, format_);
        if (resized.isNull())
            throw EOutOfResources("Ressources système insuffisantes");
        if (format_ == QImage::Format_Mono)
            resized.setColorTable(colorTable_.size() == 2 ? colorTable_ : BlackAndWhite);
        else if (format_ == QImage::Format_Indexed8)
            resized.setColorTable(colorTable_);
        FillWith(resized, CanvasBrushColor());
        if (!image_.isNull())
            CopyOverlap(image_, resized);
    }
    image_ = resized;
    width_ = width;
    height_ = height;
    Changed();
}

void TBitmap::SetWidth(int width) { Resize(width, height_); }
void TBitmap::SetHeight(int height) { Resize(width_, height); }
void TBitmap::SetSize(int width, int height) { Resize(width, height); }

TPixelFormat TBitmap::PixelFormat() const
{
    switch (format_) {
    case QImage::Format_Mono: return pf1bit;
    case QImage::Format_Indexed8: return pf8bit;
    default: return pfDevice;
    }
}

void TBitmap::ToOneBit()
{
    format_ = QImage::Format_Mono;
    colorTable_ = BlackAndWhite;
    if (!image_.isNull()) {
        QImage mono(width_, height_, QImage::Format_Mono);
        mono.setColorTable(BlackAndWhite);
        const TColor key = CanvasBrushColor();
        const pixels::Reader source(image_);
        pixels::Writer writer(mono);
        for (int y = 0; y < height_; ++y)
            for (int x = 0; x < width_; ++x)
                writer.PutBit(x, y, source.Read(x, y) == key);
        image_ = mono;
    }
}

void TBitmap::ToColor()
{
    if (!image_.isNull()) {
        QImage color(width_, height_, QImage::Format_RGB32);
        if (format_ == QImage::Format_Mono) {
            const QRgb clear = pixels::ToQRgb(CanvasFontColor());
            const QRgb set = pixels::ToQRgb(CanvasBrushColor());
            const pixels::Reader source(image_);
            for (int y = 0; y < height_; ++y) {
                auto* row = reinterpret_cast<QRgb*>(color.scanLine(y));
                for (int x = 0; x < width_; ++x)
                    row[x] = source.ReadBit(x, y) ? set : clear;
            }
        } else {
            color = image_.convertToFormat(QImage::Format_RGB32);
        }
        image_ = color;
    }
    // Set only now, because the test for Format_Mono above needs the old format.
    format_ = QImage::Format_RGB32;
    colorTable_.clear();
}

void TBitmap::SetMonochrome(bool monochrome)
{
    if (monochrome == Monochrome())
        return;
    if (monochrome)
        ToOneBit();
    else
        ToColor();
    Changed();
}

void TBitmap::SetPixelFormat(TPixelFormat format)
{
    if (format == pf1bit) {
        SetMonochrome(true);
        return;
    }
    // Both are held at 8 bits, so PixelFormat reports pf8bit after pf4bit was set.
    if (format == pf4bit || format == pf8bit) {
        if (format_ == QImage::Format_Indexed8)
            return;
        // Goes through colour first so that the canvas's font and brush colours, not the one-bit
        // table, decide the result.
        if (format_ == QImage::Format_Mono)
            ToColor();
        format_ = QImage::Format_Indexed8;
        // An empty bitmap still gets a table, since a later Resize needs one to fill new pixels.
        if (!image_.isNull())
            TakePicture(image_.convertToFormat(QImage::Format_Indexed8, Qt::ThresholdDither | Qt::AvoidDither));
        else
            colorTable_ = BlackAndWhite;
        Changed();
        return;
    }
    if (format_ == QImage::Format_RGB32)
        return;
    ToColor();
    Changed();
}

void TBitmap::Assign(const TBitmap* source)
{
    if (source == this) {
        Changed();
        return;
    }
    // With nullptr the transparency settings stay, and in both cases the canvas keeps its brush,
    // pen and font. QImage shares its pixels until one side writes, so taking the picture is
    // cheap.
    if (!source) {
        image_ = QImage();
        width_ = height_ = 0;
        format_ = QImage::Format_RGB32;
        colorTable_.clear();
        palette_.reset();
    } else {
        image_ = source->image_;
        width_ = source->width_;
        height_ = source->height_;
        format_ = source->format_;
        colorTable_ = source->colorTable_;
        palette_ = source->palette_;
        transparentColor_ = source->transparentColor_;
        transparentMode_ = source->transparentMode_;
        transparent_ = source->transparent_;
    }
    Changed();
}

void TBitmap::LoadFromBmpData(const QByteArray& data)
{
    QImage image;
    if (!DecodeBmp(data, image))
        throw EInvalidGraphic("L'image Bitmap n'est pas valide");
    TakePicture(image);
    Changed();
}

void TBitmap::LoadFromImage(const QImage& image)
{
    if (image.format() == QImage::Format_Mono || image.format() == QImage::Format_Indexed8 ||
        image.format() == QImage::Format_RGB32 || image.isNull())
        TakePicture(image);
    else if (image.format() == QImage::Format_MonoLSB)
        TakePicture(image.convertToFormat(QImage::Format_Mono));
    else
        TakePicture(image.convertToFormat(QImage::Format_RGB32));
    Changed();
}

TColor TBitmap::TransparentColor() const
{
    TColor color;
    if (transparentColor_ != clDefault)
        color = ColorToRGB(transparentColor_);
    else if (Monochrome())
        color = clWhite;
    else if (Empty())
        color = CLR_INVALID;
    else
        color = pixels::Read(image_, 0, height_ - 1);
    return color | PALETTE_RELATIVE_MARK;
}

// The mode follows the colour: tmAuto holds exactly when transparentColor_ is clDefault.
// SetTransparentMode relies on this and changes the mode only through the colour.
void TBitmap::SetTransparentColor(TColor color)
{
    if (color == transparentColor_)
        return;
    transparentColor_ = color;
    transparentMode_ = color == clDefault ? tmAuto : tmFixed;
    Changed();
}

void TBitmap::SetTransparentMode(TTransparentMode mode)
{
    if (mode == transparentMode_)
        return;
    // Switching to tmFixed freezes the colour that was automatic until now, reduced to its low 24
    // bits.
    SetTransparentColor(mode == tmAuto ? clDefault : (TransparentColor() & 0x00FFFFFF));
}

void TBitmap::SetTransparent(bool transparent)
{
    if (transparent == transparent_)
        return;
    transparent_ = transparent;
    Changed();
}
