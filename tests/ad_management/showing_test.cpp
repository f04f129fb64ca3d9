#include <climits>
#include <cmath>

#include "ad_management/admob_mediator.h"
#include "ad_management/applovin_events.h"
#include "engine/audio/audio_source.h"
#include "engine/scene/game_time.h"
#include "sdk/chartboost.h"
#include "sdk/stand_in/sample_ad.h"
#include "support/ads.h"
#include "support/decimal_comma.h"

namespace {

using Sdk::StandIn::faults;
using Velmora::AdManagement::AdmobMediator;
using Velmora::AdManagement::AppLovinEvents;
using Ads = AdsTest;

bool is_game_held() { return Time::scale() == 0 && Audio::is_paused(); }
// Not the opposite of `is_game_held`: a game with its time running and its sound still paused
// fails both.
bool is_game_running() { return Time::scale() == 1 && !Audio::is_paused(); }

TEST_F(Ads, InterstitialsKeepTheServersOrderAndTheirDistanceInRealTime) {
    // Waits, offers an interstitial and returns the ads that appeared. The further 0.1 seconds let
    // the ad open, and they add to the time waited.
    const auto shown_after = [this](double seconds) {
        game.wait(seconds);
        AdManager::offer_interstitial();
        game.wait(0.1);
        return shown();
    };
    // `adcolony` comes first, yet the first ad is AppLovin's: a name without an ad to offer is
    // passed over.
    serve(configuration(R"("adcolony", "applovin", "admob", "applovin")", R"("admob")"));
    // Game time stands still from here, so the distances below can pass in real time alone.
    Time::set_scale(0);
    // Nothing after 9.1 seconds, an ad at about 10.1: the first one is due ten seconds after the
    // start.
    EXPECT_EQ(shown_after(9), Texts{});
    EXPECT_EQ(shown_after(1), Texts{"applovin interstitial"});

    game.wait(40);  // With the ad on screen, which does not count.
    // Set before the close, after which AppLovin loads again. That load fails, so the next turn
    // falls to AdMob, whose ad was loaded earlier. It is due thirty seconds after the close.
    faults.loads_fail = true;
    close_ad();
    EXPECT_EQ(shown_after(29), Texts{});
    EXPECT_EQ(shown_after(1), Texts{"admob interstitial"});
    EXPECT_GT(count_holding(game.errors(), "AppLovin interstitial failed to load!"), 0);
}

TEST_F(Ads, AVideoRestartsTheWaitForAnInterstitial) {
    serve(configuration(R"("admob")", R"("chartboost")"));
    game.wait(10);
    ASSERT_TRUE(manager().CanShowInterstitial());
    manager().ShowRewarded();
    close_ad();
    // Had the video not restarted the wait, the interstitial that was ready before it would still
    // be allowed now.
    game.wait(29);
    EXPECT_FALSE(manager().CanShowInterstitial());
}

TEST_F(Ads, TheGameStaysHeldUntilTheOnlyAdOnScreenHasClosed) {
    serve(configuration("", R"("admob", "chartboost")"));
    manager().ShowRewarded();
    // Ignored while the first ad is up: `shown()` lists a single one below, and loading a scene
    // does not release the game either.
    manager().ShowRewarded();
    load_scene("Bare");
    EXPECT_EQ(shown(), Texts{"admob rewarded"});
    EXPECT_TRUE(is_game_held() && manager().IsShowingShroud());

    game.tap("close_ad");
    ASSERT_TRUE(game.wait_until([] { return !manager().IsShowingAd(); }));
    // Opens as soon as the first ad counts as closed, so that a release still to come from that
    // close would fall into the half second below.
    manager().ShowRewarded();
    game.wait(0.5);
    EXPECT_TRUE(is_game_held()) << "the last close must not release the game behind the next ad";

    close_ad();
    EXPECT_TRUE(is_game_running() && !manager().IsShowingShroud());
}

TEST_F(Ads, HoldingTimeAndSoundCanBeSwitchedOff) {
    serve(configuration("", R"("admob")"));
    manager().pauseWhenShowingAd = manager().muteWhenShowingAd = false;
    manager().ShowRewarded();
    EXPECT_TRUE(is_game_running());
    // Stands for a pause from elsewhere while the ad is up. As the manager did not hold the time,
    // its close must not set the scale back to 1.
    Time::set_scale(0);
    close_ad();
    EXPECT_EQ(Time::scale(), 0);
}

TEST_F(Ads, AnAdThatTheNetworkNoLongerHasIsGivenUpWithoutHoldingTheGame) {
    serve(configuration("", R"("chartboost")"));
    faults.loads_fail = true;
    // A new load, which fails, takes away the video that the manager still counts on.
    Sdk::Chartboost::cache_rewarded_video(Sdk::Chartboost::default_location);
    game.wait(0.1);
    manager().ShowRewarded();
    EXPECT_EQ(count_holding(log(), "Trying to show Chartboost rewarded, but it's not loaded!"), 1);
    EXPECT_TRUE(is_game_running());
    EXPECT_FALSE(AdManager::has_video());
}

TEST_F(Ads, AdmobNeedsItsIds) {
    serve(R"({"rewarded": ["admob"]})");
    // Longer than the five seconds between retries, so the single error shows that a missing id is
    // not tried again.
    game.wait(6);
    EXPECT_EQ(game.errors(), Texts{"Trying to load Admob rewarded, but the id is not set!"});
    manager().admob.androidAppID.clear();
    serve(configuration("", R"("admob")"));
    EXPECT_EQ(game.errors(), Texts{"Trying to initialize Admob but the appID is not set!"});
    EXPECT_FALSE(AdManager::has_video());
}

TEST_F(Ads, RewardsAreWholeNeverNegativeAndStopAtTheLargestInt) {
    struct Case {
        std::vector<double> amounts;
        std::vector<int> paid;
    };
    serve("{}");
    const auto mediator = std::make_shared<AdmobMediator>();
    // Amounts are cut to whole numbers before they are added: 2.9 and 3.5 pay 2 + 3 = 5, not 6.
    // All that is earned before the next frame comes as one payment, and zero is paid too.
    for (const auto& [amounts, expected] : {Case{{2.9, 3.5}, {5}},
                                            {{0}, {0}},
                                            {{1e300}, {INT_MAX}},
                                            {{2e9, 2e9}, {INT_MAX}},
                                            {{-1, -0.5, NAN, INFINITY}, {}}}) {
        for (const double amount : amounts) mediator->OnRewardEarned(amount);
        game.frame();
        EXPECT_EQ(std::exchange(paid, {}), expected) << amounts.front();
    }
    // One for each amount of the last row. The -0.5 is refused as well, although cutting it would
    // give 0.
    EXPECT_EQ(game.errors(), Texts(4, "Admob reward failed: the amount is negative or not finite"));
}

TEST_F(Ads, AppLovinPaysOnlyAWellFormedAmountWhateverTheLocale) {
    // A parser that follows this locale would stop at the dot of `12.75` and accept `12,75`; the
    // rows below ask for the opposite.
    const DecimalComma comma;
    serve(configuration("", R"("applovin")"));
    manager().logging = LoggingMode::Basic;
    // `rest` is what follows the event's name; the amount stands after the first bar.
    const auto paid_for = [this](const std::string& rest) {
        AppLovinEvents::instance->onAppLovinEventReceived("REWARDAPPROVEDINFO" + rest);
        game.frame();
        return std::exchange(paid, {});
    };
    EXPECT_EQ(paid_for("|25|Coins"), std::vector{25});
    EXPECT_EQ(paid_for("|12.75"), std::vector{12});
    EXPECT_EQ(paid_for("|1e12|Coins"), std::vector{INT_MAX});
    // `1e12` above fits a double and is cut to the largest int, while `1e999` is too large for the
    // double itself and is refused.
    for (const char* rest : {"", "|", "||5", "|12,75", "|5 coins", "|-5", "|nan", "|inf", "|1e999"}) {
        EXPECT_TRUE(paid_for(rest).empty()) << rest;
        EXPECT_EQ(game.errors(), Texts{"Something went wrong with AppLovin reward!"}) << rest;
    }
}

TEST_F(Ads, AnAppLovinMessageRaisesTheFirstEventThatItNames) {
    serve("{}");
    auto& events = Scenes::root().add_child("listener").add<AppLovinEvents>();
    Texts raised;
    const auto note = [&raised](const std::string& name) {
        return [&raised, name] { raised.push_back(name); };
    };
    events.OnInterstitialLoaded.add(note("interstitial loaded"));
    events.OnInterstitialClosed.add(note("interstitial closed"));
    events.OnInterstitialFailed.add(note("interstitial failed"));
    events.OnRewardedLoaded.add(note("rewarded loaded"));
    events.OnRewardedFailed.add(note("rewarded failed"));
    events.OnRewardedClosed.add(note("rewarded closed"));
    events.OnRewardEarned.add(
        [&raised](double amount) { raised.push_back(fmt::format("earned {}", amount)); });
    struct Case {
        const char* message;
        Texts expected;
    };
    // The first in the order of checking, not in the text: `HIDDENREWARDED` comes first in the
    // second message, but `LOADEDINTER` is what counts. Names are found anywhere in the message,
    // in capitals alone, and one message raises at most one event.
    for (const auto& [message, expected] :
         {Case{"LOADEDINTER", {"interstitial loaded"}},
          {"HIDDENREWARDED then LOADEDINTER", {"interstitial loaded"}},
          {"LOADINTERFAILED HIDDENINTER", {"interstitial closed"}},
          {"x-LOADINTERFAILED-x", {"interstitial failed"}},
          {"LOADEDREWARDED", {"rewarded loaded"}},
          {"LOADREWARDEDFAILED", {"rewarded failed"}},
          {"REWARDAPPROVEDINFO|3|Coins HIDDENREWARDED", {"rewarded closed"}},
          {"REWARDAPPROVEDINFO|2.5|Coins", {"earned 2.5"}},
          {"DISPLAYEDINTER", {}},
          {"loadedinter", {}}}) {
        events.onAppLovinEventReceived(message);
        EXPECT_EQ(std::exchange(raised, {}), expected) << message;
    }
    manager().logging = LoggingMode::Disabled;
    log();
    // Has no amount, so it would log an error at the levels that log.
    events.onAppLovinEventReceived("REWARDAPPROVEDINFO");
    EXPECT_EQ(log(), Texts{});
}

TEST_F(Ads, DroppedMediatorsGiveUpTheirSubscriptionsOnceTheirAdHasClosed) {
    const std::string both = configuration(R"("applovin")", R"("chartboost")");
    serve(both);
    manager().ShowRewarded();
    serve(both);
    serve(both);
    EXPECT_EQ(AppLovinEvents::instance->OnRewardEarned.size(), 1);
    // The mediator whose video is on screen and the newest one. The one in between had no ad open
    // and has already given up its subscription.
    EXPECT_EQ(Sdk::Chartboost::rewarded_video_completed.size(), 2);
    close_ad();
    EXPECT_EQ(Sdk::Chartboost::rewarded_video_completed.size(), 1);
}

/// What must hold for each of the networks.
class Network : public AdsTest, public testing::WithParamInterface<std::string> {
protected:
    void configure() { serve(configuration(listed, listed)); }

