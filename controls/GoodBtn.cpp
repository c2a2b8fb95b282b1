/*
 * Holds the button's settings, connects it to its glyph painter and decides what a click does.
 * Apart from SetGlyph, the setters return early when nothing changes; otherwise they store the
 * value or pass it to the painter, then invalidate. Changes made directly in the painter's bitmap
 * come back through GlyphUpdated. A static initialiser registers the properties through which form
 * data reaches the button.
 */
#include "u_comp_TGoodBtn.h"

#include "ui/Application.h"
#include "ui/Form.h"
#include "ui/FormReader.h"

#include <algorithm>

TGoodBtn::TGoodBtn(TComponent* owner) : TButton(owner)
{
    Painter = std::make_unique<TButtonGlyph>();
    Painter->OnGlyphChanged = [this](TButtonGlyph* sender) { GlyphUpdated(sender); };
    DrawCanvas = std::make_unique<TCanvas>();
    // The fields are set directly because the setters would compare against values not yet
    // initialised.
    color_ = clBtnFace;
    colorFrameFocus_ = clBtnShadow;
    style_ = bsAutoDetect;
    kind_ = bkCustom;
    layout_ = blGlyphLeft;
    spacing_ = 4;
    margin_ = -1;
}

TGoodBtn::~TGoodBtn()
{
    Painter.reset();
    DrawCanvas.reset();
}

void TGoodBtn::SetColor(TColor color)
{
    if (color == color_)
        return;
    color_ = color;
    // Handing the glyph over again drops the state images, built anew in this colour.
    SetGlyph(Glyph());
    Invalidate();
}

void TGoodBtn::SetColorFrameFocus(TColor color)
{
    if (color == colorFrameFocus_)
        return;
    colorFrameFocus_ = color;
    Invalidate();
}

void TGoodBtn::SetGlyph(const TBitmap* glyph)
{
    Painter->AssignGlyph(glyph);
    // From now on Kind() turns a preset kind into bkCustom. SetKind avoids this by handing its
    // bitmap straight to the painter and clearing the flag.
    glyphChangedByUser_ = true;
    Invalidate();
}

void TGoodBtn::SetNumGlyphs(TNumGlyphs count)
{
    // Larger counts are cut to 4. A count of 0 gets through, but the painter ignores it, so it
    // only causes a repaint.
    count = std::min<TNumGlyphs>(count, 4);
    if (count == Painter->ImageCount())
        return;
    Painter->SetImageCount(count);
    Invalidate();
}

void TGoodBtn::SetMargin(int margin)
{
    // -1 stands for an automatic margin; anything lower is ignored without an error.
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

void TGoodBtn::SetLayout(TButtonLayout layout)
{
    if (layout == layout_)
        return;
    layout_ = layout;
    Invalidate();
}

void TGoodBtn::SetStyle(TButtonStyle style)
{
    if (style == style_)
        return;
    style_ = style;
    Invalidate();
}

void TGoodBtn::GlyphUpdated(TButtonGlyph*)
{
    Invalidate();
}

void TGoodBtn::PerformClick()
{
    // The stored kind decides, not the Kind reader, which could first reset it.
    if (kind_ == bkHelp) {
        // The search starts at the button itself and climbs through its parents, so the nearest
        // help context wins. If none is found, the inherited click runs as usual.
        for (TControl* control = this; control; control = control->Parent()) {
            if (control->HelpContext() != 0) {
                Application->HelpContext(control->HelpContext());
                return;
            }
        }
    } else if (kind_ == bkClose) {
        if (TCustomForm* form = ParentForm()) {
            // Closing the form replaces the inherited click; only a button without a parent form
            // falls through to it.
            form->Close();
            return;
        }
    }
    TButton::PerformClick();
}

namespace {

using namespace props;

// The constant exists for its initialiser, which registers the class during static initialisation.
const bool registered = [] {
    RegisterComponentClass<TGoodBtn>("TGoodBtn", "TButton")
        .Property("Color", ColorProperty(&TGoodBtn::SetColor))
        .Property("ColorFrameFocus", ColorProperty(&TGoodBtn::SetColorFrameFocus))
        // Picture data streams into the bitmap that the Glyph reader gives.
        .Property("Glyph.Data", [](TComponent& c, const TFormValue& v, TFormReader& r) { As<TGoodBtn>(c).Glyph()->LoadFromBmpData(Picture(v, r)); })
        .Property("Kind", EnumProperty(&TGoodBtn::SetKind, {"bkCustom", "bkOK", "bkCancel", "bkHelp", "bkYes", "bkNo",
                                                            "bkClose", "bkAbort", "bkRetry", "bkIgnore", "bkAll"}))
        .Property("Layout", EnumProperty(&TGoodBtn::SetLayout, {"blGlyphLeft", "blGlyphRight", "blGlyphTop", "blGlyphBottom"}))
        .Property("Margin", IntProperty(&TGoodBtn::SetMargin))
        .Property("NumGlyphs", [](TComponent& c, const TFormValue& v, TFormReader& r) {
            const int count = Int(v, r);
            // The range is checked while the value is still an int, since narrowing would turn 256
            // into 0. Counts from 5 to 255 pass here and are cut to 4 by SetNumGlyphs.
            if (count < 0 || count > 255)
                r.Fail(v.line, "an image count is expected");
            As<TGoodBtn>(c).SetNumGlyphs(TNumGlyphs(count));
        })
        .Property("Style", EnumProperty(&TGoodBtn::SetStyle, {"bsAutoDetect", "bsWin31", "bsNew"}))
        .Property("Spacing", IntProperty(&TGoodBtn::SetSpacing));
    return true;
}();

}  // namespace
