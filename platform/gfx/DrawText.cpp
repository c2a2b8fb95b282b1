#include "DrawText.h"

#include "PixelAccess.h"

#include <QFontMetrics>
#include <QImage>
#include <QPainter>

#include <algorithm>
#include <vector>

namespace {

// One line as it is shown: its characters without prefixes, and which of them are
// underlined.
struct ShownLine {
    QString text;
    std::vector<int> underlined;
};

ShownLine StripPrefixes(const QString& raw, bool prefixes)
{
    ShownLine line;
    if (!prefixes) {
        line.text = raw;
        return line;
    }
    for (qsizetype i = 0; i < raw.size(); ++i) {
        if (raw[i] != u'&') {
            line.text += raw[i];
            continue;
        }
        if (++i >= raw.size())
            break;  // a final "&" shows nothing
        if (raw[i] != u'&')
            line.underlined.push_back(int(line.text.size()));
        line.text += raw[i];
    }
    return line;
}

std::vector<ShownLine> SplitLines(const QString& text, unsigned format)
{
    const bool prefixes = !(format & DT_NOPREFIX);
    std::vector<ShownLine> lines;
    if (format & DT_SINGLELINE) {
        QString joined = text;
        joined.remove(u'\r');
        joined.remove(u'\n');
        lines.push_back(StripPrefixes(joined, prefixes));
        return lines;
    }
    QString current;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        if (c != u'\r' && c != u'\n') {
            current += c;
            continue;
        }
        if (c == u'\r' && i + 1 < text.size() && text[i + 1] == u'\n')
            ++i;
        lines.push_back(StripPrefixes(current, prefixes));
        current.clear();
    }
    lines.push_back(StripPrefixes(current, prefixes));
    return lines;
}

QFont AliasedFont(const QFont& font)
{
    QFont aliased = font;
    aliased.setStyleStrategy(QFont::StyleStrategy(font.styleStrategy() | QFont::NoAntialias));
    return aliased;
}

void PaintLines(QPainter& painter, const TDeviceContext& dc, const QFontMetrics& metrics,
                const std::vector<ShownLine>& lines, const TRect& rect, unsigned format)
{
    const int lineHeight = metrics.height();
    int y = rect.Top;
    if (format & DT_SINGLELINE) {
        if (format & DT_VCENTER)
            y = rect.Top + (rect.Height() - lineHeight) / 2;
        else if (format & DT_BOTTOM)
            y = rect.Bottom - lineHeight;
    }
    const QColor textColor(pixels::ToQRgb(dc.TextColor));
    for (const ShownLine& line : lines) {
        const int width = metrics.horizontalAdvance(line.text);
        int x = rect.Left;
        if (format & DT_CENTER)
            x = rect.Left + (rect.Width() - width) / 2;
        else if (format & DT_RIGHT)
            x = rect.Right - width;
        if (dc.BkMode == OPAQUE)
            painter.fillRect(QRect(x, y, width, lineHeight), QColor(pixels::ToQRgb(dc.BkColor)));
        const int baseline = y + metrics.ascent();
        painter.drawText(QPoint(x, baseline), line.text);
        for (int index : line.underlined) {
            const int left = x + metrics.horizontalAdvance(line.text.left(index));
            const int charWidth = metrics.horizontalAdvance(line.text.mid(index, 1));
            painter.fillRect(QRect(left, baseline + metrics.underlinePos(), charWidth,
                                   std::max(1, metrics.lineWidth())),
                             textColor);
        }
        y += lineHeight;
    }
}

void Paint(QImage& target, const TDeviceContext& dc, const QFont& font, const std::vector<ShownLine>& lines,
           const TRect& rect, unsigned format)
{
    // Qt paints on 32-bit pictures only: others are drawn through a copy.
    const bool direct = target.format() == QImage::Format_RGB32 || target.format() == QImage::Format_ARGB32;
    QImage canvas = direct ? QImage() : target.convertToFormat(QImage::Format_RGB32);
    QImage& surface = direct ? target : canvas;
    {
        QPainter painter(&surface);
        painter.setFont(font);
        painter.setPen(QColor(pixels::ToQRgb(dc.TextColor)));
        if (!(format & DT_NOCLIP))
            painter.setClipRect(QRect(rect.Left, rect.Top, std::max(0, rect.Width()), std::max(0, rect.Height())));
        PaintLines(painter, dc, QFontMetrics(font), lines, rect, format);
    }
    if (!direct)
        target = canvas.convertToFormat(target.format(), target.colorTable(), Qt::ThresholdDither);
}

}  // namespace

int DrawText(HDC dc, const std::string& text, int count, TRect* rect, unsigned format)
{
    if (!dc || !rect)
        return 0;
    const qsizetype length = count < 0 ? qsizetype(text.size()) : std::min<qsizetype>(count, text.size());
    if (length == 0) {
        if (format & DT_CALCRECT) {
            rect->Right = rect->Left;
            rect->Bottom = rect->Top;
        }
        return 0;
    }
    const QFont font = AliasedFont(dc->Font);
    const QFontMetrics metrics(font);
    const std::vector<ShownLine> lines = SplitLines(QString::fromUtf8(text.data(), length), format);
    const int height = metrics.height() * int(lines.size());
    if (format & DT_CALCRECT) {
        int width = 0;
        for (const ShownLine& line : lines)
            width = std::max(width, metrics.horizontalAdvance(line.text));
        rect->Right = rect->Left + width;
        rect->Bottom = rect->Top + height;
        return height;
    }
    if (dc->Target && !dc->Target->isNull())
        Paint(*dc->Target, *dc, font, lines, *rect, format);
    return height;
}
