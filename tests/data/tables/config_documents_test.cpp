#include "data/fixture_data.h"
#include "data/tables/config_documents.h"

#include <gtest/gtest.h>

#include <map>

using namespace orvane;
using namespace orvane::data;

namespace {

class ConfigDocuments : public ::testing::Test {
protected:
    void SetUp() override { test::use_fixture_data(); }
};

} // namespace

TEST_F(ConfigDocuments, GettersAnswerTheStoredValueOrTheDefault)
{
    EXPECT_EQ(config_int(6, 100), 50);
    EXPECT_EQ(config_int(7, 99), 99);     // null: absent
    EXPECT_EQ(config_int(12, 4), 4);      // a real is not an integer entry
    EXPECT_EQ(config_int(26, 9), 9);      // text
    EXPECT_EQ(config_int(-1, 3), 3);
    EXPECT_EQ(config_int(5000, 3), 3);    // past the end
    EXPECT_DOUBLE_EQ(config_real(12, 1.0), 0.5);
    EXPECT_DOUBLE_EQ(config_real(6, 1.0), 50.0); // whole reals may be stored as integers
    EXPECT_DOUBLE_EQ(config_real(26, 0.2), 0.2);
    EXPECT_DOUBLE_EQ(config_real(110, 1.0), 1.0);
    EXPECT_FLOAT_EQ(config_float(72, 1.0f), 5.25f);
    EXPECT_FLOAT_EQ(config_float(73, 5.0f), 5.0f);
}

TEST_F(ConfigDocuments, EntriesAsVariants)
{
    EXPECT_FALSE(config_entry(7).has_value());
    EXPECT_FALSE(config_entry(900).has_value());
    auto level_cap = config_entry(6);
    ASSERT_TRUE(level_cap.has_value());
    EXPECT_EQ(level_cap->kind(), any::CAny::kind_int);
    EXPECT_EQ(level_cap->integer(), 50);
    auto factor = config_entry(12);
    ASSERT_TRUE(factor.has_value());
    ASSERT_NE(factor->double_payload(), nullptr);
    EXPECT_DOUBLE_EQ(*factor->double_payload(), 0.5);
    EXPECT_EQ(config_entry(26)->text(), "text");
}

TEST_F(ConfigDocuments, MissingDocumentGivesDefaults)
{
    std::filesystem::path config = platform::fs::module_path().parent_path() / "data" / "btConfig.dat";
    std::filesystem::rename(config, config.string() + ".away");
    unload_config_documents();
    EXPECT_EQ(config_int(6, 100), 100);
    EXPECT_FALSE(config_entry(6).has_value());
    std::filesystem::rename(config.string() + ".away", config);
}

TEST_F(ConfigDocuments, WeightedPicksFollowTheWeights)
{
    Xorshift::xorshift_t<32> generator(12345);
    std::map<std::int32_t, int> counts;
    for (int i = 0; i < 400; ++i)
        ++counts[pick_config_weighted(generator, false)];
    ASSERT_EQ(counts.size(), 2u);
    EXPECT_GT(counts[8], counts[7] * 2);
    EXPECT_GT(counts[7], 50);
    // The alternate pairs have no weights.
    EXPECT_EQ(pick_config_weighted(generator, true), 0);
}

TEST_F(ConfigDocuments, ParamNodesAndReals)
{
    const ovd::value_t& node = param_node(5);
    ASSERT_TRUE(node.is_object());
    EXPECT_TRUE(param_node(7).is_empty());
    EXPECT_FALSE(param_node(6).is_object());
    EXPECT_DOUBLE_EQ(param_real(node["usage-rate"], "life", 9.0), 0.5);
    EXPECT_DOUBLE_EQ(param_real(node["usage-rate"], "distance", 9.0), 9.0);
    EXPECT_DOUBLE_EQ(param_real(node["usage-rate"], "trap", 9.0), 9.0);
    EXPECT_DOUBLE_EQ(param_real(param_node(7), "life", 2.0), 2.0);

    struct case_t {
        std::size_t index;
        double expected;
    };
    for (const case_t& c : {case_t{0, 0.1}, case_t{1, 0.3}, case_t{2, 0.3}, case_t{9, 0.3}})
        EXPECT_DOUBLE_EQ(param_real_indexed(node, "area-ratio", 9.0, c.index), c.expected) << c.index;
    EXPECT_DOUBLE_EQ(param_real_indexed(node["usage-rate"], "life", 9.0, 4), 0.5);
    EXPECT_DOUBLE_EQ(param_real_indexed(node, "usage-rate", 9.0, 0), 9.0);
}

TEST_F(ConfigDocuments, DeliverableWeights)
{
    const ovd::value_t& node = param_node(5);
    auto first = deliverable_weights(node, 0);
    ASSERT_EQ(first.entries.size(), 2u);
    EXPECT_DOUBLE_EQ(first.entries[0].weight, 1.0);
    EXPECT_EQ(first.entries[0].unit_id, 10);
    EXPECT_EQ(first.entries[1].unit_id, 20);
    EXPECT_DOUBLE_EQ(first.total, 2.0);
    auto second = deliverable_weights(node, 2);
    ASSERT_EQ(second.entries.size(), 1u);
    EXPECT_EQ(second.entries[0].unit_id, 50);
    EXPECT_DOUBLE_EQ(second.total, 4.0);
    EXPECT_EQ(deliverable_weights(node, 9).entries.size(), 1u);
    EXPECT_TRUE(deliverable_weights(param_node(7), 0).entries.empty());
}

TEST_F(ConfigDocuments, MotionDocumentLoads)
{
    EXPECT_EQ(motion_document()["603914241"]["0"].size(), 4u);
}
