/*
 * Checks how a language is chosen, what its phrases say and how numbers, strings and dates are put
 * into them. The accessors look at the selected language when they are called, so tests may set
 * language_selected directly. LANGUAGE_SELECT also saves the choice and sets the culture, and
 * LANGUAGE_INIT reads the saved one back. All of this is shared state, which is why nearly every
 * test holds an EngineState to restore it.
 */
#include "l10n/string_localized.h"

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>

#include "engine/engine_state.h"
#include "engine/platform/unicode.h"
#include "engine/storage/prefs.h"
#include "support/decimal_comma.h"

namespace {

using L = string_localized;

TEST(Language, IsEnglishUntilTheSavedOneIsRead) {
    const EngineState engine;  // Whose end puts the language back.
    EXPECT_EQ(L::great_(), "Great!");
    L::language_selected = "French";
    // With nothing saved, this goes back to English and does not keep the French set by hand.
    L::LANGUAGE_INIT();
    EXPECT_EQ(L::language_selected, "English") << "nothing is saved";

    Prefs::set_string("SETTING_LANGUAGE", "German");
    // Saving alone changes nothing. The phrases and the culture follow when the saved language is
    // read.
    EXPECT_EQ(L::great_(), "Great!");
    L::LANGUAGE_INIT();
    EXPECT_EQ(L::great_(), "Großartig!");
    EXPECT_EQ(current_culture(), "de");
}

TEST(Language, SelectingOneSavesItAndChangesOnlyLaterPhrases) {
    const EngineState engine;  // Whose end puts the language back.
    struct Case {
        std::string_view id, locale, stars;
    };
    // In the order of LIST_LANGUAGE_OBJ, since the loop below steps through both together.
    const Case cases[] = {
        {"English", "en", "Get 3 stars to unlock"},
        {"Russian", "ru", "Наберите 3 звезд, откроется песня"},
        {"Portuguese", "pt", "3 estrelas para liberar a música"},
        {"Vietnamese", "vi", "Nhận 3 sao để mở khóa"},
        {"Turkish", "tr", "3 yıldız alsan kilidi açacaksın"},
        {"German", "de", "Lied mit 3 Sternen freischalten"},
        {"French", "fr", "3 étoiles pour la débloquer"},
        {"Spanish", "es", "Desbloquea al llegar 3 estrellas"},
        {"Korean", "ko", "3별을 달성하면 음악 언락"},
        {"Japanese", "ja", "3星を達成し、新曲を解禁!"},
        {"ChineseSimplified", "zh_Hans", "玩到3星 解锁歌曲"},
        {"ChineseTraditional", "zh_Hant", "玩到3星 解鎖歌曲"},
        {"Italian", "it", "Sblocca canzone, raggiunto 3 stelle"},
        {"Indonesian", "id", "Sampai bintang 3 buka kunci lagu"},
    };
    // Keeps the iterator within the list and makes a new language ask for a row here.
    ASSERT_EQ(std::size(cases), L::LIST_LANGUAGE_OBJ.size());

    const auto fetched_earlier = L::great_();
    auto language = L::LIST_LANGUAGE_OBJ.begin();
    for (auto [id, locale, stars] : cases) {
        L::LANGUAGE_SELECT(*language++);
        EXPECT_EQ(Prefs::get_string("SETTING_LANGUAGE"), id);
        EXPECT_EQ(current_culture(), locale);
        EXPECT_EQ(L::REPLACE_NUMBER_FIRST(L::get__number_first__stars_to_unlock(), 3), stars);
    }
    // A text that was fetched before the changes stays as it was. Whoever shows it must fetch it
    // again.
    EXPECT_EQ(fetched_earlier, "Great!");
}

TEST(Language, AnUnknownIdStaysSelectedAndShowsEnglish) {
    const EngineState engine;  // Whose end puts the language back.
    // Ids are compared exactly: another case, a space at the end or a locale's code does not
    // match.
    for (auto id : {"german", "German ", "Deutsch", "DE", "Chinese", ""}) {
        // Starts from another culture, so that the "en" below can only come from the call.
        set_current_culture("tr");
        Prefs::set_string("SETTING_LANGUAGE", id);
        L::LANGUAGE_INIT();
        EXPECT_EQ(L::language_selected, id);
        EXPECT_EQ(L::chart(), "Chart") << id;
        EXPECT_EQ(current_culture(), "en") << id;
    }
}

TEST(Phrases, ComeBackExactlyAsWrittenOrElseInEnglish) {
    const EngineState engine;  // Whose end puts the language back.
    struct Case {
        const char* language;
        // A pointer to the accessor, not its text, because the language has to be set before the
        // call.
        std::string_view (*phrase)();
        std::string_view text;
    };
    for (auto [language, phrase, text] : {
             // Some phrases come back in English under another language. Others look odd, with a
             // double space or outer underscores, and must not be tidied.
             Case{"Portuguese", L::great_, "Great!"},
             {"Turkish", L::play_it_, "Play it!"},
             {"German", L::updated_, "Updated!"},
             {"Japanese", L::updated_, "更新!"},
             {"Vietnamese", L::no__number_first_, "NO._NUMBER_FIRST_"},
             {"Indonesian", L::no__number_first_, "No._NUMBER_FIRST_"},
             {"English", L::_continue_, "_Continue_"},
             {"English", L::fixed__abnormal_data_detected_, "Fixed  abnormal data detected."},
             {"Vietnamese", L::almost__number_first__stars, "Gần _NUMBER_FIRST_  sao"},
             {"Korean", L::dec_, "12"},
             {"ChineseTraditional", L::thanks, "致谢"},
             {"French", L::messages, "Messages"},
             {"German", L::weekly_chart_, "Woche-Charts:"},
         }) {
        L::language_selected = language;
        EXPECT_EQ(phrase(), text) << language;
    }

    L::language_selected = "French";
    // The space at the end belongs to the text, as does the no-break space below.
    EXPECT_TRUE(L::watch_video_for_free_diamonds_().ends_with(". "));
    L::language_selected = "Portuguese";
    EXPECT_NE(L::watch_video_for_free_diamonds_().find("\u00a0"), std::string_view::npos);
}

TEST(Phrases, AreListedUnderTheirKeysFromBothHalves) {
    const EngineState engine;  // Whose end puts the language back.
    std::map<std::string_view, std::string_view> english;
    for (auto [key, text] : L::all_phrases()) english[key] = text();
    // The space, the ampersand and the space each became an underscore in the key, hence three in
    // a row.
    EXPECT_EQ(english["faq___support"], "FAQ & Support");
    EXPECT_EQ(english["day"], "day");
}

// Chinese has a word for a music album as well as for a photo album, and the share button is the latter.
// A language without a share text of its own shows the English one.
TEST(Phrases, SayAlbumWithOneWordInEachLanguage) {
    const auto english = L::share_your_album();
    for (const auto& language : L::LIST_LANGUAGE_OBJ) {
        L::language_selected = language.language_id;
        // Skips English itself along with the languages that fall back to it.
        if (L::share_your_album() == english) continue;
        // In lower case, so that a capital at the start of the one does not hide it in the other.
        // The rules of one fixed culture apply to both.
        const std::string album = to_lower(L::album(), "en"), share = to_lower(L::share_your_album(), "en");
        EXPECT_NE(share.find(album), std::string::npos) << language.language_id << ": " << share;
    }
}

// Tells which tokens occur, not how often. The views point to the literals below, so they outlive
// the text that was searched.
std::set<std::string_view> tokens_in(std::string_view text) {
    std::set<std::string_view> found;
    for (auto token : {"_NUMBER_FIRST_", "_NUMBER_SECOND_", "_STRING_FIRST_", "_YEAR_", "_MONTH_", "_DAY_"}) {
        if (text.find(token) != text.npos) found.insert(token);
    }
    return found;
}

// The build refuses a token too many. This finds one that a translation has lost.
TEST(Phrases, KeepTheirTokensInEveryLanguage) {
    const EngineState engine;  // Whose end puts the language back.
    for (auto [key, text] : L::all_phrases()) {
        // The inner loop leaves the last language selected, so each phrase has to begin with
        // English again.
        L::language_selected = "English";
        const auto expected = tokens_in(text());
        for (const auto& language : L::LIST_LANGUAGE_OBJ) {
            L::language_selected = language.language_id;
            EXPECT_EQ(tokens_in(text()), expected) << key << " in " << language.language_id;
        }
    }
}

TEST(Substitution, WritesNumbersInTheirShortestFormWhateverTheLocale) {
    const EngineState engine;  // Whose end puts the language back.
    struct Case {
        float number;
        std::string_view text;
    };
    // A decimal comma in the process's locale and a German player must not change the point.
    const DecimalComma comma;
    // The table of languages above has German sixth. The next line stops the test if the order has
    // changed.
    L::LANGUAGE_SELECT(L::LIST_LANGUAGE_OBJ[5]);
    ASSERT_EQ(L::language_selected, "German");
    for (auto [number, text] :
         {Case{5, "5"}, {0, "0"}, {1.5f, "1.5"}, {0.1f, "0.1"}, {-2.25f, "-2.25"}, {1e6f, "1000000"}}) {
        EXPECT_EQ(L::REPLACE_NUMBER_FIRST("_NUMBER_FIRST_", number), text);
        EXPECT_EQ(L::REPLACE_NUMBER_SECOND("_NUMBER_SECOND_", number), text);
    }
}

TEST(Substitution, FillsEveryOccurrenceOfItsOwnTokenOnly) {
    const EngineState engine;  // Whose end puts the language back.
    // Has two tokens side by side and one in lower case, which does not count as a token.
    const auto text = "_NUMBER_FIRST_ _NUMBER_SECOND_ _NUMBER_FIRST__NUMBER_FIRST_ _number_first_";
    EXPECT_EQ(L::REPLACE_NUMBER_FIRST(text, 7), "7 _NUMBER_SECOND_ 77 _number_first_");
    EXPECT_EQ(L::REPLACE_NUMBER_SECOND(text, 7),
              "_NUMBER_FIRST_ 7 _NUMBER_FIRST__NUMBER_FIRST_ _number_first_");
    // Without its token, a text comes back unchanged.
    EXPECT_EQ(L::REPLACE_STRING_FIRST(text, "x"), text);
    // The text put in holds the token itself. It must be left alone, for replacing it again would
    // never come to an end.
    EXPECT_EQ(L::REPLACE_STRING_FIRST("Best _STRING_FIRST_!", "<_STRING_FIRST_>"), "Best <_STRING_FIRST_>!");
}

TEST(Substitution, FollowsEachLanguagesUnitsAndDateOrder) {
    const EngineState engine;  // Whose end puts the language back.
    const auto players = [] {
        return L::REPLACE_NUMBER_FIRST(L::over__number_first__million_players_(), 150);
    };
    const auto discount = [] {
        // The arguments are year, month and day, whatever the order in the phrase. Neither
        // language pads them with zeros.
        return L::REPLACE_DATE(L::discount_available_until__day___month___year_(), 2019, 3, 7);
    };
    EXPECT_EQ(players(), "Over 150 million players!");
    EXPECT_EQ(discount(), "Discount available until 7/3/2019");
    L::language_selected = "ChineseSimplified";
    // Chinese counts in units of a hundred million here, so the 150 million become 150 / 100 =
    // 1.5.
    EXPECT_EQ(players(), "玩家突破1.5亿!");
    EXPECT_EQ(discount(), "优惠截止到2019年3月7日");
}

}  // namespace
