#include "device/d3d/resources/d3d_texture.h"
#include "field_fixture.h"
#include "scene/field/field_scene_port.h"

#include <gtest/gtest.h>

#include <cmath>

namespace orvane::test {
namespace {

using scene::CFieldMap;
using scene::field_render_state;
namespace feature = scene::field_feature;

// A pool of water: one quad at height y over x0-x1, z 0-2, its normals n.
std::string pool_source(float x0, float x1, float y, const std::string& normal)
{
    return "frame Top\nmesh Pool\nmaterial pool 0 0 1 0.5\n" + floor_quad(0, x0, 0, x1, 2, y, 0, normal);
}

constexpr char water_text[] = "@material pool @water";

void expect_vector(const D3DXVECTOR3& actual, const D3DXVECTOR3& expected, const char* what)
{
    EXPECT_NEAR(actual.x, expected.x, 1e-5) << what;
    EXPECT_NEAR(actual.y, expected.y, 1e-5) << what;
    EXPECT_NEAR(actual.z, expected.z, 1e-5) << what;
}

TEST_F(FieldTest, TheFirstLoadOfAPathSetsFeaturesAndWaterLaterOnesAddNothing)
{
    const std::string path = mesh_file("pool", pool_source(0, 2, -1, "0 1 0"));
    const auto text = material_text(water_text);
    auto* first = new CFieldMap;
    ASSERT_NE(first->Load(path.c_str(), text.get(), nullptr, nullptr, false), nullptr);
    // "@water" with its second value gives 0x10 and, through the shaders, 0x4000000 in the mask
    // (no normal map: no under-water view); every first load adds the passes' bits.
    EXPECT_EQ(field_render_state().features, feature::water | 0x3b000000u);
    // Centre (1, 1); running low y = min(0 + centre y, box minimum y) = -1.
    expect_vector(field_render_state().water_point, {1, -1, 1}, "point");
    expect_vector(field_render_state().water_normal, {0, 1, 0}, "normal");

    struct case_t {
        const char* name;
        bool second_map;
    };
    for (const case_t c : {case_t{"a second map of the path", true}, case_t{"a reload of the map's own path", false}}) {
        field_render_state().features = 0;
        field_render_state().water_point = {7, 7, 7};
        CFieldMap* map = c.second_map ? new CFieldMap : first;
        ASSERT_NE(map->Load(path.c_str(), text.get(), nullptr, nullptr, false), nullptr) << c.name;
        EXPECT_EQ(field_render_state().features, 0u) << c.name;
        expect_vector(field_render_state().water_point, {7, 7, 7}, c.name);
        if (c.second_map)
            map->Release();
    }
    first->Release();
}

TEST_F(FieldTest, TwoWateredFieldsAverageTheirWaterAndTheFirstAloneSetsIt)
{
    const std::string level = mesh_file("level", pool_source(0, 2, -1, "0 1 0"));
    const std::string tilted = mesh_file("tilted", pool_source(4, 6, -3, "0 1 1"));
    const auto text = material_text(water_text);
    auto* a = new CFieldMap;
    auto* b = new CFieldMap;
    ASSERT_NE(a->Load(level.c_str(), text.get(), nullptr, nullptr, false), nullptr);
    ASSERT_NE(b->Load(tilted.c_str(), text.get(), nullptr, nullptr, false), nullptr);
    // (1, -1, 1) up and (5, -3, 1) along (0, 1, 1) / sqrt 2: the means, the normal not normalised.
    const float half = std::sqrt(0.5f);
    const D3DXVECTOR3 point(3, -2, 1), normal(0, (1 + half) / 2, half / 2);
    expect_vector(field_render_state().water_point, point, "point");
    expect_vector(field_render_state().water_normal, normal, "normal");
    const D3DXPLANE& plane = field_render_state().water_plane;
    EXPECT_NEAR(plane.a, normal.x, 1e-5);
    EXPECT_NEAR(plane.b, normal.y, 1e-5);
    EXPECT_NEAR(plane.c, normal.z, 1e-5);
    EXPECT_NEAR(plane.d, -D3DXVec3Dot(&point, &normal), 1e-5);
    a->Release();
    b->Release();
}

TEST_F(FieldTest, AFieldWithoutWaterOrATextLeavesTheWaterAndBindsDefaults)
{
    const std::string path = mesh_file("quads", three_material_source());
    auto* map = new CFieldMap;
    scene::CModel* model = map->Load(path.c_str(), nullptr, nullptr, nullptr, false);
    ASSERT_NE(model, nullptr);
    EXPECT_EQ(field_render_state().features, 0x3b000000u);
    expect_vector(field_render_state().water_normal, {0, 0, 0}, "normal");
    EXPECT_EQ(field_render_state().water_plane, D3DXPLANE(0, 0, 0, 0));
    for (int i : {0, 1}) {
        const scene::SModelSubset& subset = records(*model)[std::size_t(i)];
        EXPECT_EQ(subset.group, 1);
        EXPECT_EQ(subset.layer, 0);
        EXPECT_EQ(subset.mask, 0x3001u) << "plain, caster, receiver";
        EXPECT_EQ(extension_of(subset).group, 1);
    }
    map->Release();
}

TEST_F(FieldTest, AFailedLoadLeavesTheMapWithoutAModelAndTheStateAsItWas)
{
    auto* map = new CFieldMap;
    EXPECT_EQ(map->Load(file("missing.x").c_str(), nullptr, nullptr, nullptr, false), nullptr);
    EXPECT_EQ(map->model, nullptr);
    EXPECT_EQ(field_render_state().features, 0u);
    EXPECT_EQ(CFieldMap::Find(file("missing.x").c_str()), nullptr);
    map->Release();
}

TEST_F(FieldTest, TheLastMapReleasesTheSharedStateAndTheNextFirstOneStartsEmpty)
{
    scene::field_scene_port_t port;
    core::field_map_ptr held = port.make_field_map();
    auto* map = dynamic_cast<CFieldMap*>(held.get());
    ASSERT_NE(map, nullptr);
    D3DTexture* target = nullptr;
    ASSERT_EQ(D3D_CreateTexture(&target, 16, 16, 0, D3DFMT_A8R8G8B8, D3DPOOL_MANAGED), S_OK);
    target->AddRef(); // the test's own
    field_render_state().textures[scene::SFieldRenderState::glare] = target;
    field_render_state().features = 0x8000000;
    int user = 0;
    port.set_render_hook([](int, std::uint32_t, core::field_map_t*, void*) { return 1; }, &user);
    EXPECT_EQ(field_render_state().hook_user, &user);

    auto* second = new CFieldMap;
    second->Release();
    EXPECT_EQ(target->refcount, 2) << "not the last map";
    held.reset();
    EXPECT_EQ(target->refcount, 1) << "the last map let go of it";
    EXPECT_EQ(field_render_state().textures[scene::SFieldRenderState::glare], nullptr);

    auto* next = new CFieldMap;
    EXPECT_EQ(field_render_state().features, 0u);
    EXPECT_EQ(field_render_state().render_hook, nullptr);
    EXPECT_EQ(field_render_state().hook_user, nullptr);
    EXPECT_EQ(field_render_state().shadow_map, nullptr);
    EXPECT_EQ(field_render_state().normal_map_effect, nullptr);
    next->Release();
    target->Release();
}

TEST_F(FieldTest, FindAnswersTheFirstMapHoldingAModelOfThePath)
{
    const std::string path = mesh_file("quads", three_material_source());
    auto* empty = new CFieldMap;
    auto* a = new CFieldMap;
    auto* b = new CFieldMap;
    ASSERT_NE(a->Load(path.c_str(), nullptr, nullptr, nullptr, false), nullptr);
    ASSERT_NE(b->Load(path.c_str(), nullptr, nullptr, nullptr, false), nullptr);
    std::string shouted = path;
    for (char& c : shouted)
        c = char(std::toupper(static_cast<unsigned char>(c)));
    EXPECT_EQ(CFieldMap::Find(shouted.c_str()), a);
    a->Release();
    EXPECT_EQ(CFieldMap::Find(path.c_str()), b);
    b->Release();
    empty->Release();
}

TEST_F(FieldTest, TheModelClockGivesSubsetUpdatesTheFirstMapWithoutAContext)
{
    const std::string path = mesh_file("quads", three_material_source());
    auto* map = new CFieldMap;
    scene::CModel* model = map->Load(path.c_str(), nullptr, nullptr, nullptr, false);
    ASSERT_NE(model, nullptr);
    static void* seen = nullptr;
    records(*model)[0].update = [](scene::CModel*, d3d::frame_t*, D3DMesh*, scene::SModelSubset*, void* user, double) {
        seen = user;
        return S_OK;
    };
    scene::CModel::UpdateAll(0.1, nullptr);
    EXPECT_EQ(seen, map);
    map->Release();
}

} // namespace
} // namespace orvane::test
