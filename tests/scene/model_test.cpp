#include "core/has_3d.h"
#include "device/d3d/app/d3d_app.h"
#include "foundation/log/log.h"
#include "model_fixture.h"
#include "scene/field/field_scene_pass.h"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <functional>

namespace orvane::test {
namespace {

using scene::CModel;
using scene::SModelSubset;

std::vector<SModelSubset>& subsets(const CModel& model)
{
    return *scene::subsets_of(static_cast<D3DMesh*>(model.mesh->root->pMeshContainer));
}

TEST_F(ModelTest, ModelsOfOneFileShareTheMeshObjectAndItsSubsets)
{
    const std::string path = mesh_file("quads", three_material_source());
    auto* first = new CModel;
    auto* second = new CModel;
    int context = 0;
    ASSERT_EQ(first->Load(path.c_str(), &context, nullptr, false, &recording_hook), S_OK);
    ASSERT_EQ(second->Load(path.c_str(), &context, nullptr, false, &recording_hook), S_OK);
    EXPECT_EQ(first->mesh, second->mesh);
    EXPECT_EQ(first->mesh->refcount, 2);
    ASSERT_EQ(hook_calls().size(), 2u) << "once per subset with faces, for the first load only";
    EXPECT_EQ(hook_calls()[0].subset, 0);
    EXPECT_EQ(hook_calls()[1].subset, 1);
    EXPECT_EQ(hook_calls()[0].user, &context);

    const std::vector<SModelSubset>& records = subsets(*second);
    ASSERT_EQ(records.size(), 3u);
    EXPECT_EQ(records[0].vertex_indices, (std::vector<std::uint32_t>{0, 1, 2, 3}));
    EXPECT_EQ(records[1].vertex_indices, (std::vector<std::uint32_t>{4, 5, 6, 7}));
    EXPECT_TRUE(records[2].vertex_indices.empty()) << "blue has no faces";
    EXPECT_FLOAT_EQ(records[0].centre.x, -0.5f);
    EXPECT_FLOAT_EQ(records[1].centre.x, 0.5f);
    const scene::SModelBounds* bounds = scene::bounds_of(second->mesh);
    ASSERT_NE(bounds, nullptr);
    EXPECT_FLOAT_EQ(bounds->radius, std::sqrt(8.0f) / 2);

    first->Release();
    ASSERT_NE(scene::subsets_of(static_cast<D3DMesh*>(second->mesh->root->pMeshContainer)), nullptr)
        << "the second model keeps them";
    look_ahead();
    second->SetMatrix(*D3DXMatrixTranslation(&matrix_, 0, 0, 10));
    EXPECT_EQ(second->Draw(1, 0, 1, nullptr), S_OK);
    EXPECT_EQ(drawn_colours(), (std::vector<std::string>{"red", "green"}));
    second->Release();
    EXPECT_EQ(d3d::live_object_count(), 0u);
}

TEST_F(ModelTest, UniqueAndAnimatedLoadsGetTheirOwnDuplicate)
{
    const std::string still = mesh_file("quads", three_material_source());
    const std::string moving = mesh_file("spin", animated_source());
    struct case_t {
        std::string path;
        bool unique;
    };
    for (const case_t& c : {case_t{still, true}, case_t{moving, false}}) {
        auto* first = new CModel;
        auto* second = new CModel;
        ASSERT_EQ(first->Load(c.path.c_str(), nullptr, nullptr, c.unique, &recording_hook), S_OK);
        first->mesh->event_callback = [](D3DObject*, const char*, void*, std::uintptr_t) {};
        ASSERT_EQ(second->Load(c.path.c_str(), nullptr, nullptr, c.unique, &recording_hook), S_OK);
        EXPECT_NE(first->mesh, second->mesh) << c.path;
        EXPECT_EQ(second->mesh->event_callback, nullptr) << "the duplicate's event handler is cleared";
        EXPECT_NE(scene::bounds_of(second->mesh), nullptr) << "the duplicate is prepared too";
        EXPECT_EQ(second->has_animation(), c.path == moving);
        first->Release();
        second->Release();
    }
}

TEST_F(ModelTest, AMissingMeshLeavesTheModelEmpty)
{
    auto* model = new CModel;
    EXPECT_TRUE(FAILED(model->Load(file("none.x").c_str(), nullptr, nullptr, false, &recording_hook)));
    EXPECT_EQ(model->mesh, nullptr);
    EXPECT_NE(log_text().find("D3DObject::Load"), std::string::npos);
    look_ahead();
    EXPECT_EQ(model->Draw(1, scene::all_layers, ~0u, nullptr), S_OK);
    EXPECT_EQ(model->Update(0.5, nullptr), S_OK);
    EXPECT_TRUE(recorder->draws.empty());
    EXPECT_EQ(model->object_name(), nullptr);
    model->Release();
}

TEST_F(ModelTest, AFailingHookLeavesItsSubsetPlain)
{
    subset_setup() = [](SModelSubset& subset) {
        subset.group = 5;
        subset.mask = 1;
    };
    auto* model = new CModel;
    const auto failing = [](CModel* m, d3d::frame_t* f, D3DMesh* c, SModelSubset* s, void* u) -> HRESULT {
        recording_hook(m, f, c, s, u);
        return s->subset == 1 ? E_FAIL : S_OK;
    };
    EXPECT_EQ(load_quads(model, failing), E_FAIL);
    EXPECT_EQ(subsets(*model)[0].group, 5);
    EXPECT_EQ(subsets(*model)[1].group, 1) << "back to the defaults";
    EXPECT_EQ(subsets(*model)[1].mask, 0u);
    EXPECT_FALSE(subsets(*model)[1].vertex_indices.empty());
    model->Release();
}

TEST_F(ModelTest, DrawWalksLayersInOrderBetweenTheHookCalls)
{
    // red: group 1 layer 2; green: group 1 layer 0, drawn by its callback.
    subset_setup() = [](SModelSubset& subset) {
        subset.mask = 1;
        subset.layer = subset.subset == 0 ? 2 : 0;
        if (subset.subset == 1)
            subset.draw = [](CModel*, d3d::frame_t*, D3DMesh*, SModelSubset*, void*) {
                calls().push_back("callback");
                return 0; // and drawn as usual
            };
    };
    auto* model = new CModel;
    ASSERT_EQ(load_quads(model), S_OK);
    look_ahead();
    model->SetMatrix(*D3DXMatrixTranslation(&matrix_, 0, 0, 10));
    model->draw_hook = [](CModel*, int phase, int group, int layer, std::uint32_t, void*, void* value) {
        calls().push_back("hook " + std::to_string(phase) + " " + std::to_string(group) + " " + std::to_string(layer) +
                          " " + *static_cast<std::string*>(value));
        return 0;
    };
    std::string tag = "tagged";
    model->hook_value = &tag;
    calls().clear();
    EXPECT_EQ(model->Draw(1, scene::all_layers, 1, nullptr), S_OK);
    EXPECT_EQ(calls(), (std::vector<std::string>{"hook 1 1 2147483647 tagged", "callback", "hook 0 1 2147483647 tagged"}));
    EXPECT_EQ(drawn_colours(), (std::vector<std::string>{"green", "red"})) << "layer 0, then layer 2";

    EXPECT_EQ(model->Draw(1, 2, 1, nullptr), S_OK);
    EXPECT_EQ(drawn_colours(), (std::vector<std::string>{"red"}));
    EXPECT_EQ(model->Draw(1, 1, 1, nullptr), S_OK);
    EXPECT_EQ(model->Draw(7, scene::all_layers, 1, nullptr), S_OK) << "an empty group";
    EXPECT_EQ(model->Draw(99, scene::all_layers, 1, nullptr), S_OK) << "no such group";
    EXPECT_EQ(model->Draw(1, scene::all_layers, 2, nullptr), S_OK) << "no common mask bit";
    EXPECT_TRUE(drawn_colours().empty());

    model->draw_hook = [](CModel*, int phase, int, int, std::uint32_t, void*, void*) { return phase == 1 ? 1 : 0; };
    EXPECT_EQ(model->Draw(1, scene::all_layers, 1, nullptr), S_OK);
    EXPECT_TRUE(drawn_colours().empty()) << "the hook skipped the model";
    model->clear_draw_hook();
    EXPECT_EQ(model->draw_hook, nullptr);
    EXPECT_EQ(model->hook_value, nullptr);
    model->Release();
}

// A field model hooked to the 3D layer draws a group of the mini-map's (1) inside the mini-map's
// drawing state, begun before and ended after it; a group outside the map's (5) draws outside it.
TEST_F(ModelTest, AModelHookedToTheLayerDrawsTheMiniMapsGroupsInsideItsDrawingState)
{
    struct recording_minimap : core::minimap_t {
        void begin_drawing() override { calls().push_back("begin"); }
        void end_drawing() override { calls().push_back("end"); }
    };
    subset_setup() = [](SModelSubset& subset) {
        subset.mask = 1;
        subset.group = subset.subset == 0 ? 1 : 5;
        subset.draw = [](CModel*, d3d::frame_t*, D3DMesh*, SModelSubset* drawn, void*) {
            calls().push_back("draw " + std::to_string(drawn->group));
            return 0;
        };
    };
    core::has_3d_t part;
    auto map = std::make_shared<recording_minimap>();
    part.implement->minimap = map;
    auto* model = new CModel;
    ASSERT_EQ(load_quads(model), S_OK);
    look_ahead();
    model->SetMatrix(*D3DXMatrixTranslation(&matrix_, 0, 0, 10));
    model->hook_to_layer(*part.implement);
    calls().clear();
    EXPECT_EQ(model->Draw(1, scene::all_layers, 1, nullptr), S_OK);
    EXPECT_EQ(model->Draw(5, scene::all_layers, 1, nullptr), S_OK);
    EXPECT_EQ(calls(), (std::vector<std::string>{"begin", "draw 1", "end", "draw 5"}));
    EXPECT_EQ(drawn_colours(), (std::vector<std::string>{"red", "green"})) << "the hook skips no draw";
    EXPECT_FALSE(map->drawing);
    model->Release();
}

TEST_F(ModelTest, MirroredModelsSwapTheCulling)
{
    auto* model = new CModel;
    ASSERT_EQ(load_quads(model), S_OK);
    look_ahead();
    model->SetMatrix(*D3DXMatrixTranslation(&matrix_, 0, 0, 10));
    model->flags |= CModel::mirrored;
    struct case_t {
        DWORD before, drawn;
    };
    for (const case_t c : {case_t{D3DCULL_CW, D3DCULL_CCW}, case_t{D3DCULL_CCW, D3DCULL_CW}, case_t{D3DCULL_NONE, D3DCULL_NONE}}) {
        device->SetRenderState(D3DRS_CULLMODE, c.before);
        model->Draw(1, 0, 1, nullptr);
        ASSERT_FALSE(recorder->draws.empty());
        EXPECT_EQ(recorder->draws[0].state.render[D3DRS_CULLMODE], c.drawn);
        recorder->draws.clear();
        DWORD after = 0;
        device->GetRenderState(D3DRS_CULLMODE, &after);
        EXPECT_EQ(after, c.before) << "put back";
    }
    model->Release();
}

TEST_F(ModelTest, UpdatesFollowTheirOwnTimeOrTheModelClock)
{
    subset_setup() = [](SModelSubset& subset) {
        subset.mask = 1;
        subset.update = [](CModel*, d3d::frame_t*, D3DMesh*, SModelSubset* s, void* user, double elapsed) -> HRESULT {
            calls().push_back(std::to_string(s->subset) + " " + std::to_string(elapsed) + " " +
                              (user ? *static_cast<std::string*>(user) : std::string("-")));
            return S_OK;
        };
    };
    const std::string path = mesh_file("quads", three_material_source());
    auto* own = new CModel;
    auto* locked = new CModel;
    auto* resting = new CModel;
    for (CModel* model : {own, locked, resting})
        ASSERT_EQ(model->Load(path.c_str(), nullptr, nullptr, true, &recording_hook), S_OK);
    own->speed = 2.0;
    locked->flags |= CModel::clock_locked;
    locked->local_time = 0.25;
    resting->flags &= ~CModel::animated;
    calls().clear();
    std::string context = "ctx";
    EXPECT_EQ(CModel::UpdateAll(0.5, &context), 0);
    EXPECT_DOUBLE_EQ(scene::model_layer().clock, 0.5);
    EXPECT_EQ(scene::model_layer().update_nesting, 0);
    EXPECT_DOUBLE_EQ(own->local_time, 1.0) << "a static mesh still advances its time";
    EXPECT_DOUBLE_EQ(locked->local_time, 0.5) << "caught up with the model clock";
    EXPECT_DOUBLE_EQ(resting->local_time, 0.0);
    EXPECT_EQ(calls(), (std::vector<std::string>{"0 1.000000 ctx", "1 1.000000 ctx", "0 0.250000 ctx", "1 0.250000 ctx"}))
        << "no update for the subset without faces";
    calls().clear();
    CModel::UpdateAll(0.5, nullptr);
    EXPECT_DOUBLE_EQ(locked->local_time, 1.0) << "follows the model clock";
    ASSERT_EQ(calls().size(), 4u);
    EXPECT_EQ(calls()[2], "0 0.500000 -");
    for (CModel* model : {own, locked, resting})
        model->Release();
}

TEST_F(ModelTest, TheRegistryLayerTableCoversEveryModel)
{
    const auto layered = [](int red_group, int red_layer) {
        return [=](SModelSubset& subset) {
            subset.mask = 1;
            subset.group = subset.subset == 0 ? red_group : 3;
            subset.layer = subset.subset == 0 ? red_layer : 1;
        };
    };
    subset_setup() = layered(3, 4);
    auto* a = new CModel;
    ASSERT_EQ(a->Load(mesh_file("a", three_material_source()).c_str(), nullptr, nullptr, false, &recording_hook), S_OK);
    subset_setup() = layered(6, 2);
    auto* b = new CModel;
    ASSERT_EQ(b->Load(mesh_file("b", three_material_source()).c_str(), nullptr, nullptr, false, &recording_hook), S_OK);
    // Models only mark the table; it is made again when it is read.
    EXPECT_TRUE(scene::model_layer().layers_stale);
    EXPECT_EQ(scene::GetGroupMaxLayer(1), 0) << "blue keeps the default group 1, layer 0";
    EXPECT_FALSE(scene::model_layer().layers_stale);
    EXPECT_EQ(scene::GetGroupMaxLayer(3), 4);
    EXPECT_EQ(scene::GetGroupMaxLayer(6), 2);
    EXPECT_EQ(scene::GetGroupMaxLayer(0), -1);
    a->Release();
    EXPECT_EQ(scene::GetGroupMaxLayer(3), 1) << "only b's green is left in group 3";
    EXPECT_EQ(scene::GetGroupMaxLayer(6), 2);
    b->Release();
    EXPECT_EQ(scene::GetGroupMaxLayer(6), -1);
}

TEST_F(ModelTest, TheViewTestHonoursPlanesFogAndScreenMargins)
{
    auto* model = new CModel;
    ASSERT_EQ(load_quads(model), S_OK);
    const float near_z = 2, far_z = 50;
    look_ahead(near_z, far_z);
    const float r = std::sqrt(2.0f); // the quads span (-1, -1) to (1, 1)
    const auto at = [&](float x, float y, float z) {
        model->SetMatrix(*D3DXMatrixTranslation(&matrix_, x, y, z));
        return model->IsInView();
    };
    // Depth: the sphere must reach between the planes.
    EXPECT_TRUE(at(0, 0, near_z - r + 0.01f));
    EXPECT_FALSE(at(0, 0, near_z - r - 0.01f));
    EXPECT_TRUE(at(0, 0, far_z + r - 0.01f));
    EXPECT_FALSE(at(0, 0, far_z + r + 0.01f));
    // Fog: nothing beyond its end once it is on.
    device->SetRenderState(D3DRS_FOGEND, std::bit_cast<DWORD>(20.0f));
    EXPECT_TRUE(at(0, 0, 21 + r));
    device->SetRenderState(D3DRS_FOGENABLE, TRUE);
    EXPECT_FALSE(at(0, 0, 20 + r + 0.01f));
    EXPECT_TRUE(at(0, 0, 20 + r - 0.01f));
    device->SetRenderState(D3DRS_FOGENABLE, FALSE);

    // The screen margins at depth d: c = the centre's screen point, m = the point (r, -r, z0)
    // on the screen, with a = cot(fov / 2) / aspect across and b = cot(fov / 2) up.
    const float d = 10, z0 = d - r;
    const float b = 1.0f / std::tan(0.78539816f / 2), a = b / (640.0f / 480.0f);
    const float edge_x = d * (2 + r * a / z0) / a;
    const float edge_y = d * (2 + r * b / z0) / b;
    const float step = 0.05f;
    EXPECT_TRUE(at(-edge_x + step, 0, d));
    EXPECT_FALSE(at(-edge_x - step, 0, d));
    EXPECT_TRUE(at(edge_x - step, 0, d));
    EXPECT_FALSE(at(edge_x + step, 0, d));
    EXPECT_TRUE(at(0, edge_y - step, d));
    EXPECT_FALSE(at(0, edge_y + step, d));
    EXPECT_TRUE(at(0, -edge_y + step, d));
    EXPECT_FALSE(at(0, -edge_y - step, d));

    EXPECT_FALSE(at(0, 0, 0.5f - 10));
    EXPECT_EQ(model->Draw(1, 0, 1, nullptr), S_OK);
    EXPECT_TRUE(recorder->draws.empty()) << "out of view: nothing drawn";
    model->Release();
}

// The answers a model keeps for the views it was tested in follow the camera back and forth, and
// a move, the fog or another projection makes them anew.
TEST_F(ModelTest, TheViewTestsKeptForEachCameraFollowTheCameraAndTheModel)
{
    auto* model = new CModel;
    ASSERT_EQ(load_quads(model), S_OK);
    look_ahead(1, 100);
    model->SetMatrix(*D3DXMatrixTranslation(&matrix_, 0, 0, 10));
    const auto facing = [](float z) {
        D3D_SetCamera(D3DXVECTOR3(0, 0, 0), D3DXVECTOR3(0, 0, z), D3DXVECTOR3(0, 1, 0));
    };
    struct step_t {
        const char* what;
        std::function<void()> change;
        bool in_view;
    };
    const step_t steps[] = {
        {"ahead", [] {}, true},
        {"turned away", [&] { facing(-1); }, false},
        {"ahead again", [&] { facing(1); }, true},
        {"away again", [&] { facing(-1); }, false},
        {"moved behind, still away", [&] { model->SetMatrix(*D3DXMatrixTranslation(&matrix_, 0, 0, -10)); }, true},
        {"ahead, the model behind", [&] { facing(1); }, false},
        {"moved far ahead", [&] { model->SetMatrix(*D3DXMatrixTranslation(&matrix_, 0, 0, 60)); }, true},
        {"fog ending before it",
         [&] {
             device->SetRenderState(D3DRS_FOGEND, std::bit_cast<DWORD>(20.0f));
             device->SetRenderState(D3DRS_FOGENABLE, TRUE);
         },
         false},
        {"fog off", [&] { device->SetRenderState(D3DRS_FOGENABLE, FALSE); }, true},
        {"a nearer far plane", [] { D3D_SetPerspective(0.78539816f, 640.0f / 480.0f, 1, 40); }, false},
        {"the far plane back", [] { D3D_SetPerspective(0.78539816f, 640.0f / 480.0f, 1, 100); }, true},
    };
    for (const step_t& step : steps) {
        step.change();
        EXPECT_EQ(model->IsInView(), step.in_view) << step.what;
        EXPECT_EQ(model->IsInView(), step.in_view) << step.what << ", asked again";
    }
    model->Release();
}

TEST_F(ModelTest, CollectedSubsetsCarryTheirViewSpaceCentres)
{
    subset_setup() = [](SModelSubset& subset) {
        subset.mask = 1;
        subset.layer = subset.subset;
    };
    auto* model = new CModel;
    ASSERT_EQ(load_quads(model), S_OK);
    look_ahead();
    model->SetMatrix(*D3DXMatrixTranslation(&matrix_, 3, 0, 10));
    scene::SModelSortContext context;
    D3DXMatrixTranslation(&context.view, 0, 0, 5);
    scene::model_layer_t& state = scene::model_layer();
    state.group = 1;
    state.mask = 1;
    state.user = &context;
    state.layer = scene::all_layers;
    model->CollectSorted();
    ASSERT_EQ(context.entries.size(), 2u) << "blue has no faces";
    EXPECT_EQ(context.entries[0].subset->subset, 0);
    EXPECT_EQ(context.entries[0].model, model);
    EXPECT_FLOAT_EQ(context.entries[0].position.x, 2.5f);
    EXPECT_FLOAT_EQ(context.entries[0].position.z, 15.0f);
    EXPECT_FLOAT_EQ(context.entries[1].position.x, 3.5f);
    context.entries.clear();
    state.layer = 1;
    model->CollectSorted();
    ASSERT_EQ(context.entries.size(), 1u);
    EXPECT_EQ(context.entries[0].subset->subset, 1);
    EXPECT_TRUE(recorder->draws.empty());
    model->Release();
}

TEST_F(ModelTest, BoxesOfWholeMeshesFollowTheWorldTransform)
{
    auto* model = new CModel;
    ASSERT_EQ(load_quads(model), S_OK);
    model->SetMatrix(*D3DXMatrixTranslation(&matrix_, 10, 0, 0));
    model->Update(0, nullptr);
    D3DXVECTOR3 low(FLT_MAX, FLT_MAX, FLT_MAX), high(-FLT_MAX, -FLT_MAX, -FLT_MAX);
    EXPECT_EQ(scene::ComputeBoundingBoxMesh(model->mesh->root, &low, &high), S_OK);
    EXPECT_FLOAT_EQ(low.x, 9);
    EXPECT_FLOAT_EQ(high.x, 11);
    EXPECT_FLOAT_EQ(high.y, 1);
    model->Release();
}

} // namespace
} // namespace orvane::test
