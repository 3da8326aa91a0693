#include "platform/net/CurlApi.h"

#include <dlfcn.h>

#include <mutex>
#include <string>

#include "platform/core/Errors.h"

namespace net::detail {

const CurlApi& Curl() {
    static CurlApi api;
    static std::string failure;
    static std::once_flag once;
    std::call_once(once, [] {
        void* lib = ::dlopen("libcurl.so.4", RTLD_NOW | RTLD_LOCAL);
        if (!lib) {
            const char* why = ::dlerror();
            failure = why ? why : "libcurl.so.4 not found";
            return;
        }
#define ORVEX_CURL_RESOLVE(f)                                                          \
    api.f = reinterpret_cast<decltype(&::curl_##f)>(::dlsym(lib, "curl_" #f));          \
    if (!api.f && failure.empty()) failure = "libcurl.so.4 has no curl_" #f;
        ORVEX_CURL_FUNCTIONS(ORVEX_CURL_RESOLVE)
#undef ORVEX_CURL_RESOLVE
        if (failure.empty()) api.global_init(CURL_GLOBAL_DEFAULT);
    });
    if (!failure.empty()) throw core::Exception(failure);
    return api;
}

}  // namespace net::detail
