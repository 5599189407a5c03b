#pragma once
// A small floor for the turn-step tests, the scripted rules naming its units by their letters,
// and summaries of what the step called.
#include "battle/act/playback/order.h"
#include "battle/kit/fixture_floor.h"
#include "battle/kit/rule_test.h"
#include "battle/turn/scripted_rules.h"
#include "battle/turn/step/turn_step.h"
#include "data/rules/passives.h"

#include <memory>

#include <map>
#include <string>
#include <vector>

namespace orvane::test {

using Strings = std::vector<std::string>;

class TurnTest : public RuleTest {
protected:
    // The player p, the companion c and the enemies e (nearer to p) and f.
    static const Strings& party_and_two_foes();
    static legend_t party_legend();

    void build(const Strings& rows, const legend_t& legend);
    battle::unit::unit_t& unit(char letter) const { return floor.unit(letter); }

    // The activations in call order, as the unit's letter and the step kind ("e1"), with the third
    // argument after a slash when it is not 1; "spawn" where the spawn check ran.
    std::vector<std::string> passes() const;
    // The calls that begin with `prefix`.
    std::vector<std::string> calls_of(const std::string& prefix) const;

    scripted_rules_t rules;
    fixture_floor_t floor;
};

// The turnend_t order that closes a turn's list.
const battle::act::turnend_t& last_turnend(const battle::order_list_t& orders);

// The battle-log texts of the message group, in place of the loaded table (reset_bt_text puts
// the table back).
void use_battle_texts(const std::map<std::int32_t, std::string>& texts);

// A passive source of the passive id, as the rules hand it to add_passive.
std::shared_ptr<const data::passive_source_t> source_of(std::int32_t id);

// A callback that records its call and answers `carried_out`.
battle::turn_callback_t answering(bool carried_out, bool* called = nullptr);

} // namespace orvane::test
