#pragma once
// An effect port that records the plays with the levels and the overlay switch they were made
// at, the smoke puffs, and the engine's steps; it can be told to throw from a play.
#include "core/layer3d_ports.h"
#include "device/sound/volume.h"

#include <cstdint>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

namespace orvane::test {

class recording_effect_port_t : public core::effect_port_t {
public:
    struct play_t {
        SEffectRequest request;
        std::int32_t level;
        bool overlay;
        std::int32_t se;
        std::int32_t voice;
    };
    CEffect* play_effect(const SEffectRequest& request) override
    {
        plays.push_back({request, level, overlay, se_level, voice_level});
        if (throw_on_play)
            throw std::runtime_error("play failed");
        return nullptr;
    }
    std::int32_t exchange_sound_level(std::int32_t now) override { return std::exchange(level, now); }
    bool exchange_effect_overlay(bool on) override { return std::exchange(overlay, on); }
    void refresh_effect_view() override { steps.push_back("view"); }
    void apply_effect_lights() override { steps.push_back("lights"); }
    void update_effects(double dt) override
    {
        steps.push_back("update " + std::to_string(se_level) + " " + std::to_string(voice_level));
        updates.push_back({dt, plays.size()});
    }
    void mark_effect_view_stale() override { steps.push_back("stale"); }
    void spawn_smoke_puff(const D3DXVECTOR3& position, float size) override
    {
        puffs.push_back({position, size, overlay});
    }

    struct puff_t {
        D3DXVECTOR3 position;
        float size;
        bool overlay;
    };
    std::vector<puff_t> puffs;

    std::vector<play_t> plays;
    std::vector<std::pair<double, std::size_t>> updates;
    std::vector<std::string> steps;
    std::int32_t level = 100;
    bool overlay = false;
    bool throw_on_play = false;
};

// A test fixture with the recording port installed while each test runs.
template <class Base>
class with_recorded_effects : public Base {
protected:
    void SetUp() override
    {
        Base::SetUp();
        core::install_effect_port(&port);
    }
    void TearDown() override
    {
        core::install_effect_port(nullptr);
        Base::TearDown();
    }

    recording_effect_port_t port;
};

} // namespace orvane::test
