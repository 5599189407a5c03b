#include "scene/articulated/part_list.h"

#include "foundation/log/log.h"
#include "foundation/runtime/locks.h"
#include "scene/articulated/part_attributes.h"

#include <algorithm>
#include <stdexcept>

namespace orvane::articulated::detail {

namespace {

// Emptied values buffers kept for the next evaluation, so steady playback allocates none.
struct values_pool_t {
    CRITICAL_SECTION lock;
    std::vector<std::vector<SPartValues>> buffers;
};

values_pool_t& values_pool()
{
    static values_pool_t pool;
    return pool;
}

std::vector<SPartValues> take_values_buffer()
{
    values_pool_t& pool = values_pool();
    critical_section_guard_t guard(&pool.lock);
    if (pool.buffers.empty())
        return {};
    std::vector<SPartValues> buffer = std::move(pool.buffers.back());
    pool.buffers.pop_back();
    return buffer;
}

void return_values_buffer(std::vector<SPartValues> buffer)
{
    buffer.clear();
    values_pool_t& pool = values_pool();
    critical_section_guard_t guard(&pool.lock);
    pool.buffers.push_back(std::move(buffer));
}

D3DXMATRIX translation(float x, float y, float z)
{
    D3DXMATRIX m;
    return *D3DXMatrixTranslation(&m, x, y, z);
}

D3DXMATRIX scaling(float x, float y, float z)
{
    D3DXMATRIX m;
    return *D3DXMatrixScaling(&m, x, y, z);
}

// Scale, then rotation (yaw y, pitch x, roll z), then position, then the parent's.
D3DXMATRIX values_matrix(const SPartValues& values, const SPartValues* parent)
{
    D3DXMATRIX rotation;
    D3DXMatrixRotationYawPitchRoll(&rotation, values.rotation.y, values.rotation.x, values.rotation.z);
    D3DXMATRIX m = scaling(values.scale_x, values.scale_y, 1) * rotation *
                   translation(values.position.x, values.position.y, values.position.z);
    return parent ? m * parent->matrix : m;
}

// Corner space to character space: image flips about the cell's middle, the pivots, the flips
// of the part, then the values matrix.
D3DXMATRIX state_matrix(const SPartValues& values, const SsCell* cell, float width, float height)
{
    D3DXMATRIX m;
    D3DXMatrixIdentity(&m);
    if (values.image_flip_h)
        m = m * translation(-width / 2, 0, 0) * scaling(-1, 1, 1) * translation(width / 2, 0, 0);
    if (values.image_flip_v)
        m = m * translation(0, -height / 2, 0) * scaling(1, -1, 1) * translation(0, height / 2, 0);
    const float cell_pivot_x = cell ? cell->pivot_x : 0, cell_pivot_y = cell ? cell->pivot_y : 0;
    m = m * translation(-(0.5f + cell_pivot_x + values.pivot_x) * width,
                        -(0.5f - cell_pivot_y - values.pivot_y) * height, 0);
    if (values.flip_h)
        m = m * scaling(-1, 1, 1);
    if (values.flip_v)
        m = m * scaling(1, -1, 1);
    return m * values.matrix;
}

float size_of(const std::optional<std::array<float, 2>>& size, std::size_t axis, float cell_size)
{
    return size && !std::isnan((*size)[axis]) ? (*size)[axis] : cell_size;
}

void set_texture_coordinates(SPartState& state)
{
    std::array<TVertex, 5>& v = state.vertices;
    const SsCell* cell = state.cell;
    if (!cell) {
        for (TVertex& vertex : v)
            vertex.tu = vertex.tv = 0;
        return;
    }
    const double us = state.cell_map->u_scale, vs = state.cell_map->v_scale;
    const float left = float(cell->x * us), right = float((cell->x + cell->width) * us);
    const float top = float(cell->y * vs), bottom = float((cell->y + cell->height) * vs);
    const float corners[4][2] = {{left, top}, {right, top}, {left, bottom}, {right, bottom}};
    // A rotated cell lies a quarter turn round in the image.
    const float rotated[4][2] = {{left, bottom}, {left, top}, {right, bottom}, {right, top}};
    for (std::size_t i = 0; i < 4; ++i) {
        v[i].tu = cell->rotated ? rotated[i][0] : corners[i][0];
        v[i].tv = cell->rotated ? rotated[i][1] : corners[i][1];
    }
    v[4].tu = left + (right - left) / 2;
    v[4].tv = top + (bottom - top) / 2;
}

void set_corners(SPartState& state, const SPartValues& values, float width, float height)
{
    std::array<D3DXVECTOR3, 5>& c = state.corners;
    c = {D3DXVECTOR3(0, 0, 0), D3DXVECTOR3(width, 0, 0), D3DXVECTOR3(0, height, 0), D3DXVECTOR3(width, height, 0),
         D3DXVECTOR3(width / 2, height / 2, 0)};
    if (values.offsets) {
        for (std::size_t i = 0; i < 4; ++i) {
            c[i].x += (*values.offsets)[i][0];
            c[i].y += (*values.offsets)[i][1];
        }
        float radius = 0;
        if (FAILED(D3DXComputeBoundingSphere(c.data(), 4, sizeof(D3DXVECTOR3), &c[4], &radius)))
            c[4] = D3DXVECTOR3(width / 2, height / 2, 0);
    }
    D3DXVec3TransformCoordArray(c.data(), sizeof(D3DXVECTOR3), c.data(), sizeof(D3DXVECTOR3), &state.matrix,
                                UINT(state.vertex_count()));
}

} // namespace

std::int32_t BlendCode(std::int32_t alpha_blend_type)
{
    switch (alpha_blend_type) {
    case SsPart::blend_mix: return 1;
    case SsPart::blend_mul: return 4;
    case SsPart::blend_add: return 2;
    case SsPart::blend_sub: return 3;
    case 4: return 5;
    default: return 0;
    }
}

void CPartList::Build(const SAnimeRef& ref, std::string_view project)
{
    frame_dirty = true;
    draw_list.clear();
    states.clear();
    if (!ref.valid())
        return;
    const std::vector<SsPartAnime>& animes = ref.animation->part_animes;
    states.reserve(animes.size());
    const SPartState* storage = states.data();
    std::vector<bool> done(animes.size(), false);
    auto state_of_part = [this](const SsPart* part) -> const SPartState* {
        for (const SPartState& state : states)
            if (state.part == part)
                return &state;
        return nullptr;
    };
    for (bool progress = true; progress;) {
        progress = false;
        for (std::size_t i = 0; i < animes.size(); ++i) {
            const SsPartAnime& anime = animes[i];
            if (done[i])
                continue;
            if (!anime.part) {
                done[i] = progress = true;
                continue;
            }
            if (anime.parent) {
                const std::size_t parent = std::size_t(anime.parent - animes.data());
                if (parent < animes.size() && !done[parent])
                    continue; // deferred to the next pass
            }
            SPartState& state = states.emplace_back();
            state.index = std::int32_t(states.size() - 1);
            state.part = anime.part;
            state.part_anime = &anime;
            state.parent = anime.parent ? state_of_part(anime.parent->part) : nullptr;
            done[i] = progress = true;
        }
    }
    if (states.data() != storage)
        throw std::logic_error("articulated::detail::CPartList::Build: the part states moved");
    if (std::find(done.begin(), done.end(), false) != done.end())
        log_printf("%s: error: %s \"%.*s\"", "articulated::detail::CPartList::Build", "parent parts form a loop.",
                   int(project.size()), project.data());
}

void CPartList::Evaluate(const SPlayback& playback)
{
    frame_dirty = false;
    draw_list.clear();
    vertices_dirty = !states.empty();
    if (states.empty() || !playback.anime.valid())
        return;
    const SsAnimePack& pack = *playback.anime.pack;
    std::vector<SPartValues> values = take_values_buffer();
    values.resize(states.size());
    for (SPartState& state : states) {
        SPartValues& own = values[std::size_t(state.index)];
        const SPartValues* parent = state.parent ? &values[std::size_t(state.parent->index)] : nullptr;
        state.inherit_rates = state.parent && state.part->inherit_type == SsPart::inherit_parent
                                  ? state.parent->inherit_rates
                                  : &state.part->inherit_rates;
        for (const SsAttribute& attribute : state.part_anime->attributes)
            ApplyAttribute(attribute, playback.frame, pack, state, own);
        const float width = size_of(own.size, 0, state.cell ? state.cell->width : 0);
        const float height = size_of(own.size, 1, state.cell ? state.cell->height : 0);
        own.matrix = values_matrix(own, parent);
        state.matrix = state_matrix(own, state.cell, width, height);
        state.blend_code = BlendCode(state.part->alpha_blend_type);
        if (own.color_blend)
            state.color_blend = std::move(own.color_blend);
        state.alpha = own.alpha * (state.parent ? state.parent->alpha : 1.0f);
        if (!state.part->show || !state.cell_map)
            continue;
        const bool hidden =
            parent && (*state.inherit_rates)[attr_hide] > 0.5f ? parent->hidden : own.hidden;
        if (hidden)
            continue;
        state.centre_flag = own.offsets ? 1 : 0;
        ApplyPartColor(state, colour, alpha);
        set_texture_coordinates(state);
        set_corners(state, own, width, height);
        draw_list.push_back(&state);
    }
    if (draw_list.size() >= 2) {
        auto priority = [&values](const SPartState* state) -> float& { return values[std::size_t(state->index)].priority; };
        // Equal keys stay in part order (the list's order), without the buffer a stable sort takes.
        const auto sort_by = [&](auto key) {
            std::sort(draw_list.begin(), draw_list.end(), [&](const SPartState* a, const SPartState* b) {
                const float ka = key(a), kb = key(b);
                return ka < kb || (!(kb < ka) && a->index < b->index);
            });
        };
        if (pack.settings.sort_mode == SsAnimationSettings::sort_prio) {
            sort_by([&](const SPartState* state) { return std::floor(priority(state) + 0.001f); });
        } else if (pack.settings.sort_mode == SsAnimationSettings::sort_z) {
            for (const SPartState* state : draw_list) {
                const D3DXVECTOR3 origin(0, 0, 0);
                D3DXVECTOR3 placed;
                D3DXVec3TransformCoord(&placed, &origin, &state->matrix);
                priority(state) = placed.z;
            }
            sort_by(priority);
        }
    }
    return_values_buffer(std::move(values));
}

} // namespace orvane::articulated::detail
