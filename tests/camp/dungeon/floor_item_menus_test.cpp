// The belongings and the menu for the thing at hand over the dungeon's party-state interface:
// what they offer and what their commands do to the inventory and the floor.
#include "camp_fixture.h"
#include "camp_io_fixture.h"

#include "camp/menus/items/belongings_menu.h"
#include "camp/menus/command/command_services.h"
#include "camp/menus/items/item_rows.h"
#include "camp/menus/lists/itemlike_menu.h"
#include "camp/menus/items/lower_menu.h"
#include "core/fake_ports.h"

namespace orvane::camp::test {
namespace {

using orvane::test::herb_row;
using orvane::test::shield_row;

class saves_t : public command_services_t {
public:
    saves_t() { install_command_services(this); }
    ~saves_t() override { install_command_services(nullptr); }
    void save_now() override { ++count; }
    int count = 0;
};

class FloorItemMenus : public orvane::test::CampIoTest {
protected:
    void SetUp() override
    {
        CampIoTest::SetUp();
        std::map<std::int32_t, std::string> commands;
        for (const int id : {48, 58, 66, 109, 110, 111, 112, 113, 114, 115, 116, 117})
            commands[id] = "T" + std::to_string(id);
        use_texts(0, commands);
        auto facility = std::make_shared<fake_facility_t>([this](system_t& system) {
            auto command = pre_shared::make_pre_shared<fake_menu_t>(system, node_path_t{}, 3, true);
            opener = pre_shared::make_pre_shared<fake_menu_t>(system, command->path, 4);
        });
        ASSERT_EQ(open_camp_process(io, facility), 1);
        input.fresh_input = true;
    }
    void TearDown() override
    {
        if (camp_holder().body)
            camp_holder().body->Release();
        CampIoTest::TearDown();
    }

    std::shared_ptr<itemlike_menu_t> open_belongings()
    {
        return pre_shared::make_pre_shared<itemlike_menu_t>(
            *running_camp(), opener.lock()->path,
            std::make_unique<belongings_menu_t::plugin_t>(*running_camp(), 48), plain_choice());
    }
    std::shared_ptr<belongings_menu_t> open_actions(const std::shared_ptr<itemlike_menu_t>& list, std::int32_t index)
    {
        const belongings_menu_t::data_t row(*running_camp(), held().slots[std::size_t(index)], index);
        return pre_shared::make_pre_shared<belongings_menu_t>(*running_camp(), list->path, row, 0);
    }
    static std::vector<std::int64_t> values(widget::menu::menu_t& list)
    {
        std::vector<std::int64_t> shown;
        for (int row = 0; row < list.row_count(); ++row)
            if (const any::CAny* value = list.row_data(row))
                shown.push_back(value->integer());
        return shown;
    }

    std::weak_ptr<fake_menu_t> opener;
    inputter::state_t input;
    orvane::test::fake_shell_port shell;
    saves_t saves;
};

TEST_F(FloorItemMenus, GoodsOfKind6AreActedWithOrPutDownBesideThePlayer)
{
    inventory().insert(item_of(herb_row, 2));
    const auto list = open_belongings();
    const auto actions = open_actions(list, 0);
    const std::vector<std::int64_t> offered = values(*actions->list);
    ASSERT_GE(offered.size(), 5u);
    EXPECT_EQ(std::vector<std::int64_t>(offered.begin(), offered.begin() + 3), (std::vector<std::int64_t>{-112, -114, -113}));
    EXPECT_EQ(offered[3], 115);
    EXPECT_EQ(offered.back(), 58);

    shell.sounds.clear();
    actions->choose(nullptr, any::CAny(std::int64_t{115}), input, false);
    EXPECT_TRUE(held().slots.empty());
    const std::vector<data::item_t> around = items_at({2, 1});
    const std::vector<data::item_t> below = items_at({1, 2});
    EXPECT_EQ(around.size() + below.size() + items_at({1, 1}).size(), 1u);
    // The floor played the put-down's own sound; the menu none.
    EXPECT_TRUE(shell.sounds.empty());
    EXPECT_EQ(saves.count, 1);
    EXPECT_EQ(actions->owner, nullptr);
}

TEST_F(FloorItemMenus, EquipmentIsPutOnAndTakenOffByTheCurrentMember)
{
    inventory().insert(item_of(shield_row));
    const auto list = open_belongings();
    auto actions = open_actions(list, 0);
    EXPECT_EQ(values(*actions->list).front(), 110);
    actions->choose(nullptr, any::CAny(std::int64_t{110}), input, false);
    EXPECT_EQ(held().slots[0].owner(), 10);
    EXPECT_EQ(saves.count, 1);

    actions = open_actions(list, 0);
    EXPECT_EQ(values(*actions->list).front(), 111);
    actions->choose(nullptr, any::CAny(std::int64_t{111}), input, false);
    EXPECT_EQ(held().slots[0].owner(), 0);
    EXPECT_EQ(saves.count, 2);
}

TEST_F(FloorItemMenus, TheItemUnderfootIsPickedUpFromTheLowerMenu)
{
    lay(item_of(herb_row, 3));
    const underfoot_t at_hand = io->underfoot();
    ASSERT_EQ(at_hand.items.size(), 1u);
    auto menu = pre_shared::make_pre_shared<lower_menu_t>(*running_camp(), opener.lock()->path, at_hand);
    EXPECT_EQ(menu->list->title(), item_display_name(at_hand.items[0], data::long_name_format));
    const std::vector<std::int64_t> offered = values(*menu->list);
    EXPECT_NE(std::find(offered.begin(), offered.end(), 116), offered.end());
    menu->choose(nullptr, any::CAny(std::int64_t{116}), input, false);
    ASSERT_EQ(held().slots.size(), 1u);
    EXPECT_EQ(held().slots[0].count(), 3);
    EXPECT_TRUE(items_at({1, 1}).empty());
    EXPECT_EQ(saves.count, 1);
    EXPECT_EQ(menu->owner, nullptr);
}

} // namespace
} // namespace orvane::camp::test
