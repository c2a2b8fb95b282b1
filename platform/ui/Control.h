#pragma once
// Controls: the visual components. A control keeps its geometry, alignment, font,
// colour, visibility and enabled state itself and pushes them to its native widget
// when it has one. Messages reach it through WndProc; Perform calls it directly.

#include "gfx/Color.h"
#include "gfx/Font.h"
#include "rtl/Component.h"
#include "ui/Messages.h"

#include <QPointer>
#include <QRect>
#include <QWidget>

#include <functional>
#include <string>
#include <vector>

class QPainter;
class TWinControl;
class TCustomForm;

enum TAlign : std::uint8_t { alNone, alTop, alBottom, alLeft, alRight, alClient, alCustom };
enum TAnchorKind : unsigned { akLeft = 1, akTop = 2, akRight = 4, akBottom = 8 };
using TAnchors = unsigned;

using TNotifyEvent = std::function<void(TComponent* sender)>;
using TKeyPressEvent = std::function<void(TComponent* sender, char& key)>;

class TControl : public TComponent {
public:
    explicit TControl(TComponent* owner);
    ~TControl() override;
    const char* ClassName() const override { return "TControl"; }

    TWinControl* Parent() const { return parent_; }
    virtual void SetParent(TWinControl* parent);
    void SetParentComponent(TComponent* parent) override;
    // The form at the top of the chain of parents, or null when the top is no form.
    TCustomForm* ParentForm() const;

    int Left() const { return bounds_.x(); }
    int Top() const { return bounds_.y(); }
    int Width() const { return bounds_.width(); }
    int Height() const { return bounds_.height(); }
    QRect BoundsRect() const { return bounds_; }
    void SetLeft(int value) { SetBounds(value, Top(), Width(), Height()); }
    void SetTop(int value) { SetBounds(Left(), value, Width(), Height()); }
    void SetWidth(int value) { SetBounds(Left(), Top(), value, Height()); }
    void SetHeight(int value) { SetBounds(Left(), Top(), Width(), value); }
    virtual void SetBounds(int left, int top, int width, int height);
    virtual int ClientWidth() const { return Width(); }
    virtual int ClientHeight() const { return Height(); }
    QRect ClientRect() const { return QRect(0, 0, ClientWidth(), ClientHeight()); }

    TAlign Align() const { return align_; }
    void SetAlign(TAlign align);
    TAnchors Anchors() const { return anchors_; }
    void SetAnchors(TAnchors anchors) { anchors_ = anchors; }

    bool Visible() const { return visible_; }
    virtual void SetVisible(bool visible);
    // Shown on screen: visible itself and every parent up to a shown window.
    bool Showing() const;
    bool Enabled() const { return enabled_; }
    void SetEnabled(bool enabled);

    TFont& Font() { return font_; }
    const TFont& Font() const { return font_; }
    bool ParentFont() const { return parentFont_; }
    void SetParentFont(bool value);
    virtual TColor Color() const;
    virtual void SetColor(TColor color);
    bool ParentColor() const { return parentColor_; }
    void SetParentColor(bool value);

    const std::string& Caption() const { return caption_; }
    void SetCaption(const std::string& caption);
    const std::string& Text() const { return Caption(); }
    void SetText(const std::string& text) { SetCaption(text); }

    int HelpContext() const { return helpContext_; }
    void SetHelpContext(int context) { helpContext_ = context; }
    const std::string& Hint() const { return hint_; }
    void SetHint(const std::string& hint) { hint_ = hint; }
    bool ShowHint() const { return showHint_; }
    void SetShowHint(bool value) { showHint_ = value; }
    bool ParentShowHint() const { return parentShowHint_; }
    void SetParentShowHint(bool value) { parentShowHint_ = value; }

    TNotifyEvent OnClick;

