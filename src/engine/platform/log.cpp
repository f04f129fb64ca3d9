/*
 * Sends each line to standard error through a single spdlog logger and records it in the journal,
 * with errors under a topic of their own.
 */
#include "engine/platform/log.h"

#include <spdlog/logger.h>
#include <spdlog/sinks/stdout_sinks.h>

#include "engine/platform/journal.h"

namespace {

spdlog::logger& logger() {
    // Built at the first call, and only once even if several threads log at the same time.
    static spdlog::logger instance = [] {
        spdlog::logger made("", std::make_shared<spdlog::sinks::stderr_sink_st>());
        made.set_pattern("%T.%e %l: %v");
        return made;
    }();
    return instance;
}

}  // namespace

void Log::info(std::string_view line) {
    logger().log(spdlog::level::info, line);
    Journal::record(Journal::Topic::log, line);
}

void Log::error(std::string_view line) {
    logger().log(spdlog::level::err, line);
    Journal::record(Journal::Topic::errors, line);
}

// Only the logger is silenced: plain lines still reach the journal.
void Log::set_quiet(bool quiet) { logger().set_level(quiet ? spdlog::level::err : spdlog::level::info); }
