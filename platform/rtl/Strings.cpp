/*
 * Builds each result in a new string in one pass from left to right, leaving the input as it was.
 */
#include "Strings.h"

#include <stdexcept>

namespace {

bool IsBlankOrControl(char c)
{
    // Where char is signed, UTF-8 bytes from 0x80 up would be negative and pass for blanks without
    // the cast.
    return static_cast<unsigned char>(c) <= 32;
}

}  // namespace

std::string Trim(std::string_view text)
{
    std::size_t first = 0;
    std::size_t last = text.size();
    while (first < last && IsBlankOrControl(text[first]))
        ++first;
    while (last > first && IsBlankOrControl(text[last - 1]))
        --last;
    return std::string(text.substr(first, last - first));
}

std::string ReplaceAll(std::string_view text, std::string_view from, std::string_view to)
{
    // An empty text is found everywhere without moving the search on, so the loop below would
    // never end.
    if (from.empty())
        return std::string(text);
    std::string result;
    std::size_t start = 0;
    for (auto found = text.find(from); found != std::string_view::npos; found = text.find(from, start)) {
        result.append(text.substr(start, found - start)).append(to);
        // The search goes on after the match in the source, so inserted text is not searched:
        // "aaa" with "aa" replaced by "b" gives "ba".
        start = found + from.size();
    }
    return result.append(text.substr(start));
}

std::string Format(std::string_view pattern, std::initializer_list<std::string_view> args)
{
    std::string result;
    auto next = args.begin();
    for (std::size_t i = 0; i < pattern.size(); ++i) {
        // A "%" at the very end has no directive and is copied, as in "100%".
        const char directive = i + 1 < pattern.size() && pattern[i] == '%' ? pattern[i + 1] : '\0';
        if (directive == 's') {
            if (next == args.end())
                throw std::invalid_argument("Format: more %s than arguments in \"" + std::string(pattern) + '"');
            // The argument is copied as it is; a "%s" inside it is not filled.
            result.append(*next++);
            ++i;
        } else if (directive == '%') {
            result.push_back('%');
            ++i;
        } else {
            result.push_back(pattern[i]);
        }
    }
    return result;
}
