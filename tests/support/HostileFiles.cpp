/*
 * Builds files, directories, links and names for trying out code that opens databases, and returns
 * each path with a description. The real database is read into memory once, before anything is
 * written, and the truncated copies are cut from that string. The steps run one after another and
 * add to one shared list, either writing bytes first or listing a bare name. A failure to read,
 * write or link ends the run with an exception.
 */
#include "HostileFiles.h"

#include "FirebirdServer.h"

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <stdexcept>

namespace fbtest {
namespace {

namespace fs = std::filesystem;

// The first byte of a database file is its header page's type.
constexpr char kHeaderPageType = 1;

std::string ReadBytes(const std::string& path)
{
    std::ifstream file(path, std::ios::binary);
    if (!file)
        throw std::runtime_error("cannot read " + path);
    return std::string(std::istreambuf_iterator<char>(file), {});
}

void WriteBytes(const std::string& path, const std::string& bytes)
{
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    file.write(bytes.data(), std::streamsize(bytes.size()));
    // Flushing pushes buffered bytes out while an error can still be reported; the destructor
    // would swallow it. A failed open or write is caught here too, as the stream keeps its error
    // state.
    if (!file.flush())
        throw std::runtime_error("cannot write " + path);
}

// Never begins like a header page, so that no seed can make a header whose page-size
// field the engine would take seriously.
std::string RandomBytes(std::uint32_t seed, std::size_t size)
{
    // The C++ standard fixes this generator's output for a given seed, and each byte takes the low
    // eight bits of one draw, so the bytes do not depend on the library used.
    std::mt19937 generator(seed);
    std::string bytes(size, '\0');
    for (char& byte : bytes)
        byte = char(generator() & 0xFF);
    if (!bytes.empty() && bytes[0] == kHeaderPageType)
        bytes[0] = 0;
    return bytes;
}

class Maker {
public:
    Maker(std::string folder, std::string database) : folder_(std::move(folder)), original_(ReadBytes(database)) {}

    std::vector<HostileFile> Make()
    {
        RandomFiles();
        TruncatedCopies();
        Oddities();
        LongNames();
        NamesOfNothing();
        return std::move(files_);
    }

private:
    void File(std::string description, const std::string& name, const std::string& bytes)
    {
        WriteBytes(folder_ + "/" + name, bytes);
        Name(std::move(description), folder_ + "/" + name);
    }

    void Name(std::string description, const std::string& path)
    {
        files_.push_back({std::move(description), path});
    }

    void RandomFiles()
    {
        const std::pair<std::uint32_t, std::size_t> seedsAndSizes[] = {{11, 1}, {12, 512}, {13, 8192}, {14, 100000}};
        for (auto [seed, size] : seedsAndSizes)
            File(std::to_string(size) + " random bytes", "random-" + std::to_string(size) + ".fdb",
                 RandomBytes(seed, size));
    }

    void TruncatedCopies()
    {
        const std::size_t size = original_.size();
        for (std::size_t length : {std::size_t(0), std::size_t(1), std::size_t(100), std::size_t(1024),
                                   std::size_t(4096), std::size_t(8191), size / 2, size - 1}) {
            // For an empty original, size - 1 wraps to the largest size_t and is skipped here too.
            // With 6000 bytes, 8191 is skipped while 3000 and 5999 remain.
            if (length >= size)
                continue;  // a database this small has no such copy
            File("the first " + std::to_string(length) + " bytes of a database",
                 "truncated-" + std::to_string(length) + ".fdb", original_.substr(0, length));
        }
    }

    void Oddities()
    {
        File("an empty file", "empty.fdb", "");
        File("a text file", "notes.fdb", "Not a database.\nJust two lines of text.\n");
        File("a non-ASCII name holding random bytes", "Données é.fdb", RandomBytes(15, 4096));
        const std::string directory = folder_ + "/folder.fdb";
        fs::create_directory(directory);
        Name("a directory", directory);
    }

    void LongNames()
    {
        std::string nested = "nested";
        // Each round adds 101 bytes. With a 6-byte folder the length starts at 13 and ends at 1023
        // after ten rounds, while each single directory name stays at 100 bytes.
        while ((folder_ + "/" + nested).size() <= 1000)
            nested += "/" + std::string(100, 'd');
        fs::create_directories(folder_ + "/" + nested);
        File("a path of more than 1000 bytes", nested + "/long.fdb", RandomBytes(16, 4096));
        File("a name of 255 bytes", std::string(255 - 4, 'n') + ".fdb", RandomBytes(17, 4096));
    }

    void NamesOfNothing()
    {
        Name("a name with nothing there", folder_ + "/missing.fdb");
        // Creating a link throws if its name is taken, so a folder that already holds this one
        // cannot be filled again.
        fs::create_symlink(folder_ + "/missing.fdb", folder_ + "/dangling.fdb");
        Name("a link to nothing", folder_ + "/dangling.fdb");
        // "localhost" and a port found closed: the client goes to the loopback interface only.
        Name("a server name at a closed port on the loopback interface",
             "localhost/" + std::to_string(FreeLoopbackPort()) + ":" + folder_ + "/server.fdb");
    }

    std::string folder_;
    std::string original_;
    std::vector<HostileFile> files_;
};

}  // namespace

std::vector<HostileFile> MakeHostileFiles(const std::string& folder, const std::string& database)
{
    return Maker(folder, database).Make();
}

std::vector<HostileFile> MakeLinkLoops(const std::string& folder)
{
    const std::string self = folder + "/loop.fdb", one = folder + "/loop-1.fdb", two = folder + "/loop-2.fdb";
    // A target need not exist yet, so either link of a pair can come first. Targets are stored as
    // given, and a relative one is looked up from the link's own directory, so pass an absolute
    // folder to be sure the loops close.
    fs::create_symlink(self, self);
    fs::create_symlink(two, one);
    fs::create_symlink(one, two);
    return {{"a symbolic link to itself", self}, {"two symbolic links to each other", one}};
}

}  // namespace fbtest
