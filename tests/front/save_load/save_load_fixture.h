#pragma once
// The save and load menus on the null device over fake save and load functions, with an empty
// save folder and header table; the sounds recorded and the message boxes answered in order.
#include "front/system_menu/system_action_fixture.h"

#include "adv/save/scenario_progress.h"
#include "foundation/files/write_folder.h"
#include "front/save_load/save_load_menu.h"
#include "platform/dinput/dik.h"

#include <filesystem>
#include <functional>

namespace orvane::test {

constexpr std::uint8_t key_minus = 0x0C;
constexpr std::uint8_t key_1 = 0x02;

class SaveLoadMenu : public system_action_test {
protected:
    void SetUp() override
    {
        system_action_test::SetUp();
        std::filesystem::remove_all(write_folder() / "save");
        allow(true, true);
    }
    void TearDown() override
    {
        front::close_all_toplevel_menus();
        std::filesystem::remove_all(write_folder() / "save");
        system_action_test::TearDown();
    }

    static void allow(bool load, bool save)
    {
        adv::scenario_progress().loadEnabled = load;
        adv::scenario_progress().saveEnabled = save;
    }

    static void stamp(int slot, const char* title, std::uint64_t time_stamp)
    {
        use_slot(slot, title);
        data::slot_header_table()[std::size_t(slot)].time_stamp = time_stamp;
    }

    static front::save_load_menu_t& front_menu()
    {
        return dynamic_cast<front::save_load_menu_t&>(*front::open_toplevel_menus().front());
    }

    // One frame in which the key went down.
    void press(front::save_load_menu_t& menu, std::uint8_t key)
    {
        input->prevKeys.fill(0);
        input->keys.fill(0);
        input->keys[key] = 0x80;
        menu.menu().Advance(0);
        input->keys[key] = 0;
    }

    static std::vector<std::string> labels(menu2::CMenu2& menu)
    {
        std::vector<std::string> texts;
        for (int column = 0; column < menu.ColumnCount(); ++column)
            for (int row = 0; row < menu.RowCount(); ++row)
                if (const menu2::CMenu2Item* item = menu.GetItem(column, row))
                    texts.push_back(item->text);
        return texts;
    }

    static void decide(menu2::CMenu2& menu, int column, int row)
    {
        menu.SetCursor(column, row);
        menu.Input(menu2::input_decide);
    }
};

} // namespace orvane::test
