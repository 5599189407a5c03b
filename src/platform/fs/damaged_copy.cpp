#include "platform/fs/damaged_copy.h"

#include "platform/sys/write_all.h"

#include <fcntl.h>
#include <fstream>
#include <iterator>
#include <string>
#include <unistd.h>

namespace orvane::platform::fs {

namespace {

std::string copy_text(const std::filesystem::path& path)
{
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

} // namespace

std::filesystem::path keep_damaged_copy(const std::filesystem::path& file, std::string_view text)
{
    for (int number = 0; number < 100; ++number) {
        std::filesystem::path copy = file;
        copy += number == 0 ? ".damaged" : ".damaged." + std::to_string(number);
        std::error_code error;
        if (std::filesystem::exists(copy, error)) {
            if (copy_text(copy) == text)
                return copy;
            continue;
        }
        // Private like the player's files themselves.
        const int fd = ::open(copy.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
        if (fd < 0)
            return {};
        const bool written = sys::write_all(fd, text) && ::fsync(fd) == 0;
        ::close(fd);
        if (!written) {
            std::filesystem::remove(copy, error);
            return {};
        }
        return copy;
    }
    return {};
}

} // namespace orvane::platform::fs
