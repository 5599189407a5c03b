#include "foundation/types/any_value.h"

#include <gtest/gtest.h>

#include <sstream>
#include <typeinfo>
#include <utility>

using namespace orvane;
using any::CAny;

namespace {

std::string text_of(const CAny& value)
{
    std::ostringstream out;
    print_any_value(out, value);
    return out.str();
}

} // namespace

namespace records {
struct menu_record_t {
    int id;
};
template <typename A, typename B>
struct tagged_t {
    A a;
    B b;
};
} // namespace records

TEST(CAny, TextForms)
{
    EXPECT_EQ(text_of(CAny(CAny::array_t{CAny(true), CAny(std::int64_t(3)), CAny("ab")})), "[true,3,ab]");
    std::string object = text_of(CAny(CAny::object_t{{"x", CAny(std::int64_t(1))}, {"y", CAny(CAny::array_t{})}}));
    EXPECT_TRUE(object == "{x:1,y:[]}" || object == "{y:[],x:1}") << object;
    CAny::object_t one{{"x", CAny(std::int64_t(1))}};
    EXPECT_EQ(text_of(CAny(one)), "{x:1}");
    EXPECT_EQ(text_of(CAny()), "unknown");
    EXPECT_EQ(text_of(CAny(2.5)), "2.5");
    EXPECT_EQ(text_of(CAny(std::uint64_t(7))), "7");
    EXPECT_EQ(text_of(CAny(0.25f)), "0.25");
    EXPECT_EQ(text_of(CAny(CAny::array_t{})), "[]");
}

TEST(CAny, OtherBodiesPrintTheirCleanedTypeName)
{
    EXPECT_EQ(text_of(CAny::hold(records::menu_record_t{1})), "(records::menu_record_t)");
    // Nested template arguments lose the blanks before ">".
    CAny pair = CAny::hold(records::tagged_t<std::pair<int, int>, records::tagged_t<int, int>>{});
    EXPECT_EQ(text_of(pair), "(records::tagged_t<std::pair<int, int>, records::tagged_t<int, int>>)");
}

TEST(CAny, ToRealConvertsNumbersAndKeepsTheRest)
{
    EXPECT_EQ(*CAny("2.5").to_real().double_payload(), 2.5);
    EXPECT_EQ(*CAny(true).to_real().double_payload(), 1.0);
    EXPECT_EQ(*CAny(std::int64_t(-4)).to_real().double_payload(), -4.0);
    EXPECT_EQ(*CAny(0.5f).to_real().double_payload(), 0.5);
    CAny array(CAny::array_t{CAny(true)});
    CAny copy = array.to_real();
    EXPECT_EQ(copy.kind(), CAny::kind_array);
    EXPECT_EQ(copy.elements().size(), 1u);
    EXPECT_EQ(CAny(2.75).to_integer().integer(), 2);
    EXPECT_EQ(CAny("12").to_integer().integer(), 12);
    EXPECT_FLOAT_EQ(CAny(std::int64_t(3)).to_float().real32(), 3.0f);
}

TEST(CAny, ToBoolTakesIntegersNonZeroAndRealsFromOneHalf)
{
    const struct {
        CAny value;
        bool expected;
    } cases[] = {
        {CAny(std::int64_t(-1)), true}, {CAny(std::uint64_t(0)), false}, {CAny(0.5f), true},
        {CAny(0.49f), false},           {CAny("0.5"), true},              {CAny("yes"), false},
        {CAny(0.75), true},             {CAny(false), false},
    };
    for (const auto& c : cases) {
        const CAny converted = c.value.to_bool();
        EXPECT_EQ(converted.kind(), CAny::kind_bool);
        EXPECT_EQ(converted.boolean(), c.expected) << text_of(c.value);
    }
    EXPECT_EQ(CAny(CAny::array_t{}).to_bool().kind(), CAny::kind_array) << "no number, kept as it is";
}

TEST(CAny, MemberLookup)
{
    CAny object(CAny::object_t{{"hp", CAny(std::int64_t(9))}});
    ASSERT_NE(object.find_member("hp"), nullptr);
    EXPECT_EQ(object.member_or_empty("hp").integer(), 9);
    EXPECT_EQ(object.find_member("mp"), nullptr);
    EXPECT_EQ(object.member_or_empty("mp").kind(), CAny::kind_empty);
    EXPECT_EQ(text_of(CAny("text").member_or_empty("hp")), "unknown");
}

TEST(CAny, BodiesAndCasts)
{
    CAny real(1.5);
    EXPECT_TRUE(real.holds_real());
    EXPECT_FALSE(real.holds_long_double());
    EXPECT_THROW(real.long_double_value(), std::bad_cast);
    CAny wide(2.5L);
    EXPECT_EQ(wide.long_double_value(), 2.5L);
    CAny record = CAny::hold(records::menu_record_t{42});
    ASSERT_NE(any::any_cast<records::menu_record_t>(record), nullptr);
    EXPECT_EQ(any::any_cast<records::menu_record_t>(record)->id, 42);
    EXPECT_EQ(any::any_cast<int>(record), nullptr);
    EXPECT_EQ(record.double_payload(), nullptr);
}

TEST(CAny, CopiesAreDeep)
{
    CAny original(CAny::array_t{CAny("a"), CAny(CAny::object_t{{"k", CAny(1.0)}}), CAny::hold(records::menu_record_t{1})});
    CAny copy = original;
    original = CAny();
    ASSERT_EQ(copy.elements().size(), 3u);
    EXPECT_EQ(copy.elements()[0].text(), "a");
    EXPECT_TRUE(copy.elements()[1].member_or_empty("k").holds_real());
    EXPECT_EQ(any::any_cast<records::menu_record_t>(copy.elements()[2])->id, 1);
    CAny moved = std::move(copy);
    EXPECT_EQ(copy.kind(), CAny::kind_empty);
    EXPECT_EQ(moved.elements().size(), 3u);
}
