/*
 * Turns form data text into a live form. Read drives one TFormParser over the text, and ReadObject
 * creates the components, finds the setter for each property in the class info and hands it the
 * parsed TFormValue, calling itself for nested objects. The functions in props check a value's
 * kind and convert it for those setters. Syntax and type errors go through TFormReader::Fail,
 * which throws, so code after such a check relies on its condition. Order counts: the whole text
 * is read first, then deferred references are settled, then EndLoading closes the loading state
 * that BeginLoading opened.
 */
#include "ui/FormReader.h"

#include "rtl/Exceptions.h"

#include <QFile>

#include <cctype>

namespace {

bool IsIdentStart(char c) { return std::isalpha(static_cast<unsigned char>(c)) || c == '_'; }
// The dot lets a dotted name such as Font.Color come back from Identifier as one word, which
// FindProperty then looks up whole.
bool IsIdentChar(char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '_' || c == '.'; }

// Handles codes up to 0xFFFF, a limit CodePiece enforces, so three bytes are the most needed. 233
// (0xE9) takes the middle branch and gives C3 A9; 8364 (0x20AC) takes the last and gives E2 82 AC.
void AppendUtf8(std::string& out, unsigned code)
{
    if (code < 0x80) {
        out += char(code);
    } else if (code < 0x800) {
        out += char(0xC0 | (code >> 6));
        out += char(0x80 | (code & 0x3F));
    } else {
        out += char(0xE0 | (code >> 12));
        out += char(0x80 | ((code >> 6) & 0x3F));
        out += char(0x80 | (code & 0x3F));
    }
}

// Reads form data text token by token, keeping count of lines.
class TFormParser {
public:
    TFormParser(const std::string& text, TFormReader& reader) : text_(text), reader_(reader) {}

    int Line() const { return line_; }

    // The one place that counts lines. The other readers never step over a newline themselves,
    // which keeps line_ right for error messages.
    void SkipBlanks()
    {
        while (pos_ < text_.size()) {
            const char c = text_[pos_];
            if (c == '\n')
                ++line_;
            if (!std::isspace(static_cast<unsigned char>(c)))
                break;
            ++pos_;
        }
    }

    // Moves past blanks before it answers, so a call to Line() right after it gives the line of
    // the next token.
    bool AtEnd()
    {
        SkipBlanks();
        return pos_ >= text_.size();
    }

    // Gives '\0' at the end of the text. No token starts with it, so the callers' own checks also
    // catch text that breaks off.
    char Peek()
    {
        SkipBlanks();
        return pos_ < text_.size() ? text_[pos_] : '\0';
    }

    void Expect(char c)
    {
        if (Peek() != c)
            reader_.Fail(line_, std::string("'") + c + "' expected");
        ++pos_;
    }

    std::string Identifier()
    {
        if (!IsIdentStart(Peek()))
            reader_.Fail(line_, "a name is expected");
        const std::size_t start = pos_;
        while (pos_ < text_.size() && IsIdentChar(text_[pos_]))
            ++pos_;
        return text_.substr(start, pos_ - start);
    }

    TFormValue Value()
    {
        TFormValue value;
        const char c = Peek();
        // Taken after Peek has skipped blanks and before the value is read, so a value spread over
        // several lines is reported at its first.
        value.line = line_;
        if (c == '\'' || c == '#') {
            value.kind = TFormValue::String;
            value.text = StringValue();
        } else if (c == '-' || c == '+' || std::isdigit(static_cast<unsigned char>(c))) {
            value.kind = TFormValue::Integer;
            value.integer = IntegerValue();
        } else if (c == '[') {
            value.kind = TFormValue::Set;
            value.items = SetValue();
        } else if (c == '(') {
            value.kind = TFormValue::StringList;
            value.items = ListValue();
        } else if (c == '{') {
            value.kind = TFormValue::Binary;
            value.data = BinaryValue();
        } else if (c == '@') {
            ++pos_;
            value.kind = TFormValue::Resource;
            // StringValue looks at the current character without skipping blanks, so a gap after
            // '@' has to be passed here.
            Peek();
            value.text = StringValue();
        } else if (IsIdentStart(c)) {
            value.kind = TFormValue::Identifier;
            value.text = Identifier();
        } else {
            reader_.Fail(line_, "a value is expected");
        }
        return value;
    }

private:
    // Quoted pieces and #codes that touch each other form one string; "+" joins it
    // with the next piece, also across lines.
    std::string StringValue()
    {
        std::string out;
        bool piece = true;
        while (piece) {
            const char c = pos_ < text_.size() ? text_[pos_] : '\0';
            if (c == '\'')
                QuotedPiece(out);
            else if (c == '#')
                CodePiece(out);
            else
                reader_.Fail(line_, "a string is expected");
            // Looked at before blanks are skipped: 'a'#66 is one string, aB, while 'a' 'b' in a
            // list stays two items. Only a "+" is sought beyond blanks.
            const char next = pos_ < text_.size() ? text_[pos_] : '\0';
            piece = next == '\'' || next == '#';
            if (!piece && Peek() == '+') {
                ++pos_;
                Peek();
                piece = true;
            }
        }
        return out;
    }

