/*
 * Keeps one table of component classes, keyed by name without regard to case, and resolves a
 * property's setter through the chain of bases. RegisterClass fills the table and returns the
 * entry for chained Property calls; FindClass and FindProperty read it. Bases are linked by name
 * and looked up during the search, so a class may be registered before its base.
 */
#include "ui/ClassRegistry.h"

#include <algorithm>
#include <cctype>

bool TCaseless::operator()(const std::string& a, const std::string& b) const
{
    return std::lexicographical_compare(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) {
        return std::tolower(static_cast<unsigned char>(x)) < std::tolower(static_cast<unsigned char>(y));
    });
}

namespace {

std::map<std::string, TClassInfo, TCaseless>& Classes()
{
    // Built on first use, so static initialisers in other units can register classes in whatever
    // order they run.
    static std::map<std::string, TClassInfo, TCaseless> classes;
    return classes;
}

}  // namespace

TClassInfo& TClassInfo::Property(const std::string& name, TPropertySetter setter)
{
    properties_[name] = std::move(setter);
    return *this;
}

const TPropertySetter* TClassInfo::FindProperty(const std::string& name) const
{
    for (const TClassInfo* info = this; info; info = FindClass(info->baseName_)) {
        const auto found = info->properties_.find(name);
        if (found != info->properties_.end())
            return &found->second;
        if (info->baseName_.empty())
            break;
    }
    return nullptr;
}

TClassInfo& RegisterClass(const std::string& name, const std::string& baseName,
                          std::function<TComponent*(TComponent*)> create)
{
    auto& classes = Classes();
    auto found = classes.find(name);
    // A repeated name keeps its first entry; the new base and factory are dropped.
    if (found == classes.end())
        found = classes.emplace(name, TClassInfo(name, baseName, std::move(create))).first;
    return found->second;
}

const TClassInfo* FindClass(const std::string& name)
{
    if (name.empty())
        return nullptr;
    const auto& classes = Classes();
    const auto found = classes.find(name);
    return found == classes.end() ? nullptr : &found->second;
}
