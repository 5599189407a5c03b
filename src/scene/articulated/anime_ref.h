#pragma once
#include "scene/articulated/ss_types.h"

namespace orvane::articulated {

// One animation of one pack of a project the character keeps alive.
struct SAnimeRef {
    const SsAnimePack* pack = nullptr;
    const SsAnimation* animation = nullptr;
    bool valid() const { return pack && animation; }
};

// What a frame evaluation needs of the playback: the animation and the frame shown.
struct SPlayback {
    SAnimeRef anime;
    std::int32_t frame = 0;
};

} // namespace orvane::articulated
