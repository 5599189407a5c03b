#pragma once
// The units: the player, the companions (valets), enemies and bogeys. The rules see one
// interface, whatever class keeps the values behind it.
#include "battle/unit/hug.h"
#include "battle/unit/object.h"
#include "battle/unit/unit_area.h"
#include "data/record/level_record.h"
#include "data/rules/passives.h"
#include "data/rules/stat_blocks.h"

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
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
    side_companion = 0x02,
    side_player_race_changed = 0x04,
    side_valet_race_changed = 0x08,
    side_plain = 0x10,
    side_party_bits = 0xFF,
    side_foe_bit0 = 0x0100,
    side_strong_foe = 0x0200,
    side_foe_race_changed = 0x0400,
    side_foe_bit3 = 0x0800,
    side_foe_bits = 0xFF00,
};

using stat_values_t = data::stat_block_t;

// A unit's basic skill: the skill of a kind-94 passive, else the race's by best level.
struct basic_skill_t {
    std::int32_t skill_id = 0;
    const info::skillinf_t* row = nullptr;
    std::int32_t range_id = 0x22000001; // the row's range, this without a row
};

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

class lower_t;

// The player's tick, which also counts down the timed floor marks and temporary traps.
struct advance_conditions_result_ex : advance_conditions_result_t {
    bool marks_expired = false;
    std::int32_t expired_flags = 0;
    bool traps_removed = false;
    std::vector<std::shared_ptr<lower_t>> removed_traps;
    std::vector<std::shared_ptr<lower_t>> counting_traps;
};

// A skill-list entry: a master entry of the race or a synthetic one of the unit.
struct skill_list_entry_t {
    const info::master_entry_t* entry = nullptr;
    std::int32_t first = 0;
    std::int32_t second = 1;
};
using skill_list_t = std::vector<skill_list_entry_t>;

// One of the two cached skill lists: the outer one, made for whether the unit has kind 94, and
// the one made while that question is being answered (the kind test reads the derived
// passives, which read the skill list).
struct skill_list_slot_t {
    bool flag = false;
    info::master_entry_t replacement{};          // the kind-94 stand-in for the basic attack
    std::unique_ptr<info::master_entry_t> added; // the strong foe's entry
    std::unique_ptr<const skill_list_t> list;
    std::shared_ptr<const logic::skills_reach_t> reach;
};

// The cache of the base parameters, keyed by the level and side flags they were made for.
struct base_params_cache_t {
    bool valid = false;
    std::uint32_t side_flags = 0;
    std::int32_t level = 0;
    stat_values_t values{};
};

// A unit's passives from its three sources, taken once for several questions asked while
// nothing changes them.
struct passive_view_t {
    data::shared_derived_map_t derived;
    const data::stored_passive_map_t* stored = nullptr;
    std::shared_ptr<const data::append_conditions_t> appended;

    bool has(std::int32_t kind) const;
    data::passive_counts_t collect(std::int32_t kind) const;
    bool any(std::int32_t kind, const data::passive_test_t& test) const;
};

class unit_t : public object_t, public has_area_t, public has_dir_t, public has_seeds_t {
public:
    explicit unit_t(const object_init_t& init);

    // Slots 0-11 (the object's).
    ~unit_t() override;
    // The object's keys, then "x", "z", "r", "seeds", "type", "pc", "ai", "general" and "hug2".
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
    // One condition tick (tick_conditions); the player's also counts down the floor's timers.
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

    // 1 HP or more.
    bool is_alive() const { return get_hp() >= 1.0; }
    std::int32_t pinch_flag() const { return is_in_pinch() ? 1 : 0; }
    std::int32_t sight_range() const { return sight_radius().radius; }

    // The player controller's extra-action mark, cleared first once the unit holds no kind 27.
    bool check_pc_mark();

    // The stored conditions count down one turn (slowed by passive id 0x24000009), and the
    // controller's slow phase moves on.
    void tick_conditions(advance_conditions_result_t& result);
    bool without_kind85() const { return !has_passive_kind(85); }

    // The controller that steers the unit: the AI of an npc, the player's, else the generic one,
    // each made on first use.
    logic::log_t& controller();
    // The controllers, made on first use.
    logic::ai_t& ai();
    logic::pc_t& pc();

    // The unit's area moved to its newest live anchor; expired anchors are dropped.
    stratum::cell_box anchor_area();
    // The hug part of relink: a holder that is not itself held renews its hug with the mapped
    // ids, or drops it when the held unit did not come back.
    bool relink_hug(const serial_map_t& serials);

    // Passives from the three sources: derived, stored and the conditions the floor appends.
    passive_view_t passive_view() const;
    bool has_passive_kind(std::int32_t kind) const;
    data::passive_counts_t collect_passives(std::int32_t kind) const;
    // Stops at the first row the test accepts.
    bool any_passive(std::int32_t kind, const data::passive_test_t& test) const;
    // The floor's conditions for this unit, made on first use and kept until reset_caches.
    std::shared_ptr<const data::append_conditions_t> append_conditions() const;
    // 0 without a kind-27 row (kind 28); else 0 when a kind-28 (27) row has a parameter of 0 or
    // less, 1 when a kind-27 (28) row has, -1 otherwise.
    std::int32_t state_of_kind27() const;
    std::int32_t state_of_kind28() const;
    // 1.0 without kind 119, else the largest value A of its rows (at least 0.0).
    float aura() const;
    struct reaction_t {
        std::int32_t id;
        float aura;
        bool operator==(const reaction_t&) const = default;
    };
    std::vector<reaction_t> kind95_reactions() const;
    // Over the stored passives.
    bool has_passive_id(std::int32_t id) const;
    std::vector<std::int32_t> passive_values() const;
    std::vector<std::int32_t> sorted_condition_ids() const;

