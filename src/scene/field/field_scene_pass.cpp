// The field scene pass and the group draws it is made of.
#include "scene/field/field_scene_pass.h"

#include "device/d3d/app/d3d_app.h"
#include "foundation/log/error_text.h"
#include "foundation/log/log.h"
#include "scene/field/field_background.h"
#include "scene/field/field_map.h"
#include "scene/field/field_subset_draw.h"
#include "scene/field/merged_floor.h"
#include "scene/field/model.h"
#include "scene/field/shadow_map.h"

#include <algorithm>

namespace orvane::scene {

namespace {

// The sampler filters read at the start of the pass.
struct filters_t {
    DWORD minification = D3DTEXF_POINT;
    DWORD magnification = D3DTEXF_POINT;
    DWORD anisotropy = 1;

    static filters_t read(IDirect3DDevice9& device)
    {
        filters_t filters;
        device.GetSamplerState(0, D3DSAMP_MINFILTER, &filters.minification);
        device.GetSamplerState(0, D3DSAMP_MAGFILTER, &filters.magnification);
        device.GetSamplerState(0, D3DSAMP_MAXANISOTROPY, &filters.anisotropy);
        return filters;
    }
    // At most linear, without anisotropy.
    void linear() const
    {
        SetSamplerFilters(0, 1, std::min<DWORD>(minification, D3DTEXF_LINEAR),
                          std::min<DWORD>(magnification, D3DTEXF_LINEAR), 0);
    }
    void back() const { SetSamplerFilters(0, 1, minification, magnification, anisotropy); }
};

// Fog, specular and lighting as they were, put back on request.
struct lighting_states_t {
    DWORD fog = 0, specular = 0, lighting = 0;

    static lighting_states_t read(IDirect3DDevice9& device)
    {
        lighting_states_t states;
        device.GetRenderState(D3DRS_FOGENABLE, &states.fog);
        device.GetRenderState(D3DRS_SPECULARENABLE, &states.specular);
        device.GetRenderState(D3DRS_LIGHTING, &states.lighting);
        return states;
    }
    void back(IDirect3DDevice9& device) const
    {
        device.SetRenderState(D3DRS_FOGENABLE, fog);
        device.SetRenderState(D3DRS_SPECULARENABLE, specular);
        device.SetRenderState(D3DRS_LIGHTING, lighting);
    }
};

class scene_pass_t {
public:
    scene_pass_t(IDirect3DDevice9& device, CFieldMap* map)
        : device_(device), map_(map), state_(field_render_state()), filters_(filters_t::read(device))
    {
    }

    int run();

private:
    void set(D3DRENDERSTATETYPE state, DWORD value) { device_.SetRenderState(state, value); }
    void blend(DWORD source, DWORD destination)
    {
        set(D3DRS_SRCBLEND, source);
        set(D3DRS_DESTBLEND, destination);
    }
    bool hook(int stage) const
    {
        return !state_.render_hook || state_.render_hook(stage, state_.pass_id, map_, state_.hook_user) != 0;
    }
    bool has(std::uint32_t feature) const { return (state_.features & feature) != 0; }
    void clip_stencil();
    // One run of the opaque groups: 0 the scene, 1 the shadow casters, 2 the receivers.
    bool opaque_run(int run, CShadowMap* shadow);
    void pockets(int run);
    void later_groups_until_see_through();
    // Ends a shadow run the hook cut short, so the target and states come back.
    void abandon_shadow_run(CShadowMap& shadow);