    // Starts on the opening quote and stops after the closing one. A doubled quote stands for one
    // quote character, so 'It''s' gives It's.
    void QuotedPiece(std::string& out)
    {
        ++pos_;
        for (;;) {
            if (pos_ >= text_.size() || text_[pos_] == '\n')
                reader_.Fail(line_, "unterminated string");
            if (text_[pos_] == '\'') {
                if (pos_ + 1 < text_.size() && text_[pos_ + 1] == '\'') {
                    out += '\'';
                    pos_ += 2;
                    continue;
                }
                ++pos_;
                return;
            }
            out += text_[pos_++];
        }
    }

    void CodePiece(std::string& out)
    {
        ++pos_;
        const std::size_t start = pos_;
        while (pos_ < text_.size() && std::isdigit(static_cast<unsigned char>(text_[pos_])))
            ++pos_;
        // At most five digits, leading zeros included, so stoul cannot overflow. 70000 passes here
        // and fails the range check below.
        if (start == pos_ || pos_ - start > 5)
            reader_.Fail(line_, "a character code is expected");
        const unsigned long code = std::stoul(text_.substr(start, pos_ - start));
        if (code > 0xFFFF)
            reader_.Fail(line_, "character code out of range");
        AppendUtf8(out, unsigned(code));
    }

    // A sign must touch its digits. Reading stops at the first character that is no digit: 1.5
    // gives 1, and the dot then fails as the start of the next token.
    long long IntegerValue()
    {
        const std::size_t start = pos_;
        if (text_[pos_] == '-' || text_[pos_] == '+')
            ++pos_;
        const std::size_t digits = pos_;
        while (pos_ < text_.size() && std::isdigit(static_cast<unsigned char>(text_[pos_])))
            ++pos_;
        if (digits == pos_)
            reader_.Fail(line_, "a number is expected");
        return std::stoll(text_.substr(start, pos_ - start));
    }

    std::vector<std::string> SetValue()
    {
        Expect('[');
        std::vector<std::string> items;
        // An empty [] gives no items. A comma is required before each item but the first, so [a,]
        // fails in Identifier on the closing bracket.
        while (Peek() != ']') {
            if (!items.empty())
                Expect(',');
            items.push_back(Identifier());
        }
        ++pos_;
        return items;
    }

    std::vector<std::string> ListValue()
    {
        Expect('(');
        std::vector<std::string> items;
        // Items follow one another without commas. Numbers are stored as plain decimal text, so +5
        // becomes "5".
        while (Peek() != ')') {
            const char c = Peek();
            if (c == '\'' || c == '#')
                items.push_back(StringValue());
            else if (c == '-' || c == '+' || std::isdigit(static_cast<unsigned char>(c)))
                items.push_back(std::to_string(IntegerValue()));
            else
                reader_.Fail(line_, "a string or a number is expected");
        }
        ++pos_;
        return items;
    }

