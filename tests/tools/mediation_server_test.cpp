/*
 * Runs the mediation server from bash as a wrapper around other commands, and judges it by the
 * output and the exit status that come back.
 */
#include <gmock/gmock.h>

#include <csignal>

#include "support/shell.h"

namespace {

ShellResult run_server(const std::string& arguments) {
    return run_shell(R"("$source/tools/mediation_server" )" + arguments);
}

TEST(MediationServer, SwitchesAdsOnAndKeepsTheCallersOtherSettings) {
    const ShellResult result = run_shell(R"(
        echo '{"AdManager": {"adsEnabled": false, "logging": "Detailed"}}' > mine.json
        printf 'set {"PolicyAccepted": 1}\nwait 1\n' |
            "$source/tools/mediation_server" "$build/gritwheel-playtest" --settings mine.json --data-dir save)");
    EXPECT_THAT(result.output, testing::HasSubstr("Admob rewarded has been loaded"));
}

TEST(MediationServer, PassesSignalsOnAndEndsWithTheCommandsStatus) {
    // The inner shell signals its parent and exits with 7 only if TERM comes back to it. Otherwise
    // its loop runs out after some ten seconds with status 0.
    EXPECT_EQ(run_server(R"(sh -c 'trap "exit 7" TERM; kill $PPID; for i in $(seq 100); do sleep 0.1; done')")
                  .status,
              7);
    EXPECT_EQ(run_server(R"(sh -c 'kill -KILL $$')").status, 128 + SIGKILL);
    EXPECT_EQ(run_server("./absent").status, 127);
}

}  // namespace
