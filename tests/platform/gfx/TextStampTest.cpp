// DrawText on 32-bit RGB pictures stamps the letters it recorded instead of opening a
// painter: every pixel must be what the painter itself draws on the same picture.
#include "GfxTestSupport.h"

#include "gfx/DrawText.h"
#include "gfx/Font.h"
#include "gfx/TextLayout.h"
#include "gfx/TextStamp.h"

#include <gtest/gtest.h>

using namespace gfxtest;

namespace {

struct StampCase {
    const char* name;
    const char* text;
    int height;  // font height, -N for N pixels
    TFontStyles style;
    unsigned format;
    TRect rect;
    int bkMode;
};

void PrintTo(const StampCase& c, std::ostream* os) { *os << c.name; }

// A picture whose every pixel differs from its neighbours, so that no stray or missing
// pixel can hide.
QImage Background(QImage::Format format)
{
    QImage image(96, 40, format);
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            image.setPixel(x, y, qRgb(x * 2, y * 5, (x + y) % 251));
    return image;
}

// The case drawn twice on one picture, the second time elsewhere and in another colour,
// as repaints do. The last two cases put letters beyond the picture's left and top
// edges, where the painter draws them itself.
QImage Drawn(const StampCase& c, QImage::Format format, bool stamps)
{
    TFont font;
    font.SetHeight(c.height);
    font.SetStyle(c.style);
    QImage image = Background(format);
    TDeviceContext dc(&image);
    dc.Font = font.ToQFont();
    dc.TextColor = 0x3060C0;
    dc.BkColor = 0x20A040;
    dc.BkMode = c.bkMode;
    SetTextStampsEnabled(stamps);
    TRect r = c.rect;
    DrawText(&dc, c.text, -1, &r, c.format);
    OffsetRect(r, 7, 3);
    dc.TextColor = clWhite;
    DrawText(&dc, c.text, -1, &r, c.format);
    SetTextStampsEnabled(true);
    return image;
}

// Letters drawn without anti-aliasing are either untouched or the text colour.
bool StampsAreExact(const StampCase& c)
{
    TFont font;
    font.SetHeight(c.height);
    font.SetStyle(c.style);
    const TTextLayout& layout = TextLayoutFor(font.ToQFont(), c.text, c.format);
    for (const TShownLine& line : layout.lines)
        if (!line.stamp || !line.stamp->exact)
            return false;
    return true;
}

class TextStampTest : public ::testing::TestWithParam<StampCase> {};

TEST_P(TextStampTest, DrawsWhatThePainterDraws)
{
    const StampCase& c = GetParam();
    const QImage stamped = Drawn(c, QImage::Format_RGB32, true);
    EXPECT_EQ(stamped, Drawn(c, QImage::Format_RGB32, false));
    EXPECT_NE(stamped, Background(QImage::Format_RGB32)) << "something is drawn";
    EXPECT_TRUE(StampsAreExact(c));
}

constexpr unsigned Centred = DT_CENTER | DT_VCENTER | DT_SINGLELINE;

INSTANTIATE_TEST_SUITE_P(
    Cases, TextStampTest,
    ::testing::Values(
        StampCase{"Caption", "Ouvrir  Base", -11, 0, Centred, Rect(18, 6, 78, 19), TRANSPARENT},
        StampCase{"Accelerator", "&Fermer", -11, 0, 0, Rect(2, 2, 90, 30), TRANSPARENT},
        StampCase{"Lines", "Ab\r\nWide line\nq&&j", -11, 0, DT_CENTER, Rect(0, 0, 90, 40), TRANSPARENT},
        StampCase{"Opaque", "Ab &x", -11, 0, DT_RIGHT, Rect(5, 4, 80, 30), OPAQUE},
        StampCase{"Clipped", "Wide text here", -11, 0, 0, Rect(10, 5, 25, 12), OPAQUE},
        StampCase{"NoClip", "Wide text here", -11, 0, DT_NOCLIP, Rect(10, 5, 12, 7), TRANSPARENT},
        StampCase{"Styles", "Gras & italique", -13, fsBold | fsItalic | fsUnderline | fsStrikeOut, 0,
                  Rect(1, 1, 95, 30), TRANSPARENT},
        StampCase{"Accents", "Données à été", -11, 0, DT_VCENTER | DT_SINGLELINE, Rect(0, 0, 96, 40), OPAQUE},
        StampCase{"Large", "Wg", -40, fsItalic, 0, Rect(3, -2, 90, 40), TRANSPARENT},
        StampCase{"OffTheLeft", "Ouvrir", -11, 0, 0, Rect(-9, 20, 60, 40), TRANSPARENT},
        StampCase{"OffTheTop", "Ouvrir", -11, 0, DT_BOTTOM | DT_SINGLELINE, Rect(4, -2, 60, 8), OPAQUE}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
