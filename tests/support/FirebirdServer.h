#pragma once
// A real Firebird server for tests, on the loopback interface, run as the test's own child
// process from a root folder of its own, and bounded client calls to talk to it.
//
//   fbtest::FirebirdServer server;                        // SYSDBA's password chosen here
//   if (!FirebirdServer::MissingPrograms().empty())
//       GTEST_SKIP() << FirebirdServer::MissingPrograms(); // a machine without the packages
//   ASSERT_TRUE(server.Start()) << server.Reason();
//   auto name = server.DatabaseName("/abs/path/v.fdb");  // "localhost/PORT:/abs/path/v.fdb"
//   auto outcome = fbtest::AttachWithin(name, "SYSDBA", server.Password(), 20s);
//
// What to know:
// - The root (a temporary folder, removed at the end) holds the server's own firebird.conf
//   (RemoteServicePort, RemoteBindAddress = 127.0.0.1, Super mode), databases.conf, its own
//   security database security3.fdb in which SYSDBA has the fixture's password, its lock
//   folder, and a copy of the character-set module: the engine finds that module through
//   the root, and a symbolic link to the system's copy is resolved and then not recognised
//   ("CHARACTER SET ISO8859_1 is not defined").
// - The port is taken from the configuration, not from `-p`: the server binds `-p PORT` on
//   every interface, whatever RemoteBindAddress says.
// - A database that this process still has attached through the embedded engine is
//   refused by the server (Super mode holds files exclusively): detach first.
// - The server ends with the thread that started it, also when the test is killed.
// - Every wait is bounded: the set-up of the security database, the start (until the port
//   takes connections) and the stop (terminate, then kill, by the child's own pid).
// - The password is never logged: a failure reason has it masked.

#include <ibase.h>

#include <chrono>
#include <functional>
#include <future>
#include <memory>
#include <optional>
#include <string>
#include <thread>

class QProcess;
class QTemporaryDir;

namespace fbtest {

class FirebirdServer {
public:
    // Letters and digits, drawn from the system's random source.
    static std::string RandomPassword();
    // The programs the server needs, when one of them is missing; otherwise empty.
    // Tests skip on a machine without them, and fail when Start() fails in spite of them.
    static std::string MissingPrograms();

    explicit FirebirdServer(std::string password = RandomPassword());
    ~FirebirdServer();
    FirebirdServer(const FirebirdServer&) = delete;
    FirebirdServer& operator=(const FirebirdServer&) = delete;

    // Makes the root, sets SYSDBA's password and starts the server on a free port; returns
    // when the port takes connections. False, with Reason() saying why, when it cannot.
    bool Start();
    // Asks the server to end and waits for it; kills it when it does not end in time.
    // Also done by the destructor; does nothing when the server is not running.
    void Stop();

    bool Running() const;
    const std::string& Reason() const { return reason_; }
    const std::string& Password() const { return password_; }
    int Port() const { return port_; }
    std::string Root() const;  // the server's own root folder; empty before Start()
    // How a client names the database file `path` on this server.
    std::string DatabaseName(const std::string& path) const;

private:
    bool Fail(std::string reason);
    bool MakeRoot();
    bool WriteConfiguration();
    bool CopyCharacterSets();
    bool SetSysdbaPassword();
    bool Launch();
    bool AwaitConnections();
    std::string Masked(std::string text) const;

    std::string password_;
    std::string reason_;
    int port_ = 0;
    std::unique_ptr<QTemporaryDir> root_;
    std::unique_ptr<QProcess> process_;
};

// A TCP port on 127.0.0.1 that nothing listens on at this moment; 0 when none could be had.
int FreeLoopbackPort();

// Runs `work` on a thread of its own and waits for it at most `limit`. Nothing when the
// time ran out: the thread is then left behind (it ends with the process), so a call into
// the client library that hangs fails the test instead of hanging it. `work` must own all
// it uses (capture by value). An exception of `work` is raised again here.
template <typename T>
std::optional<T> RunWithin(std::chrono::milliseconds limit, std::function<T()> work)
{
    auto promise = std::make_shared<std::promise<T>>();
    auto result = promise->get_future();
    std::thread([promise, work = std::move(work)] {
        try {
            promise->set_value(work());
        } catch (...) {
            promise->set_exception(std::current_exception());
        }
    }).detach();
    if (result.wait_for(limit) != std::future_status::ready)
        return std::nullopt;
    return result.get();
}

// What one attach gave.
struct AttachOutcome {
    bool finished = false;  // false: the limit ran out while the client library was still busy
    bool attached = false;  // the database was attached (and has been detached again)
    ISC_STATUS code = 0;    // the first error code when it was refused (isc_login, isc_io_error...)
    std::string error;      // the client library's text when it was refused
};

// The database parameter block the program sends: user_name, password and
// lc_ctype=ISO8859_1, in this order.
std::string ConnectionParameters(const std::string& user, const std::string& password);

// Attaches to `database` (a path, or a name for a server) as `user` with `password` and
// lc_ctype=ISO8859_1, detaches at once, and waits for all that at most `limit`.
AttachOutcome AttachWithin(const std::string& database, const std::string& user, const std::string& password,
                           std::chrono::milliseconds limit);

// The client library's text for a status vector, one line per message.
std::string StatusText(const ISC_STATUS* status);

}  // namespace fbtest
