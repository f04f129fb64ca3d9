/*
 * Plays the game with random touches, keys, clock jumps, window sizes and server answers, and
 * throws when a rule of the game no longer holds. Monkey::act picks a weighted habit, the habit
 * posts input and lets frames pass, and the run_frame hook steps the game, checks its state and
 * updates the tally. The choices come from one Chance made from the seed, so a failing monkey can
 * be played again. monkey_pass runs many seeds in parallel and adds up their tallies.
 */
#include <fmt/core.h>

#include <map>
#include <numeric>

#include "content/catalog.h"
#include "core/economy/money_handler.h"
#include "core/economy/shop_gui.h"
#include "core/progress/vehicle_selector.h"
#include "core/run/game_manager.h"
#include "core/run/game_over_gui.h"
#include "endurance/mutation.h"
#include "endurance/passes.h"
#include "endurance/require.h"
#include "endurance/watched_game.h"
#include "engine/audio/audio_source.h"
#include "engine/platform/wall_clock.h"
#include "engine/render/screen.h"
#include "engine/scene/game_time.h"
#include "engine/ui/controls.h"
#include "playtest/parallel.h"
#include "playtest/pilot.h"
#include "playtest/run_steps.h"
#include "playtest/sample_ads.h"

namespace {

/// How far a monkey got.
struct Tally {
    int frames = 0, pictures = 0, taps = 0, buttons = 0, runs = 0, results = 0, ads = 0, ways_home = 0;
};

class Monkey {
public:
    explicit Monkey(std::uint64_t seed);

    Tally play(int frames);
    int frames_played() const { return tally_.frames; }

private:
    static constexpr int finger_count = 4;
    /// Beyond the harness's own fingers.
    static constexpr Input::PointerId first_finger = 1LL << 40;

    void run_frame();
    void check_state() const;
    void act();

    void tap();
    void tap_together();
    void hammer();
    void shift_finger();
    void swipe();
    void strike_key();
    void shift_key();
    void leave_and_return();
    void jump_clock();
    void resize();
    void change_server();
    void give_money();
    void drive();
    void idle() { pass_frames(chance_.range(1, 60)); }
    void find_way_home();

    Vec2 any_point();
    /// Mostly a button, and the sooner the less it has been tapped.
    Vec2 aim();
    void put_down(int finger, Vec2 point);
    void lift(int finger);
    void let_go();
    void pass_frames(int count);

