// The real program under a private X server: it shows its window and ends with 0 when
// "Fermer" is clicked; without the client library it shows only the last-chance report
// and ends with 1.
#include "XSession.h"

#include "support/FirebirdFixture.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QProcess>
#include <QThread>

#include <map>

#include <unistd.h>

namespace {

const QString Program = QStringLiteral(PELODIX_BINARY);

std::map<std::string, int> Geometry(const XSession& x, const std::string& window)
{
    std::map<std::string, int> values;
    const auto shell = x.Run(QStringLiteral("xdotool"),
                             {QStringLiteral("getwindowgeometry"), QStringLiteral("--shell"), QString::fromStdString(window)});
    if (!shell)
        return values;
    for (const QString& line : QString::fromStdString(*shell).split(QLatin1Char('\n'))) {
        const auto parts = line.split(QLatin1Char('='));
        if (parts.size() == 2)
            values[parts[0].toStdString()] = parts[1].toInt();
    }
    return values;
}

// Where test artefacts go: beside the test programs, never into the sources.
QString ArtefactPath(const QString& name)
{
    QDir().mkpath(QStringLiteral("artefacts"));
    return QDir(QStringLiteral("artefacts")).absoluteFilePath(name);
}

// Types the path into the path box, presses Enter and waits for the release range to show.
bool TypedCheckShowsAResult(const XSession& x, const std::map<std::string, int>& window, const std::string& path,
                            const char* artefact)
{
    const int left = window.at("X") + 5, top = window.at("Y") + 5;   // the client panel, inside the frame strips
    x.ClickAt(left + 1 + 8 + 100, top + 56 + 20 + 10);
    x.Run(QStringLiteral("xdotool"), {QStringLiteral("type"), QString::fromStdString(path)});
    x.Run(QStringLiteral("xdotool"), {QStringLiteral("key"), QStringLiteral("Return")});
    const QString shot = ArtefactPath(QString::fromLatin1(artefact));
    for (int attempt = 0; attempt < 50; ++attempt) {
        QThread::msleep(100);
        if (!x.Screenshot(shot.toStdString()))
            return false;
        const QImage screen(shot);
        // Label5's text is blue, centred in its band from 208 to 241 of the client panel.
        for (int px = 100; px < 360; ++px)
            if (screen.pixelColor(left + px, top + 224) == QColor(0, 0, 255))
                return true;
    }
    return false;
}

bool Finished(QProcess& process, int timeoutMs)
{
    if (process.waitForFinished(timeoutMs))
        return true;
    process.kill();
    process.waitForFinished(2000);
    return false;
}

}  // namespace

