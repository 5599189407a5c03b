// The companion status balloon of the sample's cave rat, with its youriki rank, youkon and a
// pending youkon step, drawn from the sample game's own tables and texts by the GL backend and
// checked against its golden.
#include "camp/viewers/balloon_viewer.h"
#include "camp/viewers/valet_status.h"
#include "data/party/valets.h"
#include "e2e/golden_check.h"

#include "camp_draws.h"
#include "panel_fixture.h"
#include "sample_camp_gl_fixture.h"
#include "screenshot.h"

#include <gtest/gtest.h>

namespace orvane::camp::test {
namespace valet_status_pixels {

constexpr std::int32_t cave_rat = 110;

class ValetStatusPixels : public sample_camp_gl_test {
protected:
    ValetStatusPixels() : sample_camp_gl_test(std::make_shared<panel_io_t>()) {}
};

TEST_F(ValetStatusPixels, TheCaveRatsStatusWithAPendingYoukonStepMatchesItsGolden)
{
    data::valet_record_t& rat = *data::get_or_add_valet(cave_rat);
    rat.level = {12, 14, 0};
    rat.youkon = {0, 2, 1, 0};
    data::set_id_value(data::id_map_t::youriki, cave_rat, 18);
    data::set_id_value(data::id_map_t::youriki_ranks, cave_rat, 1);

    const auto viewer = pre_shared::make_pre_shared<balloon_viewer_t>(*running_camp());
    const auto shown = viewer->show();
    const std::int32_t plan[4] = {0, 1, 0, 0};
    const auto status = format_valet_status_with_youkon(*viewer, cave_rat, plan, 1, 1);
    ASSERT_NE(status, nullptr);
    build_balloon(*viewer);
    draw_camp(*running_camp());
    capture();
    e2e::expect_matches_golden(orvane::test::screenshot_of(frame, int(screen_width), int(screen_height)),
                               "camp_valet_status");
}

} // namespace valet_status_pixels
} // namespace orvane::camp::test
