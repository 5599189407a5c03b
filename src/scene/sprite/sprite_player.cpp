// The sprite player: starting an animation and stepping through its compiled words.
#include "scene/sprite/sprite.h"

#include "device/sound/volume.h"
#include "foundation/types/scratch_list.h"

#include <algorithm>
#include <cstring>

namespace orvane::scene {

namespace {

// Words a pattern's frames take: events and sounds carry one more word and are no frames.
std::uint32_t count_frames(const std::vector<std::uint16_t>& stream, std::size_t at, std::size_t& end)
{
    std::uint32_t n = 0;
    while (at < stream.size() && stream[at] != word_pattern_end) {
        if (stream[at] == word_event || stream[at] == word_sound) {
            at += 2;
        } else {
            ++n;
            ++at;
        }
    }
    end = std::min(at + 1, stream.size());
    return n;
}

float float_at(const std::vector<std::uint16_t>& stream, std::size_t at)
{
    const std::uint16_t halves[2] = {at < stream.size() ? stream[at] : std::uint16_t(0),
                                     at + 1 < stream.size() ? stream[at + 1] : std::uint16_t(0)};
    float value;
    std::memcpy(&value, halves, sizeof value);
    return value;
}

} // namespace

int ISprite::FindLabel(std::string_view label) const
{
    if (!data || label.size() > 31)
        return -1;
    const auto found = data->labels.find(sprite_label_key(label));
    return found == data->labels.end() ? -1 : found->second;
}

const sprite_anime_t* ISprite::GetAnime(std::string_view label) const
{
    const int index = FindLabel(label);
    return index < 0 ? nullptr : &data->animes[std::size_t(index)];
}

bool ISprite::Play(std::string_view label, std::uint32_t play_flags, double start)
{
    const sprite_anime_t* found = GetAnime(label);
    return found && StartAnime(found, play_flags, start);
}

bool ISprite::StartAnime(const sprite_anime_t* entry, std::uint32_t play_flags, double start)
{
    if (!entry || !data)
        return false;
    anime = entry;
    anime_name = entry->name;
    std::fill(std::begin(move_step), std::end(move_step), 0.0f);
    cell = -1;
    frame_time_ms = 20;
    speed = 1;
    command_start = command_pos = pattern_pos = entry->commands;
    total_time = pattern_length = pattern_time = frame_clock = 0;
    move_steps = move_steps_done = 0;
    in_pattern = false;
    flags = play_flags;
    step(start, true);
    return true;
}

void ISprite::apply_moves(std::uint32_t count)
{
    if (count == 0)
        return;
    const float k = float(count);
    if (data->spx) {
        for (int axis = 0; axis < 3; ++axis)
            offset3d[axis] += k * move_step[axis];
        return;
    }
    // Whole pixels only: the fractions of a move are lost.
    x += std::trunc((flags & flag_mirror_x ? -k : k) * move_step[0]);
    y += std::trunc((flags & flag_mirror_y ? -k : k) * move_step[1]);
}

void ISprite::play_sound(std::size_t index) const
{
    if (index < data->sounds.size())
        sound::play_buffer(data->sounds[index], 1.0f, 0.0f, scale_sound_attenuation(se_level), nullptr);
}

bool ISprite::report_event(std::uint16_t index)
{
    const auto callback = on_event;
    if (!callback || callback(*this, int(index)))
        return true;
    delete this;
    return false;
}

ISprite::pattern_step ISprite::next_pattern(double step)
{
    // The rest of the pattern shows at once, each frame taking its share of the move; its events
    // are reported, its sounds not played.
    while (in_pattern) {
        const std::uint16_t w = word(pattern_pos);
        if (w == word_pattern_end) {
            in_pattern = false;
        } else if (w == word_event) {
            const std::uint16_t index = word(pattern_pos + 1);
            pattern_pos += 2;
            if (!report_event(index))
                return pattern_step::ended;
        } else if (w == word_sound) {
            pattern_pos += 2;
        } else {
            cell = w;
            ++pattern_pos;
            if (move_steps_done < move_steps) {
                apply_moves(1);
                ++move_steps_done;
            }
            if (word(pattern_pos) == word_pattern_end)
                in_pattern = false;
        }
    }
    if (move_steps_done < move_steps)
        apply_moves(move_steps - move_steps_done);
    move_steps_done = 0;
    if (step > 0) {
        pattern_time -= pattern_length;
        frame_clock = pattern_time;
    }

    std::uint32_t n = 0;
    for (bool restarted = false;;) {
        const std::uint16_t w = word(command_pos);
        if (w == word_end) {
            // Back at the end without a pattern since the start over: the loop takes no time
            // (whatever its counted total), and its end was reported once already.
            if (restarted) {
                pattern_time = frame_clock = 0;
                return pattern_step::stopped;
            }
            if (const auto callback = on_motion_end; callback && !callback(*this, pattern_time))
                return pattern_step::ended;
            command_pos = command_start;
            frame_time_ms = 20;
            total_time = pattern_time;
            pattern_length = 0;
            frame_clock = pattern_time;
            // A looping animation that takes no time would start over for ever in one step.
            if ((flags & play_looping) == 0 || (anime && anime->total_ms == 0)) {
                if ((flags & play_looping) == 0)
                    flags &= ~play_running;
                else
                    pattern_time = frame_clock = 0;
                return pattern_step::stopped;
            }
            restarted = true;
            continue;
        }
        if (w == word_frame_time) {
            frame_time_ms = word(command_pos + 1);
            command_pos += 2;
            continue;
        }
        if (w == word_pattern) {
            pattern_pos = command_pos + 1;
            n = count_frames(data->stream, pattern_pos, command_pos);
            pattern_length = frame_time_ms * double(n) * 0.001;
            in_pattern = true;
            const bool moving = move_step[0] != 0 || move_step[1] != 0 || move_step[2] != 0;
            move_steps = moving ? n : 0;
        } else {
            in_pattern = false;
            move_steps = 0;
        }
        break;
    }
    move_steps_done = 0;
    if (word(command_pos) == word_move) {
        const std::vector<std::uint16_t>& s = data->stream;
        // A move with no frames before it has nothing to spread over and does not move.
        const float frames = n == 0 ? 0.0f : float(n);
        if (data->spx) {
            for (int axis = 0; axis < 3; ++axis)
                move_step[axis] = frames == 0 ? 0 : float_at(s, command_pos + 1 + 2 * std::size_t(axis)) / frames;
            command_pos += 7;
        } else {
            move_step[0] = frames == 0 ? 0 : float(std::int16_t(word(command_pos + 1))) / frames;
            move_step[1] = frames == 0 ? 0 : float(std::int16_t(word(command_pos + 2))) / frames;
            move_step[2] = 0;
            command_pos += 3;
        }
        const bool moving = move_step[0] != 0 || move_step[1] != 0 || move_step[2] != 0;
        move_steps = moving ? n : 0;
    }
    return pattern_step::go_on;
}

bool ISprite::run_frames(bool new_pattern)
{
    const double frame_seconds = frame_time_ms * 0.001;
    while (in_pattern && word(pattern_pos) != word_pattern_end) {
        if (!new_pattern && frame_clock <= frame_seconds)
            return true;
        while (true) {
            const std::uint16_t w = word(pattern_pos);
            if (w == word_pattern_end) {
                in_pattern = false;
                break;
            }
            if (w == word_event) {
                const std::uint16_t index = word(pattern_pos + 1);
                pattern_pos += 2;
                if (!report_event(index))
                    return false;
            } else if (w == word_sound) {
                play_sound(word(pattern_pos + 1));
                pattern_pos += 2;
            } else {
                break;
            }
        }
        if (!new_pattern)
            frame_clock -= frame_seconds;
        if (const std::uint16_t w = word(pattern_pos); w < 0xFF00) {
            cell = w;
            ++pattern_pos;
        } else if (w != word_pattern_end) {
            in_pattern = false; // no frame where one belongs: the pattern shows no more
        }
        if (move_steps_done < move_steps) {
            apply_moves(1);
            ++move_steps_done;
        }
        new_pattern = false;
    }
    in_pattern = false;
    return true;
}

bool ISprite::Advance(double dt) { return step(dt, false); }

bool ISprite::step(double dt, bool start)
{
    if (!data)
        return false;
    drawn = false;
    if ((dt == 0 && !start) || anime == nullptr || (flags & play_running) == 0)
        return true;
    const double elapsed = speed * dt;
    total_time += elapsed;
    pattern_time += elapsed;
    frame_clock += elapsed;
    bool new_pattern = false;
    // The start step reads the first pattern whatever the time given.
    while (start || pattern_time > pattern_length) {
        const pattern_step next = next_pattern(elapsed);
        if (next != pattern_step::go_on)
            return next == pattern_step::stopped;
        new_pattern = true;
        start = false;
    }
    if (const auto callback = on_frame; elapsed > 0 && callback && !callback(*this, elapsed))
        return false;
    return run_frames(new_pattern);
}

void ISprite::UpdateAll(double dt)
{
    if (dt == 0) {
        for (core::sprite_t* sprite : core::sprite_t::live())
            if (auto* own = dynamic_cast<ISprite*>(sprite))
                own->drawn = false;
        return;
    }
    // A callback may make or end sprites: walk a copy (in storage kept between frames) and skip
    // those gone meanwhile.
    scratch_list_t<std::pair<ISprite*, std::uint32_t>> sprites;
    for (core::sprite_t* sprite : core::sprite_t::live())
        if (auto* own = dynamic_cast<ISprite*>(sprite))
            sprites->emplace_back(own, own->serial);
    for (const auto& [sprite, serial] : *sprites)
        if (core::sprite_t::is_live(sprite, serial) && !sprite->paused)
            sprite->Advance(dt);
}

} // namespace orvane::scene
