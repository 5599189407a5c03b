#pragma once
// The units that came onto a floor since a moment of a test: the unit map's serials noted then,
// the units of every other serial now, in serial order (the order they came); and the suborders
// that bring their actors.
#include "battle/act/action/action.h"
#include "battle/act/suborders/actor_suborders.h"
#include "battle/system/world/system.h"
#include "battle/unit/unit.h"

#include <cstdint>
#include <set>
#include <vector>

namespace orvane::test {

class arrival_watch_t {
public:
    void note(const battle::system_t& system)
    {
        known_.clear();
        for (const auto& [serial, object] : system.units)
            known_.insert(serial);
    }

    std::vector<battle::unit::unit_t*> arrived(const battle::system_t& system) const
    {
        std::vector<battle::unit::unit_t*> units;
        for (const auto& [serial, object] : system.units)
            if (!known_.contains(serial))
                units.push_back(dynamic_cast<battle::unit::unit_t*>(object.get()));
        return units;
    }

private:
    std::set<std::uint32_t> known_;
};

// The action's suborders that bring new units' actors, in order.
inline std::vector<const battle::act::add_actor_t*> arrival_actors(const battle::act::action_t& action)
{
    std::vector<const battle::act::add_actor_t*> actors;
    for (const auto& suborder : action.suborders)
        if (const auto* actor = dynamic_cast<const battle::act::add_actor_t*>(suborder.get()))
            actors.push_back(actor);
    return actors;
}

inline std::vector<std::int32_t> arrival_styles(const battle::act::action_t& action)
{
    std::vector<std::int32_t> styles;
    for (const battle::act::add_actor_t* actor : arrival_actors(action))
        styles.push_back(actor->style);
    return styles;
}

} // namespace orvane::test
