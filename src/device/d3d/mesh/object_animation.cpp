// Animation of mesh objects: fixed-step advancing, cross-fades between two tracks, callback keys
// built from the event tables and answered here.
#include "device/d3d/mesh/d3dobject.h"

#include "device/sound/direct_sound.h"
#include "foundation/log/error_text.h"
#include "foundation/log/log.h"

#include <cmath>

using namespace orvane::d3d;

namespace {

constexpr double step = 1.0 / 30.0;

const char* name_or_default(const std::string& name) { return name.empty() ? "(no name)" : name.c_str(); }

// The set's callback keys: one per event of its table, and one a step before its end.
HRESULT rebuild_with_keys(D3DObject& object, ID3DXAnimationSet* set, ID3DXAnimationSet** out)
{
    const double ticks = set->GetSourceTicksPerSecond();
    D3DXPLAYBACK_TYPE playback = set->GetPlaybackType();
    std::vector<D3DXKEY_CALLBACK> keys;
    if (object.events) {
        if (const auto table = object.events->find(set->GetName()); table != object.events->end()) {
            for (object_event_t& event : table->second->events)
                keys.push_back({static_cast<float>(event.time), &event.object});
            playback = static_cast<D3DXPLAYBACK_TYPE>(table->second->playback);
        }
    }
    keys.push_back({static_cast<float>(ticks * set->GetPeriod() - ticks * step), nullptr});
    return D3DXCreateCompressedAnimationSet(set->GetName(), ticks, playback, set, static_cast<UINT>(keys.size()),
                                            keys.data(), out);
}

} // namespace

LONG D3DObject::AdvanceAnimation(double elapsed)
{
    if (!controller)
        return 0;
    time += elapsed;
    const double remainder = std::fmod(elapsed, step);
    const auto steps = static_cast<long long>((elapsed - remainder) / step);
    for (long long i = 0; i < steps; ++i)
        controller->AdvanceTime(step, handler.get());
    controller->AdvanceTime(remainder, handler.get());
    return 0;
}

HRESULT D3DObject::SetAnimation(int index, double blend)
{
    HRESULT result = controller ? S_OK : E_FAIL;
    const DWORD next = 1 - track;
    ID3DXAnimationSet* set = nullptr;
    double period = 0;
    if (SUCCEEDED(result))
        result = controller->GetAnimationSet(static_cast<UINT>(index), &set);
    if (SUCCEEDED(result)) {
        const double now = controller->GetTime();
        controller->SetTrackAnimationSet(next, set);
        period = set->GetPeriod();
        blend = std::min(period, blend);
        if (current_set == -1)
            blend = 0;
        controller->UnkeyAllTrackEvents(track);
        controller->UnkeyAllTrackEvents(next);
        if (blend <= 0) {
            controller->SetTrackEnable(track, FALSE);
            controller->SetTrackSpeed(track, 0);
            controller->SetTrackWeight(track, 0);
            controller->SetTrackEnable(next, TRUE);
            controller->SetTrackPosition(next, 0);
            controller->SetTrackSpeed(next, 1);
            controller->SetTrackWeight(next, 1);
        } else {
            D3DXTRACK_DESC desc;
            if (SUCCEEDED(controller->GetTrackDesc(track, &desc))) {
                ID3DXAnimationSet* old = nullptr;
                if (SUCCEEDED(controller->GetAnimationSet(static_cast<UINT>(current_set), &old))) {
                    // The old animation holds its last pose instead of wrapping round.
                    const double q = old->GetPeriod();
                    if (desc.Position >= q)
                        controller->SetTrackPosition(track, std::max(0.0, std::nextafter(q, 0.0)));
                    old->Release();
                }
                if (!desc.Enable)
                    controller->SetTrackEnable(track, TRUE);
            }
            controller->SetTrackSpeed(track, 0);
            const bool keyed = controller->KeyTrackEnable(track, FALSE, now + blend) != 0 &&
                               controller->KeyTrackWeight(track, 0, now, blend, D3DXTRANSITION_LINEAR) != 0;
            controller->SetTrackEnable(next, TRUE);
            controller->SetTrackPosition(next, 0);
            controller->SetTrackSpeed(next, 1);
            if (!keyed || controller->KeyTrackWeight(next, 1, now, blend, D3DXTRANSITION_LINEAR) == 0)
                result = E_FAIL;
        }
        set->Release();
    }
    if (FAILED(result)) {
        orvane::log_printf("%s: %s \"%s:%d\"", "D3DObject::SetAnimation", orvane::hresult_text(result),
                           name_or_default(name), index);
        return result;
    }
    current_set = index;
    current_period = period;
    time = 0;
    track_active[track] = 0;
    track_active[next] = 1;
    flags |= advance_always;
    track = next;
    return S_OK;
}

