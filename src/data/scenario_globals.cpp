#include "data/scenario_globals.h"

#include "platform/text/cp932.h"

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
    const std::size_t limit = saved_label_capacity - 1;
    std::size_t length = 0;
    while (length < text.size()) {
        const bool pair = platform::text::is_lead_byte(static_cast<unsigned char>(text[length]));
        const std::size_t step = pair && length + 1 < text.size() ? 2 : 1;
        if (length + step > limit)
            break;
        length += step;
    }
    saved_label_t& buffer = saved_label_buffer();
    std::fill(std::copy_n(text.begin(), length, buffer.begin()), buffer.end(), '\0');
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
