// What the database components cost over the client library.
//
// One version check as the main window runs it (Connected False, DatabaseName, Params,
// Connected True, transaction Active, query Open, AsString, Close), through the
// components, against the same work done by direct client-library calls. The two
// alternate check by check in one run, each check timed with the disconnect that the
// next check starts with, so that each side always attaches to a closed database and a
// drift of the machine weighs on both alike. The program prints the median of each side
// and their ratio, and fails when the components add more than 10 %.
#include "db/IBDatabase.h"
#include "db/IBQuery.h"
#include "db/IBStringField.h"
#include "db/IBTransaction.h"
#include "support/FirebirdFixture.h"

#include <benchmark/benchmark.h>

#include <ibase.h>

#include <QString>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <stdexcept>
#include <vector>

namespace {

constexpr double allowedRatio = 1.10;
const char* const expectedVersion = "3.35";

// On a memory file system when there is one: the disk's write latency is noise that
// would hide what the components cost.
std::string DatabaseFolderParent() { return std::filesystem::is_directory("/dev/shm") ? "/dev/shm" : ""; }

const std::string& DatabasePath()
{
    static fbtest::TempFolder folder(DatabaseFolderParent());
    static const std::string path = fbtest::MakeVersionDatabase(folder.File("bench.fdb"), "CHAR(10)", {expectedVersion});
    return path;
}

// ---- Through the components, configured as the form data configures them -------------

class ComponentCheck {
public:
    ComponentCheck()
    {
        database_ = new TIBDatabase(&form_);
        database_->SetLoginPrompt(false);
        query_ = new TIBQuery(&form_);
        query_->SetDatabase(database_);
        query_->SQL() = {"Select * from T_VERSION_BASE"};
        field_ = new TIBStringField(&form_);
        field_->SetParentComponent(query_);
        field_->SetFieldName("VER_VERSION");
        field_->SetSize(10);
        transaction_ = new TIBTransaction(&form_);
        transaction_->SetDefaultDatabase(database_);
        database_->SetDefaultTransaction(transaction_);
        query_->SetTransaction(transaction_);
    }

    std::string Check(const std::string& path)
    {
        Disconnect();
        database_->SetDatabaseName(path);
        database_->Params().clear();
        database_->Params().push_back("user_name=SYSDBA");
        database_->Params().push_back("password=quiltbird");
        database_->Params().push_back("lc_ctype=ISO8859_1");
        database_->SetConnected(true);
        transaction_->SetActive(true);
        query_->Open();
        std::string version = field_->AsString();
        query_->Close();
        return version;
    }

    void Disconnect() { database_->SetConnected(false); }

private:
    TComponent form_{nullptr};
    TIBDatabase* database_;
    TIBQuery* query_;
    TIBStringField* field_;
    TIBTransaction* transaction_;
};

// ---- The same work by direct calls --------------------------------------------------

class LibraryCheck {
public:
    LibraryCheck()
    {
        dpb_ += char(isc_dpb_version1);
        for (auto [item, value] : {std::pair{isc_dpb_user_name, "SYSDBA"}, {isc_dpb_password, "quiltbird"},
                                   {isc_dpb_lc_ctype, "ISO8859_1"}}) {
            dpb_ += char(item);
            dpb_ += char(std::strlen(value));
            dpb_ += value;
        }
    }
    ~LibraryCheck() { Disconnect(); }

