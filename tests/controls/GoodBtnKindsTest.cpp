// The glyph push button's preset kinds: what a kind brings, when the Kind reader turns
// it into bkCustom, the storage tests, and the cache of kind bitmaps.
#include "GoodBtnTestSupport.h"

#include "gfx/Resources.h"
#include "ui/Edit.h"

using namespace goodbtn;

// The embedded kind bitmaps, withdrawn and given back, so that a kind finds no resource.
// Qt's resource macros must stand outside any namespace.
static void WithdrawKindResources() { Q_CLEANUP_RESOURCE(kinds); }
static void RestoreKindResources() { Q_INIT_RESOURCE(kinds); }

namespace {

// What one preset kind is expected to bring. The resource name also serves as the test's name, so
// it must be unique and hold only letters, digits or underscores.
struct KindCase {
    TBitBtnWithColorKind kind;
    const char* resource;
    std::uint16_t captionId;
    bool isDefault;
    bool isCancel;
    TModalResult modalResult;
    int height;
};
// GoogleTest finds this through the argument's namespace and prints the resource name instead of
// the struct's raw bytes when a case fails.
void PrintTo(const KindCase& c, std::ostream* out) { *out << c.resource; }

const KindCase kKinds[] = {
    {bkOK, "BBCOK", 61508, true, false, mrOk, 18},        {bkCancel, "BBCCANCEL", 61509, false, true, mrCancel, 18},
    {bkHelp, "BBCHELP", 61512, false, false, mrNone, 18}, {bkYes, "BBCYES", 61510, true, false, mrYes, 18},
    {bkNo, "BBCNO", 61511, false, true, mrNo, 18},        {bkClose, "BBCCLOSE", 61513, false, false, mrNone, 18},
    {bkAbort, "BBCABORT", 61516, false, false, mrAbort, 18}, {bkRetry, "BBCRETRY", 61515, false, false, mrRetry, 18},
    {bkIgnore, "BBCIGNORE", 61514, false, false, mrIgnore, 18}, {bkAll, "BBCALL", 61517, false, false, mrAll, 19},
};

// Reads the expected text from the string table, so the tests do not depend on the wording of a
// caption.
std::string CaptionOf(std::uint16_t id) { return LoadStringA(HInstance, id); }

// "" when the glyph shows the resource's picture pixel for pixel.
std::string GlyphDiffers(const TGoodBtn& button, const char* resource)
{
    // Loads a fresh copy straight from the resource, not through KindBitmap, so that the
    // comparison neither fills the shared cache nor trusts what is in it.
    TBitmap picture;
    picture.LoadFromBmpData(LoadBitmapA(HInstance, resource));
    const TBitmap& glyph = *button.Glyph();
    // The sizes must agree before the loops run, since they index both images with the glyph's
    // coordinates.
    if (glyph.Width() != picture.Width() || glyph.Height() != picture.Height())
        return "size " + std::to_string(glyph.Width()) + "x" + std::to_string(glyph.Height());
    for (int y = 0; y < glyph.Height(); ++y)
        for (int x = 0; x < glyph.Width(); ++x)
            if (At(glyph.Image(), x, y) != At(picture.Image(), x, y))
                return "pixel " + std::to_string(x) + "," + std::to_string(y);
    return "";
}

// KindBitmaps is shared by the whole program, so it is emptied on both sides of each test.
// Emptying it in SetUp matters too: a test of another fixture, such as KindOnAForm, may have
// loaded kinds before.
class KindsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        PinSystemColors();
        FreeKindBitmaps();
    }
    void TearDown() override { FreeKindBitmaps(); }
};

class PresetKind : public KindsTest, public ::testing::WithParamInterface<KindCase> {};

