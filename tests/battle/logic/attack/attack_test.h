#pragma once
// The base of the attack tests: an action test whose units take passives by id and whose skill
// row starts as a plain attack row (scale, offset and extra multiplier set, no element).
#include "battle/act/suborders/status_suborders.h"
#include "battle/logic/action_test.h"
#include "battle/unit/unit.h"
#include "data/rules/passives.h"

#include <cmath>
#include <memory>
#include <vector>

namespace orvane::test {

class AttackTest : public ActionTest {
protected:
    static void give_passive(battle::unit::unit_t& unit, std::int32_t id)
    {
        unit.add_passive(std::make_shared<const data::passive_source_t>(data::passive_source_t{id}), 1.0);
    }

    void plain_attack_row(std::int32_t id, float scale, float offset)
    {
        skill_row.id = id;
        skill_row.effect_kind = 2;
        skill_row.param = 0;
        for (std::int32_t& value : skill_row.values)
            value = info::unset_int;
        skill_row.reals[0] = scale;
        skill_row.reals[1] = offset;
        skill_row.reals[2] = 1.0f;
        skill_row.reals[3] = std::nanf("");
        skill_row.element = -1;
    }

    // The acting unit strikes with these stats; its maximum is 100.
    void set_actor_stats(const data::stat_block_t& stats)
    {
        actor->base_params = stats;
        actor->param_modifiers = {};
        actor->param_record = {};
        actor->max_hp = 100.0;
    }

    // The battle-log lines of the order, in the order they were appended.
    std::vector<battle::act::show_log_t<0>*> log_lines() const
    {
        std::vector<battle::act::show_log_t<0>*> lines;
        for (const auto& suborder : order->suborders)
            if (auto* line = dynamic_cast<battle::act::show_log_t<0>*>(suborder.get()))
                lines.push_back(line);
        return lines;
    }
};

} // namespace orvane::test
