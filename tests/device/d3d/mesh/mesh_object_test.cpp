#include "core/has_3d.h"
#include "device/d3d/mesh/d3dobject.h"
#include "device/d3d/mesh/skinning_pool.h"
#include "device/d3d/resources/d3d_texture.h"
#include "foundation/log/log.h"
#include "platform/sys/debug_output.h"

#include "device/d3d/d3d_app_fixture.h"
#include "platform/d3d9/null_renderer.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>

using namespace orvane::d3d;

namespace {

std::string arm_file() { return orvane::test::read_file_bytes(ORVANE_TEST_MESHES "/skinned_arm.x"); }

struct event_seen_t {
    std::string set;
    const void* data;
};
std::vector<event_seen_t> seen_events;

void record_event(D3DObject*, const char* set, void* data, std::uintptr_t) { seen_events.push_back({set, data}); }

class MeshObject : public orvane::test::d3d_app_test {
protected:
    void SetUp() override
    {
        d3d_app_test::SetUp();
        recorder = orvane::platform::d3d9::null_renderer_of(device);
        for (const char* texture : {"wood.png", "@glow.png", "plain.png"})
            write(texture, orvane::test::solid_png(4, 4, 0xFF808080));
        seen_events.clear();
    }
    void TearDown() override
    {
        wait_skinning_jobs();
        orvane::platform::sys::set_debug_output_enabled(true);
        d3d_app_test::TearDown(); // the device's shutdown stops the pool and releases the objects
        EXPECT_EQ(live_object_count(), 0u);
        EXPECT_EQ(live_mesh_count(), 0u);
    }

    D3DObject* load(const std::string& bytes)
    {
        const std::string path = file("skinned_arm.x");
        auto* object = new D3DObject;
        if (FAILED(object->LoadObjectFromMemory(path.c_str(), bytes.data(), static_cast<DWORD>(bytes.size()))) ||
            (object->controller && FAILED(object->AssignEvent()))) {
            object->Release();
            return nullptr;
        }
        return object;
    }

    D3DMesh* arm(D3DObject* object) { return static_cast<D3DMesh*>(object->root->pMeshContainer); }

    orvane::platform::d3d9::null_renderer_t* recorder = nullptr;
};

D3DXVECTOR3 vertex_position(ID3DXMesh* mesh, DWORD v)
{
    D3DXVECTOR3 p;
    std::memcpy(&p, mesh->vertex_data() + std::size_t(v) * mesh->GetNumBytesPerVertex(), sizeof p);
    return p;
}

// The skinned positions worked out here, one vertex at a time, from the bone frames.
std::vector<D3DXVECTOR3> reference_skin(D3DMesh* container)
{
    ID3DXSkinInfo* skin = container->pSkinInfo;
    std::vector<D3DXVECTOR3> out(container->source_mesh->GetNumVertices(), D3DXVECTOR3());
    std::vector<float> total(out.size(), 0.0f);
    for (DWORD bone = 0; bone < skin->GetNumBones(); ++bone) {
        std::vector<DWORD> vertices(skin->GetNumBoneInfluences(bone));
        std::vector<float> weights(vertices.size());
        skin->GetBoneInfluence(bone, vertices.data(), weights.data());
        const D3DXMATRIX m = *skin->GetBoneOffsetMatrix(bone) * *container->bone_matrices[bone];
        for (std::size_t i = 0; i < vertices.size(); ++i) {
            D3DXVECTOR3 p = vertex_position(container->source_mesh, vertices[i]), moved;
            D3DXVec3TransformCoord(&moved, &p, &m);
            out[vertices[i]] += moved * weights[i];
            total[vertices[i]] += weights[i];
        }
    }
    return out;
}

} // namespace

