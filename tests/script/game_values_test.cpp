#include "data/record/game_record.h"
#include "data/record/game_variables.h"
#include "script/game_values_port.h"
#include "script_fixture.h"

using namespace orvane;
using namespace orvane::script;
using orvane::test::ScriptFixture;

namespace {

class fake_lookups : public game_values_port {
public:
    std::optional<equipped_item_t> find_equipped_item(int kind, std::uint32_t serial) override
    {
        if (serial != 77)
            return std::nullopt;
        return equipped_item_t{"Long Blade", "Blade", kind == 7 ? 3 : -2};
    }
    std::string name_text(int id) override { return id == 5 ? "Fox" : ""; }
};

} // namespace

class GameValues : public ScriptFixture {
protected:
    void SetUp() override
    {
        ScriptFixture::SetUp();
        data::reset_game_record();
        ports::game_values.install(lookups);
    }
    void TearDown() override
    {
        ports::game_values.uninstall();
        data::reset_game_record();
        reset_not_available_reports();
        ScriptFixture::TearDown();
    }
    // Encodes the record's sections, so that a later change shows as stale bytes.
    static void save_record() { data::save_game_record(); }

    fake_lookups lookups;
};

TEST_F(GameValues, IntegerVariables)
{
    run("DAT_SetSigned(2, -1)");
    EXPECT_EQ(results("return DAT_GetSigned(2)"), "-1");
    EXPECT_EQ(results("return DAT_GetUnsigned(2)"), "4294967295");
    run("DAT_SetUnsigned(3, 4294967295)");
    EXPECT_EQ(data::get_variable(3), -1);
    run("DAT_SetSigned(4, 7.9)");
    EXPECT_EQ(results("return DAT_GetSigned(4)"), "7");
    EXPECT_EQ(results("return DAT_GetSigned(100)"), "0");
    // An index the record refuses is a log line, not a script error.
    run("DAT_SetSigned(70000, 1)");
    EXPECT_EQ(results("return DAT_GetSigned(70000)"), "0");
    EXPECT_NE(log_text().find("DAT_SetSigned : index 70000 is past 65535."), std::string::npos) << log_text();
}

TEST_F(GameValues, RealVariablesKeepNoTrailingZeros)
{
    data::game_record().fvalue.change() = {1.0, 0.0, 2.5};
    save_record();
    run("DAT_SetReal(5, 0.0) DAT_SetReal(0, 1.0)");
    EXPECT_EQ(data::game_record().fvalue.read().size(), 3u);
    EXPECT_TRUE(data::game_record().fvalue.bytes_valid()); // unchanged values keep the saved copy current
    run("DAT_SetReal(2, 0)");
    EXPECT_EQ(data::game_record().fvalue.read(), (std::vector<double>{1.0}));
    EXPECT_FALSE(data::game_record().fvalue.bytes_valid());
    run("DAT_SetReal(4, -3.25)");
    EXPECT_EQ(data::game_record().fvalue.read(), (std::vector<double>{1.0, 0.0, 0.0, 0.0, -3.25}));
    EXPECT_EQ(results("return DAT_GetReal(4)"), "-3.25");
    EXPECT_EQ(results("return DAT_GetReal(40)"), "0");
    run("DAT_SetReal(4000000000, 1)");
    EXPECT_EQ(data::game_record().fvalue.read().size(), 5u);
}

TEST_F(GameValues, StringVariables)
{
    EXPECT_EQ(results("return DAT_GetString(3)"), "");
    run("DAT_SetString(3, 'north')");
    EXPECT_EQ(results("return DAT_GetString(3)"), "north");
    save_record();
    run("DAT_SetString(3, 'north') DAT_SetString(9, '') DAT_SetString(9, nil)");
    EXPECT_TRUE(data::game_record().svalue.bytes_valid());
    run("DAT_SetString(3, nil)");
    EXPECT_FALSE(data::game_record().svalue.bytes_valid());
    EXPECT_EQ(results("return DAT_GetString(3)"), "");
}

TEST_F(GameValues, DungeonKindNamesAndImports)
{
    EXPECT_EQ(results("return DAT_IsMazeLike(), DAT_GetMazeRank()"), "false,0");
    data::set_maze_mode({1, 2});
    EXPECT_EQ(results("return DAT_IsMazeLike(), DAT_GetMazeRank()"), "true,2");
    EXPECT_EQ(results("return DAT_ToName(5), DAT_ToName(6)"), "Fox,");
    EXPECT_EQ(results("return _DAT_GetEquipName(7, 77, false, true)"), "Long Blade+3");
    EXPECT_EQ(results("return _DAT_GetEquipName(8, 77, true, true)"), "Blade-2");
    EXPECT_EQ(results("return _DAT_GetEquipName(7, 77, true, false)"), "Blade");
    EXPECT_EQ(results("return _DAT_GetEquipName(3, 77, true, true)"), "Blade");
    EXPECT_EQ(results("return _DAT_GetEquipName(7, 1, true, true)"), "");
    EXPECT_EQ(results("return BTL_ApplyImported()"), "false");
    run("BTL_SalvageImported() BTL_ResetCannotImportItems()");
}
