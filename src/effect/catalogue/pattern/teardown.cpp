#include "effect/catalogue/pattern/teardown.h"

#include "device/d3d/mesh/d3dobject.h"
#include "effect/toolkit/camera_work.h"
#include "effect/toolkit/fades.h"

namespace efEffect {

namespace {

constexpr double end_fade_seconds = 1.0;
constexpr float full_brightness = 1.0f;

} // namespace

void release_model::operator()(D3DObject* model) const
{
    model->Release();
}

owned_effects_t::~owned_effects_t()
{
    for (CEffect*& item : items) {
        delete item;
        item = nullptr;
    }
}

field_fade_at_end_t::~field_fade_at_end_t()
{
    SpawnFieldFade(end_fade_seconds, full_brightness, 0.0);
}

camera_work_release_t::~camera_work_release_t()
{
    ReleaseCameraWork();
}

} // namespace efEffect
