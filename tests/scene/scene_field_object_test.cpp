// The field object on the null device: loading its mesh and settings, the after-image's captures
// and rectangle, and one drawing with a sprite and a model object standing on the field, the
// render stages' work and effect groups in order.
#include "field_fixture.h"
#include "scene/field/field_map.h"
#include "scene/objects/field_object.h"
#include "scene/objects/model_object.h"
#include "scene/objects/sprite_object.h"
#include "sprite_file_builder.h"
#include "foundation/files/path_table.h"

#include <filesystem>
#include <sstream>

namespace orvane::test {
namespace {

using namespace pellis;

// Every effect-port call the field object makes, in order.
class field_effect_log_t final : public core::effect_port_t {
public:
    void update_effects(double dt) override { log << "update " << dt << ';'; }
    void draw_effect_layer(int group, int) override { log << "fx" << group << ';'; }
    void refresh_effect_view() override { log << "view;"; }
    void apply_effect_lights() override { log << "lights;"; }
    void mark_effect_view_stale() override { log << "stale;"; }

    std::string take()
    {
        std::string text = log.str();
        log.str("");
        return text;
    }
    std::ostringstream log;
};

// A scene object writing its draws into the effect log, with the alpha test it met.
class probe_object_t final : public CObject {
public:
    explicit probe_object_t(std::ostringstream& log) : log_(log) {}
    void Draw(int pass, int group) override
    {
        DWORD test = 0, function = 0, reference = 0;
        IDirect3DDevice9* device = D3D_GetDevice();
        device->GetRenderState(D3DRS_ALPHATESTENABLE, &test);
        device->GetRenderState(D3DRS_ALPHAFUNC, &function);
        device->GetRenderState(D3DRS_ALPHAREF, &reference);
        log_ << "draw" << pass << '.' << group;
        if (test)
            log_ << " alpha " << function << ' ' << reference;
        log_ << ';';
    }
    void DrawShadow() override { log_ << "shadow;"; }

private:
    std::ostringstream& log_;
};

class SceneFieldObject : public FieldTest {
protected:
    void SetUp() override
    {
        FieldTest::SetUp();
        scene_objects().clear();
        field_setting() = core::SFieldSetting();
        CFieldObj::capture_clock() = 0;
        core::install_effect_port(&effects);
        write("stone.png", solid_png(4, 4, 0xFF808080));
        floor_path = mesh_file("field", "frame Top\nmesh Floor\nmaterial rock 0.5 0.5 0.5 1 stone.png\n" +
                                            floor_quad(0, -5, -5, 5, 5, 0, 0));
    }
    void TearDown() override
    {
        scene_objects().clear();
        field.reset();
        core::install_effect_port(nullptr);
        FieldTest::TearDown();
    }

    std::shared_ptr<CFieldObj> loaded_field()
    {
        auto made = std::make_shared<CFieldObj>();
        EXPECT_TRUE(made->Load(floor_path.c_str()));
        return made;
    }
    // The captures of `count` updates of dt seconds.
    int captures(CFieldObj& object, int count, double dt)
    {
        int taken = 0;
        for (int i = 0; i < count; ++i) {
            object.Update(dt);
            taken += object.frame_flags & CFieldObj::captured;
            object.frame_flags &= ~CFieldObj::captured;
        }
        return taken;
    }

