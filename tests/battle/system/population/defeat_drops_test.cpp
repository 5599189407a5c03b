// Kotodama, youkon and youriki drops of defeated units, and their pop-ups.
#include "battle/kit/config_fixture.h"
#include "battle/kit/rule_test.h"
#include "battle/kit/stream_audit.h"
#include "battle/system/population/defeat_drops.h"
#include "battle/system/world/system.h"
#include "battle/text/bt_text.h"
#include "battle/unit/unit.h"
#include "data/party/valets.h"
#include "data/record/game_record.h"
#include "data/record/game_variables.h"
#include "data/tables/lookups.h"

#include <lua.hpp>

#include <cstdint>
#include <map>
#include <regex>
#include <set>
#include <string>
#include <vector>

using namespace orvane;

namespace {

constexpr std::int32_t drop_foe = 2050;
// kotodama_id(2050, 1) and (2050, 2).
constexpr std::int32_t first_grade = 0x08100000 | 2050;
constexpr std::int32_t second_grade = 0x08200000 | 2050;

class DefeatDrops : public test::RuleTest {
protected:
    void SetUp() override
    {
        RuleTest::SetUp();
        battle::reset_bt_text();
        battle::bt_text_table().needs_load = false;
        auto& groups = battle::bt_text_table().groups;
        groups[battle::bt_text_name_group].texts[first_grade] = "Echo";
        groups[battle::bt_text_name_group].texts[second_grade] = "Echo II";
        groups[battle::bt_text_message_group].texts[262] = "found <item>";
        groups[battle::bt_text_message_group].texts[263] = "one youkon";
        groups[battle::bt_text_message_group].texts[264] = "<num> youkon";
        L = luaL_newstate();
        system().lua = L;
        reward_row.youkon_chance[0] = 0.0f;
        reward_row.youkon_chance[1] = 100.0f;
        reward_row.youkon_amount[0] = 2;
        reward_row.youkon_amount[1] = -3;
        system().reward_reference = &reward_row;
        system().bonus_reference = &reward_row;
        // One youriki rank at 100.
        use_config({});
        renumbered_since();
    }
    void TearDown() override
    {
        system().lua = nullptr;
        lua_close(L);
        test::restore_fixture_config();
        battle::reset_bt_text();
        RuleTest::TearDown();
    }

    void use_config(std::map<std::int32_t, std::string> entries)
    {
        entries.merge(std::map<std::int32_t, std::string>{{190, "1"}, {191, "100"}});
        test::write_config_entries(entries);
    }

    void answer_kotodama(const std::string& body)
    {
        ASSERT_EQ(luaL_dostring(L, ("function BTL_GetOpenedKotodama(base) " + body + " end").c_str()), 0);
    }

    // The presentation calls since the last look.
    std::vector<std::string> shown_since()
    {
        std::vector<std::string> made;
        for (; seen < presentation.calls.size(); ++seen)
            made.push_back(presentation.calls[seen]);
        return made;
    }

    // A floor with one unit, the only one of the battle.
    battle::unit::unit_t& one_unit(std::int32_t race, std::uint32_t side)
    {
        system().units.clear();
        floor = test::build_fixture_floor(system(), {"#####", "#e..#", "#####"}, {{{'e', {.race = race, .side = side}}}, {}});
        return floor.unit('e');
    }

    // The calls since the last look, their commands numbered from #1 again.
    std::vector<std::string> renumbered_since()
    {
        static const std::regex number("#([0-9]+)");
        std::vector<std::string> lines;
        for (const std::string& line : shown_since()) {
            std::string out;
            auto last = line.cbegin();
            for (std::sregex_iterator it(line.begin(), line.end(), number), done; it != done; ++it) {
                out.append(last, (*it)[0].first);
                out += '#' + std::to_string(std::stoul((*it)[1].str()) - made_before);
                last = (*it)[0].second;
            }
            lines.push_back(out.append(last, line.cend()));
        }
        made_before = shown().commands.size();
        return lines;
    }

