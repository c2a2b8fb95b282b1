// Draws the program's artwork: the logo of the top band, the picture of the two command
// buttons and the program icon. Everything is drawn from shapes by our own pixel code,
// with a fixed 4 x 4 supersampling and no fonts, so that the files come out byte for byte
// the same on every machine; the BMP and ICO bytes are written here too, so their layout
// is exactly the one the form data and the window expect.
//
// Usage: make-artwork FOLDER    writes FOLDER/logo.bmp, FOLDER/button.bmp, FOLDER/pelodix.ico
//
// Sections: pixels and shapes; supersampled painting; the emblem; the lettering; the
// logo; the button faces; the icon; palettes; file formats; main.

#include "Generator.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

// ---- Pixels and shapes ------------------------------------------------------------

struct Rgb {
    std::uint8_t red = 0, green = 0, blue = 0;
    auto operator<=>(const Rgb&) const = default;
};

struct Image {
    int width = 0, height = 0;
    std::vector<Rgb> pixels;  // rows from the top
    Image(int w, int h, Rgb fill) : width(w), height(h), pixels(std::size_t(w * h), fill) {}
    Rgb& at(int x, int y) { return pixels[std::size_t(y * width + x)]; }
    Rgb at(int x, int y) const { return pixels[std::size_t(y * width + x)]; }
};

// A shape answers whether a point lies inside it; points are in pixels, (0, 0) being the
// top-left corner of the top-left pixel.
using Shape = std::function<bool(double x, double y)>;

Shape Box(double x0, double y0, double x1, double y1)
{
    return [=](double x, double y) { return x >= x0 && x < x1 && y >= y0 && y < y1; };
}

Shape Oval(double cx, double cy, double rx, double ry)
{
    return [=](double x, double y) {
        const double dx = (x - cx) / rx, dy = (y - cy) / ry;
        return dx * dx + dy * dy < 1.0;
    };
}

Shape Union(Shape a, Shape b) { return [=](double x, double y) { return a(x, y) || b(x, y); }; }
Shape Both(Shape a, Shape b) { return [=](double x, double y) { return a(x, y) && b(x, y); }; }
Shape Minus(Shape a, Shape b) { return [=](double x, double y) { return a(x, y) && !b(x, y); }; }

Shape OvalRing(double cx, double cy, double rx, double ry, double width)
{
    return Minus(Oval(cx, cy, rx, ry), Oval(cx, cy, rx - width, ry - width));
}

Shape RoundBox(double x0, double y0, double x1, double y1, double r)
{
    const Shape cross = Union(Box(x0 + r, y0, x1 - r, y1), Box(x0, y0 + r, x1, y1 - r));
    const Shape corners = Union(Union(Oval(x0 + r, y0 + r, r, r), Oval(x1 - r, y0 + r, r, r)),
                                Union(Oval(x0 + r, y1 - r, r, r), Oval(x1 - r, y1 - r, r, r)));
    return Union(cross, corners);
}

// A line from a to b with round ends, radius r.
Shape Stroke(double ax, double ay, double bx, double by, double r)
{
    return [=](double x, double y) {
        const double dx = bx - ax, dy = by - ay;
        const double t = std::clamp(((x - ax) * dx + (y - ay) * dy) / (dx * dx + dy * dy), 0.0, 1.0);
        const double ex = x - ax - t * dx, ey = y - ay - t * dy;
        return ex * ex + ey * ey < r * r;
    };
}

// A slanted band between two heights, cut flat at both: it leaves the top edge at
// [topX, topX + width) and reaches the bottom edge at [bottomX, bottomX + width).
Shape Slant(double topX, double bottomX, double top, double bottom, double width)
{
    return [=](double x, double y) {
        const double left = topX + (bottomX - topX) * (y - top) / (bottom - top);
        return y >= top && y < bottom && x >= left && x < left + width;
    };
}

// ---- Supersampled painting ----------------------------------------------------------

constexpr int kSamples = 4;  // per pixel and axis

Rgb Mix(Rgb a, Rgb b, double t)
{
    auto channel = [t](int from, int to) { return std::uint8_t(from + (to - from) * t + 0.5); };
    return {channel(a.red, b.red), channel(a.green, b.green), channel(a.blue, b.blue)};
}

