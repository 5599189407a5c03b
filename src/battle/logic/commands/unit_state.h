#pragma once
// What one resolution records about a unit: the unit, its maximum HP and parameters when the
// snapshot was made, and the results the effects write for the resolver.
#include "battle/logic/commands/follow_up.h"
#include "battle/stratum/grid.h"
#include "data/rules/stat_blocks.h"
#include "data/tables/row_layouts.h"
#include "foundation/text/rc_string.h"

#include <array>
#include <cstdint>
#include <list>
#include <map>
#include <memory>
#include <set>
#include <vector>

namespace orvane::battle::unit {
class unit_t;
}

namespace orvane::battle::logic {

// The split into a pair that a blow set off: the rows of the two new units, the hit-point ratio
// against the entry's threshold, and the entry that fired.
struct pair_record_t {
    std::vector<const info::unitinf_t*> rows;
    double ratio = 0.0;
    const info::passiveinf_t* entry = nullptr;
};

// The break into a group that a blow set off: the rows of the new units.
struct group_record_t {
    std::vector<const info::unitinf_t*> rows;
};

// A move of the unit itself that pushed party units aside on its way: how far it went from
// where, and the box each pushed unit (the player aside) was pushed to, by unit id. The outcome
// code shows it.
struct forced_move_t {
    std::int32_t distance = 0;
    std::uint8_t flag = 1;
    stratum::cell_pos start{};
    std::map<std::int32_t, stratum::cell_box> pushed;
};

class unit_state_t {
public:
    explicit unit_state_t(const std::shared_ptr<unit::unit_t>& unit);
    unit_state_t(const unit_state_t&) = delete;
    unit_state_t& operator=(const unit_state_t&) = delete;

    // The unit's HP capped by the snapshot's maximum; 0 below 1 HP.
    double current_hp() const;
    // Sets the unit's HP within the snapshot's maximum; when the unit stored more, the maximum
    // is read again from the unit.
    void set_hp(double hp);
    bool is_down() const;

    std::shared_ptr<unit::unit_t> unit;
    double max_hp;
    std::int32_t hostile;       // 1: the unit has a foe bit
    std::int32_t hostile_class; // 2 a strong foe, 1 another foe, 0 none
    data::stat_block_t base_params;
    data::stat_block_t param_modifiers;
    data::stat_block_t param_record;
    bool pinch; // at the snapshot

    // Results of the effects.
    double damage_taken = 0.0;
    bool evaded = false;
    bool blocked = false;
    bool guard_tested = false;
    bool condition_added = false;
    bool affected = false; // an effect visibly changed the unit
    std::int32_t swap_value = 0;
    std::int32_t swapped_unit = 0;
    std::int32_t side_swap_race = 0;
    std::int32_t special_condition = 0; // the lowest special condition id
    std::int32_t special_condition_count = 0;
    bool bad = false;
    bool hug_started = false;
    struct shelter_cache_t {
        std::array<std::int32_t, 2> position{};
        bool valid = false;
        bool alone = false;
    } shelter_cache;
    bool on_shelter = false;
    struct survival_cache_t {
        double value = 0.0;
        bool survives = false;
        std::int32_t mark = 0;
    } survival_cache;
    std::int32_t gauge_mark = 0;
    bool loot_mark = false;
    bool money_mark = false;
    bool step_mark = false; // an effect asks for a further step of the unit
    std::list<string_t> pending_logs; // shown after the unit's amount line
    std::shared_ptr<bool> superseded_flag; // of the unit's latest amount line
    std::shared_ptr<unit::unit_t> killer;  // kept when a counter blow killed the acting unit
    const info::unitinf_t* transform_row = nullptr;
    // Left for the unit-replacement reactions, which run after every action on the unit.
    std::unique_ptr<pair_record_t> pair_record;
    std::unique_ptr<group_record_t> group_record;

    // Read by the resolver once the actions ran on the unit.
    std::uint8_t remarks = 0; // bit 0 the first remark (text 260), bit 1 the second (text 261)
    // A change of the unit's kind an effect made: the new kind, its value and the skill behind it.
    struct change_record_t {
        std::int32_t kind = 0;
        std::int32_t value = 0;
        std::int32_t skill = 0;
    } change_record;
    bool condition_changed = false; // its conditions are to be shown again
    follow_up_holder_t follow_up;   // a follow-up an effect asked for
    std::unique_ptr<forced_move_t> forced_move; // replaced by each forced move of the unit
};

// The two units' ids, `a` first.
std::vector<std::int32_t> unit_id_pair(const unit::unit_t& a, const unit::unit_t& b);

// The sum of the unit's passive values of the kind (own and added passives), gated by the rows'
// passive ids.
double passive_value(const unit::unit_t& unit, std::int32_t kind);

} // namespace orvane::battle::logic
