#include "articulated_fixture.h"

#include "scene/articulated/articulated.h"

#include <cfloat>
#include <cmath>

namespace orvane::test {
namespace {

using articulated::CArticulated;
using articulated::SAnimeRef;

// Packs "walk" (go: 1 s, run: 0.5 s), "jump" (its one animation leap: 0.5 s) and "extra"
// (go: 2 s, zero: no frames), each of one part over a 16 × 16 cell.
constexpr std::string_view clock_project = R"(project clock
cellmap atlas atlas.png
cell c 0 0 16 16
pack walk
part p -
anime go frames 10 fps 10
key p CELL 0 c
key p HIDE 0 0
anime run frames 4 fps 8
key p CELL 0 c
key p HIDE 0 0
pack jump
part p -
anime leap frames 6 fps 12
key p CELL 0 c
key p HIDE 0 0
pack extra
part p -
anime go frames 20 fps 10
anime zero frames 0 fps 10
)";

class ArticulatedCharacter : public articulated_test {
protected:
    std::shared_ptr<CArticulated> create(std::string_view source = clock_project)
    {
        write_parts(source, "c");
        write_image("c/atlas.png", 16, 16);
        return CArticulated::Create(file("c/clock.sspj").c_str());
    }
};

std::string name_of(const SAnimeRef& ref)
{
    return ref.valid() ? ref.pack->name + ":" + ref.animation->name : "none";
}

TEST_F(ArticulatedCharacter, NullAndEmptyPathsAndUnreadableProjects)
{
    EXPECT_EQ(CArticulated::Create(nullptr), nullptr);
    EXPECT_EQ(CArticulated::Create(""), nullptr);
    const std::string log = log_text();
    const std::string line = "articulated::CArticulated::Create: error: path is null.";
    ASSERT_NE(log.find(line), std::string::npos);
    EXPECT_NE(log.find(line, log.find(line) + 1), std::string::npos) << "one line each";
    EXPECT_EQ(CArticulated::Create(file("none.sspj").c_str()), nullptr);
    EXPECT_NE(log_text().find("Articulated project load error."), std::string::npos);
}

TEST_F(ArticulatedCharacter, AProjectWithoutAnimationsLoadsAndStaysStill)
{
    write_parts("project clock\npack empty\n", "c");
    auto character = CArticulated::Create(file("c/clock.sspj").c_str());
    ASSERT_NE(character, nullptr);
    character->Advance(1.0);
    EXPECT_FALSE(character->current().valid());
    EXPECT_FALSE(character->playing());
    EXPECT_EQ(character->time(), 0);
    EXPECT_FALSE(character->FindAnimation("go").valid());
    character->Prepare(nullptr);
    EXPECT_TRUE(character->parts().draw_list.empty());
}

TEST_F(ArticulatedCharacter, AnimationsAreFoundByPackAndNameInTheirOrder)
{
    auto character = create();
    ASSERT_NE(character, nullptr);
    EXPECT_EQ(name_of(character->current()), "walk:go") << "the first animation of the first pack";
    const struct {
        const char* name;
        const char* found;
    } cases[] = {
        {"extra:GO", "extra:go"}, // pack and animation, letter case ignored
        {"go", "walk:go"},        // the current pack first
        {"jump", "jump:leap"},    // a pack of that name with one animation
        {"walk", "none"},         // a pack of two animations is no animation
        {"zero", "extra:zero"},   // then the other packs in order
        {"leap", "jump:leap"},
        {"nope:go", "none"},
        {"walk:nope", "none"},
        {"nowhere", "none"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(name_of(character->FindAnimation(c.name)), c.found) << c.name;
    ASSERT_TRUE(character->Play(character->FindAnimation("extra:zero"), 0, false));
    EXPECT_EQ(name_of(character->FindAnimation("go")), "extra:go") << "now the current pack is extra";
}

TEST_F(ArticulatedCharacter, PlayStartsAtItsTimeWrapsOrStopsAtTheEnd)
{
    auto character = create();
    ASSERT_NE(character, nullptr);
    const SAnimeRef go = character->FindAnimation("walk:go");
    const struct {
        double start;
        bool loop;
        double time;
        std::int32_t frame;
        bool playing;
    } cases[] = {
        {0.35, false, 0.35, 3, true},
        {2.5, true, std::fmod(2.5, 1.0), 5, true},
        {1.0, false, 1.0, 9, false},
        {7.0, false, 1.0, 9, false},
    };
    for (const auto& c : cases) {
        ASSERT_TRUE(character->Play(go, c.start, c.loop));
        EXPECT_DOUBLE_EQ(character->time(), c.time) << c.start;
        EXPECT_EQ(character->frame(), c.frame) << c.start;
        EXPECT_EQ(character->playing(), c.playing) << c.start;
    }
    EXPECT_FALSE(character->Play({}, 0, true));
    EXPECT_EQ(name_of(character->current()), "walk:go") << "an invalid reference changes nothing";

    ASSERT_TRUE(character->Play(character->FindAnimation("zero"), 0, false));
    EXPECT_EQ(character->duration(), DBL_MIN);
    EXPECT_EQ(character->frame(), 0);
}

TEST_F(ArticulatedCharacter, WithoutAnEndCallbackItStopsJustBeforeTheEnd)
{
    auto character = create();
    ASSERT_NE(character, nullptr);
    ASSERT_TRUE(character->Play(character->FindAnimation("run"), 0, false));
    character->Advance(0.3);
    EXPECT_EQ(character->frame(), 2);
    character->Advance(5.0);
    EXPECT_FALSE(character->playing());
    EXPECT_EQ(character->time(), std::nextafter(0.5, 0.0));
    EXPECT_EQ(character->frame(), 3);
    const double time = character->time();
    character->Advance(1.0);
    EXPECT_EQ(character->time(), time) << "stopped";

    ASSERT_TRUE(character->Play(character->FindAnimation("run"), 0.1, true));
    character->Advance(0.0);
    character->speed = -1;
    character->Advance(0.2);
    EXPECT_EQ(character->time(), 0.1) << "dt × speed ≤ 0 changes nothing";
    character->speed = 2;
    character->Advance(0.25);
    EXPECT_DOUBLE_EQ(character->time(), 0.1) << "0.1 + 0.5 wraps about 0.5";
}

TEST_F(ArticulatedCharacter, TheFirstAdvanceStartsTheFirstAnimationLooping)
{
    auto character = create();
    ASSERT_NE(character, nullptr);
    EXPECT_FALSE(character->playing());
    character->Advance(1.25);
    EXPECT_TRUE(character->playing());
    EXPECT_DOUBLE_EQ(character->time(), 0.25);
}

TEST_F(ArticulatedCharacter, AnEndCallbackGetsTheOverflowAndTheLaterSlicesPlayIntoItsAnimation)
{
    auto character = create();
    ASSERT_NE(character, nullptr);
    ASSERT_TRUE(character->Play(character->FindAnimation("run"), 0.4, false));
    std::vector<double> overflows;
    character->OnAnimeEnd = [&](const std::shared_ptr<CArticulated>& self, double overflow) {
        overflows.push_back(overflow);
        self->Play(self->FindAnimation("leap"), overflow, false);
    };
    character->Advance(0.25);
    // Slices of 1/15, 1/15, 1/15 and the rest: the second reaches run's end.
    const double slice = 1.0 / 15;
    double left = 0.25, time = 0.4;
    time += slice;
    left -= slice;
    time += slice;
    left -= slice;
    const double overflow = time - 0.5 * std::trunc(time / 0.5);
    left -= slice;
    ASSERT_EQ(overflows.size(), 1u);
    EXPECT_EQ(overflows[0], overflow);
    EXPECT_EQ(name_of(character->current()), "jump:leap");
    EXPECT_EQ(character->time(), overflow + slice + left);
}

TEST_F(ArticulatedCharacter, AnEndCallbackThatDropsTheLastOtherOwnerEndsTheStepping)
{
    auto character = create();
    ASSERT_NE(character, nullptr);
    ASSERT_TRUE(character->Play(character->FindAnimation("run"), 0, false));
    std::weak_ptr<CArticulated> watch = character;
    int calls = 0;
    character->OnAnimeEnd = [&](const std::shared_ptr<CArticulated>& self, double) {
        ++calls;
        self->Play(self->FindAnimation("run"), 0, false);
        character.reset();
    };
    CArticulated* raw = character.get();
    raw->Advance(2.0); // four ends' worth of time
    EXPECT_EQ(calls, 1);
    EXPECT_TRUE(watch.expired());
}

TEST_F(ArticulatedCharacter, AnEndCallbackMayClearItselfAndStillUseWhatItHolds)
{
    auto character = create();
    ASSERT_TRUE(character->Play(character->FindAnimation("walk:run"), 0, false));
    auto calls = std::make_shared<int>(0);
    character->OnAnimeEnd = [calls](const std::shared_ptr<CArticulated>& self, double) {
        self->OnAnimeEnd = nullptr;
        ++*calls; // the capture is still there after the callback cleared itself
    };
    character->Advance(1.0);
    EXPECT_EQ(*calls, 1);
    EXPECT_FALSE(character->OnAnimeEnd);
}

} // namespace
} // namespace orvane::test
