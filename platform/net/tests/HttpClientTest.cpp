#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "fakes/LoopbackServer.h"
#include "fakes/TempDir.h"
#include "fakes/WebhookFake.h"
#include "platform/net/HttpClient.h"

namespace {

using fakes::ScriptedReply;
using net::HttpClient;

class HttpAgainstFake : public ::testing::Test {
protected:
    void SetUp() override {
        server.SetHandler([](const fakes::RecordedRequest& r) {
            ScriptedReply reply;
            reply.body = "echo:" + r.method + ":" + r.body;
            reply.contentType = "text/plain";
            return reply;
        });
        server.Start();
    }
    fakes::LoopbackServer server;
    HttpClient http;
};

TEST_F(HttpAgainstFake, EveryVerbArrivesWithItsBodyAndContentType) {
    struct Case {
        std::string method;
        std::string body;
    };
    for (const Case& c : std::vector<Case>{{"GET", ""}, {"POST", "{\"a\":1}"}, {"PUT", "{\"b\":2}"},
                                           {"DELETE", "{\"c\":3}"}, {"PATCH", "{\"d\":4}"}}) {
        server.ClearRequests();
        net::HttpResponse r = http.Request(c.method, server.BaseUrl() + "/api/doc?id=7", c.body,
                                           c.body.empty() ? "" : "application/json");
        EXPECT_EQ(r.StatusCode, 200) << c.method;
        EXPECT_EQ(r.Body, "echo:" + c.method + ":" + c.body);
        EXPECT_EQ(r.Header("content-type"), "text/plain");
        auto reqs = server.Requests();
        ASSERT_EQ(reqs.size(), 1u);
        EXPECT_EQ(reqs[0].method, c.method);
        EXPECT_EQ(reqs[0].path, "/api/doc");
        EXPECT_EQ(reqs[0].query, "id=7");
        EXPECT_EQ(reqs[0].body, c.body);
        if (!c.body.empty()) {
            EXPECT_EQ(reqs[0].Header("Content-Type"), "application/json");
        }
    }
    net::HttpResponse head = http.Head(server.BaseUrl() + "/x");
    EXPECT_EQ(head.StatusCode, 200);
    EXPECT_TRUE(head.Body.empty());
}

TEST_F(HttpAgainstFake, BasicAuthBearerAndCustomHeadersAreSent) {
    http.SetBasicAuth("integrador", "s3cr:et");
    http.SetHeader("Content-Encoding", "UTF-8");
    http.SetAccept("text/html");
    http.SetUserAgent("Mozilla/3.0 (compatible; Indy Library)");
    http.Post(server.BaseUrl() + "/w", "{}", "application/json");
    auto r = server.Requests().back();
    EXPECT_EQ(r.Header("Authorization"), "Basic " + net::Base64Encode("integrador:s3cr:et"));
    EXPECT_EQ(r.BasicAuth(), std::make_pair(std::string("integrador"), std::string("s3cr:et")));
    EXPECT_EQ(r.Header("Content-Encoding"), "UTF-8");
    EXPECT_EQ(r.Header("Accept"), "text/html");
    EXPECT_EQ(r.Header("User-Agent"), "Mozilla/3.0 (compatible; Indy Library)");

    http.SetBearerToken("tok123");
    http.Get(server.BaseUrl() + "/w");
    EXPECT_EQ(server.Requests().back().Header("Authorization"), "Bearer tok123");
    http.ClearAuth();
    http.Get(server.BaseUrl() + "/w");
    EXPECT_EQ(server.Requests().back().Header("Authorization"), "");
}

TEST_F(HttpAgainstFake, ErrorStatusesComeBackAsResponses) {
    server.Script("POST", "/forbidden", ScriptedReply{403, "", "text/plain", {}, 0});
    server.Script("POST", "/fail", ScriptedReply{500, "{\"status\":\"Erro\"}", "application/json", {}, 0});
    EXPECT_EQ(http.Post(server.BaseUrl() + "/forbidden", "{}", "application/json").StatusCode, 403);
    net::HttpResponse r = http.Post(server.BaseUrl() + "/fail", "{}", "application/json");
    EXPECT_EQ(r.StatusCode, 500);
    EXPECT_FALSE(r.Ok());
    EXPECT_EQ(r.Body, "{\"status\":\"Erro\"}");
}

TEST_F(HttpAgainstFake, TimeoutEndsTheCallEarly) {
    server.Script("GET", "/slow", ScriptedReply{200, "late", "text/plain", {}, 3000});
    http.SetTimeout(200);
    auto t0 = std::chrono::steady_clock::now();
    try {
        http.Get(server.BaseUrl() + "/slow");
        FAIL() << "no time-out";
    } catch (const net::HttpError& e) {
        EXPECT_TRUE(e.TimedOut()) << e.what();
        EXPECT_FALSE(e.ConnectionRefused());
    }
    EXPECT_LT(std::chrono::steady_clock::now() - t0, std::chrono::milliseconds(2000));
}

TEST_F(HttpAgainstFake, RefusedConnectionIsATransportError) {
    int port = server.Port();
    server.Stop();
    try {
        http.Get("http://127.0.0.1:" + std::to_string(port) + "/");
        FAIL() << "connected to a stopped server";
    } catch (const net::HttpError& e) {
        EXPECT_FALSE(e.TimedOut());
        EXPECT_TRUE(e.ConnectionRefused()) << e.what();
    }
}

TEST_F(HttpAgainstFake, FormAndMultipartBodies) {
    http.PostForm(server.BaseUrl() + "/form", {{"grant_type", "client_credentials"}, {"nome", "São Paulo & cia"}});
    auto r = server.Requests().back();
    EXPECT_EQ(r.Header("Content-Type"), "application/x-www-form-urlencoded");
    EXPECT_EQ(r.body, "grant_type=client_credentials&nome=S%C3%A3o%20Paulo%20%26%20cia");

    http.PostMultipart(server.BaseUrl() + "/upload",
                       {{"arquivo", "%PDF-1.4 bytes", "boleto.pdf", "", "application/pdf"}, {"tipo", "boleto", "", "", ""}});
    r = server.Requests().back();
    EXPECT_EQ(r.Header("Content-Type").rfind("multipart/form-data; boundary=", 0), 0u);
    ASSERT_EQ(r.parts.size(), 2u);
    EXPECT_EQ(r.parts[0].name, "arquivo");
    EXPECT_EQ(r.parts[0].fileName, "boleto.pdf");
    EXPECT_EQ(r.parts[0].contentType, "application/pdf");
    EXPECT_EQ(r.parts[0].content, "%PDF-1.4 bytes");
    EXPECT_EQ(r.parts[1].name, "tipo");
    EXPECT_EQ(r.parts[1].fileName, "");
    EXPECT_EQ(r.parts[1].content, "boleto");
}

TEST_F(HttpAgainstFake, CookiesReceivedAreSentBack) {
    server.Script("GET", "/login", ScriptedReply{200, "ok", "text/plain", {{"Set-Cookie", "SESSAO=abc123; Path=/"}}, 0});
    http.Get(server.BaseUrl() + "/login");
    http.Get(server.BaseUrl() + "/dados");
    EXPECT_EQ(server.Requests().back().Header("Cookie"), "SESSAO=abc123");
    EXPECT_EQ(http.Cookies(), std::vector<std::string>{"SESSAO=abc123"});
    http.ClearCookies();
    http.Get(server.BaseUrl() + "/dados");
    EXPECT_EQ(server.Requests().back().Header("Cookie"), "");
}

TEST_F(HttpAgainstFake, DownloadWritesTheFileOnlyForSuccess) {
    std::string dir = std::filesystem::temp_directory_path() / ("orvex-dl-" + std::to_string(server.Port()));
    std::filesystem::create_directories(dir);
    server.Script("GET", "/doc.pdf", ScriptedReply{200, "%PDF-conteudo", "application/pdf", {}, 0});
    server.Script("GET", "/missing.pdf", ScriptedReply{404, "not found", "text/plain", {}, 0});
    EXPECT_EQ(http.Download(server.BaseUrl() + "/doc.pdf", dir + "/doc.pdf").StatusCode, 200);
    std::ifstream f(dir + "/doc.pdf", std::ios::binary);
    std::stringstream ss;
    ss << f.rdbuf();
    EXPECT_EQ(ss.str(), "%PDF-conteudo");
    EXPECT_EQ(http.Download(server.BaseUrl() + "/missing.pdf", dir + "/missing.pdf").StatusCode, 404);
    EXPECT_FALSE(std::filesystem::exists(dir + "/missing.pdf"));
    EXPECT_FALSE(std::filesystem::exists(dir + "/missing.pdf.part"));
    std::filesystem::remove_all(dir);
}

TEST_F(HttpAgainstFake, OAuth2ClientCredentials) {
    server.SetHandler([](const fakes::RecordedRequest& r) {
        ScriptedReply reply;
        if (r.path == "/oauth/token" && r.BasicAuth().first == "cliente" && r.BasicAuth().second == "segredo" &&
            r.body.find("grant_type=client_credentials") != std::string::npos) {
            reply.body = R"({"access_token":"abc.def","token_type":"Bearer","expires_in":1200})";
        } else {
            reply.status = 401;
            reply.body = R"({"error":"invalid_client"})";
        }
        return reply;
    });
    http.SetBasicAuth("outro", "x");
    net::OAuth2Token t = http.FetchClientCredentialsToken(server.BaseUrl() + "/oauth/token", "cliente", "segredo");
    EXPECT_EQ(t.AccessToken, "abc.def");
    EXPECT_EQ(t.TokenType, "Bearer");
    EXPECT_EQ(t.ExpiresIn, 1200);
    EXPECT_THROW(http.FetchClientCredentialsToken(server.BaseUrl() + "/oauth/token", "cliente", "errado"),
                 core::Exception);
    // The client's own authentication is untouched by the token call.
    http.Get(server.BaseUrl() + "/other");
    EXPECT_EQ(server.Requests().back().BasicAuth().first, "outro");
}

TEST(HttpTls, SelfSignedCertificateIsRefusedUnlessTrusted) {
    fakes::TempDir dir("orvex-tls");
    fakes::CertificateFiles cert = fakes::MakeSelfSignedCertificate(dir.Path());
    fakes::LoopbackServer server(cert.certFile, cert.keyFile);
    server.Script("GET", "/", ScriptedReply{200, "secure", "text/plain", {}, 0});
    server.Start();
    ASSERT_EQ(server.BaseUrl().rfind("https://", 0), 0u);

    HttpClient http;
    http.SetTimeout(5000);
    EXPECT_THROW(http.Get(server.BaseUrl() + "/"), net::HttpError);
    EXPECT_EQ(server.RequestCount(), 0u);  // nothing reached the handler

    // The same server is accepted once its certificate is a trusted authority: the refusal
    // above was the verification, not a broken server.
    http.SetCaFile(cert.certFile);
    EXPECT_EQ(http.Get(server.BaseUrl() + "/").Body, "secure");
    server.Stop();
}

TEST(HttpWebhookFake, AnswersStatusAndMessageBehindBasicAuth) {
    fakes::WebhookFake hook("tervalia", "senha");
    hook.Start();
    HttpClient http;
    http.SetBasicAuth("tervalia", "senha");
    net::HttpResponse ok = http.Post(hook.BaseUrl() + "/webhooks/ordem", R"({"documento":"OrdemCompraAnimais"})",
                                     "application/json");
    EXPECT_EQ(ok.StatusCode, 200);
    EXPECT_EQ(ok.Body, R"({"status":"OK","message":"Recebido"})");
    ASSERT_EQ(hook.Documents().size(), 1u);
    EXPECT_EQ(hook.Documents()[0].path, "/webhooks/ordem");

    hook.SetReply(422, R"({"status":"Erro","mensagem":"Pecuarista sem cadastro"})");
    EXPECT_EQ(http.Put(hook.BaseUrl() + "/x", "{}", "application/json").StatusCode, 422);

    http.SetBasicAuth("tervalia", "errada");
    EXPECT_EQ(http.Post(hook.BaseUrl() + "/x", "{}", "application/json").StatusCode, 401);
    http.SetBasicAuth("tervalia", "senha");
    EXPECT_EQ(http.Post(hook.BaseUrl() + "/x", "{nope", "application/json").StatusCode, 400);
    EXPECT_EQ(hook.Documents().size(), 2u);  // refused calls are not documents
}

TEST(UrlAndBase64, RoundTrips) {
    struct Case {
        std::string plain, url;
    };
    for (const Case& c : std::vector<Case>{{"abc-_.~", "abc-_.~"}, {"a b", "a%20b"}, {"ç/é?&=", "%C3%A7%2F%C3%A9%3F%26%3D"}}) {
        EXPECT_EQ(net::UrlEncode(c.plain), c.url);
        EXPECT_EQ(net::UrlDecode(c.url), c.plain);
    }
    EXPECT_EQ(net::UrlDecode("a+b"), "a b");
    for (const std::string& s : {std::string(""), std::string("f"), std::string("fo"), std::string("foo"),
                                 std::string("\x00\xff\x10", 3)})
        EXPECT_EQ(net::Base64Decode(net::Base64Encode(s)), s);
    EXPECT_EQ(net::Base64Encode("user:pass"), "dXNlcjpwYXNz");
    EXPECT_THROW(net::Base64Decode("ab$c"), core::Exception);
}

}  // namespace
