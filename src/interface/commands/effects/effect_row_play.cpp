#include "interface/commands/effects/effect_row_play.h"

#include "core/layer3d_ports.h"
#include "interface/actors/effects/effect_plays.h"
#include "interface/actors/effects/white_flash.h"
#include "interface/commands/effects/fly_appearance.h"
#include "scene/puppet/appearance.h"

#include <array>
#include <cmath>
#include <numbers>

namespace orvane::Interface {

namespace {

constexpr float camera_pull = 0.5f;

SEffectParam negated(SEffectParam param, bool integer)
{
    if (integer)
        param.i = std::int32_t(0u - std::uint32_t(param.i));
    else
        param.f = -param.f;
    return param;
}

// The angle brought into [-pi, pi).
float wrapped(float angle)
{
    constexpr float pi = std::numbers::pi_v<float>;
    return angle - 2.0f * pi * std::floor((angle + pi) / (2.0f * pi));
}

} // namespace

void effect_row_play_t::operator()()
{
    effect_pairs_t played = pairs ? pairs() : effect_pairs_t{};
    if (played.empty())
        return;
    const bool reversed = (row->flags & effectinf_t::reverse_flag) != 0;
    if (reversed)
        play_pair(played.back());
    if (played.size() >= 2)
        play_effects_muted([&] {
            if (reversed)
                for (std::size_t index = played.size() - 1; index-- > 0;)
                    play_pair(played[index]);
            else
                for (std::size_t index = 1; index < played.size(); ++index)
                    play_pair(played[index]);
        });
    if (!reversed)
        play_pair(played.front());
}

void effect_row_play_t::play_pair(const effect_pair_t& pair)
{
    const auto& [near, far] = pair;
    request.position = far;
    request.target = near;
    request.position.z += z_offset;
    request.target.z += z_offset;
    request.scale = scale;
    const bool apart = far.x != near.x || far.z != near.z;
    const float angle = turn + (apart ? std::atan2(far.x - near.x, far.z - near.z) : facing);
    request.direction = {angle, 0.0f, 0.0f};
    if (eye) {
        const D3DXVECTOR3 from = eye();
        float discarded = 1.0f;
        puppet::pull_toward_camera(from, &request.target.x, discarded, camera_pull);
        puppet::pull_toward_camera(from, &request.position.x, request.scale, camera_pull);
    }
    if (mirror) {
        const bool negative = wrapped(angle) < 0.0f;
        request.param1 = negative && (mirror->flags & effectinf_t::mirror_param1_flag)
                             ? negated(mirror->param1, mirror->flags & effectinf_t::int_param1_flag)
                             : mirror->param1;
        request.param2 = negative && (mirror->flags & effectinf_t::mirror_param2_flag)
                             ? negated(mirror->param2, mirror->flags & effectinf_t::int_param2_flag)
                             : mirror->param2;
    }
    if (request.id == effectinf_t::flying_item) {
        if (core)
            fly_appearance_t::launch(*core, scene, request);
        return;
    }
    if (request.id == effectinf_t::white_flash) {
        // A long travel gives a long flash.
        if (core)
            playBombRemove(*core, request.param1.f > 0.1f);
        return;
    }
    const core::effect_overlay_scope_t overlay(true);
    play_effect_unheld(request);
}

} // namespace orvane::Interface
