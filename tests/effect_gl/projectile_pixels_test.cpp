// Thrown objects on the GL device, flying the sample game's own models: an arrow, a kunai and a
// rock lie along their flight and on arrival touch the target with their fronts, in their own
// colours although they are drawn with lighting off; a throwing star lies flat, centred on its
// path; the orange arrow of the bows lies along its flight unlit and the blue bolt shows no mesh.
// Clearing the effects gives back every model and picture they held.
#include "effect/catalogue/projectiles/arrow.h"
#include "effect/catalogue/projectiles/projectile.h"
#include "device/d3d/mesh/d3dobject.h"
#include "effect/toolkit/effect_assets.h"
#include "effect_gl_fixture.h"
#include "foundation/files/path_table.h"
#include "meshes/box_model_source.h"
#include "sample_pictures.h"

#include <filesystem>

namespace orvane::test {
namespace {

constexpr D3DCOLOR black = 0x000000;

class ProjectilePixels : public effect_gl_test {
protected:
    void SetUp() override
    {
        effect_gl_test::SetUp();
        meshes_ = std::filesystem::path(program_folder()) / "mesh" / "obj";
        std::filesystem::create_directories(meshes_);
        for (const char* model : thrown_models)
            write_file_bytes(meshes_ / (std::string(model) + ".x"),
                             tools::box_model_from_text(read_file_bytes(std::string(ORVANE_SAMPLE_DATA) +
                                                                        "/game00/mesh/obj/" + model + ".boxes"),
                                                        std::string(model) + ".boxes"));
        write_sample_picture(std::string(ORVANE_SAMPLE_DATA) + "/game00/mesh/obj/" + model_colours + ".image", meshes_);
        for (const char* picture : thrown_pictures)
            pictures_.push_back(write_sample_effect_picture(picture));
        // Straight at the flight, which runs along +x in the plane z = 0.
        look({-2, 0, -6}, {-2, 0, 0});
    }
    void TearDown() override
    {
        ClearEffects();
        for (const char* model : thrown_models)
            std::filesystem::remove(meshes_ / (std::string(model) + ".x"));
        std::filesystem::remove(meshes_ / (std::string(model_colours) + ".png"));
        for (const std::filesystem::path& picture : pictures_)
            std::filesystem::remove(picture);
        effect_gl_test::TearDown();
    }

    // An object of the kind thrown from 8 units left of the origin onto it in a straight line,
    // drawn `flown` seconds into its half-second flight (whole turns of its spin at the halfway
    // point and on arrival).
    void draw_thrown_after(std::int32_t kind, double flown)
    {
        new efEffect::CProjectile(kind, {-8, 0, 0}, {-4, 0, 0}, {0, 0, 0}, 2.0f, 0.5);
        UpdateEffects(0);
        UpdateEffects(flown);
        begin_scene(0xFF000000);
        DrawEffectLayer(0, -1);
        end_scene();
    }
    // The bows' arrow with neither beam nor shot level (so drawn in group 0), on the same flight.
    void draw_arrow_after(bool blue, double flown)
    {
        new efEffect::CArrow({-8, 0, 0}, {-4, 0, 0}, {0, 0, 0}, 2.0f, 0, 0, 0, 0, blue, 0.5);
        UpdateEffects(0);
        UpdateEffects(flown);
        begin_scene(0xFF000000);
        DrawEffectLayer(0, -1);
        end_scene();
    }
    bool lit(const D3DXVECTOR3& point)
    {
        const POINT p = screen_of(point);
        return at(int(p.x), int(p.y)) != black;
    }

