#include "battle/act/playback/order.h"
#include "battle/kit/rule_test.h"
#include "battle/logic/commands/turn_command.h"
#include "battle/logic/commands/unit_state.h"
#include "battle/unit/unit.h"

using namespace orvane;
using orvane::battle::turn_command_t;
using orvane::battle::logic::unit_state_t;

namespace {

TEST(TurnCommands, AGeneralCommandHasTheDefaultsAndASkillCommandTakesTheRowsId)
{
    info::skillinf_t row{};
    row.id = 0x13000042;
    const turn_command_t general(&row, 3, {}, 1);
    EXPECT_EQ(general.skill_row, &row);
    EXPECT_EQ(general.id, 0);
    EXPECT_EQ(general.target, std::int32_t(0x80000000u));
    EXPECT_EQ(general.flag_f, 1);
    EXPECT_EQ(general.flag_g, 0);
    EXPECT_EQ(general.announcement_text, 0);
    EXPECT_EQ(general.announcement_selector, 1);
    EXPECT_EQ(general.origin, 3);
    EXPECT_FALSE(general.completion);
    EXPECT_THROW(general.completion(*std::make_unique<turn_command_t::suborder_list_t>()), std::bad_function_call);

    const turn_command_t skill(7, &row, 2);
    EXPECT_EQ(skill.id, 0x13000042);
    EXPECT_EQ(skill.target, 7);
    EXPECT_EQ(skill.origin, 2);
    EXPECT_EQ(turn_command_t(7, nullptr, 2).id, 0);
}

TEST(TurnCommands, AnItemCopyKeepsTheItemAsItWasWithThePayloadOfItsKind)
{
    struct case_t {
        const char* name;
        std::uint32_t flags;
        data::item_t expected_copy;
    };
    info::skillinf_t row{}, override_row{};
    const case_t cases[] = {
        // An ordinary item carries its count and rot; a plus value or appends are no part of it.
        {"ordinary", 0, [] {
             data::item_t copy;
             copy.id = 0x1100000A;
             copy.owner_or_count = 3;
             copy.rot = 0.5f;
             return copy;
         }()},
        {"equipment", data::item_equipment, [] {
             data::item_t copy;
             copy.id = 0x1100000A;
             copy.flags = data::item_equipment;
             copy.owner_or_count = 3;
             copy.level = 2;
             copy.appends = {5, 6};
             return copy;
         }()},
    };
    for (const case_t& c : cases) {
        SCOPED_TRACE(c.name);
        auto item = std::make_shared<data::item_t>();
        item->id = 0x1100000A;
        item->flags = c.flags;
        item->owner_or_count = 3;
        item->level = 2;
        item->rot = 0.5f;
        item->appends = {5, 6};
        auto extra = std::make_shared<int>(1);
        const turn_command_t command(item, &row, &override_row, extra);
        EXPECT_EQ(command.id, 0x1100000A);
        EXPECT_EQ(command.item.lock(), item);
        EXPECT_EQ(command.override_row, &override_row);
        EXPECT_EQ(command.extra_b, extra);
        // Changing the item afterwards leaves the copy as it was.
        item->owner_or_count = 9;
        item->level = 7;
        item->rot = 0.0f;
        item->appends = {};
        ASSERT_TRUE(command.item_copy);
        const data::item_t& copy = *command.item_copy;
        EXPECT_EQ(copy.id, c.expected_copy.id);
        EXPECT_EQ(copy.flags, c.expected_copy.flags);
        EXPECT_EQ(copy.owner_or_count, c.expected_copy.owner_or_count);
        EXPECT_EQ(copy.level, c.expected_copy.level);
        EXPECT_EQ(copy.rot, c.expected_copy.rot);
        EXPECT_EQ(copy.appends, c.expected_copy.appends);
    }
    const turn_command_t without_item(nullptr, &row, 0);
    EXPECT_EQ(without_item.id, 0);
    EXPECT_EQ(turn_command_t(std::shared_ptr<data::item_t>(), &row, nullptr, nullptr).item_copy, nullptr);
}

class UnitSnapshots : public test::RuleTest {
protected:
    void SetUp() override
    {
        RuleTest::SetUp();
        test::legend_t legend;
        legend.units['p'] = {.race = 10, .side = 0x01, .facing = 2};
        legend.units['e'] = {.race = 20, .side = 0x0100, .facing = 6};
        legend.units['F'] = {.race = 190, .side = 0x0300};
        floor = test::build_fixture_floor(system(), {"########", "#p.e.F.#", "#......#", "########"}, legend);
    }

