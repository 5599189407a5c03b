// The puppet handle: registration in the scene's advance and render containers (or none when
// detached), effect puppets, duplicates and their owners, and puppets leaving the containers
// with their last owner; a node's shadow from its entry's shadow points.
#include "store_fixture.h"

#include "core/core.h"
#include "core/has_3d.h"
#include "foundation/types/pre_shared.h"
#include "scene/puppet/puppet.h"

#include <gtest/gtest.h>

namespace orvane::test {
namespace {

using puppet::puppet_t;

class PuppetHandle : public testing::Test {
protected:
    void SetUp() override
    {
        write_puppet_document(R"({"s": {"rat": {".l": ["Head"], ".s": [0, 3]}}})");
        layer.core = core.get();
    }
    void TearDown() override { remove_puppet_document(); }

    std::size_t advanced()
    {
        std::size_t count = 0;
        core->advancers.for_each([&](advancer::node_t&) { ++count; });
        return count;
    }
    std::size_t drawn()
    {
        std::size_t count = 0;
        layer.renders.for_each([&](render::node_t&) { ++count; });
        return count;
    }

    std::shared_ptr<core::core_t> core = pre_shared::make_pre_shared<core::core_t>(nullptr, nullptr);
    core::has_3d_t part;
    core::has_3d_implement_t& layer = *part.implement;
};

TEST_F(PuppetHandle, RegisteredUnlessDetachedAndGoneWithItsLastOwner)
{
    const std::size_t before = advanced();
    auto shown = std::make_shared<puppet_t>(&layer, 'S', string_t("rat"), 1.0f, false, false);
    auto detached = std::make_shared<puppet_t>(&layer, 'S', string_t("rat"), 1.0f, false, true);
    EXPECT_EQ(advanced(), before + 1);
    EXPECT_EQ(drawn(), 1u);
    EXPECT_EQ(shown->node->owner, shown.get());
    EXPECT_EQ(shown->node->scene, &layer);
    EXPECT_EQ(shown->node->advance_host, core.get());
    // The sprite does not load: the puppet stays registered, idle, drawing nothing.
    EXPECT_EQ(shown->current_passive(), nullptr);
    shown.reset();
    EXPECT_EQ(advanced(), before);
    EXPECT_EQ(drawn(), 0u);
}

TEST_F(PuppetHandle, EffectPuppets)
{
    puppet_t effect(&layer, 7, false, 2, 1.5f, 0.25f, 0.5f, true);
    EXPECT_EQ(&effect.node->entry(), &puppet::store()->entry('E', string_t(".EFFECT_7")));
    EXPECT_EQ(effect.node->category(), 'E');
    EXPECT_EQ(effect.current_passive(), nullptr);
    EXPECT_EQ(effect.node->invert_revision, 0);
    EXPECT_EQ(effect.node->size, 1.5f);
}

TEST_F(PuppetHandle, SpriteDuplicatesLiveOnTheirOwnModelsHaveNone)
{
    auto source = std::make_shared<puppet_t>(&layer, 'S', string_t("rat"), 1.0f, false, false);
    auto fade = source->add_shared_value(0.5);
    std::shared_ptr<puppet_t> copy = puppet::make_puppet(*source);
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->node->owner, copy.get());
    EXPECT_EQ(copy->node->priority, 0);
    EXPECT_EQ(copy->node->invert_revision, 0);
    EXPECT_EQ(drawn(), 2u);
    source.reset();
    EXPECT_EQ(drawn(), 1u);
    // The copy's requests refer to the same values.
    *fade = 0.25;
    copy->node->prepare_holder(nullptr);
    EXPECT_EQ(copy->node->opacity, 0.25f);
    // Models cannot be copied.
    puppet_t model(&layer, 'M', string_t("unit\\nothing"), 1.0f, false, true);
    EXPECT_EQ(puppet::make_puppet(model), nullptr);
}

TEST_F(PuppetHandle, ShadowsTakeTheEntrysShadowPoints)
{
    puppet_t rat(&layer, 'S', string_t("rat"), 1.0f, false, true);
    const float offset[3] = {0, 0, 0};
    rat.node_ptr->set_shadow(1.5f, 60, offset);
    ASSERT_NE(rat.node_ptr->shadow, nullptr);
    EXPECT_EQ(rat.node_ptr->shadow->size(), 1.5f);
    // Sprites locate no frames: the shadow follows the puppet.
    rat.node_ptr->base_position[0] = 3;
    rat.node_ptr->prepare(nullptr);
    EXPECT_EQ(rat.node_ptr->shadow->puppet_position[0], 3);
    auto copy = puppet::make_puppet(rat);
    ASSERT_NE(copy->node_ptr->shadow, nullptr);
    EXPECT_NE(copy->node_ptr->shadow, rat.node_ptr->shadow);
    EXPECT_EQ(copy->node_ptr->shadow->opacity_percent(), 60);
    rat.node_ptr->set_shadow(0, 60, offset);
    EXPECT_EQ(rat.node_ptr->shadow, nullptr);
}

} // namespace
} // namespace orvane::test
