#include "camp/viewers/balloon_texts.h"
#include "balloon_contents_fixture.h"
#include "foundation/log/log.h"

#include <gtest/gtest.h>

#include <cmath>

namespace orvane::camp::test {
namespace {

constexpr std::int32_t weapon = 0x21000101, shield = 0x21000201, ring = 0x21000301, herb = 0x21000401,
                       scroll = 0x21000501;
constexpr std::int32_t strike = 0x11000001, combo = 0x11000002, level_skill = 0x13000005;

// Modifier fields: bit 3 set, bit 2 rate, bits 0-1 the parameter.
constexpr std::uint32_t flat(std::uint32_t parameter) { return 0x8 | parameter; }
constexpr std::uint32_t rate(std::uint32_t parameter) { return 0xC | parameter; }

info::unitinf_t modified_row(std::int32_t id, std::int32_t kind, std::uint32_t word, std::array<float, 4> amounts)
{
    info::unitinf_t row = item_row(id, kind);
    row.growth_or_uses = std::int32_t(word);
    for (int i = 0; i < 4; ++i)
        row.coefficients[i] = amounts[std::size_t(i)];
    return row;
}

data::item_t equipment(std::int32_t id, std::int32_t level = 0)
{
    data::item_t slot(info::find_unitinf(id), 2);
    slot.flags |= data::item_equipment;
    slot.level = level;
    return slot;
}

TEST_F(BalloonContentsTest, ModifierTextSumsTheFieldsPerParameterThenTheElementSums)
{
    struct case_t {
        const char* what;
        std::uint32_t word;
        std::array<float, 4> amounts;
        std::vector<info::passiveinf_t> elements;
        const char* expected;
    };
    const auto element = [](std::int32_t subject, float y) { return passive_row(weapon, 5, subject, 1, 0, y); };
    const case_t cases[] = {
        {"nothing set", 0x7777, {1, 2, 3, 4}, {}, ""},
        {"flat and rate of one parameter", flat(0) | rate(0) << 4 | flat(0) << 8, {2, 0.15f, 3, 0}, {}, "Atk+15%+5 "},
        {"negative parts", rate(1) | flat(1) << 4, {-0.1f, -4, 0, 0}, {}, "Dmg-10%-4 "},
        {"parameters in their order", flat(3) | flat(1) << 4, {1, 2, 0, 0}, {}, "Dmg+2 Heal+1 "},
        {"parts cancelling out", flat(2) | flat(2) << 4, {1, -1, 0, 0}, {}, ""},
        {"three equal sums alone", 0, {}, {element(0, 0.1f), element(1, 0.1f), element(2, 0.1f)},
         "Fire res+10% Ice res+10% Bolt res+10% "},
        {"three equal sums after a modifier", flat(0), {3, 0, 0, 0},
         {element(0, 0.1f), element(1, 0.1f), element(2, 0.1f)}, "Atk+3 FireIceBolt res+10% "},
        {"unequal sums after a modifier", flat(0), {3, 0, 0, 0}, {element(0, 0.1f), element(2, -0.2f)},
         "Atk+3 Fire res+10% Bolt res-20% "},
    };
    for (const case_t& c : cases) {
        tables({modified_row(weapon, 9, c.word, c.amounts)}, c.elements);
        EXPECT_EQ(modifier_text(equipment(weapon)), c.expected) << c.what;
    }
}

TEST_F(BalloonContentsTest, ShortcutSlotsListTheMembersSlotsHoldingTheKey)
{
    data::shortcuts_t shortcuts{};
    shortcuts[0] = {7, 0};
    shortcuts[9] = {7, 0};
    shortcuts[4] = {7, 1};  // another serial
    shortcuts[10] = {7, 0}; // the other member's first slot
    shortcuts[13] = {8, 0};
    struct case_t {
        data::shortcut_t key;
        std::int32_t member;
        const char* expected;
    };
    for (const case_t& c : {case_t{{7, 0}, 10, " [keys 1, 0]"}, case_t{{7, 0}, 20, " [keys 1]"},
                            case_t{{7, 1}, 10, " [keys 5]"}, case_t{{8, 0}, 20, " [keys 4]"},
                            case_t{{8, 0}, 10, ""}, case_t{{7, 0}, 30, ""}, case_t{{0, 0}, 10, ""}})
        EXPECT_EQ(shortcut_slots_text(c.key, c.member, shortcuts), c.expected) << c.key.id << " " << c.member;
}

TEST_F(BalloonContentsTest, EffectTextsPickTheirLabelAndShowStrengthsTurnsAndRepeats)
{
    const float none = std::nanf("");
    struct case_t {
        const char* what;
        info::skillinf_t row;
        bool plain;
        const char* expected;
    };
    const case_t cases[] = {
        {"damage", skill_row(strike, 2, 0, 0, 0, 0, 0, 1.5f, 0, 1), false, "[ff4020]Dmg[]:150%"},
        {"damage of 1 with turns", skill_row(strike, 2, 0, 0, 0, 0, 0, 1, 3, 1), false, "[ff4020]Dmg[] turns 3"},
        {"damage of 1 without turns", skill_row(strike, 2, 0, 0, 0, 0, 0, 1, 0, 1), false, "[ff4020]Dmg[]:100%"},
        {"recovery always numbered", skill_row(strike, 2, 0x02, 0, 0, 0, 0, 1, -2, 1), false,
         "[4020ff]Heal[]:100% fewer 2"},
        {"drain", skill_row(strike, 2, 0x02, 0x10, 0, 0, 0, 0.5f, 0, 1), false, "[3f7f3f]Drain[]:50%"},
        {"push", skill_row(strike, 2, 0x0C, 0, 0, 0, 0, 2, 0, 1), false, "[3f7f3f]Push[]:200%"},
        {"no label", skill_row(strike, 2, 0x10, 0, 0, 0, 0, 2, 0, 1), false, ""},
        {"hidden by B", skill_row(strike, 2, 0, 0x08, 0, 0, 0, 2, 0, 1), false, ""},
        {"raw numbers", skill_row(strike, 2, 0, 0, 0x80, 0, 0, 1.234f, 0, 1), false, "[ff4020]Dmg[]:1.23"},
        {"strength 0 shows no label", skill_row(strike, 2, 0, 0, 0, 0, 0, 0, 2, 1), false, " turns 2"},
        {"a share in parentheses", skill_row(strike, 2, 0, 0, 0, 0, 0, 1.5f, 0, 0.5f), false,
         "([ff4020]Dmg[]:150%):50%"},
        {"extra marker", skill_row(strike, 2, 0, 0, 0x04, 0, 0, 1.5f, 0, 1), false,
         "[037251]Extra[]:[ff4020]Dmg[]:150%"},
        {"no strength counts as 1", skill_row(strike, 2, 0x02, 0, 0, 0, 0, none, none, none), false,
         "[4020ff]Heal[]:100%"},
        {"plain leaves the numbers out", skill_row(strike, 2, 0, 0, 0, 0, 0, 1.5f, 3, 1), true,
         "([ff4020]Dmg[]):0%"},
        {"kind 3, sub-type 3", skill_row(strike, 3, 0, 0, 0, 0, 3, 0.5f, 0, 1), false, "[3f7f3f]Mag[]:50%"},
        {"kind 3, sub-type 4", skill_row(strike, 3, 0, 0, 0, 0, 4, 1, 1, 1), false, "[4020ff]Heal[]:100% turns 1"},
        {"kind 3, another sub-type", skill_row(strike, 3, 0, 0, 0, 0, 5, 1, 0, 1), false, ""},
        {"another kind", skill_row(strike, 7, 0, 0, 0, 0, 1, 1, 0, 1), false, ""},
    };
    for (const case_t& c : cases)
        EXPECT_EQ(effect_text(c.row, c.plain), c.expected) << c.what;
}

TEST_F(BalloonContentsTest, EqualEffectRowsMergeAndAnotherSkillsRowsStandInForItsRow)
{
    const info::skillinf_t hit = skill_row(strike, 2, 0, 0, 0, 0, 0, 1.5f, 0, 1);
    const info::skillinf_t twice = skill_row(strike, 2, 0, 0, 0, -1, 0, 1.5f, 0, 1);
    const info::skillinf_t heal = skill_row(strike, 3, 0, 0, 0, 0, 4, 1, 0, 1);
    info::skillinf_t stand_in = skill_row(combo, 84, 0, 0, 0, -1, 0, 0, 0, 0);
    stand_in.param = strike;
    info::skillinf_t missing = stand_in;
    missing.param = 0x11000009;
    tables({}, {}, {hit, twice, heal, stand_in, missing, skill_row(combo, 2, 0, 0, 0, 0, 0, 1.5f, 0, 1)});
    const auto content = viewer->begin();
    viewer->add_effect_lines(content, *info::find_skillinf_by_key(combo), false);
    // The stand-in rows count 1 each, whatever their count byte; the missing skill adds nothing.
    EXPECT_EQ(parts(), (std::vector<part_t>{{1, 89, 1, "([ff4020]Dmg[]:150%)x2"},
                                            {5, 89, 1, "[4020ff]Heal[]:100%"},
                                            {9, 89, 1, "[ff4020]Dmg[]:150%"}}));
    const auto own = viewer->begin();
    viewer->add_effect_lines(own, *info::find_skillinf_by_key(strike), false);
    EXPECT_EQ(parts(), (std::vector<part_t>{{1, 89, 1, "([ff4020]Dmg[]:150%)x3"}, {5, 89, 1, "[4020ff]Heal[]:100%"}}));
}

TEST_F(BalloonContentsTest, ValueLinesShowTheTotalItsPartsAndAComparisonInItsColour)
{
    info::unitinf_t sword = modified_row(weapon, 7, flat(0), {3, 0, 0, 0});
    info::unitinf_t great_sword = modified_row(shield - 1, 7, 0, {});
    great_sword.class_or_limit = 0x10;
    info::unitinf_t herb_row = item_row(herb, 6);
    herb_row.exp_value = 7.9f;
    tables({sword, great_sword, modified_row(shield, 8, 0, {}), modified_row(ring, 9, 0, {}), herb_row},
           {passive_row(weapon, 1, 1, 0, 5, 0.1f), passive_row(shield, 1, 2, 0, 4, 0)});
    // Atk: base 5 + 10% of 100 = 15, plus -2.
    struct case_t {
        data::item_t slot;
        std::int32_t compare;
        std::vector<part_t> expected;
        std::int32_t next;
    };
    const case_t cases[] = {
        {equipment(weapon, -2), 0, {{13, 2, -1, "Atk 13 (15 - 2)Atk+3 "}}, 17},
        {equipment(weapon, 4), 0, {{13, 2, -1, "Atk 19 (15 + 4)Atk+3 "}}, 17},
        {equipment(weapon, 4), -5, {{13, 2, -1, "Atk [ff3f3f]14[] (15, 4, [ff3f3f]-5[])Atk+3 "}}, 17},
        {equipment(weapon, 0), 2, {{13, 2, -1, "Atk [3f7fff]17[] (15, 0, [3f7fff]2[])Atk+3 "}}, 17},
        {equipment(shield - 1, 1), 0, {{13, 2, -1, "Atk2 1 (0 + 1)"}}, 17},
        {equipment(shield, 0), 0, {{13, 2, -1, "Def 4 (4 + 0)"}}, 17},
        {equipment(ring), 0, {{13, 2, -1, " "}}, 17},
        {data::item_t(info::find_unitinf(herb), 2), 0, {{13, 2, -1, "Atk 7"}}, 17},
        {data::item_t(info::find_unitinf(scroll), 2), 0, {}, 13},
    };
    for (const case_t& c : cases) {
        const auto content = viewer->begin();
        EXPECT_EQ(viewer->add_value_lines(content, c.slot, c.compare), c.next) << c.slot.id;
        EXPECT_EQ(parts(), c.expected) << c.slot.id << " " << c.compare;
    }
}

TEST_F(BalloonContentsTest, TheItemBalloonShowsNameShortcutsBodyValuesAndPassiveNames)
{
    info::unitinf_t herb_row = item_row(herb, 6);
    herb_row.class_or_limit = 5;
    info::unitinf_t coin_row = item_row(scroll, 10);
    coin_row.class_or_limit = 9;
    coin_row.graphic_id = 0x21000062;
    tables({modified_row(weapon, 7, 0, {}), herb_row, coin_row},
           {passive_row(weapon, 1, 1, 0, 5, 0), passive_row(weapon, 15, 0, 0, 1, 0)},
           {skill_row(scroll, 3, 0, 0, 0, 0, 4, 0.5f, 0, 1)});
    set_text(1, weapon, {"Sword", "A plain blade.", "", "Swd", "", "Long Sword"});
    set_text(1, herb, {"Herb", "", "", "Hb"});
    set_text(1, scroll, {"Coin", "A coin.", ""});
    data::shortcuts_t& shortcuts = data::game_record().shortcut.change();
    shortcuts[2] = {std::uint32_t(weapon), 0};

    auto shown = viewer->show_passives(equipment(weapon, 1), 0);
    EXPECT_EQ(parts(), (std::vector<part_t>{{1, 0, -1, "Long Sword (Swd+1) [keys 3]"},
                                            {5, 2, -1, "A plain blade."},
                                            {13, 2, -1, "Atk 6 (5 + 1)"},
                                            {17, 2, -1, "Passives: Fifteen"}}));
    // Without a description the entry's own element 1 of group 1 is the body (empty here); the
    // stack limit gives the count line.
    shown = viewer->show_passives(data::item_t(info::find_unitinf(herb), 2), 0);
    EXPECT_EQ(parts(), (std::vector<part_t>{{1, 0, -1, "Herb (Hb)"}, {13, 2, -1, "Atk 0"}, {17, 2, -1, "Stacks 5"}}));
    shown = viewer->show_passives(data::item_t(info::find_unitinf(scroll), 2), 0);
    EXPECT_EQ(parts(), (std::vector<part_t>{{1, 0, -1, "Coin (Coin)"},
                                            {5, 2, -1, "A coin."},
                                            {1, 89, 1, "[4020ff]Heal[]:50%"},
                                            {13, 2, -1, "Holds 9"}}));
    data::item_t hidden = equipment(weapon);
    hidden.set_identified(false);
    set_text(1, 0x21000020, {"Blade", "", "", "Odd one"});
    shown = viewer->show_passives(hidden, 0);
    EXPECT_EQ(parts(), (std::vector<part_t>{{1, 0, -1, "Odd one"}}));
    shown = viewer->show_passives(data::item_t(), 0);
    EXPECT_EQ(parts(), std::vector<part_t>{});
}

TEST_F(BalloonContentsTest, TheSkillBalloonShowsItsSourceInTheLevelRangeAndTheNoteAfterTheBody)
{
    tables({}, {passive_row(info::passiveinf_t::level_passives_id, 145, level_skill - 1, 0, 0, 0, 0, 0),
                passive_row(info::passiveinf_t::level_passives_id, 144, level_skill, 0, 0, 0, 0, 0),
                passive_row(info::passiveinf_t::level_passives_id, 145, level_skill, 0, 0, 0, 0, 0x01000050)},
           {skill_row(strike, 2, 0x40, 0, 0, 0, 0, 1.5f, 0, 1)});
    set_text(1, strike, {"Strike", "Hits once.", "Stk"});
    set_text(1, level_skill, {"Knack", "Learned."});
    set_text(1, 0x01000050, {"Goblin"});
    data::game_record().shortcut.change()[5] = {std::uint32_t(strike), 0};
    io->note = "Costs 3.";
    auto shown = viewer->show_skill(strike, {std::uint32_t(strike), 0}, info::find_skillinf_by_key(strike));
    // Flag A bit 6 of a kind-2 row shows the effects plain.
    EXPECT_EQ(parts(), (std::vector<part_t>{{1, 0, -1, "Strike (Stk) [keys 6]"},
                                            {5, 2, -1, "Hits once."},
                                            {1, 89, 1, "([ff4020]Dmg[]):0%"},
                                            {9, 2, -1, "Costs 3."}}));
    io->note.clear();
    shown = viewer->show_skill(level_skill, {std::uint32_t(level_skill), 0}, nullptr);
    EXPECT_EQ(parts(), (std::vector<part_t>{{1, 0, -1, "Knack"}, {1, 40, -1, "from Goblin"}, {5, 2, -1, "Learned."}}));
    // An unknown skill shows its name (none here) and nothing else.
    shown = viewer->show_skill(0x11000077, {}, nullptr);
    EXPECT_EQ(parts(), (std::vector<part_t>{}));
}

TEST_F(BalloonContentsTest, CategoryTextsAddTheLinesOfTheirItemKind)
{
    info::unitinf_t coin_row = item_row(scroll, 10);
    coin_row.graphic_id = 0x21000062;
    info::unitinf_t charm_row = item_row(herb, 11);
    charm_row.graphic_id = 0x21000063;
    tables({modified_row(weapon, 7, 0, {}), modified_row(shield, 8, 0, {}), modified_row(ring, 9, 0, {}), charm_row,
            coin_row},
           {}, {[] {
               info::skillinf_t row = skill_row(herb, 4, 0, 0, 0, 0, 0, 0, 0, 0);
               row.param = 0x24000001;
               return row;
           }()});
    set_text(0, 112, {"Equipment", "What you wear."});
    set_text(0, 150, {"Shields  guard"});
    set_text(0, 151, {"Rings  shine"});
    set_text(0, 152, {"Coins  pay"});
    set_text(0, 153, {"Cures  %s"});
    set_text(0, 246, {" +"});
    set_text(1, 0x24000001, {"poison"});
    struct case_t {
        std::int32_t id;
        data::item_t slot;
        std::vector<part_t> added;
    };
    const case_t cases[] = {
        {112, equipment(shield), {{13, 2, -1, "Def 0 (0 + 0)"}, {17, 2, -1, "Shields guard"}}},
        {112, equipment(ring), {{13, 2, -1, "Rings shine"}}},
        {112, equipment(weapon), {{13, 2, -1, "Atk 0 (0 + 0)"}}},
        {113, data::item_t(info::find_unitinf(herb), 2), {{13, 2, -1, "Cures poison"}}},
        {114, data::item_t(info::find_unitinf(scroll), 2), {{13, 2, -1, "Coins pay"}}},
        {115, equipment(ring), {}},
    };
    for (const case_t& c : cases) {
        auto shown = viewer->show_item_text(c.id, c.slot);
        std::vector<part_t> expected{{1, 0, -1, c.id == 112 ? "Equipment" : ""}, {5, 0, -1, c.id == 112 ? "What you wear." : ""}};
        std::erase_if(expected, [](const part_t& part) { return part.text.empty(); });
        expected.insert(expected.end(), c.added.begin(), c.added.end());
        EXPECT_EQ(parts(), expected) << c.id << " " << c.slot.id;
    }
}

TEST_F(BalloonContentsTest, APatternThatDoesNotCompileLogsOnceAndLeavesTextsAlone)
{
    log_start(); // makes the log file, which the camp's tests do not otherwise write
    const std::string before = read_log_file().value_or("");
    const pattern_blanker_t broken("[unclosed");
    EXPECT_EQ(broken.blank("a [b] c"), "a [b] c");
    EXPECT_EQ(broken.blank("d"), "d");
    const std::string added = read_log_file().value_or("").substr(before.size());

    EXPECT_EQ(std::count(added.begin(), added.end(), '\n'), 1) << added;
    EXPECT_NE(added.find("blank pattern"), std::string::npos) << added;
    EXPECT_EQ(pattern_blanker_t("").blank("a b"), "a b");
    EXPECT_EQ(pattern_blanker_t("[0-9]+").blank("a12b3"), "a b ");
}

TEST_F(BalloonContentsTest, TemplatesWithExtraOrUnknownConversionsPrintThemLiterally)
{
    set_text(0, 289, {"%d %x (%d %s %d) %d %n%s"});
    tables({modified_row(weapon, 7, 0, {})}, {passive_row(weapon, 1, 1, 0, 5, 0)});
    const auto content = viewer->begin();
    viewer->add_value_lines(content, equipment(weapon, 2), 0);
    EXPECT_EQ(parts(), (std::vector<part_t>{{13, 2, -1, "Atk 7 %x (5 + 2) %d %n%s"}}));
}

} // namespace
} // namespace orvane::camp::test
