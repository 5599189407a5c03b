// The actor rows: their layout against bytes placed by hand, the table's refusal of damaged
// images, and names that fill their fields.
#include "interface/actors/actor_rows_fixture.h"

#include "foundation/log/log.h"
#include "support/temp_folder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>

using namespace orvane;
using namespace orvane::test;

namespace {

TEST(ActorRows, FieldsLieWhereTheFileFormatPutsThem)
{
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const Interface::actorinf_t row = actor_row({.id = 0x21000040, .kind = 'M', .number = -1, .model = "golem",
                                                 .passive = "guard", .param_a = -0.5f, .scale = 1.25f,
                                                 .width = 2.0f, .height = nan, .flags = 0x48});
    EXPECT_EQ(row.id, 0x21000040);
    EXPECT_EQ(row.kind, 'M');
    EXPECT_EQ(row.number, -1);
    EXPECT_EQ(row.model_text(), "golem");
    EXPECT_EQ(row.passive_text(), "guard");
    EXPECT_EQ(row.param_a, -0.5f);
    EXPECT_EQ(row.scale, 1.25f);
    EXPECT_EQ(row.width, 2.0f);
    EXPECT_TRUE(std::isnan(row.height));
    EXPECT_EQ(row.flags, 0x48u);
}

TEST(ActorRows, NamesThatFillTheirFieldsEndAtTheField)
{
    // The passive name runs into param_a's bytes, the model name into the passive name's.
    const Interface::actorinf_t row = actor_row({.model = "ABCDEFGHIJKLMNOPQRSTUVWX", .passive = "HUNGRYHUNGRY",
                                                 .param_a = 1.0f});
    EXPECT_EQ(row.model_text(), "ABCDEFGHIJKLMNOPQRSTUVWX");
    EXPECT_EQ(row.passive_text(), "HUNGRYHUNGRY");
}

class ActorImages : public testing::Test {
protected:
    void SetUp() override { log_start(); }
    std::string log() const { return read_file_bytes(log_file_path()); }
    static void put_word(std::vector<std::uint8_t>& image, std::size_t at, std::uint32_t value)
    {
        std::memcpy(image.data() + at, &value, 4);
    }
};

TEST_F(ActorImages, AWholeImageGivesItsRows)
{
    const std::vector<std::uint8_t> image = write_fld_table(96, actor_rows_bytes({{.id = 3}, {.id = 1}}));
    const fld_check_t check = Interface::check_actor_rows(image, "btActor");
    EXPECT_EQ(check.first_row, image.data() + 16);
    EXPECT_EQ(check.count, 2u);
}

TEST_F(ActorImages, DamagedImagesGiveNoRowsAndOneLineNamingTheFile)
{
    struct damage_t {
        const char* what;
        std::uint32_t recorded_count;
        std::size_t cut; // bytes taken off the end, the total size written to match
    };
    for (const damage_t& damage : {damage_t{"a count past the rows", 3, 0}, damage_t{"a truncated last row", 2, 40},
                                   damage_t{"a count far past the image", 0xFFFFFFFFu, 0}}) {
        SCOPED_TRACE(damage.what);
        log_start();
        std::vector<std::uint8_t> image = write_fld_table(96, actor_rows_bytes({{.id = 1}, {.id = 2}}));
        image.resize(image.size() - damage.cut);
        put_word(image, 4, std::uint32_t(image.size()));
        put_word(image, 12, damage.recorded_count);
        const fld_check_t check = Interface::check_actor_rows(image, "btActor");
        EXPECT_EQ(check.first_row, nullptr);
        EXPECT_EQ(check.count, 0u);
        const std::string text = log();
        EXPECT_EQ(std::count(text.begin(), text.end(), '\n'), 1) << text;
        EXPECT_NE(text.find("btActor"), std::string::npos) << text;
    }
}

TEST_F(ActorImages, TheTableFileIsSortedByIdAndADamagedOneHasNoRows)
{
    {
        actor_rows_file file({{.id = 30, .number = 3}, {.id = 10, .number = 1}, {.id = 20, .number = 2}});
        ASSERT_NE(Interface::find_actorinf(20), nullptr);
        EXPECT_EQ(Interface::find_actorinf(20)->number, 2);
        EXPECT_EQ(Interface::find_actorinf(10)->number, 1);
        EXPECT_EQ(Interface::find_actorinf(15), nullptr);
    }
    std::vector<std::uint8_t> image = write_fld_table(96, actor_rows_bytes({{.id = 10}}));
    put_word(image, 12, 2);
    data_folder_file damaged("btActor", std::string(image.begin(), image.end()));
    Interface::actor_rows().unload();
    EXPECT_EQ(Interface::find_actorinf(10), nullptr);
    EXPECT_TRUE(Interface::actor_rows().rows().empty());
    Interface::actor_rows().unload();
}

} // namespace