    lua_State* L = nullptr;
    info::floorinf_t reward_row{};
    test::fixture_floor_t floor;
    std::size_t made_before = 0;
    std::size_t seen = 0;
};

TEST_F(DefeatDrops, KotodamaTakesItsGradeFromTheScriptAndNeedsAName)
{
    struct case_t {
        const char* answer;
        bool boss;
        std::int32_t expected;
    };
    const case_t cases[] = {
        {"return 0", true, first_grade},
        {"return 1", true, second_grade},
        {"return base == 2050 and 1 or 0", true, second_grade}, // asked with the base id
        {"return 2", true, 0},
        {"return -1", true, 0},
        {"return nil", true, 0},
        {"return '1'", true, 0},
        {"error('broken')", true, 0},
        {"return 0", false, 0}, // btConfig 43 absent: an ordinary enemy never drops one
    };
    for (const case_t& c : cases) {
        answer_kotodama(c.answer);
        EXPECT_EQ(battle::kotodama_drop(system(), 2053, c.boss), c.expected) << c.answer;
    }
    // Without a name there is no kotodama.
    answer_kotodama("return 0");
    EXPECT_EQ(battle::kotodama_drop(system(), 2060, true), 0);
    // Without the function.
    lua_pushnil(L);
    lua_setglobal(L, "BTL_GetOpenedKotodama");
    EXPECT_EQ(battle::kotodama_drop(system(), drop_foe, true), 0);
}

TEST_F(DefeatDrops, KotodamaSwitchesAndChanceDrawOnlyFromTheKotodamaStream)
{
    answer_kotodama("return 0");
    system().boss_kotodama = false;
    EXPECT_EQ(battle::kotodama_drop(system(), drop_foe, true), 0);
    use_config({{43, "1.0"}});
    EXPECT_EQ(battle::kotodama_drop(system(), drop_foe, false), first_grade);
    use_config({{43, "0.5"}});
    const test::stream_steps_t drawn = test::streams_drawn_by([&] { battle::kotodama_drop(system(), drop_foe, false); });
    EXPECT_EQ(drawn, (test::stream_steps_t{{"kotodama", 2}}));
    system().zako_kotodama = false;
    EXPECT_EQ(test::streams_drawn_by([&] { EXPECT_EQ(battle::kotodama_drop(system(), drop_foe, false), 0); }),
              test::stream_steps_t{});
}

TEST_F(DefeatDrops, YoukonDropsUnderTheCapByTheRowsChance)
{
    struct case_t {
        const char* name;
        std::int32_t gathered; // game variable 4
        const char* cap;       // btConfig 179; null: absent (999)
        bool boss;
        bool variant;
        bool switch_on;
        bool with_row;
        std::int32_t expected;
    };
    const case_t cases[] = {
        {"boss always", 998, nullptr, true, false, true, true, 2},
        {"at the default cap", 999, nullptr, true, false, true, true, 0},
        {"negative cap", 0, "-5", true, false, true, true, 0},
        {"raised cap", 999, "1000", true, false, true, true, 2},
        {"switch off", 0, nullptr, true, false, false, true, 0},
        {"no reward row", 0, nullptr, true, false, true, false, 0},
        {"ordinary at 0 percent", 0, nullptr, false, false, true, true, 0},
        {"ordinary variant at 100 percent", 0, nullptr, false, true, true, true, 1},
    };
    for (const case_t& c : cases) {
        use_config(c.cap ? std::map<std::int32_t, std::string>{{179, c.cap}} : std::map<std::int32_t, std::string>{});
        data::set_variable(data::var_youkon, c.gathered);
        system().boss_youkon = system().zako_youkon = c.switch_on;
        system().reward_reference = c.with_row ? &reward_row : nullptr;
        std::int32_t result = -1;
        // Certain outcomes take no draw.
        EXPECT_EQ(test::streams_drawn_by([&] { result = battle::youkon_drop(system(), c.boss, c.variant); }),
                  test::stream_steps_t{})
            << c.name;
        EXPECT_EQ(result, c.expected) << c.name;
    }
    system().boss_youkon = system().zako_youkon = true;
    system().reward_reference = &reward_row;
    data::set_variable(data::var_youkon, 0);
    reward_row.youkon_chance[0] = 50.0f;
    EXPECT_EQ(test::streams_drawn_by([&] { battle::youkon_drop(system(), false, false); }),
              (test::stream_steps_t{{"youkon", 2}}));
}

TEST_F(DefeatDrops, YoukonAmountsByKind)
{
    EXPECT_EQ(battle::youkon_amount(system(), 0), 0);
    EXPECT_EQ(battle::youkon_amount(system(), 1), 2);
    EXPECT_EQ(battle::youkon_amount(system(), 2), -3);
    system().reward_reference = nullptr;
    EXPECT_EQ(battle::youkon_amount(system(), 2), 1);
    EXPECT_EQ(battle::youkon_amount(system(), 0), 0);
}

TEST_F(DefeatDrops, YourikiByRowValueAndBossTest)
{
    using battle::unit::side_player_race_changed;
    struct case_t {
        const char* name;
        std::int32_t race;
        std::uint32_t side;
        std::int32_t youriki; // the map's value for the race
        bool boss_switch;
        bool zako_switch;
        bool with_row;
        std::int32_t expected;
    };
    const case_t cases[] = {
        {"ordinary at 0 percent", drop_foe, 0x0100, 0, true, true, true, 0},
        {"mutant", drop_foe, 0x0400, 0, true, true, true, 2},
        {"changed race", drop_foe, 0x0100 | side_player_race_changed, 0, true, true, true, 2},
        {"elite of an always-boss row", drop_foe, 0x0200, 0, true, true, true, 2},
        {"boss switch off", drop_foe, 0x0400, 0, false, true, true, 0},
        {"no bonus row", drop_foe, 0x0400, 0, true, true, false, 0},
        {"at the maximum", drop_foe, 0x0400, 100, true, true, true, 0},
        {"below the maximum", drop_foe, 0x0400, 99, true, true, true, 2},
        {"row gives none", 2060, 0x0400, 0, true, true, true, 0},
    };
    for (const case_t& c : cases) {
        const battle::unit::unit_t& unit = one_unit(c.race, c.side);
        data::set_valet_youriki(c.race, c.youriki);
        system().boss_youriki = c.boss_switch;
        system().zako_youriki = c.zako_switch;
        system().bonus_reference = c.with_row ? &reward_row : nullptr;
        std::int32_t result = -1;
        const test::stream_steps_t drawn =
            test::streams_drawn_by([&] { result = battle::youriki_drop(system(), c.race, unit, false); });
        EXPECT_EQ(result, c.expected) << c.name;
        EXPECT_EQ(drawn, test::stream_steps_t{}) << c.name;
        data::set_valet_youriki(c.race, 0);
    }
    system().boss_youriki = system().zako_youriki = true;
    system().bonus_reference = &reward_row;
    EXPECT_EQ(battle::youriki_drop(system(), 0, one_unit(drop_foe, 0x0400), false), 0);
    // An ordinary enemy's draw comes from the youriki stream, by the variant's column.
    const battle::unit::unit_t& ordinary = one_unit(drop_foe, 0x0100);
    EXPECT_EQ(battle::youriki_drop(system(), drop_foe, ordinary, true), battle::drop_ordinary);
    reward_row.youkon_chance[0] = 50.0f;
    EXPECT_EQ(test::streams_drawn_by([&] { battle::youriki_drop(system(), drop_foe, ordinary, false); }),
              (test::stream_steps_t{{"youriki", 2}}));
}

TEST_F(DefeatDrops, TheLastEliteOfABaseIdCountsAsBossOncePerBattle)
{
    // a and b: elites of base id 2040; c: of the same base with a party bit; d: not an elite.
    const test::fixture_floor_t floor = test::build_fixture_floor(
        system(), {"######", "#abcd#", "######"},
        {{{'a', {.race = 2040, .side = 0x0200}},
          {'b', {.race = 2041, .side = 0x0200}},
          {'c', {.race = 2041, .side = 0x0010}},
          {'d', {.race = 2040, .side = 0x0100}}},
         {}});
    EXPECT_FALSE(battle::last_of_kind(system(), floor.unit('d')));
    EXPECT_FALSE(battle::last_of_kind(system(), floor.unit('a'))) << "b lives";
    floor.unit('b').set_hp(0.5, false);
    EXPECT_FALSE(battle::last_of_kind(system(), floor.unit('a'))) << "d lives";
    EXPECT_TRUE(system().lyriki.empty());
    floor.unit('d').set_hp(0.0, false);
    // c still lives, but a unit with a party bit does not count.
    EXPECT_TRUE(battle::last_of_kind(system(), floor.unit('a')));
    EXPECT_EQ(system().lyriki, (std::set<std::int32_t>{2040}));
    EXPECT_FALSE(battle::last_of_kind(system(), floor.unit('b'))) << "once per base id";
    // A row without the flag makes every elite a boss, every time.
    const battle::unit::unit_t& other = one_unit(drop_foe, 0x0200);
    EXPECT_TRUE(battle::last_of_kind(system(), other));
    EXPECT_TRUE(battle::last_of_kind(system(), other));
}

TEST_F(DefeatDrops, PopupsPushTheirWaitAndLogLine)
{
    struct case_t {
        const char* name;
        bool kotodama;
        std::int32_t value;
        bool log;
        std::vector<std::string> calls;
    };
    const std::string kotodama = std::to_string(first_grade);
    const case_t cases[] = {
        {"one youkon", false, 1, true,
         {"#1 popup_youkon 1 2.5 3.5", "#1 into second", "#2 wait 0.25", "#2 after #1", "#3 log \"one youkon\"",
          "#3 after #2"}},
        {"five youkon", false, 5, true,
         {"#1 popup_youkon 5 2.5 3.5", "#1 into second", "#2 wait 0.25", "#2 after #1", "#3 log \"5 youkon\"",
          "#3 after #2"}},
        {"no log", false, 5, false, {"#1 popup_youkon 5 2.5 3.5", "#1 into second"}},
        {"no youkon", false, 0, true, {"#1 popup_youkon 0 2.5 3.5", "#1 into second"}},
        {"kotodama", true, first_grade, true,
         {"#1 popup_kotodama " + kotodama + " 2.5 3.5", "#1 into second", "#2 wait 0.25", "#2 after #1",
          "#3 log \"found [ffff40]Echo[]\"", "#3 after #2"}},
        {"no kotodama", true, 0, true, {"#1 popup_kotodama 0 2.5 3.5", "#1 into second"}},
    };
    renumbered_since();
    for (const case_t& c : cases) {
        if (c.kotodama)
            battle::popup_kotodama(system(), c.value, c.log, {2.5f, 3.5f});
        else
            battle::popup_youkon(system(), c.value, c.log, {2.5f, 3.5f});
        EXPECT_EQ(renumbered_since(), c.calls) << c.name;
    }
}

TEST_F(DefeatDrops, ScriptPopupsNeedAPlayerAndSomethingToShow)
{
    battle::popup_youkon_at_player(system(), 3, true);
    battle::popup_kotodama_at_player(system(), drop_foe, 1, true);
    EXPECT_EQ(renumbered_since(), std::vector<std::string>{}) << "no player unit";
    test::build_fixture_floor(system(), {"####", "#.p#", "####"}, {{{'p', {.race = 10, .side = 0x01}}}, {}});
    renumbered_since();
    battle::popup_youkon_at_player(system(), 0, true);
    battle::popup_kotodama_at_player(system(), drop_foe, 0, true);
    EXPECT_EQ(renumbered_since(), std::vector<std::string>{});
    battle::popup_kotodama_at_player(system(), 2053, 2, false);
    battle::popup_youkon_at_player(system(), 1, false);
    EXPECT_EQ(renumbered_since(), (std::vector<std::string>{"#1 popup_kotodama " + std::to_string(second_grade) + " 2 1",
                                                            "#1 into second", "#2 popup_youkon 1 2 1",
                                                            "#2 into second"}));
}

} // namespace
