#pragma once
// The units: the player, the companions (valets), enemies and bogeys. The rules see one
// interface, whatever class keeps the values behind it.
#include "battle/unit/hug.h"
#include "battle/unit/object.h"
#include "data/level_record.h"
#include "data/passives.h"
#include "data/stat_blocks.h"

#include <array>
#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

namespace orvane::battle::unit {

// The unit's area as generic code reads it.
class has_area_t {
public:
    has_area_t(std::int32_t& left, std::int32_t& top) : left(left), top(top) {}
    has_area_t(const has_area_t&) = delete;
    has_area_t& operator=(const has_area_t&) = delete;

    std::int32_t& left;
    std::int32_t& top;
};

class has_dir_t {};

// The unit's own two-word generator.
class has_seeds_t {
public:
    has_seeds_t(std::uint32_t seed_lo, std::uint32_t seed_hi) { seeds.words = {seed_lo, seed_hi}; }
    virtual ~has_seeds_t() = default;
    virtual void reseed() {}

    std::uint32_t seed_lo() const { return seeds.words[0]; }
    std::uint32_t seed_hi() const { return seeds.words[1]; }

    Xorshift::xorshift_t<64> seeds;
};

// Bits of `side_flags`: byte 0 the party bits, byte 1 the foe bits.
enum side_flag : std::uint32_t {
    side_player = 0x01,
    side_player_race_changed = 0x04,
    side_valet_race_changed = 0x08,
    side_plain = 0x10,
    side_party_bits = 0xFF,
    side_strong_foe = 0x0200,
    side_foe_race_changed = 0x0400,
    side_foe_bit3 = 0x0800,
    side_foe_bits = 0xFF00,
};

using stat_values_t = data::stat_block_t;

// What a basic attack reaches with.
struct range_request_t {
    bool hit = true;
    std::int32_t range_id = 0;
    data::passive_counts_t options; // the unit's kind-86 passives
    std::int32_t extra = 0;
    bool basic = true;
};

struct sight_t {
    std::int32_t radius = 0;
    bool unlimited = false;
};

// One tick of a unit's conditions.
struct advance_conditions_result_t {
    virtual ~advance_conditions_result_t() = default;
    bool changed = false;
    std::vector<std::int32_t> ended_ids;
};

// The cache of the base parameters, keyed by the level and side flags they were made for.
struct base_params_cache_t {
    bool valid = false;
    std::uint32_t side_flags = 0;
    std::int32_t level = 0;
    stat_values_t values{};
};

// The last passive entry made for a unit by the passive builder.
struct synthetic_passive_t {
    std::int32_t id = 0;
    std::int32_t lower = 0;
    std::int32_t upper = 0x7FFF;
    double value = 100.0;
};

class unit_t : public object_t, public has_area_t, public has_dir_t, public has_seeds_t {
public:
    explicit unit_t(const object_init_t& init);

    // Slots 0-11 (the object's).
    ~unit_t() override;
    // The object's keys, then "x", "z", "r", "seeds", "type", "general" and "hug2".
    void save(ovd::value_writer_t& writer) const override;
    void relink(const serial_map_t& serials) override;
    // Kinds 16 and 17 always; others need 1 HP; then 22 always, others not while silenced.
    bool accepts_event(std::int32_t kind) const override;
    stratum::cell_box place() const override { return area; }

    // Slots 12-53.
    virtual std::int32_t level() const = 0;
    virtual std::int32_t current_level() const = 0;
    virtual std::int32_t best_level() const = 0;
    virtual std::int32_t level_cap() const = 0;
    virtual data::level_result_t set_level(std::int32_t level) = 0;
    virtual data::level_result_t add_experience(std::int32_t amount) = 0;
    // Answers the experience before.
    virtual std::int32_t normalize_experience(bool reset) = 0;
    virtual std::int32_t variant_id() const;
    virtual std::int32_t current_variant_id() const;
    // min(amount, HP) from 1 HP up, else 0.
    virtual double clamp_to_hp(double amount) const;
    // min(HP, maximum) from 1 HP up, else 0.
    virtual double effective_hp() const;
    virtual double get_hp() const = 0;
    virtual double get_max_hp() const;
    virtual double natural_max_hp() const;
    // Answer whether the value went above the maximum.
    virtual bool set_hp_within(double value, bool cap, double maximum) = 0;
    virtual bool set_hp(double value, bool cap) = 0;
    virtual bool is_in_pinch() const;
    virtual range_request_t basic_attack_request(std::int32_t& attack_id) const;
    virtual range_request_t basic_attack() const;
    virtual bool has_equipped_range() const;
    virtual sight_t sight_radius() const = 0;
    virtual std::unique_ptr<advance_conditions_result_t> advance_conditions();
    virtual void passive_bonuses(stat_values_t& out, const stat_values_t& base) const;
    virtual void parameters(stat_values_t& out) const;
    virtual void equipment_bonus(stat_values_t& out, const stat_values_t& base) const = 0;
    virtual void add_equipment_bonus(stat_values_t& values, const stat_values_t& base) const = 0;
    virtual std::vector<stratum::cell_pos> route_points() const;
    // Answers whether anything changed.
    virtual bool set_race(const info::unitinf_t& row, bool flag = false);
    virtual bool is_inert() const;
    virtual bool has_inert_passive() const;
    virtual bool cannot_act() const;
    virtual bool is_durable_inert() const;
    virtual bool is_hidden() const;
    virtual bool is_inert_by_passive() const;
    virtual std::int32_t check_controller_mark();
    virtual data::shared_derived_map_t derived_passives() const = 0;
    virtual data::stored_passive_map_t& stored_passives_mut() = 0;
    virtual bool append_condition_ids(std::vector<std::int32_t>& out) const;
    virtual const data::stored_passive_map_t& stored_passives() const = 0;
    virtual void reset_caches();
    virtual std::int32_t passive_level() const;
    virtual std::int32_t passive_rank() const;

    // The controllers, made on first use.
    logic::ai_t& ai();
    logic::pc_t& pc();

    // Over the derived and stored passives and the appended conditions.
    bool has_passive_kind(std::int32_t kind) const;
    // Over the stored passives.
    bool has_passive_id(std::int32_t id) const;
    // The four base parameters of the base race at the unit's level, cached.
    const stat_values_t& base_params() const;

    std::int32_t size;
    stratum::cell_box area; // x0, y0 are saved as "x", "z"
    std::int32_t dir;
    std::uint32_t side_flags;
    std::shared_ptr<logic::log_t> log_controller;
    std::shared_ptr<logic::ai_t> ai_controller;
    std::shared_ptr<logic::pc_t> pc_controller;
    hug_slot_t hug;
    std::vector<std::weak_ptr<const has_lt_t>> anchors; // newest last
    std::int32_t general;
    std::shared_ptr<data::append_conditions_t> append_conditions;
    mutable base_params_cache_t base_params_cache;
    std::unique_ptr<synthetic_passive_t> synthetic_passive;
};

// The passive id that silences a unit for every event but kind 22.
inline constexpr std::int32_t silenced_passive_id = 0x24000005;

} // namespace orvane::battle::unit
