#include "battle/act/action/action.h"
#include "battle/act/playback/facing.h"
#include "battle/act/parts/move_parts.h"
#include "battle/act/playback/play_context.h"
#include "battle/stratum/grid_world.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <string>

namespace orvane::battle::act {

namespace {

constexpr float turn_aside = 0.6981317f;    // 40 degrees
constexpr float beside_angle = 2.3736477f;  // 136 degrees
constexpr float aside_angle = 3.9095375f;   // 224 degrees, when another kind is carried along
constexpr float figure_distance = 3.75f;

string_t upper_case(const string_t& name)
{
    std::string text(name.view());
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return char(std::toupper(c)); });
    return string_t(std::string_view(text));
}

} // namespace

support_t::support_t(part_values_t& values)
    : supporter(values.next_int(0)), motion(values.next_text("FIRE")), time_1(values.next_float(0.0f)),
      time_2(values.next_float(0.0f)), time_3(values.next_float(0.0f))
{
}

void support_t::play(const part_nodes_t& nodes, play_context_t& context, action_t& action, double /*t*/,
                     timing_t& /*timing*/, bool /*has_throw_motion*/)
{
    const std::int32_t kind = supporter == action_supporter ? action.support_kind : supporter;
    if (supporter == action_supporter && kind == 0)
        return;
    presentation_t& presentation = *context.presentation;
    const string_t shown_motion = upper_case(motion);
    float angle = facing_angle(action.facing);
    const presentation_t::take_along_link_t link = presentation.last_take_along();
    if (link.carried != 0 && link.kind == kind) {
        // The supporter is on screen, carried along: it turns and acts while its carrier pauses.
        angle -= turn_aside;
        auto token = std::make_shared<int>(0);
        command_chain_ptr node = nodes.scene;
        if (link.carrier != 0)
            node = node->push(presentation.pause_actor(link.carrier, token));
        node->push(presentation.support(link.carried, angle))
            ->push(presentation.motion(link.carried, shown_motion, true, 0.0))
            ->push(presentation.wait(time_1))
            ->push(presentation.release(std::move(token)));
        return;
    }
    const bool aside = link.carried != 0;
    const float place_angle = angle + (aside ? aside_angle : beside_angle);
    const cell_area_t& box = action.user.second_area;
    const D3DXVECTOR3 base = stratum::cell_to_world({box[0], box[1], box[2], box[3]});
    const std::array<float, 3> place{base.x + figure_distance * std::sin(place_angle), base.y,
                                     base.z + figure_distance * std::cos(place_angle)};
    nodes.scene->push(presentation.support_figure(kind, place, aside ? angle + turn_aside : angle - turn_aside,
                                                  shown_motion, time_1, time_2, time_3));
}

} // namespace orvane::battle::act
