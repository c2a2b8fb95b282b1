#pragma once
// TGoodBtn, the owner-drawn glyph push button: a flat face in its own colour, a
// one-pixel frame in ColorFrameFocus while it is active or focused, and a glyph picture
// beside (or under) the caption. As a button it is the platform push button: caption,
// Default, Cancel, ModalResult, keyboard and mouse, OnClick. Preset kinds bring a glyph,
// the Default and Cancel flags, a modal result and a caption.
//
//   GoodBtn.cpp        construction, properties, the click
//   GoodBtnWindow.cpp  window creation, messages, painting one draw request
//   ButtonKinds.cpp    the preset kinds and their bitmaps

#include "ButtonGlyph.h"
#include "gfx/Canvas.h"
#include "ui/Button.h"

#include <array>
#include <memory>

enum TGlyphState : std::uint8_t;
enum TButtonLayout : std::uint8_t;

enum TBitBtnWithColorKind : std::uint8_t { bkCustom, bkOK, bkCancel, bkHelp, bkYes, bkNo, bkClose, bkAbort, bkRetry,
                                           bkIgnore, bkAll };
// Kept and published; it changes nothing in the look or the behaviour.
enum TButtonStyle : std::uint8_t { bsAutoDetect, bsWin31, bsNew };

class TGoodBtn : public TButton {
public:
    explicit TGoodBtn(TComponent* owner);
    ~TGoodBtn() override;
    const char* ClassName() const override { return "TGoodBtn"; }

    // Face colour.
    TColor Color() const override { return color_; }
    void SetColor(TColor color) override;
    TColor ColorFrameFocus() const { return colorFrameFocus_; }
    void SetColorFrameFocus(TColor color);
    // The painter's own bitmap: callers change it in place and never free it.
    TBitmap* Glyph() const { return Painter->GlyphBitmap(); }
    void SetGlyph(const TBitmap* glyph);
    TBitBtnWithColorKind Kind();   // may turn a preset kind that no longer holds into bkCustom
    void SetKind(TBitBtnWithColorKind kind);
    TButtonLayout Layout() const { return layout_; }
    void SetLayout(TButtonLayout layout);
    int Margin() const { return margin_; }
    void SetMargin(int margin);
    TNumGlyphs NumGlyphs() const { return Painter->ImageCount(); }
    void SetNumGlyphs(TNumGlyphs count);
    TButtonStyle Style() const { return style_; }
    void SetStyle(TButtonStyle style);
    int Spacing() const { return spacing_; }
    void SetSpacing(int spacing);

    // Storage tests: a preset kind that still holds is stored as its kind alone.
    bool KindIsCustom();
    bool CaptionIsOwn() const;
    // Whether a form writer would store one of the properties this class declares (its
    // storage test, then its default); false for any other name.
    bool IsStored(const std::string& property);

    void PerformClick() override;
    void GlyphUpdated(TButtonGlyph* sender);

    void WndProc(TMessage& message) override;
    HPALETTE GlyphPalette() override;
    void PaintButton(const DRAWITEMSTRUCT& request);

    bool ActiveLook() const { return activeLook_; }
    bool GlyphChangedByUser() const { return glyphChangedByUser_; }
    TBitBtnWithColorKind StoredKind() const { return kind_; }
    TButtonGlyph& GlyphPainter() { return *Painter; }

protected:
    void MakeHandle() override;
    void AddOwnerDrawStyle(TCreateParams& params) override;
    void MarkActive(bool active) override;

private:
    std::unique_ptr<TCanvas> DrawCanvas;
    TColor color_;
    std::unique_ptr<TButtonGlyph> Painter;
    TButtonStyle style_;
    TBitBtnWithColorKind kind_;
    TButtonLayout layout_;
    int spacing_;
    int margin_;
    bool activeLook_ = false;
    bool glyphChangedByUser_ = false;
    TColor colorFrameFocus_;
};

// The bitmap of a preset kind, loaded from the resources at its first use and shared
// by every button of that kind; the cache keeps it until FreeKindBitmaps.
TBitmap* KindBitmap(TBitBtnWithColorKind kind);
void FreeKindBitmaps();
extern std::array<TBitmap*, 11> KindBitmaps;
extern const std::array<const char*, 11> KindBitmapNames;
extern const std::array<std::uint16_t, 11> KindCaptionIds;
extern const std::array<int, 11> KindModalResults;
