#include "platform/net/CurlApi.h"

#include <mutex>
#include <string>

#include "platform/core/Errors.h"
#include "platform/core/LibraryLoad.h"

namespace net::detail {

const CurlApi& Curl() {
    static CurlApi api;
    static std::string failure;
    static std::once_flag once;
    std::call_once(once, [] {
#define ORVEX_CURL_SLOT(f) {"curl_" #f, reinterpret_cast<void**>(&api.f)},
        failure = core::LoadLibrarySymbols("libcurl.so.4", {ORVEX_CURL_FUNCTIONS(ORVEX_CURL_SLOT)});
#undef ORVEX_CURL_SLOT
        if (failure.empty()) api.global_init(CURL_GLOBAL_DEFAULT);
    });
    if (!failure.empty()) throw core::Exception(failure);
    return api;
}

}  // namespace net::detail
