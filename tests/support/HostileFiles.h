#pragma once
// A folder of inputs that are no database, for sweeps of the code that opens databases:
// each of them (but one, below) must fail with an error, at once, and leave the files as
// they were.
//
//   fbtest::TempFolder folder;
//   auto real = fbtest::MakeVersionDatabase(folder.File("real.fdb"), "VARCHAR(10)", {"3.35"});
//   for (const auto& [description, path] : fbtest::MakeHostileFiles(folder.MakeFolder("bad"), real))
//       ... open path, expect the failure ...
//
// What it holds: random bytes (fixed seeds, a few sizes), truncated copies of the given
// database (0, 1, 100, 1024, 4096, 8191 bytes, half of it, all but its last byte), an empty
// file, a directory, a text file, a file with non-ASCII characters in its name, a path of
// more than 1000 bytes, a name of 255 bytes, a name with nothing there, a symbolic link
// to nothing, and a server name at a closed port on the loopback interface.
//
// One of them is not refused: the copy without its last byte lacks only the end of the
// last page, which in a database made by the fixtures is free space the engine never
// reads. It opens, its rows read as the original's, and the attach rewrites its header
// counters.
//
// Loops of symbolic links are kept apart (MakeLinkLoops): the client library resolves
// links by recursion without a bound and crashes on them (SIGSEGV, its stack overflows),
// so a program must not hand such a name to it, and a test must not attach one in its
// own process.
//
// What it never holds: a header page whose page-size field differs from the real one's
// (the engine hangs for minutes on such a file), and a name with a ':' that could make
// the client library go to another host.

#include <string>
#include <vector>

namespace fbtest {

struct HostileFile {
    std::string description;
    std::string path;  // a path, or a "localhost/PORT:path" name; UTF-8
};

// Fills `folder`, which must exist, and lists what it made. `database` is a real database
// file, only read. The same call makes the same bytes (the seeds are fixed); only the
// closed port may differ from one call to the next.
std::vector<HostileFile> MakeHostileFiles(const std::string& folder, const std::string& database);

// Makes, in `folder`, a symbolic link to itself and two links to each other; lists them.
std::vector<HostileFile> MakeLinkLoops(const std::string& folder);

}  // namespace fbtest
