// The companion summon list and the shortcut row of a summoned companion, over a fake party
// interface that answers the summon questions as told, and over the game record's own answers.
#include "camp/menus/skills/skill_menu_fixture.h"

#include "camp/menus/skills/shortcut_list.h"
#include "camp/menus/skills/skill_pickers.h"
#include "camp/menus/skills/summon_menu.h"
#include "data/record/run_records.h"

#include <set>

namespace orvane::camp::test {
namespace summons {

// Fixture companions (tests/camp/menus/fixtures/btUnit.tsv has their unit rows).
constexpr std::int32_t rat = 110, moss = 120, newt = 130, hidden = 125;

class summon_io_t : public skill_io_t {
public:
    using skill_io_t::skill_io_t;

    bool can_revive_valet(std::int32_t id) override { return revivable.contains(id); }
    bool is_member_alive(std::int32_t id) override { return on_floor.contains(id); }
    result_id run_command(const info::skillinf_t* skill, std::int32_t value, const input_t&) override
    {
        return answer_to("run " + (skill ? hex(skill->id) : std::string("none")) + " with " + std::to_string(value));
    }

    std::set<std::int32_t> revivable;
    std::set<std::int32_t> on_floor;
};

class SummonMenu : public SkillMenus {
protected:
    void SetUp() override
    {
        SkillMenus::SetUp();
        skills = summoner;
        io = summoner;
        battle::bt_text_group_t& texts = battle::bt_text_table().groups[0];
        texts.texts[186] = string_t("Level");
        texts.texts[187] = string_t("Lv %d");
        battle::bt_text_group_t& names = battle::bt_text_table().groups[1];
        for (const auto& [id, name] :
             std::map<std::int32_t, const char*>{{rat, "Rat"}, {moss, "Moss"}, {newt, "Newt"}, {hidden, "Hidden"}})
            names.texts[id] = string_t(name);
        for (const auto& [id, level] : std::map<std::int32_t, std::int32_t>{{newt, 4}, {rat, 7}, {moss, 2}, {hidden, 3}}) {
            data::valet_record_t& record = *data::get_or_add_valet(id);
            record.level.level = level;
            record.removed = id == hidden ? 1 : 0;
        }
        summoner->unlocked = {std::int32_t(summon_skill)};
        summoner->revivable = {rat, moss, newt};
        open_camp();
    }
    void TearDown() override
    {
        summon_picker_maker() = nullptr;
        SkillMenus::TearDown();
    }

    std::shared_ptr<itemlike_menu_t> open_summons()
    {
        return open_menu<summon2_menu_t::plugin_t>(summon_skill, skill_row_of(summon_skill));
    }

