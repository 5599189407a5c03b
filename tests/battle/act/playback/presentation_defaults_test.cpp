// The seam's entries that a presentation leaves unanswered.
#include "battle/presentation/presentation.h"

#include <gtest/gtest.h>

#include <cstdlib>

using namespace orvane;

namespace {

// Made before the entry's own records of what it logged, so destroyed after them when the program
// ends: its destructor asks an unanswered entry, as a presentation held by a static object does.
struct asks_at_exit_t {
    ~asks_at_exit_t() { battle::presentation_t{}.add_unit_actor(1); }
};

TEST(PresentationDefaults, AnUnansweredEntryAskedWhileTheProgramEndsLetsItEndNormally)
{
    GTEST_FLAG_SET(death_test_style, "threadsafe"); // a fresh process, whose records are made here
    EXPECT_EXIT(
        {
            static asks_at_exit_t asks_at_exit;
            battle::presentation_t{}.add_unit_actor(1);
            std::exit(0);
        },
        testing::ExitedWithCode(0), "");
}

} // namespace
