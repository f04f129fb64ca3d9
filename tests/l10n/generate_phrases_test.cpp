#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "support/paths.h"

namespace {

namespace fs = std::filesystem;

class PhraseGenerator : public testing::Test {
protected:
    void SetUp() override {
        auto name = (fs::temp_directory_path() / "phrases-XXXXXX").string();
        ASSERT_NE(mkdtemp(name.data()), nullptr);
        directory = name;
    }

    void TearDown() override { fs::remove_all(directory); }

    /// Whether the generator accepts `rows` as the second file, after a first that holds [play].
    bool accepts(std::string_view rows) const {
        std::ofstream{directory / "first.txt"} << "# A comment.\n[play]\nEN \"Play\"\n";
        std::ofstream{directory / "second.txt"} << rows;
        std::ostringstream command;
        command << "cd " << directory << " && python3 " << generator
                << " --out out first.txt second.txt 2> errors.txt";
        return std::system(command.str().c_str()) == 0;
    }

    std::string read(const fs::path& name) const {
        std::ostringstream content;
        content << std::ifstream{directory / name}.rdbuf();
        return content.str();
    }

    const fs::path generator = source_dir() / "src/l10n/generate_phrases.py";
    fs::path directory;
};

TEST_F(PhraseGenerator, RefusesABadRowAndNamesIt) {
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
        EXPECT_FALSE(accepts(rows)) << rows;
        const auto errors = read("errors.txt");
        EXPECT_NE(errors.find(error), errors.npos) << "expected: " << error << "\nreported: " << errors;
        EXPECT_FALSE(fs::exists(directory / "out")) << rows;
    }
}

TEST_F(PhraseGenerator, KeepsOuterSpacesQuotesAndLineBreaks) {
    ASSERT_TRUE(accepts("[go]\r\nEN \"Go\"\r\nDE \" \\\"Los\\\"\\n1 \"\r\n")) << read("errors.txt");
    EXPECT_NE(read("out/phrase_table.cpp").find(R"(" \042Los\042\0121 ")"), std::string::npos);
}

}  // namespace
