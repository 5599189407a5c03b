#pragma once
#include "foundation/log/log.h"
#include "platform/fs/folders.h"
#include "script/script_host.h"
#include "support/temp_folder.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace orvane::test {

// A fresh Lua state, an emptied log, and script files written beside the test program (where
// the program looks for loose script files) and removed afterwards.
class ScriptFixture : public testing::Test {
protected:
    void SetUp() override
    {
        log_start();
        ASSERT_TRUE(script::CreateLuaState());
        L = script::script_host()->state;
    }

    void TearDown() override
    {
        script::ShutdownScriptEngine();
        for (const auto& file : written_)
            std::filesystem::remove(file);
    }

    // Writes "script/<name>.scb" beside the program.
    void write_script(const std::string& name, const std::string& source)
    {
        auto path = platform::fs::module_path().parent_path() / "script" / (name + ".scb");
        write_file_bytes(path, source);
        written_.push_back(path);
    }

    std::string log_text() const { return read_file_bytes(log_file_path()); }

    // Runs a chunk directly in the host's current state; the test fails on a Lua error.
    void run(const std::string& source)
    {
        lua_State* state = script::script_host()->state;
        ASSERT_EQ(luaL_dostring(state, source.c_str()), 0) << lua_tostring(state, -1);
    }

    // The value of an expression as a number; a boolean gives 1 or 0.
    double number(const std::string& expression)
    {
        luaL_dostring(L, ("return " + expression).c_str());
        double value = lua_isboolean(L, -1) ? lua_toboolean(L, -1) : lua_tonumber(L, -1);
        lua_pop(L, 1);
        return value;
    }

    // The results of a chunk through tostring, joined with commas; "error: " and the message
    // when it fails.
    std::string results(const std::string& chunk)
    {
        int top = lua_gettop(L);
        if (luaL_dostring(L, chunk.c_str()) != 0) {
            std::string error = lua_tostring(L, -1);
            lua_settop(L, top);
            return "error: " + error;
        }
        std::string joined;
        for (int i = top + 1; i <= lua_gettop(L); ++i) {
            lua_getglobal(L, "tostring");
            lua_pushvalue(L, i);
            lua_call(L, 1, 1);
            joined += (i > top + 1 ? "," : "") + std::string(lua_tostring(L, -1));
            lua_pop(L, 1);
        }
        lua_settop(L, top);
        return joined;
    }

    lua_State* L = nullptr;

private:
    std::vector<std::filesystem::path> written_;
};

} // namespace orvane::test
