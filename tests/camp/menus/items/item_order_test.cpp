#include "camp/menus/items/colour_tags.h"
#include "camp/menus/items/item_order_fixture.h"

#include <algorithm>

using namespace orvane;
using namespace orvane::test;
using data::item_t;

namespace {

// Every mode and a few beyond both ends.
std::vector<std::int32_t> all_modes()
{
    std::vector<std::int32_t> modes{0, 122, 149, -1};
    for (std::int32_t mode = camp::first_sort_mode; mode <= camp::last_sort_mode; ++mode)
        modes.push_back(mode);
    return modes;
}

} // namespace

TEST_F(ItemOrder, EmptyAndSingleListsStayAsTheyAre)
{
    for (std::int32_t mode : all_modes()) {
        expect_order(sorted({}, mode), {}, "empty, mode " + std::to_string(mode));
        const item_t alone = worn(sword, other_member, 2);
        expect_order(sorted({alone}, mode), {alone}, "one slot, mode " + std::to_string(mode));
    }
}

TEST_F(ItemOrder, PartialStacksMergeBeforeEveryMode)
{
    for (std::int32_t mode : {0, 124, 130, 142})
        expect_order(sorted({stack(potion, 5), stack(potion, 6)}, mode), {stack(potion, 9), stack(potion, 2)},
                     "mode " + std::to_string(mode));
}

TEST_F(ItemOrder, ModesOutsideTheRangeOnlyMerge)
{
    const std::vector<item_t> list{stack(herb, 1), worn(sword, member), unidentified(scroll)};
    for (std::int32_t mode : {0, 122, 149})
        expect_order(sorted(list, mode), list, "mode " + std::to_string(mode));
}

TEST_F(ItemOrder, TwoUnidentifiedSlotsKeepTheirOrderInTheValueModes)
{
    const item_t a = unidentified(scroll), b = unidentified(ring);
    for (std::int32_t mode = 125; mode <= 132; ++mode) {
        expect_order(sorted({a, b}, mode), {a, b}, "mode " + std::to_string(mode));
        expect_order(sorted({b, a}, mode), {b, a}, "reversed, mode " + std::to_string(mode));
    }
}

TEST_F(ItemOrder, StandardOrderPutsTheMembersEquipmentFirstThenTheTable)
{
    // The current member's equipment, another member's, then by group (the group's first order
    // number in the table: scroll's group 20 at 10, group 10 at 20), identified first, by order.
    const item_t own = worn(armour, member), others = worn(sword, other_member);
    const std::vector<item_t> list{stack(herb, 1), others, stack(potion, 1), own, unidentified(scroll), stack(bomb, 1)};
    expect_order(sorted(list, camp::standard_mode),
                 {own, others, unidentified(scroll), stack(potion, 1), stack(bomb, 1), stack(herb, 1)}, "standard");
}

TEST_F(ItemOrder, StandardOrderOfTheCyclicGroupsIsDefinite)
{
    // a unidentified (group 1, order 1), b identified (group 1, order 5), c identified (group 2,
    // order 3): group 1 first (its first order number is 1), identified before unidentified.
    const item_t a = slot(first_of_g1, 0), b = slot(second_of_g1, 0), c = slot(only_of_g2, 0);
    std::vector<item_t> list{a, b, c};
    std::sort(list.begin(), list.end(), [](const item_t& x, const item_t& y) { return x.id < y.id; });
    do {
        expect_order(sorted(list, camp::standard_mode), {b, a, c}, "from " + describe(list));
    } while (std::next_permutation(list.begin(), list.end(), [](const item_t& x, const item_t& y) { return x.id < y.id; }));
}

TEST_F(ItemOrder, ValueModes)
{
    // Prices in tens x 10: sword 500, shield 400, armour 300, potion 80, herb 50; unidentified last.
    const item_t s = worn(sword, 0), sh = worn(shield, 0), ar = worn(armour, 0), po = stack(potion, 1),
                 he = stack(herb, 1), un = unidentified(ring);
    const std::vector<item_t> list{un, s, he, ar, po, sh};
    struct case_t {
        std::int32_t mode;
        std::vector<item_t> expected;
    } const cases[] = {
        {125, {po, he, s, sh, ar, un}}, // order numbers 20, 30, 40, 41, 50
        {126, {ar, sh, s, he, po, un}},
        {129, {he, po, ar, sh, s, un}},
        {130, {s, sh, ar, po, he, un}},
    };
    for (const case_t& c : cases)
        expect_order(sorted(list, c.mode), c.expected, "mode " + std::to_string(c.mode));
}

