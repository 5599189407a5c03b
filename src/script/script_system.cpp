#include "script/script_system.h"

#include "script/global_utilities.h"
#include "script/script_files.h"
#include "script/script_stack.h"
#include "script/script_variables.h"
#include "script/system_ports.h"

#include <vector>

namespace orvane::script {

namespace {

// "init" runs once per process, even when the host is shut down and brought up again.
bool init_done = false;

std::vector<std::function<void()>> work_after_step;

void run_work_after_step()
{
    std::vector<std::function<void()>> work = std::move(work_after_step);
    work_after_step.clear();
    for (auto& step : work)
        step();
}

} // namespace

bool init_script_system()
{
    if (script_host())
        return true;
    ScriptHost& host = create_script_host();
    if (!CreateLuaState()) {
        ShutdownScriptEngine();
        return false;
    }
    host.event_callback = ScriptProcessCallback;
    host.event_user = 0;
    // A missing global script or entry point is logged where it fails; start-up goes on.
    LoadScript(script_file_path(global_script_name));
    bind_to_global_for_lua();
    CallLuaFunction("reload");
    if (!init_done) {
        CallLuaFunction("init");
        init_done = true;
    }
    RegisterSystemMemoryVariables();
    return true;
}

void run_outside_scripts(std::function<void()> work)
{
    const ScriptHost* host = script_host();
    lua_Debug running;
    if (!host || !host->state || lua_getstack(host->state, 0, &running) == 0)
        work();
    else
        work_after_step.push_back(std::move(work));
}

int ScriptProcessCallback(ScriptHost&, int event, bool, std::intptr_t)
{
    switch (event) {
    case event_may_resume: {
        CProcess* top = CProcess::Top();
        return top && top->is_named("Script") ? 1 : 0;
    }
    case event_pushed:
        new CScriptProcess(); // enters the process stack itself
        return 1;
    case event_popped:
        if (CProcess* top = CProcess::Top())
            top->Release();
        return 1;
    default:
        return 1;
    }
}

} // namespace orvane::script

CScriptProcess::CScriptProcess() : CProcess("Script") {}

int CScriptProcess::Update(double elapsed)
{
    if (!orvane::script::ports::scenario->update_frame(elapsed))
        orvane::script::RunScript();
    // A load the step asked for may release this process: nothing of it is used afterwards.
    orvane::script::run_work_after_step();
    return 1;
}

int CScriptProcess::OnMessage(const void*, std::uint32_t message, std::uintptr_t wparam, std::intptr_t lparam)
{
    return orvane::script::ports::scenario->window_message(message, wparam, lparam);
}

int CScriptProcess::Draw()
{
    orvane::script::ports::scenario->draw_frame();
    return 1;
}
