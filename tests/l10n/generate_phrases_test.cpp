/*
 * Runs the phrase generator on two small files and checks what it prints. A bad row must end it
 * with an error that names the place and the key; a good one must come out in the C++ table with
 * its text unchanged. The shell script passes on the generator's status and prints the table only
 * if it succeeded.
 */
#include <gmock/gmock.h>

#include <cstdlib>

#include "support/shell.h"

using testing::HasSubstr;

namespace {

/// Runs the generator with `rows` as the second file, after a first that holds [play]. The output is its
/// complaint, or else the table.
ShellResult generate(std::string_view rows) {
    // Passed through the environment, so that quotes, backslashes and bytes that are not UTF-8
    // reach the file without being read by the shell.
    setenv("rows", std::string(rows).c_str(), 1);
    return run_shell(R"(
        printf '# A comment.\n[play]\nEN "Play"\n' > first.txt
        printf %s "$rows" > second.txt
        python3 "$source/src/l10n/generate_phrases.py" --out out first.txt second.txt && cat out/phrase_table.cpp)");
}

TEST(PhraseGenerator, RefusesABadRowAndNamesIt) {
    struct Case {
        std::string_view rows, error;
    };
    for (auto [rows, error] : {
             Case{"[go_on]\nEN \"Go on!\"", "second.txt:1: [go_on] the key of this English text is go_on_"},
             {"[continue]\nEN \"Continue\"", "[continue] the key cannot name an accessor"},
             {"[3_stars]\nEN \"3 stars\"", "[3_stars] the key cannot name an accessor"},
             {"[play]\nEN \"PLAY\"", "second.txt:1: [play] duplicate of the row at first.txt:2"},
             {"[go]\nEN \"Go\"\nDE \"Los\"\nDE \"Auf\"", "second.txt:4: [go] duplicate DE text"},
             {"[go]\nEN \"Go\"\nPT \"Vai\"", "second.txt:3: [go] unknown language PT"},
             {"[go]\nDE \"Los\"", "[go] no EN text"},
             {"[go]\nEN \"Go\"\nDE Los", "[go] the DE text is not one string"},
             {"[go]\nEN \"Go\"\nDE \"\"", "[go] the DE text is empty"},
             {"[go]\nEN \"Go\"\nDE \"Gr\xf6\"", "second.txt:3: [go] 'utf-8'"},
             {"[go]\nEN \"Go\"\nDE \"Los _DAY_\"", "[go] the DE text has the token _DAY_"},
             {"[go]\nEN \"Go\"\nKR \"_NUMBER_FIRST_DIVIDE_100\"", "[go] the KR text has the token"},
             {"[_number_first_]\nEN \"_NUMBER_FIRST_\"\nFR \"_NOMBRE_FIRST_\"",
              "[_number_first_] the FR text has the token _NOMBRE_FIRST_"},
             {"EN \"Go\"", "second.txt:1: a text before the first [key]"},
         }) {
        const ShellResult result = generate(rows);
        EXPECT_NE(result.status, 0) << rows;
        EXPECT_THAT(result.output, HasSubstr(std::string(error)));
    }
}

TEST(PhraseGenerator, KeepsOuterSpacesQuotesAndLineBreaks) {
    // Quotes and line breaks come out as octal escapes, \042 and \012. Such an escape ends after
    // three digits, so the 1 that follows the line break stays a character of the text.
    EXPECT_THAT(generate("[go]\r\nEN \"Go\"\r\nDE \" \\\"Los\\\"\\n1 \"\r\n").output,
                HasSubstr(R"(" \042Los\042\0121 ")"));
}

}  // namespace
