#pragma once
#include <iosfwd>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/core/Errors.h"

namespace net {

// A transport failure: no connection, time-out, TLS refusal, bad URL. An HTTP status of any
// value is not an error: it comes back in the response.
class HttpError : public core::Exception {
public:
    HttpError(int code, const std::string& message) : core::Exception(message), code_(code) {}
    // The transport's own code (libcurl's), 0 when none.
    int Code() const { return code_; }
    bool TimedOut() const;
    // Nothing accepted the connection (the server is not online).
    bool ConnectionRefused() const;

private:
    int code_;
};

using HeaderList = std::vector<std::pair<std::string, std::string>>;

struct HttpResponse {
    int StatusCode = 0;
    std::string StatusText;  // reason phrase of the status line
    HeaderList Headers;
    std::string Body;
    std::string Header(const std::string& name) const;  // case-insensitive, "" when absent
    bool Ok() const { return StatusCode >= 200 && StatusCode < 300; }
};

struct FormField {
    std::string name;
    std::string value;
};

// One part of a multipart/form-data body: a value, or a file when fileName is set.
struct MultipartPart {
    std::string name;
    std::string value;        // the content (for a file part: its bytes unless filePath is set)
    std::string fileName;     // shown to the server
    std::string filePath;     // read from disk when set
    std::string contentType;  // "" for the default
};

struct OAuth2Token {
    std::string AccessToken;
    std::string TokenType;
    int ExpiresIn = 0;
};

std::string UrlEncode(const std::string& s);  // RFC 3986 unreserved kept, the rest %XX
std::string UrlDecode(const std::string& s);  // '+' is a blank
std::string Base64Encode(const std::string& data);
std::string Base64Decode(const std::string& text);  // raises core::Exception on bad input

// HTTP client over libcurl. TLS certificates are always verified; every call has a time-out.
// Cookies received are kept for the client's later calls.
class HttpClient {
public:
    HttpClient();
    ~HttpClient();
    HttpClient(const HttpClient&) = delete;
    HttpClient& operator=(const HttpClient&) = delete;

    // Whole-call time-out in milliseconds (default 30000; values <= 0 are taken as the default).
    int Timeout() const { return timeoutMs_; }
    void SetTimeout(int ms) { timeoutMs_ = ms > 0 ? ms : 30000; }
    int ConnectTimeout() const { return connectTimeoutMs_; }
    void SetConnectTimeout(int ms) { connectTimeoutMs_ = ms > 0 ? ms : 10000; }

    // Request headers sent with every call (replacing one of the same name).
    void SetHeader(const std::string& name, const std::string& value);
    void RemoveHeader(const std::string& name);
    void ClearHeaders() { headers_.clear(); }
    const HeaderList& Headers() const { return headers_; }
    void SetUserAgent(const std::string& v) { userAgent_ = v; }
    void SetAccept(const std::string& v) { SetHeader("Accept", v); }

    // Basic authentication sent with the first request.
    void SetBasicAuth(const std::string& user, const std::string& password);
    void SetBearerToken(const std::string& token);
    void ClearAuth();

    // An extra certificate authority to trust (a private CA of the installation); the
    // system's authorities stay trusted and verification stays on.
    void SetCaFile(const std::string& path) { caFile_ = path; }

    HttpResponse Request(const std::string& method, const std::string& url, const std::string& body = "",
                         const std::string& contentType = "");
    HttpResponse Get(const std::string& url) { return Request("GET", url); }
    HttpResponse Delete(const std::string& url, const std::string& body = "", const std::string& contentType = "") {
        return Request("DELETE", url, body, contentType);
    }
    HttpResponse Post(const std::string& url, const std::string& body, const std::string& contentType) {
        return Request("POST", url, body, contentType);
    }
    HttpResponse Put(const std::string& url, const std::string& body, const std::string& contentType) {
        return Request("PUT", url, body, contentType);
    }
    HttpResponse Patch(const std::string& url, const std::string& body, const std::string& contentType) {
        return Request("PATCH", url, body, contentType);
    }
    HttpResponse Head(const std::string& url) { return Request("HEAD", url); }
    // application/x-www-form-urlencoded
    HttpResponse PostForm(const std::string& url, const std::vector<FormField>& fields);
    // multipart/form-data
    HttpResponse PostMultipart(const std::string& url, const std::vector<MultipartPart>& parts);
    // GET into a file; the file is written only for a 2xx answer. Returns the response (no body).
    HttpResponse Download(const std::string& url, const std::string& path);

    // OAuth2 client-credentials grant: POST grant_type=client_credentials to the token URL with
    // the client id and secret as basic authentication. Raises core::Exception when the answer
    // is not 2xx or carries no access_token. Does not change this client's own authentication.
    OAuth2Token FetchClientCredentialsToken(const std::string& tokenUrl, const std::string& clientId,
                                            const std::string& clientSecret, const std::string& scope = "");

    // Cookies the client holds, as "name=value" pairs.
    std::vector<std::string> Cookies() const;
    void ClearCookies();

private:
    HttpResponse Perform(const std::string& method, const std::string& url, const std::string& body,
                         const std::string& contentType, std::ostream* file);

    struct Impl;
    std::unique_ptr<Impl> impl_;
    HeaderList headers_;
    std::string userAgent_ = "orvex";
    std::string user_, password_, bearer_;
    std::string caFile_;
    int timeoutMs_ = 30000;
    int connectTimeoutMs_ = 10000;
};

}  // namespace net
