#include "platform/d3dx/xfile.h"
#include "platform/d3dx/xfile_errors.h"
#include "platform/sys/debug_output.h"

#include "xfile_files.h"

#include <gtest/gtest.h>

using namespace orvane::platform::d3dx::xfile;
using orvane::test::to_bytes;
using orvane::test::xbinary;
using orvane::test::xbytes;

namespace {

constexpr std::string_view quad_text = R"(xof 0303txt 0032
// a comment
template Tag { <11111111-2222-3333-4444-555555555555> DWORD id; STRING label; }
Frame Root {
  FrameTransformMatrix { 1,0,0,0, 0,1,0,0, 0,0,1,0, 2,3,4,1;; }
  Mesh Quad {
    4; -1;0;0;, 1;0;0;, 1;1;0;, -1;1;0;;
    1; 4; 0,1,2,3;;
    Tag { 7; "seven"; }
  }
}
)";

HRESULT parse_bytes(const xbytes& bytes, document_t& out)
{
    return parse(bytes, template_registry_t::standard(), out, "test.x");
}

// The same document as binary tokens.
xbytes quad_binary()
{
    constexpr std::uint8_t tag_id[16] = {0x11, 0x11, 0x11, 0x11, 0x22, 0x22, 0x33, 0x33,
                                         0x44, 0x44, 0x55, 0x55, 0x55, 0x55, 0x55, 0x55};
    xbinary b;
    b.token(31).name("Tag").open().guid(tag_id).token(41).name("id").token(20);
    b.token(51).name("label").token(20).close();
    b.name("Frame").name("Root").open();
    b.name("FrameTransformMatrix").open().floats({1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 2, 3, 4, 1}).close();
    b.name("Mesh").name("Quad").open().integers({4}).floats({-1, 0, 0, 1, 0, 0, 1, 1, 0, -1, 1, 0});
    b.integers({1, 4, 0, 1, 2, 3});
    b.name("Tag").open().integers({7}).string("seven").close();
    b.close().close();
    return b.bytes();
}

void expect_same(const data_object_t& a, const data_object_t& b)
{
    EXPECT_EQ(a.type ? a.type->name : "", b.type ? b.type->name : "");
    EXPECT_EQ(a.name, b.name);
    EXPECT_EQ(a.reference, b.reference);
    EXPECT_EQ(a.data, b.data) << a.name;
    ASSERT_EQ(a.children.size(), b.children.size());
    for (std::size_t i = 0; i < a.children.size(); ++i)
        expect_same(a.children[i], b.children[i]);
}

} // namespace

class XFileReader : public testing::Test {
protected:
    void SetUp() override { orvane::platform::sys::set_debug_output_enabled(false); }
    void TearDown() override { orvane::platform::sys::set_debug_output_enabled(true); }
};

TEST_F(XFileReader, TextFileGivesFramesMeshesAndPackedData)
{
    document_t document;
    ASSERT_EQ(parse_bytes(to_bytes(quad_text), document), S_OK);
    ASSERT_EQ(document.objects.size(), 1u);
    const data_object_t& root = document.objects[0];
    EXPECT_TRUE(root.is("Frame"));
    EXPECT_EQ(root.name, "Root");
    ASSERT_EQ(root.children.size(), 2u);
    data_reader_t matrix(root.children[0].data);
    float m[16];
    ASSERT_TRUE(matrix.floats(m, 16));
    EXPECT_EQ(m[12], 2.0f);
    EXPECT_EQ(m[14], 4.0f);

    const data_object_t& mesh = root.children[1];
    EXPECT_TRUE(mesh.is("Mesh"));
    data_reader_t reader(mesh.data);
    std::uint32_t vertices, faces, corners, last;
    float first[3];
    ASSERT_TRUE(reader.u32(vertices) && reader.floats(first, 3));
    EXPECT_EQ(vertices, 4u);
    EXPECT_EQ(first[0], -1.0f);
    ASSERT_TRUE(reader.floats(m, 9) && reader.u32(faces) && reader.u32(corners));
    EXPECT_EQ(faces, 1u);
    EXPECT_EQ(corners, 4u);
    ASSERT_TRUE(reader.floats(reinterpret_cast<float*>(m), 3) && reader.u32(last));
    EXPECT_EQ(last, 3u);
    EXPECT_EQ(reader.left(), 0u);

    ASSERT_EQ(mesh.children.size(), 1u);
    const data_object_t& tag = mesh.children[0];
    EXPECT_TRUE(tag.is(GUID{0x11111111, 0x2222, 0x3333, {0x44, 0x44, 0x55, 0x55, 0x55, 0x55, 0x55, 0x55}}));
    data_reader_t tag_reader(tag.data);
    std::uint32_t id;
    std::string label;
    ASSERT_TRUE(tag_reader.u32(id) && tag_reader.string(label));
    EXPECT_EQ(id, 7u);
    EXPECT_EQ(label, "seven");
}

TEST_F(XFileReader, BinaryAndCompressedFormsGiveTheSameDocument)
{
    document_t text;
    ASSERT_EQ(parse_bytes(to_bytes(quad_text), text), S_OK);
    const xbytes binary = quad_binary();
    // Small blocks make the later ones depend on the dictionary of the block before.
    const xbytes forms[] = {binary, orvane::test::compress_xfile(binary, "bzip", 40),
                            orvane::test::compress_xfile(to_bytes(quad_text), "tzip", 64),
                            orvane::test::compress_xfile(to_bytes(quad_text), "tzip")};
    for (const xbytes& form : forms) {
        document_t other;
        ASSERT_EQ(parse_bytes(form, other), S_OK);
        ASSERT_EQ(other.objects.size(), 1u);
        expect_same(text.objects[0], other.objects[0]);
    }
}