// Paints each pixel of the columns [left, right) with the average of the colours that
// `colourAt` gives at its samples, summed as integers so no rounding order matters.
void PaintColumns(Image& image, int left, int right, const std::function<Rgb(double x, double y)>& colourAt)
{
    constexpr int n = kSamples * kSamples;
    for (int py = 0; py < image.height; ++py)
        for (int px = left; px < right; ++px) {
            int sum[3] = {0, 0, 0};
            for (int sy = 0; sy < kSamples; ++sy)
                for (int sx = 0; sx < kSamples; ++sx) {
                    const Rgb c = colourAt(px + (sx + 0.5) / kSamples, py + (sy + 0.5) / kSamples);
                    sum[0] += c.red, sum[1] += c.green, sum[2] += c.blue;
                }
            image.at(px, py) = {std::uint8_t((sum[0] + n / 2) / n), std::uint8_t((sum[1] + n / 2) / n),
                                std::uint8_t((sum[2] + n / 2) / n)};
        }
}

// ---- The emblem: a database cylinder of three discs with a gold check mark -----------
// Drawn in its own units, 36 wide and 40 high; the logo shows it at its size, the icon
// scaled down.

enum class EmblemPart { None, Body, Top, TopRim, Gap, Halo, Check };

struct EmblemPoint {
    EmblemPart part = EmblemPart::None;
    double across = 0;  // 0 at the cylinder's left edge, 1 at its right
};

constexpr double kCylLeft = 2, kCylRight = 28, kCylTop = 6, kCylBottom = 34, kCapRy = 4.5;
constexpr double kCylCx = (kCylLeft + kCylRight) / 2, kCylRx = (kCylRight - kCylLeft) / 2;

const Shape& EmblemCheck()
{
    static const Shape check = Union(Stroke(18, 28.5, 23, 33.5, 2.4), Stroke(23, 33.5, 33, 19.5, 2.4));
    return check;
}

const Shape& EmblemHalo()
{
    static const Shape halo = Union(Stroke(18, 28.5, 23, 33.5, 4.2), Stroke(23, 33.5, 33, 19.5, 4.2));
    return halo;
}

// The gap between two discs: the front half of the upper disc's lower rim.
Shape DiscGap(double rimY)
{
    return Both(Minus(Oval(kCylCx, rimY + 1.3, kCylRx, kCapRy), Oval(kCylCx, rimY, kCylRx, kCapRy)),
                Box(kCylLeft, rimY, kCylRight, rimY + kCapRy + 2));
}

EmblemPoint EmblemAt(double x, double y)
{
    static const Shape body = Union(Box(kCylLeft, kCylTop, kCylRight, kCylBottom),
                                    Oval(kCylCx, kCylBottom, kCylRx, kCapRy));
    static const Shape top = Oval(kCylCx, kCylTop, kCylRx, kCapRy);
    static const Shape topFace = Oval(kCylCx, kCylTop, kCylRx - 1.2, kCapRy - 1.0);
    static const Shape gaps = Union(DiscGap(15.5), DiscGap(25));
    const double across = (x - kCylLeft) / (kCylRight - kCylLeft);
    if (EmblemCheck()(x, y))
        return {EmblemPart::Check, across};
    if (EmblemHalo()(x, y))
        return {EmblemPart::Halo, across};
    if (top(x, y))
        return {topFace(x, y) ? EmblemPart::Top : EmblemPart::TopRim, across};
    if (gaps(x, y))
        return {EmblemPart::Gap, across};
    if (body(x, y))
        return {EmblemPart::Body, across};
    return {};
}

// ---- The lettering: "Pelodix" from strokes of one width --------------------------------

constexpr double kStem = 3.0, kLetterGap = 1.8;

struct Letter {
    Shape shape;
    double width;
};

Letter LetterAt(char c, double x, double baseline)
{
    const double xTop = baseline - 13, capTop = baseline - 19;
    const Shape bowl = OvalRing(x + 6.5, baseline - 6.5, 6.5, 6.5, kStem);
    switch (c) {
    case 'P': {
        const Shape round = Both(OvalRing(x + 5.5, capTop + 6.3, 6.5, 6.3, kStem), Box(x + 5.5, capTop, x + 13, baseline));
        const Shape bars = Union(Box(x, capTop, x + 5.5, capTop + kStem), Box(x, capTop + 9.6, x + 5.5, capTop + 12.6));
        return {Union(Box(x, capTop, x + kStem, baseline), Union(round, bars)), 12};
    }
    case 'e': {
        const Shape open = Box(x + 7.5, baseline - 5.3, x + 14, baseline - 2.9);
        return {Union(Minus(bowl, open), Box(x + 1, baseline - 7.6, x + 12, baseline - 5.3)), 13};
    }
    case 'l': return {Box(x, capTop, x + kStem, baseline), kStem};
    case 'o': return {bowl, 13};
    case 'd': return {Union(bowl, Box(x + 13 - kStem, capTop, x + 13, baseline)), 13};
    case 'i': return {Union(Box(x, xTop, x + kStem, baseline), Oval(x + 1.5, capTop + 2, 1.9, 1.9)), kStem};
    case 'x': return {Union(Slant(x, x + 8.2, xTop, baseline, 3.8), Slant(x + 8.2, x, xTop, baseline, 3.8)), 12};
    }
    throw std::invalid_argument(std::string("no letter ") + c);
}

