#include "adv/save/memory_save.h"
#include "adv/save/save_port.h"
#include "adv/save/game_save_fixture.h"
#include "script/system_ports.h"

using namespace orvane;

namespace {

class MemorySave : public test::GameSaveFixture {
protected:
    void SetUp() override
    {
        GameSaveFixture::SetUp();
        adv::install_save_port();
        script::AddMemoryVariableName("Cleared");
    }
    void TearDown() override
    {
        script::ports::saves.uninstall();
        GameSaveFixture::TearDown();
    }

    // The values a new game starts with: the memory save's.
    void start_new_game()
    {
        script::script_variables.clear();
        adv::load_global_script_values();
    }
};

} // namespace

TEST_F(MemorySave, MemoryVariablesOutliveTheGame)
{
    run("SetVar('Cleared', 3) SetVar('MazeID', 8) SetVar('Other', 4) _RedefinitionMemoryVar('*')");
    start_new_game();
    EXPECT_EQ(script::GetScriptVar("Cleared"), 3);
    EXPECT_EQ(script::GetScriptVar("MazeID"), 8);
    EXPECT_FALSE(script::script_variables.contains("Other")); // not a memory variable

    // One name rewrites only that value.
    run("SetVar('Cleared', 5) SetVar('MazeID', 9) _RedefinitionMemoryVar('Cleared')");
    start_new_game();
    EXPECT_EQ(script::GetScriptVar("Cleared"), 5);
    EXPECT_EQ(script::GetScriptVar("MazeID"), 8);

    // A name that is no memory variable is never added.
    run("SetVar('Other', 6) _RedefinitionMemoryVar('Other')");
    start_new_game();
    EXPECT_FALSE(script::script_variables.contains("Other"));
}

TEST_F(MemorySave, MissingOrDamagedMemorySaveLoadsNothingAndStartsAgain)
{
    script::SetScriptVar("Cleared", 2);
    adv::load_global_script_values(); // no file yet
    EXPECT_EQ(script::GetScriptVar("Cleared"), 2);

    run("_RedefinitionMemoryVar('*')");
    const std::filesystem::path file = slot_file(data::global_save_file);
    ASSERT_TRUE(std::filesystem::exists(file));
    test::write_file_bytes(file, "not a save");
    std::filesystem::remove(write_folder() / "save" / "save980.bak");
    script::SetScriptVar("Cleared", 7);
    adv::load_global_script_values();
    EXPECT_EQ(script::GetScriptVar("Cleared"), 7);
    EXPECT_NE(log_text().find("save980.dat: the file is cut short"), std::string::npos);

    run("_RedefinitionMemoryVar('Cleared')");
    start_new_game();
    EXPECT_EQ(script::GetScriptVar("Cleared"), 7);
}

TEST_F(MemorySave, ScriptLoadsTheNewestSaveOnceItsStepHasEnded)
{
    play_scene(2);
    ASSERT_EQ(adv::SaveGameData(data::first_save_command + 8, false, 1), adv::saveload_done);
    write_script("loader", "function _loader_jump_(label) end\n"
                           "function _loader_exist_(label) return true end\n"
                           "function _loader_loop_(label) _LoadGameData(-1, false) after = true end\n");
    ASSERT_TRUE(script::ExecScript(script::script_file_path("loader"), "top"));
    script::SetScriptVar("gold", 50);
    CProcess* scene_process = CProcess::Top();
    ASSERT_TRUE(scene_process && scene_process->is_named("Script"));
    scene_process->Update(0.0);
    EXPECT_EQ(script::GetScriptVar("gold"), 6);
    EXPECT_EQ(stack_entries(), std::vector<std::string>{"scene:top"});
}
