#include "scene/puppet/sprite_holder.h"

#include "scene/puppet/timing.h"

#include <cfloat>
#include <cmath>

namespace orvane::puppet {

namespace {

using scene::ISprite;

constexpr std::uint32_t running = ISprite::play_running;
constexpr std::uint32_t looping = ISprite::play_looping;
// Labels start upright and running; looping unless they show their end at once.
constexpr std::uint32_t loop_flags = 0x418;
constexpr std::uint32_t once_flags = 0x408;

double label_seconds(const scene::sprite_anime_t& anime) { return std::uint32_t(anime.total_ms) * 0.001; }

} // namespace

sprite_t::sprite_t(std::int32_t label_scheme, std::unique_ptr<ISprite> sprite)
    : label_scheme_(label_scheme), sprite_(std::move(sprite))
{
}

sprite_t::~sprite_t() = default;

void sprite_t::keep_alive(std::vector<std::shared_ptr<void>>& kept)
{
    if (sprite_)
        kept.push_back(std::shared_ptr<ISprite>(new ISprite(*sprite_)));
}

std::unique_ptr<holder_t> sprite_t::clone() const
{
    auto copy = std::make_unique<sprite_t>(label_scheme_, sprite_ ? std::make_unique<ISprite>(*sprite_) : nullptr);
    copy->copy_base(*this);
    copy->remaining_repeats_ = remaining_repeats_;
    copy->drawn_late_ = drawn_late_;
    return copy;
}

double sprite_t::motion_length(std::string_view name)
{
    if (!sprite_)
        return 0;
    for (const std::int32_t digit : {1, 2, 3, 4, 0}) {
        char label[256];
        if (!format_label(label, name, label_scheme_, digit))
            return 0;
        if (const scene::sprite_anime_t* anime = sprite_->GetAnime(label))
            return label_seconds(*anime);
    }
    return 0;
}

double sprite_t::label_length(std::string_view name)
{
    const scene::sprite_anime_t* anime = sprite_ ? sprite_->GetAnime(name) : nullptr;
    return anime ? label_seconds(*anime) : 0;
}

const scene::sprite_anime_t* sprite_t::resolve_label(std::string_view name)
{
    if (!sprite_)
        return nullptr;
    std::array<bool, 5> views{};
    char label[256];
    for (std::int32_t digit = 0; digit < 5; ++digit)
        views[std::size_t(digit)] = format_label(label, name, label_scheme_, digit) && sprite_->GetAnime(label);
    choose_views(name, views);
    if (facing_.mode == 0)
        return sprite_->GetAnime(name);
    return format_label(label, name, label_scheme_, facing_.view) ? sprite_->GetAnime(label) : nullptr;
}

bool sprite_t::start_looping(const scene::sprite_anime_t& anime, double start)
{
    playing_ = true;
    sprite_->on_motion_end = nullptr;
    if (!sprite_->StartAnime(&anime, loop_flags, start)) {
        stop();
        return false;
    }
    sprite_->flags &= ~running;
    return true;
}

bool sprite_t::play(std::string_view name, bool random)
{
    const scene::sprite_anime_t* anime = resolve_label(name);
    return anime && start_looping(*anime, random_start(random, label_seconds(*anime)));
}

bool sprite_t::play_from(std::string_view name, double start)
{
    const scene::sprite_anime_t* anime = resolve_label(name);
    if (!anime) {
        stop();
        return false;
    }
    return start_looping(*anime, loop_start(start, label_seconds(*anime)));
}

bool sprite_t::play_times(std::string_view name, double start, std::int32_t count)
{
    const scene::sprite_anime_t* anime = resolve_label(name);
    if (!anime)
        return false;
    const double length = label_seconds(*anime);
    normalize_start(start, count, length);
    playing_ = true;
    bool started;
    if (count > 0 && start < length) {
        remaining_repeats_ = count;
        sprite_->on_motion_end = [this](core::sprite_t&, double) { return count_down_loops(); };
        started = sprite_->StartAnime(anime, loop_flags, start);
    } else {
        sprite_->on_motion_end = [this](core::sprite_t&, double) { return stop_at_end(); };
        started = sprite_->StartAnime(anime, once_flags, next_up(length));
    }
    if (!started) {
        stop();
        return false;
    }
    // The smallest normal step: a start at or past the end is processed at once.
    sprite_->Advance(DBL_MIN);
    sprite_->flags &= ~running;
    return true;
}

void sprite_t::clear_play()
{
    sprite_->on_motion_end = nullptr;
    sprite_->flags &= ~(running | looping);
}

void sprite_t::stop()
{
    if (!sprite_)
        return;
    clear_play();
    playing_ = false;
}

bool sprite_t::count_down_loops()
{
    if (--remaining_repeats_ > 0)
        return true;
    return stop_at_end();
}

bool sprite_t::stop_at_end()
{
    clear_play();
    playing_ = false;
    return false;
}

void sprite_t::advance(double dt)
{
    if (!sprite_)
        return;
    sprite_->flags |= running;
    sprite_->Advance(playing_ ? dt : 0);
    sprite_->flags &= ~running;
}

void sprite_t::switch_view()
{
    char label[256];
    const scene::sprite_anime_t* anime =
        format_label(label, motion_name_.view(), label_scheme_, facing_.view) ? sprite_->GetAnime(label) : nullptr;
    if (!anime)
        return;
    const auto end_callback = std::move(sprite_->on_motion_end);
    sprite_->on_motion_end = nullptr;
    // A label without time has no phase to keep.
    const double length = label_seconds(*anime);
    const double total = sprite_->total_time;
    const double phase = length > 0 && std::isfinite(total) ? std::fmod(total, length) : 0;
    sprite_->StartAnime(anime, sprite_->flags | running, phase);
    sprite_->Advance(0);
    sprite_->flags &= ~running;
    sprite_->on_motion_end = end_callback;
}

void sprite_t::place(const render::params_t* /*params*/, const float position[3], const float scale[2],
                     const float extra[3], std::uint32_t colour)
{
    if (!sprite_)
        return;
    if (reface())
        switch_view();
    ISprite& s = *sprite_;
    s.flags = std::isnan(extra[2]) ? s.flags & ~ISprite::flag_ground_clamp : s.flags | ISprite::flag_ground_clamp;
    s.color = colour;
    for (int axis = 0; axis < 3; ++axis)
        s.offset3d[axis] = position[axis];
    s.scale[0] = scale[0];
    s.scale[1] = scale[1];
    s.camera_pull = 1.0f;
    s.flags = effective_mirror_ ? s.flags | ISprite::flag_mirror_x : s.flags & ~ISprite::flag_mirror_x;
}

} // namespace orvane::puppet
