/*
 * Converts between calendar fields and local time, and reads either the device's clock or a
 * simulated one. The simulated clock is just an epoch in the engine's state, to which `now` adds
 * the engine's real time.
 */
#include "engine/platform/wall_clock.h"

#include <ctime>

#include "engine/engine_state.h"
#include "engine/scene/game_time.h"

namespace chrono = std::chrono;

namespace {

std::optional<LocalTime>& simulated_epoch() { return engine_state().simulated_epoch; }

chrono::milliseconds real_time() {
    return chrono::round<chrono::milliseconds>(chrono::duration<double>(Time::real_now()));
}

}  // namespace

std::optional<LocalTime> to_local_time(const DateTime& fields) {
    const auto within = [](int value, int min, int max) { return value >= min && value <= max; };
    // Checked before the date is built, because chrono does not say what becomes of a month or day
    // too large for its type.
    if (!within(fields.year, 1, 9999) || !within(fields.month, 1, 12) || !within(fields.day, 1, 31) ||
        !within(fields.hour, 0, 23) || !within(fields.minute, 0, 59) || !within(fields.second, 0, 59)) {
        return std::nullopt;
    }
    const chrono::year_month_day date = chrono::year(fields.year) / fields.month / fields.day;
    // Catches days that their month lacks, such as 30 February.
    if (!date.ok()) return std::nullopt;
    return chrono::local_days(date) + chrono::hours(fields.hour) + chrono::minutes(fields.minute) +
           chrono::seconds(fields.second);
}

DateTime to_date_time(LocalTime time) {
    // Rounds down, so that times before 1970 fall on the right day too: one millisecond before it
    // is 23:59:59 on 31 December 1969.
    const auto midnight = chrono::floor<chrono::days>(time);
    const chrono::year_month_day date(midnight);
    // Milliseconds are dropped. 3725 seconds come out as 1:02:05.
    const auto seconds = static_cast<int>(chrono::floor<chrono::seconds>(time - midnight).count());
    return {static_cast<int>(date.year()),
            static_cast<int>(static_cast<unsigned>(date.month())),
            static_cast<int>(static_cast<unsigned>(date.day())),
            seconds / 3600,
            seconds / 60 % 60,
            seconds % 60};
}

LocalTime WallClock::now() {
    if (simulated_epoch()) return *simulated_epoch() + real_time();
    return from_utc(
        LocalTime(chrono::floor<chrono::milliseconds>(chrono::system_clock::now().time_since_epoch())));
}

LocalTime WallClock::from_utc(LocalTime utc) {
    const std::time_t seconds = chrono::floor<chrono::seconds>(utc.time_since_epoch()).count();
    std::tm local{};
    // Gives the offset in force at that very moment, summer time included, in seconds east of UTC.
    localtime_r(&seconds, &local);
    return utc + chrono::seconds(local.tm_gmtoff);
}

// Simulating 12:00:00 when real time reads 5 s stores 11:59:55, so at 8 s `now` gives 12:00:03.
void WallClock::simulate(LocalTime time) { simulated_epoch() = time - real_time(); }
