#pragma once

#include <functional>
#include <memory>
#include <string_view>

#include "engine/scene/renewal.h"
#include "engine/scene/routine.h"

/// What stands behind the headers of sdk/ in place of the vendors' libraries. It contacts nobody. To bind a
/// real SDK, replace the source file of that name in this folder.
namespace Sdk::StandIn {

struct AdNetwork {
    std::string_view key;    ///< As the `Journal` names it.
    std::string_view title;  ///< As the player sees it.
};

enum class AdKind { interstitial, rewarded, banner };

/// Lets a test give every network a bad day.
struct Faults {
    bool loads_fail = false;
    bool shows_fail = false;  ///< The ad closes without having appeared.
};
inline Faults faults;
inline const bool renewed = renew_with_each_engine(faults);

/// One place for an ad of one network. It answers on a later frame, never inside the call.
class SampleAd : public std::enable_shared_from_this<SampleAd> {
public:
    static constexpr int reward = 1000;

    /// Any may be left empty.
    struct Answers {
        std::function<void()> loaded, failed, closed, earned;
    };

    SampleAd(AdNetwork network, AdKind kind, Answers answers)
        : network_(network), kind_(kind), answers_(std::move(answers)) {}

    /// Stays unanswered if the ad is released first.
    void load();
    bool is_loaded() const { return is_loaded_; }
    /// Over the whole screen. It always ends in `closed`, since the game stands still until then.
    void show();
    /// Writes "NETWORK KIND" to the `Journal`.
    void record_impression() const;

private:
    static Routine answer_load(std::weak_ptr<SampleAd> requested);
    static Routine present(std::shared_ptr<SampleAd> ad, bool can_appear);

    AdNetwork network_;
    AdKind kind_;
    Answers answers_;
    bool is_loaded_ = false;
};

}  // namespace Sdk::StandIn
