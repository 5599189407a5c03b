#pragma once
#include "app/window/main_window.h"
#include "app/window/dialog_mode.h"
#include "app/process/shell_state.h"
#include "app/window/window_menu.h"
#include "app/window/window_placement.h"
#include "app/window/window_services.h"
#include "foundation/settings/registry.h"
#include "foundation/settings/settings.h"
#include "platform/win/dialog.h"
#include "platform/win/window.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <vector>

namespace orvane::test {

// The main window on the headless driver with the shell's state at its start values, the
// layers above idle, and the settings the tests touch not stored.
class main_window_fixture : public ::testing::Test {
protected:
    void SetUp() override
    {
        reset_all();
        platform::win::use_headless_video();
        window = platform::win::create_main_window("window", 320, 200, app::main_wnd_proc);
        ASSERT_NE(window, nullptr);
        drain();
    }
    void TearDown() override { reset_all(); }

    static void reset_all()
    {
        app::reset_shell_state();
        app::reset_window_services();
        app::reset_window_placement();
        app::reset_window_menu();
        app::reset_dialog_mode();
        platform::win::clear_dialog_answers();
        platform::win::clear_shown_dialogs();
        settings = settings_t{};
        for (const char* name : {"SafetyPause", "BtlTextVisible", "CaptureFormat"})
            reg_delete_value(settings_key::product, "main", name);
    }

    // Takes every posted message off the queue, oldest first.
    static std::vector<MSG> drain()
    {
        std::vector<MSG> taken;
        MSG message;
        while (PeekMessage(&message, nullptr, 0, 0, PM_REMOVE))
            taken.push_back(message);
        return taken;
    }
    static std::vector<MSG> posted(UINT number)
    {
        std::vector<MSG> found;
        for (const MSG& message : drain())
            if (message.message == number)
                found.push_back(message);
        return found;
    }
    // Dispatches what is posted until nothing is left (a handler may post more).
    static void dispatch_all()
    {
        MSG message;
        while (PeekMessage(&message, nullptr, 0, 0, PM_REMOVE))
            if (message.message != WM_QUIT)
                DispatchMessage(&message);
    }
    void command(UINT number, WORD notification = 0)
    {
        SendMessage(window, WM_COMMAND, (WPARAM{notification} << 16) | number, 0);
    }

    HWND window = nullptr;
};

} // namespace orvane::test
