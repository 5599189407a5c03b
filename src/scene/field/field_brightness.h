#pragma once
// The field's brightness, which the field fades of the effects move (0 dark, 1 as lit): the scene
// pass of the field's frame scales the scene light and the ambient colour by it.
namespace orvane::scene {

float& field_brightness();

} // namespace orvane::scene
