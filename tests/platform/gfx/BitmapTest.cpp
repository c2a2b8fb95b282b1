// TBitmap: size, pixel formats, transparency, assignment, BMP loading, the change event.
#include "GfxTestSupport.h"

#include "gfx/Bitmap.h"
#include "rtl/Exceptions.h"

#include <gtest/gtest.h>

#include <QBuffer>

#include <functional>
#include <string>

using namespace gfxtest;

namespace {

// Checks a bitmap's picture, format and transparency state through its public calls, then feeds it
// BMP bytes, and finally counts its change notifications. Pictures are built pixel by pixel,
// loaded through BitmapOf and read back with At, so expected values follow from the coordinates.
// The first fixture pins the system colours before each test; the parameterised one for the change
// event does that in its test body. The BMP tests build their input with MakeBmp or Qt's own
// writer and compare pixels, palette indexes or sizes. The event tests run one action per table
// row against a watched bitmap and a second, unwatched one.
class BitmapTest : public ::testing::Test {
protected:
    void SetUp() override { PinSystemColors(); }
};

TEST_F(BitmapTest, StartsEmptyInColour)
{
    TBitmap bitmap;
    EXPECT_TRUE(bitmap.Empty());
    EXPECT_EQ(bitmap.Width(), 0);
    EXPECT_EQ(bitmap.Height(), 0);
    EXPECT_EQ(bitmap.PixelFormat(), pfDevice);
    EXPECT_FALSE(bitmap.Monochrome());
    EXPECT_EQ(bitmap.Palette(), HPALETTE(0));
    EXPECT_EQ(bitmap.TransparentColor(), CLR_INVALID);
    EXPECT_EQ(bitmap.TransparentMode(), tmAuto);
    EXPECT_FALSE(bitmap.HandleAllocated());
}

TEST_F(BitmapTest, ColourPicturesAreHeldInTheScreenFormat)
{
    TBitmap bitmap;
    bitmap.SetSize(3, 2);
    EXPECT_EQ(bitmap.Image().format(), QImage::Format_RGB32);
}

TEST_F(BitmapTest, ResizingKeepsThePixelsThatFitAndFillsWithTheBrushColour)
{
    // Each pixel gets its own value, so a shifted or swapped pixel shows up: (3,1) holds 3 * 16 +
    // 1 = 49.
    auto bitmap = BitmapOf(ColorImage(4, 3, [](int x, int y) { return TColor(x * 16 + y); }));
    // The brush colour must be set before the resize, because columns 4 and 5 are filled with it
    // at that moment. Growing the width and cutting the height covers both directions in one test.
    bitmap->Canvas().Brush().SetColor(clRed);
    bitmap->SetWidth(6);
    bitmap->SetHeight(2);
    ASSERT_EQ(bitmap->Width(), 6);
    ASSERT_EQ(bitmap->Height(), 2);
    for (int y = 0; y < 2; ++y) {
        for (int x = 0; x < 4; ++x)
            EXPECT_EQ(At(*bitmap, x, y), TColor(x * 16 + y)) << x << "," << y;
        EXPECT_EQ(At(*bitmap, 4, y), clRed);
        EXPECT_EQ(At(*bitmap, 5, y), clRed);
    }
}

TEST_F(BitmapTest, ANewPictureIsFilledWhiteByDefault)
{
    TBitmap bitmap;
    bitmap.SetWidth(2);
    // A width of 2 with a height of 0 still counts as empty; the picture exists once both sides
    // are above zero.
    EXPECT_TRUE(bitmap.Empty());
    bitmap.SetHeight(2);
    EXPECT_EQ(At(bitmap, 1, 1), clWhite);
}

TEST_F(BitmapTest, TransparentColourIsTheLowerLeftPixelMarked)
{
    // Olive sits in one pixel, x = 0 in the bottom row y = 2, so taking any other corner would
    // give blue.
    auto bitmap = BitmapOf(ColorImage(3, 3, [](int x, int y) { return x == 0 && y == 2 ? clOlive : clBlue; }));
    // The automatic colour comes back with 0x02000000 set in its high byte. Compare it with that
    // bit included, or pass it through ColorToRGB first, which removes it.
    EXPECT_EQ(bitmap->TransparentColor(), clOlive | 0x02000000);
    EXPECT_EQ(ColorToRGB(bitmap->TransparentColor()), clOlive);
}

TEST_F(BitmapTest, TransparentColourOfAOneBitPictureIsWhite)
{
    // All bits are clear, so the lower left pixel is black. White as the answer shows that the
    // one-bit case does not read that pixel.
    auto bitmap = BitmapOf(MonoImage(3, 3, [](int, int) { return false; }));
    ASSERT_TRUE(bitmap->Monochrome());
    EXPECT_EQ(bitmap->TransparentColor(), clWhite | 0x02000000);
}

TEST_F(BitmapTest, ANamedTransparentColourWins)
{
    auto bitmap = BitmapOf(FilledImage(2, 2, clBlue));
    // A system colour is stored as a fixed choice but reads back resolved: clBtnFace gives the
    // pinned Face value plus the marker bit.
    bitmap->SetTransparentColor(clBtnFace);
    EXPECT_EQ(bitmap->TransparentMode(), tmFixed);
    EXPECT_EQ(bitmap->TransparentColor(), Face | 0x02000000);
    // clDefault drops the fixed choice and returns to the automatic mode, so the blue lower left
    // pixel decides again.
    bitmap->SetTransparentColor(clDefault);
    EXPECT_EQ(bitmap->TransparentMode(), tmAuto);
    EXPECT_EQ(bitmap->TransparentColor(), clBlue | 0x02000000);
}

TEST_F(BitmapTest, ToOneBitSetsThePixelsOfTheBrushColour)
{
    auto bitmap = BitmapOf(ColorImage(3, 1, [](int x, int) { return x == 1 ? clOlive : clBlack; }));
    // The brush colour is the key of the conversion: pixels equal to it become 1, the others 0.
    // Black, olive, black therefore turns into 0, 1, 0, and the brush has to be set before the
    // format changes.
    bitmap->Canvas().Brush().SetColor(clOlive);
    bitmap->SetMonochrome(true);
    ASSERT_EQ(bitmap->PixelFormat(), pf1bit);
    EXPECT_EQ(bitmap->Image().format(), QImage::Format_Mono);
    EXPECT_EQ(bitmap->Image().pixelIndex(0, 0), 0);
    EXPECT_EQ(bitmap->Image().pixelIndex(1, 0), 1);
    EXPECT_EQ(bitmap->Image().pixelIndex(2, 0), 0);
}

TEST_F(BitmapTest, ToColourPaintsClearPixelsInTheFontColourAndSetOnesInTheBrushColour)
{
    // The way back from one bit uses two colours of the bitmap's own canvas: the clear bit at x =
    // 0 takes the font colour, the set bit at x = 1 the brush colour. Both must be in place before
    // SetMonochrome(false).
    auto bitmap = BitmapOf(MonoImage(2, 1, [](int x, int) { return x == 1; }));
    bitmap->Canvas().Font().SetColor(clRed);
    bitmap->Canvas().Brush().SetColor(clBlue);
    bitmap->SetMonochrome(false);
    ASSERT_EQ(bitmap->PixelFormat(), pfDevice);
    EXPECT_EQ(At(*bitmap, 0, 0), clRed);
    EXPECT_EQ(At(*bitmap, 1, 0), clBlue);
}

TEST_F(BitmapTest, AssignTakesPictureAndTransparency)
{
    auto source = BitmapOf(FilledImage(5, 4, clGreen));
    // Lime occurs nowhere in the green picture, so the target can report it only if the fixed
    // setting was copied, not worked out again from the lower left pixel.
    source->SetTransparentColor(clLime);
    source->SetTransparent(true);
    TBitmap target;
    target.Assign(source.get());
    EXPECT_EQ(target.Width(), 5);
    EXPECT_EQ(target.Height(), 4);
    EXPECT_EQ(At(target, 4, 3), clGreen);
    EXPECT_EQ(target.TransparentColor(), clLime | 0x02000000);
    EXPECT_TRUE(target.Transparent());
}

TEST_F(BitmapTest, ChangingTheCopyLeavesTheSourceAlone)
{
    auto source = BitmapOf(FilledImage(2, 2, clGreen));
    TBitmap target;
    target.Assign(source.get());
    // Drawing on the target must give it pixels of its own first. If both bitmaps went on sharing
    // one picture after Assign, the red pixel would appear in the source too.
    target.Canvas().SetPixel(0, 0, clRed);
    EXPECT_EQ(At(target, 0, 0), clRed);
    EXPECT_EQ(At(*source, 0, 0), clGreen);
}

TEST_F(BitmapTest, AssignNullEmptiesAndSelfKeeps)
{
    auto bitmap = BitmapOf(FilledImage(2, 2, clGreen));
    // Self-assignment comes first because the null assignment empties the bitmap. An Assign that
    // cleared its target before reading the source would lose the picture here.
    bitmap->Assign(bitmap.get());
    EXPECT_EQ(bitmap->Width(), 2);
    EXPECT_EQ(At(*bitmap, 1, 1), clGreen);
    bitmap->Assign(nullptr);
    EXPECT_TRUE(bitmap->Empty());
    EXPECT_EQ(bitmap->Width(), 0);
    EXPECT_EQ(bitmap->Height(), 0);
}

TEST_F(BitmapTest, DormantKeepsPictureSizeAndTransparentColour)
{
    auto bitmap = BitmapOf(ColorImage(3, 2, [](int x, int y) { return TColor(x + 10 * y); }));
    // Taken before Dormant for the later comparison. The lower left pixel is (0,1), with the value
    // 0 + 10 * 1 = 10.
    const TColor transparent = bitmap->TransparentColor();
    // Asking for the handle is what creates the context; without this call there would be nothing
    // for Dormant to release.
    bitmap->Canvas().Handle();
    ASSERT_TRUE(bitmap->HandleAllocated());
    bitmap->Dormant();
    EXPECT_FALSE(bitmap->HandleAllocated());
    EXPECT_EQ(bitmap->Width(), 3);
    EXPECT_EQ(bitmap->Height(), 2);
    EXPECT_EQ(bitmap->TransparentColor(), transparent);
    EXPECT_EQ(At(*bitmap, 2, 1), TColor(12));
    // The next use makes a new context.
    bitmap->Canvas().SetPixel(0, 0, clRed);
    EXPECT_TRUE(bitmap->HandleAllocated());
    EXPECT_EQ(At(*bitmap, 0, 0), clRed);
}

TEST_F(BitmapTest, EightBitPicturesKeepTheirPalette)
{
    QImage image(2, 1, QImage::Format_Indexed8);
    image.setColorTable({qRgb(1, 2, 3), qRgb(200, 100, 50)});
    // The indexes run against the palette order, so a loader that ignored them would swap the two
    // colours. Pixel 0 uses entry 1, (200, 100, 50), which reads as 0x3264C8 because TColor keeps
    // blue in the high byte and red in the low one.
    image.setPixel(0, 0, 1);
    image.setPixel(1, 0, 0);
    auto bitmap = BitmapOf(image);
    EXPECT_EQ(bitmap->PixelFormat(), pf8bit);
    ASSERT_NE(bitmap->Palette(), HPALETTE(0));
    EXPECT_EQ(FromHandle(bitmap->Palette())->Entries, QList<QRgb>({qRgb(1, 2, 3), qRgb(200, 100, 50)}));
    EXPECT_EQ(At(*bitmap, 0, 0), TColor(0x3264C8));
    // Leaving the 8-bit format gives up the palette, but the colours it stood for must be written
    // into the pixels first, hence the same value as before.
    bitmap->SetPixelFormat(pfDevice);
    EXPECT_EQ(bitmap->Palette(), HPALETTE(0));
    EXPECT_EQ(At(*bitmap, 0, 0), TColor(0x3264C8));
}

// --- BMP data --------------------------------------------------------------------------

TColor Bgr(std::uint32_t rrggbb)
{
    // Swaps the outer bytes and keeps green in place, turning a 0xRRGGBB value into TColor order:
    // 0x102030 becomes 0x302010.
    return TColor(((rrggbb >> 16) & 0xFF) | (rrggbb & 0xFF00) | ((rrggbb & 0xFF) << 16));
}

// Gives a 0xRRGGBB colour in which x raises red and y raises green and blue together, so mixed-up
// rows, columns or channels change the result. At (4,2) it is 0x142232.
std::uint32_t Pattern24(int x, int y)
{
    return std::uint32_t(0x102030 + x * 0x010000 + y * 0x000101);
}

TEST_F(BitmapTest, LoadsA24BitFile)
{
    TBitmap bitmap;
    // Five pixels of three bytes make 15, padded to a row of 16. The odd width makes a loader that
    // forgets the padding drift by one byte per row, and the rows are stored bottom up.
    bitmap.LoadFromBmpData(MakeBmp({.width = 5, .height = 3, .bits = 24, .palette = {}, .value = Pattern24}));
    ASSERT_EQ(bitmap.Width(), 5);
    ASSERT_EQ(bitmap.Height(), 3);
    EXPECT_EQ(bitmap.PixelFormat(), pfDevice);
    for (int y = 0; y < 3; ++y)
        for (int x = 0; x < 5; ++x)
            EXPECT_EQ(At(bitmap, x, y), Bgr(Pattern24(x, y))) << x << "," << y;
}

TEST_F(BitmapTest, LoadsA32BitTopDownFile)
{
    TBitmap bitmap;
    // topDown writes the height as -4 and stores row 0 first. Ignoring the sign would flip the
    // picture, which the y part of Pattern24 reveals.
    bitmap.LoadFromBmpData(MakeBmp({.width = 3, .height = 4, .bits = 32, .topDown = true, .palette = {}, .value = Pattern24}));
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 3; ++x)
            EXPECT_EQ(At(bitmap, x, y), Bgr(Pattern24(x, y)));
}

