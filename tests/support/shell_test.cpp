#include <gmock/gmock.h>

#include <csignal>
#include <fstream>
#include <thread>

#include "support/shell.h"

namespace {

using testing::HasSubstr;

/// As a runner that ignores the signals leaves them to the tests, which once waited for ever on a game that
/// heard no hang-up.
class IgnoredSignals {
public:
    IgnoredSignals() {
        for (std::size_t i = 0; i < signals_.size(); ++i) before_[i] = std::signal(signals_[i], SIG_IGN);
    }
    IgnoredSignals(const IgnoredSignals&) = delete;
    IgnoredSignals& operator=(const IgnoredSignals&) = delete;
    ~IgnoredSignals() {
        for (std::size_t i = 0; i < signals_.size(); ++i) std::signal(signals_[i], before_[i]);
    }

private:
    std::array<int, 4> signals_{SIGHUP, SIGINT, SIGTERM, SIGPIPE};
    std::array<void (*)(int), 4> before_{};
};

/// Still about, and not just waiting to be reaped.
bool is_running(const std::string& pid) {
    std::ifstream status("/proc/" + pid + "/stat");
    std::string skipped, state;
    return status >> skipped >> skipped >> state && state != "Z";
}

TEST(Shell, StartsAScriptWithEverySignalAtItsDefaultWhateverTheRunnerIgnores) {
    const IgnoredSignals ignored;
    // Of the signals that a program may catch: the C library keeps a few above them for itself.
    const ShellResult result = run_shell(R"(
        for mask in SigBlk SigIgn; do echo $(( 0x$(grep "^$mask:" /proc/self/status | cut -f2) & 0x7fffffff )); done
        kill -HUP $$; echo heard)");
    EXPECT_EQ(result.output, "0\n0\n");
    EXPECT_EQ(result.status, 128 + SIGHUP);
}

TEST(Shell, EndsAScriptAndAllThatItStartedOnceItOutstaysItsBound) {
    const ShellResult result = run_shell("sleep 600 & echo $!; sleep 600", std::chrono::seconds(1));
    EXPECT_EQ(result.status, 128 + SIGKILL);
    EXPECT_THAT(result.output, HasSubstr("still running after 1 s"));
    const std::string pid = result.output.substr(0, result.output.find('\n'));
    // The sleep in the background is an orphan now, which is reaped in its own time.
    for (int tries = 0; tries < 1000 && is_running(pid); ++tries)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    EXPECT_FALSE(is_running(pid)) << pid;
}

}  // namespace
