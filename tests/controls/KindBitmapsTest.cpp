// The ten button-kind bitmaps: what tools/make-kind-bitmaps draws today, laid out as the
// bitmap loader reads them, and embedded under their resource names.
#include <gtest/gtest.h>

#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include <cstdint>
#include <ostream>
#include <string>

namespace {

// Checks the committed button-kind bitmaps against the generator's output, against the embedded
// resources and against the layout and colours expected of them. The committed file is the
// reference in each test, and its size is asserted first, because the helpers index into the bytes
// without a check of their own. The enumerators are the four-bit values stored in the pixels, so
// their order has to follow the colour table.
enum ColourIndex : int { kBlack, kMaroon, kGreen, kOlive, kNavy, kPurple, kTeal, kSilver, kGrey, kRed,
                         kLime, kYellow, kBlue, kFuchsia, kAqua, kWhite };

struct KindCase {
    const char* name;
    int height;
    int figureColour;    // a colour the colour figure must show
    const char* sameAs;  // the bitmap it repeats byte for byte, if any
    bool greyHasSilver;  // the door's leaf keeps its silver when disabled
};
// BBCYES and BBCABORT are copies of BBCOK and BBCCANCEL, so a redrawn original needs its copy
// redrawn too. BBCALL alone is 19 rows high.
const KindCase kKinds[] = {
    {"BBCOK", 18, kGreen, nullptr, false},     {"BBCCANCEL", 18, kRed, nullptr, false},
    {"BBCHELP", 18, kTeal, nullptr, false},    {"BBCYES", 18, kGreen, "BBCOK", false},
    {"BBCNO", 18, kRed, nullptr, false},       {"BBCCLOSE", 18, kGreen, nullptr, true},
    {"BBCABORT", 18, kRed, "BBCCANCEL", false}, {"BBCRETRY", 18, kGreen, nullptr, false},
    {"BBCIGNORE", 18, kGreen, nullptr, false}, {"BBCALL", 19, kGreen, nullptr, false},
};

void PrintTo(const KindCase& kind, std::ostream* out) { *out << kind.name; }

// The 40-byte header is followed by 16 colours of 4 bytes, so the pixels start at 104. A row of 36
// pixels at four bits takes 18 bytes and is padded to 20, a multiple of four.
constexpr int kHeaderAndTable = 40 + 64, kRowBytes = 20;

// A file that cannot be opened reads as empty. Two empty results would compare equal, which is why
// callers assert the committed size first.
QByteArray ReadAll(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The generator runs once per test program, into a folder of its own.
QString GeneratedFolder()
{
    // The folder must be declared before the run that draws into it. Both are static, so later
    // calls reuse the files, and the folder is removed when the program ends.
    static QTemporaryDir folder;
    // QProcess::execute returns a negative number when the program crashes or cannot start, so
    // these count as not drawn too.
    static const bool drawn = QProcess::execute(MAKE_KIND_BITMAPS, {folder.path()}) == 0;
    EXPECT_TRUE(drawn) << MAKE_KIND_BITMAPS;
    return folder.path() + "/";
}

QByteArray Committed(const std::string& name)
{
    return ReadAll(QString::fromStdString(PELODIX_SOURCE_DIR "/controls/res/" + name + ".dib"));
}

std::uint32_t U32(const QByteArray& bytes, int at)
{
    // Little-endian: the highest byte is taken first, so 28 00 00 00 gives 40. The cast to an
    // unsigned byte keeps values from 80 hex up from being sign-extended.
    std::uint32_t value = 0;
    for (int i = 3; i >= 0; --i)
        value = value << 8 | std::uint8_t(bytes[at + i]);
    return value;
}

// The colour index of pixel (x, y), y counted from the top, read from the bottom-up rows.
int PixelAt(const QByteArray& dib, int height, int x, int y)
{
    // Two pixels share a byte, the left one in the high half. For x = 35, y = 17 and height 18
    // this is byte 104 + 0 + 17 = 121, low half.
    const auto byte = std::uint8_t(dib[kHeaderAndTable + (height - 1 - y) * kRowBytes + x / 2]);
    return x % 2 == 0 ? byte >> 4 : byte & 0x0F;
}

class KindBitmap : public ::testing::TestWithParam<KindCase> {};

TEST_P(KindBitmap, isWhatTheGeneratorDrawsAndIsEmbeddedUnderItsName)
{
    const KindCase& kind = GetParam();
    const QByteArray committed = Committed(kind.name);
    ASSERT_EQ(committed.size(), kHeaderAndTable + kRowBytes * kind.height);
    EXPECT_EQ(ReadAll(GeneratedFolder() + kind.name + ".dib"), committed);
    // The resource path carries the bare name, without the .dib ending of the file.
    EXPECT_EQ(ReadAll(QString(":/bitmaps/") + kind.name), committed);
    if (kind.sameAs)
        EXPECT_EQ(committed, Committed(kind.sameAs));
}

TEST_P(KindBitmap, hasTheFourBitHeaderAndTheClassicColourTable)
{
    const KindCase& kind = GetParam();
    const QByteArray dib = Committed(kind.name);
    ASSERT_EQ(dib.size(), kHeaderAndTable + kRowBytes * kind.height);
    // For 18 rows the image size is 20 * 18 = 360, padding included.
    const std::uint32_t height = std::uint32_t(kind.height), imageSize = kRowBytes * height;
    EXPECT_EQ(U32(dib, 0), 40u);
    EXPECT_EQ(U32(dib, 4), 36u);
    EXPECT_EQ(U32(dib, 8), height);  // positive: bottom-up
    // Two 16-bit fields are read here as one number, the planes in the low half and the bits per
    // pixel in the high half.
    EXPECT_EQ(U32(dib, 12), 1u | 4u << 16);  // one plane, four bits per pixel
    const std::uint32_t rest[] = {0, imageSize, 0, 0, 16, 0};
    for (int i = 0; i < 6; ++i)
        EXPECT_EQ(U32(dib, 16 + 4 * i), rest[i]) << "field at " << 16 + 4 * i;
    const QByteArray table = QByteArray::fromHex(
        "00000000000080000080000000808000800000008000800080800000c0c0c000"
        "808080000000ff0000ff000000ffff00ff000000ff00ff00ffff0000ffffff00");
    EXPECT_EQ(dib.mid(40, 64), table);
}

TEST_P(KindBitmap, showsTheFigureInColourThenInGreyOnOlive)
{
    const KindCase& kind = GetParam();
    const QByteArray dib = Committed(kind.name);
    ASSERT_EQ(dib.size(), kHeaderAndTable + kRowBytes * kind.height);
    const int bottom = kind.height - 1;
    // The four corners of both 18-pixel halves, colour and grey.
    for (int x : {0, 17, 18, 35})
        for (int y : {0, bottom})
            EXPECT_EQ(PixelAt(dib, kind.height, x, y), kOlive) << x << "," << y;
    bool figureColour = false, silver = false;
    for (int y = 0; y < kind.height; ++y) {
        // Here y counts stored rows, from the bottom; as all rows are visited, the direction makes
        // no difference.
        EXPECT_EQ(dib.mid(kHeaderAndTable + y * kRowBytes + 18, 2), QByteArray(2, 0)) << "padding";
        for (int x = 0; x < 18; ++x) {
            const int colour = PixelAt(dib, kind.height, x, y), grey = PixelAt(dib, kind.height, x + 18, y);
            figureColour = figureColour || colour == kind.figureColour;
            silver = silver || grey == kSilver;
            EXPECT_TRUE(grey == kOlive || grey == kGrey || grey == kWhite || (kind.greyHasSilver && grey == kSilver))
                << x << "," << y << ": " << grey;
            // Checked one way only: grey pixels may also lie where the colour half is olive.
            if (colour != kOlive)
                EXPECT_NE(grey, kOlive) << "the grey figure keeps the shape, at " << x << "," << y;
        }
    }
    EXPECT_TRUE(figureColour);
    // Compares both ways: BBCCLOSE must show silver in its grey half, and the others must not.
    EXPECT_EQ(silver, kind.greyHasSilver);
}

INSTANTIATE_TEST_SUITE_P(TenKinds, KindBitmap, ::testing::ValuesIn(kKinds),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
