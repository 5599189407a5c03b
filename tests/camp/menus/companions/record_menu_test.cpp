#include "camp/menus/companions/record_lists.h"
#include "camp/menus/companions/record_menu.h"
#include "camp/menus/companions/record_rows.h"
#include "camp/viewers/balloon_viewer.h"
#include "data/party/progression.h"
#include "data/record/game_record.h"
#include "camp/menus/skills/skill_menu_fixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <stdexcept>

namespace orvane::camp::test {
namespace records {

// Fixture race table (tests/camp/menus/fixtures/btRaceNo.tsv): companion units 110 and 113 of
// race 1, 120 of race 2, 130 of race 3; races 4 and 5 only in the table; race 6 of kind 4.
// Experience thresholds (btLevel.tsv): level 2 from 10, level 3 from 50, level 4 from 140.
constexpr std::int32_t rat = 110, rat_elder = 113, moss = 120, newt = 130, ghost = 140;
constexpr std::int32_t rat_race = 1, moss_race = 2, newt_race = 3, bat_race = 4, ape_race = 5, nameless_race = 7;
constexpr const char* placeholder = "??????";

// Sets btText group `group` entry `id` to a name with its reading as element 2.
void name(std::int32_t group, std::int32_t id, const char* shown, const char* reading)
{
    battle::bt_text_group_t& texts = battle::bt_text_table().groups[group];
    texts.texts[id] = string_t(shown);
    texts.lists[id] = {string_t(shown), string_t(""), string_t(reading)};
}

// The three values as the value column shows them, each in eight columns.
std::string columns(int level, int youriki, int youkon)
{
    std::string text;
    for (const int value : {level, youriki, youkon}) {
        const std::string digits = std::to_string(value);
        text += std::string(8 - digits.size(), ' ') + digits;
    }
    return text;
}

// The placeholder in the value columns as the Part's formula places it.
std::string centred(const std::string& text)
{
    const int length = int(text.size());
    const int before = std::max(0, (24 - length) / 2 + 3);
    const int after = std::max(0, 24 - length - before);
    return std::string(std::size_t(before), ' ') + text + std::string(std::size_t(after), ' ');
}

class RecordMenu : public SkillMenus {
protected:
    void SetUp() override
    {
        SkillMenus::SetUp();
        battle::bt_text_group_t& texts = battle::bt_text_table().groups[0];
        const std::pair<int, const char*> interface_texts[] = {
            {100, "Records"}, {101, "Companions"}, {102, "Races"}, {235, "YR"}, {220, "YK"}};
        for (const auto& [id, text] : interface_texts) {
            texts.texts[id] = string_t(text);
            texts.lists[id] = {string_t(text), string_t(("about " + std::to_string(id)).c_str())};
        }
        set_placeholder(placeholder);
        texts.texts[277] = string_t("Best");
        texts.lists[277] = {string_t("Best"), string_t(""), string_t(""), string_t("Lv")};
        name(1, rat, "Cave Rat", "nezumi");
        name(1, rat_elder, "Rat Elder", "nezumi");
        name(1, moss, "Moss Crawler", "koke");
        name(1, newt, "Newt Kin", "imori");
        name(1, ghost, "Ghost", "yurei");
        name(9, rat_race, "Rats", "nezumi");
        name(9, moss_race, "Mosses", "koke");
        name(9, newt_race, "Newts", "imori");
        name(9, bat_race, "Bats", "koumori");
        name(9, ape_race, "Apes", "saru");
    }

