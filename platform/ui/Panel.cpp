/*
 * Draws a panel's bevels and keeps its docked children inside them. The setters ignore an
 * unchanged value; otherwise they store it, lay the children out again and ask for a repaint.
 * AlignRect and PaintWidget must agree on how much room the bevels take, or children would cover
 * them.
 */
#include "ui/Panel.h"

#include <QPainter>

TCustomPanel::TCustomPanel(TComponent* owner) : TWinControl(owner)
{
    SetBounds(0, 0, 185, 41);
    SetColor(clBtnFace);
}

void TCustomPanel::SetBevelOuter(TBevelCut bevel)
{
    if (bevel == bevelOuter_)
        return;
    bevelOuter_ = bevel;
    AlignControls();
    Invalidate();
}

void TCustomPanel::SetBevelInner(TBevelCut bevel)
{
    if (bevel == bevelInner_)
        return;
    bevelInner_ = bevel;
    AlignControls();
    Invalidate();
}

void TCustomPanel::SetBevelWidth(int width)
{
    if (width == bevelWidth_ || width < 1)
        return;
    bevelWidth_ = width;
    AlignControls();
    Invalidate();
}

int TCustomPanel::BevelSpace() const
{
    // Each bevel other than bvNone takes bevelWidth_ on every side: raised outside, lowered inside
    // and width 2 give 4.
    return (bevelOuter_ != bvNone ? bevelWidth_ : 0) + (bevelInner_ != bvNone ? bevelWidth_ : 0);
}

QRect TCustomPanel::AlignRect() const
{
    const int space = BevelSpace();
    return ClientRect().adjusted(space, space, -space, -space);
}

namespace {

void PaintBevel(QPainter& painter, QRect& rect, TBevelCut cut, int width)
{
    if (cut == bvNone)
        return;
    // bvSpace draws nothing but still takes its width below.
    if (cut != bvSpace) {
        const QColor light = ToQColor(clBtnHighlight), dark = ToQColor(clBtnShadow);
        const QColor topLeft = cut == bvRaised ? light : dark;
        const QColor bottomRight = cut == bvRaised ? dark : light;
        for (int i = 0; i < width; ++i) {
            const QRect r = rect.adjusted(i, i, -i, -i);
            painter.fillRect(QRect(r.left(), r.top(), r.width(), 1), topLeft);
            painter.fillRect(QRect(r.left(), r.top(), 1, r.height()), topLeft);
            painter.fillRect(QRect(r.left(), r.bottom(), r.width(), 1), bottomRight);
            painter.fillRect(QRect(r.right(), r.top(), 1, r.height()), bottomRight);
        }
    }
    // The caller's rectangle shrinks, so the inner bevel is drawn inside the outer one.
    rect.adjust(width, width, -width, -width);
}

}  // namespace

void TCustomPanel::PaintWidget(QPainter& painter)
{
    QRect rect = ClientRect();
    painter.fillRect(rect, ToQColor(Color()));
    PaintBevel(painter, rect, bevelOuter_, bevelWidth_);
    PaintBevel(painter, rect, bevelInner_, bevelWidth_);
}
