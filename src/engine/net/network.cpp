/*
 * Watches for a running network interface and hands addresses to a program of the desktop. Both
 * jobs share one State held by the engine: is_reachable refreshes its answer at most every two
 * seconds, and open_url checks the address, journals it and, if still allowed, spawns the opener.
 */
#include "engine/net/network.h"

#include <ifaddrs.h>
#include <net/if.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <cctype>
#include <cstring>
#include <thread>

#include "engine/engine_state.h"
#include "engine/platform/journal.h"
#include "engine/platform/log.h"
#include "engine/scene/game_time.h"

namespace Network {
namespace {

State& state() { return engine_state().network; }

bool any_interface_is_up() {
    ifaddrs* interfaces = nullptr;
    if (getifaddrs(&interfaces) != 0) return false;
    bool found = false;
    for (const ifaddrs* entry = interfaces; entry && !found; entry = entry->ifa_next) {
        // An entry may have no address; AF_UNSPEC then keeps it from counting.
        const int family = entry->ifa_addr ? entry->ifa_addr->sa_family : AF_UNSPEC;
        found = (family == AF_INET || family == AF_INET6) && (entry->ifa_flags & IFF_RUNNING) &&
                !(entry->ifa_flags & IFF_LOOPBACK);
    }
    freeifaddrs(interfaces);
    return found;
}

}  // namespace

bool is_reachable() {
    State& look = state();
    if (Time::real_now() >= look.next_look) {
        // An answer found at 10 s serves until 12 s.
        look.next_look = Time::real_now() + 2;
        look.is_reachable = any_interface_is_up();
    }
    return look.is_reachable;
}

void set_opens_urls(bool opens) { state().opens_urls = opens; }

void open_url(const std::string& url) {
    // Anything without a scheme would be an option or a local file to the opener.
    if (url.find("://") == std::string::npos || !std::isalpha(static_cast<unsigned char>(url.front()))) {
        Log::error("Not an address: {}", url);
        return;
    }
    Journal::record(Journal::Topic::urls, url);
    if (!state().opens_urls) return;

    // Mutable copies, since the argument list takes char* rather than const char*.
    std::string program = "xdg-open", address = url;
    const std::array<char*, 3> arguments{program.data(), address.data(), nullptr};
    pid_t child = 0;
    if (const int error =
            posix_spawnp(&child, program.c_str(), nullptr, nullptr, arguments.data(), environ)) {
        Log::error("Cannot open {}: {}: {}", url, program, std::strerror(error));
        return;
    }
    // An ended child stays a zombie until its parent waits for it; a detached thread does so
    // without holding up the caller.
    std::thread([child] { waitpid(child, nullptr, 0); }).detach();
}

}  // namespace Network
