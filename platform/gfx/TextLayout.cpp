#include "TextLayout.h"

#include "DrawText.h"

#include <QGuiApplication>
#include <QFontMetrics>
#include <QPainter>

#include <algorithm>
#include <array>
#include <memory>
#include <string>

namespace {

// A line as it is shown: its characters without prefixes, and which of them are
// underlined.
struct SplitLine {
    QString text;
    std::vector<int> underlined;
};

SplitLine StripPrefixes(const QString& raw, bool prefixes)
{
    SplitLine line;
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

std::vector<SplitLine> SplitLines(const QString& text, unsigned format)
{
    const bool prefixes = !(format & DT_NOPREFIX);
    std::vector<SplitLine> lines;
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

TShownLine Shown(const SplitLine& split, const QFontMetrics& metrics)
{
    TShownLine line;
    line.text = split.text;
    line.width = metrics.horizontalAdvance(split.text);
    for (int index : split.underlined)
        line.underlines.emplace_back(metrics.horizontalAdvance(split.text.left(index)),
                                     metrics.horizontalAdvance(split.text.mid(index, 1)));
    return line;
}

TTextLayout MakeLayout(const QFont& contextFont, std::string_view text, unsigned format)
{
    TTextLayout layout;
    layout.font = AliasedFont(contextFont);
    const QFontMetrics metrics(layout.font);
    layout.lineHeight = metrics.height();
    layout.ascent = metrics.ascent();
    layout.underlinePos = metrics.underlinePos();
    layout.underlineWidth = std::max(1, metrics.lineWidth());
    for (const SplitLine& split : SplitLines(QString::fromUtf8(text.data(), qsizetype(text.size())), format))
        layout.lines.push_back(Shown(split, metrics));
    return layout;
}

constexpr unsigned LayoutFlags = DT_SINGLELINE | DT_NOPREFIX;

struct Entry {
    QFont font;
    uint fontResolveMask = 0;
    std::string text;
    unsigned flags = 0;
    TTextLayout layout;

    bool Matches(const QFont& f, std::string_view t, unsigned fl) const
    {
        return flags == fl && text == t && font == f && fontResolveMask == f.resolveMask();
    }
};

// A few captions and labels are painted over and over; more than this many texts in turn
// only costs their layout again.
constexpr std::size_t CacheSize = 32;

struct Cache {
    std::array<std::unique_ptr<Entry>, CacheSize> entries;
    std::size_t next = 0;  // the slot replaced next, oldest first
    std::unique_ptr<TTextLayout> unkept;  // the last layout of a font that is not kept
    bool watched = false;
};

Cache cache;

void Forget()
{
    for (auto& entry : cache.entries)
        entry.reset();
    cache.unkept.reset();
}

// The fonts kept must go before the application and its font engines.
void ForgetAtExit()
{
    Forget();
    cache.watched = false;
}

// A font added or removed may change what a text measures; the application's end takes
// the fonts kept with it.
void Watch()
{
    if (cache.watched)
        return;
    qAddPostRoutine(ForgetAtExit);
    if (qGuiApp)
        QObject::connect(qGuiApp, &QGuiApplication::fontDatabaseChanged, qGuiApp, [] { Forget(); });
    cache.watched = true;
}

const TTextLayout& Remember(const QFont& font, std::string_view text, unsigned flags, TTextLayout layout)
{
    Watch();
    layout.kept = true;
    auto& slot = cache.entries[cache.next];
    cache.next = (cache.next + 1) % CacheSize;
    slot = std::make_unique<Entry>(Entry{font, font.resolveMask(), std::string(text), flags, std::move(layout)});
    return slot->layout;
}

}  // namespace

void PaintShownLine(QPainter& painter, const TTextLayout& layout, const TShownLine& line, int x, int baseline)
{
    painter.drawText(QPoint(x, baseline), line.text);
    const QColor color = painter.pen().color();
    for (const auto& [left, width] : line.underlines)
        painter.fillRect(QRect(x + left, baseline + layout.underlinePos, width, layout.underlineWidth), color);
}

const TTextLayout& TextLayoutFor(const QFont& font, std::string_view text, unsigned format)
{
    const unsigned flags = format & LayoutFlags;
    // A font sized in points lays out according to the resolution it was made for,
    // which equal fonts need not share: only fonts sized in pixels are kept.
    if (font.pixelSize() <= 0) {
        Watch();
        cache.unkept = std::make_unique<TTextLayout>(MakeLayout(font, text, format));
        return *cache.unkept;
    }
    for (const auto& entry : cache.entries)
        if (entry && entry->Matches(font, text, flags))
            return entry->layout;
    return Remember(font, text, flags, MakeLayout(font, text, format));
}
