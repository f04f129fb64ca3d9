#pragma once

#include <array>
#include <cstddef>
#include <span>
#include <string>
#include <string_view>

#include "engine/scene/renewal.h"

/// One language that the game knows. The record does not own its texts.
struct language_obj {
    std::string_view language_id;   ///< What is selected and saved: "German".
    std::string_view name;          ///< In the language itself: "Deutsch".
    std::string_view country_code;  ///< Marks its lines in the phrase files. Not always the ISO code.
};

/// The game's phrases in the selected language.
///
/// Each row of phrases_first_half.txt and phrases_second_half.txt becomes a static accessor named by its
/// key: `string_localized::great_()` is "Great!". An accessor looks at `language_selected` on every call,
/// and answers in English when the row has no text in that language or the id is unknown. Its result is
/// UTF-8, lives as long as the process, and still holds its tokens; the REPLACE functions fill them.
class string_localized {
    static constexpr std::string_view SETTING_LANGUAGE = "SETTING_LANGUAGE";
    static constexpr std::string_view EN = "English", RU = "Russian", PO = "Portuguese", VN = "Vietnamese",
                                      TR = "Turkish", DE = "German", FR = "French", ES = "Spanish",
                                      KR = "Korean", JP = "Japanese", CN = "ChineseSimplified",
                                      TW = "ChineseTraditional", IT = "Italian", ID = "Indonesian";

public:
    struct Phrase {
        std::string_view key;
        std::string_view (*text)();  ///< The accessor.
    };

    static constexpr std::array<language_obj, 14> LIST_LANGUAGE_OBJ{{
        {EN, "English", "EN"},
        {RU, "Русский", "RU"},
        {PO, "Português", "PO"},
        {VN, "tiếng việt", "VN"},
        {TR, "Türkçe", "TR"},
        {DE, "Deutsch", "DE"},
        {FR, "Français", "FR"},
        {ES, "Español", "ES"},
        {KR, "한국어", "KR"},
        {JP, "日本語", "JP"},
        {CN, "简体中文", "CN"},
        {TW, "繁體中文", "TW"},
        {IT, "Italiano", "IT"},
        {ID, "Bahasa Indonesia", "ID"},
    }};

    /// A language id, compared exactly and never validated.
    static inline std::string language_selected{EN};
    static inline const bool renewed_ = renew_with_each_engine(language_selected);

    /// Selects the saved language, or English if none is saved. The system's language plays no part.
    static void LANGUAGE_INIT();
    /// Selects a language, with its rules of letter case, and stores it. Texts already on screen stay as they
    /// are.
    static void LANGUAGE_SELECT(const language_obj& lo);

    /// Fills _NUMBER_FIRST_, and _NUMBER_FIRST_DIVIDE_100 for languages that count in hundreds of millions.
    /// A number is written in its shortest form, the same in every language: "5", "1.5".
    static std::string REPLACE_NUMBER_FIRST(std::string_view text, float number);
    static std::string REPLACE_NUMBER_SECOND(std::string_view text, float number);
    static std::string REPLACE_STRING_FIRST(std::string_view text, std::string_view str);
    /// Fills _YEAR_, _MONTH_ and _DAY_, without leading zeros.
    static std::string REPLACE_DATE(std::string_view text, int year, int month, int day);

    /// Every row, in the order of the files. For tools and tests: the game calls the accessors.
    static std::span<const Phrase> all_phrases();

#include "l10n/phrase_accessors.inc"

private:
    /// The rules of letter case change with the language. An unknown id has those of English.
    static void take_language(std::string_view id);
    /// The selected language's place in LIST_LANGUAGE_OBJ, or that of English for an unknown id.
    static std::size_t selected_column();
};
