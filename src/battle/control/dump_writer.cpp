#include "battle/control/dump_writer.h"

#include "battle/control/floor_status_line.h"
#include "foundation/log/log.h"

#include <string>

namespace orvane::battle {

namespace {

constexpr std::size_t flush_size = 16383;
constexpr std::size_t wrap_width = 151;

} // namespace

dump_writer_t::dump_writer_t()
{
    text_.imbue(classic_numeric_locale());
}

void dump_writer_t::end_line()
{
    text_ << "\r\n";
    line_start_ = std::size_t(text_.tellp());
    if (line_start_ > flush_size)
        flush();
}

void dump_writer_t::flush()
{
    const std::string text = text_.str();
    if (!text.empty() && log_enabled)
        log_write(text);
    text_.str({});
    text_.clear();
    line_start_ = 0;
}

void dump_writer_t::append_wrapped(std::string_view word)
{
    if (word.empty())
        return;
    text_ << ' ' << word;
    if (std::size_t(text_.tellp()) - line_start_ >= wrap_width)
        end_line();
}

} // namespace orvane::battle
