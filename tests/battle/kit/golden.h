#pragma once
#include <filesystem>
#include <string>

namespace orvane::test {

// Compares `text` with the golden file, or writes the file when ORVANE_REGENERATE_GOLDENS=1.
void expect_golden(const std::filesystem::path& file, const std::string& text);

// A real as a golden writes it: every digit a double holds ("%.17g").
std::string exact_real(double value);

} // namespace orvane::test
