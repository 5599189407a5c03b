#include "battle/logic/resolver/action_factory.h"
#include "battle/logic/resolver/resolution.h"
#include "battle/logic/action_test.h"
#include "battle/unit/unit.h"

#include <memory>
#include <string>
#include <vector>

using namespace orvane;
using namespace orvane::test;
namespace act = orvane::battle::act;
namespace logic = orvane::battle::logic;

namespace {

// What the probes did, in order: "<name> <verb> <unit id>".
using calls_t = std::vector<std::string>;

struct probe_setup_t {
    std::string name;
    bool needs_hit_test = false; // row byte 0x55 bit 4
    bool hostile = false;        // an attack row (kind 2) is hostile
    bool run_answer = true;
};

info::skillinf_t probe_row(const probe_setup_t& setup)
{
    info::skillinf_t row{};
    row.effect_kind = setup.hostile ? 2 : 3;
    row.target_mask = 0x1F;
    row.flags[0x55 - 80] = setup.needs_hit_test ? 0x10 : 0;
    return row;
}

class probe_t : public logic::action_t {
public:
    probe_t(const logic::action_context_t& context, const probe_setup_t& setup, calls_t& calls)
        : action_t(context, own_row), own_row(probe_row(setup)), setup(setup), calls(calls)
    {
        row = &own_row;
    }

    bool run(act::subject_t& /*subject*/, logic::unit_state_t& target) override
    {
        note("runs", target);
        return setup.run_answer;
    }

    void note(const char* verb, const logic::unit_state_t& target)
    {
        calls.push_back(setup.name + " " + verb + " " + std::to_string(target.unit->unit_id));
    }

    info::skillinf_t own_row;
    probe_setup_t setup;
    calls_t& calls;
};

class hit_probe_t : public probe_t, public logic::has_is_hit_t {
public:
    hit_probe_t(const logic::action_context_t& context, const probe_setup_t& setup, calls_t& calls, bool answer)
        : probe_t(context, setup, calls), answer(answer)
    {
    }

    bool is_hit(logic::unit_state_t& target) override
    {
        note("tests", target);
        return answer;
    }

    bool answer;
};

class before_probe_t : public probe_t, public logic::has_global_before_compute_t {
public:
    before_probe_t(const logic::action_context_t& context, calls_t& calls, bool answer, bool marks)
        : probe_t(context, {"before"}, calls), answer(answer), marks(marks)
    {
    }

    bool global_before_compute(logic::unit_states_t& /*targets*/) override { return answer; }
    bool marks_effect() const override { return marks; }

    bool answer;
    bool marks;
};

class after_probe_t : public probe_t, public logic::has_global_after_compute_t {
public:
    after_probe_t(const logic::action_context_t& context, calls_t& calls) : probe_t(context, {"after"}, calls) {}

    void global_after_compute(logic::unit_states_t& /*targets*/, std::int32_t given) override { stage = given; }

    std::int32_t stage = 0;
};

const std::vector<std::string> resolution_room{
    "#######",
    "#a.bt.#",
    "#..c..#",
    "#######",
};

class Resolution : public ActionTest {
protected:
    void SetUp() override
    {
        ActionTest::SetUp();
        legend_t legend = enemies("abc");
        legend.lowers['t'] = {.race = 2011}; // a trap of trap kind 5
        build(resolution_room, legend);
        for (const char letter : {'b', 'c'})
            targets.push_back(state_of(letter));
        resolution = {order.get(), actor.get(), &identified, &command, {}, &targets, {}};
    }

    std::int32_t id_of(char letter) const { return floor.unit(letter).unit_id; }

    std::vector<std::int32_t> hit_levels() const
    {
        std::vector<std::int32_t> levels;
        for (const act::subject_t& subject : order->subjects)
            levels.push_back(subject.hit_level);
        return levels;
    }