TEST_F(BitmapTest, LoadsWhatQtWritesAsBmp)
{
    // Qt's encoder is independent of MakeBmp, so a misreading of the format shared by MakeBmp and
    // the loader would still be caught here.
    const QImage image = ColorImage(7, 5, [](int x, int y) { return TColor(0x00406080 + x * 3 + y * 0x300); });
    QByteArray data;
    QBuffer buffer(&data);
    // The buffer must be open for writing before the image is saved; the bytes then land in data,
    // which the loader reads.
    buffer.open(QIODevice::WriteOnly);
    ASSERT_TRUE(image.save(&buffer, "BMP"));
    TBitmap bitmap;
    bitmap.LoadFromBmpData(data);
    for (int y = 0; y < 5; ++y)
        for (int x = 0; x < 7; ++x)
            EXPECT_EQ(At(bitmap, x, y), At(image, x, y));
}

TEST_F(BitmapTest, LoadsAOneBitFileWithItsTwoColours)
{
    TBitmap bitmap;
    // Ten pixels need two bytes per row, padded to four, so pixels 8 and 9 come from the top bits
    // of the second byte.
    bitmap.LoadFromBmpData(MakeBmp({.width = 10, .height = 2, .bits = 1,
                                    .palette = {qRgb(0, 0, 0), qRgb(255, 255, 255)},
                                    .value = [](int x, int y) { return std::uint32_t((x + y) % 3 == 0); }}));
    ASSERT_TRUE(bitmap.Monochrome());
    EXPECT_EQ(bitmap.PixelFormat(), pf1bit);
    for (int y = 0; y < 2; ++y)
        for (int x = 0; x < 10; ++x)
            EXPECT_EQ(bitmap.Image().pixelIndex(x, y), (x + y) % 3 == 0 ? 1 : 0);
    // The lower left pixel (0,1) has bit 0, since 1 % 3 is not 0, and is black; a loaded one-bit
    // picture still answers white.
    EXPECT_EQ(bitmap.TransparentColor(), clWhite | 0x02000000);
}

