/*
 * Changes letter case by the rules of a language and splits text into code points, by way of ICU's
 * UTF-16 strings. `replace_all` needs no ICU and compares bytes.
 */
#include "engine/platform/unicode.h"

#include <unicode/locid.h>
#include <unicode/unistr.h>

#include "engine/engine_state.h"

namespace {

icu::UnicodeString to_icu(std::string_view text) {
    return icu::UnicodeString::fromUTF8({text.data(), static_cast<int32_t>(text.size())});
}

std::string from_icu(const icu::UnicodeString& text) {
    std::string utf8;
    text.toUTF8String(utf8);
    return utf8;
}

// ICU reads up to a terminating zero, which a view need not have, hence the copy.
icu::Locale locale_of(std::string_view id) { return {std::string(id).c_str()}; }

}  // namespace

std::string_view current_culture() { return engine_state().culture; }
void set_current_culture(std::string_view locale) { engine_state().culture = locale; }

// The length may change: "ß" becomes "SS". In "tr", "i" becomes "İ".
std::string to_upper(std::string_view text, std::string_view locale) {
    return from_icu(to_icu(text).toUpper(locale_of(locale)));
}

std::string to_lower(std::string_view text, std::string_view locale) {
    return from_icu(to_icu(text).toLower(locale_of(locale)));
}

std::string to_title_case(std::string_view text, std::string_view locale) {
    // With no break iterator given, ICU finds the words itself, by the locale's rules.
    return from_icu(to_icu(text).toTitle(nullptr, locale_of(locale)));
}

std::string replace_all(std::string_view text, std::string_view token, std::string_view value) {
    // An empty token would be found at 0 for ever, without shortening the text.
    if (token.empty()) return std::string(text);
    std::string result;
    for (auto at = text.find(token); at != text.npos; at = text.find(token)) {
        result.append(text.substr(0, at)).append(value);
        // With "x" for "{0}", "a{0}b{0}" first yields "ax" and leaves "b{0}", then yields "axbx"
        // and leaves nothing.
        text.remove_prefix(at + token.size());
    }
    return result.append(text);
}

std::u32string decode_utf8(std::string_view text) {
    const icu::UnicodeString utf16 = to_icu(text);
    std::u32string characters;
    // Characters above U+FFFF take two UTF-16 units, and `moveIndex32` steps over both.
    for (int32_t i = 0; i < utf16.length(); i = utf16.moveIndex32(i, 1)) {
        characters += static_cast<char32_t>(utf16.char32At(i));
    }
    return characters;
}
