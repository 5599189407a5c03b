#include "interface/actors/actor/actor_table.h"

#include "battle/stratum/grid_world.h"
#include "foundation/log/logstream.h"

#include <cmath>
#include <limits>
#include <numbers>
#include <ostream>

namespace orvane::Interface {

actor_table_t::actor_table_t(actor_stage_t& stage) : stage(stage) {}

std::shared_ptr<actor_t> actor_table_t::create_actor(const std::shared_ptr<const actor_init_t>& record)
{
    const auto* unit = dynamic_cast<const unit_actor_init_t*>(record.get());
    if (!unit || unit->unit_id == 0)
        return nullptr;
    const actorinf_t* row = find_actorinf(unit->row_id);
    if (!row) {
        logstream::instance() << "Interface::create_actor: unit " << unit->unit_id << ": no actor row "
                              << unit->row_id << log_endl;
        return nullptr;
    }
    actor_start_t start;
    start.stage = &stage;
    start.row = row;
    start.cell = {unit->cell_x, unit->cell_y};
    start.position = stratum::cell_pos_to_world({unit->cell_x, unit->cell_y});
    start.facing = unit->direction < unit_actor_init_t::keep_facing
                       ? float(unit->direction) * 2.0f * std::numbers::pi_v<float> * 0.125f
                       : std::numeric_limits<float>::quiet_NaN();
    start.puppet_flag = unit->puppet_flag != 0;
    start.effect_puppet_flag = unit->effect_puppet_flag != 0;
    std::shared_ptr<actor_t> actor = pre_shared::make_pre_shared<actor_t>(*unit, start, residua_);
    if (actor->world_stop_flag)
        stage.attach_world_stop(*actor);
    ++actors_made;
    actors[unit->unit_id] = actor;
    remember(unit->unit_id, actor);
    return actor;
}

void actor_table_t::remember(std::int32_t unit_id, const std::shared_ptr<actor_t>& actor)
{
    if (cache[0].unit_id != 0)
        cache[1] = cache[0];
    cache[0] = {unit_id, actor};
}

void actor_table_t::delete_actor(std::int32_t unit_id)
{
    if (unit_id == 0)
        return;
    const auto found = actors.find(unit_id);
    if (found != actors.end()) {
        if (found->second)
            found->second->own_handles.push_back(found->second->add_alpha_factor(0.0));
        actors.erase(found);
    }
    for (cache_entry_t& entry : cache)
        if (entry.unit_id == unit_id)
            entry.unit_id = 0;
    stage.remove_valet_panel(unit_id, 0);
}

std::shared_ptr<actor_t> actor_table_t::find_actor(std::int32_t unit_id)
{
    if (unit_id == 0)
        return nullptr;
    if (cache[0].unit_id == unit_id)
        if (std::shared_ptr<actor_t> live = cache[0].actor.lock())
            return live;
    if (cache[1].unit_id == unit_id)
        if (std::shared_ptr<actor_t> live = cache[1].actor.lock()) {
            std::swap(cache[0], cache[1]);
            return live;
        }
    const auto found = actors.find(unit_id);
    if (found == actors.end())
        return nullptr;
    remember(unit_id, found->second);
    return found->second;
}

const action_informer_t* actor_table_t::find_informer(std::int32_t unit_id)
{
    if (unit_id == 0)
        return nullptr;
    if (const std::shared_ptr<actor_t> actor = find_actor(unit_id))
        return actor.get();
    const auto left = residua_->find(unit_id);
    return left == residua_->end() ? nullptr : &left->second;
}

const D3DXVECTOR3& actor_table_t::actor_world_position(std::int32_t unit_id)
{
    static const D3DXVECTOR3 origin(0.0f, 0.0f, 0.0f);
    const std::shared_ptr<actor_t> actor = find_actor(unit_id);
    return actor ? actor->world_position : origin;
}

std::array<float, 2> actor_table_t::actor_size(std::int32_t unit_id, float extra)
{
    const std::shared_ptr<actor_t> actor = find_actor(unit_id);
    return actor ? actor->size(extra) : std::array<float, 2>{0.0f, 0.0f};
}

motion_header_t actor_table_t::motion_header(std::int32_t unit_id, const string_t& motion)
{
    const std::shared_ptr<actor_t> actor = find_actor(unit_id);
    return actor ? Interface::motion_header(*actor->puppet, motion) : motion_header_t{};
}

double actor_table_t::motion_length(std::int32_t unit_id, const string_t& motion)
{
    const std::shared_ptr<actor_t> actor = find_actor(unit_id);
    return actor ? actor->puppet->motion_length(motion) : 0.0;
}

void actor_table_t::for_each(const std::function<void(actor_t&)>& visit) const
{
    for (const auto& [unit_id, actor] : actors)
        visit(*actor);
}

} // namespace orvane::Interface
