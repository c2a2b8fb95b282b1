#pragma once
// Forms: top-level windows built from form data. A form publishes its fields and
// event handlers by name, so that the form reader can fill and bind them.

#include "ui/Control.h"

#include <functional>
#include <map>
#include <string>
#include <variant>

enum TBorderStyle : std::uint8_t { bsNone, bsSingle, bsSizeable, bsDialog, bsToolWindow, bsSizeToolWin };
enum TBorderIcon : unsigned { biSystemMenu = 1, biMinimize = 2, biMaximize = 4, biHelp = 8 };
using TBorderIcons = unsigned;
enum TPosition : std::uint8_t { poDesigned, poDefault, poDefaultPosOnly, poDefaultSizeOnly, poScreenCenter,
                                poDesktopCenter, poMainFormCenter, poOwnerFormCenter };
using TModalResult = int;
constexpr TModalResult mrNone = 0, mrOk = 1, mrCancel = 2, mrAbort = 3, mrRetry = 4, mrIgnore = 5,
                       mrYes = 6, mrNo = 7, mrAll = 8;

using TPublishedMethod = std::variant<TNotifyEvent, TKeyPressEvent>;

class TCustomForm : public TWinControl {
public:
    explicit TCustomForm(TComponent* owner);
    ~TCustomForm() override;
    const char* ClassName() const override { return "TCustomForm"; }

    TBorderIcons BorderIcons() const { return borderIcons_; }
    void SetBorderIcons(TBorderIcons icons) { borderIcons_ = icons; }
    TBorderStyle BorderStyle() const { return borderStyle_; }
    void SetBorderStyle(TBorderStyle style) { borderStyle_ = style; }
    TPosition Position() const { return position_; }
    void SetPosition(TPosition position) { position_ = position; }
    int ClientWidth() const override { return Width(); }
    int ClientHeight() const override { return Height(); }
    void SetClientWidth(int value) { SetWidth(value); }
    void SetClientHeight(int value) { SetHeight(value); }
    TModalResult ModalResult() const { return modalResult_; }
    void SetModalResult(TModalResult result) { modalResult_ = result; }
    TWinControl* ActiveControl() const { return activeControl_; }

    // Reads the form's form data (FormResource) into it: creates its components,
    // binds its fields and handlers, and shows it when its form data says Visible.
    void Build();
    virtual const char* FormResource() const { return nullptr; }

    void SetVisible(bool visible) override;
    void Show() { SetVisible(true); }
    // The close request: hides the form; closing the main form ends the program.
    void Close();

    // Published members, by name, for the form reader.
    template <class T>
    void PublishField(const std::string& name, T*& field)
    {
        fields_[name] = [&field](TComponent* component) {
            field = dynamic_cast<T*>(component);
            return field != nullptr;
        };
    }
    void PublishMethod(const std::string& name, TPublishedMethod method) { methods_[name] = std::move(method); }
    // Binds a component to the field of its name; false when the field's type differs.
    bool BindField(const std::string& name, TComponent* component);
    const TPublishedMethod* FindMethod(const std::string& name) const;

    // Tab order across the whole form: the next control that can take the focus.
    TWinControl* FindNextControl(TWinControl* current, bool forward) const;
    void SelectNext(TWinControl* current, bool forward);
    void SelectFirst();
    // Called when a control of the form has taken the focus.
    void FocusChanged(TWinControl* control);
    // Sends a message to every control of the form, depth first, until one answers.
    std::intptr_t Broadcast(unsigned msg, std::uintptr_t wparam, std::intptr_t lparam);

    void WndProc(TMessage& message) override;

protected:
    QWidget* CreateWidget(QWidget* parentWidget) override;
    void Loaded() override;
    void CaptionChanged() override;

private:
    friend class TFormWidget;
    void ShowWidget();
    void PlaceAtFirstShowing();

    TBorderIcons borderIcons_ = biSystemMenu | biMinimize | biMaximize;
    TBorderStyle borderStyle_ = bsSizeable;
    TPosition position_ = poDesigned;
    TModalResult modalResult_ = mrNone;
    TWinControl* activeControl_ = nullptr;
    bool shownOnce_ = false;
    std::map<std::string, std::function<bool(TComponent*)>> fields_;
    std::map<std::string, TPublishedMethod> methods_;
};

class TForm : public TCustomForm {
public:
    using TCustomForm::TCustomForm;
    const char* ClassName() const override { return "TForm"; }
};
