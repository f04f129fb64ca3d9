/*
 * Checks that an EngineState hands nothing on to the next one. Each row of a table changes one
 * piece of global state under a first engine, and a second engine must then find it at its
 * starting value.
 */
#include "engine/engine_state.h"

#include <gtest/gtest.h>

#include "engine/platform/application.h"
#include "engine/platform/log.h"
#include "engine/platform/unicode.h"
#include "engine/render/display.h"

namespace {

TEST(EngineState, EachEngineFindsEveryModuleAsTheFirstFoundIt) {
    struct Case {
        const char* part;
        void (*change)();
        bool (*is_as_new)();
    };
    // The clock is set to the zero of LocalTime, so a reading more than 50 years past it means
    // that real time is back.
    const Case cases[] = {
        {"store", [] { Prefs::set_int("Coins", 5); }, [] { return !Prefs::has("Coins"); }},
        {"display", [] { Screen::capture(); }, [] { return !Display::current(); }},
        {"screen", [] { Screen::set_window_size(800, 600); }, [] { return Screen::width() == 1600; }},
        {"journal",
         [] {
             Journal::set_enabled(true);
             Log::info("said in the first");
         },
         [] { return Journal::take(Journal::Topic::log).empty(); }},
        {"culture", [] { set_current_culture("tr"); }, [] { return current_culture() == "en"; }},
        {"wall clock", [] { WallClock::simulate(LocalTime{}); },
         [] { return WallClock::now() > LocalTime{} + std::chrono::years(50); }},
        {"development flag", [] { Application::set_development(true); },
         [] { return !Application::is_development(); }},
    };
    for (const Case& test : cases) {
        {
            // The inner scope ends this engine before the second one is made.
            const EngineState first;
            test.change();
            ASSERT_FALSE(test.is_as_new()) << test.part << " is not changed, so this shows nothing";
        }
        const EngineState second;
        EXPECT_TRUE(test.is_as_new()) << test.part;
    }
    // The table looks at the journal's entries and not at whether it is on, so it is switched off
    // here for later tests in this process.
    Journal::set_enabled(false);
}

}  // namespace