HRESULT D3DObject::AssignEvent()
{
    if (!controller) {
        orvane::log_printf("%s: %s", "D3DObject::AssignEvent", orvane::hresult_text(E_FAIL));
        return E_FAIL;
    }
    const UINT count = controller->GetNumAnimationSets();
    std::vector<ID3DXAnimationSet*> old_sets(count, nullptr);
    std::vector<ID3DXAnimationSet*> new_sets(count, nullptr);
    HRESULT result = S_OK;
    for (UINT i = 0; i < count && SUCCEEDED(result); ++i) {
        result = controller->GetAnimationSet(i, &old_sets[i]);
        if (SUCCEEDED(result))
            result = rebuild_with_keys(*this, old_sets[i], &new_sets[i]);
    }
    // Unregistering each set and registering its replacement in index order keeps the order.
    for (UINT i = 0; i < count && SUCCEEDED(result); ++i) {
        controller->UnregisterAnimationSet(old_sets[i]);
        controller->RegisterAnimationSet(new_sets[i]);
    }
    for (UINT i = 0; i < count; ++i) {
        if (old_sets[i])
            old_sets[i]->Release();
        if (new_sets[i])
            new_sets[i]->Release();
    }
    if (FAILED(result)) {
        orvane::log_printf("%s: %s", "D3DObject::AssignEvent", orvane::hresult_text(result));
        return result;
    }
    flags |= sets_compressed | advance_always;
    time = 0;
    controller->ResetTime();
    if (!handler)
        handler = std::make_unique<D3DObjectHandler>(this);
    fill_set_names();
    return S_OK;
}

HRESULT D3DObjectHandler::HandleCallback(UINT track, void* data) { return owner_->HandleEvent(track, data); }

HRESULT D3DObject::HandleEvent(UINT event_track, void* data)
{
    if (event_track > 1 || !track_active[event_track])
        return S_OK; // a faded-out track
    ID3DXAnimationSet* set = nullptr;
    if (FAILED(controller->GetTrackAnimationSet(event_track, &set)))
        return S_OK;
    const std::string set_name = set->GetName();
    set->Release();
    if (!data) {
        // The end key: a set played once stops on its last pose.
        bool stop = false;
        if (events) {
            const auto table = events->find(set_name);
            stop = table != events->end() && table->second->playback == D3DXPLAY_ONCE;
        } else {
            stop = (flags & animation_mode_mask) == animation_once;
        }
        if (stop) {
            controller->SetTrackEnable(track, TRUE);
            controller->SetTrackPosition(track, current_period);
            controller->SetTrackSpeed(track, 1);
            controller->SetTrackWeight(track, 1);
            if (const HRESULT result = controller->SetTrackEnable(track, FALSE); FAILED(result))
                orvane::log_printf("%s: %s", "D3DObject::ResetAnimation", orvane::hresult_text(result));
            track_active[track] = 0;
        }
    }
    if (event_track != track)
        track_active[event_track] = 0;
    const auto* event = static_cast<const object_event_t*>(data);
    if (data && data != reinterpret_cast<void*>(1) && event->object == 0 && event->sound)
        event->sound->Play(false);
    else if (event_callback)
        event_callback(this, set_name.c_str(), data, event_user);
    return S_OK;
}

int D3DObject::FindAnimation(const char* set_name) const
{
    if (!set_name)
        return -1;
    const auto found = set_names.find(set_name_key(set_name));
    return found == set_names.end() ? -1 : static_cast<int>(found->second);
}

double D3DObject::GetAnimationPeriod(int index) const
{
    if (index < 0)
        return current_period;
    ID3DXAnimationSet* set = nullptr;
    if (!controller || FAILED(controller->GetAnimationSet(static_cast<UINT>(index), &set)))
        return -1;
    const double period = set->GetPeriod();
    set->Release();
    return period;
}
