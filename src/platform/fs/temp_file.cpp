#include "platform/fs/temp_file.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <random>
#include <unistd.h>

namespace orvane::platform::fs {

std::filesystem::path create_temp_file(const std::filesystem::path& folder, std::string_view prefix)
{
    static thread_local std::minstd_rand next_guess{std::random_device{}()};
    constexpr unsigned name_count = 0x10000;
    unsigned start = next_guess() % name_count;
    for (unsigned i = 0; i < name_count; ++i) {
        char digits[8];
        std::snprintf(digits, sizeof digits, "%04X", (start + i) % name_count);
        auto path = folder / (std::string(prefix) + digits + ".tmp");
        int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd >= 0) {
            ::close(fd);
            return path;
        }
        if (errno != EEXIST)
            break;
    }
    return {};
}

std::filesystem::path temp_folder()
{
    const char* tmpdir = std::getenv("TMPDIR");
    return tmpdir && *tmpdir == '/' ? tmpdir : "/tmp";
}

bool replace_file(const std::filesystem::path& from, const std::filesystem::path& to, bool write_through)
{
    if (::rename(from.c_str(), to.c_str()) != 0)
        return false;
    // The move has happened; syncing its folder entry is a best effort on top.
    if (write_through) {
        auto folder = to.has_parent_path() ? to.parent_path() : std::filesystem::path(".");
        int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        if (fd >= 0) {
            ::fsync(fd);
            ::close(fd);
        }
    }
    return true;
}

} // namespace orvane::platform::fs
