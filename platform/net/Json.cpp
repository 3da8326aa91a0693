#include "platform/net/Json.h"

#include <nlohmann/json.hpp>

#include "platform/core/Errors.h"

namespace net {

Json ParseJson(const std::string& text) {
    try {
        return Json::parse(text);
    } catch (const nlohmann::json::exception& e) {
        throw core::Exception(std::string("JSON inválido: ") + e.what());
    }
}

bool TryParseJson(const std::string& text, Json& out) {
    Json j = Json::parse(text, nullptr, false);
    if (j.is_discarded()) return false;
    out = std::move(j);
    return true;
}

std::string JsonToString(const Json& value) {
    return value.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

std::string JsonMemberText(const Json& object, const std::string& key) {
    if (!object.is_object()) return "";
    auto it = object.find(key);
    if (it == object.end() || it->is_null()) return "";
    if (it->is_string()) return it->get<std::string>();
    return JsonToString(*it);
}

}  // namespace net
