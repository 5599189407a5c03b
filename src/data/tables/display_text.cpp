#include "data/tables/display_text.h"

#include "foundation/types/installed_part.h"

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
    return ask_or(text_source(), std::string(), group, id, index);
}

} // namespace orvane::data
