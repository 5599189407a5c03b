#pragma once
// The sprite sheets of the catalogue's particles: square sheets of equal cells whose frames (four
// unless told) play once over a particle's life and hold the last.
#include "effect/toolkit/billboard_kinds.h"

#include <cstdint>

namespace efEffect {

// `columns` x `columns` cells, `frames` frames from `firstFrame`, linear, over `duration` seconds.
inline SSpriteAnim held_sheet(std::uint32_t columns, double duration, std::uint32_t firstFrame = 0,
                              std::uint32_t frames = 4)
{
    SSpriteAnim anim;
    anim.mode = 2;
    anim.duration = duration;
    anim.cellWidth = 1.0f / float(columns);
    anim.cellHeight = 1.0f / float(columns);
    anim.columns = columns;
    anim.rows = columns;
    anim.frameCount = frames;
    anim.firstFrame = firstFrame;
    anim.ease = &EaseLinear;
    return anim;
}

} // namespace efEffect
