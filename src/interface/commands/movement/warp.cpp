// The warp's executor: the jump to the target at its start, the jump back at its end, and the
// fade that keeps a hidden unit seen at its target meanwhile.
#include "interface/commands/movement/warp.h"

#include "battle/stratum/grid_directions.h"
#include "battle/stratum/grid_world.h"
#include "device/sound/sound_cache.h"
#include "interface/actors/visibility/fader.h"
#include "interface/actors/actor/node_start.h"
#include "interface/commands/presentation/implement.h"
#include "interface/commands/command/waits.h"

#include <cmath>
#include <limits>

namespace orvane::Interface {

namespace {

constexpr std::int32_t facing_target_direction = 4;
constexpr const char* jump_sound = "sb036";

} // namespace

D3DXVECTOR3 warp_cell_position(const std::array<std::int32_t, 2>& cell)
{
    D3DXVECTOR3 at = stratum::cell_pos_to_world({cell[0], cell[1]});
    at.y = 0.0f;
    return at;
}

std::shared_ptr<warp_t::executor_t> warp_t::executor(implement_t& owner, actor_t& actor)
{
    if (actor.unit_id != unit || !route)
        return nullptr;
    if (std::shared_ptr<executor_t> alive = cache.lock())
        return alive;
    auto made = std::make_shared<executor_t>(owner.weak_self(), actor, route, returns != 0);
    cache = made;
    return made;
}

warp_t::executor_t::executor_t(std::weak_ptr<implement_t> owner, actor_t& target,
                               std::shared_ptr<const warp_route_t> way, bool return_flag)
    : actor(target.weak_self()), route(std::move(way)), returns(return_flag ? 1 : 0), owner_(std::move(owner))
{
    const float offset = route->target_direction == facing_target_direction ? facing_target_offset : target_offset;
    const std::shared_ptr<puppet::puppet_t> ghost =
        jump(target, warp_cell_position(route->target_cell), route->target_direction, offset);
    if (!ghost || !is_hidden_by_fader(target))
        return;
    // The ghost of a hidden unit stays unseen, while the unit is seen at its target.
    token = ghost->add_shared_value(0.0);
    if (!token)
        token = std::make_shared<int>(0);
    queue_fade(target, {token, fade_priority, false, true, true});
}

warp_t::executor_t::~executor_t()
{
    const std::shared_ptr<actor_t> target = actor.lock();
    const std::shared_ptr<implement_t> owner = owner_.lock();
    if (returns && target && owner) {
        const std::shared_ptr<puppet::puppet_t> ghost =
            jump(*target, warp_cell_position(route->start_cell), route->start_direction, 0.0f);
        if (ghost && token)
            owner->main_driver->push(std::make_shared<wait_time_t>(owner.get(), return_visibility_hold))
                ->push(std::make_shared<callback_t>(owner.get(), [held = ghost->add_shared_value(1.0)]() mutable {
                    held.reset();
                }));
    }
    token.reset();
}

std::shared_ptr<puppet::puppet_t> warp_t::executor_t::jump(actor_t& target, const D3DXVECTOR3& position,
                                                          std::int32_t direction, float offset)
{
    float start = 1.0f;
    if (const std::shared_ptr<scale_up_t> running = growth.lock()) {
        start = running->current;
        running->suicide();
    }
    puppet::implement_t& node = *target.puppet->node_ptr;
    core::core_t& core = target.presentation->node_core();
    std::shared_ptr<puppet::puppet_t> ghost =
        create_puppet(target.presentation->scene(), *target.row, target.world_stop_flag != 0, 1.0f, false, true);
    if (ghost) {
        puppet::implement_t& copy = *ghost->node_ptr;
        std::copy(std::begin(node.base_position), std::end(node.base_position), copy.base_position);
        std::copy(std::begin(node.offset), std::end(node.offset), copy.offset);
        copy.holder().direction = node.holder().direction;
        copy.holder().tilt = node.holder().tilt;
        // The alpha factors stay the actor's: the ghost does not share its fades.
        if (node.colour_list)
            copy.colour_list = std::make_unique<puppet::value_list_t<puppet::colour_request_t>>(*node.colour_list);
        if (node.brightness_list)
            copy.brightness_list = std::make_unique<puppet::value_list_t<float>>(*node.brightness_list);
        copy.size = node.size;
        copy.set_scale(node.base_pull, 1.0f);
        ghost->advance_holder(0.0);
        start *= target.puppet_scale;
        start_node(core, std::make_shared<scale_down_t>(ghost, jump_length, start,
                                                        std::array<float, 2>{copy.base_pull, copy.render_param_extra}));
    }
    auto grow = std::make_shared<scale_up_t>(target.weak_self(), jump_length, target.add_scale_factor(0.0f));
    growth = grow;
    start_node(core, std::move(grow));
    target.set_position(position);

    // No direction (8 and above) gives no yaw: the facing stays as it was.
    const float yaw = stratum::offset_angle(stratum::direction_vector(direction));
    if (!std::isnan(yaw)) {
        target.facing = yaw;
        const bool held = (target.row->flags & actorinf_t::fixed_facing_flag) || target.is_hugged();
        if (!held)
            node.holder().direction = yaw + target.facing_bias;
    }
    node.set_scale(target.row->motion_base + offset, 1.0f);
    play_sound_by_name(jump_sound, 1.0f);
    return ghost;
}

} // namespace orvane::Interface
