// The extra picker: its targets, the raised level's preview, the two effects, and the target put
// back when the source's use is refused.
#include "camp/menus/items/target_picker_fixture.h"

#include "data/record/game_variables.h"

namespace orvane::camp::test {
namespace {

using namespace orvane::test;

constexpr std::int32_t raiser = 0x0A200002; // use kind 3, raises a weapon by 3 levels
constexpr std::int32_t gilder = 0x0A200003; // use kind 3, gives a weapon modifier 5

class ExtraPicker : public TargetPickers {
protected:
    void SetUp() override
    {
        TargetPickers::SetUp();
        names[raiser] = "raiser";
        names[gilder] = "gilder";
        battle::bt_text_table().groups[1].texts[raiser] = string_t("Raiser");
        data::set_variable(modifier_generator_variable, 7);
    }
    std::shared_ptr<itemlike_menu_t> open_extra(std::int32_t source, std::int32_t index)
    {
        return open_picker({std::make_shared<const data::item_t>(slot(source)), index, false}, 3);
    }
    static const data::item_t& inventory_slot(std::size_t index)
    {
        return data::item_list_t::unpack(data::item_list_id::inventory).slots[index];
    }
};

TEST_F(ExtraPicker, ARaiseOffersTheWeaponsBelowTheCapAndPreviewsTheLevelsTheyWouldGain)
{
    set_inventory({stack(raiser, 2), worn(sword, 0, 98), worn(sword, 0, 99), slot(armour), worn(sword, 0, 5)});
    open_camp();
    const std::shared_ptr<itemlike_menu_t> picker = open_extra(raiser, 0);
    const std::vector<std::string> rows = list_rows(*picker->list);
    ASSERT_EQ(rows.size(), 7u);
    EXPECT_EQ(rows[0], "title Raiser");
    const std::vector<bool> grey = {true, false, true, true, false};
    for (std::size_t row = 0; row < grey.size(); ++row)
        EXPECT_EQ(rows[row + 1].ends_with("|grey"), grey[row]) << rows[row + 1];

    // One level below the cap gains one level, level 5 the whole three: the passives show the
    // raised item (the fixture's member wields no sword, so the status shows no raised copy).
    // At the cap the sword is compared as it is.
    const struct {
        int row;
        log_t shown;
    } previews[] = {
        {1, {"passives 7000001 +1"}},
        {4, {"passives 7000001 +3"}},
        {2, {"can equip 2 replace", "status 7000001 owner 0 level 99 compared change 0", "passives 7000001 +0"}},
    };
    for (const auto& preview : previews) {
        log.clear();
        itemlike_data_t::holders_t shown;
        row_of(*picker, preview.row).on_focus(shown);
        EXPECT_EQ(log, preview.shown) << preview.row;
    }

    EXPECT_EQ(choose(*picker, 1), (std::pair<result_id, log_t>{2, {"use 0 with targets", "se001"}}));
    EXPECT_EQ(inventory_slot(1).level, 99);
}

TEST_F(ExtraPicker, ModifiersAreTriedWithoutChangingTheSlotOrTheVariableAndGivenWhenChosen)
{
    set_inventory({stack(gilder, 1), worn(sword, 0), slot(armour)});
    open_camp();
    const std::shared_ptr<itemlike_menu_t> picker = open_extra(gilder, 0);
    const std::vector<std::string> rows = list_rows(*picker->list);
    // The source has no name text, so the list has no title.
    EXPECT_FALSE(rows[1].ends_with("|grey")) << rows[1];
    EXPECT_TRUE(rows[2].ends_with("|grey")) << rows[2];
    EXPECT_TRUE(same_slot(inventory_slot(1), worn(sword, 0)));
    EXPECT_EQ(inventory_slot(1).appends, worn(sword, 0).appends);

    EXPECT_EQ(choose(*picker, 1), (std::pair<result_id, log_t>{2, {"use 0 with targets", "se001"}}));
    EXPECT_NE(inventory_slot(1).appends, worn(sword, 0).appends);
    EXPECT_EQ(data::get_variable(modifier_generator_variable), 7);
}

// The record answers the inventory uses, as in town: it takes a modifier source but refuses a
// raise from a use-kind-3 item. A refused use leaves the weapon, the source and variable 23.
TEST_F(ExtraPicker, InTownARefusedRaiseLeavesTheWeaponAndTheSourceAsTheyWere)
{
    io->town_uses = true;
    set_inventory({stack(raiser, 2), worn(sword, 0, 1)});
    open_camp();
    std::shared_ptr<itemlike_menu_t> picker = open_extra(raiser, 0);
    EXPECT_EQ(choose(*picker, 1), (std::pair<result_id, log_t>{refused, {"use 0 with targets", "se003"}}));
    EXPECT_TRUE(same_slot(inventory_slot(0), stack(raiser, 2)));
    EXPECT_TRUE(same_slot(inventory_slot(1), worn(sword, 0, 1)));
    EXPECT_EQ(data::get_variable(modifier_generator_variable), 7);

    set_inventory({stack(gilder, 2), worn(sword, 0, 1)});
    picker = open_extra(gilder, 0);
    EXPECT_EQ(choose(*picker, 1).second, (log_t{"use 0 with targets", "se001"}));
    EXPECT_TRUE(same_slot(inventory_slot(0), stack(gilder, 1)));
    EXPECT_NE(inventory_slot(1).appends, worn(sword, 0).appends);
}

TEST_F(ExtraPicker, AtHandARefusedUseLeavesTheWeaponAsItWas)
{
    io->dungeon = true;
    io->answer = refused;
    set_inventory({worn(sword, 0, 1)});
    open_camp();
    const std::shared_ptr<itemlike_menu_t> picker =
        open_picker({std::make_shared<const data::item_t>(slot(raiser)), -1, true}, 3);
    EXPECT_EQ(choose(*picker, 0), (std::pair<result_id, log_t>{refused, {"use at hand A200002", "se003"}}));
    EXPECT_TRUE(same_slot(inventory_slot(0), worn(sword, 0, 1)));

    io->answer = 2;
    EXPECT_EQ(choose(*picker, 0).first, 2);
    EXPECT_EQ(inventory_slot(0).level, 4);
}

} // namespace
} // namespace orvane::camp::test
