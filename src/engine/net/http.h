#pragma once

#include <memory>
#include <set>
#include <string>
#include <string_view>

/// One HTTP GET that never blocks a frame; the engine's loop moves it along. Only http and https are
/// spoken, certificates are checked, and dropping the request cancels it.
class HttpRequest {
    struct Transfer;

public:
    /// The requests under way, and the library's handle that moves them along. One for each engine.
    struct State {
        /// Made with the first request, so that a game without any never starts the library.
        std::shared_ptr<void> multi;
        std::set<Transfer*> under_way;
    };

    struct Limits {
        double seconds = 10;
        std::size_t body_bytes = std::size_t{1} << 20;
    };

    explicit HttpRequest(const std::string& url) : HttpRequest(url, Limits{}) {}
    HttpRequest(const std::string& url, Limits limits);
    HttpRequest(const HttpRequest&) = delete;
    HttpRequest& operator=(const HttpRequest&) = delete;
    ~HttpRequest();

    bool is_done() const;
    /// 0 when no whole answer came: refused, timed out, too large.
    int status() const;
    const std::string& body() const;
    /// Why the status is 0. It never holds the address, which may be secret.
    const std::string& error() const;

    /// For the engine's loop.
    static void poll_all();
    /// Blocks until no request is under way, for tools whose clock is simulated.
    static void finish_all();

private:
    std::unique_ptr<Transfer> transfer_;
};

/// Escapes whatever is needed for the result to be one word of a path.
std::string percent_escape(std::string_view word);
