#pragma once
// A trail beam that only its effect runs: kept out of the registry (the effect ages and draws it),
// with two glowing head sprites ("shine_00", then "ball_02") at its newest point.
#include "effect/lightning/beam.h"

#include <cstdint>
#include <memory>

namespace efEffect {

struct headed_trail_t {
    // Where the head sprites start.
    D3DXVECTOR3 start;
    float width;
    // Spent points fade (true) or the ribbon narrows.
    bool fadeAlpha;
    double pointLifetime;
    const char* strip;
    float uLeft;
    float uRight;
    // Half size, colour and lifetime of each head sprite.
    float headSize;
    std::uint32_t headColour;
    double headLifetime;
};

// Colour 0x96FFFFFF, scrolling at -20 a second, no depth test; owner-held and unregistered.
std::unique_ptr<CEffectBeam> make_headed_trail(const headed_trail_t& trail);

// Every point spent and no head sprite left.
bool headed_trail_finished(const CEffectBeam& trail);

} // namespace efEffect
