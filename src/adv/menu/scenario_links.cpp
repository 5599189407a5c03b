#include "adv/menu/scenario_links.h"

#include "adv/layers/scenario_layers.h"
#include "adv/save/scenario_progress.h"
#include "adv/scenario/scenario_state.h"
#include "adv/message/waiting_indicator.h"
#include "adv/message/window_states.h"
#include "app/cursor/mouse_cursor.h"
#include "core/ports.h"
#include "foundation/settings/settings.h"
#include "platform/dinput/input_devices.h"
#include "script/script_variables.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <utility>

namespace orvane::adv {

namespace {

constexpr float highlight_raised = 3.0f;
constexpr float highlight_lowered = 0.5f;

std::string label_of(const link_entry_t& link, int state)
{
    const auto found = link.labels.find(state);
    return found == link.labels.end() ? std::string() : found->second;
}

void set_highlight(CLayer& layer, float factor)
{
    layer.highlight[0] = layer.highlight[1] = factor;
}

// Hover enter (state 3 then 1, raised) or leave (state 4 then 0, lowered) of one link.
void pass_hover(const link_entry_t& link, int passing, int resting, float highlight)
{
    if (CSprite* sprite = FindLayerSprite(link.name)) {
        core::sprite_t& shown = sprite->sprite();
        const auto found = link.labels.find(passing);
        if (found == link.labels.end()) {
            shown.play(label_of(link, resting), motion_looping);
            return;
        }
        if (shown.motion() == found->second)
            return;
        shown.on_motion_end = [rest = label_of(link, resting)](core::sprite_t& ended, double) {
            ended.play(rest, motion_looping);
            return true;
        };
        shown.play(found->second, motion_once);
    } else if (CLayer* layer = FindLayerPlane(link.name)) {
        set_highlight(*layer, highlight);
    }
}

void pass_group(int group, int passing, int resting, float highlight)
{
    for (const link_entry_t& link : link_state().links)
        if (link.group == group)
            pass_hover(link, passing, resting, highlight);
}

void leave_group_of(int index)
{
    const link_state_t& links = link_state();
    if (index >= 0 && index < int(links.links.size()))
        pass_group(links.links[std::size_t(index)].group, link_leave, link_normal, highlight_lowered);
}

void reset_link_choice()
{
    link_state_t& links = link_state();
    links.cancelDefault.clear();
    links.linksActive = 0;
    links.linkCancelable = false;
    links.hoveredLink = -1;
}

// The "_name" layers show while the link "name" is not hovered.
void follow_hover_layers(int hovered)
{
    const link_state_t& links = link_state();
    for (layer_entry_t& entry : layer_list()) {
        if (entry.name.empty() || entry.name[0] != '_')
            continue;
        const std::string_view rest = std::string_view(entry.name).substr(1);
        const bool hovered_here = hovered >= 0 && SameLayerName(rest, links.links[std::size_t(hovered)].name);
        std::uint32_t& colour = entry.plane ? entry.plane->color : entry.sprite->sprite().color;
        if (entry.plane)
            entry.plane->flags |= D3DPlane::replace_alpha;
        if (hovered_here) {
            colour &= 0x00FFFFFF;
            continue;
        }
        colour |= 0xFF000000;
        std::vector<layer_command_t> list{MakeLayerCommand(7, command_value_t::of_int(0), 0),
                                          MakeLayerCommand(command_alpha, command_value_t::of_int(0), 0)};
        SetLayerCommands(entry.plane ? entry.plane->queue : entry.sprite->queue, list, 0);
    }
}

// Where the first move of the layer's queue ends.
bool move_target(const command_queue_t& queue, float x, float y, float& to_x, float& to_y)
{
    for (const layer_command_t& command : queue.commands) {
        if (command.type == command_move_to) {
            to_x = command.value1.as_float();
            to_y = command.value2.as_float();
            return true;
        }
        if (command.type == command_move_by) {
            const bool started = command.started != 0;
            to_x = (started ? command.start1.as_float() : x) + command.value1.as_float();
            to_y = (started ? command.start2.as_float() : y) + command.value2.as_float();
            return true;
        }
    }
    return false;
}

void point_pointer_at(const std::string& name)
{
    float x = 0, y = 0;
    bool found = false;
    if (const CLayer* layer = FindLayerPlane(name))
        found = move_target(layer->queue, layer->position[0], layer->position[1], x, y);
    else if (const CSprite* sprite = FindLayerSprite(name))
        found = move_target(sprite->queue, sprite->sprite().x, sprite->sprite().y, x, y);
    if (!found) {
        const CSprite* sprite = FindLayerSprite(name);
        if (!sprite)
            return;
        x = sprite->sprite().x;
        y = sprite->sprite().y;
    }
    platform::dinput::move_pointer(int(x), int(y));
}

// A replay answers the link choice from the history; true when it did. Without an answer left
// the replay ends here and the player chooses.
bool answered_by_replay(bool cancelable)
{
    const std::optional<choice_answer_t> recorded = ReplayedChoice("startlink");
    if (!recorded)
        return false;
    script::SetScriptVar("Code", recorded->code);
    if (!(cancelable && recorded->result < 0))
        ClearLinks();
    reset_link_choice();
    return true;
}

// The selected motion of the chosen group holds the script until it ends.
void play_selected(core::sprite_t& sprite, const std::string& label)
{
    ++scenario_state().linkHoldCount;
    sprite.on_motion_end = [ended = std::make_shared<bool>(false)](core::sprite_t&, double) {
        if (std::exchange(*ended, true))
            return true;
        --scenario_state().linkHoldCount;
        link_state().hoveredLink = -1;
        return true;
    };
    sprite.play(label, motion_once);
}

} // namespace

link_state_t& link_state()
{
    static link_state_t state;
    return state;
}

bool LinkPoint(const link_entry_t& link, float& x, float& y)
{
    if (const CSprite* sprite = FindLayerSprite(link.name)) {
        x = sprite->sprite().x;
        y = sprite->sprite().y;
        return true;
    }
    if (const CLayer* layer = FindLayerPlane(link.name)) {
        x = layer->position[0];
        y = layer->position[1];
        return true;
    }
    return false;
}


void SetLink(const std::string& name, int group, const std::vector<std::string>& labels)
{
    scenario_progress_t& progress = scenario_progress();
    if (progress.replayActive && progress.replayToChoice)
        progress.replayStop = true;
    link_entry_t link{name, group, {}};
    for (std::size_t i = 0; i < labels.size() && !labels[i].empty(); ++i)
        link.labels[int(i)] = labels[i];
    CSprite* sprite = FindLayerSprite(name);
    if (!sprite)
        return;
    link_state_t& links = link_state();
    links.linksActive = 0;
    links.linkCancelable = false;
    link.labels.try_emplace(link_normal);
    sprite->sprite().play(link.labels[link_normal], motion_looping);
    links.links.push_back(std::move(link));
}

void StartLink(bool cancelable, const std::string& pointTo, const std::string& defaultName)
{
    RequestSaveSnapshot();
    if (answered_by_replay(cancelable))
        return;
    EndPageWindows(false);
    ShowWaitingSprite(false);
    ++scenario_state().linkHoldCount;
    link_state_t& links = link_state();
    links.pointerGlide = true;
    if (settings.cursor_auto_move && !pointTo.empty())
        point_pointer_at(pointTo);
    links.hoveredLink = -1;
    links.linksActive = 1;
    links.linkCancelable = cancelable;
    links.cancelDefault = defaultName;
}

void ClearLinks()
{
    link_state_t& links = link_state();
    for (const link_entry_t& link : links.links)
        if (CSprite* sprite = FindLayerSprite(link.name))
            sprite->sprite().on_motion_end = nullptr;
    links.links.clear();
}

bool HasLink(const std::string& name)
{
    const std::vector<link_entry_t>& links = link_state().links;
    if (name.empty())
        return !links.empty();
    return std::any_of(links.begin(), links.end(), [&](const link_entry_t& link) { return SameLayerName(link.name, name); });
}

void ChooseLink(int index)
{
    link_state_t& links = link_state();
    scenario_state_t& state = scenario_state();
    bool resolved_cancel = false;
    std::int32_t code = index;
    if (index < 0) {
        if (!links.linkCancelable)
            return;
        leave_group_of(links.hoveredLink);
        const auto chosen = std::find_if(links.links.begin(), links.links.end(), [&](const link_entry_t& link) {
            return !links.cancelDefault.empty() && SameLayerName(link.name, links.cancelDefault);
        });
        if (chosen == links.links.end()) {
            ClearLinks();
            reset_link_choice();
            core::shell_port().play_sound("se002");
        } else {
            index = int(chosen - links.links.begin());
            resolved_cancel = true;
        }
    }
    if (index >= 0 && index < int(links.links.size())) {
        const int group = links.links[std::size_t(index)].group;
        for (const link_entry_t& link : links.links) {
            if (CSprite* sprite = FindLayerSprite(link.name)) {
                core::sprite_t& shown = sprite->sprite();
                shown.on_motion_end = nullptr;
                const auto selected = link.labels.find(link_selected);
                if (link.group == group && selected != link.labels.end() && shown.motion() != selected->second)
                    play_selected(shown, selected->second);
            } else if (CLayer* layer = FindLayerPlane(link.name)) {
                set_highlight(*layer, highlight_lowered);
            }
        }
        code = group;
        // The selected motions keep their end callbacks: they release the hold.
        links.links.clear();
        reset_link_choice();
        if (!resolved_cancel)
            --state.linkHoldCount;
        links.pointerGlide = false;
        core::shell_port().play_sound("se001");
    } else if (index >= 0) {
        return;
    }
    script::SetScriptVar("Code", code);
    scenario_progress_t& progress = scenario_progress();
    if (!progress.replayActive)
        progress.choiceHistory.push_back({index, code});
}

int HitTestLinks(POINT point)
{
    const std::vector<link_entry_t>& links = link_state().links;
    int best = -1;
    double best_distance = 0;
    for (std::size_t i = 0; i < links.size(); ++i) {
        if (const CSprite* sprite = FindLayerSprite(links[i].name)) {
            const RECT r = sprite->sprite().drawn_rect();
            if (point.x < r.left || point.x >= r.right || point.y < r.top || point.y >= r.bottom)
                continue;
            const double dx = point.x - sprite->sprite().x, dy = point.y - sprite->sprite().y;
            const double distance = dx * dx + dy * dy;
            if (best < 0 || distance < best_distance) {
                best = int(i);
                best_distance = distance;
            }
        } else if (const CLayer* layer = FindLayerPlane(links[i].name)) {
            const float x = layer->position[0], y = layer->position[1];
            if (point.x >= x - layer->pivot[0] && point.x < x + layer->pivot[0] && point.y >= y - layer->pivot[1] &&
                point.y < y + layer->pivot[1]) {
                // A layer takes the hit from every sprite before it and after it.
                best = int(i);
                best_distance = -1;
            }
        }
    }
    return best;
}

void HoverLink(int index)
{
    link_state_t& links = link_state();
    const int old = links.hoveredLink;
    if (index == old)
        return;
    const auto group_of = [&](int i) { return links.links[std::size_t(i)].group; };
    if (old < 0 || index < 0 || group_of(old) != group_of(index)) {
        leave_group_of(old);
        if (index >= 0)
            pass_group(group_of(index), link_enter, link_hovered, highlight_raised);
    }
    links.hoveredLink = index;
    follow_hover_layers(index);
}

int NavigateLinks(WPARAM key)
{
    const link_state_t& links = link_state();
    const int hovered = links.hoveredLink;
    float start_x = 0, start_y = 0;
    const CSprite* hovered_sprite =
        hovered >= 0 && hovered < int(links.links.size()) ? FindLayerSprite(links.links[std::size_t(hovered)].name)
                                                         : nullptr;
    if (hovered_sprite) {
        start_x = hovered_sprite->sprite().x;
        start_y = hovered_sprite->sprite().y;
    } else {
        const auto pointer = platform::dinput::pointer_position();
        start_x = float(pointer.x);
        start_y = float(pointer.y);
    }
    const double dir_x = key == VK_LEFT ? -1 : key == VK_RIGHT ? 1 : 0;
    const double dir_y = key == VK_UP ? -1 : key == VK_DOWN ? 1 : 0;
    int best = -1, nearest = -1;
    double best_score = 0, nearest_distance = 0;
    for (std::size_t i = 0; i < links.links.size(); ++i) {
        float x = 0, y = 0;
        if (int(i) == hovered || !LinkPoint(links.links[i], x, y))
            continue;
        const double vx = x - start_x, vy = y - start_y;
        const double d2 = vx * vx + vy * vy;
        if (nearest < 0 || d2 < nearest_distance) {
            nearest = int(i);
            nearest_distance = d2;
        }
        // Along the key's axis: only the links on that side count.
        const double along = vx * dir_x + vy * dir_y;
        if (along <= 0)
            continue;
        const double c = along / std::sqrt(d2);
        const double score = (1.01 - c * c) * d2;
        if (best < 0 || score < best_score) {
            best = int(i);
            best_score = score;
        }
    }
    if (best < 0 && hovered < 0)
        best = nearest;
    return best;
}

void RefreshLinkHover(const std::string& name)
{
    if (name.empty() || !HasLink(name))
        return;
    const auto pointer = platform::dinput::pointer_position();
    core::shell_port().post_main_window_message(WM_MOUSEMOVE, 0, MAKELPARAM(pointer.x, pointer.y));
}

} // namespace orvane::adv
