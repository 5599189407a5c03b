#include "script/script_files.h"
#include "script/script_stack.h"
#include "script_fixture.h"

using namespace orvane;
using orvane::test::ScriptFixture;

namespace {

// A script whose loop function answers the next row of the global table `plan_<id>`, once per
// call, and records every label function call in the global `trace`.
std::string planned_script(const std::string& id)
{
    return "trace = trace or {}\n"
           "plan_" + id + " = plan_" + id + " or {}\n"
           "function _" + id + "_jump_(label) table.insert(trace, '" + id + " jump ' .. label) end\n"
           "function _" + id + "_loop_(label)\n"
           "  table.insert(trace, '" + id + " loop ' .. label)\n"
           "  local row = table.remove(plan_" + id + ", 1)\n"
           "  if row then return row[1], row[2], row[3] end\n"
           "end\n"
           "function _" + id + "_exist_(label) return label == 'top' or label == 'end' end\n";
}

class ScriptStack : public ScriptFixture {
protected:
    void SetUp() override
    {
        ScriptFixture::SetUp();
        script::script_host()->event_callback = [this](script::ScriptHost&, int event, bool ok, std::intptr_t) {
            events.push_back(event);
            (void)ok;
            return event == script::event_may_resume ? may_resume : 1;
        };
    }

    std::string path(const std::string& name) { return script::script_file_path(name); }

    std::vector<std::string> trace()
    {
        std::vector<std::string> out;
        lua_getglobal(L, "trace");
        for (int i = 1; lua_istable(L, -1) && i <= int(lua_objlen(L, -1)); ++i) {
            lua_rawgeti(L, -1, i);
            out.push_back(lua_tostring(L, -1));
            lua_pop(L, 1);
        }
        lua_pop(L, 1);
        return out;
    }

    std::vector<std::string> stack_labels()
    {
        std::vector<std::string> out;
        for (const auto& entry : script::script_host()->stack)
            out.push_back(entry.base_name + ":" + entry.label);
        return out;
    }

    std::vector<int> events;
    int may_resume = 1;
};

using strings = std::vector<std::string>;

} // namespace

TEST_F(ScriptStack, LoadsAScriptOncePerState)
{
    write_script("once", "loads = (loads or 0) + 1");
    EXPECT_TRUE(script::LoadScript(path("once")));
    EXPECT_TRUE(script::LoadScript(path("once")));
    run("assert(loads == 1)");
}

TEST_F(ScriptStack, MissingScriptIsLogged)
{
    EXPECT_FALSE(script::LoadScript(path("absent")));
    std::string log = log_text();
    EXPECT_NE(log.find("File not found."), std::string::npos);
    EXPECT_NE(log.find("error: LoadScript: script is not found. " + path("absent") + "\r\n"), std::string::npos);
}

TEST_F(ScriptStack, SyntaxAndRuntimeErrorsOfAChunk)
{
    write_script("broken", "function (");
    write_script("throws", "error('at load')");
    EXPECT_FALSE(script::LoadScript(path("broken")));
    EXPECT_FALSE(script::LoadScript(path("throws")));
    std::string log = log_text();
    EXPECT_NE(log.find("script\\LuaScript : loading buffer : SCRIPT SYNTAX ERROR : "), std::string::npos) << log;
    EXPECT_NE(log.find("script\\LuaScript : executing buffer : SCRIPT RUNTIME ERROR : "), std::string::npos) << log;
    EXPECT_NE(log.find("at load"), std::string::npos);
}

TEST_F(ScriptStack, CallEntersAtTheLabelAndLoopDrivesTheTop)
{
    write_script("main", planned_script("main"));
    ASSERT_TRUE(script::RunScriptJump(path("main"), "top", ": CallScript:"));
    EXPECT_EQ(stack_labels(), strings{"main:top"});
    EXPECT_EQ(events, (std::vector<int>{script::event_pushed, script::event_call_done}));

    EXPECT_TRUE(script::RunScript()); // the loop answers nil: done for this frame
    EXPECT_EQ(trace(), (strings{"main jump top", "main loop top"}));
    EXPECT_EQ(stack_labels(), strings{"main:top"});
}

TEST_F(ScriptStack, CallCodeWithEmptyNamesCallsTheTopScriptAgain)
{
    write_script("main", planned_script("main"));
    run("plan_main = {{'c', '', ''}}");
    ASSERT_TRUE(script::RunScriptJump(path("main"), "top", ": CallScript:"));
    EXPECT_TRUE(script::RunScript());
    EXPECT_EQ(stack_labels(), (strings{"main:top", "main:top"}));
    EXPECT_EQ(script::script_host()->stack.back().name, path("main"));
}

TEST_F(ScriptStack, ExecuteJumpAndReturn)
{
    write_script("main", planned_script("main"));
    write_script("sub", planned_script("sub"));
    // main calls sub at "top"; sub jumps to "end" and returns; main resumes at its label.
    run("plan_main = {{'c', 'sub', 'top'}}\n"
        "plan_sub = {{'j', '', 'end'}, {'r'}}");
    ASSERT_TRUE(script::RunScriptJump(path("main"), "top", ": CallScript:"));
    events.clear();
    EXPECT_TRUE(script::RunScript());
    EXPECT_EQ(trace(), (strings{"main jump top", "main loop top", "sub jump top", "sub loop top",
                                "sub jump end", "sub loop end", "main jump top", "main loop top"}));
    EXPECT_EQ(stack_labels(), strings{"main:top"});
    EXPECT_EQ(events, (std::vector<int>{script::event_pushed, script::event_call_done, // call sub
                                        script::event_popped, script::event_pushed,
                                        script::event_jump_done,                       // jump
                                        script::event_popped, script::event_may_resume,
                                        script::event_popped, script::event_pushed})); // resume main

    run("plan_main = {{'e', 'sub', 'top'}}");
    EXPECT_TRUE(script::RunScript());
    EXPECT_EQ(stack_labels(), strings{"sub:top"});
}

