// One line of UTF-8 text under editing: its caret, its limit and what it refuses.
#pragma once

#include <string>
#include <string_view>

namespace tovin {

class TextLine {
public:
    static std::size_t countCharacters(std::string_view utf8);

    const std::string& getText() const { return text_; }
    // Taken as it is, with the caret at its end.
    void setText(std::string text);
    std::string_view beforeCaret() const { return std::string_view(text_).substr(0, caret_); }
    std::string_view afterCaret() const { return std::string_view(text_).substr(caret_); }

    // In characters; 0 is no limit.
    void setLimit(std::size_t limit) { limit_ = limit; }
    void setDigitsOnly(bool digitsOnly) { digitsOnly_ = digitsOnly; }

    // Leaves out control characters, broken bytes and whatever exceeds the limit.
    void insert(std::string_view utf8);
    void eraseBackward();
    void eraseForward();
    void moveLeft() { caret_ = previousBoundary(); }
    void moveRight() { caret_ = nextBoundary(); }
    void moveToStart() { caret_ = 0; }
    void moveToEnd() { caret_ = text_.size(); }

private:
    std::size_t previousBoundary() const;
    std::size_t nextBoundary() const;

    std::string text_;
    // In bytes.
    std::size_t caret_ = 0;
    std::size_t limit_ = 0;
    bool digitsOnly_ = false;
};

}  // namespace tovin
