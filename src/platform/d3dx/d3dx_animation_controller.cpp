#include "platform/d3dx/d3dx_animation_controller.h"

#include "platform/d3dx/d3dx_quaternion.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace {

// A callback key that would fire more often than this in one advance is a runaway (a period of
// almost nothing); the rest of the laps are dropped.
constexpr double max_laps = 1024;

float eased(float t, D3DXTRANSITION_TYPE transition)
{
    return transition == D3DXTRANSITION_EASEINEASEOUT ? t * t * (3.0f - 2.0f * t) : t;
}

} // namespace

ID3DXAnimationController::ID3DXAnimationController(UINT max_outputs, UINT max_sets, UINT max_tracks,
                                                   UINT max_events)
    : max_outputs_(max_outputs), max_sets_(max_sets), max_events_(max_events), tracks_(max_tracks)
{
}

ID3DXAnimationController::~ID3DXAnimationController()
{
    for (track_t& track : tracks_)
        if (track.set)
            track.set->Release();
    for (ID3DXAnimationSet* set : sets_)
        set->Release();
}

HRESULT ID3DXAnimationController::RegisterAnimationOutput(const char* name, D3DXMATRIX* matrix, D3DXVECTOR3*,
                                                          D3DXQUATERNION*, D3DXVECTOR3*)
{
    if (!name || !matrix)
        return D3DERR_INVALIDCALL;
    for (output_t& output : outputs_)
        if (output.name == name) {
            output.matrix = matrix;
            return S_OK;
        }
    if (outputs_.size() >= max_outputs_)
        return D3DERR_INVALIDCALL;
    outputs_.push_back({name, matrix});
    return S_OK;
}

HRESULT ID3DXAnimationController::RegisterAnimationSet(ID3DXAnimationSet* set)
{
    if (!set || sets_.size() >= max_sets_ || std::find(sets_.begin(), sets_.end(), set) != sets_.end())
        return D3DERR_INVALIDCALL;
    set->AddRef();
    sets_.push_back(set);
    return S_OK;
}

HRESULT ID3DXAnimationController::UnregisterAnimationSet(ID3DXAnimationSet* set)
{
    const auto found = std::find(sets_.begin(), sets_.end(), set);
    if (found == sets_.end())
        return D3DERR_INVALIDCALL;
    sets_.erase(found);
    set->Release();
    return S_OK;
}

HRESULT ID3DXAnimationController::GetAnimationSet(UINT index, ID3DXAnimationSet** set) const
{
    if (!set)
        return D3DERR_INVALIDCALL;
    *set = nullptr;
    if (index >= sets_.size())
        return D3DERR_INVALIDCALL;
    sets_[index]->AddRef();
    *set = sets_[index];
    return S_OK;
}

HRESULT ID3DXAnimationController::GetAnimationSetByName(const char* name, ID3DXAnimationSet** set) const
{
    if (!set || !name)
        return D3DERR_INVALIDCALL;
    *set = nullptr;
    for (ID3DXAnimationSet* known : sets_)
        if (std::strcmp(known->GetName(), name) == 0) {
            known->AddRef();
            *set = known;
            return S_OK;
        }
    return D3DERR_NOTFOUND;
}

HRESULT ID3DXAnimationController::AdvanceTime(double elapsed, ID3DXAnimationCallbackHandler* handler)
{
    time_ += elapsed;
    run_events();
    for (UINT i = 0; i < tracks_.size(); ++i) {
        track_t& track = tracks_[i];
        if (!track.desc.Enable || !track.set)
            continue;
        const double from = track.desc.Position;
        track.desc.Position += elapsed * track.desc.Speed;
        if (handler)
            fire_callbacks(i, from, track.desc.Position, handler);
    }
    write_outputs();
    return S_OK;
}

HRESULT ID3DXAnimationController::ResetTime()
{
    // Pending events move with the clock, as they are keyed in global time.
    for (event_t& event : events_)
        event.start -= time_;
    time_ = 0;
    return S_OK;
}

void ID3DXAnimationController::run_events()
{
    for (std::size_t i = 0; i < events_.size();) {
        event_t& event = events_[i];
        if (event.start > time_ || event.track >= tracks_.size()) {
            ++i;
            continue;
        }
        D3DXTRACK_DESC& desc = tracks_[event.track].desc;
        bool done = true;
        if (event.kind == event_kind_t::speed || event.kind == event_kind_t::weight) {
            float& field = event.kind == event_kind_t::speed ? desc.Speed : desc.Weight;
            if (!event.begun) {
                event.from = field;
                event.begun = true;
            }
            const double progress = event.duration > 0 ? (time_ - event.start) / event.duration : 1.0;
            if (progress < 1.0) {
                const float t = eased(static_cast<float>(progress), event.transition);
                field = static_cast<float>(event.from + (event.value - event.from) * t);
                done = false;
            } else {
                field = static_cast<float>(event.value);
            }
        } else if (event.kind == event_kind_t::position) {
            desc.Position = event.value;
        } else {
            desc.Enable = event.value != 0 ? TRUE : FALSE;
        }
        if (done)
            events_.erase(events_.begin() + static_cast<std::ptrdiff_t>(i));
        else
            ++i;
    }
}

