#pragma once
// A field map: the one model of a dungeon floor or a map-sized effect, its materials bound to
// their material text while it loaded. Every field map shares one render state: the targets and
// images of the field passes, the shadow map, the normal-map effect, the water plane and the
// features the loaded materials asked for. The first map resets it, the last one releases it.
#include "core/layer3d_ports.h"
#include "scene/field/normal_map_effect.h"
#include "scene/field/xfile_extend.h"

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

class D3DEffect;
class D3DTexture;

namespace orvane::scene {

class CModel;
class CShadowMap;

// Feature bits of the render state; material kinds use their material flag's bit.
namespace field_feature {
inline constexpr std::uint32_t pocket = 0x2;
inline constexpr std::uint32_t clip = 0x4;
inline constexpr std::uint32_t see_through = 0x8;
inline constexpr std::uint32_t water = 0x10;
inline constexpr std::uint32_t reflection = 0x20;
inline constexpr std::uint32_t second_layer = 0x40;
inline constexpr std::uint32_t bump = 0x80;
inline constexpr std::uint32_t normal_map = 0x100;
inline constexpr std::uint32_t cube_map = 0x800;
inline constexpr std::uint32_t background = 0x1000000;
inline constexpr std::uint32_t sky = 0x2000000;
inline constexpr std::uint32_t under_water = 0x4000000;
inline constexpr std::uint32_t glare = 0x8000000;
inline constexpr std::uint32_t shadow_caster = 0x10000000;
inline constexpr std::uint32_t shadow_receiver = 0x20000000;
inline constexpr std::uint32_t shadows = shadow_caster | shadow_receiver;
// What every first load of a field path adds.
inline constexpr std::uint32_t every_field = background | sky | glare | shadow_caster | shadow_receiver;
} // namespace field_feature

// The shared "NormalMap" effect with the technique last selected, and its techniques' and
// parameters' handles, looked up once for the effect they were looked up in.
struct SFieldEffectHolder {
    SFieldEffectHolder() = default;
    SFieldEffectHolder(const SFieldEffectHolder&) = delete;
    SFieldEffectHolder& operator=(const SFieldEffectHolder&) = delete;
    ~SFieldEffectHolder();

    D3DEffect* effect = nullptr; // one count
    std::int32_t technique = 2;
    normal_map_handles_t handles;
};

// The background image of the scene pass while it waits to be drawn behind the opaque floor.
struct field_background_draw_t {
    D3DTexture* image = nullptr;
    D3DCOLOR colour = 0;
    const core::SFieldSetting* setting = nullptr;
    RECT rect{};
    DWORD lighting = 0, fog = 0;
};

struct SFieldRenderState {
    enum texture_slot_t : std::size_t { background = 0, reflection, under_water, sky, scene, glare, texture_count };

    std::uint32_t features = 0;
    // A subset of the opaque floor (group 1) draws without the depth test or without writing
    // depth, so what it draws does not hide the background from a draw at the far plane.
    bool floor_without_depth = false;
    std::optional<field_background_draw_t> background_behind_floor;
    std::shared_ptr<CShadowMap> shadow_map;
    std::unique_ptr<SFieldEffectHolder> normal_map_effect;
    std::array<D3DTexture*, texture_count> textures{}; // one count each
    // 0 the scene, 0x20 the reflection, 0x4000000 the under-water view, with a shadow sub-pass bit.
    std::uint32_t pass_id = 0;
    // The base side of the targets at the last preparation; the shadow map is made again when
    // it moves.
    UINT target_base = 0;
    core::field_render_hook_t render_hook = nullptr;
    void* hook_user = nullptr;
    D3DXVECTOR3 water_point{0, 0, 0};
    D3DXVECTOR3 water_normal{0, 0, 0};
    D3DXPLANE water_plane{0, 0, 0, 0};
};
SFieldRenderState& field_render_state();

// What the material binding of one field load reports.
struct SFieldLoadContext {
    CXFileExtend* extension = nullptr;
    void* caller_value = nullptr;
    std::uint32_t features = 0;
    bool floor_without_depth = false;
    float water_sum_x = 0;
    float water_low_y = 0;
    float water_sum_z = 0;
    D3DXVECTOR3 water_normal{0, 0, 0};
    std::int32_t water_subsets = 0;
};

class CFieldMap : public core::field_map_t {
public:
    CFieldMap();
    ~CFieldMap() override;

    LONG AddRef() { return ++refcount; }
    // At zero the map destroys itself.
    LONG Release();

    // Loads the model with its materials bound to the text (none: every material its defaults);
    // the text is the same afterwards. Null when the model does not load.
    CModel* Load(const char* path, CXFileExtend* extension, void* caller_value, const D3DXMATRIX* placement,
                 bool unique);
    // The first live map whose model was loaded from the path (letter case ignored), or null.
    static CFieldMap* Find(const char* path);
    // Every live map, in creation order.
    static const std::vector<CFieldMap*>& Registry();

    LONG refcount = 1;
    CModel* model = nullptr; // one count
    std::string name;
};

} // namespace orvane::scene
