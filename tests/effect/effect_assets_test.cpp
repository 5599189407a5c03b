// Effect textures, meshes and field maps by name, on the null device: files are written into the
// effect folders beside the test program and removed afterwards.
#include "device/d3d/mesh/d3dobject.h"
#include "effect/toolkit/effect_assets.h"
#include "effect/toolkit/effect_field_map.h"
#include "foundation/files/path_table.h"
#include "foundation/settings/settings.h"
#include "meshes/box_model_source.h"
#include "platform/text/cp932.h"
#include "probe_particle.h"
#include "scene/field/field_map.h"
#include "scene/field/model.h"

#include <filesystem>
#include <fstream>
#include <memory>

namespace orvane::test {
namespace {

class EffectAssetTest : public ParticleTest {
protected:
    void TearDown() override
    {
        for (const std::filesystem::path& made : written_files)
            std::filesystem::remove(made);
        EXPECT_TRUE(scene::CFieldMap::Registry().empty()) << "a test left a field map alive";
        ParticleTest::TearDown();
        EXPECT_EQ(d3d::live_object_count(), 0u);
    }

    // Writes the bytes at a path below the program folder ("bmp/effect/ef.png").
    void write_data(const std::string& relative, const std::string& bytes)
    {
        const std::filesystem::path path = std::filesystem::path(platform::text::utf16_to_utf8(program_folder())) / relative;
        std::filesystem::create_directories(path.parent_path());
        std::ofstream(path, std::ios::binary).write(bytes.data(), std::streamsize(bytes.size()));
        written_files.push_back(path);
    }
    void write_png(const std::string& name, int width, int height)
    {
        const std::vector<std::uint8_t> png = solid_png(width, height, 0xFF204060);
        write_data("bmp/effect/" + name + ".png", std::string(png.begin(), png.end()));
    }
    // A white box model from (0, 0, 0) to (1, 2, 1), and a smaller one inside at heights 0.5 to 1.
    void write_box(const std::string& relative)
    {
        write_data(relative, tools::box_model_from_text("box 0 0 0 1 2 1 255 255 255\n"
                                                        "box 0 0.5 0 1 1 1 255 255 255\n",
                                                        relative));
    }