TEST_F(MeshObject, LoadsHierarchyMaterialsNamesAndCustomObjects)
{
    D3DObject* object = load(arm_file());
    ASSERT_NE(object, nullptr);
    EXPECT_EQ(object->name, "skinned_arm.x");
    EXPECT_EQ(D3D_FindObject("SKINNED_ARM.X"), object);
    EXPECT_EQ(object->refcount, 1);

    D3DMesh* mesh = arm(object);
    ASSERT_NE(mesh, nullptr);
    ASSERT_EQ(mesh->NumMaterials, 2u);
    // The MeshMaterialName object overrides the name "bark" taken from "wood#bark.png".
    EXPECT_EQ(mesh->material_names, (std::vector<std::string>{"lower", "upper"}));
    ASSERT_NE(mesh->textures[0], nullptr);
    EXPECT_EQ(mesh->textures[0]->path, file("wood.png"));
    EXPECT_EQ(mesh->textures[1], nullptr);
    EXPECT_EQ(mesh->pMaterials[1].MatD3D.Ambient.b, mesh->pMaterials[1].MatD3D.Diffuse.b);
    ASSERT_NE(mesh->pSkinInfo, nullptr);
    EXPECT_NE(mesh->source_mesh, mesh->drawn_mesh());
    EXPECT_EQ(mesh->attribute_count, 2u);
    EXPECT_EQ(mesh->bone_matrices[1], &static_cast<frame_t*>(D3DXFrameFind(object->root, "Bone1"))->combined);

    // Scale 2, turned 90 degrees about Y, moved by (1, 0, 0): x maps onto -z.
    D3DXVECTOR3 x(1, 0, 0), moved;
    D3DXVec3TransformCoord(&moved, &x, &object->base);
    EXPECT_NEAR(moved.x, 1.0f, 1e-5f);
    EXPECT_NEAR(moved.z, -2.0f, 1e-5f);

    ASSERT_NE(object->events, nullptr);
    const auto& bend = object->events->at("Bend");
    EXPECT_EQ(bend->playback, 1u);
    ASSERT_EQ(bend->events.size(), 1u);
    EXPECT_EQ(bend->events[0].object, 5u);
    EXPECT_EQ(object->set_count, 2u);
    EXPECT_EQ(object->FindAnimation("STRETCH"), 1);
    EXPECT_EQ(object->FindAnimation("missing"), -1);
    EXPECT_DOUBLE_EQ(object->GetAnimationPeriod(1), 2.0);
    EXPECT_EQ(object->GetAnimationPeriod(7), -1.0);
    EXPECT_EQ(D3D_FindFrameBySuffix(object->root, "ne1"), D3DXFrameFind(object->root, "Bone1"));
}

TEST_F(MeshObject, MaterialTextureNameForms)
{
    struct case_t {
        const char* file;
        const char* texture; // null: none loaded
        const char* material;
        DWORD at_flag;
    };
    const case_t cases[] = {
        {"wood#table.png", "wood.png", "table", 0},
        {"#table.png", nullptr, "table", 0},
        {"@glow.png", "@glow.png", "", 1},
        {"sub\\\\plain.png", "plain.png", "", 0},
    };
    for (const case_t& c : cases) {
        std::string text = arm_file();
        text.replace(text.find("wood#bark.png"), 13, c.file);
        text.replace(text.find("MeshMaterialName"), 16, "VertexDuplicationIndices");
        text.replace(text.find("2; \"lower\", \"upper\";"), 20, "0; 0;");
        D3DObject* object = load(text);
        ASSERT_NE(object, nullptr) << c.file;
        D3DMesh* mesh = arm(object);
        ASSERT_EQ(mesh->textures[0] != nullptr, c.texture != nullptr) << c.file;
        if (c.texture) {
            EXPECT_EQ(mesh->textures[0]->path, file(c.texture));
        }
        EXPECT_EQ(mesh->material_names[0], c.material) << c.file;
        EXPECT_EQ(mesh->at_flags[0], c.at_flag) << c.file;
        object->Release();
    }
}

TEST_F(MeshObject, DamagedMaterialNamesFailTheLoad)
{
    orvane::platform::sys::set_debug_output_enabled(false);
    std::string text = arm_file();
    // A file that declares the material-name template with room for three bytes only.
    text.insert(text.find("AnimTicksPerSecond"),
                "template MeshMaterialName { <DC475F64-B932-4f21-95D2-9254B8D0157D> array UCHAR b[3]; }\n");
    text.replace(text.find("2; \"lower\", \"upper\";"), 20, "1, 2, 3;");
    EXPECT_EQ(load(text), nullptr);
    EXPECT_EQ(live_object_count(), 0u);
    EXPECT_EQ(live_mesh_count(), 0u);
}

