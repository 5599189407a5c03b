#pragma once
// Puts the sprites behind the sprite port of the layers above and lets every frame advance them.

namespace orvane::scene {

void install_sprites();

} // namespace orvane::scene