    static void set_placeholder(const std::string& text)
    {
        battle::bt_text_table().groups[0].texts[271] = string_t(std::string_view(text));
    }
    static void add_companion(std::int32_t id, std::int32_t level, std::int32_t youriki,
                              std::array<std::int32_t, 3> youkon)
    {
        data::valet_record_t& record = *data::get_or_add_valet(id);
        record.level.level = level;
        record.youkon = {0, youkon[0], youkon[1], youkon[2]};
        data::set_id_value(data::id_map_t::youriki, id, youriki);
    }
    static void record_race(std::int32_t race, std::int32_t experience, std::int32_t youriki,
                            std::array<std::int32_t, 3> youkon)
    {
        data::game_record().oyriki.change()[race] = {experience, youriki, 0, 0, youkon[0], youkon[1], youkon[2]};
    }
    // The party of the Part's cases: two companions of race 1, one of race 2 (whose race is also
    // recorded) and one without a race row; races 3, 2, 0 and 7 recorded.
    static void party_and_records()
    {
        add_companion(rat, 3, 5, {1, 2, 3});
        add_companion(rat_elder, 4, 9, {0, 0, 0});
        add_companion(moss, 2, 0, {4, 0, 0});
        add_companion(ghost, 1, 0, {0, 0, 0});
        record_race(moss_race, 999, 50, {9, 9, 9});
        record_race(newt_race, 60, 7, {1, 1, 2});
        record_race(0, 10, 10, {1, 1, 1});
        record_race(nameless_race, 0, 0, {0, 0, 0});
    }

