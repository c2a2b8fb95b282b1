// Property tables of the layer's own classes, as form data names them.
#include "ui/Button.h"
#include "ui/Edit.h"
#include "ui/FlatButton.h"
#include "ui/Form.h"
#include "ui/FormReader.h"
#include "ui/Image.h"
#include "ui/Label.h"
#include "ui/OpenDialog.h"
#include "ui/Panel.h"

using namespace props;

namespace {

template <class T>
T& Cast(TComponent& component) { return static_cast<T&>(component); }

#define INT_PROPERTY(Class, Setter) \
    [](TComponent& c, const TFormValue& v, TFormReader& r) { Cast<Class>(c).Setter(Int(v, r)); }
#define BOOL_PROPERTY(Class, Setter) \
    [](TComponent& c, const TFormValue& v, TFormReader& r) { Cast<Class>(c).Setter(Bool(v, r)); }
#define STRING_PROPERTY(Class, Setter) \
    [](TComponent& c, const TFormValue& v, TFormReader& r) { Cast<Class>(c).Setter(String(v, r)); }
#define IGNORED_PROPERTY [](TComponent&, const TFormValue&, TFormReader&) {}

void RegisterComponent()
{
    // Non-visual components carry their place on the design surface, which has no effect.
    RegisterClass("TComponent", "")
        .Property("Left", IGNORED_PROPERTY)
        .Property("Top", IGNORED_PROPERTY);
}

void RegisterFontProperties(TClassInfo& info)
{
    info.Property("Font.Charset", [](TComponent& c, const TFormValue& v, TFormReader& r) {
            Cast<TControl>(c).Font().SetCharset(Enum(v, r, {"ANSI_CHARSET", "DEFAULT_CHARSET"}));
        })
        .Property("Font.Color", [](TComponent& c, const TFormValue& v, TFormReader& r) { Cast<TControl>(c).Font().SetColor(Color(v, r)); })
        .Property("Font.Height", [](TComponent& c, const TFormValue& v, TFormReader& r) { Cast<TControl>(c).Font().SetHeight(Int(v, r)); })
        .Property("Font.Name", [](TComponent& c, const TFormValue& v, TFormReader& r) { Cast<TControl>(c).Font().SetName(String(v, r)); })
        .Property("Font.Style", [](TComponent& c, const TFormValue& v, TFormReader& r) {
            Cast<TControl>(c).Font().SetStyle(Set(v, r, {{"fsBold", fsBold}, {"fsItalic", fsItalic},
                                                          {"fsUnderline", fsUnderline}, {"fsStrikeOut", fsStrikeOut}}));
        })
        .Property("ParentFont", BOOL_PROPERTY(TControl, SetParentFont));
}

void RegisterControl()
{
    auto& control = RegisterClass("TControl", "TComponent")
        .Property("Left", INT_PROPERTY(TControl, SetLeft))
        .Property("Top", INT_PROPERTY(TControl, SetTop))
        .Property("Width", INT_PROPERTY(TControl, SetWidth))
        .Property("Height", INT_PROPERTY(TControl, SetHeight))
        .Property("Align", [](TComponent& c, const TFormValue& v, TFormReader& r) {
            Cast<TControl>(c).SetAlign(TAlign(Enum(v, r, {"alNone", "alTop", "alBottom", "alLeft", "alRight", "alClient", "alCustom"})));
        })
        .Property("Anchors", [](TComponent& c, const TFormValue& v, TFormReader& r) {
            Cast<TControl>(c).SetAnchors(Set(v, r, {{"akLeft", akLeft}, {"akTop", akTop}, {"akRight", akRight}, {"akBottom", akBottom}}));
        })
        .Property("Caption", STRING_PROPERTY(TControl, SetCaption))
        .Property("Color", [](TComponent& c, const TFormValue& v, TFormReader& r) { Cast<TControl>(c).SetColor(Color(v, r)); })
        .Property("ParentColor", BOOL_PROPERTY(TControl, SetParentColor))
        .Property("Enabled", BOOL_PROPERTY(TControl, SetEnabled))
        .Property("Visible", BOOL_PROPERTY(TControl, SetVisible))
        .Property("HelpContext", INT_PROPERTY(TControl, SetHelpContext))
        .Property("Hint", STRING_PROPERTY(TControl, SetHint))
        .Property("ShowHint", BOOL_PROPERTY(TControl, SetShowHint))
        .Property("ParentShowHint", BOOL_PROPERTY(TControl, SetParentShowHint))
        .Property("OnClick", Handler(&TControl::OnClick));
    RegisterFontProperties(control);

    RegisterClass("TWinControl", "TControl")
        .Property("TabOrder", INT_PROPERTY(TWinControl, SetTabOrder))
        .Property("TabStop", BOOL_PROPERTY(TWinControl, SetTabStop))
        .Property("OnEnter", Handler(&TWinControl::OnEnter))
        .Property("OnExit", Handler(&TWinControl::OnExit));
}

void RegisterForm()
{
    RegisterClass("TCustomForm", "TWinControl")
        .Property("BorderIcons", [](TComponent& c, const TFormValue& v, TFormReader& r) {
            Cast<TCustomForm>(c).SetBorderIcons(Set(v, r, {{"biSystemMenu", biSystemMenu}, {"biMinimize", biMinimize},
                                                           {"biMaximize", biMaximize}, {"biHelp", biHelp}}));
        })
        .Property("BorderStyle", [](TComponent& c, const TFormValue& v, TFormReader& r) {
            Cast<TCustomForm>(c).SetBorderStyle(TBorderStyle(
                Enum(v, r, {"bsNone", "bsSingle", "bsSizeable", "bsDialog", "bsToolWindow", "bsSizeToolWin"})));
        })
        .Property("Position", [](TComponent& c, const TFormValue& v, TFormReader& r) {
            Cast<TCustomForm>(c).SetPosition(TPosition(Enum(v, r, {"poDesigned", "poDefault", "poDefaultPosOnly",
                "poDefaultSizeOnly", "poScreenCenter", "poDesktopCenter", "poMainFormCenter", "poOwnerFormCenter"})));
        })
        .Property("ClientWidth", INT_PROPERTY(TCustomForm, SetClientWidth))
        .Property("ClientHeight", INT_PROPERTY(TCustomForm, SetClientHeight))
        // Settings of the designer's that change nothing at run time here.
        .Property("OldCreateOrder", IGNORED_PROPERTY)
        .Property("Scaled", IGNORED_PROPERTY)
        .Property("PixelsPerInch", IGNORED_PROPERTY)
        .Property("TextHeight", IGNORED_PROPERTY);
    RegisterClass("TForm", "TCustomForm");
}

void RegisterPanel()
{
    auto bevel = [](const TFormValue& v, TFormReader& r) {
        return TBevelCut(Enum(v, r, {"bvNone", "bvLowered", "bvRaised", "bvSpace"}));
    };
    RegisterComponentClass<TPanel>("TPanel", "TWinControl")
        .Property("BevelOuter", [bevel](TComponent& c, const TFormValue& v, TFormReader& r) { Cast<TPanel>(c).SetBevelOuter(bevel(v, r)); })
        .Property("BevelInner", [bevel](TComponent& c, const TFormValue& v, TFormReader& r) { Cast<TPanel>(c).SetBevelInner(bevel(v, r)); })
        .Property("BevelWidth", INT_PROPERTY(TPanel, SetBevelWidth))
        // The size its unanchored children were designed against; the panel never resizes.
        .Property("DesignSize", IGNORED_PROPERTY);
}

void RegisterLabel()
{
    RegisterComponentClass<TLabel>("TLabel", "TControl")
        .Property("Alignment", [](TComponent& c, const TFormValue& v, TFormReader& r) {
            Cast<TLabel>(c).SetAlignment(TAlignment(Enum(v, r, {"taLeftJustify", "taRightJustify", "taCenter"})));
        })
        .Property("Layout", [](TComponent& c, const TFormValue& v, TFormReader& r) {
            Cast<TLabel>(c).SetLayout(TTextLayout(Enum(v, r, {"tlTop", "tlCenter", "tlBottom"})));
        })
        .Property("AutoSize", BOOL_PROPERTY(TLabel, SetAutoSize))
        .Property("ShowAccelChar", BOOL_PROPERTY(TLabel, SetShowAccelChar))
        .Property("Transparent", BOOL_PROPERTY(TLabel, SetTransparent));
}

void RegisterEditAndImage()
{
    RegisterComponentClass<TEdit>("TEdit", "TWinControl")
        .Property("Text", STRING_PROPERTY(TEdit, SetText))
        .Property("OnKeyPress", Handler(&TEdit::OnKeyPress));
    RegisterComponentClass<TImage>("TImage", "TControl")
        .Property("Picture.Data", [](TComponent& c, const TFormValue& v, TFormReader& r) {
            auto& image = Cast<TImage>(c);
            image.Picture().LoadFromData(Picture(v, r));
            image.Invalidate();
        });
}

void RegisterButtons()
{
    RegisterComponentClass<TButton>("TButton", "TWinControl")
        .Property("Default", BOOL_PROPERTY(TButton, SetDefault))
        .Property("Cancel", BOOL_PROPERTY(TButton, SetCancel))
        .Property("ModalResult", INT_PROPERTY(TButton, SetModalResult))
        .Property("WordWrap", BOOL_PROPERTY(TButton, SetWordWrap));
    RegisterComponentClass<TFlatButton>("TFlatButton", "TWinControl")
        .Property("Layout", [](TComponent& c, const TFormValue& v, TFormReader& r) {
            Cast<TFlatButton>(c).SetLayout(TFlatLayout(Enum(v, r, {"blGlyphLeft", "blGlyphRight", "blGlyphTop", "blGlyphBottom"})));
        })
        .Property("Margin", INT_PROPERTY(TFlatButton, SetMargin))
        .Property("ModalResult", INT_PROPERTY(TFlatButton, SetModalResult));
}

void RegisterOpenDialog()
{
    RegisterComponentClass<TOpenDialog>("TOpenDialog", "TComponent")
        .Property("DefaultExt", STRING_PROPERTY(TOpenDialog, SetDefaultExt))
        .Property("Filter", STRING_PROPERTY(TOpenDialog, SetFilter))
        .Property("FilterIndex", INT_PROPERTY(TOpenDialog, SetFilterIndex))
        .Property("InitialDir", STRING_PROPERTY(TOpenDialog, SetInitialDir))
        .Property("FileName", STRING_PROPERTY(TOpenDialog, SetFileName))
        .Property("Title", STRING_PROPERTY(TOpenDialog, SetTitle))
        .Property("Options", [](TComponent& c, const TFormValue& v, TFormReader& r) {
            Cast<TOpenDialog>(c).SetOptions(Set(v, r, {
                {"ofReadOnly", ofReadOnly}, {"ofOverwritePrompt", ofOverwritePrompt}, {"ofHideReadOnly", ofHideReadOnly},
                {"ofNoChangeDir", ofNoChangeDir}, {"ofShowHelp", ofShowHelp}, {"ofNoValidate", ofNoValidate},
                {"ofAllowMultiSelect", ofAllowMultiSelect}, {"ofExtensionDifferent", ofExtensionDifferent},
                {"ofPathMustExist", ofPathMustExist}, {"ofFileMustExist", ofFileMustExist},
                {"ofCreatePrompt", ofCreatePrompt}, {"ofShareAware", ofShareAware},
                {"ofNoReadOnlyReturn", ofNoReadOnlyReturn}, {"ofNoTestFileCreate", ofNoTestFileCreate},
                {"ofNoNetworkButton", ofNoNetworkButton}, {"ofNoLongNames", ofNoLongNames},
                {"ofOldStyleDialog", ofOldStyleDialog}, {"ofNoDereferenceLinks", ofNoDereferenceLinks},
                {"ofEnableIncludeNotify", ofEnableIncludeNotify}, {"ofEnableSizing", ofEnableSizing},
                {"ofDontAddToRecent", ofDontAddToRecent}, {"ofForceShowHidden", ofForceShowHidden}}));
        });
}

const bool registered = [] {
    RegisterComponent();
    RegisterControl();
    RegisterForm();
    RegisterPanel();
    RegisterLabel();
    RegisterEditAndImage();
    RegisterButtons();
    RegisterOpenDialog();
    return true;
}();

}  // namespace
