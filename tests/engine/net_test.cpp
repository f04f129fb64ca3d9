#include "engine/net/http.h"

#include <gmock/gmock.h>

#include "playtest/loopback_server.h"

using testing::HasSubstr;

namespace {

// An address comes from a server's answer, so it must not reach the player's files or other services.
TEST(Http, SpeaksOnlyHttpAndHttps) {
    LoopbackServer server;
    server.answer(200, "fine");
    const std::string port = server.url().substr(server.url().rfind(':'));
    for (const std::string& url : {std::string("file:///etc/hostname"), "ftp://127.0.0.1" + port + "/",
                                   "gopher://127.0.0.1" + port + "/", "dict://127.0.0.1" + port + "/"}) {
        const HttpRequest request(url);
        HttpRequest::finish_all();
        EXPECT_EQ(request.status(), 0) << url;
        EXPECT_THAT(request.error(), HasSubstr("protocol")) << url;
        EXPECT_EQ(request.body(), "") << url;
    }
    EXPECT_THAT(server.paths(), testing::IsEmpty());

    const HttpRequest plain(server.url() + "/a");
    HttpRequest::finish_all();
    EXPECT_EQ(std::pair(plain.status(), plain.body()), std::pair(200, std::string("fine")));
}

}  // namespace
