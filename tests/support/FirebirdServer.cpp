/*
 * Runs a Firebird server as a child process for tests and makes client calls that cannot block a
 * test for good. Start() builds a private root folder, writes a configuration with a free port,
 * has isql create the security database, then launches the server and polls the port. The order
 * matters, because isql and the server both read the configuration found through the root. Steps
 * that fail leave their text in reason_, with the password masked, and return false. Attaching
 * runs on a separate thread, and its result is given up when the time limit passes.
 */
#include "FirebirdServer.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QProcessEnvironment>
#include <QRandomGenerator>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <arpa/inet.h>
#include <glob.h>
#include <netinet/in.h>
#include <sys/prctl.h>
#include <sys/socket.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>
#include <fstream>

namespace fbtest {
namespace {

using namespace std::chrono_literals;

constexpr const char* kServerProgram = "/usr/sbin/firebird";
constexpr const char* kIsqlProgram = "isql-fb";
// Debian's multiarch folder; the server package puts the character-set module there.
constexpr const char* kCharacterSetModule = "/usr/lib/*/firebird/3.0/intl/libfbintl.so";

constexpr auto kSetUpLimit = 30s;    // creating the security database and SYSDBA
constexpr auto kStartLimit = 20s;    // from the launch until the port takes connections
constexpr auto kStopLimit = 10s;     // after each of terminate and kill
constexpr auto kPollStep = 25ms;

std::string FirstMatch(const char* pattern)
{
    // Zeroed so that globfree is harmless when nothing matched. The result is then an empty path,
    // which MissingPrograms reads as not installed.
    glob_t found{};
    std::string path;
    if (glob(pattern, 0, nullptr, &found) == 0 && found.gl_pathc > 0)
        path = found.gl_pathv[0];
    globfree(&found);
    return path;
}

std::string IsqlPath()
{
    return QStandardPaths::findExecutable(kIsqlProgram).toStdString();
}

sockaddr_in LoopbackAddress(int port)
{
    sockaddr_in address{};
    address.sin_family = AF_INET;
    // Socket addresses hold port and address in network byte order, hence htons and htonl.
    address.sin_port = htons(std::uint16_t(port));
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    return address;
}

bool TakesConnections(int port)
{
    // Close-on-exec keeps this descriptor out of a child process started meanwhile by another
    // thread.
    const int fd = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (fd < 0)
        return false;
    sockaddr_in address = LoopbackAddress(port);
    const bool connected = ::connect(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0;
    close(fd);
    return connected;
}

bool WriteText(const std::string& path, const std::string& text)
{
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    file << text;
    // Flushed before the result is taken, so that a full disk shows as a failure here rather than
    // unnoticed in the destructor.
    return bool(file.flush());
}

std::string ReadText(const std::string& path)
{
    std::ifstream file(path, std::ios::binary);
    // A missing file gives an empty string, which is enough for its use in a failure text.
    return std::string(std::istreambuf_iterator<char>(file), {});
}

// A child's configuration is the root's: FIREBIRD names the root, FIREBIRD_LOCK its own
// lock folder; credentials of the caller's environment are not passed on.
QProcessEnvironment RootEnvironment(const std::string& root)
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("FIREBIRD", QString::fromStdString(root));
    environment.insert("FIREBIRD_LOCK", QString::fromStdString(root + "/lock"));
    environment.remove("ISC_USER");
    environment.remove("ISC_PASSWORD");
    return environment;
}

std::string SqlQuoted(const std::string& text)
{
    std::string quoted = "'";
    for (char c : text)
        quoted += c == '\'' ? std::string("''") : std::string(1, c);
    return quoted + "'";
}

}  // namespace

// ---- The server -------------------------------------------------------------------------

std::string FirebirdServer::RandomPassword()
{
    static constexpr char kAlphabet[] = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
    std::string password;
    // sizeof counts the closing zero, so 63 - 1 leaves 62 characters, and bounded(62) gives
    // indexes 0 to 61.
    for (int i = 0; i < 20; ++i)
        password += kAlphabet[QRandomGenerator::system()->bounded(int(sizeof kAlphabet - 1))];
    return password;
}

std::string FirebirdServer::MissingPrograms()
{
    std::string missing;
    if (access(kServerProgram, X_OK) != 0)
        missing += std::string(kServerProgram) + " (package firebird3.0-server); ";
    if (IsqlPath().empty())
        missing += std::string(kIsqlProgram) + " (package firebird3.0-utils); ";
    if (FirstMatch(kCharacterSetModule).empty())
        missing += std::string(kCharacterSetModule) + " (package firebird3.0-server-core); ";
    // Entries end in "; ", so the last two characters are cut off.
    return missing.empty() ? missing : "not installed: " + missing.substr(0, missing.size() - 2);
}

FirebirdServer::FirebirdServer(std::string password) : password_(std::move(password)) {}

FirebirdServer::~FirebirdServer()
{
    // Done before the members are destroyed, so that the server has been stopped by the time root_
    // removes its folder.
    Stop();
}

bool FirebirdServer::Start()
{
    if (Running())
        return true;
    reason_.clear();
    if (const std::string missing = MissingPrograms(); !missing.empty())
        return Fail(missing);
    // Evaluated from left to right, and the first failure stops the chain: the two later steps
    // write into the folder that MakeRoot makes.
    if (!MakeRoot() || !CopyCharacterSets() || !WriteConfiguration())
        return false;
    // The root outlives Stop(), so a second Start() on the same object finds the security database
    // there and keeps its SYSDBA password.
    if (!QFile::exists(QString::fromStdString(Root() + "/security3.fdb")) && !SetSysdbaPassword())
        return false;
    // Another process may take the free port before the server binds it: try a few.
    for (int attempt = 0; attempt < 3; ++attempt) {
        // The first attempt uses the configuration written above; a retry writes it again to get
        // another port.
        if (attempt > 0 && !WriteConfiguration())
            return false;
        if (Launch() && AwaitConnections())
            return true;
        // Clears away the process of the failed attempt but leaves reason_ alone, so after the
        // last attempt Reason() still tells why that one failed.
        Stop();
    }
    return false;
}

void FirebirdServer::Stop()
{
    if (!process_)
        return;
    if (process_->state() != QProcess::NotRunning) {
        process_->terminate();  // SIGTERM to the child's own pid: the server shuts down cleanly
        if (!process_->waitForFinished(int(std::chrono::milliseconds(kStopLimit).count()))) {
            process_->kill();
            process_->waitForFinished(int(std::chrono::milliseconds(kStopLimit).count()));
        }
    }
    // Without a process object Running() is false and another Stop() returns at once.
    process_.reset();
}

bool FirebirdServer::Running() const
{
    return process_ && process_->state() == QProcess::Running;
}

std::string FirebirdServer::Root() const
{
    return root_ ? root_->path().toStdString() : std::string();
}

std::string FirebirdServer::DatabaseName(const std::string& path) const
{
    // The port is chosen in Start(), and possibly anew on a retry, so the name has to be built
    // after Start() has succeeded.
    return "localhost/" + std::to_string(port_) + ":" + path;
}

bool FirebirdServer::Fail(std::string reason)
{
    // Failure texts are stored through here, and the constant false lets callers write return
    // Fail(...).
    reason_ = Masked(std::move(reason));
    return false;
}

std::string FirebirdServer::Masked(std::string text) const
{
    // An empty search text is found at every position, so the loop below would not end.
    if (password_.empty())
        return text;
    for (auto at = text.find(password_); at != std::string::npos; at = text.find(password_, at))
        text.replace(at, password_.size(), "(password)");
    return text;
}

bool FirebirdServer::MakeRoot()
{
    // A root from an earlier Start() is kept, together with the security database in it.
    if (root_ && root_->isValid())
        return true;
    root_ = std::make_unique<QTemporaryDir>(QDir::tempPath() + "/pelodix-fbserver-XXXXXX");
    if (!root_->isValid())
        return Fail("cannot make the server's root folder: " + root_->errorString().toStdString());
    if (!QDir(root_->path()).mkpath("lock") || !QDir(root_->path()).mkpath("intl"))
        return Fail("cannot make the lock and intl folders in " + Root());
    return true;
}

// A copy, not a link: the engine resolves a link to the system's file, and then does not
// find the module under the name that fbintl.conf gives it.
bool FirebirdServer::CopyCharacterSets()
{
    const std::string target = Root() + "/intl/libfbintl.so";
    std::error_code error;
    // Start() has checked through MissingPrograms that the pattern matches. Overwriting is needed
    // for a second Start(), which finds the copy of the first one; without the option that would
    // be an error.
    std::filesystem::copy_file(FirstMatch(kCharacterSetModule), target,
                               std::filesystem::copy_options::overwrite_existing, error);
    return error ? Fail("cannot copy the character-set module to " + target + ": " + error.message()) : true;
}

bool FirebirdServer::WriteConfiguration()
{
    port_ = FreeLoopbackPort();
    if (port_ == 0)
        return Fail("no free port on 127.0.0.1");
    const std::string security = Root() + "/security3.fdb";
    // The Srp settings match the "using plugin Srp" of SetSysdbaPassword: the user is created in
    // the same plugin that later checks the login.
    const std::string conf = "RemoteServicePort = " + std::to_string(port_) +
                             "\nRemoteBindAddress = 127.0.0.1\n"
                             "ServerMode = Super\n"
                             "AuthServer = Srp\n"
                             "UserManager = Srp\n"
                             "SecurityDatabase = " + security + "\n";
    // Clients on the network cannot open the security database itself; the server still uses it to
    // check logins.
    const std::string databases = "security.db = " + security + "\n{\n\tRemoteAccess = false\n}\n";
    if (!WriteText(Root() + "/firebird.conf", conf) || !WriteText(Root() + "/databases.conf", databases))
        return Fail("cannot write the configuration in " + Root());
    return true;
}

// A child process with FIREBIRD set to the root, so that the user command acts on the
// root's security database and never on the system's. The password goes through stdin.
bool FirebirdServer::SetSysdbaPassword()
{
    QProcess isql;
    isql.setProcessEnvironment(RootEnvironment(Root()));
    isql.setProcessChannelMode(QProcess::MergedChannels);
    // No database is named, since the script creates it. With -bail isql stops at the first error
    // and ends with a nonzero exit code, which the test on exitCode below depends on.
    isql.start(QString::fromStdString(IsqlPath()), {"-quiet", "-bail", "-user", "SYSDBA"});
    // The database comes first: it is the file that firebird.conf names as SecurityDatabase, and
    // the user command needs it to store SYSDBA.
    const std::string script = "create database " + SqlQuoted(Root() + "/security3.fdb") + ";\n" +
                               "create or alter user SYSDBA password " + SqlQuoted(password_) +
                               " using plugin Srp;\ncommit;\nexit;\n";
    isql.write(script.data(), qint64(script.size()));
    // Sends end of input after the script, so that isql does not wait for more.
    isql.closeWriteChannel();
    const bool finished = isql.waitForFinished(int(std::chrono::milliseconds(kSetUpLimit).count()));
    if (!finished) {
        isql.kill();
        isql.waitForFinished(int(std::chrono::milliseconds(kStopLimit).count()));
    }
    const std::string output = isql.readAll().toStdString();
    // The exit code counts only after a normal exit, so a crash or a timeout is ruled out first.
    if (finished && isql.exitStatus() == QProcess::NormalExit && isql.exitCode() == 0)
        return true;
    return Fail(std::string(finished ? "isql-fb failed" : "isql-fb did not end in time") +
                " to make the security database: " + isql.errorString().toStdString() + "\n" + output);
}

bool FirebirdServer::Launch()
{
    process_ = std::make_unique<QProcess>();
    process_->setProcessEnvironment(RootEnvironment(Root()));
    process_->setWorkingDirectory(QString::fromStdString(Root()));
    process_->setStandardInputFile(QProcess::nullDevice());
    process_->setProcessChannelMode(QProcess::MergedChannels);
    // A file rather than a pipe: nobody reads the output while the server runs, and a full pipe
    // would block it. AwaitConnections quotes the file when the server ends early.
    process_->setStandardOutputFile(QString::fromStdString(Root() + "/server.out"));
    // A test killed before Stop() must not leave its server behind: the kernel ends the
    // child when the thread that started it ends.
    process_->setChildProcessModifier([] { prctl(PR_SET_PDEATHSIG, SIGKILL); });
    process_->start(kServerProgram, {});
    // True means that the program is running, not that it listens yet; that is left to
    // AwaitConnections.
    if (process_->waitForStarted(int(std::chrono::milliseconds(kStartLimit).count())))
        return true;
    return Fail(std::string("cannot run ") + kServerProgram + ": " + process_->errorString().toStdString());
}

bool FirebirdServer::AwaitConnections()
{
    // The limit is measured on the steady clock, which a change of the system time does not move.
    // With pauses of 25 ms, 20 s allow at most about 800 tries.
    const auto deadline = std::chrono::steady_clock::now() + kStartLimit;
    while (std::chrono::steady_clock::now() < deadline) {
        // Doubles as the pause between two tries, and notices a server that gave up.
        if (process_->waitForFinished(int(kPollStep.count())))
            return Fail(std::string(kServerProgram) + " ended at start, exit code " +
                        std::to_string(process_->exitCode()) + ": " + ReadText(Root() + "/server.out"));
        if (TakesConnections(port_))
            return true;
    }
    return Fail("the server took no connection on 127.0.0.1:" + std::to_string(port_) + " within " +
                std::to_string(kStartLimit.count()) + " s");
}

// ---- Loopback ports and bounded client calls --------------------------------------------

int FreeLoopbackPort()
{
    const int fd = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (fd < 0)
        return 0;
    sockaddr_in address = LoopbackAddress(0);  // 0: the system picks a free port
    socklen_t length = sizeof address;
    int port = 0;
    // getsockname tells which port the system picked for the bind. The socket is closed afterwards
    // so that the server can bind that port, which leaves a short gap in which another process may
    // take it.
    if (bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0 &&
        getsockname(fd, reinterpret_cast<sockaddr*>(&address), &length) == 0)
        port = ntohs(address.sin_port);
    close(fd);
    return port;
}

std::string ConnectionParameters(const std::string& user, const std::string& password)
{
    // Built as a version byte, then code, one-byte length and value for each item: ISO8859_1 goes
    // in as its code, 9 and nine characters. A value must fit in 255 bytes for its length to be
    // right.
    std::string dpb(1, char(isc_dpb_version1));
    for (auto [item, value] : {std::pair{isc_dpb_user_name, user}, {isc_dpb_password, password},
                               {isc_dpb_lc_ctype, std::string("ISO8859_1")}}) {
        dpb += char(item);
        dpb += char(value.size());
        dpb += value;
    }
    return dpb;
}



std::string StatusText(const ISC_STATUS* status)
{
    std::string text;
    char line[1024];
    // The pointer passed is the local parameter, so advancing it through the messages leaves the
    // caller's vector as it was.
    while (fb_interpret(line, sizeof line, &status) > 0)
        text += (text.empty() ? "" : "\n") + std::string(line);
    return text;
}

AttachOutcome AttachWithin(const std::string& database, const std::string& user, const std::string& password,
                           std::chrono::milliseconds limit)
{
    // Database name and parameter block are captured as copies, because the thread may still be
    // using them after AttachWithin has returned.
    auto attach = [database, dpb = ConnectionParameters(user, password)] {
        AttachOutcome outcome;
        outcome.finished = true;
        ISC_STATUS_ARRAY status{};
        isc_db_handle db = 0;
        if (isc_attach_database(status, short(database.size()), database.c_str(), &db, short(dpb.size()),
                                dpb.data())) {
            // In a status vector the first element is the kind of the entry and the second its
            // error code.
            outcome.code = status[1];
            outcome.error = StatusText(status);
            return outcome;
        }
        outcome.attached = true;
        isc_detach_database(status, &db);
        return outcome;
    };
    // When time runs out there is no value, and the default outcome stands in for it, with
    // finished still false; a refused attach has finished true and attached false.
    return RunWithin<AttachOutcome>(limit, attach).value_or(AttachOutcome{});
}

}  // namespace fbtest
