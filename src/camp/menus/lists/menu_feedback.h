#pragma once
// The two things every row of the skill and shortcut menus reaches for: a named sound and a text
// of the battle texts as a string.
#include "battle/text/bt_text.h"
#include "core/ports.h"

#include <cstdint>
#include <string>

namespace orvane::camp {

inline void play_menu_sound(const char* name)
{
    core::shell_port().play_sound(name);
}

inline std::string table_string(std::int32_t group, std::int32_t id)
{
    return std::string(battle::get_bt_text(group, id).view());
}

} // namespace orvane::camp