    // Members are initialised in this order: the frame time below needs chance_, and the settings
    // of game_ need server_. 30 and 60 are listed twice and so come up twice as often as the other
    // rates.
    Chance chance_;
    double frame_seconds_ = 1.0 / chance_.pick(std::array{12, 20, 30, 30, 60, 60, 144});
    const std::vector<Bytes> answers_ = sample_answers();
    LoopbackServer server_;
    WatchedGame game_;
    // The fingers now down and where each was last, as lifting one has to name its point.
    std::map<int, Vec2> fingers_;
    std::map<std::string, int> taps_by_path_;
    Ref<GameManager> run_;
    bool had_results_ = false;
    Tally tally_;
};

constexpr std::array all_keys{Key::Left, Key::Right, Key::A, Key::D, Key::Space, Key::Return, Key::Escape};

Monkey::Monkey(std::uint64_t seed)
    : chance_(seed),
      game_({.settings_json = ads_on(server_, "Basic"), .width = 800, .height = 450, .seed = seed}) {
    game_.run_frame = [this] { run_frame(); };
    game_.open_sound();
    const Bytes& answer = answers_.front();
    server_.answer(200, {answer.begin(), answer.end()});
    // One monkey in three starts without a prepared save. The rest own from 1 up to all the maps,
    // and preselect draws from below the number owned.
    if (chance_.one_in(3)) return;
    const int owned = chance_.range(1, static_cast<int>(catalog().maps.size()) + 1);
    prepare_veteran(game_, owned);
    preselect(chance_.range(0, owned), chance_.range(0, owned));
}

Tally Monkey::play(int frames) {
    while (tally_.frames < frames) act();
    // A habit may run many frames, so the count can pass `frames` even before the way home adds
    // its own.
    find_way_home();
    tally_.buttons = static_cast<int>(taps_by_path_.size());
    return tally_;
}

void Monkey::run_frame() {
    const bool is_uneven = chance_.one_in(100);
    // One frame in a hundred gets an odd length: none at all, next to none, a long one or an hour.
    game_.step(is_uneven ? chance_.pick(std::array{0.0, 1e-6, 0.09, 3600.0}) : frame_seconds_);
    if (chance_.one_in(250)) {
        WatchedGame::draw();
        ++tally_.pictures;
    }
    check_state();

    const bool has_results = game_over_GUI::Instance.get() != nullptr;
    ++tally_.frames;
    // Counts a run when there was none after the last frame and there is one now: none, run, run,
    // none, run makes 2. The exchange must come first, as it also stores the new value.
    tally_.runs += !std::exchange(run_, GameManager::Instance) && run_;
    tally_.results += !std::exchange(had_results_, has_results) && has_results;
    tally_.ads += static_cast<int>(game_.events(Journal::Topic::ads).size());
}

void Monkey::check_state() const {
    for (const char* key : {"Coins", "Bars", "Experience", "UnclaimedCoins", "NO2_amount_444"})
        require(game_.pref(key) >= 0, "A balance is negative");
    if (!current_run()) return;
    require(game_.scene() == GameManager::selected_level_name(), "The run is not on the selected map");
    require(!vehicle_selector::is_lock(vehicle_selector::selected_vehicle()), "The vehicle was never bought");
}

void Monkey::act() {
    struct Habit {
        int weight;
        void (Monkey::*act)();
    };
    static constexpr Habit habits[] = {{120, &Monkey::tap},         {20, &Monkey::tap_together},
                                       {10, &Monkey::hammer},       {24, &Monkey::shift_finger},
                                       {16, &Monkey::swipe},        {16, &Monkey::strike_key},
                                       {8, &Monkey::shift_key},     {4, &Monkey::leave_and_return},
                                       {3, &Monkey::jump_clock},    {1, &Monkey::resize},
                                       {2, &Monkey::change_server}, {4, &Monkey::give_money},
                                       {60, &Monkey::drive},        {24, &Monkey::idle},
                                       {2, &Monkey::find_way_home}};
    Habit chosen{};
    for (int total = 0; const Habit& habit : habits) {
        total += habit.weight;
        // Each habit replaces the earlier choice with a chance of its weight in the total so far,
        // which gives it weight / 314 in the end: a tap comes 120 times in 314. The first is
        // always taken, as range(0, 120) stays below 120, so `chosen.act` is never null.
        if (chance_.range(0, total) < habit.weight) chosen = habit;
    }
    (this->*chosen.act)();
}

void Monkey::tap() {
    put_down(0, aim());
    pass_frames(chance_.range(0, 3));
    lift(0);
    pass_frames(chance_.range(1, 12));
}

/// All within one frame, so that each tap meets what the one before has just changed.
void Monkey::tap_together() {
    // 2 to 4 fingers, as `range` leaves out its upper end. They may include ones that shift_finger
    // left down, which put_down lifts first.
    const int count = chance_.range(2, finger_count + 1);
    for (int finger = 0; finger < count; ++finger) put_down(finger, aim());
    game_.frame();
    for (int finger = 0; finger < count; ++finger) lift(finger);
    game_.frame();
}

void Monkey::hammer() {
    const Vec2 point = aim();
    for (int count = chance_.range(2, 8); count > 0; --count) {
        put_down(0, point);
        lift(0);
        pass_frames(chance_.range(0, 2));
    }
}

/// These fingers stay down through whatever happens next.
void Monkey::shift_finger() {
    // 1 to 3, as finger 0 belongs to the taps that come in between.
    const int finger = chance_.range(1, finger_count);
    if (!fingers_.contains(finger)) return put_down(finger, aim());
    if (chance_.one_in(2)) return lift(finger);
    Input::post_pointer_move(first_finger + finger, fingers_[finger] = any_point());
}

void Monkey::swipe() {
    const Vec2 from = chance_.one_in(2) ? aim() : any_point();
    const Vec2 way{chance_.between(-1, 1), chance_.between(-0.2f, 0.2f)};
    game_.drag(from, from + way * Screen::size(), chance_.between(0, 0.3f));
}

void Monkey::strike_key() {
    const Key key = chance_.pick(all_keys);
    Input::post_key(key, true);
    pass_frames(chance_.range(0, 3));
    Input::post_key(key, false);
}

void Monkey::shift_key() {
    const Key key = chance_.pick(all_keys);
    // Flips the key, so it may stay down through later habits, for instance until let_go releases
    // it.
    Input::post_key(key, !Input::is_held(key));
}

void Monkey::leave_and_return() {
    game_.set_focus(false);
    pass_frames(chance_.range(0, 10));
    if (chance_.one_in(2)) jump_clock();
    if (chance_.one_in(4)) tap();
    game_.set_focus(true);
}

void Monkey::jump_clock() {
    using std::chrono::hours;
    if (chance_.one_in(10))
        return game_.set_date(chance_.pick(std::array{"0001-01-01 00:00:00", "9999-12-31 23:59:50"}));
    // 24 is listed twice, so a third of these jumps go one day ahead. 9000 hours are 375 days.
    WallClock::simulate(WallClock::now() + hours(chance_.pick(std::array{-9000, -1, 1, 24, 24, 9000})));
}

void Monkey::resize() {
    const int longest = chance_.one_in(8) ? 8 : 1400;
    const int width = chance_.range(0, longest);
    game_.resize(width, chance_.range(0, longest));
    // A window with a side under 100 lasts for one tap, then the usual size returns.
    if (std::min(Screen::width(), Screen::height()) >= 100) return;
    tap();
    game_.resize(800, 450);
}

void Monkey::change_server() {
    Bytes answer = chance_.pick(answers_);
    if (chance_.one_in(4)) answer = mutated(answer, chance_);
    server_.answer(chance_.one_in(8) ? 500 : 200, {answer.begin(), answer.end()});
}

void Monkey::give_money() {
    // INT_MAX on top of a balance goes past the end of the int range. A sum that wrapped round to
    // a negative number would be refused by check_state.
    const int coins = chance_.pick(std::array{500, 5000, 20'000, 200'000, INT_MAX});
    const int bars = chance_.pick(std::array{0, 2, 10, 100});
    MoneyHandler::AddMoney(bars, coins, chance_.pick(std::array{0, 0, 400, 5000}));
    if (shop_GUI::Instance) shop_GUI::Instance->set_money_immediate(bars, coins, 0);
}

/// Left to itself a monkey would leave each run within seconds, and never see one end.
void Monkey::drive() {
    const std::optional<RunState> run = current_run();
    if (!run || run->ended || !GameManager::Instance->Started || !game_.can_tap("Gas")) return;
    // 0 to 3 have one chance in eight each, and the pilot gets the other half.
    switch (chance_.range(0, 8)) {
        case 0: return place_vehicle(run->position.x, 3, 180);
        case 1: return place_vehicle(GameManager::Instance->target_distance() - 2);
        case 2: GameManager::Instance->TotalFuel = 1; return;
        case 3: Input::post_key(Key::Right, true); return pass_frames(chance_.range(30, 200));
        default: let_go(); return Pilot(game_).drive(chance_.between(0.5f, 8));
    }
}

void Monkey::find_way_home() {
    // Fingers and keys have to be up first: a finger could still hold a button, which the check
    // below refuses.
    let_go();
    game_.go_to_map_page();
    require(Time::scale() == 1 && !Audio::is_paused(), "The game is still paused on the map page");
    for (const Object* object : visible_ui_objects()) {
        const Button* button = object->get<Button>();
        require(!button || !button->is_held(), "A button is still held");
    }
    ++tally_.ways_home;
}

Vec2 Monkey::any_point() {
    // Reaches a twentieth past each edge: on a width of 800, from -40 to 840.
    return Vec2{chance_.between(-0.05f, 1.05f), chance_.between(-0.05f, 1.05f)} * Screen::size();
}

Vec2 Monkey::aim() {
    if (chance_.one_in(8)) return any_point();
    const Object* chosen = nullptr;
    float total = 0;
    for (const Object* object : visible_ui_objects()) {
        if (!object->get<Button>() || !Playtest::can_tap(*object)) continue;
        const auto known = taps_by_path_.find(object->path());
        // 1 for a button never tapped, 0.5 after one tap, 0.25 after four and 0.1 after 25. As in
        // `act`, a candidate is kept with its weight's share of the total so far, so one pass over
        // the objects is enough.
        const float weight = known == taps_by_path_.end() ? 1 : 1 / std::sqrt(4.0f * known->second);
        total += weight;
        if (chance_.between(0, total) <= weight) chosen = object;
    }
    if (!chosen) return any_point();
    ++taps_by_path_[chosen->path()];
    return chosen->position();
}

void Monkey::put_down(int finger, Vec2 point) {
    // A finger already down would otherwise be pressed twice without a release between.
    lift(finger);
    Input::post_pointer_down(first_finger + finger, fingers_[finger] = point);
    ++tally_.taps;
}

void Monkey::lift(int finger) {
    // `extract` gives an empty node for a finger that is not down, so no release is posted for it.
    if (const auto entry = fingers_.extract(finger))
        Input::post_pointer_up(first_finger + finger, entry.mapped());
}

void Monkey::let_go() {
    for (int finger = 0; finger < finger_count; ++finger) lift(finger);
    for (const Key key : all_keys) Input::post_key(key, false);
}

void Monkey::pass_frames(int count) {
    for (; count > 0; --count) game_.frame();
}

Tally play_monkey(std::uint64_t seed, int frames) {
    // Declared outside the try, so the handler can still ask how many frames were played.
    Monkey monkey(seed);
    try {
        return monkey.play(frames);
    } catch (const std::exception& error) {
        throw std::runtime_error(
            fmt::format("Seed {}, frame {}: {}", seed, monkey.frames_played(), error.what()));
    }
}

}  // namespace

