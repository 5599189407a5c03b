#include "adv/layers/effect_commands.h"

#include "adv/layers/scenario_layers.h"
#include "core/view_rect.h"
#include "device/sound/volume.h"
#include "foundation/log/log.h"
#include "foundation/settings/settings.h"
#include "script/binding_values.h"

namespace orvane::adv {

namespace {

// A duration or an easing of 1000 leaves the command's own (none, linear).
constexpr double keep_default = 1000;

constexpr int command_none = 7; // a type without values or action

// Installs the list on the queue and runs it once: 0 when the layer is to go.
template <class layer_t>
int install_and_run(layer_t& layer, std::vector<layer_command_t>& list, int mode)
{
    SetLayerCommands(layer.queue, list, mode);
    return layer.RunCommands(0);
}

void hand_over(const effect_arguments_t& e)
{
    const std::string target = e.name.empty() ? last_layer_name() : e.name;
    const int mode = e.x < 1 ? 0 : script::to_int32(e.x);
    std::vector<layer_command_t>& list = pending_commands();
    int kept = 1;
    if (CLayer* plane = FindLayerPlane(target))
        kept = install_and_run(*plane, list, mode);
    else if (CSprite* sprite = FindLayerSprite(target))
        kept = install_and_run(*sprite, list, mode);
    if (kept == 0)
        RemoveLayers(target.c_str());
    list.clear();
}

} // namespace

std::vector<layer_command_t>& pending_commands()
{
    static std::vector<layer_command_t> list;
    return list;
}

std::optional<layer_command_t> MakeEffectCommand(const effect_arguments_t& e)
{
    using value = command_value_t;
    const double s = core::view_scale();
    const core::view_rect_t& area = core::view_rect();
    value v1, v2;
    std::string label;
    switch (e.type) {
    case command_pivot:
    case command_move_by:
        v1 = value::of_float(float(e.x * 1280 * s));
        v2 = value::of_float(float(e.y * 720 * s));
        break;
    case command_move_to:
        v1 = value::of_float(float(e.x * 1280 * s + area.left));
        v2 = value::of_float(float(e.y * 720 * s + area.top));
        break;
    case command_alpha: v1 = value::of_int(script::to_int32(e.x * 255)); break;
    case command_scale:
    case command_scroll:
        v1 = value::of_float(float(e.x));
        v2 = value::of_float(float(e.y));
        break;
    case command_rotate: v1 = value::of_float(float(e.x * 360)); break;
    case command_shake:
        v1 = value::of_float(float(e.x * s));
        v2 = value::of_float(float(e.y * s));
        break;
    case command_blend:
        v1 = value::of_int(script::to_int32(e.x));
        v2 = value::of_int(script::to_int32(e.y));
        break;
    case command_priority: v1 = value::of_int(script::to_int32(e.x)); break;
    case command_motion:
        label = e.name;
        v1 = value::of_int(script::to_int32(e.x));
        break;
    case command_rewind:
    case command_label: label = e.name; break;
    case command_sound:
        label = e.name;
        v1 = value::of_int(script::to_int32(se_level * e.x / 100));
        break;
    case command_colour:
        v1 = value::of_int(std::int32_t(std::uint32_t(e.a & 0xFF) << 24 | std::uint32_t(e.r & 0xFF) << 16 |
                                        std::uint32_t(e.g & 0xFF) << 8 | std::uint32_t(e.b & 0xFF)));
        break;
    case command_none:
    case command_remove: break;
    default: return std::nullopt;
    }
    const double duration = !settings.adv_effect_enable || e.seconds == keep_default ? 0 : e.seconds;
    layer_command_t command = MakeLayerCommand(e.type, v1, duration);
    command.value2 = v2;
    command.label = std::move(label);
    if (e.accel != int(keep_default))
        command.easing = e.accel;
    return command;
}

void EffectCommand(const effect_arguments_t& arguments)
{
    if (arguments.type == 0) {
        hand_over(arguments);
        return;
    }
    std::optional<layer_command_t> command = MakeEffectCommand(arguments);
    if (!command) {
        log_printf("_effect: unknown command type %d \"%s\"", arguments.type, arguments.name.c_str());
        return;
    }
    pending_commands().push_back(std::move(*command));
}

} // namespace orvane::adv
