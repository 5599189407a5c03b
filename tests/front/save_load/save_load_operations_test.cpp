// Copying, moving and deleting saves in the save and load menus, against the save files of a
// temporary write folder: the operations menu's states with their questions, the Delete key,
// and slots dragged with a scripted mouse.
#include "front/save_load/save_load_fixture.h"

#include "data/saves/save_store.h"
#include "platform/dinput/input_devices.h"
#include "platform/win/message_box.h"
#include "ui/menu2/grid_menu.h"

namespace orvane::test {
namespace {

class SaveOperations : public SaveLoadMenu {
protected:
    void TearDown() override
    {
        platform::dinput::set_pointer_position(0, 0);
        SaveLoadMenu::TearDown();
    }

    // A save whose title (UTF-8) tells it apart.
    static void save(int slot, const char* title)
    {
        data::save_image_t image;
        image.header.title = cp(title);
        image.header.time_stamp = 133'000'000'000'000'000ull + std::uint64_t(slot);
        image.header.label = "top";
        image.sections.push_back({data::record_section_tag, {'r'}});
        ASSERT_TRUE(data::write_save_file(slot, image));
    }

    // The slot's title as the save files hold it (UTF-8), "-" for an empty slot.
    static std::string title_of(int slot)
    {
        data::save_image_t image;
        data::save_read_t status;
        if (!data::read_save_file(slot, image, status))
            return "-";
        return platform::text::cp932_to_utf8(image.header.title);
    }

    front::save_load_menu_t& open_menu(bool save = false)
    {
        EXPECT_TRUE(save ? front::open_save_menu(false, 0) : front::open_load_menu(false));
        front::save_load_menu_t& menu = front_menu();
        menu.show_page(0);
        sounds.sounds.clear();
        return menu;
    }

    // Decides the slot's cell on its page.
    static void pick(front::save_load_menu_t& menu, int slot)
    {
        menu2::CMenu2& grid = menu.show_page(slot / 10);
        decide(grid, slot % 10 / 5, slot % 5);
    }

    static void choose_operation(front::save_load_menu_t& menu, int operation)
    {
        decide(menu.operation_menu(), 0, operation - 1);
    }

    // One frame of the menu with the mouse's left button and the pointer (client pixels) as
    // given, and the keys held.
    void frame(front::save_load_menu_t& menu, bool left, menu2::point_t at, std::vector<std::uint8_t> held = {})
    {
        input->prevMouse = input->mouse;
        input->mouse.rgbButtons[0] = left ? 0x80 : 0;
        input->prevKeys = input->keys;
        input->keys.fill(0);
        for (const std::uint8_t key : held)
            input->keys[key] = 0x80;
        platform::dinput::set_pointer_position(int(at.x), int(at.y));
        menu.menu().Advance(0);
    }

    // A place inside the slot's cell of the shown page, in client pixels, from its top left.
    static menu2::point_t in_cell(front::save_load_menu_t& menu, int slot, float dx, float dy)
    {
        menu2::CMenu2& grid = *menu.page_grid(menu.current_page());
        const menu2::frect_t cell = menu2::placement_t::layout().apply(grid.CellRect(slot % 10 / 5, slot % 5));
        return {cell.left + dx, cell.top + dy};
    }
    static menu2::point_t centre(front::save_load_menu_t& menu, int slot) { return in_cell(menu, slot, 100, 30); }

