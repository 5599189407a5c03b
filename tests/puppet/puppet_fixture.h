#pragma once
// Sprite holders on the null device: the sample game's unit sprites (their textures plain
// 64 x 64 ones), a camera looking at the origin, and a node that answers the holders' questions.
#include "d3d_app_fixture.h"
#include "puppet_node.h"
#include "scene/puppet/sprite_holder.h"
#include "sprite_file_builder.h"

#include <memory>
#include <string>

namespace orvane::test {

class puppet_sprite_test : public d3d_app_test {
protected:
    void SetUp() override;

    // The sprite of the sample's sprite folder's source `name` (".sprite").
    std::unique_ptr<scene::ISprite> sample_sprite(const std::string& name);
    std::unique_ptr<scene::ISprite> built_sprite(const sprite_file_builder& file);
    std::unique_ptr<puppet::sprite_t> sample_holder(const std::string& name, std::int32_t scheme = 1);

    // Placed at the origin, full size, opaque, on no ground.
    static void place(puppet::holder_t& holder, std::uint32_t colour = 0xFFFFFFFF,
                      const render::params_t* params = nullptr);
    static render::params_t pass(std::int32_t number);

    puppet_node_t node;
};

} // namespace orvane::test