TEST_F(BitmapTest, LoadsAFourBitDibWithoutFileHeaderAsAResourceHoldsIt)
{
    std::vector<QRgb> palette;
    for (int i = 0; i < 16; ++i)
        palette.push_back(qRgb(i * 16, 255 - i * 16, i));
    TBitmap bitmap;
    // The indexes run from 0 to 14, so each pixel has its own palette entry. With five pixels at
    // two per byte, the last one sits in the high half of the third byte. Leaving out the file
    // header makes the data begin with the 40-byte info header.
    bitmap.LoadFromBmpData(MakeBmp({.width = 5, .height = 3, .bits = 4, .fileHeader = false, .palette = palette,
                                    .value = [](int x, int y) { return std::uint32_t(x + 5 * y); }}));
    ASSERT_EQ(bitmap.Width(), 5);
    // Four-bit data is widened to the 8-bit format, and the palette has to come along for the
    // colours below to match.
    EXPECT_EQ(bitmap.PixelFormat(), pf8bit);
    EXPECT_NE(bitmap.Palette(), HPALETTE(0));
    for (int y = 0; y < 3; ++y)
        for (int x = 0; x < 5; ++x)
            EXPECT_EQ(bitmap.Image().pixel(x, y), palette[std::size_t(x + 5 * y)]) << x << "," << y;
}

