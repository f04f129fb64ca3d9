#include "engine/net/http.h"

#include <curl/curl.h>
#include <fmt/core.h>

#include <cctype>

#include "engine/engine_state.h"

struct HttpRequest::Transfer {
    static CURLM* multi() {
        std::shared_ptr<void>& handle = engine_state().http.multi;
        if (!handle) handle = {curl_multi_init(), curl_multi_cleanup};
        return handle.get();
    }

    static std::set<Transfer*>& under_way() { return engine_state().http.under_way; }

    static std::size_t receive(char* data, std::size_t size, std::size_t count, void* user) {
        auto& transfer = *static_cast<Transfer*>(user);
        if (transfer.body.size() + size * count > transfer.max_body) return 0;
        transfer.body.append(data, size * count);
        return size * count;
    }

    void finish(CURLcode result) {
        if (result == CURLE_OK) {
            curl_easy_getinfo(easy, CURLINFO_RESPONSE_CODE, &status);
        } else {
            body.clear();
            error = result == CURLE_WRITE_ERROR ? "The answer is too large" : curl_easy_strerror(result);
        }
        release();
    }

    void release() {
        if (under_way().erase(this) == 0) return;
        curl_multi_remove_handle(multi(), easy);
        curl_easy_cleanup(easy);
    }

    CURL* easy = nullptr;
    std::size_t max_body = 0;
    long status = 0;
    std::string body, error;
};

HttpRequest::HttpRequest(const std::string& url, Limits limits) : transfer_(std::make_unique<Transfer>()) {
    CURL* easy = transfer_->easy = curl_easy_init();
    transfer_->max_body = limits.body_bytes;
    curl_easy_setopt(easy, CURLOPT_URL, url.c_str());
    curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(easy, CURLOPT_PATH_AS_IS, 1L);
    curl_easy_setopt(easy, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(easy, CURLOPT_SSL_VERIFYHOST, 2L);
    curl_easy_setopt(easy, CURLOPT_TIMEOUT_MS, static_cast<long>(limits.seconds * 1000));
    curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(easy, CURLOPT_FORBID_REUSE, 1L);
    // Otherwise a time-out waits for a name look-up that hangs.
    curl_easy_setopt(easy, CURLOPT_QUICK_EXIT, 1L);
    curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, &Transfer::receive);
    curl_easy_setopt(easy, CURLOPT_WRITEDATA, transfer_.get());
    curl_easy_setopt(easy, CURLOPT_PRIVATE, transfer_.get());
    curl_multi_add_handle(Transfer::multi(), easy);
    Transfer::under_way().insert(transfer_.get());
}

HttpRequest::~HttpRequest() { transfer_->release(); }

bool HttpRequest::is_done() const { return !Transfer::under_way().contains(transfer_.get()); }
int HttpRequest::status() const { return static_cast<int>(transfer_->status); }
const std::string& HttpRequest::body() const { return transfer_->body; }
const std::string& HttpRequest::error() const { return transfer_->error; }

void HttpRequest::poll_all() {
    if (Transfer::under_way().empty()) return;
    int count = 0;
    curl_multi_perform(Transfer::multi(), &count);
    while (const CURLMsg* message = curl_multi_info_read(Transfer::multi(), &count)) {
        if (message->msg != CURLMSG_DONE) continue;
        Transfer* transfer = nullptr;
        curl_easy_getinfo(message->easy_handle, CURLINFO_PRIVATE, &transfer);
        transfer->finish(message->data.result);
    }
}

void HttpRequest::finish_all() {
    constexpr int longest_nap_ms = 100;
    for (poll_all(); !Transfer::under_way().empty(); poll_all()) {
        curl_multi_poll(Transfer::multi(), nullptr, 0, longest_nap_ms, nullptr);
    }
}

std::string percent_escape(std::string_view word) {
    // Dots are harmless, except in the words "." and "..", which climb the path.
    const bool only_dots = word.find_first_not_of('.') == std::string_view::npos;
    std::string escaped;
    for (const unsigned char c : word) {
        const bool is_plain =
            (c < 128 && std::isalnum(c)) || c == '-' || c == '_' || c == '~' || (c == '.' && !only_dots);
        escaped += is_plain ? std::string(1, static_cast<char>(c)) : fmt::format("%{:02X}", c);
    }
    return escaped;
}
