// The bindings whose numbers are reals or unsigned flag words, called from a script with
// fractional values: each value lands as the game reads it, not cut to a signed integer first.
// Fixture items: 600 a potion, 700 a sword.
#include "bindings_fixture.h"
#include "data/fixture_data.h"
#include "data/tables/lookups.h"
#include "script/script_fixture.h"

#include <string>

using namespace orvane;

namespace {

class BindingNumberTypes : public test::ScriptFixture, protected test::installed_ports_t {
protected:
    void SetUp() override
    {
        test::use_fixture_data();
        ScriptFixture::SetUp();
    }
};

TEST_F(BindingNumberTypes, RealsAndUnsignedFlagWordsLandWhole)
{
    const std::string sword_static_flags = std::to_string(info::static_flags(*info::find_unitinf(700)));
    const struct {
        const char* chunk;    // run first
        std::string probe;    // its results are compared
        std::string expected;
    } cases[] = {
        // Flags 0xFFFE0000 and a half: bits 17-31 come from the argument; the count is a whole number.
        {"_DAT_MakeItem(600, 2.9, 0, 4294836224.5)",
         "return DAT_GetSelectItemStack(), math.floor(DAT_GetSelectItemFlags() / 131072)", "2,32767"},
        // Rot is a real of the item.
        {"DAT_SetSelectItemRot(2.75)", "return DAT_GetSelectItemRot()", "2.75"},
        {"", "return DAT_SetSelectItemRot(-0.5), DAT_GetSelectItemRot()", "false,2.75"},
        {"DAT_SetSelectItemRot(0.25)", "return DAT_GetSelectItemRot()", "0.25"},
        // The whole flag word, bit 31 included, goes in and comes back unsigned.
        {"_DAT_MakeItem(700, 1, 3.7, 0)",
         "return DAT_GetSelectItemLevel(), DAT_SetSelectItemFlags(4294967295.5), "
         "math.floor(DAT_GetSelectItemFlags() / 131072)",
         "3,true,32767"},
        {"", "return _DAT_GetSelectItemStaticFlags(700.9)", sword_static_flags},
    };
    for (const auto& c : cases) {
        run(c.chunk);
        EXPECT_EQ(results(c.probe), c.expected) << c.chunk << " / " << c.probe;
    }
    // The flag word reached the slot itself with its top bits.
    EXPECT_EQ(data::selected_slot()->flags & 0xFFFE0000u, 0xFFFE0000u);
}

} // namespace
