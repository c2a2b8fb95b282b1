/*
 * Keeps a label's bounds fitted to its text and paints it. Changes of caption, font, auto-size and
 * accelerator display lead to AdjustBounds, which does nothing while the form data loads; Loaded
 * then fits the label once. The setters return early on an unchanged value, sparing a resize or
 * repaint.
 */
#include "ui/Label.h"

#include <QPainter>

TLabel::TLabel(TComponent* owner) : TControl(owner)
{
    SetBounds(0, 0, 65, 17);
    SetParentColor(true);
}

void TLabel::SetAlignment(TAlignment alignment)
{
    if (alignment == alignment_)
        return;
    alignment_ = alignment;
    Invalidate();
}

void TLabel::SetLayout(TTextLayout layout)
{
    if (layout == layout_)
        return;
    layout_ = layout;
    Invalidate();
}

void TLabel::SetAutoSize(bool value)
{
    if (value == autoSize_)
        return;
    autoSize_ = value;
    AdjustBounds();
}

void TLabel::SetShowAccelChar(bool value)
{
    if (value == showAccelChar_)
        return;
    showAccelChar_ = value;
    AdjustBounds();
    Invalidate();
}

void TLabel::SetTransparent(bool value)
{
    if (value == transparent_)
        return;
    transparent_ = value;
    Invalidate();
}

void TLabel::Loaded()
{
    TControl::Loaded();
    AdjustBounds();
}

void TLabel::CaptionChanged()
{
    AdjustBounds();
    Invalidate();
}

void TLabel::WndProc(TMessage& message)
{
    TControl::WndProc(message);
    // Tested after the base class has handled the message, so the text is measured last.
    if (message.Msg == CM_FONTCHANGED)
        AdjustBounds();
}

void TLabel::AdjustBounds()
{
    if (!autoSize_ || IsLoading())
        return;
    const QSize extent = TextExtent(Caption());
    // A docked label keeps the size its side gives it.
    const bool keepWidth = Align() == alTop || Align() == alBottom || Align() == alClient;
    const bool keepHeight = Align() == alLeft || Align() == alRight || Align() == alClient;
    int left = Left();
    const int width = keepWidth ? Width() : extent.width();
    // Holds the right edge still: at left 100 and width 65, text 40 wide moves left to 125, and
    // the edge stays at 165. Other alignments keep the left edge.
    if (alignment_ == taRightJustify && !keepWidth)
        left += Width() - width;
    SetBounds(left, Top(), width, keepHeight ? Height() : extent.height());
}

void TLabel::PaintWidget(QPainter& painter)
{
    const QRect rect = ClientRect();
    if (!transparent_)
        painter.fillRect(rect, ToQColor(Color()));
    int flags = Qt::TextSingleLine;
    flags |= alignment_ == taCenter ? Qt::AlignHCenter : alignment_ == taRightJustify ? Qt::AlignRight : Qt::AlignLeft;
    flags |= layout_ == tlCenter ? Qt::AlignVCenter : layout_ == tlBottom ? Qt::AlignBottom : Qt::AlignTop;
    // Without this flag Qt draws "&" as an ordinary character.
    flags |= showAccelChar_ ? Qt::TextShowMnemonic : 0;
    QString text = QString::fromStdString(Caption());
    painter.setFont(Font().ToQFont());
    painter.setPen(ToQColor(Enabled() ? Font().Color() : clGrayText));
    painter.drawText(rect, flags, text);
}
