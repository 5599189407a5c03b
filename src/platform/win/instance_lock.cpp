#include "platform/win/instance_lock.h"

#include "platform/sys/debug_output.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <system_error>

namespace orvane::platform::win {

std::unique_ptr<instance_lock_t> instance_lock_t::acquire(const std::filesystem::path& lock_file)
{
    std::error_code ignored;
    std::filesystem::create_directories(lock_file.parent_path(), ignored);
    // The lock goes with the descriptor, so a killed copy never leaves a stale one behind.
    const int descriptor = ::open(lock_file.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
    if (descriptor < 0) {
        sys::debug_output("win: cannot open " + lock_file.string() + ": " + std::strerror(errno) + "\n");
        return nullptr;
    }
    if (::flock(descriptor, LOCK_EX | LOCK_NB) != 0) {
        ::close(descriptor);
        return nullptr;
    }
    return std::unique_ptr<instance_lock_t>(new instance_lock_t(descriptor));
}

instance_lock_t::~instance_lock_t() { ::close(descriptor_); }

} // namespace orvane::platform::win
