/*
 * Turns the mediation server's JSON into a MediationData, and into a text that the log may show.
 * Both ways go through parse_record and read, so the log quotes only an answer that parse would
 * accept. Missing keys give empty or zero values; other faults raise a DataError, which parse lets
 * through and loggable catches.
 */
#include "ad_management/common/mediation_data.h"

#include "engine/storage/data_node.h"

namespace Velmora::AdManagement::Common {
namespace {

std::string text(const DataNode& record, std::string_view field) { return record[field].text_or(""); }

std::vector<std::string> texts(const DataNode& list) {
    std::vector<std::string> found;
    // A missing list gives no items. The order is kept, because it is the order of priority.
    for (const DataNode& item : list.items_or_none()) found.push_back(item.text());
    return found;
}

DataNode parse_record(std::string_view json) {
    DataNode root = DataNode::parse(json, "mediation answer");
    // Without this check, an answer that is no record could pass for a configuration in which each
    // key happens to be missing.
    if (!root) root.fail("must be a record");
    return root;
}

MediationData read(const DataNode& root) {
    const DataNode chartboost = root["chartboost"], applovin = root["applovin"];
    const DataNode admob = root["admob"], adcolony = root["adcolony"];
    MediationData data;
    data.version = text(root, "version");
    data.chartboost.app_id = text(chartboost, "app_id");
    data.chartboost.app_signature = text(chartboost, "app_signature");
    data.applovin.app_bundle_id_or_package_name = text(applovin, "app_bundle_id_or_package_name");
    data.applovin.sdk_key = text(applovin, "sdk_key");
    data.admob.interstitial_ad_unit_id = text(admob, "interstitial_ad_unit_id");
    data.admob.rewarded_video_ad_unit_id = text(admob, "rewarded_video_ad_unit_id");
    data.admob.smart_banner = text(admob, "smart_banner");
    data.adcolony.app_id = text(adcolony, "app_id");
    data.adcolony.interstitial_video_zone_id = text(adcolony, "interstitial_video_zone_id");
    data.adcolony.rewarded_video_zone_id = text(adcolony, "rewarded_video_zone_id");
    data.interstitial_timer = root["interstitial_timer"].integer_or(0);
    data.interstitial = texts(root["interstitial"]);
    data.rewarded = texts(root["rewarded"]);
    return data;
}

}  // namespace

MediationData MediationData::parse(std::string_view json) { return read(parse_record(json)); }

std::string MediationData::loggable(std::string_view json) {
    try {
        const DataNode root = parse_record(json);
        // The result is dropped: the call is made for the DataError that it may throw.
        read(root);  // In an answer of another shape, the keys could be anywhere.
        return root.dump({"sdk_key", "app_signature"});
    } catch (const DataError&) {
        // Only the length is told, so 512 bytes of something else become "(512 bytes that are no
        // configuration)".
        return "(" + std::to_string(json.size()) + " bytes that are no configuration)";
    }
}

}  // namespace Velmora::AdManagement::Common
