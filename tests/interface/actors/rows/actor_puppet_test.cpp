// Puppets of actor rows: their resource paths, their registration with the scene, the anime
// names, motion timings and the preload cache.
#include "interface/actors/actor_rows_fixture.h"
#include "facade_fixture.h"
#include "store_fixture.h"

#include "foundation/log/log.h"
#include "interface/actors/rows/actor_puppet.h"
#include "interface/actors/rows/preload_cache.h"
#include "scene/puppet/sprite_holder.h"

#include <gtest/gtest.h>

using namespace orvane;
using namespace orvane::test;

namespace {

TEST(ActorPuppetPaths, FollowTheRowsKindNumberAndModel)
{
    struct case_t {
        actor_row_source_t row;
        const char* path;
    };
    const case_t cases[] = {
        {{.kind = 'M', .model = "abc", .param_a = 0.0f}, "ENEMY\\ABC"},
        {{.kind = 'M', .model = "Golem", .param_a = 3.0f}, "ENEMY\\GOLEM"},
        {{.kind = 'M', .model = "rock", .param_a = -0.5f}, "OBJ\\ROCK"},
        {{.kind = 'M', .model = "abcdefghijklmnopqrstuvwx", .param_a = 0.0f}, "ENEMY\\ABCDEFGHIJKLMNOPQRSTUVWX"},
        {{.kind = 'S', .number = -1}, "BATTLE\\ITEM"},
        {{.kind = 'S', .number = 7}, "UNIT\\CH007"},
        {{.kind = 'A', .number = 110}, "UNIT\\CH110"},
        {{.kind = 'A', .number = -1}, "UNIT\\CH-01"},
        {{.kind = 'Q', .number = 1234}, "UNIT\\CH1234"},
    };
    for (const case_t& one : cases) {
        SCOPED_TRACE(one.path);
        EXPECT_EQ(Interface::puppet_path(actor_row(one.row)).view(), one.path);
    }
}

TEST(ActorAnimes, NameTheMotionsOfTheirIds)
{
    const std::pair<std::int32_t, const char*> names[] = {
        {0, ""},      {1, "STAND"},  {2, "HUNGRY"}, {3, "FREEZE"},  {4, "DAMAGE"}, {5, "DEAD"}, {6, "READY"},
        {7, "CHARGE"}, {8, "CAST"},  {9, "DAMAGE"}, {10, "RUN"},   {11, ""},       {-1, ""},
    };
    for (const auto& [id, name] : names)
        EXPECT_EQ(Interface::anime_name(id).view(), name) << id;
    EXPECT_EQ(Interface::anime_name(4).chars(), Interface::anime_name(4).chars());
}

class ActorPuppets : public FacadeTest {
protected:
    void SetUp() override
    {
        FacadeTest::SetUp();
        mode->on_activate(); // the 3D layer joins its core, as a dungeon's does
    }
    core::has_3d_implement_t* scene() { return mode->implement.get(); }