void ID3DXAnimationController::fire_callbacks(UINT track, double from, double to,
                                              ID3DXAnimationCallbackHandler* handler)
{
    ID3DXAnimationSet* set = tracks_[track].set;
    const UINT count = set->GetNumCallbackKeys();
    if (count == 0 || !(to > from))
        return;
    std::vector<D3DXKEY_CALLBACK> keys(count);
    set->GetCallbackKeys(keys.data());
    const double period = set->GetPeriod();
    const double ticks = set->GetSourceTicksPerSecond();
    const D3DXPLAYBACK_TYPE playback = set->GetPlaybackType();
    if (playback == D3DXPLAY_ONCE || period <= 0) {
        for (const D3DXKEY_CALLBACK& key : keys)
            if (const double at = key.Time / ticks; at > from && at <= to)
                handler->HandleCallback(track, key.pCallbackData);
        return;
    }
    // Looping sets fire a key on every lap; ping-pong laps are two periods, the way back mirrored.
    const double lap = playback == D3DXPLAY_PINGPONG ? 2 * period : period;
    const double first = std::floor(from / lap);
    const double last = std::min(std::floor(to / lap), first + max_laps);
    for (double n = first; n <= last; ++n) {
        for (const D3DXKEY_CALLBACK& key : keys) {
            const double times[2] = {key.Time / ticks, 2 * period - key.Time / ticks};
            for (int pass = 0; pass < (playback == D3DXPLAY_PINGPONG ? 2 : 1); ++pass)
                if (const double at = n * lap + times[pass]; at > from && at <= to)
                    handler->HandleCallback(track, key.pCallbackData);
        }
    }
}

void ID3DXAnimationController::write_outputs()
{
    for (const output_t& output : outputs_) {
        float total = 0.0f;
        D3DXVECTOR3 scale(0, 0, 0);
        D3DXVECTOR3 translation(0, 0, 0);
        D3DXQUATERNION rotation(0, 0, 0, 0);
        bool first = true;
        D3DXQUATERNION reference;
        for (const track_t& track : tracks_) {
            if (!track.desc.Enable || !track.set || track.desc.Weight <= 0.0f)
                continue;
            UINT index;
            if (FAILED(track.set->GetAnimationIndexByName(output.name.c_str(), &index)))
                continue;
            D3DXVECTOR3 s, t;
            D3DXQUATERNION r;
            track.set->GetSRT(track.set->GetPeriodicPosition(track.desc.Position), index, &s, &r, &t);
            const float w = track.desc.Weight;
            if (first) {
                reference = r;
                first = false;
            }
            // Blend on one hemisphere: q and -q are the same turn.
            const float side =
                reference.x * r.x + reference.y * r.y + reference.z * r.z + reference.w * r.w < 0 ? -w : w;
            scale += s * w;
            translation += t * w;
            rotation = {rotation.x + r.x * side, rotation.y + r.y * side, rotation.z + r.z * side,
                        rotation.w + r.w * side};
            total += w;
        }
        if (total <= 0.0f)
            continue;
        scale = scale / total;
        translation = translation / total;
        D3DXQuaternionNormalize(&rotation, &rotation);
        D3DXMatrixTransformationSRT(output.matrix, &scale, &rotation, &translation);
    }
}

HRESULT ID3DXAnimationController::SetTrackAnimationSet(UINT track, ID3DXAnimationSet* set)
{
    if (track >= tracks_.size())
        return D3DERR_INVALIDCALL;
    if (set)
        set->AddRef();
    if (tracks_[track].set)
        tracks_[track].set->Release();
    tracks_[track].set = set;
    return S_OK;
}

HRESULT ID3DXAnimationController::GetTrackAnimationSet(UINT track, ID3DXAnimationSet** set) const
{
    if (!set)
        return D3DERR_INVALIDCALL;
    *set = nullptr;
    if (track >= tracks_.size() || !tracks_[track].set)
        return D3DERR_INVALIDCALL;
    tracks_[track].set->AddRef();
    *set = tracks_[track].set;
    return S_OK;
}

#define TRACK_SETTER(Name, Type, field)                                                                      \
    HRESULT ID3DXAnimationController::Name(UINT track, Type value)                                          \
    {                                                                                                        \
        if (track >= tracks_.size())                                                                         \
            return D3DERR_INVALIDCALL;                                                                       \
        tracks_[track].desc.field = value;                                                                   \
        return S_OK;                                                                                         \
    }
