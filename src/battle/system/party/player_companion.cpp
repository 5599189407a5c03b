#include "battle/system/party/player_companion.h"

#include "battle/presentation/exchange_time.h"
#include "battle/system/population/actors.h"
#include "battle/system/party/player_lookup.h"
#include "battle/system/population/spawning.h"
#include "battle/system/world/system.h"
#include "battle/unit/factories.h"
#include "data/tables/lookups.h"

namespace orvane::battle {

namespace {

constexpr double swap_out_delay = 0.05;

// The hide command's {show, fade} for the appearance.
std::pair<bool, bool> hide_flags(const companion_appearance_t& appearance)
{
    switch (appearance.mode) {
    case 0:
        return {!appearance.show, true};
    case 1:
        return {appearance.show, appearance.fade};
    default:
        return {false, true};
    }
}

} // namespace

std::int32_t paired_companion_id(std::int32_t id)
{
    return id == 10 ? 20 : id == 20 ? 10 : 0;
}

std::array<float, 2> area_centre(const unit::unit_t& unit)
{
    const stratum::grid_point centre = stratum::cell_center(unit.area);
    return {centre.x, centre.y};
}

companion_actors_t build_player_actors(system_t& system, std::int32_t companion_id,
                                       const companion_appearance_t& appearance, std::shared_ptr<void> wait_token,
                                       std::int32_t mode)
{
    const std::shared_ptr<unit::player_unit_t> player = get_player_unit(system);
    const info::unitinf_t* row = info::find_unitinf(companion_id);
    if (system.player_proxy || !player || !row)
        return {};
    std::shared_ptr<unit::bogey_unit_t> companion = unit::make_bogey(unit::make_unit_init(
        &system, *system.serial_counter, *row, 0, 0, 0, unit::side_plain, battle_seed_source(system)));
    if (!companion)
        return {};
    presentation_t& shown = *system.interface;
    companion_actors_t made{nullptr, nullptr, shown.container(), companion};
    command_chain_ptr node = made.container->push(unit_actor_command(system, *companion, mode));
    if (wait_token)
        node = node->push(shown.wait_watch(wait_token));
    node = node->push(shown.take_along({player->unit_id, companion->unit_id}));
    if (mode != setup_restore) {
        const auto [show, fade] = hide_flags(appearance);
        made.hide = shown.hide({companion->unit_id}, show, fade, nullptr);
        node = node->push(made.hide);
    }
    made.node = std::move(node);
    system.player_proxy = companion;
    return made;
}

command_chain_ptr push_swap_out(system_t& system, command_chain_ptr node, const unit::unit_t& old_unit)
{
    presentation_t& shown = *system.interface;
    // The swap runs beside the chain and needs the actor: the removal waits until it is over.
    node = node->push(shown.wait(0.0));
    node = node->push(shown.swap(old_unit.unit_id, area_centre(old_unit), swap_out_delay));
    node = node->push(shown.wait(swap_out_delay + exchange_seconds));
    return node->push(shown.remove_actor(old_unit.unit_id));
}

} // namespace orvane::battle
