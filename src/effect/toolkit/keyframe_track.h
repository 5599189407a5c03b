#pragma once
// Keyframe tracks: keys of 13 floats (and a word carried along) sampled at a normalised time.
#include <array>
#include <cstdint>
#include <vector>

struct EffectCameraKey {
    // In the camera work: target x, y, z; three further floats; up x, y, z; yaw; pitch; one
    // further float; distance.
    std::array<float, 13> values{};
    std::uint32_t word = 0;

    // Each keeps this key's word.
    EffectCameraKey operator*(float s) const;
    EffectCameraKey operator+(const EffectCameraKey& other) const;
    EffectCameraKey operator-(const EffectCameraKey& other) const;
};

struct SKeyTrack {
    std::vector<EffectCameraKey> keys;
    // Kept with the track and emptied with it; the sampler does not read it.
    std::vector<EffectCameraKey> extra;
    // Seconds; 0: the track is not timed.
    double total = 0.0;
    // The normalised start of each key, ascending in 0 to 1.
    std::vector<double> times;

    void clear();
};

// The key at t (0 to 1) between the keys around it; an empty track leaves `out` as it is.
EffectCameraKey& SampleTrack(const SKeyTrack& track, EffectCameraKey& out, double t);