    virtual void WndProc(TMessage& message);
    std::intptr_t Perform(unsigned msg, std::uintptr_t wparam = 0, std::intptr_t lparam = 0);
    // Performs a message that came from the native widget: an error that escapes it
    // goes to the application's default error handling, as for any window procedure.
    std::intptr_t Dispatch(unsigned msg, std::uintptr_t wparam = 0, std::intptr_t lparam = 0);

    // Runs OnClick.
    virtual void Click();

    // Invalidate asks for a repaint at the next paint; Repaint paints before it returns.
    // Both do nothing while the control has no native widget.
    void Invalidate();
    void Repaint();

    // The palette the native widget should realise; none by default.
    virtual HPALETTE GlyphPalette() { return 0; }

    QWidget* Widget() const { return widget_; }
    bool HandleAllocated() const { return !widget_.isNull(); }

    // Paints the control's own look on its widget.
    virtual void PaintWidget(QPainter& painter) {}
    // The text's extent in the control's font, for auto-sizing.
    QSize TextExtent(const std::string& text) const;

protected:
    // Creates the native widget under the parent's widget (graphic controls are
    // widgets too here, created with their parent's).
    virtual QWidget* CreateWidget(QWidget* parentWidget);
    void CreateGraphicWidget();
    void AttachWidget(QWidget* widget);
    void DestroyWidget();
    virtual void DefaultHandler(TMessage& message);

    virtual void CaptionChanged() { Invalidate(); }
    virtual void FontChanged();
    virtual void ColorChanged() { Invalidate(); }
    virtual void BoundsChanged() {}
    void ApplyGeometry();
    void ParentFontChanged();
    void ParentColorChanged();

    QPointer<QWidget> widget_;

private:
    friend class TWinControl;

    TWinControl* parent_ = nullptr;
    QRect bounds_ = QRect(0, 0, 0, 0);
    TAlign align_ = alNone;
    TAnchors anchors_ = akLeft | akTop;
    bool visible_ = true;
    bool enabled_ = true;
    TFont font_;
    bool parentFont_ = true;
    bool inheritingFont_ = false;
    TColor color_ = clWindow;
    bool parentColor_ = false;
    std::string caption_;
    int helpContext_ = 0;
    std::string hint_;
    bool showHint_ = false;
    bool parentShowHint_ = true;
};

// A control with its own window, children, a place in its parent's tab order and the focus.
class TWinControl : public TControl {
public:
    explicit TWinControl(TComponent* owner);
    ~TWinControl() override;
    const char* ClassName() const override { return "TWinControl"; }

    const std::vector<TControl*>& Controls() const { return controls_; }
    int TabOrder() const;
    void SetTabOrder(int order);
    bool TabStop() const { return tabStop_; }
    void SetTabStop(bool value);
    const std::vector<TWinControl*>& TabList() const { return tabList_; }

    TNotifyEvent OnEnter;
    TNotifyEvent OnExit;

    // Creates the native window when there is none, parents first.
    void HandleNeeded();
    // Destroys the native window and creates it anew with fresh creation parameters.
    void RecreateWnd();

    virtual bool CanFocus() const;
    bool Focused() const;
    void SetFocus();

    // Docks the aligned children in the client area.
    void AlignControls();
    // The area the children are aligned in, in client coordinates.
    virtual QRect AlignRect() const { return ClientRect(); }

    void PaintWidget(QPainter& painter) override;
    void WndProc(TMessage& message) override;

protected:
    // Creates the native window: fills the creation parameters, makes the widget,
    // then the children's.
    virtual void MakeHandle();
    // Fills the creation parameters before the window is made.
    virtual void AddOwnerDrawStyle(TCreateParams& params);
    const TCreateParams& CreationParams() const { return params_; }
    void CreateChildWidgets();
    void BoundsChanged() override { AlignControls(); }
    void Loaded() override;

private:
    friend class TControl;
    void InsertControl(TControl* control);
    void RemoveControl(TControl* control);

    std::vector<TControl*> controls_;
    std::vector<TWinControl*> tabList_;
    bool tabStop_ = false;
    bool aligning_ = false;
    TCreateParams params_;
};