TEST_F(XFileReader, ReferencesAndTemplatesDeclaredInTheFile)
{
    const std::string_view text = R"(xof 0302txt 0064
template Pair { <AAAAAAAA-0000-0000-0000-000000000001> WORD a; array UCHAR b[2][2]; DOUBLE c; }
Pair First { 258; 1,2,3,4; 0.5; }
Frame F { { First } }
)";
    document_t document;
    ASSERT_EQ(parse_bytes(to_bytes(text), document), S_OK);
    ASSERT_EQ(document.objects.size(), 2u);
    EXPECT_EQ(document.objects[0].data, (std::vector<std::uint8_t>{2, 1, 1, 2, 3, 4, 0, 0, 0, 0, 0, 0, 0xE0, 0x3F}));
    ASSERT_EQ(document.objects[1].children.size(), 1u);
    EXPECT_TRUE(document.objects[1].children[0].reference);
    EXPECT_EQ(document.objects[1].children[0].name, "First");
}

TEST_F(XFileReader, DamagedFilesAreRefused)
{
    struct damaged_t {
        const char* what;
        std::string text;
        HRESULT expected;
    };
    const std::string header = "xof 0303txt 0032\n";
    const damaged_t cases[] = {
        {"not an X file", "xyz 0303txt 0032 Frame {}", D3DXFERR_BADFILETYPE},
        {"short header", "xof 03", D3DXFERR_BADFILETYPE},
        {"unknown format", "xof 0303abc 0032", D3DXFERR_BADFILETYPE},
        {"bad float size", "xof 0303txt 0016", D3DXFERR_BADFILEFLOATSIZE},
        {"bad version", "xof 0402txt 0032", D3DXFERR_BADFILEVERSION},
        {"unknown template", header + "Thing { }", D3DXFERR_BADTYPE},
        {"unclosed object", header + "Frame A { Frame B { }", D3DXFERR_PARSEERROR},
        {"count beyond the data", header + "Mesh { 100; 1;2;3;; }", D3DXFERR_BADVALUE},
        {"string where a number goes", header + "Vector { \"x\"; 1; 2; }", D3DXFERR_BADVALUE},
        {"integer above every 32-bit field", header + "Vector { 4294967296; 1; 2; }", D3DXFERR_PARSEERROR},
        {"integer below every 32-bit field", header + "Vector { -99999999999999999999; 1; 2; }", D3DXFERR_PARSEERROR},
        {"unclosed string", header + "TextureFilename { \"abc }", D3DXFERR_PARSEERROR},
        {"malformed GUID", header + "template T { <1234> }", D3DXFERR_PARSEERROR},
        {"array size of an unknown member", header + "template T { <11111111-2222-3333-4444-555555555555> array DWORD v[n]; }",
         D3DXFERR_BADARRAYSIZE},
        {"member of an unknown type", header + "template T { <11111111-2222-3333-4444-555555555555> Nothing n; }",
         D3DXFERR_BADTYPE},
        {"empty reference", header + "Frame A { { } }", D3DXFERR_BADDATAREFERENCE},
        {"stray character", header + "Frame A { @ }", D3DXFERR_PARSEERROR},
        {"huge array of an empty template",
         header + "template E { <11111111-2222-3333-4444-555555555555> }\n"
                  "template H { <11111111-2222-3333-4444-555555555556> DWORD n; array E e[n]; }\nH { 4000000000; }",
         D3DXFERR_BADARRAYSIZE},
    };
    for (const damaged_t& c : cases) {
        document_t document;
        EXPECT_EQ(parse_bytes(to_bytes(c.text), document), c.expected) << c.what;
        EXPECT_TRUE(document.objects.empty()) << c.what;
    }
}

TEST_F(XFileReader, DeepNestingIsRefusedNotRecursedInto)
{
    std::string text = "xof 0303txt 0032\n";
    for (int i = 0; i < 100000; ++i)
        text += "Frame {";
    document_t document;
    EXPECT_EQ(parse_bytes(to_bytes(text), document), D3DXFERR_BADOBJECT);
}

TEST_F(XFileReader, DamagedBinaryAndCompressedFilesAreRefused)
{
    const xbytes binary = quad_binary();
    xbytes cut(binary.begin(), binary.end() - 7);
    xbytes long_list = binary;
    // The vertex float list claims more values than the file holds.
    const std::uint32_t huge = 0x40000000;
    for (std::size_t at = 16; at + 6 < long_list.size(); ++at)
        if (long_list[at] == 7 && long_list[at + 1] == 0 && long_list[at + 2] == 12) {
            std::memcpy(long_list.data() + at + 2, &huge, 4);
            break;
        }
    xbytes zipped = orvane::test::compress_xfile(binary, "bzip", 40);
    xbytes bad_block = zipped;
    bad_block[26] = 0xFF; // a deflate block of the reserved type
    xbytes big_size = zipped;
    const std::uint32_t too_big = 0x7FFFFFFF;
    std::memcpy(big_size.data() + 16, &too_big, 4);
    xbytes no_ck = zipped;
    no_ck[24] = 'X';
    xbytes long_block = zipped;
    long_block[22] = long_block[23] = 0xFF;
    const xbytes cases[] = {cut, long_list, bad_block, big_size, no_ck, long_block,
                            xbytes(zipped.begin(), zipped.begin() + 30)};
    for (const xbytes& bytes : cases) {
        document_t document;
        EXPECT_TRUE(FAILED(parse_bytes(bytes, document)));
        EXPECT_TRUE(document.objects.empty());
    }
}
