#include "FloatConvert.h"

#include "Exceptions.h"
#include "Strings.h"

#include <QLocale>

#include <atomic>
#include <charconv>
#include <optional>
#include <string_view>
#include <system_error>

namespace {

std::atomic<char> decimalSeparator{'.'};

std::string_view StripSpaces(std::string_view text)
{
    const auto first = text.find_first_not_of(' ');
    if (first == std::string_view::npos)
        return {};
    return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

// Takes the first character of `rest` when it is one of `accepted`; gives '\0' otherwise.
char TakeOneOf(std::string_view& rest, std::string_view accepted)
{
    if (rest.empty() || accepted.find(rest.front()) == std::string_view::npos)
        return '\0';
    const char taken = rest.front();
    rest.remove_prefix(1);
    return taken;
}

// Moves the leading ASCII digits of `rest` to `out`; gives how many there were.
std::size_t TakeDigits(std::string_view& rest, std::string& out)
{
    std::size_t count = 0;
    while (count < rest.size() && rest[count] >= '0' && rest[count] <= '9')
        ++count;
    out.append(rest.substr(0, count));
    rest.remove_prefix(count);
    return count;
}

// Checks the text against the accepted form and rewrites it in the form that
// std::from_chars reads: '.' as separator, no leading '+'. from_chars is
// locale-independent, and on its own it would also take "inf", "nan" and the like,
// which the check here turns away first.
std::optional<std::string> Normalise(std::string_view text, char separator)
{
    std::string_view rest = StripSpaces(text);
    std::string out;
    if (TakeOneOf(rest, "+-") == '-')
        out.push_back('-');
    std::size_t digits = TakeDigits(rest, out);
    if (TakeOneOf(rest, std::string_view(&separator, 1)) != '\0') {
        out.push_back('.');
        digits += TakeDigits(rest, out);
    }
    if (digits == 0)
        return std::nullopt;
    if (TakeOneOf(rest, "Ee") != '\0') {
        out.push_back('e');
        if (const char sign = TakeOneOf(rest, "+-"))
            out.push_back(sign);
        if (TakeDigits(rest, out) == 0)
            return std::nullopt;
    }
    if (!rest.empty())
        return std::nullopt;
    return out;
}

std::optional<long double> Parse(std::string_view text, char separator)
{
    const auto normalised = Normalise(text, separator);
    if (!normalised)
        return std::nullopt;
    long double value = 0;
    const char* end = normalised->data() + normalised->size();
    const auto [ptr, error] = std::from_chars(normalised->data(), end, value);
    if (error != std::errc() || ptr != end)
        return std::nullopt;
    return value;
}

}  // namespace

char DecimalSeparator()
{
    return decimalSeparator.load();
}

void SetDecimalSeparator(char separator)
{
    decimalSeparator.store(separator);
}

void LoadDecimalSeparatorFromLocale()
{
    const QString point = QLocale::system().decimalPoint();
    const char16_t first = point.isEmpty() ? u'.' : point.front().unicode();
    SetDecimalSeparator(first < 0x80 ? static_cast<char>(first) : '.');
}

long double StrToFloat(const std::string& text)
{
    if (const auto value = Parse(text, DecimalSeparator()))
        return *value;
    throw EConvertError(Format("'%s' n'est pas une valeur en virgule flottante correcte", {text}));
}
