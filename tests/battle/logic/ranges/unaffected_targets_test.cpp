// A unit of a resist family leaves out the targets its family records as immune to what the
// skill gives, by the target's side; races it does not record stay targets.
#include "battle/kit/fixture_floor.h"
#include "battle/kit/rule_test.h"
#include "battle/logic/candidates/ai_targets.h"
#include "battle/logic/choices/ai_aiming.h"
#include "battle/logic/choices/ai_skill_choice.h"
#include "battle/logic/ranges/unaffected_targets.h"
#include "battle/unit/resist_lists.h"
#include "battle/unit/unit.h"
#include "data/tables/row_layouts.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace orvane::test {
namespace {

using battle::logic::aim_t;
using battle::logic::shared_units_t;

constexpr std::int32_t recorded_race = 196;  // family 9: immunities below
constexpr std::int32_t unrecorded_race = 197; // family 9: no resist rows
constexpr std::int32_t other_family = 126;
constexpr std::int32_t immune_condition = 0x24000008; // for a companion
constexpr std::int32_t other_condition = 0x24000009;
constexpr std::int32_t immune_element = 1; // for a foe

info::skillinf_t condition_row(std::int32_t condition)
{
    info::skillinf_t row{};
    row.effect_kind = 4;
    row.param = condition;
    return row;
}

info::skillinf_t attack_row(std::int32_t element)
{
    info::skillinf_t row{};
    row.effect_kind = 2;
    row.element = element;
    return row;
}

class UnaffectedTargets : public RuleTest {
protected:
    void SetUp() override
    {
        RuleTest::SetUp();
        floor = build_fixture_floor(system(), {"#####", "#t..#", "#####"}, {{{'t', {.race = 20, .side = 0x100}}}, {}});
    }
    // The floor's unit as a unit of the race and side.
    std::shared_ptr<battle::unit::unit_t> target(std::int32_t race_id, std::uint32_t side)
    {
        races.push_back(std::make_unique<info::unitinf_t>(*floor.unit('t').race));
        races.back()->id = race_id;
        const std::shared_ptr<battle::unit::unit_t> unit = floor.shared_unit('t');
        unit->race = races.back().get();
        unit->side_flags = side;
        return unit;
    }

    std::vector<std::unique_ptr<info::unitinf_t>> races; // outlive the floor's units
    std::shared_ptr<battle::unit::complete_resist_passives_t> family = battle::unit::resist_family(9);
    fixture_floor_t floor;
};

// An enemy aiming at two companions, one of them of the recorded race.
class ImmuneTargetsWhenAiming : public RuleTest {
protected:
    void SetUp() override
    {
        RuleTest::SetUp();
        floor = build_fixture_floor(system(), {"######", "#ucd.#", "######"},
                                    {{{'u', {.race = 20, .side = 0x100}},
                                      {'c', {.race = 20, .side = 0x02, .valet = true}},
                                      {'d', {.race = 20, .side = 0x02, .valet = true}}},
                                     {}});
        set_race('c', recorded_race);
    }
    void set_race(char letter, std::int32_t race_id)
    {
        races.push_back(std::make_unique<info::unitinf_t>(*floor.unit(letter).race));
        races.back()->id = race_id;
        floor.unit(letter).race = races.back().get();
    }
    std::string text(const battle::logic::aim_options_t& options) const
    {
        std::string out;
        for (const battle::logic::aim_option_t& option : options) {
            out += (out.empty() ? "" : " ") + std::to_string(option.direction) + ":";
            for (const auto& unit : option.targets)
                out += unit.get() == &floor.unit('c') ? 'c' : unit.get() == &floor.unit('d') ? 'd' : '?';
        }
        return out;
    }

