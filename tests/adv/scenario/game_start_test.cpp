#include "adv/scenario/game_start.h"

#include "app/process/process.h"
#include "data/record/game_record.h"
#include "script/script_files.h"
#include "script/script_fixture.h"
#include "script/script_system.h"
#include "script/script_variables.h"
#include "script/system_ports.h"

using namespace orvane;

namespace {

// No host at the start; a global script that notes each "initialized" call with its argument,
// and a scene script whose labels note where they were entered.
class GameStart : public test::ScriptFixture {
protected:
    void SetUp() override
    {
        ScriptFixture::SetUp();
        script::ShutdownScriptEngine();
        write_script("_global", "calls = ''\n"
                                "function initialized(reset) calls = calls .. tostring(reset) .. ';' end\n");
        write_script("scene", "function _scene_jump_(label) entered = label end\n"
                              "function _scene_loop_(label) end\n"
                              "function _scene_exist_(label) return label == 'top' or label == 'next' end\n");
    }
    void TearDown() override
    {
        while (CProcess* top = CProcess::Top())
            top->Release();
        script::ports::scenario.uninstall();
        data::reset_game_record();
        ScriptFixture::TearDown();
    }

    std::string global_text(const char* name)
    {
        lua_State* state = script::script_host()->state;
        lua_getglobal(state, name);
        std::string value = lua_isstring(state, -1) ? lua_tostring(state, -1) : "";
        lua_pop(state, 1);
        return value;
    }
};

} // namespace

TEST_F(GameStart, TheGameStateStartsTheScriptsEmptiesTheVariablesAndRunsInitialized)
{
    script::script_variables["left over"] = {7, 0};
    adv::initialize_game_state(true, false);
    ASSERT_NE(script::script_host(), nullptr);
    EXPECT_EQ(script::script_variables.count("left over"), 0u);
    EXPECT_EQ(global_text("calls"), "true;");
    adv::initialize_game_state(false, false);
    EXPECT_EQ(global_text("calls"), "true;false;");
}

TEST_F(GameStart, TheRecordStartsAnewOnlyOnAResetThatDoesNotKeepIt)
{
    struct case_t {
        bool reset, keep_record, record_kept;
    };
    for (const case_t c : {case_t{true, false, false}, case_t{true, true, true}, case_t{false, false, true}}) {
        data::game_record().skill.restore({1, 2, 3});
        adv::initialize_game_state(c.reset, c.keep_record);
        EXPECT_EQ(data::game_record().skill.encoded().empty(), !c.record_kept) << c.reset << c.keep_record;
    }
}

TEST_F(GameStart, TheEntryScriptTakesTheTopOfTheStackAtItsLabel)
{
    EXPECT_FALSE(adv::start_script("", "top")); // no script to name
    ASSERT_TRUE(adv::start_script(script::script_file_path("scene"), "top"));
    EXPECT_EQ(global_text("entered"), "top");
    ASSERT_NE(CProcess::Top(), nullptr);
    EXPECT_EQ(CProcess::Top()->name, "Script");
    // Without a name the script on the stack is entered again, in place.
    ASSERT_TRUE(adv::start_script("", "next"));
    EXPECT_EQ(global_text("entered"), "next");
    EXPECT_EQ(script::script_host()->stack.size(), 1u);
    EXPECT_EQ(CProcess::process_stack_size(), 1u);
}

TEST_F(GameStart, ScriptsStartTheGameStateAgainThroughTheScenarioPort)
{
    adv::install_scenario_port();
    script::init_script_system();
    run("_InitVar(true)");
    EXPECT_EQ(global_text("calls"), "true;");
}
