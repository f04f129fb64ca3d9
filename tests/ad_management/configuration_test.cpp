/*
 * Tests how the mediation configuration is fetched, parsed, applied and logged. Most tests have
 * the local server answer through `serve`, then judge by the requests it saw, the log and whether
 * ads are ready. Reading `log()` empties it, so a bare call discards the lines so far and the next
 * count covers just what follows.
 */
#include <chrono>

#include "support/ads.h"

namespace {

using Velmora::AdManagement::Common::MediationData;
using Mediation = AdsTest;

// The first list is for interstitials, the second for rewarded videos.
const std::string admob_only = configuration(R"("admob")", R"("admob")");

TEST(MediationData, LeavesMissingKeysEmptyAndIgnoresUnknownOnes) {
    // A null section counts as a missing one, while an unknown network name stays in its list.
    const auto data = MediationData::parse(
        R"({"admob": {"smart_banner": "b"}, "applovin": null, "rewarded": ["x", "admob"], "new": [1]})");
    EXPECT_EQ(data.admob.smart_banner, "b");
    EXPECT_EQ(data.admob.interstitial_ad_unit_id, "");
    EXPECT_EQ(data.applovin.sdk_key, "");
    EXPECT_EQ(data.interstitial_timer, 0);
    EXPECT_EQ(data.interstitial, Texts{});
    EXPECT_EQ(data.rewarded, (Texts{"x", "admob"}));
}

TEST_F(Mediation, NoSettingCanChangeTheRequestsPath) {
    serve("{}");
    manager().serverURL += "/";
    manager().version = "..";
    // Sent bare, `/` would begin a new segment, `?` the query and `#` the fragment, and `%` would
    // read as an escape. The slash added to the server's address must not be doubled either.
    manager().androidKey = "a/b?c";
    manager().androidSecret = "#100%";
    serve("{}");
    EXPECT_EQ(server.paths(),
              (Texts{"/api/mediation/1/key/hidden%20secret", "/api/mediation/%2E%2E/a%2Fb%3Fc/%23100%25"}));
}

TEST_F(Mediation, AnAnswerThatDoesNotParseBuildsNothingOrAppliesTheHeldOneAgain) {
    // No object at all, an object cut short, brackets nested too deeply, a byte that is not UTF-8,
    // then values of the wrong type. 99999999999 is a number, but too large for a 32-bit `int`.
    const Texts bodies = {"",
                          "null",
                          "[]",
                          "7",
                          admob_only.substr(0, 80),
                          std::string(10'000, '['),
                          R"({"x":)" + std::string(100, '[') + std::string(100, ']') + "}",
                          "{\"version\": \"\xff\"}",
                          R"({"interstitial": "admob"})",
                          R"({"rewarded": ["admob", null]})",
                          R"({"interstitial_timer": "30"})",
                          R"({"interstitial_timer": 99999999999})",
                          R"({"admob": []})",
                          R"({"admob": {"smart_banner": 3}})"};
    for (const std::string& body : bodies) {
        serve(body);
        EXPECT_EQ(count_holding(log(), "Could not convert mediation data!"), 1) << body.substr(0, 40);
        EXPECT_FALSE(AdManager::AdsReady());
    }
    serve(admob_only);
    log();
    // With a good configuration held, the broken answer sets AdMob up once more from that one, and
    // its video is there again.
    serve("{broken");
    EXPECT_EQ(count_holding(log(), "Initializing Admob..."), 1);
    EXPECT_TRUE(AdManager::has_video());
}

TEST_F(Mediation, AFailedRequestChangesNothing) {
    const auto expect_only = [this](std::string_view report) {
        // Read once and kept, since a second `log()` would find nothing.
        const Texts lines = log();
        EXPECT_EQ(count_holding(lines, report), 1) << report;
        EXPECT_EQ(count_holding(lines, "Initializing"), 0) << report;
        EXPECT_TRUE(AdManager::has_video()) << report;
    };
    serve(admob_only);
    log();
    // A status from the server is reported as it is; an answer that is too long or does not come
    // at all is reported as 0.
    serve("{}", 500);
    expect_only("Mediation info recieved: 500");
    // Far more than a configuration takes, which parsing would make a long frame.
    serve(admob_only + std::string(16 << 10, ' '));
    expect_only("Mediation info recieved: 0");
    server.stop();
    serve("{}");
    expect_only("Mediation info recieved: 0");
}

// Steps the engine itself, since the playtest's frames wait for a request.
TEST_F(Mediation, FramesGoOnWhileASilentServerIsWaitedFor) {
    // Leaves the manager without a configuration, so that regaining focus gives it a reason to
    // fetch.
    serve("{}", 500);
    log();
    server.fall_silent();
    manager().GetMediationInfo();
    int frames = 0;
    for (; count_holding(log(), "Mediation info recieved: 0") == 0; ++frames) {
        // At 20 ms or more a frame, this gives up after a minute at the earliest.
        ASSERT_LT(frames, 3000) << "the request never timed out";
        // Focus is lost on even frames and regained on odd ones, all while the one request is
        // under way.
        Input::post_focus(frames % 2 == 1);
        game.engine().step(0.02);
        // As long as the engine's step, so that its time does not run ahead of the real time in
        // which the server is silent.
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    // A fetch that blocked its frame until the timeout would end the loop after a frame or so.
    EXPECT_GT(frames, 5);
    // One request from `serve` and one from `GetMediationInfo`.
    EXPECT_EQ(server.paths().size(), 2u) << "regaining focus must not start a second request";
    EXPECT_FALSE(AdManager::AdsReady());
}

TEST_F(Mediation, TheLogNeverHoldsASecret) {
    // The request's own address, secret included, which the 404 below sends back in its body.
    const std::string address = server.url() + "/api/mediation/1/key/hidden%20secret";
    serve(configuration(R"("admob", "applovin", "hidden secret")", R"("chartboost")"));
    EXPECT_TRUE(AdManager::has_video());
    serve(R"({"error": "nothing at )" + address + "\"}", 404);
    // The string is not closed, so hiding the key cannot depend on the body being valid JSON.
    serve(R"({"applovin": {"sdk_key": "hidden-sdk-key)");
    serve(R"({"applovin": "hidden-sdk-key"})");
    server.stop();
    serve("{}");

    const Texts lines = log();
    EXPECT_EQ(count_holding(lines, R"("sdk_key":"***")"), 1);
    EXPECT_EQ(count_holding(lines, "nothing at ***"), 1);
    // The network's name in the list, the key's secret and the SDK key all hold the word `hidden`,
    // so one search covers the three.
    for (const char* secret : {"hidden", "/api/", "127.0.0.1"})
        EXPECT_EQ(count_holding(lines, secret), 0) << secret;
}

TEST_F(Mediation, EachLogLevelWritesOnlyItsOwnLines) {
    // Runs one full round at the given level: a fetch, a video watched for 5.5 seconds, past the 5
    // that earn the reward, and its close. Returns what that round logged.
    const auto lines_at = [this](LoggingMode level) {
        manager().logging = level;
        log();
        serve(admob_only);
        manager().ShowRewarded();
        game.wait(5.5);
        close_ad();
        return log();
    };
    serve("{}");
    EXPECT_EQ(lines_at(LoggingMode::Disabled), Texts{});
    EXPECT_EQ(lines_at(LoggingMode::Basic),
              (Texts{"Getting mediation data...", "Mediation info recieved: 200", "Showing Rewarded...",
                     "Reward earned!"}));
    // This level writes more than is listed here, so the lines are counted one by one. The two
    // mediation orders form a single entry with a line break.
    const Texts detailed = lines_at(LoggingMode::Detailed);
    for (const char* line :
         {"Interstitial mediation order: admob\nRewarded mediation order: admob", "Showing admob Rewarded...",
          "Admob reward earned: 1000", "Reward earned from admob"}) {
        EXPECT_EQ(std::ranges::count(detailed, line), 1) << line;
    }
}

TEST_F(Mediation, RegainingFocusFetchesOnlyAMissingOrOldConfiguration) {
    // Loses and regains focus at that time of day and returns the number of requests since the
    // test began.
    const auto requests_after_focus_at = [this](const std::string& time) {
        game.set_date("2026-01-01 " + time);
        for (const bool has_focus : {false, true}) {
            game.set_focus(has_focus);
            game.wait(0.1);
        }
        return server.paths().size();
    };
    serve("{}", 500);
    // Prepares the next answer without asking for it; the focus at 12:00:00 does that.
    server.answer(200, admob_only);
    EXPECT_EQ(requests_after_focus_at("12:00:00"), 2u);
    EXPECT_EQ(requests_after_focus_at("12:29:50"), 2u);
    // A clock set back to before the fetch does not make the configuration old. At 12:30:05 it is
    // just over half an hour old, which brings the third request.
    EXPECT_EQ(requests_after_focus_at("09:00:00"), 2u);
    EXPECT_EQ(requests_after_focus_at("12:30:05"), 3u);
}

TEST_F(Mediation, SwitchingOffDropsTheAdsAndTheFetchUnderWay) {
    serve(admob_only);
    // Left under way on purpose: its answer must not even be logged once the ads are off.
    manager().GetMediationInfo();
    AdManager::set_AdsEnabled(false);
    log();
    game.wait(1);
    EXPECT_EQ(log(), Texts{});
    EXPECT_FALSE(manager().CanShowRewarded());

    AdManager::set_AdsEnabled(true);
    // The old configuration is not taken up again; the ads are back after a new fetch.
    EXPECT_FALSE(AdManager::AdsReady());
    EXPECT_TRUE(game.wait_until(AdManager::has_video));
}

TEST_F(Mediation, TheFirstManagerOutlivesTheScenesAndTheirCopies) {
    serve(admob_only);
    const Ref<AdManager> first = AdManager::Instance;
    const int objects = Scenes::object_count();
    load_scene("Bare");
    load_scene("Ads");
    EXPECT_TRUE(first && AdManager::Instance == first);
    // An equal count shows that the loaded scenes left no second manager behind.
    EXPECT_EQ(Scenes::object_count(), objects);
    EXPECT_EQ(server.paths().size(), 1u);
    EXPECT_EQ(count_holding(log(), "Flurry stand-in started"), 1);
}

}  // namespace