    field_effect_log_t effects;
    std::string floor_path;
    std::shared_ptr<CFieldObj> field;
};

TEST_F(SceneFieldObject, LoadsItsMeshAndLetsItGoOnUnload)
{
    field = loaded_field();
    ASSERT_EQ(field->maps().size(), 1u);
    EXPECT_EQ(field->param.kind, object_field);
    EXPECT_EQ(scene::CFieldMap::Registry().size(), 1u);
    D3DXMATRIX placement;
    D3DXMatrixTranslation(&placement, 3, 0, 0);
    const std::weak_ptr<scene::CFieldMap> added = field->AddMesh(floor_path.c_str(), &placement);
    EXPECT_FALSE(added.expired());
    EXPECT_EQ(field->maps().size(), 2u);
    EXPECT_TRUE(field->AddMesh(file("none.x").c_str(), nullptr).expired());
    field->Unload();
    EXPECT_TRUE(added.expired());
    EXPECT_TRUE(scene::CFieldMap::Registry().empty());
}

TEST_F(SceneFieldObject, AMeshThatDoesNotLoadLeavesTheObjectEmptyAndIdle)
{
    field = std::make_shared<CFieldObj>();
    EXPECT_FALSE(field->Load(file("none.x").c_str()));
    EXPECT_TRUE(field->maps().empty());
    EXPECT_TRUE(scene::CFieldMap::Registry().empty());
    field->after_image_strength = 1;
    field->Update(0.1);
    EXPECT_EQ(effects.take(), "");
    EXPECT_EQ(field->after_image(), nullptr);
    const D3DVIEWPORT9 before{10, 20, 30, 40, 0, 1};
    D3D_SetViewport(&before);
    field->DrawField(nullptr, nullptr);
    D3DVIEWPORT9 after{};
    device->GetViewport(&after);
    EXPECT_EQ(after.X, 10u);
    EXPECT_EQ(after.Width, 30u);
    EXPECT_TRUE(recorder->draws.empty());
}

TEST_F(SceneFieldObject, TheSettingsTextBesideTheMeshFillsTheSharedSettings)
{
    write("field_env.txt", {});
    {
        const std::string text = "@fog 10 90 16 16 24\n@ambient 64 64 72\n";
        write("field_env.txt", std::vector<std::uint8_t>(text.begin(), text.end()));
    }
    field_setting().specular = 7;
    EXPECT_TRUE(CFieldObj::LoadSettings(floor_path.c_str()));
    EXPECT_EQ(field_setting().specular, 0);
    EXPECT_FLOAT_EQ(field_setting().fog_start, 10);
    EXPECT_FLOAT_EQ(field_setting().fog_end, 90);

    const std::string broken = "@fog ten\n";
    write("field_env.txt", std::vector<std::uint8_t>(broken.begin(), broken.end()));
    EXPECT_FALSE(CFieldObj::LoadSettings(floor_path.c_str()));
    EXPECT_FLOAT_EQ(field_setting().fog_end, core::SFieldSetting().fog_end);
    EXPECT_FALSE(CFieldObj::LoadSettings(file("other.x").c_str()));
}

TEST_F(SceneFieldObject, UpdatesCopyTheShakeAndRunTheEffects)
{
    field = loaded_field();
    field->shake_amplitude = 0.25f;
    field->Update(0.5);
    EXPECT_FLOAT_EQ(field_setting().shake_amplitude, 0.25f);
    EXPECT_EQ(effects.take(), "view;lights;update 0.5;stale;");
    field->flags &= ~CObject::active;
    field->Update(0.5);
    EXPECT_EQ(effects.take(), "");
}

TEST_F(SceneFieldObject, TheAfterImageIsCapturedOnceEverySixtiethOfASecond)
{
    field = loaded_field();
    EXPECT_EQ(captures(*field, 10, 1.0 / 30), 0) << "strength 0 captures nothing";
    EXPECT_EQ(field->after_image(), nullptr);
    field->after_image_strength = 0.5f;
    // Every update at 30 a second crosses a boundary; at 120 every other one does.
    EXPECT_EQ(captures(*field, 6, 1.0 / 30), 6);
    ASSERT_NE(field->after_image(), nullptr);
    EXPECT_EQ(field->after_image()->tex_width, 640u);
    EXPECT_EQ(field->after_image()->tex_height, 480u);
    CFieldObj::capture_clock() = 0.25 / 60; // between two boundaries
    EXPECT_EQ(captures(*field, 12, 1.0 / 120), 6);
}

TEST(SceneFieldAfterImage, TheRectangleGrowsAboutItsCentre)
{
    struct case_t {
        float zoom, cx, cy;
        std::array<float, 4> expected;
    };
    const case_t cases[] = {
        {1.02f, 0.5f, 0.5f, {-12.8f, -7.2f, 1292.8f, 727.2f}},
        {1.0f, 0.5f, 0.5f, {0, 0, 1280, 720}},
        {1.1f, 0.0f, 1.0f, {0, -72, 1408, 720}},
    };
    for (const case_t& c : cases) {
        const auto rect = after_image_rect(1280, 720, c.zoom, c.cx, c.cy);
        for (int i = 0; i < 4; ++i)
            EXPECT_NEAR(rect[i], c.expected[i], 1e-3f) << c.zoom << ' ' << i;
    }
}

TEST_F(SceneFieldObject, ShadowPassesAndDisabledStagesDrawNothing)
{
    field = loaded_field();
    scene_objects().push_back(std::make_shared<probe_object_t>(effects.log));
    for (std::uint32_t pass : {0x10000000u, 0x20000000u, 0x30000020u})
        for (int stage = 8; stage <= 15; ++stage)
            EXPECT_EQ(field->RenderStage(stage, pass, nullptr), 1);
    EXPECT_EQ(effects.take(), "");

    struct closed_field_t final : CFieldObj {
        int IsRenderEnabled(int stage, std::uint32_t, core::field_map_t*) override { return stage != 13; }
    };
    closed_field_t closed;
    D3DXMATRIX kept;
    D3DXMatrixTranslation(&kept, 1, 2, 3);
    D3D_SetTransform(D3DTS_WORLD, &kept);
    closed.RenderStage(13, 0, nullptr);
    closed.RenderStage(12, 0, nullptr);
    EXPECT_EQ(effects.take(), "fx4;");
    D3DMATRIX world{};
    device->GetTransform(D3DTS_WORLD, &world);
    EXPECT_FLOAT_EQ(world.m[3][1], 2);
}

// Sprite objects load through the sprite folder beside the test program.
class SceneFieldObjectDrawing : public SceneFieldObject {
protected:
    void SetUp() override
    {
        SceneFieldObject::SetUp();
        sprites_ = std::filesystem::path(program_folder()) / "sprite";
        std::filesystem::create_directories(sprites_);
        sprite_file_builder file;
        file.textures = {{"fieldobj.png", 0}};
        file.cells.push_back({0, 1, 0, 0, 8, 8, -4, -8});
        file.animes = {{"STAND_1", "s30p1"}};
        write_file_bytes(sprites_ / "fieldobj_walker.spr", file.bytes());
        const std::vector<std::uint8_t> png = solid_png(8, 8, 0xFFFFFFFF);
        write_file_bytes(sprites_ / "fieldobj.png", std::string(png.begin(), png.end()));
    }
    void TearDown() override
    {
        scene_objects().clear();
        std::filesystem::remove(sprites_ / "fieldobj_walker.spr");
        std::filesystem::remove(sprites_ / "fieldobj.png");
        SceneFieldObject::TearDown();
    }

