#pragma once
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The current user's registry, kept as files: the key "Software\<maker>\<product>\main" is the
// file "<config folder>/<maker>/<product>/main.reg", one file per key. Every write reaches the
// disk before the call returns (temporary file, fsync, rename), so values such as the crash
// guard survive a crash right after they were written. The files are readable by their owner
// only: some values (the user's account) are private.
namespace orvane::platform::registry {

// Value types, numbered as the program stores them.
inline constexpr std::uint32_t REG_NONE = 0;
inline constexpr std::uint32_t REG_SZ = 1;
inline constexpr std::uint32_t REG_BINARY = 3;
inline constexpr std::uint32_t REG_DWORD = 4;
inline constexpr std::uint32_t REG_MULTI_SZ = 7;
inline constexpr std::uint32_t REG_QWORD = 11;

struct value_t {
    std::uint32_t type = REG_NONE;
    std::string data; // the value's bytes as stored (a DWORD is 4 little-endian bytes)
};

// The folder the keys live under: the XDG configuration folder unless set otherwise (tests
// root the store in a temporary folder). An empty path restores the default.
void set_root(const std::filesystem::path& root);
std::filesystem::path root();

// `key` is a backslash-separated key path below HKEY_CURRENT_USER, starting with "Software";
// value names compare without regard to ASCII case, as the registry's do. A key is read from its
// file once and kept until it may have changed: a write by this process, or any change of the
// file's state (a stat), whichever program made it.
std::optional<value_t> query_value(std::string_view key, std::string_view name);

// The value's bytes copied into `destination` when they fit `capacity`, with their count in
// `size`; false, nothing written, when the value is absent or larger. Allocates nothing once the
// key is kept.
bool read_value(std::string_view key, std::string_view name, void* destination, std::uint32_t capacity,
                std::uint32_t& size);

// Creates the key when missing and replaces the value. False (and a log line) when the key path
// is not valid or the file cannot be written; the stored key is then unchanged.
bool set_value(std::string_view key, std::string_view name, std::uint32_t type, std::string_view data);

// True when the value is gone afterwards: a missing key or value counts as success.
bool delete_value(std::string_view key, std::string_view name);

// The file that holds `key`, or an empty path when the key path is not valid.
std::filesystem::path key_file(std::string_view key);

// A key file found with damaged lines: their values count as absent, and the file as found is
// copied beside it before anything can rewrite it without them.
struct damage_report_t {
    std::filesystem::path file;
    std::vector<std::size_t> lines; // 1-based
    std::filesystem::path copy;     // empty when no copy could be written
};

// The damaged key files found since the last call, each once.
std::vector<damage_report_t> take_damage_reports();

// Removes the temporary files that writes of keys in `key`'s folder left behind when they were
// cut off (a kill, a power loss). Only for a start-up that no other running copy shares.
void remove_stray_temporaries(std::string_view key);

} // namespace orvane::platform::registry
