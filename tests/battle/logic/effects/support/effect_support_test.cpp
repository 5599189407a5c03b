#include "battle/act/action/action.h"
#include "battle/act/suborders/actor_suborders.h"
#include "battle/kit/passive_giving.h"
#include "battle/kit/stream_audit.h"
#include "battle/logic/commands/controllers.h"
#include "battle/logic/effects/support/drop_candidates.h"
#include "battle/logic/effects/support/field_refreshes.h"
#include "battle/logic/commands/controllers.h"
#include "battle/logic/effects/support/hit_tests.h"
#include "battle/logic/actions/weighted_picks.h"
#include "battle/logic/ranges/wrap_range.h"
#include "battle/logic/action_test.h"
#include "battle/system/world/system.h"
#include "battle/unit/unit.h"
#include "data/items/item_list.h"
#include "data/record/game_record.h"
#include "data/record/run_records.h"
#include "data/tables/lookups.h"

#include <cmath>
#include <limits>

using namespace orvane;
using namespace orvane::test;
namespace logic = orvane::battle::logic;

namespace {

constexpr float no_chance = std::numeric_limits<float>::quiet_NaN();
constexpr std::int32_t curse_resistance_passive = 0x2C000F40; // kind 107
constexpr std::int32_t on_object_passive = 0x2C000D11;        // kind 79
constexpr std::int32_t player_race = 10;

// 'a' acts; 'p' is the player (race 10), 'e' an enemy, 'i' an inert enemy, 'd' an enemy below 1 HP.
class HitTests : public ActionTest {
protected:
    void SetUp() override
    {
        ActionTest::SetUp();
        legend_t legend = enemies("ae");
        legend.units['p'] = {.race = player_race, .side = 0x01};
        legend.units['i'] = {.race = 2005, .side = 0x0100, .size = 1};
        legend.units['d'] = {.race = 20, .side = 0x0100, .hp = 0.5};
        build({"#######", "#a.e.i#", "#.p.d.#", "#######"}, legend);
    }

    static data::item_list_t& inventory() { return data::item_list_t::change(data::item_list_id::inventory); }

    // An item of the fixture row with the flag bits and owner or count.
    static void carry(std::int32_t row, std::uint32_t flags, std::int32_t owner_or_count)
    {
        data::item_t slot(info::find_unitinf(row));
        slot.id = row;
        slot.flags = flags;
        slot.owner_or_count = owner_or_count;
        inventory().insert(slot);
    }

    info::skillinf_t row_with(std::int32_t first_word, float chance)
    {
        info::skillinf_t row = skill_row;
        row.param = first_word;
        row.reals[0] = chance;
        return row;
    }

