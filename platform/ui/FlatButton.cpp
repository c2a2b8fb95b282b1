/*
 * Draws a button by hand on its parent's colour and turns the native click into a modal result
 * followed by OnClick. The widget supplies the pressed and hover state that PaintWidget reads, and
 * a click arrives as CN_COMMAND in WndProc. Layout and margin affect only where the caption is
 * drawn.
 */
#include "ui/FlatButton.h"

#include "ui/Button.h"
#include "ui/Form.h"

#include <QPainter>

TFlatButton::TFlatButton(TComponent* owner) : TWinControl(owner)
{
    SetBounds(0, 0, 25, 25);
    SetParentColor(true);
}

void TFlatButton::SetLayout(TFlatLayout layout)
{
    if (layout == layout_)
        return;
    layout_ = layout;
    Invalidate();
}

void TFlatButton::SetMargin(int margin)
{
    // -1 is the lowest margin accepted and also the default; smaller values are ignored.
    if (margin == margin_ || margin < -1)
        return;
    margin_ = margin;
    Invalidate();
}

QWidget* TFlatButton::CreateWidget(QWidget* parentWidget)
{
    auto* button = new TButtonWidget(this, parentWidget);
    button->setFocusPolicy(Qt::ClickFocus);
    // Makes Qt repaint when the mouse enters or leaves, which the hover frame depends on.
    button->setAttribute(Qt::WA_Hover);
    return button;
}

void TFlatButton::Click()
{
    // Set before OnClick runs, so a handler can still replace the result.
    if (TCustomForm* form = ParentForm())
        form->SetModalResult(modalResult_);
    TWinControl::Click();
}

void TFlatButton::WndProc(TMessage& message)
{
    if (message.Msg == CN_COMMAND && message.WParam == BN_CLICKED) {
        Click();
        return;
    }
    TWinControl::WndProc(message);
}

void TFlatButton::PaintWidget(QPainter& painter)
{
    // The cast relies on CreateWidget having made a button widget.
    auto* button = static_cast<QAbstractButton*>(widget_.data());
    const QRect rect = ClientRect();
    painter.fillRect(rect, ToQColor(Color()));
    if (button->isDown() || button->underMouse()) {
        // Pressed, the dark edge is at the top and left and the button looks sunken; under the
        // mouse the colours swap and it looks raised. QRect's right and bottom edges are
        // inclusive, so a width of 25 draws its right line at x = 24.
        const bool down = button->isDown();
        painter.setPen(ToQColor(down ? clBtnShadow : clBtnHighlight));
        painter.drawLine(rect.topLeft(), rect.topRight());
        painter.drawLine(rect.topLeft(), rect.bottomLeft());
        painter.setPen(ToQColor(down ? clBtnHighlight : clBtnShadow));
        painter.drawLine(rect.bottomLeft(), rect.bottomRight());
        painter.drawLine(rect.topRight(), rect.bottomRight());
    }
    // Without a glyph the caption stands where the glyph's side leaves it: at the
    // bottom edge for a bottom layout with no margin, centred across.
    int flags = Qt::AlignHCenter | Qt::TextSingleLine | Qt::TextShowMnemonic;
    // The default margin of -1 centres the caption vertically even for GlyphBottom; only a margin
    // of exactly 0 moves it to the bottom.
    flags |= layout_ == TFlatLayout::GlyphBottom && margin_ == 0 ? Qt::AlignBottom : Qt::AlignVCenter;
    painter.setFont(Font().ToQFont());
    painter.setPen(ToQColor(Enabled() ? Font().Color() : clGrayText));
    painter.drawText(rect.translated(button->isDown() ? 1 : 0, button->isDown() ? 1 : 0), flags,
                     QString::fromStdString(Caption()));
}
