// What a slot of the save and load menus says, and which slots each file operation may pick.
#include "front/save_load/slot_view_text.h"

#include "platform/text/cp932.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>
#include <optional>
#include <string>

namespace orvane::test {
namespace {

using platform::text::utf8_to_cp932;

struct selectable_case_t {
    int operation, slot;
    bool used, can_select, selectable;
};

// Operation 0 leaves it to the menu; copying (1) takes any player or automatic save, moving (2)
// and the second steps (4, 5) player slots only, deleting (3) also the interrupt save.
const selectable_case_t selectable_cases[] = {
    {0, 5, true, true, true},      {0, 5, false, false, false},  {0, 110, false, true, true},
    {0, 111, false, true, false},  {1, 99, true, false, true},   {1, 105, true, false, true},
    {1, 110, true, false, false},  {1, 5, false, false, false},  {2, 99, true, false, true},
    {2, 100, true, false, false},  {2, 5, false, false, false},  {3, 110, true, false, true},
    {3, 105, true, false, false},  {3, 5, false, false, false},  {4, 42, false, false, true},
    {4, 100, false, false, false}, {5, 99, false, false, true},  {5, 100, true, false, false},
    {5, 111, false, false, false}, {4, 110, true, false, false},
};

TEST(SlotViewText, EachFileOperationPicksItsOwnSlots)
{
    for (const selectable_case_t& c : selectable_cases) {
        SCOPED_TRACE(testing::Message() << "operation " << c.operation << " slot " << c.slot << " used " << c.used);
        EXPECT_EQ(front::slot_selectable(c.operation, c.slot, c.used, c.can_select), c.selectable);
    }
}

TEST(SlotViewText, NumbersTitlesAndMarkerLabels)
{
    EXPECT_EQ(front::slot_number_text(0), "001");
    EXPECT_EQ(front::slot_number_text(110), "111");
    EXPECT_EQ(front::slot_number_text(119), "120");
    EXPECT_EQ(front::slot_title_text(true, "chapter"), "chapter");
    EXPECT_EQ(front::slot_title_text(false, "stale title"), utf8_to_cp932("データ無し"));
    EXPECT_EQ(front::slot_marker_label(front::quick_slot_kind), "Quick");
    EXPECT_EQ(front::slot_marker_label(front::newest_slot_kind), "New");
    EXPECT_EQ(front::slot_marker_label(front::ordinary_slot_kind), "");
}

// Runs the test body in the UTC time zone, restoring the zone after.
class utc_zone_t {
public:
    utc_zone_t()
    {
        if (const char* zone = std::getenv("TZ"))
            saved_ = zone;
        setenv("TZ", "UTC", 1);
        tzset();
    }
    ~utc_zone_t()
    {
        if (saved_)
            setenv("TZ", saved_->c_str(), 1);
        else
            unsetenv("TZ");
        tzset();
    }

private:
    std::optional<std::string> saved_;
};

TEST(SlotViewText, TheDateIsLocalTimeInTheLocaleFormats)
{
    const utc_zone_t utc;
    EXPECT_EQ(front::slot_date_text(134416990870000000ULL), "12/14/26 05:18:07"); // the C locale's %x %X
}

// One unit of width a byte, so a two-byte character is two wide.
int byte_width(std::string_view text) { return static_cast<int>(text.size()); }

TEST(SlotViewText, ALongTextIsCutBetweenCharactersToFit)
{
    const std::string kana = utf8_to_cp932("あいうえお"); // two bytes each
    EXPECT_EQ(front::cut_text_to_width(kana, 5, byte_width), utf8_to_cp932("あい"));
    EXPECT_EQ(front::cut_text_to_width(kana, 10, byte_width), kana);
    EXPECT_EQ(front::cut_text_to_width("ab" + kana, 5, byte_width), "ab" + utf8_to_cp932("あ"));
    EXPECT_EQ(front::cut_text_to_width(kana, 1, byte_width), "");
    // "ソ" has a trail byte that looks like a backslash; the cut never splits it
    const std::string so = utf8_to_cp932("ソソ");
    EXPECT_EQ(front::cut_text_to_width(so, 3, byte_width), utf8_to_cp932("ソ"));
}

} // namespace
} // namespace orvane::test