    logic::hit_memo_t memo;
};

using hit_test_t = std::int32_t (*)(logic::hit_memo_t&, const logic::unit_state_t&, const info::skillinf_t&);

TEST_F(HitTests, CurseAndAppraiseRequirementsGiveMissesWithoutADraw)
{
    struct case_t {
        const char* name;
        hit_test_t test;
        char target;
        std::int32_t first_word;
        float chance;
        bool resistant;
        bool cursed_worn;
        bool unknown_carried;
        std::int32_t verdict;
    };
    const hit_test_t curse = logic::curse_hit_test;
    const hit_test_t appraise = logic::appraise_hit_test;
    const case_t cases[] = {
        {"curse below 1 HP", curse, 'd', 1, no_chance, false, true, true, logic::hit_missed},
        {"curse on an inert unit", curse, 'i', 1, no_chance, false, true, true, logic::hit_missed},
        {"curse on a resistant unit", curse, 'e', 1, no_chance, true, true, true, logic::hit_missed},
        {"uncursing ignores the resistance", curse, 'e', 0, no_chance, true, false, false, logic::hit_applies},
        {"lifting without a worn cursed item", curse, 'e', 0, 0.5f, false, false, true, logic::hit_missed},
        {"no chance skips the item requirement", curse, 'p', 1, no_chance, false, false, false, logic::hit_applies},
        {"lifting a sure chance", curse, 'e', 0, 1.0f, false, true, false, logic::hit_applies},
        {"appraise below 1 HP", appraise, 'd', 0, no_chance, false, true, true, logic::hit_missed},
        {"appraise on an inert unit", appraise, 'i', 0, no_chance, false, true, true, logic::hit_missed},
        {"appraising one with nothing unknown", appraise, 'e', 0, 0.5f, false, true, false, logic::hit_missed},
        {"appraising all needs nothing unknown", appraise, 'e', 0, no_chance, false, false, false, logic::hit_applies},
        {"appraising one at a sure chance", appraise, 'e', 0, 2.0f, false, false, true, logic::hit_applies},
    };
    for (const case_t& c : cases) {
        data::item_list_t::reset(data::item_list_id::inventory);
        carry(600, 0, 1); // known by default
        if (c.cursed_worn)
            carry(700, data::item_worn_cursed, player_race);
        if (c.unknown_carried)
            carry(601, 0, 1); // not known by default
        if (c.resistant && !floor.unit(c.target).has_passive_id(curse_resistance_passive))
            give_passive(floor.unit(c.target), curse_resistance_passive);
        memo.clear();
        const auto target = state_of(c.target);
        const info::skillinf_t row = row_with(c.first_word, c.chance);
        std::int32_t verdict = -99;
        const stream_steps_t drawn = streams_drawn_by([&] { verdict = c.test(memo, *target, row); });
        EXPECT_EQ(verdict, c.verdict) << c.name;
        EXPECT_TRUE(drawn.empty()) << c.name;
    }
}

TEST_F(HitTests, AnItemNeedsAppraisalWhenEmptyUnidentifiedOrNotKnownByItsRow)
{
    struct case_t {
        std::int32_t id;
        std::int32_t row;
        std::uint32_t flags;
        bool needs;
    };
    const case_t cases[] = {
        {0, 0, 0, true},                                                    // an empty slot
        {601, 601, data::item_unidentified, true},                          // bit 3 alone
        {601, 601, data::item_identified, false},                           // bit 4
        {601, 601, data::item_identification_bits, false},                  // both bits
        {601, 601, 0, true},                                                // its row does not know it
        {600, 600, 0, false},                                               // its row knows it
        {0x21000999, 0, 0, true},                                           // no row at all
    };
    for (const case_t& c : cases) {
        data::item_t slot;
        slot.id = c.id;
        slot.row = c.row ? info::find_unitinf(c.row) : nullptr;
        slot.flags = c.flags;
        EXPECT_EQ(logic::needs_appraisal(slot), c.needs) << std::hex << c.id << " " << c.flags;
    }
}

TEST_F(HitTests, ACommonRollDrawsOnceOnTheTargetsSideStreamAndIsRemembered)
{
    carry(700, data::item_worn_cursed, player_race);
    struct case_t {
        char target;
        const char* stream;
    };
    for (const case_t& c : {case_t{'e', "side_b"}, case_t{'p', "side_a"}}) {
        memo.clear();
        const auto target = state_of(c.target);
        const info::skillinf_t row = row_with(0, 0.5f);
        std::int32_t first = -99;
        EXPECT_EQ(streams_drawn_by([&] { first = logic::curse_hit_test(memo, *target, row); }),
                  (stream_steps_t{{c.stream, 2}}));
        // Asked again in the same action: the stored verdict, without a draw.
        for (int again = 0; again < 2; ++again) {
            std::int32_t verdict = -99;
            EXPECT_TRUE(streams_drawn_by([&] { verdict = logic::curse_hit_test(memo, *target, row); }).empty());
            EXPECT_EQ(verdict, first);
        }
    }
}

TEST_F(HitTests, ACommonRollAppliesWhenTheDrawIsBelowTheChance)
{
    carry(601, 0, 1);
    const auto target = state_of('e');
    const Xorshift::xorshift_t<32> stored = data::dungeon_record().streams[std::size_t(data::stream_t::side_b)];
    Xorshift::xorshift_t<32> peek = stored;
    const double draw = canonical_double(peek);
    for (const float chance : {float(draw) * 0.5f, std::nextafter(float(draw), 2.0f), 0.0f}) {
        memo.clear();
        data::change_dungeon_record().streams[std::size_t(data::stream_t::side_b)] = stored;
        const bool expected = chance > 0.0f && double(chance) > draw;
        EXPECT_EQ(logic::appraise_hit_test(memo, *target, row_with(0, chance)),
                  expected ? logic::hit_applies : logic::hit_missed)
            << chance;
    }
}

TEST_F(HitTests, UnequippingNeedsAPartyTargetWearingARemovableItemInAMaskedSlot)
{
    struct case_t {
        const char* name;
        char target;
        std::int32_t mask;
        std::uint32_t weapon_flags; // 0: none worn
        bool armour_worn;
        std::int32_t verdict;
    };
    const std::uint32_t worn = data::item_equipment;
    const case_t cases[] = {
        {"an enemy", 'e', 0x7, worn, true, logic::hit_missed},
        {"nothing worn", 'p', 0x7, 0, false, logic::hit_missed},
        {"a cursed weapon only", 'p', 0x1, data::item_worn_cursed, false, logic::hit_missed},
        {"the weapon", 'p', 0x1, worn, false, logic::hit_applies},
        {"the armour outside the mask", 'p', 0x1, 0, true, logic::hit_missed},
        {"any masked slot will do", 'p', 0x3, data::item_worn_cursed, true, logic::hit_applies},
    };
    for (const case_t& c : cases) {
        data::item_list_t::reset(data::item_list_id::inventory);
        if (c.weapon_flags)
            carry(700, c.weapon_flags, player_race);
        if (c.armour_worn)
            carry(800, worn, player_race);
        memo.clear();
        const auto target = state_of(c.target);
        EXPECT_EQ(logic::unequip_hit_test(memo, *target, row_with(c.mask, no_chance), command), c.verdict) << c.name;
    }
}

TEST_F(HitTests, UnequippingDrawsOnTheItemUseStreamOnlyForACommandWithAnItem)
{
    carry(700, data::item_equipment, player_race);
    const auto target = state_of('p');
    const info::skillinf_t row = row_with(0x1, 0.5f);
    EXPECT_EQ(streams_drawn_by([&] { logic::unequip_hit_test(memo, *target, row, command); }),
              (stream_steps_t{{"skill", 2}}));
    memo.clear();
    const auto item = std::make_shared<data::item_t>(inventory().slots.front());
    const battle::turn_command_t with_item(item, &skill_row, 0);
    EXPECT_EQ(streams_drawn_by([&] { logic::unequip_hit_test(memo, *target, row, with_item); }),
              (stream_steps_t{{"item_use", 2}}));
}

// The rule as stated: the first entry whose weight (negative or NaN: 0) reaches what is left of u.
template <class Value>
Value expected_pick(std::span<const weighted_entry_t<Value>> entries, double u)
{
    for (const weighted_entry_t<Value>& entry : entries) {
        const double weight = entry.weight > 0.0 ? entry.weight : 0.0;
        if (weight >= u)
            return entry.value;
        u -= weight;
    }
    return entries.back().value;
}

TEST(WeightedPicks, AnEntryIsPickedWhenItsWeightReachesTheDrawnShare)
{
    Xorshift::xorshift_t<32> generator(0x12345678u);
    Xorshift::xorshift_t<32> peek = generator;
    const double r = canonical_double(peek);
    const double nan = std::numeric_limits<double>::quiet_NaN();
    struct case_t {
        const char* name;
        std::vector<weighted_entry_t<char>> entries;
        double total;
    };
    const case_t cases[] = {
        // u = r exactly: the first entry's weight equals it, and "at least" takes that entry.
        {"on the first boundary", {{r, 'a'}, {1.0 - r, 'b'}}, 1.0},
        {"on the second boundary", {{r / 2, 'a'}, {r / 2, 'b'}, {1.0, 'c'}}, 1.0},
        {"past the total", {{0.1, 'a'}, {0.1, 'b'}}, 1.0e9},
        {"bad weights count as 0", {{nan, 'a'}, {-5.0, 'b'}, {0.25, 'c'}, {0.75, 'd'}}, 1.0},
        {"a weight that is no number in the total", {{1.0, 'a'}, {1.0, 'b'}}, nan},
    };
    for (const case_t& c : cases) {
        Xorshift::xorshift_t<32> drawing = generator;
        const std::span<const weighted_entry_t<char>> entries(c.entries);
        const char* picked = logic::pick_weighted(drawing, entries, c.total);
        ASSERT_NE(picked, nullptr) << c.name;
        EXPECT_EQ(*picked, expected_pick(entries, r * c.total)) << c.name;
        EXPECT_EQ(drawing.x, peek.x) << c.name; // one real: two outputs
    }
    Xorshift::xorshift_t<32> drawing = generator;
    const std::vector<weighted_entry_t<char>> boundary{{r, 'a'}, {1.0 - r, 'b'}};
    EXPECT_EQ(*logic::pick_weighted(drawing, std::span<const weighted_entry_t<char>>(boundary), 1.0), 'a');
}

TEST(WeightedPicks, TheValueFormTotalsTheUsableWeightsAndNothingIsPickedFromNothing)
{
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const std::vector<weighted_entry_t<int>> entries{{nan, 1}, {-3.0, 2}, {1.0, 3}, {3.0, 4}};
    EXPECT_DOUBLE_EQ(logic::usable_total(std::span<const weighted_entry_t<int>>(entries)), 4.0);
    for (std::uint32_t seed : {1u, 7u, 99u, 0xDEADBEEFu}) {
        Xorshift::xorshift_t<32> generator(seed);
        Xorshift::xorshift_t<32> peek = generator;
        const double u = canonical_double(peek) * 4.0;
        const int* picked = logic::pick_weighted_value(generator, std::span<const weighted_entry_t<int>>(entries));
        ASSERT_NE(picked, nullptr);
        EXPECT_EQ(*picked, expected_pick(std::span<const weighted_entry_t<int>>(entries), u)) << seed;
    }
    Xorshift::xorshift_t<32> generator(5u);
    const Xorshift::xorshift_t<32> before = generator;
    EXPECT_EQ(logic::pick_weighted_value(generator, std::span<const weighted_entry_t<int>>()), nullptr);
    EXPECT_EQ(generator.x, before.x);
}

TEST(WrapIntoRange, ValuesWrapFromEitherSideAndAnEmptyRangeGivesItsStart)
{
    struct case_t {
        std::int32_t v, lo, hi, wrapped;
    };
    const case_t cases[] = {
        {5, 0, 5, 0},   {-1, 0, 5, 4},  {12, 0, 5, 2},  {-6, 0, 5, 4},
        {3, 2, 4, 3},   {1, 2, 4, 3},   {7, 7, 7, 7},   {9, 7, 3, 7},
        {std::numeric_limits<std::int32_t>::min(), -1, std::numeric_limits<std::int32_t>::max(),
         0},
    };
    for (const case_t& c : cases)
        EXPECT_EQ(logic::wrap_into_range(c.v, c.lo, c.hi), c.wrapped) << c.v << " in [" << c.lo << ", " << c.hi << ")";
}

class DropCandidates : public ActionTest {
protected:
    void SetUp() override
    {
        ActionTest::SetUp();
        build({"####", "#a.#", "####"}, enemies("a"));
        difficulty.id = 3; // the nightmare table
        system().difficulty = &difficulty;
        data::set_maze_mode({1, 1});
    }