    bool advanced(const puppet::puppet_t& puppet)
    {
        bool found = false;
        mode->advancers.for_each([&](advancer::node_t& node) { found = found || &node == puppet.node_ptr; });
        return found;
    }
    bool rendered(const puppet::puppet_t& puppet)
    {
        bool found = false;
        scene()->renders.for_each([&](render::node_t& node) { found = found || &node == puppet.node_ptr; });
        return found;
    }
};

TEST_F(ActorPuppets, TheRegisteredFlagDecidesWhetherTheSceneAnimatesAndDrawsThem)
{
    const Interface::actorinf_t row = actor_row({.kind = 'S', .number = 1, .scale = 2.0f});
    for (const bool registered : {true, false}) {
        SCOPED_TRACE(registered);
        const auto made = Interface::create_puppet(scene(), row, false, 1.5f, false, registered);
        ASSERT_NE(made, nullptr);
        EXPECT_EQ(advanced(*made), registered);
        EXPECT_EQ(rendered(*made), registered);
        EXPECT_EQ(made->node_ptr->size, 3.0f);
        EXPECT_EQ(made->node_ptr->category(), 'S');
    }
}

TEST_F(ActorPuppets, AMissingSpriteOrAnUnknownKindDrawsNothing)
{
    log_start();
    const auto missing = Interface::create_puppet(scene(), actor_row({.kind = 'S', .number = 999}), false, 1, false, true);
    const auto* holder = dynamic_cast<const puppet::sprite_t*>(&missing->node_ptr->holder());
    ASSERT_NE(holder, nullptr);
    EXPECT_EQ(holder->sprite(), nullptr);
    const auto odd = Interface::create_puppet(scene(), actor_row({.kind = 'Q', .number = 1}), false, 1, false, true);
    holder = dynamic_cast<const puppet::sprite_t*>(&odd->node_ptr->holder());
    ASSERT_NE(holder, nullptr);
    EXPECT_EQ(holder->sprite(), nullptr);
    // The file layer names the missing sprite once; the odd kind has nothing to load.
    const std::string text = read_file_bytes(log_file_path());
    std::size_t lines = 0;
    for (std::size_t at = text.find("CH999"); at != std::string::npos; at = text.find("CH999", at + 1))
        ++lines;
    EXPECT_EQ(lines, 1u) << text;
    EXPECT_EQ(text.find("CH001"), std::string::npos) << text;
}

TEST_F(ActorPuppets, MotionHeadersComeFromThePuppetsData)
{
    write_puppet_document(R"({"s": {"UNIT\\CH005": {"ATTACK0": {"_A": [[9, 0.6, "STAND"]], "_L": 0.1, "_H": 0.25,
                                                                 "_D": 0.5}}}})");
    actor_rows_file rows({{.id = 50, .kind = 'S', .number = 5}});
    const auto made = Interface::create_puppet(scene(), *Interface::find_actorinf(50), false, 1, false, false);
    const Interface::motion_header_t header = Interface::motion_header(*made, string_t("ATTACK0"));
    // The times as the puppet plays them: hit and end count from the lead's end.
    const puppet::implement_t::play_result_t played = made->play(string_t("ATTACK0"), true, 0.0);
    ASSERT_NE(played.timing, nullptr);
    EXPECT_DOUBLE_EQ(header.lead, 0.1);
    EXPECT_DOUBLE_EQ(header.hit, played.timing->hit);
    EXPECT_DOUBLE_EQ(header.end, played.timing->end);
    EXPECT_DOUBLE_EQ(header.length, played.timing->length);
    EXPECT_GT(header.length, 0.0);
    EXPECT_TRUE(header.timed);
    EXPECT_FALSE(Interface::motion_header(*made, string_t("STAND")).timed);
    // The facade answers the same for the row, and zeros for a row it does not have.
    const battle::motion_values_t values = facade->kind_motion_values(50, "ATTACK0");
    EXPECT_EQ(values, (battle::motion_values_t{header.lead, header.hit, header.end, header.length, 1.0}));
    EXPECT_EQ(facade->kind_motion_values(51, "ATTACK0"), battle::motion_values_t{});
    remove_puppet_document();
}

TEST_F(ActorPuppets, APreloadMakesOneHiddenUnregisteredPuppetPerRow)
{
    actor_rows_file rows({{.id = 7, .kind = 'S', .number = 7}});
    Interface::preload_cache_t cache(scene());
    cache.preload_puppet(7);
    puppet::puppet_t* first = cache.find(7);
    ASSERT_NE(first, nullptr);
    cache.preload_puppet(7);
    EXPECT_EQ(cache.find(7), first);
    EXPECT_EQ(cache.size(), 1u);
    EXPECT_FALSE(advanced(*first));
    EXPECT_FALSE(rendered(*first));
    EXPECT_EQ(first->node_ptr->base_position[1], -1000.0f);
    first->advance_holder(0.0);
    EXPECT_EQ(first->node_ptr->opacity, 0.0f);
    cache.preload_puppet(8); // no row
    EXPECT_EQ(cache.find(8), nullptr);
    EXPECT_EQ(cache.size(), 1u);
}

TEST_F(ActorPuppets, TheFacadesPreloadFillsThePresentationsCache)
{
    actor_rows_file rows({{.id = 7, .kind = 'S', .number = 7}});
    facade->preload_actor(7);
    facade->preload_actor(7);
    EXPECT_EQ(facade->impl->preloads().size(), 1u);
}

TEST_F(ActorPuppets, AFreezeHoldsTheFreezePassive)
{
    const auto made = Interface::create_puppet(scene(), actor_row({.kind = 'S'}), false, 1, false, true);
    const auto freeze = Interface::start_freeze(*made);
    ASSERT_NE(freeze, nullptr);
    EXPECT_EQ(freeze->name.view(), "FREEZE");
    EXPECT_EQ(freeze->priority, 3);
    EXPECT_FALSE(freeze->random_phase);
}

} // namespace
