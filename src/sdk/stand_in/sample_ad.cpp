/*
 * Plays the part of an ad network with coroutines on one kept host object. `load` and `show` hand
 * a routine to that host and return; the routine works frame by frame and reports through the ad's
 * `Answers`. `is_loaded_` links the two: a load that succeeds sets it and a show uses it up.
 */
#include "sdk/stand_in/sample_ad.h"

#include <fmt/core.h>

#include <array>

#include "engine/platform/journal.h"
#include "engine/scene/game_time.h"
#include "engine/scene/renewal.h"
#include "engine/scene/scenes.h"
#include "sdk/stand_in/placard.h"

namespace Sdk::StandIn {
namespace {

constexpr double video_seconds = 5;

/// Owns the stand-ins' routines, so that a scene change does not end them.
class Host : public Component {};

Ref<Host> live;
const bool renewed = renew_with_each_engine(live);

Host& host() {
    if (!live) live = Scenes::kept_root().add_child("SampleAds").add<Host>();
    return *live;
}

void tell(const std::function<void()>& answer) {
    if (answer) guarded(&host(), answer);
}

}  // namespace

void SampleAd::load() { host().start(answer_load(weak_from_this())); }

// Holds the ad weakly over the wait, whereas `present` shares its ownership until `closed` has
// been told.
Routine SampleAd::answer_load(std::weak_ptr<SampleAd> requested) {
    co_await next_frame();
    if (const std::shared_ptr<SampleAd> ad = requested.lock()) {
        ad->is_loaded_ = !faults.loads_fail;
        tell(ad->is_loaded_ ? ad->answers_.loaded : ad->answers_.failed);
    }
}

void SampleAd::show() {
    // Cleared even if the show then fails, so a second `show` without a new load goes straight to
    // `closed`.
    const bool was_loaded = std::exchange(is_loaded_, false);
    host().start(present(shared_from_this(), was_loaded && !faults.shows_fail));
}

Routine SampleAd::present(std::shared_ptr<SampleAd> ad, bool can_appear) {
    bool owes_reward = ad->kind_ == AdKind::rewarded;
    Ref<Placard> placard;
    if (can_appear) {
        placard = Placard::open(ad->network_.title, owes_reward);
        ad->record_impression();
    }
    const double opened_at = Time::real_now();
    // The body runs once even without a placard, which puts a frame before `closed`.
    do {
        if (placard && owes_reward) {
            const double watched = Time::real_now() - opened_at;
            placard->show_progress(watched, video_seconds);
            // Turns false once 5 seconds are watched, which pays a single time and ends the
            // progress updates.
            owes_reward = watched < video_seconds;
            if (!owes_reward) tell(ad->answers_.earned);
        }
        co_await next_frame();
    } while (placard);
    tell(ad->answers_.closed);
}

void SampleAd::record_impression() const {
    // In the order of `AdKind`, whose value is the index.
    constexpr std::array kinds{"interstitial", "rewarded", "banner"};
    Journal::record(Journal::Topic::ads,
                    fmt::format("{} {}", network_.key, kinds.at(static_cast<std::size_t>(kind_))));
}

}  // namespace Sdk::StandIn
