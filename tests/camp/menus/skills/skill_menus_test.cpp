// The skill, devil-skill and repos-skill lists over a fake party interface inside a real camp.
#include "camp/menus/skills/skill_menu_fixture.h"

#include "camp/menus/skills/skill_pickers.h"
#include "data/party/valets.h"

#include <cstdio>

namespace orvane::camp::test {
namespace {

std::string own_name(const char* name)
{
    return std::string("{01}") + name;
}

// What "   %d" makes of a cost.
std::string cost_text(int cost)
{
    char text[16];
    std::snprintf(text, sizeof text, "   %d", cost);
    return text;
}

class SkillLists : public SkillMenus {
protected:
    void SetUp() override
    {
        SkillMenus::SetUp();
        open_camp();
    }
};

TEST_F(SkillLists, OwnSkillsComeFirstThenTheCaptionedOnesThenTheOtherMembersLentSkills)
{
    struct case_t {
        const char* name;
        std::vector<std::uint32_t> own;
        std::vector<std::uint32_t> lent; // offered to member 10 (member 20 knows them)
        std::vector<std::string> rows;
        int visible;
    };
    const std::string slash = own_name("Slash") + "|" + cost_text(2) + "|grey";
    const std::string tap = own_name("Tap") + "|" + cost_text(0) + "|grey";
    const std::string pair_a = own_name("Pair A") + "|" + cost_text(4) + "|grey";
    const std::string surge = own_name("Surge") + "| all|grey";
    const case_t cases[] = {
        {"no captioned and no lent skills: no caption", {cost_2_skill, cost_0_skill}, {}, {slash, tap}, 2},
        {"captioned skills after their caption", {captioned_a, cost_2_skill}, {}, {slash, "Partner||grey", pair_a}, 2},
        {"lent skills after the other member's caption", {cost_2_skill}, {gauge_skill},
         {slash, "From Bram||grey", surge}, 3},
        {"all three parts", {cost_2_skill, captioned_a, cost_0_skill}, {gauge_skill},
         {slash, tap, "Partner||grey", pair_a, "From Bram||grey", surge}, 5},
    };
    for (const case_t& c : cases) {
        SCOPED_TRACE(c.name);
        skills->own.clear();
        for (const std::uint32_t id : c.own)
            skills->own[10].push_back(entry_of(id));
        skills->extras.clear();
        for (const std::uint32_t id : c.lent)
            skills->extras.push_back(entry_of(id));
        skills->sets = {{10, {std::int32_t(cost_2_skill)}}, {20, {std::int32_t(gauge_skill)}}};
        for (const std::uint32_t id : c.lent)
            skills->sets[20].insert(std::int32_t(id));
        auto menu = open_menu<skill_menu_t::plugin_t>();
        ASSERT_TRUE(menu && menu->list);
        EXPECT_EQ(menu->list->title(), "Skills");
        EXPECT_EQ(named_rows(*menu->list), c.rows);
        EXPECT_EQ(menu->plugin().visible_rows(), c.visible);
        menu->apply_result(result::close, input);
    }
}

TEST_F(SkillLists, VisibleRowsCountOwnAndLentSkillsAndTheCaptionUpToFifteen)
{
    skill_menu_t::plugin_t plugin(camp());
    skills->own[10] = {entry_of(cost_2_skill), entry_of(cost_0_skill), entry_of(captioned_a)};
    skills->extras = {entry_of(gauge_skill), entry_of(basic_skill)};
    skills->sets = {{10, {}}, {20, {}}};
    EXPECT_EQ(plugin.visible_rows(), 3 + 2 + 1);

    skill_menu_t::plugin_t many(camp());
    skills->own.clear();
    skills->own[20] = std::vector<skill_entry_t>(16, entry_of(cost_2_skill));
    data::set_variable(0, 20);
    EXPECT_EQ(many.visible_rows(), 15);
}

TEST_F(SkillLists, TheListsOfAMemberAreReadOnceWhileTheMenuLives)
{
    skills->own[10] = {entry_of(cost_2_skill)};
    auto menu = open_menu<skill_menu_t::plugin_t>();
    const int reads = skills->own_reads;
    skills->own[10].push_back(entry_of(cost_0_skill));
    menu->rebuild();
    EXPECT_EQ(skills->own_reads, reads);
    EXPECT_EQ(named_rows(*menu->list).size(), 1u);
    data::set_variable(0, 20);
    menu->rebuild();
    EXPECT_EQ(skills->own_reads, reads + 1);
}

TEST_F(SkillLists, ValueTextsShowTheCostTheWholeGaugeOrNothingOnAFreeDifficulty)
{
    struct case_t {
        std::uint32_t id;
        std::int32_t difficulty;
        std::string value;
    };
    const case_t cases[] = {
        {cost_2_skill, 0, cost_text(2)}, {gauge_skill, 0, " all"},      {cost_0_skill, 0, cost_text(0)},
        {notice_skill, 0, ""},           {cost_2_skill, 2, cost_text(2)}, {cost_2_skill, 1, "   0"},
        {gauge_skill, 1, "   0"},        {0x10FFFFFF, 0, "   0"},
    };
    for (const case_t& c : cases) {
        SCOPED_TRACE(hex_of(c.id) + " on difficulty " + std::to_string(c.difficulty));
        script::SetScriptVar("Difficulty", c.difficulty);
        const skill_menu_t::data_t row(camp(), c.id);
        EXPECT_EQ(std::string(row.count_text().view()), c.value);
    }
}

TEST_F(SkillLists, KeysChoicesAndRegistrationFollowTheSkillsFamilyAndFlags)
{
    struct case_t {
        std::uint32_t id;
        row_key_t key;
        bool registerable;
        bool selectable; // the interface lets nothing be used
    };
    const case_t cases[] = {
        {basic_skill, {basic_skill_key, 0}, true, false},
        {cost_2_skill, {cost_2_skill, 0}, true, false},
        {notice_skill, {0, 0}, false, true},
        {summon_skill, {summon_skill, 0}, true, true},
        {0x10FFFFFF, {0x10FFFFFF, 0}, true, false},
    };
    for (const case_t& c : cases) {
        SCOPED_TRACE(hex_of(c.id));
        const skill_menu_t::data_t row(camp(), c.id);
        EXPECT_EQ(row.key(), c.key);
        EXPECT_EQ(row.registerable(), c.registerable);
        EXPECT_EQ(row.selectable(), c.selectable);
    }
    skills->castable = {std::int32_t(cost_2_skill)};
    EXPECT_TRUE(skill_menu_t::data_t(camp(), cost_2_skill).selectable());
}

TEST_F(SkillLists, FocusShowsTheBalloonUnderTheShortcutKeyAndThePreview)
{
    skills->own[10] = {entry_of(basic_skill), entry_of(cost_2_skill)};
    auto menu = open_menu<skill_menu_t::plugin_t>();
    log.clear();
    itemlike_data_t::holders_t holders;
    row_at(*menu->list, 0)->on_focus(holders);
    EXPECT_EQ(log, (log_t{"skill 10000001 key 10000001", "preview 10000001 area 0 reach 0"}));
    EXPECT_EQ(holders.size(), 2u);
    const auto* row = dynamic_cast<const skill_menu_t::data_t*>(row_at(*menu->list, 0));
    ASSERT_TRUE(row);
    EXPECT_TRUE(row->balloon);
    EXPECT_FALSE(dynamic_cast<const skill_menu_t::data_t&>(*row->clone()).balloon);

    log.clear();
    holders.clear();
    skill_menu_t::data_t(camp(), 0x10FFFFFF).on_focus(holders);
    EXPECT_EQ(log, (log_t{"skill 10FFFFFF key 10FFFFFF without row"}));
}

TEST_F(SkillLists, ChoosingUsesTheSkillShowsANoticeOrOpensThePicker)
{
    notices_t notices;
    skills->own[10] = {entry_of(cost_2_skill), entry_of(notice_skill), entry_of(summon_skill), entry_of(sweets_skill)};
    skills->castable = {std::int32_t(cost_2_skill), std::int32_t(sweets_skill)};
    auto menu = open_menu<skill_menu_t::plugin_t>();
    ASSERT_TRUE(menu && menu->list);
    const auto choose_row = [&](int row) {
        shell.sounds.clear();
        log.clear();
        return row_at(*menu->list, row)->choose(*menu, nullptr, input, false);
    };

    skills->answer = -1;
    EXPECT_EQ(choose_row(0), -1);
    EXPECT_EQ(log, (log_t{"use skill 10010001"}));
    EXPECT_EQ(shell.sounds, (std::vector<std::string>{"se003"}));

    EXPECT_EQ(choose_row(1), 0);
    EXPECT_EQ(notices.shown, (std::vector<std::string>{"It works by itself."}));
    EXPECT_EQ(shell.sounds, (std::vector<std::string>{"se001"}));

    // Without the companion and food pickers both skills are refused.
    summon_picker_maker() = nullptr;
    sweets_picker_maker() = nullptr;
    EXPECT_EQ(choose_row(2), 0);
    EXPECT_EQ(shell.sounds, (std::vector<std::string>{"se003"}));
    EXPECT_EQ(choose_row(3), 0);
    EXPECT_EQ(shell.sounds, (std::vector<std::string>{"se003"}));
    EXPECT_TRUE(log.empty());

    std::vector<std::string> picked;
    sweets_picker_maker() = [&](system_t&, std::uint32_t id, const info::skillinf_t* row) {
        picked.push_back(hex_of(id) + (row ? " with row" : ""));
        return std::unique_ptr<itemlike_plugin_t>(new skill_menu_t::plugin_t(camp()));
    };
    EXPECT_EQ(choose_row(3), 0);
    sweets_picker_maker() = nullptr;
    EXPECT_EQ(picked, (std::vector<std::string>{"10050008 with row"}));
    EXPECT_EQ(shell.sounds, (std::vector<std::string>{"se001"}));

    skills->answer = 6;
    EXPECT_EQ(choose_row(0), 6);
    EXPECT_EQ(log, (log_t{"use skill 10010001"}));
}

TEST_F(SkillLists, DevilRowsShowTheCountOrTheSpecialTextAndNeedTheUnlock)
{
    for (const std::uint32_t id : {devil_3, devil_special, devil_none})
        skills->devils.push_back({std::int32_t(id), 0, 0, 0, 0.0f, 0, {}});
    skills->unlocked = {std::int32_t(devil_3)};
    auto menu = open_menu<devil_menu_t::plugin_t>();
    ASSERT_TRUE(menu && menu->list);
    char count[16];
    std::snprintf(count, sizeof count, "   %3d", 3);
    EXPECT_EQ(menu->list->title(), "Arts");
    EXPECT_EQ(named_rows(*menu->list), (std::vector<std::string>{"Hex|" + std::string(count) + " DP",
                                                                 "Doom| special|grey", "Ward||grey"}));
    EXPECT_EQ(std::string(count), "     3");
    log.clear();
    EXPECT_EQ(row_at(*menu->list, 0)->choose(*menu, nullptr, input, false), 2);
    EXPECT_EQ(log, (log_t{"use devil skill 12000001"}));
    EXPECT_EQ(row_at(*menu->list, 0)->key(), (row_key_t{devil_3, 0}));
    EXPECT_TRUE(row_at(*menu->list, 0)->registerable());
}

TEST_F(SkillLists, ReposRowsListTheFlaggedSkillsAndPreviewTheKeptPositions)
{
    skills->castable = {std::int32_t(repos_skill), std::int32_t(plain_repos_skill)};
    auto menu = open_menu<repos_menu_t::plugin_t>();
    ASSERT_TRUE(menu && menu->list);
    EXPECT_EQ(menu->list->title(), "Relics");
    // Without active valets nothing can be used and the focus shows only the balloon.
    EXPECT_EQ(named_rows(*menu->list), (std::vector<std::string>{"Regroup||grey", "Rally||grey"}));
    log.clear();
    itemlike_data_t::holders_t holders;
    row_at(*menu->list, 0)->on_focus(holders);
    EXPECT_EQ(log, (log_t{"skill 10060001 key 10060001"}));

    data::set_valet_active(30, true);
    menu->rebuild();
    EXPECT_EQ(named_rows(*menu->list), (std::vector<std::string>{"Regroup|", "Rally|"}));
    log.clear();
    row_at(*menu->list, 0)->on_focus(holders);
    row_at(*menu->list, 1)->on_focus(holders);
    EXPECT_EQ(log, (log_t{"skill 10060001 key 10060001", "preview 10060001 area 220000F0 reach 7",
                          "skill 10060002 key 10060002", "preview 10060002 area 22000001 reach 1"}));
    log.clear();
    EXPECT_EQ(row_at(*menu->list, 1)->choose(*menu, nullptr, input, false), 2);
    EXPECT_EQ(log, (log_t{"use skill 10060002"}));
}

} // namespace
} // namespace orvane::camp::test
