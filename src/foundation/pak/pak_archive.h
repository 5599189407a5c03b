#pragma once
#include "platform/sys/event.h"

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace orvane {

// The game's read-only data ships in ".pak" archives beside the executable. Mounting opens
// and checks each archive, then indexes its directory on a thread of its own into one merged,
// case-insensitive folder tree; each archive's event is set when its indexing has ended.

using pak_event = std::shared_ptr<platform::sys::event_t>;

// What a lookup found (pak_find_first).
struct pak_find_record {
    std::u16string name; // upper-cased, as indexed
    std::uint64_t size = 0;
    std::uint32_t attributes = 0;
    std::uint64_t creation_time = 0; // FILETIME
    std::uint64_t last_access_time = 0;
    std::uint64_t last_write_time = 0;
};

// Mounts every archive a wildcard path matches, in name order, giving each a new event (see
// pak_archive_events). The first archive that fails ends the mounting: it is logged and its
// event set, and the archives after it are neither opened nor given an event. Returns the
// last archive's result; false when nothing matched.
bool mount_pak_archives(std::u16string_view pattern);

// Opens, checks and registers one archive and starts its indexing. With an event it returns
// once the indexing has started and the event is set when it ends; without one it waits for
// the indexing. A missing or damaged archive is refused with one line in the log (and its
// event set).
bool open_pak_archive(std::u16string_view path, const pak_event& event);

// Looks a path up in the merged tree: relative to the archive root or below the program
// folder, any case, folders separated by '\'. The last component may hold wildcards.
bool pak_find_first(pak_find_record& record, std::u16string_view path);

// With no buffer: the entry's size in `out_size`. With one: inflates min(capacity, size)
// bytes of the entry into it and stores that count. False (with a line in the log for a
// damaged entry) when the entry is missing or does not inflate to its recorded bytes.
bool read_pak_entry(std::u16string_view path, void* buffer, std::uint32_t capacity, std::uint32_t* out_size);

// One event per archive mount_pak_archives found, in mount order.
std::vector<pak_event> pak_archive_events();

// Waits for every indexing thread, then forgets every archive, event and name (done at exit,
// and between tests).
void unmount_pak_archives();

} // namespace orvane
