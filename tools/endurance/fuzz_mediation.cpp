/*
 * Parses an answer both as it came and as `loggable` renders it, and throws unless the two agree
 * on whether it can be read, the secrets are masked and the ad settings are equal.
 */
#include <optional>

#include "ad_management/common/mediation_data.h"
#include "endurance/fuzz_targets.h"
#include "endurance/require.h"
#include "engine/storage/data_node.h"

using Velmora::AdManagement::Common::MediationData;

namespace {

// Just a DataError means a refused answer. Anything else thrown goes on to the caller as a
// failure.
std::optional<MediationData> try_parse(std::string_view answer) {
    try {
        return MediationData::parse(answer);
    } catch (const DataError&) {
        return std::nullopt;
    }
}

// An empty secret has nothing to mask.
bool is_masked(const std::string& secret) { return secret.empty() || secret == "***"; }

}  // namespace

void fuzz_mediation(std::span<const std::uint8_t> input) {
    const std::string_view answer(reinterpret_cast<const char*>(input.data()), input.size());
    const auto data = try_parse(answer), logged = try_parse(MediationData::loggable(answer));
    require(data.has_value() == logged.has_value(), "The log and the reader disagree about an answer");
    if (!data) return;
    require(is_masked(logged->applovin.sdk_key) && is_masked(logged->chartboost.app_signature),
            "The log shows a secret");
    require(logged->interstitial == data->interstitial && logged->rewarded == data->rewarded &&
                logged->interstitial_timer == data->interstitial_timer,
            "The log shows another configuration");
}
