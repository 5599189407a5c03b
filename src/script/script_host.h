#pragma once
#include "script/lua_args.h"

#include <array>
#include <cstdint>
#include <functional>
#include <lua.hpp>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace orvane::script {

// One script entered by a call: where it came from and how it is named inside Lua.
struct ScriptStackEntry {
    std::string name;       // as passed to the call, as a rule the script file's path
    std::string base_name;  // the file name without folder and extension
    std::string label;      // the label it was last entered at
    std::string identifier; // base_name made usable inside a Lua name
};

// Events the host raises towards the scenario side.
enum script_event : int {
    event_exec_done = 0,
    event_call_done = 1,
    event_jump_done = 2,
    event_may_resume = 3,
    event_pushed = 4,
    event_popped = 5,
};

struct ScriptHost;
using script_event_callback = std::function<int(ScriptHost& host, int event, bool ok, std::intptr_t user)>;

// The one script host of the process.
struct ScriptHost {
    std::vector<ScriptStackEntry> stack; // the last entry is the top
    std::set<std::string> loaded;        // scripts whose chunk has run in this state
    lua_State* state = nullptr;
    lua_CFunction message_handler = nullptr;
    // The registry slot that holds message_handler's closure for calls, made at the first call.
    int handler_slot = LUA_NOREF;
    lua_CFunction handler_in_slot = nullptr;
    // The names of the last few functions called, kept as Lua strings in registry slots: a
    // function called every frame is found without hashing and interning its name again.
    struct called_name_t {
        std::string text;
        int slot = LUA_NOREF;
    };
    std::array<called_name_t, 4> called_names;
    std::size_t next_called_name = 0; // the entry a new name replaces
    script_event_callback event_callback;
    std::intptr_t event_user = 0;
    bool notify = true; // the operation in progress is the outermost one

    int raise(int event, bool ok);
};

// The host, or null before init_script_system and after ShutdownScriptEngine.
ScriptHost* script_host();
ScriptHost& create_script_host();

// Script errors reported since the last clear; RunScript stands still while it is non-zero.
extern std::int32_t error_count;

// The source name script errors are logged under.
inline constexpr char script_source_path[] = "script\\LuaScript";

// (Re)creates the Lua state with the program's libraries. False when no state could be made.
bool CreateLuaState();
void ResetScriptHost();
void ShutdownScriptEngine();

// Calls the named global function under protection; false on any failure or when an error
// was reported during the call.
bool CallLuaFunction(std::string_view name, lua_args_t* results = nullptr, int result_count = 0,
                     const lua_args_t* arguments = nullptr);

void ReportScriptError(lua_State* L, int status, std::string_view context);
int LuaErrorHandler(lua_State* L);

} // namespace orvane::script
