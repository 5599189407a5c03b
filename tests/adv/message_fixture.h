#pragma once
// The message window on a null device of 1280 × 720 with the glyph rasteriser running, every
// scenario global back at its start, and the log readable.
#include "adv/text/glyph_timeline.h"
#include "adv/message/message_hooks.h"
#include "adv/message/message_window.h"
#include "adv/save/scenario_progress.h"
#include "adv/scenario/scenario_state.h"
#include "core/view_rect.h"
#include "device/d3d/app/d3d_app.h"
#include "device/d3d/font/gdiplus_startup.h"
#include "foundation/log/log.h"
#include "foundation/settings/settings.h"
#include "platform/d3d9/present_parameters.h"
#include "platform/text/cp932.h"
#include "adv/scenario_reset_helper.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>

namespace orvane::test {

class message_window_test : public testing::Test {
protected:
    void SetUp() override
    {
        log_start();
        settings = {};
        platform::d3d9::set_backend(platform::d3d9::backend_t::null);
        ASSERT_TRUE(D3DApp::CreateDirect3D(false));
        D3DPRESENT_PARAMETERS params = platform::d3d9::make_present_parameters({.width = 1280, .height = 720});
        ASSERT_EQ(D3D_GetApp()->SetDevice(&params, D3DDEVTYPE_HAL), S_OK);
        core::apply_letterbox(1280, 720);
        ASSERT_TRUE(D3D_StartupGdiplus());
        reset_scenario();
    }

    void TearDown() override
    {
        reset_scenario();
        D3D_ShutdownGdiplus();
        D3DApp::Release();
        core::view_rect() = {};
        core::view_scale() = 1.0;
        settings = {};
        platform::d3d9::set_backend(platform::d3d9::backend_t::gl);
    }

    static void reset_scenario() { reset_message_scenario(); }

    // The main window laid out as a frame would: the name point above the text origin.
    static void place_main_window()
    {
        adv::message_slot_t& slot = adv::message_slots()[0];
        slot.namePoint = {300, 520};
        slot.textOrigin = {250, 560};
    }

    static std::string sjis(const char* utf8) { return platform::text::utf8_to_cp932(utf8); }
    static std::string utf8(const std::string& narrow) { return platform::text::cp932_to_utf8(narrow); }

    static std::string log_text()
    {
        std::ifstream in(log_file_path(), std::ios::binary);
        std::stringstream text;
        text << in.rdbuf();
        return text.str();
    }
};

} // namespace orvane::test
