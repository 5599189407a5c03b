#pragma once
// The base of the keyword-driven settings texts (material texts beside meshes, field settings
// texts): reads a whole text, splits it into tokens, skips "//" comments and places error lines
// by file and line. The subclass's grammar walks the tokens with NextToken and UngetToken.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace orvane::scene {

class CTextLoader {
public:
    explicit CTextLoader(std::string name);
    CTextLoader(const CTextLoader&) = default;
    CTextLoader& operator=(const CTextLoader&) = default;

    // Writes one line to the log, the text as it is.
    virtual void OutputMessage(const char* text);
    virtual const char* GetSeparators() const;
    virtual bool IsComment(const char* token) const;
    virtual bool IsKeyword(const char* token) const;
    // A decimal digit, "+" or "-" first.
    virtual bool IsNumberStart(const char* token) const;
    // IsNumberStart, or a "." first.
    virtual bool IsNumber(const char* token) const;
    // The grammar over the text whose first token is `first` (null for a text without tokens);
    // true when the whole text was accepted.
    virtual bool Parse(const char* first) = 0;
    virtual ~CTextLoader() = default;
    // Reads the file (loose or from an archive) and parses it; false for a missing or empty file.
    virtual bool Load(const char* path);

    bool ParseText(const char* text, std::size_t length);
    // The next token, or null at the end of the text; a pushed-back token comes again first.
    const char* NextToken();
    void UngetToken();
    // "<name>: error: file(<path>): line(<n>): " and the formatted message, to OutputMessage.
    void Error(const char* format, ...) __attribute__((format(printf, 2, 3)));

    const std::string& name() const { return name_; }
    const std::string& path() const { return path_; }

protected:
    // The directive's error line with the current token, or "null" when the text ended; false.
    bool ErrorAtToken(const char* message);
    // A required argument: false when the token is missing or of the wrong form.
    bool ReadInteger(std::int32_t& value);
    bool ReadReal(float& value);
    const char* ReadName();
    // An optional argument: absent at the end of the text or at a keyword (pushed back).
    enum class optional_t { absent, read, wrong };
    optional_t ReadOptionalInteger(std::int32_t& value);
    optional_t ReadOptionalReal(float& value);

private:
    // The next token as an optional argument: absent at the end or at a keyword (pushed back).
    optional_t next_optional();
    // The next raw token from the tokenizer's position, comments not yet skipped.
    const char* scan_token();
    // Restarts at the line after the current token; false when no line follows.
    bool skip_comment_line();
    int line_of(std::size_t offset) const;
    std::size_t text_end() const;
    // Offset of the current token, or none at the end of the text.
    std::optional<std::size_t> current_offset() const;

    std::string name_;
    std::string path_ = "*";
    std::vector<char> text_;    // the text and two NUL bytes; never changed
    std::vector<char> working_; // split in place while ParseText runs
    const char* current_ = nullptr;
    std::optional<std::size_t> current_at_; // kept after the working buffer goes
    std::size_t position_ = 0;              // where the next token search starts
    bool position_valid_ = false;
    bool pushed_back_ = false;
};

} // namespace orvane::scene
