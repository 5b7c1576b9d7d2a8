#include "tests/names/upcase_images.h"

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string_view>

#include <unistd.h>

namespace velmora::testing {

namespace {

namespace fs = std::filesystem;

constexpr std::size_t table_size = 0x10000;
constexpr std::uintmax_t image_size = 16 * 1024 * 1024;

// Format tools live in sbin, which is not on every PATH.
std::string find_tool(const std::string& name) {
    std::string directories = "/usr/sbin:/sbin:/usr/bin:/bin";
    if (const char* path = std::getenv("PATH"); path != nullptr) {
        directories = std::string(path) + ":" + directories;
    }
    std::string_view rest = directories;
    while (!rest.empty()) {
        const std::size_t colon = rest.find(':');
        const std::string candidate = std::string(rest.substr(0, colon)) + "/" + name;
        rest = colon == std::string_view::npos ? std::string_view() : rest.substr(colon + 1);
        if (::access(candidate.c_str(), X_OK) == 0) return candidate;
    }
    return {};
}

std::string read_file(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// Runs `command` through the shell with its output into `output`; the paths
// in it are the test's own, made of plain characters.
bool run(const std::string& command, const std::string& output) {
    return std::system((command + " >'" + output + "' 2>&1").c_str()) == 0;
}

std::string blank_image(const std::string& folder) {
    const std::string path = folder + "/upcase-image";
    std::ofstream(path, std::ios::binary).close();
    fs::resize_file(path, image_size);
    return path;
}

std::uint64_t little_endian(std::string_view bytes, std::size_t at, std::size_t width) {
    std::uint64_t value = 0;
    for (std::size_t i = width; i > 0; --i) {
        value = value << 8 | static_cast<unsigned char>(bytes[at + i - 1]);
    }
    return value;
}

}  // namespace

ReadUpcase upcase_from_mkntfs(const std::string& scratch_folder) {
    for (const char* tool : {"mkntfs", "ntfscat"}) {
        if (find_tool(tool).empty()) return {{}, std::string(tool) + " is not installed"};
    }
    const std::string image = blank_image(scratch_folder);
    const std::string log = scratch_folder + "/upcase-log";
    if (!run("'" + find_tool("mkntfs") + "' -F -Q '" + image + "'", log)) {
        return {{}, "mkntfs failed: " + read_file(log)};
    }
    // $UpCase is record 10 of the master file table.
    const std::string table_path = scratch_folder + "/upcase-table";
    if (std::system(("'" + find_tool("ntfscat") + "' -i 10 '" + image + "' >'" + table_path +
                     "' 2>'" + log + "'")
                        .c_str()) != 0) {
        return {{}, "ntfscat failed: " + read_file(log)};
    }
    const std::string bytes = read_file(table_path);
    if (bytes.size() != 2 * table_size) return {{}, "$UpCase is not 128 KiB"};
    ReadUpcase read;
    read.table.resize(table_size);
    for (std::size_t unit = 0; unit < table_size; ++unit) {
        read.table[unit] = static_cast<char16_t>(little_endian(bytes, 2 * unit, 2));
    }
    return read;
}

ReadUpcase upcase_from_mkfs_exfat(const std::string& scratch_folder) {
    if (find_tool("mkfs.exfat").empty()) return {{}, "mkfs.exfat is not installed"};
    const std::string image_path = blank_image(scratch_folder);
    const std::string log = scratch_folder + "/upcase-log";
    if (!run("'" + find_tool("mkfs.exfat") + "' '" + image_path + "'", log)) {
        return {{}, "mkfs.exfat failed: " + read_file(log)};
    }
    const std::string image = read_file(image_path);
    // The boot sector gives where clusters start, their size and the root
    // folder's first cluster; a fresh root folder fits in its first cluster.
    const std::uint64_t sector = std::uint64_t{1} << little_endian(image, 0x6C, 1);
    const std::uint64_t cluster = sector << little_endian(image, 0x6D, 1);
    const std::uint64_t heap = little_endian(image, 0x58, 4) * sector;
    const auto cluster_at = [&](std::uint64_t number) { return heap + (number - 2) * cluster; };
    const std::uint64_t root = cluster_at(little_endian(image, 0x60, 4));
    for (std::uint64_t entry = root; entry + 32 <= root + cluster && entry + 32 <= image.size();
         entry += 32) {
        // The up-case table's entry: type 0x82, first cluster, length in bytes.
        if (static_cast<unsigned char>(image[entry]) != 0x82) continue;
        const std::uint64_t start = cluster_at(little_endian(image, entry + 20, 4));
        const std::uint64_t length = little_endian(image, entry + 24, 8);
        if (start + length > image.size() || length % 2 != 0) break;
        // Stored compressed: 0xFFFF and a count stand for that many units
        // that are their own upper case.
        ReadUpcase read;
        for (std::uint64_t at = start; at < start + length; at += 2) {
            const auto unit = static_cast<char16_t>(little_endian(image, at, 2));
            if (unit == 0xFFFF && at + 2 < start + length) {
                at += 2;
                const std::uint64_t count = little_endian(image, at, 2);
                for (std::uint64_t i = 0; i < count; ++i) {
                    read.table.push_back(static_cast<char16_t>(read.table.size()));
                }
            } else {
                read.table.push_back(unit);
            }
        }
        if (read.table.size() > table_size) return {{}, "the exFAT up-case table is too long"};
        while (read.table.size() < table_size) {
            read.table.push_back(static_cast<char16_t>(read.table.size()));
        }
        return read;
    }
    return {{}, "no up-case table in the exFAT image's root folder"};
}

}  // namespace velmora::testing
