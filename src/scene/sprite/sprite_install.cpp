#include "scene/sprite/sprite_install.h"

#include "app/frame/frame_overlays.h"
#include "scene/sprite/sprite.h"

namespace orvane::scene {

namespace {

class sprite_folder_port_t : public core::sprite_port_t {
public:
    core::sprite_ptr create(const std::string& name) override { return ISprite::Create(name); }
};

} // namespace

void install_sprites()
{
    static sprite_folder_port_t port;
    core::install_sprite_port(&port);
    app::overlay_layers().advance_sprites = ISprite::UpdateAll;
    app::overlay_layers().release_sprite_textures = ISprite::ReleaseAllTextures;
}

} // namespace orvane::scene
