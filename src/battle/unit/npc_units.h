#pragma once
// Units steered by the AI, and the bogey: the player's stand-in that follows the player's cell
// and reads the player's values.
#include "battle/unit/resist_lists.h"
#include "battle/unit/unit.h"

#include <memory>
#include <vector>

namespace orvane::battle::act {
class order_t;
class action_t;
} // namespace orvane::battle::act

namespace orvane::battle::unit {

class npc_unit_t : public unit_t {
public:
    explicit npc_unit_t(const object_init_t& init);

    bool is_visible() const override { return !is_hidden(); }
    bool is_hidden() const override;
    // The cells of the AI's route as points, in route order.
    std::vector<stratum::cell_pos> route_points() const override;

    // Enters the unit into the hider list (logic::hider_list) once its mark is negative.
    void register_once();
    // Nothing unless the unit hides; registers it, asks the hiding decision and records a hide
    // or a reveal (without show) as orders, naming `acting` when given. Hiding and revealing
    // answer 0, any other decision comes back less 2.
    int refresh_hiding(std::vector<std::shared_ptr<act::order_t>>& orders, bool force, const unit_t* acting);
    // The same with the decision forced, recorded as suborders of the action.
    int refresh_hiding_forced(act::action_t& owner);

    // The resist list of the race's family (races 110-199 and 310-399), kept while the race's
    // family stays; null for other races.
    std::shared_ptr<complete_resist_passives_t> complete_resist_passives();

    std::shared_ptr<complete_resist_passives_t> resist_list;
    std::int32_t resist_list_digit = 0;
    // Negative: registered by the next hiding refresh.
    std::int32_t registration_mark = 0;
    bool hides = false;
    // The next hiding decision tests the player's distance whatever else holds.
    bool recheck_hide = false;
    std::shared_ptr<void> hide_token; // while a hide of the actor is in force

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
