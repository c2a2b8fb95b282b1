// The window side of the glyph push button: its creation, the messages it handles
// itself, and the painting of one owner-draw request.
#include "u_comp_TGoodBtn.h"

void TGoodBtn::AddOwnerDrawStyle(TCreateParams& params)
{
    TButton::AddOwnerDrawStyle(params);
    // 0x0B has bit 0 set already, so a Default button is owner-drawn just the same.
    params.Style |= BS_OWNERDRAW;
}

void TGoodBtn::MakeHandle()
{
    const TGlyphState state = Enabled() ? gsUp : gsDisabled;
    TButton::MakeHandle();
    // The first paint then finds its image built.
    Painter->StateImage(state, color_);
}

void TGoodBtn::MarkActive(bool active)
{
    if (active == activeLook_)
        return;
    activeLook_ = active;
    Repaint();
}

HPALETTE TGoodBtn::GlyphPalette()
{
    return Painter->GlyphBitmap()->Palette();
}

void TGoodBtn::WndProc(TMessage& message)
{
    switch (message.Msg) {
    case CN_MEASUREITEM: {
        auto* measure = reinterpret_cast<MEASUREITEMSTRUCT*>(message.LParam);
        measure->itemWidth = unsigned(Width());
        measure->itemHeight = unsigned(Height());
        return;
    }
    case CN_DRAWITEM:
        PaintButton(*reinterpret_cast<const DRAWITEMSTRUCT*>(message.LParam));
        return;
    case CM_FONTCHANGED:
    case CM_ENABLEDCHANGED:
        TButton::WndProc(message);
        Invalidate();
        return;
    case WM_LBUTTONDBLCLK:
        // The second press of a double click is an ordinary press: the button clicks twice.
        Perform(WM_LBUTTONDOWN, message.WParam, message.LParam);
        return;
    default:
        TButton::WndProc(message);
        return;
    }
}

namespace {

// Unbinds the canvas from the request's device context however the painting ends.
class TCanvasBinding {
public:
    TCanvasBinding(TCanvas& canvas, HDC dc) : canvas_(canvas) { canvas_.SetHandle(dc); }
    ~TCanvasBinding() { canvas_.SetHandle(nullptr); }

private:
    TCanvas& canvas_;
};

}  // namespace

void TGoodBtn::PaintButton(const DRAWITEMSTRUCT& request)
{
    TCanvasBinding binding(*DrawCanvas, request.hDC);
    TCanvas& canvas = *DrawCanvas;
    const TRect client{0, 0, Width(), Height()};
    TRect r = client;
    const bool pressed = request.itemState & ODS_SELECTED;
    const bool focused = request.itemState & ODS_FOCUS;
    const TGlyphState state = !Enabled() ? gsDisabled : pressed ? gsDown : gsUp;

    if (activeLook_ || focused) {
        canvas.Pen().SetColor(pressed ? color_ : colorFrameFocus_);
        canvas.Pen().SetWidth(1);
        canvas.Brush().SetStyle(bsClear);
        canvas.Rectangle(r);
        InflateRect(r, -1, -1);
    }
    // The face: flat in the face colour; pressed, ringed in the shadow colour inside.
    canvas.Pen().SetColor(pressed ? clBtnShadow : color_);
    canvas.Pen().SetWidth(1);
    canvas.Brush().SetColor(color_);
    canvas.Rectangle(r);
    if (!pressed)
        InflateRect(r, -1, -1);
    if (activeLook_) {
        r = client;
        InflateRect(r, -1, -1);
    }
    canvas.Font().Assign(Font());
    if (pressed)
        OffsetRect(r, 1, 1);
    const std::string caption = Caption();
    Painter->DrawContent(canvas, r, caption, layout_, margin_, spacing_, state, color_);
}
