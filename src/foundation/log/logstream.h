#pragma once
#include <ostream>

namespace orvane {

// The engine's log stream: text gathers until a flush hands it, as one piece, to log_write.
// Engine and data code end every line with log_endl.
class logstream : public std::ostream {
public:
    static logstream& instance();

private:
    explicit logstream(std::streambuf* buffer);
};

// Writes CR LF and flushes.
std::ostream& log_endl(std::ostream& stream);

} // namespace orvane
