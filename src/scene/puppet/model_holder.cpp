#include "scene/puppet/model_holder.h"

#include "device/d3d/mesh/d3dobject.h"
#include "scene/puppet/timing.h"

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <limits>

namespace orvane::puppet {

namespace {

using scene::CModel;

constexpr float nan_f = std::numeric_limits<float>::quiet_NaN();
constexpr double longest_fade = 0.25;
// A motion replaced this soon after its start is skipped by the fade.
constexpr double settle_time = 0.1;

model_t* holder_of(std::uintptr_t user) { return reinterpret_cast<model_t*>(user); }

} // namespace

model_t::model_t(CModel* model, bool fast_turn) : model_(model), yaw_(nan_f), turn_rate_(fast_turn ? 10.0f : 5.0f) {}

model_t::~model_t()
{
    history_.clear();
    if (!model_)
        return;
    // The mesh may outlive the model (other models share it): it must not call a dead holder.
    if (D3DObject* mesh = model_->mesh; mesh && mesh->event_user == reinterpret_cast<std::uintptr_t>(this)) {
        mesh->event_callback = nullptr;
        mesh->event_user = 0;
    }
    model_->Release();
}

void model_t::snap_direction() { yaw_ = nan_f; }

anim_ref_t model_t::find_model_animation(std::string_view name) const
{
    const D3DObject* mesh = model_ ? model_->mesh : nullptr;
    if (!mesh)
        return {};
    const int index = mesh->FindAnimation(std::string(name).c_str());
    if (index < 0)
        return {};
    return {index, std::max(mesh->GetAnimationPeriod(index), 0.0)};
}

double model_t::motion_length(std::string_view name)
{
    const D3DObject* mesh = model_ ? model_->mesh : nullptr;
    // A name that is not found gives the period of the set playing.
    return mesh ? mesh->GetAnimationPeriod(mesh->FindAnimation(std::string(name).c_str())) : 0;
}

void model_t::set_end_callback(end_callback_t end)
{
    model_->mesh->event_callback = end;
    model_->mesh->event_user = end ? reinterpret_cast<std::uintptr_t>(this) : 0;
}

void model_t::set_mode(std::uint32_t mode)
{
    D3DObject& mesh = *model_->mesh;
    mesh.flags = (mesh.flags & ~D3DObject::animation_mode_mask) | mode;
}

void model_t::update(double seconds)
{
    model_->flags |= CModel::animated;
    model_->Update(seconds, nullptr);
    model_->flags &= ~CModel::animated;
}

bool model_t::start_model_animation(const anim_ref_t& animation, std::uint32_t mode, end_callback_t end, double fade,
                                    double start)
{
    playing_ = true;
    set_end_callback(end);
    set_mode(mode);
    if (FAILED(model_->mesh->SetAnimation(animation.index, fade))) {
        stop();
        return false;
    }
    if (history_.size() >= history_size)
        history_.pop_back();
    history_.push_front({animation, mode, 0});
    current_set_ = animation.index;
    // The new set shows its start time at once.
    update(std::max(DBL_MIN, start));
    return true;
}

double model_t::transition_time(const anim_ref_t& next)
{
    D3DObject& mesh = *model_->mesh;
    double t = mesh.time;
    if (mesh.current_set >= 0 && mesh.current_period > 0)
        t = std::fmod(t, mesh.current_period);
    if (!history_.empty())
        history_.front().elapsed = t;
    if (!(t < settle_time))
        return std::min(longest_fade, 0.9 * std::min(next.length, t));
    for (const history_entry_t& entry : history_) {
        if (!(entry.elapsed >= 0.25))
            continue;
        set_end_callback(nullptr);
        set_mode(entry.mode);
        if (FAILED(mesh.SetAnimation(entry.animation.index, 0)))
            continue;
        model_->Update(entry.elapsed, nullptr);
        const double fade = 0.9 * std::min(next.length, entry.animation.length - entry.elapsed);
        return std::clamp(fade, 0.0, longest_fade);
    }
    return std::min(longest_fade, 0.9 * std::min(next.length, t));
}

bool model_t::play(std::string_view name, bool /*random*/)
{
    const anim_ref_t animation = find_model_animation(name);
    if (animation.index < 0)
        return false;
    const double fade = transition_time(animation);
    return start_model_animation(animation, D3DObject::animation_loop, nullptr, fade, DBL_MIN);
}

bool model_t::play_from(std::string_view name, double start)
{
    const anim_ref_t animation = find_model_animation(name);
    if (animation.index < 0) {
        stop();
        return false;
    }
    const double fade = transition_time(animation);
    return start_model_animation(animation, D3DObject::animation_loop, nullptr, fade,
                                 loop_start(start, animation.length));
}

bool model_t::play_times(std::string_view name, double start, std::int32_t count)
{
    const anim_ref_t animation = find_model_animation(name);
    if (animation.index < 0)
        return false;
    const double fade = transition_time(animation);
    normalize_start(start, count, animation.length);
    if (count > 0 && start < animation.length) {
        remaining_repeats_ = count;
        return start_model_animation(animation, D3DObject::animation_loop, &count_down_cycles, fade, start);
    }
    return start_model_animation(animation, D3DObject::animation_once, &stop_after_cycle, fade,
                                 next_up(animation.length));
}

void model_t::count_down_cycles(D3DObject*, const char*, void* event, std::uintptr_t holder)
{
    if (event != nullptr)
        return;
    model_t& self = *holder_of(holder);
    if (--self.remaining_repeats_ <= 0)
        self.stop();
}

void model_t::stop_after_cycle(D3DObject*, const char*, void* event, std::uintptr_t holder)
{
    if (event == nullptr)
        holder_of(holder)->stop();
}

void model_t::stop()
{
    if (!model_ || !model_->mesh)
        return;
    set_end_callback(nullptr);
    set_mode(D3DObject::animation_once);
    model_->flags &= ~CModel::animated;
    playing_ = false;
}

} // namespace orvane::puppet
