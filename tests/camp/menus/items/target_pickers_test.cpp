// The item pickers an item's use opens, over a fake interface that logs the uses it is asked for.
#include "camp/menus/items/target_picker_fixture.h"

namespace orvane::camp::test {
namespace {

using namespace orvane::test;

TEST_F(TargetPickers, TheSourceIsFoundByItsIdFromTheRememberedSlotOn)
{
    struct case_t {
        const char* name;
        std::vector<data::item_t> inventory;
        picker_source_fields_t source;
        std::optional<std::int32_t> found;
    };
    const auto lens = stack(appraiser, 2);
    const case_t cases[] = {
        {"at the remembered slot", {stack(herb, 1), lens}, {appraiser, 1, nullptr}, 1},
        {"after it", {stack(herb, 1), stack(herb, 1), lens, lens}, {appraiser, 1, nullptr}, 2},
        {"only before it", {lens, stack(herb, 1), stack(herb, 1)}, {appraiser, 2, nullptr}, 0},
        {"gone", {stack(herb, 1)}, {appraiser, 0, nullptr}, std::nullopt},
        {"no source", {lens}, {0, 0, nullptr}, std::nullopt},
        {"at hand", {}, {0, 0, std::make_shared<const data::item_t>(lens)}, -1},
    };
    for (const case_t& c : cases) {
        SCOPED_TRACE(c.name);
        set_inventory(c.inventory);
        EXPECT_EQ(find_source(c.source), c.found);
    }
}

TEST_F(TargetPickers, UseKindsOneThreeFourAndSixHavePickers)
{
    set_inventory({stack(appraiser, 1)});
    open_camp();
    for (const std::int32_t kind : {1, 3, 4, 6})
        EXPECT_NE(make_item_picker(camp(), kind, in_inventory(0)), nullptr) << kind;
    for (const std::int32_t kind : {0, 2, 5, 7})
        EXPECT_EQ(make_item_picker(camp(), kind, in_inventory(0)), nullptr) << kind;
}

TEST_F(TargetPickers, TheAppraisalListOffersTheUnidentifiedItemsUnderTheSourcesName)
{
    set_inventory({stack(appraiser, 3), unidentified(scroll), worn(sword, 0), stack(herb, 1)});
    open_camp();
    const std::shared_ptr<itemlike_menu_t> picker = open_picker(in_inventory(0));
    // The unidentified scroll shows the fixture's empty class name.
    EXPECT_EQ(list_rows(*picker->list),
              (std::vector<std::string>{"title Lens", "{00}lens|-|grey", "{00}|-", "{00}sword|-|grey",
                                        "{00}herb|-|grey", "{00}{00}T58|58"}));
}

TEST_F(TargetPickers, AStackOfLensesIsFoundAgainAfterEachUseUntilItIsGone)
{
    set_inventory({unidentified(scroll), stack(appraiser, 2), unidentified(scroll)});
    open_camp();
    const std::shared_ptr<itemlike_menu_t> picker = open_picker(in_inventory(1));
    EXPECT_EQ(choose(*picker, 0), (std::pair<result_id, log_t>{2, {"use 1 with targets", "se001"}}));
    // The stack moved to the end.
    set_inventory({unidentified(scroll), unidentified(scroll), stack(appraiser, 1)});
    EXPECT_EQ(choose(*picker, 1), (std::pair<result_id, log_t>{2, {"use 2 with targets", "se001"}}));
    set_inventory({unidentified(scroll), unidentified(scroll)});
    EXPECT_EQ(choose(*picker, 0), (std::pair<result_id, log_t>{refused, {"se003"}}));
}

TEST_F(TargetPickers, AnAppraisalAtHandUsesTheItemAtHandAndARefusedUseSoundsSo)
{
    set_inventory({unidentified(scroll)});
    open_camp();
    const std::shared_ptr<itemlike_menu_t> picker =
        open_picker({std::make_shared<const data::item_t>(slot(appraiser)), -1, true});
    EXPECT_EQ(choose(*picker, 0), (std::pair<result_id, log_t>{2, {"use at hand A100001", "se001"}}));
    io->answer = refused;
    EXPECT_EQ(choose(*picker, 0), (std::pair<result_id, log_t>{refused, {"use at hand A100001", "se003"}}));
}

TEST_F(TargetPickers, TheSweetsSkillPicksTheFoodsAndHasTheInterfaceCookOne)
{
    constexpr std::int32_t bread = 0x06300001; // the class the skill cooks
    names[bread] = "bread";
    info::skillinf_t skill{};
    skill.id = 0x10050008;
    battle::bt_text_table().groups[1].texts[skill.id] = string_t("Bake");
    set_inventory({stack(herb, 1), stack(bread, 2), worn(sword, 0)});
    open_camp();
    const std::shared_ptr<itemlike_menu_t> picker = pre_shared::make_pre_shared<itemlike_menu_t>(
        camp(), opener.lock()->path, sweets_picker_maker()(camp(), skill.id, &skill), plain_choice());
    EXPECT_EQ(list_rows(*picker->list), (std::vector<std::string>{"title Bake", "{00}herb|-|grey", "{00}bread|-",
                                                                  "{00}sword|-|grey", "{00}{00}T58|58"}));
    const auto choose_bread = [&](const itemlike_data_t& row) {
        log.clear();
        shell.sounds.clear();
        const result_id result = row.choose(*picker, nullptr, input, false);
        log_t seen = log;
        seen.insert(seen.end(), shell.sounds.begin(), shell.sounds.end());
        return std::pair<result_id, log_t>{result, seen};
    };
    const auto& bread_row = dynamic_cast<const food2sweets_menu_t::data_t&>(
        *any::any_cast<item_row_value_t>(*picker->list->row_data(1))->first);
    EXPECT_EQ(choose_bread(bread_row), (std::pair<result_id, log_t>{2, {"use 10050008 on 1", "se001"}}));
    io->answer = refused;
    EXPECT_EQ(choose_bread(bread_row), (std::pair<result_id, log_t>{refused, {"use 10050008 on 1", "se003"}}));
    // Without the skill's row, or once the slot is gone, nothing is asked.
    food2sweets_menu_t::data_t skillless = bread_row;
    skillless.source_skill = nullptr;
    EXPECT_EQ(choose_bread(skillless), (std::pair<result_id, log_t>{refused, {"se003"}}));
    set_inventory({stack(herb, 1)});
    EXPECT_EQ(choose_bread(bread_row), (std::pair<result_id, log_t>{refused, {"se003"}}));
}

} // namespace
} // namespace orvane::camp::test
