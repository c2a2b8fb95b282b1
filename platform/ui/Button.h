#pragma once
// The push button. Its click (PerformClick) is the one road of every activation: the
// mouse, the space bar, Enter while it is the active button, Escape for the cancel
// button, its caption's accelerator. Enter and Escape act only with Shift, Ctrl and
// Alt up and only while the button can take the focus.

#include "ui/Control.h"
#include "ui/Form.h"
#include "ui/NativeWidget.h"

#include <QAbstractButton>
#include <QImage>

class TButtonWidget;

class TButton : public TWinControl {
public:
    explicit TButton(TComponent* owner);
    const char* ClassName() const override { return "TButton"; }

    bool Default() const { return default_; }
    void SetDefault(bool value);
    bool Cancel() const { return cancel_; }
    void SetCancel(bool value) { cancel_ = value; }
    TModalResult ModalResult() const { return modalResult_; }
    void SetModalResult(TModalResult result) { modalResult_ = result; }
    bool WordWrap() const { return wordWrap_; }
    void SetWordWrap(bool value);
    // Whether Enter clicks this button: it has the focus, or it is the default button
    // and the focus is on no button.
    bool IsActive() const { return active_; }

    // The click: the parent form takes the button's modal result, then OnClick runs.
    virtual void PerformClick();

    void WndProc(TMessage& message) override;
    void PaintWidget(QPainter& painter) override;

protected:
    void AddOwnerDrawStyle(TCreateParams& params) override;
    QWidget* CreateWidget(QWidget* parentWidget) override;
    void CaptionChanged() override;
    // The active-look hook, called on every focus change with the new active state.
    virtual void MarkActive(bool active);
    bool OwnerDrawn() const { return (CreationParams().Style & BS_TYPEMASK) == BS_OWNERDRAW; }

private:
    // An owner-drawn button paints through CN_DRAWITEM into an image it keeps, so that
    // what a drawing leaves untouched shows what the button showed before.
    void PaintOwnerDrawn(QPainter& painter);
    QImage drawn_;

    bool default_ = false;
    bool cancel_ = false;
    bool active_ = false;
    bool wordWrap_ = false;
    TModalResult modalResult_ = mrNone;
};

// The native button: Qt's button behaviour (press, release, space bar) with the
// painting and the click handed to the control.
class TButtonWidget : public TNativeWidget<QAbstractButton> {
public:
    TButtonWidget(TControl* control, QWidget* parent);
    QSize sizeHint() const override { return size(); }
};
