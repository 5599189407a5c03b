#include "interface/hud/popups/unit_sprite.h"

#include <cstdio>

namespace orvane::Interface {

namespace {

constexpr const char* stand_labels[] = {"STAND_1", "RUN_1", "BASIC_1"};
constexpr std::uint32_t stand_play_flags = 0x18;
constexpr unsigned sprite_mip_levels = 3;

} // namespace

std::unique_ptr<scene::ISprite> load_unit_sprite(std::int32_t number)
{
    char name[32];
    std::snprintf(name, sizeof name, "unit\\ch%03d", number);
    std::unique_ptr<scene::ISprite> sprite = scene::ISprite::Create(name, sprite_mip_levels);
    if (!sprite)
        return nullptr;
    for (const char* label : stand_labels)
        if (sprite->Play(label, stand_play_flags, 0.0))
            break;
    sprite->filter = scene::ISprite::filter_linear;
    return sprite;
}

std::uint32_t clamped_alpha_byte(double value)
{
    if (!(value > 0))
        return 0;
    return value >= 255 ? 255 : static_cast<std::uint32_t>(value);
}

void set_alpha_byte(scene::ISprite& sprite, std::uint32_t alpha)
{
    sprite.color = (sprite.color & 0x00FFFFFFu) | alpha << 24;
}

} // namespace orvane::Interface
