#pragma once

#include <chrono>
#include <optional>

/// A reading of the device's clock in its own time zone.
using LocalTime = std::chrono::local_time<std::chrono::milliseconds>;

struct DateTime {
    int year = 1, month = 1, day = 1, hour = 0, minute = 0, second = 0;
    friend bool operator==(const DateTime&, const DateTime&) = default;
};

/// Empty when the fields make no date of the years 1 to 9999.
std::optional<LocalTime> to_local_time(const DateTime& fields);
DateTime to_date_time(LocalTime time);

namespace WallClock {

LocalTime now();
/// What the device's clock shows at the moment that universal time reads `utc`.
LocalTime from_utc(LocalTime utc);
/// Replaces the device's clock by one that starts at `time` and follows the engine's real time.
void simulate(LocalTime time);

}  // namespace WallClock
