/*
 * Shows a Qt message box for a classic button set and turns the clicked button back into its id.
 * The order of the choices matters: the first becomes the default button, the last answers Escape
 * and supplies the fallback result.
 */
#include "ui/MessageBox.h"

#include <QAbstractButton>
#include <QMessageBox>
#include <QPushButton>

#include <vector>

namespace {

QMessageBox::Icon QtIcon(TMsgIcon icon)
{
    switch (icon) {
    case TMsgIcon::Stop: return QMessageBox::Critical;
    case TMsgIcon::Warning: return QMessageBox::Warning;
    case TMsgIcon::Information: return QMessageBox::Information;
    case TMsgIcon::Question: return QMessageBox::Question;
    case TMsgIcon::None: break;
    }
    return QMessageBox::NoIcon;
}

}  // namespace

int ShowMessageBox(const std::string& title, const std::string& text, TMsgIcon icon, unsigned buttons)
{
    // No owner: the box is modal for the whole application and centred on the screen.
    QMessageBox box(QtIcon(icon), QString::fromStdString(title), QString::fromStdString(text));
    // Qt would otherwise guess the format and could take text that looks like markup for rich
    // text.
    box.setTextFormat(Qt::PlainText);
    box.setWindowModality(Qt::ApplicationModal);
    struct Choice { const char* text; int id; QMessageBox::ButtonRole role; };
    std::vector<Choice> choices;
    // The whole number is compared, not single bits, so any other value gives a lone OK.
    switch (buttons) {
    case MB_OKCANCEL: choices = {{"OK", IDOK, QMessageBox::AcceptRole}, {"Annuler", IDCANCEL, QMessageBox::RejectRole}}; break;
    case MB_YESNO: choices = {{"Oui", IDYES, QMessageBox::YesRole}, {"Non", IDNO, QMessageBox::NoRole}}; break;
    default: choices = {{"OK", IDOK, QMessageBox::AcceptRole}}; break;
    }
    std::vector<std::pair<QPushButton*, int>> ids;
    for (const Choice& choice : choices)
        ids.emplace_back(box.addButton(QString::fromLatin1(choice.text), choice.role), choice.id);
    box.setDefaultButton(ids.front().first);
    // A lone OK is also what Escape presses.
    box.setEscapeButton(ids.back().first);
    box.exec();
    for (const auto& [button, id] : ids)
        if (box.clickedButton() == button)
            return id;
    // Reached when clickedButton matches none of the buttons; a Yes/No box then answers IDNO.
    return ids.back().second;
}
