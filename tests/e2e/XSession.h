#pragma once
// A private X server (Xvfb) for running the real program, and the X tools that look
// at its windows and act on them as a user would (xdotool, import).

#include <QProcess>
#include <QStringList>

#include <optional>
#include <string>

class XSession {
public:
    XSession();
    ~XSession();
    bool Started() const { return started_; }
    const std::string& Failure() const { return failure_; }
    QString Display() const { return display_; }

    // Runs an X tool on the display; its standard output, or nullopt when it failed.
    std::optional<std::string> Run(const QString& program, const QStringList& arguments, int timeoutMs = 10000) const;
    // Waits for a window of that exact title; its id.
    std::optional<std::string> WaitForWindow(const std::string& title, int timeoutMs = 15000) const;
    // Left click at a point of the screen.
    void ClickAt(int x, int y) const;
    // Saves the whole screen as a PNG picture.
    bool Screenshot(const std::string& path) const;

    QProcessEnvironment Environment() const;

private:
    QProcess server_;
    QString display_;
    bool started_ = false;
    std::string failure_;
};
