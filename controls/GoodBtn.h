#pragma once
// The glyph push button. For now it keeps its look's settings and behaves as the
// plain push button it derives from.

#include "ui/Button.h"

#include <QByteArray>

class TGoodBtn : public TButton {
public:
    explicit TGoodBtn(TComponent* owner);
    const char* ClassName() const override { return "TGoodBtn"; }

    TColor FaceColor() const { return color_; }
    void SetColor(TColor color) override;
    TColor ColorFrameFocus() const { return colorFrameFocus_; }
    void SetColorFrameFocus(TColor color);
    int Margin() const { return margin_; }
    void SetMargin(int margin);
    int Spacing() const { return spacing_; }
    void SetSpacing(int spacing);
    int NumGlyphs() const { return numGlyphs_; }
    void SetNumGlyphs(int count);
    void LoadGlyph(const QByteArray& data) { glyphData_ = data; Invalidate(); }

private:
    TColor color_ = clBtnFace;
    TColor colorFrameFocus_ = clBtnShadow;
    int margin_ = -1;
    int spacing_ = 4;
    int numGlyphs_ = 1;
    QByteArray glyphData_;
};
