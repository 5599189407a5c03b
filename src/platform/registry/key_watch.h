#pragma once
#include <cstdint>
#include <string>
#include <string_view>

namespace orvane::platform::registry {

// Tells cheaply whether a key may hold other values than when it was noted, so a reader can keep
// what it read (or that nothing was there) until then: the changes this process made to the
// store (writes, deletions, a new root) and the key file's state, which every write replaces,
// whichever program makes it.
class key_watch_t {
public:
    // Notes the key as it stands now; note before reading it, so a change in between shows.
    void note(std::string_view key);
    // True until a key is noted and once it may have changed since. Allocates nothing.
    bool changed() const;
    void clear() { *this = key_watch_t{}; }

    // What a file's stat says of its contents; all zeros for a missing file.
    struct file_state_t {
        std::uint64_t device = 0, inode = 0, size = 0;
        std::int64_t modified_ns = 0, changed_ns = 0;
        bool operator==(const file_state_t&) const = default;
    };

private:
    bool noted_ = false;
    std::uint64_t changes_ = 0;
    std::string file_;
    file_state_t state_;
};

// Counts the changes this process made to the store.
std::uint64_t change_count();

} // namespace orvane::platform::registry
