#include <gmock/gmock.h>

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "engine/platform/workers.h"

using testing::ElementsAre;

namespace {

constexpr auto long_while = std::chrono::seconds(10);

/// Lets each that comes go on once `count` have come, or with false after a long while.
class Meeting {
public:
    explicit Meeting(int count) : count_(count) {}

    bool attend() {
        std::unique_lock lock(mutex_);
        ++come_;
        changed_.notify_all();
        return changed_.wait_for(lock, long_while, [this] { return come_ >= count_; });
    }

private:
    const int count_;
    int come_ = 0;
    std::mutex mutex_;
    std::condition_variable changed_;
};

/// Waits for the job's work to end without doing it here, so that only a worker may do it.
template <class Result>
bool ends(const Workers::Job<Result>& job) {
    const auto give_up = std::chrono::steady_clock::now() + long_while;
    while (!job.is_ready()) {
        if (std::chrono::steady_clock::now() > give_up) return false;
        std::this_thread::yield();
    }
    return true;
}

TEST(Workers, DoWorkSideBySideAndPassOnWhatItThrew) {
    Workers workers(0, 4);
    Meeting all(4);
    std::vector<Workers::Job<bool>> jobs;
    for (int i = 0; i < 4; ++i) jobs.push_back(workers.run([&all] { return all.attend(); }));
    for (auto& job : jobs) EXPECT_TRUE(job.get());

    auto failing = workers.run([]() -> int { throw std::runtime_error("no room"); });
    EXPECT_THAT([&] { failing.get(); }, testing::ThrowsMessage<std::runtime_error>("no room"));
    EXPECT_FALSE(failing.valid());
    auto failing_plainly = workers.run([] { throw std::logic_error("broken"); });
    EXPECT_THROW(failing_plainly.get(), std::logic_error);
}

TEST(Workers, DoHereWhatIsWaitedForBeforeItBeginsAndNeverWhatIsLetGoBeforeThen) {
    Workers workers(0, 1);
    Meeting release(2);
    auto busy = workers.run([&release] { return release.attend(); });
    bool was_let_go_done = false;
    {
        const auto let_go_at_once = workers.run([&was_let_go_done] { was_let_go_done = true; });
    }
    auto waited_for = workers.run([] { return std::this_thread::get_id(); });
    // The one worker is busy until this thread lets it go, after its wait.
    EXPECT_EQ(waited_for.get(), std::this_thread::get_id());
    EXPECT_TRUE(release.attend());
    EXPECT_TRUE(busy.get());
    auto after = workers.run([] { return std::this_thread::get_id(); });
    ASSERT_TRUE(ends(after));
    EXPECT_NE(after.get(), std::this_thread::get_id());
    EXPECT_FALSE(was_let_go_done);
}

// They once read through a null pointer.
TEST(Workers, AJobWithoutWorkSaysSoWhateverIsAskedOfIt) {
    Workers workers(0, 1);
    Workers::Job<int> never_handed, moved_from = workers.run([] { return 1; });
    const Workers::Job<int> moved_to = std::move(moved_from);
    for (Workers::Job<int>* job : {&never_handed, &moved_from}) {
        EXPECT_FALSE(job->valid());
        EXPECT_THROW(static_cast<void>(job->is_ready()), std::future_error);
        EXPECT_THROW(job->wait(), std::future_error);
        EXPECT_THROW(static_cast<void>(job->wait_until(std::chrono::steady_clock::now())), std::future_error);
        EXPECT_THROW(job->get(), std::future_error);
    }
}

TEST(Workers, GiveUpAWaitAtItsDeadlineOnlyForWorkThatABusyWorkerHasBegun) {
    Workers workers(0, 1);
    Meeting begun(2), release(2);
    auto busy = workers.run([&begun, &release] { return begun.attend() && release.attend(); });
    ASSERT_TRUE(begun.attend());
    EXPECT_FALSE(busy.wait_until(std::chrono::steady_clock::now() + std::chrono::milliseconds(20)));
    // Its deadline has passed, but what has not begun is done here at once.
    auto waiting = workers.run([] { return std::this_thread::get_id(); });
    EXPECT_TRUE(waiting.wait_until(std::chrono::steady_clock::now()));
    EXPECT_EQ(waiting.get(), std::this_thread::get_id());
    EXPECT_TRUE(release.attend());
    EXPECT_TRUE(busy.wait_until(std::chrono::steady_clock::now() + long_while));
    EXPECT_TRUE(busy.get());
}

TEST(Workers, HoldNoMoreBytesThanTheBoundBesidesOneLargerPieceAndBeginWhatHoldsThemInOrder) {
    // One worker, which passes over what may not begin yet and takes the next that may.
    Workers workers(100, 1);
    std::mutex mutex;
    std::vector<std::string> begun;
    const auto note = [&](const std::string& name) {
        return [&mutex, &begun, name] {
            const std::lock_guard lock(mutex);
            begun.push_back(name);
        };
    };
    const auto begun_so_far = [&] {
        const std::lock_guard lock(mutex);
        return begun;
    };

    auto a = workers.run_holding(60, note("a"));
    auto b = workers.run_holding(60, note("b"));
    auto plain = workers.run(note("plain"));
    ASSERT_TRUE(ends(plain));
    EXPECT_THAT(begun_so_far(), ElementsAre("a", "plain"));
    a = {};  // The bytes are held until the job is let go, though its work has long ended.
    ASSERT_TRUE(ends(b));

    auto large = workers.run_holding(150, note("large"));
    auto small = workers.run_holding(10, note("small"));  // Would fit, but comes after the large one.
    auto plain_again = workers.run(note("plain again"));
    ASSERT_TRUE(ends(plain_again));
    EXPECT_THAT(begun_so_far(), ElementsAre("a", "plain", "b", "plain again"));
    b = {};
    ASSERT_TRUE(ends(large));  // Alone, since it is larger than the bound.
    auto last = workers.run(note("last"));
    ASSERT_TRUE(ends(last));
    EXPECT_FALSE(small.is_ready());
    large = {};
    ASSERT_TRUE(ends(small));
    EXPECT_THAT(begun_so_far(), ElementsAre("a", "plain", "b", "plain again", "large", "last", "small"));
}

TEST(Workers, EndOnceAllThatTheyWereHandedIsDone) {
    { const Workers idle(0, 3); }

    std::vector<Workers::Job<int>> jobs;
    Workers::Job<void> held, beyond_the_bound;
    {
        Workers workers(10, 2);
        for (int i = 0; i < 20; ++i) {
            jobs.push_back(workers.run([i] {
                std::this_thread::sleep_for(std::chrono::milliseconds(1));
                return i;
            }));
        }
        held = workers.run_holding(10, [] {});
        beyond_the_bound = workers.run_holding(10, [] {});
    }
    for (int i = 0; i < 20; ++i) {
        ASSERT_TRUE(jobs[i].is_ready());
        EXPECT_EQ(jobs[i].get(), i);
    }
    EXPECT_TRUE(held.is_ready());
    EXPECT_TRUE(beyond_the_bound.is_ready());
}

}  // namespace
