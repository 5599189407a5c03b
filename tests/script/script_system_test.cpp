#include "script/script_files.h"
#include "script/script_stack.h"
#include "script/script_system.h"
#include "script/script_variables.h"
#include "script_fixture.h"

using namespace orvane;

namespace {

// Starts with no host (the fixture's state is shut down again) and a "_global" script that
// counts how often its entry points run.
class ScriptSystem : public test::ScriptFixture {
protected:
    void SetUp() override
    {
        ScriptFixture::SetUp();
        script::ShutdownScriptEngine();
        write_script("_global", "loads = (loads or 0) + 1\n"
                                "function reload() reloads = (reloads or 0) + 1 end\n"
                                "function init() inits = (inits or 0) + 1 end\n");
        write_script("scene", "function _scene_jump_(label) end\n"
                              "function _scene_loop_(label) return step end\n"
                              "function _scene_exist_(label) return true end\n");
    }

    double global_number(const char* name)
    {
        lua_State* state = script::script_host()->state;
        lua_getglobal(state, name);
        double value = lua_tonumber(state, -1);
        lua_pop(state, 1);
        return value;
    }
};

} // namespace

TEST_F(ScriptSystem, StartsOnceAndRunsInitOncePerProcess)
{
    ASSERT_TRUE(script::init_script_system());
    lua_State* first = script::script_host()->state;
    EXPECT_EQ(global_number("loads"), 1);
    EXPECT_EQ(global_number("reloads"), 1);
    // "init" may already have run in an earlier test of this process; it never runs twice.
    double inits = global_number("inits");
    EXPECT_LE(inits, 1);

    ASSERT_TRUE(script::init_script_system()); // a host exists: nothing happens
    EXPECT_EQ(script::script_host()->state, first);
    EXPECT_EQ(global_number("reloads"), 1);

    script::ShutdownScriptEngine();
    ASSERT_TRUE(script::init_script_system());
    EXPECT_EQ(global_number("loads"), 1); // a new state runs the global script again
    EXPECT_EQ(global_number("reloads"), 1);
    EXPECT_EQ(global_number("inits"), 0);
}

TEST_F(ScriptSystem, StartUpAddsTheUtilitiesAndTheSystemMemoryVariables)
{
    write_script("_global", "function reload() seen = _argc(1, 2) end\n");
    script::memory_variable_names.clear();
    ASSERT_TRUE(script::init_script_system());
    EXPECT_EQ(global_number("seen"), 2); // the utilities are there before "reload" runs
    EXPECT_EQ(script::memory_variable_names,
              (std::vector<std::string>{"SystemFlag", "CompleteFlag", "MazeClear", "MazeID"}));
    script::memory_variable_names.clear();
}

TEST_F(ScriptSystem, EveryStackEntryHasAScenarioProcess)
{
    ASSERT_TRUE(script::init_script_system());
    std::size_t before = CProcess::process_stack_size();
    ASSERT_TRUE(script::RunScriptJump(script::script_file_path("scene"), "top", ": CallScript:"));
    ASSERT_EQ(CProcess::process_stack_size(), before + 1);
    auto* process = dynamic_cast<CScriptProcess*>(CProcess::Top());
    ASSERT_NE(process, nullptr);
    EXPECT_EQ(process->name, "Script");
    EXPECT_TRUE(process->cancel_label.empty());
    EXPECT_EQ(process->cancel_input, 0);

    // The process drives the scripts; a return pops the entry and releases the process.
    run("step = 'r'");
    process->Update(1.0 / 60);
    EXPECT_TRUE(script::script_host()->stack.empty());
    EXPECT_EQ(CProcess::process_stack_size(), before);
}

TEST_F(ScriptSystem, ResumeQuestionFollowsTheTopProcess)
{
    ASSERT_TRUE(script::init_script_system());
    script::ScriptHost& host = *script::script_host();
    EXPECT_EQ(script::ScriptProcessCallback(host, script::event_may_resume, true, 0), 0); // empty stack
    {
        CProcess battle("Battle");
        EXPECT_EQ(script::ScriptProcessCallback(host, script::event_may_resume, true, 0), 0);
    }
    auto* scenario = new CScriptProcess();
    EXPECT_EQ(script::ScriptProcessCallback(host, script::event_may_resume, true, 0), 1);
    EXPECT_EQ(script::ScriptProcessCallback(host, script::event_popped, false, 0), 1);
    EXPECT_EQ(CProcess::Top(), nullptr);
    (void)scenario; // released by the popped event
    EXPECT_EQ(script::ScriptProcessCallback(host, script::event_popped, false, 0), 1); // empty: nothing
}
