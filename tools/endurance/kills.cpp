// An evening of buying, collecting and driving is played once in peace, noting what is stored after each
// frame. Since it always plays the same way, that tells what a killed evening may leave on the disk.

#include <fmt/core.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <ctime>

#include "core/economy/money_handler.h"
#include "endurance/chance.h"
#include "endurance/passes.h"
#include "endurance/require.h"
#include "endurance/watched_game.h"
#include "engine/storage/files.h"
#include "playtest/parallel.h"
#include "playtest/pilot.h"
#include "playtest/run_steps.h"

namespace {

using Clock = std::chrono::steady_clock;
using Digest = std::size_t;

constexpr std::string_view ghost_file = "Level0_NewRecord.bz2";

Digest digest_of(const std::string& text) { return std::hash<std::string>()(text); }

// One number for the whole save, so a diary entry stays small and saves can be compared across
// processes. Each key adds a line such as `Coins=60000`.
Digest store_digest() {
    std::string text;
    for (const auto& [key, value] : Prefs::all())
        text += key + std::visit([](const auto& held) { return fmt::format("={}\n", held); }, value);
    return digest_of(text);
}

std::string ghost_path() { return Files::data_path(ghost_file); }

/// 0 when there is none.
Digest ghost_digest() {
    if (!Files::exists(ghost_path())) return 0;
    const Bytes bytes = Files::read(ghost_path());
    return digest_of({bytes.begin(), bytes.end()});
}

// The order must match activity_names, because plan_kills casts 0, 1 and 2 to this type. `other`
// comes last and has no name, so no kill is planned for it.
enum class Activity { buying, collecting, saving_ghost, other };
constexpr std::array activity_names{"buying", "collecting", "saving a ghost"};

/// What a frame stored. Pickups save one by one, so a frame with several makes several of these.
struct Change {
    int frame = 0;
    Digest store = 0, ghost = 0;
    Activity activity = Activity::other;
    Clock::duration took{};
};

// Holds its entries in itself rather than on the heap, so it can be copied byte by byte from one
// process to another. Entries are in order of frame, which the binary search in allowed_at needs.
// A 513th entry makes `at` throw.
struct Diary {
    std::array<Change, 512> changes;
    int count = 0;