TEST_P(PresetKind, BringsItsFlagsCaptionResultGlyphAndCount)
{
    const KindCase& c = GetParam();
    TGoodBtn button(nullptr);
    // The caption, count and glyph are set first so that the kind has something to replace; on a
    // fresh button a kind that left them alone could go unnoticed.
    button.SetCaption("Mine");
    button.SetNumGlyphs(3);
    button.SetGlyph(PlainGlyph(20, 20).get());
    button.SetKind(c.kind);

    EXPECT_EQ(button.Default(), c.isDefault);
    EXPECT_EQ(button.Cancel(), c.isCancel);
    EXPECT_EQ(button.Caption(), CaptionOf(c.captionId)) << "outside loading the kind's caption replaces the own one";
    EXPECT_EQ(button.ModalResult(), c.modalResult);
    EXPECT_EQ(GlyphDiffers(button, c.resource), "");
    EXPECT_EQ(button.Glyph()->Height(), c.height);
    // A width of 36 is twice 18 but no multiple of 19, so for bkAll the count of 2 can only come
    // from the kind itself.
    EXPECT_EQ(button.NumGlyphs(), 2) << "also for 36 x 19, which sets no count by its shape";
    EXPECT_FALSE(button.GlyphChangedByUser());
    // Reading Kind can rewrite the stored kind to bkCustom. StoredKind is therefore checked after
    // both readers, to show that an unchanged preset survives them.
    EXPECT_EQ(button.Kind(), c.kind);
    EXPECT_FALSE(button.KindIsCustom());
    EXPECT_EQ(button.StoredKind(), c.kind);
    // Stored by its kind alone.
    for (const char* property : {"Cancel", "Default", "Glyph", "ModalResult", "NumGlyphs", "Caption"})
        EXPECT_FALSE(button.IsStored(property)) << property;
    EXPECT_TRUE(button.IsStored("Kind"));
}
INSTANTIATE_TEST_SUITE_P(Ten, PresetKind, ::testing::ValuesIn(kKinds),
                         [](const auto& info) { return std::string(info.param.resource); });

TEST_F(KindsTest, WhileLoadingACaptionAlreadyReadStays)
{
    struct Case { std::string caption; std::string expected; };
    // The caption is set before the kind, as when it is read first from a form. A text already
    // there is kept; an empty one is filled with the kind's caption. The Cancel flag and the modal
    // result are applied in both cases.
    for (const Case& c : {Case{"Non merci", "Non merci"}, Case{"", CaptionOf(61511)}}) {
        SCOPED_TRACE(c.caption);
        TGoodBtn button(nullptr);
        button.BeginLoading();
        button.SetCaption(c.caption);
        button.SetKind(bkNo);
        button.EndLoading();
        EXPECT_EQ(button.Caption(), c.expected);
        EXPECT_TRUE(button.Cancel());
        EXPECT_EQ(button.ModalResult(), mrNo);
        EXPECT_EQ(button.Kind(), bkNo);
    }
}