    std::string Check(const std::string& path)
    {
        Disconnect();
        Call(isc_attach_database(status_, short(path.size()), path.c_str(), &db_, short(dpb_.size()), dpb_.data()));
        Call(isc_start_transaction(status_, &tr_, 1, &db_, 0, static_cast<const char*>(nullptr)));
        isc_stmt_handle stmt = 0;
        XSQLDA out{};
        out.version = SQLDA_VERSION1;
        out.sqln = 1;
        Call(isc_dsql_allocate_statement(status_, &db_, &stmt));
        Call(isc_dsql_prepare(status_, &tr_, &stmt, 0, "Select * from T_VERSION_BASE", SQL_DIALECT_V6, &out));
        std::vector<char> buffer(std::size_t(out.sqlvar[0].sqllen));
        short indicator = 0;
        out.sqlvar[0].sqldata = buffer.data();
        out.sqlvar[0].sqlind = &indicator;
        Call(isc_dsql_execute(status_, &tr_, &stmt, SQLDA_VERSION1, nullptr));
        std::string version;
        if (isc_dsql_fetch(status_, &stmt, SQLDA_VERSION1, &out) == 0 && indicator >= 0) {
            std::string_view text(buffer.data(), buffer.size());
            text = text.substr(0, text.find_last_not_of(' ') + 1);
            version = QString::fromLatin1(text.data(), qsizetype(text.size())).toStdString();
        }
        Call(isc_dsql_free_statement(status_, &stmt, DSQL_drop));
        return version;
    }

    void Disconnect()
    {
        if (tr_)
            Call(isc_commit_transaction(status_, &tr_));
        if (db_)
            Call(isc_detach_database(status_, &db_));
    }

private:
    void Call(ISC_STATUS result)
    {
        if (!result)
            return;
        char line[512];
        const ISC_STATUS* status = status_;
        fb_interpret(line, sizeof line, &status);
        throw std::runtime_error(line);
    }

    std::string dpb_;
    ISC_STATUS_ARRAY status_;
    isc_db_handle db_ = 0;
    isc_tr_handle tr_ = 0;
};

// ---- The benchmark ----------------------------------------------------------------------

struct Medians {
    double components = 0;
    double library = 0;
};
Medians lastMedians;

double Median(std::vector<double> samples)
{
    std::nth_element(samples.begin(), samples.begin() + samples.size() / 2, samples.end());
    return samples[samples.size() / 2];
}

// Milliseconds for one check and the disconnect that the next check would start with.
template <typename Checker>
double TimedCheck(Checker& checker, benchmark::State& state)
{
    const auto start = std::chrono::steady_clock::now();
    const std::string version = checker.Check(DatabasePath());
    checker.Disconnect();
    const auto end = std::chrono::steady_clock::now();
    if (version != expectedVersion)
        state.SkipWithError("wrong version read");
    return std::chrono::duration<double, std::milli>(end - start).count();
}

void BM_VersionCheck(benchmark::State& state)
{
    ComponentCheck components;
    LibraryCheck library;
    TimedCheck(components, state);  // the process's first attach loads the engine
    TimedCheck(library, state);
    std::vector<double> componentTimes, libraryTimes;
    for (auto _ : state) {
        // Each side goes first every other time.
        const bool componentsFirst = componentTimes.size() % 2 == 0;
        const double first = componentsFirst ? TimedCheck(components, state) : TimedCheck(library, state);
        const double second = componentsFirst ? TimedCheck(library, state) : TimedCheck(components, state);
        componentTimes.push_back(componentsFirst ? first : second);
        libraryTimes.push_back(componentsFirst ? second : first);
        state.SetIterationTime((first + second) / 1000);
    }
    lastMedians = {Median(componentTimes), Median(libraryTimes)};
    state.counters["components_ms"] = lastMedians.components;
    state.counters["library_ms"] = lastMedians.library;
    state.counters["ratio"] = lastMedians.components / lastMedians.library;
}

// One iteration is a pair of checks, one through each side.
BENCHMARK(BM_VersionCheck)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(200);

}  // namespace

int main(int argc, char** argv)
{
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 2;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    if (lastMedians.library <= 0)
        return 0;  // filtered out
    const double ratio = lastMedians.components / lastMedians.library;
    std::printf("db_check: a check takes %.3f ms through the components, %.3f ms through the library "
                "(medians); ratio %.3f, at most %.2f: %s\n",
                lastMedians.components, lastMedians.library, ratio, allowedRatio,
                ratio <= allowedRatio ? "ok" : "TOO SLOW");
    return ratio <= allowedRatio ? 0 : 1;
}
