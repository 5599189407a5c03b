#include "script/variable_bindings.h"

#include "script/binding_values.h"
#include "script/script_variables.h"
#include "script/system_ports.h"

#include <string>

namespace orvane::script::api {

int GetVar(const char* name)
{
    return GetScriptVar(text_or_empty(name));
}

double GetVarF(const char* name)
{
    return GetScriptVarReal(text_or_empty(name));
}

int GetVarB1st(const char* name)
{
    return GetScriptVarPair(text_or_empty(name)).first;
}

int GetVarB2nd(const char* name)
{
    return GetScriptVarPair(text_or_empty(name)).second;
}

void SetVar(const char* name, double value)
{
    SetScriptVar(text_or_empty(name), to_int32(value));
}

void SetVarF(const char* name, double value)
{
    script_variables.insert_or_assign(std::string(text_or_empty(name)), script_value::from_real(value));
}

void SetVarB(const char* name, double low, double high)
{
    script_variables.insert_or_assign(std::string(text_or_empty(name)), script_value{to_int32(low), to_int32(high)});
}

bool HasVar(const char* name)
{
    return script_variables.contains(text_or_empty(name));
}

void EraseVar(const char* name)
{
    if (auto it = script_variables.find(text_or_empty(name)); it != script_variables.end())
        script_variables.erase(it);
}

void InitGlobalVar()
{
    global_variables.clear();
}

int GetGlobalVar(const char* name)
{
    auto it = global_variables.find(text_or_empty(name));
    return it == global_variables.end() ? 0 : it->second.low;
}

void SetGlobalVar(const char* name, double value)
{
    global_variables.insert_or_assign(std::string(text_or_empty(name)), script_value{to_int32(value), 0});
}

bool HasGlobalVar(const char* name)
{
    return global_variables.contains(text_or_empty(name));
}

void AddMemoryVerName(const char* name)
{
    AddMemoryVariableName(text_or_empty(name));
}

void RedefinitionMemoryVar(const char* name)
{
    std::string_view wanted = text_or_empty(name);
    script_variable_map current;
    auto take = [&](std::string_view variable) {
        auto [low, high] = GetScriptVarPair(variable);
        current.insert_or_assign(std::string(variable), script_value{low, high});
    };
    if (wanted.starts_with('*')) {
        for (const std::string& variable : memory_variable_names)
            take(variable);
    } else {
        take(wanted);
    }
    ports::saves->update_memory_variables([&](std::vector<std::uint8_t>& block) {
        script_variable_map stored;
        return LoadScriptVariables(stored, block) && UpdateScriptVariableBlock(block, current);
    });
}

} // namespace orvane::script::api
