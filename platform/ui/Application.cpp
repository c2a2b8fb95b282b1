/*
 * Ties the program's start, message loop and error boxes to one global object, which the
 * constructor publishes. Initialize reads the settings and subscribes to Qt's focus changes, which
 * are passed to the form of the newly focused control.
 */
#include "ui/Application.h"

#include "rtl/FloatConvert.h"
#include "rtl/Module.h"
#include "ui/Form.h"
#include "ui/MessageBox.h"
#include "ui/NativeWidget.h"

#include <QApplication>

#include <cstdio>

TApplication* Application = nullptr;

TApplication::TApplication() : TComponent(nullptr)
{
    Application = this;
}

TApplication::~TApplication()
{
    // The owned forms go first, while the title and the global pointer are still there for them.
    DestroyComponents();
    // The focus handler uses the global pointer, so it is cut off before that is emptied.
    QObject::disconnect(focusWatch_);
    if (Application == this)
        Application = nullptr;
}

void TApplication::Initialize()
{
    LoadSystemColorsFromPalette();
    LoadDecimalSeparatorFromLocale();
    // A second call replaces the subscription instead of adding another.
    QObject::disconnect(focusWatch_);
    focusWatch_ = QObject::connect(qApp, &QApplication::focusChanged, qApp, [](QWidget*, QWidget* now) {
        auto* control = dynamic_cast<TWinControl*>(TNativeBridge::ControlOf(now));
        TCustomForm* form = control ? control->ParentForm() : nullptr;
        if (!form)
            return;
        // An exception must not travel back through Qt's signal delivery, so it is shown here.
        try {
            form->FocusChanged(control);
        } catch (const Exception& error) {
            Application->HandleException(error);
        }
    });
}

void TApplication::Run()
{
    // A quit asked for before the loop starts has no effect in Qt; the flag keeps the loop from
    // starting then.
    if (!terminated_ && mainForm_)
        QApplication::exec();
}

void TApplication::Terminate()
{
    terminated_ = true;
    QCoreApplication::quit();
}

std::string TApplication::WithFullStop(const std::string& message)
{
    // "!" sorts below "." and stays bare, while "?" and letters, accented ones included, get the
    // stop.
    if (!message.empty() && static_cast<unsigned char>(message.back()) > '.')
        return message + ".";
    return message;
}

void TApplication::HandleException(const Exception& error)
{
    ShowMessageBox(title_, WithFullStop(error.Message()), TMsgIcon::Stop);
}

int TApplication::MessageBox(const std::string& text, const std::string& caption, unsigned flags)
{
    return ShowMessageBox(caption, text, TMsgIcon::None, flags);
}

bool TApplication::HelpContext(int context)
{
    return OnHelp ? OnHelp(context) : false;
}

std::string LastChanceReportText(const Exception& error)
{
    char address[32];
    // Only the low 32 bits are shown, padded to eight digits: 0x1A2B gives 00001A2B.
    std::snprintf(address, sizeof address, "%08lX",
                  static_cast<unsigned long>(AddressInProgram(error.RaiseAddress()) & 0xFFFFFFFFu));
    std::string message = error.Message();
    if (!message.empty() && message.back() != '.')
        message += '.';
    return "Exception " + std::string(error.ClassName()) + " dans le module " + ProgramFileName() + " dans " +
           address + ".\n" + message + "\n";
}

void ShowLastChanceReport(const Exception& error)
{
    ShowMessageBox("Erreur d'application", LastChanceReportText(error), TMsgIcon::Stop);
}
