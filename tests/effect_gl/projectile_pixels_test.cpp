// A thrown arrow on the GL device, flying the sample game's own model: it lies along its flight,
// and on arrival its head touches the target.
#include "effect/catalogue/projectiles/projectile.h"
#include "effect_gl_fixture.h"
#include "foundation/path_table.h"
#include "meshes/box_model_source.h"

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
        write_file_bytes(meshes_ / "arrow01.x",
                         tools::box_model_from_text(
                             read_file_bytes(std::string(ORVANE_SAMPLE_DATA) + "/game00/mesh/obj/arrow01.boxes"),
                             "arrow01.boxes"));
        // Straight at the flight, which runs along +x in the plane z = 0.
        look({-2, 0, -6}, {-2, 0, 0});
    }
    void TearDown() override
    {
        ClearEffects();
        std::filesystem::remove(meshes_ / "arrow01.x");
        effect_gl_test::TearDown();
    }

    // An arrow thrown from 8 units left of the origin onto it in a straight line, drawn `flown`
    // seconds into its half-second flight (whole turns of its spin at the halfway point and on
    // arrival).
    void draw_arrow_after(double flown)
    {
        new efEffect::CProjectile(0, {-8, 0, 0}, {-4, 0, 0}, {0, 0, 0}, 2.0f, 0.5);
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

    std::filesystem::path meshes_;
};

TEST_F(ProjectilePixels, the_arrow_lies_along_its_flight_and_its_head_touches_the_target_on_arrival)
{
    struct case_t {
        const char* name;
        double flown;
        float head; // where the head ends on the flight line
    };
    // Halfway the model is 1.8 units ahead of the path point (-4) in its own units, times the scale
    // of 2, less the 0.6 its head ends short of its origin; on arrival 0.6 ahead, so the head ends
    // on the target.
    const case_t cases[] = {{"halfway", 0.25, -1.6f}, {"arrived", 0.55, 0.0f}};
    for (const case_t& c : cases) {
        SCOPED_TRACE(c.name);
        draw_arrow_after(c.flown);
        EXPECT_TRUE(lit({c.head - 0.3f, 0, 0})) << "the head";
        EXPECT_TRUE(lit({c.head - 2.0f, 0, 0})) << "the shaft behind it";
        EXPECT_FALSE(lit({c.head + 0.4f, 0, 0})) << "nothing ahead of the head";
        EXPECT_FALSE(lit({c.head - 2.0f, 1.0f, 0})) << "nothing across the flight";
        EXPECT_FALSE(lit({c.head - 2.0f, -1.0f, 0})) << "nothing across the flight, below";
        ClearEffects();
    }
}

} // namespace
} // namespace orvane::test
