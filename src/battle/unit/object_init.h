#pragma once
// The construction record every floor object is made from, new or loaded, and its makers.
#include "foundation/ovd/ovd_value.h"

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

namespace orvane::info {
struct unitinf_t;
}
namespace orvane::battle {
class system_t;
}
namespace orvane::battle::logic {
class log_t;
class ai_t;
class pc_t;
struct skills_reach_t;
} // namespace orvane::battle::logic

namespace orvane::battle::unit {

class unit_t;
struct hug_t;

// The published xorshift64 seed as a unit's pair, and the pair a save without seeds gets.
inline constexpr std::uint32_t default_seed_lo = 0xCBBF7A44;
inline constexpr std::uint32_t default_seed_hi = 0x0139408D;
inline constexpr std::uint32_t loaded_seed_lo = 0;

// A trap's remaining uses when it has no limit.
inline constexpr std::int32_t unlimited_uses = 0x7FFFFFFF;

// The words of the battle's four-word seed source.
using seed_source_t = std::array<std::uint32_t, 4>;

struct object_init_t {
    system_t* system = nullptr;
    std::int32_t unit_id = 0;
    const info::unitinf_t* race = nullptr; // never null once made
    std::shared_ptr<void> attachment;
    std::int32_t x = 0;
    std::int32_t z = 0;
    std::int32_t dir = 0;
    std::uint32_t seed_lo = 0;
    std::uint32_t seed_hi = 0;
    std::uint32_t side_flags = 0;
    std::shared_ptr<logic::log_t> log;
    std::shared_ptr<logic::ai_t> ai;
    std::shared_ptr<logic::pc_t> pc;
    std::int32_t general = 0;
    std::shared_ptr<hug_t> hug;
    std::weak_ptr<hug_t> held_in; // the hug that holds the predecessor
    // Traps.
    std::int32_t trap_no = 0;
    bool ext = false;
    std::int32_t remaining = unlimited_uses;
    // Enemies: made for a fresh spawn (else loaded from `saved_state`).
    bool fresh_spawn = false;
    std::int32_t spawn_level = 1;
    std::vector<std::uint8_t> saved_state;
    // Valets.
    std::int32_t chain_order = -2;
    bool chain_flag = false;
    std::int32_t member_arg = 0;
};

// 0x20000000 | (counter & 0xFFFFFF); the counter moves on by one.
std::int32_t next_unit_id(std::int32_t& counter);
// The seed pair of a new unit; the published seed when both words come out 0.
std::array<std::uint32_t, 2> derive_unit_seeds(const seed_source_t& source, std::int32_t unit_id);

// A new unit; with a predecessor, it continues that unit's controllers, attachment, `general`
// and hug (the one it performs and the one that holds it).
object_init_t make_unit_init(system_t* system, std::int32_t& counter, const info::unitinf_t& race,
                             std::int32_t x, std::int32_t z, std::int32_t dir, std::uint32_t side_flags,
                             const seed_source_t& source, const unit_t* predecessor = nullptr);
// A new floor object at the cell, with the next id.
object_init_t make_object_init(system_t* system, std::int32_t& counter, const info::unitinf_t& race, std::int32_t x,
                               std::int32_t z);
// Direction 0, side flags 16, at 0,0.
object_init_t make_unit_init_plain(system_t* system, std::int32_t& counter, const info::unitinf_t& race,
                                   const seed_source_t& source);

// A fresh id and the saved position; every missing or unreadable key takes its default.
object_init_t load_object_init(system_t* system, std::int32_t& counter, const info::unitinf_t& race,
                               const ovd::value_t& tree);
// From a saved record; every missing or unreadable key takes its default.
object_init_t load_unit_init(system_t* system, std::int32_t& counter, const info::unitinf_t& race,
                             const ovd::value_t& tree, std::uint32_t side_flags);
object_init_t load_trap_init(system_t* system, std::int32_t& counter, const info::unitinf_t& race,
                             const ovd::value_t& tree);

struct position_t {
    std::int32_t x = 0;
    std::int32_t z = 0;
};
position_t read_position(const ovd::value_t& tree);
std::int32_t read_race_id(const ovd::value_t& tree, std::int32_t fallback);
std::int32_t read_unit_id(const ovd::value_t& tree, std::int32_t fallback);

} // namespace orvane::battle::unit