bool monkey_pass(std::uint64_t first_seed, int seeds, int frames) {
    std::vector<std::uint64_t> numbers(seeds);
    // First seed 7 with 3 seeds gives 7, 8 and 9. A failed one is printed as the command that
    // plays it alone.
    std::iota(numbers.begin(), numbers.end(), first_seed);
    const auto tallies =
        try_in_parallel(numbers, [&](std::uint64_t seed) { return play_monkey(seed, frames); });
    for (int i = 0; i < seeds; ++i) {
        if (!tallies[i]) fmt::print("FAILED: monkey --seed {} --seeds 1 --frames {}\n", numbers[i], frames);
    }
    const auto sum = [&](int Tally::*field) {
        long long total = 0;
        // A failed monkey has no tally and adds 0, so it also lowers the average number of
        // buttons.
        for (const auto& tally : tallies) total += tally.value_or(Tally{}).*field;
        return total;
    };
    const auto passed = seeds - std::count(tallies.begin(), tallies.end(), std::nullopt);
    fmt::print(
        "{} of {} monkeys came through: {} frames, {} drawn; {} touches, on {} different buttons a monkey; "
        "{} runs, {} to their results; {} ads; {} ways back to the map page\n",
        passed, seeds, sum(&Tally::frames), sum(&Tally::pictures), sum(&Tally::taps),
        sum(&Tally::buttons) / seeds, sum(&Tally::runs), sum(&Tally::results), sum(&Tally::ads),
        sum(&Tally::ways_home));
    return passed == seeds;
}
