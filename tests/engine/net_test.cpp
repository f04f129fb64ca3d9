/*
 * Checks which servers HttpRequest will take an answer from, using servers on this machine. One
 * test tries other protocols against a loopback server that records the paths asked for. The other
 * runs a small Python server with a certificate made for the occasion. In both, a refusal shows as
 * status 0, an empty body and an error text that names the reason.
 */
#include "engine/net/http.h"

#include <gmock/gmock.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <memory>

#include "engine/engine_state.h"
#include "playtest/loopback_server.h"
#include "playtest/scratch_directory.h"

using testing::HasSubstr;

namespace {

// An address comes from a server's answer, so it must not reach the player's files or other services.
TEST(Http, SpeaksOnlyHttpAndHttps) {
    const EngineState engine;  // Which moves the requests along.
    LoopbackServer server;
    server.answer(200, "fine");
    // Keeps the colon, as in ":8080", so that it can follow a host directly.
    const std::string port = server.url().substr(server.url().rfind(':'));
    for (const std::string& url : {std::string("file:///etc/hostname"), "ftp://127.0.0.1" + port + "/",
                                   "gopher://127.0.0.1" + port + "/", "dict://127.0.0.1" + port + "/"}) {
        const HttpRequest request(url);
        HttpRequest::finish_all();
        EXPECT_EQ(request.status(), 0) << url;
        EXPECT_THAT(request.error(), HasSubstr("protocol")) << url;
        EXPECT_EQ(request.body(), "") << url;
    }
    // Three of the addresses lead to this live server, so a request that got through would have
    // left a path here.
    EXPECT_THAT(server.paths(), testing::IsEmpty());

    // The same server answers over plain HTTP, so the refusals above were due to the protocol.
    const HttpRequest plain(server.url() + "/a");
    HttpRequest::finish_all();
    EXPECT_EQ(std::pair(plain.status(), plain.body()), std::pair(200, std::string("fine")));
}

// A server whose certificate nobody vouches for, made up on the spot, serves one connection.
constexpr const char* unvouched_server = R"(
import socket, ssl, sys
context = ssl.SSLContext(ssl.PROTOCOL_TLS_SERVER)
context.load_cert_chain(sys.argv[1], sys.argv[2])
listener = socket.create_server(("127.0.0.1", 0))
listener.settimeout(20)
print(listener.getsockname()[1], flush=True)
try:
    connection, _ = listener.accept()
    with context.wrap_socket(connection, server_side=True) as secured:
        secured.recv(4096)
        secured.sendall(b"HTTP/1.1 200 OK\r\nContent-Length: 4\r\nConnection: close\r\n\r\nfine")
except (OSError, ssl.SSLError):
    pass
)";

TEST(Http, RefusesACertificateThatNobodyVouchesFor) {
    const EngineState engine;
    const ScratchDirectory scratch;
    const std::string key = scratch.path() + "/key.pem", certificate = scratch.path() + "/certificate.pem";
    // The certificate names the very address that is asked for and is valid for a day, which
    // leaves the unknown issuer as the reason to refuse it.
    const std::string make_certificate =
        "timeout 60 openssl req -x509 -newkey rsa:2048 -nodes -days 1 -subj /CN=127.0.0.1 "
        "-addext subjectAltName=IP:127.0.0.1 -keyout " +
        key + " -out " + certificate + " 2>/dev/null";
    ASSERT_EQ(std::system(make_certificate.c_str()), 0);
    std::ofstream(scratch.path() + "/server.py") << unvouched_server;

    const std::string serve =
        "timeout 60 python3 " + scratch.path() + "/server.py " + certificate + " " + key;
    // Declared after the scratch directory, so pclose waits for the server to end before the
    // directory with its files goes.
    const std::unique_ptr<FILE, int (*)(FILE*)> server(popen(serve.c_str(), "r"), pclose);
    ASSERT_TRUE(server);
    int port = 0;
    // Blocks until the server prints its port, which it does only once it is listening, so the
    // request cannot come too early.
    ASSERT_EQ(std::fscanf(server.get(), "%d", &port), 1);

    const HttpRequest request("https://127.0.0.1:" + std::to_string(port) + "/");
    HttpRequest::finish_all();
    EXPECT_EQ(request.status(), 0);
    EXPECT_EQ(request.body(), "");
    EXPECT_THAT(request.error(), HasSubstr("certificate"));
}

}  // namespace
