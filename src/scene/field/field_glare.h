#pragma once
// The glare composite of a field frame: the scene target shrunk into the glare target, then the
// scene and the glare streaks added over it into the caller's target.
#include "core/field_setting.h"
#include "platform/d3d9/d3d9_types.h"

class D3DTexture;

namespace orvane::scene {

// Composes "SCENE" (and "GLARE" when it exists) of the shared render state into the target
// (null: the back buffer) over the frame rectangle; nothing without "SCENE".
void ComposeFieldGlare(D3DTexture* target, const RECT& frame, const core::SFieldSetting* setting);

} // namespace orvane::scene
