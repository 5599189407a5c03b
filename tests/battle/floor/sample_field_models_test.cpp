// The sample floor's models loaded through the scene layer's field loader onto the null
// device: every tile the floor set-up asks for is placed, and the materials of the grotto's
// texts give the field its features and water plane.
#include "battle/kit/null_device.h"
#include "device/d3d/resources/d3d_texture.h"
#include "sample_dungeon.h"
#include "scene/field/field_map.h"
#include "scene/field/field_material.h"
#include "scene/field/field_scene_port.h"
#include "scene/field/field_subset_draw.h"
#include "scene/field/model.h"
#include "scene/field/shader_caps.h"
#include "scene/field_port/scene_field_loader.h"

#include <gtest/gtest.h>

#include <map>
#include <optional>

namespace orvane::test {
namespace {

// Records each load as the recording loader does, and loads it for real.
class loading_recorder_t : public recording_field_loader_t {
public:
    core::field_model_ptr load_model(core::field_work_t& work, const std::string& path, const D3DXVECTOR3& translation,
                                     const std::string& side_file) override
    {
        recording_field_loader_t::load_model(work, path, translation, side_file);
        core::field_model_ptr model = real.load_model(work, path, translation, side_file);
        placed.push_back({path.substr(path.rfind('\\') + 1), translation, model});
        return model;
    }

    struct placed_t {
        std::string file;
        D3DXVECTOR3 translation;
        core::field_model_ptr model;
    };
    scene::scene_field_loader_t real;
    std::vector<placed_t> placed;
};

class SampleFieldModels : public SampleDungeon {
protected:
    void SetUp() override
    {
        SampleDungeon::SetUp();
        device.emplace();
        scene::install_field_scene_port();
        scene::install_shader_caps({[] { return true; }, [] { return true; }});
    }
    void TearDown() override
    {
        scene::install_shader_caps({});
        core::install_scene_port(nullptr);
        device.reset();
        SampleDungeon::TearDown();
    }

    // The subset of a loaded tile whose material has the name.
    static const scene::SModelSubset* subset_named(const scene::CModel& model, const std::string& name)
    {
        auto* container = static_cast<D3DMesh*>(model.mesh->root->pMeshContainer);
        for (const scene::SModelSubset& subset : *scene::subsets_of(container))
            if (container->material_names[std::size_t(subset.subset)] == name)
                return &subset;
        return nullptr;
    }

    std::optional<null_device_scope> device;
};

TEST_F(SampleFieldModels, TheFirstFloorPlacesEveryTileWithItsMaterials)
{
    loading_recorder_t loads;
    for (std::size_t i = 8; i <= 11; ++i)
        data::set_variable(i, std::int32_t(0x1234567 * i));
    ASSERT_EQ(battle::init_floor(1001, 0, 0, false), 0x25000001);
    ASSERT_TRUE(battle::initialize(false, true));
    battle::system_t& system = *battle::current_system();
    ASSERT_TRUE(system.load_stratum(false));

    // Every model line of the recording is a model at its place, named after its file.
    ASSERT_EQ(loads.placed.size() + 1, loads.calls.size()) << "the environment and every model";
    EXPECT_EQ(system.implement->models.size(), loads.placed.size());
    std::map<std::string, int> counts;
    for (const loading_recorder_t::placed_t& placed : loads.placed) {
        ASSERT_NE(placed.model, nullptr) << placed.file;
        const auto& model = static_cast<const scene::CModel&>(*placed.model);
        EXPECT_STREQ(model.object_name(), placed.file.c_str());
        EXPECT_EQ(D3DXVECTOR3(model.local._41, model.local._42, model.local._43), placed.translation) << placed.file;
        ++counts[placed.file];
    }
    EXPECT_EQ(counts["grotto_water01a.x"], 56) << "as the floor golden counts them";
    EXPECT_EQ(counts["grotto_14b.x"], 717);

    // Worked out from the texts: the wall's "@trans" gives 0x8; the water's "@water" 0x10, its
    // "@reflect" 0x20 and its "@normalmap" 0x100, and its second water value of 0 no under-water
    // view (0x4000000); the mask, add and copy blends add nothing; every first load adds 0x3b000000.
    const scene::SFieldRenderState& state = scene::field_render_state();
    EXPECT_EQ(state.features, 0x8u | 0x10u | 0x20u | 0x100u | 0x3b000000u);
    // The water box spans x -2.5 to 27.5, y -0.3 to -0.2, z -27.5 to 2.5 in its own space: its
    // centre (12.5, -0.25, -12.5); the running low y min(0 - 0.25, -0.3); its top faces up.
    EXPECT_EQ(state.water_point, D3DXVECTOR3(12.5f, -0.3f, -12.5f));
    EXPECT_EQ(state.water_normal, D3DXVECTOR3(0, 1, 0));
    EXPECT_NEAR(state.water_plane.b, 1, 1e-6);
    EXPECT_NEAR(state.water_plane.d, 0.3, 1e-6);

    std::map<std::string, const scene::CModel*> first_of;
    for (const loading_recorder_t::placed_t& placed : loads.placed)
        first_of.emplace(placed.file, static_cast<const scene::CModel*>(placed.model.get()));
    const scene::SModelSubset* water = subset_named(*first_of["grotto_water01a.x"], "water");
    ASSERT_NE(water, nullptr);
    EXPECT_EQ(water->group, 9) << "alpha";
    const auto& frames = static_cast<const scene::SFieldMaterialExtend&>(*water->owned).anime_frames;
    ASSERT_EQ(frames.size(), 3u);
    for (std::size_t k = 0; k < 3; ++k)
        EXPECT_TRUE(frames[k]) << "wave0" << k << ".png";
    const scene::SModelSubset* wall = subset_named(*first_of["grotto_14b.x"], "wall");
    ASSERT_NE(wall, nullptr);
    EXPECT_EQ(wall->draw, &scene::DrawSeeThroughSubset);
    EXPECT_EQ(subset_named(*first_of["grotto_05b.x"], "pebble")->group, 4) << "mask";
    EXPECT_EQ(subset_named(*first_of["grotto_05b.x"], "ground")->group, 1) << "copy";
    EXPECT_EQ(subset_named(*first_of["grotto_bg01b.x"], "glow")->group, 13) << "add";
    EXPECT_EQ(subset_named(*first_of["grotto_05a.x"], "ground")->group, 1) << "copy, by its texture";

    loads.placed.clear();
    battle::release_process();
    EXPECT_TRUE(scene::CFieldMap::Registry().empty());
    EXPECT_TRUE(scene::model_layer().registry.empty());
}

} // namespace
} // namespace orvane::test