    std::shared_ptr<battle::unit::unit_t> unit(char letter) const { return floor.units.find(letter)->second; }

    test::fixture_floor_t floor;
};

TEST_F(UnitSnapshots, CurrentHpIsZeroBelowOneHpAndCappedByTheSnapshotsMaximum)
{
    const auto foe = unit('e');
    unit_state_t state(foe);
    EXPECT_EQ(state.max_hp, foe->get_max_hp());
    // As if the snapshot had been taken while the maximum was 10.
    state.max_hp = 10.0;
    foe->set_hp_within(6.0, false, 20.0);
    EXPECT_EQ(state.current_hp(), 6.0);
    foe->set_hp_within(0.5, false, 20.0);
    EXPECT_EQ(state.current_hp(), 0.0);
    EXPECT_TRUE(state.is_down());
    foe->set_hp_within(15.0, false, 20.0);
    EXPECT_EQ(state.current_hp(), 10.0);
    EXPECT_FALSE(state.is_down());
}

TEST_F(UnitSnapshots, SettingHpAboveTheSnapshotsMaximumReadsTheMaximumAgain)
{
    const auto foe = unit('F'); // the strong foe has more than 1 HP
    unit_state_t state(foe);
    const double maximum = foe->get_max_hp();
    state.max_hp = maximum - 1.0;
    state.set_hp(maximum);
    EXPECT_EQ(foe->get_hp(), maximum);
    EXPECT_EQ(state.max_hp, maximum);
    state.set_hp(1.0);
    EXPECT_EQ(foe->get_hp(), 1.0);
    EXPECT_EQ(state.max_hp, maximum);
}

TEST_F(UnitSnapshots, TheHostileClassFollowsTheFoeBits)
{
    EXPECT_EQ(unit_state_t(unit('p')).hostile_class, 0);
    EXPECT_EQ(unit_state_t(unit('e')).hostile_class, 1);
    const unit_state_t strong(unit('F'));
    EXPECT_EQ(strong.hostile, 1);
    EXPECT_EQ(strong.hostile_class, 2);
}

TEST_F(UnitSnapshots, APairKeepsArgumentOrderAndAPassiveValueWithoutEntriesIsZero)
{
    const auto player = unit('p');
    const auto foe = unit('e');
    EXPECT_EQ(battle::logic::unit_id_pair(*foe, *player), (std::vector<std::int32_t>{foe->unit_id, player->unit_id}));
    EXPECT_EQ(battle::logic::unit_id_pair(*player, *foe), (std::vector<std::int32_t>{player->unit_id, foe->unit_id}));
    EXPECT_EQ(battle::logic::passive_value(*foe, 200), 0.0);
}

TEST_F(UnitSnapshots, APassiveValueSumsTheRowsTheUnitQualifiesFor)
{
    const auto foe = unit('e');
    constexpr std::int32_t kind = 200;
    const auto make_row = [](std::int32_t id, std::int32_t param, std::int32_t ivalue0, float fvalue0) {
        info::passiveinf_t made{};
        made.id = id;
        made.kind = kind;
        made.param = param;
        made.ivalue[0] = ivalue0;
        made.fvalue[0] = fvalue0;
        return made;
    };
    const std::int32_t held_id = 0x24000001;
    // Plain; gated on a passive the unit holds; barred by one it holds; an unset value.
    const info::passiveinf_t rows[4]{make_row(0x24000010, 0, 0, 1.5f), make_row(0x24000011, held_id, 0, 2.0f),
                                     make_row(0x24000012, 0, held_id, 4.0f),
                                     make_row(0x24000013, info::unset_int, info::unset_int, NAN)};
    info::passiveinf_t held{};
    held.id = held_id;
    held.kind = 1;
    foe->stored_passives_mut().emplace(1, data::stored_passive_t{held_id, 0, &held, nullptr, 0.0});
    for (const info::passiveinf_t& row : rows)
        foe->stored_passives_mut().emplace(kind, data::stored_passive_t{row.id, 0, &row, nullptr, 0.0});
    EXPECT_EQ(battle::logic::passive_value(*foe, kind), 3.5);
}

} // namespace
