/*
 * Fetches the mediation configuration and rebuilds the networks from it. `GetMediationInfo` starts
 * the `fetch` routine, which hands the answer to `OnMediationInfoRecieved`; once parsed,
 * `apply_configuration` replaces the mediators, resets the interstitial wait, raises `OnAdsReady`
 * and gives the banners their id. `on_focus` repeats the fetch when the configuration has grown
 * old, and `ClearMediationInfo` undoes it all when ads go off.
 */
#include <fmt/format.h>

#include <algorithm>

#include "ad_management/ad_log.h"
#include "ad_management/ad_manager.h"
#include "ad_management/admob_banner.h"
#include "ad_management/admob_mediator.h"
#include "ad_management/applovin_mediator.h"
#include "ad_management/chartboost_mediator.h"
#include "engine/net/http.h"
#include "engine/platform/unicode.h"
#include "engine/storage/data_node.h"

namespace Velmora::AdManagement {
namespace {

constexpr int status_ok = 200;

/// A configuration takes well under a kilobyte. Reading a far larger answer would hold up the frame.
constexpr HttpRequest::Limits answer_limits{.seconds = 10, .body_bytes = std::size_t{16} << 10};

/// Null for a network that the configuration does not list.
template <class Network, class... Ids>
std::shared_ptr<Mediator> make_mediator(const Common::MediationData& data, const Ids&... ids) {
    // Being listed for one kind is enough to build the network; the two flags then tell it which
    // kinds to load.
    const bool has_interstitials = std::ranges::count(data.interstitial, Network::provider) > 0;
    const bool has_rewarded = std::ranges::count(data.rewarded, Network::provider) > 0;
    if (!has_interstitials && !has_rewarded) return nullptr;
    const auto mediator = std::make_shared<Network>();
    // The ids differ by network. For Chartboost the pack is empty, so only the two flags are
    // passed.
    mediator->Initialize(ids..., has_interstitials, has_rewarded);
    return mediator;
}

}  // namespace

std::string AdManager::CreateURL(std::string_view base, std::string_view path) {
    // At most one slash is taken from each side and one is put back: "base/" and "/path" give
    // "base/path", as do "base" and "path".
    if (base.ends_with('/')) base.remove_suffix(1);
    if (path.starts_with('/')) path.remove_prefix(1);
    return fmt::format("{}/{}", base, path);
}

std::string AdManager::request_url() const {
    return CreateURL(serverURL, fmt::format("/api/mediation/{}/{}/{}", percent_escape(version),
                                            percent_escape(androidKey), percent_escape(androidSecret)));
}

std::string AdManager::without_secrets(std::string_view answer) const {
    std::string text(answer);
    // The address goes first, because it holds the secret.
    for (const std::string& secret : {request_url(), percent_escape(androidSecret), androidSecret}) {
        // If the bare secret were replaced first, the address would no longer match and its other
        // parts, the key among them, would stay in the text.
        text = replace_all(text, secret, "***");
    }
    return text;
}

void AdManager::on_focus(bool has_focus) {
    if (!has_focus || !adsEnabled || mediationInfoRoutine.is_running()) return;
    // At 29 minutes nothing happens, at 30 it fetches. Until a configuration has been applied,
    // each return to the game counts as due, because the time stamp starts in the year 2000.
    if (WallClock::now() - lastMediationUpdate >= minUpdateInterval) GetMediationInfo();
}

void AdManager::GetMediationInfo() {
    // Stopping the former routine leaves one fetch at a time, so an older answer cannot replace a
    // newer one.
    mediationInfoRoutine.stop();
    mediationInfoRoutine = start(fetch());
}

Routine AdManager::fetch() {
    AdLog::info("Getting mediation data...");
    {
        const HttpRequest request(request_url(), answer_limits);
        // At least one frame, so that even a malformed address is answered outside the call.
        do co_await next_frame();
        while (!request.is_done());
        if (request.status() == 0) AdLog::detail("The mediation server gave no answer: " + request.error());
        // A failed request is passed on as well, with status 0, so that one method decides what
        // each outcome means.
        OnMediationInfoRecieved(request.status(), request.body());
    }
    co_await next_frame();
}

void AdManager::ClearMediationInfo() {
    // A fetch still under way has to stop too, or its answer could set the configuration again.
    mediationInfoRoutine.stop();
    mediationData.reset();
    drop_mediators();
}

void AdManager::OnMediationInfoRecieved(std::int64_t code, std::string_view body) {
    if (!adsEnabled) return;
    const std::string received = fmt::format("Mediation info recieved: {}", code);
    AdLog::info(received,
                fmt::format("{} - {}", received, without_secrets(Common::MediationData::loggable(body))));
    // Any other code, including 0, leaves the present configuration, its mediators and the time
    // stamp as they were, so a later focus can try again.
    if (code != status_ok) return;
    try {
        mediationData = Common::MediationData::parse(body);
    } catch (const DataError& error) {
        AdLog::info("Could not convert mediation data!",
                    fmt::format("Could not convert mediation data! Error: {}", error.what()));
    }
    if (mediationData) apply_configuration();
}

void AdManager::apply_configuration() {
    const auto order = [this](const std::vector<std::string>& keys) {
        return without_secrets(fmt::format("{}", fmt::join(keys, ", ")));
    };
    AdLog::detail(fmt::format("Interstitial mediation order: {}\nRewarded mediation order: {}",
                              order(mediationData->interstitial), order(mediationData->rewarded)));
    // The old mediators go before the new ones are built, so an ad loaded under the former order
    // cannot be offered under the new one.
    drop_mediators();
    build_mediators();
    interstitialTimeLeft = mediationData->interstitial_timer;
    // With a server timer of 60 and an override of 10, the wait is 10 seconds after a
    // configuration and 60 after an ad.
    if (overrideFirstInterstitialTime) interstitialTimeLeft = firstInterstitialOverrideTime;
    lastMediationUpdate = WallClock::now();
    // Raised once the mediators, the wait and the time stamp are set, so listeners see the new
    // state.
    OnAdsReady();
    if (!mediationData) return;  // A listener switched the ads off.
    for (const Ref<AdmobBanner>& banner : banners) {
        if (banner) banner->Initialize(mediationData->admob.smart_banner);
    }
}

void AdManager::build_mediators() {
    // The order of the calls below does not decide which network shows first; that comes from the
    // server's lists.
    const Common::MediationData& data = *mediationData;
    const auto join = [this](std::shared_ptr<Mediator> mediator) {
        if (mediator) mediators.push_back(std::move(mediator));
    };
    join(make_mediator<AdmobMediator>(data, admob.AppID(), data.admob.interstitial_ad_unit_id,
                                      data.admob.rewarded_video_ad_unit_id));
    join(make_mediator<AppLovinMediator>(data, data.applovin.sdk_key, appLovin.InterstitialZone(),
                                         appLovin.RewardedZone()));
    join(make_mediator<ChartboostMediator>(data));
}

void AdManager::drop_mediators() {
    interstitials.clear();
    rewardedAds.clear();
    // The list is moved out before the loop, so `IsValidMediator` already refuses a mediator that
    // reports from within `retire`.
    for (const auto& mediator : std::exchange(mediators, {})) mediator->retire();
}

}  // namespace Velmora::AdManagement