TEST_F(ScriptStack, OutermostOperationsRaiseTheirCompletionEvents)
{
    write_script("main", planned_script("main"));
    ASSERT_TRUE(script::ExecScript(path("main"), "top"));
    EXPECT_EQ(events, (std::vector<int>{script::event_pushed, script::event_exec_done}));
    events.clear();
    ASSERT_TRUE(script::JumpScript("end"));
    EXPECT_EQ(events, (std::vector<int>{script::event_popped, script::event_pushed, script::event_jump_done}));
    EXPECT_EQ(stack_labels(), strings{"main:end"});
}

TEST_F(ScriptStack, ReturnFromTheOnlyEntryEmptiesTheStack)
{
    write_script("main", planned_script("main"));
    run("plan_main = {{'r'}}");
    ASSERT_TRUE(script::RunScriptJump(path("main"), "top", ": CallScript:"));
    EXPECT_TRUE(script::RunScript());
    EXPECT_TRUE(script::script_host()->stack.empty());
}

TEST_F(ScriptStack, ReturnRefusedByTheScenarioWaitsForTheNextFrame)
{
    write_script("main", planned_script("main"));
    write_script("sub", planned_script("sub"));
    run("plan_main = {{'c', 'sub', 'top'}}\nplan_sub = {{'r'}}");
    ASSERT_TRUE(script::RunScriptJump(path("main"), "top", ": CallScript:"));
    may_resume = 0;
    EXPECT_TRUE(script::RunScript());
    EXPECT_EQ(stack_labels(), strings{"main:top"});
    EXPECT_EQ(trace().back(), "sub loop top"); // main not resumed yet

    may_resume = 1;
    EXPECT_TRUE(script::RunScript());
    EXPECT_EQ(trace().back(), "main loop top"); // driven at its stored label, no new jump
}

TEST_F(ScriptStack, UnknownResultCodeStopsAllScripts)
{
    write_script("main", planned_script("main"));
    run("plan_main = {{'x'}, {'r'}}");
    ASSERT_TRUE(script::RunScriptJump(path("main"), "top", ": CallScript:"));
    EXPECT_FALSE(script::RunScript());
    std::string log = log_text();
    EXPECT_NE(log.find("error: RunScript: result code error. x\r\nx\r\n-- Script call stack\r\n" +
                       path("main") + "[top]:\r\n--\r\n"),
              std::string::npos)
        << log;
    EXPECT_FALSE(script::RunScript()); // scripts stand still
    EXPECT_EQ(trace().back(), "main loop top");
}

TEST_F(ScriptStack, FailedCallDumpsTheScriptStack)
{
    write_script("main", planned_script("main"));
    run("plan_main = {{'c', 'nothing', 'top'}}");
    ASSERT_TRUE(script::RunScriptJump(path("main"), "top", ": CallScript:"));
    EXPECT_FALSE(script::RunScript());
    std::string log = log_text();
    EXPECT_NE(log.find("error: CallScript: script is not found. " + path("nothing") + "[top]\r\n"
                       "-- Script call stack\r\n" + path("main") + "[top]:\r\n--\r\n"),
              std::string::npos)
        << log;
}

TEST_F(ScriptStack, JumpWithEmptyStackIsLogged)
{
    EXPECT_FALSE(script::JumpScript("somewhere"));
    EXPECT_EQ(log_text(), "error: JumpScript: script is not found. [somewhere]\r\n");
}

TEST_F(ScriptStack, LabelExistence)
{
    write_script("main", planned_script("main"));
    write_script("other", planned_script("other"));
    EXPECT_FALSE(script::ScriptLabelExists(std::nullopt, "top")); // empty stack
    ASSERT_TRUE(script::RunScriptJump(path("main"), "top", ": CallScript:"));
    EXPECT_TRUE(script::ScriptLabelExists(std::nullopt, "end"));
    EXPECT_FALSE(script::ScriptLabelExists(std::nullopt, "middle"));
    EXPECT_TRUE(script::ScriptLabelExists(path("MAIN"), "top")); // found on the stack, any case
    EXPECT_TRUE(script::ScriptLabelExists(path("other"), "top")); // loaded for the question
    EXPECT_FALSE(script::ScriptLabelExists(path("missing"), "top"));
}

TEST_F(ScriptStack, StackQueries)
{
    write_script("main", planned_script("main"));
    write_script("sub", planned_script("sub"));
    EXPECT_FALSE(script::ScriptStackTopLabel());
    ASSERT_TRUE(script::RunScriptJump(path("main"), "top", ": CallScript:"));
    ASSERT_TRUE(script::RunScriptJump(path("sub"), "end", ": CallScript:"));
    EXPECT_EQ(script::ScriptStackBaseName(0), "sub");
    EXPECT_EQ(script::ScriptStackBaseName(1), "main");
    EXPECT_FALSE(script::ScriptStackBaseName(2));
    EXPECT_EQ(script::ScriptStackTopLabel(), "end");
}

TEST(ScriptNames, BaseNameAndIdentifier)
{
    EXPECT_EQ(script::script_base_name("C:\\game\\script\\ev_01.scb"), "ev_01");
    EXPECT_EQ(script::script_base_name("a/b/c"), "c");
    EXPECT_EQ(script::script_identifier("ev-01.x"), "ev_01_x");
    // "あ" (0x82 0xA0) in a name becomes two underscores.
    EXPECT_EQ(script::script_identifier("a\x82\xa0z"), "a__z");
}
