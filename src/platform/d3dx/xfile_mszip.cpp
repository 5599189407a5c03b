#include "platform/d3dx/xfile_mszip.h"

#include "platform/d3dx/xfile_errors.h"

#include <zlib.h>

namespace orvane::platform::d3dx::xfile {
namespace {

constexpr std::size_t block_limit = 32768;
// Far above any mesh the program ships; keeps a forged size from reserving the machine.
constexpr std::uint32_t size_limit = 256u << 20;

std::uint32_t u16_at(std::span<const std::uint8_t> bytes, std::size_t at)
{
    return bytes[at] | (bytes[at + 1] << 8);
}

// One block, with the previous block (if any) as the dictionary.
bool inflate_block(std::span<const std::uint8_t> input, std::span<const std::uint8_t> dictionary,
                   std::uint8_t* out, std::size_t out_size)
{
    z_stream stream{};
    if (inflateInit2(&stream, -MAX_WBITS) != Z_OK)
        return false;
    bool ok = dictionary.empty() ||
              inflateSetDictionary(&stream, dictionary.data(), static_cast<uInt>(dictionary.size())) == Z_OK;
    if (ok) {
        stream.next_in = const_cast<Bytef*>(input.data());
        stream.avail_in = static_cast<uInt>(input.size());
        stream.next_out = out;
        stream.avail_out = static_cast<uInt>(out_size);
        const int result = inflate(&stream, Z_FINISH);
        ok = result == Z_STREAM_END && stream.avail_out == 0;
    }
    inflateEnd(&stream);
    return ok;
}

} // namespace

HRESULT inflate_mszip(std::span<const std::uint8_t> body, std::vector<std::uint8_t>& out, std::string& reason)
{
    out.clear();
    if (body.size() < 4) {
        reason = "compressed file is truncated";
        return D3DXFERR_BADFILE;
    }
    const std::uint32_t whole = body[0] | (body[1] << 8) | (body[2] << 16) | (std::uint32_t(body[3]) << 24);
    if (whole < header_size || whole > size_limit) {
        reason = "compressed file states a bad size";
        return D3DXFERR_BADFILE;
    }
    const std::size_t expected = whole - header_size;
    out.reserve(expected);
    std::size_t at = 4;
    std::size_t previous_start = 0;
    while (out.size() < expected) {
        if (body.size() - at < 6) {
            reason = "compressed block is truncated";
            return D3DXFERR_BADFILE;
        }
        const std::size_t plain = u16_at(body, at);
        const std::size_t packed = u16_at(body, at + 2);
        at += 4;
        if (plain == 0 || plain > block_limit || plain > expected - out.size() || packed < 2 ||
            packed > body.size() - at || body[at] != 'C' || body[at + 1] != 'K') {
            reason = "compressed block header is damaged";
            return D3DXFERR_BADFILE;
        }
        const std::size_t start = out.size();
        std::span<const std::uint8_t> dictionary(out.data() + previous_start, start - previous_start);
        out.resize(start + plain);
        if (!inflate_block(body.subspan(at + 2, packed - 2), dictionary, out.data() + start, plain)) {
            out.clear();
            reason = "compressed block does not inflate";
            return D3DXFERR_BADFILE;
        }
        previous_start = start;
        at += packed;
    }
    return S_OK;
}

} // namespace orvane::platform::d3dx::xfile
