#include "engine/net/http.h"

#include <curl/curl.h>
#include <dlfcn.h>
#include <fmt/core.h>

#include <cctype>
#include <stdexcept>

#include "engine/engine_state.h"

namespace {

/// The opened transfer library, or why it cannot be opened.
void* open_library() {
    void* library = dlopen("libcurl.so.4", RTLD_NOW | RTLD_LOCAL);
    if (!library) throw std::runtime_error(fmt::format("The network library is missing: {}", dlerror()));
    return library;
}

template <class Function>
Function find(void* library, const char* name) {
    auto* function = reinterpret_cast<Function>(dlsym(library, name));
    if (!function) throw std::runtime_error(fmt::format("The network library lacks {}", name));
    return function;
}

/// The transfer library, loaded with the first request rather than with the game. It brings a score of
/// libraries for its protocols and certificates, which take about 5 MB and a part of every start, and most
/// games never ask anything of the network.
struct Curl {
    /// Loaded once for the process, and kept: the library's own globals outlive any one engine.
    static const Curl& library() {
        static const Curl loaded(open_library());
        return loaded;
    }

    explicit Curl(void* library) : handle(library) {}

    void* const handle;  ///< First, since the functions are looked up in it.
    // Each is looked up as it is declared, so that none can be left unfound.
#define GRITWHEEL_CURL(name) decltype(&curl_##name) name = find<decltype(&curl_##name)>(handle, "curl_" #name)
    GRITWHEEL_CURL(easy_init);
    GRITWHEEL_CURL(easy_setopt);
    GRITWHEEL_CURL(easy_getinfo);
    GRITWHEEL_CURL(easy_strerror);
    GRITWHEEL_CURL(easy_cleanup);
    GRITWHEEL_CURL(multi_init);
    GRITWHEEL_CURL(multi_cleanup);
    GRITWHEEL_CURL(multi_add_handle);
    GRITWHEEL_CURL(multi_remove_handle);
    GRITWHEEL_CURL(multi_perform);
    GRITWHEEL_CURL(multi_info_read);
    GRITWHEEL_CURL(multi_poll);
#undef GRITWHEEL_CURL
};

}  // namespace

struct HttpRequest::Transfer {
    static CURLM* multi() {
        std::shared_ptr<void>& handle = engine_state().http.multi;
        if (!handle) handle = {Curl::library().multi_init(), Curl::library().multi_cleanup};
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
        const Curl& curl = Curl::library();
        if (result == CURLE_OK) {
            curl.easy_getinfo(easy, CURLINFO_RESPONSE_CODE, &status);
        } else {
            body.clear();
            error = result == CURLE_WRITE_ERROR ? "The answer is too large" : curl.easy_strerror(result);
        }
        release();
    }

    void release() {
        if (under_way().erase(this) == 0) return;
        const Curl& curl = Curl::library();
        curl.multi_remove_handle(multi(), easy);
        curl.easy_cleanup(easy);
    }

    CURL* easy = nullptr;
    std::size_t max_body = 0;
    long status = 0;
    std::string body, error;
};

HttpRequest::HttpRequest(const std::string& url, Limits limits) : transfer_(std::make_unique<Transfer>()) {
    const Curl* library = nullptr;
    try {
        library = &Curl::library();
    } catch (const std::runtime_error& failure) {
        transfer_->error = failure.what();
        return;
    }
    const Curl& curl = *library;
    CURL* easy = transfer_->easy = curl.easy_init();
    transfer_->max_body = limits.body_bytes;
    curl.easy_setopt(easy, CURLOPT_URL, url.c_str());
    curl.easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
    curl.easy_setopt(easy, CURLOPT_PATH_AS_IS, 1L);
    curl.easy_setopt(easy, CURLOPT_SSL_VERIFYPEER, 1L);
    curl.easy_setopt(easy, CURLOPT_SSL_VERIFYHOST, 2L);
    curl.easy_setopt(easy, CURLOPT_TIMEOUT_MS, static_cast<long>(limits.seconds * 1000));
    curl.easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
    curl.easy_setopt(easy, CURLOPT_FORBID_REUSE, 1L);
    // Otherwise a time-out waits for a name look-up that hangs.
    curl.easy_setopt(easy, CURLOPT_QUICK_EXIT, 1L);
    curl.easy_setopt(easy, CURLOPT_WRITEFUNCTION, &Transfer::receive);
    curl.easy_setopt(easy, CURLOPT_WRITEDATA, transfer_.get());
    curl.easy_setopt(easy, CURLOPT_PRIVATE, transfer_.get());
    curl.multi_add_handle(Transfer::multi(), easy);
    Transfer::under_way().insert(transfer_.get());
}

HttpRequest::~HttpRequest() { transfer_->release(); }

bool HttpRequest::is_done() const { return !Transfer::under_way().contains(transfer_.get()); }
int HttpRequest::status() const { return static_cast<int>(transfer_->status); }
const std::string& HttpRequest::body() const { return transfer_->body; }
const std::string& HttpRequest::error() const { return transfer_->error; }

void HttpRequest::poll_all() {
    if (Transfer::under_way().empty()) return;
    const Curl& curl = Curl::library();
    int count = 0;
    curl.multi_perform(Transfer::multi(), &count);
    while (const CURLMsg* message = curl.multi_info_read(Transfer::multi(), &count)) {
        if (message->msg != CURLMSG_DONE) continue;
        Transfer* transfer = nullptr;
        curl.easy_getinfo(message->easy_handle, CURLINFO_PRIVATE, &transfer);
        transfer->finish(message->data.result);
    }
}

void HttpRequest::finish_all() {
    constexpr int longest_nap_ms = 100;
    for (poll_all(); !Transfer::under_way().empty(); poll_all()) {
        Curl::library().multi_poll(Transfer::multi(), nullptr, 0, longest_nap_ms, nullptr);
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
