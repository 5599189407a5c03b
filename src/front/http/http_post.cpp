#include "front/http/http_client.h"
#include "front/http/url_codec.h"

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>

namespace orvane::front {
namespace {

// The address, the object name and the URL-encoded body each had 2084 bytes, terminator
// included; longer ones fail instead of being cut.
constexpr std::size_t url_limit = 2083;
constexpr std::size_t form_body_limit = 2083;

const char* const post_headers[] = {
    "Accept:*/*\r\n",
    "Accept-Language: ja-JP\r\n",
    "Connection: Keep-Alive\r\n",
    "Cache-Control: no-cache\r\n",
};

std::string format(const char* pattern, auto... args)
{
    const int length = std::snprintf(nullptr, 0, pattern, args...);
    std::string text(static_cast<std::size_t>(length), '\0');
    std::snprintf(text.data(), text.size() + 1, pattern, args...);
    return text;
}

bool add_header(http_client& client, const std::string& header)
{
    return HttpAddRequestHeadersA(client.request, header.c_str(), static_cast<DWORD>(header.size()),
                                  HTTP_ADDREQ_FLAG_REPLACE | HTTP_ADDREQ_FLAG_ADD);
}

std::optional<std::string> read_whole(const std::filesystem::path& path)
{
    std::ifstream in(path, std::ios::binary);
    if (!in)
        return std::nullopt;
    return std::string(std::istreambuf_iterator<char>(in), {});
}

bool write_all(http_client& client, const std::string& bytes)
{
    std::size_t done = 0;
    while (done < bytes.size()) {
        DWORD written = 0;
        if (!InternetWriteFile(client.request, bytes.data() + done, static_cast<DWORD>(bytes.size() - done), &written) ||
            written == 0)
            return false;
        done += written;
    }
    return true;
}

bool post_url_encoded(http_client& client, const app::http_form_t& form)
{
    std::string body;
    for (const auto& field : form.fields) {
        if (!body.empty())
            body += '&';
        body += url_encode(field.name) + '=' + url_encode(field.value);
        if (body.size() > form_body_limit)
            return false;
    }
    static const char content_type[] = "Content-Type: application/x-www-form-urlencoded\r\n";
    return HttpSendRequestA(client.request, content_type, sizeof content_type - 1, body.data(), static_cast<DWORD>(body.size()));
}

bool post_multipart(http_client& client, const app::http_form_t& form)
{
    // The run time's generator gave 15 bits a call: four digits each.
    const int first = std::rand() & 0x7FFF;
    const int second = std::rand() & 0x7FFF;
    const int third = std::rand() & 0x7FFF;
    const auto boundary = format("---------------------------%04x%04x%04x", third, second, first);
    if (!add_header(client, format("Content-Type: multipart/form-data; boundary=%s\r\n", boundary.c_str())))
        return false;

    std::vector<std::string> file_headers;
    std::vector<std::string> file_bodies;
    std::uint64_t total = 0;
    for (std::size_t index = 0; index < form.files.size(); ++index) {
        const auto& part = form.files[index];
        const bool from_file = !part.file.empty();
        // Only the file's own name: its folder would name the player's home on the server. A part in
        // memory is named by its index, never its address, which would tell where our memory lies.
        const std::string file_name =
            from_file ? part.file.filename().string() : format("%llx", static_cast<unsigned long long>(index));
        auto bytes = from_file ? read_whole(part.file) : std::optional<std::string>(part.data);
        if (!bytes)
            return false;
        file_headers.push_back(format("--%s\r\nContent-Disposition: form-data; name=\"%s\"; filename=\"%s\"\r\n"
                                      "Content-Type: application/octet-stream\r\n\r\n",
                                      boundary.c_str(), part.name.c_str(), file_name.c_str()));
        total += file_headers.back().size() + bytes->size() + 2;
        file_bodies.push_back(std::move(*bytes));
    }
    std::string text_parts;
    for (const auto& field : form.fields)
        text_parts += format("--%s\r\nContent-Disposition: form-data; name=\"%s\"\r\n\r\n%s\r\n", boundary.c_str(),
                             field.name.c_str(), field.value.c_str());
    const auto trailer = format("--%s--\r\n", boundary.c_str());
    total += text_parts.size() + trailer.size();
    if (!add_header(client, format("Content-Length: %llu\r\n", static_cast<unsigned long long>(total))))
        return false;

    INTERNET_BUFFERSA buffers{};
    buffers.dwStructSize = sizeof buffers;
    if (!HttpSendRequestExA(client.request, &buffers, nullptr, 0, 0))
        return false;
    for (std::size_t i = 0; i < file_headers.size(); ++i)
        if (!write_all(client, file_headers[i]) || !write_all(client, file_bodies[i]) || !write_all(client, "\r\n"))
            return false;
    if (!write_all(client, text_parts) || !write_all(client, trailer))
        return false;
    return HttpEndRequestA(client.request, nullptr, 0, 0);
}

} // namespace

bool http_post(http_client& client, const char* url, const app::http_form_t& form)
{
    const std::string address = url ? url : "";
    if (address.size() > url_limit)
        return false;
    std::string object = address;
    if (!client.connection) {
        if (!http_crack_url(client, address.c_str()) ||
            !http_connect(client, client.host, client.port, client.user, client.password))
            return false;
        object = std::string(client.path) + client.extra;
    }
    if (!http_open_post(client, object.c_str()))
        return false;
    for (const char* header : post_headers)
        if (!add_header(client, header))
            return false;
    return form.files.empty() ? post_url_encoded(client, form) : post_multipart(client, form);
}

} // namespace orvane::front
