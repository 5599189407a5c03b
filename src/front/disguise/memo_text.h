#pragma once
// The text of the disguise editor's memo: the bytes of "memo.txt" as the editor shows them, and
// the editor's text as the file keeps it. Both are code page 932 with CR LF line ends.
#include <string>
#include <string_view>

namespace orvane::front {

// Decodes by the byte-order mark: UTF-32 (either order), UTF-8, UTF-16 (either order), else
// code page 932. An incomplete unit at the end, a lone surrogate or a character the code page
// lacks becomes the code page's replacement character; every line end becomes CR LF.
std::string decode_memo(std::string_view bytes);

// The editor's text with every line end (CR LF, CR or LF) made CR LF.
std::string memo_with_crlf(std::string_view cp932);

} // namespace orvane::front
