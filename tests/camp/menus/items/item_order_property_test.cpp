// Every order's comparison is a strict weak ordering over generated lists, so the stable sorts
// over them have a defined result.
#include "camp/menus/items/colour_tags.h"
#include "camp/menus/items/item_sort_facts.h"
#include "camp/menus/items/item_sort_orders.h"
#include "data/items/item_names.h"
#include "camp/menus/items/item_order_fixture.h"

#include <random>

using namespace orvane;
using namespace orvane::test;
using camp::item_sort_facts_t;

namespace {

constexpr std::int32_t fixture_ids[] = {herb, potion, scroll, bomb, sword, shield, armour, ring,
                                        first_of_g1, second_of_g1, only_of_g2};

// A slot of a fixture row (or, now and then, of no row) with random identification, owner,
// level, appends and count.
data::item_t random_slot(std::mt19937& random)
{
    data::item_t made;
    if (random() % 12 == 0) {
        made.id = 0x06FFFF00 + std::int32_t(random() % 4);
        made.owner_or_count = 1;
    } else {
        made = data::item_t(info::find_unitinf(fixture_ids[random() % std::size(fixture_ids)]), int(random() % 3));
    }
    if (made.is_equipment()) {
        const std::int32_t owners[] = {0, member, other_member, 30};
        made.owner_or_count = owners[random() % 4];
        made.level = std::int32_t(random() % 5) - 1;
        for (std::uint32_t i = random() % 3; i > 0; --i)
            made.add_append(std::int32_t(1 + random() % 6));
        if (random() % 4 == 0)
            made.flags |= data::item_second_flag;
    } else {
        made.owner_or_count = std::int32_t(1 + random() % 9);
    }
    return made;
}

struct ordering_fault_t {
    const char* rule = nullptr;
};

// The first rule of a strict weak ordering that `before` breaks over the facts, or none.
template <typename Before>
ordering_fault_t check_strict_weak(const std::vector<item_sort_facts_t>& facts, Before before)
{
    auto equivalent = [&](const item_sort_facts_t& a, const item_sort_facts_t& b) { return !before(a, b) && !before(b, a); };
    for (const auto& a : facts) {
        if (before(a, a))
            return {"irreflexive"};
        for (const auto& b : facts)
            for (const auto& c : facts) {
                if (before(a, b) && before(b, c) && !before(a, c))
                    return {"transitive"};
                if (equivalent(a, b) && equivalent(b, c) && !equivalent(a, c))
                    return {"transitive incomparability"};
            }
    }
    return {};
}

} // namespace

TEST_F(ItemOrder, EveryComparisonIsAStrictWeakOrdering)
{
    const char* tagged_names[] = {"[f]Ab", "Ab", "B[]", "Ba", "[12]", "C", "Cc[9]"};
    for (std::int32_t id : fixture_ids)
        names[id] = tagged_names[std::uint32_t(id) % std::size(tagged_names)];
    const camp::group_orders_t groups = camp::item_group_first_orders();
    std::mt19937 random(7);
    for (int list = 0; list < 1000; ++list) {
        std::vector<data::item_t> slots(2 + random() % 7);
        for (data::item_t& s : slots)
            s = random_slot(random);
        std::vector<item_sort_facts_t> facts;
        for (const data::item_t& s : slots) {
            facts.push_back(camp::sort_facts(s, member, context, groups));
            facts.back().name = camp::strip_colour_tags(data::short_name_sort_key(s));
        }
        for (std::int32_t mode = camp::standard_mode; mode <= 132; ++mode) {
            const ordering_fault_t fault = check_strict_weak(facts, camp::sort_order(mode));
            ASSERT_EQ(fault.rule, nullptr) << "mode " << mode << " breaks " << fault.rule << " in " << describe(slots);
        }
        const ordering_fault_t owner_fault = check_strict_weak(
            facts, [](const item_sort_facts_t& a, const item_sort_facts_t& b) { return camp::compare_owner_order(a, b) < 0; });
        ASSERT_EQ(owner_fault.rule, nullptr) << "owner order breaks " << owner_fault.rule;
    }
}