    // Presses on the slot, moves 20 pixels within its cell, then to the point and lets go there.
    void drag(front::save_load_menu_t& menu, int slot, menu2::point_t to, std::vector<std::uint8_t> held = {})
    {
        const menu2::point_t from = centre(menu, slot);
        frame(menu, true, from, held);
        frame(menu, true, {from.x + 20, from.y}, held);
        ASSERT_EQ(menu.dragged_slot(), slot);
        frame(menu, true, to, held);
        frame(menu, false, to, held);
        EXPECT_EQ(menu.dragged_slot(), -1);
    }
};

TEST_F(SaveOperations, CopyingAsksBeforeOverwritingAndEndsReadyForTheNextCopy)
{
    save(3, "三の章");
    save(6, "六の章");
    front::save_load_menu_t& menu = open_menu();

    choose_operation(menu, 1);
    EXPECT_EQ(menu.operation(), 1);
    EXPECT_EQ(menu.prompt(), cp("コピーするデータを選んでください"));
    EXPECT_EQ(menu.operation_menu().GetItem(0, 0)->colour, 0xFF7FF4FFu);
    EXPECT_FALSE(menu.slot_view(4)->selectable) << "an empty slot is no source";
    pick(menu, 3);
    EXPECT_EQ(menu.operation(), 4);
    EXPECT_EQ(menu.source_slot(), 3);
    EXPECT_EQ(menu.prompt(), cp("コピー先を選んでください"));
    EXPECT_EQ(menu.operation_menu().GetItem(0, 0)->colour, 0xFF7FF4FFu) << "the copy stays lit";
    EXPECT_TRUE(menu.slot_view(4)->selectable);

    // Onto an empty slot: at once.
    pick(menu, 4);
    EXPECT_TRUE(answer_boxes().empty());
    EXPECT_EQ(title_of(4), "三の章");
    EXPECT_EQ(menu.operation(), 1);
    EXPECT_EQ(menu.slot_view(4)->texts[front::slot_element_title].text, cp("三の章")) << "the page is read again";
    EXPECT_EQ(sounds.sounds, (std::vector<std::string>{"se001", "se001", "se001"}));

    // Onto a used slot: the question; No keeps both and the target may be picked again.
    pick(menu, 3);
    sounds.sounds.clear();
    pick(menu, 6);
    EXPECT_EQ(menu.pending_slot(), 6);
    EXPECT_EQ(answer_boxes({IDNO}),
              std::vector<std::string>{cp("004『三の章』を/007『六の章』に/上書きコピーします。よろしいですか？ [2]")});
    EXPECT_EQ(title_of(6), "六の章");
    EXPECT_EQ(menu.operation(), 4);
    EXPECT_EQ(menu.pending_slot(), -1);
    EXPECT_EQ(sounds.sounds, (std::vector<std::string>{"se001", "se002"}));
    pick(menu, 6);
    answer_boxes({IDYES});
    EXPECT_EQ(title_of(6), "三の章");
    EXPECT_EQ(menu.operation(), 1);

    // Picking the source again ends the copy; a target above the player's slots is refused.
    const std::pair<int, const char*> ends[] = {{3, "se001"}, {103, "se003"}};
    for (const auto& [target, sound] : ends) {
        pick(menu, 3);
        sounds.sounds.clear();
        menu.confirm_operation(target, -1);
        EXPECT_EQ(menu.operation(), 0);
        EXPECT_EQ(menu.source_slot(), -1);
        EXPECT_EQ(sounds.sounds, std::vector<std::string>{sound});
        choose_operation(menu, 1);
    }
}

TEST_F(SaveOperations, AFailingCopyKeepsTheTargetAndWaitsForAnother)
{
    save(2, "二の章");
    use_slot(5, "消えた章"); // listed, but its file is gone
    front::save_load_menu_t& menu = open_menu();
    choose_operation(menu, 1);
    pick(menu, 5);
    sounds.sounds.clear();
    pick(menu, 2);
    answer_boxes({IDYES});
    EXPECT_EQ(title_of(2), "二の章");
    EXPECT_EQ(menu.operation(), 4);
    EXPECT_EQ(menu.source_slot(), 5);
    EXPECT_EQ(sounds.sounds, (std::vector<std::string>{"se001", "se003"}));
    std::vector<std::string> files; // nothing half written beside the target
    for (const auto& entry : std::filesystem::directory_iterator(write_folder() / "save"))
        files.push_back(entry.path().filename().string());
    EXPECT_EQ(files, std::vector<std::string>{"save002.dat"});
}

TEST_F(SaveOperations, MovingExchangesTwoSlotsWithoutAQuestion)
{
    save(1, "一の章");
    save(8, "八の章");
    front::save_load_menu_t& menu = open_menu();
    choose_operation(menu, 2);
    EXPECT_EQ(menu.prompt(), cp("移動するデータを選んでください"));
    pick(menu, 1);
    EXPECT_EQ(menu.operation(), 5);
    EXPECT_EQ(menu.prompt(), cp("移動先を選んでください"));
    EXPECT_EQ(menu.operation_menu().GetItem(0, 1)->colour, 0xFF7FF4FFu);
    pick(menu, 8);
    EXPECT_TRUE(answer_boxes().empty());
    EXPECT_EQ(title_of(1), "八の章");
    EXPECT_EQ(title_of(8), "一の章");
    EXPECT_EQ(menu.operation(), 2);
    pick(menu, 8);
    pick(menu, 9); // onto an empty slot: the save moves
    EXPECT_EQ(title_of(8), "-");
    EXPECT_EQ(title_of(9), "一の章");
    EXPECT_EQ(sounds.sounds, (std::vector<std::string>(5, "se001")));
}

TEST_F(SaveOperations, DeletingAsksAndTheInterruptSaveStays)
{
    save(4, "四の章");
    save(110, "中断の章");
    front::save_load_menu_t& menu = open_menu();
    choose_operation(menu, 3);
    EXPECT_EQ(menu.prompt(), cp("削除するデータを選んでください"));
    pick(menu, 4);
    EXPECT_EQ(menu.pending_slot(), 4);
    EXPECT_EQ(answer_boxes({IDNO}), std::vector<std::string>{cp("005『四の章』を/削除します。よろしいですか？ [2]")});
    EXPECT_EQ(title_of(4), "四の章");
    EXPECT_EQ(menu.operation(), 3);
    EXPECT_EQ(menu.pending_slot(), -1);
    pick(menu, 4);
    answer_boxes({IDYES});
    EXPECT_EQ(title_of(4), "-");
    EXPECT_FALSE(menu.slot_view(4)->used);
    EXPECT_EQ(menu.operation(), 3);
    EXPECT_EQ(sounds.sounds, (std::vector<std::string>{"se001", "se001", "se002", "se001", "se001"}));

    // The Delete key on the interrupt save asks too; the save code keeps it.
    choose_operation(menu, 3); // back to no operation
    menu.show_page(11).SetCursor(0, 0);
    menu2::CWidgets::GetInstance().Resort(*menu.page_grid(11));
    sounds.sounds.clear();
    press(menu, DIK_DELETE);
    EXPECT_EQ(answer_boxes({IDYES}), std::vector<std::string>{cp("111『中断の章』を/削除します。よろしいですか？ [2]")});
    EXPECT_EQ(title_of(110), "中断の章");
    EXPECT_EQ(menu.operation(), 0);
    EXPECT_EQ(sounds.sounds, (std::vector<std::string>{"se001", "se003"}));

    // On an empty slot the key is refused.
    menu.page_grid(11)->SetCursor(0, 1);
    sounds.sounds.clear();
    press(menu, DIK_DELETE);
    EXPECT_TRUE(answer_boxes().empty());
    EXPECT_EQ(sounds.sounds, std::vector<std::string>{"se003"});
}

TEST_F(SaveOperations, TheDeleteKeyReturnsToTheOperationItInterrupted)
{
    save(2, "二の章");
    save(3, "三の章");
    front::save_load_menu_t& menu = open_menu();
    choose_operation(menu, 1);
    pick(menu, 3); // copy: pick the target
    menu.page_grid(0)->SetCursor(0, 2);
    menu2::CWidgets::GetInstance().Resort(*menu.page_grid(0));
    press(menu, DIK_DELETE);
    EXPECT_EQ(menu.operation(), 3);
    answer_boxes({IDNO});
    EXPECT_EQ(menu.operation(), 1) << "back to the copy's first step";
    EXPECT_EQ(menu.page_grid(0)->GetCursor(), (menu2::GridT{0, 2})) << "the rebuilt page keeps the cursor";
    EXPECT_TRUE(menu.page_grid(0)->IsActive());
    EXPECT_EQ(title_of(2), "二の章");
}

TEST_F(SaveOperations, CancelStepsBackOneState)
{
    const std::pair<int, int> steps[] = {{1, 0}, {2, 0}, {3, 0}, {4, 1}, {5, 2}};
    save(2, "二の章");
    front::save_load_menu_t& menu = open_menu();
    for (const auto& [from, to] : steps) {
        SCOPED_TRACE(from);
        menu.set_operation(from, false, from >= 4 ? 2 : -1);
        sounds.sounds.clear();
        menu.page_grid(0)->Input(menu2::input_cancel);
        EXPECT_EQ(menu.operation(), to);
        EXPECT_EQ(menu.source_slot(), -1);
        EXPECT_EQ(sounds.sounds, std::vector<std::string>{"se002"});
        EXPECT_TRUE(front::is_save_load_menu_open());
    }
    // The active operation's own item ends it too.
    choose_operation(menu, 3);
    choose_operation(menu, 3);
    EXPECT_EQ(menu.operation(), 0);
}

TEST_F(SaveOperations, DraggingASaveOntoAUsedSlotExchangesThem)
{
    save(5, "五の章");
    save(7, "七の章");
    front::save_load_menu_t& menu = open_menu();
    const menu2::point_t from = centre(menu, 5);
    frame(menu, true, from);
    frame(menu, true, {from.x + 10, from.y + 10});
    EXPECT_EQ(menu.dragged_slot(), -1) << "not 16 pixels yet";
    frame(menu, true, {from.x + 12, from.y + 12});
    EXPECT_EQ(menu.dragged_slot(), 5);
    EXPECT_EQ(menu.operation(), 5);
    EXPECT_FALSE(menu.mode_menu().IsEnabled());
    EXPECT_FALSE(menu.operation_menu().IsEnabled());
    frame(menu, true, centre(menu, 7));
    frame(menu, false, centre(menu, 7));
    EXPECT_TRUE(answer_boxes().empty());
    EXPECT_EQ(title_of(5), "七の章");
    EXPECT_EQ(title_of(7), "五の章");
    EXPECT_EQ(menu.operation(), 0);
    EXPECT_TRUE(menu.mode_menu().IsEnabled());
    EXPECT_TRUE(menu.operation_menu().IsEnabled());
    EXPECT_EQ(sounds.sounds, std::vector<std::string>{"se001"});
}

TEST_F(SaveOperations, DragsCopyOrExchangeByTheSlotAndTheKeysHeld)
{
    struct drag_case {
        const char* name;
        int slot;
        std::vector<std::uint8_t> held;
        int target_operation; // while dragging
        const char* target_title;
        const char* source_title;
        const char* sound;
    };
    const drag_case cases[] = {
        {"an automatic save is copied", 103, {}, 4, "自動の章", "自動の章", "se001"},
        {"with Shift it would be exchanged, which is refused", 103, {DIK_LSHIFT}, 5, "-", "自動の章", "se003"},
        {"with Ctrl a player's save is copied", 2, {DIK_RCONTROL}, 4, "二の章", "二の章", "se001"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        save(2, "二の章");
        save(103, "自動の章");
        data::delete_slot(9);
        front::save_load_menu_t& menu = open_menu();
        menu.show_page(c.slot / 10);
        const menu2::point_t from = centre(menu, c.slot);
        frame(menu, true, from, c.held);
        frame(menu, true, {from.x + 20, from.y}, c.held);
        ASSERT_EQ(menu.dragged_slot(), c.slot);
        menu.show_page(0); // page keys work while dragging
        frame(menu, true, centre(menu, 9), c.held);
        EXPECT_EQ(menu.operation(), c.target_operation);
        frame(menu, false, centre(menu, 9), c.held);
        EXPECT_TRUE(answer_boxes().empty());
        EXPECT_EQ(title_of(9), c.target_title);
        EXPECT_EQ(title_of(c.slot), c.source_title);
        EXPECT_EQ(menu.operation(), 0);
        EXPECT_EQ(sounds.sounds, std::vector<std::string>{c.sound});
        front::close_all_toplevel_menus();
    }
}

TEST_F(SaveOperations, ADropOutsideEveryCellChangesNothing)
{
    save(2, "二の章");
    front::save_load_menu_t& menu = open_menu();
    choose_operation(menu, 3);
    sounds.sounds.clear();
    drag(menu, 2, {1, 1});
    EXPECT_EQ(title_of(2), "二の章");
    EXPECT_EQ(menu.operation(), 3) << "the operation before the drag";
    EXPECT_EQ(sounds.sounds, std::vector<std::string>{"se002"});
}

TEST_F(SaveOperations, APressThatLeavesItsCellNeverDrags)
{
    save(2, "二の章");
    save(110, "中断の章");
    front::save_load_menu_t& menu = open_menu();
    frame(menu, true, in_cell(menu, 3, 100, -8)); // slot 2's cell, just above slot 3's
    frame(menu, true, in_cell(menu, 3, 100, 10)); // 18 pixels down, in the next cell
    frame(menu, true, centre(menu, 2));
    frame(menu, true, {centre(menu, 2).x + 30, centre(menu, 2).y});
    EXPECT_EQ(menu.dragged_slot(), -1) << "not until the button is let go";
    frame(menu, false, centre(menu, 2));
    drag(menu, 2, {1, 1}); // a new press does

    // The interrupt save is never dragged.
    menu.show_page(11);
    frame(menu, true, centre(menu, 110));
    frame(menu, true, {centre(menu, 110).x + 20, centre(menu, 110).y});
    EXPECT_EQ(menu.dragged_slot(), -1);
    frame(menu, false, centre(menu, 110));
}

} // namespace
} // namespace orvane::test