TEST_F(BitmapTest, LoadsAnEightBitFile)
{
    std::vector<QRgb> palette = {qRgb(9, 8, 7), qRgb(128, 128, 0), qRgb(255, 0, 255)};
    TBitmap bitmap;
    // The header declares three palette entries, so the pixels begin at 14 + 40 + 3 * 4 = 66.
    // Assuming a full table of 256 entries would read far past them.
    bitmap.LoadFromBmpData(MakeBmp({.width = 3, .height = 2, .bits = 8, .palette = palette,
                                    .value = [](int x, int y) { return std::uint32_t((x + y) % 3); }}));
    EXPECT_EQ(bitmap.PixelFormat(), pf8bit);
    EXPECT_EQ(bitmap.Image().pixel(0, 0), palette[0]);
    EXPECT_EQ(bitmap.Image().pixel(2, 1), palette[0]);
    EXPECT_EQ(bitmap.Image().pixel(1, 1), palette[2]);
    EXPECT_EQ(bitmap.TransparentColor(), clOlive | 0x02000000);  // lower left: index 1
}

TEST_F(BitmapTest, LoadsTheKindBitmapResourceLayout)
{
    // 36 x 18, 4 bits, 16 colours, olive background: the layout of the kind bitmaps.
    std::vector<QRgb> palette(16, qRgb(0, 0, 0));
    palette[3] = qRgb(128, 128, 0);
    const QByteArray dib = MakeBmp({.width = 36, .height = 18, .bits = 4, .fileHeader = false, .palette = palette,
                                    .value = [](int, int) { return 3u; }});
    // The size follows from the layout: 40 bytes of header, 16 * 4 = 64 of palette and 18 rows of
    // 20, as 36 half-bytes make 18 and are padded to 20. That gives 40 + 64 + 360 = 464.
    EXPECT_EQ(dib.size(), 464);
    TBitmap bitmap;
    bitmap.LoadFromBmpData(dib);
    EXPECT_EQ(bitmap.Width(), 36);
    EXPECT_EQ(bitmap.Height(), 18);
    EXPECT_EQ(bitmap.TransparentColor(), clOlive | 0x02000000);
}

