// How a computer-controlled unit aims: extra candidate skills, the target filter and the
// passive target rules, the pickers, the choice of one target (kin class, nearest, draw) and the
// follow-up skill.
#include "battle/kit/fixture_floor.h"
#include "battle/kit/passive_giving.h"
#include "battle/kit/rule_test.h"
#include "battle/logic/choices/ai_aiming.h"
#include "battle/logic/choices/ai_skill_choice.h"
#include "battle/logic/candidates/ai_targets.h"
#include "battle/logic/commands/controllers.h"
#include "battle/logic/placement_rows.h"
#include "battle/system/party/party_members.h"
#include "battle/system/world/system.h"
#include "battle/unit/valet_unit.h"
#include "battle/unit/unit.h"
#include "data/tables/lookups.h"
#include "data/tables/row_layouts.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace orvane::test {
namespace {

using battle::logic::aim_option_t;
using battle::logic::aim_options_t;
using battle::logic::aim_t;
using battle::logic::skill_candidate_t;
using shared_unit_t = std::shared_ptr<battle::unit::unit_t>;

constexpr std::int32_t other_kin = 2076; // kin class 207; plain foes (2050) are 205
constexpr std::int32_t aimed_skill = 0x13007123;
constexpr std::int32_t marker = 0x2C007107;

class AiTargets : public RuleTest {
protected:
    void SetUp() override
    {
        RuleTest::SetUp();
        legend.units['u'] = {.race = plain_foe, .side = 0x100};
        legend.units['k'] = {.race = plain_foe, .side = 0x100};
        legend.units['o'] = {.race = other_kin, .side = 0x100};
        legend.units['p'] = {.race = plain_foe, .side = 0x001};
        legend.units['c'] = {.race = plain_foe, .side = 0x002, .valet = true};
        legend.units['d'] = {.race = plain_foe, .side = 0x002, .valet = true};
        row.id = aimed_skill;
        row.target_mask = 0xFF;
    }
    // The valets join the party, which the companion picker walks.
    void draw(const std::vector<std::string>& map)
    {
        floor = build_fixture_floor(system(), map, legend);
        for (const auto& [letter, unit] : floor.units)
            if (auto valet = std::dynamic_pointer_cast<battle::unit::valet_unit_t>(unit))
                battle::register_member(system(), valet);
    }
    battle::unit::unit_t& user() { return floor.unit('u'); }
    aim_t aim(bool has26 = false, bool blind = false, bool k121 = false)
    {
        return aim_t{user(), row, battle::logic::free_locator(), has26, blind, k121, {}, {}};
    }
    std::string letters(const aim_options_t& options) const
    {
        std::string text;
        for (const aim_option_t& option : options)
            text += std::to_string(option.direction) + letter(option.matched.get());
        return text;
    }
    char letter(const battle::unit::unit_t* unit) const
    {
        for (const auto& [l, built] : floor.units)
            if (built.get() == unit)
                return l;
        return '-';
    }
    // The index the draw of `pick_target_by_reach` takes for n entries.
    std::size_t drawn_index(std::size_t n)
    {
        Xorshift::xorshift_t<64> copy = user().ai().random_1;
        return copy.next() % n;
    }

