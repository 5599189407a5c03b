#include "script/script_host.h"

#include "core/lua_glue.h"
#include "foundation/log/log.h"
#include "script/bit32_library.h"
#include "script/coroutine_resume.h"
#include "script/error_report.h"
#include "script/script_package.h"
#include "script/script_variables.h"

#include <cstdio>
#include <memory>

namespace orvane::script {

std::int32_t error_count = 0;

namespace {

std::unique_ptr<ScriptHost> host;

// The global print: tostring of every argument, tab-separated, CR LF at the end, straight to
// the log's line sink (which has no switch). Also the panic function, so an error outside any
// protected call shows its message in the log.
int host_print(lua_State* L)
{
    int n = lua_gettop(L);
    lua_getglobal(L, "tostring");
    for (int i = 1; i <= n; ++i) {
        if (i > 1)
            log_write("\t");
        lua_pushvalue(L, -1);
        lua_pushvalue(L, i);
        lua_call(L, 1, 1);
        const char* text = lua_tostring(L, -1);
        if (text && lua_type(L, -1) == LUA_TSTRING)
            log_write(text);
        lua_pop(L, 1);
    }
    log_write("\r\n");
    return 0;
}

const char* status_kind(int status)
{
    switch (status) {
    case LUA_ERRRUN:
        return "SCRIPT RUNTIME ERROR";
    case LUA_ERRSYNTAX:
        return "SCRIPT SYNTAX ERROR";
    case LUA_ERRMEM:
        return "SCRIPT MEMORY ERROR";
    case LUA_ERRFILE:
        return "SCRIPT FILE ERROR";
    default:
        return "";
    }
}

} // namespace

int ScriptHost::raise(int event, bool ok)
{
    return event_callback ? event_callback(*this, event, ok, event_user) : 1;
}

ScriptHost* script_host()
{
    return host.get();
}

ScriptHost& create_script_host()
{
    if (!host)
        host = std::make_unique<ScriptHost>();
    return *host;
}

bool CreateLuaState()
{
    ScriptHost& h = create_script_host();
    ResetScriptHost();
    error_count = 0;
    h.state = luaL_newstate();
    if (h.state) {
        luaL_openlibs(h.state);
        h.message_handler = LuaErrorHandler;
        lua::message_handler = LuaErrorHandler;
        lua_register(h.state, "print", host_print);
        lua_atpanic(h.state, host_print);
        open_bit32_libraries(h.state);
        lua_register(h.state, "coroutine_resume", coroutine_resume);
        tolua_orvane_open(h.state);
    }
    h.event_callback = nullptr;
    h.event_user = 0;
    h.notify = true;
    if (!h.state) {
        log_printf("%s : %s : %s", script_source_path, "creating state", "SCRIPT MEMORY ERROR");
        return false;
    }
    return true;
}

void ResetScriptHost()
{
    if (!host)
        return;
    if (host->state)
        lua_close(host->state);
    host->state = nullptr;
    host->message_handler = nullptr;
    host->handler_slot = LUA_NOREF;
    host->handler_in_slot = nullptr;
    for (auto& called : host->called_names) {
        called.text.clear();
        called.slot = LUA_NOREF;
    }
    lua::message_handler = nullptr;
    host->stack.clear();
    host->loaded.clear();
}

void ShutdownScriptEngine()
{
    if (host) {
        ResetScriptHost();
        host.reset();
    }
    script_variables.clear();
}

namespace {

// The context of a call's error lines, written only when there is an error to report.
struct call_context_t {
    explicit call_context_t(std::string_view name)
    {
        std::snprintf(text, sizeof text, "calling function<%.*s>", int(name.size()), name.data());
    }
    char text[300];
};

// Pushes the host's message handler. Its closure is made once per state and handler and kept in
// a registry slot: a call would otherwise leave a fresh closure for the collector, and an integer
// slot is found quicker than any other key.
void push_message_handler(ScriptHost& h, lua_State* L)
{
    if (!h.message_handler) {
        lua_pushnil(L);
        return;
    }
    if (h.handler_slot == LUA_NOREF || h.handler_in_slot != h.message_handler) {
        luaL_unref(L, LUA_REGISTRYINDEX, h.handler_slot);
        lua_pushcfunction(L, h.message_handler);
        h.handler_slot = luaL_ref(L, LUA_REGISTRYINDEX);
        h.handler_in_slot = h.message_handler;
    }
    lua_rawgeti(L, LUA_REGISTRYINDEX, h.handler_slot);
}

// Pushes the name as a Lua string, from its registry slot when it was called lately.
void push_function_name(ScriptHost& h, lua_State* L, std::string_view name)
{
    for (const auto& called : h.called_names) {
        if (called.slot != LUA_NOREF && called.text == name) {
            lua_rawgeti(L, LUA_REGISTRYINDEX, called.slot);
            return;
        }
    }
    lua_pushlstring(L, name.data(), name.size());
    auto& replaced = h.called_names[h.next_called_name];
    h.next_called_name = (h.next_called_name + 1) % h.called_names.size();
    luaL_unref(L, LUA_REGISTRYINDEX, replaced.slot);
    lua_pushvalue(L, -1);
    replaced.slot = luaL_ref(L, LUA_REGISTRYINDEX);
    replaced.text.assign(name);
}

} // namespace

bool CallLuaFunction(std::string_view name, lua_args_t* results, int result_count,
                     const lua_args_t* arguments)
{
    ScriptHost* h = script_host();
    error_count = 0;
    if (!h || !h->state) {
        log_printf("%s : %s : %s", script_source_path, call_context_t(name).text, "the function not found.");
        ++error_count;
        return false;
    }
    lua_State* L = h->state;
    int top = lua_gettop(L);
    push_message_handler(*h, L);
    push_function_name(*h, L, name);
    lua_gettable(L, LUA_GLOBALSINDEX);
    if (!lua_isfunction(L, -1)) {
        log_printf("%s : %s : %s", script_source_path, call_context_t(name).text, "the function not found.");
        lua_settop(L, top);
        ++error_count;
        return false;
    }
    int argument_count = arguments ? arguments->push_all(L) : 0;
    int status = lua_pcall(L, argument_count, result_count, top + 1);
    if (status != 0) {
        ReportScriptError(L, status, call_context_t(name).text);
        lua_settop(L, top);
        return false;
    }
    if (results)
        results->collect(L, result_count);
    lua_settop(L, top);
    return error_count == 0;
}

void ReportScriptError(lua_State* L, int status, std::string_view context)
{
    const char* message = lua_tostring(L, -1);
    char report[4096];
    std::snprintf(report, sizeof report, "%s : %s", status_kind(status), message ? message : "");
    log_printf("%s : %.*s : %s", script_source_path, int(context.size()), context.data(), report);
    ++error_count;
}

int LuaErrorHandler(lua_State* L)
{
    std::string report = BuildErrorReport(L, nullptr);
    lua_settop(L, 0);
    lua_pushlstring(L, report.data(), report.size());
    return 1;
}

} // namespace orvane::script
