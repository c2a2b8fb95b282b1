// The form reader: creation in form-data order with owner and parent, properties in
// the order listed, forward references, handlers by name, errors naming their line.
#include "db/IBDatabase.h"
#include "db/IBTransaction.h"
#include "rtl/Exceptions.h"
#include "ui/Application.h"
#include "ui/Button.h"
#include "ui/FormReader.h"
#include "ui/Label.h"
#include "ui/Panel.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

// Records the order in which its properties are applied.
class TProbe : public TComponent {
public:
    using TComponent::TComponent;
    const char* ClassName() const override { return "TProbe"; }
    std::vector<std::string> applied;
};

// The constructor publishes fields and handlers by name, which is how form data reaches them.
// PanelClick and KeyHandler have different event types on purpose, so that one of them does not
// fit OnClick.
class TReaderForm : public TForm {
public:
    explicit TReaderForm(TComponent* owner) : TForm(owner)
    {
        PublishField("Panel", Panel);
        PublishField("Title", Title);
        PublishMethod("PanelClick", TNotifyEvent([this](TComponent* sender) { clicks.push_back(sender); }));
        PublishMethod("KeyHandler", TKeyPressEvent([](TComponent*, char&) {}));
    }
    const char* ClassName() const override { return "TReaderForm"; }

    TPanel* Panel = nullptr;
    TLabel* Title = nullptr;   // a field whose component must be a label
    std::vector<TComponent*> clicks;
};

// The initialiser runs before main, so the classes are known before the first test reads a form.
// The variable exists only to make it run.
const bool registered = [] {
    RegisterClass("TReaderForm", "TForm");
    auto record = [](const char* name) {
        // The cast is unchecked. It holds because these setters are registered for TProbe alone.
        return [name](TComponent& c, const TFormValue&, TFormReader&) { static_cast<TProbe&>(c).applied.push_back(name); };
    };
    // Registered as B, A, C while the form data lists C, A, B, so applying them in registration or
    // alphabetical order would be noticed.
    RegisterComponentClass<TProbe>("TProbe", "TComponent").Property("B", record("B")).Property("A", record("A")).Property("C", record("C"));
    return true;
}();

class FormReaderTest : public ::testing::Test {
protected:
    void Read(const std::string& text) { TFormReader(*form).Read(text); }

    // Must stay ahead of form, because members are initialised in the order of declaration and
    // form takes the application as its owner.
    std::unique_ptr<TApplication> application = std::make_unique<TApplication>();
    TReaderForm* form = new TReaderForm(application.get());
};

// The data covers the awkward notations: #233 is the character code of é and joins the quoted
// pieces around it, a doubled quote stands for one, and Base names a Transaction that is listed
// only after it.
const char* const GoodForm = R"(object Form1: TReaderForm
  Caption = 'Essai '#233't'#233
  ClientWidth = 200
  ClientHeight = 100
  object Panel: TPanel
    Left = 0
    Top = 0
    Width = 200
    Height = 50
    Align = alTop
    OnClick = PanelClick
    object Button: TButton
      Left = 10
      Top = 10
      Caption = 'It''s'
      Default = True
    end
  end
  object Probe: TProbe
    C = 1
    A = 2
    B = 3
  end
  object Base: TIBDatabase
    DefaultTransaction = Transaction
    Params.Strings = (
      'user_name=SYSDBA'
      '')
  end
  object Transaction: TIBTransaction
    DefaultDatabase = Base
  end
end
)";

}  // namespace

