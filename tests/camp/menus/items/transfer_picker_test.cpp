// The transfer picker: its targets in and out of the dungeon, the dimmed names, the move to the
// storage with its log line, the storage's and the equipment's refusals, and both lists put back
// when the source's use is refused.
#include "camp/menus/items/target_picker_fixture.h"

#include "camp/menus/items/transfer_picker.h"

namespace orvane::camp::test {
namespace {

using namespace orvane::test;

constexpr std::int32_t sender = 0x0A500001; // use kind 6

class TransferPicker : public TargetPickers {
protected:
    void SetUp() override
    {
        TargetPickers::SetUp();
        names[sender] = "sender";
        battle::bt_text_table().groups[1].texts[sender] = string_t("Sender");
        battle::bt_text_table().groups[1].texts[member] = string_t("Ayla");
        battle::bt_text_group_t& texts = battle::bt_text_table().groups[0];
        texts.texts[255] = string_t("storage full");
        texts.texts[256] = string_t("worn");
        battle::bt_text_table().groups[2].texts[167] = string_t("<unit> sent <item> with <item2>.");
        io->dungeon = true;
        set_storage({}, 5);
    }
    static void set_storage(std::vector<data::item_t> slots, std::int32_t limit)
    {
        data::item_list_t& storage = data::item_list_t::change(data::item_list_id::storage);
        storage.slots = std::move(slots);
        storage.limit = limit;
    }
    std::shared_ptr<itemlike_menu_t> open_transfer(std::int32_t index)
    {
        return open_picker({std::make_shared<const data::item_t>(slot(sender)), index, false}, 6);
    }
    static std::vector<bool> greys(widget::menu::menu_t& list)
    {
        std::vector<bool> grey;
        const std::vector<std::string> rows = list_rows(list);
        for (std::size_t row = 1; row + 1 < rows.size(); ++row)
            grey.push_back(rows[row].ends_with("|grey"));
        return grey;
    }
    static std::string lists()
    {
        return describe(data::item_list_t::unpack(data::item_list_id::inventory).slots) + " / " +
               describe(data::item_list_t::unpack(data::item_list_id::storage).slots);
    }
    static constexpr char line[] = "log [80ffff]Ayla[] sent [ffff40]herb[] with [ffff40]Sender[].";
};

TEST_F(TransferPicker, DimmingHalvesEveryHexDigitOfAColourTagAndLeavesOtherBrackets)
{
    const std::pair<std::u16string, std::u16string> cases[] = {
        {u"[ffff40]herb[]", u"[888820]herb[]"},
        {u"[FFfF41]x", u"[888821]x"},
        {u"[]", u"[]"},
        {u"[zz]no[12g]", u"[zz]no[12g]"},
        {u"[ff", u"[ff"},
        {u"[[ff]]", u"[[88]]"},
        {u"a[9]b[e]", u"a[5]b[7]"},
    };
    for (const auto& [text, dimmed] : cases)
        EXPECT_EQ(dim_colour_tags(text), dimmed);
}

TEST_F(TransferPicker, InTheDungeonTheItemsTheStorageTakesCanBeChosen)
{
    data::item_t cursed = worn(sword, member);
    cursed.flags |= data::item_cursed;
    names[sword] = "[f0]sw[]"; // short names keep their tags whole
    set_inventory({stack(sender, 3), stack(herb, 1), unidentified(scroll), cursed, worn(armour, member)});
    open_camp();
    std::shared_ptr<itemlike_menu_t> picker = open_transfer(0);
    EXPECT_EQ(list_rows(*picker->list)[0], "title Sender");
    // The own stack of three may send one of its units; the cursed sword's name is dimmed.
    EXPECT_EQ(greys(*picker->list), (std::vector<bool>{false, false, true, true, false}));
    EXPECT_NE(list_rows(*picker->list)[4].find("[80]sw[]"), std::string::npos) << list_rows(*picker->list)[4];

    set_inventory({stack(sender, 1), stack(herb, 1)});
    picker = open_transfer(0);
    EXPECT_EQ(greys(*picker->list), (std::vector<bool>{true, false}));
    // A full storage still offers the items (the choice then says so).
    set_storage({stack(potion, 1)}, 1);
    picker = open_transfer(0);
    EXPECT_EQ(greys(*picker->list), (std::vector<bool>{true, false}));

    io->dungeon = false;
    picker = open_transfer(0);
    EXPECT_EQ(greys(*picker->list), (std::vector<bool>{true, true}));
}

TEST_F(TransferPicker, TheItemGoesToTheStorageAndTheSourceIsUsedAtItsShiftedSlot)
{
    set_inventory({stack(herb, 1), stack(sender, 2)});
    open_camp();
    std::shared_ptr<itemlike_menu_t> picker = open_transfer(1);
    EXPECT_EQ(choose(*picker, 0), (std::pair<result_id, log_t>{2, {"use 0 with targets", line, "se001"}}));
    EXPECT_EQ(lists(), describe({stack(sender, 2)}) + " / " + describe({stack(herb, 1)}));

    // One unit of the source's own stack goes; the stack stays where it was.
    set_inventory({stack(sender, 3), stack(herb, 1)});
    picker = open_transfer(0);
    EXPECT_EQ(choose(*picker, 0).second[0], "use 0 with targets");
    EXPECT_EQ(lists(), describe({stack(sender, 2), stack(herb, 1)}) + " / " +
                           describe({stack(herb, 1), stack(sender, 1)}));
}

TEST_F(TransferPicker, AFullStorageClosesTheCampAndAWornCursedItemIsRefusedWithTheirNotices)
{
    data::item_t cursed = worn(sword, member);
    cursed.flags |= data::item_cursed;
    set_inventory({stack(sender, 1), stack(herb, 1), cursed});
    set_storage({stack(potion, 1)}, 1);
    open_camp();
    const std::shared_ptr<itemlike_menu_t> picker = open_transfer(0);
    EXPECT_EQ(choose(*picker, 1), (std::pair<result_id, log_t>{turn_started, {"notice storage full", "se001"}}));
    EXPECT_EQ(choose(*picker, 2), (std::pair<result_id, log_t>{refused, {"notice worn", "se003"}}));
    EXPECT_EQ(lists(), describe({stack(sender, 1), stack(herb, 1), cursed}) + " / " + describe({stack(potion, 1)}));
}

TEST_F(TransferPicker, ARefusedUsePutsBothListsBackAndLogsNothing)
{
    io->answer = refused;
    set_inventory({stack(herb, 2), stack(sender, 1)});
    open_camp();
    std::shared_ptr<itemlike_menu_t> picker = open_transfer(1);
    EXPECT_EQ(choose(*picker, 0), (std::pair<result_id, log_t>{refused, {"use 1 with targets", "se003"}}));
    EXPECT_EQ(lists(), describe({stack(herb, 2), stack(sender, 1)}) + " / ");

    picker = open_picker({std::make_shared<const data::item_t>(slot(sender)), -1, true}, 6);
    EXPECT_EQ(choose(*picker, 0), (std::pair<result_id, log_t>{refused, {"use at hand A500001", "se003"}}));
    EXPECT_EQ(lists(), describe({stack(herb, 2), stack(sender, 1)}) + " / ");
}

} // namespace
} // namespace orvane::camp::test
