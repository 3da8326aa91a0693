// libcurl, loaded the first time something is sent: a program that never calls a service maps
// neither it nor the TLS, HTTP/2, SSH, LDAP and Kerberos libraries it brings.
#pragma once

#include <curl/curl.h>

namespace net::detail {

#define ORVEX_CURL_FUNCTIONS(X)                                                                              \
    X(easy_cleanup) X(easy_getinfo) X(easy_init) X(easy_perform) X(easy_setopt) X(easy_strerror) X(global_init) \
    X(share_cleanup) X(share_init) X(share_setopt) X(slist_append) X(slist_free_all)

struct CurlApi {
#define ORVEX_CURL_MEMBER(f) decltype(&::curl_##f) f = nullptr;
    ORVEX_CURL_FUNCTIONS(ORVEX_CURL_MEMBER)
#undef ORVEX_CURL_MEMBER
};

// The library's calls, curl_global_init already made; core::Exception naming the library when it
// cannot be loaded.
const CurlApi& Curl();

}  // namespace net::detail
