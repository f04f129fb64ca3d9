#pragma once

#include <map>
#include <string>

// Neither service answers, and no call waits for one.

namespace Sdk::Firebase {

void log_event(const std::string& name);
void log_event(const std::string& name, const std::string& parameter, const std::string& value);

}  // namespace Sdk::Firebase

namespace Sdk::Flurry {

void start(const std::string& api_key, bool logging);
void log_event(const std::string& name);
void log_event(const std::string& name, const std::map<std::string, std::string>& parameters);

}  // namespace Sdk::Flurry
