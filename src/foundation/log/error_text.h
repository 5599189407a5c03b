#pragma once
#include <cstdint>
#include <string>

namespace orvane {

// The text of a result code (an HRESULT or a Win32 error code) for log lines such as
// "D3DTexture::Load: D3DERR_INVALIDCALL": the symbolic COM, Direct3D 9 or D3DX name, else
// "0x%08x". The text lives in a ring of 16 and stays valid until 16 further calls, so one log
// line may hold several. Any thread may call it.
const char* hresult_text(std::int32_t code);
inline const char* hresult_text(std::uint32_t code)
{
    return hresult_text(static_cast<std::int32_t>(code));
}

// Writes the text of `code` into `text` and answers its characters.
const char* format_error_text(std::string& text, std::int32_t code);

} // namespace orvane
