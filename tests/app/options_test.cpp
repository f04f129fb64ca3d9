#include "options.h"

#include <gmock/gmock.h>

#include "engine/engine.h"

namespace {

// A shipping build offered --development in its help, and then refused it.
TEST(Options, DevelopmentIsOfferedOnlyWhereThereIsSuchAModeButIsAlwaysHeard) {
    for (const bool offered : {true, false}) {
        EngineOptions options;
        CLI::App app;
        add_common_options(app, options, offered);
        const std::string help = app.help();
        EXPECT_THAT(help, testing::HasSubstr("--data-dir")) << offered;
        EXPECT_EQ(help.find("--development") != std::string::npos, offered) << help;
        // Heard either way, so that a shipping build can give its reason for refusing it.
        app.parse(std::vector<std::string>{"--development"});
        EXPECT_TRUE(options.development) << offered;
    }
}

}  // namespace
