#pragma once
// An effect port that writes every call the puppets make; its effects are tokens.
#include "core/layer3d_ports.h"

#include <sstream>
#include <string>
#include <utility>

namespace orvane::test {

class recording_effect_port_t final : public core::effect_port_t {
public:
    CEffect* play_effect(const SEffectRequest& request) override
    {
        calls << "play " << request.id << " at " << request.position.x << " scale " << request.scale << " facing "
              << request.direction.x << " variant " << request.variant << " overlay " << overlay << ';';
        return answer;
    }
    void set_effect_param(CEffect*, float value) override { calls << "param " << value << ';'; }
    void set_effect_position(CEffect*, const D3DXVECTOR3& position) override { calls << "move " << position.x << ';'; }
    void adopt_effect(CEffect*) override { calls << "adopt;"; }
    void remove_effect(CEffect*) override { calls << "remove;"; }
    bool exchange_effect_overlay(bool on) override { return std::exchange(overlay, on); }
    void spawn_smoke_puff(const D3DXVECTOR3& at, float size) override
    {
        calls << "puff " << at.x << ' ' << at.y << ' ' << at.z << " size " << size << " overlay " << overlay << ';';
    }
    CEffect* make_smoke(const D3DXVECTOR3& at, float size, std::uint32_t argb, const D3DXVECTOR3* drift,
                        double interval, float factor, float start_size) override
    {
        calls << "smoke " << at.x << ' ' << at.y << ' ' << at.z << " size " << size << " colour " << std::hex << argb
              << std::dec << " drift " << (drift != nullptr) << ' ' << interval << ' ' << factor << ' ' << start_size
              << " overlay " << overlay << ';';
        return answer;
    }
    void set_effect_time(CEffect* effect, double seconds) override
    {
        calls << "time " << (effect == answer) << ' ' << seconds << ';';
    }

    std::string take()
    {
        std::string text = calls.str();
        calls.str("");
        return text;
    }

    std::ostringstream calls;
    int token = 0;
    CEffect* answer = reinterpret_cast<CEffect*>(&token);
    bool overlay = false;
};

} // namespace orvane::test
