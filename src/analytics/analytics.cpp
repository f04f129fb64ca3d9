/*
 * Sends each event to Firebase and Flurry alike, and remembers the last name given to Log so that
 * a later event can tell what came before it. The development log is separate from both services.
 */
#include "analytics/analytics.h"

#include "engine/platform/application.h"
#include "frontend/util/helper.h"
#include "sdk/analytics_services.h"

namespace {

void send(const std::string& event, const std::string& parameter, const std::string& value) {
    Sdk::Firebase::log_event(event, parameter, value);
    Sdk::Flurry::log_event(event, {{parameter, value}});
}

}  // namespace

void Analytics::Log(const std::string& eventName) {
    Sdk::Firebase::log_event(eventName);
    Sdk::Flurry::log_event(eventName);
    lastEventName = eventName;
}

void Analytics::Log(const std::string& eventName, const std::string& paramName,
                    const std::string& paramValue) {
    send(eventName, paramName, paramValue);
    lastEventName = eventName;
}

void Analytics::LogWithLastEvent(const std::string& eventName) {
    // After Log("a"), an event "b" sent this way carries last_event "a", and the remembered name
    // stays "a".
    send(eventName, "last_event", lastEventName);
}

void analytics_v3::log(std::string_view name, std::string_view data, std::string_view data_1) {
    // Title-casing is too dear to do in a run for a line that nobody will see.
    if (!Application::is_development()) return;
    std::string line = helper::Capitalize(name);
    for (const std::string_view word : {data, data_1}) {
        // An empty word is left out with its underscore: "shop", "" and "car" give "Shop_Car".
        if (!word.empty()) line += "_" + helper::Capitalize(word);
    }
    helper::LOG_EDITOR(line);
}

void FlurryInit::on_create() {
    // The exchange sets the flag and returns its old value, so a further component finds it set
    // and starts nothing.
    if (!std::exchange(initialized, true)) Sdk::Flurry::start(apiKey, /*logging=*/true);
}
