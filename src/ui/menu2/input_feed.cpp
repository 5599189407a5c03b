#include "ui/menu2/input_feed.h"

#include "device/input/di_application.h"
#include "ui/menu2/widgets.h"

namespace orvane::menu2 {
namespace {

struct key_command_t {
    int key; // DirectInput key code
    Input_ID id;
};
constexpr key_command_t key_commands[] = {
    {200, input_up},    {208, input_down},      {203, input_left},  {205, input_right},     {28, input_decide},
    {156, input_decide}, {57, input_decide},    {1, input_cancel},  {14, input_cancel},     {201, input_page_up},
    {209, input_page_down}, {199, input_first}, {207, input_last},
};

// The pad's direction repeat order: left, right, up, down.
constexpr Input_ID pad_directions[] = {input_left, input_right, input_up, input_down};
constexpr int pad_decide_button = 0;
constexpr int pad_cancel_button = 1;

bool triggered(double repeat) { return repeat < 0; }

} // namespace

std::vector<widget_input_t> read_widget_inputs(const DIApplication& input)
{
    std::vector<widget_input_t> inputs;
    for (const auto& command : key_commands) {
        if (triggered(input.keyRepeat[command.key]))
            inputs.push_back({command.id, input.prevKeys[command.key] != 0});
    }
    for (int i = 0; i < 4; ++i) {
        if (triggered(input.padDirectionRepeat[i]))
            inputs.push_back({pad_directions[i], false});
    }
    if (triggered(input.padButtonRepeat[pad_decide_button]))
        inputs.push_back({input_decide, false});
    if (triggered(input.padButtonRepeat[pad_cancel_button]))
        inputs.push_back({input_cancel, false});
    if (input.mouse.lZ > 0)
        inputs.push_back({input_wheel_up, false});
    else if (input.mouse.lZ < 0)
        inputs.push_back({input_wheel_down, false});
    return inputs;
}

void feed_widget_input(const DIApplication& input)
{
    for (const widget_input_t& command : read_widget_inputs(input)) {
        CWidget* owner = CWidgets::GetInstance().InputOwner();
        if (!owner || owner->owned)
            return;
        owner->OnInput(command.id, command.repeat);
    }
}

} // namespace orvane::menu2