    QByteArray BinaryValue()
    {
        Expect('{');
        QByteArray hex;
        for (;;) {
            const char c = Peek();
            if (c == '}')
                break;
            // QByteArray::fromHex skips characters it does not know instead of reporting them, so
            // they must be caught before the conversion.
            if (!std::isxdigit(static_cast<unsigned char>(c)))
                reader_.Fail(line_, "binary data holds a character that is no hex digit");
            hex += c;
            ++pos_;
        }
        ++pos_;
        // Peek passes blanks between digits, even inside a byte: {4 24D} still gives the bytes 42
        // 4D. Only the total count has to be even.
        if (hex.size() % 2)
            reader_.Fail(line_, "binary data has an odd number of hex digits");
        return QByteArray::fromHex(hex);
    }

    const std::string& text_;
    TFormReader& reader_;
    std::size_t pos_ = 0;
    int line_ = 1;
};

// Reads one object, its keyword already read: creates the component (the outermost
// object is the form itself), applies its properties, then reads its nested objects.
void ReadObject(TFormParser& parser, TFormReader& reader, TComponent* parent,
                std::vector<TComponent*>& created)
{
    const std::string name = parser.Identifier();
    parser.Expect(':');
    const int classLine = parser.Line();
    const std::string className = parser.Identifier();

    TCustomForm& form = reader.Form();
    const TClassInfo* info = FindClass(className);
    TComponent* component = nullptr;
    if (!parent) {
        // Both branches reject a null info, so the property lookup below can use it unchecked.
        if (!info || className != form.ClassName())
            reader.Fail(classLine, "the form data is for " + className + ", not " + form.ClassName());
        component = &form;
    } else {
        if (!info)
            reader.Fail(classLine, "unknown class '" + className + "'");
        component = info->Create(&form);
        if (!component)
            reader.Fail(classLine, "class '" + className + "' cannot be created");
        // Loading begins before the name, parent and properties are set, so code that tests
        // IsLoading, such as TLabel::AdjustBounds, puts its work off until the component is
        // complete.
        component->BeginLoading();
        component->SetName(name);
        component->SetParentComponent(parent);
        if (!form.BindField(name, component))
            reader.Fail(classLine, "the field '" + name + "' of the form does not take a " + className);
    }
    if (!parent) {
        component->BeginLoading();
        component->SetName(name);
    }
    // Added before its children are read, so the form is at the front and parents precede
    // children. Read relies on the form's place.
    created.push_back(component);

    for (;;) {
        if (parser.AtEnd())
            reader.Fail(parser.Line(), "'end' expected");
        const int line = parser.Line();
        const std::string word = parser.Identifier();
        // Closes this object alone; after a nested object the caller's loop goes on with the
        // enclosing one. The structural words are tested before property names.
        if (word == "end")
            return;
        if (word == "object" || word == "inherited") {
            ReadObject(parser, reader, component, created);
            continue;
        }
        const TPropertySetter* setter = info->FindProperty(word);
        if (!setter)
            reader.Fail(line, "unknown property '" + word + "' of " + className);
        parser.Expect('=');
        const TFormValue value = parser.Value();
        // An EReadError from Fail already names its line and goes up unchanged. Other errors
        // raised by a setter know nothing of the text, so they are given the line of the property
        // here.
        try {
            (*setter)(*component, value, reader);
        } catch (const EReadError&) {
            throw;
        } catch (const Exception& error) {
            reader.Fail(line, error.Message());
        }
    }
}

}  // namespace

void TFormReader::Fail(int line, const std::string& message) const
{
    throw EReadError("Form data, line " + std::to_string(line) + ": " + message);
}

TComponent* TFormReader::FindComponent(const std::string& name, int line) const
{
    if (TComponent* component = form_.FindComponent(name))
        return component;
    // Fail does not return, so a caller never gets a null pointer.
    Fail(line, "unknown component '" + name + "'");
}

void TFormReader::Read(const std::string& text)
{
    TFormParser parser(text, *this);
    std::vector<TComponent*> created;
    const int line = parser.Line();
    // Empty or blank text gives an empty keyword, and so the same message as a wrong first word.
    const std::string keyword = parser.AtEnd() ? std::string() : parser.Identifier();
    if (keyword != "object" && keyword != "inherited")
        Fail(line, "'object' expected");
    ReadObject(parser, *this, nullptr, created);
    if (!parser.AtEnd())
        Fail(parser.Line(), "text after the form's 'end'");
    // Runs when all components exist but before EndLoading, so Loaded finds references already
    // set. A fixup must not call Defer: growing fixups_ would invalidate the iterators of this
    // loop.
    for (auto& fixup : fixups_)
        fixup();
    fixups_.clear();
    // The form last: its Loaded shows it once every component is complete.
    for (auto it = created.begin() + 1; it != created.end(); ++it)
        (*it)->EndLoading();
    // The list cannot be empty here, since ReadObject either adds the form or throws.
    created.front()->EndLoading();
}

