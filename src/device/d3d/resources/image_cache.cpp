#include "device/d3d/resources/image_cache.h"

#include "device/d3d/app/d3d_lock.h"
#include "foundation/runtime/clock.h"
#include "foundation/text/mb_text.h"
#include "platform/d3dx/dds_writer.h"
#include "platform/d3dx/dds_reader.h"
#include "platform/d3dx/image.h"

#include <algorithm>
#include <unordered_map>

namespace {

namespace d3dx = orvane::platform::d3dx;

constexpr std::uint64_t mib = 1024 * 1024;

// 32-bit FNV-1a over the key's bytes.
struct fnv1a_hash {
    std::size_t operator()(const std::string& key) const
    {
        std::uint32_t hash = 2166136261u;
        for (const char c : key) {
            hash ^= static_cast<std::uint8_t>(c);
            hash *= 16777619u;
        }
        return hash;
    }
};

struct entry_t {
    std::shared_ptr<const std::string> image;
    double last_use = 0;
};

struct image_cache_t {
    std::uint64_t total_bytes = 0;
    std::uint64_t budget_bytes = 512 * mib;
    std::unordered_map<std::string, entry_t, fnv1a_hash> entries{8};
    std::uint64_t hits = 0;
    std::uint64_t lookups = 0;
};

image_cache_t& cache()
{
    static image_cache_t instance;
    return instance;
}

D3DImageData hand_out(std::shared_ptr<const std::string> image)
{
    D3DImageData result;
    result.data = image->data();
    result.size = UINT(image->size());
    result.cached = std::move(image);
    return result;
}

// Least recently used first; on equal times the one met first goes.
void make_room(image_cache_t& c, std::uint64_t bytes)
{
    while (c.total_bytes + bytes > c.budget_bytes) {
        if (c.entries.empty()) {
            c.total_bytes = 0;
            return;
        }
        auto oldest = c.entries.begin();
        for (auto it = c.entries.begin(); it != c.entries.end(); ++it)
            if (it->second.last_use < oldest->second.last_use)
                oldest = it;
        c.total_bytes -= oldest->second.image->size();
        c.entries.erase(oldest);
    }
}

} // namespace

D3DImageData D3D_ReadImage(const char* path, bool use_cache)
{
    if (use_cache)
        return D3D_GetCachedImage(path);
    D3DImageData result;
    std::uint32_t size = 0;
    result.raw = orvane::read_whole_file_a(path ? path : "", &size);
    if (result.raw) {
        result.data = result.raw.get();
        result.size = size;
    }
    return result;
}

D3DImageData D3D_GetCachedImage(const char* path)
{
    orvane::critical_section_guard_t lock(&orvane::d3d::d3d_lock());
    image_cache_t& c = cache();
    std::string key = path ? path : "";
    orvane::mb_to_lower(key.data(), key.size());
    ++c.lookups;
    if (const auto found = c.entries.find(key); found != c.entries.end()) {
        ++c.hits;
        found->second.last_use = orvane::query_clock();
        return hand_out(found->second.image);
    }

    D3DImageData file = D3D_ReadImage(path, false);
    if (!file.data)
        return file;
    std::string converted = D3D_ConvertImage(file.data, file.size);
    if (converted.empty())
        return file; // passed on as it is, and not cached
    const std::uint64_t bytes = converted.size();
    make_room(c, bytes);
    auto image = std::make_shared<const std::string>(std::move(converted));
    const auto [it, inserted] = c.entries.try_emplace(std::move(key), entry_t{image, orvane::query_clock()});
    if (inserted)
        c.total_bytes += bytes;
    return hand_out(it->second.image);
}

std::string D3D_ConvertImage(const void* data, UINT size)
{
    const std::span<const std::uint8_t> bytes(static_cast<const std::uint8_t*>(data), data ? size : 0);
    if (bytes.empty() || d3dx::is_dds(bytes))
        return {};
    d3dx::image_t image;
    if (FAILED(d3dx::decode_image(bytes, "(image cache)", image)))
        return {};
    const auto* texels = reinterpret_cast<const std::uint8_t*>(image.texels.data());
    return d3dx::encode_dds({texels, image.texels.size()}, image.width, image.height,
                            image.format == D3DFMT_A8R8G8B8);
}

void D3D_ClearImageCache()
{
    orvane::critical_section_guard_t lock(&orvane::d3d::d3d_lock());
    image_cache_t& c = cache();
    c.hits = 0;
    c.lookups = 0;
    c.entries.clear();
    c.total_bytes = 0;
}

std::uint8_t& D3D_ImageCacheBypass()
{
    static std::uint8_t bypass = 0;
    return bypass;
}

void D3D_RestoreImageCacheBypass(std::uint8_t saved)
{
    D3D_ImageCacheBypass() = saved;
}

D3DImageCacheStats D3D_GetImageCacheStats()
{
    orvane::critical_section_guard_t lock(&orvane::d3d::d3d_lock());
    const image_cache_t& c = cache();
    return {c.total_bytes, c.budget_bytes, c.hits, c.lookups, c.entries.size()};
}

std::uint64_t D3D_ImageCacheBudgetFor(std::uint64_t physical_bytes)
{
    return std::max(128 * mib, std::min(512 * mib, physical_bytes / 8));
}

void D3D_SetImageCacheBudget(std::uint64_t bytes)
{
    orvane::critical_section_guard_t lock(&orvane::d3d::d3d_lock());
    cache().budget_bytes = bytes;
}
