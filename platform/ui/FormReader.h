#pragma once
// Builds a form from its form data, the text layout of nested objects:
//
//   object Name: TClass
//     Property = value
//     object Child: TChildClass ... end
//   end
//
// Components are created in the order listed, with the form as owner and the
// enclosing object as parent; properties are applied in the order listed; references
// to components listed later are settled at the end; events bind by handler name.
// Anything unknown is an error naming its line.

#include "ui/ClassRegistry.h"
#include "ui/Form.h"

#include <functional>
#include <string>
#include <vector>

class TFormReader {
public:
    explicit TFormReader(TCustomForm& form) : form_(form) {}

    // Reads form data into the form; raises EReadError naming the line of a fault.
    void Read(const std::string& text);

    TCustomForm& Form() { return form_; }
    [[noreturn]] void Fail(int line, const std::string& message) const;
    // Runs once every component exists: for references to components listed later.
    void Defer(std::function<void()> fixup) { fixups_.push_back(std::move(fixup)); }
    TComponent* FindComponent(const std::string& name, int line) const;

private:
    TCustomForm& form_;
    std::vector<std::function<void()>> fixups_;
};

// Reads the form data that a Qt resource holds into the form.
void ReadFormResource(TCustomForm& form, const char* resourcePath);

// Typed setters for property tables.
namespace props {

int Int(const TFormValue& value, TFormReader& reader);
bool Bool(const TFormValue& value, TFormReader& reader);
std::string String(const TFormValue& value, TFormReader& reader);
TColor Color(const TFormValue& value, TFormReader& reader);
// An identifier out of a list of names, numbered from 0.
int Enum(const TFormValue& value, TFormReader& reader, const std::vector<const char*>& names);
// A set of identifiers, each a bit of the given value.
unsigned Set(const TFormValue& value, TFormReader& reader, const std::vector<std::pair<const char*, unsigned>>& names);
std::vector<std::string> Strings(const TFormValue& value, TFormReader& reader);
// Picture data: binary BMP data in the form data, or an embedded resource.
QByteArray Picture(const TFormValue& value, TFormReader& reader);

template <class T>
T& As(TComponent& component) { return static_cast<T&>(component); }

// Setters of a class's plain properties, from its member writers.
template <class T>
TPropertySetter IntProperty(void (T::*set)(int))
{
    return [set](TComponent& c, const TFormValue& v, TFormReader& r) { (static_cast<T&>(c).*set)(Int(v, r)); };
}
template <class T>
TPropertySetter BoolProperty(void (T::*set)(bool))
{
    return [set](TComponent& c, const TFormValue& v, TFormReader& r) { (static_cast<T&>(c).*set)(Bool(v, r)); };
}
template <class T>
TPropertySetter StringProperty(void (T::*set)(const std::string&))
{
    return [set](TComponent& c, const TFormValue& v, TFormReader& r) { (static_cast<T&>(c).*set)(String(v, r)); };
}
template <class T>
TPropertySetter ColorProperty(void (T::*set)(TColor))
{
    return [set](TComponent& c, const TFormValue& v, TFormReader& r) { (static_cast<T&>(c).*set)(Color(v, r)); };
}
// An enumeration written by its identifiers, numbered from 0.
template <class T, class E>
TPropertySetter EnumProperty(void (T::*set)(E), std::vector<const char*> names)
{
    return [set, names](TComponent& c, const TFormValue& v, TFormReader& r) { (static_cast<T&>(c).*set)(E(Enum(v, r, names))); };
}
// A property form data carries that changes nothing when the program runs.
inline void Ignored(TComponent&, const TFormValue&, TFormReader&) {}

// A reference to another component of the form, settled once all are read.
template <class T, class Target>
TPropertySetter Reference(void (Target::*set)(T*))
{
    return [set](TComponent& component, const TFormValue& value, TFormReader& reader) {
        auto& target = static_cast<Target&>(component);
        const std::string name = value.text;
        const int line = value.line;
        if (value.kind != TFormValue::Identifier)
            reader.Fail(line, "a component name is expected");
        reader.Defer([&target, set, name, line, &reader] {
            auto* referenced = dynamic_cast<T*>(reader.FindComponent(name, line));
            if (!referenced)
                reader.Fail(line, "'" + name + "' is not a component of the right class");
            (target.*set)(referenced);
        });
    };
}

// Binds an event to the form's published handler of that name.
template <class Event, class Target>
TPropertySetter Handler(Event Target::*event)
{
    return [event](TComponent& component, const TFormValue& value, TFormReader& reader) {
        if (value.kind != TFormValue::Identifier)
            reader.Fail(value.line, "a handler name is expected");
        const TPublishedMethod* method = reader.Form().FindMethod(value.text);
        if (!method)
            reader.Fail(value.line, "unknown handler '" + value.text + "'");
        const Event* handler = std::get_if<Event>(method);
        if (!handler)
            reader.Fail(value.line, "handler '" + value.text + "' does not fit this event");
        static_cast<Target&>(component).*event = *handler;
    };
}

}  // namespace props
