#pragma once
// An edit box: one line of text on the window colour, in a sunken frame. It selects
// all of its text when it takes the focus other than by a click into it.

#include "ui/Control.h"

class TEdit : public TWinControl {
public:
    explicit TEdit(TComponent* owner);
    const char* ClassName() const override { return "TEdit"; }

    TKeyPressEvent OnKeyPress;
    void WndProc(TMessage& message) override;

protected:
    QWidget* CreateWidget(QWidget* parentWidget) override;
    void CaptionChanged() override;
    void ColorChanged() override;

private:
    void ApplyColors();
};
