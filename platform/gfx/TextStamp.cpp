/*
 * Turns a laid-out line of text into runs of solid pixels, so that it can be drawn again in any
 * colour by filling memory instead of shaping and painting. MakeTextStamp paints the line on two
 * spare pictures and keeps the runs only if they reproduce it exactly. Fits must approve a target
 * and position before ApplyTextStamp is called, since that function checks neither exactness nor
 * resolution and writes 32-bit pixels directly. Run positions are relative to the line's left edge
 * and baseline.
 */
#include "TextStamp.h"

#include "TextLayout.h"

#include <QFontMetrics>
#include <QGuiApplication>
#include <QPainter>

#include <algorithm>

namespace {

bool stampsEnabled = true;

constexpr QRgb Black = 0xFF000000u;
constexpr QRgb White = 0xFFFFFFFFu;
// Beyond this the painter's coordinates lose precision; such lines go to the painter.
constexpr qint64 FarCoordinate = qint64(1) << 20;

// Everything the line may paint, with room to spare around it.
QRect ExtentOf(const TTextLayout& layout, const TShownLine& line)
{
    // Letters can reach outside their advance width, so the ink's bounds are joined with the line
    // box and the underlines.
    QRect extent = QFontMetrics(layout.font).boundingRect(line.text);
    extent |= QRect(0, -layout.ascent, line.width, layout.lineHeight);
    for (const auto& [left, width] : line.underlines)
        extent |= QRect(left, layout.underlinePos, width, layout.underlineWidth);
    const int margin = layout.lineHeight + 2;
    return extent.adjusted(-margin, -margin, margin, margin);
}

QImage PaintedOn(QRgb background, QRgb pen, const TTextLayout& layout, const TShownLine& line, const QRect& extent,
                 const QImage& target)
{
    QImage spare(extent.size(), QImage::Format_RGB32);
    if (spare.isNull())
        return spare;
    // Text is sized by the resolution of the device it is painted on, so the spare picture takes
    // over the target's.
    spare.setDotsPerMeterX(target.dotsPerMeterX());
    spare.setDotsPerMeterY(target.dotsPerMeterY());
    spare.fill(background);
    QPainter painter(&spare);
    painter.setFont(layout.font);
    painter.setPen(QColor(pen));
    // Shifts the line so that the extent's top-left corner lands on pixel (0, 0); an extent
    // starting at -18 puts the line's left edge at column 18.
    PaintShownLine(painter, layout, line, -extent.left(), -extent.top());
    return spare;
}

bool OnBorder(const QImage& image, int x, int y)
{
    return x == 0 || y == 0 || x == image.width() - 1 || y == image.height() - 1;
}

// The runs that the pen set, read from the line painted white on black and black on
// white: a pixel that is neither untouched in both nor the pen in both was blended or
// depends on what lay under it, and makes the stamp inexact.
bool ReadRuns(const QImage& onBlack, const QImage& onWhite, const QRect& extent, std::vector<TTextStamp::Run>& runs)
{
    for (int y = 0; y < onBlack.height(); ++y) {
        const auto* a = reinterpret_cast<const QRgb*>(onBlack.constScanLine(y));
        const auto* b = reinterpret_cast<const QRgb*>(onWhite.constScanLine(y));
        int runStart = -1;
        for (int x = 0; x <= onBlack.width(); ++x) {
            // Grey from smoothing, such as 0xFF808080, matches neither accepted pair and so
            // rejects the whole line.
            const bool set = x < onBlack.width() && a[x] == White && b[x] == Black;
            if (x < onBlack.width() && !set && !(a[x] == Black && b[x] == White))
                return false;
            // Ink on the outermost pixels may continue beyond the picture, so the runs could be
            // incomplete.
            if (set && OnBorder(onBlack, x, y))
                return false;
            if (set && runStart < 0)
                runStart = x;
            if (!set && runStart >= 0) {
                // The right end is exclusive. With extent.left() at -18, set columns 20 to 23
                // close at x = 24 and are stored as 2 to 6.
                runs.push_back({y + extent.top(), runStart + extent.left(), x + extent.left()});
                runStart = -1;
            }
        }
    }
    return true;
}

}  // namespace

bool TTextStamp::MadeFor(const QImage& target) const
{
    return target.dotsPerMeterX() == dotsPerMeterX && target.dotsPerMeterY() == dotsPerMeterY &&
           QGuiApplication::font() == applicationFont;
}

bool TTextStamp::Fits(const QImage& target, int x, int baseline) const
{
    // Runs count device pixels, so a target with another pixel ratio is refused.
    if (!exact || target.devicePixelRatio() != 1.0 || !MadeFor(target))
        return false;
    // A line without ink, such as one of spaces, fits everywhere because there is nothing to fill.
    if (inked.isEmpty())
        return true;
    // The sums are 64-bit so that extreme positions cannot wrap into the accepted range. Ink
    // reaching one pixel left of x is refused at x = 0.
    const qint64 left = qint64(x) + inked.left();
    const qint64 top = qint64(baseline) + inked.top();
    return left >= 0 && top >= 0 && left + inked.width() < FarCoordinate && top + inked.height() < FarCoordinate;
}

TTextStamp MakeTextStamp(const TTextLayout& layout, const TShownLine& line, const QImage& target)
{
    TTextStamp stamp;
    stamp.extent = ExtentOf(layout, line);
    stamp.dotsPerMeterX = target.dotsPerMeterX();
    stamp.dotsPerMeterY = target.dotsPerMeterY();
    stamp.applicationFont = QGuiApplication::font();
    const QImage onBlack = PaintedOn(Black, White, layout, line, stamp.extent, target);
    const QImage onWhite = PaintedOn(White, Black, layout, line, stamp.extent, target);
    // A picture too large to make leaves the line to the painter.
    stamp.exact = !onBlack.isNull() && !onWhite.isNull() && ReadRuns(onBlack, onWhite, stamp.extent, stamp.runs);
    // ReadRuns may have stored some runs before it met a pixel it rejects.
    if (!stamp.exact)
        stamp.runs.clear();
    for (const TTextStamp::Run& run : stamp.runs)
        stamp.inked |= QRect(run.left, run.dy, run.right - run.left, 1);
    return stamp;
}

void ApplyTextStamp(QImage& target, const TTextStamp& stamp, int x, int baseline, const QRect& clip, QRgb color)
{
    // Everything written below stays inside these bounds, which keeps the fills within the image's
    // memory.
    const QRect bounds = clip & target.rect();
    if (bounds.isEmpty())
        return;
    // Detaches a shared image, so it is called once, and only when something can be drawn.
    uchar* bits = target.bits();
    const qsizetype stride = target.bytesPerLine();
    for (const TTextStamp::Run& run : stamp.runs) {
        const int y = baseline + run.dy;
        if (y < bounds.top() || y > bounds.bottom())
            continue;
        const int left = std::max(x + run.left, bounds.left());
        // QRect::right() is the last column inside, hence the + 1: bounds 100 wide from 0 cut a
        // run ending at 104 to 100.
        const int right = std::min(x + run.right, bounds.right() + 1);
        auto* line = reinterpret_cast<QRgb*>(bits + y * stride);
        if (left < right)
            std::fill(line + left, line + right, color);
    }
}

// Fits and ApplyTextStamp do not consult this switch; callers ask TextStampsEnabled themselves.
void SetTextStampsEnabled(bool enabled) { stampsEnabled = enabled; }
bool TextStampsEnabled() { return stampsEnabled; }
