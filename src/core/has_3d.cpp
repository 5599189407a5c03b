#include "core/has_3d.h"

#include "core/core.h"
#include "core/display_aspect.h"
#include "core/ports.h"
#include "foundation/log/error_text.h"
#include "foundation/log/log.h"

#include <algorithm>

namespace orvane::core {
namespace {

constexpr std::uint32_t frozen_effect_mask = 2;
constexpr std::uint32_t scenario_effect_mask = 0x7FFFFFFF;

bool is_minimap_code(int code)
{
    switch (code) {
    case 1: case 2: case 3: case 8: case 9: case 10: case 11:
        return true;
    default:
        return false;
    }
}

// Updates the effects with a mask and the overlay switch installed, inside the 3D pass.
void masked_effect_update(double dt, std::uint32_t mask)
{
    pass_3d_scope pass;
    effect_overlay_scope_t overlay(true);
    update_effects_masked(dt, mask);
}

} // namespace

has_3d_t::has_3d_t() : implement(make()) {}

std::shared_ptr<has_3d_t::implement_t> has_3d_t::make()
{
    return std::make_shared<implement_t>();
}

bool has_3d_t::load_field(const field_callback_t& callback)
{
    return implement->load_field(callback);
}

has_3d_implement_t::has_3d_implement_t()
{
    advancer::node_t::priority = advance_priority;
    inputter::node_t::priority = input_priority;
}

void has_3d_implement_t::clear_model_hooks()
{
    for (const field_model_ptr& model : models)
        if (model)
            model->clear_draw_hook();
}

has_3d_implement_t::~has_3d_implement_t()
{
    clear_model_hooks();
    // The field renderer must not call a layer that is gone.
    scene_port().release_render_hook(this);
}

bool has_3d_implement_t::load_field(const has_3d_t::field_callback_t& callback)
{
    clear_model_hooks();
    models.clear();
    // The old floor's map goes first: the maps' shared render state is reset by the first map
    // made while none lives, so a floor never keeps the water, shadows or targets of the last.
    field_map.reset();
    field_map = scene_port().make_field_map();

    bool answer = false;
    if (callback) {
        field_work_t work{field.definition, *field_map, models};
        answer = callback(work);
    }

    float& fov = field.definition.perspective[graphic::_FLDPERS::fov];
    fov = field_of_view_for_aspect(fov, display_aspect());
    field.live = field.definition;
    field.target_camera = std::make_shared<graphic::raw_camera_t>(field.live.camera);
    field.perspective = std::make_shared<graphic::_FLDPERS>(field.live.perspective);

    std::erase_if(models, [](const field_model_ptr& model) { return !model; });
    if (!minimap.expired())
        hook_models();
    start_model_animations();
    scene_port().set_render_hook(&has_3d_implement_t::field_render_hook, this);
    return answer;
}

void has_3d_implement_t::start_model_animations()
{
    for (const field_model_ptr& model : models) {
        if (!model->has_animation())
            continue;
        const HRESULT result = model->set_animation(0, 0.0);
        if (FAILED(result)) {
            const char* name = model->object_name();
            log_printf("%s: %s \"%s:%s\"", "D3DObject::SetAnimation", hresult_text(result), name ? name : "(no name)",
                       "(NULL)");
        }
    }
}

void has_3d_implement_t::advance(const advancer::state_t& state)
{
    // The camera follows while the mode is held; models and effects stand still.
    const double dt = state.held ? state.dt : state.advance_dt;
    SFieldSetting& live = field.live;
    damp_camera(live.camera, *field.target_camera, live.follow_rates, dt);
    SmoothFieldPerspective(live, dt, frame_unit, *field.perspective);
    live.shake_amplitude = advance_shakes(field.shakes, dt, live.shake_amplitude);
    apply_camera();
    update_effects(state.advance_dt);
    effect_port().mark_effect_view_stale();
}

void has_3d_implement_t::update_effects(double dt)
{
    effect_port_t& effects = effect_port();
    if (!effect_freeze.expired()) {
        effects.refresh_effect_view();
        effects.apply_effect_lights();
        masked_effect_update(dt, frozen_effect_mask);
        return;
    }
    if (field_map)
        scene_port().update_models(dt);
    effects.refresh_effect_view();
    effects.apply_effect_lights();
    // Under a scenario scene the mode's effects go on in full.
    const shell_port_t& shell = shell_port();
    CProcess* body = core ? core->current_body : nullptr;
    if (body && !shell.is_top(body) && shell.top_process_named("Script"))
        masked_effect_update(dt, scenario_effect_mask);
    else
        effects.update_effects(dt);
}

void has_3d_implement_t::apply_camera()
{
    layer3d_device_port_t& device = layer3d_device_port();
    const SFieldSetting& live = field.live;
    if (live.shake_amplitude == 0)
        device.build_view(live);
    else
        with_shake_random([&] { device.build_view(live); });
    device.set_projection(live);
}

void has_3d_implement_t::set_look_at(float x, float y, float z, float rate)
{
    set_look_at(x, y, z, std::array<float, 3>{rate, rate, rate});
}

void has_3d_implement_t::set_look_at(float x, float y, float z, const std::array<float, 3>& rates)
{
    graphic::raw_camera_t& target = graphic::detach_camera(field.target_camera);
    target[graphic::raw_camera_t::x] = x;
    target[graphic::raw_camera_t::y] = y;
    target[graphic::raw_camera_t::z] = z;
    std::copy(rates.begin(), rates.end(), field.live.follow_rates.begin());
}

int has_3d_implement_t::find_free_light() const
{
    const auto& in_use = field.live.light_enabled;
    const auto free = std::find(in_use.begin(), in_use.end(), 0);
    return free == in_use.end() ? -1 : int(free - in_use.begin());
}

bool has_3d_implement_t::set_light(unsigned index, const D3DLIGHT9& light)
{
    if (index >= field.live.lights.size())
        return false;
    field.live.lights[index] = light;
    return true;
}

const char* has_3d_implement_t::line(std::size_t index)
{
    switch (index) {
    case 0:
        camera_text_ = camera_line(field.live.camera);
        return camera_text_.c_str();
    case 1:
        perspective_text_ = perspective_line(field.live.perspective);
        return perspective_text_.c_str();
    default:
        return nullptr;
    }
}

void has_3d_implement_t::model_hook(bool flag, int code)
{
    const std::shared_ptr<minimap_t> map = minimap.lock();
    if (!map)
        return;
    if (flag && is_minimap_code(code)) {
        if (map->drawing)
            map->end_drawing();
        map->begin_drawing();
        map->drawing = true;
    } else if (map->drawing) {
        map->end_drawing();
        map->drawing = false;
    }
}

void has_3d_implement_t::hook_models()
{
    for (const field_model_ptr& model : models)
        if (model)
            model->hook_to_layer(*this);
}

int has_3d_implement_t::field_render_hook(int stage, std::uint32_t pass_id, field_map_t*, void* user)
{
    // Reflection and under-water passes draw the field alone.
    if (pass_id == 0)
        layer3d_device_port().field_stage(*static_cast<has_3d_implement_t*>(user), stage);
    return 1;
}

void attach_owner_to_core(has_3d_t& owner, core_t& core)
{
    const std::shared_ptr<has_3d_t::implement_t>& layer = owner.implement;
    layer->core = &core;
    core.advancers.add(layer);
    core.inputters.add(layer);
    core.debug_overlay->text->add_supplier(layer);
}

bool& in_3d_pass()
{
    static bool flag = false;
    return flag;
}

} // namespace orvane::core