TEST_F(BitmapTest, DataThatIsNoPictureFailsAndLeavesTheBitmap)
{
    auto bitmap = BitmapOf(FilledImage(2, 2, clGreen));
    QByteArray truncated = MakeBmp({.width = 8, .height = 8, .bits = 24, .palette = {}, .value = Pattern24});
    // The headers stay whole and still announce 8 rows of 24 bytes, so the missing 10 bytes show
    // only when the pixel data is measured against them.
    truncated.chop(10);
    const QByteArray bad[] = {QByteArray(), QByteArray("BM"), QByteArray("hello world, no bitmap"), truncated,
                              MakeBmp({.width = 2, .height = 2, .bits = 16, .palette = {}, .value = Pattern24})};
    // One bitmap goes through all the failures, so damage left by any of them is seen at once. The
    // loader therefore has to finish its checks before it replaces the old picture.
    for (const QByteArray& data : bad) {
        EXPECT_THROW(bitmap->LoadFromBmpData(data), EInvalidGraphic);
        EXPECT_EQ(bitmap->Width(), 2);
        EXPECT_EQ(At(*bitmap, 0, 0), clGreen);
    }
    // EXPECT_THROW does not hand over the exception, so the message is read in a catch of its own.
    try {
        bitmap->LoadFromBmpData(QByteArray("xx"));
    } catch (const EInvalidGraphic& error) {
        EXPECT_EQ(error.Message(), "L'image Bitmap n'est pas valide");
    }
}