TEST(Binary, ShowsItsWindowAndEndsWithZeroOnClose)
{
    XSession x;
    if (!x.Started())
        GTEST_SKIP() << x.Failure();
    QProcess program;
    program.setProcessEnvironment(x.Environment());
    program.start(Program, {});
    ASSERT_TRUE(program.waitForStarted(5000));

    const auto window = x.WaitForWindow("Pelodix");
    ASSERT_TRUE(window) << "no main window";
    const auto geometry = Geometry(x, *window);
    ASSERT_EQ(geometry.at("WIDTH"), 463);
    ASSERT_EQ(geometry.at("HEIGHT"), 332);
    EXPECT_EQ(geometry.at("X"), (1024 - 463) / 2);
    EXPECT_EQ(geometry.at("Y"), (768 - 332) / 2);

    // Start-up attaches to nothing: the embedded engine is not even loaded yet.
    QFile maps(QStringLiteral("/proc/%1/maps").arg(program.processId()));
    ASSERT_TRUE(maps.open(QIODevice::ReadOnly));
    const QByteArray mapped = maps.readAll();
    EXPECT_TRUE(mapped.contains("libfbclient"));
    EXPECT_FALSE(mapped.contains("libEngine12"));

    const QString shot = ArtefactPath(QStringLiteral("main-window.png"));
    ASSERT_TRUE(x.Screenshot(shot.toStdString()));
    const QImage screen(shot);
    ASSERT_FALSE(screen.isNull());
    // The window colour fills the client panel just inside the frame strips.
    EXPECT_EQ(screen.pixelColor(geometry.at("X") + 10, geometry.at("Y") + 200), QColor(243, 232, 197));
    // "Ouvrir  Base" has the focus and wears its white frame; "Fermer" wears none. Their
    // top-left pixels: frame strip 5, panel bevel 1, the buttons at 36 and 325, 10 in the
    // button band at 276.
    EXPECT_EQ(screen.pixelColor(geometry.at("X") + 5 + 1 + 36, geometry.at("Y") + 5 + 276 + 10), QColor(255, 255, 255));
    EXPECT_EQ(screen.pixelColor(geometry.at("X") + 5 + 1 + 325, geometry.at("Y") + 5 + 276 + 10), QColor(243, 232, 197));

    // A check, typed as a user types it: the result shows, the connection stays open.
    fbtest::TempFolder folder;
    const std::string database = fbtest::MakeVersionDatabase(folder.File("v.fdb"), "VARCHAR(10)", {"3.37"});
    EXPECT_TRUE(TypedCheckShowsAResult(x, geometry, database, "after-check.png")) << "no result after the check";

    // "Fermer": frame strip 5, panel bevel 1, the button at 325, 10 in the button band at 276.
    x.ClickAt(geometry.at("X") + 5 + 1 + 325 + 46, geometry.at("Y") + 5 + 276 + 10 + 12);
    ASSERT_TRUE(Finished(program, 15000)) << "the program did not end";
    EXPECT_EQ(program.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(program.exitCode(), 0);
}

TEST(Binary, AUserOutsideTheServerGroupOpensLocalFiles)
{
    // The server package keeps the engine's standard lock folder to its own group.
    if (geteuid() != 0)
        GTEST_SKIP() << "needs root to run the program as another user";
    XSession x;
    if (!x.Started())
        GTEST_SKIP() << x.Failure();
    fbtest::TempFolder folder;
    const std::string database = fbtest::MakeVersionDatabase(folder.File("v.fdb"), "VARCHAR(10)", {"3.37"});
    for (const std::string& path : {folder.Path(), database})
        QFile::setPermissions(QString::fromStdString(path), QFileDevice::Permissions(0x7777));

    QProcessEnvironment environment = x.Environment();
    environment.remove(QStringLiteral("FIREBIRD_LOCK"));   // the test's own, not the user's
    environment.remove(QStringLiteral("XDG_RUNTIME_DIR"));
    environment.insert(QStringLiteral("HOME"), QString::fromStdString(folder.Path()));
    QProcess program;
    program.setProcessEnvironment(environment);
    program.start(QStringLiteral("setpriv"), {QStringLiteral("--reuid=nobody"), QStringLiteral("--regid=nogroup"),
                                               QStringLiteral("--clear-groups"), Program});
    ASSERT_TRUE(program.waitForStarted(5000));
    const auto window = x.WaitForWindow("Pelodix");
    ASSERT_TRUE(window) << "no main window: " << program.readAllStandardError().toStdString();
    const auto geometry = Geometry(x, *window);
    EXPECT_TRUE(TypedCheckShowsAResult(x, geometry, database, "other-user-check.png"));
    x.ClickAt(geometry.at("X") + 5 + 1 + 325 + 46, geometry.at("Y") + 5 + 276 + 10 + 12);
    ASSERT_TRUE(Finished(program, 15000)) << "the program did not end";
    EXPECT_EQ(program.exitCode(), 0);
}

TEST(Binary, WithoutTheClientLibraryReportsAndEndsWithOne)
{
    // The library is hidden in a mount namespace of the program's own.
    const QString library = QFileInfo(QStringLiteral("/usr/lib/x86_64-linux-gnu/libfbclient.so.2")).canonicalFilePath();
    if (library.isEmpty())
        GTEST_SKIP() << "the client library is not where this test hides it";
    QProcess probe;
    probe.start(QStringLiteral("unshare"), {QStringLiteral("-m"), QStringLiteral("true")});
    if (!probe.waitForFinished(5000) || probe.exitCode() != 0)
        GTEST_SKIP() << "no mount namespace can be made here (unshare needs root)";

    XSession x;
    if (!x.Started())
        GTEST_SKIP() << x.Failure();
    QProcess program;
    program.setProcessEnvironment(x.Environment());
    program.start(QStringLiteral("unshare"), {QStringLiteral("-m"), QStringLiteral("sh"), QStringLiteral("-c"),
                                              QStringLiteral("mount --bind /dev/null \"$1\" && exec \"$0\""), Program, library});
    ASSERT_TRUE(program.waitForStarted(5000));

    const auto box = x.WaitForWindow("Erreur d'application");
    ASSERT_TRUE(box) << "no last-chance report: " << program.readAllStandardError().toStdString();
    EXPECT_FALSE(x.WaitForWindow("Pelodix", 500)) << "the main window was shown";
    ASSERT_TRUE(x.Screenshot(ArtefactPath(QStringLiteral("last-chance-report.png")).toStdString()));

    x.Run(QStringLiteral("xdotool"), {QStringLiteral("windowfocus"), QStringLiteral("--sync"), QString::fromStdString(*box)});
    x.Run(QStringLiteral("xdotool"), {QStringLiteral("key"), QStringLiteral("Return")});
    ASSERT_TRUE(Finished(program, 15000)) << "the program did not end";
    EXPECT_EQ(program.exitCode(), 1);
}
