#pragma once
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

// Facts about the machine for the system report.
namespace orvane::platform::sys {

// The memory record the program keeps (byte counts; the load in percent).
struct memory_status_t {
    std::uint32_t memory_load = 0;
    std::uint64_t total_physical = 0;
    std::uint64_t available_physical = 0;
    std::uint64_t total_page_file = 0;
    std::uint64_t available_page_file = 0;
    std::uint64_t total_virtual = 0;
    std::uint64_t available_virtual = 0;
    std::uint64_t available_extended_virtual = 0;
};
std::optional<memory_status_t> memory_status();

// The processors this process may run on, as a bit mask of the first 64.
std::optional<std::uint64_t> affinity_mask();
// Logical processors online.
std::uint32_t processor_count();
// Processor cores (distinct package and core ids); 0 when the topology cannot be read.
std::uint32_t physical_core_count();

struct os_description_t {
    std::string name;    // os-release's PRETTY_NAME, e.g. "Debian GNU/Linux 12 (bookworm)"
    std::string machine; // uname's machine, e.g. "x86_64"
    std::string release; // uname's kernel release
};
os_description_t os_description();

// The user's locale name (LC_ALL, LC_MESSAGES, then LANG), "C" when none is set.
std::string user_language();

struct file_system_t {
    std::filesystem::path mount_point;
    std::string type;   // e.g. "ext4", "tmpfs"
    std::string source; // e.g. "/dev/sda1"
    std::uint64_t total_bytes = 0;
    std::uint64_t free_bytes = 0;
    bool in_memory = false; // tmpfs, ramfs
    bool remote = false;    // nfs, cifs, ...
};
// The file system that holds `path`; nothing when it cannot be examined.
std::optional<file_system_t> file_system_of(const std::filesystem::path& path);

} // namespace orvane::platform::sys
