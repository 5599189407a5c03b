#pragma once
// The unit the player steers. Its values live in the game record (the party and level records),
// so they outlive the floor.
#include "battle/unit/unit.h"
#include "battle/unit/unit_chain.h"

#include <cstdint>
#include <set>

namespace orvane::battle::unit {

class player_unit_t : public unit_t, public has_unit_chain_t {
public:
    explicit player_unit_t(const object_init_t& init);

    void hand_over_to_actor() override;
    std::vector<std::shared_ptr<unit_t>> chain_members() const override { return collect_live_units(); }
    std::int32_t level() const override;
    std::int32_t current_level() const override { return level(); }
    std::int32_t best_level() const override;
    std::int32_t level_cap() const override;
    data::level_result_t set_level(std::int32_t) override { return {}; }
    // The level follows the experience, under the cap.
    data::level_result_t add_experience(std::int32_t amount) override;
    std::int32_t normalize_experience(bool reset) override;
    std::int32_t current_variant_id() const override { return equipped_variant_id(*this); }
    double get_hp() const override;
    bool set_hp_within(double value, bool cap, double maximum) override;
    bool set_hp(double value, bool cap) override;
    // The worn range's attack when a kind-58 row matches what the player wears.
    range_request_t basic_attack_request(std::int32_t& attack_id) const override;
    bool has_equipped_range() const override;
    sight_t sight_radius() const override;
    // Also the dungeon run's HP bonus.
    void passive_bonuses(stat_values_t& out, const stat_values_t& base) const override;
    // Also 0x2400001E when the difficulty asks for it.
    bool append_condition_ids(std::vector<std::int32_t>& out) const override;
    // Also the floor's turn: the turn counts and variable 32 move on, the run's per-turn marks
    // are cleared, the haste phase turns, temporary traps and timed floor marks count down.
    // Answers an advance_conditions_result_ex.
    std::unique_ptr<advance_conditions_result_t> advance_conditions() override;
    void equipment_bonus(stat_values_t& out, const stat_values_t& base) const override;
    void add_equipment_bonus(stat_values_t& values, const stat_values_t& base) const override;
    bool set_race(const info::unitinf_t& row, bool flag = false) override;
    data::shared_derived_map_t derived_passives() const override;
    data::stored_passive_map_t& stored_passives_mut() override;
    const data::stored_passive_map_t& stored_passives() const override;
    void reset_caches() override;

    mutable std::unique_ptr<equipment_cache_t> equipment_cache;
    // The units the player's actions hit this round (by unit id), kept for the rows that ask for
    // it; a new round starts with none.
    std::set<std::int32_t> hit_units;

private:
    // The party record's range cache, computed when 0.
    std::int32_t equipped_range() const;
};

} // namespace orvane::battle::unit
