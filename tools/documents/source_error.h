#pragma once
#include <cstddef>
#include <string>
#include <string_view>

namespace orvane::tools {

// Reports a fault in a source file as one log line "path(line): error: message" and throws it
// as a std::runtime_error with the same text.
[[noreturn]] void source_error(std::string_view path, std::size_t line, const std::string& message);
// The same with the column (from 1): "path(line,column): error: message".
[[noreturn]] void source_error(std::string_view path, std::size_t line, std::size_t column, const std::string& message);

} // namespace orvane::tools
