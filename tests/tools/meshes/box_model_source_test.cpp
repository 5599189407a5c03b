#include "meshes/box_model_source.h"
#include "platform/d3dx/xfile.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

using namespace orvane;
namespace xfile = orvane::platform::d3dx::xfile;

namespace {

xfile::document_t parsed(const std::string& text)
{
    xfile::document_t document;
    const auto* bytes = reinterpret_cast<const std::uint8_t*>(text.data());
    EXPECT_EQ(xfile::parse({bytes, text.size()}, xfile::template_registry_t::standard(), document, "box.x"), 0);
    return document;
}

} // namespace

TEST(BoxModelSource, BoxesBecomeOneMeshWithAMaterialEach)
{
    const std::string x = tools::box_model_from_text("# floor and a pillar\n"
                                                     "box -2.5 -1 -2.5 2.5 0 2.5 90 80 70\n"
                                                     "box 1 0 1 0 3 0 255 255 255\n",
                                                     "tile.boxes");
    const xfile::document_t document = parsed(x);
    ASSERT_EQ(document.objects.size(), 1u);
    const xfile::data_object_t& mesh = document.objects[0];
    EXPECT_TRUE(mesh.is("Mesh"));
    xfile::data_reader_t reader(mesh.data);
    std::uint32_t vertices = 0;
    ASSERT_TRUE(reader.u32(vertices));
    EXPECT_EQ(vertices, 16u);
    float first[3];
    ASSERT_TRUE(reader.floats(first, 3));
    EXPECT_EQ(first[0], -2.5f);
    EXPECT_EQ(first[1], -1.0f);
    EXPECT_EQ(first[2], -2.5f);
    ASSERT_EQ(mesh.children.size(), 1u);
    const xfile::data_object_t& materials = mesh.children[0];
    EXPECT_TRUE(materials.is("MeshMaterialList"));
    EXPECT_EQ(materials.children.size(), 2u);
    // The same source always gives the same file.
    EXPECT_EQ(tools::box_model_from_text("box -2.5 -1 -2.5 2.5 0 2.5 90 80 70\nbox 1 0 1 0 3 0 255 255 255\n", "b"), x);
}

TEST(BoxModelSource, FaultsNameTheirLine)
{
    struct case_t {
        const char* text;
        const char* message;
    };
    const case_t cases[] = {
        {"box 0 0 0 1 1 1 0 0\n", "m.boxes(1)"},
        {"\nbox 0 0 0 1 1 1 0 0 256\n", "m.boxes(2)"},
        {"cube 0 0 0 1 1 1 0 0 0\n", "m.boxes(1)"},
        {"box 0 0 x 1 1 1 0 0 0\n", "m.boxes(1)"},
        {"# nothing\n", "no box"},
    };
    for (const case_t& c : cases) {
        try {
            tools::box_model_from_text(c.text, "m.boxes");
            ADD_FAILURE() << c.text;
        } catch (const std::runtime_error& error) {
            EXPECT_NE(std::string(error.what()).find(c.message), std::string::npos) << error.what();
        }
    }
}
