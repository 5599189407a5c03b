#pragma once
// The base of the action tests: a fixture floor, the order of a skill use by unit 'a' with its
// snapshot, and the context every action of that use shares.
#include "battle/act/action/action.h"
#include "battle/act/suborders/status_suborders.h"
#include "battle/kit/rule_test.h"
#include "battle/logic/actions/action.h"
#include "battle/logic/attack/condition_rules.h"
#include "battle/logic/orders/order_makers.h"
#include "battle/text/bt_text.h"

#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace orvane::test {

class ActionTest : public RuleTest {
protected:
    // The floor must hold a unit 'a', the acting unit.
    void build(const std::vector<std::string>& rows, const legend_t& legend)
    {
        floor = build_fixture_floor(system(), rows, legend);
        order = battle::logic::make_action_order(battle::act::user_t(floor.unit('a'), false, false), skill_row,
                                                 nullptr, 0, nullptr);
        actor = state_of('a');
    }

    // Each letter a unit of race 20 on the enemy side.
    static legend_t enemies(std::string_view letters)
    {
        legend_t legend;
        for (const char letter : letters)
            legend.units[letter] = {.race = 20, .side = 0x0100};
        return legend;
    }

    // The condition row of the id; a missing row fails the test.
    static const info::conditioninf_t& condition_of(std::int32_t id)
    {
        const info::conditioninf_t* row = battle::logic::condition_row(id);
        if (!row)
            throw std::logic_error("no condition row");
        return *row;
    }

    std::unique_ptr<battle::logic::unit_state_t> state_of(char letter) const
    {
        return std::make_unique<battle::logic::unit_state_t>(floor.shared_unit(letter));
    }

    // The texts of the order's battle-log lines, in the order they were appended.
    std::vector<std::string> log_messages() const
    {
        std::vector<std::string> lines;
        for (const auto& suborder : order->suborders)
            if (const auto* line = dynamic_cast<const battle::act::show_log_t<0>*>(suborder.get()))
                lines.emplace_back(line->message.c_str());
        return lines;
    }

    // The order's suborders of the type, in the order they were appended.
    template <class Suborder>
    std::vector<const Suborder*> suborders() const
    {
        std::vector<const Suborder*> found;
        for (const auto& suborder : order->suborders)
            if (const auto* typed = dynamic_cast<const Suborder*>(suborder.get()))
                found.push_back(typed);
        return found;
    }

    // The texts of the order's effect lines (`show_log_t<4>`).
    std::vector<std::string> lines() const
    {
        std::vector<std::string> texts;
        for (const auto* line : suborders<battle::act::show_log_t<4>>())
            texts.emplace_back(line->message.c_str());
        return texts;
    }

    // Runs the row's action on the unit as a hit target; its subject stays in `hit_subject`.
    template <class Action>
    bool run_hit(char letter)
    {
        Action action(context(), skill_row);
        const auto target = state_of(letter);
        hit_subject = &battle::logic::find_or_add_subject(*order, floor.unit(letter));
        hit_subject->hit_level = 2;
        return action.run(*hit_subject, *target);
    }

    // Battle-log templates by id for this test; the table is emptied again afterwards.
    void set_log_texts(const std::map<std::int32_t, const char*>& texts)
    {
        battle::bt_text_table().needs_load = false;
        for (const auto& [id, text] : texts)
            battle::bt_text_table().groups[battle::bt_text_message_group].texts[id] = text;
        texts_set = true;
    }
    void TearDown() override
    {
        if (texts_set)
            battle::reset_bt_text();
        RuleTest::TearDown();
    }

    battle::logic::action_context_t context() { return {order.get(), actor.get(), &identified, &command, nullptr}; }

    fixture_floor_t floor;
    info::skillinf_t skill_row{};
    battle::turn_command_t command{0, &skill_row, 0};
    battle::logic::identified_items_t identified;
    std::shared_ptr<battle::act::action_t> order;
    std::unique_ptr<battle::logic::unit_state_t> actor;
    bool texts_set = false;
    battle::act::subject_t* hit_subject = nullptr;
};

} // namespace orvane::test
