#pragma once
// A companion of the party. Its values live in its member's state in the party record and in its
// valet record, so they outlive the floor.
#include "battle/unit/npc_units.h"
#include "battle/unit/unit_chain.h"

namespace orvane::battle::unit {

// Moves whenever the living party may have changed; the battle rebuilds what depends on it.
std::int32_t valet_revision();
void advance_valet_revision();

class valet_unit_t : public npc_unit_t, public has_unit_chain_t {
public:
    explicit valet_unit_t(const object_init_t& init);
    ~valet_unit_t() override;

    // The unit keys, then "valet" = [chain order, chain flag, member argument].
    void save(ovd::value_writer_t& writer) const override;
    void hand_over_to_actor() override;
    // Registers the valet as a party member: its key moves past the last one when taken.
    void chain_link() override;
    std::vector<std::shared_ptr<unit_t>> chain_members() const override { return collect_live_units(); }
    std::int32_t level() const override;
    std::int32_t current_level() const override { return level(); }
    std::int32_t best_level() const override;
    std::int32_t level_cap() const override;
    data::level_result_t set_level(std::int32_t level) override;
    data::level_result_t add_experience(std::int32_t amount) override;
    std::int32_t normalize_experience(bool reset) override;
    double get_hp() const override;
    bool set_hp_within(double value, bool cap, double maximum) override;
    bool set_hp(double value, bool cap) override;
    sight_t sight_radius() const override;
    void equipment_bonus(stat_values_t& out, const stat_values_t&) const override { out = {}; }
    void add_equipment_bonus(stat_values_t&, const stat_values_t&) const override {}
    bool set_race(const info::unitinf_t& row, bool flag = false) override;
    data::shared_derived_map_t derived_passives() const override;
    data::stored_passive_map_t& stored_passives_mut() override;
    const data::stored_passive_map_t& stored_passives() const override;
    void reset_caches() override;
    std::int32_t passive_level() const override { return best_level(); }
    // The youriki rank the game record holds for the member.
    std::int32_t passive_rank() const override;

    // When it leaves the floor or dies: out of the active set when dead, its member's HP full
    // again for a later revival.
    void settle_death();
    const data::valet_record_t& member_record() const;

    const std::int32_t member_id;
    std::int32_t member_arg;
    std::int32_t chain_order;
    bool chain_flag;
    bool able;
    bool active = false;
    bool dead = false;
    mutable data::shared_derived_map_t derived_cache;
    mutable std::int32_t sight_cache = 0;
};

} // namespace orvane::battle::unit
