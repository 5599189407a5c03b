#pragma once
// Where texture loading gets image bytes: straight from the file layer, or through the image
// cache, which keeps images decoded once (as uncompressed DDS) within a byte budget and lets the
// least recently used go first.
#include "foundation/files/file_read.h"
#include "platform/d3d9/d3d9_types.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

// The bytes of one fetched image. A cached image stays alive while a result holds it, even
// when the cache lets it go meanwhile.
struct D3DImageData {
    orvane::file_bytes raw;
    std::shared_ptr<const std::string> cached;
    const void* data = nullptr;
    UINT size = 0;
};

// Empty data when the file is missing or unreadable (the file layer logs it).
D3DImageData D3D_ReadImage(const char* path, bool use_cache);
D3DImageData D3D_GetCachedImage(const char* path);
// The image as an uncompressed DDS, which loads without decoding; empty for what cannot be
// decoded or is a DDS file already.
std::string D3D_ConvertImage(const void* data, UINT size);
void D3D_ClearImageCache();

// While non-zero, texture loading leaves the image cache alone. Code that sets it for one
// operation stores the saved value back afterwards.
std::uint8_t& D3D_ImageCacheBypass();
void D3D_RestoreImageCacheBypass(std::uint8_t saved);

struct D3DImageCacheStats {
    std::uint64_t total_bytes = 0;
    std::uint64_t budget_bytes = 0;
    std::uint64_t hits = 0;
    std::uint64_t lookups = 0;
    std::size_t entries = 0;
};
D3DImageCacheStats D3D_GetImageCacheStats();

// 512 MiB, at most an eighth of the physical memory, at least 128 MiB.
std::uint64_t D3D_ImageCacheBudgetFor(std::uint64_t physical_bytes);
// Set once at start-up.
void D3D_SetImageCacheBudget(std::uint64_t bytes);
