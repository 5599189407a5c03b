#pragma once
// Models on the null device: meshes written by the data tool into a temporary folder, a
// recording material hook, and the model layer's state emptied around each test.
#include "d3d_app_fixture.h"
#include "device/d3d/mesh/skinning_pool.h"
#include "meshes/mesh_source.h"
#include "platform/d3d9/null_renderer.h"
#include "scene/field/model.h"

#include <functional>
#include <string>
#include <vector>

namespace orvane::test {

// A quad of two triangles in the z = 0 plane from (x0, y0) to (x1, y1), with material m.
inline std::string quad_lines(int first_vertex, float x0, float y0, float x1, float y1, int material)
{
    const auto v = [](float x, float y) { return "vertex " + std::to_string(x) + " " + std::to_string(y) + " 0 0 0 -1\n"; };
    const std::string a = std::to_string(first_vertex), b = std::to_string(first_vertex + 1),
                      c = std::to_string(first_vertex + 2), d = std::to_string(first_vertex + 3);
    const std::string m = std::to_string(material);
    return v(x0, y0) + v(x0, y1) + v(x1, y1) + v(x1, y0) + "face " + m + " " + a + " " + b + " " + c + "\nface " + m +
           " " + a + " " + c + " " + d + "\n";
}

// One frame with three materials (red, green, blue): a quad each for red and green, nothing
// for blue. The whole mesh spans (-1, -1) to (1, 1).
inline std::string three_material_source()
{
    return "frame Top\nmesh Quads\nmaterial red 1 0 0 1\nmaterial green 0 1 0 1\nmaterial blue 0 0 1 1\n" +
           quad_lines(0, -1, -1, 0, 1, 0) + quad_lines(4, 0, -1, 1, 1, 1);
}

// The same with a set turning the frame.
inline std::string animated_source()
{
    return three_material_source() + "ticks 30\nset Spin\nkey Top rotation 0 1 0 0 0\nkey Top rotation 30 0 0 0 1\n";
}

class ModelTest : public d3d_app_test {
protected:
    struct hook_call_t {
        std::string container;
        std::int32_t subset;
        void* user;
    };

    void SetUp() override
    {
        d3d_app_test::SetUp();
        recorder = platform::d3d9::null_renderer_of(device);
        scene::model_layer() = {};
        hook_calls().clear();
        subset_setup() = [](scene::SModelSubset& subset) { subset.mask = 1; };
    }
    void TearDown() override
    {
        d3d::wait_skinning_jobs();
        EXPECT_TRUE(scene::model_layer().registry.empty()) << "a test left a model alive";
        d3d_app_test::TearDown();
        EXPECT_EQ(d3d::live_object_count(), 0u);
        scene::model_layer() = {};
    }

    // The X file the data tool makes of the source, in the test folder.
    std::string mesh_file(const std::string& name, const std::string& source) const
    {
        const std::string x = tools::mesh_model_from_text(source, name + ".mesh");
        write(name + ".x", std::vector<std::uint8_t>(x.begin(), x.end()));
        return file(name + ".x");
    }

    // Loads the three-quad mesh (three_material_source) into the model, shared, through the hook.
    HRESULT load_quads(scene::CModel* model, scene::material_hook_t hook = &recording_hook) const
    {
        return model->Load(mesh_file("quads", three_material_source()).c_str(), nullptr, nullptr, false, hook);
    }

    static std::vector<hook_call_t>& hook_calls()
    {
        static std::vector<hook_call_t> calls;
        return calls;
    }
    // What the recording hook does to each subset it sees.
    static std::function<void(scene::SModelSubset&)>& subset_setup()
    {
        static std::function<void(scene::SModelSubset&)> setup;
        return setup;
    }
    static HRESULT recording_hook(scene::CModel*, d3d::frame_t*, D3DMesh* container, scene::SModelSubset* subset,
                                  void* user)
    {
        hook_calls().push_back({container->Name ? container->Name : "", subset->subset, user});
        subset_setup()(*subset);
        return S_OK;
    }

    // Draws recorded since the last call, each named by its material's red, green and blue.
    std::vector<std::string> drawn_colours()
    {
        std::vector<std::string> colours;
        for (const auto& draw : recorder->draws) {
            const D3DCOLORVALUE& c = draw.state.material.Diffuse;
            colours.push_back(c.r > 0.5f ? "red" : c.g > 0.5f ? "green" : c.b > 0.5f ? "blue" : "other");
        }
        recorder->draws.clear();
        return colours;
    }

    // Looking along +z from the origin: the view is the identity.
    static void look_ahead(float near_z = 1, float far_z = 100)
    {
        D3D_SetCamera(D3DXVECTOR3(0, 0, 0), D3DXVECTOR3(0, 0, 1), D3DXVECTOR3(0, 1, 0));
        D3D_SetPerspective(0.78539816f, 640.0f / 480.0f, near_z, far_z);
        const D3DVIEWPORT9 viewport{0, 0, 640, 480, 0, 1};
        D3D_SetViewport(&viewport);
    }

    // What callbacks and hooks saw, in order.
    static std::vector<std::string>& calls()
    {
        static std::vector<std::string> seen;
        return seen;
    }

    platform::d3d9::null_renderer_t* recorder = nullptr;
    D3DXMATRIX matrix_;
};

} // namespace orvane::test
