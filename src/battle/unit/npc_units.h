#pragma once
// Units steered by the AI, and the bogey: the player's stand-in that follows the player's cell
// and reads the player's values.
#include "battle/unit/resist_lists.h"
#include "battle/unit/unit.h"

#include <functional>

namespace orvane::battle::unit {

class npc_unit_t;

// What the floor's hiding rules decide for a unit that hides: 1 hide it, 2 show it; anything
// else is passed on. The floor states install the decision; until then nothing is decided.
inline constexpr int hiding_hide = 1;
inline constexpr int hiding_show = 2;
using hiding_decision_t = std::function<int(npc_unit_t& unit, bool forced)>;
hiding_decision_t& hiding_decision();

// The npcs that registered for hiding, process-wide.
std::vector<std::weak_ptr<npc_unit_t>>& registered_npcs();

class npc_unit_t : public unit_t {
public:
    explicit npc_unit_t(const object_init_t& init);

    bool is_visible() const override { return !is_hidden(); }
    bool is_hidden() const override;
    // The cells of the AI's route as points, in route order.
    std::vector<stratum::cell_pos> route_points() const override;

    // Registers the unit once its mark is negative.
    void register_once();
    // Nothing unless the unit hides; registers it and asks the hiding decision. Hiding and
    // showing answer 0 (their orders come with the floor states); other decisions come back
    // less 2.
    int refresh_hiding();
    int refresh_hiding_forced();

    // The resist list of the race's family (races 110-199 and 310-399), kept while the race's
    // family stays; null for other races.
    std::shared_ptr<complete_resist_passives_t> complete_resist_passives();

    std::shared_ptr<complete_resist_passives_t> resist_list;
    std::int32_t resist_list_digit = 0;
    // Negative: registered by the next hiding refresh.
    std::int32_t registration_mark = 0;
    bool hides = false;
    std::shared_ptr<void> hidden_state; // while hidden

protected:
    // Whether the unit hides (passive kind 91), and its registration mark with it.
    void settle_hiding();
};

class bogey_unit_t : public npc_unit_t {
public:
    explicit bogey_unit_t(const object_init_t& init);

    std::int32_t level() const override;
    std::int32_t current_level() const override { return level(); }
    std::int32_t best_level() const override;
    std::int32_t level_cap() const override;
    data::level_result_t set_level(std::int32_t) override { return {}; }
    data::level_result_t add_experience(std::int32_t) override { return {}; }
    std::int32_t normalize_experience(bool reset) override;
    std::int32_t current_variant_id() const override { return equipped_variant_id(*this); }
    double get_hp() const override;
    bool set_hp_within(double, bool, double) override { return false; }
    bool set_hp(double, bool) override { return false; }
    // The worn range's attack when a kind-58 row matches what the bogey's race wears.
    range_request_t basic_attack_request(std::int32_t& attack_id) const override;
    bool has_equipped_range() const override;
    sight_t sight_radius() const override;
    // Also the dungeon run's HP bonus.
    void passive_bonuses(stat_values_t& out, const stat_values_t& base) const override;
    void equipment_bonus(stat_values_t& out, const stat_values_t& base) const override;
    void add_equipment_bonus(stat_values_t& values, const stat_values_t& base) const override;
    bool append_condition_ids(std::vector<std::int32_t>&) const override { return false; }
    data::shared_derived_map_t derived_passives() const override;
    data::stored_passive_map_t& stored_passives_mut() override;
    const data::stored_passive_map_t& stored_passives() const override;

    // reset_caches, and the bogey's own caches of what the player wears and sees.
    void reset_player_caches();

    mutable std::int32_t sight_cache = 0;
    mutable std::int32_t range_cache = 0; // 0: not computed

private:
    std::int32_t equipped_range() const;
    mutable std::unique_ptr<equipment_cache_t> equipment_cache;
};

} // namespace orvane::battle::unit
