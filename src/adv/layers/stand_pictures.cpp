#include "adv/layers/stand_pictures.h"

#include "adv/scenario/resource_categories.h"
#include "adv/layers/scenario_layers.h"
#include "adv/save/scenario_progress.h"
#include "adv/scenario/scenario_state.h"
#include "core/view_rect.h"
#include "device/d3d/resources/image_cache.h"
#include "foundation/files/file_find.h"
#include "foundation/files/path_table.h"
#include "foundation/log/log.h"
#include "foundation/settings/settings.h"
#include "platform/text/cp932.h"

#include <algorithm>
#include <string_view>
#include <vector>

namespace orvane::adv {

namespace {

constexpr int stand_here = 1;        // where the character stands already
constexpr int default_position = 3;
constexpr double default_fade_seconds = 0.3;

constexpr stage_position_t stage_positions[] = {
    {0.5f, 0.56f, 1.0f, 120}, {0.5f, 0.45f, 0.8f, 110}, {0.25f, 0.45f, 0.8f, 108},
    {0.75f, 0.45f, 0.8f, 109}, {0.5f, 0.5f, 0.6f, 100}, {0.2f, 0.5f, 0.6f, 98},
    {0.8f, 0.5f, 0.6f, 99},    {0.2f, 0.45f, 0.8f, 106}, {0.8f, 0.45f, 0.8f, 107},
};
constexpr int first_stage_position = 2;

// Where a picture stands on the screen.
struct placement_t {
    float x = 0, y = 0;
    float scale = 1;
    std::int32_t position = 0;
    std::int32_t priority = 0;
};

placement_t placement_of(int position)
{
    const stage_position_t stage = *StagePosition(position);
    const core::view_rect_t& area = core::view_rect();
    return {float(area.left) + float(area.right - area.left) * stage.x,
            float(area.top) + float(area.bottom - area.top) * stage.y, stage.scale * float(core::view_scale()),
            position, stage.priority};
}

bool is_stand_layer(const layer_entry_t& entry)
{
    return entry.kind == layer_stand && entry.plane && entry.name.size() >= 2 &&
           (entry.name[0] == 's' || entry.name[0] == 'S') && entry.name[1] == '_';
}

bool is_letter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }
bool is_digit(char c) { return c >= '0' && c <= '9'; }
char lower(char c) { return c >= 'A' && c <= 'Z' ? char(c - 'A' + 'a') : c; }

// The same character in another pose: the names first differ where neither holds a letter
// (the end of a name holds none), or right after a digit. Two-byte characters are no letters.
bool same_character(std::string_view a, std::string_view b)
{
    std::size_t i = 0;
    while (i < a.size() && i < b.size()) {
        if (platform::text::is_lead_byte(static_cast<unsigned char>(a[i]))) {
            if (a.substr(i, 2) != b.substr(i, 2))
                break;
            i += 2;
        } else if (lower(a[i]) == lower(b[i])) {
            ++i;
        } else {
            break;
        }
    }
    const char ca = i < a.size() ? a[i] : '\0', cb = i < b.size() ? b[i] : '\0';
    return (!is_letter(ca) && !is_letter(cb)) || (i > 0 && is_digit(a[i - 1]));
}

bool picture_exists(const std::string& path)
{
    const char* file = resolve_resource_path(data_path_table, picture_category, path.c_str());
    pak_find_record_a found;
    bool in_archive = false;
    return file && find_first_file_any(std::string_view(file), &found, &in_archive);
}

void place(CLayer& plane, const placement_t& at)
{
    plane.baseX = plane.position[0] = at.x;
    plane.baseY = plane.position[1] = at.y;
    plane.scale[0] = plane.scale[1] = at.scale;
    plane.flags |= D3DPlane::positions_changed;
}

// The same picture at another position slides and rescales there over the fade.
void move_stand(layer_entry_t& entry, int position, double fade, int easing)
{
    if (position == stand_here || position == entry.standPosition)
        return;
    const placement_t to = placement_of(position);
    CLayer& plane = *entry.plane;
    FinishCommands(plane.queue, plane);
    layer_command_t move = MakeLayerCommand(command_move_to, command_value_t::of_float(to.x), -fade);
    move.value2 = command_value_t::of_float(to.y);
    move.easing = easing;
    layer_command_t scale = MakeLayerCommand(command_scale, command_value_t::of_float(to.scale), fade);
    scale.value2 = command_value_t::of_float(to.scale);
    scale.easing = easing;
    std::vector<layer_command_t> list{move, scale};
    SetLayerCommands(plane.queue, list, 0);
    entry.standPosition = to.position;
    entry.priority = to.priority;
}

void fade_out_and_remove(CLayer& plane, double fade)
{
    std::vector<layer_command_t> list{MakeLayerCommand(command_alpha, command_value_t::of_int(0), fade),
                                      MakeLayerCommand(command_remove, {}, 0)};
    SetLayerCommands(plane.queue, list, 0);
    plane.RunCommands(0);
}

bool leaving(const layer_entry_t& entry)
{
    const auto& commands = entry.plane->queue.commands;
    return std::any_of(commands.begin(), commands.end(),
                       [](const layer_command_t& command) { return command.type == command_remove; });
}

layer_entry_t* stand_at(int position)
{
    for (layer_entry_t& entry : layer_list())
        if (is_stand_layer(entry) && entry.standPosition == position)
            return &entry;
    return nullptr;
}

} // namespace

