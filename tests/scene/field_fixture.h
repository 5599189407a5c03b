#pragma once
// Field maps on the null device: shader answers and the depth buffer's stencil set per test,
// material texts parsed from strings, and the shared render state emptied around each test.
#include "model_fixture.h"
#include "scene/field/field_map.h"
#include "scene/field/field_material.h"
#include "scene/field/model.h"
#include "scene/field/shader_caps.h"

#include <memory>
#include <string>

namespace orvane::test {

class FieldTest : public ModelTest {
protected:
    void SetUp() override
    {
        ModelTest::SetUp();
        vs20() = ps20() = true;
        scene::install_shader_caps({[] { return vs20(); }, [] { return ps20(); }});
        set_stencil(true);
        scene::field_render_state() = {};
    }
    void TearDown() override
    {
        EXPECT_TRUE(scene::CFieldMap::Registry().empty()) << "a test left a field map alive";
        scene::field_render_state() = {};
        scene::install_shader_caps({});
        ModelTest::TearDown();
    }

    static bool& vs20()
    {
        static bool answer = true;
        return answer;
    }
    static bool& ps20()
    {
        static bool answer = true;
        return answer;
    }
    static void set_stencil(bool stencil)
    {
        D3D_GetApp()->present_params.AutoDepthStencilFormat = stencil ? D3DFMT_D24S8 : D3DFMT_D16;
    }

    static std::unique_ptr<scene::CXFileExtend> material_text(const std::string& text)
    {
        auto extension = std::make_unique<scene::CXFileExtend>();
        EXPECT_TRUE(extension->ParseText(text.data(), text.size())) << text;
        return extension;
    }

    // The subset records of the first container of a model's mesh.
    static std::vector<scene::SModelSubset>& records(const scene::CModel& model)
    {
        return *scene::subsets_of(static_cast<D3DMesh*>(model.mesh->root->pMeshContainer));
    }
    static D3DMesh& container(const scene::CModel& model)
    {
        return *static_cast<D3DMesh*>(model.mesh->root->pMeshContainer);
    }
    static const scene::SFieldMaterialExtend& extension_of(const scene::SModelSubset& subset)
    {
        return *static_cast<const scene::SFieldMaterialExtend*>(subset.owned.get());
    }
};

// A horizontal quad at height y from (x0, z0) to (x1, z1), facing up with normal n, texture
// coordinates 0-1, with material m.
inline std::string floor_quad(int first_vertex, float x0, float z0, float x1, float z1, float y, int material,
                              const std::string& normal = "0 1 0")
{
    const auto v = [&](float x, float z, const char* uv) {
        return "vertex " + std::to_string(x) + " " + std::to_string(y) + " " + std::to_string(z) + " " + normal + " " +
               uv + "\n";
    };
    const std::string a = std::to_string(first_vertex), b = std::to_string(first_vertex + 1),
                      c = std::to_string(first_vertex + 2), d = std::to_string(first_vertex + 3);
    const std::string m = std::to_string(material);
    return v(x0, z0, "0 1") + v(x0, z1, "0 0") + v(x1, z1, "1 0") + v(x1, z0, "1 1") + "face " + m + " " + a + " " +
           b + " " + c + "\nface " + m + " " + a + " " + c + " " + d + "\n";
}

} // namespace orvane::test
