#pragma once
// Collects a long diagnostic text for the log: lines end in CR LF, numbers use the classic
// conventions, long word lists wrap, and the text goes to the log in large pieces.
#include <cstddef>
#include <sstream>
#include <string_view>

namespace orvane::battle {

class dump_writer_t {
public:
    dump_writer_t();

    std::ostream& out() { return text_; }
    // CR LF; the text is flushed once it holds more than 16383 characters.
    void end_line();
    // The whole text to the log (only while logging is enabled), then emptied.
    void flush();
    // A blank and the word; the line ends once it holds 151 characters or more. Nothing for an
    // empty word.
    void append_wrapped(std::string_view word);

private:
    std::ostringstream text_;
    std::size_t line_start_ = 0;
};

} // namespace orvane::battle
