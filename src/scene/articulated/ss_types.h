#pragma once
// The objects a parts-animation project is read into: the project, its animation packs (parts
// and animations) and its cell maps (texture atlases cut into named cells), with the lookup
// tables playback needs beside the data read from the files.
#include "foundation/types/any_value.h"

#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

class D3DTexture;

namespace orvane::articulated {

// 32-bit FNV-1a over the key's bytes: the hash of every lookup table here.
struct fnv1a_hash_t {
    using is_transparent = void;
    std::size_t operator()(std::string_view key) const
    {
        std::uint32_t hash = 2166136261u;
        for (const char c : key) {
            hash ^= std::uint8_t(c);
            hash *= 16777619u;
        }
        return hash;
    }
};

template <typename T>
using name_table_t = std::unordered_map<std::string, T, fnv1a_hash_t, std::equal_to<>>;

// Attribute kinds by their tag's place in this list.
enum attribute_kind_t : int {
    attr_cell, attr_posx, attr_posy, attr_posz, attr_rotx, attr_roty, attr_rotz, attr_sclx, attr_scly,
    attr_alph, attr_prio, attr_flph, attr_flpv, attr_hide, attr_vcol, attr_vert, attr_pvtx, attr_pvty,
    attr_ancx, attr_ancy, attr_sizx, attr_sizy, attr_iflh, attr_iflv, attr_uvtx, attr_uvty, attr_uvrz,
    attr_uvsx, attr_uvsy, attr_bndr, attr_user,
    attribute_kind_count
};
inline constexpr std::array<std::string_view, attribute_kind_count> attribute_tags = {
    "CELL", "POSX", "POSY", "POSZ", "ROTX", "ROTY", "ROTZ", "SCLX", "SCLY", "ALPH", "PRIO",
    "FLPH", "FLPV", "HIDE", "VCOL", "VERT", "PVTX", "PVTY", "ANCX", "ANCY", "SIZX", "SIZY",
    "IFLH", "IFLV", "UVTX", "UVTY", "UVRZ", "UVSX", "UVSY", "BNDR", "USER",
};

enum interpolation_t : int { ip_none, ip_linear, ip_hermite, ip_bezier, ip_acceleration, ip_deceleration };

struct SsCurve {
    float start_time = 0, start_value = 0, end_time = 0, end_value = 0;
    float start_key_frame = 0, end_key_frame = 0;
};

struct SsKeyframe {
    std::int32_t frame = 0;
    std::int32_t interpolation = ip_none;
    SsCurve curve;
    any::CAny value;
};

struct SsAttribute {
    std::int32_t kind = -1; // attribute_kind_t; -1 for a tag this program does not know
    std::map<std::int32_t, SsKeyframe> keys; // by frame
};

constexpr std::array<float, attribute_kind_count> full_inherit_rates()
{
    std::array<float, attribute_kind_count> rates{};
    rates.fill(1.0f);
    return rates;
}

struct SsPart {
    enum type_t : int { type_null, type_normal, type_text, type_instance };
    enum inherit_t : int { inherit_parent, inherit_self };
    enum blend_t : int { blend_mix, blend_mul, blend_add, blend_sub };

    std::string name;
    std::int32_t array_index = 0;
    std::int32_t parent_index = -1;
    std::int32_t type = type_normal;
    std::int32_t inherit_type = inherit_parent;
    std::int32_t alpha_blend_type = blend_mix;
    bool show = true;
    std::array<float, attribute_kind_count> inherit_rates = full_inherit_rates(); // one per attribute kind
};

struct SsPartAnime {
    std::string part_name;
    std::vector<SsAttribute> attributes; // CELL first once the project is loaded

    // Added at load: the part of that name, and the part animation of the nearest animated
    // ancestor part in the same animation.
    const SsPart* part = nullptr;
    const SsPartAnime* parent = nullptr;
};

struct SsAnimationSettings {
    enum sort_t : int { sort_prio, sort_z };
    std::int32_t fps = 30;
    std::int32_t frame_count = 0;
    std::int32_t sort_mode = sort_prio;
};

struct SsAnimation {
    std::string name;
    SsAnimationSettings settings;
    std::vector<SsPartAnime> part_animes;
};

struct SsCell {
    std::string name;
    float x = 0, y = 0, width = 0, height = 0; // in image pixels
    float pivot_x = 0, pivot_y = 0;
    bool rotated = false;
};

struct SsCellMap {
    enum filter_t : int { filter_nearest, filter_linear };
    enum wrap_t : int { wrap_clamp, wrap_repeat, wrap_mirror };

    std::string name;
    std::string image_path;
    bool override_texture_settings = false;
    std::int32_t filter_mode = filter_linear;
    std::int32_t wrap_mode = wrap_clamp;
    std::vector<SsCell> cells;

    // Added at load.
    name_table_t<const SsCell*> cells_by_name;
    std::shared_ptr<D3DTexture> texture;
    double u_scale = 0, v_scale = 0; // image pixel → texture coordinate
};

struct SsAnimePack {
    std::string name;
    SsAnimationSettings settings;
    std::vector<SsPart> parts;
    std::vector<std::string> cell_map_names;
    std::vector<SsAnimation> animations;

    // Added at load: animations by upper-cased name; one entry per cell-map name, null when the
    // project has no cell map of that name.
    name_table_t<const SsAnimation*> animations_by_name;
    std::vector<const SsCellMap*> cell_maps;
};

struct SsProjectSettings {
    std::string anime_base_directory;
    std::string cell_map_base_directory;
    std::string image_base_directory;
    std::string export_base_directory;
    std::string query_export_base_directory;
    std::int32_t wrap_mode = SsCellMap::wrap_clamp;
};

struct SsProject {
    SsProjectSettings settings;
    std::vector<std::string> cell_map_names;
    std::vector<std::string> anime_pack_names;
    std::vector<std::unique_ptr<SsAnimePack>> packs;
    std::vector<std::unique_ptr<SsCellMap>> cell_maps;
    std::string directory; // of the project file, with its separator; empty when it has none

    // Added at load: packs by upper-cased name.
    name_table_t<const SsAnimePack*> packs_by_name;
};

} // namespace orvane::articulated
