// Auras on actors: kinds switched on and off, the pulse rhythm at low opacity and under a
// freezing world stop, the registry of world-stop auras, the particles each kind spawns and the
// effect a resident aura keeps, all through a recording effect port.
#include "interface/actors/actor_fixture.h"
#include "interface/actors/aura_port.h"
#include "interface/actors/singly_rows_fixture.h"

#include "device/d3d/passes/render_pass_3d.h"
#include "interface/actors/decorations/aura.h"
#include "interface/actors/decorations/patapata.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>
#include <string>

using namespace orvane;
using namespace orvane::test;
using Interface::aura_t;
using Interface::pulse_aura_t;
using Interface::resident_aura_t;

namespace {

constexpr std::int32_t plain_row = 5;
constexpr std::int32_t resident_effect = 123;

class Auras : public AuraActorTest {
protected:
    std::shared_ptr<Interface::actor_t> make_actor(std::int32_t unit, bool world_stop = true,
                                                   std::int32_t row = plain_row)
    {
        auto made = record(unit, row, unit, 2);
        made->effect_puppet_flag = world_stop ? 1 : 0;
        return table->create_actor(made);
    }
    // The puppet placed as a frame's drawing places it, at the opacity its factors give.
    static void place(Interface::actor_t& actor) { actor.puppet->node_ptr->prepare_holder(nullptr); }
    static pulse_aura_t& pulse(Interface::actor_t& actor, std::int32_t kind)
    {
        return dynamic_cast<pulse_aura_t&>(*actor.auras[std::size_t(kind)]);
    }
    static resident_aura_t& resident(Interface::actor_t& actor)
    {
        return dynamic_cast<resident_aura_t&>(*actor.auras[4]);
    }
    void set(Interface::actor_t& actor, std::int32_t kind, float param, bool on = true)
    {
        actor.set_aura(*mode, {kind, param}, on);
    }

