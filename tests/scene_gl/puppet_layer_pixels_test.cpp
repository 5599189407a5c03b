// Puppets of the three kinds drawn by the 3D layer's pass on the GL device, with the layer's
// field camera over a floor: a sprite, a character and a model puppet in depth order with
// their blob shadows, a model puppet drawn inverted while asked, and a blob shadow darkening the
// floor under a puppet.
#include "core/core.h"
#include "core/has_3d.h"
#include "foundation/files/path_table.h"
#include "foundation/types/pre_shared.h"
#include "meshes/mesh_source.h"
#include "scene/articulated/project_cache.h"
#include "scene/field/field_frame.h"
#include "scene/field/field_map.h"
#include "scene/field/field_scene_port.h"
#include "scene/field/model.h"
#include "scene/puppet/puppet.h"

#include "../device/d3d_gl/gl_app_fixture.h"
#include "../puppet/store_fixture.h"
#include "../scene/articulated_files.h"
#include "../scene/sprite_file_builder.h"
#include "device/d3d/mesh/skinning_pool.h"

#include <filesystem>
#include <vector>

namespace orvane::test {
namespace {

using puppet::puppet_t;

// The field frame over the layer's screen, as the game's scene port draws it.
struct drawing_field_port_t final : scene::field_scene_port_t {
    drawing_field_port_t() { core::install_scene_port(this); }
    ~drawing_field_port_t() override { core::install_scene_port(nullptr); }
    void draw_field_map(core::field_map_t& map, const core::SFieldSetting& live, const RECT& screen) override
    {
        scene::DrawFieldMap(nullptr, &live, &screen, static_cast<scene::CFieldMap*>(&map));
    }
};

struct puppet_field_core : core::core_t, core::has_3d_t {
    explicit puppet_field_core(std::weak_ptr<core::core_t> self) : core::core_t(std::move(self), this, nullptr)
    {
        on_activate();
    }
};

constexpr const char* floor_source = "frame Top\nmesh Floor\nmaterial floor 0.5 0.5 0.5 1\n"
                                     "vertex -20 0 -20 0 1 0\nvertex -20 0 20 0 1 0\nvertex 20 0 20 0 1 0\n"
                                     "vertex 20 0 -20 0 1 0\nface 0 0 1 2\nface 0 0 2 3\n";

// A box a unit wide and two high standing on the origin, in a texture's colour.
std::string box_source()
{
    std::string source = "frame Top\nmesh Box\nmaterial box 1 1 1 1 puplayer_box.png\n";
    // Only the face the puppet turns toward the camera: a model puppet stands turned half round.
    source += "vertex 0.5 0 0.5 0 0 1 0 1\nvertex 0.5 2 0.5 0 0 1 0 0\nvertex -0.5 2 0.5 0 0 1 1 0\n"
              "vertex -0.5 0 0.5 0 0 1 1 1\nface 0 0 1 2\nface 0 0 2 3\n";
    return source;
}

constexpr const char* character_cells = R"(cellmap atlas atlas.png filter nearest
cell green 0 0 64 128
pack p
part root - type null
part body root
anime SHOW frames 1
key root HIDE 0 0
key body CELL 0 green
key body HIDE 0 0
key body POSY 0 -64
)";

class PuppetLayerPixels : public d3d_app_gl_test {
protected:
    void SetUp() override
    {
        create_device(640, 360);
        ASSERT_NE(device, nullptr);
        scene::field_render_state() = {};
        const std::filesystem::path program(program_folder());
        sprites_ = program / "sprite";
        meshes_ = program / "mesh";
        std::filesystem::create_directories(sprites_);
        std::filesystem::create_directories(meshes_);
        write_puppet_document(R"({"s": {"puplayer_sprite": {}}, "m": {"puplayer_box": {}}, "a": {}})");

        sprite_file_builder file;
        file.textures = {{"puplayer_red.png", 0}};
        file.cells.push_back({0, 1, 0, 0, 64, 128, -32, -128});
        file.animes = {{"SHOW", "s30p1"}};
        write_file_bytes(sprites_ / "puplayer_sprite.spr", file.bytes());
        write_png_from_text(sprites_ / "puplayer_red.png", "size 64 128\nfill 0 0 64 128 #ff0000ff\n");
        write_file_bytes(meshes_ / "puplayer_box.x", tools::mesh_model_from_text(box_source(), "box.mesh"));
        write_png_from_text(meshes_ / "puplayer_box.png", "size 4 4\nfill 0 0 4 4 #0000ffff\n");
        write_png_from_text(folder / "c" / "atlas.png", "size 64 128\nfill 0 0 64 128 #00ff00ff\n");
        write_parts_files(folder / "c", std::string("project c\n") + character_cells);
        // The sample game's blob picture.
        shadow_picture_ = program / "bmp" / "battle" / "shadow.png";
        write_png_from_text(shadow_picture_,
                            read_file_bytes(std::string(ORVANE_SAMPLE_DATA) + "/game00/bmp/battle/shadow.image"));
        write_file_bytes(folder / "floor.x", tools::mesh_model_from_text(floor_source, "floor.mesh"));

        mode = pre_shared::make_pre_shared<puppet_field_core>();
        const std::string floor = (folder / "floor.x").string();
        mode->load_field([&floor](core::field_work_t& work) {
            // Looking down at the origin from the front, a little above.
            work.setting.camera = graphic::raw_camera_t{{0, 1, 0, 0, 0.35f, 10}};
            work.setting.perspective = graphic::_FLDPERS{{0.7853982f, 16.0f / 9.0f, 1.0f, 100.0f}};
            work.setting.ambient = 0xFFFFFFFF;
            return static_cast<scene::CFieldMap&>(work.field_map).Load(floor.c_str(), nullptr, nullptr, nullptr,
                                                                       false) != nullptr;
        });
        layer = mode->implement.get();
    }
    void TearDown() override
    {
        puppets.clear();
        mode.reset();
        d3d::wait_skinning_jobs();
        articulated::shared::PurgeCaches();
        remove_puppet_document();
        for (const char* name : {"puplayer_sprite.spr", "puplayer_red.png"})
            std::filesystem::remove(sprites_ / name);
        for (const char* name : {"puplayer_box.x", "puplayer_box.png"})
            std::filesystem::remove(meshes_ / name);
        std::filesystem::remove(shadow_picture_);
        scene::field_render_state() = {};
        d3d_app_gl_test::TearDown();
    }

