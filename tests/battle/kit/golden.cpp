#include "battle/kit/golden.h"

#include "support/temp_folder.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <string_view>

namespace orvane::test {

void expect_golden(const std::filesystem::path& file, const std::string& text)
{
    const char* regenerate = std::getenv("ORVANE_REGENERATE_GOLDENS");
    if (regenerate && std::string_view(regenerate) == "1") {
        write_file_bytes(file, text);
        return;
    }
    ASSERT_TRUE(std::filesystem::exists(file)) << file << " is missing; make it with ORVANE_REGENERATE_GOLDENS=1";
    EXPECT_EQ(read_file_bytes(file), text);
}

std::string exact_real(double value)
{
    char text[64];
    std::snprintf(text, sizeof text, "%.17g", value);
    return text;
}

} // namespace orvane::test
