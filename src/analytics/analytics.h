#pragma once

#include <string>
#include <string_view>

#include "engine/scene/component.h"
#include "engine/scene/renewal.h"

/// Sends named events to both analytics services. Nothing comes back.
class Analytics {
public:
    static void Log(const std::string& eventName);
    static void Log(const std::string& eventName, const std::string& paramName,
                    const std::string& paramValue);
    /// Carries the name of the last `Log` as "last_event", and does not itself count as the last event.
    static void LogWithLastEvent(const std::string& eventName);

private:
    static inline std::string lastEventName;
    static inline const bool renewed_ = renew_with_each_engine(lastEventName);
};

/// Notes for the developer, which never leave the device.
class analytics_v3 : public Component {
public:
    /// Writes "Name_Data_Data1" to the development log.
    static void log(std::string_view name, std::string_view data = {}, std::string_view data_1 = {});
};

/// Starts Flurry, once in the life of the process.
class FlurryInit : public Component {
public:
    std::string apiKey;

private:
    void on_create() override;

    static inline bool initialized = false;
    static inline const bool renewed_ = renew_with_each_engine(initialized);
};