    std::shared_ptr<itemlike_menu_t> open_list(bool races)
    {
        return open_menu<record_menu_t::plugin_t>(races);
    }
    std::shared_ptr<record_menu_t> open_top()
    {
        return pre_shared::make_pre_shared<record_menu_t>(camp(), opener.lock()->path);
    }
};

TEST_F(RecordMenu, TheRaceListFollowsTheReadingsWithLiveValuesBeforeRecordsBeforePlaceholders)
{
    open_camp();
    party_and_records();
    auto menu = open_list(true);
    ASSERT_TRUE(menu->list);
    EXPECT_EQ(coloured_rows(*menu->list),
              (std::vector<std::string>{
                  // Race 7 is recorded and has no name entry: an empty reading comes first.
                  "|" + columns(1, 0, 0) + "|white",
                  // Recorded only: the level the experience reaches (60: level 3).
                  "Newts|" + columns(3, 7, 4) + "|white",
                  // Present and recorded: the companion's own values.
                  "Moss Crawler|" + columns(2, 0, 4) + "|yellow",
                  "Bats|" + centred(placeholder) + "|grey",
                  // Of race 1 only the lower companion id.
                  "Cave Rat|" + columns(3, 5, 6) + "|yellow",
                  "Apes|" + centred(placeholder) + "|grey",
                  // Without a race row: a row of its own.
                  "Ghost|" + columns(1, 0, 0) + "|yellow",
              }));
    EXPECT_EQ(centred(placeholder), std::string(12, ' ') + placeholder + std::string(6, ' '));
    EXPECT_EQ(menu->list->title(), "Races");
    EXPECT_EQ(std::string(menu->plugin().caption().view()), "      Lv      YR      YK");
}

TEST_F(RecordMenu, TheCompanionListFollowsTheRaceTableAndGreysUnitsOutsideTheParty)
{
    open_camp();
    party_and_records();
    auto menu = open_list(false);
    ASSERT_TRUE(menu->list);
    EXPECT_EQ(coloured_rows(*menu->list),
              (std::vector<std::string>{"Cave Rat|" + columns(3, 5, 6) + "|white",
                                        "Rat Elder|" + columns(4, 9, 0) + "|white",
                                        "Moss Crawler|" + columns(2, 0, 4) + "|white",
                                        "Newt Kin|" + centred(placeholder) + "|grey"}));
    EXPECT_EQ(menu->list->title(), "Companions");
    // The close row comes last.
    const std::vector<std::string> rows = list_rows(*menu->list);
    EXPECT_EQ(rows.back(), "T58|58");
}

TEST_F(RecordMenu, ThePlaceholderIsCentredInTheValueColumnsAndALongOneStandsAlone)
{
    open_camp();
    for (const std::size_t length : {0u, 1u, 6u, 7u, 23u, 24u, 25u, 28u, 30u, 41u}) {
        const std::string text(length, 'x');
        set_placeholder(text);
        const auto row = make_record_row<record_menu_t::inactive_data_t>(camp(), bat_race, 0, nullptr);
        EXPECT_EQ(std::string(row->count_text().view()), centred(text)) << length;
    }
    EXPECT_EQ(record_placeholder_text(""), std::string(24, ' '));
    EXPECT_EQ(record_placeholder_text(std::string(30, 'x')), std::string(30, 'x'));
}

TEST_F(RecordMenu, TheListWidthFollowsTheLongestName)
{
    open_camp();
    EXPECT_EQ(record_menu_t::plugin_t(camp(), true).list_width(), 400);
    name(9, ape_race, "Apes of the far flooded halls", "saru");
    EXPECT_EQ(record_menu_t::plugin_t(camp(), true).list_width(), 240 + 10 * 29);
    EXPECT_EQ(record_menu_t::plugin_t(camp(), false).list_width(), 400);
}

TEST_F(RecordMenu, ReadingsThatAreNoTextKeepTheirPlaceAfterEveryWord)
{
    open_camp();
    // A lone lead byte and a byte code page 932 never uses.
    name(9, bat_race, "Bats", "\x81");
    name(9, ape_race, "Apes", "\xFF");
    name(9, newt_race, "Newts", "zz");
    name(9, rat_race, "Rats", "aa");
    auto menu = open_list(true);
    ASSERT_TRUE(menu->list);
    std::vector<std::string> names;
    for (const std::string& row : coloured_rows(*menu->list))
        names.push_back(row.substr(0, row.find('|')));
    ASSERT_EQ(names.size(), 5u);
    EXPECT_EQ(names[0], "Rats");
    EXPECT_EQ(names[1], "Mosses");
    EXPECT_EQ(names[2], "Newts");
    // Both become the replacement character: equal readings keep the order they were found in.
    EXPECT_EQ(reading_of(9, bat_race), reading_of(9, ape_race));
    EXPECT_EQ(names[3], "Bats");
}

TEST_F(RecordMenu, RacesWithoutANameKeepTheOrderTheyWereFoundIn)
{
    open_camp();
    for (const std::int32_t race : {rat_race, moss_race, newt_race, bat_race, ape_race})
        battle::bt_text_table().groups[9].texts.erase(race), battle::bt_text_table().groups[9].lists.erase(race);
    record_race(9, 0, 1, {0, 0, 0});
    record_race(8, 0, 2, {0, 0, 0});
    auto menu = open_list(true);
    ASSERT_TRUE(menu->list);
    std::vector<std::string> values;
    for (int row = 0; row < menu->list->row_count(); ++row)
        if (const auto* data = dynamic_cast<const record_menu_t::data_t*>(row_at(*menu->list, row)))
            values.push_back(std::to_string(data->key_id));
    // The records by race number, then the table's races in table order.
    EXPECT_EQ(values, (std::vector<std::string>{"8", "9", "1", "2", "3", "4", "5"}));
}

// A row whose values cannot be read.
class failing_row_t : public record_menu_t::active_data_t {
public:
    failing_row_t(system_t& system, std::int32_t id) : active_data_t(system, id, record_state::known) { ++live; }
    ~failing_row_t() override { --live; }
    record_values_t values() const override { throw std::runtime_error("no values"); }
    static inline int live = 0;
};

TEST_F(RecordMenu, ARowWhoseTextCannotBeWrittenIsFreed)
{
    open_camp();
    EXPECT_THROW(make_record_row<failing_row_t>(camp(), rat), std::runtime_error);
    EXPECT_EQ(failing_row_t::live, 0);
}

TEST_F(RecordMenu, RowsShowTheirRecordInTheBalloonAndCloseTheListWhenChosen)
{
    open_camp();
    party_and_records();
    camp().balloon_viewer = pre_shared::make_pre_shared<balloon_viewer_t>(camp());
    const auto heading = [this] {
        const auto& parts = camp().balloon_viewer->contents.rbegin()->second.parts;
        return parts.empty() ? std::string()
                             : std::string(static_cast<const balloon_viewer_t::text_part_t&>(*parts.front()).text.view());
    };
    struct case_t {
        std::unique_ptr<record_menu_t::data_t> row;
        const char* heading;
    } cases[] = {
        {make_record_row<record_menu_t::active_data_t>(camp(), rat, record_state::present), "Cave Rat"},
        {make_record_row<record_menu_t::inactive_data_t>(camp(), bat_race, record_state::placeholder, nullptr), "Bats"},
        {make_record_row<record_menu_t::active_data_t>(camp(), newt, record_state::placeholder), "Newt Kin"},
    };
    for (const case_t& c : cases) {
        itemlike_data_t::holders_t holders;
        c.row->on_focus(holders);
        ASSERT_EQ(holders.size(), 1u) << c.heading;
        EXPECT_NE(heading().find(c.heading), std::string::npos) << heading();
        c.row->show_details(holders, 0);
        EXPECT_EQ(holders.size(), 2u);
    }
    auto menu = open_list(true);
    shell.sounds.clear();
    EXPECT_EQ(cases[0].row->choose(*menu, nullptr, input, false), result::close);
    EXPECT_EQ(shell.sounds, std::vector<std::string>{"se001"});
    const auto clone = cases[1].row->clone();
    EXPECT_EQ(clone->count_text().view(), cases[1].row->count_text().view());
    EXPECT_EQ(clone->key(), (row_key_t{}));
}

TEST_F(RecordMenu, TheTopMenuOffersBothListsAndTheBackRow)
{
    open_camp();
    auto top = open_top();
    ASSERT_TRUE(top->list);
    EXPECT_EQ(top->list->title(), "Records");
    EXPECT_EQ(list_rows(*top->list), (std::vector<std::string>{"title Records", "Companions|101", "Races|102", "T58|58"}));
    // The cursor starts on the first row, which explains itself.
    EXPECT_EQ(log, (log_t{"balloon shown", "text 101"}));

    menu_node_t::holders_t holders;
    const any::CAny races(std::int64_t{102});
    top->on_cursor(&races, holders);
    EXPECT_EQ(holders.size(), 1u);
    EXPECT_EQ(log.back(), "text 102");

    const int live = detail::live_node_count();
    for (const std::int64_t value : {101, 102}) {
        shell.sounds.clear();
        input.fresh_input = true;
        menu2::CMenu2Item* item = top->list->grid().GetItem(0, value == 101 ? 0 : 1);
        top->choose(item, any::CAny(value), input, true);
        EXPECT_EQ(shell.sounds, std::vector<std::string>{"se001"}) << value;
        EXPECT_EQ(item->colour, 0xFF40FF80u);
    }
    EXPECT_EQ(detail::live_node_count(), live + 2);

    shell.sounds.clear();
    top->choose(nullptr, any::CAny(std::int64_t{77}), input, true);
    EXPECT_EQ(shell.sounds, std::vector<std::string>{"se003"});

    shell.sounds.clear();
    input.fresh_input = true;
    top->choose(nullptr, any::CAny(std::int64_t{58}), input, true);
    EXPECT_EQ(shell.sounds, std::vector<std::string>{"se002"});
    EXPECT_FALSE(input.fresh_input);
    EXPECT_EQ(top->owner, nullptr) << "the back row closes the menu";
}

TEST_F(RecordMenu, ACampWithoutABalloonOpensTheMenuAndBothLists)
{
    open_camp(false);
    party_and_records();
    ASSERT_FALSE(camp().balloon_viewer);
    auto top = open_top();
    ASSERT_TRUE(top->list);
    EXPECT_FALSE(top->balloon_shown);
    menu_node_t::holders_t holders;
    const any::CAny companions(std::int64_t{101});
    top->on_cursor(&companions, holders);
    EXPECT_TRUE(holders.empty());
    for (const std::int64_t value : {101, 102}) {
        shell.sounds.clear();
        top->choose(top->list->grid().GetItem(0, 0), any::CAny(value), input, true);
        EXPECT_EQ(shell.sounds, std::vector<std::string>{"se001"}) << value;
    }
    auto list = open_list(true);
    ASSERT_TRUE(list->list);
    for (int row = 0; row < list->list->row_count(); ++row)
        if (const itemlike_data_t* data = row_at(*list->list, row)) {
            data->on_focus(holders);
            data->show_details(holders, 0);
        }
    EXPECT_TRUE(holders.empty());
}

} // namespace records
} // namespace orvane::camp::test
