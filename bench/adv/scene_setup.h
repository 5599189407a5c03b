#pragma once
// A generated scene of 1,000 short pages on the null device, for the scenario benchmarks: its
// script files are written beside the program and removed afterwards.
#include "adv/scenario/game_start.h"
#include "adv/text/glyph_timeline.h"
#include "adv/message/message_window.h"
#include "adv/message/scenario_message_port.h"
#include "adv/save/scenario_progress.h"
#include "adv/scenario/scenario_state.h"
#include "core/view_rect.h"
#include "device/d3d/app/d3d_app.h"
#include "device/d3d/font/gdiplus_startup.h"
#include "foundation/settings/settings.h"
#include "platform/d3d9/present_parameters.h"
#include "platform/fs/folders.h"
#include "script/script_files.h"
#include "script/script_host.h"

#include <filesystem>
#include <fstream>

namespace bench_scene {

constexpr int scene_pages = 1000;

// The scene as the data tool writes a script: labels run as coroutines that yield after each page.
constexpr char scene_source[] = R"(
local running = nil
local function scene()
  for i = 1, 1000 do
    _text("A short page of the scene.")
    _page(i, 0, false)
    coroutine.yield()
  end
end
function _scene_jump_(name) running = coroutine.create(scene) end
function _scene_loop_(name)
  if not running then return "r" end
  local ok, code = coroutine.resume(running, name)
  if not ok then running = nil; error(code, 0) end
  if coroutine.status(running) == "dead" then running = nil; return "r" end
  return code
end
function _scene_exist_(name) return name == "top" end
)";

constexpr char global_source[] =
    "function reload() end function init() end function initialized() end function noop() end\n";

class scene_setup {
public:
    scene_setup()
    {
        folder_ = orvane::platform::fs::module_path().parent_path() / "script";
        std::filesystem::create_directories(folder_);
        std::ofstream(folder_ / "_global.scb") << global_source;
        std::ofstream(folder_ / "scene.scb") << scene_source;
        orvane::platform::d3d9::set_backend(orvane::platform::d3d9::backend_t::null);
        D3DApp::CreateDirect3D(false);
        D3DPRESENT_PARAMETERS params = orvane::platform::d3d9::make_present_parameters({.width = 1280, .height = 720});
        D3D_GetApp()->SetDevice(&params, D3DDEVTYPE_HAL);
        orvane::core::apply_letterbox(1280, 720);
        D3D_StartupGdiplus();
        orvane::adv::install_scenario_port();
        orvane::adv::install_message_port();
        orvane::settings.msg_skip_unseen = 1;
    }
    ~scene_setup()
    {
        orvane::script::ShutdownScriptEngine();
        // The events hold fonts, which must go before the device does.
        orvane::adv::ClearGlyphEvents();
        orvane::adv::ClearMessageWindows();
        D3D_ShutdownGdiplus();
        D3DApp::Release();
        std::filesystem::remove(folder_ / "_global.scb");
        std::filesystem::remove(folder_ / "scene.scb");
    }

    // The scene entered at its start, with a fresh page count.
    static void enter()
    {
        orvane::adv::scenario_progress().pageCounter = 0;
        orvane::adv::scenario_state() = {};
        orvane::adv::scenario_state().skipToggle = 1;
        orvane::adv::start_script(orvane::script::script_file_path("scene"), "top");
    }
    static bool scene_done() { return orvane::adv::scenario_progress().pageCounter >= scene_pages; }

private:
    std::filesystem::path folder_;
};

} // namespace bench_scene
