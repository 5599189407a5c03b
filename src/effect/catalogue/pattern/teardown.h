#pragma once
// What the catalogue's classes hold and give back when they are deleted, as members: each releases
// in its destructor, and a class declares them so that C++'s reverse order of member destruction
// gives its kind's order, all before the engine part leaves the registry. The kinds:
//   plain                  nothing
//   asset lists            CEffectAssets
//   asset lists and model  assets_and_model_t (the model, then the asset lists)
//   field model            EffectFieldMap
//   kept particle          owned_particle_t (owned_particles.h)
//   kept child object      kept_effect_t
//   owned list             owned_effects_t
//   buffer                 std::string
//   projectile             projectile_parts_t (the child, then the model)
//   cut-in                 the class's own destructor body, before its members
//   fire with fade         fire_with_fade_parts_t (the child, a one-second field fade, the asset lists)
//   big spell              big_spell_end_t declared after the class's field model or asset lists
//                          (the camera work let go, a one-second field fade, then those)
#include "effect/registry/effect.h"
#include "effect/toolkit/effect_assets.h"

#include <memory>
#include <vector>

namespace efEffect {

// One reference of a mesh object, dropped when the holder goes; the object is destroyed when it
// was the last.
struct release_model {
    void operator()(D3DObject* model) const;
};
using held_model_t = std::unique_ptr<D3DObject, release_model>;

// A child effect the class keeps and deletes itself (it never registers it).
using kept_effect_t = std::unique_ptr<CEffect>;

// Child effects deleted in list order, null entries skipped, each entry cleared before the next.
class owned_effects_t {
public:
    owned_effects_t() = default;
    owned_effects_t(const owned_effects_t&) = delete;
    owned_effects_t& operator=(const owned_effects_t&) = delete;
    ~owned_effects_t();

    std::vector<CEffect*> items;
};

struct assets_and_model_t {
    CEffectAssets assets;
    held_model_t model;
};

// Starts the field's one-second fade back to full brightness when it goes.
struct field_fade_at_end_t {
    field_fade_at_end_t() = default;
    field_fade_at_end_t(const field_fade_at_end_t&) = delete;
    field_fade_at_end_t& operator=(const field_fade_at_end_t&) = delete;
    ~field_fade_at_end_t();
};

// Lets go of the effects' camera work when it goes (nothing when no spell holds it).
struct camera_work_release_t {
    camera_work_release_t() = default;
    camera_work_release_t(const camera_work_release_t&) = delete;
    camera_work_release_t& operator=(const camera_work_release_t&) = delete;
    ~camera_work_release_t();
};

struct projectile_parts_t {
    held_model_t model;
    kept_effect_t child;
};

struct fire_with_fade_parts_t {
    CEffectAssets assets;
    field_fade_at_end_t fade;
    kept_effect_t child;
};

struct big_spell_end_t {
    field_fade_at_end_t fade;
    camera_work_release_t camera;
};

} // namespace efEffect
