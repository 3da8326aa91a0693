#include <gtest/gtest.h>

#include "fakes/LoopbackServer.h"
#include "fakes/SmtpFake.h"
#include "platform/net/HttpClient.h"

namespace {

TEST(LoopbackServer, ScriptsAnswerInOrderAndTheLastOneStays) {
    fakes::LoopbackServer server;
    server.Script("GET", "/status", {200, "primeiro", "text/plain", {}, 0});
    server.Script("GET", "/status", {503, "segundo", "text/plain", {}, 0});
    server.Start();
    EXPECT_EQ(server.BaseUrl().rfind("http://127.0.0.1:", 0), 0u);
    net::HttpClient http;
    EXPECT_EQ(http.Get(server.BaseUrl() + "/status").Body, "primeiro");
    EXPECT_EQ(http.Get(server.BaseUrl() + "/status").Body, "segundo");
    EXPECT_EQ(http.Get(server.BaseUrl() + "/status").StatusCode, 503);
    EXPECT_EQ(http.Get(server.BaseUrl() + "/unscripted").StatusCode, 404);
    EXPECT_EQ(server.RequestCount(), 4u);
    EXPECT_EQ(server.Requests()[3].path, "/unscripted");
}

TEST(LoopbackServer, TwoServersGetDifferentPorts) {
    fakes::LoopbackServer a, b;
    a.Start();
    b.Start();
    EXPECT_GT(a.Port(), 0);
    EXPECT_NE(a.Port(), b.Port());
}

}  // namespace
