#pragma once
// Turns a field's settings into device state: the camera's view, the lights with the field's
// brightness, the ambient light and the fog.
#include "core/field_setting.h"

// The view from the field's current camera. The look-at point is the camera's point plus its
// offset, shaken on each axis by up to the shake amplitude (drawn from the program's generator).
void ApplyFieldCamera(const orvane::core::SFieldSetting& setting);
// Lighting on when any light is enabled (off, and nothing else, when none is); every enabled
// light set with its colours scaled by the brightness, every light's enable state set.
void ApplyFieldLights(const orvane::core::SFieldSetting& setting);

namespace orvane::core {

// The ambient colour (scaled by the brightness) and the fog states: linear vertex fog (table
// fog when the device refuses it), its colour, range fog, and start and end moved with the
// camera distance beyond the follow distance.
void apply_field_ambient_and_fog(const SFieldSetting& setting);
// Each half of it on its own.
void apply_field_ambient(const SFieldSetting& setting);
void apply_field_fog(const SFieldSetting& setting);

} // namespace orvane::core