    info::difficultyinf_t difficulty{};
};

TEST_F(DropCandidates, TheDifficultyTableComesFirstAndAnIdItTookPartWithIsNotTakenAgain)
{
    struct case_t {
        std::int32_t item_class;
        std::int32_t level;
        std::vector<std::pair<double, std::int32_t>> expected;
    };
    const case_t cases[] = {
        // 0x21000310 weighs 0.2 here and 0.5 in the mode table; 0x21000311's row is not for
        // this mode, so the mode table's row counts.
        {0x21000062, 5, {{0.2, 0x21000310}, {0.3, 0x21000311}}},
        {0x21000060, 5, {{0.1, 0x21000312}}},
        {0x21000062, 40, {}},
        {0x21000040, 5, {}},
    };
    for (const case_t& c : cases) {
        logic::drop_candidates_t candidates;
        double total = 0.0;
        logic::collect_drop_candidates(system(), c.level, c.item_class, candidates, total);
        std::vector<std::pair<double, std::int32_t>> got;
        double sum = 0.0;
        for (const auto& candidate : candidates) {
            got.emplace_back(candidate.weight, candidate.value->id);
            sum += candidate.weight;
        }
        ASSERT_EQ(got.size(), c.expected.size()) << std::hex << c.item_class << " level " << std::dec << c.level;
        for (std::size_t i = 0; i < got.size(); ++i) {
            EXPECT_NEAR(got[i].first, c.expected[i].first, 1e-9);
            EXPECT_EQ(got[i].second, c.expected[i].second);
        }
        EXPECT_DOUBLE_EQ(total, sum);
    }
}

TEST_F(DropCandidates, TheTotalGrowsFromWhatTheCallerHadAndTheListKeepsItsEntries)
{
    logic::drop_candidates_t candidates{{1.0, info::find_unitinf(600)}};
    double total = 1.0;
    logic::collect_drop_candidates(system(), 5, 0x21000060, candidates, total);
    ASSERT_EQ(candidates.size(), 2u);
    EXPECT_EQ(candidates[0].value->id, 600);
    EXPECT_NEAR(total, 1.1, 1e-9);
}

// 'p' the player and two enemies, 'o' with passive kind 79.
class FieldRefreshes : public ActionTest {
protected:
    void SetUp() override
    {
        ActionTest::SetUp();
        legend_t legend = enemies("ao");
        legend.units['p'] = {.race = player_race, .side = 0x01};
        build({"######", "#a.o.#", "#.p..#", "######"}, legend);
        give_passive(floor.unit('o'), on_object_passive);
    }

