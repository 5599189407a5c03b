#pragma once
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace orvane {

// A file or folder found on disk, with what FindFirstFileW reports of it.
struct disk_entry {
    std::filesystem::path path; // where it is on the file system
    std::u16string name;        // its name as stored
    std::uint64_t size = 0;
    std::uint32_t attributes = 0;
    std::uint64_t creation_time = 0; // FILETIME
    std::uint64_t last_access_time = 0;
    std::uint64_t last_write_time = 0;
};

// The entries a program path matches on disk; its last component may hold wildcards
// (see match_find_pattern). Sorted by upper-cased name, as NTFS lists them.
std::vector<disk_entry> find_on_disk(std::u16string_view path);

// A Unix time in nanoseconds as a FILETIME (100 ns ticks since 1601).
std::uint64_t filetime_from_unix_ns(std::int64_t ns);

} // namespace orvane
