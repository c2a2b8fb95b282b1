#pragma once
// What the picture generators share: little-endian bytes, writing them to a file, and a
// main that takes the output folder and turns an error into a message and exit code 1.

#include <cstdint>
#include <cstdio>
#include <exception>
#include <filesystem>
#include <fstream>
#include <functional>
#include <stdexcept>
#include <vector>

using Bytes = std::vector<std::uint8_t>;

inline void Put16(Bytes& out, unsigned value)
{
    out.push_back(std::uint8_t(value));
    out.push_back(std::uint8_t(value >> 8));
}

inline void Put32(Bytes& out, std::uint32_t value)
{
    Put16(out, value & 0xFFFF);
    Put16(out, value >> 16);
}

// A BITMAPINFOHEADER of an uncompressed picture; a positive height stores the rows bottom-up.
inline void PutInfoHeader(Bytes& out, int width, int height, int bits, std::uint32_t imageSize, std::uint32_t colours)
{
    Put32(out, 40);
    Put32(out, std::uint32_t(width));
    Put32(out, std::uint32_t(height));
    Put16(out, 1);
    Put16(out, unsigned(bits));
    for (std::uint32_t field : {0u, imageSize, 0u, 0u, colours, 0u})
        Put32(out, field);
}

inline void WriteFile(const std::filesystem::path& path, const Bytes& bytes)
{
    std::ofstream file(path, std::ios::binary);
    file.write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
    if (!file)
        throw std::runtime_error("cannot write " + path.string());
}

inline int RunGenerator(int argc, char** argv, const char* name,
                        const std::function<void(const std::filesystem::path& folder)>& generate)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s FOLDER\n", name);
        return 2;
    }
    try {
        std::filesystem::create_directories(argv[1]);
        generate(argv[1]);
    } catch (const std::exception& error) {
        std::fprintf(stderr, "%s: %s\n", name, error.what());
        return 1;
    }
    return 0;
}
