#include "battle/act/action/action.h"
#include "battle/act/action/combine_presentation.h"
#include "battle/act/suborders/marker_suborders.h"
#include "battle/kit/stream_audit.h"
#include "battle/logic/candidates/row_applicability.h"
#include "battle/logic/commands/controllers.h"
#include "battle/logic/effects/companions/combine_action.h"
#include "battle/logic/orders/order_makers.h"
#include "battle/logic/resolver/action_factory.h"
#include "battle/logic/action_test.h"
#include "battle/system/world/system.h"
#include "battle/unit/unit.h"

#include <cmath>
#include <set>
#include <string>
#include <vector>

using namespace orvane;
using namespace orvane::test;
namespace act = orvane::battle::act;
namespace logic = orvane::battle::logic;

namespace {

constexpr std::int32_t partner_kind = 2050;
constexpr std::int32_t result_kind = 2100;
constexpr std::int32_t shown_value = 77;

// 'a' (an enemy) acts on 't'; 'p' is of the partner kind, 'q' a companion of that kind.
class Combine : public ActionTest {
protected:
    void SetUp() override
    {
        ActionTest::SetUp();
        set_log_texts({{181, "181 <unit>"}, {182, "182 <unit>"}, {218, "218"}});
        skill_row.effect_kind = 22;
        skill_row.param = 0; // gather
        skill_row.values[0] = partner_kind;
        skill_row.values[1] = result_kind;
        skill_row.values[2] = shown_value;
        chance_mapping(0.0f, 10.0f, 0.0f, 1.0f);
    }

    void place(const std::vector<std::string>& rows, double target_hp = 50.0, double partner_hp = 1.0)
    {
        legend_t legend;
        legend.units['a'] = {.race = 2101, .side = 0x0100};
        legend.units['t'] = {.race = 2101, .side = 0x0100, .facing = 4, .hp = target_hp};
        legend.units['p'] = {.race = partner_kind, .side = 0x0100, .hp = partner_hp};
        legend.units['d'] = {.race = partner_kind, .side = 0x0100, .hp = 0.0};
        legend.units['q'] = {.race = partner_kind, .side = 0x02};
        build(rows, legend);
    }

    void chance_mapping(float x0, float x1, float c0, float c1)
    {
        skill_row.reals[0] = x0;
        skill_row.reals[1] = x1;
        skill_row.reals[2] = c0;
        skill_row.reals[3] = c1;
    }

    bool combine()
    {
        logic::combine_t action(context(), skill_row);
        const auto state = state_of('t');
        act::subject_t& subject = logic::find_or_add_subject(*order, floor.unit('t'));
        subject.hit_level = 2;
        return action.run(subject, *state);
    }

    bool chance(std::int32_t forced = 0)
    {
        return logic::combine_chance(floor.unit('a'), floor.unit('t'), skill_row, forced);
    }

    // The lines at mark N (every line is a `show_log_t<0>`).
    template <std::int32_t N>
    std::vector<std::string> logged() const
    {
        std::vector<std::string> texts;
        for (const auto* line : suborders<act::show_log_t<0>>())
            if (line->mark == N)
                texts.emplace_back(line->message.c_str());
        return texts;
    }

