#pragma once
// The extra textures a field material loads beside its mesh: the second layer, the cube map and
// the animation frames. A texture that does not load leaves its slot empty.
#include "scene/field/field_material.h"

#include <string>

namespace orvane::scene {

void load_second_layer(D3DMesh& container, DWORD material, SFieldMaterialExtend& extension);
void load_cube_map(const D3DMesh& container, SFieldMaterialExtend& extension);
// One texture for each frame slot, named after the base texture.
void load_animation_frames(const std::string& base_texture, SFieldMaterialExtend& extension);

} // namespace orvane::scene
