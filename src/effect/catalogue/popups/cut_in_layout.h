#pragma once
// What a cut-in's picture number decides before anything is drawn: the image names, where the
// pictures sit on the 1280 x 720 design, and for the two animated pictures the directions they
// enter and leave by and the keys of their sweep.
#include "effect/toolkit/easing.h"
#include "platform/d3dx/d3dx_math.h"

#include <cstdint>
#include <string>
#include <vector>

namespace efEffect {

// "effect\cutin<number><letter>" with the letter 'a' + letter: two digits at least below 100,
// three below 1000, four from there. Any number gives a name, however wide.
std::string cut_in_lettered_name(std::int32_t picture, std::int32_t letter);
// The first picture's name: lettered, or "effect\cut<number>" (three digits at least) for a
// negative letter.
std::string cut_in_picture_name(std::int32_t picture, std::int32_t letter);

// Offsets in design pixels from the screen centre (x right, y down); entry and exit are unit
// screen directions, zero for a still picture.
struct cut_in_layout_t {
    bool animated = false;
    D3DXVECTOR2 first{0, 0};
    D3DXVECTOR2 second{0, 0};
    D3DXVECTOR3 entry{0, 0, 0};
    D3DXVECTOR3 exit{0, 0, 0};
};

cut_in_layout_t cut_in_layout(std::int32_t picture, bool withSecond);

// The segments of the animated sweep: each has a duration and a curve (null: it holds its first
// key); the keys are the values at the segment boundaries, one more than the segments.
struct cut_in_sweep_t {
    std::vector<double> durations;
    std::vector<EaseFunction> curves;
    std::vector<D3DXVECTOR3> firstKeys;
    std::vector<D3DXVECTOR3> secondKeys;
    std::vector<float> flashKeys;
};

// Enter, drift, leave and hold; `diagonal` is the viewport's diagonal in pixels and the hold lasts
// until the last after-image has caught up (`holdSeconds`).
cut_in_sweep_t cut_in_sweep(const cut_in_layout_t& layout, float diagonal, double holdSeconds);

} // namespace efEffect
