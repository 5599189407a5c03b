#pragma once
// Puppets made from actor rows, and the named motions ("anime") the actor commands play.
#include "foundation/text/rc_string.h"
#include "interface/actors/rows/actor_rows.h"
#include "scene/puppet/puppet.h"

#include <cstdint>
#include <memory>

namespace orvane::core {
class has_3d_implement_t;
}

namespace orvane::Interface {

// The resource a row's puppet is made of: "ENEMY\<model>" or "OBJ\<model>" upper-cased for
// models, "BATTLE\ITEM" for the item sprite, "UNIT\CH<number>" otherwise. Effect rows name none.
string_t puppet_path(const actorinf_t& row);

// A puppet of the row at `scale` times the row's scale. A registered one is animated and drawn
// by the scene; an unregistered one only when its owner does so.
std::shared_ptr<puppet::puppet_t> create_puppet(core::has_3d_implement_t* scene, const actorinf_t& row,
                                                bool world_stop, float scale, bool puppet_flag, bool registered);

// Anime ids: 0 none, 1 STAND, 2 HUNGRY, 3 FREEZE, 4 and 9 DAMAGE, 5 DEAD, 6 READY, 7 CHARGE,
// 8 CAST, 10 RUN; any other id is 0 (the empty name).
inline constexpr std::int32_t anime_hungry = 2;
inline constexpr std::int32_t anime_freeze = 3;
const string_t& anime_name(std::int32_t id);

// The frozen pose held while the handle lives.
std::shared_ptr<puppet::implement_t::passive_t> start_freeze(puppet::puppet_t& puppet);

// The timing of a motion as its puppet plays it: lead, hit and end times, length, and whether
// the motion gives its own times.
struct motion_header_t {
    double lead = 0;
    double hit = 0;
    double end = 0;
    double length = 0;
    bool timed = false;
};
motion_header_t motion_header(puppet::puppet_t& puppet, const string_t& motion);

} // namespace orvane::Interface