    logic::unit_states_t targets;
    logic::resolution_t resolution;
    calls_t calls;
};

TEST_F(Resolution, RowsWithoutClassesMakeNoActionsAndEveryTargetIsMissed)
{
    std::vector<info::skillinf_t> rows(2);
    rows[0].effect_kind = 10; // no class
    rows[1].effect_kind = 86; // beyond the table
    // A kind whose class is still to come, while one is left.
    for (std::int32_t kind = 2; kind <= 85; ++kind) {
        info::skillinf_t row{};
        row.effect_kind = kind;
        if (logic::action_class_name(kind) && !logic::create_action(context(), row)) {
            rows.push_back(row);
            break;
        }
    }
    std::vector<const info::skillinf_t*> pointers;
    for (const info::skillinf_t& row : rows)
        pointers.push_back(&row);
    resolution.rows = pointers;

    logic::action_list_t actions = logic::resolve_actions(resolution);
    EXPECT_TRUE(actions.empty());
    EXPECT_EQ(hit_levels(), (std::vector<std::int32_t>{0, 0}));
    EXPECT_EQ(order->result_level, 0);
}

TEST_F(Resolution, ActionsComeInRowOrder)
{
    std::vector<info::skillinf_t> rows(4);
    rows[0].effect_kind = 65;
    rows[1].effect_kind = 1; // a leading row's kind makes nothing
    rows[2].effect_kind = 24;
    rows[3].effect_kind = 65;
    const std::vector<const info::skillinf_t*> pointers{&rows[0], &rows[1], &rows[2], &rows[3]};
    resolution.rows = pointers;

    const logic::action_list_t actions = logic::make_actions(resolution);
    ASSERT_EQ(actions.size(), 3u);
    EXPECT_EQ(actions[0]->row, &rows[0]);
    EXPECT_EQ(actions[1]->row, &rows[2]);
    EXPECT_EQ(actions[2]->row, &rows[3]);
}

TEST_F(Resolution, TheHitTestFollowsTheFlaggedRows)
{
    struct case_t {
        const char* name;
        bool flagged_has_test;
        bool answer;
        std::int32_t expected;
        calls_t expected_calls;
    };
    const std::string b = std::to_string(id_of('b'));
    const case_t cases[] = {
        {"a flagged row resets the state and its test hits", true, true, 2,
         {"flagged tests " + b, "plain runs " + b, "flagged runs " + b}},
        {"a flagged row resets the state and its test misses", true, false, 0,
         {"flagged tests " + b, "plain runs " + b, "flagged runs " + b}},
        {"a flagged row without a test counts as a miss", false, false, 0, {"plain runs " + b, "flagged runs " + b}},
    };
    for (const case_t& c : cases) {
        SCOPED_TRACE(c.name);
        order->subjects.clear();
        calls.clear();
        targets.resize(1);
        logic::action_list_t actions;
        actions.push_back(std::make_unique<probe_t>(context(), probe_setup_t{"plain"}, calls));
        const probe_setup_t flagged{"flagged", true};
        if (c.flagged_has_test)
            actions.push_back(std::make_unique<hit_probe_t>(context(), flagged, calls, c.answer));
        else
            actions.push_back(std::make_unique<probe_t>(context(), flagged, calls));

        logic::run_actions(resolution, actions);
        EXPECT_EQ(hit_levels(), (std::vector<std::int32_t>{c.expected}));
        // Every applicable action runs whatever the hit state; each checks it itself.
        EXPECT_EQ(calls, c.expected_calls);
    }
}

TEST_F(Resolution, ATargetNoRowAppliesToIsMissedAndLeftAlone)
{
    resolution.hooks.row_applies = [&](const info::skillinf_t&, const logic::unit_state_t& target) {
        return target.unit->unit_id != id_of('b');
    };
    logic::action_list_t actions;
    actions.push_back(std::make_unique<probe_t>(context(), probe_setup_t{"plain"}, calls));

    logic::run_actions(resolution, actions);
    EXPECT_EQ(hit_levels(), (std::vector<std::int32_t>{0, 2}));
    EXPECT_EQ(order->subjects[0].direction, -1);
    EXPECT_EQ(calls, (calls_t{"plain runs " + std::to_string(id_of('c'))}));
    EXPECT_EQ(order->result_level, 2);
}

TEST_F(Resolution, TheBeforePassMarksTheEffectStateOnlyWhenAsked)
{
    struct case_t {
        bool answer, marks;
        std::int32_t expected;
    };
    const case_t cases[] = {{true, false, 0}, {false, true, 1}, {true, true, 2}};
    targets.clear(); // the before pass alone
    for (const case_t& c : cases) {
        SCOPED_TRACE(std::to_string(c.answer) + " " + std::to_string(c.marks));
        logic::action_list_t actions;
        actions.push_back(std::make_unique<before_probe_t>(context(), calls, c.answer, c.marks));
        logic::run_actions(resolution, actions);
        EXPECT_EQ(order->result_level, c.expected);
    }
}

TEST_F(Resolution, TheAfterPassIsToldWhetherAnyTargetReachedTheActions)
{
    struct case_t {
        const char* name;
        bool exclude_all;
        std::int32_t stage;
        std::vector<std::int32_t> levels;
    };
    const case_t cases[] = {
        {"every target excluded", true, 1, {1, 1}},
        {"targets reached", false, 2, {2, 2}},
    };
    for (const case_t& c : cases) {
        SCOPED_TRACE(c.name);
        order->subjects.clear();
        calls.clear();
        resolution.hooks.excluded = [&](const logic::unit_state_t&) { return c.exclude_all; };
        logic::action_list_t actions;
        auto after = std::make_unique<after_probe_t>(context(), calls);
        after_probe_t& probe = *after;
        actions.push_back(std::move(after));

        EXPECT_EQ(logic::run_actions(resolution, actions), c.stage);
        EXPECT_EQ(probe.stage, c.stage);
        EXPECT_EQ(hit_levels(), c.levels);
        EXPECT_EQ(calls.empty(), c.exclude_all);
    }
}

TEST_F(Resolution, ATargetAloneOnAShelterIsExcluded)
{
    battle::unit::unit_t& b = floor.unit('b');
    b.area = {4, 1, 5, 2}; // onto the trap
    logic::action_list_t actions;
    actions.push_back(std::make_unique<probe_t>(context(), probe_setup_t{"plain"}, calls));

    logic::run_actions(resolution, actions);
    EXPECT_EQ(hit_levels(), (std::vector<std::int32_t>{1, 2}));
    EXPECT_TRUE(targets[0]->on_shelter);
    EXPECT_EQ(calls, (calls_t{"plain runs " + std::to_string(id_of('c'))}));

    // The answer is kept while the unit stays and asked again when it moved.
    EXPECT_TRUE(logic::standing_on_shelter(*targets[0]));
    b.area = {3, 1, 4, 2};
    EXPECT_FALSE(logic::standing_on_shelter(*targets[0]));
}

TEST_F(Resolution, AHostileEffectTurnsItsTargetTowardsTheActingUnit)
{
    logic::action_list_t actions;
    actions.push_back(std::make_unique<probe_t>(context(), probe_setup_t{"attack", false, true}, calls));
    actions.push_back(std::make_unique<probe_t>(context(), probe_setup_t{"plain"}, calls));

    logic::run_actions(resolution, actions);
    // b stands east of a, c south-east.
    EXPECT_EQ(order->subjects[0].direction, 6);
    EXPECT_EQ(floor.unit('b').dir, 6);
    EXPECT_EQ(order->subjects[1].direction, 7);
}

TEST_F(Resolution, ALaterFlaggedRowsTestMayHitAfterTheFirstMissed)
{
    const std::string b = std::to_string(id_of('b'));
    targets.resize(1);
    logic::action_list_t actions;
    actions.push_back(std::make_unique<hit_probe_t>(context(), probe_setup_t{"first", true}, calls, false));
    actions.push_back(std::make_unique<hit_probe_t>(context(), probe_setup_t{"second", true}, calls, true));
    actions.push_back(std::make_unique<hit_probe_t>(context(), probe_setup_t{"third", true}, calls, false));

    logic::run_actions(resolution, actions);
    EXPECT_EQ(hit_levels(), (std::vector<std::int32_t>{2}));
    EXPECT_EQ(calls, (calls_t{"first tests " + b, "second tests " + b, "first runs " + b, "second runs " + b,
                              "third runs " + b}))
        << "the test ends at the first hit";
}

TEST_F(Resolution, AKind139PassiveKeyedByTheSkillMakesEveryRowMiss)
{
    skill_row.id = 0x13000001;
    // The fixture passive 0x2C000780 is of kind 139 keyed by skill 0x13000001.
    floor.unit('b').add_passive(
        std::make_shared<const data::passive_source_t>(data::passive_source_t{0x2C000780}), 1.0);
    logic::action_list_t actions;
    actions.push_back(std::make_unique<probe_t>(context(), probe_setup_t{"plain"}, calls));

    logic::run_actions(resolution, actions);
    EXPECT_EQ(hit_levels(), (std::vector<std::int32_t>{0, 2}));
}

} // namespace
