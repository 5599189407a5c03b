#include "core/tracemode.h"

#include "core/core.h"
#include "core/ports.h"
#include "platform/text/cp932.h"

#include <string>

namespace orvane::tracemode {
namespace {

constexpr std::uint8_t applications_key = 221;
constexpr std::uint8_t text_layer_key = 't';
constexpr std::string_view overlay_command = "tracemode";
constexpr std::string_view layer_command_suffix = "visible";

bool ends_with_no_case(std::string_view typed, std::string_view command)
{
    return typed.size() >= command.size() &&
           platform::text::compare_no_case(typed.substr(typed.size() - command.size()), command) == 0;
}

void play_switch_sound(bool on) { core::shell_port().play_sound(on ? "se001" : "se002"); }

// The supplier behind raw_push: one line, filled by the caller's function on every draw.
class pushed_line_t final : public supplier_t {
public:
    explicit pushed_line_t(std::function<void(string_t&)> fill) : fill_(std::move(fill)) {}

    const char* line(std::size_t index) override
    {
        if (index != 0)
            return nullptr;
        fill_(text_);
        return text_.chars();
    }

private:
    std::function<void(string_t&)> fill_;
    string_t text_;
};

} // namespace

void node_t::update_visibility(bool overlay_enabled)
{
    const bool now = overlay_enabled && switched_on;
    if (now == visible)
        return;
    visible = now;
    if (now)
        show();
    else
        hide();
}

implement_t::implement_t(draw::container_t& draws) : text(std::make_shared<text_draw_t>(draws))
{
    layers[text_layer_key] = text;
}

void implement_t::on_input(const inputter::state_t& state)
{
    if (!state.window_active || !core::input_port().key_down(applications_key))
        return;
    if (toggle_overlay(core::shell_port().typed_chars()) || !enabled)
        return;
    if (toggle_layer(core::shell_port().typed_chars()))
        return;
    // An unknown layer key is consumed without effect.
    if (ends_with_no_case(core::shell_port().typed_chars(), layer_command_suffix))
        core::shell_port().clear_typed_chars();
}

bool implement_t::toggle_overlay(std::string_view typed)
{
    if (!ends_with_no_case(typed, overlay_command))
        return false;
    core::shell_port().clear_typed_chars();
    enabled = !enabled;
    for (auto& [key, weak] : layers) {
        if (auto layer = weak.lock())
            layer->update_visibility(enabled);
    }
    play_switch_sound(enabled);
    return true;
}

bool implement_t::toggle_layer(std::string_view typed)
{
    for (auto& [key, weak] : layers) {
        auto layer = weak.lock();
        if (!layer)
            continue;
        const std::string command = char(key) + std::string(layer_command_suffix);
        if (!ends_with_no_case(typed, command))
            continue;
        core::shell_port().clear_typed_chars();
        layer->switched_on = !layer->switched_on;
        play_switch_sound(layer->switched_on);
        layer->update_visibility(enabled);
        return true;
    }
    return false;
}

std::shared_ptr<void> debug_t::raw_push(std::function<void(string_t&)> fill)
{
    if (!fill)
        return std::make_shared<int>(0);
    auto supplier = std::make_shared<pushed_line_t>(std::move(fill));
    implement->text->add_supplier(supplier);
    return supplier;
}

} // namespace orvane::tracemode

namespace orvane::input_info {

bool check_key_mapping(const core::core_t& core)
{
    if (!core::input_port().key_down(tracemode::applications_key))
        return false;
    const auto& layers = core.debug.implement->layers;
    const auto found = layers.find(tracemode::text_layer_key);
    if (found == layers.end())
        return false;
    const auto layer = found->second.lock();
    return layer && layer->visible;
}

} // namespace orvane::input_info
