#pragma once
#include <filesystem>
#include <string_view>

namespace orvane::platform::fs {

// The program names files as Windows did: backslashes between folders, any case. This maps
// such a path onto the file system: '\' and '/' both separate, and a component that does not
// exist as spelled is matched without regard to case among its folder's entries (an exact
// spelling wins; among several that differ only in case, the smallest name). Components that
// exist in no spelling stay as given, so the result also serves for creating files.
// Folder listings are cached and read again when the folder changes.
std::filesystem::path native_path(std::u16string_view program_path);

} // namespace orvane::platform::fs
