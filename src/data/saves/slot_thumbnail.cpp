#include "data/saves/slot_thumbnail.h"

#include "data/saves/save_store.h"
#include "foundation/files/atomic_write.h"
#include "foundation/files/file_read.h"
#include "foundation/log/log.h"
#include "foundation/pak/little_endian.h"
#include "platform/d3dx/save_surface.h"
#include "platform/fs/native_path.h"

#include <filesystem>
#include <system_error>

namespace orvane::data {
namespace {

// Pictures this small were captured tiny on purpose.
constexpr UINT tiny_thumbnail_width = 32;

constexpr std::size_t bmp_file_header_size = 14;

} // namespace

int write_slot_thumbnail(IDirect3DSurface9* picture, const std::string& page_text, int slot)
{
    const std::u16string path = save_thumbnail_path(slot);
    const std::filesystem::path file = platform::fs::native_path(path);
    std::error_code error;
    // a thumbnail made read-only by the user is replaced all the same
    if (std::filesystem::exists(file, error))
        std::filesystem::permissions(file, std::filesystem::perms::owner_write, std::filesystem::perm_options::add,
                                     error);
    if (!picture) {
        std::filesystem::remove(file, error);
        return error ? 2 : 0;
    }
    std::string bytes;
    if (FAILED(D3DXSaveSurfaceToMemory(bytes, D3DXIFF_BMP, picture, nullptr)))
        return 2;
    const std::size_t text_at = bytes.size();
    bytes.resize(text_at + 4);
    store_le(bytes.data() + text_at, static_cast<std::uint32_t>(page_text.size()));
    bytes += page_text;
    std::filesystem::create_directories(file.parent_path(), error);
    if (!write_file_atomic(path, bytes.data(), static_cast<std::uint32_t>(bytes.size()), true)) {
        log_printf("%s: %d", "WriteSlotThumbnail", slot);
        return 2;
    }
    return 0;
}

bool read_slot_thumbnail(int slot, slot_thumbnail_t& out)
{
    out = slot_thumbnail_t{};
    const std::u16string path = save_thumbnail_path(slot);
    std::error_code error;
    if (!std::filesystem::is_regular_file(platform::fs::native_path(path), error))
        return false;
    std::uint32_t size = 0;
    const file_bytes bytes = read_whole_file(path, &size);
    if (!bytes || size < bmp_file_header_size)
        return false;
    const auto* data = reinterpret_cast<const std::uint8_t*>(bytes.get());
    // the BMP's own file header gives its length; the text follows it
    const std::uint32_t bmp_size = load_le<std::uint32_t>(data + 2);
    if (data[0] != 'B' || data[1] != 'M' || bmp_size > size || size - bmp_size < 4)
        return false;
    const std::uint32_t text_size = load_le<std::uint32_t>(data + bmp_size);
    if (text_size > size - bmp_size - 4)
        return false;
    if (FAILED(platform::d3dx::decode_image({data, bmp_size}, "thumbnail", out.picture)))
        return false;
    out.page_text.assign(reinterpret_cast<const char*>(data) + bmp_size + 4, text_size);
    out.point_filter = out.picture.width <= tiny_thumbnail_width;
    return true;
}

} // namespace orvane::data
