/*
 * Converts text between UTF-8 and the bytes a database connection or column uses. The conversions
 * know two cases, chosen by a flag: UTF-8, which is passed through, and everything else, which is
 * treated as ISO 8859-1. MessageToUtf8 has no flag to go by and decides from the bytes themselves.
 */
#include "IBText.h"

#include "rtl/Exceptions.h"

#include <QByteArrayView>
#include <QString>

#include <algorithm>

namespace {

constexpr int csUnicodeFss = 3;
constexpr int csUtf8 = 4;

}  // namespace

bool IsUtf8CharacterSetId(int characterSetId)
{
    const int id = characterSetId & 0xFF;  // the high byte is the collation
    return id == csUtf8 || id == csUnicodeFss;
}

int BytesPerCharacter(int characterSetId)
{
    switch (characterSetId & 0xFF) {
    case csUnicodeFss: return 3;
    case csUtf8: return 4;
    // Other sets count as one byte per character, in line with their being read as ISO 8859-1.
    default: return 1;
    }
}

bool IsUtf8CharacterSetName(std::string_view name)
{
    const QString upper = QString::fromUtf8(name.data(), qsizetype(name.size())).trimmed().toUpper();
    return upper == u"UTF8" || upper == u"UTF-8" || upper == u"UNICODE_FSS";
}

std::string DatabaseTextToUtf8(std::string_view bytes, bool utf8CharacterSet)
{
    if (utf8CharacterSet)
        return std::string(bytes);
    // Each byte is the code point of the same value, so this cannot fail: 0xE9 becomes the two
    // bytes 0xC3 0xA9.
    return QString::fromLatin1(bytes.data(), qsizetype(bytes.size())).toStdString();
}

std::string Utf8ToDatabaseText(std::string_view text, bool utf8CharacterSet)
{
    const QByteArrayView view(text.data(), qsizetype(text.size()));
    // Checked before either path: the pass-through would hand on broken bytes, and fromUtf8 would
    // replace them without an error.
    if (!view.isValidUtf8())
        throw EIBClientError("The text is not valid UTF-8");
    if (utf8CharacterSet)
        return std::string(text);
    const QString unicode = QString::fromUtf8(view);
    // Characters beyond 16 bits appear here as surrogates, which are also above 0xFF and so are
    // refused. Without this test toLatin1 would lose such characters silently.
    if (std::any_of(unicode.begin(), unicode.end(), [](QChar c) { return c.unicode() > 0xFF; }))
        throw EIBClientError("The text holds a character that ISO 8859-1 cannot hold");
    return unicode.toLatin1().toStdString();
}

int DatabaseTextLength(std::string_view bytes, bool utf8CharacterSet)
{
    if (!utf8CharacterSet)
        return int(bytes.size());
    // Every character has exactly one byte that is not a continuation byte (10xxxxxx).
    return int(std::count_if(bytes.begin(), bytes.end(), [](char c) { return (c & 0xC0) != 0x80; }));
}

std::string MessageToUtf8(const std::string& message)
{
    if (QByteArrayView(message.data(), qsizetype(message.size())).isValidUtf8())
        return message;
    return DatabaseTextToUtf8(message, false);
}
