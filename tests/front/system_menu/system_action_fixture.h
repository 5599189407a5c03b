#pragma once
// The system actions over fake save functions, with a script state for the voice hooks, the
// sounds recorded, and the message boxes answered in the order they appear.
#include "adv/fake_sprite.h"
#include "front/toplevel/toplevel_fixture.h"

#include "data/saves/save_header.h"
#include "front/toplevel/messagebox.h"
#include "front/system_menu/system_action_ports.h"
#include "platform/text/cp932.h"
#include "platform/win/message_box.h"
#include "platform/win/window.h"
#include "script/script_host.h"
#include "script/script_system.h"
#include "ui/menu2/grid_menu.h"

#include <lua.hpp>

namespace orvane::test {

class system_action_test : public toplevel_test {
protected:
    void SetUp() override
    {
        toplevel_test::SetUp();
        platform::win::use_headless_video();
        drain_posted();
        ASSERT_TRUE(script::CreateLuaState());
        auto& ports = front::system_action_ports();
        ports.save_game = [this](int command) {
            saved.push_back(command);
            return save_result;
        };
        ports.load_game = [this](int command) {
            loaded.push_back(command);
            return load_result;
        };
        ports.current_title = [] { return platform::text::utf8_to_cp932("今の章"); };
        ports.restart_scenario = [this] { ++restarts; };
        ports.voice_seconds_left = [this] { return voice_seconds; };
        ports.refresh_slots = [] {}; // the tests fill the header table themselves
        data::slot_header_table().fill(data::slot_header_t{});
    }
    void TearDown() override
    {
        front::reset_system_action_ports();
        data::slot_header_table().fill(data::slot_header_t{});
        script::ShutdownScriptEngine();
        drain_posted();
        toplevel_test::TearDown();
    }

public:
    static void use_slot(int slot, const char* title)
    {
        data::slot_header_t& header = data::slot_header_table()[std::size_t(slot)];
        header.used = 1;
        header.title = platform::text::utf8_to_cp932(title);
    }

    static void run_lua(const char* source)
    {
        lua_State* L = script::script_host()->state;
        ASSERT_EQ(luaL_dostring(L, source), 0) << lua_tostring(L, -1);
    }

    // The text lines of the newest box joined by "/", then " [buttons]" when it asks.
    static std::string describe(front::messagebox_t& box)
    {
        std::string text;
        int buttons = 0;
        for (int row = 0; row < box.menu().GetCurrentColumnSize(); ++row) {
            const menu2::CMenu2Item* item = box.menu().GetItem(0, row);
            if (item->selectable()) {
                ++buttons;
                continue;
            }
            text += (text.empty() ? "" : "/") + item->text;
        }
        return buttons != 0 ? text + " [" + std::to_string(buttons) + "]" : text;
    }

    // Answers each box as it appears, front first, with the next answer (IDOK for a notice);
    // the texts of the boxes, in cp932.
    std::vector<std::string> answer_boxes(std::vector<int> answers = {})
    {
        std::vector<std::string> seen;
        std::size_t next = 0;
        for (;;) {
            auto& list = front::open_toplevel_menus();
            auto* box = list.empty() ? nullptr : dynamic_cast<front::messagebox_t*>(list.front().get());
            if (box == nullptr)
                return seen;
            seen.push_back(describe(*box));
            const int answer = next < answers.size() ? answers[next++] : IDOK;
            decide(*box, answer);
        }
    }

    // Decides the button of that id; a notice is decided on anything.
    static void decide(front::messagebox_t& box, int id)
    {
        for (int row = 0; row < box.menu().GetCurrentColumnSize(); ++row) {
            const menu2::CMenu2Item* item = box.menu().GetItem(0, row);
            if (item->selectable() && item->id == id) {
                const menu2::GridT cell{0, row};
                box.on_decide(box.menu(), true, &cell);
                return;
            }
        }
        box.on_decide(box.menu(), true, nullptr);
    }

    // The messages posted to the window since the last call: message, wParam, lParam.
    static std::vector<std::array<std::uintptr_t, 3>> drain_posted()
    {
        std::vector<std::array<std::uintptr_t, 3>> posted;
        MSG message;
        while (PeekMessage(&message, nullptr, 0, 0, PM_REMOVE))
            posted.push_back({message.message, message.wParam, std::uintptr_t(message.lParam)});
        return posted;
    }

    static std::string cp(const char* text) { return platform::text::utf8_to_cp932(text); }

    sound_recorder_t sounds;
    std::vector<int> saved;
    std::vector<int> loaded;
    int save_result = 0;
    int load_result = 0;
    int restarts = 0;
    double voice_seconds = 0;
};

} // namespace orvane::test
