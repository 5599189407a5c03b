#include "platform/text/cp932.h"

#include <algorithm>
#include <cerrno>
#include <iconv.h>
#include <mutex>
#include <type_traits>

namespace orvane::platform::text {

namespace {

constexpr char16_t wide_replacement = u'\u30FB';
constexpr char narrow_replacement = '?';

// Converts with iconv, replacing what cannot be converted and going on after it.
// `in_unit` is the size of one input code unit, so a bad unit can be skipped.
template <typename Out>
Out convert(const char* to, const char* from, const char* data, std::size_t size,
            std::size_t in_unit, const Out& replacement)
{
    Out out;
    iconv_t cd = iconv_open(to, from);
    if (cd == iconv_t(-1))
        return out;
    using unit = typename Out::value_type;
    std::string buffer(size * 4 + 16, '\0');
    char* in = const_cast<char*>(data);
    std::size_t in_left = size;
    while (in_left > 0) {
        char* dest = buffer.data();
        std::size_t dest_left = buffer.size();
        std::size_t result = iconv(cd, &in, &in_left, &dest, &dest_left);
        int error = errno;
        std::size_t produced = buffer.size() - dest_left;
        out.append(reinterpret_cast<const unit*>(buffer.data()), produced / sizeof(unit));
        if (result != std::size_t(-1))
            break;
        if (error == E2BIG)
            continue;
        // EILSEQ or EINVAL (a cut-off last character): replace one unit and go on.
        out += replacement;
        std::size_t skip = std::min(in_unit, in_left);
        in += skip;
        in_left -= skip;
        // A lead byte followed by a valid trail byte that has no mapping is one character.
        if (in_unit == 1 && in_left > 0 && is_lead_byte(static_cast<unsigned char>(in[-1]))) {
            unsigned char trail = static_cast<unsigned char>(in[0]);
            if (trail >= 0x40 && trail != 0x7F && trail <= 0xFC) {
                ++in;
                --in_left;
            }
        }
    }
    iconv(cd, nullptr, nullptr, nullptr, nullptr);
    iconv_close(cd);
    return out;
}

int fold(int c)
{
    return (c >= 'A' && c <= 'Z') ? c + ('a' - 'A') : c;
}

// Plain ASCII is the same in every one of these encodings; most names and paths are ASCII,
// and this saves an iconv set-up per call.
template <typename Out, typename In>
bool copy_if_ascii(In text, Out& out)
{
    for (auto c : text)
        if (static_cast<std::make_unsigned_t<decltype(c)>>(c) >= 0x80)
            return false;
    out.assign(text.begin(), text.end());
    return true;
}

} // namespace

std::u16string cp932_to_utf16(std::string_view narrow)
{
    if (std::u16string wide; copy_if_ascii(narrow, wide))
        return wide;
    return convert<std::u16string>("UTF-16LE", "CP932", narrow.data(), narrow.size(), 1,
                                   std::u16string(1, wide_replacement));
}

std::string utf16_to_cp932(std::u16string_view wide)
{
    if (std::string narrow; copy_if_ascii(wide, narrow))
        return narrow;
    return convert<std::string>("CP932", "UTF-16LE", reinterpret_cast<const char*>(wide.data()),
                                wide.size() * 2, 2, std::string(1, narrow_replacement));
}

std::u16string utf8_to_utf16(std::string_view utf8)
{
    if (std::u16string wide; copy_if_ascii(utf8, wide))
        return wide;
    return convert<std::u16string>("UTF-16LE", "UTF-8", utf8.data(), utf8.size(), 1,
                                   std::u16string(1, u'\uFFFD'));
}

std::string utf16_to_utf8(std::u16string_view wide)
{
    if (std::string utf8; copy_if_ascii(wide, utf8))
        return utf8;
    return convert<std::string>("UTF-8", "UTF-16LE", reinterpret_cast<const char*>(wide.data()),
                                wide.size() * 2, 2, std::string("\xEF\xBF\xBD"));
}

std::string utf8_to_cp932(std::string_view utf8)
{
    return utf16_to_cp932(utf8_to_utf16(utf8));
}

std::string cp932_to_utf8(std::string_view narrow)
{
    return utf16_to_utf8(cp932_to_utf16(narrow));
}

int compare_no_case(std::string_view a, std::string_view b)
{
    std::size_t n = std::min(a.size(), b.size());
    bool trail = false;
    for (std::size_t i = 0; i < n; ++i) {
        int ca = static_cast<unsigned char>(a[i]);
        int cb = static_cast<unsigned char>(b[i]);
        if (!trail) {
            ca = fold(ca);
            cb = fold(cb);
        }
        if (ca != cb)
            return ca - cb;
        trail = !trail && is_lead_byte(static_cast<unsigned char>(a[i]));
    }
    return a.size() < b.size() ? -1 : (a.size() > b.size() ? 1 : 0);
}

int compare_no_case(std::u16string_view a, std::u16string_view b)
{
    std::size_t n = std::min(a.size(), b.size());
    for (std::size_t i = 0; i < n; ++i) {
        int ca = fold(a[i]);
        int cb = fold(b[i]);
        if (ca != cb)
            return ca - cb;
    }
    return a.size() < b.size() ? -1 : (a.size() > b.size() ? 1 : 0);
}

} // namespace orvane::platform::text
