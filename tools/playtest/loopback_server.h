/*
 * Accepts connections on a thread of its own and handles them one at a time, while the owner sets
 * the answer and reads the requested paths from another thread. The mutex guards what both sides
 * touch, the response and the paths. Until an answer is set, and again after `fall_silent`,
 * requests are kept open without a reply.
 */
#pragma once

#include <arpa/inet.h>
#include <fmt/core.h>
#include <sys/socket.h>
#include <unistd.h>

#include <mutex>
#include <optional>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

/// A real HTTP server on a free loopback port, which gives every request the answer that was set last.
class LoopbackServer {
public:
    LoopbackServer() {
        // The port is left at 0, for which the system picks a free one. `getsockname` then tells
        // which.
        sockaddr_in address{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
        auto* generic = reinterpret_cast<sockaddr*>(&address);
        socklen_t size = sizeof address;
        if (::bind(socket_, generic, size) != 0 || listen(socket_, 16) != 0 ||
            getsockname(socket_, generic, &size) != 0) {
            throw std::runtime_error("No loopback port is free");
        }
        port_ = ntohs(address.sin_port);
        // Started last, when the socket listens and the port is known.
        thread_ = std::thread([this] { serve(); });
    }

    ~LoopbackServer() {
        // Joins the thread first, after which `kept_waiting_` can be read without a lock.
        stop();
        for (const int connection : kept_waiting_) close(connection);
        close(socket_);
    }

    std::string url() const { return fmt::format("http://127.0.0.1:{}", port_); }

    void answer(int status, const std::string& body) {
        const std::lock_guard lock(mutex_);
        response_ = fmt::format("HTTP/1.1 {} Status\r\nContent-Length: {}\r\nConnection: close\r\n\r\n{}",
                                status, body.size(), body);
    }

    /// Takes requests and leaves them waiting.
    void fall_silent() {
        const std::lock_guard lock(mutex_);
        response_.reset();
    }

    /// From now on connections are refused.
    void stop() {
        // Wakes the thread from `accept`, which then fails and ends its loop. A second call, such
        // as the destructor's, finds nothing to join.
        shutdown(socket_, SHUT_RDWR);
        if (thread_.joinable()) thread_.join();
    }

    /// Of all requests so far.
    std::vector<std::string> paths() const {
        const std::lock_guard lock(mutex_);
        return paths_;
    }

private:
    static std::string read_path(int connection) {
        std::string head;
        for (char byte; !head.ends_with("\r\n\r\n") && read(connection, &byte, 1) == 1;) head += byte;
        // "GET /a HTTP/1.1" gives "/a", the part between the first two spaces.
        const std::size_t start = head.find(' ') + 1;
        return head.substr(start, head.find(' ', start) - start);
    }

    std::optional<std::string> respond_to(std::string path) {
        const std::lock_guard lock(mutex_);
        paths_.push_back(std::move(path));
        return response_;
    }

    void serve() {
        for (int connection; (connection = accept(socket_, nullptr, nullptr)) >= 0;) {
            if (const auto response = respond_to(read_path(connection))) {
                // A client that has already hung up must not end the process with SIGPIPE.
                send(connection, response->data(), response->size(), MSG_NOSIGNAL);
                close(connection);
            } else {
                kept_waiting_.push_back(connection);
            }
        }
    }

    int socket_ = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    int port_ = 0;
    mutable std::mutex mutex_;
    std::optional<std::string> response_;
    std::vector<std::string> paths_;
    std::vector<int> kept_waiting_;
    std::thread thread_;
};
