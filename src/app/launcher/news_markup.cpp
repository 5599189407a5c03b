// The news page's markup read as text: nothing of it is run or fetched. Blocks (headings,
// paragraphs, list items) start on lines of their own, list items with a bullet; the page's
// head, its title included, is not shown, as a browser shows only the body.
#include "app/launcher/news_page.h"

#include "platform/text/cp932.h"

#include <algorithm>
#include <cctype>
#include <optional>
#include <utility>

namespace orvane::app {
namespace {

constexpr std::string_view list_bullet = "\x81\x45"; // "・" in code page 932

std::string lower(std::string_view text)
{
    std::string out(text);
    std::transform(out.begin(), out.end(), out.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return out;
}

// A "charset" declaration naming UTF-8 near the page's start.
bool declares_utf8(std::string_view html)
{
    const std::string head = lower(html.substr(0, 2048));
    const auto charset = head.find("charset");
    return charset != std::string::npos && head.substr(charset, 20).find("utf-8") != std::string::npos;
}

std::string attribute(std::string_view tag, std::string_view name)
{
    const std::string lowered = lower(tag);
    std::size_t at = 0;
    while ((at = lowered.find(name, at)) != std::string::npos) {
        std::size_t after = at + name.size();
        const bool word_start = at > 0 && std::isspace(static_cast<unsigned char>(lowered[at - 1]));
        while (after < tag.size() && tag[after] == ' ')
            ++after;
        if (word_start && after < tag.size() && tag[after] == '=') {
            ++after;
            while (after < tag.size() && tag[after] == ' ')
                ++after;
            if (after < tag.size() && (tag[after] == '"' || tag[after] == '\'')) {
                const auto end = tag.find(tag[after], after + 1);
                return std::string(tag.substr(after + 1, end == std::string_view::npos ? std::string_view::npos : end - after - 1));
            }
            const auto end = tag.find_first_of(" >", after);
            return std::string(tag.substr(after, end == std::string_view::npos ? std::string_view::npos : end - after));
        }
        at = after;
    }
    return {};
}

// The character of the entity at `at` (moving `at` to its last byte), or '&' itself.
char entity_at(std::string_view html, std::size_t& at)
{
    static constexpr std::pair<std::string_view, char> entities[] = {
        {"&amp;", '&'}, {"&lt;", '<'}, {"&gt;", '>'}, {"&quot;", '"'}, {"&#39;", '\''}, {"&nbsp;", ' '}};
    for (const auto& [name, value] : entities) {
        if (html.substr(at, name.size()) == name) {
            at += name.size() - 1;
            return value;
        }
    }
    return '&';
}

// A '<' before a letter, '/', '!' or '?' begins a tag; any other is text.
bool opens_tag(std::string_view html, std::size_t at)
{
    if (html[at] != '<' || at + 1 >= html.size())
        return false;
    const auto next = static_cast<unsigned char>(html[at + 1]);
    return std::isalpha(next) || next == '/' || next == '!' || next == '?';
}

// The shown text: blanks fold into one, a block starts on a line of its own (after an empty
// line for headings, paragraphs and lists), a list item with its bullet.
class page_text_t {
public:
    void blank() { blank_ = true; }
    void end_line(int lines = 1) { pending_lines_ = std::max(pending_lines_, lines); }
    // A line break of its own: two in a row leave an empty line.
    void line_break() { pending_lines_ = std::min(pending_lines_ + 1, 2); }
    void start_item()
    {
        end_line();
        item_ = true;
    }
    void character(char c)
    {
        if (!text_.empty()) {
            if (pending_lines_ > 0)
                text_.append(std::size_t(pending_lines_), '\n');
            else if (blank_)
                text_ += ' ';
        }
        if (item_)
            text_ += list_bullet;
        pending_lines_ = 0;
        blank_ = item_ = false;
        if (capture_pending_) {
            capture_start_ = text_.size();
            capture_pending_ = false;
        }
        text_ += c;
    }
    // The text shown between begin_capture and end_capture (a link's).
    void begin_capture()
    {
        capture_pending_ = true;
        capture_start_.reset();
    }
    std::string end_capture()
    {
        capture_pending_ = false;
        return capture_start_ ? text_.substr(*capture_start_) : std::string();
    }
    std::string take() { return std::move(text_); }

private:
    std::string text_;
    int pending_lines_ = 0;
    bool blank_ = false;
    bool item_ = false;
    bool capture_pending_ = false;
    std::optional<std::size_t> capture_start_;
};

bool is_heading(std::string_view name)
{
    return name.size() == 2 && name[0] == 'h' && name[1] >= '1' && name[1] <= '6';
}

// What a tag does to the lines, by its name without the closing slash.
void break_for_tag(page_text_t& text, std::string_view name, bool closing)
{
    if (is_heading(name) || name == "p" || name == "ul" || name == "ol" || name == "blockquote")
        text.end_line(2);
    else if (name == "li" && !closing)
        text.start_item();
    else if (name == "br")
        text.line_break();
    else if (name == "li" || name == "div" || name == "tr" || name == "table" || name == "dt" || name == "dd" ||
             name == "hr")
        text.end_line();
}

// The page as markup; none when a tag or comment does not end before the next tag begins.
std::optional<news_content_t> read_markup(std::string_view html)
{
    news_content_t content;
    page_text_t text;
    std::optional<news_link_t> open_link;
    bool any_tag = false;
    for (std::size_t at = 0; at < html.size(); ++at) {
        const char c = html[at];
        if (opens_tag(html, at)) {
            any_tag = true;
            if (html.substr(at, 4) == "<!--") {
                const auto end = html.find("-->", at + 4);
                if (end == std::string_view::npos)
                    return std::nullopt;
                at = end + 2;
                continue;
            }
            const auto end = html.find_first_of("<>", at + 1);
            if (end == std::string_view::npos || html[end] != '>')
                return std::nullopt;
            const std::string_view tag = html.substr(at + 1, end - at - 1);
            const bool closing = tag.starts_with('/');
            const std::string name = lower(tag.substr(closing ? 1 : 0, tag.find_first_of(" \t\r\n/", closing ? 1 : 0) - (closing ? 1 : 0)));
            at = end;
            // Left out with their content: the head (the title is the window's, not the page's),
            // and scripts and styles, which are never run.
            if (!closing && (name == "head" || name == "title" || name == "script" || name == "style")) {
                const auto close = lower(html.substr(end)).find("</" + name);
                const auto close_end = close == std::string::npos ? std::string_view::npos : html.find('>', end + close);
                at = close_end == std::string_view::npos ? html.size() : close_end;
                continue;
            }
            break_for_tag(text, name, closing);
            if (name == "a" && !closing) {
                open_link = news_link_t{{}, attribute(tag, "href")};
                text.begin_capture();
            } else if (name == "a" && open_link) {
                open_link->text = text.end_capture();
                if (!open_link->address.empty())
                    content.links.push_back(std::move(*open_link));
                open_link.reset();
            }
            continue;
        }
        if (c == ' ' || c == '\t' || c == '\r' || c == '\n')
            text.blank();
        else
            text.character(c == '&' ? entity_at(html, at) : c);
    }
    if (!any_tag)
        return std::nullopt;
    content.text = text.take();
    return content;
}

// Text that is not markup, shown as it is: its lines kept, without carriage returns and the
// blank lines at its end.
std::string plain_text(std::string_view page)
{
    std::string text(page);
    std::erase(text, '\r');
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.back())))
        text.pop_back();
    return text;
}

} // namespace

news_content_t parse_news_page(std::string_view html)
{
    std::string converted;
    if (declares_utf8(html)) {
        converted = platform::text::utf8_to_cp932(html);
        html = converted;
    }
    if (auto content = read_markup(html))
        return std::move(*content);
    return news_content_t{plain_text(html), {}};
}

} // namespace orvane::app