std::optional<stage_position_t> StagePosition(int position)
{
    const int index = position - first_stage_position;
    if (index < 0 || index >= int(std::size(stage_positions)))
        return std::nullopt;
    return stage_positions[index];
}

double StandFadeSeconds(double seconds)
{
    if (!settings.adv_effect_enable || scenario_progress().replayActive || scenario_state().skipActive)
        return 0;
    return seconds < 0 ? default_fade_seconds : seconds;
}

void CrossFade(double seconds)
{
    if (seconds > 0)
        Fade(seconds);
}

void ShowStand(const std::string& name, int position, double fade, int easing)
{
    if (position != stand_here && !StagePosition(position)) {
        log_printf("_stand: unknown stand position %d \"%s\"", position, name.c_str());
        return;
    }
    if (!settings.adv_effect_enable)
        fade = 0;
    // Shown again while it fades out to go, the picture starts afresh rather than being moved
    // and then removed by the fade's end.
    layer_list().remove_if([&](const layer_entry_t& entry) {
        return is_stand_layer(entry) && SameLayerName(entry.name, name) && leaving(entry);
    });
    layer_entry_t* old = nullptr;
    for (layer_entry_t& entry : layer_list()) {
        if (!is_stand_layer(entry))
            continue;
        if (SameLayerName(entry.name, name)) {
            move_stand(entry, position, fade, easing);
            return;
        }
        if (position == stand_here && !old && !name.empty() && same_character(entry.name, name))
            old = &entry;
    }
    const bool same_place = old != nullptr;
    if (!old)
        old = stand_at(position == stand_here ? default_position : position);
    placement_t at = same_place ? placement_t{old->plane->position[0], old->plane->position[1], old->plane->scale[0],
                                              old->standPosition, old->priority}
                                : placement_of(position == stand_here ? default_position : position);

    std::vector<layer_command_t> commands;
    if (!old) {
        if (fade > 0)
            commands = {MakeLayerCommand(command_alpha, command_value_t::of_int(0), 0),
                        MakeLayerCommand(command_alpha, command_value_t::of_int(255), fade)};
    } else if (name.empty() && fade > 0) {
        fade_out_and_remove(*old->plane, fade);
    } else {
        const std::string old_name = old->name;
        CrossFade(fade);
        RemoveLayers(old_name.c_str());
    }
    if (name.empty())
        return;

    std::string path = "stand\\" + name;
    if (!picture_exists(path)) {
        // Left- and right-facing variants, by the side of the screen the picture stands on.
        const core::view_rect_t& area = core::view_rect();
        path += at.x < float(area.left) + float(area.right - area.left) / 2 ? "l" : "r";
    }
    if (FAILED(LoadImageLayer(layer_stand, name.c_str(), path.c_str(), at.priority, 1, 1)))
        return;
    layer_entry_t& entry = layer_list().back();
    place(*entry.plane, at);
    entry.standPosition = at.position;
    entry.standScale = float(core::view_scale());
    SetLayerCommands(entry.plane->queue, commands, 0);
}

void Stand(const char* name, int position, double fadeSeconds, int easing)
{
    D3D_ClearImageCache();
    const double fade = StandFadeSeconds(fadeSeconds);
    const std::string picture = name ? name : "";
    if (picture.empty() && position == stand_here) {
        CrossFade(fade);
        RemoveLayersOfKind(layer_stand);
        return;
    }
    ShowStand(picture, position, fade, easing);
    last_layer_name() = picture;
}

} // namespace orvane::adv
