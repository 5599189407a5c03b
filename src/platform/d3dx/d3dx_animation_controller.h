#pragma once
// ID3DXAnimationController-shaped mixer: animation sets on tracks (enable, speed, weight,
// position), timed track events (speed and weight changes, linear or eased; enable and position
// switches), callback keys answered through a handler, and the blended pose written into the
// registered frame matrices.
#include "platform/d3dx/d3dx_animation_set.h"

#include <string>
#include <vector>

enum D3DXTRANSITION_TYPE : DWORD { D3DXTRANSITION_LINEAR = 0, D3DXTRANSITION_EASEINEASEOUT = 1 };
enum D3DXPRIORITY_TYPE : DWORD { D3DXPRIORITY_LOW = 0, D3DXPRIORITY_HIGH = 1 };
using D3DXEVENTHANDLE = DWORD;

struct D3DXTRACK_DESC {
    D3DXPRIORITY_TYPE Priority;
    FLOAT Weight;
    FLOAT Speed;
    double Position;
    BOOL Enable;
};

class ID3DXAnimationCallbackHandler {
public:
    virtual HRESULT HandleCallback(UINT track, void* callback_data) = 0;

protected:
    ~ID3DXAnimationCallbackHandler() = default;
};

class ID3DXAnimationController : public IUnknown {
public:
    ID3DXAnimationController(UINT max_outputs, UINT max_sets, UINT max_tracks, UINT max_events);

    UINT GetMaxNumAnimationOutputs() const { return max_outputs_; }
    UINT GetMaxNumAnimationSets() const { return max_sets_; }
    UINT GetMaxNumTracks() const { return static_cast<UINT>(tracks_.size()); }
    UINT GetMaxNumEvents() const { return max_events_; }

    // Only the matrix form is kept: the pose of the frame `name` is written to `matrix`.
    HRESULT RegisterAnimationOutput(const char* name, D3DXMATRIX* matrix, D3DXVECTOR3* scale,
                                    D3DXQUATERNION* rotation, D3DXVECTOR3* translation);
    HRESULT RegisterAnimationSet(ID3DXAnimationSet* set);
    HRESULT UnregisterAnimationSet(ID3DXAnimationSet* set);
    UINT GetNumAnimationSets() const { return static_cast<UINT>(sets_.size()); }
    HRESULT GetAnimationSet(UINT index, ID3DXAnimationSet** set) const;
    HRESULT GetAnimationSetByName(const char* name, ID3DXAnimationSet** set) const;

    HRESULT AdvanceTime(double elapsed, ID3DXAnimationCallbackHandler* handler);
    HRESULT ResetTime();
    double GetTime() const { return time_; }

    HRESULT SetTrackAnimationSet(UINT track, ID3DXAnimationSet* set);
    HRESULT GetTrackAnimationSet(UINT track, ID3DXAnimationSet** set) const;
    HRESULT SetTrackPriority(UINT track, D3DXPRIORITY_TYPE priority);
    HRESULT SetTrackSpeed(UINT track, float speed);
    HRESULT SetTrackWeight(UINT track, float weight);
    HRESULT SetTrackPosition(UINT track, double position);
    HRESULT SetTrackEnable(UINT track, BOOL enable);
    HRESULT SetTrackDesc(UINT track, const D3DXTRACK_DESC* desc);
    HRESULT GetTrackDesc(UINT track, D3DXTRACK_DESC* desc) const;

    // Each answers the event's handle, or 0 when the track is out of range or the event table full.
    D3DXEVENTHANDLE KeyTrackSpeed(UINT track, float speed, double start, double duration,
                                  D3DXTRANSITION_TYPE transition);
    D3DXEVENTHANDLE KeyTrackWeight(UINT track, float weight, double start, double duration,
                                   D3DXTRANSITION_TYPE transition);
    D3DXEVENTHANDLE KeyTrackPosition(UINT track, double position, double start);
    D3DXEVENTHANDLE KeyTrackEnable(UINT track, BOOL enable, double start);
    HRESULT UnkeyEvent(D3DXEVENTHANDLE event);
    HRESULT UnkeyAllTrackEvents(UINT track);

    // Sets, tracks, events and time are copied; outputs are not (the copy drives other frames).
    HRESULT CloneAnimationController(UINT max_outputs, UINT max_sets, UINT max_tracks, UINT max_events,
                                     ID3DXAnimationController** out) const;

private:
    ~ID3DXAnimationController() override;

    enum class event_kind_t { speed, weight, position, enable };
    struct event_t {
        D3DXEVENTHANDLE handle;
        event_kind_t kind;
        UINT track;
        double start;
        double duration;
        D3DXTRANSITION_TYPE transition;
        double value;
        bool begun = false;
        double from = 0;
    };
    struct track_t {
        ID3DXAnimationSet* set = nullptr;
        D3DXTRACK_DESC desc{D3DXPRIORITY_LOW, 1.0f, 1.0f, 0.0, FALSE};
    };
    struct output_t {
        std::string name;
        D3DXMATRIX* matrix;
    };

    D3DXEVENTHANDLE add_event(event_t event);
    void run_events();
    void fire_callbacks(UINT track, double from, double to, ID3DXAnimationCallbackHandler* handler);
    void write_outputs();

    UINT max_outputs_;
    UINT max_sets_;
    UINT max_events_;
    std::vector<track_t> tracks_;
    std::vector<ID3DXAnimationSet*> sets_;
    std::vector<output_t> outputs_;
    std::vector<event_t> events_;
    D3DXEVENTHANDLE next_handle_ = 1;
    double time_ = 0;
};

HRESULT D3DXCreateAnimationController(UINT max_outputs, UINT max_sets, UINT max_tracks, UINT max_events,
                                      ID3DXAnimationController** out);
