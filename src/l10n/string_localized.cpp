#include "l10n/string_localized.h"

#include <charconv>
#include <iterator>

#include "engine/platform/unicode.h"
#include "engine/storage/prefs.h"

namespace {

/// The fewest digits that read back as the same float, and no exponent: a million is not "1e+06".
std::string shortest(float number) {
    char digits[64];  // The longest is the negative float nearest zero, at 48 characters.
    return {digits, std::to_chars(digits, std::end(digits), number, std::chars_format::fixed).ptr};
}

}  // namespace

void string_localized::LANGUAGE_INIT() { take_language(Prefs::get_string(SETTING_LANGUAGE, EN)); }

void string_localized::LANGUAGE_SELECT(const language_obj& lo) {
    take_language(lo.language_id);
    Prefs::set_string(SETTING_LANGUAGE, language_selected);
}

std::size_t string_localized::selected_column() {
    for (std::size_t column = 0; column < LIST_LANGUAGE_OBJ.size(); ++column) {
        if (LIST_LANGUAGE_OBJ[column].language_id == language_selected) return column;
    }
    return 0;
}

void string_localized::take_language(std::string_view id) {
    // In the order of LIST_LANGUAGE_OBJ.
    static constexpr std::string_view locales[] = {"en", "ru", "pt", "vi",      "tr",      "de", "fr",
                                                   "es", "ko", "ja", "zh_Hans", "zh_Hant", "it", "id"};
    static_assert(std::size(locales) == LIST_LANGUAGE_OBJ.size());
    language_selected = id;
    set_current_culture(locales[selected_column()]);
}

std::string string_localized::REPLACE_NUMBER_FIRST(std::string_view text, float number) {
    // The longer token goes first, because it begins with the shorter one.
    const auto divided = replace_all(text, "_NUMBER_FIRST_DIVIDE_100", shortest(number / 100));
    return replace_all(divided, "_NUMBER_FIRST_", shortest(number));
}

std::string string_localized::REPLACE_NUMBER_SECOND(std::string_view text, float number) {
    return replace_all(text, "_NUMBER_SECOND_", shortest(number));
}

std::string string_localized::REPLACE_STRING_FIRST(std::string_view text, std::string_view str) {
    return replace_all(text, "_STRING_FIRST_", str);
}

std::string string_localized::REPLACE_DATE(std::string_view text, int year, int month, int day) {
    auto filled = replace_all(text, "_YEAR_", std::to_string(year));
    filled = replace_all(filled, "_MONTH_", std::to_string(month));
    return replace_all(filled, "_DAY_", std::to_string(day));
}
