#pragma once
// Scenario menus on the null device with an input device whose keys and buttons the test sets
// frame by frame, and a callback that records every message.
#include "adv/menu/scenario_menu.h"
#include "device/d3d/resources/d3d_texture.h"
#include "device/input/di_application.h"
#include "platform/dinput/dik.h"

#include "adv/message_fixture.h"

#include <initializer_list>
#include <utility>
#include <vector>

namespace orvane::test {

class menu_test : public message_window_test {
protected:
    void SetUp() override
    {
        message_window_test::SetUp();
        ASSERT_EQ(DIApplication::Initialize(), DI_OK);
        input = DIApplication::current();
        input->repeatDelay = 0.5;
        input->repeatInterval = 0.1;
        adv::menu_globals() = {};
        adv::menu_globals().layoutRead = true; // no "mainFrame.dat" in the tests' folder
        messages().clear();
        answers().clear();
    }
    void TearDown() override
    {
        adv::DestroyAllMenus();
        adv::ReleaseDefaultFrame();
        adv::menu_globals() = {};
        DIApplication::Release();
        message_window_test::TearDown();
    }

    using message_t = std::pair<int, std::intptr_t>;
    static std::vector<message_t>& messages()
    {
        static std::vector<message_t> recorded;
        return recorded;
    }
    // Answers by message number; messages without an entry answer 0.
    static std::vector<std::pair<int, int>>& answers()
    {
        static std::vector<std::pair<int, int>> given;
        return given;
    }
    static int recording_callback(adv::CMenu*, int message, std::intptr_t param, std::uintptr_t)
    {
        messages().emplace_back(message, param);
        for (const auto& [number, answer] : answers())
            if (number == message)
                return answer;
        return 0;
    }
    static bool received(int message, std::intptr_t param)
    {
        for (const message_t& m : messages())
            if (m == message_t{message, param})
                return true;
        return false;
    }

    // A menu with `rows` rows of 30 pixels, the given flags per row.
    static adv::CMenu* make_menu(std::initializer_list<std::uint32_t> row_flags, std::uint32_t flags = 0)
    {
        adv::CMenu* menu = (new adv::CMenu)->Create(100, 30, recording_callback, 0, flags);
        int n = 0;
        for (std::uint32_t row_flags_one : row_flags) {
            adv::CMenuItem row;
            row.text = "row" + std::to_string(n++);
            row.flags = row_flags_one;
            menu->AddItem(row);
        }
        return menu;
    }

    // One frame: what was down becomes the previous state, then the given keys are down.
    void frame(std::initializer_list<int> keys = {}, double seconds = 1.0 / 60)
    {
        input->prevKeys = input->keys;
        input->prevMouse = input->mouse;
        input->keys = {};
        input->mouse = {};
        for (int key : keys)
            input->keys[std::size_t(key)] = 0x80;
        adv::CMenu::Update(seconds);
    }

    DIApplication* input = nullptr;
};

} // namespace orvane::test
