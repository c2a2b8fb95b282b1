#pragma once
// Helpers of the glyph push button tests: pinned system colours, a two-image glyph
// whose every pixel is known, a button that counts its owner-draw requests, a shown
// form to put it on, and owner-draw requests painted into an image of our own.

#include "u_comp_TGoodBtn.h"

#include "gfx/DeviceContext.h"
#include "ui/Application.h"
#include "ui/Form.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QBuffer>
#include <QImage>
#include <QTest>

#include <functional>
#include <memory>

namespace goodbtn {

// Distinct values, so that no pixel check passes by a coincidence of two colours.
constexpr TColor SysFace = 0x00A0B0C0, SysShadow = 0x00405060, SysHighlight = 0x00E8F0F8,
                 SysWindowText = 0x00102030;
constexpr TColor FaceColor = 0x00336699;   // the button's own Color in the paint tests
constexpr TColor FrameColor = 0x000000C0;  // its ColorFrameFocus
constexpr TColor Unpainted = clFuchsia;    // what a request image holds before painting
constexpr TColor Key = clOlive;            // the glyph's transparent colour
constexpr TColor Other = 0x00123456;       // a colour of the disabled image that stays
constexpr int ImageSide = 20;              // the glyph holds two 20 x 20 images

inline void PinSystemColors()
{
    SetSystemColor(COLOR_BTNFACE, SysFace);
    SetSystemColor(COLOR_BTNSHADOW, SysShadow);
    SetSystemColor(COLOR_BTNHIGHLIGHT, SysHighlight);
    SetSystemColor(COLOR_WINDOWTEXT, SysWindowText);
}

inline QRgb Q(TColor color) { return ToQColor(color).rgb(); }
inline TColor At(const QImage& image, int x, int y) { return FromQColor(QColor(image.pixel(x, y))); }

// Pixel (x, y) of the test glyph: two images side by side, each framed by key pixels on
// its left column and bottom row and dotted with key pixels; image 0 in a gradient that
// no colour map touches, image 1 in bands of white, grey and another colour.
inline TColor GlyphPixel(int x, int y)
{
    const int lx = x % ImageSide;
    if (lx == 0 || y == ImageSide - 1 || (lx + y) % 7 == 0)
        return Key;
    if (x < ImageSide)
        return TColor(0x400000 | (y * 10) << 8 | lx * 10);
    return lx % 3 == 0 ? clWhite : lx % 3 == 1 ? clGray : Other;
}

inline QImage ImageOf(int width, int height, const std::function<TColor(int, int)>& pixel)
{
    QImage image(width, height, QImage::Format_RGB32);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            image.setPixel(x, y, Q(pixel(x, y)));
    return image;
}

inline std::unique_ptr<TBitmap> BitmapOf(const QImage& image)
{
    auto bitmap = std::make_unique<TBitmap>();
    bitmap->LoadFromImage(image);
    return bitmap;
}

inline std::unique_ptr<TBitmap> TestGlyph() { return BitmapOf(ImageOf(2 * ImageSide, ImageSide, GlyphPixel)); }

// A plain picture of that size, for the tests that look at sizes and counts only.
inline std::unique_ptr<TBitmap> PlainGlyph(int width, int height)
{
    return BitmapOf(ImageOf(width, height, [](int x, int y) { return (x + y) % 2 ? Key : clGreen; }));
}

inline QByteArray BmpData(const QImage& image)
{
    QByteArray data;
    QBuffer buffer(&data);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "BMP");
    return data;
}

// A button that counts the owner-draw requests it gets, and opens what the tests look at.
class TProbeBtn : public TGoodBtn {
public:
    using TGoodBtn::TGoodBtn;
    using TGoodBtn::MarkActive;
    using TWinControl::CreationParams;

    void WndProc(TMessage& message) override
    {
        if (message.Msg == CN_DRAWITEM)
            ++draws;
        TGoodBtn::WndProc(message);
    }
    int draws = 0;
};

// An owner-draw request for the button, painted into a new image of its size.
inline QImage DrawRequest(TGoodBtn& button, unsigned itemState, unsigned itemAction = ODA_DRAWENTIRE,
                          TRect rcItem = TRect{-1, -1, -1, -1})
{
    QImage image(button.Width(), button.Height(), QImage::Format_RGB32);
    image.fill(Q(Unpainted));
    TDeviceContext dc(&image);
    DRAWITEMSTRUCT request;
    request.itemAction = itemAction;
    request.itemState = itemState;
    request.hDC = &dc;
    request.rcItem = rcItem.Left == -1 ? TRect{0, 0, button.Width(), button.Height()} : rcItem;
    button.Perform(CN_DRAWITEM, 0, reinterpret_cast<std::intptr_t>(&request));
    return image;
}

// An application and a shown form for the tests that need real windows.
class ButtonTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Initialize watches the focus for the forms; it also reads the system colours,
        // which are pinned afterwards.
        Application->Initialize();
        PinSystemColors();
    }

    TForm& ShownForm()
    {
        form->SetBounds(0, 0, 300, 120);
        form->Show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(form->Widget()));
        QApplication::processEvents();
        return *form;
    }

    // A button on the form, 92 x 25 at (10, 10).
    TProbeBtn& NewButton(TWinControl* parent = nullptr)
    {
        auto* button = new TProbeBtn(form);
        button->SetBounds(10, 10, 92, 25);
        button->SetParent(parent ? parent : form);
        return *button;
    }

    // The owner-draw requests that the change leads to once the pending paints are done.
    static int DrawsAfter(TProbeBtn& button, const std::function<void()>& change)
    {
        QApplication::processEvents();
        button.draws = 0;
        change();
        QApplication::processEvents();
        QApplication::processEvents();
        return button.draws;
    }

    std::unique_ptr<TApplication> application = std::make_unique<TApplication>();
    TForm* form = new TForm(application.get());
};

}  // namespace goodbtn
