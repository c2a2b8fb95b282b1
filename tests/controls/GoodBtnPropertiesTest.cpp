// The glyph push button's properties, its click roads and its reading from form data.
#include "GoodBtnTestSupport.h"

#include "ui/FormReader.h"
#include "ui/Edit.h"
#include "ui/Panel.h"

#include <QAbstractButton>

using namespace goodbtn;

namespace {

// Drives TGoodBtn through its setters, clicks, keys and form data, and compares its state, its
// repaints and its pixels with tables of expected results. The tests on plain values need no
// window; those on painting, mouse and keys use the ButtonTest fixture, whose probe button counts
// the owner-draw requests it gets. A picture is mostly streamed into the glyph the button already
// holds, so that a count can be set which the picture's shape would not give. Image slots are read
// straight after a change to see them dropped, and after the pending events have run to see them
// built again.
TColor FacePixel(TColor source, TColor face) { return source == Key ? face : source; }

// Streams a picture into the glyph as the form reader does: the count and the flag stay.
void StreamGlyph(TGoodBtn& button, int width, int height)
{
    // The bitmap the button already holds is filled in place, without a SetGlyph call, so a 64 x
    // 16 picture can stand beside a count of 1 or 2.
    button.Glyph()->LoadFromBmpData(BmpData(ImageOf(width, height, GlyphPixel)));
}

// The expected count follows width / height: 64 / 16 gives 4; 80 / 16 gives 5, more than the limit
// of 4, and falls back to 1; 184 is no multiple of 24, so the 2 set beforehand stays.
struct ShapeCase { int width; int height; int countAfterColour; };
class ColourWrite : public ::testing::TestWithParam<ShapeCase> {};

TEST_P(ColourWrite, HandsTheGlyphOverAgainSoItsShapeSetsTheCount)
{
    const ShapeCase& shape = GetParam();
    TGoodBtn button(nullptr);
    StreamGlyph(button, shape.width, shape.height);
    // Set after the streaming and different from 4 and 1, so that the first two shapes show a
    // count that was really rewritten.
    button.SetNumGlyphs(2);
    ASSERT_EQ(button.NumGlyphs(), 2);
    ASSERT_FALSE(button.GlyphChangedByUser());
    // The colour must differ from the default clBtnFace: writing the held colour leaves the flag
    // alone, as UnchangedValue checks.
    button.SetColor(clRed);
    EXPECT_EQ(button.NumGlyphs(), shape.countAfterColour);
    EXPECT_TRUE(button.GlyphChangedByUser());
    EXPECT_EQ(button.Glyph()->Width(), shape.width) << "the picture stays";
}
INSTANTIATE_TEST_SUITE_P(Shapes, ColourWrite,
                         ::testing::Values(ShapeCase{64, 16, 4}, ShapeCase{80, 16, 1}, ShapeCase{184, 24, 2}),
                         [](const auto& info) {
                             return std::to_string(info.param.width) + "x" + std::to_string(info.param.height);
                         });

// The "same" writers in kWriters repeat these defaults, except for NumGlyphs, which Painted sets
// to 2. A default changed here has to be changed there too.
TEST(GoodBtnProperties, StartsWithItsDefaults)
{
    TGoodBtn button(nullptr);
    EXPECT_EQ(button.Width(), 75);
    EXPECT_EQ(button.Height(), 25);
    EXPECT_TRUE(button.TabStop());
    EXPECT_EQ(button.Color(), clBtnFace);
    EXPECT_EQ(button.ColorFrameFocus(), clBtnShadow);
    EXPECT_EQ(button.Style(), bsAutoDetect);
    // StoredKind is asked because reading Kind can itself turn a preset into bkCustom, as the help
    // kind test below shows.
    EXPECT_EQ(button.StoredKind(), bkCustom);
    EXPECT_EQ(button.Layout(), blGlyphLeft);
    EXPECT_EQ(button.Spacing(), 4);
    EXPECT_EQ(button.Margin(), -1);
    EXPECT_EQ(button.NumGlyphs(), 1);
    EXPECT_FALSE(button.ActiveLook());
    EXPECT_FALSE(button.GlyphChangedByUser());
    EXPECT_TRUE(button.Glyph()->Empty());
}

TEST(GoodBtnProperties, ClampOrIgnoreOutOfRangeValues)
{
    TGoodBtn button(nullptr);
    button.SetNumGlyphs(9);
    EXPECT_EQ(button.NumGlyphs(), 4);
    // A count of 3 comes first, so that a 0 which is ignored can be told from one clamped to 1 and
    // from the 4 left by the 9.
    button.SetNumGlyphs(3);
    button.SetNumGlyphs(0);
    EXPECT_EQ(button.NumGlyphs(), 3) << "0 keeps the count";
    // Starting from 5 instead of the default shows that -2 is ignored; a clamp would give -1.
    button.SetMargin(5);
    button.SetMargin(-2);
    EXPECT_EQ(button.Margin(), 5) << "below -1 is ignored";
    button.SetMargin(-1);
    EXPECT_EQ(button.Margin(), -1);
    button.SetMargin(0);
    EXPECT_EQ(button.Margin(), 0);
    // Negative spacing is neither clamped nor ignored, unlike the margin; the form data further
    // down relies on -75.
    button.SetSpacing(-75);
    EXPECT_EQ(button.Spacing(), -75);
}

TEST(GoodBtnProperties, GlyphNoneEmptiesTheGlyphAndCountsAsTheUsers)
{
    TGoodBtn button(nullptr);
    // The kind brings a count of 2 while the flag stays False. Since the default count is 1, the 2
    // checked at the end can only come from here.
    button.SetKind(bkOK);
    ASSERT_FALSE(button.GlyphChangedByUser());
    button.SetGlyph(nullptr);
    EXPECT_TRUE(button.Glyph()->Empty());
    EXPECT_TRUE(button.GlyphChangedByUser());
    EXPECT_EQ(button.NumGlyphs(), 2) << "no picture, no new count";
}

class GoodBtnShown : public ButtonTest {
protected:
    // A shown button with the test glyph whose up image is built; its face colour is
    // clBtnFace and no glyph was handed to it, so GlyphChangedByUser is False.
    TProbeBtn& Painted()
    {
        TProbeBtn& button = NewButton();
        StreamGlyph(button, 2 * ImageSide, ImageSide);
        // Streaming leaves the count at 1, so the two images have to be announced by hand.
        button.SetNumGlyphs(2);
        ShownForm();
        QApplication::processEvents();
        // A slot of -1 means that the state's image is not built. EXPECT is used because an ASSERT
        // returns without a value and would not compile in a function that returns a reference.
        EXPECT_NE(button.GlyphPainter().StateSlots()[gsUp], -1);
        return button;
    }
};

// Each writer, given the value it holds, neither invalidates nor drops the state images;
// given another, it invalidates.
struct WriterCase {
    const char* name;
    // Held value means the state Painted leaves behind: the defaults, with two glyph images.
    std::function<void(TGoodBtn&)> same;
    std::function<void(TGoodBtn&)> other;
};
// GoogleTest finds this overload by argument lookup and prints the name in place of the raw bytes
// of the struct.
void PrintTo(const WriterCase& c, std::ostream* out) { *out << c.name; }

// WithParamInterface adds the parameter alone. TestWithParam would bring in a second
// ::testing::Test base beside the one of GoodBtnShown.
class UnchangedValue : public GoodBtnShown, public ::testing::WithParamInterface<WriterCase> {};

TEST_P(UnchangedValue, InvalidatesNothingAndKeepsTheImages)
{
    TProbeBtn& button = Painted();
    // Taken as a copy, so the later comparison is with the slots as they were before the write.
    const std::array<int, 3> built = button.GlyphPainter().StateSlots();
    EXPECT_EQ(DrawsAfter(button, [&] { GetParam().same(button); }), 0);
    EXPECT_EQ(button.GlyphPainter().StateSlots(), built);
    // Matters most for Color, where a write that goes through hands the glyph over again and sets
    // the flag.
    EXPECT_FALSE(button.GlyphChangedByUser());
    // Comes last because it changes the button. It also proves that the count of 0 above was not
    // due to a button that never repaints.
    EXPECT_GT(DrawsAfter(button, [&] { GetParam().other(button); }), 0);
}

// A margin of -2 is not the held value, but it is ignored and so belongs in the "same" column. The
// "other" value in each row must be both accepted and different from what Painted leaves.
const WriterCase kWriters[] = {
    {"Color", [](TGoodBtn& b) { b.SetColor(clBtnFace); }, [](TGoodBtn& b) { b.SetColor(clRed); }},
    {"ColorFrameFocus", [](TGoodBtn& b) { b.SetColorFrameFocus(clBtnShadow); }, [](TGoodBtn& b) { b.SetColorFrameFocus(clWhite); }},
    {"NumGlyphs", [](TGoodBtn& b) { b.SetNumGlyphs(2); }, [](TGoodBtn& b) { b.SetNumGlyphs(1); }},
    {"Margin", [](TGoodBtn& b) { b.SetMargin(-1); }, [](TGoodBtn& b) { b.SetMargin(3); }},
    {"MarginBelowMinusOne", [](TGoodBtn& b) { b.SetMargin(-2); }, [](TGoodBtn& b) { b.SetMargin(0); }},
    {"Spacing", [](TGoodBtn& b) { b.SetSpacing(4); }, [](TGoodBtn& b) { b.SetSpacing(-75); }},
    {"Layout", [](TGoodBtn& b) { b.SetLayout(blGlyphLeft); }, [](TGoodBtn& b) { b.SetLayout(blGlyphTop); }},
    {"Style", [](TGoodBtn& b) { b.SetStyle(bsAutoDetect); }, [](TGoodBtn& b) { b.SetStyle(bsNew); }},
    {"Kind", [](TGoodBtn& b) { b.SetKind(bkCustom); }, [](TGoodBtn& b) { b.SetKind(bkRetry); }},
};
INSTANTIATE_TEST_SUITE_P(Writers, UnchangedValue, ::testing::ValuesIn(kWriters),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(GoodBtnShown, NewColourRebuildsTheImagesInIt)
{
    TProbeBtn& button = Painted();
    button.SetColor(clRed);
    // Read before any event is processed; after the next paint the slot would be filled again and
    // the drop could not be seen.
    EXPECT_EQ(button.GlyphPainter().StateSlots()[gsUp], -1) << "dropped at once";
    QApplication::processEvents();
    ASSERT_NE(button.GlyphPainter().StateSlots()[gsUp], -1) << "built again at the next paint";
    // The 92 x 25 button leaves 90 x 23 inside the focus pixel. One 20 x 20 image then starts at x
    // = 1 + 71 / 2 = 36 and y = 1 + 4 / 2 = 3, in whole numbers.
    const QImage shown = button.Widget()->grab().toImage();
    // The button has the focus, so the content is the client rectangle less one pixel.
    const int gx = 1 + (90 - ImageSide + 1) / 2, gy = 1 + (23 - ImageSide + 1) / 2;
    // The left column and the bottom row of each test image are key pixels, so this corner, (36,
    // 22) on the button, must take the button's colour.
    EXPECT_EQ(At(shown, gx, gy + ImageSide - 1), clRed) << "a key pixel shows the new face colour";
    EXPECT_EQ(At(shown, gx + 1, gy + 1), GlyphPixel(1, 1));
}

TEST_F(GoodBtnShown, PictureStreamedIntoTheGlyphRepaintsWithItAndKeepsCountAndFlag)
{
    TProbeBtn& button = Painted();
    // With a count of 1 the whole 40 x 20 picture is one image, which differs from the two its
    // shape suggests.
    button.SetNumGlyphs(1);
    QApplication::processEvents();
    // 40 x 20 would make two images if the count came from the shape.
    EXPECT_GT(DrawsAfter(button, [&] { StreamGlyph(button, 2 * ImageSide, ImageSide); }), 0);
    EXPECT_EQ(button.NumGlyphs(), 1);
    EXPECT_FALSE(button.GlyphChangedByUser());
    EXPECT_NE(button.GlyphPainter().StateSlots()[gsUp], -1) << "built again for the repaint";

    // The image is now 40 wide: gx = 1 + 51 / 2 = 26, and gy stays 3.
    const int width = 2 * ImageSide, gx = 1 + (90 - width + 1) / 2, gy = 1 + (23 - ImageSide + 1) / 2;
    const QImage shown = button.Widget()->grab().toImage();
    // Counts the mismatches over all 800 pixels, so a misplaced image gives one failure instead of
    // hundreds. Key pixels are expected in SysFace, the pinned value of the button's clBtnFace.
    int wrong = 0;
    for (int y = 0; y < ImageSide; ++y)
        for (int x = 0; x < width; ++x)
            wrong += At(shown, gx + x, gy + y) != FacePixel(GlyphPixel(x, y), SysFace);
    EXPECT_EQ(wrong, 0) << "the whole picture is the one image";

    // No events run before the next check, so the slot is seen empty. The shape 64 x 16 would give
    // a count of 4, yet 1 must stay.
    StreamGlyph(button, 64, 16);
    EXPECT_EQ(button.GlyphPainter().StateSlots()[gsUp], -1) << "a new picture drops the images";
    EXPECT_EQ(button.NumGlyphs(), 1);
    EXPECT_FALSE(button.GlyphChangedByUser());
}

// The click roads. The form starts with modal result 5, so that a click that leaves it
// alone shows.
struct ClickCase {
    const char* name;
    TBitBtnWithColorKind kind;
    TModalResult modalResult;   // for bkCustom
    // The button sits on the panel and the panel on the form, so the search for a context goes
    // from the last of these to the first.
    int formHelp, panelHelp, buttonHelp;
    bool helpShown;             // what the help hook answers
    bool onForm;
    // The context number the help hook receives.
    int helpAsked;              // 0: none
    bool clicks;
    // Stays 5 when the click never writes a result to the form.
    TModalResult formResult;
    bool formVisible;
};
void PrintTo(const ClickCase& c, std::ostream* out) { *out << c.name; }

class ClickRoad : public ButtonTest, public ::testing::WithParamInterface<ClickCase> {};

TEST_P(ClickRoad, FollowsTheStoredKind)
{
    const ClickCase& c = GetParam();
    // The form owns the panel in every case, but is its parent only with onForm. Without that the
    // button has an owner and still no form above it.
    auto* panel = new TPanel(form);
    panel->SetBounds(0, 0, 200, 60);
    if (c.onForm)
        panel->SetParent(form);
    TProbeBtn& button = NewButton(panel);
    form->SetHelpContext(c.formHelp);
    panel->SetHelpContext(c.panelHelp);
    button.SetHelpContext(c.buttonHelp);
    button.SetKind(c.kind);
    // A preset kind brings its own modal result. Writing the table's 0 over it would spoil
    // PresetCancel, which expects 2.
    if (c.kind == bkCustom)
        button.SetModalResult(c.modalResult);
    ShownForm();
    form->SetModalResult(5);

    int helpAsked = 0, clicks = 0;
    // No case expects -1, so an OnClick that never ran cannot pass for one that saw the right
    // result.
    TModalResult resultAtClick = -1;
    Application->OnHelp = [&](int context) { helpAsked = context; return c.helpShown; };
    button.OnClick = [&](TComponent*) { ++clicks; resultAtClick = form->ModalResult(); };
    button.PerformClick();

    EXPECT_EQ(helpAsked, c.helpAsked);
    EXPECT_EQ(clicks, c.clicks ? 1 : 0);
    EXPECT_EQ(form->ModalResult(), c.formResult);
    if (c.clicks && c.onForm)
        EXPECT_EQ(resultAtClick, c.formResult) << "the form takes the result before OnClick runs";
    EXPECT_EQ(form->Visible(), c.formVisible);
}

// A help context that is found ends the click even when the hook answers False. With none found,
// bkHelp falls through to an ordinary click, which writes its modal result 0 over the 5. Closing a
// form runs no OnClick and leaves the 5; without a form to close, OnClick runs instead.
// PresetCancel has a help context above it too, yet only bkHelp asks for help.
const ClickCase kClicks[] = {
    {"HelpFoundUpTheChain", bkHelp, 0, 12, 0, 0, true, true, 12, false, 5, true},
    {"HelpOfTheButtonItself", bkHelp, 0, 12, 0, 3, true, true, 3, false, 5, true},
    {"HelpFoundButNotShown", bkHelp, 0, 12, 0, 0, false, true, 12, false, 5, true},
    {"HelpNowhere", bkHelp, 0, 0, 0, 0, true, true, 0, true, 0, true},
    {"CloseOnAForm", bkClose, 0, 0, 0, 0, true, true, 0, false, 5, false},
    {"CloseWithoutAForm", bkClose, 0, 0, 0, 0, true, false, 0, true, 5, true},
    {"ModalResult2", bkCustom, 2, 0, 0, 0, true, true, 0, true, 2, true},
    {"ModalResult0", bkCustom, 0, 0, 0, 0, true, true, 0, true, 0, true},
    {"PresetCancel", bkCancel, 0, 12, 0, 0, true, true, 0, true, 2, true},
};
INSTANTIATE_TEST_SUITE_P(Roads, ClickRoad, ::testing::ValuesIn(kClicks),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(GoodBtnShown, HelpKindWithAChangedDefaultTakesTheHelpRoadUntilKindIsRead)
{
    TProbeBtn& button = NewButton();
    form->SetHelpContext(12);
    button.SetKind(bkHelp);
    // Default no longer fits the preset, but the stored kind stays bkHelp until somebody reads
    // Kind.
    button.SetDefault(true);
    int helps = 0, clicks = 0;
    Application->OnHelp = [&](int) { ++helps; return true; };
    button.OnClick = [&](TComponent*) { ++clicks; };
    button.PerformClick();
    EXPECT_EQ(helps, 1);
    EXPECT_EQ(clicks, 0);
    // This read is a step of the test and not just a check: it stores bkCustom, so the second
    // click takes the ordinary road.
    EXPECT_EQ(button.Kind(), bkCustom);
    button.PerformClick();
    EXPECT_EQ(helps, 1);
    EXPECT_EQ(clicks, 1);
}

TEST_F(GoodBtnShown, MouseClickRunsTheClickOnce)
{
    TProbeBtn& button = NewButton();
    int clicks = 0;
    button.OnClick = [&](TComponent*) { ++clicks; };
    ShownForm();
    // Sends press and release to the widget itself, so the click comes through Qt's events and not
    // from PerformClick. Counting exactly one catches a click reported twice.
    QTest::mouseClick(button.Widget(), Qt::LeftButton);
    EXPECT_EQ(clicks, 1);
}

// Form data in the main window's property order.
class TButtonForm : public TForm {
public:
    explicit TButtonForm(TComponent* owner) : TForm(owner)
    {
        // Ties the names used in the form data to this object: the reader stores the button it
        // creates in Btn, and OnClick = BtnClick finds the counter.
        PublishField("Btn", Btn);
        PublishMethod("BtnClick", TNotifyEvent([this](TComponent*) { ++clicks; }));
    }
    const char* ClassName() const override { return "TButtonForm"; }
    TGoodBtn* Btn = nullptr;
    int clicks = 0;
};

// Runs during static initialisation, so the class is known to the reader before the first test
// starts.
const bool registered = [] {
    RegisterClass("TButtonForm", "TForm");
    return true;
}();

// The order of the lines matters. Color is written while the glyph is still empty, so it sets the
// flag but finds no shape to count from; Glyph.Data then streams the picture in, and NumGlyphs
// follows it.
std::string ButtonFormData(const QByteArray& glyph, bool withNumGlyphs)
{
    std::string text = R"(object ButtonForm: TButtonForm
  object Btn: TGoodBtn
    Left = 36
    Top = 10
    Width = 92
    Height = 25
    Anchors = []
    Cancel = True
    Caption = 'Ouvrir  Base'
    ModalResult = 2
    TabOrder = 0
    OnClick = BtnClick
    Color = 12970227
    ColorFrameFocus = clWhite
    Glyph.Data = {)" + glyph.toHex().toUpper().toStdString() + R"(}
    Margin = 0
)";
    if (withNumGlyphs)
        text += "    NumGlyphs = 2\n";
    return text + "    Spacing = -75\n  end\nend\n";
}

TEST(GoodBtnFormData, ReadsInTheMainWindowsOrderAndTakesTheCountFromNumGlyphs)
{
    // These tests have no fixture, so they pin the colours and make the application themselves.
    PinSystemColors();
    auto application = std::make_unique<TApplication>();
    // 64 x 16: four square images, were the count taken from the shape.
    const QByteArray glyph = BmpData(ImageOf(64, 16, GlyphPixel));
    for (const bool withNumGlyphs : {true, false}) {
        // Names the pass in a failure message, since both passes run the same checks.
        SCOPED_TRACE(withNumGlyphs);
        auto* form = new TButtonForm(application.get());
        TFormReader(*form).Read(ButtonFormData(glyph, withNumGlyphs));
        ASSERT_NE(form->Btn, nullptr);
        TGoodBtn& button = *form->Btn;
        // Without the line the default of 1 remains; a 4 would mean that the count was taken from
        // the 64 x 16 shape.
        EXPECT_EQ(button.NumGlyphs(), withNumGlyphs ? 2 : 1);
        EXPECT_TRUE(button.GlyphChangedByUser()) << "from the Color write";
        EXPECT_EQ(button.Kind(), bkCustom);
        EXPECT_EQ(button.Glyph()->Width(), 64);
        EXPECT_EQ(At(button.Glyph()->Image(), 1, 1), GlyphPixel(1, 1));
        EXPECT_EQ(button.Color(), 12970227);
        EXPECT_EQ(button.ColorFrameFocus(), clWhite);
        EXPECT_EQ(button.Margin(), 0);
        EXPECT_EQ(button.Spacing(), -75);
        EXPECT_TRUE(button.Cancel());
        EXPECT_EQ(button.ModalResult(), 2);
        EXPECT_EQ(button.Caption(), "Ouvrir  Base");
        EXPECT_EQ(button.BoundsRect(), QRect(36, 10, 92, 25));
        // A count of 1 equals the default and is not written out.
        EXPECT_EQ(button.IsStored("NumGlyphs"), withNumGlyphs);
        // Shows that the handler named in the text was bound and that the modal result read
        // reaches the form.
        button.PerformClick();
        EXPECT_EQ(form->clicks, 1);
        EXPECT_EQ(form->ModalResult(), 2);
        delete form;
    }
}

}  // namespace

namespace {

// A preset kind in form data comes after the caption, which stays.
TEST(GoodBtnFormData, PresetKindAfterTheCaptionKeepsTheCaption)
{
    PinSystemColors();
    auto application = std::make_unique<TApplication>();
    auto* form = new TButtonForm(application.get());
    TFormReader(*form).Read(R"(object ButtonForm: TButtonForm
  object Btn: TGoodBtn
    Caption = 'Oui'
    Kind = bkYes
  end
end
)");
    ASSERT_NE(form->Btn, nullptr);
    EXPECT_EQ(form->Btn->Caption(), "Oui");
    EXPECT_EQ(form->Btn->Kind(), bkYes);
    // Default, the modal result and the two images are absent from the text and come from bkYes
    // alone.
    EXPECT_TRUE(form->Btn->Default());
    EXPECT_EQ(form->Btn->ModalResult(), mrYes);
    EXPECT_EQ(form->Btn->NumGlyphs(), 2);
    EXPECT_FALSE(form->Btn->IsLoading());
    // The caption differs from the preset's and must be stored, while Default follows from the
    // kind and need not be.
    EXPECT_TRUE(form->Btn->IsStored("Caption"));
    EXPECT_FALSE(form->Btn->IsStored("Default"));
}

}  // namespace

namespace {

// As a push button it clicks from the keyboard: Enter while it is the active button,
// Escape as the cancel button, the space bar while focused; never with Shift, Ctrl or
// Alt held for Enter and Escape, nor when it cannot take the focus.
struct KeyCase {
    const char* name;
    bool focusButton;   // else the edit has the focus
    bool isDefault;
    bool isCancel;
    bool enabled;
    Qt::Key key;
    Qt::KeyboardModifiers modifiers;
    int clicks;
};
void PrintTo(const KeyCase& c, std::ostream* out) { *out << c.name; }

class KeyRoad : public ButtonTest, public ::testing::WithParamInterface<KeyCase> {};

TEST_P(KeyRoad, ClicksAsThePushButtonDoes)
{
    const KeyCase& c = GetParam();
    TProbeBtn& button = NewButton();
    // Gives the focus another place to be, for the keys pressed elsewhere on the form.
    auto* edit = new TEdit(form);
    edit->SetBounds(10, 60, 100, 21);
    edit->SetParent(form);
    button.SetDefault(c.isDefault);
    button.SetCancel(c.isCancel);
    int clicks = 0;
    button.OnClick = [&](TComponent*) { ++clicks; };
    ShownForm();
    (c.focusButton ? static_cast<TWinControl*>(&button) : edit)->SetFocus();
    QApplication::processEvents();
    // Disabled only after the focus is settled, so the key still goes to the edit.
    button.SetEnabled(c.enabled);
    // The key goes to the widget with the focus and not to the button, so Enter and Escape pressed
    // in the edit must find their way to the button through the form.
    QTest::keyClick(QApplication::focusWidget(), c.key, c.modifiers);
    EXPECT_EQ(clicks, c.clicks);
}

// ShiftEnter has both the focus and Default, and CtrlEscape repeats the row above it, so in both
// only the modifier can stop the click.
const KeyCase kKeys[] = {
    {"EnterOnTheFocusedButton", true, false, false, true, Qt::Key_Return, Qt::NoModifier, 1},
    {"EnterElsewhereOnTheDefaultButton", false, true, false, true, Qt::Key_Return, Qt::NoModifier, 1},
    {"EnterElsewhereOnAnotherButton", false, false, false, true, Qt::Key_Return, Qt::NoModifier, 0},
    {"ShiftEnter", true, true, false, true, Qt::Key_Return, Qt::ShiftModifier, 0},
    {"EnterOnADisabledDefaultButton", false, true, false, false, Qt::Key_Return, Qt::NoModifier, 0},
    {"EscapeOnTheCancelButton", false, false, true, true, Qt::Key_Escape, Qt::NoModifier, 1},
    {"CtrlEscape", false, false, true, true, Qt::Key_Escape, Qt::ControlModifier, 0},
    {"SpaceOnTheFocusedButton", true, false, false, true, Qt::Key_Space, Qt::NoModifier, 1},
};
INSTANTIATE_TEST_SUITE_P(Keys, KeyRoad, ::testing::ValuesIn(kKeys),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
