/*
 * Runs the setup, check and play scripts in a shell on a made-up machine, and compares what they
 * print with what the stubbed system tools were asked to do. Each case puts stubs of its own
 * before the command, and run_on_machine joins that to the shared preparation and splits the
 * output at a mark into screen and record. The stubs must be in place before the tested script
 * starts, because it finds its tools through PATH. The first test covers setups that may go ahead,
 * the second those that stop for want of root.
 */
#include <gmock/gmock.h>

#include <algorithm>
#include <vector>

#include "support/shell.h"

using testing::HasSubstr;
using testing::Not;

namespace {

/// A copy of the scripts with a packages.txt of their own, on a PATH that holds only the tools they need
/// and stubs of the system's: a user who is not root, without sudo, and an apt that records its calls.
const std::string machine = R"sh(
    mkdir tools bin
    cp "$source/play" "$source/check" . && cp "$source/tools/setup" tools/
    printf '[game]\npkg-here pkg-a\n[check]\npkg-b\n[tools]\npkg-c\n' > packages.txt
    for tool in bash env dirname readlink awk sed grep tr mkdir tail cat mktemp seq setsid chmod; do
        ln -s "$(command -v $tool)" bin/
    done
    stub() { printf '#!/bin/sh\n%s\n' "$2" > bin/$1 && chmod +x bin/$1; }
    stub id 'echo 1000'
    stub dpkg-query 'echo "installed pkg-here"; echo "config-files pkg-a"'
    stub apt-get 'echo apt-get "$@" >>"$calls"; seq -f "apt chatter %g" 40'
    stub cmake 'echo cmake >>"$calls"'
    export PATH=$PWD/bin calls=$PWD/calls
)sh";

struct Outcome {
    int status;
    std::string screen;
    std::string recorded;  ///< The calls of the stubs, then apt's log.
};

// The command under test must come last in the script: its exit status is saved right after it and
// returned once the record is printed. Complaints from cat are dropped, since neither the calls
// nor the log need exist.
Outcome run_on_machine(const std::string& script) {
    const std::string mark = "\n@@@\n";
    const ShellResult result = run_shell(machine + script + "\nstatus=$?; printf '" + mark +
                                         "'; cat calls build/setup.log 2>/dev/null; exit $status");
    // If the mark is not found, find gives npos and the minimum turns that into the full length,
    // so all is screen and the record is empty. Otherwise the record begins with the mark itself.
    const auto end_of_screen = std::min(result.output.find(mark), result.output.size());
    return {result.status, result.output.substr(0, end_of_screen), result.output.substr(end_of_screen)};
}

// Goes in front of a command, hence the closing semicolon. It overwrites the stub that answers
// 1000.
const std::string as_root = "stub id 'echo 0'; ";
const std::string install = "apt-get install --yes --no-install-recommends pkg-a pkg-b";

TEST(Setup, ShowsTheListAndKeepsAptsOutputInALog) {
    struct Case {
        std::string script;
        int status;
        std::vector<std::string> shown, recorded;
    };
    // Lets the update through and fails with 100 on anything else, after the same 40 lines of
    // chatter, so the end of the log holds both chatter and the error.
    const std::string failing_install =
        R"(stub apt-get 'seq -f "apt chatter %g" 40; [ $1 = update ] || { echo E: No pkg-b; exit 100; }'; )";
    for (const auto& [script, status, shown, recorded] : {
             // pkg-a has left just its configuration behind and pkg-b is unknown to dpkg-query, so
             // both count as missing. pkg-c is in a section that is not asked for.
             Case{as_root,
                  0,
                  {"Installing the missing packages: pkg-a pkg-b\n", "apt's output is in ",
                   "installing... done\n"},
                  {"apt-get update\n" + install + "\n", "apt chatter 40"}},
             {R"(stub sudo 'echo sudo "$@" >>"$calls"; [ "$1" = -n ] || exec "$@"'; )",
              0,
              {"Running sudo apt-get update && sudo " + install + "\n"},
              {"sudo apt-get update\napt-get update\n",
               "sudo env DEBIAN_FRONTEND=noninteractive " + install}},
             {as_root + failing_install,
              100,
              {"installing... failed. The end of ", "\n    apt chatter 40\n    E: No pkg-b\n"},
              {"apt chatter 40\nE: No pkg-b\n"}},
         }) {
        const Outcome outcome = run_on_machine(script + "tools/setup game check");
        EXPECT_EQ(outcome.status, status) << script << '\n' << outcome.screen;
        for (const std::string& part : shown) EXPECT_THAT(outcome.screen, HasSubstr(part)) << script;
        // The newline in the text keeps chatter 10 to 19 from matching. Even a failed install may
        // show the end of the log, but not its first line.
        EXPECT_THAT(outcome.screen, Not(HasSubstr("apt chatter 1\n"))) << script;
        for (const std::string& part : recorded) EXPECT_THAT(outcome.recorded, HasSubstr(part)) << script;
    }

    const Outcome nothing_missing = run_on_machine(
        as_root +
        R"(stub dpkg-query 'printf "installed %s\n" pkg-here pkg-a pkg-b'; tools/setup game check)");
    EXPECT_EQ(nothing_missing.status, 0);
    // The bare mark means an empty screen, no recorded call and nothing in a log.
    EXPECT_EQ(nothing_missing.screen + nothing_missing.recorded, "\n@@@\n");
}

TEST(Setup, SaysWhatToRunAsRootWithoutSudoAndStopsPlayAndCheck) {
    struct Case {
        std::string script, shown;
    };
    // play needs the packages of the game alone, so its command leaves out pkg-b.
    for (const auto& [script, shown] : {
             Case{"tools/setup game check", "su -c 'apt-get update && " + install + "'\n"},
             {"./check", "su -c 'apt-get update && " + install + "'\n"},
             {"./play", "su -c 'apt-get update && apt-get install --yes --no-install-recommends pkg-a'\n"},
             // sudo that wants a password, with no terminal to ask it on.
             {"stub sudo 'exit 1'; setsid --wait tools/setup game check",
              "sudo sh -c 'apt-get update && " + install + "'\n"},
         }) {
        const Outcome outcome = run_on_machine(script);
        EXPECT_EQ(outcome.status, 1) << script << '\n' << outcome.screen;
        EXPECT_THAT(outcome.screen,
                    HasSubstr("That needs root. Run this in a terminal, then try again:\n    " + shown));
        EXPECT_THAT(outcome.recorded, Not(HasSubstr("apt-get"))) << script;
        // The stub of cmake records its calls, so their absence shows that play and check stopped
        // before the build.
        EXPECT_THAT(outcome.recorded, Not(HasSubstr("cmake"))) << script;
    }
}

}  // namespace
