#include "data/display_text.h"

namespace orvane::data {

namespace {

display_text_source_t& text_source()
{
    static display_text_source_t source;
    return source;
}

} // namespace

void set_display_text_source(display_text_source_t source)
{
    text_source() = std::move(source);
}

std::string display_text(std::int32_t group, std::int32_t id, std::uint32_t index)
{
    return text_source() ? text_source()(group, id, index) : std::string();
}

} // namespace orvane::data