Shape Lettering(const std::string& text, double x, double baseline)
{
    Shape all = [](double, double) { return false; };
    for (char c : text) {
        const Letter letter = LetterAt(c, x, baseline);
        all = Union(all, letter.shape);
        x += letter.width + kLetterGap;
    }
    return all;
}

// ---- The logo -------------------------------------------------------------------------

constexpr Rgb kWhite{255, 255, 255};
constexpr Rgb kInk{22, 44, 112};  // the product name, near the navy of the heading beside it

// The cylinder's shading: brightest a third of the way across, as lit from the left.
Rgb CylinderShade(double across, Rgb dark, Rgb light)
{
    const double peak = 0.32, t = std::clamp(across, 0.0, 1.0);
    const double d = (t - peak) / (t < peak ? peak : 1 - peak);
    return Mix(dark, light, 1 - d * d);
}

Rgb LogoEmblemColour(EmblemPoint p, double y)
{
    switch (p.part) {
    case EmblemPart::Body: return CylinderShade(p.across, {16, 48, 116}, {96, 160, 224});
    case EmblemPart::Top: return CylinderShade(p.across, {120, 172, 226}, {196, 224, 248});
    case EmblemPart::TopRim: return CylinderShade(p.across, {28, 70, 146}, {80, 136, 206});
    case EmblemPart::Gap:
    case EmblemPart::Halo:
    case EmblemPart::None: return kWhite;
    case EmblemPart::Check: return Mix({250, 200, 70}, {196, 132, 16}, std::clamp((y - 19) / 17, 0.0, 1.0));
    }
    return kWhite;
}

Image Logo()
{
    const Shape name = Lettering("Pelodix", 43, 32);
    Image logo(132, 48, kWhite);
    PaintColumns(logo, 0, logo.width, [&](double x, double y) {
        const EmblemPoint p = EmblemAt(x - 3, y - 4);
        if (p.part != EmblemPart::None)
            return LogoEmblemColour(p, y - 4);
        return name(x, y) ? kInk : kWhite;
    });
    return logo;
}

// ---- The button faces -------------------------------------------------------------------
// Two 92 x 24 faces: gold for the up look, grey for the disabled one. Outside the rounded
// corners lies the window colour, which the button takes as transparent. The grey face's
// rim is pure grey and its top light pure white, the two colours the disabled look turns
// into the system's shadow and highlight.

constexpr Rgb kWindowColour{243, 232, 197};
constexpr int kFaceWidth = 92, kFaceHeight = 24;

struct FaceColours {
    Rgb rim, light, top, middleHigh, middleLow, bottom;
};
constexpr FaceColours kGold{{150, 108, 24}, {255, 248, 222}, {255, 238, 176}, {252, 214, 112}, {236, 182, 58}, {206, 148, 34}};
constexpr FaceColours kGrey{{128, 128, 128}, {255, 255, 255}, {236, 236, 236}, {218, 218, 218}, {200, 200, 200}, {182, 182, 182}};

// A glassy gradient: a bright upper half over a deeper lower half.
Rgb FaceFill(const FaceColours& c, double y)
{
    const double middle = kFaceHeight / 2.0;
    if (y < middle)
        return Mix(c.top, c.middleHigh, y / middle);
    return Mix(c.middleLow, c.bottom, (y - middle) / middle);
}

void PaintFace(Image& image, int left, const FaceColours& c)
{
    const double x0 = left, x1 = left + kFaceWidth;
    const Shape outer = RoundBox(x0, 0, x1, kFaceHeight, 5);
    const Shape inner = RoundBox(x0 + 1, 1, x1 - 1, kFaceHeight - 1, 4);
    const Shape light = Box(x0 + 3, 1, x1 - 3, 2);
    PaintColumns(image, left, left + kFaceWidth, [&](double x, double y) {
        if (!outer(x, y))
            return kWindowColour;
        if (!inner(x, y))
            return c.rim;
        return light(x, y) ? c.light : FaceFill(c, y);
    });
}

Image ButtonFaces()
{
    Image faces(2 * kFaceWidth, kFaceHeight, kWindowColour);
    PaintFace(faces, 0, kGold);
    PaintFace(faces, kFaceWidth, kGrey);
    return faces;
}

