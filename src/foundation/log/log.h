#pragma once
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace orvane {

// While 0, log_printf and log_puts drop their text; log_write itself does not look at it.
// Code probing for optional files switches it off around the probe.
extern std::int32_t log_enabled;

// The log file: "<product code>.log" in the write folder, fixed on the first call.
const std::filesystem::path& log_file_path();

// The log file's bytes (code page 932 text); none when it cannot be read.
std::optional<std::string> read_log_file();

// Empties the log file and fixes its path; start-up calls this before the first line.
void log_start();

// Sends narrow text unchanged to the debug output and appends it to the log file (opened and
// closed for every line, so the file stays complete at a crash). Before log_file_path has run
// the text reaches only the debug output.
void log_write(std::string_view text);
void log_write_wide(std::u16string_view text);
void log_puts(std::string_view text);

// printf-style; at most log_line_limit characters are kept, then "\r\n" is appended.
void log_printf(const char* format, ...) __attribute__((format(printf, 1, 2)));
// The same over 16-bit text (the wide formats of bounded_format.h), written as log_write_wide
// writes.
void log_wprintf(const char16_t* format, ...);
inline constexpr std::size_t log_line_limit = 65531;

// The program's full path, and its file name without folder and extension.
const std::string& execute_path();
const std::string& module_base_name();

} // namespace orvane
