#include "sdk/analytics_services.h"

#include "engine/platform/journal.h"
#include "engine/platform/log.h"

// Both write to the log and send nothing. Every event reaches both, so only Firebase tells the `Journal`,
// which then lists each event once, by its plain name.

namespace Sdk::Firebase {

void log_event(const std::string& name) {
    Log::info("Firebase stand-in: {}", name);
    Journal::record(Journal::Topic::analytics, name);
}

void log_event(const std::string& name, const std::string& parameter, const std::string& value) {
    Log::info("Firebase stand-in: {} {}={}", name, parameter, value);
    Journal::record(Journal::Topic::analytics, name);
}

}  // namespace Sdk::Firebase

namespace Sdk::Flurry {

void start(const std::string& /*api_key*/, bool logging) {
    if (logging) Log::info("Flurry stand-in started");
}

void log_event(const std::string& name) { log_event(name, {}); }

void log_event(const std::string& name, const std::map<std::string, std::string>& parameters) {
    std::string line = "Flurry stand-in: " + name;
    for (const auto& [parameter, value] : parameters) line += fmt::format(" {}={}", parameter, value);
    Log::info(line);
}

}  // namespace Sdk::Flurry
