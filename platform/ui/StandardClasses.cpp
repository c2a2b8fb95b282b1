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

// Goes first, because the tables of TControl and TOpenDialog name TComponent as their parent.
void RegisterComponent()
{
    // Non-visual components carry their place on the design surface, which has no effect.
    RegisterClass("TComponent", "")
        .Property("Left", Ignored)
        .Property("Top", Ignored);
}

// Adds the font entries to a table that is already registered. Most of them need lambdas instead
// of helpers such as IntProperty, because the value goes to the object that Font() returns and not
// to a setter of the control.
void RegisterFontProperties(TClassInfo& info)
{
    // Only names are passed, without values, so a name counts by its place in the list:
    // ANSI_CHARSET is 0 and DEFAULT_CHARSET is 1, as in Windows.
    info.Property("Font.Charset", [](TComponent& c, const TFormValue& v, TFormReader& r) {
            props::As<TControl>(c).Font().SetCharset(Enum(v, r, {"ANSI_CHARSET", "DEFAULT_CHARSET"}));
        })
        .Property("Font.Color", [](TComponent& c, const TFormValue& v, TFormReader& r) { props::As<TControl>(c).Font().SetColor(Color(v, r)); })
        .Property("Font.Height", [](TComponent& c, const TFormValue& v, TFormReader& r) { props::As<TControl>(c).Font().SetHeight(Int(v, r)); })
        .Property("Font.Name", [](TComponent& c, const TFormValue& v, TFormReader& r) { props::As<TControl>(c).Font().SetName(String(v, r)); })
        .Property("Font.Style", [](TComponent& c, const TFormValue& v, TFormReader& r) {
            // A set pairs each name with its flag, so here, unlike in the enum lists, the order of
            // the names does not matter.
            props::As<TControl>(c).Font().SetStyle(Set(v, r, {{"fsBold", fsBold}, {"fsItalic", fsItalic},
                                                          {"fsUnderline", fsUnderline}, {"fsStrikeOut", fsStrikeOut}}));
        })
        .Property("ParentFont", BoolProperty(&TControl::SetParentFont));
}

// Lists what visible controls share, then what only windowed controls add. Both tables must be
// there before the concrete classes that name them as parents.
void RegisterControl()
{
    // Left and Top appear again, now with real setters, where TComponent's entries of the same
    // names use Ignored. The reference is kept so that the font entries can join this same table.
    auto& control = RegisterClass("TControl", "TComponent")
        .Property("Left", IntProperty(&TControl::SetLeft))
        .Property("Top", IntProperty(&TControl::SetTop))
        .Property("Width", IntProperty(&TControl::SetWidth))
        .Property("Height", IntProperty(&TControl::SetHeight))
        .Property("Align", EnumProperty(&TControl::SetAlign, {"alNone", "alTop", "alBottom", "alLeft", "alRight", "alClient", "alCustom"}))
        .Property("Anchors", [](TComponent& c, const TFormValue& v, TFormReader& r) {
            props::As<TControl>(c).SetAnchors(Set(v, r, {{"akLeft", akLeft}, {"akTop", akTop}, {"akRight", akRight}, {"akBottom", akBottom}}));
        })
        .Property("Caption", StringProperty(&TControl::SetCaption))
        .Property("Color", ColorProperty(&TControl::SetColor))
        .Property("ParentColor", BoolProperty(&TControl::SetParentColor))
        .Property("Enabled", BoolProperty(&TControl::SetEnabled))
        .Property("Visible", BoolProperty(&TControl::SetVisible))
        .Property("HelpContext", IntProperty(&TControl::SetHelpContext))
        .Property("Hint", StringProperty(&TControl::SetHint))
        .Property("ShowHint", BoolProperty(&TControl::SetShowHint))
        .Property("ParentShowHint", BoolProperty(&TControl::SetParentShowHint))
        .Property("OnClick", Handler(&TControl::OnClick));
    // The font entries sit on TControl because TLabel and TImage name it as their parent directly,
    // without TWinControl between.
    RegisterFontProperties(control);

    // SetTabOrder does nothing while a control has no parent, so TabOrder from form data counts
    // only if the control is placed in its parent before the property is set.
    RegisterClass("TWinControl", "TControl")
        .Property("TabOrder", IntProperty(&TWinControl::SetTabOrder))
        .Property("TabStop", BoolProperty(&TWinControl::SetTabStop))
        .Property("OnEnter", Handler(&TWinControl::OnEnter))
        .Property("OnExit", Handler(&TWinControl::OnExit));
}

void RegisterForm()
{
    // The form's own settings belong to TCustomForm. The names for BorderStyle and Position must
    // keep the order of their enumerators, since position is all that ties a name to its value.
    RegisterClass("TCustomForm", "TWinControl")
        .Property("BorderIcons", [](TComponent& c, const TFormValue& v, TFormReader& r) {
            props::As<TCustomForm>(c).SetBorderIcons(Set(v, r, {{"biSystemMenu", biSystemMenu}, {"biMinimize", biMinimize},
                                                           {"biMaximize", biMaximize}, {"biHelp", biHelp}}));
        })
        .Property("BorderStyle", EnumProperty(&TCustomForm::SetBorderStyle,
            {"bsNone", "bsSingle", "bsSizeable", "bsDialog", "bsToolWindow", "bsSizeToolWin"}))
        .Property("Position", EnumProperty(&TCustomForm::SetPosition, {"poDesigned", "poDefault", "poDefaultPosOnly",
            "poDefaultSizeOnly", "poScreenCenter", "poDesktopCenter", "poMainFormCenter", "poOwnerFormCenter"}))
        .Property("ClientWidth", IntProperty(&TCustomForm::SetClientWidth))
        .Property("ClientHeight", IntProperty(&TCustomForm::SetClientHeight))
        // Settings of the designer's that change nothing at run time here.
        .Property("OldCreateOrder", Ignored)
        .Property("Scaled", Ignored)
        .Property("PixelsPerInch", Ignored)
        .Property("TextHeight", Ignored);
    // Has no entries of its own; it makes the name TForm known and ties it to TCustomForm.
    RegisterClass("TForm", "TCustomForm");
}

