#pragma once
// What the store does with a key file that has damaged lines: keeps the file as found beside it
// and queues one report for take_damage_reports.
#include <cstddef>
#include <filesystem>
#include <string_view>
#include <vector>

namespace orvane::platform::registry {

// Called for every read that found damaged lines; the same file with the same text is noted once.
void note_damage(const std::filesystem::path& file, std::string_view text, const std::vector<std::size_t>& lines);

} // namespace orvane::platform::registry
