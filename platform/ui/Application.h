#pragma once
// The application object: title, main form, the message loop, and the default
// handling of errors that escape a handler.

#include "rtl/Component.h"
#include "rtl/Exceptions.h"

#include <QMetaObject>

#include <functional>
#include <string>

class TCustomForm;

class TApplication : public TComponent {
public:
    TApplication();
    ~TApplication() override;
    const char* ClassName() const override { return "TApplication"; }

    // Reads the user's settings (system colours, decimal separator); needs the QApplication.
    void Initialize();

    const std::string& Title() const { return title_; }
    void SetTitle(const std::string& title) { title_ = title; }
    TCustomForm* MainForm() const { return mainForm_; }

    // Makes a form: the reference takes the object as soon as it exists, before its
    // form data is read, and is emptied again when building it fails.
    template <class T>
    void CreateForm(T*& reference)
    {
        reference = new T(this);
        try {
            reference->Build();
        } catch (...) {
            delete reference;
            reference = nullptr;
            throw;
        }
        if (!mainForm_)
            mainForm_ = reference;
    }

    // Runs the message loop until the main form closes.
    void Run();
    void Terminate();
    bool Terminated() const { return terminated_; }

    // The default error box: the message with a full stop added when its last
    // character sorts above ".", titled with the application title, stop icon, OK.
    void HandleException(const Exception& error);
    static std::string WithFullStop(const std::string& message);

    // A box titled with the application title.
    int MessageBox(const std::string& text, const std::string& caption, unsigned flags);

    // Asks for help on a help context; there is no help viewer here, so only a hook
    // (tests, a later viewer) sees the request. Returns whether help was shown.
    bool HelpContext(int context);
    std::function<bool(int context)> OnHelp;

private:
    std::string title_;
    TCustomForm* mainForm_ = nullptr;
    bool terminated_ = false;
    QMetaObject::Connection focusWatch_;
};

extern TApplication* Application;

// The last-chance report of an error that escaped start-up: a stop box titled
// "Erreur d'application" naming the error's class, the program file and the raise address.
void ShowLastChanceReport(const Exception& error);
std::string LastChanceReportText(const Exception& error);
