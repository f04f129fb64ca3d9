#include "analytics/analytics.h"

#include <gtest/gtest.h>

#include "engine/engine_state.h"
#include "engine/platform/application.h"
#include "engine/platform/journal.h"

namespace {

using Texts = std::vector<std::string>;

TEST(Analytics, BothServicesGetEachEventAndTheJournalListsItOnce) {
    const EngineState engine;  // Which keeps the journal.
    Journal::set_enabled(true);
    // `last_event` is what `Log` sent last, here still nothing. `LogWithLastEvent` does not become
    // the last event itself, so `gold` names `start` and not `coins`.
    Analytics::LogWithLastEvent("shop");
    Analytics::Log("start", "map", "3");
    Analytics::LogWithLastEvent("coins");
    Analytics::LogWithLastEvent("gold");
    Analytics::Log("end");
    Analytics::LogWithLastEvent("shop");

    Texts expected;
    for (const std::string event : {"shop last_event=", "start map=3", "coins last_event=start",
                                    "gold last_event=start", "end", "shop last_event=end"}) {
        expected.insert(expected.end(), {"Firebase stand-in: " + event, "Flurry stand-in: " + event});
    }
    EXPECT_EQ(Journal::take(Journal::Topic::log), expected);
    // Listed once although two services got it, and without its parameters.
    EXPECT_EQ(Journal::take(Journal::Topic::analytics),
              (Texts{"shop", "start", "coins", "gold", "end", "shop"}));
}

TEST(Analytics, DevelopmentLinesJoinTheirWordsAndReachNoService) {
    const EngineState engine;  // Which keeps the journal and the development flag.
    Journal::set_enabled(true);
    // Dropped, as the development flag is still off.
    analytics_v3::log("unseen");
    Application::set_development(true);
    analytics_v3::log("pause");
    analytics_v3::log("pause", "resume");
    // An empty word is left out along with its underscore.
    analytics_v3::log("play", "", "low");
    analytics_v3::log("play", "fuel", "low");
    EXPECT_EQ(Journal::take(Journal::Topic::log),
              (Texts{"Pause", "Pause_Resume", "Play_Low", "Play_Fuel_Low"}));
    EXPECT_EQ(Journal::take(Journal::Topic::analytics), Texts{});
}

}  // namespace
