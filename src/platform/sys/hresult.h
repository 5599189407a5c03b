#pragma once
#include <cstdint>

// Windows-shaped result codes: negative means failure. Every platform family that answers
// with result codes shares these.
using HRESULT = std::int32_t;

constexpr HRESULT make_hresult(std::uint32_t bits) { return static_cast<HRESULT>(bits); }

inline constexpr HRESULT S_OK = 0;
inline constexpr HRESULT S_FALSE = 1;
inline constexpr HRESULT E_NOTIMPL = make_hresult(0x80004001);
inline constexpr HRESULT E_POINTER = make_hresult(0x80004003);
inline constexpr HRESULT E_FAIL = make_hresult(0x80004005);
inline constexpr HRESULT E_ACCESSDENIED = make_hresult(0x80070005);
inline constexpr HRESULT E_OUTOFMEMORY = make_hresult(0x8007000E);
inline constexpr HRESULT E_INVALIDARG = make_hresult(0x80070057);

constexpr bool SUCCEEDED(HRESULT result) { return result >= 0; }
constexpr bool FAILED(HRESULT result) { return result < 0; }

// A Win32 error code as a result code (facility 7), as the system's own macro does.
constexpr HRESULT HRESULT_FROM_WIN32(std::uint32_t code) {
    return code == 0 || static_cast<HRESULT>(code) < 0
               ? static_cast<HRESULT>(code)
               : make_hresult((code & 0xFFFF) | 0x80070000);
}
