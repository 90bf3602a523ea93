/*
 * Edits one UTF-8 string around a caret counted in bytes. Text reaches it whole through setText or
 * filtered and limited through insert, which puts characters in at the caret. Erasing and moving
 * share two boundary searches, so the caret steps over whole characters.
 */
#include "Engine/Controls/TextLine.h"

#include <glib.h>

#include <algorithm>
#include <utility>

namespace tovin {
namespace {

// Even a line without a limit must not swallow a pasted book.
constexpr std::size_t kMaxCharacters = 4096;

bool continuesCharacter(char byte) {
    return (static_cast<unsigned char>(byte) & 0xC0) == 0x80;
}

}  // namespace

std::size_t TextLine::countCharacters(std::string_view utf8) {
    return utf8.size() - static_cast<std::size_t>(std::ranges::count_if(utf8, continuesCharacter));
}

void TextLine::setText(std::string text) {
    text_ = std::move(text);
    // An old caret could lie beyond a shorter text, where insert and substr would throw.
    moveToEnd();
}

void TextLine::insert(std::string_view utf8) {
    const std::size_t limit = limit_ > 0 ? limit_ : kMaxCharacters;
    std::size_t length = countCharacters(text_);
    while (!utf8.empty() && length < limit) {
        const gunichar character = g_utf8_get_char_validated(utf8.data(), static_cast<gssize>(utf8.size()));
        // GLib answers a broken sequence with a value that fails this check; one byte is then
        // skipped and decoding resumes at the next.
        const bool valid = g_unichar_validate(character);
        const std::size_t bytes = valid ? static_cast<std::size_t>(g_unichar_to_utf8(character, nullptr)) : 1;
        if (valid && (digitsOnly_ ? g_ascii_isdigit(utf8.front()) : !g_unichar_iscntrl(character))) {
            text_.insert(caret_, utf8.substr(0, bytes));
            caret_ += bytes;
            ++length;
        }
        utf8.remove_prefix(bytes);
    }
}

void TextLine::eraseBackward() {
    // The new caret is worked out before the exchange, so end holds the old one; at the start
    // nothing is erased.
    const std::size_t end = std::exchange(caret_, previousBoundary());
    text_.erase(caret_, end - caret_);
}

void TextLine::eraseForward() {
    text_.erase(caret_, nextBoundary() - caret_);
}

std::size_t TextLine::previousBoundary() const {
    std::size_t at = caret_;
    // In "aé" (61 C3 A9) the caret goes from 3 past A9 to C3 and stops at 1.
    while (at > 0 && continuesCharacter(text_[--at])) {
    }
    return at;
}

std::size_t TextLine::nextBoundary() const {
    std::size_t at = caret_;
    // At the end this reads the string's terminating zero, which continues no character and so
    // ends the loop.
    while (at < text_.size() && continuesCharacter(text_[++at])) {
    }
    return at;
}

}  // namespace tovin