    IDirect3DDevice9& device_;
    CFieldMap* map_;
    SFieldRenderState& state_;
    const filters_t filters_;
    DWORD cull_ = D3DCULL_CCW;
};

void scene_pass_t::clip_stencil()
{
    DWORD shading = D3DSHADE_GOURAUD;
    device_.GetRenderState(D3DRS_SHADEMODE, &shading);
    set(D3DRS_SHADEMODE, D3DSHADE_FLAT);
    set(D3DRS_ZENABLE, D3DZB_FALSE);
    set(D3DRS_ZWRITEENABLE, FALSE);
    set(D3DRS_STENCILENABLE, TRUE);
    set(D3DRS_STENCILREF, 0);
    set(D3DRS_STENCILMASK, 0xFFFFFFFF);
    set(D3DRS_STENCILWRITEMASK, 0xFFFFFFFF);
    set(D3DRS_STENCILFUNC, D3DCMP_EQUAL);
    set(D3DRS_STENCILPASS, D3DSTENCILOP_INCR);
    set(D3DRS_STENCILZFAIL, D3DSTENCILOP_KEEP);
    set(D3DRS_STENCILFAIL, D3DSTENCILOP_KEEP);
    filters_.linear();
    // Stencil only: the clip geometry leaves the colour as it is.
    set(D3DRS_ALPHABLENDENABLE, TRUE);
    blend(D3DBLEND_ZERO, D3DBLEND_ONE);
    DrawModelGroup(1, all_layers, field_mask::clip, nullptr);
    filters_.back();
    set(D3DRS_SHADEMODE, shading);
    set(D3DRS_ZENABLE, D3DZB_TRUE);
    set(D3DRS_ZWRITEENABLE, TRUE);
    set(D3DRS_STENCILENABLE, FALSE);
    set(D3DRS_ALPHABLENDENABLE, FALSE);
}

void scene_pass_t::pockets(int run)
{
    if (!has(field_feature::pocket))
        return;
    if (run == 1) {
        DrawModelGroup(1, all_layers, field_mask::pocket, nullptr);
    } else {
        set(D3DRS_STENCILENABLE, TRUE);
        set(D3DRS_STENCILREF, 1);
        set(D3DRS_STENCILFUNC, D3DCMP_EQUAL);
        set(D3DRS_STENCILPASS, D3DSTENCILOP_KEEP);
        if (run == 2) {
            DrawModelGroup(1, all_layers, field_mask::pocket, nullptr);
        } else {
            set(D3DRS_ALPHABLENDENABLE, TRUE);
            blend(D3DBLEND_SRCALPHA, D3DBLEND_INVSRCALPHA);
            DrawModelGroup(1, all_layers, field_mask::pocket, nullptr);
            set(D3DRS_ALPHABLENDENABLE, FALSE);
            blend(D3DBLEND_ONE, D3DBLEND_ZERO);
        }
    }
    set(D3DRS_STENCILENABLE, FALSE);
}

void scene_pass_t::abandon_shadow_run(CShadowMap& shadow)
{
    state_.pass_id &= ~(field_pass::shadow_caster | field_pass::shadow_receiver);
    shadow.EndCasterPass();
    shadow.EndReceiverPass();
    shadow.RestoreStates();
}

bool scene_pass_t::opaque_run(int run, CShadowMap* shadow)
{
    set(D3DRS_CULLMODE, cull_);
    set(D3DRS_ALPHABLENDENABLE, FALSE);
    set(D3DRS_ALPHATESTENABLE, FALSE);
    blend(D3DBLEND_ONE, D3DBLEND_ZERO);
    if (run == 1) {
        filters_.linear();
        shadow->BeginCasterPass();
        shadow->BeginCasterTarget();
        state_.pass_id |= field_pass::shadow_caster;
    } else if (run == 2) {
        shadow->BeginReceiverPass();
        state_.pass_id |= field_pass::shadow_receiver;
    }
    pockets(run);
    DrawModelGroupNearestFirst(1, field_mask::plain_and_see_through, nullptr);
    if (run == 0)
        DrawFieldBackgroundBehindFloor();
    set(D3DRS_CULLMODE, D3DCULL_NONE);
    set(D3DRS_ALPHATESTENABLE, TRUE);
    if (GetGroupMaxLayer(4) >= 0) {
        if (run == 0)
            filters_.linear();
        DrawModelGroup(4, all_layers, field_mask::plain_and_see_through, nullptr);
        if (run == 0)
            filters_.back();
    }
    DrawModelGroup(7, all_layers, field_mask::plain_and_see_through, nullptr);
    set(D3DRS_CULLMODE, cull_);
    if (!hook(1)) {
        if (run != 0)
            abandon_shadow_run(*shadow);
        return false;
    }
    if (run == 0)
        blend(D3DBLEND_SRCALPHA, D3DBLEND_INVSRCALPHA);
    set(D3DRS_ALPHABLENDENABLE, TRUE);
    set(D3DRS_ALPHATESTENABLE, FALSE);
    DrawModelGroupSorted(2, all_layers, field_mask::plain_and_see_through, nullptr);
    set(D3DRS_CULLMODE, D3DCULL_NONE);
    if (GetGroupMaxLayer(3) >= 0) {
        set(D3DRS_ALPHATESTENABLE, TRUE);
        if (run == 0)
            filters_.linear();
        DrawModelGroup(3, all_layers, field_mask::plain_and_see_through, nullptr);
        if (run == 0)
            filters_.back();
        set(D3DRS_ALPHATESTENABLE, FALSE);
    }
    if (run == 1 && has(field_feature::see_through)) {
        set(D3DRS_CULLMODE, cull_);
        set(D3DRS_ALPHATESTENABLE, TRUE);
        DrawModelGroupSorted(9, all_layers, field_mask::see_through, nullptr);
        set(D3DRS_ALPHATESTENABLE, FALSE);
    }
    if (run == 1) {
        state_.pass_id &= ~field_pass::shadow_caster;
        shadow->EndCasterPass();
    } else if (run == 2) {
        state_.pass_id &= ~field_pass::shadow_receiver;
        shadow->EndReceiverPass();
    }
    return true;
}

int scene_pass_t::run()
{
    cull_ = (state_.pass_id & field_pass::reflection) ? D3DCULL_CW : D3DCULL_CCW;
    set(D3DRS_CULLMODE, cull_);
    if (!hook(32))
        return 0;
    set(D3DRS_ZWRITEENABLE, TRUE);
    set(D3DRS_ZFUNC, D3DCMP_LESSEQUAL);
    set(D3DRS_ALPHABLENDENABLE, FALSE);
    set(D3DRS_ALPHATESTENABLE, FALSE);
    if (has(field_feature::clip))
        clip_stencil();

    CShadowMap* shadow = state_.shadow_map.get();
    const bool other_view = (state_.pass_id & (field_pass::reflection | field_pass::under_water)) != 0;
    const bool shadowed = shadow && has(field_feature::shadows) && !other_view;
    if (shadowed)
        device_.GetLight(0, &shadow->light);
    for (int run = 0; run < (shadowed ? 3 : 1); ++run)
        if (!opaque_run(run, shadow))
            return 0;
    if (shadowed) {
        shadow->RestoreStates();
        set(D3DRS_CULLMODE, D3DCULL_NONE);
        set(D3DRS_ALPHABLENDENABLE, TRUE);
        set(D3DRS_ALPHATESTENABLE, FALSE);
        blend(D3DBLEND_SRCALPHA, D3DBLEND_INVSRCALPHA);
    }

    DrawModelGroup(5, all_layers, field_mask::plain_and_see_through, nullptr);
    if (!hook(5))
        return 0;
    // Linear filters from here to the end of the pass.
    filters_.linear();
    set(D3DRS_CULLMODE, D3DCULL_NONE);
    blend(D3DBLEND_SRCALPHA, D3DBLEND_INVSRCALPHA);
    set(D3DRS_ZWRITEENABLE, FALSE);
    DrawModelGroupSorted(8, all_layers, field_mask::plain_and_see_through, nullptr);
    set(D3DRS_CULLMODE, D3DCULL_NONE);
    if (!hook(8))
        return 0;

    const lighting_states_t lit = lighting_states_t::read(device_);
    set(D3DRS_SPECULARENABLE, FALSE);
    set(D3DRS_LIGHTING, FALSE);
    blend(D3DBLEND_SRCALPHA, D3DBLEND_ONE);
    DrawModelGroup(12, all_layers, field_mask::plain_and_see_through, nullptr);
    if (!hook(12))
        return 0;
    lit.back(device_);

    set(D3DRS_CULLMODE, D3DCULL_NONE);
    set(D3DRS_ZWRITEENABLE, FALSE);
    blend(D3DBLEND_ZERO, D3DBLEND_SRCCOLOR);
    if (GetGroupMaxLayer(6) >= 0)
        DrawModelGroup(6, all_layers, field_mask::plain_and_see_through, nullptr);
    if (!hook(6))
        return 0;

    // Subtraction darkens by the source colour alone: fog would add its colour back.
    DWORD fog_colour = 0;
    device_.GetRenderState(D3DRS_FOGCOLOR, &fog_colour);
    set(D3DRS_FOGENABLE, FALSE);
    set(D3DRS_SPECULARENABLE, FALSE);
    set(D3DRS_LIGHTING, FALSE);
    if (lit.fog)
        set(D3DRS_FOGCOLOR, 0);
    blend(D3DBLEND_ZERO, D3DBLEND_INVSRCCOLOR);
    DrawModelGroup(14, all_layers, field_mask::plain_and_see_through, nullptr);
    if (!hook(14))
        return 0;
    if (lit.fog)
        set(D3DRS_FOGCOLOR, fog_colour);
    lit.back(device_);

    set(D3DRS_CULLMODE, D3DCULL_NONE);
    blend(D3DBLEND_SRCALPHA, D3DBLEND_INVSRCALPHA);
    set(D3DRS_ZWRITEENABLE, FALSE);
    DrawModelGroupSorted(9, all_layers, field_mask::plain, nullptr);
    set(D3DRS_CULLMODE, D3DCULL_NONE);
    if (!hook(9))
        return 0;

    if (GetGroupMaxLayer(7) >= 0) {
        // The texels the opaque run left out.
        set(D3DRS_ALPHATESTENABLE, TRUE);
        set(D3DRS_ALPHAFUNC, D3DCMP_LESS);
        DrawModelGroup(7, all_layers, field_mask::plain_and_see_through, nullptr);
        set(D3DRS_ALPHATESTENABLE, FALSE);
        set(D3DRS_ALPHAFUNC, D3DCMP_GREATEREQUAL);
    }
    DrawModelGroupSorted(10, all_layers, field_mask::plain_and_see_through, nullptr);
    set(D3DRS_CULLMODE, D3DCULL_NONE);
    if (!hook(10))
        return 0;

    set(D3DRS_FOGENABLE, FALSE);
    set(D3DRS_SPECULARENABLE, FALSE);
    set(D3DRS_LIGHTING, FALSE);
    blend(D3DBLEND_SRCALPHA, D3DBLEND_ONE);
    DrawModelGroup(13, all_layers, field_mask::plain_and_see_through, nullptr);
    if (!hook(13))
        return 0;
    lit.back(device_);
    if (lit.fog)
        set(D3DRS_FOGCOLOR, fog_colour);
    blend(D3DBLEND_SRCALPHA, D3DBLEND_INVSRCALPHA);
    DrawModelGroupSorted(11, all_layers, field_mask::plain_and_see_through, nullptr);
    set(D3DRS_CULLMODE, D3DCULL_NONE);
    if (!hook(11))
        return 0;

    if (has(field_feature::see_through))
        for (int run = 0; run < (shadowed ? 2 : 1); ++run) {
            if (run == 1) {
                shadow->BeginCasterPass();
                shadow->BeginReceiverPass();
                state_.pass_id |= field_pass::shadow_receiver;
            }
            set(D3DRS_CULLMODE, cull_);
            if (run == 0)
                blend(D3DBLEND_SRCALPHA, D3DBLEND_INVSRCALPHA);
            DrawModelGroupSorted(9, all_layers, field_mask::see_through, nullptr);
            set(D3DRS_ALPHATESTENABLE, FALSE);
            if (run == 1) {
                state_.pass_id &= ~field_pass::shadow_receiver;
                shadow->EndReceiverPass();
                shadow->RestoreStates();
            }
        }
    filters_.back();
    return 1;
}

// A model of the group drawn nearest first: its depth in the view and its place in the registry.
struct model_depth_t {
    float depth;
    std::uint32_t index;
    CModel* model;
};

// Draws one sorted list; a failed draw ends the list.
void draw_sorted_list(const std::vector<SModelSortEntry>& entries, void* user)
{
    const CModel* placed = nullptr;
    const d3d::frame_t* frame = nullptr;
    const D3DMesh* container = nullptr;
    for (const SModelSortEntry& entry : entries) {
        CModel& model = *entry.model;
        SModelSubset& subset = *entry.subset;
        if (&model != placed) {
            model.PlaceFrames();
            placed = &model;
            frame = nullptr;
            container = nullptr;
        }
        if (entry.frame != frame || entry.container != container) {
            D3DMesh::SetWorldTransform(entry.frame, entry.container);
            frame = entry.frame;
            container = entry.container;
        }
        if (model.draw_hook &&
            model.draw_hook(&model, 1, subset.group, subset.layer, subset.mask, user, model.hook_value) != 0)
            continue;
        HRESULT result = S_OK;
        if (!subset.draw || subset.draw(&model, entry.frame, entry.container, &subset, user) == 0)
            result = DrawSubsetPlainly(entry.container, subset);
        if (FAILED(result)) {
            log_printf("%s: %s", "DrawModelGroupSorted", hresult_text(result));
            return;
        }
        if (model.draw_hook)
            model.draw_hook(&model, 0, subset.group, subset.layer, subset.mask, user, model.hook_value);
    }
}

} // namespace

int DrawFieldScene(CFieldMap* map)
{
    IDirect3DDevice9* device = D3D_GetDevice();
    if (!device)
        return 0;
    return scene_pass_t(*device, map).run();
}

int GetGroupMaxLayer(int group)
{
    CModel::RefreshGroupLayerTable();
    return group >= 0 && group < model_group_count ? model_layer().layers[std::size_t(group)] : -1;
}

void SetSamplerFilters(DWORD first, DWORD last, DWORD minification, DWORD magnification, DWORD anisotropy)
{
    IDirect3DDevice9* device = D3D_GetDevice();
    for (DWORD stage = first; device && stage <= last; ++stage) {
        device->SetSamplerState(stage, D3DSAMP_MINFILTER, minification);
        device->SetSamplerState(stage, D3DSAMP_MAGFILTER, magnification);
        device->SetSamplerState(stage, D3DSAMP_MAXANISOTROPY, anisotropy);
    }
}

void DrawModelGroup(int group, int layer, std::uint32_t mask, void* user)
{
    WaitForSkinning();
    const int last = GetGroupMaxLayer(group);
    if (last < 0)
        return;
    const auto draw_layer = [&](int each) {
        // By index: a draw hook may add models, which land behind the ones drawn.
        const std::vector<CModel*>& models = model_layer().registry;
        for (std::size_t i = 0; i < models.size(); ++i)
            if (models[i]->flags & CModel::drawn)
                models[i]->Draw(group, each, mask, user);
    };
    if (layer != all_layers) {
        draw_layer(layer);
        return;
    }
    for (int each = 0; each <= last; ++each)
        draw_layer(each);
}

void DrawModelGroupNearestFirst(int group, std::uint32_t mask, void* user)
{
    IDirect3DDevice9* device = D3D_GetDevice();
    if (!device)
        return;
    WaitForSkinning();
    const int last = GetGroupMaxLayer(group);
    if (last < 0)
        return;
    D3DXMATRIX view;
    device->GetTransform(D3DTS_VIEW, &view);
    // Kept from call to call, so a steady frame orders without allocating; a call from inside a
    // draw starts with a list of its own.
    static std::vector<model_depth_t> kept_order;
    std::vector<model_depth_t> order = std::move(kept_order);
    order.clear();
    const std::vector<CModel*>& models = model_layer().registry;
    const std::size_t ordered = models.size();
    for (std::size_t i = 0; i < ordered; ++i) {
        CModel* model = models[i];
        if ((model->flags & CModel::drawn) && (model->flags & CModel::field_part) && model->IsInView()) {
            // The depth of the model's origin in the view.
            const D3DXVECTOR3 local_origin{model->local._41, model->local._42, model->local._43};
            D3DXVECTOR3 origin;
            D3DXVec3TransformCoord(&origin, &local_origin, &model->world);
            order.push_back({ViewDepth(origin, view), std::uint32_t(i), model});
        }
    }
    // Equal depths in registry order: stable without a sort buffer.
    std::sort(order.begin(), order.end(), [](const model_depth_t& a, const model_depth_t& b) {
        return a.depth < b.depth || (!(b.depth < a.depth) && a.index < b.index);
    });
    // The merged floor serves the outermost call; one from inside a draw draws its models one by one.
    static bool merging = false;
    const bool merges = !merging;
    merging = true;
    merged_floor_t& merged = merged_floor();
    if (merges)
        merged.refresh();
    for (int each = 0; each <= last; ++each) {
        for (const model_depth_t& entry : order)
            if (!merges || !merged.collect(*entry.model, group, each, mask, user, view))
                entry.model->Draw(group, each, mask, user);
        if (merges)
            merged.draw_collected(group, each, mask, user);
        // The other models after the whole floor, in their order, as DrawModelGroup draws them: what
        // they draw besides themselves (a puppet's blob shadow) lies over the floor. Models a draw
        // hook added land behind the ones ordered and draw here too.
        for (std::size_t i = 0; i < models.size(); ++i)
            if ((models[i]->flags & CModel::drawn) && (i >= ordered || !(models[i]->flags & CModel::field_part)))
                models[i]->Draw(group, each, mask, user);
    }
    if (merges)
        merging = false;
    kept_order = std::move(order);
}

void DrawModelGroupSorted(int group, int layer, std::uint32_t mask, void*)
{
    IDirect3DDevice9* device = D3D_GetDevice();
    if (!device)
        return;
    // The list's storage is kept from call to call, so a steady frame collects without allocating;
    // a call from inside a draw starts with a list of its own.
    static std::vector<SModelSortEntry> kept_entries;
    SModelSortContext context;
    context.entries = std::move(kept_entries);
    kept_entries.clear();
    device->GetTransform(D3DTS_VIEW, &context.view);
    WaitForSkinning();
    model_layer_t& state = model_layer();
    state.group = group;
    state.mask = mask;
    state.user = &context;
    const auto draw_layer = [&](int each) {
        state.layer = each;
        context.entries.clear();
        const std::vector<CModel*>& models = model_layer().registry;
        for (std::size_t i = 0; i < models.size(); ++i)
            if (models[i]->flags & CModel::drawn)
                models[i]->CollectSorted();
        // Farthest first, equal depths in collection order: stable without a sort buffer.
        std::sort(context.entries.begin(), context.entries.end(), [](const SModelSortEntry& a, const SModelSortEntry& b) {
            return a.position.z > b.position.z || (!(b.position.z > a.position.z) && a.order < b.order);
        });
        draw_sorted_list(context.entries, &context);
        context.entries.clear();
    };
    if (layer != all_layers) {
        draw_layer(layer);
    } else {
        const int last = GetGroupMaxLayer(group);
        for (int each = 0; each <= last; ++each)
            draw_layer(each);
    }
    kept_entries = std::move(context.entries);
}

} // namespace orvane::scene
