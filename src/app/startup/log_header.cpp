#include "app/startup/log_header.h"

#include "foundation/files/path_table.h"
#include "foundation/log/log.h"
#include "platform/sys/clock.h"
#include "platform/text/cp932.h"

#include <cstdio>
#include <cstdlib>

namespace orvane::app {

std::string log_product_line(const char* description, const fixed_file_info_t& version)
{
    const unsigned major = version.product_version_ms >> 16;
    const unsigned minor = version.product_version_ms & 0xFFFF;
    const unsigned third = version.product_version_ls >> 16;
    const char letter = third == 0 ? ' ' : static_cast<char>(0x60 + third);
    char line[512];
    std::snprintf(line, sizeof line, "Product:         %s%s%s Ver.%d.%02d%c%s", description, "", "",
                  static_cast<int>(major), static_cast<int>(minor), letter, "");
    return line;
}

std::string log_time_line(const std::tm& local_time, long base_offset_minutes)
{
    char line[128];
    std::snprintf(line, sizeof line, "Time:            %04d-%02d-%02dT%02d:%02d:%02d%+03ld:%02ld",
                  local_time.tm_year + 1900, local_time.tm_mon + 1, local_time.tm_mday, local_time.tm_hour,
                  local_time.tm_min, local_time.tm_sec, base_offset_minutes / 60, std::labs(base_offset_minutes % 60));
    return line;
}

void write_log_header()
{
    const fixed_file_info_t* version = module_version();
    log_printf("%s", log_product_line(version_file_description(), version ? *version : fixed_file_info_t{}).c_str());
    log_printf("Locale:          %s", "ja-JP");
    tzset();
    const std::time_t now = std::time_t(platform::sys::calendar_nanoseconds() / 1'000'000'000);
    std::tm local_time{};
    localtime_r(&now, &local_time);
    // `timezone`: seconds west of UTC in standard time
    log_printf("%s", log_time_line(local_time, -timezone / 60).c_str());
    log_printf("ExecutePath:     %s", execute_path().c_str());
    const std::string write_path = platform::text::utf16_to_cp932(resolve_write_path(write_path_table, 0, ""));
    log_printf("WritePath:       %s", write_path.c_str());
    log_printf("LogPath:         %s", log_file_path().string().c_str());
}

} // namespace orvane::app