TEST_F(KindsTest, AChangedFlagResultOrGlyphTurnsTheKindCustomForGood)
{
    // Each case changes one trait of a preset and then puts it back. Color and Glyph have an empty
    // restore, so they only show that the change itself is noticed.
    struct Case {
        const char* name;
        TBitBtnWithColorKind kind;
        std::function<void(TGoodBtn&)> change;
        std::function<void(TGoodBtn&)> restore;
    };
    const Case cases[] = {
        {"Default", bkCancel, [](TGoodBtn& b) { b.SetDefault(true); }, [](TGoodBtn& b) { b.SetDefault(false); }},
        {"Cancel", bkNo, [](TGoodBtn& b) { b.SetCancel(false); }, [](TGoodBtn& b) { b.SetCancel(true); }},
        {"ModalResult", bkOK, [](TGoodBtn& b) { b.SetModalResult(mrAll); }, [](TGoodBtn& b) { b.SetModalResult(mrOk); }},
        {"Color", bkYes, [](TGoodBtn& b) { b.SetColor(clRed); }, [](TGoodBtn&) {}},
        {"Glyph", bkAll, [](TGoodBtn& b) { b.SetGlyph(b.Glyph()); }, [](TGoodBtn&) {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TGoodBtn button(nullptr);
        button.SetKind(c.kind);
        c.change(button);
        // The setters leave the stored kind alone. The KindIsCustom call that follows makes the
        // comparison and writes bkCustom.
        EXPECT_EQ(button.StoredKind(), c.kind) << "nothing has read Kind yet";
        EXPECT_TRUE(button.KindIsCustom());
        EXPECT_EQ(button.StoredKind(), bkCustom);
        // The restore comes after that read and so too late: the traits match the preset again,
        // but the stored kind is already bkCustom and nothing turns it back. For the Glyph case,
        // assigning the button its own glyph counts as a change although no pixel differs.
        c.restore(button);
        EXPECT_EQ(button.Kind(), bkCustom);
        EXPECT_TRUE(button.IsStored("Glyph"));
    }
}

TEST_F(KindsTest, ANewColourKeepsThePresetsPicture)
{
    TGoodBtn button(nullptr);
    button.SetKind(bkYes);
    button.SetColor(clRed);
    EXPECT_EQ(button.Kind(), bkCustom);
    // The colour alone made the kind custom; the picture and count the preset brought are not
    // reset with it.
    EXPECT_EQ(GlyphDiffers(button, "BBCYES"), "");
    EXPECT_EQ(button.NumGlyphs(), 2);
}

TEST_F(KindsTest, WritingTheStoredKindAgainAppliesItOnlyAfterARead)
{
    for (const bool readBetween : {false, true}) {
        SCOPED_TRACE(readBetween);
        TGoodBtn button(nullptr);
        button.SetKind(bkOK);
        // Spoils the preset in both passes. Without a read the stored kind is still bkOK, so
        // writing bkOK again does nothing: Default stays false and the last read yields bkCustom.
        // With a read in between the stored kind is bkCustom, so bkOK is applied afresh and
        // Default is true again.
        button.SetDefault(false);
        if (readBetween)
            EXPECT_EQ(button.Kind(), bkCustom);
        button.SetKind(bkOK);
        EXPECT_EQ(button.Default(), readBetween);
        EXPECT_EQ(button.Kind(), readBetween ? bkOK : bkCustom);
    }
}

TEST_F(KindsTest, CaptionAndCountAreNoPartOfTheKind)
{
    // The counterpart of the changes that do turn a kind custom: the reader does not compare these
    // two properties.
    const std::function<void(TGoodBtn&)> changes[] = {[](TGoodBtn& b) { b.SetCaption("Aide"); },
                                                      [](TGoodBtn& b) { b.SetNumGlyphs(1); }};
    for (const auto& change : changes) {
        TGoodBtn button(nullptr);
        button.SetKind(bkHelp);
        change(button);
        EXPECT_EQ(button.Kind(), bkHelp);
        EXPECT_FALSE(button.KindIsCustom());
        // Whether the count is stored depends on the kind, not on the value: a count of 1 under
        // bkHelp is not stored either.
        EXPECT_FALSE(button.IsStored("NumGlyphs"));
    }
}

TEST_F(KindsTest, CustomOverAPresetKeepsWhatThePresetLeft)
{
    TGoodBtn button(nullptr);
    button.SetCaption("Mine");
    button.SetKind(bkOK);
    // Taken after the kind was set, so it is the preset's caption; "Mine" is already gone.
    // Switching to bkCustom must bring neither text back nor clear it.
    const std::string caption = button.Caption();
    button.SetKind(bkCustom);
    EXPECT_EQ(button.Kind(), bkCustom);
    EXPECT_TRUE(button.Default());
    EXPECT_EQ(button.ModalResult(), mrOk);
    EXPECT_EQ(button.Caption(), caption);
    EXPECT_EQ(GlyphDiffers(button, "BBCOK"), "");
    EXPECT_EQ(button.NumGlyphs(), 2);
    EXPECT_FALSE(button.GlyphChangedByUser());
    // With no preset left to bring the flag, Default has to be stored by itself.
    EXPECT_TRUE(button.IsStored("Default"));
}

TEST_F(KindsTest, CaptionIsOwnComparesWithTheStoredKindsCaption)
{
    struct Case { TBitBtnWithColorKind kind; std::string caption; bool own; };
    // A custom button is compared with the empty caption, a preset with its own text. The match
    // must be exact: the text of 61508 is not the button's own, but with one more letter it is.
    const Case cases[] = {{bkCustom, "", false}, {bkCustom, "x", true}, {bkOK, CaptionOf(61508), false},
                          {bkOK, CaptionOf(61508) + "K", true}, {bkNo, "non", true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.caption);
        TGoodBtn button(nullptr);
        button.SetKind(c.kind);
        button.SetCaption(c.caption);
        // Makes the button differ from its preset, so any read of Kind would write bkCustom.
        // StoredKind, checked last, thus proves that neither CaptionIsOwn nor IsStored("Caption")
        // reads it.
        button.SetDefault(!button.Default());   // the Kind reader would reset the kind now
        EXPECT_EQ(button.CaptionIsOwn(), c.own);
        EXPECT_EQ(button.IsStored("Caption"), c.own);
        EXPECT_EQ(button.StoredKind(), c.kind) << "CaptionIsOwn does not read Kind";
    }
}

TEST_F(KindsTest, CustomButtonStoresWhatDiffersFromTheDefaults)
{
    TGoodBtn button(nullptr);
    struct Expectation { const char* property; bool stored; };
    auto check = [&](const std::vector<Expectation>& expectations) {
        for (const Expectation& e : expectations)
            EXPECT_EQ(button.IsStored(e.property), e.stored) << e.property;
    };
    // Glyph, Color and ColorFrameFocus are stored even on an untouched button; the others wait
    // until they leave their defaults.
    check({{"Cancel", false}, {"Default", false}, {"ModalResult", false}, {"NumGlyphs", false}, {"Glyph", true},
           {"Caption", false}, {"Kind", false}, {"Layout", false}, {"Margin", false}, {"Style", false},
           {"Spacing", false}, {"Color", true}, {"ColorFrameFocus", true}, {"Enabled", false}});
    button.SetCancel(true);
    button.SetDefault(true);
    button.SetModalResult(mrYes);
    button.SetNumGlyphs(2);
    button.SetCaption("x");
    button.SetLayout(blGlyphBottom);
    // Zero is a real margin here and differs from the default of -1, so it must be stored.
    // Likewise the spacing of -1 below differs from the default of 4.
    button.SetMargin(0);
    button.SetStyle(bsWin31);
    button.SetSpacing(-1);
    check({{"Cancel", true}, {"Default", true}, {"ModalResult", true}, {"NumGlyphs", true}, {"Caption", true},
           {"Layout", true}, {"Margin", true}, {"Style", true}, {"Spacing", true}, {"Kind", false}});
}

TEST_F(KindsTest, ButtonsOfOneKindShareOneLoadedBitmapAndKeepTheirGlyphsWhenItIsFreed)
{
    TGoodBtn first(nullptr), second(nullptr);
    // Counted once both buttons exist, so their own glyph bitmaps are already included and the
    // only growth allowed is the one shared kind bitmap.
    const int bitmaps = TBitmap::InstanceCount();
    first.SetKind(bkNo);
    TBitmap* loaded = KindBitmaps[bkNo];
    ASSERT_NE(loaded, nullptr);
    second.SetKind(bkNo);
    EXPECT_EQ(KindBitmaps[bkNo], loaded);
    EXPECT_EQ(KindBitmap(bkNo), loaded);
    EXPECT_EQ(TBitmap::InstanceCount(), bitmaps + 1) << "one bitmap for the kind, the glyphs are the painters' own";
    for (TBitBtnWithColorKind other : {bkCustom, bkOK, bkCancel, bkHelp, bkYes, bkClose, bkAbort, bkRetry, bkIgnore, bkAll})
        EXPECT_EQ(KindBitmaps[other], nullptr) << int(other);

    first.SetBounds(0, 0, 92, 25);
    const QImage before = DrawRequest(first, 0);
    // Counted again after the drawing, so that a bitmap made by the drawing cannot hide the single
    // one that FreeKindBitmaps must remove.
    const int beforeFreeing = TBitmap::InstanceCount();
    FreeKindBitmaps();
    EXPECT_EQ(KindBitmaps[bkNo], nullptr);
    EXPECT_EQ(TBitmap::InstanceCount(), beforeFreeing - 1);
    EXPECT_EQ(GlyphDiffers(first, "BBCNO"), "");
    EXPECT_EQ(GlyphDiffers(second, "BBCNO"), "");
    // The same request gives the same image after the cache is emptied, so the painters do not
    // depend on the shared bitmap once the glyph is assigned.
    EXPECT_EQ(DrawRequest(first, 0), before);

    TGoodBtn third(nullptr);
    third.SetKind(bkNo);
    EXPECT_NE(KindBitmaps[bkNo], nullptr) << "filled again at the next use";
    EXPECT_EQ(GlyphDiffers(third, "BBCNO"), "");
}

// A bitmap that could not be loaded stays in its slot without an image.
TEST_F(KindsTest, AResourceThatCannotBeLoadedLeavesAnEmptyBitmapThatIsNotTriedAgain)
{
    TGoodBtn button(nullptr);
    button.SetBounds(0, 0, 92, 25);
    // Set before the kind on purpose: a colour changed afterwards would make the Kind reader
    // return bkCustom further down.
    button.SetColor(FaceColor);
    {
        // Ties the withdrawal to the block. The destructor registers the resources again even if
        // the ASSERT inside returns early; otherwise later tests would find no kind bitmaps.
        struct Withdrawn {
            Withdrawn() { WithdrawKindResources(); }
            ~Withdrawn() { RestoreKindResources(); }
        } withdrawn;
        ASSERT_TRUE(LoadBitmapA(HInstance, "BBCRETRY").isEmpty());
        button.SetKind(bkRetry);
    }
    TBitmap* slot = KindBitmaps[bkRetry];
    // Confirms that the resource can be loaded again, without which the check that the slot stays
    // empty would prove nothing.
    ASSERT_FALSE(LoadBitmapA(HInstance, "BBCRETRY").isEmpty());
    ASSERT_NE(slot, nullptr);
    EXPECT_TRUE(slot->Empty());
    // A slot that is not null counts as filled, even when its bitmap has no image, so KindBitmap
    // returns the same object without another attempt.
    EXPECT_EQ(KindBitmap(bkRetry), slot);
    EXPECT_TRUE(slot->Empty()) << "not loaded again now that the resource is back";
    EXPECT_TRUE(button.Glyph()->Empty());
    // The missing picture does not stop the rest of the kind: the count is still set to 2, and the
    // empty glyph does not make the kind custom.
    EXPECT_EQ(button.NumGlyphs(), 2);
    EXPECT_EQ(button.Kind(), bkRetry);
    QImage face(92, 25, QImage::Format_RGB32);
    face.fill(Q(FaceColor));
    EXPECT_EQ(DrawRequest(button, 0), face) << "no glyph is drawn";
}

// Uses a form with real windows, because the active look depends on which control has the focus.
class KindOnAForm : public ButtonTest {};

// The kind sets Default through the push button's writer, so the active look follows.
TEST_F(KindOnAForm, DefaultKindTakesTheActiveLookWhileNoButtonHasTheFocus)
{
    TProbeBtn& button = NewButton();
    auto* edit = new TEdit(form);
    edit->SetBounds(10, 60, 100, 21);
    edit->SetParent(form);
    ShownForm();
    // Moves the focus to a control that is no button, the state in which a default button takes
    // the active look. The events are processed before the first check so that the focus change
    // has arrived.
    edit->SetFocus();
    QApplication::processEvents();
    ASSERT_FALSE(button.ActiveLook());
    button.SetKind(bkOK);
    EXPECT_TRUE(button.ActiveLook());
    // bkCancel brings Default as false, so replacing bkOK takes the active look away again without
    // any focus change.
    button.SetKind(bkCancel);
    EXPECT_FALSE(button.ActiveLook());
}

}  // namespace
