#include "platform/sys/machine.h"

#include <cstdlib>
#include <fstream>
#include <sched.h>
#include <set>
#include <sstream>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <sys/sysinfo.h>
#include <sys/utsname.h>
#include <unistd.h>
#include <utility>

namespace orvane::platform::sys {

namespace {

std::string first_line(const std::filesystem::path& file)
{
    std::ifstream in(file);
    std::string line;
    std::getline(in, line);
    return line;
}

// A field of /proc/self/mounts, where blanks and the like are written as \ooo.
std::string unescape_mount_field(const std::string& field)
{
    std::string out;
    for (std::size_t i = 0; i < field.size(); ++i) {
        auto octal = [&](std::size_t at) { return at < field.size() && field[at] >= '0' && field[at] <= '7'; };
        if (field[i] == '\\' && octal(i + 1) && octal(i + 2) && octal(i + 3) && field[i + 1] <= '3') {
            out += char((field[i + 1] - '0') * 64 + (field[i + 2] - '0') * 8 + (field[i + 3] - '0'));
            i += 3;
        } else {
            out += field[i];
        }
    }
    return out;
}

bool is_in_memory(const std::string& type)
{
    return type == "tmpfs" || type == "ramfs";
}

bool is_remote(const std::string& type)
{
    static const std::set<std::string> remote = {"nfs", "nfs4", "cifs", "smb3", "smbfs", "9p",
                                                 "fuse.sshfs", "afs", "ceph", "glusterfs"};
    return remote.contains(type);
}

} // namespace

std::optional<memory_status_t> memory_status()
{
    struct sysinfo info {};
    if (sysinfo(&info) != 0)
        return std::nullopt;
    const std::uint64_t unit = info.mem_unit ? info.mem_unit : 1;
    memory_status_t status;
    status.total_physical = info.totalram * unit;
    status.available_physical = (info.freeram + info.bufferram) * unit;
    status.total_page_file = (info.totalram + info.totalswap) * unit;
    status.available_page_file = (info.freeram + info.bufferram + info.freeswap) * unit;
    if (status.total_physical > 0)
        status.memory_load = std::uint32_t(100 - status.available_physical * 100 / status.total_physical);
    // The address space a 64-bit process may use.
    status.total_virtual = std::uint64_t(1) << 47;
    status.available_virtual = status.total_virtual;
    return status;
}

std::optional<std::uint64_t> affinity_mask()
{
    cpu_set_t set;
    if (sched_getaffinity(0, sizeof set, &set) != 0)
        return std::nullopt;
    std::uint64_t mask = 0;
    for (int cpu = 0; cpu < 64; ++cpu) {
        if (CPU_ISSET(cpu, &set))
            mask |= std::uint64_t(1) << cpu;
    }
    return mask;
}

std::uint32_t processor_count()
{
    long count = sysconf(_SC_NPROCESSORS_ONLN);
    return count > 0 ? std::uint32_t(count) : 1;
}

std::uint32_t physical_core_count()
{
    std::set<std::pair<std::string, std::string>> cores;
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator("/sys/devices/system/cpu", error)) {
        std::string name = entry.path().filename().string();
        if (name.size() < 4 || name.compare(0, 3, "cpu") != 0 ||
            name.find_first_not_of("0123456789", 3) != std::string::npos)
            continue;
        std::string core = first_line(entry.path() / "topology/core_id");
        if (core.empty())
            continue;
        cores.emplace(first_line(entry.path() / "topology/physical_package_id"), core);
    }
    return std::uint32_t(cores.size());
}

os_description_t os_description()
{
    os_description_t description;
    for (const char* file : {"/etc/os-release", "/usr/lib/os-release"}) {
        std::ifstream in(file);
        std::string line;
        while (std::getline(in, line)) {
            if (line.rfind("PRETTY_NAME=", 0) != 0)
                continue;
            std::string value = line.substr(12);
            if (value.size() >= 2 && (value.front() == '"' || value.front() == '\'') && value.back() == value.front())
                value = value.substr(1, value.size() - 2);
            description.name = value;
        }
        if (!description.name.empty())
            break;
    }
    utsname names {};
    if (uname(&names) == 0) {
        description.machine = names.machine;
        description.release = names.release;
        if (description.name.empty())
            description.name = names.sysname;
    }
    return description;
}

std::string user_language()
{
    for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* value = std::getenv(variable);
        if (value && *value)
            return value;
    }
    return "C";
}

std::optional<file_system_t> file_system_of(const std::filesystem::path& path)
{
    std::error_code error;
    std::filesystem::path full = std::filesystem::weakly_canonical(path, error);
    struct stat target {};
    struct statvfs sizes {};
    if (error || ::stat(full.c_str(), &target) != 0 || ::statvfs(full.c_str(), &sizes) != 0)
        return std::nullopt;

    file_system_t found;
    std::size_t best_length = 0;
    std::ifstream mounts("/proc/self/mounts");
    std::string line;
    while (std::getline(mounts, line)) {
        std::istringstream fields(line);
        std::string source, mount_point, type;
        if (!(fields >> source >> mount_point >> type))
            continue;
        mount_point = unescape_mount_field(mount_point);
        std::string full_text = full.string();
        bool holds = full_text == mount_point || mount_point == "/" ||
                     full_text.rfind(mount_point + "/", 0) == 0;
        struct stat mounted {};
        if (!holds || mount_point.size() < best_length || ::stat(mount_point.c_str(), &mounted) != 0 ||
            mounted.st_dev != target.st_dev)
            continue;
        best_length = mount_point.size();
        found.mount_point = mount_point;
        found.type = type;
        found.source = unescape_mount_field(source);
    }
    if (found.mount_point.empty())
        found.mount_point = "/";
    found.total_bytes = std::uint64_t(sizes.f_blocks) * sizes.f_frsize;
    found.free_bytes = std::uint64_t(sizes.f_bfree) * sizes.f_frsize;
    found.in_memory = is_in_memory(found.type);
    found.remote = is_remote(found.type);
    return found;
}

} // namespace orvane::platform::sys
