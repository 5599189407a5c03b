#include "battle/act/action/action.h"
#include "battle/kit/golden.h"
#include "battle/kit/stream_audit.h"
#include "battle/logic/resolver/resolution.h"
#include "battle/logic/attack/attack_test.h"
#include "data/record/run_records.h"

#include <string>
#include <vector>

using namespace orvane;
using namespace orvane::test;
namespace act = orvane::battle::act;
namespace logic = orvane::battle::logic;

namespace {

// One attack command on a fixture floor from the kit's seeds: what the order records and how far
// each of the attack's streams moved.
class AttackKnownAnswer : public AttackTest {
protected:
    void SetUp() override
    {
        AttackTest::SetUp();
        legend_t legend;
        legend.units['a'] = {.race = 2100, .side = 0x0100, .hp = 100.0};
        legend.units['b'] = {.race = 2111, .side = 0x0100, .hp = 60.0};
        legend.units['c'] = {.race = 2111, .side = 0x0100, .hp = 24.0};
        legend.units['d'] = {.race = 2111, .side = 0x0100, .hp = 30.0};
        build({"#######", "#a.b.c#", "#..d..#", "#######"}, legend);
        set_actor_stats({0, 40, 0, 20});
        plain_attack_row(0x10000F41, 1.5f, 2.0f);
        skill_row.param = 0x01; // counterable
        // Chances: critical 25 %, miss 20 %, fatal 0.
        skill_row.values[1] = 25 | 20 << 8;
        order->flag_word = act::action_t::voice_switch;
    }
};

std::string dump_subject(const act::subject_t& subject)
{
    std::string line = "subject unit=" + std::to_string(subject.serial) + " hit=" + std::to_string(subject.hit_level) +
                       " fatal=" + std::to_string(subject.fatal) + " reflected=" + std::to_string(subject.reflected);
    if (subject.hp)
        line += " hp=" + exact_real(subject.hp->before) + "->" + exact_real(subject.hp->after) +
                " change=" + exact_real(subject.hp->change);
    line += " voices=[";
    for (std::size_t i = 0; i < subject.ids.size(); ++i)
        line += (i ? " " : "") + std::to_string(subject.ids[i]);
    return line + "]\n";
}

TEST_F(AttackKnownAnswer, OneAttackGivesAFixedOrderAndFixedStreamPositions)
{
    logic::unit_states_t targets;
    for (const char letter : {'b', 'c', 'd'}) {
        targets.push_back(state_of(letter));
        targets.back()->base_params = {0, 0, 10, 0};
        targets.back()->param_modifiers = {};
        targets.back()->param_record = {};
        targets.back()->max_hp = 100.0;
    }
    const std::vector<const info::skillinf_t*> rows{&skill_row};
    logic::resolution_t resolution{order.get(), actor.get(), &identified, &command, rows, &targets, {}};
    resolution.hooks.row_applies = [](const info::skillinf_t&, const logic::unit_state_t&) { return true; };

    const stream_steps_t drawn = streams_drawn_by([&] { logic::resolve_actions(resolution); });

    std::string text;
    for (const act::subject_t& subject : order->subjects)
        text += dump_subject(subject);
    for (const auto& suborder : order->suborders)
        if (const auto* line = dynamic_cast<const act::show_log_t<0>*>(suborder.get())) {
            text += "log mark=" + std::to_string(line->mark) + " superseded=";
            text += line->extra ? (*std::static_pointer_cast<bool>(line->extra) ? "true" : "false") : "-";
            text += "\n";
        }
    text += "evaded=" + std::to_string(order->evaded) + "\n";
    for (const auto& [name, steps] : drawn)
        text += "stream " + name + " steps=" + std::to_string(steps) + "\n";
    for (const char* name : {"critical", "fatal", "miss"})
        for (std::size_t i = 0; i < data::stream_count; ++i)
            if (std::string(stream_name(i)) == name)
                text += "stream " + std::string(name) + " state=" + std::to_string(data::dungeon_record().streams[i].x) + "\n";
    expect_golden(std::string(ORVANE_RULE_GOLDENS) + "/attack_known_answer.txt", text);
}

} // namespace
