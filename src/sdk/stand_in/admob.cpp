/*
 * Implements the AdMob interface on top of `SampleAd`. The listener given to an ad is rewired into
 * the sample's answers when the ad is constructed, and load and show calls are then passed to that
 * sample. Banners differ: the sample tracks their loading, while the strip on screen is opened and
 * destroyed here.
 */
#include "sdk/admob.h"

#include <array>

#include "engine/ui/layout.h"
#include "sdk/stand_in/placard.h"
#include "sdk/stand_in/sample_ad.h"

namespace Sdk::Admob {
namespace {

using StandIn::AdKind;
using StandIn::SampleAd;

constexpr StandIn::AdNetwork network{"admob", "AdMob"};

std::shared_ptr<SampleAd> make_ad(AdKind kind, AdListener listener) {
    SampleAd::Answers answers{.loaded = std::move(listener.loaded), .closed = std::move(listener.closed)};
    // Bound only when the caller set a callback. Binding an empty function would give an answer
    // that looks set and throws when called.
    if (listener.failed) answers.failed = std::bind_front(std::move(listener.failed), "No fill");
    if (listener.earned) answers.earned = std::bind_front(std::move(listener.earned), SampleAd::reward);
    return std::make_shared<SampleAd>(network, kind, std::move(answers));
}

Vec2 anchor_of(AdPosition position) {
    // Indexed by the enum's value, so the order must be that of `AdPosition`: `BottomRight` is 5
    // and picks the sixth entry. A value beyond the list makes `at` throw.
    constexpr std::array anchors{anchor::top,       anchor::bottom,      anchor::top_left,
                                 anchor::top_right, anchor::bottom_left, anchor::bottom_right,
                                 anchor::center};
    return anchors.at(static_cast<std::size_t>(position));
}

}  // namespace

void initialize(const std::string& /*app_id*/) {}

struct FullScreenAd::Native {
    std::shared_ptr<SampleAd> ad;
};

FullScreenAd::FullScreenAd(Format format, const std::string& /*unit_id*/, AdListener listener)
    : native_(new Native{make_ad(format == Format::rewarded ? AdKind::rewarded : AdKind::interstitial,
                                 std::move(listener))}) {}

// Defined here because `unique_ptr` needs the complete `Native` to delete it, and the header only
// declares that type.
FullScreenAd::~FullScreenAd() = default;

void FullScreenAd::load(const AdRequest& /*request*/) { native_->ad->load(); }
bool FullScreenAd::is_loaded() const { return native_->ad->is_loaded(); }
void FullScreenAd::show() { native_->ad->show(); }

struct BannerView::Native {
    std::shared_ptr<SampleAd> ad;
    bool is_full_width;
    Vec2 anchor_point;
    // Set while the banner is on screen; `show` and `hide` both decide by it.
    Ref<Object> strip;
};

BannerView::BannerView(const std::string& /*unit_id*/, std::optional<AdSize> size, AdPosition position,
                       AdListener listener)
    : native_(new Native{make_ad(AdKind::banner, std::move(listener)), size == AdSize::smart,
                         anchor_of(position)}) {}

// The strip does not belong to this object, so it would stay on screen if it were not destroyed
// here.
BannerView::~BannerView() { hide(); }

void BannerView::load(const AdRequest& /*request*/) { native_->ad->load(); }

void BannerView::show() {
    // A call before the load has finished is dropped, not remembered: show again once `loaded`
    // arrives. A second call while the strip is up opens no other and records no further
    // impression.
    if (native_->strip || !native_->ad->is_loaded()) return;
    native_->strip = StandIn::open_banner_strip(network.title, native_->anchor_point, native_->is_full_width);
    native_->ad->record_impression();
}

void BannerView::hide() {
    if (native_->strip) destroy(*native_->strip);
}

}  // namespace Sdk::Admob
