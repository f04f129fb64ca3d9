#pragma once

#include <string_view>

/// The library's log, at the level of the live manager. Without a manager it writes nothing.
namespace Velmora::AdManagement::AdLog {

// Each writes the line of the current level, unless that one is empty.
void info(std::string_view basic, std::string_view detailed);
void error(std::string_view basic, std::string_view detailed);

/// At both levels.
inline void info(std::string_view line) { info(line, line); }
// At `Detailed` only.
inline void detail(std::string_view line) { info({}, line); }
inline void error_detail(std::string_view line) { error({}, line); }

}  // namespace Velmora::AdManagement::AdLog
