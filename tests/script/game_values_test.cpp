#include "script/game_values_port.h"
#include "script_fixture.h"

#include <map>

using namespace orvane;
using namespace orvane::script;
using orvane::test::ScriptFixture;

namespace {

// The game record's variable arrays, kept here.
class fake_record : public game_values_port {
public:
    std::int32_t variable(std::uint32_t index) override { return index < ints.size() ? ints[index] : 0; }
    void set_variable(std::uint32_t index, std::int32_t value) override
    {
        if (index >= ints.size())
            ints.resize(index + 1);
        ints[index] = value;
    }
    std::vector<double>* real_variables() override { return &reals; }
    void mark_real_variables_stale() override { ++reals_marked; }
    std::vector<std::shared_ptr<const std::string>>* string_variables() override { return &strings; }
    void mark_string_variables_stale() override { ++strings_marked; }
    int maze_rank() override { return rank; }
    std::optional<equipped_item_t> find_equipped_item(int kind, std::uint32_t serial) override
    {
        if (serial != 77)
            return std::nullopt;
        return equipped_item_t{"Long Blade", "Blade", kind == 7 ? 3 : -2};
    }
    std::string name_text(int id) override { return id == 5 ? "Fox" : ""; }

    std::vector<std::int32_t> ints;
    std::vector<double> reals;
    std::vector<std::shared_ptr<const std::string>> strings;
    int reals_marked = 0;
    int strings_marked = 0;
    int rank = 0;
};

} // namespace

class GameValues : public ScriptFixture {
protected:
    void SetUp() override
    {
        ScriptFixture::SetUp();
        ports::game_values.install(record);
    }
    void TearDown() override
    {
        ports::game_values.uninstall();
        reset_not_available_reports();
        ScriptFixture::TearDown();
    }
    fake_record record;
};

TEST_F(GameValues, IntegerVariables)
{
    run("DAT_SetSigned(2, -1)");
    EXPECT_EQ(results("return DAT_GetSigned(2)"), "-1");
    EXPECT_EQ(results("return DAT_GetUnsigned(2)"), "4294967295");
    run("DAT_SetUnsigned(3, 4294967295)");
    EXPECT_EQ(results("return DAT_GetSigned(3)"), "-1");
    run("DAT_SetSigned(4, 7.9)");
    EXPECT_EQ(results("return DAT_GetSigned(4)"), "7");
    EXPECT_EQ(results("return DAT_GetSigned(100)"), "0");
}

TEST_F(GameValues, RealVariablesKeepNoTrailingZeros)
{
    record.reals = {1.0, 0.0, 2.5};
    run("DAT_SetReal(5, 0.0)");
    EXPECT_EQ(record.reals.size(), 3u);
    run("DAT_SetReal(0, 1.0)");
    EXPECT_EQ(record.reals_marked, 0); // unchanged values keep the saved copy current
    run("DAT_SetReal(2, 0)");
    EXPECT_EQ(record.reals, (std::vector<double>{1.0}));
    EXPECT_EQ(record.reals_marked, 1);
    run("DAT_SetReal(4, -3.25)");
    EXPECT_EQ(record.reals, (std::vector<double>{1.0, 0.0, 0.0, 0.0, -3.25}));
    EXPECT_EQ(results("return DAT_GetReal(4)"), "-3.25");
    EXPECT_EQ(results("return DAT_GetReal(40)"), "0");
}

TEST_F(GameValues, StringVariables)
{
    EXPECT_EQ(results("return DAT_GetString(3)"), "");
    run("DAT_SetString(3, 'north')");
    EXPECT_EQ(results("return DAT_GetString(3)"), "north");
    EXPECT_EQ(record.strings_marked, 1);
    run("DAT_SetString(3, 'north')");
    EXPECT_EQ(record.strings_marked, 1);
    run("DAT_SetString(3, nil) DAT_SetString(3, '') DAT_SetString(9, '')");
    EXPECT_EQ(record.strings_marked, 2);
    EXPECT_EQ(results("return DAT_GetString(3)"), "");
}

TEST_F(GameValues, DungeonKindNamesAndImports)
{
    EXPECT_EQ(results("return DAT_IsMazeLike()"), "false");
    record.rank = 2;
    EXPECT_EQ(results("return DAT_IsMazeLike()"), "true");
    EXPECT_EQ(results("return DAT_GetMazeRank()"), "2");
    EXPECT_EQ(results("return DAT_ToName(5)"), "Fox");
    EXPECT_EQ(results("return _DAT_GetEquipName(7, 77, false, true)"), "Long Blade+3");
    EXPECT_EQ(results("return _DAT_GetEquipName(8, 77, true, true)"), "Blade-2");
    EXPECT_EQ(results("return _DAT_GetEquipName(7, 77, true, false)"), "Blade");
    EXPECT_EQ(results("return _DAT_GetEquipName(3, 77, true, true)"), "Blade");
    EXPECT_EQ(results("return _DAT_GetEquipName(7, 1, true, true)"), "");
    EXPECT_EQ(results("return BTL_ApplyImported()"), "false");
}

TEST_F(GameValues, WithoutAGameRecordTheyAnswerNothing)
{
    ports::game_values.uninstall();
    run("DAT_SetReal(1, 2) DAT_SetString(1, 'x')");
    EXPECT_EQ(results("return DAT_GetReal(1)"), "0");
    EXPECT_EQ(results("return DAT_GetString(1)"), "");
}
