#include "script/script_variables.h"
#include "script/system_ports.h"
#include "script_fixture.h"

#include <bit>
#include <cstring>

using namespace orvane;
using namespace orvane::script;
using orvane::test::ScriptFixture;

namespace {

std::vector<std::uint8_t> block_of(std::initializer_list<std::pair<const char*, script_value>> records,
                                   const char* magic = "SCR ")
{
    script_variable_map map;
    for (const auto& [name, value] : records)
        map.emplace(name, value);
    auto block = WriteScriptVariableBlock(map);
    std::memcpy(block.data(), magic, 4);
    return block;
}

// A save file's memory block, kept in memory.
class memory_save_t : public save_port {
public:
    void update_memory_variables(const std::function<bool(std::vector<std::uint8_t>&)>& update) override
    {
        if (update(block))
            ++writes;
    }
    std::vector<std::uint8_t> block;
    int writes = 0;
};

} // namespace

class ScriptVariables : public ScriptFixture {
protected:
    void TearDown() override
    {
        ports::saves.uninstall();
        global_variables.clear();
        memory_variable_names.clear();
        ScriptFixture::TearDown();
    }
};

TEST_F(ScriptVariables, TheTwoViewsOfOneValue)
{
    run("SetVarF('r', 1.5) SetVar('i', -2.7) _SetVarB('p', 1, 2)");
    EXPECT_EQ(number("GetVar('r')"), 0); // the low word of 1.5's bit pattern
    EXPECT_EQ(number("GetVarF('r')"), 1.5);
    EXPECT_EQ(number("GetVar('i')"), -2);
    EXPECT_EQ(number("_GetVarB2nd('i')"), 0);
    EXPECT_EQ(GetScriptVarReal("p"), std::bit_cast<double>(std::uint64_t(0x0000000200000001)));
    EXPECT_EQ(number("_GetVarB1st('p') * 10 + _GetVarB2nd('p')"), 12);
    run("_SetVarB('n', 0, -5)");
    EXPECT_EQ(number("_GetVarB2nd('n')"), -5);
}

TEST_F(ScriptVariables, AbsentNamesAndErasing)
{
    EXPECT_EQ(number("GetVar('never')"), 0);
    EXPECT_EQ(number("GetVarF('never')"), 0);
    EXPECT_EQ(number("HasVar('never') and 1 or 0"), 0);
    run("SetVar('x', 3) EraseVar('x') EraseVar('never')");
    EXPECT_EQ(number("HasVar('x') and 1 or 0"), 0);
}

TEST_F(ScriptVariables, GlobalVariablesAreSeparateAndSurviveAShutdown)
{
    run("SetGlobalVar('g', 9.9) SetVar('s', 1)");
    EXPECT_EQ(number("GetGlobalVar('g')"), 9);
    EXPECT_EQ(number("HasGlobalVar('s') and 1 or 0"), 0);
    ShutdownScriptEngine();
    EXPECT_TRUE(script_variables.empty());
    ASSERT_TRUE(CreateLuaState());
    L = script_host()->state;
    EXPECT_EQ(number("GetGlobalVar('g')"), 9);
    run("InitGlobalVar()");
    EXPECT_EQ(number("HasGlobalVar('g') and 1 or 0"), 0);
}

TEST_F(ScriptVariables, BlockKeepsValuesThroughSaveAndLoad)
{
    run("SetVar('Music', 12) SetVarF('Speed', -0.25) _SetVarB('Pair', -1, 7)");
    auto block = WriteScriptVariableBlock(script_variables);
    script_variable_map saved = script_variables;
    script_variables.clear();
    ASSERT_TRUE(LoadScriptVariables(script_variables, block));
    EXPECT_EQ(script_variables, saved);
    EXPECT_EQ(number("GetVarF('Speed')"), -0.25);
}

TEST(ScriptVariableBlock, LoadAndUpdate)
{
    script_variable_map map{{"stale", {5, 5}}};
    EXPECT_FALSE(LoadScriptVariables(map, block_of({{"a", {1, 0}}}, "SCRX")));
    EXPECT_TRUE(map.empty());

    // A repeated name keeps its first value.
    auto twice = block_of({{"a", {1, 0}}, {"b", {2, 0}}});
    auto second = block_of({{"a", {9, 0}}});
    twice.insert(twice.end(), second.begin() + 12, second.end());
    std::uint32_t size = std::uint32_t(twice.size());
    std::memcpy(twice.data() + 8, &size, 4);
    ASSERT_TRUE(LoadScriptVariables(map, twice));
    EXPECT_EQ(map.at("a").low, 1);

    // Update overwrites the names the block holds and adds none.
    auto block = block_of({{"a", {1, 0}}, {"b", {2, 0}}});
    auto before = block;
    EXPECT_FALSE(UpdateScriptVariableBlock(block, {}));
    EXPECT_TRUE(UpdateScriptVariableBlock(block, {{"c", {3, 3}}}));
    EXPECT_EQ(block, before);
    EXPECT_TRUE(UpdateScriptVariableBlock(block, {{"b", {-4, 6}}}));
    ASSERT_TRUE(LoadScriptVariables(map, block));
    EXPECT_EQ(map, (script_variable_map{{"a", {1, 0}}, {"b", {-4, 6}}}));
    auto wrong = block;
    wrong[0] = 'X';
    EXPECT_FALSE(UpdateScriptVariableBlock(wrong, {{"b", {0, 0}}}));
}

TEST(ScriptVariableBlock, DamagedBlocksEndTheReading)
{
    auto block = block_of({{"first", {1, 2}}, {"second", {3, 4}}});
    script_variable_map map;
    // A size field beyond the bytes, and a record cut short, end the reading without reading past.
    for (std::size_t cut : {block.size() - 1, block.size() - 8, std::size_t(14)}) {
        std::vector<std::uint8_t> shorter(block.begin(), block.begin() + std::ptrdiff_t(cut));
        ASSERT_TRUE(LoadScriptVariables(map, shorter));
        EXPECT_EQ(map.size(), cut > 12 + 6 + 8 ? 1u : 0u) << cut;
    }
    EXPECT_FALSE(LoadScriptVariables(map, std::span(block).first(8)));
}

TEST_F(ScriptVariables, MemoryVariablesAreWrittenIntoTheStoredBlockOnly)
{
    memory_save_t save;
    ports::saves.install(save);
    save.block = block_of({{"SystemFlag", {0, 0}}, {"MazeID", {0, 0}}, {"Other", {7, 0}}});
    RegisterSystemMemoryVariables();
    RegisterSystemMemoryVariables();
    EXPECT_EQ(memory_variable_names, (std::vector<std::string>{"SystemFlag", "CompleteFlag", "MazeClear", "MazeID"}));

    run("SetVar('SystemFlag', 3) SetVar('MazeID', 4) SetVar('Other', 8) SetVar('CompleteFlag', 5)");
    run("_RedefinitionMemoryVar('SystemFlag')");
    script_variable_map stored;
    LoadScriptVariables(stored, save.block);
    EXPECT_EQ(stored.at("SystemFlag").low, 3);
    EXPECT_EQ(stored.at("MazeID").low, 0);

    run("_AddMemoryVerName('Other') _RedefinitionMemoryVar('*')");
    LoadScriptVariables(stored, save.block);
    EXPECT_EQ(stored, (script_variable_map{{"SystemFlag", {3, 0}}, {"MazeID", {4, 0}}, {"Other", {8, 0}}}));
    EXPECT_EQ(save.writes, 2);
}
