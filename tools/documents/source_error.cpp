#include "documents/source_error.h"

#include "foundation/logstream.h"

#include <stdexcept>

namespace orvane::tools {

void source_error(std::string_view path, std::size_t line, const std::string& message)
{
    std::string text = std::string(path) + "(" + std::to_string(line) + "): error: " + message;
    logstream::instance() << text << log_endl;
    throw std::runtime_error(text);
}

} // namespace orvane::tools
