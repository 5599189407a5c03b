#include "data/record/scenario_globals.h"

#include "foundation/text/mb_text.h"

#include <algorithm>

namespace orvane::data {

std::string& save_location_text()
{
    static std::string text;
    return text;
}

saved_label_t& saved_label_buffer()
{
    static saved_label_t buffer{};
    return buffer;
}

void set_saved_label(std::string_view text)
{
    const std::string_view kept = mb_prefix(text, saved_label_capacity - 1);
    saved_label_t& buffer = saved_label_buffer();
    std::fill(std::copy(kept.begin(), kept.end(), buffer.begin()), buffer.end(), '\0');
}

std::int32_t& saving_switch()
{
    static std::int32_t on = 0;
    return on;
}

std::string dungeon_mode_name(std::int32_t mode)
{
    static constexpr const char* names[] = {"Normal", "Kaerazu", "_rouge", "Kodoku"};
    if (mode >= 0 && mode < std::int32_t(std::size(names)))
        return names[mode];
    return std::to_string(mode);
}

} // namespace orvane::data