    // A puppet of the kind standing at the point, playing "SHOW", with a blob shadow twice as
    // wide as it when asked.
    puppet_t& stand(char kind, const std::string& name, const D3DXVECTOR3& at, bool shadow)
    {
        auto made = std::make_shared<puppet_t>(layer, kind, string_t(name.c_str()), 1.0f, false, false);
        made->node_ptr->base_position[0] = at.x;
        made->node_ptr->base_position[1] = at.y;
        made->node_ptr->base_position[2] = at.z;
        passives.push_back(made->add_passive(string_t("SHOW"), 0, false));
        if (shadow) {
            const float offset[3] = {0, 0, 0};
            made->node_ptr->set_shadow(2.0f, 100.0f, offset);
        }
        puppets.push_back(made);
        return *made;
    }
    // Drawn frames; a model puppet is marked drawn in the frame's passes and shows from the next.
    void draw(int frames = 1)
    {
        for (int i = 1; i < frames; ++i)
            draw();
        for (const auto& made : puppets)
            made->advance_holder(0);
        ASSERT_EQ(D3D_SetRenderTarget(nullptr), S_OK);
        ASSERT_EQ(device->BeginScene(), S_OK);
        device->Clear(0, nullptr, D3DCLEAR_TARGET | D3DCLEAR_ZBUFFER | D3DCLEAR_STENCIL, 0xFF000000, 1.0f, 0);
        mode->draw_frame(nullptr);
        ASSERT_EQ(device->EndScene(), S_OK);
        pixels = read_render_target(device);
    }
    // Where the point lands with the camera the layer's pass left on the device.
    static POINT screen_of(const D3DXVECTOR3& point)
    {
        const D3DApp& app = *D3D_GetApp();
        D3DXVECTOR3 out;
        D3DXVec3Project(&out, &point, &app.viewport, &app.projection, &app.view, nullptr);
        return {LONG(std::lround(out.x)), LONG(std::lround(out.y))};
    }
    // The pixels where the channel stands out.
    int count(int (*channel_of)(D3DCOLOR)) const;
    D3DCOLOR at(const D3DXVECTOR3& point) const
    {
        const POINT p = screen_of(point);
        return pixels.at(p.x, p.y) & 0xFFFFFF;
    }