// --- The change event: raised by changes, never by reads --------------------------------

struct ChangeCase {
    // Serves as failure text and, with other characters replaced, as the test's name, so it must
    // stay unique after that replacement.
    const char* name;
    // Receives the watched bitmap first and the unwatched one second; calls on the second must not
    // add to the count.
    std::function<void(TBitmap& bitmap, TBitmap& other)> action;
    // The exact number of events, so a change that notifies twice fails just like one that stays
    // silent.
    int expected;
};

// GoogleTest finds this through the type's namespace and prints the name instead of the raw bytes
// of the struct.
void PrintTo(const ChangeCase& c, std::ostream* out) { *out << c.name; }


class BitmapChangeEvent : public ::testing::TestWithParam<ChangeCase> {};

TEST_P(BitmapChangeEvent, RaisedExactlyOnChanges)
{
    // This fixture has no SetUp, so the colours are pinned here, before any bitmap is made.
    PinSystemColors();
    auto bitmap = BitmapOf(ColorImage(4, 4, [](int x, int) { return x == 0 ? clWhite : clOlive; }));
    auto other = BitmapOf(FilledImage(4, 4, clBlue));
    int changes = 0;
    TBitmap* sender = nullptr;
    // The handler is attached after BitmapOf has loaded the picture, so that load is not counted.
    bitmap->OnChange = [&](TBitmap* s) {
        ++changes;
        sender = s;
    };
    GetParam().action(*bitmap, *other);
    EXPECT_EQ(changes, GetParam().expected) << GetParam().name;
    // With no event the sender stays null, which is right for the rows that expect 0.
    if (changes > 0) {
        EXPECT_EQ(sender, bitmap.get());
    }
}

