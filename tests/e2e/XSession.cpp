/*
 * Runs a private Xvfb server and drives the windows on it with command-line tools. The constructor
 * picks a display, starts the server and probes it until a client gets an answer; the display name
 * it settles on serves the later calls. Run is the common path: it starts one tool in
 * Environment() and waits for it, and the window search, click and screenshot are built on it. The
 * destructor ends the server.
 */
#include "XSession.h"

#include <QFile>
#include <QThread>

#include <chrono>
#include <thread>

XSession::XSession()
{
    // The first display number that no server holds.
    int number = 90;
    // An X server keeps such a lock file while it holds a display: with .X90-lock and .X91-lock
    // present, 92 is taken.
    while (QFile::exists(QStringLiteral("/tmp/.X%1-lock").arg(number)) && number < 190)
        ++number;
    display_ = QStringLiteral(":%1").arg(number);
    server_.setProgram(QStringLiteral("Xvfb"));
    server_.setArguments({display_, QStringLiteral("-screen"), QStringLiteral("0"), QStringLiteral("1024x768x24"),
                          QStringLiteral("-nolisten"), QStringLiteral("tcp")});
    server_.start();
    if (!server_.waitForStarted(5000)) {
        failure_ = "Xvfb does not start: " + server_.errorString().toStdString();
        return;
    }
    // A started process may not accept connections yet, so a harmless query is repeated, 50 ms
    // apart, until one succeeds.
    for (int i = 0; i < 100 && !started_; ++i) {
        started_ = Run(QStringLiteral("xdotool"), {QStringLiteral("getdisplaygeometry")}, 2000).has_value();
        if (!started_)
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    if (!started_)
        failure_ = "Xvfb on " + display_.toStdString() + " answers no client";
}

XSession::~XSession()
{
    if (server_.state() != QProcess::NotRunning) {
        // The polite end comes first: it lets Xvfb remove its lock file and so free the display
        // number.
        server_.terminate();
        if (!server_.waitForFinished(5000))
            server_.kill();
        server_.waitForFinished(2000);
    }
}

QProcessEnvironment XSession::Environment() const
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("DISPLAY"), display_);
    // An inherited platform choice, such as offscreen, would keep a Qt program off this display.
    environment.remove(QStringLiteral("QT_QPA_PLATFORM"));
    return environment;
}

std::optional<std::string> XSession::Run(const QString& program, const QStringList& arguments, int timeoutMs) const
{
    QProcess tool;
    tool.setProcessEnvironment(Environment());
    tool.start(program, arguments);
    if (!tool.waitForFinished(timeoutMs)) {
        tool.kill();
        tool.waitForFinished(1000);
        return std::nullopt;
    }
    if (tool.exitStatus() != QProcess::NormalExit || tool.exitCode() != 0)
        return std::nullopt;
    return tool.readAllStandardOutput().trimmed().toStdString();
}

std::optional<std::string> XSession::WaitForWindow(const std::string& title, int timeoutMs) const
{
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
    // A POSIX pattern: only its own metacharacters are escaped (GNU reads \' as an anchor).
    QString escaped;
    for (const QChar c : QString::fromStdString(title)) {
        if (QStringLiteral(".[]()*+?{}|^$\\").contains(c))
            escaped += QLatin1Char('\\');
        escaped += c;
    }
    // The anchors make the match exact: "Pelodix" does not find a window titled "Pelodix 2".
    const QString pattern = QStringLiteral("^%1$").arg(escaped);
    while (std::chrono::steady_clock::now() < deadline) {
        // No match, whether it comes as a failed run or as empty output, leads to another try; of
        // several ids, one per line, the first is returned.
        if (auto ids = Run(QStringLiteral("xdotool"), {QStringLiteral("search"), QStringLiteral("--onlyvisible"),
                                                       QStringLiteral("--name"), pattern}, 3000);
            ids && !ids->empty())
            return ids->substr(0, ids->find('\n'));
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
    }
    return std::nullopt;
}

void XSession::ClickAt(int x, int y) const
{
    Run(QStringLiteral("xdotool"), {QStringLiteral("mousemove"), QString::number(x), QString::number(y),
                                    QStringLiteral("click"), QStringLiteral("1")});
}

bool XSession::Screenshot(const std::string& path) const
{
    return Run(QStringLiteral("import"), {QStringLiteral("-window"), QStringLiteral("root"), QString::fromStdString(path)},
               20000).has_value();
}
