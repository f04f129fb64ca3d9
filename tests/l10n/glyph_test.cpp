/*
 * Gathers the characters of all phrases and language names, as written and in upper case, and asks
 * the fonts for a glyph for each visible one. Every character is kept with a text that uses it, so
 * that a failure can point to it.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <map>

#include "engine/engine_state.h"
#include "engine/platform/unicode.h"
#include "engine/render/fonts.h"
#include "l10n/string_localized.h"

namespace {

bool is_visible(char32_t character) {
    // Space, line break, no-break space and zero-width space: nothing is drawn for them.
    return std::u32string_view{U" \n\u00a0\u200b"}.find(character) == std::u32string_view::npos;
}

TEST(Phrases, HaveAGlyphForEveryVisibleCharacterInEitherCase) {
    const EngineState engine;  // Selecting a language saves it.
    std::map<char32_t, std::string_view> first_use;
    const auto collect = [&](std::string_view text) {
        const auto upper = to_upper(text);
        // A character already in the map keeps its first text.
        for (auto character : decode_utf8(text) + decode_utf8(upper)) first_use.emplace(character, text);
    };
    for (const auto& language : string_localized::LIST_LANGUAGE_OBJ) {
        // Has to come first, since the phrases are read in the language selected.
        string_localized::LANGUAGE_SELECT(language);
        collect(language.name);
        for (const auto& phrase : string_localized::all_phrases()) collect(phrase.text());
    }
    ASSERT_TRUE(first_use.contains(U'Ẫ')) << "only upper-casing Vietnamese brings this letter in";

    for (auto [character, text] : first_use) {
        if (!is_visible(character)) continue;
        EXPECT_TRUE(Fonts::has_glyph(character))
            << "U+" << std::hex << std::uint32_t{character} << " for \"" << text << '"';
    }
}

}  // namespace