    std::shared_ptr<summon_io_t> summoner = std::make_shared<summon_io_t>(log);
};

TEST_F(SummonMenu, CompanionsAreListedInAscendingIdWithTheirLevelsTheExcludedLeftOut)
{
    const std::shared_ptr<itemlike_menu_t> menu = open_summons();
    ASSERT_TRUE(menu->list);
    EXPECT_EQ(coloured_rows(*menu->list), (std::vector<std::string>{"Rat|Lv 7|white", "Moss|Lv 2|white", "Newt|Lv 4|white"}));
    EXPECT_EQ(menu->plugin().title().view(), "Call");
    EXPECT_EQ(menu->plugin().caption().view(), "Level");
    EXPECT_EQ(menu->plugin().sub_menu_x(100.0f, 337.0f, 8.0f), 168.0f);
    EXPECT_EQ(row_at(*menu->list, 1)->key(), (row_key_t{summon_skill, std::uint32_t(moss)}));
}

TEST_F(SummonMenu, ACompanionOnTheFloorIsYellowEvenWhenItCannotBeSummoned)
{
    summoner->on_floor = {rat};
    summoner->revivable = {moss, newt};
    const std::shared_ptr<itemlike_menu_t> menu = open_summons();
    EXPECT_EQ(coloured_rows(*menu->list), (std::vector<std::string>{"Rat|Lv 7|yellow", "Moss|Lv 2|white", "Newt|Lv 4|white"}));
    EXPECT_FALSE(row_at(*menu->list, 0)->selectable());
}

TEST_F(SummonMenu, ASkillThatIsNotUnlockedListsEveryCompanionButSummonsNone)
{
    summoner->unlocked.clear();
    const std::shared_ptr<itemlike_menu_t> menu = open_summons();
    EXPECT_EQ(coloured_rows(*menu->list), (std::vector<std::string>{"Rat|Lv 7|grey", "Moss|Lv 2|grey", "Newt|Lv 4|grey"}));
    EXPECT_EQ(row_at(*menu->list, 0)->key(), row_key_t{});
    log.clear();
    shell.sounds.clear();
    EXPECT_EQ(row_at(*menu->list, 1)->choose(*menu, nullptr, input, false), refused);
    EXPECT_EQ(shell.sounds, std::vector<std::string>{"se003"});
    EXPECT_TRUE(log.empty());
}

TEST_F(SummonMenu, ChoosingSummonsThroughTheSkillAndACompanionThatLeftIsRefused)
{
    const std::shared_ptr<itemlike_menu_t> menu = open_summons();
    summoner->answer = turn_started;
    log.clear();
    shell.sounds.clear();
    EXPECT_EQ(row_at(*menu->list, 1)->choose(*menu, nullptr, input, false), turn_started);
    EXPECT_EQ(log, (log_t{"run 1000002C with 120"}));
    EXPECT_EQ(shell.sounds, std::vector<std::string>{"se001"});

    data::change_valet(newt)->removed = 1;
    log.clear();
    shell.sounds.clear();
    EXPECT_EQ(row_at(*menu->list, 2)->choose(*menu, nullptr, input, false), refused);
    EXPECT_TRUE(log.empty());
    EXPECT_EQ(shell.sounds, std::vector<std::string>{"se003"});
}

TEST_F(SummonMenu, InTownEveryRowIsGreyAndChoosingOneIsRefused)
{
    auto town = std::make_shared<data::io_t>();
    camp_holder().body->Release();
    ASSERT_EQ(open_camp_process(town, facility), 1);
    const std::shared_ptr<itemlike_menu_t> menu = open_summons();
    EXPECT_EQ(coloured_rows(*menu->list), (std::vector<std::string>{"Rat|Lv 7|grey", "Moss|Lv 2|grey", "Newt|Lv 4|grey"}));
    shell.sounds.clear();
    menu->choose(nullptr, *menu->list->row_data(1), input, false);
    EXPECT_EQ(shell.sounds, std::vector<std::string>{"se003"});
}

TEST_F(SummonMenu, TheSkillMenusSummonRowOpensTheListOnceInstalled)
{
    install_summon_menu();
    skills->own[10] = {entry_of(summon_skill)};
    const std::shared_ptr<itemlike_menu_t> menu = open_menu<skill_menu_t::plugin_t>();
    const std::int32_t nodes = detail::live_node_count();
    shell.sounds.clear();
    EXPECT_EQ(row_at(*menu->list, 0)->choose(*menu, nullptr, input, false), 0);
    EXPECT_EQ(detail::live_node_count(), nodes + 1);
    EXPECT_EQ(shell.sounds, std::vector<std::string>{"se001"});
}

TEST_F(SummonMenu, AShortcutNamingACompanionIsItsSummonRow)
{
    skills->own[10] = {entry_of(summon_skill)};
    data::set_shortcut({1, 0, 2}, {summon_skill, std::uint32_t(moss)});
    data::set_shortcut({1, 0, 3}, {summon_skill, std::uint32_t(moss)});
    summoner->revivable = {rat};
    const std::shared_ptr<itemlike_menu_t> list = open_menu<shortcuts_menu_t::plugin_t>(0);
    const itemlike_data_t* row = row_at(*list->list, 2);
    ASSERT_TRUE(row);
    EXPECT_EQ(row->name().view(), "3 {00}Moss");
    EXPECT_EQ(row->key(), (row_key_t{summon_skill, std::uint32_t(moss)}));
    // Moss cannot be summoned now.
    EXPECT_FALSE(row->selectable());

    summoner->revivable = {moss};
    summoner->answer = turn_started;
    log.clear();
    EXPECT_TRUE(row->selectable());
    EXPECT_EQ(row->choose(*list, nullptr, input, false), turn_started);
    EXPECT_EQ(log, (log_t{"run 1000002C with 120"}));

    // Without the skill in the member's list the row is not available.
    skills->own[10].clear();
    const std::shared_ptr<itemlike_menu_t> without = open_menu<shortcuts_menu_t::plugin_t>(0);
    EXPECT_FALSE(row_at(*without->list, 3)->selectable());
}

} // namespace summons
} // namespace orvane::camp::test
