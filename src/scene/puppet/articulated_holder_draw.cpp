// The character holder's share of the 3D render passes.
#include "scene/puppet/articulated_holder.h"

#include "device/d3d/draw/graphic_blend.h"
#include "device/d3d/draw/graphic_states.h"
#include "scene/articulated/render_preprocess.h"

#include <optional>

namespace orvane::puppet {

namespace {

// Blend filters of the character's parts: normal and mul, subtractive, additive.
const std::vector<std::int32_t> normal_parts{1, 4};
const std::vector<std::int32_t> subtracted_parts{3};
const std::vector<std::int32_t> added_parts{2};

// The character is drawn and measured only while it is visible: set for one rendering.
class visible_scope_t {
public:
    explicit visible_scope_t(articulated::CArticulated& character) : character_(character)
    {
        character_.SetVisible(true);
    }
    ~visible_scope_t() { character_.SetVisible(false); }
    visible_scope_t(const visible_scope_t&) = delete;
    visible_scope_t& operator=(const visible_scope_t&) = delete;

private:
    articulated::CArticulated& character_;
};

} // namespace

void articulated_t::render_parts(DWORD alpha_reference, const std::vector<std::int32_t>& filter)
{
    graphic::state_stack_t fog;
    fog.render_state(D3DRS_FOGENABLE, FALSE);
    articulated::CExternalTransformRenderPreprocess3D preprocess(&camera_, bounds_, alpha_reference);
    character_->Render(preprocess, filter);
}

void articulated_t::normal_draw(std::int32_t alpha, render_param_t& node)
{
    std::optional<graphic::invert_stage_scope> inverted;
    if (node.is_inverted())
        inverted.emplace();
    render_parts(alpha < 255 ? 247 : 128, normal_parts);
}

void articulated_t::render(const render::params_t& params, std::int32_t alpha, render_param_t& node)
{
    if (!character_ || alpha == 0)
        return;
    visible_scope_t visible(*character_);
    switch (params.pass) {
    case 1:
        if (!drawn_late_ || params.force)
            normal_draw(alpha, node);
        break;
    case 3:
        render_parts(0, subtracted_parts);
        break;
    case 5: {
        if (drawn_late_) {
            graphic::blend_ex_keeper_t blend;
            graphic::blend_ex_preset(1)->apply();
            normal_draw(alpha, node);
        }
        if (!node.has_render_param()) {
            render_parts(0, added_parts);
            break;
        }
        placement_t published;
        node.get_render_param(published);
        const D3DXVECTOR3 anchor = character_->transform().anchor;
        const float width = character_->transform().world_size[0], height = character_->transform().world_size[1];
        character_->SetAnchor3D(published.position[0], published.position[1], published.position[2]);
        character_->SetWorldSize(published.width, published.height);
        render_parts(0, added_parts);
        character_->SetAnchor3D(anchor.x, anchor.y, anchor.z);
        character_->SetWorldSize(width, height);
        break;
    }
    default:
        break;
    }
}

} // namespace orvane::puppet
