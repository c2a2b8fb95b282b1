#pragma once
// Answers the real modal boxes and file dialogs that code under test opens, and
// records what they showed: title, icon, text and buttons of each message box; title,
// folder, filters and preselected name of each file dialog.
//
//   ModalProbe probe;
//   probe.AnswerFileDialog("/tmp/a.fdb");   // or std::nullopt to cancel
//   window->btnBrowse->Click();
//   EXPECT_EQ(probe.Boxes().at(0).text, "...");

#include <QMessageBox>
#include <QTimer>

#include <deque>
#include <optional>
#include <string>
#include <vector>

struct ShownBox {
    std::string title;
    std::string text;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    std::vector<std::string> buttons;
    bool applicationModal = false;
};

struct ShownFileDialog {
    std::string title;
    std::string folder;
    std::vector<std::string> nameFilters;
    std::string selectedFilter;
    std::vector<std::string> selectedFiles;   // what the dialog offered when it opened
    std::string defaultSuffix;
    bool sizeGrip = false;
};

class ModalProbe {
public:
    ModalProbe();
    ~ModalProbe();

    // Each file dialog takes the next answer: a path to choose, or nullopt to cancel.
    // Without an answer left, it is cancelled.
    void AnswerFileDialog(std::optional<std::string> chosen) { answers_.push_back(std::move(chosen)); }

    const std::vector<ShownBox>& Boxes() const { return boxes_; }
    const std::vector<ShownFileDialog>& FileDialogs() const { return dialogs_; }
    void Clear() { boxes_.clear(); dialogs_.clear(); }

private:
    void Poll();

    QTimer timer_;
    std::deque<std::optional<std::string>> answers_;
    std::vector<ShownBox> boxes_;
    std::vector<ShownFileDialog> dialogs_;
};
