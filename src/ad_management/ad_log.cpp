/*
 * Picks one of two wordings by the live manager's logging level and passes it to the engine's log;
 * an empty pick writes nothing.
 */
#include "ad_management/ad_log.h"

#include "ad_management/ad_manager.h"
#include "engine/platform/log.h"

namespace Velmora::AdManagement::AdLog {
namespace {

// With `info({}, line)`, Basic yields the empty text and so no output, while Detailed yields the
// line.
std::string_view choose(std::string_view basic, std::string_view detailed) {
    const LoggingMode level = AdManager::Instance ? AdManager::Instance->Logging() : LoggingMode::Disabled;
    if (level == LoggingMode::Disabled) return {};
    return level == LoggingMode::Basic ? basic : detailed;
}

}  // namespace

void info(std::string_view basic, std::string_view detailed) {
    if (const std::string_view line = choose(basic, detailed); !line.empty()) Log::info(line);
}

void error(std::string_view basic, std::string_view detailed) {
    if (const std::string_view line = choose(basic, detailed); !line.empty()) Log::error(line);
}

}  // namespace Velmora::AdManagement::AdLog