    static constexpr const char* thrown_models[] = {"arrow01", "kunai", "syuriken", "rock01"};
    // The texture of their boxes' colours beside them.
    static constexpr const char* model_colours = "thrown";
    // The magic arrow's glow and trail, and the sheet of the thrown pictures.
    static constexpr const char* thrown_pictures[] = {"ball_02", "cross_00", "throw"};
    std::filesystem::path meshes_;
    std::vector<std::filesystem::path> pictures_;
};

TEST_F(ProjectilePixels, arrow_kunai_and_rock_lie_along_their_flight_and_touch_the_target_on_arrival)
{
    struct case_t {
        const char* name;
        std::int32_t kind;
        double flown;
        float front;  // where the object's front ends on the flight line
        float behind; // a point this far behind the front is on the object
    };
    // Halfway the model is shifted 0.6 of its nose offset ahead of the path point (-4) in its own
    // units, times the scale of 2; on arrival 0.2 of it, which is where the arrow's head, the
    // kunai's point (0.6 of 3) and the rock's front (0.5 of 2.5) end: on the target.
    const case_t cases[] = {{"arrow halfway", 0, 0.25, -1.6f, 2.0f}, {"arrow arrived", 0, 0.55, 0.0f, 2.0f},
                            {"kunai halfway", 3, 0.25, -1.6f, 2.0f}, {"kunai arrived", 3, 0.55, 0.0f, 2.0f},
                            {"rock halfway", 5, 0.25, -2.0f, 1.0f},  {"rock arrived", 5, 0.55, 0.0f, 1.0f}};
    for (const case_t& c : cases) {
        SCOPED_TRACE(c.name);
        draw_thrown_after(c.kind, c.flown);
        EXPECT_TRUE(lit({c.front - 0.3f, 0, 0})) << "the front";
        EXPECT_TRUE(lit({c.front - c.behind, 0, 0})) << "the body behind it";
        EXPECT_FALSE(lit({c.front + 0.4f, 0, 0})) << "nothing ahead of the front";
        EXPECT_FALSE(lit({c.front - c.behind, 1.2f, 0})) << "nothing across the flight";
        EXPECT_FALSE(lit({c.front - c.behind, -1.2f, 0})) << "nothing across the flight, below";
        ClearEffects();
    }
}

TEST_F(ProjectilePixels, arrow_kunai_and_rock_show_their_own_colours_with_lighting_off)
{
    struct case_t {
        const char* name;
        std::int32_t kind;
        float x; // a point on the flight line halfway, on the part
        D3DCOLOR colour;
    };
    // Halfway the fronts end at -1.6 (the arrow and kunai) and -2 (the rock); the arrow's shaft and
    // the kunai's grip lie 2 behind, the rock's stone 1 behind.
    const case_t cases[] = {{"arrow shaft", 0, -3.6f, 0x966E46}, {"kunai grip", 3, -3.6f, 0x463228}, {"rock", 5, -3.0f, 0x7D766C}};
    for (const case_t& c : cases) {
        SCOPED_TRACE(c.name);
        draw_thrown_after(c.kind, 0.25);
        const POINT p = screen_of({c.x, 0, 0});
        expect_colour(at(int(p.x), int(p.y)), c.colour, 8, c.name);
        ClearEffects();
    }
}

TEST_F(ProjectilePixels, the_bows_orange_arrow_draws_its_mesh_unlit_at_its_world_matrix)
{
    // The same model, nose shift and scale as the thrown arrow: its front ends where that one's does.
    struct case_t {
        const char* name;
        double flown;
        float front;
    };
    for (const case_t& c : {case_t{"halfway", 0.25, -1.6f}, case_t{"arrived", 0.55, 0.0f}}) {
        SCOPED_TRACE(c.name);
        draw_arrow_after(false, c.flown);
        EXPECT_TRUE(lit({c.front - 0.3f, 0, 0})) << "the front, in the model's own colours with lighting off";
        const POINT shaft = screen_of({c.front - 2.0f, 0, 0});
        expect_colour(at(int(shaft.x), int(shaft.y)), 0x966E46, 8, "the shaft behind it");
        EXPECT_FALSE(lit({c.front + 0.4f, 0, 0})) << "nothing ahead of the front";
        EXPECT_FALSE(lit({c.front - 2.0f, 1.2f, 0})) << "nothing across the flight";
        ClearEffects();
    }
}

TEST_F(ProjectilePixels, the_blue_bolt_draws_no_mesh)
{
    draw_arrow_after(true, 0.25);
    for (const float x : {-3.6f, -2.0f, -1.0f})
        EXPECT_FALSE(lit({x, 0, 0})) << x;
}

TEST_F(ProjectilePixels, a_throwing_star_lies_flat_centred_on_its_path)
{
    // From above: its blades (1.4 long at scale 2) along the flight and across it, level.
    look({-4, 6, -3}, {-4, 0, 0});
    draw_thrown_after(4, 0.25);
    EXPECT_TRUE(lit({-4, 0, 0})) << "the hub on the path point";
    EXPECT_TRUE(lit({-3, 0, 0})) << "the blade along the flight";
    EXPECT_TRUE(lit({-4, 0, 1})) << "the blade across it";
    EXPECT_FALSE(lit({-3, 0, 1})) << "nothing between the blades";
    EXPECT_FALSE(lit({-2.2f, 0, 0})) << "nothing beyond the blade's tip";
}

TEST_F(ProjectilePixels, clearing_the_effects_gives_back_every_model_and_picture_the_throws_held)
{
    // One count of each held here: what the throws took must be given back down to it.
    std::vector<D3DObject*> models;
    for (const char* model : thrown_models) {
        D3DObject* held = nullptr;
        ASSERT_TRUE(LoadEffectXObject(held, model, model)) << model;
        models.push_back(held);
    }
    std::vector<D3DTexture*> pictures;
    for (const char* picture : thrown_pictures) {
        D3DTexture* held = nullptr;
        ASSERT_TRUE(load_effect_texture(held, picture)) << picture;
        pictures.push_back(held);
    }
    for (std::int32_t kind = 0; kind <= 9; ++kind)
        new efEffect::CProjectile(kind, {-8, 0, 0}, {-4, 2, 0}, {0, 0, 0}, 2.0f, 0.5);
    UpdateEffects(0);
    UpdateEffects(0.1); // the magic arrow's first trail
    EXPECT_GT(models[0]->refcount, 1) << "the arrows hold their model";
    EXPECT_GT(pictures[2]->refcount, 1) << "the thrown pictures hold their sheet";
    ClearEffects();
    for (std::size_t i = 0; i < models.size(); ++i) {
        EXPECT_EQ(models[i]->refcount, 1) << thrown_models[i];
        models[i]->Release();
    }
    for (std::size_t i = 0; i < pictures.size(); ++i) {
        EXPECT_EQ(pictures[i]->refcount, 1) << thrown_pictures[i];
        pictures[i]->Release();
    }
}

} // namespace
} // namespace orvane::test