void ReadFormResource(TCustomForm& form, const char* resourcePath)
{
    QFile file(QString::fromUtf8(resourcePath));
    if (!file.open(QIODevice::ReadOnly))
        throw EReadError(std::string("Form data '") + resourcePath + "' not found");
    const QByteArray text = file.readAll();
    // The temporary reader lives until Read returns, which covers the fixups that hold a reference
    // to it.
    TFormReader(form).Read(text.toStdString());
}

namespace props {

int Int(const TFormValue& value, TFormReader& reader)
{
    if (value.kind != TFormValue::Integer)
        reader.Fail(value.line, "a number is expected");
    // The parsed number is a long long, so 2147483648 is still intact here and is refused before
    // the cast to int could change it.
    if (value.integer < INT32_MIN || value.integer > INT32_MAX)
        reader.Fail(value.line, "number out of range");
    return int(value.integer);
}

bool Bool(const TFormValue& value, TFormReader& reader)
{
    // The position in the list is the value: False is 0 and True is 1.
    return Enum(value, reader, {"False", "True"}) == 1;
}

std::string String(const TFormValue& value, TFormReader& reader)
{
    if (value.kind != TFormValue::String)
        reader.Fail(value.line, "a string is expected");
    return value.text;
}

TColor Color(const TFormValue& value, TFormReader& reader)
{
    if (value.kind == TFormValue::Integer)
        return TColor(value.integer);
    TColor color = 0;
    // An identifier is looked up by ColorFromName, which fills color; any kind other than a number
    // or an identifier fails.
    if (value.kind != TFormValue::Identifier || !ColorFromName(value.text.c_str(), color))
        reader.Fail(value.line, "unknown colour '" + value.text + "'");
    return color;
}

int Enum(const TFormValue& value, TFormReader& reader, const std::vector<const char*>& names)
{
    // TCaseless is an ordering, so two names match when neither sorts before the other. The first
    // match gives the index; values of another kind fall through to Fail.
    if (value.kind == TFormValue::Identifier)
        for (std::size_t i = 0; i < names.size(); ++i)
            if (TCaseless{}(value.text, names[i]) == false && TCaseless{}(names[i], value.text) == false)
                return int(i);
    reader.Fail(value.line, "unknown value '" + value.text + "'");
}

unsigned Set(const TFormValue& value, TFormReader& reader, const std::vector<std::pair<const char*, unsigned>>& names)
{
    if (value.kind != TFormValue::Set)
        reader.Fail(value.line, "a set is expected");
    // Members are matched exactly and their bits joined: with a as 1 and b as 4, [b, a] gives 5.
    // Repeating a member changes nothing, and [] gives 0.
    unsigned bits = 0;
    for (const std::string& item : value.items) {
        bool known = false;
        for (const auto& [name, bit] : names)
            if (item == name) {
                bits |= bit;
                known = true;
            }
        if (!known)
            reader.Fail(value.line, "unknown set member '" + item + "'");
    }
    return bits;
}

std::vector<std::string> Strings(const TFormValue& value, TFormReader& reader)
{
    if (value.kind != TFormValue::StringList)
        reader.Fail(value.line, "a list of strings is expected");
    return value.items;
}

// Returns the bytes without checking their format, which is left to the receiver, as
// TPicture::LoadFromData does.
QByteArray Picture(const TFormValue& value, TFormReader& reader)
{
    if (value.kind == TFormValue::Binary)
        return value.data;
    if (value.kind != TFormValue::Resource)
        reader.Fail(value.line, "picture data is expected");
    QFile file(QString::fromStdString(value.text));
    if (!file.open(QIODevice::ReadOnly))
        reader.Fail(value.line, "picture '" + value.text + "' not found");
    return file.readAll();
}

}  // namespace props