    std::vector<std::filesystem::path> written_files;
};

TEST_F(EffectAssetTest, one_texture_name_loads_once_and_is_shared)
{
    write_png("fx_share", 8, 8);
    D3DTexture* first = nullptr;
    D3DTexture* second = nullptr;
    ASSERT_TRUE(load_effect_texture(first, "fx_share"));
    ASSERT_TRUE(load_effect_texture(second, "fx_share"));
    EXPECT_EQ(first, second);
    EXPECT_EQ(first->refcount, 2);
    const std::string expected_end = "bmp\\effect\\fx_share.png";
    EXPECT_EQ(first->path.substr(first->path.size() - expected_end.size()), expected_end);

    // A path is taken as it is.
    D3DTexture* by_path = nullptr;
    ASSERT_TRUE(load_effect_texture(by_path, first->path.c_str()));
    EXPECT_EQ(by_path, first);
    const std::string outside = file("outside.png");
    write("outside.png", solid_png(4, 4, 0xFFFFFFFF));
    D3DTexture* absolute = nullptr;
    ASSERT_TRUE(load_effect_texture(absolute, outside.c_str()));
    EXPECT_EQ(absolute->path, outside);
    for (D3DTexture* texture : {first, second, by_path, absolute})
        texture->Release();
}

// A name's resolved path is kept, but only to find a texture still loaded under it: once released,
// the name reads its file again, and finds nothing when the file is gone.
TEST_F(EffectAssetTest, a_released_texture_is_read_again_by_name)
{
    write_png("fx_again", 8, 8);
    D3DTexture* texture = nullptr;
    ASSERT_TRUE(load_effect_texture(texture, "fx_again"));
    texture->Release();

    write_png("fx_again", 16, 16);
    ASSERT_TRUE(load_effect_texture(texture, "fx_again"));
    EXPECT_EQ(texture->tex_width, 16u);
    texture->Release();

    std::filesystem::remove(written_files.back());
    EXPECT_FALSE(load_effect_texture(texture, "fx_again"));
    EXPECT_EQ(texture, nullptr);
}

TEST_F(EffectAssetTest, the_field_reduction_divides_a_load_and_is_one_again_after_it)
{
    write_png("fx_big", 256, 256);
    struct case_t {
        std::int32_t level;
        UINT size;
    };
    for (const case_t& c : {case_t{0, 256}, case_t{1, 128}, case_t{2, 64}, case_t{-3, 256}}) {
        SCOPED_TRACE(c.level);
        settings.field_reduce = c.level;
        D3DTexture* texture = nullptr;
        ASSERT_TRUE(load_effect_texture(texture, "fx_big"));
        EXPECT_EQ(texture->tex_width, c.size);
        EXPECT_EQ(D3D_TextureLoadSettings().reduction, 1u);
        texture->Release();
    }

    settings.field_reduce = 1;
    D3DTexture* missing = reinterpret_cast<D3DTexture*>(0x1);
    EXPECT_FALSE(load_effect_texture(missing, "fx_missing"));
    EXPECT_EQ(missing, nullptr);
    EXPECT_EQ(D3D_TextureLoadSettings().reduction, 1u) << "also after a failed load";
    D3DObject* mesh = nullptr;
    EXPECT_FALSE(LoadEffectXObject(mesh, "fx_missing", nullptr));
    EXPECT_EQ(mesh, nullptr);
    EXPECT_EQ(D3D_TextureLoadSettings().reduction, 1u);
}

TEST_F(EffectAssetTest, the_texture_format_follows_the_back_buffer)
{
    const D3DFORMAT r8g8b8 = D3DFORMAT(20), x4r4g4b4 = D3DFORMAT(30), a8b8g8r8 = D3DFORMAT(32),
                    x8b8g8r8 = D3DFORMAT(33), a2r10g10b10 = D3DFORMAT(35), a16b16g16r16 = D3DFORMAT(36),
                    a8p8 = D3DFORMAT(40), p8 = D3DFORMAT(41);
    struct case_t {
        D3DFORMAT back_buffer, image, expected;
    };
    const case_t cases[] = {
        {D3DFMT_X8R8G8B8, p8, D3DFMT_A8R8G8B8},
        {D3DFMT_A8R8G8B8, a8p8, D3DFMT_A8R8G8B8},
        {r8g8b8, a16b16g16r16, D3DFMT_A8R8G8B8},
        {x8b8g8r8, D3DFMT_A2B10G10R10, D3DFMT_A8R8G8B8},
        {a8b8g8r8, a2r10g10b10, D3DFMT_A8R8G8B8},
        {D3DFMT_X8R8G8B8, D3DFMT_R5G6B5, D3DFMT_R5G6B5},
        {D3DFMT_X8R8G8B8, D3DFMT_DXT5, D3DFMT_DXT5},
        {D3DFMT_R5G6B5, D3DFMT_X8R8G8B8, D3DFMT_R5G6B5},
        {D3DFMT_X1R5G5B5, r8g8b8, D3DFMT_R5G6B5},
        {D3DFMT_A1R5G5B5, x8b8g8r8, D3DFMT_R5G6B5},
        {D3DFMT_A4R4G4B4, D3DFMT_A8R8G8B8, D3DFMT_A4R4G4B4},
        {x4r4g4b4, a16b16g16r16, D3DFMT_A4R4G4B4},
        {D3DFMT_R5G6B5, a8p8, D3DFMT_A4R4G4B4},
        {D3DFMT_R5G6B5, p8, D3DFMT_A1R5G5B5},
        {D3DFMT_R5G6B5, D3DFMT_DXT1, D3DFMT_DXT1},
        {D3DFMT_UNKNOWN, p8, D3DFMT_A8R8G8B8},
        {D3DFMT_UNKNOWN, D3DFMT_X8R8G8B8, D3DFMT_X8R8G8B8},
    };
    for (const case_t& c : cases)
        EXPECT_EQ(effect_texture_format(c.back_buffer, c.image), c.expected) << c.back_buffer << " " << c.image;

    // A PNG with alpha read from its first bytes; a missing file has no format.
    write_png("fx_format", 4, 4);
    const std::string path = resolve_resource_path(data_path_table, effect_path::texture, "fx_format");
    D3DApp& app = *D3D_GetApp();
    app.present_params.BackBufferFormat = D3DFMT_X8R8G8B8;
    EXPECT_EQ(ChooseEffectTextureFormat(path.c_str()), D3DFMT_A8R8G8B8);
    app.present_params.BackBufferFormat = D3DFMT_R5G6B5;
    EXPECT_EQ(ChooseEffectTextureFormat(path.c_str()), D3DFMT_A4R4G4B4);
    EXPECT_EQ(ChooseEffectTextureFormat(file("nothing.png").c_str()), D3DFMT_UNKNOWN);

    // The header is read once a run: effects made again choose without reading it.
    std::filesystem::remove(written_files.back());
    EXPECT_EQ(ChooseEffectTextureFormat(path.c_str()), D3DFMT_A4R4G4B4);
}

TEST_F(EffectAssetTest, an_effects_assets_hold_one_reference_each_and_clear_keeps_the_storage)
{
    write_png("fx_a", 4, 4);
    write_png("fx_b", 4, 4);
    CEffectAssets assets;
    assets.Clear();
    EXPECT_TRUE(assets.textures.empty());
    assets.LoadTextures({"fx_a", "fx_missing", "fx_b", "fx_a"});
    ASSERT_EQ(assets.textures.size(), 3u) << "the missing one is left out";
    EXPECT_EQ(assets.textures[0], assets.textures[2]) << "shared by name and format";
    EXPECT_EQ(assets.textures[0]->refcount, 2);
    EXPECT_EQ(assets.textures[0]->format, D3DFMT_A8R8G8B8);
    EXPECT_EQ(D3D_TextureLoadSettings().reduction, 1u);
    write_box("mesh/obj/fx_asset_box.x");
    D3DObject* object = nullptr;
    ASSERT_TRUE(LoadEffectXObject(object, "fx_asset_box", nullptr));
    assets.objects.push_back(object);
    const std::size_t capacity = assets.textures.capacity();
    assets.Clear();
    EXPECT_TRUE(assets.textures.empty());
    EXPECT_TRUE(assets.objects.empty());
    EXPECT_EQ(assets.textures.capacity(), capacity);
    EXPECT_EQ(d3d::live_object_count(), 0u) << "the last reference destroyed the mesh";
    EXPECT_EQ(D3D_FindTexture(resolve_resource_path(data_path_table, effect_path::texture, "fx_a"), false,
                              D3DFMT_UNKNOWN),
              nullptr);
}

// An effect made again takes its textures still loaded under their kept paths without asking the
// disk: the file gone, the loaded texture is still shared; once released, the name finds nothing.
TEST_F(EffectAssetTest, an_effect_made_again_shares_its_loaded_textures_without_their_files)
{
    write_png("fx_kept", 4, 4);
    auto first = std::make_unique<CEffectAssets>();
    first->LoadTextures({"fx_kept"});
    ASSERT_EQ(first->textures.size(), 1u);
    std::filesystem::remove(written_files.back());

    CEffectAssets again;
    again.LoadTextures({"fx_kept"});
    ASSERT_EQ(again.textures.size(), 1u);
    EXPECT_EQ(again.textures[0], first->textures[0]);
    EXPECT_EQ(first->textures[0]->refcount, 2);

    first.reset();
    again.Clear();
    again.LoadTextures({"fx_kept"});
    EXPECT_TRUE(again.textures.empty()) << "released, the name resolves afresh and its file is gone";
}

TEST_F(EffectAssetTest, keyed_meshes_are_shared_and_unkeyed_ones_loaded_anew)
{
    write_box("mesh/obj/fx_box.x");
    write_box("mesh/enemy/fx_foe.x");
    D3DObject* keyed = nullptr;
    D3DObject* again = nullptr;
    ASSERT_TRUE(LoadEffectXObject(keyed, "fx_box", "fx_key"));
    ASSERT_TRUE(LoadEffectXObject(again, "fx_foe", "FX_KEY"));
    EXPECT_EQ(keyed, again) << "the key finds it, letter case ignored";
    EXPECT_EQ(keyed->refcount, 2);
    EXPECT_EQ(keyed->name, "fx_key");

    D3DObject* first = nullptr;
    D3DObject* second = nullptr;
    ASSERT_TRUE(LoadEffectXObject(first, "fx_box", nullptr));
    ASSERT_TRUE(LoadEffectXObject(second, "fx_box", nullptr));
    EXPECT_NE(first, second);
    EXPECT_NE(first, keyed);
    D3DObject* foe = nullptr;
    ASSERT_TRUE(LoadEffectXObject(foe, "fx_foe", nullptr)) << "found in the enemy folder";
    const std::string enemy_end = "mesh\\enemy\\fx_foe.x";
    EXPECT_EQ(foe->path.substr(foe->path.size() - enemy_end.size()), enemy_end);
    for (D3DObject* object : {keyed, again, first, second, foe})
        object->Release();
}

TEST_F(EffectAssetTest, the_mesh_alpha_keeps_the_saved_colours_and_scales_their_alpha)
{
    write_box("mesh/obj/fx_alpha.x");
    D3DObject* object = nullptr;
    ASSERT_TRUE(LoadEffectXObject(object, "fx_alpha", nullptr));
    auto& container = *static_cast<D3DMesh*>(object->root->pMeshContainer);
    ID3DXMesh* mesh = container.drawn_mesh();
    ASSERT_LT(D3D_FindDeclElement(mesh, D3DDECLUSAGE_COLOR, 0), 0) << "the box has no vertex colours";
    const auto colours = [&container] {
        ID3DXMesh* now = container.drawn_mesh();
        const int offset = D3D_FindDeclElement(now, D3DDECLUSAGE_COLOR, 0);
        std::vector<D3DCOLOR> read;
        void* data = nullptr;
        if (offset < 0 || FAILED(now->LockVertexBuffer(D3DLOCK_READONLY, &data)))
            return read;
        for (DWORD v = 0; v < now->GetNumVertices(); ++v) {
            D3DCOLOR colour;
            std::memcpy(&colour, static_cast<std::byte*>(data) + v * now->GetNumBytesPerVertex() + offset, 4);
            read.push_back(colour);
        }
        now->UnlockVertexBuffer();
        return read;
    };
    ASSERT_EQ(container.SetAlpha(128), S_OK);
    std::vector<D3DCOLOR> read = colours();
    ASSERT_FALSE(read.empty()) << "a white colour element was added";
    for (D3DCOLOR colour : read)
        EXPECT_EQ(colour, 0x80FFFFFFu) << "alpha 255 x 128 / 255";
    ASSERT_EQ(container.SetAlpha(0x7FFFFFFF), S_OK);
    for (D3DCOLOR colour : colours())
        EXPECT_EQ(colour, 0xFFFFFFFFu) << "the saved alphas in full";
    object->Release();
}

TEST_F(EffectAssetTest, a_field_map_is_shared_by_path_measured_and_faded)
{
    write_box("mesh/effect/fx_map.x");
    EffectFieldMap holder;
    ASSERT_TRUE(LoadEffectFieldMap(holder, "fx_map", effect_path::effect_model, false));
    ASSERT_NE(holder.map, nullptr);
    EXPECT_EQ(holder.boxMin, D3DXVECTOR3(0, 0, 0));
    EXPECT_EQ(holder.boxMax, D3DXVECTOR3(1, 2, 1));
    {
        EffectFieldMap shared, fresh;
        ASSERT_TRUE(LoadEffectFieldMap(shared, "fx_map", effect_path::effect_model, false));
        ASSERT_TRUE(LoadEffectFieldMap(fresh, "fx_map", effect_path::effect_model, true));
        EXPECT_EQ(shared.map, holder.map);
        EXPECT_EQ(holder.map->refcount, 2);
        EXPECT_NE(fresh.map, holder.map);
    }
    EXPECT_EQ(holder.map->refcount, 1) << "the holders let go";

    auto& container = *static_cast<D3DMesh*>(holder.map->model->mesh->root->pMeshContainer);
    const auto alphas_by_height = [&container] {
        std::vector<std::pair<float, std::uint32_t>> read;
        ID3DXMesh* mesh = container.drawn_mesh();
        const int offset = D3D_FindDeclElement(mesh, D3DDECLUSAGE_COLOR, 0);
        void* data = nullptr;
        if (offset < 0 || FAILED(mesh->LockVertexBuffer(D3DLOCK_READONLY, &data)))
            return read;
        for (DWORD v = 0; v < mesh->GetNumVertices(); ++v) {
            const auto* vertex = static_cast<std::byte*>(data) + v * mesh->GetNumBytesPerVertex();
            D3DXVECTOR3 position;
            D3DCOLOR colour;
            std::memcpy(&position, vertex, sizeof position);
            std::memcpy(&colour, vertex + offset, 4);
            read.emplace_back(position.y, colour);
        }
        mesh->UnlockVertexBuffer();
        return read;
    };

    // Opaque at the top (y 2), transparent at the base, linear between (255 x 0.25 = 63.75 at 0.5).
    SetEffectFieldMapGradient(holder, 1.0f, 0.0f);
    EXPECT_EQ(holder.ease, &EaseLinear);
    auto read = alphas_by_height();
    ASSERT_FALSE(read.empty());
    for (const auto& [height, colour] : read)
        EXPECT_EQ(colour, (std::uint32_t(255 * (height / 2)) << 24) | 0xFFFFFFu) << height;

    // One alpha for the whole model, also 1 after a gradient.
    WalkEffectFrameHierarchy(holder, 0.5f);
    for (const auto& [height, colour] : alphas_by_height())
        EXPECT_EQ(colour, 0x7FFFFFFFu) << height;
    WalkEffectFrameHierarchy(holder, 1.0f);
    for (const auto& [height, colour] : alphas_by_height())
        EXPECT_EQ(colour, 0xFFFFFFFFu) << height;
    SetEffectFieldMapGradient(holder, 1.0f, 0.0f);
    WalkEffectFrameHierarchy(holder, 1.0f);
    for (const auto& [height, colour] : alphas_by_height())
        EXPECT_EQ(colour, 0xFFFFFFFFu) << "the uniform alpha replaces the gradient";

    // The alpha already set walks nothing: a colour changed by hand stays.
    container.SetAlpha(10);
    WalkEffectFrameHierarchy(holder, 1.0f);
    EXPECT_EQ(alphas_by_height().front().second >> 24, 10u);
}

TEST_F(EffectAssetTest, damaged_images_and_models_load_nothing_and_leave_the_divisor_at_one)
{
    const std::vector<std::uint8_t> png = solid_png(16, 16, 0xFF808080);
    const std::string cut_png(png.begin(), png.begin() + std::ptrdiff_t(png.size() / 2));
    std::string bent_png(png.begin(), png.end());
    bent_png[20] = char(~bent_png[20]);
    write_data("bmp/effect/fx_cut.png", cut_png);
    write_data("bmp/effect/fx_bent.png", bent_png);
    const std::string box = tools::box_model_from_text("box 0 0 0 1 1 1 255 255 255\n", "fx.x");
    write_data("mesh/obj/fx_cut.x", box.substr(0, box.size() / 2));
    write_data("mesh/effect/fx_cut.x", box.substr(0, box.size() / 3));
    settings.field_reduce = 1;
    for (const char* name : {"fx_cut", "fx_bent"}) {
        D3DTexture* texture = nullptr;
        EXPECT_FALSE(load_effect_texture(texture, name)) << name;
        EXPECT_EQ(texture, nullptr);
        EXPECT_EQ(D3D_TextureLoadSettings().reduction, 1u);
    }
    CEffectAssets assets;
    assets.LoadTextures({"fx_cut", "fx_bent"});
    EXPECT_TRUE(assets.textures.empty());
    D3DObject* object = nullptr;
    EXPECT_FALSE(LoadEffectXObject(object, "fx_cut", "fx_cut_key"));
    EXPECT_EQ(object, nullptr);
    EXPECT_EQ(D3D_FindObject("fx_cut_key"), nullptr);
    EffectFieldMap holder;
    EXPECT_FALSE(LoadEffectFieldMap(holder, "fx_cut", effect_path::effect_model, false));
    EXPECT_EQ(holder.map, nullptr);
    EXPECT_EQ(D3D_TextureLoadSettings().reduction, 1u);
}

TEST_F(EffectAssetTest, a_field_map_that_does_not_load_leaves_nothing_to_walk)
{
    EffectFieldMap holder;
    EXPECT_FALSE(LoadEffectFieldMap(holder, "fx_no_map", effect_path::effect_model, false));
    EXPECT_EQ(holder.map, nullptr);
    WalkEffectFrameHierarchy(holder, 0.25f);
    SetEffectFieldMapGradient(holder, 1, 0);
    EXPECT_EQ(holder.topAlpha, 1.0f);
}

} // namespace
} // namespace orvane::test
