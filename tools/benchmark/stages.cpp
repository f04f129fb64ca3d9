/*
 * Plays the game through a Playtest and prints its figures with `report`, one function to a stage.
 * The simulation stage steps the engine without a window. The others open a WindowedGame, whose
 * run_frame hook sends each frame through a FrameMeter and also keeps the longest frame and the
 * summed busy time. A stage sets that hook to null for a stretch it does not measure, and calls
 * play_in_real_time to put it back.
 */
#include "benchmark/stages.h"

#include "benchmark/meters.h"
#include "content/catalog.h"
#include "playtest/pilot.h"
#include "playtest/playtest.h"

namespace {

int map_count() { return static_cast<int>(catalog().maps.size()); }

RunSetup full_run(int map) {
    return {.map = map,
            .vehicle = static_cast<int>(catalog().vehicles.size()) - 1,
            .upgrades = all_upgrades_at(19),
            .stars = 2};
}

/// The game in a real window, at the real pace.
class WindowedGame : public Playtest {
public:
    explicit WindowedGame(const std::string& data_dir)
        : Playtest({.data_dir = data_dir, .width = 1280, .height = 720, .has_window = true}) {
        play_in_real_time();
    }

    void play_in_real_time() {
        run_frame = [this] {
            // A throw leaves `measure` before anything is noted, so a frame in which the engine
            // stopped does not enter the figures.
            meter_.measure([this] {
                if (!engine().run_frame()) throw std::runtime_error("Stopped");
            });
            // A frame is late when either thread's part of it is: the render thread draws one while the
            // game's thread makes the next.
            const double frame = std::max(engine().busy_seconds(), engine().render_seconds());
            longest_frame_ = std::max(longest_frame_, frame * 1000);
            busy_ += engine().busy_seconds() * 1000;
        };
    }

    FrameMeter drive(double seconds) {
        // A fresh meter has no last frame end, so the time since the previous stretch is not taken
        // for an interval. Its first frame just sets the starting point: 4 frames give 3
        // intervals.
        meter_ = {};
        Pilot(*this).drive(seconds);
        return meter_;
    }

    /// Frames in which nobody touches anything.
    FrameMeter idle(double seconds) {
        meter_ = {};
        wait(seconds);
        return meter_;
    }

    /// The work from asking for the level to having drawn its first frames.
    double load(int map) {
        busy_ = 0;
        begin_run(*this, full_run(map));
        return busy_;
    }

    /// The longest frame from a tap until what it opened has popped in.
    double open(const std::string& button) {
        // Comes before the reset in longest_frame_of, so the frames spent waiting for the button
        // do not count.
        wait_for(button);
        return longest_frame_of([&] { tap(button); });
    }

    double longest_frame_of(const std::function<void()>& action) {
        longest_frame_ = 0;
        action();
        wait(0.7);
        return longest_frame_;
    }

    void escape() {
        key("Escape", true);
        key("Escape", false);
        wait(0.3);
    }

private:
    FrameMeter meter_;
    double longest_frame_ = 0, busy_ = 0;
};

/// From a home screen that has just come up, as a player who knows the game.
void load_from_home(WindowedGame& game, int map) {
    game.wait(0.3);
    report("load", game.load(map));
}

}  // namespace

void measure_simulation(const std::string& data_dir) {
    Playtest game({.data_dir = data_dir});
    for (const char* key : {"PolicyAccepted", "tutorial show", "is_first_bonus aa"}) game.set(key, 1);
    double busy = 0, simulated = 0;
    for (int map = 0; map < map_count(); ++map) {
        begin_run(game, full_run(map));
        // Set after begin_run, so loading the map is not timed, and cleared before the wait that
        // follows the drive.
        game.run_frame = [&] {
            const double before = wall_ms();
            game.engine().step(1.0 / 60);
            busy += wall_ms() - before;
            simulated += 1000.0 / 60;
        };
        Pilot(game).drive();
        game.run_frame = nullptr;
        game.wait(3);
    }
    // Game time over real time, for all maps together: 600 steps simulate 10000 ms, and if they
    // took 50 ms the figure is 200.
    report("simulation", simulated / busy);
}

void measure_start(const std::string& data_dir, double launched_at) {
    WindowedGame game(data_dir);
    if (!game.wait_until([&] { return game.scene() == "Home"; }))
        throw std::runtime_error("Home did not load");
    game.frame();
    report("start", wall_ms() - launched_at);
}

void measure_home(const std::string& data_dir) {
    WindowedGame game(data_dir);
    if (!game.wait_until([&] { return game.scene() == "Home"; }))
        throw std::runtime_error("Home did not load");
    // Past what pops in as it opens.
    game.wait(2);
    report("home_process", game.idle(10).process_cpu());
}

void measure_visit(const std::string& data_dir, int map, Visit figures) {
    const auto note = [figures](const std::string& name, double value) {
        // Lets through either the popups or all the rest: with Visit::run a "popup" is dropped and
        // "memory" is reported, with Visit::popups the reverse. The visit itself takes the same
        // steps either way.
        if ((name == "popup") == (figures == Visit::popups)) report(name, value);
    };
    WindowedGame game(data_dir);
    game.wait(1);
    game.escape();
    for (const char* button : {"SettingPanel", "help", "tutorial_event"}) note("popup", game.open(button));
    for (int i = 0; i < 2; ++i) game.escape();
    for (const char* button : {"item_level", "item_shop", "item_garage"}) game.open(button);

    game.load(map);
    // This second is left out of the figures, because the next drive empties the meter.
    game.drive(1);
    const FrameMeter run = game.drive(30);
    note("main_thread", run.main_thread_cpu());
    note("process", run.process_cpu());
    note("interval", run.slow_interval());
    note("popup", game.open("pause"));
    game.escape();

    // The way to 30 short of the third flag is not measured. Measuring starts again for the
    // stretch that passes it.
    game.run_frame = nullptr;
    Pilot(game).drive(600, [](const RunState& now) { return now.position.x > now.flags[2] - 30; });
    game.play_in_real_time();
    note("popup", game.longest_frame_of([&] { game.drive(10); }));
    note("popup", game.open("open_chest_btn"));
    note("memory", peak_megabytes());
}

void measure_load(const std::string& data_dir, int map) {
    WindowedGame game(data_dir);
    load_from_home(game, map);
}

void measure_map(const std::string& data_dir, int map) {
    WindowedGame game(data_dir);
    load_from_home(game, map);
    game.drive(1.5);
    const FrameMeter run = game.drive(3);
    report("map_main_thread", run.main_thread_cpu());
    report("map_process", run.process_cpu());
}

void measure_track_ends(const std::string& data_dir) {
    WindowedGame game(data_dir);
    game.load(map_count() - 1);
    const auto cost_from = [&](float x) {
        // Both calls share one run, so the place near the start has to be measured first. The
        // second call drives on from there.
        game.run_frame = nullptr;
        Pilot(game).drive(600, [x](const RunState& run) { return run.position.x > x; });
        game.play_in_real_time();
        game.drive(1);
        return game.drive(7).main_thread_cpu();
    };
    const double near_start = cost_from(50);
    // A ratio: 6 ms a frame near the end against 4 ms near the start gives 1.5.
    report("end_to_start", cost_from(current_run().value().flags[2] - 300) / near_start);
}