    // In quotes, as an entry for the JSON lists that `configuration` takes.
    const std::string listed = '"' + GetParam() + '"';
};

// Names the tests after their network instead of a number.
INSTANTIATE_TEST_SUITE_P(Ads, Network, testing::Values("admob", "applovin", "chartboost"),
                         [](const auto& network) { return network.param; });

TEST_P(Network, AVideoPaysOnlyWhenWatchedToItsEnd) {
    configure();
    for (const double seconds : {4.7, 5.2}) {
        EXPECT_TRUE(paid.empty());
        manager().ShowRewarded();
        EXPECT_FALSE(AdManager::has_video());
        game.wait(seconds);
        EXPECT_TRUE(is_game_held());
        close_ad();
        EXPECT_TRUE(is_game_running());
    }
    EXPECT_EQ(paid, std::vector{1000});
    EXPECT_EQ(shown(), Texts(2, GetParam() + " rewarded"));
}

TEST_P(Network, AVideoPaysOnceWhateverBecomesOfTheConfiguration) {
    // Nothing, a new configuration that replaces the mediator, or the ads switched off, each while
    // the video is playing.
    const std::function<void()> meanwhile[] = {[] {}, [this] { configure(); },
                                               [] { AdManager::set_AdsEnabled(false); }};
    configure();
    for (const auto& happen : meanwhile) {
        configure();
        manager().ShowRewarded();
        happen();
        game.wait(6);
        close_ad();
        EXPECT_EQ(std::exchange(paid, {}), std::vector{1000});
        EXPECT_TRUE(is_game_running());
        // After the close there is a new video to watch, except in the last case, which left the
        // ads off.
        EXPECT_EQ(AdManager::has_video(), AdManager::AdsEnabled());
    }
}

TEST_P(Network, LoadsOnlyTheListedKindAndAgainAfterEachClose) {
    serve(configuration(listed, ""));
    for (int round = 0; round < 2; ++round) {
        // Past the thirty seconds between interstitials. The second round can show an ad only if
        // the first close started a new load.
        game.wait(31);
        AdManager::offer_interstitial();
        close_ad();
    }
    EXPECT_EQ(shown(), Texts(2, GetParam() + " interstitial"));
    EXPECT_FALSE(AdManager::has_video());
}

TEST_P(Network, FailedLoadsAreRetriedEveryFiveSecondsUntilTheMediatorIsDropped) {
    faults.loads_fail = true;
    configure();
    // Drops the mediator of the first call. If its retries went on, the counts below would be
    // four.
    configure();
    Time::set_scale(0);
    log();
    // Takes in the retries at 5 and 10 seconds, hence two failures of each kind. The scale of zero
    // does not stop them.
    game.wait(10.5);
    const Texts failures = game.errors();
    EXPECT_EQ(count_holding(failures, "interstitial failed to load"), 2);
    EXPECT_EQ(count_holding(failures, "rewarded failed to load"), 2);
    EXPECT_FALSE(AdManager::has_video());

    faults.loads_fail = false;
    // Reaches 15.5 seconds, just past the next retry.
    game.wait(5);
    EXPECT_TRUE(AdManager::has_video() && manager().CanShowInterstitial());
}

TEST_P(Network, AFailedShowLetsTheGameGoOn) {
    configure();
    faults.shows_fail = true;
    manager().ShowRewarded();
    EXPECT_TRUE(manager().IsShowingAd()) << "the close must not come inside the call";
    // Time enough for the close on a later frame and for the load that follows it.
    game.wait(6);
    EXPECT_TRUE(is_game_running() && AdManager::has_video());
    EXPECT_TRUE(paid.empty() && shown().empty());
}

}  // namespace
