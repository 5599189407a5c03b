#include "puppet_fixture.h"

#include "device/d3d/resources/d3d_texture.h"
#include "sprites/sprite_source.h"

#include <fstream>
#include <limits>
#include <numbers>
#include <sstream>

namespace orvane::test {

namespace {

std::unique_ptr<scene::ISprite> sprite_of_bytes(const std::vector<std::uint8_t>& bytes)
{
    auto* data = new scene::sprite_data_t();
    const scene::sprite_loaders_t loaders{[](const std::string&) {
                                              D3DTexture* texture = nullptr;
                                              EXPECT_EQ(D3D_CreateTexture(&texture, 64, 64, 0, D3DFMT_A8R8G8B8,
                                                                          D3DPOOL_MANAGED),
                                                        S_OK);
                                              return texture;
                                          },
                                          nullptr};
    EXPECT_TRUE(scene::read_sprite_file(bytes, "t.spr", loaders, *data));
    auto sprite = std::make_unique<scene::ISprite>();
    sprite->Bind(data);
    --data->refcount; // made with one reference, which the binding took over
    return sprite;
}

} // namespace

void puppet_sprite_test::SetUp()
{
    d3d_app_test::SetUp();
    const D3DVIEWPORT9 full{0, 0, 640, 480, 0, 1};
    ASSERT_EQ(D3D_SetViewport(&full), S_OK);
    D3DXMATRIX identity;
    D3DXMatrixIdentity(&identity);
    ASSERT_EQ(D3D_SetTransform(D3DTS_WORLD, &identity), S_OK);
    ASSERT_EQ(D3D_SetPerspective(std::numbers::pi_v<float> / 2, 640.0f / 480.0f, 1.0f, 100.0f), S_OK);
    ASSERT_EQ(D3D_SetCamera(D3DXVECTOR3(0, 0, -10), D3DXVECTOR3(0, 0, 0), D3DXVECTOR3(0, 1, 0)), S_OK);
}

std::unique_ptr<scene::ISprite> puppet_sprite_test::sample_sprite(const std::string& name)
{
    const std::string path = ORVANE_SAMPLE_DATA "/game01/sprite/" + name + ".sprite";
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return sprite_of_bytes(tools::sprite_file_from_text(text.str(), path));
}

std::unique_ptr<scene::ISprite> puppet_sprite_test::built_sprite(const sprite_file_builder& file)
{
    const std::string bytes = file.bytes();
    return sprite_of_bytes({bytes.begin(), bytes.end()});
}

std::unique_ptr<puppet::sprite_t> puppet_sprite_test::sample_holder(const std::string& name, std::int32_t scheme)
{
    auto sprite = sample_sprite(name);
    sprite->flags &= ~scene::ISprite::play_visible;
    return std::make_unique<puppet::sprite_t>(scheme, std::move(sprite));
}

void puppet_sprite_test::place(puppet::holder_t& holder, std::uint32_t colour, const render::params_t* params)
{
    const float position[3] = {0, 0, 0};
    const float scale[2] = {1, 1};
    const float extra[3] = {0, 0, std::numeric_limits<float>::quiet_NaN()};
    holder.place(params, position, scale, extra, colour);
}

render::params_t puppet_sprite_test::pass(std::int32_t number)
{
    render::params_t params;
    params.pass = number;
    return params;
}

} // namespace orvane::test
