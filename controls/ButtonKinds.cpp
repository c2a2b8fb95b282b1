// The preset kinds of the glyph push button, and the unit-wide cache of their bitmaps.
#include "u_comp_TGoodBtn.h"

#include "gfx/Resources.h"
#include "rtl/Exceptions.h"

const std::array<const char*, 11> KindBitmapNames = {
    nullptr, "BBCOK", "BBCCANCEL", "BBCHELP", "BBCYES", "BBCNO", "BBCCLOSE", "BBCABORT", "BBCRETRY", "BBCIGNORE", "BBCALL",
};
const std::array<std::uint16_t, 11> KindCaptionIds = {
    0, 61508, 61509, 61512, 61510, 61511, 61513, 61516, 61515, 61514, 61517,
};
const std::array<int, 11> KindModalResults = {
    mrNone, mrOk, mrCancel, mrNone, mrYes, mrNo, mrNone, mrAbort, mrRetry, mrIgnore, mrAll,
};

// Empty from the unit's start; freed at its end.
std::array<TBitmap*, 11> KindBitmaps = {};

namespace {

bool KindIsDefault(TBitBtnWithColorKind kind) { return kind == bkOK || kind == bkYes; }
bool KindIsCancel(TBitBtnWithColorKind kind) { return kind == bkCancel || kind == bkNo; }

std::string KindCaption(TBitBtnWithColorKind kind)
{
    return KindCaptionIds[kind] == 0 ? std::string() : LoadStringA(HInstance, KindCaptionIds[kind]);
}

// The end of the unit.
struct TKindBitmapsRelease {
    ~TKindBitmapsRelease() { FreeKindBitmaps(); }
} kindBitmapsRelease;

}  // namespace

TBitmap* KindBitmap(TBitBtnWithColorKind kind)
{
    if (!KindBitmaps[kind]) {
        KindBitmaps[kind] = new TBitmap;
        // A resource that cannot be loaded leaves the bitmap empty, and is not tried again.
        const QByteArray data = LoadBitmapA(HInstance, KindBitmapNames[kind]);
        if (!data.isEmpty()) {
            try {
                KindBitmaps[kind]->LoadFromBmpData(data);
            } catch (const Exception&) {
            }
        }
    }
    return KindBitmaps[kind];
}

void FreeKindBitmaps()
{
    for (TBitmap*& bitmap : KindBitmaps) {
        delete bitmap;
        bitmap = nullptr;
    }
}

void TGoodBtn::SetKind(TBitBtnWithColorKind kind)
{
    if (kind == kind_)
        return;
    if (kind == bkCustom) {
        kind_ = kind;
        Invalidate();
        return;
    }
    SetDefault(KindIsDefault(kind));
    SetCancel(KindIsCancel(kind));
    // A caption that form data holds is in place already, and stays.
    if (!(IsLoading() && !Caption().empty()))
        SetCaption(KindCaption(kind));
    SetModalResult(KindModalResults[kind]);
    Painter->AssignGlyph(KindBitmap(kind));
    SetNumGlyphs(2);
    glyphChangedByUser_ = false;
    kind_ = kind;
    Invalidate();
}

TBitBtnWithColorKind TGoodBtn::Kind()
{
    if (kind_ == bkCustom)
        return bkCustom;
    // The first setting that no longer matches the preset turns it into a custom button, for good.
    if (Default() != KindIsDefault(kind_) || Cancel() != KindIsCancel(kind_) ||
        ModalResult() != KindModalResults[kind_] || glyphChangedByUser_)
        kind_ = bkCustom;
    return kind_;
}

bool TGoodBtn::KindIsCustom()
{
    return Kind() == bkCustom;
}

bool TGoodBtn::CaptionIsOwn() const
{
    return Caption() != KindCaption(kind_);
}

bool TGoodBtn::IsStored(const std::string& property)
{
    if (property == "Cancel") return KindIsCustom() && Cancel();
    if (property == "Default") return KindIsCustom() && Default();
    if (property == "ModalResult") return KindIsCustom() && ModalResult() != 0;
    if (property == "NumGlyphs") return KindIsCustom() && NumGlyphs() != 1;
    if (property == "Glyph") return KindIsCustom();
    if (property == "Caption") return CaptionIsOwn();
    if (property == "Kind") return Kind() != bkCustom;
    if (property == "Layout") return Layout() != blGlyphLeft;
    if (property == "Margin") return Margin() != -1;
    if (property == "Style") return Style() != bsAutoDetect;
    if (property == "Spacing") return Spacing() != 4;
    if (property == "Color" || property == "ColorFrameFocus") return true;
    return false;
}
