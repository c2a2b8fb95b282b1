// Pelodix: which releases of the application work with a given database.
#include "u_Pelodix.h"

#include "ui/Application.h"

#include <QApplication>
#include <QIcon>

int main(int argc, char** argv)
{
    // Built before the icon and TApplication, since Qt needs its application object first.
    QApplication host(argc, argv);
    QApplication::setWindowIcon(QIcon(QStringLiteral(":/app/res/pelodix.ico")));
    TApplication application;
    try {
        Application->Initialize();
        // The message box of a failed check takes its heading from this title.
        Application->SetTitle("Pelodrix");
        Application->CreateForm(Splash);
        Application->Run();
    } catch (const Exception& error) {
        ShowLastChanceReport(error);
        return 1;
    } catch (const std::exception& error) {
        // The report takes an Exception, so a standard error is wrapped with its text.
        ShowLastChanceReport(Exception(error.what()));
        return 1;
    }
    return 0;
}
