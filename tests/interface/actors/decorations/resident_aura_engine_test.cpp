// The resident aura's effect with the real effect engine behind the port: the engine only takes
// the aura's effect out of its registry (when it finishes in the update loop, and when every
// effect is cleared), and the aura deletes it, once. Run under the address sanitizer, a second
// delete or a use after the free fails here. And a play nobody keeps: an effect handed back
// unregistered goes back to the engine at once (the sanitizer's leak check fails otherwise).
#include "interface/actors/actor_fixture.h"
#include "interface/actors/singly_rows_fixture.h"

#include "effect/factory/effect_install.h"
#include "effect/registry/effect.h"
#include "effect/registry/frame_loops.h"
#include "interface/actors/decorations/aura.h"
#include "interface/actors/effects/effect_plays.h"

#include <gtest/gtest.h>

#include <memory>

using namespace orvane;
using namespace orvane::test;

namespace {

// An effect that runs for `lifetime` seconds and counts its deletions.
class timed_effect_t : public CEffect {
public:
    timed_effect_t(std::int32_t mode, double lifetime, int& deletes)
        : CEffect(16, 1, 1, 0.0, mode), lifetime(lifetime), deletes(deletes)
    {
    }
    ~timed_effect_t() override { ++deletes; }
    bool Update(double) override { return time < lifetime; }

    double lifetime;
    int& deletes;
};

// The engine's own port, but numbered effects are timed effects registered by `mode`.
class engine_port_t : public core::effect_port_t {
public:
    void update_effects(double dt) override { engine().update_effects(dt); }
    bool exchange_effect_overlay(bool on) override { return engine().exchange_effect_overlay(on); }
    void remove_effect(CEffect* effect) override { engine().remove_effect(effect); }
    void clear_effects() override { engine().clear_effects(); }
    CEffect* play_effect(const SEffectRequest&) override
    {
        made = new timed_effect_t(mode, lifetime, deletes);
        return made;
    }
    void set_effect_param(CEffect* effect, float value) override { engine().set_effect_param(effect, value); }
    void set_effect_position(CEffect* effect, const D3DXVECTOR3& at) override
    {
        engine().set_effect_position(effect, at);
    }
    bool hold_effect(CEffect* effect) override { return engine().hold_effect(effect); }
    bool effect_listed(CEffect* effect) override { return engine().effect_listed(effect); }
    void set_effect_active(CEffect* effect, std::int32_t value) override { engine().set_effect_active(effect, value); }
    bool run_effect(CEffect* effect, double dt) override { return engine().run_effect(effect, dt); }

    static core::effect_port_t& engine() { return effect::engine_effect_port(); }

    std::int32_t mode = 1;
    double lifetime = 0.5;
    int deletes = 0;
    timed_effect_t* made = nullptr;
};

class ResidentAuraEngine : public ActorTest {
protected:
    void SetUp() override
    {
        ActorTest::SetUp();
        ClearEffects();
        core::install_effect_port(&port);
    }
    void TearDown() override
    {
        table.reset();
        ClearEffects();
        core::install_effect_port(nullptr);
        Interface::reset_aura_registry();
        ActorTest::TearDown();
    }
    std::shared_ptr<Interface::actor_t> make_actor(std::int32_t unit)
    {
        return table->create_actor(record(unit, 6, unit, 2));
    }
    Interface::resident_aura_t& resident(Interface::actor_t& actor)
    {
        return dynamic_cast<Interface::resident_aura_t&>(*actor.auras[4]);
    }

    engine_port_t port;
    actor_rows_file rows{{{.id = 6, .kind = 'S', .number = 5, .flags = 0x40}}};
    singly_rows_file singly{{{.id = 38, .effect = 5, .size = 1.0f}}};
};

TEST_F(ResidentAuraEngine, AnEffectThatFinishesInTheUpdateLoopIsOnlyUnregisteredAndTheAuraDeletesItOnce)
{
    {
        const auto actor = make_actor(1);
        ASSERT_NE(port.made, nullptr);
        EXPECT_TRUE(resident(*actor).registered);
        EXPECT_NE(port.made->flags & effect_owner_held, 0u);
        port.update_effects(0.0);
        port.update_effects(1.0); // past its lifetime
        EXPECT_EQ(port.deletes, 0) << "the loop let it go";
        EXPECT_EQ(port.made->flags & effect_registered, 0u);
        EXPECT_EQ(resident(*actor).effect, port.made);
        step(0.05);
        EXPECT_EQ(resident(*actor).effect, nullptr);
        EXPECT_EQ(port.deletes, 1);
        port.update_effects(1.0);
    }
    table->delete_actor(1);
    EXPECT_EQ(port.deletes, 1);
}

TEST_F(ResidentAuraEngine, ClearingEveryEffectLeavesTheAurasEffectToTheAuraWhichDeletesItOnce)
{
    int plain_deletes = 0;
    new timed_effect_t(1, 10.0, plain_deletes);
    {
        const auto actor = make_actor(1);
        port.clear_effects();
        EXPECT_EQ(plain_deletes, 1) << "an effect nobody holds is deleted";
        EXPECT_EQ(port.deletes, 0);
        EXPECT_EQ(port.made->flags & effect_registered, 0u);
    }
    table->delete_actor(1);
    EXPECT_EQ(port.deletes, 1);
}

TEST_F(ResidentAuraEngine, AnEffectOutsideTheRegistryIsRunByTheAuraAndDeletedOnceWhenItEnds)
{
    port.mode = 0;
    port.lifetime = 0.1;
    const auto actor = make_actor(1);
    EXPECT_FALSE(resident(*actor).registered);
    port.update_effects(1.0);
    EXPECT_EQ(port.made->time, 0.0) << "the engine does not run it";
    step(0.05);
    EXPECT_EQ(port.made->time, 0.05);
    step(0.1);
    EXPECT_EQ(resident(*actor).effect, nullptr);
    EXPECT_EQ(port.deletes, 1);
    port.clear_effects();
    EXPECT_EQ(port.deletes, 1);
}

TEST_F(ResidentAuraEngine, APlayNobodyKeepsDeletesAnEffectLeftForItsHolderAndLeavesARegisteredOne)
{
    port.mode = 0;
    Interface::play_effect_unheld(SEffectRequest{});
    EXPECT_EQ(port.deletes, 1);

    port.mode = 1;
    Interface::play_effect_unheld(SEffectRequest{});
    EXPECT_EQ(port.deletes, 1);
    EXPECT_TRUE(port.effect_listed(port.made)) << "the registry keeps and ends it";
}

} // namespace
