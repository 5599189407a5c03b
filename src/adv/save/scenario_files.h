#pragma once
// The scenario's own files of the save folder (the read pages, the choice history), read and
// written whole so that a failed write leaves the old file as it was.
#include <cstdint>
#include <functional>
#include <span>

namespace orvane::adv {

enum class scenario_file_t {
    read,
    missing,
    damaged,    // read, but not a whole file: one log line; the next write makes it anew
    unreadable, // one log line; worth another try later
};

// Hands save file `number` to `decode`, which answers whether the bytes were a whole file.
scenario_file_t load_scenario_file(int number, const std::function<bool(std::span<const std::uint8_t>)>& decode);

} // namespace orvane::adv
