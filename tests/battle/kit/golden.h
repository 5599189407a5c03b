#pragma once
#include <filesystem>
#include <string>

namespace orvane::test {

// Compares `text` with the golden file, or writes the file when ORVANE_REGENERATE_GOLDENS=1.
void expect_golden(const std::filesystem::path& file, const std::string& text);

} // namespace orvane::test
