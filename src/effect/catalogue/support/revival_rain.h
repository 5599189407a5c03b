#pragma once
// The opening the revival and the fortune share: two light pillars that open downwards from a
// point above the unit with their textures scrolling in opposite directions, and the flickering
// crosses that rain down around it.
#include "effect/toolkit/billboard.h"

#include <cstdint>

namespace efEffect {

struct revival_pillars_t {
    D3DXVECTOR3 anchor;
    // Half widths at the start and the end; the end height is negative (it grows downwards).
    float width;
    D3DXVECTOR2 endSize;
    std::uint32_t colour;
    // When set, the colour the pillars turn to over their life.
    bool turns;
    std::uint32_t endColour;
    double lifetime;
};

void spawn_revival_pillars(const revival_pillars_t& pillars);

struct revival_cross_t {
    D3DXVECTOR3 centre;
    // The cross's size is (0.15 + 0.15 u) times this.
    float size;
    // The radius is outer - span u.
    float outer;
    float span;
    // The start is (5 + u) times this above the centre, and it falls by (5 + u) times it.
    float drop;
    std::uint32_t colour;
    // When set, the cross's red, green and blue are drawn between these two (0..1 each, they may
    // reach beyond 1) after its turn, with the colour's alpha.
    const D3DXVECTOR4* mixFrom = nullptr;
    const D3DXVECTOR4* mixTo = nullptr;
};

// One falling cross. Draws: the lifetime, the size, the turn, the mix (when set), the angle, the radius, the start
// height, the fall, the turn's reach, its sense and the flicker's alpha.
void spawn_revival_cross(const revival_cross_t& cross);

} // namespace efEffect