    std::filesystem::path sprites_;
};

TEST_F(SceneFieldObjectDrawing, OneFrameDrawsTheStagesObjectsAndEffectGroupsInOrder)
{
    field = loaded_field();
    scene_objects().push_back(field);
    const object_ptr sprite = CreateObject(object_sprite, "fieldobj_walker");
    ASSERT_NE(sprite, nullptr);
    sprite->param.directions = 1;
    sprite->PlayAnimation("STAND_%d", true, 0);
    const object_ptr model = CreateObject(object_model, mesh_file("statue", three_material_source()).c_str());
    ASSERT_NE(model, nullptr);
    scene_objects().push_back(std::make_shared<probe_object_t>(effects.log));
    for (const object_ptr& object : scene_objects())
        object->Update(0);
    field_setting().camera[graphic::raw_camera_t::distance] = 20;
    field_setting().camera[graphic::raw_camera_t::pitch] = 0.5f;
    field_setting().perspective[graphic::_FLDPERS::aspect] = 2;
    effects.take();
    recorder->draws.clear();

    const RECT viewport{0, 0, 320, 240};
    field->DrawField(&viewport, nullptr);
    // Stages 8 and 12 of the floor's groups, the scene pass's 14, 9 and 13, the closing 15.
    const std::string opaque_alpha = " alpha " + std::to_string(D3DCMP_GREATEREQUAL) + " 96";
    EXPECT_EQ(effects.take(), "view;lights;fx1;fx4;"
                              "draw3.1;shadow;fx6;"
                              "fx0;draw0.1" + opaque_alpha + ";draw1.1;fx2;"
                              "draw2.1;fx5;"
                              "fx8;stale;");
    EXPECT_FLOAT_EQ(field_setting().perspective[graphic::_FLDPERS::aspect], 320.0f / 240.0f);
    D3DVIEWPORT9 set{};
    device->GetViewport(&set);
    EXPECT_EQ(set.Width, 320u);
    EXPECT_EQ(set.Height, 240u);
    EXPECT_TRUE(scene::field_render_state().render_hook == nullptr) << "the hook is the object's for the frame only";

    // The floor and the model's two quads are drawn, and the sprite once more.
    const std::size_t with_sprite = recorder->draws.size();
    EXPECT_GE(with_sprite, 3u);
    sprite->flags &= ~CObject::visible;
    recorder->draws.clear();
    field->DrawField(&viewport, nullptr);
    EXPECT_EQ(recorder->draws.size() + 1, with_sprite);
}

TEST_F(SceneFieldObjectDrawing, AnInvisibleFieldDrawsNothingAndKeepsTheViewport)
{
    field = loaded_field();
    scene_objects().push_back(std::make_shared<probe_object_t>(effects.log));
    field->flags &= ~CObject::visible;
    const D3DVIEWPORT9 before{10, 20, 30, 40, 0, 1};
    D3D_SetViewport(&before);
    field->DrawField(nullptr, nullptr);
    D3DVIEWPORT9 after{};
    device->GetViewport(&after);
    EXPECT_EQ(after.X, 10u);
    EXPECT_EQ(after.Height, 40u);
    EXPECT_EQ(effects.take(), "");
    EXPECT_TRUE(recorder->draws.empty());
}

} // namespace
} // namespace orvane::test
