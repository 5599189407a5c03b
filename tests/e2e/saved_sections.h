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

// The data tool's dump of a document, written for it into `scratch_folder`; throws with the
// tool's answer when it refuses the bytes.
std::string dump_document(const std::vector<std::uint8_t>& document, const std::filesystem::path& scratch_folder);

} // namespace orvane::e2e
