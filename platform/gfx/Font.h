#pragma once
// A font as form data gives it: name, height, style and colour. A height of -N asks
// for characters N pixels high. The classic desktop fonts map to metric-compatible
// ones that the install script brings.

#include "Color.h"

#include <QFont>

#include <functional>
#include <optional>
#include <string>

enum TFontStyle : unsigned { fsBold = 1, fsItalic = 2, fsUnderline = 4, fsStrikeOut = 8 };
using TFontStyles = unsigned;

constexpr int DEFAULT_CHARSET = 1;

class TFont {
public:
    std::string Name() const { return name_; }
    int Height() const { return height_; }
    TFontStyles Style() const { return style_; }
    TColor Color() const { return color_; }
    int Charset() const { return charset_; }

    void SetName(const std::string& name);
    void SetHeight(int height);
    void SetStyle(TFontStyles style);
    void SetColor(TColor color);
    void SetCharset(int charset);

    // Takes every attribute of the other font; raises OnChange once when anything differs.
    void Assign(const TFont& other);
    bool SameAs(const TFont& other) const;

    // The host font; kept until the name, height or style changes, so that repeated
    // paints hand the same font (and Qt's cached engine for it) to the drawing calls.
    QFont ToQFont() const;

    std::function<void()> OnChange;

private:
    void Changed();
    void FaceChanged();
    QFont MakeQFont() const;

    std::string name_ = "MS Sans Serif";
    int height_ = -11;
    TFontStyles style_ = 0;
    TColor color_ = clWindowText;
    int charset_ = DEFAULT_CHARSET;
    mutable std::optional<QFont> qfont_;
};

// The family that stands in for a classic font name here.
QString HostFontFamily(const std::string& name);
