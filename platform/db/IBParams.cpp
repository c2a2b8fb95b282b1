/*
 * Turns "name=value" lines into the byte block for an attach, and looks up single values in the
 * same lines. Both functions split lines through SplitLine, so they agree on names, but only the
 * block builder rejects malformed or unknown lines.
 */
#include "IBParams.h"

#include "rtl/Exceptions.h"

#include <ibase.h>

#include <algorithm>
#include <cctype>
#include <optional>
#include <string_view>

namespace {

struct TParamLine {
    std::string name;  // lower case, without the prefix
    std::string value;
};

// An empty line counts as blank too, since all_of is true for an empty range.
bool IsBlank(const std::string& line)
{
    return std::all_of(line.begin(), line.end(), [](unsigned char c) { return std::isspace(c); });
}

TParamLine SplitLine(const std::string& line)
{
    const auto equals = line.find('=');
    if (equals == std::string::npos)
        throw EIBClientError("Database parameter line \"" + line + "\" has no \"=\"");
    // Lowering the case comes before the prefix test, so "ISC_DPB_PASSWORD=a=b" gives the name
    // "password" and the value "a=b". Spaces are kept: "password =x" gives a name with a trailing
    // space, which the block builder rejects.
    std::string name = line.substr(0, equals);
    std::transform(name.begin(), name.end(), name.begin(), [](unsigned char c) { return char(std::tolower(c)); });
    constexpr std::string_view prefix = "isc_dpb_";
    if (name.starts_with(prefix))
        name.erase(0, prefix.size());
    return {name, line.substr(equals + 1)};
}

std::optional<char> ItemOf(const std::string& name)
{
    if (name == "user_name")
        return char(isc_dpb_user_name);
    if (name == "password")
        return char(isc_dpb_password);
    if (name == "lc_ctype")
        return char(isc_dpb_lc_ctype);
    return std::nullopt;
}

}  // namespace

std::string DatabaseParameterBlock(const std::vector<std::string>& params)
{
    std::string block(1, char(isc_dpb_version1));
    for (const std::string& line : params) {
        if (IsBlank(line))
            continue;
        const TParamLine param = SplitLine(line);
        const auto item = ItemOf(param.name);
        if (!item)
            throw EIBClientError("Database parameter \"" + param.name +
                                 "\" is not supported (user_name, password, lc_ctype)");
        // The length is stored in a single byte, hence the limit of 255. For example,
        // "user_name=ab" adds four bytes: the item, 2, 'a' and 'b'.
        if (param.value.size() > 255)
            throw EIBClientError("Database parameter \"" + param.name + "\" is longer than 255 bytes");
        block += *item;
        block += char(param.value.size());
        block += param.value;
    }
    return block;
}

// The name must be given in lower case and without the prefix, because it is compared with the
// normalized one.
std::string DatabaseParameter(const std::vector<std::string>& params, const std::string& name)
{
    std::string value;
    for (const std::string& line : params) {
        // Lines without "=" are skipped beforehand because SplitLine would raise on them.
        if (IsBlank(line) || line.find('=') == std::string::npos)
            continue;
        const TParamLine param = SplitLine(line);
        if (param.name == name)
            value = param.value;
    }
    return value;
}
