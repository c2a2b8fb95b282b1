// The glyph push button's window and painting: owner-draw requests painted into images
// of our own and read back pixel by pixel, the active look, the window style, the
// measure request, double clicks on the real widget, the palette query.
#include "GoodBtnTestSupport.h"

#include "gfx/DrawText.h"
#include "ui/Edit.h"

#include <algorithm>
#include <sstream>

using namespace goodbtn;

namespace {

// What one request should show: the colours of the outermost ring and of the ring
// inside it, the inset of the content rectangle, its shift, and the state image drawn.
struct Look {
    const char* name;
    bool active;
    unsigned itemState;
    bool enabled;
    TColor outer;
    TColor inner;
    int inset;
    int shift;
    TGlyphState image;
};

void PrintTo(const Look& look, std::ostream* out) { *out << look.name; }

// The pixel of a state image of the test glyph, as the painter renders it.
TColor StatePixel(TGlyphState state, int x, int y)
{
    const TColor source = GlyphPixel(x + (state == gsDisabled ? ImageSide : 0), y);
    if (source == Key)
        return FaceColor;
    if (state == gsDisabled && source == clWhite)
        return SysHighlight;
    if (state == gsDisabled && source == clGray)
        return SysShadow;
    return source;
}

// With no caption the glyph is centred in the content rectangle (Margin -1, Spacing 4).
TColor Expected(const Look& look, int width, int height, int x, int y)
{
    TRect r{look.inset, look.inset, width - look.inset, height - look.inset};
    OffsetRect(r, look.shift, look.shift);
    const int gx = r.Left + (r.Width() - ImageSide + 1) / 2, gy = r.Top + (r.Height() - ImageSide + 1) / 2;
    if (x >= gx && x < gx + ImageSide && y >= gy && y < gy + ImageSide)
        return StatePixel(look.image, x - gx, y - gy);
    const int ring = std::min({x, y, width - 1 - x, height - 1 - y});
    return ring == 0 ? look.outer : ring == 1 ? look.inner : FaceColor;
}

// "" when every pixel is as expected; else the count of wrong pixels and the first one.
std::string Differences(const QImage& image, const std::function<TColor(int, int)>& expected)
{
    int wrong = 0;
    std::ostringstream first;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (At(image, x, y) != expected(x, y) && wrong++ == 0)
                first << std::hex << "at " << std::dec << x << "," << y << std::hex << ": 0x" << At(image, x, y)
                      << " instead of 0x" << expected(x, y);
    return wrong ? std::to_string(wrong) + " pixels differ, first " + first.str() : "";
}

// A windowless button in the test colours with the two-image test glyph.
std::unique_ptr<TProbeBtn> GlyphButton()
{
    auto button = std::make_unique<TProbeBtn>(nullptr);
    button->SetBounds(0, 0, 92, 25);
    button->SetColor(FaceColor);
    button->SetColorFrameFocus(FrameColor);
    button->SetGlyph(TestGlyph().get());
    EXPECT_EQ(button->NumGlyphs(), 2);
    return button;
}

class GoodBtnPaint : public ::testing::TestWithParam<Look> {
protected:
    void SetUp() override { PinSystemColors(); }
};

TEST_P(GoodBtnPaint, PaintsFaceFrameAndGlyphFromTheRequest)
{
    const Look& look = GetParam();
    auto button = GlyphButton();
    button->SetEnabled(look.enabled);
    button->MarkActive(look.active);
    const QImage image = DrawRequest(*button, look.itemState);
    EXPECT_EQ(Differences(image, [&](int x, int y) { return Expected(look, 92, 25, x, y); }), "");
}

const TColor Face = FaceColor;
const Look kLooks[] = {
    {"NeitherActiveNorFocused", false, 0, true, Face, Face, 1, 0, gsUp},
    {"Active", true, 0, true, FrameColor, Face, 1, 0, gsUp},
    {"FocusedWithoutActiveLook", false, ODS_FOCUS, true, FrameColor, Face, 2, 0, gsUp},
    {"ActiveAndFocused", true, ODS_FOCUS, true, FrameColor, Face, 1, 0, gsUp},
    // Pressed: the frame ring turns into the face colour; the pressed face is ringed in
    // the shadow colour inside whatever frame there is.
    {"PressedWhileActive", true, ODS_SELECTED, true, Face, SysShadow, 1, 1, gsUp},
    {"PressedWhileFocused", false, ODS_SELECTED | ODS_FOCUS, true, Face, SysShadow, 1, 1, gsUp},
    {"PressedAlone", false, ODS_SELECTED, true, SysShadow, Face, 0, 1, gsUp},
    {"Disabled", false, 0, false, Face, Face, 1, 0, gsDisabled},
    {"DisabledAndSelected", false, ODS_SELECTED, false, SysShadow, Face, 0, 1, gsDisabled},
    {"DisabledSelectedWhileActive", true, ODS_SELECTED, false, Face, SysShadow, 1, 1, gsDisabled},
    // The disabled look follows Enabled, not the request's ODS_DISABLED.
    {"OdsDisabledOnAnEnabledButton", false, ODS_DISABLED, true, Face, Face, 1, 0, gsUp},
};
INSTANTIATE_TEST_SUITE_P(Requests, GoodBtnPaint, ::testing::ValuesIn(kLooks),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(GoodBtnRequest, ItemActionAndRcItemChangeNothing)
{
    PinSystemColors();
    auto button = GlyphButton();
    const QImage whole = DrawRequest(*button, 0);
    struct Variant { unsigned action; TRect rc; };
    const Variant variants[] = {{ODA_FOCUS, {0, 0, 92, 25}}, {ODA_SELECT, {0, 0, 92, 25}},
                                {ODA_DRAWENTIRE, {5, 5, 30, 20}}, {ODA_FOCUS, {-10, -10, 200, 100}}};
    for (const Variant& variant : variants) {
        SCOPED_TRACE(variant.action);
        EXPECT_EQ(DrawRequest(*button, 0, variant.action, variant.rc), whole);
    }
}

// The caption through the button: the canvas takes the button's font at every request,
// so an enabled look after a disabled one is in the font's colour again.
TEST(GoodBtnRequest, CaptionIsGreyOnWhiteWhenDisabledAndInTheFontColourWhenEnabled)
{
    PinSystemColors();
    TGoodBtn button(nullptr);
    button.SetBounds(0, 0, 92, 25);
    button.SetColor(FaceColor);
    button.SetCaption("Fermer");
    button.Font().SetColor(clBlue);
    QImage scratch(1, 1, QImage::Format_RGB32);
    TDeviceContext measuring(&scratch);
    measuring.Font = button.Font().ToQFont();
    TRect text{0, 0, 90, 0};
    DrawText(&measuring, "Fermer", -1, &text, DT_CALCRECT);
    // No glyph: the caption is centred in the client rectangle less one pixel.
    TRect caption{0, 0, text.Width(), text.Height()};
    OffsetRect(caption, 1 + (90 - text.Width() + 1) / 2, 1 + (23 - text.Height() + 1) / 2);

    auto alone = [&](TRect r, TColor color, unsigned format) {
        QImage image(92, 25, QImage::Format_RGB32);
        image.fill(Q(FaceColor));
        TDeviceContext dc(&image);
        dc.Font = button.Font().ToQFont();
        dc.TextColor = color;
        dc.BkMode = TRANSPARENT;
        DrawText(&dc, "Fermer", -1, &r, format);
        return image;
    };
    TRect shifted = caption;
    OffsetRect(shifted, 1, 1);
    const QImage white = alone(shifted, clWhite, 0), grey = alone(caption, clGray, 0);
    const QImage blue = alone(caption, clBlue, DT_CENTER | DT_VCENTER | DT_SINGLELINE);

    button.SetEnabled(false);
    const QImage disabled = DrawRequest(button, 0);
    EXPECT_EQ(Differences(disabled, [&](int x, int y) {
                  return At(grey, x, y) == clGray ? clGray : At(white, x, y) == clWhite ? clWhite : FaceColor;
              }), "");
    button.SetEnabled(true);
    const QImage enabled = DrawRequest(button, 0);
    EXPECT_EQ(Differences(enabled, [&](int x, int y) { return At(blue, x, y) == clBlue ? clBlue : FaceColor; }), "");
    auto count = [](const QImage& image, TColor color) {
        int n = 0;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                n += At(image, x, y) == color;
        return n;
    };
    EXPECT_GT(count(grey, clGray), 10) << "the caption shows at all";
    EXPECT_GT(count(blue, clBlue), 10);
}

TEST(GoodBtnRequest, MeasureRequestAnswersWidthAndHeightOnly)
{
    TGoodBtn button(nullptr);
    button.SetBounds(3, 4, 92, 25);
    MEASUREITEMSTRUCT measure;
    measure.CtlID = 7;
    measure.itemID = 8;
    measure.itemData = 9;
    button.Perform(CN_MEASUREITEM, 0, reinterpret_cast<std::intptr_t>(&measure));
    EXPECT_EQ(measure.itemWidth, 92u);
    EXPECT_EQ(measure.itemHeight, 25u);
    EXPECT_EQ(measure.CtlType, unsigned(ODT_BUTTON));
    EXPECT_EQ(measure.CtlID, 7u);
    EXPECT_EQ(measure.itemID, 8u);
    EXPECT_EQ(measure.itemData, 9u);
}

TEST(GoodBtnRequest, PaletteIsTheGlyphsOwn)
{
    TGoodBtn button(nullptr);
    EXPECT_EQ(button.GlyphPalette(), HPALETTE(0)) << "no glyph";
    button.SetGlyph(TestGlyph().get());
    EXPECT_EQ(button.GlyphPalette(), HPALETTE(0)) << "a colour glyph has no palette";
    QImage indexed(36, 18, QImage::Format_Indexed8);
    indexed.setColorTable({qRgb(128, 128, 0), qRgb(0, 128, 0)});
    indexed.fill(0);
    button.SetGlyph(BitmapOf(indexed).get());
    ASSERT_EQ(button.Glyph()->PixelFormat(), pf8bit);
    EXPECT_NE(button.GlyphPalette(), HPALETTE(0));
    EXPECT_EQ(button.GlyphPalette(), button.Glyph()->Palette());
}

class GoodBtnWindow : public ButtonTest {};

TEST_F(GoodBtnWindow, MarkActiveRepaintsAtOnceAndOnlyOnAChange)
{
    TProbeBtn& button = NewButton();
    ShownForm();
    QApplication::processEvents();
    const bool start = button.ActiveLook();
    const bool keyboardActive = button.IsActive();
    struct Step { bool active; bool repaints; };
    for (const Step step : {Step{start, false}, Step{!start, true}, Step{!start, false}, Step{start, true}}) {
        SCOPED_TRACE(step.active);
        button.draws = 0;
        button.MarkActive(step.active);
        EXPECT_EQ(button.draws > 0, step.repaints) << "painted before MarkActive returned";
        EXPECT_EQ(button.ActiveLook(), step.active);
        EXPECT_EQ(button.IsActive(), keyboardActive) << "the push button's own flag is not the look's";
        EXPECT_EQ(button.CreationParams().Style & BS_TYPEMASK, BS_OWNERDRAW);
    }
}

TEST_F(GoodBtnWindow, WindowStaysOwnerDrawnThroughFocusAndDefaultChanges)
{
    TProbeBtn& plain = NewButton();
    TProbeBtn& byDefault = NewButton();
    byDefault.SetLeft(120);
    byDefault.SetDefault(true);
    auto* edit = new TEdit(form);
    edit->SetBounds(10, 60, 100, 21);
    edit->SetParent(form);
    ShownForm();
    auto typeOf = [](TProbeBtn& button) { return button.CreationParams().Style & BS_TYPEMASK; };
    auto check = [&](const char* when) {
        SCOPED_TRACE(when);
        EXPECT_EQ(typeOf(plain), BS_OWNERDRAW);
        EXPECT_EQ(typeOf(byDefault), BS_OWNERDRAW);
    };
    check("created");
    edit->SetFocus();
    QApplication::processEvents();
    check("edit focused");
    EXPECT_FALSE(plain.ActiveLook());
    EXPECT_TRUE(byDefault.ActiveLook()) << "the default button is active while no button has the focus";
    plain.SetFocus();
    QApplication::processEvents();
    check("plain focused");
    EXPECT_TRUE(plain.ActiveLook());
    EXPECT_FALSE(byDefault.ActiveLook());
    plain.SetDefault(true);
    byDefault.SetDefault(false);
    check("defaults swapped");
    plain.SetWordWrap(true);
    check("window made anew");
    EXPECT_TRUE(plain.CreationParams().Style & BS_MULTILINE);
    EXPECT_TRUE(plain.ActiveLook()) << "the active look survives a new window";
}

TEST_F(GoodBtnWindow, WindowCreationBuildsTheImageOfTheFirstState)
{
    TProbeBtn& enabled = NewButton();
    TProbeBtn& disabled = NewButton();
    for (TProbeBtn* button : {&enabled, &disabled})
        button->SetGlyph(TestGlyph().get());
    disabled.SetEnabled(false);
    ShownForm();
    EXPECT_NE(enabled.GlyphPainter().StateSlots()[gsUp], -1);
    EXPECT_EQ(enabled.GlyphPainter().StateSlots()[gsDisabled], -1);
    EXPECT_NE(disabled.GlyphPainter().StateSlots()[gsDisabled], -1);
}

TEST_F(GoodBtnWindow, DoubleClickClicksTwice)
{
    TProbeBtn& button = NewButton();
    int clicks = 0;
    button.OnClick = [&](TComponent*) { ++clicks; };
    ShownForm();
    QWidget* widget = button.Widget();
    enum Step { Press, Release, DoubleClick };
    struct Case { const char* name; std::vector<Step> steps; };
    // The classic desktop's order, and Qt's own, which has a press before the double click.
    const Case cases[] = {{"down up dblclk up", {Press, Release, DoubleClick, Release}},
                          {"press release press dblclick release", {Press, Release, Press, DoubleClick, Release}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        clicks = 0;
        for (Step step : c.steps) {
            if (step == Press)
                QTest::mousePress(widget, Qt::LeftButton);
            else if (step == Release)
                QTest::mouseRelease(widget, Qt::LeftButton);
            else
                QTest::mouseDClick(widget, Qt::LeftButton);
        }
        EXPECT_EQ(clicks, 2);
        EXPECT_FALSE(static_cast<QAbstractButton*>(widget)->isDown());
    }
}

TEST_F(GoodBtnWindow, EnabledAndFontChangesRepaint)
{
    TProbeBtn& button = NewButton();
    ShownForm();
    EXPECT_GT(DrawsAfter(button, [&] { button.SetEnabled(false); }), 0);
    EXPECT_GT(DrawsAfter(button, [&] { button.Font().SetColor(clRed); }), 0);
    EXPECT_EQ(DrawsAfter(button, [] {}), 0) << "nothing repaints by itself";
}

}  // namespace

namespace {

// A glyph three pixels wide cut into four images: each image is less than one pixel wide.
std::unique_ptr<TBitmap> TooNarrowGlyph() { return PlainGlyph(3, 20); }

TEST_F(GoodBtnWindow, FailedFirstImagePassesToWhatNeededTheWindowWhichExists)
{
    TProbeBtn& button = NewButton();
    button.SetGlyph(TooNarrowGlyph().get());
    button.SetNumGlyphs(4);
    try {
        button.HandleNeeded();
        ADD_FAILURE() << "no error";
    } catch (const Exception& error) {
        EXPECT_EQ(error.Message(), "Taille d'image incorrecte");
    }
    EXPECT_TRUE(button.HandleAllocated());
}

// An error leaves the painting at once; the next request binds the canvas to its own
// device context and paints whole.
TEST(GoodBtnRequest, FailedPaintingLeavesTheNextRequestWhole)
{
    PinSystemColors();
    auto button = GlyphButton();
    const QImage whole = DrawRequest(*button, 0);
    auto broken = TooNarrowGlyph();
    button->SetGlyph(broken.get());
    button->SetNumGlyphs(4);
    QImage image(92, 25, QImage::Format_RGB32);
    TDeviceContext dc(&image);
    DRAWITEMSTRUCT request;
    request.hDC = &dc;
    EXPECT_THROW(button->Perform(CN_DRAWITEM, 0, reinterpret_cast<std::intptr_t>(&request)), Exception);
    button->SetGlyph(TestGlyph().get());
    EXPECT_EQ(DrawRequest(*button, 0), whole);
}

// The window starts as the default button for the keyboard, but the look waits for the
// next focus change.
TEST_F(GoodBtnWindow, NewWindowOfADefaultButtonKeepsItsLookUntilTheFocusMoves)
{
    TProbeBtn& button = NewButton();
    button.SetDefault(true);
    button.HandleNeeded();
    EXPECT_TRUE(button.IsActive());
    EXPECT_FALSE(button.ActiveLook());
}

}  // namespace

namespace {

// Every build leaves the glyph bitmap dormant; a bitmap that keeps its device context
// through the repaints was not built from.
TEST_F(GoodBtnWindow, RepaintsOfBuiltImagesBuildNothing)
{
    TProbeBtn& button = NewButton();
    button.SetGlyph(TestGlyph().get());
    ShownForm();
    button.Widget()->repaint();
    button.Glyph()->Canvas().Handle();
    const TButtonGlyph& painter = button.GlyphPainter();
    const std::array<int, 3> built = painter.StateSlots();
    const int images = painter.SharedList()->Count();
    for (int i = 0; i < 5; ++i)
        button.Widget()->repaint();
    EXPECT_GE(button.draws, 5);
    EXPECT_EQ(painter.StateSlots(), built);
    EXPECT_EQ(painter.SharedList()->Count(), images);
    EXPECT_TRUE(button.Glyph()->HandleAllocated());
}

}  // namespace