TEST_F(ItemOrder, NameModesIgnoreColourTags)
{
    names = {{herb, "[f0]Cb"}, {potion, "Ba[]"}, {bomb, "B[12]b"}, {sword, "A"}};
    const item_t he = stack(herb, 1), po = stack(potion, 1), bo = stack(bomb, 1), un = unidentified(sword);
    // Shown names: Cb, Ba, Bb; the unidentified sword goes last.
    expect_order(sorted({un, he, po, bo}, 127), {po, bo, he, un}, "ascending");
    expect_order(sorted({un, he, po, bo}, 128), {he, bo, po, un}, "descending");
    // A name that is the start of another comes first ascending and last descending.
    names = {{herb, "Ba"}, {potion, "B"}};
    expect_order(sorted({stack(herb, 1), stack(potion, 1)}, 127), {stack(potion, 1), stack(herb, 1)}, "prefix");
    expect_order(sorted({stack(potion, 1), stack(herb, 1)}, 128), {stack(herb, 1), stack(potion, 1)}, "prefix down");
}

TEST(ColourTags, AreStrippedAsTheExpressionMatches)
{
    const struct {
        std::u16string text, expected;
    } cases[] = {
        {u"[ff0000]Blade", u"Blade"}, {u"Bl[]ade", u"Blade"},   {u"[AbC9]x[0]", u"x"},
        {u"[g]x", u"[g]x"},           {u"[[12]x", u"[x"},       {u"[12", u"[12"},
        {u"x]", u"x]"},               {u"[12 ]", u"[12 ]"},     {u"", u""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(camp::strip_colour_tags(c.text), c.expected);
}

TEST_F(ItemOrder, StrengthModesRankEquipmentByWhatItAdds)
{
    // Plus values are the strengths of equipment without bonus rows; the repairs rate
    // 100 + 5 (herb) and 50 (potion); equipment ranks above the kind-6 items.
    const item_t weak = worn(sword, 0, 1), strong = worn(sword, 0, 4), middle = worn(armour, 0, 2),
                 he = stack(herb, 1), po = stack(potion, 1), un = unidentified(ring);
    const std::vector<item_t> list{strong, un, he, weak, po, middle};
    expect_order(sorted(list, 131), {po, he, weak, middle, strong, un}, "weakest first");
    expect_order(sorted(list, 132), {strong, middle, weak, he, po, un}, "strongest first");
}

TEST_F(ItemOrder, StandardTailBreaksTies)
{
    // Equipment of one row: by owner, then grade (more appends first).
    item_t graded = worn(sword, 0);
    graded.add_append(3);
    graded.add_append(4);
    const item_t plain = worn(sword, 0);
    expect_order(sorted({plain, graded}, 125), {graded, plain}, "grade");
    expect_order(sorted({worn(sword, other_member), worn(sword, member)}, 125),
                 {worn(sword, member), worn(sword, other_member)}, "owner");
}

TEST_F(ItemOrder, FrontModesMoveTheirSlotsStably)
{
    const item_t po = stack(potion, 1), sc = stack(scroll, 1), bo = stack(bomb, 1), s_other = worn(sword, other_member),
                 sh_own = worn(shield, member), ar = worn(armour, 0), ri = worn(ring, 0), g = stack(second_of_g1, 1);
    const std::vector<item_t> list{po, s_other, sc, ar, bo, sh_own, ri, g};
    struct case_t {
        std::int32_t mode;
        std::vector<item_t> expected;
    } const cases[] = {
        // Equipment first, reordered by owner: the member's shield, the other's sword, unworn.
        {133, {sh_own, s_other, ar, ri, po, sc, bo, g}},
        {134, {sh_own, s_other, po, sc, ar, bo, ri, g}},
        {135, {s_other, po, sc, ar, bo, sh_own, ri, g}},
        {139, {sh_own, po, s_other, sc, ar, bo, ri, g}},
        {136, list},
        {140, {ar, po, s_other, sc, bo, sh_own, ri, g}},
        {141, {ri, po, s_other, sc, ar, bo, sh_own, g}},
        {142, {po, sc, bo, s_other, ar, sh_own, ri, g}},
        {143, {bo, po, s_other, sc, ar, sh_own, ri, g}},
        {144, {po, s_other, sc, ar, bo, sh_own, ri, g}},
        {145, {po, s_other, sc, ar, bo, sh_own, ri, g}},
        {146, {sc, po, s_other, ar, bo, sh_own, ri, g}},
        {147, {bo, po, s_other, sc, ar, sh_own, ri, g}},
        {148, {ar, po, s_other, sc, bo, sh_own, ri, g}},
    };
    for (const case_t& c : cases)
        expect_order(sorted(list, c.mode), c.expected, "mode " + std::to_string(c.mode));
}

TEST_F(ItemOrder, FrontModesPickUnidentifiedItemsByTheirSkillRow)
{
    // The unidentified bomb (an attack) and herb (a hit-point repair) are moved as known ones are.
    const item_t po = stack(potion, 1), bo = unidentified(bomb), he = unidentified(herb), sc = stack(scroll, 1);
    expect_order(sorted({po, sc, bo, he}, 143), {bo, po, sc, he}, "attacks");
    expect_order(sorted({sc, bo, he, po}, 144), {he, po, sc, bo}, "hit-point repairs");
}

TEST_F(ItemOrder, EquipmentOfEqualStrengthRanksTheWeaponAbove)
{
    // Sword (kind 7) and armour (kind 8) add their plus value 2 alike; the weapon ranks higher.
    const item_t s = worn(sword, 0, 2), ar = worn(armour, 0, 2);
    expect_order(sorted({s, ar}, 131), {ar, s}, "weakest first");
    expect_order(sorted({ar, s}, 132), {s, ar}, "strongest first");
}

TEST_F(ItemOrder, NamesWithBytesOutsideTheCodePageOrderByThoseBytes)
{
    // Both names would show the same replacement character; as sort keys they stay apart.
    names = {{herb, "A\xFE"}, {potion, "A\xFD"}, {bomb, "A\x81\x45"}};
    const item_t he = stack(herb, 1), po = stack(potion, 1), bo = stack(bomb, 1);
    expect_order(sorted({he, po, bo}, 127), {bo, po, he}, "ascending");
    expect_order(sorted({po, bo, he}, 128), {he, po, bo}, "descending");
}

TEST_F(ItemOrder, SortingTwiceEqualsSortingOnce)
{
    item_t graded = worn(sword, 0, 2);
    graded.add_append(5);
    const std::vector<item_t> list{stack(herb, 3), worn(armour, member, 1), unidentified(scroll), graded,
                                   stack(bomb, 2), worn(shield, other_member), unidentified(ring), stack(potion, 4),
                                   slot(first_of_g1, 0), slot(only_of_g2, 0)};
    for (std::int32_t mode = 124; mode <= camp::last_sort_mode; ++mode) {
        const std::vector<item_t> once = sorted(list, mode);
        expect_order(sorted(once, mode), once, "mode " + std::to_string(mode));
    }
}

TEST_F(ItemOrder, ShuffleGivesAPermutation)
{
    // Full stacks do not merge, so the shuffle sees every slot.
    const std::vector<item_t> list{stack(herb, 9),     stack(potion, 9),      stack(bomb, 9), worn(sword, member),
                                   worn(shield, 0),    worn(armour, 0),       unidentified(scroll),
                                   unidentified(ring), slot(only_of_g2, 0)};
    const std::vector<item_t> shuffled = sorted(list, camp::shuffle_mode);
    ASSERT_EQ(shuffled.size(), list.size());
    for (const item_t& s : list)
        EXPECT_EQ(std::count_if(shuffled.begin(), shuffled.end(), [&](const item_t& t) { return same_slot(s, t); }),
                  std::count_if(list.begin(), list.end(), [&](const item_t& t) { return same_slot(s, t); }));
}

TEST_F(ItemOrder, SlotsWithoutARowGoLastInListOrder)
{
    item_t stray_a, stray_b;
    stray_a.id = 0x06FFFFF1;
    stray_a.flags = data::item_identified;
    stray_a.owner_or_count = 1;
    stray_b = stray_a;
    stray_b.id = 0x06FFFFF0;
    const item_t he = stack(herb, 1), ri = unidentified(ring);
    for (std::int32_t mode = 124; mode <= camp::last_sort_mode; ++mode) {
        // Only the equipment and kind-9 modes move the ring before the herb.
        const bool ring_first = mode == 133 || mode == 141;
        expect_order(sorted({stray_a, he, stray_b, ri}, mode),
                     {ring_first ? ri : he, ring_first ? he : ri, stray_a, stray_b}, "mode " + std::to_string(mode));
    }
}