TRACK_SETTER(SetTrackPriority, D3DXPRIORITY_TYPE, Priority)
TRACK_SETTER(SetTrackSpeed, float, Speed)
TRACK_SETTER(SetTrackWeight, float, Weight)
TRACK_SETTER(SetTrackPosition, double, Position)
TRACK_SETTER(SetTrackEnable, BOOL, Enable)
#undef TRACK_SETTER

HRESULT ID3DXAnimationController::SetTrackDesc(UINT track, const D3DXTRACK_DESC* desc)
{
    if (track >= tracks_.size() || !desc)
        return D3DERR_INVALIDCALL;
    tracks_[track].desc = *desc;
    return S_OK;
}

HRESULT ID3DXAnimationController::GetTrackDesc(UINT track, D3DXTRACK_DESC* desc) const
{
    if (track >= tracks_.size() || !desc)
        return D3DERR_INVALIDCALL;
    *desc = tracks_[track].desc;
    return S_OK;
}

D3DXEVENTHANDLE ID3DXAnimationController::add_event(event_t event)
{
    if (event.track >= tracks_.size() || events_.size() >= max_events_)
        return 0;
    event.handle = next_handle_++;
    if (next_handle_ == 0)
        next_handle_ = 1;
    events_.push_back(event);
    return event.handle;
}

D3DXEVENTHANDLE ID3DXAnimationController::KeyTrackSpeed(UINT track, float speed, double start, double duration,
                                                         D3DXTRANSITION_TYPE transition)
{
    return add_event({0, event_kind_t::speed, track, start, duration, transition, speed});
}

D3DXEVENTHANDLE ID3DXAnimationController::KeyTrackWeight(UINT track, float weight, double start, double duration,
                                                          D3DXTRANSITION_TYPE transition)
{
    return add_event({0, event_kind_t::weight, track, start, duration, transition, weight});
}

D3DXEVENTHANDLE ID3DXAnimationController::KeyTrackPosition(UINT track, double position, double start)
{
    return add_event({0, event_kind_t::position, track, start, 0, D3DXTRANSITION_LINEAR, position});
}

D3DXEVENTHANDLE ID3DXAnimationController::KeyTrackEnable(UINT track, BOOL enable, double start)
{
    return add_event({0, event_kind_t::enable, track, start, 0, D3DXTRANSITION_LINEAR, enable ? 1.0 : 0.0});
}

HRESULT ID3DXAnimationController::UnkeyEvent(D3DXEVENTHANDLE handle)
{
    const auto found =
        std::find_if(events_.begin(), events_.end(), [handle](const event_t& e) { return e.handle == handle; });
    if (found == events_.end())
        return D3DERR_INVALIDCALL;
    events_.erase(found);
    return S_OK;
}

HRESULT ID3DXAnimationController::UnkeyAllTrackEvents(UINT track)
{
    if (track >= tracks_.size())
        return D3DERR_INVALIDCALL;
    std::erase_if(events_, [track](const event_t& e) { return e.track == track; });
    return S_OK;
}

HRESULT ID3DXAnimationController::CloneAnimationController(UINT max_outputs, UINT max_sets, UINT max_tracks,
                                                           UINT max_events, ID3DXAnimationController** out) const
{
    if (!out)
        return D3DERR_INVALIDCALL;
    *out = nullptr;
    if (max_sets < sets_.size() || max_events < events_.size())
        return D3DERR_INVALIDCALL;
    auto* copy = new ID3DXAnimationController(max_outputs, max_sets, max_tracks, max_events);
    for (ID3DXAnimationSet* set : sets_)
        copy->RegisterAnimationSet(set);
    for (UINT i = 0; i < std::min<std::size_t>(max_tracks, tracks_.size()); ++i) {
        copy->SetTrackAnimationSet(i, tracks_[i].set);
        copy->tracks_[i].desc = tracks_[i].desc;
    }
    for (const event_t& event : events_)
        if (event.track < max_tracks)
            copy->events_.push_back(event);
    copy->next_handle_ = next_handle_;
    copy->time_ = time_;
    *out = copy;
    return S_OK;
}

HRESULT D3DXCreateAnimationController(UINT max_outputs, UINT max_sets, UINT max_tracks, UINT max_events,
                                      ID3DXAnimationController** out)
{
    if (!out)
        return D3DERR_INVALIDCALL;
    *out = nullptr;
    if (max_tracks == 0)
        return D3DERR_INVALIDCALL;
    *out = new ID3DXAnimationController(max_outputs, max_sets, max_tracks, max_events);
    return S_OK;
}
