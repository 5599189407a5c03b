#include "documents/source_error.h"

#include "foundation/log/logstream.h"

#include <stdexcept>

namespace orvane::tools {

namespace {

[[noreturn]] void report(std::string_view path, const std::string& place, const std::string& message)
{
    std::string text = std::string(path) + "(" + place + "): error: " + message;
    logstream::instance() << text << log_endl;
    throw std::runtime_error(text);
}

} // namespace

void source_error(std::string_view path, std::size_t line, const std::string& message)
{
    report(path, std::to_string(line), message);
}

void source_error(std::string_view path, std::size_t line, std::size_t column, const std::string& message)
{
    report(path, std::to_string(line) + "," + std::to_string(column), message);
}

} // namespace orvane::tools
