#pragma once

#include <optional>
#include <set>
#include <string>

#include "engine/scene/component.h"
#include "engine/scene/renewal.h"
#include "sdk/admob.h"

namespace Velmora::AdManagement {

/// Shows one banner, from the moment the manager has an ad-unit id for it. Once disabled it stays blank for
/// good; a page that comes and goes wants a `PageBanner`.
class AdmobBanner : public Component {
public:
    enum class BannerType { Small, Smart };
    enum class BannerPosition { Bottom, BottomLeft, BottomRight, Center, Top, TopLeft, TopRight };

    BannerType adSize = BannerType::Smart;
    BannerPosition adPosition = BannerPosition::Top;
    bool dontDestroyOnLoad = false;  ///< Then there is only one for each object name.

    static std::optional<Sdk::Admob::AdSize> GetAdSize(BannerType type);
    static Sdk::Admob::AdPosition ConvertPosition(BannerPosition position);

    bool IsPersistent() const { return dontDestroyOnLoad; }
    void Initialize(const std::string& id);
    void RequestBanner();
    void DestroyBanner();
    void OnBannerLoaded();
    void OnBannerFailed(const std::string& message);
    /// It may outlive this component.
    Routine RequestBannerInTime();

private:
    void on_start() override;
    void on_disable() override { leave(); }
    void on_destroy() override { leave(); }
    void on_ads_disabled();
    void leave();

    static inline std::set<std::string> singletonBanners;
    static inline const bool renewed_ = renew_with_each_engine(singletonBanners);

    std::optional<Sdk::Admob::BannerView> banner;
    std::string bannerID;
};

/// Gives its object a new `AdmobBanner` each time it becomes active.
class PageBanner : public Component {
public:
    AdmobBanner::BannerPosition position = AdmobBanner::BannerPosition::Bottom;

private:
    void on_enable() override;

    Ref<AdmobBanner> banner_;
};

}  // namespace Velmora::AdManagement
