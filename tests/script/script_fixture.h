#pragma once
#include "foundation/log.h"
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

    lua_State* L = nullptr;

private:
    std::vector<std::filesystem::path> written_;
};

} // namespace orvane::test
