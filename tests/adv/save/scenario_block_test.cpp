#include "adv/save/scenario_block.h"

#include <gtest/gtest.h>

using namespace orvane::adv;

namespace {

scenario_block_t sample_block()
{
    return {{{"script\\start.scb", "top"}, {"script\\talk.scb", "shop"}}, 7, {{1, 10}, {-1, -1}}, true};
}

} // namespace

TEST(ScenarioBlock, RoundTrips)
{
    const scenario_block_t block = sample_block();
    scenario_block_t decoded;
    ASSERT_TRUE(decode_scenario_block(encode_scenario_block(block), decoded));
    EXPECT_EQ(decoded, block);
    ASSERT_TRUE(decode_scenario_block(encode_scenario_block(scenario_block_t{}), decoded));
    EXPECT_EQ(decoded, scenario_block_t{});
}

TEST(ScenarioBlock, RefusesDamagedBytesAndLeavesTheOutputAlone)
{
    const std::vector<std::uint8_t> good = encode_scenario_block(sample_block());
    struct damage_t {
        const char* name;
        std::vector<std::uint8_t> bytes;
    };
    std::vector<damage_t> cases;
    for (std::size_t size = 0; size < good.size(); ++size)
        cases.push_back({"cut short", {good.begin(), good.begin() + std::ptrdiff_t(size)}});
    std::vector<std::uint8_t> bytes = good;
    bytes[0] = 2;
    cases.push_back({"another version", bytes});
    bytes = good;
    bytes[4] = 0xFF, bytes[5] = 0xFF, bytes[6] = 0xFF, bytes[7] = 0x7F;
    cases.push_back({"an entry count beyond the bytes", bytes});
    bytes = good;
    bytes[8] = 0xF0;
    cases.push_back({"a name longer than the block", bytes});
    bytes = good;
    bytes.back() = 2;
    cases.push_back({"a flag that is neither 0 nor 1", bytes});
    bytes = good;
    bytes.push_back(0);
    cases.push_back({"bytes after the end", bytes});

    for (const damage_t& damage : cases) {
        scenario_block_t out;
        out.pageCounter = 42;
        EXPECT_FALSE(decode_scenario_block(damage.bytes, out)) << damage.name << " " << damage.bytes.size();
        EXPECT_EQ(out.pageCounter, 42) << damage.name;
    }
}