    // Changes of the stored passives, each answering whether it changed anything and the ids
    // held before. Entries of one kind and one source merge into the one of the largest value.
    data::passive_result_t add_passive(const std::shared_ptr<const data::passive_source_t>& source, double value);
    data::passive_result_t remove_passive(std::int32_t id);
    // Removes the entries without a row or whose row is purgeable (byte 44 bit 0), but not the
    // passive `kept_id`.
    data::passive_result_t purge_passives(std::int32_t kept_id = 0);
    // Counted passives lose 1 (gone below -0.1); entries without a row go.
    data::passive_result_t use_up_passives();
    data::passive_result_t clear_stored_passives();
    // Cached until reset_caches, and made again when the unit gains or loses kind 94.
    const basic_skill_t& basic_skill() const;
    // The race's master entries at the unit's passive level and rank, the basic attack replaced
    // under kind 94, superseded skills removed, the strong foe's extra skill added; with party
    // bit 4 only the basic skill (or the basic attacks). Cached until reset_caches.
    const skill_list_t& skill_list() const;
    std::vector<std::int32_t> skill_ids() const;
    // The live units (1 HP) of the battle's chain, in chain order; expired entries go when the
    // outermost walk ends.
    std::vector<std::shared_ptr<unit_t>> collect_live_units() const;
    // A valet's readiness: 1 HP and able by race or by a kind-134 passive.
    bool is_able() const;

    // The four base parameters of the base race at the unit's level, cached.
    const stat_values_t& base_params() const;

    std::int32_t size;
    unit_area_t area; // x0, y0 are saved as "x", "z"; assigned whole (unit_area.h)
    std::int32_t dir;
    std::uint32_t side_flags;
    std::shared_ptr<logic::log_t> log_controller;
    std::shared_ptr<logic::ai_t> ai_controller;
    std::shared_ptr<logic::pc_t> pc_controller;
    hug_slot_t hug;
    std::vector<std::weak_ptr<const has_lt_t>> anchors; // newest last
    std::int32_t general;
    // Hit points in units of btConfig 108 (10000): regeneration and starvation between whole
    // points; an amount of the other sign starts it again from 0.
    std::int32_t hp_accumulator = 0;
    mutable std::shared_ptr<const data::append_conditions_t> append_conditions_cache;
    mutable base_params_cache_t base_params_cache;
    struct basic_skill_cache_t {
        bool by_passive; // made while the unit had kind 94
        basic_skill_t skill;
    };
    mutable std::optional<basic_skill_cache_t> basic_skill_cache;
    mutable std::array<skill_list_slot_t, 2> skill_lists;
    mutable std::int32_t skill_list_depth = 0;

protected:
    // The race-changed mark of a class (a side bit) set to `on`; a change resets the caches.
    // Answers whether it changed.
    bool mark_race_changed(std::uint32_t side_bit, bool on);

private:
    std::unique_ptr<const skill_list_t> build_skill_list(skill_list_slot_t& slot, bool reentered) const;
};

// The passive id that silences a unit for every event but kind 22.
inline constexpr std::int32_t silenced_passive_id = 0x24000005;
inline constexpr std::int32_t counted_passive_id = 0x24000015;
// Makes an enemy inert.
inline constexpr std::int32_t inert_passive_id = 0x24000019;

inline bool is_player(const unit_t& unit)
{
    return (unit.side_flags & side_player) != 0;
}

// The parameter bonuses of the passives, and the dungeon run's HP bonus on the HP.
stat_values_t party_passive_bonuses(const unit_t& unit, const stat_values_t& base);

// What the player and the bogey read from the party's inventory.
struct equipment_cache_t {
    std::uint32_t revision = 0;
    stat_values_t base{};
    stat_values_t block{};
};
// The bonus block of what the race wears, made again when the inventory changed or the base
// differs.
const stat_values_t& equipment_bonus_of(std::unique_ptr<equipment_cache_t>& cache, std::int32_t race_id,
                                        const stat_values_t& base);
// The variant of the first worn kind-7 item of the unit's race, else the race's own.
std::int32_t equipped_variant_id(const unit_t& unit);

// Experience into its level's band (zeroed first with `reset`); answers the experience before.
std::int32_t normalize_level_record(data::level_record_t& record, bool reset);

// How many steps a reseed advances a pair: (counter + milliseconds / 55) mod 13, with one
// process-wide counter that moves on at every call.
std::uint32_t next_reseed_steps();
// The counter starts again from 0, as in a new process.
void reset_reseed_counter();

// A value between `low` and `high` by level, scaled down as HP rises above the pinch threshold.
struct pinch_scale_t {
    std::int32_t count = 1; // levels from low to high
    double low = 0.0;
    double high = 0.0;
    float full_hp_factor = 1.0f;
    float threshold_factor = 1.0f;
};
double scaled_by_pinch(const pinch_scale_t& row, std::int32_t id, std::int32_t level, double hp, double maximum);

// Adds synthetic entries to a skill list being built; the slot owns them.
class passive_builder_t {
public:
    passive_builder_t(skill_list_slot_t& slot, skill_list_t& list) : slot_(slot), list_(list) {}
    // {id, levels 0 to 0x7FFF, strength 100}; it replaces the slot's previous synthetic entry.
    void add(std::int32_t id);

private:
    skill_list_slot_t& slot_;
    skill_list_t& list_;
};

} // namespace orvane::battle::unit