TEST_F(FormReaderTest, BuildsTheFormAsListed)
{
    Read(GoodForm);
    EXPECT_EQ(form->Caption(), "Essai été");
    EXPECT_EQ(form->Width(), 200);
    ASSERT_NE(form->Panel, nullptr);
    EXPECT_EQ(form->Panel->Parent(), form);
    EXPECT_EQ(form->Panel->Owner(), form);
    auto* button = dynamic_cast<TButton*>(form->FindComponent("Button"));
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(button->Parent(), form->Panel);
    // Nesting decides the parent only: the button sits in the panel, yet the form owns it like the
    // other components. That is why FindComponent on the form finds it.
    EXPECT_EQ(button->Owner(), form);
    EXPECT_EQ(button->Caption(), "It's");
    EXPECT_TRUE(button->Default());
    EXPECT_EQ(button->Width(), 75);   // the class's own default stays

    // Creation order is form-data order.
    std::vector<std::string> names;
    for (int i = 0; i < form->ComponentCount(); ++i)
        names.push_back(form->Components(i)->Name());
    // A nested component comes right after its container, so Button precedes Probe.
    EXPECT_EQ(names, (std::vector<std::string>{"Panel", "Button", "Probe", "Base", "Transaction"}));

    auto* probe = dynamic_cast<TProbe*>(form->FindComponent("Probe"));
    EXPECT_EQ(probe->applied, (std::vector<std::string>{"C", "A", "B"}));

    // A reference to a component listed later is settled at the end.
    auto* base = dynamic_cast<TIBDatabase*>(form->FindComponent("Base"));
    EXPECT_EQ(base->DefaultTransaction(), form->FindComponent("Transaction"));
    // The empty last string of the list must be kept as an item.
    EXPECT_EQ(base->Params(), (TStringList{"user_name=SYSDBA", ""}));

    // Clicking proves that OnClick was bound to the published PanelClick, with the panel as
    // sender.
    form->Panel->Click();
    EXPECT_EQ(form->clicks, std::vector<TComponent*>{form->Panel});
    for (int i = 0; i < form->ComponentCount(); ++i)
        EXPECT_FALSE(form->Components(i)->IsLoading());
}

TEST_F(FormReaderTest, FaultsNameTheirLine)
{
    struct Fault { const char* text; const char* message; };
    const Fault faults[] = {
        {"object F: TReaderForm\n  object X: TNoSuchClass\n  end\nend\n", "line 2: unknown class 'TNoSuchClass'"},
        {"object F: TReaderForm\n  object P: TPanel\n    Colour = clRed\n  end\nend\n", "line 3: unknown property 'Colour' of TPanel"},
        {"object F: TReaderForm\n  Position = poNowhere\nend\n", "line 2: unknown value 'poNowhere'"},
        {"object F: TReaderForm\n  Color = clNoColour\nend\n", "line 2: unknown colour 'clNoColour'"},
        {"object F: TReaderForm\n  object P: TPanel\n\n    OnClick = Missing\n  end\nend\n", "line 4: unknown handler 'Missing'"},
        {"object F: TReaderForm\n  object P: TPanel\n    OnClick = KeyHandler\n  end\nend\n", "line 3: handler 'KeyHandler' does not fit this event"},
        {"object F: TReaderForm\n  object B: TIBDatabase\n    DefaultTransaction = Nobody\n  end\nend\n", "line 3: unknown component 'Nobody'"},
        {"object F: TReaderForm\n  object Title: TPanel\n  end\nend\n", "line 2: the field 'Title' of the form does not take a TPanel"},
        {"object F: TReaderForm\n  Caption = 'open\nend\n", "line 2: unterminated string"},
        {"object F: TReaderForm\n  Left = 'text'\nend\n", "line 2: a number is expected"},
        {"object F: TOtherForm\nend\n", "line 1: the form data is for TOtherForm, not TReaderForm"},
        {"object F: TReaderForm\n  Left = 1\n", "'end' expected"},
    };
    for (const Fault& fault : faults) {
        SCOPED_TRACE(fault.text);
        // Every fault gets a new form, since a read that fails midway may leave components behind,
        // and their names could disturb the next case.
        auto* target = new TReaderForm(application.get());
        try {
            TFormReader(*target).Read(fault.text);
            ADD_FAILURE() << "no error";
        } catch (const EReadError& error) {
            // Searches for the expected text instead of comparing whole messages, so the reader
            // may put more around it.
            EXPECT_NE(error.Message().find(fault.message), std::string::npos) << error.Message();
        }
        // Stands after the handler, so the form is deleted whether or not the expected error came.
        delete target;
    }
}
