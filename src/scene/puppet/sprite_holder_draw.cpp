// The sprite holder's share of the 3D render passes.
#include "scene/puppet/sprite_holder.h"

#include "device/d3d/app/d3d_app.h"
#include "device/d3d/draw/graphic_blend.h"
#include "device/d3d/draw/graphic_states.h"

#include <algorithm>
#include <optional>

namespace orvane::puppet {

namespace {

constexpr std::uint32_t drawing = scene::ISprite::play_visible;
// Nearly opaque pixels of a translucent puppet still write depth; an opaque one splits at half.
constexpr DWORD translucent_reference = 247;
constexpr DWORD opaque_reference = 128;

void set_state(D3DRENDERSTATETYPE state, DWORD value)
{
    if (IDirect3DDevice9* device = D3D_GetDevice())
        device->SetRenderState(state, value);
}

// Runs `draw` with fog off and the sprite's draw flag set, both put back after.
template <class Draw>
void with_fog_off(scene::ISprite& sprite, Draw draw)
{
    graphic::state_stack_t fog;
    fog.render_state(D3DRS_FOGENABLE, FALSE);
    sprite.flags |= drawing;
    draw();
    sprite.flags &= ~drawing;
    fog.end();
}

} // namespace

void sprite_t::draw_fog_off(int pass)
{
    with_fog_off(*sprite_, [&] { sprite_->Draw3D(pass); });
}

void sprite_t::normal_draw(std::int32_t alpha, render_param_t& node)
{
    std::optional<graphic::invert_stage_scope> inverted;
    if (node.is_inverted())
        inverted.emplace();
    graphic::state_stack_t states;
    states.render_state(D3DRS_ALPHAREF, alpha < 255 ? translucent_reference : opaque_reference);
    states.render_state(D3DRS_ALPHABLENDENABLE, TRUE);
    states.render_state(D3DRS_ALPHATESTENABLE, TRUE);
    states.render_state(D3DRS_ALPHAFUNC, nullptr);
    states.render_state(D3DRS_ZWRITEENABLE, nullptr);
    with_fog_off(*sprite_, [&] {
        set_state(D3DRS_ALPHAFUNC, D3DCMP_GREATER);
        set_state(D3DRS_ZWRITEENABLE, TRUE);
        sprite_->Draw3D(0);
        sprite_->Draw3D(1);
        set_state(D3DRS_ALPHAFUNC, D3DCMP_LESSEQUAL);
        set_state(D3DRS_ZWRITEENABLE, FALSE);
        sprite_->Draw3D(0);
        sprite_->Draw3D(1);
    });
    states.end();
}

void sprite_t::render(const render::params_t& params, std::int32_t alpha, render_param_t& node)
{
    if (!sprite_ || alpha == 0)
        return;
    switch (params.pass) {
    case 1:
        if (!drawn_late_)
            normal_draw(alpha, node);
        break;
    case 3:
        draw_fog_off(3);
        break;
    case 5:
        if (drawn_late_) {
            graphic::blend_ex_keeper_t blend;
            graphic::blend_ex_preset(1)->apply();
            normal_draw(alpha, node);
        }
        if (!node.has_render_param()) {
            draw_fog_off(2);
            break;
        }
        with_fog_off(*sprite_, [&] {
            placement_t published;
            node.get_render_param(published);
            scene::ISprite& s = *sprite_;
            float offset[3], scale[2];
            std::copy(std::begin(s.offset3d), std::end(s.offset3d), offset);
            std::copy(s.scale, s.scale + 2, scale);
            std::copy(std::begin(published.position), std::end(published.position), s.offset3d);
            s.scale[0] = published.width;
            s.scale[1] = published.height;
            s.Draw3D(2);
            std::copy(std::begin(offset), std::end(offset), s.offset3d);
            std::copy(std::begin(scale), std::end(scale), s.scale);
        });
        break;
    case 6:
        draw_fog_off(4);
        break;
    default:
        break;
    }
}

} // namespace orvane::puppet
