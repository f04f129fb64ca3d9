#include <fmt/core.h>
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdlib>

#include "support/paths.h"

namespace {

/// The exit status of a shell script, which finds the server's path in $server and the playtest tool's in
/// $playtest, and runs in a fresh directory.
int status_of(std::string_view script) {
    const auto server = source_dir() / "tools/mediation_server";
    const auto playtest = build_dir() / "gritwheel-playtest";
    const std::string command = fmt::format(
        R"(server='{}' playtest='{}' dir=$(mktemp -d) && trap 'rm -r "$dir"' EXIT && cd "$dir" && {})",
        server.string(), playtest.string(), script);
    const int status = std::system(command.c_str());
    return WEXITSTATUS(status);
}

TEST(MediationServer, SwitchesAdsOnAndKeepsTheCallersOtherSettings) {
    EXPECT_EQ(status_of(R"(
        echo '{"AdManager": {"adsEnabled": false, "logging": "Detailed"}}' > mine.json
        printf 'set {"PolicyAccepted": 1}\nwait 1\n' |
            "$server" "$playtest" --settings mine.json --data-dir save 2>&1 |
            grep 'Admob rewarded has been loaded')"),
              0);
}

TEST(MediationServer, PassesSignalsOnAndEndsWithTheCommandsStatus) {
    EXPECT_EQ(
        status_of(
            R"("$server" sh -c 'trap "exit 7" TERM; kill $PPID; for i in $(seq 100); do sleep 0.1; done')"),
        7);
    EXPECT_EQ(status_of(R"("$server" sh -c 'kill -KILL $$')"), 128 + SIGKILL);
    EXPECT_EQ(status_of(R"("$server" ./absent)"), 127);
}

}  // namespace
