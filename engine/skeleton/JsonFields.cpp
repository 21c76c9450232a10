/*
 * Reads typed members of JSON objects for the skeleton readers. The typed readers go through
 * member, which treats an absent or null value as missing and throws on a wrong type; each reader
 * then decides whether missing means a fallback or an error. Errors are JsonFormatError with the
 * caller's `where` in front, so the message points to the object concerned.
 */
#include "engine/skeleton/JsonFields.h"

#include <cmath>
#include <limits>

namespace engine::skeleton::json {

namespace {

const char* typeName(Json::value_t type) {
    switch (type) {
        case Json::value_t::object:
            return "an object";
        case Json::value_t::array:
            return "an array";
        case Json::value_t::string:
            return "a string";
        // Stands for number_float, the one other type the readers here ask for.
        default:
            return "a number";
    }
}

int hexDigit(char c) {
    if (c >= '0' && c <= '9') {
        return c - '0';
    }
    if (c >= 'a' && c <= 'f') {
        return c - 'a' + 10;
    }
    if (c >= 'A' && c <= 'F') {
        return c - 'A' + 10;
    }
    return -1;
}

}  // namespace

std::string quoted(const std::string& name) {
    return "\"" + name + "\"";
}

void expectObject(const Json& value, const std::string& where) {
    if (!value.is_object()) {
        throw JsonFormatError(where + " is not an object");
    }
}

const Json* member(const Json& object, const char* key, Json::value_t type,
                   const std::string& where) {
    auto it = object.find(key);
    if (it == object.end() || it->is_null()) {
        return nullptr;
    }
    // The library stores whole numbers under separate integer types, so number_float is taken to
    // mean any number; otherwise 1 would be refused where 1.0 is accepted.
    bool matches = type == Json::value_t::number_float ? it->is_number() : it->type() == type;
    if (!matches) {
        throw JsonFormatError(where + ": " + quoted(key) + " is not " + typeName(type));
    }
    return &*it;
}

float number(const Json& object, const char* key, float fallback, const std::string& where) {
    const Json* value = member(object, key, Json::value_t::number_float, where);
    if (!value) {
        return fallback;
    }
    double result = value->get<double>();
    // Checked while still a double, because converting a value beyond float's range is undefined.
    if (!std::isfinite(result) || std::fabs(result) > std::numeric_limits<float>::max()) {
        throw JsonFormatError(where + ": " + quoted(key) + " is out of range");
    }
    return static_cast<float>(result);
}

std::string requiredString(const Json& object, const char* key, const std::string& where) {
    const Json* value = member(object, key, Json::value_t::string, where);
    if (!value) {
        throw JsonFormatError(where + ": " + quoted(key) + " is missing");
    }
    return value->get<std::string>();
}

std::string optionalString(const Json& object, const char* key, const std::string& fallback,
                           const std::string& where) {
    const Json* value = member(object, key, Json::value_t::string, where);
    return value ? value->get<std::string>() : fallback;
}

Color4F color(const Json& object, const char* key, const std::string& where) {
    const Json* value = member(object, key, Json::value_t::string, where);
    if (!value) {
        return {};
    }
    const std::string& hex = value->get_ref<const std::string&>();
    float channels[4] = {1, 1, 1, 1};
    // Both lengths are even, so hex[i + 1] below always exists. With six digits alpha keeps its 1:
    // "FF8000" gives 1, 128 / 255 (about 0.5), 0 and 1.
    bool valid = hex.size() == 8 || hex.size() == 6;
    for (size_t i = 0; valid && i < hex.size(); i += 2) {
        int high = hexDigit(hex[i]);
        int low = hexDigit(hex[i + 1]);
        // A bad digit ends the loop, and the channel computed from it is never returned.
        valid = high >= 0 && low >= 0;
        channels[i / 2] = static_cast<float>(high * 16 + low) / 255.0f;
    }
    if (!valid) {
        throw JsonFormatError(where + ": " + quoted(key) + " is not an RRGGBBAA colour");
    }
    return {channels[0], channels[1], channels[2], channels[3]};
}

}  // namespace engine::skeleton::json
