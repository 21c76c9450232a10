#pragma once

#include <nlohmann/json.hpp>

#include <stdexcept>
#include <string>

#include "engine/math/Color.h"

namespace engine::skeleton {

// Reading helpers shared by the skeleton file readers. File order matters (draw order,
// animation order), so objects keep it.
using Json = nlohmann::ordered_json;

// A skeleton file that parses as JSON but does not follow FORMAT.md.
class JsonFormatError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// `where` names the object in error messages, e.g. bone "arm".
namespace json {

// The member, or null when absent (or null); throws when it has another type.
const Json* member(const Json& object, const char* key, Json::value_t type,
                   const std::string& where);
// A finite number, or `fallback` when absent.
float number(const Json& object, const char* key, float fallback, const std::string& where);
std::string requiredString(const Json& object, const char* key, const std::string& where);
// `fallback` when absent or null.
std::string optionalString(const Json& object, const char* key, const std::string& fallback,
                           const std::string& where);
// "RRGGBBAA" or "RRGGBB" in hex; white when absent.
Color4F color(const Json& object, const char* key, const std::string& where);
// The value must be an object.
void expectObject(const Json& value, const std::string& where);
std::string quoted(const std::string& name);

}  // namespace json

}  // namespace engine::skeleton
