// The data tool writes the image rows the toolkit reads: the table's layout matches the
// toolkit's row field for field.
#include "data/row_layouts.h"
#include "ui/widget/image_rows.h"

#include <gtest/gtest.h>

#include <algorithm>

using namespace orvane;

namespace {

TEST(ImageRowLayout, MatchesTheRowsTheToolkitReads)
{
    const auto layouts = info::row_layouts();
    const auto found = std::find_if(layouts.begin(), layouts.end(),
                                    [](const fld_layout_t& layout) { return layout.data_name == "btImage"; });
    ASSERT_NE(found, layouts.end());
    EXPECT_EQ(found->row_size, sizeof(imageinf_t));
    struct field_t {
        const char* name;
        std::size_t offset;
        std::uint32_t count;
    };
    const field_t expected[] = {
        {"id", imageinf_t::id_offset, 1},
        {"icon", imageinf_t::icon_offset, 1},
        {"texture", imageinf_t::texture_offset, imageinf_t::texture_size},
        {"source", imageinf_t::source_offset, 4},
        {"icon_size", imageinf_t::icon_size_offset, 1},
    };
    ASSERT_EQ(found->fields.size(), std::size(expected));
    for (std::size_t i = 0; i < std::size(expected); ++i) {
        EXPECT_EQ(found->fields[i].name, expected[i].name);
        EXPECT_EQ(found->fields[i].offset, expected[i].offset) << expected[i].name;
        EXPECT_EQ(found->fields[i].count, expected[i].count) << expected[i].name;
    }
}

} // namespace
