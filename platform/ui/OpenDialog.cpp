#include "ui/OpenDialog.h"

#include <QFileDialog>
#include <QStringList>

namespace {

// Qt reads a filter's masks from its last parentheses, so each entry gets its masks
// there and the dialog is told to show only the text before them.
QStringList NameFilters(const std::string& filter)
{
    const QStringList parts = QString::fromStdString(filter).split(QLatin1Char('|'));
    QStringList filters;
    for (int i = 0; i + 1 < parts.size(); i += 2) {
        QString masks = parts[i + 1];
        masks.replace(QLatin1Char(';'), QLatin1Char(' '));
        filters << parts[i] + QStringLiteral(" (") + masks + QLatin1Char(')');
    }
    return filters;
}

}  // namespace

bool TOpenDialog::Execute()
{
    QFileDialog dialog(nullptr, QString::fromStdString(title_), QString::fromStdString(initialDir_));
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setOption(QFileDialog::HideNameFilterDetails);
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    // Without path or file checks the chosen file and its folder need not exist.
    dialog.setFileMode((options_ & ofFileMustExist) ? QFileDialog::ExistingFile : QFileDialog::AnyFile);
    dialog.setOption(QFileDialog::ReadOnly, false);
    dialog.setDefaultSuffix(QString::fromStdString(defaultExt_));
    dialog.setWindowModality(Qt::ApplicationModal);
    dialog.setSizeGripEnabled(options_ & ofEnableSizing);
    const QStringList filters = NameFilters(filter_);
    if (!filters.isEmpty()) {
        dialog.setNameFilters(filters);
        const int index = filterIndex_ >= 1 && filterIndex_ <= filters.size() ? filterIndex_ - 1 : 0;
        dialog.selectNameFilter(filters[index]);
    }
    if (!fileName_.empty())
        dialog.selectFile(QString::fromStdString(fileName_));
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return false;
    fileName_ = dialog.selectedFiles().front().toStdString();
    filterIndex_ = int(filters.indexOf(dialog.selectedNameFilter())) + 1;
    if (filterIndex_ < 1)
        filterIndex_ = 1;
    return true;
}
