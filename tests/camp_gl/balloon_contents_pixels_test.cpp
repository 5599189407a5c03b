// The help balloon's item and skill contents of the sample game at 1280 x 720, drawn by the GL
// backend: a weapon with its modifier and traits, a stack of herbs and a skill with its
// effect list, each against its golden.
#include "camp/viewers/balloon_viewer.h"
#include "data/tables/lookups.h"
#include "e2e/golden_check.h"

#include "balloon_contents_fixture.h"
#include "camp_draws.h"
#include "sample_camp_gl_fixture.h"
#include "screenshot.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace orvane::camp::test {
namespace {

constexpr std::int32_t ember_blade = 0x03000002, herb = 0x02000001, slash = 0x10010001;

struct content_case_t {
    const char* golden;
    std::function<std::shared_ptr<void>(balloon_viewer_t&)> show;
    std::vector<std::string> texts;
};

data::item_t sample_item(std::int32_t id)
{
    data::item_t slot(info::find_unitinf(id), 2);
    slot.set_identified(true);
    return slot;
}

const content_case_t content_cases[] = {
    {"camp_balloon_weapon",
     [](balloon_viewer_t& viewer) {
         data::item_t blade = sample_item(ember_blade);
         blade.flags |= data::item_equipment;
         blade.level = 2;
         data::game_record().shortcut.change()[2] = {std::uint32_t(ember_blade), 0};
         return viewer.show_passives(blade, 0);
     },
     {"\x8E" "c\x82\xE8\x89\xCE\x82\xCC\x90n (\x8E" "c\x82\xE8\x89\xCE+2)  [key 3]", "Forged in the grotto's embers.", "It keeps its edge through any fight.",
      "Attack 8 (6 + 2) HP+3 F resist +20% ", "Traits: No poison, Quick"}},
    {"camp_balloon_stack", [](balloon_viewer_t& viewer) { return viewer.show_passives(sample_item(herb), 0); },
     {"\x96\xF2\x91\x90 (\x96\xF2\x91\x90)", "Attack 0", "Up to 5 in one stack"}},
    {"camp_balloon_skill",
     [](balloon_viewer_t& viewer) {
         return viewer.show_skill(slash, {std::uint32_t(slash), 0}, info::find_skillinf_by_key(slash));
     },
     {"Slash", "[ff4020]Attack[] 150%"}},
};

class BalloonContentPixels : public sample_camp_gl_test, public testing::WithParamInterface<content_case_t> {
protected:
    BalloonContentPixels() : sample_camp_gl_test(std::make_shared<balloon_io_t>()) {}
    void SetUp() override
    {
        sample_camp_gl_test::SetUp();
        battle::install_bt_text_sources();
    }
    void TearDown() override
    {
        data::set_display_text_source(nullptr);
        sample_camp_gl_test::TearDown();
    }
};

TEST_P(BalloonContentPixels, TheContentMatchesItsGolden)
{
    const auto viewer = pre_shared::make_pre_shared<balloon_viewer_t>(*running_camp());
    const auto shown = viewer->show();
    const auto content = GetParam().show(*viewer);
    ASSERT_FALSE(viewer->contents.empty());
    std::vector<std::string> texts;
    for (const auto& part : viewer->contents.rbegin()->second.parts)
        if (auto* text = dynamic_cast<const balloon_viewer_t::text_part_t*>(part.get()))
            texts.emplace_back(text->text.view());
    EXPECT_EQ(texts, GetParam().texts) << "the sample's texts and rows";
    build_balloon(*viewer);
    draw_camp(*running_camp());
    capture();
    e2e::expect_matches_golden(orvane::test::screenshot_of(frame, int(screen_width), int(screen_height)),
                               GetParam().golden);
}

INSTANTIATE_TEST_SUITE_P(Contents, BalloonContentPixels, testing::ValuesIn(content_cases),
                         [](const testing::TestParamInfo<content_case_t>& info) {
                             return std::string(info.param.golden);
                         });

} // namespace
} // namespace orvane::camp::test
