#pragma once
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

// Loopback stand-ins of the outside services, for tests: a server on 127.0.0.1 and a free
// port that records every request and answers from a script.
namespace fakes {

using HeaderList = std::vector<std::pair<std::string, std::string>>;

// One part of a multipart/form-data request.
struct RecordedPart {
    std::string name;
    std::string fileName;
    std::string contentType;
    std::string content;
};

struct RecordedRequest {
    std::string method;
    std::string path;   // without the query
    std::string query;  // raw, without '?'
    HeaderList headers;
    std::string body;                // empty for multipart/form-data: see parts
    std::vector<RecordedPart> parts;  // in the order sent
    std::string Header(const std::string& name) const;  // case-insensitive, "" when absent
    // The user and password of a basic Authorization header, empty when there is none.
    std::pair<std::string, std::string> BasicAuth() const;
};

struct ScriptedReply {
    int status = 200;
    std::string body;
    std::string contentType = "application/json";
    HeaderList headers;
    int delayMs = 0;  // answer late, to provoke client time-outs
};

class LoopbackServer {
public:
    using Handler = std::function<ScriptedReply(const RecordedRequest&)>;

    LoopbackServer();  // plain HTTP
    // HTTPS with the given certificate and key files (PEM).
    LoopbackServer(const std::string& certFile, const std::string& keyFile);
    virtual ~LoopbackServer();
    LoopbackServer(const LoopbackServer&) = delete;
    LoopbackServer& operator=(const LoopbackServer&) = delete;

    // Binds 127.0.0.1 on a free port and serves on a thread until Stop or destruction.
    void Start();
    void Stop();
    int Port() const { return port_; }
    std::string BaseUrl() const;  // "http://127.0.0.1:<port>" or https

    // Replies for one method and path, used in order; the last one keeps answering.
    void Script(const std::string& method, const std::string& path, ScriptedReply reply);
    // Answers what no script covers (default: 404 with an empty body).
    void SetHandler(Handler handler);

    std::vector<RecordedRequest> Requests() const;
    size_t RequestCount() const;
    void ClearRequests();

protected:
    virtual ScriptedReply Answer(const RecordedRequest& request);
    // What Requests() keeps of a request: a stand-in hides the secrets it was sent there.
    virtual RecordedRequest Recorded(const RecordedRequest& request) const { return request; }

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
    int port_ = 0;
    bool https_ = false;
};

// The decoded fields of a form body or a query string ("+" a blank, %XX a byte); the first "="
// splits name and value.
std::map<std::string, std::string> FormFields(const std::string& text);

// A self-signed certificate for 127.0.0.1, made with OpenSSL in a folder.
struct CertificateFiles {
    std::string certFile;
    std::string keyFile;
};
CertificateFiles MakeSelfSignedCertificate(const std::string& folder);

// The text with <, > and & escaped, as the SOAP fakes write a value.
std::string EscapaXml(const std::string& s);

}  // namespace fakes