    std::span<const Change> entries() const { return std::span(changes).first(count); }
    void add(const Change& change) { changes.at(count++) = change; }
};

class Evening : public WatchedGame {
public:
    explicit Evening(const std::string& data_dir) : WatchedGame({.data_dir = data_dir}) {
        prepare_veteran(*this, 1);
        set("Coins", 60'000);
        set("Bars", 30);
        set("PlayerLevel", 2);
        set("Experience", 540);
        set("is_first_bonus aa", 0);
        // The diary's first entry is this state, so it must be on the disk before a kill can come.
        Prefs::save();
    }

    void play() {
        deal(Activity::collecting, "get_bonus");
        go_to_map_page();
        shop();
        for (const double seconds : {3, 6}) drive(seconds);
        set_date("2026-01-02 18:00:00");
        set_focus(false);
        set_focus(true);
        activity = Activity::collecting;
        choose("ok_btn");
    }

    Activity activity = Activity::other;

private:
    /// A tap that must change the balance and all that goes with it in one frame.
    void deal(Activity kind, const std::string& name) {
        wait_for(name, 20);
        wait(0.6);
        const auto balance = [this] { return std::pair(pref("Coins"), pref("Bars")); };
        const auto before = balance();
        activity = kind;
        tap(name);
        activity = Activity::other;
        // Taken right after the tap and compared 0.6 seconds later: a deal that took the money at
        // once but stored the rest afterwards would change the digest.
        const Digest stored = store_digest();
        wait(0.6);
        require(balance() != before && store_digest() == stored, name + " was not settled at once");
    }

    void buy(std::initializer_list<std::string> way, const std::string& name) {
        for (const std::string& step : way) choose(step);
        deal(Activity::buying, name);
    }

    void shop() {
        buy({"map_1"}, "Buy");
        buy({"close_btn", "item_map", "following_btn", "map_2"}, "barButton");
        buy({"close_btn", "following_btn", "unlock_btn"}, "coinButton");
        buy({"close_btn", "following_btn", "unlock_btn"}, "barButton");
        buy({"close_btn"}, "upgrade_btn_0");
        buy({}, "buy_NO2");
        buy({"item_shop", "SwitchToCoinPanel"}, "item0/PurchaseCoins");
        go_to_map_page();
    }

    /// Each win is a flag further, so it replaces the ghost.
    void drive(double seconds) {
        GameManager::set_selected_level(0);
        start_run(*this);
        activity = Activity::collecting;
        Pilot(*this).drive(seconds);
        win_run(*this);
        deal(Activity::collecting, "open_chest_btn");
        choose("ok_btn");
        leave_results(*this);
        wait(0.6);
        if (can_tap("collect_btn")) deal(Activity::collecting, "collect_btn");
        go_to_map_page();
    }
};

// The evening does not depend on the seed, which steers only the choice of kills.
Diary play_in_peace(std::uint64_t /*seed*/) {
    Evening game("");
    Diary diary;
    // Frame -1 stands for the state before the first frame, so allowed_at finds an earlier entry
    // for each real frame.
    Change last{-1, store_digest()};
    diary.add(last);
    int frame = 0;
    // Called in the middle of a step, before `frame++` below, so these entries carry the number of
    // the frame still being played. A kill between two pickups of one frame may leave just the
    // first.
    MoneyHandler::OnXPChanged.add([&](int /*experience*/) {
        if (const auto run = current_run(); run && !run->ended)
            diary.add({frame, store_digest(), last.ghost});
    });
    game.run_frame = [&] {
        const Clock::time_point start = Clock::now();
        game.step(1.0 / 60);
        const Clock::duration took = Clock::now() - start;
        Change now{frame++, store_digest(), ghost_digest(), game.activity, took};
        if (now.ghost != last.ghost) now.activity = Activity::saving_ghost;
        if (now.store != last.store || now.ghost != last.ghost) diary.add(last = now);
    };
    game.play();
    return diary;
}

struct Kill {
    Activity activity;
    int frame;
    Clock::duration delay;  ///< From the start of that frame.
};

/// The kernel's timer is exact where a waiting parent would wake up late.
void kill_self_after(Clock::duration delay) {
    sigevent event{.sigev_signo = SIGKILL, .sigev_notify = SIGEV_SIGNAL};
    timer_t timer{};
    // The extra nanosecond keeps a delay of 0 from becoming a zero time, which would disarm the
    // timer. 2.5 seconds become 2 s and 500000001 ns.
    const auto nanoseconds = std::chrono::nanoseconds(delay).count() + 1;
    const itimerspec due{.it_value = {nanoseconds / std::nano::den, nanoseconds % std::nano::den}};
    require(timer_create(CLOCK_MONOTONIC, &event, &timer) == 0 && timer_settime(timer, 0, &due, nullptr) == 0,
            "There is no timer for the kill");
}

/// Gives the frame in which the game died.
int play_until_killed(const std::string& data_dir, const Kill& kill) {
    int last_frame = 0;
    const auto play = [&](std::size_t /*job*/, void* result) {
        // The parent reads this after the child's death. `volatile` makes each count reach memory
        // at once, and because it goes up after the step, it names the frame that was under way.
        volatile int& frame = *new (result) int(0);
        Evening game(data_dir);
        game.run_frame = [&] {
            if (frame == kill.frame) kill_self_after(kill.delay);
            game.step(1.0 / 60);
            frame = frame + 1;
        };
        game.play();
        // A late kill may come after the evening is over, and the child must still be alive to
        // take it.
        pause();
    };
    const int status = run_forked(1, std::as_writable_bytes(std::span(&last_frame, 1)), play).front();
    require(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL, "The evening ended before its kill");
    return last_frame;
}

/// What was on the disk before that frame, and what the frame itself stored.
std::span<const Change> allowed_at(const Diary& diary, int frame) {
    const std::span<const Change> entries = diary.entries();
    // With entries in frames -1, 40, 40 and 95, frame 40 allows the first three, and frame 60
    // allows just the second 40. Stepping back by one needs an entry before `frame`, which the one
    // in frame -1 provides.
    const auto first = std::ranges::lower_bound(entries, frame, {}, &Change::frame);
    return {first - 1, std::ranges::upper_bound(first, entries.end(), frame, {}, &Change::frame)};
}

struct Outcome {
    bool is_within_frame = false, has_new_store = false, has_new_ghost = false, has_draft = false;
};

// Checks the store and the ghost each on its own, since they are kept apart on the disk and a kill
// can fall between the two.
Outcome kill_and_restart(const Diary& diary, const Kill& kill) {
    const ScratchDirectory directory;
    const int frame = play_until_killed(directory.path(), kill);
    const std::span<const Change> allowed = allowed_at(diary, frame);

    WatchedGame game({.data_dir = directory.path()});
    const Digest store = store_digest(), ghost = ghost_digest();
    require(std::ranges::count(allowed, store, &Change::store) > 0,
            fmt::format("Killed in frame {}, the save is neither the old one nor the new one", frame));
    require(std::ranges::count(allowed, ghost, &Change::ghost) > 0,
            fmt::format("Killed in frame {}, the ghost is neither the old one nor the new one", frame));
    const Outcome outcome{frame == kill.frame, store != allowed.front().store, ghost != allowed.front().ghost,
                          Files::exists(ghost_path() + ".tmp")};
    // The digest compares bytes alone. Starting a run shows that the ghost can be used, or that
    // there is none where no file was found.
    game.go_to_map_page();
    begin_run(game, {});
    require(current_run()->ghost.has_value() == (ghost != 0), "The ghost does not drive");
    return outcome;
}

std::vector<Kill> plan_kills(const Diary& diary, Chance chance, int count) {
    std::vector<Kill> kills;
    for (int i = 0; i < count; ++i) {
        // Activities take turns: kill i gets number i % 3, and kills_pass relies on this when it
        // walks the plan in steps of three. 500 kills make 167, 167 and 166.
        const auto activity = static_cast<Activity>(i % activity_names.size());
        std::vector<Change> changes;
        std::ranges::copy_if(diary.entries(), std::back_inserter(changes),
                             [&](const Change& change) { return change.activity == activity; });
        require(!changes.empty(), "The evening lacks one of the activities");
        const Change change = chance.pick(changes);
        // From 0 to just under 1.1 times what the frame took in peace, so some kills may fall past
        // its end. A frame of 5 ms is killed at most 5.495 ms after its start.
        kills.push_back({activity, change.frame, change.took * chance.range(0, 1100) / 1000});
    }
    return kills;
}

}  // namespace

bool kills_pass(std::uint64_t seed, int kills) {
    const Diary diary = in_parallel(std::vector{seed}, play_in_peace).front();
    const std::vector<Kill> plan = plan_kills(diary, Chance(seed), kills);
    const auto outcomes =
        try_in_parallel(plan, [&](const Kill& kill) { return kill_and_restart(diary, kill); });

    for (std::size_t activity = 0; activity < activity_names.size(); ++activity) {
        int count = 0, within = 0, new_stores = 0, new_ghosts = 0, drafts = 0;
        for (std::size_t i = activity; i < plan.size(); i += activity_names.size()) {
            ++count;
            // A kill that hit a later frame still had to leave an allowed save, but it tells
            // nothing about this activity.
            if (!outcomes[i] || !outcomes[i]->is_within_frame) continue;
            ++within;
            new_stores += outcomes[i]->has_new_store;
            new_ghosts += outcomes[i]->has_new_ghost;
            drafts += outcomes[i]->has_draft;
        }
        fmt::print(
            "{}: {} kills, {} within the very frame. Of those {} left the new save, {} the new ghost and {} "
            "a draft of it\n",
            activity_names[activity], count, within, new_stores, new_ghosts, drafts);
    }
    // An outcome is missing where kill_and_restart did not return one, and that counts as harm.
    const auto failed = std::count(outcomes.begin(), outcomes.end(), std::nullopt);
    fmt::print("{} of {} kills did harm\n", failed, kills);
    return failed == 0;
}
