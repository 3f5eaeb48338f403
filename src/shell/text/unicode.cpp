/*
 * Walks UTF-8 text one character at a time through takeCharacter(), which the functions that
 * change or measure characters share. Since it always consumes something, their loops end on
 * damaged input too, with U+FFFD in place of the bytes that could not be read.
 */
#include "shell/text/unicode.h"

#include <glib.h>

namespace torvane {
namespace {

constexpr gunichar replacementCharacter = 0xfffd;
constexpr gunichar sharpS = 0xdf;

// The text must not be empty. GLib reports a bad or cut-off sequence with values that fail
// g_unichar_validate(), and then a single byte is dropped, so reading resumes at the next one.
gunichar takeCharacter(std::string_view& text) {
    const gunichar found = g_utf8_get_char_validated(text.data(), static_cast<gssize>(text.size()));
    const bool valid = g_unichar_validate(found);
    text.remove_prefix(valid ? g_unichar_to_utf8(found, nullptr) : 1);
    return valid ? found : replacementCharacter;
}

void append(std::string& text, gunichar character) {
    char bytes[6];
    text.append(bytes, g_unichar_to_utf8(character, bytes));
}

bool isControl(gunichar character) {
    switch (g_unichar_type(character)) {
        case G_UNICODE_CONTROL:
        case G_UNICODE_LINE_SEPARATOR:
        case G_UNICODE_PARAGRAPH_SEPARATOR: return true;
        default: break;
    }
    const auto within = [character](gunichar first, gunichar last) {
        return character >= first && character <= last;
    };
    // These direction marks belong to Unicode's format category, which the switch above does not
    // catch.
    return character == 0x061c || within(0x200e, 0x200f) || within(0x202a, 0x202e) || within(0x2066, 0x2069);
}

int unitsOf(gunichar character) {
    return character > 0xffff ? 2 : 1;
}

}  // namespace

std::string toUpper(std::string_view text) {
    std::string upper;
    while (!text.empty()) {
        const gunichar character = takeCharacter(text);
        // g_unichar_toupper() returns one character for one, so the sharp s needs its own case:
        // "Straße" becomes "STRASSE".
        if (character == sharpS) {
            upper += "SS";
        } else {
            append(upper, character < 0x80 ? g_ascii_toupper(static_cast<char>(character))
                                           : g_unichar_toupper(character));
        }
    }
    return upper;
}

int textLength(std::string_view text) {
    int length = 0;
    while (!text.empty()) length += unitsOf(takeCharacter(text));
    return length;
}

// A character of two units is never split: a limit of 2 on a letter followed by an emoji keeps
// just the letter.
std::string textPrefix(std::string_view text, int length) {
    std::string prefix;
    while (!text.empty()) {
        const gunichar character = takeCharacter(text);
        length -= unitsOf(character);
        if (length < 0) break;
        append(prefix, character);
    }
    return prefix;
}

std::string withoutControls(std::string_view text) {
    std::string kept;
    while (!text.empty()) {
        if (const gunichar character = takeCharacter(text); !isControl(character)) append(kept, character);
    }
    return kept;
}

std::string replaceFirst(std::string text, std::string_view marker, std::string_view replacement) {
    if (const std::size_t at = text.find(marker); at != text.npos)
        text.replace(at, marker.size(), replacement);
    return text;
}

}  // namespace torvane
