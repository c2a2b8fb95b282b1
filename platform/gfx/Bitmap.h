#pragma once
// A picture in memory with a canvas to draw on it. Colour pictures are held in the
// screen's format (32-bit RGB), one-bit pictures as one bit per pixel (bit 1 "set",
// white; bit 0 "clear", black), 8-bit pictures with their colour table (their palette).
//
// OnChange is raised after every change of the bitmap: assignment, loading, a change of
// size, of pixel format or of the transparency settings, drawing on its canvas. It is
// not raised by reading the bitmap, by setting its canvas's brush, pen or font, by its
// canvas serving as the source of a copy, nor by Dormant.

#include "Canvas.h"
#include "Color.h"
#include "Palette.h"

#include <QByteArray>
#include <QImage>

#include <functional>
#include <memory>

enum TPixelFormat : unsigned char { pfDevice, pf1bit, pf4bit, pf8bit, pf15bit, pf16bit, pf24bit, pf32bit, pfCustom };
enum TTransparentMode : unsigned char { tmAuto, tmFixed };

class TBitmapCanvas;

class TBitmap {
public:
    TBitmap();
    ~TBitmap();
    TBitmap(const TBitmap&) = delete;
    TBitmap& operator=(const TBitmap&) = delete;

    int Width() const { return width_; }
    int Height() const { return height_; }
    // No pixels: a width or a height of 0.
    bool Empty() const { return width_ == 0 || height_ == 0; }
    // The pixels that fit are kept; new ones take the canvas's brush colour.
    void SetWidth(int width);
    void SetHeight(int height);
    void SetSize(int width, int height);

    // pfDevice for a colour picture, pf1bit, or pf8bit for a picture with a colour table.
    TPixelFormat PixelFormat() const;
    // pf1bit converts as SetMonochrome(true); pfDevice, pf24bit and pf32bit to colour;
    // pf4bit and pf8bit to 8 bits with a colour table made for the picture.
    void SetPixelFormat(TPixelFormat format);
    bool Monochrome() const { return format_ == QImage::Format_Mono; }
    // To one bit: pixels equal to the canvas's brush colour become set, all others clear.
    // To colour: clear pixels take the canvas's font colour, set pixels its brush colour.
    void SetMonochrome(bool monochrome);

    // Takes the other bitmap's picture and transparency settings (nullptr: becomes an
    // empty colour bitmap). Assigning the bitmap itself keeps its picture. Raises OnChange
    // in every case.
    void Assign(const TBitmap* source);
    // BMP file data or a device-independent bitmap without file header (BmpFormat.h);
    // data that is neither fails with EInvalidGraphic, leaving the bitmap as it was.
    void LoadFromBmpData(const QByteArray& data);
    // Takes a picture: one-bit and 8-bit images as they are, any other as colour.
    void LoadFromImage(const QImage& image);

    // The named transparent colour when one is set; otherwise white for a one-bit
    // picture, else the colour of the lower-left pixel (CLR_INVALID when empty); marked
    // with PALETTE_RELATIVE_MARK.
    TColor TransparentColor() const;
    // clDefault returns to the automatic colour.
    void SetTransparentColor(TColor color);
    TTransparentMode TransparentMode() const { return transparentMode_; }
    void SetTransparentMode(TTransparentMode mode);
    bool Transparent() const { return transparent_; }
    void SetTransparent(bool transparent);

    // The palette of an 8-bit picture; 0 for the others.
    HPALETTE Palette() const { return format_ == QImage::Format_Indexed8 ? ToHandle(palette_.get()) : 0; }

    TCanvas& Canvas();
    // Releases the canvas's device context; picture, size and transparent colour stay,
    // and the next use of the canvas makes a new context. Raises no event.
    void Dormant();
    // Whether the canvas holds a device context (false after Dormant).
    bool HandleAllocated() const;

    // The picture, for reading (a null image while Empty).
    const QImage& Image() const { return image_; }

    std::function<void(TBitmap*)> OnChange;

    // Bitmaps alive in the process; tests check that temporary ones are freed.
    static int InstanceCount() { return instanceCount_; }

private:
    friend class TBitmapCanvas;

    void Changed();
    void Resize(int width, int height);
    void TakePicture(const QImage& image);
    void ToOneBit();
    void ToColor();
    TColor CanvasBrushColor() const;
    TColor CanvasFontColor() const;

    QImage image_;
    int width_ = 0;
    int height_ = 0;
    QImage::Format format_ = QImage::Format_RGB32;
    QList<QRgb> colorTable_;
    std::shared_ptr<const TLogPalette> palette_;
    TColor transparentColor_ = clDefault;
    TTransparentMode transparentMode_ = tmAuto;
    bool transparent_ = false;
    std::unique_ptr<TBitmapCanvas> canvas_;

    static inline int instanceCount_ = 0;
};
