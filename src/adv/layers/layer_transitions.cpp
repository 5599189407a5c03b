// Rule transitions of plane layers: a rule image decides where the layer shows, through the
// "transition" effect, by modulating the layer, or as a hard wipe by the alpha test.
#include "adv/layers/layer_draw_steps.h"
#include "adv/layers/scenario_layers.h"

#include "app/window/capabilities.h"
#include "device/d3d/app/d3d_app.h"
#include "device/d3d/app/d3d_failure.h"
#include "device/d3d/draw/screen_vertex.h"
#include "device/d3d/resources/d3d_texture.h"
#include "device/d3d/resources/d3deffect.h"
#include "foundation/files/path_table.h"
#include "foundation/log/log.h"

#include <algorithm>
#include <cstddef>
#include <cstring>
#include <string>

namespace orvane::adv {

namespace {

constexpr int effect_category = 14;  // "shader\\%s.fx"
constexpr int rule_image_category = 18; // "bmp\\%s", .png then .jpg
constexpr float wide_ratio = 1.7777778f;

// The rule's part of the texture (0-1 on both axes) that covers the screen: a screen wider or
// narrower than 16:9 sees the middle of the rule.
void rule_range(float& u0, float& u1, float& v0, float& v1)
{
    const D3DPRESENT_PARAMETERS& params = D3D_GetApp()->present_params;
    const float ratio = params.BackBufferHeight ? float(params.BackBufferWidth) / float(params.BackBufferHeight) : wide_ratio;
    u0 = v0 = 0;
    u1 = v1 = 1;
    if (ratio > wide_ratio) {
        u0 = (ratio / wide_ratio - 1) * 0.5f;
        u1 = 1 - u0;
    } else if (ratio < wide_ratio) {
        v0 = ((1 - ratio / wide_ratio) * 0.5f) / ratio;
        v1 = 1 - v0;
    }
}

// The colours the plane's vertices are drawn with (its fades and colour changes so far).
std::vector<D3DCOLOR> drawn_colours(CLayer& layer)
{
    std::vector<D3DCOLOR> colours;
    void* locked = nullptr;
    if (!layer.vertex_buffer || FAILED(layer.vertex_buffer->Lock(0, 0, &locked, D3DLOCK_READONLY)))
        return colours;
    const auto* bytes = static_cast<const std::byte*>(locked);
    colours.resize(layer.vertex_count);
    for (UINT i = 0; i < layer.vertex_count; ++i)
        std::memcpy(&colours[i], bytes + std::size_t(i) * layer.vertex_size + offsetof(TVertex, diffuse), sizeof(D3DCOLOR));
    layer.vertex_buffer->Unlock();
    return colours;
}

// The vertices in the two-coordinate format, the second set spreading the rule over the quad.
// New vertices start from the plane's source colours: the colours drawn so far, and the changes
// not drawn yet, are kept (a layer faded before its first draw, as in the replay after a load,
// would otherwise show at its first alpha).
HRESULT build_rule_coords(CLayer& layer)
{
    const DWORD pending = layer.flags & DWORD(D3DPlane::replace_colour | D3DPlane::replace_alpha);
    const std::vector<D3DCOLOR> colours = drawn_colours(layer);
    if (const HRESULT result = layer.RemakeVB_TVertex2(); FAILED(result))
        return result;
    std::vector<TVertex2> quad(layer.vertex_count);
    std::memcpy(quad.data(), layer.vertices.data(), quad.size() * sizeof(TVertex2));
    if (colours.size() == quad.size())
        for (std::size_t i = 0; i < quad.size(); ++i)
            quad[i].diffuse = colours[i];
    const auto [left, right] = std::minmax_element(quad.begin(), quad.end(), [](auto& a, auto& b) { return a.x < b.x; });
    const auto [top, bottom] = std::minmax_element(quad.begin(), quad.end(), [](auto& a, auto& b) { return a.y < b.y; });
    const float x0 = left->x, width = std::max(right->x - x0, 1.0f);
    const float y0 = top->y, height = std::max(bottom->y - y0, 1.0f);
    float u0, u1, v0, v1;
    rule_range(u0, u1, v0, v1);
    for (TVertex2& v : quad) {
        v.tu2 = u0 + (v.x - x0) / width * (u1 - u0);
        v.tv2 = v0 + (v.y - y0) / height * (v1 - v0);
    }
    const HRESULT result = layer.CreateVB(layer.primitive_type, TVERTEX2_FVF, quad.data(), layer.vertex_count, 0, D3DPOOL_SYSTEMMEM);
    layer.flags |= pending;
    return result;
}

void bind_rule(IDirect3DDevice9* device, D3DTexture* rule)
{
    if (const HRESULT result = device->SetTexture(1, rule->texture); FAILED(result))
        d3d::log_failure("D3D_SetTexture", result);
    device->SetTextureStageState(1, D3DTSS_TEXCOORDINDEX, 1);
    device->SetSamplerState(1, D3DSAMP_ADDRESSU, D3DTADDRESS_CLAMP);
    device->SetSamplerState(1, D3DSAMP_ADDRESSV, D3DTADDRESS_CLAMP);
    device->SetSamplerState(1, D3DSAMP_MINFILTER, D3DTEXF_LINEAR);
    device->SetSamplerState(1, D3DSAMP_MAGFILTER, D3DTEXF_LINEAR);
}

void draw_through_effect(layer_entry_t& entry, IDirect3DDevice9* device)
{
    CLayer& layer = *entry.plane;
    const layer_transition_t& transition = entry.transition;
    ID3DXEffect* effect = transition.effect->effect;
    effect->SetTechnique(transition.technique);
    D3DVIEWPORT9 viewport{};
    device->GetViewport(&viewport);
    const float area[4] = {float(viewport.X), float(viewport.Y), float(viewport.Width), float(viewport.Height)};
    effect->SetFloatArray(effect->GetParameterByName(nullptr, "Viewport"), area, 4);
    effect->SetTexture(effect->GetParameterByName(nullptr, "Picture"), layer.texture ? layer.texture->texture : nullptr);
    effect->SetTexture(effect->GetParameterByName(nullptr, "Rule"), transition.ruleTexture->texture);
    transition.effect->Begin();
    effect->SetFloat(effect->GetParameterByName(nullptr, "Smooth"), transition.smooth);
    effect->BeginPass(0);
    layer.Draw(false);
    transition.effect->End();
}

void draw_modulated(CLayer& layer, IDirect3DDevice9* device)
{
    device->SetTextureStageState(1, D3DTSS_COLOROP, D3DTOP_MODULATE);
    device->SetTextureStageState(1, D3DTSS_COLORARG1, D3DTA_TEXTURE);
    device->SetTextureStageState(1, D3DTSS_COLORARG2, D3DTA_CURRENT);
    device->SetTextureStageState(1, D3DTSS_ALPHAOP, D3DTOP_MODULATE);
    device->SetTextureStageState(1, D3DTSS_ALPHAARG1, D3DTA_TEXTURE);
    device->SetTextureStageState(1, D3DTSS_ALPHAARG2, D3DTA_CURRENT);
    layer.Draw(true);
}

// Shown where the rule's alpha reaches the layer's alpha, drawn opaque.
void draw_hard_wipe(CLayer& layer, IDirect3DDevice9* device)
{
    device->SetRenderState(D3DRS_ALPHATESTENABLE, TRUE);
    device->SetRenderState(D3DRS_ALPHAFUNC, D3DCMP_GREATEREQUAL);
    device->SetRenderState(D3DRS_ALPHAREF, layer.color >> 24);
    device->SetTextureStageState(1, D3DTSS_COLOROP, D3DTOP_SELECTARG2);
    device->SetTextureStageState(1, D3DTSS_COLORARG2, D3DTA_CURRENT);
    device->SetTextureStageState(1, D3DTSS_ALPHAOP, D3DTOP_MODULATE);
    device->SetTextureStageState(1, D3DTSS_ALPHAARG1, D3DTA_TEXTURE);
    device->SetTextureStageState(1, D3DTSS_ALPHAARG2, D3DTA_CURRENT);
    const D3DCOLOR colour = layer.color;
    const D3DBLEND source = layer.src_blend, dest = layer.dest_blend;
    layer.color |= 0xFF000000;
    layer.src_blend = D3DBLEND_ONE;
    layer.dest_blend = D3DBLEND_ZERO;
    layer.flags |= D3DPlane::replace_alpha;
    layer.Draw(true);
    layer.color = colour;
    layer.src_blend = source;
    layer.dest_blend = dest;
    layer.flags |= D3DPlane::replace_alpha;
}

} // namespace

void layer_transition_t::release()
{
    if (effect)
        effect->Release();
    if (ruleTexture)
        ruleTexture->Release();
    effect = nullptr;
    technique = nullptr;
    ruleTexture = nullptr;
}

bool SetLayerTransition(std::string_view name, const char* rule, double seconds)
{
    std::list<layer_entry_t>& list = layer_list();
    const auto found = std::find_if(list.begin(), list.end(), [&](const layer_entry_t& entry) {
        return SameLayerName(entry.name, name);
    });
    if (found == list.end())
        return false;
    layer_entry_t* entry = &*found;
    layer_transition_t& transition = entry->transition;
    const std::string rule_name = rule ? rule : "";
    if (rule_name.empty() || seconds <= 0 || !app::can_use_ps20()) {
        if (transition.effect)
            transition.effect->Release();
        transition.effect = nullptr;
        transition.technique = nullptr;
    } else if (!transition.effect) {
        const char* file = resolve_resource_path(data_path_table, effect_category, "transition");
        if (file && SUCCEEDED(D3D_LoadEffect(&transition.effect, file)))
            transition.technique = transition.effect->effect->GetTechniqueByName("universal");
    }
    if (transition.ruleTexture)
        transition.ruleTexture->Release();
    transition.ruleTexture = nullptr;
    if (!rule_name.empty()) {
        const char* file = resolve_resource_path(data_path_table, rule_image_category, ("trans\\" + rule_name).c_str());
        if (!file || FAILED(D3D_LoadTexture(file, &transition.ruleTexture, 0, D3DFMT_UNKNOWN, D3DPOOL_MANAGED)))
            log_printf("File not found. [trans\\%s]", rule_name.c_str());
    }
    if (entry->plane && transition.ruleTexture)
        entry->plane->ruleCoords = 1;
    transition.smooth = float(seconds);
    return true;
}

void DrawRuleLayer(layer_entry_t& entry, IDirect3DDevice9* device)
{
    CLayer& layer = *entry.plane;
    if (layer.ruleCoords > 0) {
        build_rule_coords(layer);
        layer.ruleCoords = -1;
    }
    bind_rule(device, entry.transition.ruleTexture);
    if (entry.transition.effect && entry.transition.technique)
        draw_through_effect(entry, device);
    else if (entry.transition.smooth < 0)
        draw_modulated(layer, device);
    else
        draw_hard_wipe(layer, device);
    device->SetTexture(1, nullptr);
    device->SetTextureStageState(1, D3DTSS_COLOROP, D3DTOP_DISABLE);
    device->SetTextureStageState(1, D3DTSS_ALPHAOP, D3DTOP_DISABLE);
    device->SetRenderState(D3DRS_ALPHATESTENABLE, FALSE);
}

} // namespace orvane::adv
