// The committed artwork is what tools/make-artwork draws today, in the formats the main
// window relies on, and the program finds it among its embedded resources.
#include <gtest/gtest.h>

#include <QFile>
#include <QImage>
#include <QProcess>
#include <QTemporaryDir>

#include <cstdint>

namespace {

// A file that cannot be opened reads as empty, so callers must rule out an empty result before
// comparing.
QByteArray ReadAll(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The generator runs once per test program, into a folder of its own.
QString GeneratedFolder()
{
    // The folder is declared before the run that needs its path, and lasts until the program ends.
    // The result of the run is kept, so a failed run is reported at every call.
    static QTemporaryDir folder;
    static const bool drawn = QProcess::execute(MAKE_ARTWORK, {folder.path()}) == 0;
    EXPECT_TRUE(drawn) << MAKE_ARTWORK;
    return folder.path() + "/";
}

QByteArray Committed(const char* name) { return ReadAll(QString(PELODIX_SOURCE_DIR "/app/res/") + name); }

// Reads a little-endian number from its highest byte down: 28 00 00 00 in hex gives 40. The cast
// to an unsigned byte keeps values from 0x80 up from turning negative.
std::uint32_t U32(const QByteArray& bytes, int at)
{
    std::uint32_t value = 0;
    for (int i = 3; i >= 0; --i)
        value = value << 8 | std::uint8_t(bytes[at + i]);
    return value;
}

// Reads four bytes and drops the upper two, so two more bytes must follow the field.
std::uint32_t U16(const QByteArray& bytes, int at) { return U32(bytes, at) & 0xFFFF; }

TEST(Artwork, committedFilesAreWhatTheGeneratorDrawsAndAreEmbedded)
{
    for (const char* name : {"logo.bmp", "button.bmp", "pelodix.ico"}) {
        SCOPED_TRACE(name);
        const QByteArray committed = Committed(name);
        ASSERT_FALSE(committed.isEmpty());
        EXPECT_EQ(ReadAll(GeneratedFolder() + name), committed);
        EXPECT_EQ(ReadAll(QString(":/app/res/") + name), committed);
    }
}

// What a bitmap must declare; colours is the number of palette entries, each 4 bytes long.
struct PictureCase {
    const char* name;
    int width, height;
    std::uint32_t colours;
};
const PictureCase kPictures[] = {{"logo.bmp", 132, 48, 255}, {"button.bmp", 184, 24, 256}};

TEST(Artwork, picturesAreUncompressedEightBitBitmapsWithTheirPalettes)
{
    for (const PictureCase& c : kPictures) {
        SCOPED_TRACE(c.name);
        const QByteArray bmp = Committed(c.name);
        // File header, info header and palette: for the logo 14 + 40 + 1020 = 1074. With 132 * 48
        // = 6336 pixel bytes the file is 7410 bytes long.
        const std::uint32_t offset = 14 + 40 + 4 * c.colours;
        const std::uint32_t imageSize = std::uint32_t(c.width * c.height);  // both widths are whole rows of 4 bytes
        // Stops the test on a wrong size, so the header reads below stay inside the data.
        ASSERT_EQ(std::uint32_t(bmp.size()), offset + imageSize);
        EXPECT_EQ(bmp.left(2), "BM");
        EXPECT_EQ(U32(bmp, 2), std::uint32_t(bmp.size()));
        EXPECT_EQ(U32(bmp, 10), offset);
        EXPECT_EQ(U32(bmp, 14), 40u);
        EXPECT_EQ(U32(bmp, 18), std::uint32_t(c.width));
        EXPECT_EQ(U32(bmp, 22), std::uint32_t(c.height));  // positive: bottom-up
        EXPECT_EQ(U16(bmp, 26), 1u);
        EXPECT_EQ(U16(bmp, 28), 8u);
        EXPECT_EQ(U32(bmp, 30), 0u);
        EXPECT_EQ(U32(bmp, 34), imageSize);
        EXPECT_EQ(U32(bmp, 46), c.colours);
        // Decoding with Qt shows that the header fields also work for a reader, with the palette
        // kept.
        const QImage image = QImage::fromData(bmp, "BMP");
        EXPECT_EQ(image.size(), QSize(c.width, c.height));
        EXPECT_EQ(image.format(), QImage::Format_Indexed8);
        EXPECT_EQ(image.colorCount(), int(c.colours));
    }
}

// The control shows only the first 129 columns; the name stands right of the emblem.
TEST(Artwork, logoShowsEmblemAndNameOnWhiteAndKeepsItsHiddenColumnsWhite)
{
    const QImage logo = QImage::fromData(Committed("logo.bmp"), "BMP");
    // In the first 40 columns a pixel counts for the emblem when its blue exceeds its red by more
    // than 60; from column 42 to 128 it counts for the name when darker than grey 96. Columns 40
    // and 41 count for neither.
    int emblemBlue = 0, nameInk = 0;
    for (int y = 0; y < logo.height(); ++y)
        for (int x = 0; x < logo.width(); ++x) {
            const QRgb p = logo.pixel(x, y);
            if (x >= 129)
                EXPECT_EQ(p, qRgb(255, 255, 255)) << x << "," << y;
            else if (x < 40 && qBlue(p) > qRed(p) + 60)
                ++emblemBlue;
            else if (x >= 42 && qGray(p) < 96)
                ++nameInk;
        }
    EXPECT_GT(emblemBlue, 0);
    EXPECT_GT(nameInk, 0);
    for (QPoint corner : {QPoint(0, 0), QPoint(128, 0), QPoint(0, 47), QPoint(128, 47)})
        EXPECT_EQ(logo.pixel(corner), qRgb(255, 255, 255));
}

// Gold for the up look; grey, with pure white and pure 0x808080 for the highlight and
// the shadow of the disabled look. Outside the rounded corners: the window colour.
TEST(Artwork, buttonFacesAreGoldThenGreyOnTheWindowColour)
{
    const QImage faces = QImage::fromData(Committed("button.bmp"), "BMP");
    const QRgb window = qRgb(243, 232, 197);
    bool white = false, grey = false;
    // Two faces of 92 by 24 stand side by side, starting at columns 0 and 92.
    for (int left : {0, 92}) {
        for (QPoint corner : {QPoint(0, 0), QPoint(91, 0), QPoint(0, 23), QPoint(91, 23)})
            EXPECT_EQ(faces.pixel(corner + QPoint(left, 0)), window) << left;
        // Leaves out a border of 2 pixels, where the window colour may show at the rounded
        // corners.
        for (int y = 2; y < 22; ++y)
            for (int x = left + 2; x < left + 90; ++x) {
                // The window colour fails both tests: its green 232 is not above its blue 197 + 40
                // = 237, and its channels differ. So a hole in either face is found.
                const QRgb p = faces.pixel(x, y);
                if (left == 0)
                    EXPECT_TRUE(qRed(p) >= qGreen(p) && qGreen(p) > qBlue(p) + 40) << x << "," << y;
                else
                    EXPECT_TRUE(qRed(p) == qGreen(p) && qGreen(p) == qBlue(p)) << x << "," << y;
            }
    }
    // Searches the whole grey face, border included, since one pixel of each tone is enough.
    for (int y = 0; y < 24; ++y)
        for (int x = 92; x < 184; ++x) {
            white = white || faces.pixel(x, y) == qRgb(255, 255, 255);
            grey = grey || faces.pixel(x, y) == qRgb(128, 128, 128);
        }
    EXPECT_TRUE(white);
    EXPECT_TRUE(grey);
}

TEST(Artwork, iconHoldsOneImageOf32By32In16ColoursWithMask)
{
    const QByteArray ico = Committed("pelodix.ico");
    // Header, 16 palette entries, 32 rows of 16 bytes at 4 bits a pixel, and 32 mask rows of 4
    // bytes: 40 + 64 + 512 + 128 = 744. The whole file is then 766 bytes long.
    constexpr int image = 40 + 16 * 4 + 32 * 16 + 32 * 4;
    ASSERT_EQ(ico.size(), 6 + 16 + image);
    EXPECT_EQ(U16(ico, 2), 1u);  // an icon, not a cursor
    EXPECT_EQ(U16(ico, 4), 1u);
    // Width 32, height 32, 16 colours and a zero byte. The length is given because the text would
    // otherwise end at that zero.
    EXPECT_EQ(ico.mid(6, 4), QByteArray("\x20\x20\x10\x00", 4));
    EXPECT_EQ(U16(ico, 12), 4u);
    EXPECT_EQ(U32(ico, 14), std::uint32_t(image));
    // The image follows the 6-byte header and the single 16-byte entry.
    EXPECT_EQ(U32(ico, 18), 22u);
    EXPECT_EQ(U32(ico, 22 + 8), 64u);  // colour rows and mask rows
    EXPECT_EQ(U16(ico, 22 + 14), 4u);
    const QImage icon = QImage::fromData(ico, "ICO");
    ASSERT_EQ(icon.size(), QSize(32, 32));
    // The mask must leave the upper corners transparent and a point inside the drawing opaque.
    EXPECT_EQ(qAlpha(icon.pixel(0, 0)), 0);
    EXPECT_EQ(qAlpha(icon.pixel(31, 0)), 0);
    EXPECT_EQ(qAlpha(icon.pixel(12, 16)), 255);
}

}  // namespace
