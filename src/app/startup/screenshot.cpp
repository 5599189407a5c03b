#include "app/startup/screenshot.h"

#include "foundation/files/write_folder.h"
#include "platform/d3dx/save_surface.h"
#include "platform/sys/clock.h"
#include "platform/text/cp932.h"

#include <cstdio>
#include <system_error>

namespace orvane::app {
namespace {

// At most this many characters are handed back, as the caller's buffer holds.
constexpr std::size_t path_limit = 32768;

} // namespace

const char* capture_extension(std::uint32_t capture_format)
{
    switch (capture_format) {
    case D3DXIFF_BMP:
        return ".bmp";
    case D3DXIFF_JPG:
        return ".jpg";
    case D3DXIFF_PNG:
        return ".png";
    case D3DXIFF_DDS:
        return ".dds";
    case D3DXIFF_DIB:
        return ".dib";
    default:
        return ".";
    }
}

std::filesystem::path screenshot_file(const std::filesystem::path& folder, const std::tm& local_time,
                                      const char* extension)
{
    char stamp[32];
    std::snprintf(stamp, sizeof stamp, "%02d%02d%02d_%02d%02d%02d", local_time.tm_year % 100, local_time.tm_mon + 1,
                  local_time.tm_mday, local_time.tm_hour, local_time.tm_min, local_time.tm_sec);
    std::filesystem::path file = folder / (std::string(stamp) + extension);
    for (int counter = 1; std::filesystem::exists(file); ++counter)
        file = folder / (std::string(stamp) + "(" + std::to_string(counter) + ")" + extension);
    return file;
}

bool make_screenshot(std::u16string& path, IDirect3DDevice9* device, std::uint32_t capture_format,
                     const RECT& screen_rect)
{
    if (!device)
        return false;
    IDirect3DSurface9* target = nullptr;
    if (FAILED(device->GetRenderTarget(0, &target)))
        return false;

    const char* extension = capture_extension(capture_format);
    std::filesystem::path file;
    if (!path.empty()) {
        file = platform::text::utf16_to_utf8(path);
        if (!file.has_extension())
            file += extension;
    } else {
        const std::time_t now = std::time_t(platform::sys::calendar_nanoseconds() / 1'000'000'000);
        std::tm local{};
        localtime_r(&now, &local);
        file = screenshot_file(write_folder() / "ss", local, extension);
    }
    std::error_code ignored;
    std::filesystem::create_directories(file.parent_path(), ignored);

    const std::u16string wide_file = platform::text::utf8_to_utf16(file.string());
    const bool saved = SUCCEEDED(D3DXSaveSurfaceToFileW(wide_file.c_str(),
                                                        static_cast<D3DXIMAGE_FILEFORMAT>(capture_format), target,
                                                        nullptr, &screen_rect));
    if (saved && path.empty())
        path = wide_file.substr(0, path_limit - 1);
    target->Release();
    return saved;
}

} // namespace orvane::app
