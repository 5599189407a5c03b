#pragma once
#include "script/script_fixture.h"
#include "adv/save/game_save.h"
#include "adv/save/scenario_progress.h"
#include "adv/scenario/scenario_reset.h"
#include "data/record/game_record.h"
#include "data/saves/save_store.h"
#include "foundation/files/write_folder.h"
#include "script/message_port.h"
#include "script/script_files.h"
#include "script/script_stack.h"
#include "script/script_system.h"
#include "script/script_variables.h"

#include <filesystem>

namespace orvane::test {

// The scenario engine's part of the scene commands, as far as saves need it: page ends count,
// `_save` marks the save point, and a link choice answers `next_answer`, or from the recorded
// answers while a replay runs.
class scene_port_t : public script::message_port {
public:
    void page(int, double, bool) override { ++adv::scenario_progress().pageCounter; }
    void save(const char* label, const char* comment, bool flag) override
    {
        adv::record_save_point(label, comment, flag);
    }
    void startlink(bool, const char*, const char* result_variable) override
    {
        adv::scenario_progress_t& progress = adv::scenario_progress();
        if (progress.replayActive) {
            const std::uint32_t index = progress.choiceReplayIndex++;
            if (index < progress.choiceHistory.size())
                script::SetScriptVar(result_variable, progress.choiceHistory[index].result);
            return;
        }
        script::SetScriptVar(result_variable, next_answer);
        progress.choiceHistory.push_back({next_answer, 0});
    }
    int next_answer = 0;
};

// A running script system with an empty save folder, a new game record and the scene port; the
// script "scene" marks its save point, then adds to "gold" over three pages and one choice.
class GameSaveFixture : public ScriptFixture {
protected:
    void SetUp() override
    {
        ScriptFixture::SetUp();
        script::ShutdownScriptEngine();
        std::filesystem::remove_all(write_folder() / "save");
        adv::ResetScenario();
        data::slot_header_table().fill(data::slot_header_t{});
        data::refresh_quick_save_state();
        data::reset_game_record();
        script::ports::message.install(scene);
        write_script("_global", "function reload() end\nfunction initialized() end\n");
        write_script("scene", "function _scene_jump_(label) step = 0 entered = (entered or 0) + 1 end\n"
                              "function _scene_exist_(label) return true end\n"
                              "function _scene_loop_(label)\n"
                              "  step = step + 1\n"
                              "  if step == 1 then _save('*chapter', 'Chapter one', false) SetVar('gold', GetVar('gold') + 5)\n"
                              "  elseif step == 2 then _page(1, 0, false) SetVar('gold', GetVar('gold') + 1)\n"
                              "  elseif step == 3 then _startlink(false, '', 'Pick')\n"
                              "  elseif step == 4 then _page(2, 0, false) SetVar('gold', GetVar('gold') + GetVar('Pick'))\n"
                              "  elseif step == 5 then _page(3, 0, false)\n"
                              "  end\n"
                              "end\n");
        ASSERT_TRUE(script::init_script_system());
        L = script::script_host()->state;
    }

    void TearDown() override
    {
        adv::ResetScenario();
        script::ports::message.uninstall();
        data::reset_game_record();
        std::filesystem::remove_all(write_folder() / "save");
        ScriptFixture::TearDown();
    }

    // Enters the scene and runs `steps` of it.
    void play_scene(int steps)
    {
        ASSERT_TRUE(script::ExecScript(script::script_file_path("scene"), "top"));
        for (int i = 0; i < steps; ++i)
            ASSERT_TRUE(script::RunScript());
    }

    static std::filesystem::path slot_file(int slot)
    {
        char name[32];
        std::snprintf(name, sizeof name, "save%03d.dat", slot);
        return write_folder() / "save" / name;
    }

    std::vector<std::string> stack_entries() const
    {
        std::vector<std::string> entries;
        if (const script::ScriptHost* host = script::script_host())
            for (const auto& entry : host->stack)
                entries.push_back(entry.base_name + ":" + entry.label);
        return entries;
    }

    scene_port_t scene;
};

} // namespace orvane::test
