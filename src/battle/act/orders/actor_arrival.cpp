#include "battle/act/suborders/actor_suborders.h"

#include "battle/act/playback/timeline.h"
#include "battle/act/playback/views.h"
#include "battle/system/population/actors.h"

namespace orvane::battle::act {

namespace {

constexpr std::int32_t flash_in_effect = 35;
constexpr std::int32_t flare_in_effect = 32;
constexpr double arrival_effect_lead = 0.2;
constexpr double arrival_fade_seconds = 1.0;
constexpr const char* entry_motion = "ENTRY";

} // namespace

add_actor_t::add_actor_t(const std::shared_ptr<unit::unit_t>& unit, std::int32_t serial, double hp, double max_hp,
                         std::vector<std::int32_t>&& condition_ids, std::vector<aura_t>&& auras, std::int32_t style,
                         std::uint8_t flag)
    : base_add_unit_actor_t<unit::unit_t>(unit), serial(serial), hp(hp), max_hp(max_hp),
      condition_ids(std::move(condition_ids)), auras(std::move(auras)), style(style), flag(flag), kept(unit)
{
}

void add_actor_t::play(presentation_t& presentation, timeline_t& timeline, timing_t& timing)
{
    with_recorded_place([&](unit::unit_t* live) {
        const command_chain_ptr node = wait_at(timeline.scene, timing.mark(first_strike_mark));
        const command_chain_ptr footer_after = appear(presentation, node, *live);
        if (!hide_record.expired())
            footer_after->push(presentation.hide(serial, fade_request_t{hide_record, true, false, -1}));
        footer_after->push(presentation.footer_hp(serial, hp, max_hp, 0))
            ->push(presentation.actor_condition(serial, condition_ids, auras));
    });
}

command_chain_ptr add_actor_t::appear(presentation_t& presentation, const command_chain_ptr& node, unit::unit_t& live)
{
    const auto add_actor = [&](const command_chain_ptr& after) {
        if (live.system)
            push_unit_actor(*live.system, after, live);
    };
    const cell_area_t area = area_of(live.area);
    switch (style) {
    case arrival_style::drop_in:
        add_actor(node);
        node->push(presentation.raise_actor(serial, drop_in_height))
            ->push(presentation.release_all(std::move(released)))
            ->push(presentation.subside(serial, drop_in_settle_seconds))
            ->push(presentation.play_unit_effects_default(drop_in_effect, area, serial, area));
        return node;
    case arrival_style::flash_in:
    case arrival_style::flare_in: {
        const std::int32_t effect = style == arrival_style::flash_in ? flash_in_effect : flare_in_effect;
        node->push(presentation.play_unit_effects_default(effect, area, serial, area))
            ->push(presentation.release_all(std::move(released)));
        const command_chain_ptr shown = node->push(presentation.wait(arrival_effect_lead));
        add_actor(shown);
        return shown;
    }
    case arrival_style::entry_motion:
        add_actor(node);
        node->push(presentation.motion(serial, entry_motion, true, 0.0));
        return node;
    default:
        break;
    }
    node->push(presentation.release_all(std::move(released)));
    add_actor(node);
    if (style == arrival_style::fade_in) {
        // The actor stays faded out until the token goes a second later.
        auto token = std::make_shared<int>(0);
        node->push(presentation.hide_actors({serial}, fade_request_t{token, true, false, -1}));
        node->push(presentation.wait(arrival_fade_seconds))->push(presentation.release(std::move(token)));
    }
    return node;
}

} // namespace orvane::battle::act
