// Draws the ten button-kind bitmaps: 4-bit device-independent bitmaps without a file
// header, as the resource loader expects them. Each holds two images side by side: the
// figure in colour, then the same figure in grey and white for the disabled look, where
// the painter turns white into the highlight and grey into the shadow colour. Both stand
// on olive, which the painter takes from the bottom-left pixel as the transparent colour.
//
// Usage: make-kind-bitmaps FOLDER    writes FOLDER/BBCOK.dib and the nine others.

#include "Generator.h"

#include <array>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace {

// The classic 16-colour table in the order the bitmaps store it, with the letter that
// stands for each colour in the figures below.
struct Colour {
    char letter;
    std::uint8_t red, green, blue;
};
constexpr std::array<Colour, 16> kColours{{
    {'k', 0, 0, 0},       {'m', 128, 0, 0},     {'g', 0, 128, 0},     {'.', 128, 128, 0},
    {'n', 0, 0, 128},     {'p', 128, 0, 128},   {'t', 0, 128, 128},   {'s', 192, 192, 192},
    {'d', 128, 128, 128}, {'r', 255, 0, 0},     {'l', 0, 255, 0},     {'y', 255, 255, 0},
    {'b', 0, 0, 255},     {'f', 255, 0, 255},   {'a', 0, 255, 255},   {'w', 255, 255, 255},
}};

using Figure = std::vector<std::string_view>;  // rows from the top, 18 pixels each

const Figure kCheck = {
    "..................",
    "..................",
    "..................",
    "..................",
    "..............gg..",
    ".............ggg..",
    "............ggg...",
    "...........ggg....",
    "..gg......ggg.....",
    "..ggg....ggg......",
    "...ggg..ggg.......",
    "....gggggg........",
    ".....gggg.........",
    "......gg..........",
    "..................",
    "..................",
    "..................",
    "..................",
};

const Figure kCross = {
    "..................",
    "..................",
    "..................",
    "...rr........rr...",
    "...rrr......rrr...",
    "....rrr....rrr....",
    ".....rrr..rrr.....",
    "......rrrrrr......",
    ".......rrrr.......",
    ".......rrrr.......",
    "......rrrrrr......",
    ".....rrr..rrr.....",
    "....rrr....rrr....",
    "...rrr......rrr...",
    "...rr........rr...",
    "..................",
    "..................",
    "..................",
};

const Figure kQuestion = {
    "..................",
    "..................",
    "..................",
    "......tttttt......",
    ".....tttttttt.....",
    "....ttt....ttt....",
    "....ttt....ttt....",
    "..........ttt.....",
    ".........ttt......",
    "........ttt.......",
    "........tt........",
    "........tt........",
    "..................",
    "........tt........",
    "........tt........",
    "..................",
    "..................",
    "..................",
};

const Figure kNoEntry = {
    "..................",
    "..................",
    "......rrrrrr......",
    "....rrrrrrrrrr....",
    "...rrrr....rrrr...",
    "...rrrr.....rrr...",
    "..rrrrrr.....rrr..",
    "..rr..rrr.....rr..",
    "..rr...rrr....rr..",
    "..rr....rrr...rr..",
    "..rr.....rrr..rr..",
    "..rrr.....rrrrrr..",
    "...rrr.....rrrr...",
    "...rrrr....rrrr...",
    "....rrrrrrrrrr....",
    "......rrrrrr......",
    "..................",
    "..................",
};

// The door stands open towards the viewer: its leaf, hinged on the left post, is the
// only silver part, so it stays apart from the frame in the grey image too.
const Figure kDoor = {
    "..................",
    ".......ggggg......",
    ".......glllg......",
    ".......ggggg......",
    "..d...............",
    "..dssmmmmmmmmm....",
    "..dssmkkkkkkkm....",
    "..dssmkkkkkkkm....",
    "..dssmkkkkkkkm....",
    "..dssmkkkkkkkm....",
    "..dssmkkkkkkkm....",
    "..dksmkkkkkkkm....",
    "..dssmkkkkkkkm....",
    "..dssmkkkkkkkm....",
    "..dssmkkkkkkkm....",
    "..dssmkkkkkkkm....",
    "..dssmmmmmmmmm....",
    "..ds..............",
};

const Figure kRetry = {
    "..................",
    "...........g......",
    ".......gggggg.....",
    ".....ggggggggg....",
    "....gggggggggg....",
    "...gggg....gg.....",
    "...ggg.....g......",
    "..ggg........ggg..",
    "..ggg........ggg..",
    "..ggg........ggg..",
    "..ggg........ggg..",
    "......g.....ggg...",
    ".....gg....gggg...",
    "....gggggggggg....",
    "....ggggggggg.....",
    ".....gggggg.......",
    "......g...........",
    "..................",
};