    legend_t legend;
    fixture_floor_t floor;
    info::skillinf_t row{};
};

TEST(AiKinClass, HundredsAboveThreeHundredCountTwoHundredLower)
{
    struct case_t {
        std::int32_t id, kin;
    };
    for (const case_t c : {case_t{100, 10}, {109, 10}, {300, 10}, {309, 10}, {299, 29}, {310, 11}, {110, 11},
                           {99, 9}, {2050, 185}})
        EXPECT_EQ(battle::logic::kin_class(c.id), c.kin) << c.id;
}

TEST_F(AiTargets, AnotherKinIsPreferredEvenWhenFartherAway)
{
    draw({"#########", "#.k.u..o#", "#########"});
    const auto a = aim();
    const auto before = user().ai().random_1.value();
    EXPECT_EQ(battle::logic::choose_target(a, {floor.shared_unit('k'), floor.shared_unit('o')}),
              floor.shared_unit('o'));
    EXPECT_EQ(user().ai().random_1.value(), before) << "one entry left: no draw";
}

TEST_F(AiTargets, OneKinOnlyDrawsOneStepOfTheUnitsFirstStream)
{
    legend.units['l'] = {.race = plain_foe, .side = 0x100};
    draw({"#########", "#.k.u.l.#", "#########"});
    const auto a = aim();
    const std::vector entries{floor.shared_unit('k'), floor.shared_unit('l')};
    for (int round = 0; round < 4; ++round) {
        const std::size_t index = drawn_index(entries.size());
        Xorshift::xorshift_t<64> expected = user().ai().random_1;
        expected.discard(1);
        EXPECT_EQ(battle::logic::choose_target(a, entries), entries[index]) << round;
        EXPECT_EQ(user().ai().random_1.value(), expected.value()) << round;
    }
    // With kind 26 or blind the kin rule is passed over and the draw decides.
    const std::size_t index = drawn_index(2);
    const std::vector mixed{floor.shared_unit('k'), floor.shared_unit('l')};
    EXPECT_EQ(battle::logic::choose_target(aim(true), mixed), mixed[index]);
    EXPECT_EQ(battle::logic::choose_target(a, {}), nullptr);
}

TEST_F(AiTargets, ACompanionTakesTheNearestByTheSectorOrderUnlessItIsItself)
{
    legend.units['u'] = {.race = plain_foe, .side = 0x002, .valet = true};
    draw({"#########", "#.k.u..o#", "#########"});
    user().dir = 6; // facing west, toward k
    const auto a = aim();
    const auto before = user().ai().random_1.value();
    EXPECT_EQ(battle::logic::pick_target_by_reach(a, {floor.shared_unit('o'), floor.shared_unit('k')}, true),
              floor.shared_unit('k'));
    EXPECT_EQ(user().ai().random_1.value(), before);
    // The user itself as the nearest: the draw decides.
    const std::vector entries{floor.shared_unit('u'), floor.shared_unit('o')};
    const std::size_t index = drawn_index(2);
    EXPECT_EQ(battle::logic::pick_target_by_reach(a, entries, true), entries[index]);
}

TEST_F(AiTargets, PickAnyTargetKeepsNothingWhenOnlyTheUserIsHit)
{
    draw({"#####", "#u.o#", "#####"});
    const auto a = aim();
    EXPECT_TRUE(battle::logic::pick_any_target(a, {aim_option_t{2, {floor.shared_unit('u')}, {}, nullptr}}).empty());
    EXPECT_EQ(letters(battle::logic::pick_any_target(
                  a, {aim_option_t{2, {floor.shared_unit('u'), floor.shared_unit('o')}, {}, nullptr}})),
              "2o");
    // An excluded unit does not count.
    aim_t excluding = aim();
    excluding.excluded = {&floor.unit('o')};
    EXPECT_TRUE(battle::logic::pick_any_target(excluding, {aim_option_t{2, {floor.shared_unit('o')}, {}, nullptr}}).empty());
}

TEST_F(AiTargets, PickCompanionKeepsNothingWhileEveryCompanionIsDead)
{
    draw({"#######", "#u.c.d#", "#######"});
    const aim_options_t options{aim_option_t{2, {floor.shared_unit('c'), floor.shared_unit('d')}, {}, nullptr}};
    const auto a = aim();
    EXPECT_EQ(letters(battle::logic::pick_companion(a, options)), "2c") << "the nearer of the two";
    floor.unit('c').set_hp(0.0, false);
    floor.unit('d').set_hp(0.0, false);
    EXPECT_TRUE(battle::logic::pick_companion(a, options).empty());
}

TEST_F(AiTargets, ThePlayerAndNpcPickersKeepTheirKindOfTarget)
{
    draw({"#######", "#u.p.o#", "#######"});
    const auto a = aim();
    const aim_options_t options{aim_option_t{1, {floor.shared_unit('o')}, {}, nullptr},
                                aim_option_t{2, {floor.shared_unit('o'), floor.shared_unit('p')}, {}, nullptr}};
    EXPECT_EQ(letters(battle::logic::pick_player(a, options)), "2p");
    EXPECT_EQ(letters(battle::logic::pick_npc_target(a, options)), "1o2o");
    EXPECT_TRUE(battle::logic::pick_flagged_target(a, options).empty());
    floor.unit('o').side_flags |= 0x200;
    EXPECT_EQ(letters(battle::logic::pick_flagged_target(a, options)), "1o2o");
    EXPECT_TRUE(battle::logic::pick_hold_partner(a, options).empty());
}

TEST_F(AiTargets, TheFilterAndTheKind121RuleKeepForbiddenUnitsOut)
{
    legend.units['c'] = {.race = plain_foe, .side = 0x002, .valet = true};
    draw({"########", "#u.o.c.#", "########"});
    give_passive(user(), 0x2C007108);
    const auto a = aim(false, false, true);
    EXPECT_TRUE(battle::logic::check_passive_kind121(user(), aimed_skill, floor.unit('o')));
    EXPECT_TRUE(battle::logic::check_passive_kind121(user(), aimed_skill, floor.unit('c'))) << "2050.9 names 2050";
    EXPECT_FALSE(battle::logic::check_passive_kind121(user(), aimed_skill + 1, floor.unit('o')));
    EXPECT_FALSE(battle::logic::skill_target_filter(a, floor.unit('o')));
    EXPECT_TRUE(battle::logic::skill_target_filter(aim(), floor.unit('o'))) << "without k121";
    row.flags[0] = 0x01; // never at companions
    EXPECT_FALSE(battle::logic::skill_target_filter(aim(), floor.unit('c')));

    aim_options_t options{aim_option_t{2, {floor.shared_unit('o'), floor.shared_unit('c')}, {{3, 1}, {5, 1}, {6, 1}}, nullptr}};
    battle::logic::drop_kind121_targets(a, options);
    EXPECT_TRUE(options.front().targets.empty());
    EXPECT_EQ(options.front().cells, (battle::logic::cell_list_t{{6, 1}}));
}

TEST_F(AiTargets, ThePassiveTargetRuleDropsTargetsByTheirPassive)
{
    draw({"########", "#u.o.k.#", "########"});
    give_passive(user(), 0x2C007109);
    give_passive(floor.unit('k'), marker);
    aim_options_t options{aim_option_t{2, {floor.shared_unit('o'), floor.shared_unit('k')}, {{3, 1}, {5, 1}}, nullptr}};
    battle::logic::passive_target_rule(aim(), options, 116);
    EXPECT_EQ(options.front().targets.size(), 2u) << "no kind-116 rule";
    battle::logic::passive_target_rule(aim(), options, 130);
    EXPECT_EQ(options.front().targets, (std::vector{floor.shared_unit('o')}));
    EXPECT_EQ(options.front().cells, (battle::logic::cell_list_t{{3, 1}}));
}

TEST_F(AiTargets, ExtraSkillsReplaceAddAndRemoveCandidatesByTheirMode)
{
    draw({"#####", "#u.o#", "#####"});
    const auto run = [&](std::int32_t passive, std::vector<skill_candidate_t> candidates) {
        std::vector<skill_candidate_t> extras;
        give_passive(user(), passive);
        user().any_passive(123, [&](const info::passiveinf_t& entry) {
            battle::logic::extra_skill_entries(entry, system(), candidates, extras);
            return false;
        });
        user().clear_stored_passives();
        candidates.insert(candidates.end(), extras.begin(), extras.end());
        std::string text;
        for (const auto& c : candidates)
            text += std::to_string(c.skill_id & 0xFF) + (c.carried ? "*" : "") + " ";
        return text;
    };
    const std::vector<skill_candidate_t> list{{0x13007124, 100, true, nullptr}, {0x13007127, 100, false, nullptr}};
    EXPECT_EQ(run(0x2C00710A, list), "39 37* ") << "0x24 replaced by 0x25, carried over";
    EXPECT_EQ(run(0x2C00710B, list), "36* 39 38 ") << "a row-2076 unit lives";
    EXPECT_EQ(run(0x2C00710C, list), "36* 39 ");
    floor.unit('o').set_hp(0.0, false);
    EXPECT_EQ(run(0x2C00710B, list), "36* 39 ");
    EXPECT_EQ(run(0x2C00710C, list), "36* ") << "none lives: 0x27 removed";
}

TEST_F(AiTargets, ThePreferenceCascadeKeepsWhatTheFirstPickerThatFindsSomethingKeeps)
{
    legend.units['n'] = {.race = plain_foe, .side = 0x000}; // of neither side
    draw({"###########", "#u.p.o.c.n#", "###########"});
    const auto option = [&](std::int32_t direction, char letter) {
        return aim_option_t{direction, {floor.shared_unit(letter)}, {}, nullptr};
    };
    struct case_t {
        const char* what;
        std::uint8_t byte84; // bit 4 first choice, bit 5 ordinary
        std::uint8_t byte81; // bit 6: a companion may not aim at the player
        std::vector<char> targets;
        bool open_row;
        const char* kept;
    };
    const case_t enemy_cases[] = {
        {"not ordinary: any target", 0x00, 0, {'o', 'p'}, false, "1o2p"},
        {"ordinary: the player first", 0x20, 0, {'o', 'p'}, false, "2p"},
        {"ordinary: a companion before foes", 0x20, 0, {'o', 'c'}, false, "2c"},
        {"ordinary: foes", 0x20, 0, {'n', 'o'}, false, "2o"},
        {"ordinary: nothing of the kinds empties", 0x20, 0, {'n'}, false, ""},
        {"ordinary: the open row keeps them", 0x20, 0, {'n'}, true, "1-"},
    };
    for (const case_t& c : enemy_cases) {
        row.flags[4] = c.byte84;
        row.flags[1] = c.byte81;
        aim_options_t options;
        for (std::size_t i = 0; i < c.targets.size(); ++i)
            options.push_back(option(std::int32_t(i + 1), c.targets[i]));
        EXPECT_EQ(letters(battle::logic::prefer_options(aim(), options, c.open_row)), c.kept) << c.what;
    }
}

TEST_F(AiTargets, ACompanionsCascadeSkipsThePlayerWhenItsRowSaysSo)
{
    legend.units['u'] = {.race = plain_foe, .side = 0x002, .valet = true};
    legend.units['n'] = {.race = plain_foe, .side = 0x000};
    draw({"###########", "#u.p.o.c.n#", "###########"});
    const auto option = [&](std::int32_t direction, char letter) {
        return aim_option_t{direction, {floor.shared_unit(letter)}, {}, nullptr};
    };
    const aim_options_t player_and_foe{option(1, 'p'), option(2, 'o')};
    EXPECT_EQ(letters(battle::logic::prefer_options(aim(), player_and_foe, false)), "1p");
    row.flags[1] = 0x40;
    EXPECT_EQ(letters(battle::logic::prefer_options(aim(), player_and_foe, false)), "2o");
    // Nothing of its kinds: the options stay for a plain row.
    const aim_options_t neither{option(3, 'n')};
    EXPECT_EQ(letters(battle::logic::prefer_options(aim(), neither, false)), "3-");
    // An ordinary row goes to foes, then to the player only as a first choice, else empties.
    row.flags[1] = 0;
    row.flags[4] = 0x20;
    EXPECT_EQ(letters(battle::logic::prefer_options(aim(), player_and_foe, false)), "2o");
    EXPECT_EQ(letters(battle::logic::prefer_options(aim(), {option(1, 'p')}, false)), "");
    row.flags[4] = 0x30;
    EXPECT_EQ(letters(battle::logic::prefer_options(aim(), {option(1, 'p')}, false)), "1p");
}

TEST_F(AiTargets, TheFollowUpChoosesBetweenItsTwoSkillsOnTheUnitsOwnSecondStream)
{
    draw({"#####", "#u.o#", "#####"});
    const info::skillinf_t* both = info::find_skillinf(0x13007120);
    ASSERT_NE(both, nullptr);
    for (int round = 0; round < 6; ++round) {
        Xorshift::xorshift_t<64> copy = user().ai().random_2;
        const std::int32_t expected = random_chance(copy, 0.5) ? 0x13007122 : 0x13007121;
        const info::skillinf_t* picked = battle::logic::pick_follow_up(user(), *both);
        ASSERT_NE(picked, nullptr);
        EXPECT_EQ(picked->id, expected);
        EXPECT_EQ(user().ai().random_2.value(), copy.value()) << "the unit's own state moved";
    }
    const auto before = user().ai().random_2.value();
    EXPECT_EQ(battle::logic::pick_follow_up(user(), *info::find_skillinf(0x13007128))->id, 0x13007121);
    EXPECT_EQ(battle::logic::pick_follow_up(user(), *info::find_skillinf(0x13007129))->id, 0x13007122);
    EXPECT_EQ(battle::logic::pick_follow_up(user(), *info::find_skillinf(0x13007121)), nullptr);
    EXPECT_EQ(user().ai().random_2.value(), before);
}

} // namespace
} // namespace orvane::test
