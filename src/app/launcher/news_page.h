#pragma once
#include "platform/win/dialog.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

// The launcher's news tab. There is no embedded browser here: the page is fetched (from the
// information server when network access is allowed, else the local "index.html" in the
// document folder) and shown as text, its links as buttons that open in the desktop's browser.
namespace orvane::app {

// The address the page is loaded from: the information server's base address with the product
// query, or, offline, the local index page with the query and "&title=" with the escaped
// program title. At most 2083 bytes.
std::string news_url();

struct news_link_t {
    std::string text;    // code page 932
    std::string address;
};
struct news_content_t {
    std::string text;    // code page 932: a line per block, list items after a bullet
    std::vector<news_link_t> links;
};
// Takes an HTML page apart into its text and its links; nothing of it is run or fetched. A page
// that declares UTF-8 is converted to code page 932. A page that is not markup (no tag, or a
// tag that does not end before the next begins) is shown as the plain text it is.
news_content_t parse_news_page(std::string_view html);

// Opens a link of the page in the desktop's browser: http and https addresses only, other
// schemes are left alone. True when it was handed on.
bool open_news_link(const std::string& address);

// One news tab: loads its page on a thread of its own when made, so the launcher never waits
// for the server.
class news_page_t {
public:
    explicit news_page_t(int creation_flag);
    int creation_flag() const { return creation_flag_; }
    bool loaded() const;
    news_content_t content() const;
    void draw(platform::win::dialog_frame_t& frame);

private:
    struct shared_t;
    int creation_flag_;
    std::shared_ptr<shared_t> shared_;
};

} // namespace orvane::app
