#pragma once
// An effect port that records what the auras ask of the engine: the particle spawns with the
// overlay switch they were made under, and the life of the effects they keep (handed out as
// stand-in pointers that are never looked into); and the actors' fixture with it installed.
#include "interface/actors/actor_fixture.h"
#include "interface/actors/recording_effect_port.h"

#include "interface/actors/decorations/aura.h"

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace orvane::test {

class aura_port_t : public recording_effect_port_t {
public:
    struct spawn_t {
        std::string name;
        D3DXVECTOR3 position;
        float radius;
        float half_size;
        std::int32_t kind; // the pulse colour; -1 for the other spawns
        bool overlay;
    };

    CEffect* play_effect(const SEffectRequest& request) override
    {
        recording_effect_port_t::play_effect(request);
        if (!makes_effects)
            return nullptr;
        CEffect* made = stand_in(next_effect++);
        events.push_back("play " + std::to_string(index_of(made)));
        return made;
    }
    bool hold_effect(CEffect* effect) override
    {
        events.push_back("hold " + std::to_string(index_of(effect)));
        return registers;
    }
    bool effect_listed(CEffect*) override { return listed; }
    void set_effect_active(CEffect*, std::int32_t value) override { actives.push_back(value); }
    void set_effect_position(CEffect*, const D3DXVECTOR3& position) override { positions.push_back(position); }
    void set_effect_param(CEffect*, float value) override { params.push_back(value); }
    bool run_effect(CEffect*, double dt) override
    {
        runs.push_back(dt);
        return keeps_running;
    }
    void remove_effect(CEffect* effect) override { events.push_back("remove " + std::to_string(index_of(effect))); }
    void spawn_aura_smoke(const D3DXVECTOR3& position, float radius, float half_size) override
    {
        spawns.push_back({"smoke", position, radius, half_size, -1, overlay});
        steps.push_back("spawn");
    }
    void spawn_aura_watery(const D3DXVECTOR3& position, float radius, float half_size) override
    {
        spawns.push_back({"watery", position, radius, half_size, -1, overlay});
        steps.push_back("spawn");
    }
    void spawn_aura_red(const D3DXVECTOR3& position, float radius, float half_size) override
    {
        spawns.push_back({"red", position, radius, half_size, -1, overlay});
        steps.push_back("spawn");
    }
    void spawn_aura_pulse(const D3DXVECTOR3& position, float radius, float half_size, std::int32_t kind) override
    {
        spawns.push_back({"pulse", position, radius, half_size, kind, overlay});
        steps.push_back("spawn");
    }

    static CEffect* stand_in(std::size_t index) { return reinterpret_cast<CEffect*>(&slots()[index]); }
    static std::size_t index_of(CEffect* effect)
    {
        return std::size_t(reinterpret_cast<std::uint64_t*>(effect) - slots().data());
    }

    bool makes_effects = true;
    bool registers = true;
    bool listed = true;
    bool keeps_running = true;
    std::size_t next_effect = 0;
    std::vector<std::string> events;
    std::vector<spawn_t> spawns;
    std::vector<std::int32_t> actives;
    std::vector<D3DXVECTOR3> positions;
    std::vector<float> params;
    std::vector<double> runs;

private:
    static std::array<std::uint64_t, 64>& slots()
    {
        static std::array<std::uint64_t, 64> storage{};
        return storage;
    }
};

// Actors whose auras spawn into the recording port, with an empty aura registry.
class AuraActorTest : public ActorTest {
protected:
    void SetUp() override
    {
        ActorTest::SetUp();
        core::install_effect_port(&port);
        Interface::reset_aura_registry();
    }
    void TearDown() override
    {
        Interface::reset_aura_registry();
        table.reset();
        core::install_effect_port(nullptr);
        ActorTest::TearDown();
    }

    aura_port_t port;
};

} // namespace orvane::test
