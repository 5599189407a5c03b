#include "script/script_stack.h"

#include "foundation/log/log.h"
#include "platform/text/cp932.h"
#include "script/script_files.h"

#include <cstdio>

namespace orvane::script {

namespace {

// The name of a script's label function, written in place: the loop calls one every frame.
struct label_function {
    label_function(const char* pattern, const std::string& identifier)
    {
        std::snprintf(name, sizeof name, pattern, identifier.c_str());
    }
    operator std::string_view() const { return name; }
    char name[256];
};

// Argument and result lists of the loop call, kept from frame to frame so that a steady frame
// allocates nothing. A RunScript reached from inside that call makes lists of its own.
struct loop_lists_t {
    lua_args_t arguments;
    lua_args_t results;
};
loop_lists_t kept_loop_lists;
int loop_calls_running = 0;

void log_script_stack(const ScriptHost& host)
{
    log_printf("-- Script call stack");
    for (auto entry = host.stack.rbegin(); entry != host.stack.rend(); ++entry)
        log_printf("%s[%s]:", script_file_path(entry->base_name).c_str(), entry->label.c_str());
    log_printf("--");
}

// Clears the notify flag around a nested operation, so that only the outermost one raises its
// completion event.
template <typename Operation>
bool nested(ScriptHost& host, Operation operation)
{
    host.notify = false;
    bool result = operation();
    host.notify = true;
    return result;
}

} // namespace

std::string script_base_name(std::string_view name)
{
    std::size_t slash = name.find_last_of("\\/");
    std::string_view file = slash == std::string_view::npos ? name : name.substr(slash + 1);
    std::size_t dot = file.find_last_of('.');
    if (dot != std::string_view::npos)
        file = file.substr(0, dot);
    return std::string(file.substr(0, 255));
}

std::string script_identifier(std::string_view base_name)
{
    std::string identifier;
    for (std::size_t i = 0; i < base_name.size(); ++i) {
        unsigned char c = static_cast<unsigned char>(base_name[i]);
        if (platform::text::is_lead_byte(c) && i + 1 < base_name.size()) {
            identifier += "__";
            ++i;
        } else if ((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_') {
            identifier += char(c);
        } else {
            identifier += '_';
        }
    }
    return identifier;
}

bool LoadScript(const std::string& name)
{
    ScriptHost* host = script_host();
    if (!host || !host->state)
        return false;
    if (host->loaded.count(name))
        return true;
    std::optional<std::string> chunk = read_script_file(name);
    if (!chunk || chunk->empty()) {
        log_printf("error: LoadScript: script is not found. %s", name.c_str());
        return false;
    }
    lua_State* L = host->state;
    error_count = 0;
    int top = lua_gettop(L);
    lua_pushcfunction(L, host->message_handler);
    int status = luaL_loadbuffer(L, chunk->data(), chunk->size(), name.c_str());
    if (status != 0) {
        ReportScriptError(L, status, "loading buffer");
        lua_settop(L, top);
        return false;
    }
    status = lua_pcall(L, 0, 0, top + 1);
    if (status != 0) {
        ReportScriptError(L, status, "executing buffer");
        lua_settop(L, top);
        return false;
    }
    lua_settop(L, top);
    if (error_count != 0)
        return false;
    host->loaded.insert(name);
    return true;
}

bool RunScriptJump(const std::string& name, const std::string& label, std::string_view context)
{
    ScriptHost* host = script_host();
    if (!host || !LoadScript(name)) {
        log_printf("error%.*s script is not found. %s[%s]", int(context.size()), context.data(),
                   name.c_str(), label.c_str());
        if (host)
            log_script_stack(*host);
        return false;
    }
    std::string base = script_base_name(name);
    host->stack.push_back({name, base, label, script_identifier(base)});
    lua_args_t arguments;
    arguments.push_string(label);
    bool ok = CallLuaFunction(label_function("_%s_jump_", host->stack.back().identifier), nullptr, 0, &arguments);
    host->raise(event_pushed, ok);
    if (host->notify)
        host->raise(event_call_done, ok);
    return ok;
}

bool ExecScript(const std::string& name, const std::string& label)
{
    ScriptHost* host = script_host();
    if (!host)
        return false;
    if (!host->stack.empty()) {
        host->stack.pop_back();
        host->raise(event_popped, false);
    }
    if (!host->notify)
        return RunScriptJump(name, label, ": ExecScript:");
    bool ok = nested(*host, [&] { return RunScriptJump(name, label, ": ExecScript:"); });
    host->raise(event_exec_done, ok);
    return ok;
}

bool JumpScript(const std::string& label)
{
    ScriptHost* host = script_host();
    if (!host || host->stack.empty()) {
        log_printf("error: JumpScript: script is not found. [%s]", label.c_str());
        return false;
    }
    std::string name = host->stack.back().name;
    if (!host->notify)
        return ExecScript(name, label);
    bool ok = nested(*host, [&] { return ExecScript(name, label); });
    host->raise(event_jump_done, ok);
    return ok;
}

bool RunScript()
{
    ScriptHost* host = script_host();
    if (error_count != 0 || !host)
        return false;
    while (!host->stack.empty()) {
        // The call may change the stack: what is used of its top afterwards is copied first.
        const std::string top_base_name = host->stack.back().base_name;
        const std::string top_label = host->stack.back().label;
        loop_lists_t own_lists;
        loop_lists_t& lists = loop_calls_running == 0 ? kept_loop_lists : own_lists;
        lua_args_t& results = lists.results;
        lists.arguments.clear();
        lists.arguments.push_string(top_label);
        results.clear();
        ++loop_calls_running;
        bool called = CallLuaFunction(label_function("_%s_loop_", host->stack.back().identifier), &results, 3,
                                      &lists.arguments);
        --loop_calls_running;
        if (!called || error_count != 0) {
            ++error_count;
            return false;
        }
        const auto& code_value = results[0];
        if (code_value.kind == LUA_TNIL)
            return true;
        std::string code_text = code_value.kind == LUA_TSTRING ? code_value.text : std::string();
        char code = code_text.empty() ? '\0' : code_text[0];
        std::string script = results[1].text.empty() ? top_base_name : results[1].text;
        std::string label = results[2].text.empty() ? top_label : results[2].text;

        bool ok = true;
        switch (code) {
        case 'c':
            ok = RunScriptJump(script_file_path(script), label, ": CallScript:");
            break;
        case 'e':
            ok = ExecScript(script_file_path(script), label);
            break;
        case 'j':
            ok = JumpScript(label);
            break;
        case 'r':
            host->stack.pop_back();
            host->raise(event_popped, false);
            if (host->raise(event_may_resume, true) == 0)
                return true;
            if (!host->stack.empty()) {
                std::string resume_label = host->stack.back().label;
                ok = nested(*host, [&] { return JumpScript(resume_label); });
            }
            break;
        default:
            log_printf("error: RunScript: result code error. %c", code);
            log_printf("%s", code_text.c_str());
            log_script_stack(*host);
            ++error_count;
            return false;
        }
        if (!ok) {
            ++error_count;
            return false;
        }
    }
    return true;
}

bool ScriptLabelExists(const std::optional<std::string>& name, const std::string& label)
{
    ScriptHost* host = script_host();
    if (!host)
        return false;
    std::string identifier;
    if (!name) {
        if (host->stack.empty())
            return false;
        identifier = host->stack.back().identifier;
    } else {
        const ScriptStackEntry* found = nullptr;
        for (const auto& entry : host->stack) {
            if (platform::text::compare_no_case(entry.name, *name) == 0) {
                found = &entry;
                break;
            }
        }
        if (found) {
            identifier = found->identifier;
        } else {
            if (!LoadScript(*name))
                return false;
            identifier = script_base_name(*name);
        }
    }
    lua_args_t arguments;
    arguments.push_string(label);
    lua_args_t results;
    bool ok = CallLuaFunction(label_function("_%s_exist_", identifier), &results, 1, &arguments);
    return ok && results[0].kind == LUA_TBOOLEAN && results[0].number != 0;
}

std::optional<std::string> ScriptStackBaseName(std::size_t n)
{
    ScriptHost* host = script_host();
    if (!host || n >= host->stack.size())
        return std::nullopt;
    return host->stack[host->stack.size() - 1 - n].base_name;
}

std::optional<std::string> ScriptStackTopLabel()
{
    ScriptHost* host = script_host();
    if (!host || host->stack.empty())
        return std::nullopt;
    return host->stack.back().label;
}

} // namespace orvane::script
