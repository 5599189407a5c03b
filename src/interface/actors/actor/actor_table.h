#pragma once
// The actors of one floor's presentation by unit id, with a two-entry cache of the latest
// lookups and the residua that actors leave behind.
#include "interface/actors/actor/actor.h"

#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>

namespace orvane::Interface {

class actor_table_t {
public:
    explicit actor_table_t(actor_stage_t& stage);

    // A new actor for a unit record, replacing the unit's entry; none for a null record, unit 0,
    // a record of another kind or a row id without a row.
    std::shared_ptr<actor_t> create_actor(const std::shared_ptr<const actor_init_t>& record);
    // The unit's actor turns invisible and leaves the table and the cache.
    void delete_actor(std::int32_t unit_id);
    std::shared_ptr<actor_t> find_actor(std::int32_t unit_id);
    // The live actor, else the unit's residuum, else null.
    const action_informer_t* find_informer(std::int32_t unit_id);
    // (0, 0, 0) without an actor.
    const D3DXVECTOR3& actor_world_position(std::int32_t unit_id);
    // (0, 0) without an actor.
    std::array<float, 2> actor_size(std::int32_t unit_id, float extra);
    // The motion's timing in the unit's puppet; zero without an actor.
    motion_header_t motion_header(std::int32_t unit_id, const string_t& motion);
    double motion_length(std::int32_t unit_id, const string_t& motion);
    void for_each(const std::function<void(actor_t&)>& visit) const;

    std::int32_t actors_made = 0;
    std::size_t size() const { return actors.size(); }
    const residuum_map_t& residua() const { return *residua_; }

private:
    struct cache_entry_t {
        std::int32_t unit_id = 0; // 0: free
        std::weak_ptr<actor_t> actor;
    };
    void remember(std::int32_t unit_id, const std::shared_ptr<actor_t>& actor);

    actor_stage_t& stage;
    std::shared_ptr<residuum_map_t> residua_ = std::make_shared<residuum_map_t>();
    std::map<std::int32_t, std::shared_ptr<actor_t>> actors;
    std::array<cache_entry_t, 2> cache;
};

} // namespace orvane::Interface