    actor_rows_file rows{{{.id = plain_row, .kind = 'S', .number = 5},
                          {.id = 6, .kind = 'S', .number = 5, .flags = 0x40}}};
    singly_rows_file singly{{{.id = 33, .size = 2.0f},
                             {.id = 36, .size = 2.0f},
                             {.id = 37, .size = 2.0f},
                             {.id = 38, .effect = resident_effect, .size = 3.0f},
                             {.id = 90, .size = 2.0f},
                             {.id = 91, .size = 2.0f},
                             {.id = 92, .size = 2.0f},
                             {.id = 93, .size = 2.0f},
                             {.id = 94, .size = 2.0f},
                             {.id = 95, .size = 2.0f},
                             {.id = 96, .size = 2.0f, .lift = 4.0f}}};
};

TEST_F(Auras, AKindSwitchedOnTwiceIsAFreshAuraThatPulsesAtItsFirstUpdateAndTheOldOneGoesAfterIt)
{
    const auto actor = make_actor(1);
    place(*actor);
    set(*actor, 1, 1.0f);
    const std::weak_ptr<aura_t> first = actor->auras[1];
    step(0.05);
    ASSERT_EQ(port.spawns.size(), 1u);

    set(*actor, 1, 1.0f);
    EXPECT_TRUE(first.expired());
    ASSERT_TRUE(actor->auras[1]);
    EXPECT_EQ(pulse(*actor, 1).countdown, 0.0);
    step(0.01);
    EXPECT_EQ(port.spawns.size(), 2u) << "the fresh aura pulses at once";

    // The resident kind shows the order: the new effect is made before the old one is removed.
    set(*actor, 4, 1.0f);
    set(*actor, 4, 1.0f);
    const std::vector<std::string> expected{"play 0", "hold 0", "play 1", "hold 1", "remove 0"};
    EXPECT_EQ(port.events, expected);
}

struct switch_case_t {
    const char* name;
    std::int32_t kind;
    float param;
    bool on;
    float aura_param;
};

TEST_F(Auras, SwitchesThatBuildNothingChangeAtMostTheParameter)
{
    const switch_case_t cases[] = {
        {"off while off", 3, 7.0f, false, 0.5f},
        {"kind 0 on", 0, 7.0f, true, 7.0f},
        {"kind 13 on", 13, 2.0f, true, 2.0f},
        {"kind -1 on", -1, 3.0f, true, 3.0f},
        {"kind 0 off", 0, 7.0f, false, 0.5f},
        {"a negative parameter", 0, -2.0f, true, 0.0f},
        {"a NaN parameter", 0, std::numeric_limits<float>::quiet_NaN(), true, 0.0f},
    };
    std::int32_t unit = 1;
    for (const switch_case_t& one : cases) {
        SCOPED_TRACE(one.name);
        const auto actor = make_actor(unit++);
        actor->aura_param = 0.5f;
        set(*actor, one.kind, one.param, one.on);
        EXPECT_EQ(actor->aura_param, one.aura_param);
        for (const auto& slot : actor->auras)
            EXPECT_EQ(slot, nullptr);
    }
    EXPECT_TRUE(port.spawns.empty());
    EXPECT_TRUE(port.events.empty());

    const auto actor = make_actor(50);
    set(*actor, 9, -3.0f);
    EXPECT_EQ(actor->auras[9]->param, 0.0f) << "a negative parameter builds at 0";
    actor->switch_aura(*mode, 9, false);
    EXPECT_EQ(actor->auras[9], nullptr);
    EXPECT_EQ(actor->aura_param, 0.0f) << "switching off keeps the parameter";
}

TEST_F(Auras, AFaintActorSkipsItsPulsesButKeepsTheirRhythm)
{
    const auto actor = make_actor(1);
    set(*actor, 1, 1.0f);
    std::shared_ptr<double> fade = actor->add_alpha_factor(0.25);
    place(*actor);
    step(0.05);
    EXPECT_TRUE(port.spawns.empty());
    EXPECT_DOUBLE_EQ(pulse(*actor, 1).countdown, 0.1) << "the skipped pulse set the next one";

    fade.reset();
    place(*actor);
    step(0.05);
    EXPECT_TRUE(port.spawns.empty()) << "no pulse before the rhythm's next beat";
    step(0.05);
    EXPECT_EQ(port.spawns.size(), 1u);
    step(0.05);
    step(0.05);
    EXPECT_EQ(port.spawns.size(), 2u);
}

TEST_F(Auras, AFaintActorsResidentEffectFadesAndStaysWhereItWas)
{
    const auto actor = make_actor(1, true, 6);
    ASSERT_TRUE(actor->auras[4]) << "row flag 64 makes the resident aura";
    place(*actor);
    step(0.05);
    ASSERT_EQ(port.positions.size(), 1u);
    EXPECT_EQ(port.actives.back(), 255);

    std::shared_ptr<double> fade = actor->add_alpha_factor(0.2);
    place(*actor);
    actor->set_position(actor->base_position() + D3DXVECTOR3(5.0f, 0.0f, 0.0f));
    place(*actor);
    for (int frame = 0; frame < 3; ++frame)
        step(0.05);
    EXPECT_EQ(port.positions.size(), 1u) << "the last position stays";
    EXPECT_EQ(port.params.size(), 1u);
    EXPECT_LE(port.actives.back(), 63);
    EXPECT_EQ(port.actives.back(), 51);
}

TEST_F(Auras, OnlyWorldStopActorsEnterTheRegistryAndTheirParticlesAreOrdinaryEffects)
{
    const auto stopping = make_actor(1, true);
    const auto apart = make_actor(2, false);
    for (const auto& actor : {stopping, apart}) {
        place(*actor);
        set(*actor, 5, 1.0f);
        set(*actor, 4, 1.0f);
        set(*actor, 8, 1.0f);
    }
    ASSERT_EQ(Interface::aura_registry.size(), 2u);
    for (const auto& entry : Interface::aura_registry) {
        const auto aura = std::dynamic_pointer_cast<aura_t>(entry.lock());
        ASSERT_TRUE(aura);
        EXPECT_TRUE(aura->world_stop);
        EXPECT_EQ(aura->actor.lock(), stopping);
    }
    step(0.01);
    ASSERT_EQ(port.spawns.size(), 2u);
    EXPECT_FALSE(port.spawns[0].overlay) << "world-stop actor";
    EXPECT_TRUE(port.spawns[1].overlay) << "overlay actor";
    ASSERT_EQ(port.plays.size(), 2u);
    EXPECT_FALSE(port.plays[0].overlay);
    EXPECT_TRUE(port.plays[1].overlay);
    EXPECT_FALSE(port.overlay) << "the switch is put back";
}

TEST_F(Auras, AFreezingWorldStopHaltsTheCountdownAndAStopWithoutTheFreezeDoesNot)
{
    const auto frozen = make_actor(1);
    const auto inverted = make_actor(2);
    for (const auto& actor : {frozen, inverted}) {
        place(*actor);
        set(*actor, 7, 1.0f);
    }
    step(0.01);
    ASSERT_EQ(port.spawns.size(), 2u);
    const float frozen_x = port.spawns[0].position.x;
    const auto token = std::make_shared<int>(1);
    frozen->stop_world(token, true);
    inverted->stop_world(token, false);
    for (int frame = 0; frame < 10; ++frame)
        step(0.1);
    EXPECT_DOUBLE_EQ(pulse(*frozen, 7).countdown, 0.3);
    EXPECT_EQ(std::count_if(port.spawns.begin(), port.spawns.end(),
                            [frozen_x](const auto& spawn) { return spawn.position.x == frozen_x; }),
              1);
    EXPECT_GT(port.spawns.size(), 4u) << "the inverted actor pulses on";
}

TEST_F(Auras, AResidentEffectTheAuraRunsStandsStillUnderAFreezingStop)
{
    port.registers = false;
    const auto actor = make_actor(1, true, 6);
    place(*actor);
    step(0.05);
    const auto token = std::make_shared<int>(1);
    actor->stop_world(token, true);
    step(0.05);
    ASSERT_EQ(port.runs.size(), 2u);
    EXPECT_EQ(port.runs[0], 0.05);
    EXPECT_EQ(port.runs[1], 0.0);
}

TEST_F(Auras, RegisteringAmongExpiredEntriesLeavesExactlyTheNewOne)
{
    for (int stale = 0; stale < 3; ++stale) {
        auto gone = std::make_shared<Interface::smoke_aura_t>(std::weak_ptr<Interface::smoke_aura_t>{}, *mode,
                                                              nullptr, 1.0f);
        Interface::aura_registry.push_back(gone);
    }
    const auto actor = make_actor(1);
    set(*actor, 2, 1.0f);
    ASSERT_EQ(Interface::aura_registry.size(), 1u);
    EXPECT_EQ(Interface::aura_registry[0].lock().get(),
              dynamic_cast<Interface::aura_i*>(actor->auras[2].get()));
}

struct emission_case_t {
    std::int32_t kind;
    const char* spawn;
    std::int32_t colour; // the catalogue's pulse kind
    float half_size;     // NaN: the radius
    float drop;          // how far the spawn point lies below the anchor (z)
};

TEST_F(Auras, EveryKindSpawnsItsParticlesInItsColour)
{
    constexpr float radius = std::numeric_limits<float>::quiet_NaN();
    const emission_case_t cases[] = {
        {1, "smoke", -1, 0.7f, 0.0f},  {2, "watery", -1, 1.2f, 0.0f}, {3, "smoke", -1, 0.7f, 1.0f},
        {5, "red", -1, 1.2f, 0.0f},    {6, "pulse", 3, radius, 0.0f}, {7, "pulse", 0, radius, 0.0f},
        {9, "pulse", 2, radius, 0.0f}, {10, "pulse", 1, radius, 0.0f}, {11, "pulse", 5, radius, 0.0f},
        {12, "pulse", 6, radius, std::numeric_limits<float>::quiet_NaN()}, // row 96 lifts it
    };
    const auto actor = make_actor(1);
    place(*actor);
    set(*actor, 1, 1.0f);
    step(0.01);
    ASSERT_EQ(port.spawns.size(), 1u);
    const D3DXVECTOR3 anchor = port.spawns[0].position;
    for (const emission_case_t& one : cases) {
        SCOPED_TRACE("kind " + std::to_string(one.kind));
        port.spawns.clear();
        set(*actor, 1, 1.0f, false);
        set(*actor, one.kind, 2.0f);
        step(0.01);
        ASSERT_EQ(port.spawns.size(), 1u);
        const auto& spawn = port.spawns[0];
        EXPECT_EQ(spawn.name, one.spawn);
        EXPECT_EQ(spawn.kind, one.colour);
        EXPECT_EQ(spawn.half_size, std::isnan(one.half_size) ? spawn.radius : one.half_size);
        EXPECT_GT(spawn.radius, 0.0f);
        if (!std::isnan(one.drop))
            expect_near(spawn.position, anchor - D3DXVECTOR3(0.0f, 0.0f, one.drop));
        set(*actor, one.kind, 0.0f, false);
    }
}

TEST_F(Auras, TheParameterScalesTheParticlesAndALiftPullsThemTowardTheCamera)
{
    const auto actor = make_actor(1);
    place(*actor);
    set(*actor, 7, 1.0f);
    step(0.01);
    set(*actor, 7, 1.0f, false);
    set(*actor, 7, 3.0f);
    step(0.01);
    ASSERT_EQ(port.spawns.size(), 2u);
    EXPECT_FLOAT_EQ(port.spawns[1].radius, 3.0f * port.spawns[0].radius);

    // Row 96 lifts by 4 more units: nearer the eye, smaller by the same ratio.
    set(*actor, 12, 1.0f);
    step(0.01);
    ASSERT_EQ(port.spawns.size(), 3u);
    const D3DXVECTOR3 eye = core::camera_info().eye;
    const D3DXVECTOR3 to_near = port.spawns[2].position - eye;
    const D3DXVECTOR3 to_far = port.spawns[0].position - eye;
    const float near = D3DXVec3Length(&to_near);
    const float far = D3DXVec3Length(&to_far);
    EXPECT_NEAR(far - near, 4.0f, 1e-3f);
    EXPECT_NEAR(port.spawns[2].radius / port.spawns[0].radius, near / far, 1e-5f);
}

TEST_F(Auras, WhenTheActorGoesAPulseAuraStopsForGoodAndAResidentAuraDropsItsEffect)
{
    auto actor = make_actor(1, true, 6);
    place(*actor);
    set(*actor, 10, 1.0f);
    const std::shared_ptr<aura_t> pulse_aura = actor->auras[10];
    const std::shared_ptr<aura_t> resident_aura = actor->auras[4];
    table->delete_actor(1);
    actor.reset();
    ASSERT_EQ(pulse_aura->actor.lock(), nullptr);
    dynamic_cast<pulse_aura_t&>(*pulse_aura).update(0.5);
    EXPECT_TRUE(std::isinf(dynamic_cast<pulse_aura_t&>(*pulse_aura).countdown));
    EXPECT_TRUE(port.spawns.empty());
    dynamic_cast<resident_aura_t&>(*resident_aura).update(0.1);
    EXPECT_EQ(dynamic_cast<resident_aura_t&>(*resident_aura).effect, nullptr);
    const std::vector<std::string> expected{"play 0", "hold 0", "remove 0"};
    EXPECT_EQ(port.events, expected);
}

struct resident_case_t {
    const char* name;
    bool registers;
    bool listed;
    bool keeps_running;
    std::size_t runs;
    bool removed;
};

TEST_F(Auras, TheResidentAuraDeletesItsEffectOnceWhetherTheEngineOrTheAuraRunsIt)
{
    const resident_case_t cases[] = {
        {"the engine runs it", true, true, true, 0, false},
        {"the engine let it go", true, false, true, 0, true},
        {"the aura runs it", false, false, true, 1, false},
        {"the aura ran it out", false, false, false, 1, true},
    };
    std::int32_t unit = 1;
    for (const resident_case_t& one : cases) {
        SCOPED_TRACE(one.name);
        port.events.clear();
        port.runs.clear();
        port.next_effect = 0;
        port.registers = one.registers;
        port.listed = one.listed;
        port.keeps_running = one.keeps_running;
        {
            const auto actor = make_actor(unit, true, 6);
            place(*actor);
            EXPECT_EQ(resident(*actor).registered, one.registers);
            step(0.05);
            EXPECT_EQ(port.runs.size(), one.runs);
            EXPECT_EQ(resident(*actor).effect == nullptr, one.removed);
            step(0.05);
        }
        table->delete_actor(unit++);
        const std::vector<std::string> expected{"play 0", "hold 0", "remove 0"};
        EXPECT_EQ(port.events, expected) << "removed once, by the aura";
    }
}

TEST_F(Auras, TheAngerMarkIsAMarkAuraWithItsTwoImagesScaledByItsParameter)
{
    const auto actor = make_actor(1);
    set(*actor, 8, 2.0f);
    auto& mark_aura = dynamic_cast<Interface::manpu_aura_t&>(*actor->auras[8]);
    ASSERT_TRUE(mark_aura.mark);
    EXPECT_EQ(mark_aura.mark->ids, (std::vector<int>{1019, 1020}));
    EXPECT_EQ(mark_aura.mark->current, 1019);
    EXPECT_EQ(mark_aura.mark->scale, 2.0f);
    mark_aura.set_param(0.5f);
    EXPECT_EQ(mark_aura.mark->scale, 0.5f);
    EXPECT_TRUE(Interface::aura_registry.empty());
    EXPECT_EQ(dynamic_cast<Interface::aura_i*>(actor->auras[8].get()), nullptr);
}

TEST_F(Auras, ARebuiltPuppetGetsFreshAurasOfTheKindsThatShowed)
{
    const auto actor = make_actor(1);
    set(*actor, 2, 1.5f);
    set(*actor, 6, 2.5f);
    const std::weak_ptr<aura_t> before = actor->auras[6];
    actor->rebuild_puppet(plain_row, 1.0f, 0);
    ASSERT_TRUE(actor->auras[2]);
    ASSERT_TRUE(actor->auras[6]);
    EXPECT_TRUE(before.expired());
    EXPECT_EQ(actor->auras[6]->param, 2.5f) << "the last parameter given";
    EXPECT_EQ(actor->auras[2]->param, 2.5f);
    for (std::size_t kind : {1u, 3u, 4u, 5u, 7u, 8u, 9u, 10u, 11u, 12u})
        EXPECT_EQ(actor->auras[kind], nullptr) << kind;
}

TEST_F(Auras, ThePrerollRunsTheRegisteredAurasBeforeEachEffectStep)
{
    const auto actor = make_actor(1);
    place(*actor);
    set(*actor, 5, 1.0f);
    facade->preroll_effects();
    ASSERT_GE(port.steps.size(), 2u);
    EXPECT_EQ(port.steps[0], "spawn");
    EXPECT_EQ(port.steps[1], "view");
    // A pulse every 0.075 s: at every third of the thirty steps of 1/30 s.
    EXPECT_EQ(std::count(port.steps.begin(), port.steps.end(), "spawn"), 10);
}

} // namespace
