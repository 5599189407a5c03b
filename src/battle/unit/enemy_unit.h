#pragma once
// An enemy: its level, HP, passives and carried items live in its own state record, saved with
// it as one encoded string.
#include "battle/unit/npc_units.h"
#include "battle/unit/unit_state.h"

#include <functional>

namespace orvane::battle::unit {

class enemy_unit_t : public npc_unit_t {
public:
    // A fresh spawn at the record's spawn level, or an enemy loaded from its saved state.
    explicit enemy_unit_t(const object_init_t& init);

    // A strong foe only: its own pair and its AI's generators.
    void reseed() override;
    // The unit keys, then "npc" = the encoded state.
    void save(ovd::value_writer_t& writer) const override;
    std::int32_t level() const override;
    std::int32_t current_level() const override { return level(); }
    std::int32_t best_level() const override;
    std::int32_t level_cap() const override { return 0x7FFF; }
    data::level_result_t set_level(std::int32_t level) override;
    data::level_result_t add_experience(std::int32_t) override { return {}; }
    std::int32_t normalize_experience(bool) override { return state().levels.experience; }
    double get_hp() const override;
    // An inert race: 1 for a one-HP race, else the base maximum; otherwise an enemy healed above
    // its base maximum raises it.
    double get_max_hp() const override;
    double natural_max_hp() const override;
    // 99999 and more: full.
    bool set_hp_within(double value, bool cap, double maximum) override;
    bool set_hp(double value, bool cap) override;
    // A strong foe as every unit; others by a threshold that grows with the level.
    bool is_in_pinch() const override;
    sight_t sight_radius() const override;
    void equipment_bonus(stat_values_t& out, const stat_values_t&) const override { out = {}; }
    void add_equipment_bonus(stat_values_t&, const stat_values_t&) const override {}
    bool set_race(const info::unitinf_t& row, bool flag = false) override;
    // Also while it holds passive 0x24000019.
    bool is_inert() const override;
    bool has_inert_passive() const override { return has_passive_id(inert_passive_id); }
    bool is_inert_by_passive() const override { return has_passive_id(inert_passive_id); }
    data::shared_derived_map_t derived_passives() const override;
    data::stored_passive_map_t& stored_passives_mut() override;
    const data::stored_passive_map_t& stored_passives() const override;
    void reset_caches() override;

    // Carried items, newest first; every change marks the state for a new encoding.
    using item_test_t = std::function<bool(data::item_t&)>;
    // Ignored for item id 0; equipment loses its owner word.
    void add_carried(const data::item_t& item);
    // Whether the test accepted an item, walking from the newest; `any_carried` lets the test
    // change the items.
    bool for_each_carried(const std::function<bool(const data::item_t&)>& test) const;
    bool any_carried(const item_test_t& test);
    // The first accepted item, taken out; an empty item when none.
    data::item_t take_carried(const item_test_t& test);
    // Every item, taken out, newest first.
    std::deque<data::item_t> carried_list();

    // The stored amount of a kind-62 effect: what is stored once set, else what the row's amount
    // rule gives at the enemy's level.
    std::int32_t stored_value(const info::skillinf_t& row) const;
    // Adds a non-negative amount, saturating; answers what was added.
    std::int32_t add_stored_value(std::int32_t amount);
    // Takes at most the row's amount; answers what was taken.
    std::int32_t take_stored_value(const info::skillinf_t& row, std::int32_t amount);

    // The state record; `change_state` marks it for a new encoding.
    const unit_state_t& state() const { return holder.get(); }
    unit_state_t& change_state() { return holder.change(); }

    mutable state_holder_t holder;
    mutable data::shared_derived_map_t derived_cache;
    mutable std::int32_t sight_cache = 0; // 0: not computed
};

} // namespace orvane::battle::unit
