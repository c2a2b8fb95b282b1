#include "GoodBtn.h"

#include "ui/FormReader.h"

TGoodBtn::TGoodBtn(TComponent* owner) : TButton(owner) {}

void TGoodBtn::SetColor(TColor color)
{
    if (color == color_)
        return;
    color_ = color;
    Invalidate();
}

void TGoodBtn::SetColorFrameFocus(TColor color)
{
    if (color == colorFrameFocus_)
        return;
    colorFrameFocus_ = color;
    Invalidate();
}

void TGoodBtn::SetMargin(int margin)
{
    if (margin == margin_ || margin < -1)
        return;
    margin_ = margin;
    Invalidate();
}

void TGoodBtn::SetSpacing(int spacing)
{
    if (spacing == spacing_)
        return;
    spacing_ = spacing;
    Invalidate();
}

void TGoodBtn::SetNumGlyphs(int count)
{
    count = std::min(count, 4);
    if (count == numGlyphs_ || count == 0)
        return;
    numGlyphs_ = count;
    Invalidate();
}

namespace {

using namespace props;

template <class T>
T& Cast(TComponent& component) { return static_cast<T&>(component); }

const bool registered = [] {
    RegisterComponentClass<TGoodBtn>("TGoodBtn", "TButton")
        .Property("Color", [](TComponent& c, const TFormValue& v, TFormReader& r) { Cast<TGoodBtn>(c).SetColor(Color(v, r)); })
        .Property("ColorFrameFocus", [](TComponent& c, const TFormValue& v, TFormReader& r) { Cast<TGoodBtn>(c).SetColorFrameFocus(Color(v, r)); })
        .Property("Glyph.Data", [](TComponent& c, const TFormValue& v, TFormReader& r) { Cast<TGoodBtn>(c).LoadGlyph(Picture(v, r)); })
        .Property("Margin", [](TComponent& c, const TFormValue& v, TFormReader& r) { Cast<TGoodBtn>(c).SetMargin(Int(v, r)); })
        .Property("NumGlyphs", [](TComponent& c, const TFormValue& v, TFormReader& r) { Cast<TGoodBtn>(c).SetNumGlyphs(Int(v, r)); })
        .Property("Spacing", [](TComponent& c, const TFormValue& v, TFormReader& r) { Cast<TGoodBtn>(c).SetSpacing(Int(v, r)); });
    return true;
}();

}  // namespace