    static std::string first_word(const std::string& line) { return line.substr(0, line.find(' ')); }
};

const std::vector<std::string> open_room = {"###########", "#.........#", "#.a.t...p.#", "#.........#",
                                            "#.........#", "###########"};

TEST_F(Combine, WithoutALivingFoeOfThePartnerKindNothingHappens)
{
    const struct {
        const char* name;
        std::vector<std::string> map;
    } cases[] = {
        {"none of the kind", {"#######", "#a.t..#", "#######"}},
        {"only a fallen one", {"#######", "#a.t.d#", "#######"}},
        {"only a companion", {"#######", "#a.t.q#", "#######"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        place(c.map);
        EXPECT_FALSE(logic::find_combine_partner(floor.unit('t'), skill_row).ok);
        EXPECT_FALSE(combine());
        EXPECT_TRUE(order->suborders.empty());
        skill_row.param = 1;
        EXPECT_FALSE(chance());
        skill_row.param = 0;
        TearDown();
        SetUp();
    }
    // A fallen one is passed over for a living one further on.
    place({"########", "#a.t.dp#", "########"});
    const logic::combine_partners_t partners = logic::find_combine_partner(floor.unit('t'), skill_row);
    ASSERT_TRUE(partners.ok);
    EXPECT_EQ(partners.units.front().get(), &floor.unit('p'));
}

TEST_F(Combine, AUnitOfThePartnerKindIsNeverItsOwnPartner)
{
    place({"#######", "#t..a.#", "#######"});
    skill_row.values[0] = 2101; // the kind of both 't' and 'a'
    const logic::combine_partners_t partners = logic::find_combine_partner(floor.unit('t'), skill_row);
    ASSERT_TRUE(partners.ok);
    EXPECT_EQ(partners.units.front().get(), &floor.unit('a'));
}

TEST_F(Combine, GatheringSetsThePartnerDownTwoCellsOutTowardWhereItStood)
{
    place(open_room);
    battle::unit::unit_t& partner = floor.unit('p');
    ASSERT_TRUE(combine());
    EXPECT_EQ(partner.area, (stratum::cell_box{6, 2, 7, 3}));
    EXPECT_EQ(partner.dir, 2);
    ASSERT_EQ(suborders<act::combine_t>().size(), 1u);
    const act::combine_t& shown = *suborders<act::combine_t>().front();
    EXPECT_EQ(shown.unit_a, partner.unit_id);
    EXPECT_EQ(shown.kind_a, partner_kind);
    EXPECT_EQ(shown.facing_1, 6);
    EXPECT_EQ(shown.facing_2, 4);
    EXPECT_EQ(shown.unit_b, floor.unit('t').unit_id);
    EXPECT_EQ(shown.result_kind, shown_value);
    EXPECT_FALSE(shown.shared);
    ASSERT_TRUE(shown.placement);
    EXPECT_EQ(shown.placement->cell_a, (std::array<std::int32_t, 2>{6, 2}));
    EXPECT_EQ(shown.placement->facing_a, 2);
    EXPECT_EQ(shown.placement->cell_b, (std::array<std::int32_t, 2>{4, 2}));
    EXPECT_EQ(shown.placement->facing_b, 4);
    EXPECT_EQ(suborders<act::update_marker_t>().size(), 1u);
    ASSERT_EQ(logged<4>().size(), 1u);
    EXPECT_EQ(first_word(logged<4>().front()), "181");
    EXPECT_EQ(logged<6>(), std::vector<std::string>{"218"});
    // Both units stay on the floor.
    EXPECT_TRUE(system().units.contains(std::uint32_t(partner.unit_id)));
}

TEST_F(Combine, GatheringWithoutAFreeCellLeavesThePartnerButIsStillShown)
{
    // Nothing walkable within reach of the cell two steps east of 't'.
    place({"##################", "#a#t#########...p#", "##################"});
    battle::unit::unit_t& partner = floor.unit('p');
    const auto box = partner.area;
    ASSERT_TRUE(combine());
    EXPECT_EQ(partner.area, box);
    ASSERT_EQ(suborders<act::combine_t>().size(), 1u);
    const act::combine_t& shown = *suborders<act::combine_t>().front();
    ASSERT_TRUE(shown.placement);
    EXPECT_EQ(shown.placement->cell_a, (std::array<std::int32_t, 2>{act::combine_t::placement_t::unset,
                                                                     act::combine_t::placement_t::unset}));
    EXPECT_EQ(shown.placement->facing_a, -1);
    EXPECT_EQ(logged<4>().size(), 1u);
    EXPECT_EQ(logged<6>().size(), 1u);
}

TEST_F(Combine, SpawningReplacesBothByOneUnitWithTheirWholeHitPoints)
{
    const struct {
        double target_hp;
        double partner_hp;
    } cases[] = {{7.6, 3.2}, {1.5, 1.2}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.target_hp);
        place(open_room, c.target_hp, c.partner_hp);
        skill_row.param = 1;
        std::set<std::uint32_t> before;
        for (const auto& [id, object] : system().units)
            before.insert(id);
        const std::int32_t target_id = floor.unit('t').unit_id;
        const std::int32_t partner_id = floor.unit('p').unit_id;
        ASSERT_TRUE(combine());
        EXPECT_FALSE(system().units.contains(std::uint32_t(target_id)));
        EXPECT_FALSE(system().units.contains(std::uint32_t(partner_id)));
        std::vector<battle::unit::unit_t*> made;
        for (const auto& [id, object] : system().units)
            if (!before.contains(id))
                made.push_back(dynamic_cast<battle::unit::unit_t*>(object.get()));
        ASSERT_EQ(made.size(), 1u);
        EXPECT_EQ(made.front()->race->id, result_kind);
        EXPECT_EQ(made.front()->area.x0, 4);
        EXPECT_EQ(made.front()->get_hp(), std::floor(c.target_hp) + std::floor(c.partner_hp));
        ASSERT_EQ(suborders<act::combine_t>().size(), 1u);
        EXPECT_EQ(suborders<act::combine_t>().front()->shared.get(), static_cast<void*>(made.front()));
        EXPECT_FALSE(suborders<act::combine_t>().front()->placement);
        EXPECT_EQ(suborders<act::show_hp_t>().size(), 1u);
        ASSERT_EQ(logged<0>().size(), 1u);
        EXPECT_EQ(first_word(logged<0>().front()), "181");
        ASSERT_EQ(logged<6>().size(), 1u);
        EXPECT_EQ(first_word(logged<6>().front()), "182");
        TearDown();
        SetUp();
    }
}

TEST_F(Combine, EqualInputBoundsGiveTheSecondChance)
{
    place(open_room);
    const struct {
        float c0;
        float c1;
        bool yes;
    } cases[] = {{0.0f, 1.0f, true}, {1.0f, 0.0f, false}, {1.0f, 1.0f, true}, {0.0f, 0.0f, false}};
    for (const auto& c : cases) {
        chance_mapping(3.0f, 3.0f, c.c0, c.c1);
        EXPECT_EQ(chance(), c.yes) << c.c0 << " " << c.c1;
    }
}

TEST_F(Combine, TheGatherCountGrowsOncePerTurnAndStopsAfterACombination)
{
    place(open_room);
    logic::ai_t& memory = floor.unit('a').ai();
    chance_mapping(0.0f, 10.0f, 0.0f, 1.0f);
    for (int i = 0; i < 3; ++i)
        chance();
    EXPECT_EQ(memory.combine_count, 1);
    ++system().en_turns;
    chance();
    chance();
    EXPECT_EQ(memory.combine_count, 2);
    EXPECT_EQ(memory.combine_turn, system().en_turns);
    // Somewhere between certain and never: one draw of the combine stream, nothing else.
    const stream_steps_t drawn = streams_drawn_by([&] { chance(); });
    EXPECT_EQ(drawn.count("combine"), 1u);
    EXPECT_EQ(drawn.size(), 1u);

    EXPECT_TRUE(chance(1));
    EXPECT_FALSE(chance(2));
    ASSERT_TRUE(combine());
    EXPECT_EQ(memory.combine_count, -1);
    chance_mapping(0.0f, 0.0f, 1.0f, 1.0f);
    EXPECT_FALSE(chance());
}

TEST_F(Combine, SpawnChanceDrawsByTheUnitsPoints)
{
    place(open_room);
    skill_row.param = 1;
    floor.unit('t').ai().points = 4;
    floor.unit('p').ai().points = 6;
    EXPECT_TRUE(chance()); // 10 points: certain
    floor.unit('p').ai().points = -4;
    EXPECT_FALSE(chance()); // 0 points: never
    skill_row.values[1] = 0x7FFFFFF0; // no such result row
    EXPECT_FALSE(chance());
}

TEST_F(Combine, TheFactoryAndTheComputerKnowTheCombination)
{
    place(open_room);
    EXPECT_NE(dynamic_cast<logic::combine_t*>(logic::create_action(context(), skill_row).get()), nullptr);
    ASSERT_NE(logic::class_test(22), nullptr);
    chance_mapping(0.0f, 0.0f, 1.0f, 1.0f);
    EXPECT_EQ((*logic::class_test(22))(floor.unit('a'), floor.unit('t'), skill_row), 0);
    chance_mapping(0.0f, 0.0f, 0.0f, 0.0f);
    EXPECT_EQ((*logic::class_test(22))(floor.unit('a'), floor.unit('t'), skill_row), 2);
}

} // namespace
