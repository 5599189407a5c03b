#pragma once
// The part list: one state per animated part of the current animation, evaluated whenever the
// frame changes into part matrices, cells, texture coordinates, corner positions in character
// space and the sorted draw list.
#include "device/d3d/draw/screen_vertex.h"
#include "platform/d3dx/d3dx_math.h"
#include "scene/articulated/anime_ref.h"
#include "scene/articulated/keyframe_values.h"

#include <array>
#include <cmath>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

namespace orvane::articulated {
class CArticulated;
}

namespace orvane::articulated::detail {

// Blend codes of the drawing: 0 none, 1 mix, 2 add, 3 sub, 4 mul, 5 the fifth blend type.
std::int32_t BlendCode(std::int32_t alpha_blend_type);

struct SPartState {
    const SsPart* part = nullptr;
    const SPartState* parent = nullptr;
    const SsPartAnime* part_anime = nullptr;
    std::int32_t map_index = 0;
    const SsCellMap* cell_map = nullptr;
    const SsCell* cell = nullptr;
    const SsKeyframe* last_cell_key = nullptr;
    const std::array<float, attribute_kind_count>* inherit_rates = nullptr;
    std::int32_t index = -1;
    std::int32_t blend_code = 0;
    float alpha = 1;
    std::optional<SColorBlend> color_blend; // carried over from the last evaluation that had one
    D3DXMATRIX matrix; // corner space → character space
    std::array<D3DXVECTOR3, 5> corners; // LT, RT, LB, RB, centre
    std::array<TVertex, 5> vertices{{{0, 0, 0, 1, 0xFFFFFFFF, 0, 0}, {0, 0, 0, 1, 0xFFFFFFFF, 0, 0},
                                     {0, 0, 0, 1, 0xFFFFFFFF, 0, 0}, {0, 0, 0, 1, 0xFFFFFFFF, 0, 0},
                                     {0, 0, 0, 1, 0xFFFFFFFF, 0, 0}}};
    std::int32_t centre_flag = 0; // 1: the centre vertex is used (corner offsets)

    std::size_t vertex_count() const { return centre_flag ? 5 : 4; }
};

// One part's values of one evaluation.
struct SPartValues {
    D3DXVECTOR3 position;
    D3DXVECTOR3 rotation; // radians
    float scale_x = 1, scale_y = 1;
    float alpha = 1;
    float priority = 0;
    bool flip_h = false, flip_v = false;
    bool hidden = true;
    std::optional<SColorBlend> color_blend;
    std::optional<vertex_offsets_t> offsets;
    float pivot_x = 0, pivot_y = 0;
    std::optional<std::array<float, 2>> size; // NaN where not given
    bool image_flip_h = false, image_flip_v = false;
    D3DXMATRIX matrix;
};

class CPartList {
public:
    explicit CPartList(CArticulated* character = nullptr) : character(character) {}

    // The states of an animation, parents first. A hierarchy whose parents loop leaves the parts
    // on the loop without state, with one line naming the project in the log.
    void Build(const SAnimeRef& ref, std::string_view project = {});
    void Evaluate(const SPlayback& playback);

    CArticulated* character;
    std::vector<SPartState> states;
    std::vector<SPartState*> draw_list;
    D3DCOLOR colour = 0xFFFFFFFF;
    float alpha = 1;
    float ground_height = NAN;
    std::uint32_t camera_counter = 0;
    bool visible = true;
    bool frame_dirty = false;
    bool vertices_dirty = false;
};

// The vertex colours of one part from the character's colour and alpha and the part's own.
void ApplyPartColor(SPartState& part, D3DCOLOR colour, float alpha);
// One colour entry over the character colour: (red, green, blue, alpha).
std::array<float, 4> BlendColor(D3DCOLOR colour, const color_entry_t& entry, std::int32_t blend_type, float alpha);

} // namespace orvane::articulated::detail
