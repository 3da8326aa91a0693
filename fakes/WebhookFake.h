#pragma once
#include <mutex>
#include <string>

#include "fakes/LoopbackServer.h"

namespace fakes {

// The webhook service: JSON documents posted (or put, or deleted with a body) under any path,
// with basic authentication; answers {"status","message"}. A wrong user or password gets 401.
class WebhookFake : public LoopbackServer {
public:
    WebhookFake(std::string user, std::string password);

    // The answer to authorized calls (default 200 {"status":"OK","message":"Recebido"}).
    void SetReply(int status, const std::string& body);
    // Answers for the next authorized calls, one each in order (status, body, delay); the
    // reply of SetReply answers once they are used up.
    void QueueReply(ScriptedReply reply);
    // Authorized documents received, in order.
    std::vector<RecordedRequest> Documents() const;

protected:
    ScriptedReply Answer(const RecordedRequest& request) override;

private:
    std::string user_, password_;
    mutable std::mutex mutex_;
    ScriptedReply reply_;
    std::vector<ScriptedReply> queued_;
    std::vector<RecordedRequest> documents_;
};

}  // namespace fakes
