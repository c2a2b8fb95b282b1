// PlaceContent: every documented placement case as one table over the placement step, then the
// whole operation with a real glyph and a caption measured in a real font.
#include "GlyphTestSupport.h"

#include "gfx/DrawText.h"

#include <limits>

using namespace glyphtest;

namespace {

// The table fills this aggregate by position, so the order of the fields is the order of the
// columns: inputs up to spacing, then the two expected results.
struct PlacementCase {
    const char* name;
    TRect content;
    TPoint imageSize;
    TPoint captionSize;
    TButtonLayout layout;
    // Distance from the edge on the glyph's side, or -1 to centre glyph and caption together. In
    // button_defaults that is (75 - (18 + 4 + 20) + 1) / 2 = 17.
    int margin;
    // Gap between glyph and caption; negative values other than -1 overlap them. With -1 and a
    // fixed margin, the caption is centred in the remaining room: automatic_spacing has (75 - 20 -
    // 20) / 2 = 17, so the caption starts at 2 + 18 + 17 = 37. With both at -1, the free room is
    // split in three: (75 - 38) / 3 = 12.
    int spacing;
    TPoint imageOrigin;
    TRect captionRect;
};

// GoogleTest finds this overload by argument type and prints the case name in failures instead of
// the raw bytes.
void PrintTo(const PlacementCase& c, std::ostream* out) { *out << c.name; }


constexpr int Min32 = std::numeric_limits<std::int32_t>::min();
constexpr int Max32 = std::numeric_limits<std::int32_t>::max();

// Across the layout direction each part is centred by itself with (room - size + 1) / 2, truncated
// towards zero: glyph_taller_than_rect gives (22 - 26 + 1) / 2 = -1, where rounding down would
// give -2. An empty caption or a missing glyph forces the spacing to 0 before anything else is
// computed. In huge_spacing the total 18 + 2147483647 + 20 wraps to -2147483611, the difference
// from 75 plus 1 wraps again to -2147483609, and half of that is the expected -1073741804.
const PlacementCase placementCases[] = {
    {"GoodBtn1", {1, 1, 91, 24}, {92, 24}, {34, 13}, blGlyphLeft, 0, -64, {1, 1}, {29, 6, 63, 19}},
    {"GoodBtn3", {1, 1, 91, 24}, {92, 24}, {60, 13}, blGlyphLeft, 0, -75, {1, 1}, {18, 6, 78, 19}},
    {"glyph_taller_than_rect", {0, 0, 75, 22}, {18, 26}, {20, 13}, blGlyphLeft, 0, 4, {0, -1}, {22, 5, 42, 18}},
    {"button_defaults", {0, 0, 75, 25}, {18, 18}, {20, 13}, blGlyphLeft, -1, 4, {17, 4}, {39, 6, 59, 19}},
    {"both_automatic", {0, 0, 75, 25}, {18, 18}, {20, 13}, blGlyphLeft, -1, -1, {12, 4}, {42, 6, 62, 19}},
    {"both_automatic_little_room", {0, 0, 30, 25}, {18, 18}, {20, 13}, blGlyphLeft, -1, -1, {-2, 4}, {14, 6, 34, 19}},
    {"automatic_spacing", {0, 0, 75, 25}, {18, 18}, {20, 13}, blGlyphLeft, 2, -1, {2, 4}, {37, 6, 57, 19}},
    {"glyph_right", {0, 0, 75, 25}, {18, 18}, {20, 13}, blGlyphRight, 2, 4, {55, 4}, {31, 6, 51, 19}},
    {"glyph_top", {0, 0, 75, 50}, {18, 18}, {20, 13}, blGlyphTop, -1, 4, {29, 8}, {28, 30, 48, 43}},
    {"glyph_bottom", {0, 0, 75, 50}, {18, 18}, {20, 13}, blGlyphBottom, 3, 2, {29, 29}, {28, 14, 48, 27}},
    {"empty_caption", {0, 0, 75, 25}, {18, 18}, {0, 0}, blGlyphLeft, -1, -1, {29, 4}, {47, 13, 47, 13}},
    {"no_glyph", {0, 0, 75, 25}, {0, 0}, {20, 13}, blGlyphLeft, -1, -1, {28, 13}, {28, 6, 48, 19}},
    {"rect_not_at_origin", {10, 20, 85, 45}, {18, 18}, {20, 13}, blGlyphLeft, -1, 4, {27, 24}, {49, 26, 69, 39}},
    {"no_glyph_keeps_spacing_zero", {0, 0, 75, 25}, {0, 0}, {20, 13}, blGlyphLeft, 5, 30, {5, 13}, {5, 6, 25, 19}},
    // The arithmetic is signed 32-bit: an overflow wraps as it does there.
    {"wrapping_32_bit", {0, 0, 75, 25}, {18, 18}, {20, 13}, blGlyphLeft, Min32, -1, {Min32, 4},
     {1073741861, 6, 1073741881, 19}},
    {"huge_spacing", {0, 0, 75, 25}, {18, 18}, {20, 13}, blGlyphLeft, -1, Max32, {-1073741804, 4},
     {1073741861, 6, 1073741881, 19}},
};

// ArrangeContent is static and works on plain numbers, so these cases need no canvas or font.
class ContentPlacement : public ::testing::TestWithParam<PlacementCase> {};

TEST_P(ContentPlacement, PlacesGlyphAndCaption)
{
    const PlacementCase& c = GetParam();
    // No row expects -999, so an output that is left unwritten shows up as a failure.
    TPoint imageOrigin{-999, -999};
    TRect captionRect{-999, -999, -999, -999};
    TButtonGlyph::ArrangeContent(c.content, c.imageSize, c.captionSize, c.layout, c.margin, c.spacing, imageOrigin,
                                 captionRect);
    EXPECT_EQ(imageOrigin.X, c.imageOrigin.X);
    EXPECT_EQ(imageOrigin.Y, c.imageOrigin.Y);
    EXPECT_EQ(captionRect.Left, c.captionRect.Left);
    EXPECT_EQ(captionRect.Top, c.captionRect.Top);
    EXPECT_EQ(captionRect.Right, c.captionRect.Right);
    EXPECT_EQ(captionRect.Bottom, c.captionRect.Bottom);
}

// The names become part of the test names, so they must be unique and hold only letters, digits
// and underscores.
INSTANTIATE_TEST_SUITE_P(Cases, ContentPlacement, ::testing::ValuesIn(placementCases),
                         [](const auto& info) { return std::string(info.param.name); });

// The whole operation: glyph size from the painter, caption measured in the canvas's font.
class PlaceContentTest : public GlyphTest {
protected:
    PlaceContentTest() : target(FilledImage(100, 30, clWhite)), dc(&target) { canvas.SetHandle(&dc); }
    ~PlaceContentTest() override { canvas.SetHandle(nullptr); }

