#pragma once
// The lines start-up writes after the system report: product and version, locale, time and
// the program's paths.
#include "foundation/log/version.h"

#include <ctime>
#include <string>

namespace orvane::app {

// "Product:         <description> Ver.1.02a": the product version's major and minor number
// and a letter for its third number (blank for 0, "a" for 1, ...).
std::string log_product_line(const char* description, const fixed_file_info_t& version);

// "Time:            2026-12-13T20:50:08+09:00": the local time with the time zone's base
// offset (daylight saving is never added, so the offset is the same all year).
std::string log_time_line(const std::tm& local_time, long base_offset_minutes);

void write_log_header();

} // namespace orvane::app
