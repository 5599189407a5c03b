// The item rows and the packed item plugins over a fake party-state interface.
#include "camp/menus/items/item_menu_fixture.h"

#include "camp/menus/items/item_rows.h"
#include "camp/menus/lists/itemlike_menu.h"

namespace orvane::camp::test {
namespace {

using namespace orvane::test;

// A row of the base class that changes the detail mode to its own (0: keeps it), as the item
// target menus do.
template <class Base>
class test_row_t : public Base {
public:
    template <class... Args>
    explicit test_row_t(int mode, Args&&... args) : Base(std::forward<Args>(args)...), mode(mode)
    {
    }
    bool selectable() const override { return true; }
    void on_focus(itemlike_data_t::holders_t&) const override {}
    void detail_mode(int& asked) const override
    {
        if (mode != 0)
            asked = mode;
    }
    result_id choose(itemlike_menu_t&, menu2::CMenu2Item*, const inputter::state_t&, bool) const override { return 0; }
    std::unique_ptr<itemlike_data_t> clone() const override { return std::make_unique<test_row_t>(*this); }
    int mode;
};
using row_t = test_row_t<item_data_t>;
using held_row_t = test_row_t<belongings_item_data_t>;

TEST_F(ItemMenus, RowNamesCarryTheWearersIconAndCountsShowOnlyForStacks)
{
    struct case_t {
        const char* name;
        data::item_t slot;
        std::string shown;
        std::string count;
    };
    data::item_t missing;
    missing.id = 0x0C000001;
    missing.owner_or_count = 2;
    const case_t cases[] = {
        {"a stack", stack(herb, 3), "{00}herb", "x3"},
        {"one of a stackable item", stack(herb, 1), "{00}herb", "x1"},
        {"a single item", stack(second_of_g1, 1), "{00}gem", ""},
        {"an unworn weapon", worn(sword, 0), "{00}sword", ""},
        {"a weapon worn by member 10", worn(sword, member), "{05}sword", ""},
        {"a weapon worn by member 20", worn(sword, other_member), "{07}sword", ""},
        {"a wearer without an image row", worn(sword, 30), "{00}sword", ""},
        {"a slot without a table row", missing, "{00}0C000001", "x2"},
    };
    open_camp();
    for (const case_t& c : cases) {
        SCOPED_TRACE(c.name);
        const row_t row(0, camp(), c.slot);
        EXPECT_EQ(row.name().view(), c.shown);
        EXPECT_EQ(row.count_text().view(), c.count);
    }
    EXPECT_EQ(row_t(0, camp(), worn(sword, member, 4)).key(), (row_key_t{std::uint32_t(sword), 4u}));
    EXPECT_EQ(row_t(0, camp(), stack(herb, 3)).key(), (row_key_t{std::uint32_t(herb), 0u}));
}

TEST_F(ItemMenus, OnlyIdentifiedItemsOfTheUsableAndEquipmentKindsMayBeRegistered)
{
    open_camp();
    EXPECT_TRUE(row_t(0, camp(), stack(herb, 1)).registerable());
    EXPECT_TRUE(row_t(0, camp(), worn(sword, 0)).registerable());
    EXPECT_FALSE(row_t(0, camp(), unidentified(herb)).registerable());
    EXPECT_FALSE(row_t(0, camp(), slot(scroll, 0)).registerable());
    EXPECT_FALSE(row_t(0, camp(), data::item_t{}).registerable());
}

TEST_F(ItemMenus, DetailsShowSkillPreviewsTheLevelRaiseTheEquipmentComparisonAndThePassives)
{
    struct case_t {
        const char* name;
        std::vector<data::item_t> inventory;
        data::item_t shown;
        int mode;
        bool equippable;
        log_t expected;
    };
    const case_t cases[] = {
        {"usable goods preview the first item action with their own skill",
         {},
         stack(herb, 1),
         0,
         true,
         {"preview 10000020 with 6000001", "passives 6000001 +0"}},
        {"an unidentified item shows its passives only", {}, unidentified(herb), 0, true, {"passives 6000001 +0"}},
        {"other goods preview their own skill and raise the worn weapon",
         {worn(sword, member, 2)},
         stack(whetstone, 1),
         0,
         true,
         {"preview A200001", "status 7000001 owner 0 level 5 compared change 3", "passives A200001 +0"}},
        {"the raise is clamped to the highest level",
         {worn(sword, member, 98)},
         stack(whetstone, 1),
         0,
         true,
         {"preview A200001", "status 7000001 owner 0 level 99 compared change 1", "passives A200001 +0"}},
        {"a raise that changes nothing shows nothing",
         {worn(sword, member, 99)},
         stack(whetstone, 1),
         0,
         true,
         {"preview A200001", "passives A200001 +0"}},
        {"nothing to raise when another member wears the weapon",
         {worn(sword, other_member, 2)},
         stack(whetstone, 1),
         0,
         true,
         {"preview A200001", "passives A200001 +0"}},
        {"equipment that is not held compares itself by its own equip check",
         {},
         worn(armour, 0),
         0,
         true,
         {"status 8000001 owner 0 level 0 compared change 0", "passives 8000001 +0"}},
        {"mode 2 shows no part for a row that is not held", {}, worn(armour, 0), 2, true, {"passives 8000001 +0"}},
        {"a negative mode previews the item raised, with its passives at that offset only",
         {},
         worn(armour, 0, 3),
         -2,
         true,
         {"status 8000001 owner 0 level 5 compared change 0", "passives 8000001 +2"}},
        {"at the highest level a negative mode compares as mode 1",
         {},
         worn(armour, 0, 99),
         -2,
         true,
         {"status 8000001 owner 0 level 99 compared change 0", "passives 8000001 +0"}},
    };
    open_camp();
    for (const case_t& c : cases) {
        SCOPED_TRACE(c.name);
        set_inventory(c.inventory);
        io->equippable = c.equippable;
        log.clear();
        itemlike_data_t::holders_t holders;
        row_t(c.mode, camp(), c.shown).show_details(holders, 3);
        EXPECT_EQ(log, c.expected);
        EXPECT_EQ(holders.size(), c.expected.size());
    }
}

TEST_F(ItemMenus, HeldRowsResolveMode3ByWhetherTheCurrentMemberWearsTheSlot)
{
    open_camp();
    set_inventory({worn(armour, member), worn(armour, other_member)});
    for (const std::int32_t index : {0, 1}) {
        const held_row_t row(0, camp(), data::item_list_t::unpack(data::item_list_id::inventory).slots[index],
                                         data::item_list_id::inventory, index);
        for (const bool equippable : {true, false}) {
            SCOPED_TRACE(std::to_string(index) + (equippable ? " equippable" : ""));
            io->equippable = equippable;
            log.clear();
            itemlike_data_t::holders_t holders;
            row.show_details(holders, 3);
            log_t expected;
            if (index == 0)
                expected = {"status 8000001 owner 10 level 0 change 0"};
            else
                expected = equippable ? log_t{"can equip 1 replace", "status 8000001 owner 20 level 0 compared change 0"}
                                      : log_t{"can equip 1 replace"};
            expected.push_back("passives 8000001 +0");
            EXPECT_EQ(log, expected);
        }
    }
}

TEST_F(ItemMenus, WithoutViewersOnlyTheSkillPreviewsShow)
{
    open_camp(false);
    set_inventory({worn(sword, member, 2)});
    itemlike_data_t::holders_t holders;
    row_t(0, camp(), stack(whetstone, 1)).show_details(holders, 3);
    row_t(0, camp(), worn(armour, 0)).show_details(holders, 3);
    EXPECT_EQ(log, log_t{"preview A200001"});
}

// The inventory as rows that remember their slot.
class inventory_plugin_t : public belongings_plugin_t {
public:
    using belongings_plugin_t::belongings_plugin_t;
    string_t title() override { return string_t("Bag"); }
    std::unique_ptr<itemlike_data_t> make_row(const data::item_t& slot, std::int32_t index) override
    {
        made.push_back(index);
        return std::make_unique<row_t>(0, *system, slot);
    }
    std::vector<std::int32_t> made;
};

TEST_F(ItemMenus, PackedPluginsListTheRecordInOrderAndSortItInTheirModes)
{
    open_camp();
    set_inventory({stack(herb, 1), worn(sword, other_member), stack(potion, 2)});
    auto made = std::make_unique<inventory_plugin_t>(camp());
    EXPECT_EQ(log, log_t{"refresh identification"});
    inventory_plugin_t& plugin = *made;
    EXPECT_EQ(plugin.sort_modes(), (std::vector<text_id>{124, 127, 132, 133, 134, 135, 136, 137, 138, 139, 140, 141,
                                                         142, 143, 144, 145, 146, 147, 148}));
    EXPECT_EQ(plugin.command_prefix(), "{00}{00}");
    EXPECT_TRUE(plugin.digit_keys_register());
    EXPECT_EQ(plugin.item_list(), &data::item_list_t::change(data::item_list_id::inventory));

    auto menu = pre_shared::make_pre_shared<itemlike_menu_t>(camp(), opener.lock()->path, std::move(made),
                                                            plain_choice());
    EXPECT_EQ(plugin.made, (std::vector<std::int32_t>{0, 1, 2}));
    const std::vector<std::string> before = list_rows(*menu->list);

    plugin.made.clear();
    plugin.sort_by(124);
    const std::vector<data::item_t>& sorted = data::item_list_t::unpack(data::item_list_id::inventory).slots;
    ASSERT_EQ(sorted.size(), 3u);
    EXPECT_EQ(sorted[0].id, sword);
    EXPECT_EQ(sorted[1].id, potion);
    menu->rebuild();
    const std::vector<std::string> after = list_rows(*menu->list);
    EXPECT_NE(before, after);
    EXPECT_NE(std::find(after.begin(), after.end(), "{07}sword|-"), after.end());
}

} // namespace
} // namespace orvane::camp::test