    TPoint Measured(const std::string& caption)
    {
        // The width of 90 is that of the content rectangle used below. Without DT_WORDBREAK it
        // does not wrap the text, and DT_CALCRECT replaces it with the measured width.
        TRect r = Rect(0, 0, 90, 0);
        DrawText(canvas.Handle(), caption, -1, &r, DT_CALCRECT);
        return TPoint{r.Width(), r.Height()};
    }

    QImage target;
    TDeviceContext dc;
    TCanvas canvas;
};

TEST_F(PlaceContentTest, MeasuresTheCaptionAndTakesTheImageSizeFromTheGlyph)
{
    TButtonGlyph painter;
    auto picture = Picture(2, 92, 24);
    painter.AssignGlyph(picture.get());
    painter.SetImageCount(2);
    // The captions cover a run of spaces, an ampersand prefix and a line break, where a
    // measurement with other format flags could differ.
    for (const std::string caption : {"Fermer", "Ouvrir  Base", "&Fermer", "Two\nlines"}) {
        TPoint origin, expectedOrigin;
        TRect rect, expectedRect;
        const TRect content = Rect(1, 1, 91, 24);
        painter.PlaceContent(canvas, content, caption, blGlyphLeft, 0, -64, origin, rect);
        TButtonGlyph::ArrangeContent(content, TPoint{92, 24}, Measured(caption), blGlyphLeft, 0, -64, expectedOrigin,
                                     expectedRect);
        EXPECT_EQ(origin, expectedOrigin) << caption;
        EXPECT_EQ(rect, expectedRect) << caption;
        EXPECT_EQ(rect.Width(), Measured(caption).X);
    }
    // All slots still at -1 show that the glyph size is known without making a state image.
    EXPECT_EQ(painter.StateSlots(), (std::array<int, 3>{-1, -1, -1})) << "placing builds nothing";
}

TEST_F(PlaceContentTest, WithoutGlyphOrCaption)
{
    TButtonGlyph painter;
    TPoint origin;
    TRect rect;
    painter.PlaceContent(canvas, Rect(0, 0, 75, 25), "", blGlyphLeft, -1, -1, origin, rect);
    // Spacing becomes 0, so Margin centres nothing: (75 - 0 + 1) div 2.
    EXPECT_EQ(origin, (TPoint{38, 13}));
    // Had the spacing stayed at -1, the split in three would have given 75 / 3 = 25 instead of 38.
    EXPECT_EQ(rect, Rect(38, 13, 38, 13));
    painter.PlaceContent(canvas, Rect(0, 0, 75, 25), "Fermer", blGlyphLeft, -1, -1, origin, rect);
    const TPoint size = Measured("Fermer");
    EXPECT_EQ(rect.Left, (75 - size.X + 1) / 2);
    EXPECT_EQ(rect.Width(), size.X);
}

}  // namespace
