/*
 * Holds font attributes and builds the QFont for them on demand. A setter that alters the name,
 * height or style drops the built font before raising OnChange, so a handler that calls ToQFont
 * gets the new one. Colour and charset play no part in the QFont, so changing them only notifies.
 * Setting an equal value does nothing.
 */
#include "Font.h"

void TFont::Changed()
{
    if (OnChange)
        OnChange();
}

void TFont::FaceChanged()
{
    qfont_.reset();
    Changed();
}

void TFont::SetName(const std::string& name)
{
    if (name == name_)
        return;
    name_ = name;
    FaceChanged();
}

void TFont::SetHeight(int height)
{
    if (height == height_)
        return;
    height_ = height;
    FaceChanged();
}

void TFont::SetStyle(TFontStyles style)
{
    if (style == style_)
        return;
    style_ = style;
    FaceChanged();
}

void TFont::SetColor(TColor color)
{
    if (color == color_)
        return;
    color_ = color;
    Changed();
}

void TFont::SetCharset(int charset)
{
    if (charset == charset_)
        return;
    charset_ = charset;
    Changed();
}

bool TFont::SameAs(const TFont& other) const
{
    return name_ == other.name_ && height_ == other.height_ && style_ == other.style_ &&
           color_ == other.color_ && charset_ == other.charset_;
}

void TFont::Assign(const TFont& other)
{
    if (SameAs(other))
        return;
    // This test must run before the attributes are copied, while the old ones can still be
    // compared. The other font's built QFont is shared if it has one; otherwise ToQFont builds it
    // later.
    if (name_ != other.name_ || height_ != other.height_ || style_ != other.style_)
        qfont_ = other.qfont_;
    name_ = other.name_;
    height_ = other.height_;
    style_ = other.style_;
    color_ = other.color_;
    charset_ = other.charset_;
    Changed();
}

QString HostFontFamily(const std::string& name)
{
    if (name == "MS Sans Serif" || name == "Arial" || name == "Tahoma" || name == "Microsoft Sans Serif")
        return QStringLiteral("Liberation Sans");
    if (name == "Times New Roman")
        return QStringLiteral("Liberation Serif");
    if (name == "Courier New")
        return QStringLiteral("Liberation Mono");
    return QString::fromStdString(name);
}

QFont TFont::ToQFont() const
{
    if (!qfont_)
        qfont_ = MakeQFont();
    return *qfont_;
}

// The default height of -11 gives 11 pixels, as 11 would; 0 gives 13.
QFont TFont::MakeQFont() const
{
    QFont font(HostFontFamily(name_));
    // Both signs are taken as a pixel height: form data here only uses -N.
    font.setPixelSize(height_ < 0 ? -height_ : (height_ > 0 ? height_ : 13));
    font.setBold(style_ & fsBold);
    font.setItalic(style_ & fsItalic);
    font.setUnderline(style_ & fsUnderline);
    font.setStrikeOut(style_ & fsStrikeOut);
    font.setStyleStrategy(QFont::NoSubpixelAntialias);
    return font;
}
