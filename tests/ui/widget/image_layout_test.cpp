// The data tool writes the image and image-font rows the toolkit reads: each table's layout
// matches the toolkit's row field for field.
#include "data/tables/row_layouts.h"
#include "ui/widget/image_rows.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string_view>
#include <vector>

using namespace orvane;

namespace {

struct field_t {
    const char* name;
    std::size_t offset;
    std::uint32_t count;
};

void expect_layout(std::string_view table, std::size_t row_size, const std::vector<field_t>& expected)
{
    const auto layouts = info::row_layouts();
    const auto found = std::find_if(layouts.begin(), layouts.end(),
                                    [&](const fld_layout_t& layout) { return layout.data_name == table; });
    ASSERT_NE(found, layouts.end()) << table;
    EXPECT_EQ(found->row_size, row_size) << table;
    ASSERT_EQ(found->fields.size(), expected.size()) << table;
    for (std::size_t i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(found->fields[i].name, expected[i].name) << table;
        EXPECT_EQ(found->fields[i].offset, expected[i].offset) << table << " " << expected[i].name;
        EXPECT_EQ(found->fields[i].count, expected[i].count) << table << " " << expected[i].name;
    }
}

TEST(ImageRowLayout, MatchesTheRowsTheToolkitReads)
{
    expect_layout("btImage", sizeof(imageinf_t),
                  {
                      {"id", imageinf_t::id_offset, 1},
                      {"icon", imageinf_t::icon_offset, 1},
                      {"texture", imageinf_t::texture_offset, imageinf_t::texture_size},
                      {"source", imageinf_t::source_offset, 4},
                      {"icon_size", imageinf_t::icon_size_offset, 1},
                  });
    expect_layout("btChCode", sizeof(charcodeinf_t),
                  {
                      {"id", charcodeinf_t::id_offset, 1},
                      {"image", charcodeinf_t::image_offset, 1},
                      {"glyph_width", charcodeinf_t::glyph_width_offset, 1},
                      {"glyph_height", charcodeinf_t::glyph_height_offset, 1},
                      {"advance", charcodeinf_t::advance_offset, 1},
                      {"columns", charcodeinf_t::columns_offset, 1},
                      {"codes", charcodeinf_t::codes_offset, charcodeinf_t::code_count},
                  });
}

} // namespace
