#include "foundation/text/string_cast.h"

#include "platform/text/cp932.h"

#include <algorithm>
#include <limits>
#include <stdexcept>

namespace orvane {

namespace {

constexpr std::ptrdiff_t count_limit = std::numeric_limits<int>::max();

std::int32_t checked_count(std::ptrdiff_t count, const char* message)
{
    if (count < 0 || count > count_limit)
        throw std::length_error(message);
    return std::int32_t(count);
}

template <typename Unit, typename Text>
int copy_converted(const Text& converted, Unit* destination, std::ptrdiff_t size)
{
    if (size == 0)
        return int(converted.size());
    if (std::ptrdiff_t(converted.size()) > size)
        return 0;
    std::copy(converted.begin(), converted.end(), destination);
    return int(converted.size());
}

constexpr const char* narrow_length_error =
    "string_cast_t<char,wchar_t>::work_t<R> length limit is std::numeric_limits<int>::max().";
constexpr const char* narrow_size_error =
    "string_cast_t<char,wchar_t>::work_t<R> size limit is std::numeric_limits<int>::max().";
constexpr const char* wide_length_error =
    "string_cast_t<wchar_t,char>::work_t<R> length limit is std::numeric_limits<int>::max().";
constexpr const char* wide_size_error =
    "string_cast_t<wchar_t,char>::work_t<R> size limit is std::numeric_limits<int>::max().";

} // namespace

string_cast_t<char, char16_t>::work_t::work_t(const char16_t* source, std::ptrdiff_t count)
    : source(source), count(checked_count(count, narrow_length_error))
{
}

int string_cast_t<char, char16_t>::work_t::convert(char* destination, std::ptrdiff_t size) const
{
    checked_count(size, narrow_size_error);
    return copy_converted(platform::text::utf16_to_cp932({source, std::size_t(count)}), destination, size);
}

string_t string_cast_t<char, char16_t>::work_t::result() const
{
    std::string narrow = platform::text::utf16_to_cp932({source, std::size_t(count)});
    return string_t(narrow.data(), std::ptrdiff_t(narrow.size()));
}

string_cast_t<char16_t, char>::work_t::work_t(const char* source, std::ptrdiff_t count)
    : source(source), count(checked_count(count, wide_length_error))
{
}

int string_cast_t<char16_t, char>::work_t::convert(char16_t* destination, std::ptrdiff_t size) const
{
    checked_count(size, wide_size_error);
    return copy_converted(platform::text::cp932_to_utf16({source, std::size_t(count)}), destination, size);
}

std::u16string string_cast_t<char16_t, char>::work_t::result() const
{
    return platform::text::cp932_to_utf16({source, std::size_t(count)});
}

std::u16string widen(const string_t& text)
{
    return string_cast_t<char16_t, char>::cast(text.view());
}

std::wstring widen_to_wstring(const string_t& text)
{
    const std::u16string wide = widen(text);
    return std::wstring(wide.begin(), wide.end());
}

string_t narrow_wstring(std::wstring_view text)
{
    std::u16string units;
    units.reserve(text.size());
    for (const wchar_t unit : text)
        units.push_back(static_cast<char16_t>(unit));
    return string_cast_t<char, char16_t>::cast(units);
}

} // namespace orvane
