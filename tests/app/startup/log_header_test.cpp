#include "app/startup/log_header.h"

#include <gtest/gtest.h>

namespace {

using namespace orvane;

TEST(LogHeader, TheTimeCarriesTheZonesBaseOffset)
{
    std::tm local{};
    local.tm_year = 2026 - 1900;
    local.tm_mon = 11;
    local.tm_mday = 3;
    local.tm_hour = 7;
    local.tm_min = 5;
    local.tm_sec = 9;
    struct case_t {
        long offset_minutes;
        const char* suffix;
    };
    for (const auto& [offset, suffix] : {case_t{540, "+09:00"}, case_t{330, "+05:30"}, case_t{-210, "-03:30"},
                                         case_t{0, "+00:00"}})
        EXPECT_EQ(app::log_time_line(local, offset), std::string("Time:            2026-12-03T07:05:09") + suffix);
}

TEST(LogHeader, TheProductLineHasALetterForTheThirdVersionNumber)
{
    fixed_file_info_t version;
    version.product_version_ms = (1u << 16) | 2u;
    version.product_version_ls = 0;
    EXPECT_EQ(app::log_product_line("lorvik_1", version), "Product:         lorvik_1 Ver.1.02 ");
    version.product_version_ls = 1u << 16;
    EXPECT_EQ(app::log_product_line("lorvik_1", version), "Product:         lorvik_1 Ver.1.02a");
}

} // namespace
