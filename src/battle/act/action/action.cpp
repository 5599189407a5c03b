#include "battle/act/action/action.h"

#include "battle/act/playback/log.h"
#include "battle/system/party/player_lookup.h"
#include "battle/system/world/system.h"
#include "battle/unit/player_unit.h"

namespace orvane::battle::act {

namespace {

constexpr std::uint8_t camera_sensitive_bits = 0x06; // byte 86
constexpr std::uint8_t registered_bit = 0x10;        // byte 81
constexpr std::int32_t no_camera_passive_kind = 29;

std::uint8_t row_byte(const info::skillinf_t& row, int byte)
{
    return row.flags[byte - 80];
}

} // namespace

player_area_t make_player_area(system_t* system)
{
    const std::shared_ptr<unit::player_unit_t> player = system ? get_player_unit(*system) : nullptr;
    if (!player)
        return {};
    return {player->unit_id, player->area.x0, player->area.y0, player->area.x1, player->area.y1};
}

action_t::action_t(user_t&& user, const info::skillinf_t& own_row, const info::skillinf_t* presentation_row,
                   std::uint8_t option_bits, std::shared_ptr<warp_command_t> warp)
    : user_id(user.serial), user_box(user.first_area), player_area(make_player_area(user.system)),
      log_key(log_sequence), own_row(own_row), presentation_row(presentation_row), option_bits(option_bits),
      user(std::move(user)), warp(std::move(warp)), target_box(user_box)
{
    const info::skillinf_t& effective = presentation_row ? *presentation_row : this->own_row;
    if (row_byte(effective, 86) & camera_sensitive_bits) {
        system_t* system = this->user.system;
        const std::shared_ptr<unit::player_unit_t> player = system ? get_player_unit(*system) : nullptr;
        if (player && player->has_passive_kind(no_camera_passive_kind))
            camera_enabled = 0;
    }
    if ((row_byte(this->own_row, 81) & registered_bit) && this->user.system)
        this->user.system->register_action(*this);
}

} // namespace orvane::battle::act