TEST_F(MeshObject, FirstAnimationSwitchesAtOnceAndLaterOnesCrossFade)
{
    D3DObject* object = load(arm_file());
    ASSERT_NE(object, nullptr);
    ID3DXAnimationController* c = object->controller;
    ASSERT_EQ(object->SetAnimation(1, 0.5), S_OK);
    EXPECT_EQ(object->track, 1u);
    D3DXTRACK_DESC desc;
    c->GetTrackDesc(0, &desc);
    EXPECT_FALSE(desc.Enable);
    c->GetTrackDesc(1, &desc);
    EXPECT_TRUE(desc.Enable);
    EXPECT_EQ(desc.Weight, 1.0f);

    object->UpdateTransform(0.2);
    // A blend longer than the new set is cut to its period (1 s).
    ASSERT_EQ(object->SetAnimation(0, 5.0), S_OK);
    EXPECT_EQ(object->track, 0u);
    object->UpdateTransform(0.5);
    D3DXTRACK_DESC old_track, new_track;
    c->GetTrackDesc(1, &old_track);
    c->GetTrackDesc(0, &new_track);
    EXPECT_NEAR(old_track.Weight, 0.5f, 1e-4f);
    EXPECT_NEAR(new_track.Weight, 0.5f, 1e-4f);
    EXPECT_EQ(old_track.Speed, 0.0f); // the old pose is frozen while it fades
    EXPECT_NEAR(new_track.Position, 0.5, 1e-9);
    object->UpdateTransform(0.6);
    c->GetTrackDesc(1, &old_track);
    c->GetTrackDesc(0, &new_track);
    EXPECT_FALSE(old_track.Enable);
    EXPECT_EQ(new_track.Weight, 1.0f);
}

TEST_F(MeshObject, CallbackKeysFireOneStepBeforeTheEnd)
{
    D3DObject* object = load(arm_file());
    ASSERT_NE(object, nullptr);
    object->event_callback = record_event;
    ASSERT_EQ(object->SetAnimation(0, 0), S_OK);
    // The table's event at tick 2400 (0.5 s) carries its object word.
    object->UpdateTransform(0.51);
    ASSERT_EQ(seen_events.size(), 1u);
    EXPECT_EQ(*static_cast<const DWORD*>(seen_events[0].data), 5u);
    EXPECT_EQ(seen_events[0].set, "Bend");
    // The end key sits at 1 s - 1/30 s.
    object->UpdateTransform(0.49 - 1.0 / 30.0 - 0.001);
    EXPECT_EQ(seen_events.size(), 1u);
    object->UpdateTransform(0.002);
    ASSERT_EQ(seen_events.size(), 2u);
    EXPECT_EQ(seen_events[1].data, nullptr);
    // "Bend" plays once: its track stops on the last pose.
    D3DXTRACK_DESC desc;
    object->controller->GetTrackDesc(object->track, &desc);
    EXPECT_FALSE(desc.Enable);
    EXPECT_DOUBLE_EQ(desc.Position, 1.0);
    EXPECT_EQ(object->track_active[object->track], 0u);
}

TEST_F(MeshObject, LongFramesAdvanceInFixedSteps)
{
    D3DObject* object = load(arm_file());
    ASSERT_NE(object, nullptr);
    ASSERT_EQ(object->SetAnimation(1, 0), S_OK);
    const double before = object->controller->GetTime();
    object->AdvanceAnimation(0.1);
    EXPECT_NEAR(object->controller->GetTime() - before, 0.1, 1e-12);
    EXPECT_NEAR(object->time, 0.1, 1e-12);
}

TEST_F(MeshObject, WorkerCountFollowsTheCores)
{
    const std::pair<unsigned, unsigned> cases[] = {{0, 2}, {1, 2}, {2, 2}, {4, 3}, {9, 8}, {16, 8}};
    for (const auto& [cores, workers] : cases)
        EXPECT_EQ(skinning_worker_count(cores), workers) << cores;
}

