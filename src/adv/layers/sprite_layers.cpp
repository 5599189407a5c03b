// Sprite layers: what each animation command does to a sprite, and their making.
#include "adv/layers/layer_action_math.h"
#include "adv/layers/scenario_layers.h"
#include "adv/menu/scenario_links.h"

#include "core/view_rect.h"
#include "foundation/text/mb_text.h"

#include <algorithm>
#include <cstdio>

namespace orvane::adv {

namespace {

constexpr std::int32_t sprite_layer_priority = 110;

} // namespace

CSprite::CSprite(std::string layer_name, core::sprite_ptr sprite) : name(std::move(layer_name)), sprite_(std::move(sprite))
{
    baseX = sprite_->x;
    baseY = sprite_->y;
}

void CSprite::set_position(float x, float y)
{
    baseX = sprite_->x = x;
    baseY = sprite_->y = y;
}

void CSprite::capture_start(layer_command_t& command)
{
    using value = command_value_t;
    switch (command.type) {
    case command_move_to:
    case command_move_by:
        command.start1 = value::of_float(sprite_->x);
        command.start2 = value::of_float(sprite_->y);
        break;
    case command_alpha: command.start1 = value::of_int(std::int32_t(sprite_->color >> 24)); break;
    case command_scale:
        command.start1 = value::of_float(sprite_->scale[0]);
        command.start2 = value::of_float(sprite_->scale[1]);
        break;
    case command_shake:
        command.start1 = value::of_float(shakeX);
        command.start2 = value::of_float(shakeY);
        break;
    case command_sound: play_command_sound(command.label, command.value1.as_int()); break;
    case command_colour: command.start1 = value::of_int(std::int32_t(sprite_->color)); break;
    default: break;
    }
}

void CSprite::apply(const layer_command_t& command, double h)
{
    const float s1 = command.start1.as_float(), s2 = command.start2.as_float();
    const float v1 = command.value1.as_float(), v2 = command.value2.as_float();
    core::sprite_t& sprite = *sprite_;
    switch (command.type) {
    case command_move_to:
        set_position(lerp(s1, v1, h), lerp(s2, v2, h));
        RefreshLinkHover(name);
        break;
    case command_move_by:
        set_position(float(s1 + v1 * h), float(s2 + v2 * h));
        RefreshLinkHover(name);
        break;
    case command_alpha: {
        const std::int32_t a = command.start1.as_int();
        const auto alpha = std::uint32_t(std::clamp(int(a + (command.value1.as_int() - a) * h), 0, 255));
        sprite.color = (sprite.color & 0xFFFFFF) | alpha << 24;
        break;
    }
    case command_scale: {
        const float screen = float(core::view_scale());
        sprite.scale[0] = lerp(s1, v1 * screen, h);
        sprite.scale[1] = lerp(s2, v2 * screen, h);
        sprite.scale[2] = 1;
        break;
    }
    case command_shake:
        shakeX = lerp(s1, v1, h);
        shakeY = lerp(s2, v2, h);
        if (shakeX == 0 && shakeY == 0) {
            sprite.x = baseX;
            sprite.y = baseY;
        }
        break;
    case command_blend: sprite.blend = command.value1.as_int(); break;
    case command_motion: sprite.play(command.label, command.value1.as_int() ? motion_looping : motion_once); break;
    case command_priority:
        if (layer_entry_t* entry = FindLayerEntry(name))
            entry->priority = command.value1.as_int();
        break;
    case command_colour:
        sprite.color = lerp_channels(std::uint32_t(command.start1.as_int()), std::uint32_t(command.value1.as_int()), h);
        break;
    default: break; // the rest act on planes only, or not at all
    }
}

int CSprite::RunCommands(double dt)
{
    if (RunCommandQueue(queue, *this, dt) == 0)
        return 0;
    shakeClock += dt;
    if ((shakeX != 0 || shakeY != 0) && shakeClock >= shake_period) {
        sprite_->x = baseX + shake_offset(shakeX);
        sprite_->y = baseY + shake_offset(shakeY);
        while (shakeClock > shake_period)
            shakeClock -= shake_period;
    }
    return 1;
}

CSprite* FindLayerSprite(std::string_view name)
{
    for (layer_entry_t& entry : layer_list())
        if (entry.sprite && SameLayerName(entry.name, name))
            return entry.sprite.get();
    return nullptr;
}

CSprite* CreateSpriteLayer(const char* name, const char* file)
{
    const std::string layer_name = LayerNameOrBG(name);
    const std::string source = file ? file : "";
    core::sprite_ptr sprite;
    // A copy reads its source before the old layer of this name goes.
    if (!source.empty() && source[0] == '#') {
        if (const CSprite* copied = FindLayerSprite(std::string_view(source).substr(1)))
            sprite = copied->sprite().copy();
    } else {
        sprite = core::sprite_port().create(source);
    }
    RemoveLayers(layer_name.c_str());
    if (!sprite)
        return nullptr;
    const float screen = float(core::view_scale());
    sprite->scale[0] = sprite->scale[1] = screen;
    sprite->scale[2] = 1;
    layer_entry_t& entry = AddLayerEntry(layer_sprite, layer_name, nullptr, sprite_layer_priority);
    entry.sprite = std::make_unique<CSprite>(layer_name, std::move(sprite));
    return entry.sprite.get();
}

int& sprite_layer_counter()
{
    static int counter = 0;
    return counter;
}

std::string SpriteCommand(const std::string& file, const std::string& name, double x, double y,
                          const std::string& label, bool loop)
{
    std::string upper = file;
    mb_to_upper(upper.data(), upper.size());
    std::string layer_name = name;
    if (layer_name.empty()) {
        char numbered[16];
        std::snprintf(numbered, sizeof numbered, "sp%04d", sprite_layer_counter()++);
        layer_name = numbered;
    }
    if (CSprite* made = CreateSpriteLayer(layer_name.c_str(), upper.c_str())) {
        const double s = core::view_scale();
        const core::view_rect_t& area = core::view_rect();
        made->baseX = made->sprite().x = float(x * 1280 * s + area.left);
        made->baseY = made->sprite().y = float(y * 720 * s + area.top);
        // The play mode: bit 3 always, bit 4 to loop.
        if (!label.empty())
            made->sprite().play(label, std::uint32_t(loop) * 16 + 8);
    }
    return layer_name;
}

} // namespace orvane::adv
