#pragma once
// A label: one line of text on its parent's colour, aligned both ways in its bounds,
// "&" marking an accelerator; with AutoSize it takes the size its text needs.

#include "ui/Control.h"

enum TAlignment : std::uint8_t { taLeftJustify, taRightJustify, taCenter };
enum TTextLayout : std::uint8_t { tlTop, tlCenter, tlBottom };

class TLabel : public TControl {
public:
    explicit TLabel(TComponent* owner);
    const char* ClassName() const override { return "TLabel"; }

    TAlignment Alignment() const { return alignment_; }
    void SetAlignment(TAlignment alignment);
    TTextLayout Layout() const { return layout_; }
    void SetLayout(TTextLayout layout);
    bool AutoSize() const { return autoSize_; }
    void SetAutoSize(bool value);
    bool ShowAccelChar() const { return showAccelChar_; }
    void SetShowAccelChar(bool value);
    bool Transparent() const { return transparent_; }
    void SetTransparent(bool value);

    void PaintWidget(QPainter& painter) override;

protected:
    void Loaded() override;
    void CaptionChanged() override;
    void WndProc(TMessage& message) override;

private:
    void AdjustBounds();

    TAlignment alignment_ = taLeftJustify;
    TTextLayout layout_ = tlTop;
    bool autoSize_ = true;
    bool showAccelChar_ = true;
    bool transparent_ = false;
};
