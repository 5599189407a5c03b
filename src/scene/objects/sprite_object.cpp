#include "scene/objects/sprite_object.h"

#include "device/d3d/resources/d3d_texture.h"
#include "foundation/settings/settings.h"
#include "platform/text/cp932.h"
#include "scene/objects/model_object.h"
#include "scene/objects/sprite_facing.h"
#include "scene/sprite/sprite.h"

#include <cmath>
#include <numbers>

namespace pellis {
namespace {

using orvane::scene::ISprite;

constexpr float full_turn = static_cast<float>(2 * std::numbers::pi);
constexpr float degrees_per_radian = static_cast<float>(180 / std::numbers::pi);
// World units are 40 sprite pixels in the field scenes (the sprite's own default is 64).
constexpr float field_pixels_per_unit = 40.0f;
constexpr int field_sprite_group = 1;

// The first `count` characters of both, letter case ignored.
bool prefix_equal_ignoring_case(const std::string& a, const std::string& b, std::size_t count)
{
    return a.size() >= count && b.size() >= count &&
           orvane::platform::text::compare_no_case(std::string_view(a).substr(0, count),
                                                   std::string_view(b).substr(0, count)) == 0;
}

} // namespace

CSpriteObj::CSpriteObj()
{
    param.kind = object_sprite;
}

CSpriteObj::~CSpriteObj() = default;

void CSpriteObj::Unload()
{
    sprite_.reset();
}

bool CSpriteObj::Load(const char* name)
{
    Unload();
    {
        orvane::d3d::scoped_load_reduction reduced(orvane::settings.char_reduce);
        sprite_ = ISprite::Create(name ? name : "", 1);
    }
    if (!sprite_)
        return false;
    sprite_->pixels_per_unit = field_pixels_per_unit;
    draw_group_ = field_sprite_group;
    return true;
}

void CSpriteObj::PlayAnimation(const char* name, bool loop, double start)
{
    requested_ = name ? name : "";
    if (sprite_)
        sprite_->flags = ISprite::play_visible | ISprite::play_running | (loop ? ISprite::play_looping : 0u);
    Update(-start);
}

double CSpriteObj::GetAnimationLength(const char* name)
{
    if (!sprite_)
        return 0;
    const orvane::scene::sprite_anime_t* anime = name ? sprite_->GetAnime(name) : sprite_->anime;
    return anime ? anime->total_ms * 0.001 : 0;
}

void CSpriteObj::Update(double dt)
{
    if (!(flags & active) || !sprite_)
        return;
    const double step = speed_ * std::max(0.0, dt);
    const double start = std::fabs(dt);
    const float camera_yaw = field_setting().camera[orvane::graphic::raw_camera_t::yaw];
    const float relative = WrapAngle(WrapAngle(GetYaw(), full_turn) - WrapAngle(camera_yaw, full_turn), full_turn);
    std::string name = requested_;
    std::size_t cut = 0;
    bool mirrored = false;
    if (!is_directional_pattern(requested_)) {
        facing_ = relative;
        mirrored = WrapAngle(relative * degrees_per_radian, 360.0f) < 180.0f;
    } else {
        const float facing = choose_facing_degrees(relative * degrees_per_radian, facing_ * degrees_per_radian);
        facing_ = facing / degrees_per_radian;
        const sprite_direction_t direction = direction_for_facing(facing, param.directions);
        mirrored = direction.mirrored;
        name = pattern_with_direction(requested_, direction.index);
        cut = 2;
    }
    if (!requested_.empty() && (current_.empty() || orvane::platform::text::compare_no_case(current_, name) != 0)) {
        // The same animation seen from another side goes on where it was.
        const std::size_t stem = name.size() >= cut ? name.size() - cut : 0;
        const double from = !current_.empty() && prefix_equal_ignoring_case(current_, name, stem) ? sprite_->total_time : start;
        sprite_->Play(name, sprite_->flags, from);
        current_ = name;
    }
    sprite_->on_motion_end = [](orvane::core::sprite_t&, double) { return true; };
    sprite_->on_event = [](orvane::core::sprite_t&, int) { return true; };
    sprite_->flags = mirrored ? sprite_->flags | ISprite::flag_mirror_x : sprite_->flags & ~ISprite::flag_mirror_x;
    sprite_->Advance(step);
    const float k = param.size_factor;
    const D3DXVECTOR3 at = position_ + offset_ + D3DXVECTOR3(0, param.lift, 0);
    sprite_->x = at.x;
    sprite_->y = at.y;
    sprite_->z = at.z;
    sprite_->scale[0] = k * scale_.x;
    sprite_->scale[1] = k * scale_.y;
    sprite_->scale[2] = scale_.z;
    sprite_->color = std::uint32_t(color_byte(color_.w)) << 24 | std::uint32_t(color_byte(color_.x)) << 16 |
                     std::uint32_t(color_byte(color_.y)) << 8 | color_byte(color_.z);
    sprite_->rotation = rotation_.z;
}

void CSpriteObj::Draw(int pass, int group)
{
    if (!(flags & visible) || !sprite_ || draw_group_ != group)
        return;
    if ((sprite_->color >> 24) == 255) {
        sprite_->Draw3D(pass);
        return;
    }
    // A translucent sprite draws its opaque pass with the translucent one.
    if (pass == 0)
        return;
    if (pass == 1)
        sprite_->Draw3D(0);
    sprite_->Draw3D(pass);
}

} // namespace pellis