// The counts fix some finer rules: self-assignment raises the event although the picture stays the
// same, while setting the present width of 4 does not. Loading a 1 x 1 picture over the 4 x 4 one
// gives a single event, not one per side. Preparing brush, font or pen is silent, and so is being
// the source of a copy.
const ChangeCase changeCases[] = {
    {"assign another", [](TBitmap& b, TBitmap& o) { b.Assign(&o); }, 1},
    {"assign null", [](TBitmap& b, TBitmap&) { b.Assign(nullptr); }, 1},
    {"assign itself", [](TBitmap& b, TBitmap&) { b.Assign(&b); }, 1},
    {"load BMP data", [](TBitmap& b, TBitmap&) {
         b.LoadFromBmpData(MakeBmp({.width = 1, .height = 1, .bits = 24, .palette = {}, .value = [](int, int) { return 0u; }}));
     }, 1},
    {"load an image", [](TBitmap& b, TBitmap&) { b.LoadFromImage(FilledImage(1, 1, clRed)); }, 1},
    {"new width", [](TBitmap& b, TBitmap&) { b.SetWidth(5); }, 1},
    {"new height", [](TBitmap& b, TBitmap&) { b.SetHeight(5); }, 1},
    {"same width", [](TBitmap& b, TBitmap&) { b.SetWidth(4); }, 0},
    {"to one bit", [](TBitmap& b, TBitmap&) { b.SetMonochrome(true); }, 1},
    {"to one bit twice", [](TBitmap& b, TBitmap&) { b.SetMonochrome(true); b.SetMonochrome(true); }, 1},
    {"already colour", [](TBitmap& b, TBitmap&) { b.SetMonochrome(false); }, 0},
    {"to 8 bits", [](TBitmap& b, TBitmap&) { b.SetPixelFormat(pf8bit); }, 1},
    {"fill on its canvas", [](TBitmap& b, TBitmap&) { b.Canvas().FillRect(Rect(0, 0, 2, 2)); }, 1},
    {"rectangle on its canvas", [](TBitmap& b, TBitmap&) { b.Canvas().Rectangle(0, 0, 2, 2); }, 1},
    {"copy onto its canvas", [](TBitmap& b, TBitmap& o) { b.Canvas().CopyRect(Rect(0, 0, 2, 2), o.Canvas(), Rect(0, 0, 2, 2)); }, 1},
    {"brush copy onto its canvas", [](TBitmap& b, TBitmap& o) { b.Canvas().BrushCopy(Rect(0, 0, 2, 2), &o, Rect(0, 0, 2, 2), clBlue); }, 1},
    {"draw onto its canvas", [](TBitmap& b, TBitmap& o) { b.Canvas().Draw(0, 0, &o); }, 1},
    {"set a pixel", [](TBitmap& b, TBitmap&) { b.Canvas().SetPixel(0, 0, clRed); }, 1},
    {"name a transparent colour", [](TBitmap& b, TBitmap&) { b.SetTransparentColor(clRed); }, 1},
    {"read size and pixels", [](TBitmap& b, TBitmap&) {
         (void)b.Width(); (void)b.Height(); (void)b.Image(); (void)b.Canvas().Pixel(1, 1);
         (void)b.TransparentColor(); (void)b.Palette(); (void)b.PixelFormat();
     }, 0},
    {"take the handle", [](TBitmap& b, TBitmap&) { b.Canvas().Handle(); }, 0},
    {"set brush colour and style", [](TBitmap& b, TBitmap&) { b.Canvas().Brush().SetColor(clRed); b.Canvas().Brush().SetStyle(bsClear); }, 0},
    {"set font colour", [](TBitmap& b, TBitmap&) { b.Canvas().Font().SetColor(clRed); }, 0},
    {"set pen colour", [](TBitmap& b, TBitmap&) { b.Canvas().Pen().SetColor(clRed); }, 0},
    {"serve as copy source", [](TBitmap& b, TBitmap& o) { o.Canvas().CopyRect(Rect(0, 0, 2, 2), b.Canvas(), Rect(0, 0, 2, 2)); }, 0},
    {"serve as brush-copy source", [](TBitmap& b, TBitmap& o) { o.Canvas().BrushCopy(Rect(0, 0, 2, 2), &b, Rect(0, 0, 2, 2), clOlive); }, 0},
    {"serve as assignment source", [](TBitmap& b, TBitmap& o) { o.Assign(&b); }, 0},
    {"dormant", [](TBitmap& b, TBitmap&) { b.Canvas().Handle(); b.Dormant(); }, 0},
};

INSTANTIATE_TEST_SUITE_P(Table, BitmapChangeEvent, ::testing::ValuesIn(changeCases),
                         [](const ::testing::TestParamInfo<ChangeCase>& info) {
                             // Test names may hold letters, digits and underscores, so "serve as
                             // brush-copy source" becomes "serve_as_brush_copy_source".
                             std::string name = info.param.name;
                             // The cast in the loop matters because isalnum is undefined for
                             // negative values, which a plain char can have.
                             for (char& c : name)
                                 if (!std::isalnum(static_cast<unsigned char>(c)))
                                     c = '_';
                             return name;
                         });

}  // namespace
