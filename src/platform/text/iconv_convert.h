#pragma once
#include "platform/text/cp932.h"

#include <algorithm>
#include <cerrno>
#include <iconv.h>
#include <optional>
#include <string>

namespace orvane::platform::text {

// Converts with iconv, replacing what cannot be converted and going on after it.
// `in_unit` is the size of one input code unit, so a bad unit can be skipped; with
// `shift_jis_pairs` a bad lead byte takes its trail byte with it. Nothing when iconv does not
// know one of the charsets.
template <typename Out>
std::optional<Out> iconv_convert(const char* to, const char* from, const char* data, std::size_t size,
                                 std::size_t in_unit, const Out& replacement, bool shift_jis_pairs)
{
    Out out;
    iconv_t cd = iconv_open(to, from);
    if (cd == iconv_t(-1))
        return std::nullopt;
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
        if (shift_jis_pairs && in_left > 0 && is_lead_byte(static_cast<unsigned char>(in[-1]))) {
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

} // namespace orvane::platform::text