const Figure kWalker = {
    "..................",
    "..........gg......",
    ".........gggg.....",
    ".........gggg.....",
    "..........gg......",
    ".........ggg......",
    "........ggggg.....",
    ".......gg.gg.g....",
    "......gg..gg..g...",
    ".....gg...gg..gg..",
    "..........gg......",
    ".........ggg......",
    "........gg.gg.....",
    ".......gg...gg....",
    "......gg.....gg...",
    ".....gg.......g...",
    "....ggg.......gg..",
    "..................",
};

// One row taller than the others: the rear mark stands up and to the right of the
// front one, which a one-pixel gap keeps apart from it.
const Figure kDoubleCheck = {
    "..................",
    "..................",
    "...............gg.",
    "..............ggg.",
    ".............ggg..",
    "............ggg...",
    "...gg......ggg....",
    "...ggg....gg......",
    "....ggg..gg..gg...",
    ".....ggggg..ggg...",
    "......ggg..ggg....",
    ".......g..ggg.....",
    ".gg......ggg......",
    ".ggg....ggg.......",
    "..ggg..ggg........",
    "...gggggg.........",
    "....gggg..........",
    ".....gg...........",
    "..................",
};

struct KindBitmap {
    const char* name;
    const Figure* figure;
};
// Yes shares the figure of OK, and Abort that of Cancel.
const std::array<KindBitmap, 10> kKindBitmaps{{
    {"BBCOK", &kCheck},     {"BBCCANCEL", &kCross},  {"BBCHELP", &kQuestion}, {"BBCYES", &kCheck},
    {"BBCNO", &kNoEntry},   {"BBCCLOSE", &kDoor},    {"BBCABORT", &kCross},   {"BBCRETRY", &kRetry},
    {"BBCIGNORE", &kWalker}, {"BBCALL", &kDoubleCheck},
}};

constexpr int kImageWidth = 18;
constexpr std::uint8_t kOlive = 3, kSilver = 7, kGrey = 8, kWhite = 15;

std::uint8_t ColourIndex(char letter)
{
    for (std::size_t i = 0; i < kColours.size(); ++i)
        if (kColours[i].letter == letter)
            return std::uint8_t(i);
    throw std::invalid_argument(std::string("unknown colour letter ") + letter);
}

using Pixels = std::vector<std::vector<std::uint8_t>>;  // rows from the top, colour indices

Pixels ColourImage(const Figure& figure)
{
    Pixels image;
    for (std::string_view row : figure) {
        if (row.size() != kImageWidth)
            throw std::invalid_argument("figure row of wrong width: " + std::string(row));
        auto& pixels = image.emplace_back();
        for (char letter : row)
            pixels.push_back(ColourIndex(letter));
    }
    return image;
}

// The disabled figure, engraved: silver and white keep their colour, every other figure
// pixel turns grey, and the background just below and right of a grey pixel turns white.
Pixels GreyImage(const Pixels& colour)
{
    auto isGrey = [](std::uint8_t c) { return c != kOlive && c != kSilver && c != kWhite; };
    Pixels grey = colour;
    for (std::size_t y = 0; y < colour.size(); ++y)
        for (std::size_t x = 0; x < colour[y].size(); ++x) {
            std::uint8_t c = colour[y][x];
            if (isGrey(c))
                grey[y][x] = kGrey;
            else if (c == kOlive && x > 0 && y > 0 && isGrey(colour[y - 1][x - 1]))
                grey[y][x] = kWhite;
        }
    return grey;
}

// Header, colour table and bottom-up rows of 36 pixels, two to a byte with the left one
// in the high half, padded to 20 bytes.
Bytes Dib(const Pixels& left, const Pixels& right)
{
    const std::uint32_t height = std::uint32_t(left.size()), rowBytes = 20;
    Bytes out;
    PutInfoHeader(out, 2 * kImageWidth, int(height), 4, rowBytes * height, 16);
    for (const Colour& c : kColours)
        out.insert(out.end(), {c.blue, c.green, c.red, 0});
    for (std::size_t y = height; y-- > 0;) {
        std::vector<std::uint8_t> row = left[y];
        row.insert(row.end(), right[y].begin(), right[y].end());
        for (std::size_t x = 0; x < row.size(); x += 2)
            out.push_back(std::uint8_t(row[x] << 4 | row[x + 1]));
        out.insert(out.end(), rowBytes - row.size() / 2, 0);
    }
    return out;
}

}  // namespace

int main(int argc, char** argv)
{
    return RunGenerator(argc, argv, "make-kind-bitmaps", [](const std::filesystem::path& folder) {
        for (const KindBitmap& kind : kKindBitmaps) {
            const Pixels colour = ColourImage(*kind.figure);
            WriteFile(folder / (std::string(kind.name) + ".dib"), Dib(colour, GreyImage(colour)));
        }
    });
}
