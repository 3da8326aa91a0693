#pragma once
#include <string>

#include <nlohmann/json_fwd.hpp>

// JSON documents are nlohmann's ordered objects, so members keep the order they were added
// in; code that builds or reads them includes <nlohmann/json.hpp> in its .cpp.
namespace net {

using Json = nlohmann::ordered_json;

// Raises core::Exception("JSON inválido: ...") when the text is not JSON.
Json ParseJson(const std::string& text);
bool TryParseJson(const std::string& text, Json& out);
// Compact text, non-ASCII kept as UTF-8.
std::string JsonToString(const Json& value);
// A member as text whatever its JSON type ("" when absent or null; numbers and booleans as
// their JSON text, strings without quotes).
std::string JsonMemberText(const Json& object, const std::string& key);

}  // namespace net
