/*
 * Declares a panel whose two optional bevels share one width and reduce the area for docked
 * children. TCustomPanel holds the behaviour, and TPanel adds only its class name.
 */
#pragma once
// A panel: a plain window in its colour, with a bevel its children sit inside.

#include "ui/Control.h"

enum TBevelCut : std::uint8_t { bvNone, bvLowered, bvRaised, bvSpace };

class TCustomPanel : public TWinControl {
public:
    explicit TCustomPanel(TComponent* owner);
    const char* ClassName() const override { return "TCustomPanel"; }

    TBevelCut BevelOuter() const { return bevelOuter_; }
    void SetBevelOuter(TBevelCut bevel);
    TBevelCut BevelInner() const { return bevelInner_; }
    void SetBevelInner(TBevelCut bevel);
    int BevelWidth() const { return bevelWidth_; }
    void SetBevelWidth(int width);

    QRect AlignRect() const override;
    void PaintWidget(QPainter& painter) override;

private:
    int BevelSpace() const;

    // With these defaults the bevels take 1 pixel on each side.
    TBevelCut bevelOuter_ = bvRaised;
    TBevelCut bevelInner_ = bvNone;
    // Stays at least 1, because SetBevelWidth ignores smaller values.
    int bevelWidth_ = 1;
};

class TPanel : public TCustomPanel {
public:
    using TCustomPanel::TCustomPanel;
    const char* ClassName() const override { return "TPanel"; }
};
