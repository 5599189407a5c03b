// Floor objects scattered by the floor script over a share of the room cells: the table's
// entries and weights, the rows taken in turn, the share and its attempts, the error lines.
#include "battle/system/world/battle_process.h"
#include "battle/system/population/stop_share.h"
#include "foundation/log/log.h"
#include "battle/system/population_fixture.h"
#include "support/temp_folder.h"

#include <lua.hpp>

#include <sstream>

using namespace orvane;

namespace {

constexpr std::int32_t trap_a = 2010;
constexpr std::int32_t trap_b = 2012;

class StopShare : public test::PopulationTest {
protected:
    void SetUp() override
    {
        PopulationTest::SetUp();
        L = luaL_newstate();
        lua_register(L, "BTL_AddInitialStopSp", battle::BTL_AddInitialStopSp);
        log_enabled = 1;
        log_start();
    }
    void TearDown() override
    {
        lua_close(L);
        PopulationTest::TearDown();
    }

    // The objects made by one call, in the order they were made.
    std::vector<std::int32_t> call(const std::string& table)
    {
        build_rooms();
        EXPECT_EQ(luaL_dostring(L, ("BTL_AddInitialStopSp(" + table + ")").c_str()), 0) << lua_tostring(L, -1);
        EXPECT_EQ(lua_gettop(L), 0);
        std::vector<std::pair<std::int32_t, std::int32_t>> made;
        for (const auto& entry : system().lowers.entries)
            made.push_back({entry.lower->unit_id, entry.lower->race->id});
        std::sort(made.begin(), made.end());
        std::vector<std::int32_t> rows;
        for (const auto& [serial, row] : made)
            rows.push_back(row);
        return rows;
    }
    // The battle system's lines of the log.
    std::string log() const
    {
        std::string lines;
        std::istringstream text(test::read_file_bytes(log_file_path()));
        for (std::string line; std::getline(text, line);)
            if (line.starts_with("battle\\btSystem"))
                lines += line + "\n";
        return lines;
    }

    lua_State* L = nullptr;
};

TEST_F(StopShare, EntriesAddUpAndAreTakenInTurn)
{
    // 39 cells, 20 %: 7 objects. Weights trap_a 2, trap_b 3.
    const std::string a = std::to_string(trap_a), b = std::to_string(trap_b);
    EXPECT_EQ(call("{20, " + a + ", {" + b + ", 3}, " + a + "}"),
              (std::vector<std::int32_t>{trap_a, trap_a, trap_b, trap_b, trap_b, trap_a, trap_a}));
    EXPECT_EQ(log(), "");
}

TEST_F(StopShare, NothingForNoShareNoEntryOrNoWholeWeight)
{
    const std::string a = std::to_string(trap_a);
    for (const std::string& table : std::vector<std::string>{"{50}", "{0, " + a + "}", "{-5, " + a + "}", "{20, {" + a + ", 0.5}}",
                                     "{20, 999999}", "{20, {0, 4}}", "{0/0, " + a + "}"})
        EXPECT_TRUE(call(table).empty()) << table;
    EXPECT_EQ(log(), "");
}

TEST_F(StopShare, MalformedEntriesAreLoggedAndSkipped)
{
    const std::string a = std::to_string(trap_a);
    EXPECT_EQ(call("{10, {}, true, " + a + "}"), std::vector<std::int32_t>(3, trap_a));
    EXPECT_EQ(log(), "battle\\btSystem(6957): error: BTL_AddInitialStopSp: empty x[2]\r\n"
                     "battle\\btSystem(6963): error: BTL_AddInitialStopSp: unknown x[3]\r\n");
    // A number where a number is needed that does not read as one raises the script error.
    build_rooms();
    EXPECT_NE(luaL_dostring(L, "BTL_AddInitialStopSp({'x', 1})"), 0);
}

TEST_F(StopShare, AtMostTheShareInTwiceAsManyAttempts)
{
    // Only the free cells of the first room take objects: 15 of them, against a share of 25 %
    // of 39 (9) in 18 attempts.
    struct first_room_t : test::occupied_rules_t {
        bool is_free_spot(stratum::cell_pos position, const battle::logic::placement_request_t& request) override
        {
            ++asked;
            return position.x <= 5 && occupied_rules_t::is_free_spot(position, request);
        }
        int asked = 0;
    } first_room;
    battle::logic::install_rules_port(&first_room);
    EXPECT_EQ(call("{25, " + std::to_string(trap_a) + "}").size(), 9u);
    EXPECT_EQ(call("{100, " + std::to_string(trap_a) + "}").size(), 15u);
    EXPECT_EQ(call("{1e300, " + std::to_string(trap_a) + "}").size(), 15u);
}

TEST_F(StopShare, NothingWithoutALiveBattle)
{
    battle::release_process();
    EXPECT_EQ(luaL_dostring(L, "BTL_AddInitialStopSp({50, 2010})"), 0);
    EXPECT_EQ(lua_gettop(L), 0);
}

} // namespace
