#include "scene/puppet/articulated_holder.h"

#include "scene/puppet/timing.h"

#include <cmath>

namespace orvane::puppet {

using articulated::CArticulated;
using articulated::SAnimeRef;

articulated_t::articulated_t(std::int32_t label_scheme, std::shared_ptr<CArticulated> character)
    : label_scheme_(label_scheme), character_(std::move(character))
{
}

articulated_t::~articulated_t() = default;

void articulated_t::keep_alive(std::vector<std::shared_ptr<void>>& kept)
{
    if (character_)
        kept.push_back(character_);
}

double articulated_t::motion_length(std::string_view name)
{
    if (!character_)
        return 0;
    for (const std::int32_t digit : {1, 2, 3, 4, 0}) {
        const SAnimeRef found = character_->FindAnimation(format_label(name, label_scheme_, digit));
        if (found.valid())
            return CArticulated::Length(found);
    }
    return 0;
}

double articulated_t::label_length(std::string_view name)
{
    return character_ ? CArticulated::Length(character_->FindAnimation(std::string(name))) : 0;
}

SAnimeRef articulated_t::resolve_animation(std::string_view name)
{
    if (!character_)
        return {};
    std::array<bool, 5> views{};
    for (std::int32_t digit = 0; digit < 5; ++digit)
        views[std::size_t(digit)] = character_->FindAnimation(format_label(name, label_scheme_, digit)).valid();
    choose_views(name, views);
    return character_->FindAnimation(facing_.mode == 0 ? std::string(name)
                                                        : format_label(name, label_scheme_, facing_.view));
}

bool articulated_t::start_looping(const SAnimeRef& animation, double start)
{
    playing_ = true;
    character_->OnAnimeEnd = nullptr;
    if (!character_->Play(animation, start, true)) {
        stop();
        return false;
    }
    return true;
}

bool articulated_t::play(std::string_view name, bool random)
{
    const SAnimeRef animation = resolve_animation(name);
    return animation.valid() && start_looping(animation, random_start(random, CArticulated::Length(animation)));
}

bool articulated_t::play_from(std::string_view name, double start)
{
    const SAnimeRef animation = resolve_animation(name);
    if (!animation.valid()) {
        stop();
        return false;
    }
    return start_looping(animation, loop_start(start, CArticulated::Length(animation)));
}

bool articulated_t::play_times(std::string_view name, double start, std::int32_t count)
{
    const SAnimeRef animation = resolve_animation(name);
    if (!animation.valid())
        return false;
    const double length = CArticulated::Length(animation);
    normalize_start(start, count, length);
    playing_ = true;
    bool started;
    if (count > 0 && start < length) {
        current_ = animation;
        // Shared: the character calls a copy of its callback.
        auto remaining = std::make_shared<std::int32_t>(count);
        character_->OnAnimeEnd = [this, remaining](const std::shared_ptr<CArticulated>& character, double overflow) {
            if (--*remaining > 0)
                character->Play(current_, overflow, false);
            else
                stop();
        };
        started = character_->Play(animation, start, false);
    } else {
        character_->OnAnimeEnd = [this](const std::shared_ptr<CArticulated>&, double) { stop(); };
        started = character_->Play(animation, next_up(length), false);
    }
    if (!started) {
        stop();
        return false;
    }
    return true;
}

void articulated_t::stop()
{
    if (!character_)
        return;
    character_->OnAnimeEnd = nullptr;
    character_->Stop();
    playing_ = false;
}

void articulated_t::advance(double dt)
{
    if (character_)
        character_->Advance(playing_ ? dt : 0);
}

void articulated_t::switch_view()
{
    const SAnimeRef animation = character_->FindAnimation(format_label(motion_name_.view(), label_scheme_, facing_.view));
    if (!animation.valid())
        return;
    const CArticulated::end_callback_t end_callback = std::move(character_->OnAnimeEnd);
    character_->OnAnimeEnd = nullptr;
    if (character_->Play(animation, character_->time(), character_->looping()))
        current_ = animation;
    character_->Advance(0);
    character_->OnAnimeEnd = end_callback;
}

void articulated_t::place(const render::params_t* params, const float position[3], const float scale[2],
                          const float extra[3], std::uint32_t colour)
{
    if (!character_)
        return;
    if (reface())
        switch_view();
    CArticulated& c = *character_;
    c.SetGroundHeight(extra[2]);
    if (colour != c.parts().colour)
        c.SetColor(colour);
    c.SetAnchor3D(position[0], position[1], position[2]);
    c.SetWorldSize(scale[0], scale[1]);
    if (c.transform().flip_h != effective_mirror_)
        c.SetFlip(effective_mirror_, c.transform().flip_v);
    if (!params)
        return;
    camera_.Capture();
    const bool visible = c.parts().visible;
    const bool shown = (colour >> 24) != 0;
    if (shown != visible)
        c.SetVisible(shown);
    bounds_ = c.GetBounds(&camera_, {});
    if (shown != visible)
        c.SetVisible(visible);
}

} // namespace orvane::puppet
