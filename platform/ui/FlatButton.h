#pragma once
// The flat browse button: a caption on its parent's colour, framed while the mouse is
// over it. It is no tab stop and takes the focus only from the mouse; its click sets
// the form's modal result to its own (0) before OnClick runs.

#include "ui/Control.h"

// Where the (unused) glyph goes against the caption; form data names them blGlyphLeft...
enum class TFlatLayout : std::uint8_t { GlyphLeft, GlyphRight, GlyphTop, GlyphBottom };

class TFlatButton : public TWinControl {
public:
    explicit TFlatButton(TComponent* owner);
    const char* ClassName() const override { return "TFlatButton"; }

    TFlatLayout Layout() const { return layout_; }
    void SetLayout(TFlatLayout layout);
    int Margin() const { return margin_; }
    void SetMargin(int margin);
    int ModalResult() const { return modalResult_; }
    void SetModalResult(int result) { modalResult_ = result; }

    void Click() override;
    void WndProc(TMessage& message) override;
    void PaintWidget(QPainter& painter) override;

protected:
    QWidget* CreateWidget(QWidget* parentWidget) override;

private:
    TFlatLayout layout_ = TFlatLayout::GlyphLeft;
    int margin_ = -1;
    int modalResult_ = 0;
};
