#pragma once
// The device's fog state captured into a record, so that pre-transformed vertices can carry
// their fog factor themselves.
#include "core/layer3d_ports.h"

using EffectFog = orvane::core::effect_fog_t;

// Fills the record from the device; true when fog is on and every fog value was read. Any
// failing read answers false with fog off.
bool CaptureEffectFog(EffectFog& fog);
