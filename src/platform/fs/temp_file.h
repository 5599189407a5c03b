#pragma once
#include <filesystem>
#include <string_view>

namespace orvane::platform::fs {

// Creates a new empty file "<prefix>XXXX.tmp" (four hex digits) in the folder and returns its
// path, as GetTempFileName did; empty when no file can be created there (the folder is missing
// or not writable, or every name is taken).
std::filesystem::path create_temp_file(const std::filesystem::path& folder, std::string_view prefix);

// The folder for temporary files: $TMPDIR, else /tmp.
std::filesystem::path temp_folder();

// Moves `from` over `to` in one step (both in one file system). With `write_through`, the
// folder's entry is synced too, so the move itself survives a power loss. False when the
// move fails.
bool replace_file(const std::filesystem::path& from, const std::filesystem::path& to, bool write_through);

} // namespace orvane::platform::fs