// ---- The icon ---------------------------------------------------------------------------
// The emblem at 32 x 32 in the 16 classic colours, one sample per pixel, with a mask.

// The classic 16-colour table, in its usual order.
constexpr std::array<Rgb, 16> kClassicColours{{
    {0, 0, 0},       {128, 0, 0},   {0, 128, 0},   {128, 128, 0},   {0, 0, 128},   {128, 0, 128},
    {0, 128, 128},   {192, 192, 192}, {128, 128, 128}, {255, 0, 0}, {0, 255, 0},   {255, 255, 0},
    {0, 0, 255},     {255, 0, 255}, {0, 255, 255}, {255, 255, 255},
}};
enum ClassicColour : std::uint8_t { cBlack = 0, cNavy = 4, cTeal = 6, cYellow = 11, cBlue = 12, cAqua = 14, cWhite = 15 };

struct IconPixel {
    std::uint8_t colour = cBlack;
    bool transparent = true;
};

std::uint8_t IconColour(EmblemPoint p)
{
    switch (p.part) {
    case EmblemPart::Body: return p.across < 0.1 || p.across > 0.7 ? cNavy : cBlue;
    case EmblemPart::Top: return cAqua;
    case EmblemPart::TopRim: return cTeal;
    case EmblemPart::Gap:
    case EmblemPart::Halo: return cWhite;
    case EmblemPart::Check: return cYellow;
    case EmblemPart::None: break;
    }
    return cBlack;
}

constexpr int kIconSize = 32;

std::vector<IconPixel> IconPixels()
{
    constexpr double scale = 0.8, offsetX = 1.6;
    std::vector<IconPixel> pixels;
    for (int y = 0; y < kIconSize; ++y)
        for (int x = 0; x < kIconSize; ++x) {
            const EmblemPoint p = EmblemAt((x + 0.5 - offsetX) / scale, (y + 0.5) / scale);
            if (p.part == EmblemPart::None)
                pixels.push_back({});
            else
                pixels.push_back({IconColour(p), false});
        }
    return pixels;
}

// ---- Palettes ---------------------------------------------------------------------------
// An 8-bit picture needs at most so many colours. When the drawing has more, median cut
// groups them, and each group is shown in its most frequent colour, so pure colours such
// as white stay exact.

struct Indexed {
    std::vector<Rgb> palette;
    std::vector<std::uint8_t> indices;
};

using Histogram = std::vector<std::pair<Rgb, int>>;

int Channel(Rgb c, int which) { return which == 0 ? c.red : which == 1 ? c.green : c.blue; }

int WidestChannel(const Histogram& group, int& range)
{
    int best = 0;
    range = -1;
    for (int ch = 0; ch < 3; ++ch) {
        const auto [lo, hi] = std::minmax_element(group.begin(), group.end(), [ch](auto& a, auto& b) {
            return Channel(a.first, ch) < Channel(b.first, ch);
        });
        if (const int r = Channel(hi->first, ch) - Channel(lo->first, ch); r > range)
            range = r, best = ch;
    }
    return best;
}

// Splits the group with the widest channel range at its weighted median until there are
// `limit` groups or no group can be split.
std::vector<Histogram> MedianCut(Histogram all, std::size_t limit)
{
    std::vector<Histogram> groups{std::move(all)};
    while (groups.size() < limit) {
        std::size_t widest = 0;
        int widestRange = 0, widestChannel = 0;
        for (std::size_t i = 0; i < groups.size(); ++i) {
            int range;
            const int ch = WidestChannel(groups[i], range);
            if (range > widestRange)
                widest = i, widestRange = range, widestChannel = ch;
        }
        if (widestRange == 0)
            break;
        Histogram& group = groups[widest];
        std::stable_sort(group.begin(), group.end(), [ch = widestChannel](auto& a, auto& b) {
            return Channel(a.first, ch) < Channel(b.first, ch);
        });
        long total = 0, half = 0;
        for (auto& entry : group)
            total += entry.second;
        std::size_t cut = 0;
        while (cut + 2 < group.size() && (half += group[cut].second) * 2 < total)
            ++cut;
        Histogram upper(group.begin() + long(cut) + 1, group.end());
        group.resize(cut + 1);
        groups.push_back(std::move(upper));
    }
    return groups;
}