// TCustomPanel has no table, so its bevel setters are listed under TPanel. The parent named here
// is therefore TWinControl, although the C++ class derives from TCustomPanel.
void RegisterPanel()
{
    // Same order as TBevelCut, which counts from 0: bvRaised stands third in both and has the
    // value 2. A cut added to the enum needs its name at the same place here.
    const std::vector<const char*> bevels = {"bvNone", "bvLowered", "bvRaised", "bvSpace"};
    RegisterComponentClass<TPanel>("TPanel", "TWinControl")
        .Property("BevelOuter", EnumProperty(&TPanel::SetBevelOuter, bevels))
        .Property("BevelInner", EnumProperty(&TPanel::SetBevelInner, bevels))
        .Property("BevelWidth", IntProperty(&TPanel::SetBevelWidth))
        // The size its unanchored children were designed against; the panel never resizes.
        .Property("DesignSize", Ignored);
}

void RegisterLabel()
{
    // The parent is TControl and not TWinControl, so a label gets no entries for tab order or for
    // entering and leaving.
    RegisterComponentClass<TLabel>("TLabel", "TControl")
        .Property("Alignment", EnumProperty(&TLabel::SetAlignment, {"taLeftJustify", "taRightJustify", "taCenter"}))
        .Property("Layout", EnumProperty(&TLabel::SetLayout, {"tlTop", "tlCenter", "tlBottom"}))
        .Property("AutoSize", BoolProperty(&TLabel::SetAutoSize))
        .Property("ShowAccelChar", BoolProperty(&TLabel::SetShowAccelChar))
        .Property("Transparent", BoolProperty(&TLabel::SetTransparent));
}

void RegisterEditAndImage()
{
    // Text has its own entry and setter, apart from the Caption entry in TControl's table.
    RegisterComponentClass<TEdit>("TEdit", "TWinControl")
        .Property("Text", StringProperty(&TEdit::SetText))
        .Property("OnKeyPress", Handler(&TEdit::OnKeyPress));
    RegisterComponentClass<TImage>("TImage", "TControl")
        .Property("Picture.Data", [](TComponent& c, const TFormValue& v, TFormReader& r) {
            auto& image = props::As<TImage>(c);
            // The data is loaded into the picture object, not through a setter of the control, so
            // the control is told to repaint afterwards.
            image.Picture().LoadFromData(Picture(v, r));
            image.Invalidate();
        });
}

// Caption, Enabled and OnClick are not repeated for the buttons, since TControl's table already
// lists them.
void RegisterButtons()
{
    RegisterComponentClass<TButton>("TButton", "TWinControl")
        .Property("Default", BoolProperty(&TButton::SetDefault))
        .Property("Cancel", BoolProperty(&TButton::SetCancel))
        .Property("ModalResult", IntProperty(&TButton::SetModalResult))
        .Property("WordWrap", BoolProperty(&TButton::SetWordWrap));
    // Layout here takes the blGlyph names, while TLabel's property of the same name takes the tl
    // names; each class brings its own list.
    RegisterComponentClass<TFlatButton>("TFlatButton", "TWinControl")
        .Property("Layout", EnumProperty(&TFlatButton::SetLayout, {"blGlyphLeft", "blGlyphRight", "blGlyphTop", "blGlyphBottom"}))
        .Property("Margin", IntProperty(&TFlatButton::SetMargin))
        .Property("ModalResult", IntProperty(&TFlatButton::SetModalResult));
}

void RegisterOpenDialog()
{
    // FilterIndex counts from 1, and Execute falls back to the first filter when the number is out
    // of range.
    RegisterComponentClass<TOpenDialog>("TOpenDialog", "TComponent")
        .Property("DefaultExt", StringProperty(&TOpenDialog::SetDefaultExt))
        .Property("Filter", StringProperty(&TOpenDialog::SetFilter))
        .Property("FilterIndex", IntProperty(&TOpenDialog::SetFilterIndex))
        .Property("InitialDir", StringProperty(&TOpenDialog::SetInitialDir))
        .Property("FileName", StringProperty(&TOpenDialog::SetFileName))
        .Property("Title", StringProperty(&TOpenDialog::SetTitle))
        .Property("Options", [](TComponent& c, const TFormValue& v, TFormReader& r) {
            // The value replaces the whole mask, defaults included: ofHideReadOnly with
            // ofFileMustExist gives 4 + 512 = 516, and without ofEnableSizing the dialog has no
            // size grip. Execute tests only ofFileMustExist and ofEnableSizing; the other names
            // are listed so that form data may carry them.
            props::As<TOpenDialog>(c).SetOptions(Set(v, r, {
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

// The variable exists for its initializer, which fills the tables during static initialization.
// The calls run parents first: TComponent, TControl and TWinControl, then the classes that name
// them. A new table must come after that of its parent.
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