TEST_F(MeshObject, PoolSkinningMatchesTheReference)
{
    D3DObject* source = load(arm_file());
    ASSERT_NE(source, nullptr);
    std::vector<D3DObject*> objects{source};
    for (int i = 0; i < 11; ++i)
        objects.push_back(source->Duplicate());
    for (std::size_t i = 0; i < objects.size(); ++i) {
        ASSERT_NE(objects[i], nullptr);
        ASSERT_EQ(objects[i]->SetAnimation(int(i % 2), 0), S_OK);
        objects[i]->UpdateTransform(0.05 * double(i + 1));
    }
    // Outside a pass a job runs at once and starts no workers.
    EXPECT_EQ(queue_skinning_job(source, arm(source)), S_OK);
    EXPECT_EQ(skinning_workers_started(), 0u);

    begin_skinning_pass();
    for (D3DObject* object : objects) {
        queue_skinning_job(object, arm(object));
        queue_skinning_job(object, arm(object)); // twice in a pass runs once
    }
    // An object released by its owner while queued lives until its job ran.
    objects.back()->AddRef();
    objects.back()->Release();
    end_skinning_pass();
    EXPECT_FALSE(skinning_jobs_pending());
    EXPECT_GE(skinning_workers_started(), 2u);
    for (D3DObject* object : objects) {
        D3DMesh* mesh = arm(object);
        const std::vector<D3DXVECTOR3> expected = reference_skin(mesh);
        for (DWORD v = 0; v < expected.size(); ++v) {
            const D3DXVECTOR3 got = vertex_position(mesh->drawn_mesh(), v);
            EXPECT_NEAR(got.x, expected[v].x, 1e-5f);
            EXPECT_NEAR(got.y, expected[v].y, 1e-5f);
            EXPECT_NEAR(got.z, expected[v].z, 1e-5f);
        }
    }
}

TEST_F(MeshObject, RenderDrawsEverySubsetWithItsMaterial)
{
    D3DObject* object = load(arm_file());
    ASSERT_NE(object, nullptr);
    object->UpdateTransform(0);
    ASSERT_EQ(object->Render(), S_OK);
    ASSERT_EQ(recorder->draws.size(), 2u);
    EXPECT_EQ(recorder->draws[0].primitive_count, 2u);
    EXPECT_FLOAT_EQ(recorder->draws[1].state.material.Diffuse.g, 0.4f);
}

TEST_F(MeshObject, AlphaChangesVertexColoursAndDuplicatesKeepTheirOwn)
{
    D3DObject* object = load(arm_file());
    ASSERT_NE(object, nullptr);
    D3DMesh* mesh = arm(object);
    EXPECT_LT(D3D_FindDeclElement(mesh->source_mesh, D3DDECLUSAGE_COLOR, 0), 0);
    EXPECT_EQ(object->SetAlpha(300), 1);
    EXPECT_EQ(mesh->alpha, 255);
    const int colour_at = D3D_FindDeclElement(mesh->source_mesh, D3DDECLUSAGE_COLOR, 0);
    ASSERT_GE(colour_at, 0);
    const auto colour = [&](D3DMesh* m, DWORD v) {
        D3DCOLOR c;
        std::memcpy(&c, m->source_mesh->vertex_data() + std::size_t(v) * m->source_mesh->GetNumBytesPerVertex() + colour_at, 4);
        return c;
    };
    EXPECT_EQ(colour(mesh, 3), 0xFFFFFFFFu);

    D3DObject* copy = object->Duplicate();
    ASSERT_NE(copy, nullptr);
    D3DMesh* copied = arm(copy);
    EXPECT_EQ(copied->textures[0], mesh->textures[0]);
    EXPECT_NE(copied->source_mesh, mesh->source_mesh);
    EXPECT_EQ(copy->SetAlpha(128), 1);
    EXPECT_EQ(colour(copied, 3), 0x80FFFFFFu);
    EXPECT_EQ(colour(mesh, 3), 0xFFFFFFFFu);
}

// A field's models start their first animation set at once when the field loads.
TEST_F(MeshObject, FieldLoadStartsTheFirstAnimationOfAnimatedModels)
{
    // The layer holds its models through the field's model interface.
    struct object_model : orvane::core::field_model_t {
        explicit object_model(D3DObject* object) : object(object) {}
        ~object_model() override { object->Release(); }
        void clear_draw_hook() override {}
        void hook_to_layer(orvane::core::has_3d_implement_t&) override {}
        bool has_animation() const override { return object->controller != nullptr; }
        HRESULT set_animation(int set, double blend) override { return object->SetAnimation(set, blend); }
        const char* object_name() const override { return object->name.c_str(); }
        D3DObject* object;
    };
    D3DObject* object = load(arm_file());
    ASSERT_NE(object, nullptr);
    ASSERT_EQ(object->current_set, -1);
    {
        orvane::core::has_3d_t part;
        part.load_field([&](orvane::core::field_work_t& work) {
            work.models.push_back(std::make_shared<object_model>(object));
            return true;
        });
        EXPECT_EQ(object->current_set, 0);
    }
}
