#pragma once
// The one-instance rule: a running copy holds an exclusive lock on a file in the write folder.
#include <filesystem>
#include <memory>

namespace orvane::platform::win {

class instance_lock_t {
public:
    // None when another running copy holds the lock (or the file cannot be opened). Creates the
    // folder and the empty lock file when missing, and writes nothing else.
    static std::unique_ptr<instance_lock_t> acquire(const std::filesystem::path& lock_file);
    ~instance_lock_t();
    instance_lock_t(const instance_lock_t&) = delete;
    instance_lock_t& operator=(const instance_lock_t&) = delete;

private:
    explicit instance_lock_t(int descriptor) : descriptor_(descriptor) {}
    int descriptor_;
};

} // namespace orvane::platform::win
