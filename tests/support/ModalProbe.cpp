/*
 * Polls on a timer for the active modal widget, records what it shows and then answers it, so that
 * code waiting in a modal call can go on. The timer fires inside the event loop which that call
 * itself runs, so the probe must exist before the box opens. Modal widgets of other kinds are left
 * open.
 */
#include "ModalProbe.h"

#include <QAbstractButton>
#include <QPushButton>
#include <QApplication>
#include <QFileDialog>

ModalProbe::ModalProbe()
{
    timer_.setInterval(5);
    QObject::connect(&timer_, &QTimer::timeout, [this] { Poll(); });
    timer_.start();
}

ModalProbe::~ModalProbe() = default;

void ModalProbe::Poll()
{
    QWidget* modal = QApplication::activeModalWidget();
    if (!modal || !modal->isVisible())
        return;
    if (auto* box = qobject_cast<QMessageBox*>(modal)) {
        ShownBox shown{box->windowTitle().toStdString(), box->text().toStdString(), box->icon(), {},
                       box->windowModality() == Qt::ApplicationModal};
        for (QAbstractButton* button : box->buttons())
            shown.buttons.push_back(button->text().toStdString());
        // Stored before the click, so the record is there when the code that opened the box
        // resumes.
        boxes_.push_back(shown);
        // The box's own default: what Enter would press.
        QAbstractButton* press = box->defaultButton() ? static_cast<QAbstractButton*>(box->defaultButton()) : box->buttons().front();
        press->click();
        return;
    }
    if (auto* dialog = qobject_cast<QFileDialog*>(modal)) {
        ShownFileDialog shown{dialog->windowTitle().toStdString(), dialog->directory().absolutePath().toStdString(), {},
                              dialog->selectedNameFilter().toStdString(), {}, dialog->defaultSuffix().toStdString(),
                              dialog->isSizeGripEnabled()};
        for (const QString& filter : dialog->nameFilters())
            shown.nameFilters.push_back(filter.toStdString());
        for (const QString& file : dialog->selectedFiles())
            shown.selectedFiles.push_back(file.toStdString());
        // Recorded before an answer is applied, since selectFile changes the selection read above.
        dialogs_.push_back(shown);
        // Stays empty both for a queued nullopt and for a drained queue; either one rejects the
        // dialog.
        std::optional<std::string> answer;
        if (!answers_.empty()) {
            answer = answers_.front();
            answers_.pop_front();
        }
        if (answer) {
            dialog->selectFile(QString::fromStdString(*answer));
            // As the user's Open button does; accept() itself is not public.
            QMetaObject::invokeMethod(dialog, "accept");
        } else {
            dialog->reject();
        }
    }
}
