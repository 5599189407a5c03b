#include "battle/act/orders/value_orders.h"

#include <limits>

namespace orvane::battle::act {

namespace {

constexpr std::int32_t flash_row = 25;
constexpr std::int32_t level_effect_row = 81;
constexpr double camera_turn_seconds = 0.5;
constexpr double level_effect_seconds = 0.75;
constexpr std::int32_t camera_stays = -1;

} // namespace

command_chain_ptr change_lv_t::apply(presentation_t& presentation, command_chain_ptr chain)
{
    command_chain_ptr tail = std::move(chain);
    bool camera_moved = false;
    const bool party_member = is_player || is_valet;
    if (is_player) {
        tail = tail->push(presentation.set_pc_level(level));
        tail = tail->push(presentation.set_pc_hp(hp, max_hp));
    } else if (is_valet) {
        tail = tail->push(presentation.set_valet_level(serial, level));
        tail = tail->push(presentation.set_valet_hp(serial, hp, max_hp));
    } else if (focus_unit != 0) {
        tail = tail->push(presentation.end_regard());
        tail = tail->push(presentation.focus_camera(0, area, std::numeric_limits<float>::quiet_NaN()));
        tail = tail->push(presentation.wait(camera_turn_seconds));
        camera_moved = true;
    }
    if (party_member && levels_gained > 0)
        tail->push(presentation.pop_word_se_at(area, serial, with_sound != 0));
    tail->push(presentation.footer_hp(serial, hp, max_hp, pinch));
    if (focus_unit != 0) {
        tail = tail->push(presentation.play_unit_effects_default(level_effect_row, area, serial, area));
        tail = tail->push(presentation.wait(level_effect_seconds));
    }
    if (camera_moved && focus_unit != camera_stays)
        tail->push(presentation.regard(focus_unit));
    return tail;
}

command_chain_ptr change_dp_t::apply(presentation_t& presentation, command_chain_ptr chain)
{
    chain->push(presentation.set_dp_gauge(dp));
    return chain;
}

command_chain_ptr flash_unit_t::apply(presentation_t& presentation, command_chain_ptr chain)
{
    chain->push(presentation.flash_unit(flash_row, serial));
    return chain;
}

command_chain_ptr footer_t::apply(presentation_t& presentation, command_chain_ptr chain)
{
    chain->push(presentation.footer(serial, text));
    return chain;
}

} // namespace orvane::battle::act
