#pragma once
// Material texts beside X files: blocks of drawing settings, each for a texture file name
// ("@texture") or a material of the X file ("@material").
#include "platform/d3dx/d3dx_math.h"
#include "scene/field/text_loader.h"
#include "scene/field/texture_ref.h"

#include <array>
#include <climits>
#include <cstdint>
#include <string>
#include <vector>

namespace orvane::scene {

// "Not given" for the depth and culling overrides.
inline constexpr std::int32_t not_given = INT_MAX;

// The settings every block carries; the field renderer copies them into a subset.
struct SCommonMaterialExtend {
    std::int32_t zenable = not_given; // 1 on, 0 off, 2 w-buffer
    std::int32_t zwrite = not_given;  // 1 on, 0 off, 2 depth only
    std::int32_t cull = not_given;    // 1 none, 2 cw, 3 ccw, 12 cw then ccw, 13 ccw then cw
    float zbias = 0;
    std::string bump_texture;
    std::int32_t bump_value = 255;
    std::string normal_texture;
    float normal_value = 0;
    std::string multi_texture;
    float multi_scale_u = 1.0f, multi_scale_v = 1.0f;
    std::int32_t scroll_mode = 0;
    std::array<float, 3> scroll_speeds = {0, 0, 0};
    std::int32_t trans_value3 = 0;
    // The field renderer's: the material's own alpha, and the box a see-through material fades
    // by (kind 2: the subset's box).
    float material_alpha = 0;
    std::int32_t box_kind = 0;
    D3DXVECTOR3 box_minimum{0, 0, 0};
    D3DXVECTOR3 box_maximum{0, 0, 0};
    float trans_value1 = 4.0f;
    float renderer_value1 = 1.0f;
    float trans_value2 = 0.4f;
    float renderer_value2 = 1.0f;
    // "@anime" makes the slots; the renderer fills them.
    std::vector<texture_ref_t> anime_frames;
    float anime_speed = 0;
    std::array<float, 2> water = {0.06f, 0.02f};
    std::string cubemap_name;
    texture_ref_t cubemap;
};

struct SMaterialExtendBlock : SCommonMaterialExtend {
    enum kind_t : std::int32_t { by_texture = 1, by_material = 2 };
    enum flag_t : std::uint32_t {
        plain = 0x1,
        pocket = 0x2,
        clip = 0x4,
        see_through = 0x8,
        water_surface = 0x10,
        reflection = 0x20,
        second_layer = 0x40,
        bump = 0x80,
        normal_map = 0x100,
        reflection_target = 0x200,
        reflection_excluded = 0x400,
        cube_map = 0x800,
        caster = 0x1000,
        receiver = 0x2000,
        effect_only = 0x4000,
        normal_light = 0x8000,
        fog_off = 0x10000,
        trace1 = 0x20000,
        trace2 = 0x40000,
        trace3 = 0x80000,
        lighting_off = 0x100000,
        water_second_value = 0x4000000,
    };
    static constexpr std::uint32_t default_flags = plain | caster | receiver;

    std::int32_t kind = by_texture;
    std::string name;
    std::int32_t blend = 1; // "copy"
    std::int32_t layer = 0;
    std::uint32_t flags = default_flags;
};

class CXFileExtend : public CTextLoader {
public:
    // The most animation frames a block may ask for.
    static constexpr std::int32_t max_anime_frames = 65536;

    CXFileExtend();

    bool Parse(const char* first) override;
    // The first block of the kind whose name matches without letter case, or null.
    const SMaterialExtendBlock* FindBlock(std::int32_t kind, const char* name) const;

    std::vector<SMaterialExtendBlock> blocks;

private:
    // One body directive; false after its error line.
    bool parse_directive(SMaterialExtendBlock& block, const char* token);
};

} // namespace orvane::scene
