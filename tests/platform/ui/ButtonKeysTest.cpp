// The push button's keys on a real form: Enter for the active button, Escape for the
// cancel button, Alt and the caption's accelerator; never with Shift, Ctrl or Alt held
// for Enter and Escape.
#include "ui/Application.h"
#include "ui/Button.h"
#include "ui/Edit.h"
#include "ui/Form.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QTest>

#include <memory>

namespace {

class ButtonKeysTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        form->SetBounds(0, 0, 300, 100);
        edit->SetParent(form);
        edit->SetTabOrder(0);
        for (TButton* button : {ok, cancel}) {
            button->SetParent(form);
            button->OnClick = [this](TComponent* sender) { clicks.push_back(static_cast<TButton*>(sender)); };
        }
        ok->SetCaption("&Go");
        ok->SetDefault(true);
        cancel->SetCaption("Stop && go");
        cancel->SetCancel(true);
        cancel->SetModalResult(mrCancel);
        form->Show();
        QApplication::processEvents();
    }

    // A key press as the window system delivers it to the focused widget, modifiers and
    // text together (QTest sends Alt apart from the letter).
    void Key(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        const QString text = key >= Qt::Key_A && key <= Qt::Key_Z ? QString(QChar(key).toLower()) : QTest::keyToAscii(key) ? QString(QChar(QTest::keyToAscii(key))) : QString();
        QKeyEvent press(QEvent::KeyPress, key, modifiers, text);
        QApplication::sendEvent(QApplication::focusWidget(), &press);
        QKeyEvent release(QEvent::KeyRelease, key, modifiers, text);
        QApplication::sendEvent(QApplication::focusWidget(), &release);
    }

    std::unique_ptr<TApplication> application = std::make_unique<TApplication>();
    TForm* form = new TForm(application.get());
    TEdit* edit = new TEdit(form);
    TButton* ok = new TButton(form);
    TButton* cancel = new TButton(form);
    std::vector<TButton*> clicks;
};

}  // namespace

TEST_F(ButtonKeysTest, KeysClickTheRightButton)
{
    struct Case { Qt::Key key; Qt::KeyboardModifiers modifiers; TButton* clicked; };
    const Case cases[] = {
        {Qt::Key_Return, Qt::NoModifier, ok},          // the default button, the focus on no button
        {Qt::Key_Escape, Qt::NoModifier, cancel},
        {Qt::Key_Return, Qt::ShiftModifier, nullptr},
        {Qt::Key_Escape, Qt::ControlModifier, nullptr},
        {Qt::Key_G, Qt::AltModifier, ok},              // "&Go"
        {Qt::Key_G, Qt::NoModifier, nullptr},           // typed into the edit box
        {Qt::Key_S, Qt::AltModifier, nullptr},          // "&&" is no accelerator
    };
    application->Initialize();
    edit->SetFocus();
    for (const Case& c : cases) {
        SCOPED_TRACE(QTest::toString(QKeySequence(c.key | c.modifiers)));
        clicks.clear();
        Key(c.key, c.modifiers);
        if (c.clicked)
            EXPECT_EQ(clicks, std::vector<TButton*>{c.clicked});
        else
            EXPECT_TRUE(clicks.empty());
    }
    EXPECT_EQ(edit->Text(), "g");   // a key with Alt types nothing
}

TEST_F(ButtonKeysTest, EnterGoesToTheFocusedButtonAndTheModalResultFollows)
{
    application->Initialize();
    cancel->SetFocus();
    ASSERT_FALSE(ok->IsActive());
    Key(Qt::Key_Return);
    EXPECT_EQ(clicks, std::vector<TButton*>{cancel});
    EXPECT_EQ(form->ModalResult(), mrCancel);
    // A disabled button takes no key.
    cancel->SetEnabled(false);
    clicks.clear();
    Key(Qt::Key_Escape);
    EXPECT_TRUE(clicks.empty());
}
