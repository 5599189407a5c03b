#pragma once
// What a save file of a run holds: members of its game record (such as the "battle" state
// document or the party's "status" record) and documents inside them, as the data tool prints
// them (`orvane-data dump-document`).
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace orvane::e2e {

// The stored bytes of the game record member `key` of the save file; throws naming the file or
// the member when the file is no save or the member is missing.
std::vector<std::uint8_t> record_member(const std::filesystem::path& save_file, std::string_view key);

// The automatic saves of a run (slots 100-109) in the order they were written while fewer than ten.
std::vector<std::filesystem::path> automatic_saves(const std::vector<std::filesystem::path>& saves);

// Game variable `index` as a save holds it; -1 when the variables stop short of it.
std::int64_t saved_game_variable(const std::filesystem::path& save, std::size_t index);

// The data tool's dump of a document, written for it into `scratch_folder`; throws with the
// tool's answer when it refuses the bytes.
std::string dump_document(const std::vector<std::uint8_t>& document, const std::filesystem::path& scratch_folder);

} // namespace orvane::e2e
