#include "battle/text/template_fill.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace orvane::battle;

namespace {

struct template_case_t {
    const char* format;
    std::vector<template_arg_t> args;
    std::string expected;
};

} // namespace

TEST(TemplateFill, OnlyTheExpectedConversionsInOrderAreFilled)
{
    using namespace std::string_literals;
    const std::string_view name = "Grotto";
    const template_case_t cases[] = {
        {"%s", {name}, "Grotto"},
        {"%s %dF", {name, 7}, "Grotto 7F"},
        {"B%dF %s", {name, 7}, "B%dF Grotto"},         // reordered: the number is not read as a text
        {"%d %s", {7, name}, "7 Grotto"},               // the caller's own order
        {"%s and %s", {name}, "Grotto and %s"},         // one more than given
        {"%s %s %d", {name, 3}, "Grotto %s 3"},          // out of turn, then in turn
        {"no conversion", {name, 7}, "no conversion"}, // missing: the arguments are left unused
        {"100%% %s", {name}, "100% Grotto"},
        {"%x%p%n%5s%-d%.3s", {name, 7}, "%x%p%n%5s%-d%.3s"},
        {"%s%", {name}, "Grotto%"},
        {"%", {}, "%"},
        {"%%s", {name}, "%s"},
        {"%d", {-2147483647 - 1}, "-2147483648"},
        {"", {name}, ""},
        {"\x83\x65%s", {name}, "\x83\x65Grotto"}, // a two-byte character before the conversion
    };
    for (const template_case_t& c : cases)
        EXPECT_EQ(fill_text_template(c.format, c.args), c.expected) << c.format;
}

TEST(TemplateFill, NoArgumentsLeavesEveryConversionLiteral)
{
    EXPECT_EQ(fill_text_template("%s%d%%", {}), "%s%d%");
}