    template <class Suborder>
    std::vector<const Suborder*> suborders_of_type() const
    {
        std::vector<const Suborder*> found;
        for (const auto& suborder : order->suborders)
            if (const auto* typed = dynamic_cast<const Suborder*>(suborder.get()))
                found.push_back(typed);
        return found;
    }
};

TEST_F(FieldRefreshes, EveryUnitShowsItsConditionsInIdOrder)
{
    logic::push_condition_displays(system(), *order);
    const auto shown = suborders_of_type<battle::act::actor_condition_so>();
    std::vector<std::int32_t> expected;
    for (const auto& [id, object] : system().units)
        if (dynamic_cast<const battle::unit::unit_t*>(object.get()))
            expected.push_back(std::int32_t(id));
    std::vector<std::int32_t> serials;
    for (const battle::act::actor_condition_so* display : shown)
        serials.push_back(display->unit);
    EXPECT_EQ(serials, expected);
    EXPECT_EQ(order->suborders.size(), expected.size());
}

TEST_F(FieldRefreshes, AurasFollowOnlyTheOnObjectStatesThatChanged)
{
    // Every state starts unknown: the first refresh settles each unit off its object.
    logic::log_to_all_controllers(system(), *order);
    const std::size_t units = suborders_of_type<battle::act::actor_condition_so>().size();
    EXPECT_EQ(suborders_of_type<battle::act::change_aura_so>().size(), units);
    EXPECT_EQ(order->suborders.size(), 2 * units);
    order->suborders.clear();
    // 'o' was last seen on its object; nothing lies under it now, so only its aura switches off.
    floor.unit('o').controller().tally = 1;
    logic::log_to_all_controllers(system(), *order);
    EXPECT_EQ(suborders_of_type<battle::act::actor_condition_so>().size(), units);
    const auto auras = suborders_of_type<battle::act::change_aura_so>();
    ASSERT_EQ(auras.size(), 1u);
    EXPECT_EQ(auras[0]->unit, floor.unit('o').unit_id);
    EXPECT_EQ(auras[0]->flag, 0);
}

TEST_F(FieldRefreshes, TheOrderFormsShowEachUnitWithItsSubjectOrDetached)
{
    using maker_t = void (*)(battle::system_t&, logic::order_list_t&);
    struct case_t {
        const char* name;
        maker_t make;
        bool detached, auras;
    };
    const case_t cases[] = {
        {"collect_condition_orders", logic::collect_condition_orders, false, false},
        {"make_condition_order", logic::make_condition_order, true, false},
        {"collect_condition_orders_logged", logic::collect_condition_orders_logged, false, true},
        {"make_change_aura", logic::make_change_aura, true, true},
    };
    for (const case_t& c : cases) {
        SCOPED_TRACE(c.name);
        for (const char letter : {'p', 'a', 'o'})
            floor.unit(letter).controller().tally = letter == 'o' ? 1 : -1; // only 'o' leaves its object
        logic::order_list_t orders;
        c.make(system(), orders);
        std::vector<std::int32_t> shown, switched;
        for (const auto& order : orders) {
            const auto& header = dynamic_cast<const battle::act::toppable_t&>(*order);
            EXPECT_TRUE(header.side_chain);
            EXPECT_TRUE(header.units.empty());
            if (const auto* display = dynamic_cast<const battle::act::actor_condition_t*>(order.get())) {
                EXPECT_TRUE(switched.empty()) << "the aura changes come after every display";
                EXPECT_EQ(header.unit, c.detached ? 0 : display->serial);
                shown.push_back(display->serial);
            } else if (const auto* aura = dynamic_cast<const battle::act::change_aura_t*>(order.get())) {
                EXPECT_EQ(header.unit, c.detached ? 0 : aura->serial);
                EXPECT_FALSE(aura->on);
                switched.push_back(aura->serial);
            }
        }
        std::vector<std::int32_t> every_unit;
        for (const auto& [id, object] : system().units)
            if (dynamic_cast<const battle::unit::unit_t*>(object.get()))
                every_unit.push_back(std::int32_t(id));
        EXPECT_EQ(shown, every_unit);
        EXPECT_EQ(switched, c.auras ? std::vector<std::int32_t>{floor.unit('o').unit_id} : std::vector<std::int32_t>{});
        EXPECT_EQ(orders.size(), shown.size() + switched.size());
    }
}

} // namespace