Indexed Reduce(const Image& image, std::size_t limit)
{
    std::map<Rgb, int> counts;
    for (Rgb c : image.pixels)
        ++counts[c];
    std::vector<Histogram> groups = MedianCut(Histogram(counts.begin(), counts.end()), limit);
    std::vector<std::pair<int, Rgb>> representatives;  // (count, colour) of each group's most frequent colour
    std::map<Rgb, Rgb> shownAs;
    for (const Histogram& group : groups) {
        const auto top = std::max_element(group.begin(), group.end(), [](auto& a, auto& b) { return a.second < b.second; });
        representatives.push_back({top->second, top->first});
        for (auto& entry : group)
            shownAs[entry.first] = top->first;
    }
    std::sort(representatives.begin(), representatives.end(), [](auto& a, auto& b) {
        return a.first != b.first ? a.first > b.first : a.second < b.second;
    });
    Indexed out;
    std::map<Rgb, std::uint8_t> indexOf;
    for (auto& [count, colour] : representatives) {
        indexOf[colour] = std::uint8_t(out.palette.size());
        out.palette.push_back(colour);
    }
    for (Rgb c : image.pixels)
        out.indices.push_back(indexOf[shownAs[c]]);
    out.palette.resize(limit);  // unused entries stay black
    return out;
}

// ---- File formats -------------------------------------------------------------------------

void PutPalette(Bytes& out, const std::vector<Rgb>& palette)
{
    for (Rgb c : palette)
        out.insert(out.end(), {c.blue, c.green, c.red, 0});
}

// An uncompressed 8-bit BMP file, rows bottom-up.
Bytes Bmp8(const Image& image, std::size_t paletteSize)
{
    const Indexed indexed = Reduce(image, paletteSize);
    const std::uint32_t rowBytes = (std::uint32_t(image.width) + 3) & ~3u;
    const std::uint32_t imageSize = rowBytes * std::uint32_t(image.height);
    const std::uint32_t offset = 14 + 40 + 4 * std::uint32_t(paletteSize);
    Bytes out{'B', 'M'};
    for (std::uint32_t field : {offset + imageSize, 0u, offset})
        Put32(out, field);
    PutInfoHeader(out, image.width, image.height, 8, imageSize, std::uint32_t(paletteSize));
    PutPalette(out, indexed.palette);
    for (int y = image.height; y-- > 0;) {
        const auto row = indexed.indices.begin() + long(y) * image.width;
        out.insert(out.end(), row, row + image.width);
        out.insert(out.end(), rowBytes - std::uint32_t(image.width), 0);
    }
    return out;
}

// An icon file with one 32 x 32 image in 16 colours: directory, entry, then the
// bitmap of twice the height, colour rows and mask rows both bottom-up.
Bytes Ico(const std::vector<IconPixel>& pixels)
{
    constexpr std::uint32_t colourRow = kIconSize / 2, maskRow = 4;
    constexpr std::uint32_t imageSize = (colourRow + maskRow) * kIconSize;
    constexpr std::uint32_t resourceSize = 40 + 16 * 4 + imageSize;
    Bytes out;
    for (unsigned field : {0u, 1u, 1u})
        Put16(out, field);
    out.insert(out.end(), {kIconSize, kIconSize, 16, 0});
    Put16(out, 1);
    Put16(out, 4);
    Put32(out, resourceSize);
    Put32(out, 6 + 16);
    PutInfoHeader(out, kIconSize, 2 * kIconSize, 4, imageSize, 16);
    PutPalette(out, {kClassicColours.begin(), kClassicColours.end()});
    for (int y = kIconSize; y-- > 0;)
        for (int x = 0; x < kIconSize; x += 2) {
            const IconPixel& a = pixels[std::size_t(y * kIconSize + x)];
            const IconPixel& b = pixels[std::size_t(y * kIconSize + x + 1)];
            out.push_back(std::uint8_t((a.transparent ? 0 : a.colour) << 4 | (b.transparent ? 0 : b.colour)));
        }
    for (int y = kIconSize; y-- > 0;)
        for (int x = 0; x < kIconSize; x += 8) {
            std::uint8_t bits = 0;
            for (int i = 0; i < 8; ++i)
                bits = std::uint8_t(bits << 1 | (pixels[std::size_t(y * kIconSize + x + i)].transparent ? 1 : 0));
            out.push_back(bits);
        }
    return out;
}

}  // namespace

// ---- main ---------------------------------------------------------------------------------

int main(int argc, char** argv)
{
    return RunGenerator(argc, argv, "make-artwork", [](const std::filesystem::path& folder) {
        WriteFile(folder / "logo.bmp", Bmp8(Logo(), 255));
        WriteFile(folder / "button.bmp", Bmp8(ButtonFaces(), 256));
        WriteFile(folder / "pelodix.ico", Ico(IconPixels()));
    });
}