    drawing_field_port_t port;
    std::shared_ptr<puppet_field_core> mode;
    core::has_3d_implement_t* layer = nullptr;
    std::vector<std::shared_ptr<puppet_t>> puppets;
    std::vector<std::shared_ptr<puppet::implement_t::passive_t>> passives;
    target_pixels pixels;
    std::filesystem::path sprites_, meshes_, shadow_picture_;
};

int red_of(D3DCOLOR c) { return int(c >> 16 & 0xFF); }
int green_of(D3DCOLOR c) { return int(c >> 8 & 0xFF); }
int blue_of(D3DCOLOR c) { return int(c & 0xFF); }
// The channel stands out of the other two.
bool mostly(D3DCOLOR c, int (*channel_of)(D3DCOLOR))
{
    const int own = channel_of(c);
    int others = 0;
    for (auto other : {red_of, green_of, blue_of})
        if (other != channel_of)
            others = std::max(others, other(c));
    return own > 100 && own > others + 80;
}

int PuppetLayerPixels::count(int (*channel_of)(D3DCOLOR)) const
{
    int found = 0;
    for (D3DCOLOR c : pixels.values)
        found += mostly(c, channel_of) ? 1 : 0;
    return found;
}

TEST_F(PuppetLayerPixels, ABlobShadowDarkensTheFloorUnderThePuppet)
{
    draw();
    const D3DCOLOR bare = at(D3DXVECTOR3(0, 0, -0.5f));
    EXPECT_GT(red_of(bare), 60) << std::hex << bare;
    stand('S', "puplayer_sprite", D3DXVECTOR3(0, 0, 0), true);
    draw();
    // In front of the foot, where the picture leaves the floor visible.
    const D3DCOLOR shaded = at(D3DXVECTOR3(0, 0, -0.5f));
    EXPECT_LT(red_of(shaded), red_of(bare) - 20) << std::hex << shaded << " over " << bare;
    EXPECT_EQ(at(D3DXVECTOR3(4, 0, -0.5f)), bare) << "the floor away from it";
    EXPECT_TRUE(mostly(at(D3DXVECTOR3(0, 1, 0)), red_of)) << std::hex << at(D3DXVECTOR3(0, 1, 0));
}

TEST_F(PuppetLayerPixels, TheThreeKindsStandInDepthOrderWithTheirShadows)
{
    draw();
    const D3DCOLOR bare = at(D3DXVECTOR3(0.2f, 0, -0.8f));
    // Back to front, each partly hiding the one behind it.
    stand('A', (folder / "c" / "c.sspj").string(), D3DXVECTOR3(0.7f, 0, 1.5f), true);
    draw();
    const int character_alone = count(green_of);
    ASSERT_GT(character_alone, 50);
    stand('M', "puplayer_box", D3DXVECTOR3(0.2f, 0, 0), true);
    draw(2);
    const int box_alone = count(blue_of);
    ASSERT_GT(box_alone, 50);
    EXPECT_LT(count(green_of), character_alone) << "the box hides part of the character";
    EXPECT_GT(count(green_of), 0);
    // The box's shadow darkens the floor in front of its foot.
    const D3DCOLOR shaded = at(D3DXVECTOR3(0.2f, 0, -0.8f));
    EXPECT_LT(red_of(shaded), red_of(bare) - 20) << std::hex << shaded << " over " << bare;
    stand('S', "puplayer_sprite", D3DXVECTOR3(-0.3f, 0, -1.5f), true);
    draw();
    EXPECT_LT(count(blue_of), box_alone) << "the sprite hides part of the box";
    EXPECT_GT(count(red_of), 50);
    EXPECT_TRUE(mostly(at(D3DXVECTOR3(-0.3f, 1, -1.5f)), red_of)) << std::hex << at(D3DXVECTOR3(-0.3f, 1, -1.5f));
}

TEST_F(PuppetLayerPixels, AModelPuppetDrawsInvertedWhileAsked)
{
    puppet_t& box = stand('M', "puplayer_box", D3DXVECTOR3(0, 0, 0), false);
    const D3DXVECTOR3 face(0, 1, -0.5f);
    draw(2);
    EXPECT_TRUE(mostly(at(face), blue_of)) << std::hex << at(face);
    auto invert = std::make_shared<bool>(true);
    box.node_ptr->add_invert(invert);
    draw();
    const D3DCOLOR inverted = at(face);
    EXPECT_GT(red_of(inverted), 200) << std::hex << inverted;
    EXPECT_GT(green_of(inverted), 200) << std::hex << inverted;
    EXPECT_LT(blue_of(inverted), 60) << std::hex << inverted;
    invert.reset();
    draw();
    EXPECT_TRUE(mostly(at(face), blue_of)) << std::hex << at(face);
}

} // namespace
} // namespace orvane::test
