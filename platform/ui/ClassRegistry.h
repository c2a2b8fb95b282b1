#pragma once
// The classes that form data may name, each with its property table. Each unit
// registers its own classes; a class finds the properties it inherits through its base.

#include "rtl/Component.h"

#include <QByteArray>

#include <functional>
#include <map>
#include <string>
#include <vector>

class TFormReader;

// One property value as form data writes it.
struct TFormValue {
    enum Kind { Integer, String, Identifier, Set, StringList, Binary, Resource };
    Kind kind = Integer;
    long long integer = 0;
    std::string text;                 // a string (UTF-8), an identifier, a resource name
    std::vector<std::string> items;   // a set's identifiers, a string list's lines
    QByteArray data;                  // binary data
    int line = 0;
};

using TPropertySetter = std::function<void(TComponent& target, const TFormValue& value, TFormReader& reader)>;

struct TCaseless {
    bool operator()(const std::string& a, const std::string& b) const;
};

class TClassInfo {
public:
    TClassInfo(std::string name, std::string baseName, std::function<TComponent*(TComponent*)> create)
        : name_(std::move(name)), baseName_(std::move(baseName)), create_(std::move(create)) {}

    const std::string& Name() const { return name_; }
    TComponent* Create(TComponent* owner) const { return create_ ? create_(owner) : nullptr; }
    TClassInfo& Property(const std::string& name, TPropertySetter setter);
    // The setter of a property, searched in this class and then its bases.
    const TPropertySetter* FindProperty(const std::string& name) const;

private:
    std::string name_;
    std::string baseName_;
    std::function<TComponent*(TComponent*)> create_;
    std::map<std::string, TPropertySetter, TCaseless> properties_;
};

// Registers a class; abstract bases pass no factory. Returns the class's property table.
TClassInfo& RegisterClass(const std::string& name, const std::string& baseName,
                          std::function<TComponent*(TComponent*)> create = {});
template <class T>
TClassInfo& RegisterComponentClass(const std::string& name, const std::string& baseName)
{
    return RegisterClass(name, baseName, [](TComponent* owner) -> TComponent* { return new T(owner); });
}
const TClassInfo* FindClass(const std::string& name);