    std::vector<std::unique_ptr<info::unitinf_t>> races;
    fixture_floor_t floor;
};

TEST_F(UnaffectedTargets, ATargetGoesOnlyWhenItsRaceIsRecordedImmuneForItsSide)
{
    const info::skillinf_t gives_immune = condition_row(immune_condition);
    const info::skillinf_t gives_other = condition_row(other_condition);
    const info::skillinf_t strikes_immune = attack_row(immune_element);
    const info::skillinf_t strikes_other = attack_row(2);
    const info::skillinf_t strikes_own = attack_row(-2);
    const struct {
        const char* name;
        std::vector<const info::skillinf_t*> rows;
        std::int32_t race;
        std::uint32_t side;
        bool kept;
    } cases[] = {
        {"a companion immune to the condition", {&gives_immune}, recorded_race, 0x02, false},
        {"a foe of that race takes the condition", {&gives_immune}, recorded_race, 0x100, true},
        {"the player's side takes it", {&gives_immune}, recorded_race, 0x01, true},
        {"another condition", {&gives_other}, recorded_race, 0x02, true},
        {"a foe immune to the element", {&strikes_immune}, recorded_race, 0x100, false},
        {"a companion of that race takes the element", {&strikes_immune}, recorded_race, 0x02, true},
        {"another element", {&strikes_other}, recorded_race, 0x100, true},
        {"the attacker's own element: none to test", {&strikes_own}, recorded_race, 0x100, true},
        {"one row of two it is immune to", {&gives_other, &strikes_immune}, recorded_race, 0x100, false},
        {"a race of the family without resist rows", {&gives_immune, &strikes_immune}, unrecorded_race, 0x02, true},
        {"a race of another family", {&gives_immune, &strikes_immune}, other_family, 0x02, true},
    };
    for (const auto& c : cases) {
        shared_units_t targets{target(c.race, c.side)};
        battle::logic::drop_unaffected_targets(targets, *family, c.rows);
        EXPECT_EQ(targets.size(), c.kept ? 1u : 0u) << c.name;
    }
}

TEST_F(UnaffectedTargets, EmptyEntriesGoAndTheOthersKeepTheirOrder)
{
    const info::skillinf_t gives_immune = condition_row(immune_condition);
    const std::vector<const info::skillinf_t*> rows{&gives_immune};
    const std::shared_ptr<battle::unit::unit_t> kept = target(unrecorded_race, 0x02);
    shared_units_t targets{nullptr, kept, nullptr, kept};
    battle::logic::drop_unaffected_targets(targets, *family, rows);
    EXPECT_EQ(targets, (shared_units_t{kept, kept}));
}

TEST_F(ImmuneTargetsWhenAiming, OnlyAPlainAimOfAFamilysUnitLeavesTheImmuneOut)
{
    const struct {
        const char* name;
        std::int32_t user_race;
        bool blind;
        bool has26;
        std::uint8_t byte84;
        const char* kept;
    } cases[] = {
        {"a unit of family 9: the immune one goes, and its own option with it", 191, false, false, 0, "2:d"},
        {"a unit of no family", 20, false, false, 0, "0:c 2:cd"},
        {"blind", 191, true, false, 0, "0:c 2:cd"},
        {"with kind 26", 191, false, true, 0, "0:c 2:cd"},
        {"a row with byte 0x54 bit 7", 191, false, false, 0x80, "0:c 2:cd"},
    };
    for (const auto& c : cases) {
        set_race('u', c.user_race);
        info::skillinf_t row = condition_row(immune_condition);
        row.id = 0x13007990; // no effect rows of its own
        row.flags[4] = c.byte84;
        const aim_t aim{floor.unit('u'), row, battle::logic::free_locator(), c.has26, c.blind, false, {}, {}};
        battle::logic::aim_options_t options{{0, {floor.shared_unit('c')}, {}, nullptr},
                                             {2, {floor.shared_unit('c'), floor.shared_unit('d')}, {}, nullptr}};
        battle::logic::drop_immune_targets(aim, options);
        EXPECT_EQ(text(options), c.kept) << c.name;
    }
}

} // namespace
} // namespace orvane::test
