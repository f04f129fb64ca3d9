/*
 * Keeps one AdMob banner view for each component. `on_start` registers with the manager, which
 * calls `Initialize` with the ad-unit id; each request builds a new view, a loaded view is shown,
 * and a failed one queues another request. Disabling or destroying the component, or switching ads
 * off, removes the view. `PageBanner` adds a fresh component whenever its page becomes active.
 */
#include "ad_management/admob_banner.h"

#include "ad_management/ad_log.h"
#include "ad_management/ad_manager.h"
#include "engine/scene/scenes.h"

namespace Velmora::AdManagement {
namespace {

using Sdk::Admob::AdPosition;
using Sdk::Admob::AdSize;

// A free function holding a `Ref`, because a member coroutine would keep a bare `this` and use it
// after the wait, when the banner may be gone.
Routine request_later(Ref<AdmobBanner> banner) {
    co_await real_seconds(AdManager::retryInterval);
    if (banner) banner->RequestBanner();
    co_await next_frame();
}

}  // namespace

std::optional<AdSize> AdmobBanner::GetAdSize(BannerType type) {
    switch (type) {
        case BannerType::Small: return AdSize::standard;
        case BannerType::Smart: return AdSize::smart;
        default: return std::nullopt;
    }
}

AdPosition AdmobBanner::ConvertPosition(BannerPosition position) {
    switch (position) {
        case BannerPosition::Bottom: return AdPosition::Bottom;
        case BannerPosition::BottomLeft: return AdPosition::BottomLeft;
        case BannerPosition::BottomRight: return AdPosition::BottomRight;
        case BannerPosition::Center: return AdPosition::Center;
        case BannerPosition::TopLeft: return AdPosition::TopLeft;
        case BannerPosition::TopRight: return AdPosition::TopRight;
        default: return AdPosition::Top;
    }
}

void AdmobBanner::on_start() {
    // The name stands for the object: when a scene loads again, its second copy is destroyed here
    // before it can register.
    if (singletonBanners.contains(object().name())) {
        destroy(object());
        return;
    }
    if (dontDestroyOnLoad) {
        singletonBanners.insert(object().name());
        Scenes::keep_across_loads(object());
    }
    if (!AdManager::Instance) return;
    AdManager::Instance->OnAdsDisabled.add(*this, [this] { on_ads_disabled(); });
    AdManager::Instance->RegisterBanner(*this);
}

// The banner stays registered, so the next configuration after ads return initialises it again.
void AdmobBanner::on_ads_disabled() {
    DestroyBanner();
    bannerID.clear();  // Or a retry that is still waiting would bring the banner back.
}

// If this runs for both disabling and destruction, the second run finds neither a view nor an
// entry and changes nothing.
void AdmobBanner::leave() {
    DestroyBanner();
    if (AdManager::Instance) AdManager::Instance->UnregisterBanner(*this);
}

void AdmobBanner::Initialize(const std::string& id) {
    bannerID = id;
    AdLog::info("Admob banner initialized!");
    RequestBanner();
}

void AdmobBanner::RequestBanner() {
    const auto refuse = [](const std::string& reason) {
        AdLog::error_detail("Trying to load admob banner but the " + reason);
    };
    // A refusal is only logged and queues no retry; the next `Initialize` brings a new request.
    if (!object().is_alive()) return refuse("GameObject is null!");
    if (!is_active()) return refuse("GameObject is disabled!");
    if (bannerID.empty()) return refuse("id is not set!");

    AdLog::detail("Requesting Admob banner...");
    // `Initialize` comes with each configuration, so a view may already be on screen. `emplace`
    // alone would replace it without the call to `hide`.
    DestroyBanner();
    // The view goes before this component does, and its callbacks go with it.
    banner.emplace(bannerID, GetAdSize(adSize), ConvertPosition(adPosition),
                   Sdk::Admob::AdListener{.loaded = [this] { OnBannerLoaded(); },
                                          .failed = [this](const std::string& why) { OnBannerFailed(why); }});
    banner->load({});
}

void AdmobBanner::OnBannerLoaded() {
    AdLog::detail("Showing Admob banner...");
    if (banner) banner->show();
}

void AdmobBanner::OnBannerFailed(const std::string& message) {
    AdLog::error_detail("Admob banner failed to load: " + message);
    // The manager runs the retry, so it goes on when this component is gone; `request_later` then
    // finds the `Ref` empty and does nothing.
    if (AdManager::Instance) AdManager::Instance->QueueCoroutine(RequestBannerInTime());
}

Routine AdmobBanner::RequestBannerInTime() { return request_later(*this); }

void AdmobBanner::DestroyBanner() {
    if (!banner) return;
    banner->hide();
    banner.reset();
    AdLog::detail("Banner destroyed");
}

void PageBanner::on_enable() {
    if (banner_) destroy(*banner_);
    banner_ = object().add<AdmobBanner>();
    // Has to be set before the first request, because the view takes its position when it is
    // built.
    banner_->adPosition = position;
}

}  // namespace Velmora::AdManagement
