#pragma once
// Keyframed animation sets as D3DX keeps them: per animated frame ("animation", named like the
// frame) scale, rotation and translation keys in source ticks, a playback type and callback keys.
// Matrix keys are decomposed into the three kinds when the set is built.
#include "platform/d3d9/resources.h"
#include "platform/d3dx/d3dx_math.h"

#include <string>
#include <vector>

enum D3DXPLAYBACK_TYPE : DWORD { D3DXPLAY_LOOP = 0, D3DXPLAY_ONCE = 1, D3DXPLAY_PINGPONG = 2 };

struct D3DXKEY_VECTOR3 {
    FLOAT Time;
    D3DXVECTOR3 Value;
};

struct D3DXKEY_QUATERNION {
    FLOAT Time;
    D3DXQUATERNION Value;
};

struct D3DXKEY_CALLBACK {
    FLOAT Time;
    void* pCallbackData;
};

namespace orvane::platform::d3dx {

struct animation_keys_t {
    std::string name; // the frame it drives
    std::vector<D3DXKEY_VECTOR3> scale;
    std::vector<D3DXKEY_QUATERNION> rotation;
    std::vector<D3DXKEY_VECTOR3> translation;
};

} // namespace orvane::platform::d3dx

class ID3DXKeyframedAnimationSet : public IUnknown {
public:
    // Keys must be in time order within each list; callback keys likewise.
    ID3DXKeyframedAnimationSet(std::string name, double ticks_per_second, D3DXPLAYBACK_TYPE playback,
                               std::vector<orvane::platform::d3dx::animation_keys_t> animations,
                               std::vector<D3DXKEY_CALLBACK> callbacks);

    const char* GetName() const { return name_.c_str(); }
    // Seconds from the first to the last key of any animation.
    double GetPeriod() const { return period_; }
    // A track position mapped into the set by its playback type.
    double GetPeriodicPosition(double position) const;
    UINT GetNumAnimations() const { return static_cast<UINT>(animations_.size()); }
    HRESULT GetAnimationNameByIndex(UINT index, const char** name) const;
    HRESULT GetAnimationIndexByName(const char* name, UINT* index) const;
    // The pose of one animation at a periodic position (seconds).
    HRESULT GetSRT(double periodic_position, UINT animation, D3DXVECTOR3* scale, D3DXQUATERNION* rotation,
                   D3DXVECTOR3* translation) const;
    D3DXPLAYBACK_TYPE GetPlaybackType() const { return playback_; }
    double GetSourceTicksPerSecond() const { return ticks_per_second_; }
    UINT GetNumCallbackKeys() const { return static_cast<UINT>(callbacks_.size()); }
    HRESULT GetCallbackKeys(D3DXKEY_CALLBACK* keys) const;

    const std::vector<orvane::platform::d3dx::animation_keys_t>& animations() const { return animations_; }

private:
    ~ID3DXKeyframedAnimationSet() override = default;

    std::string name_;
    double ticks_per_second_;
    D3DXPLAYBACK_TYPE playback_;
    std::vector<orvane::platform::d3dx::animation_keys_t> animations_;
    std::vector<D3DXKEY_CALLBACK> callbacks_;
    double period_ = 0;
};

// The program's "compressed" sets keep the keys as they are (lossless): a new set with the keys
// of `source`, the given playback type and callback keys.
HRESULT D3DXCreateCompressedAnimationSet(const char* name, double ticks_per_second, D3DXPLAYBACK_TYPE playback,
                                         const ID3DXKeyframedAnimationSet* source, UINT callback_count,
                                         const D3DXKEY_CALLBACK* callbacks, ID3DXKeyframedAnimationSet** out);

using ID3DXAnimationSet = ID3DXKeyframedAnimationSet;
