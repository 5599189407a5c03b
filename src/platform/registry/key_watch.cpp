#include "platform/registry/key_watch.h"

#include "platform/registry/registry.h"

#include <sys/stat.h>

namespace orvane::platform::registry {

namespace {

std::int64_t nanoseconds(const timespec& time)
{
    return std::int64_t(time.tv_sec) * 1000000000 + time.tv_nsec;
}

key_watch_t::file_state_t state_of(const std::string& file)
{
    struct stat info {};
    if (file.empty() || ::stat(file.c_str(), &info) != 0)
        return {};
    return {std::uint64_t(info.st_dev), std::uint64_t(info.st_ino), std::uint64_t(info.st_size),
            nanoseconds(info.st_mtim), nanoseconds(info.st_ctim)};
}

} // namespace

void key_watch_t::note(std::string_view key)
{
    noted_ = true;
    changes_ = change_count();
    file_ = key_file(key).string();
    state_ = state_of(file_);
}

bool key_watch_t::changed() const
{
    return !noted_ || changes_ != change_count() || state_of(file_) != state_;
}

} // namespace orvane::platform::registry
