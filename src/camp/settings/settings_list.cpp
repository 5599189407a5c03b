#include "camp/settings/settings_list.h"

#include "battle/text/bt_text.h"
#include "battle/text/template_fill.h"
#include "core/ports.h"

#include <array>
#include <limits>

namespace orvane::camp::settings_list {

std::string interface_text(std::int32_t id)
{
    return std::string(battle::get_bt_text(0, id).view());
}

std::string filled_text(std::int32_t id, std::string_view text)
{
    const std::array<battle::template_arg_t, 1> args{text};
    return battle::fill_text_template(battle::get_bt_text(0, id).view(), args);
}

std::optional<std::int32_t> row_integer(const any::CAny& value)
{
    if (value.kind() != any::CAny::kind_int)
        return std::nullopt;
    const std::int64_t number = value.integer();
    if (number < std::numeric_limits<std::int32_t>::min() || number > std::numeric_limits<std::int32_t>::max())
        return std::nullopt;
    return std::int32_t(number);
}

void play(const char* sound)
{
    core::shell_port().play_sound(sound);
}

} // namespace orvane::camp::settings_list
