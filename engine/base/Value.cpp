/*
 * Stores one of several types in a variant and converts between them on request. getType() is the
 * variant's index, so the alternatives must stay in the order of the Type enum. Containers are
 * owned through unique_ptr, which is why copying, moving and comparing are written out by hand:
 * whenever the type is VECTOR or MAP, the accessors dereference the pointer unchecked, so it must
 * not be null. Conversions that make no sense yield false, 0 or an empty result instead of
 * failing.
 */
#include "engine/base/Value.h"

#include <charconv>
#include <cmath>
#include <limits>
#include <type_traits>

namespace engine {
namespace {

// The result points into the caller's text, so that text must outlive it.
std::string_view trimmed(std::string_view s) {
    const auto blank = [](char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; };
    while (!s.empty() && blank(s.front())) {
        s.remove_prefix(1);
    }
    while (!s.empty() && blank(s.back())) {
        s.remove_suffix(1);
    }
    return s;
}

double parseDouble(const std::string& s) {
    std::string_view t = trimmed(s);
    // std::from_chars does not accept a leading plus sign.
    if (!t.empty() && t.front() == '+') {
        t.remove_prefix(1);
    }
    double v = 0.0;
    // Parsing ignores the locale and stops at the first character that does not fit, so "12px"
    // gives 12. Without any number, or with one out of range such as "1e999", ec is set and the
    // result is 0.
    const auto result = std::from_chars(t.data(), t.data() + t.size(), v);
    return result.ec == std::errc() ? v : 0.0;
}

// Casting NaN or an out-of-range double to int is undefined behaviour, so those cases are settled
// before the cast: 3e9 gives 2147483647.
int saturatingInt(double v) {
    if (std::isnan(v)) {
        return 0;
    }
    if (v >= static_cast<double>(std::numeric_limits<int>::max())) {
        return std::numeric_limits<int>::max();
    }
    if (v <= static_cast<double>(std::numeric_limits<int>::min())) {
        return std::numeric_limits<int>::min();
    }
    return static_cast<int>(v);
}

// Kept generic so that a float is printed as a float: 0.1f gives "0.1", while widened to double it
// would give "0.10000000149011612".
template <class T>
std::string shortest(T v) {
    char buffer[64];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, v);
    return std::string(buffer, result.ptr);
}

}  // namespace

const Value Value::Null;

Value::Value() = default;
Value::Value(bool v) : data_(v) {}
Value::Value(int v) : data_(v) {}
Value::Value(float v) : data_(v) {}
Value::Value(double v) : data_(v) {}
// Building a std::string from a null pointer is undefined, so null becomes the empty string.
Value::Value(const char* v) : data_(std::string(v ? v : "")) {}
Value::Value(std::string v) : data_(std::move(v)) {}
Value::Value(ValueVector v) : data_(std::make_unique<ValueVector>(std::move(v))) {}
Value::Value(ValueMap v) : data_(std::make_unique<ValueMap>(std::move(v))) {}

// Copies deeply: cloning a container copies its elements through this same constructor, so nested
// containers are never shared between two values.
Value::Value(const Value& other) {
    std::visit(
        [this](const auto& v) {
            using T = std::decay_t<decltype(v)>;
            if constexpr (std::is_same_v<T, std::unique_ptr<ValueVector>>) {
                data_ = std::make_unique<ValueVector>(*v);
            } else if constexpr (std::is_same_v<T, std::unique_ptr<ValueMap>>) {
                data_ = std::make_unique<ValueMap>(*v);
            } else {
                data_ = v;
            }
        },
        other.data_);
}

Value::Value(Value&& other) noexcept : data_(std::move(other.data_)) {
    // A moved-from variant keeps its old alternative, here possibly a null pointer under type
    // VECTOR or MAP. Resetting it makes the source a plain null value.
    other.data_ = {};
}

Value& Value::operator=(const Value& other) {
    if (this != &other) {
        // The copy is complete before the old content goes, so a value can be assigned from an
        // element of its own container, and a failed allocation leaves it unchanged.
        Value copy(other);
        data_ = std::move(copy.data_);
    }
    return *this;
}

Value& Value::operator=(Value&& other) noexcept {
    if (this != &other) {
        data_ = std::move(other.data_);
        other.data_ = {};
    }
    return *this;
}

Value::~Value() = default;

bool Value::operator==(const Value& other) const {
    // No conversion takes place here: an INTEGER 1 and a DOUBLE 1.0 are unequal.
    if (data_.index() != other.data_.index()) {
        return false;
    }
    // The variant's own comparison would compare container pointers by address, so containers are
    // compared by content.
    switch (getType()) {
        case Type::VECTOR:
            return asValueVector() == other.asValueVector();
        case Type::MAP:
            return asValueMap() == other.asValueMap();
        default:
            return data_ == other.data_;
    }
}

bool Value::asBool() const {
    switch (getType()) {
        case Type::BOOLEAN:
            return std::get<bool>(data_);
        case Type::INTEGER:
            return std::get<int>(data_) != 0;
        case Type::FLOAT:
            return std::get<float>(data_) != 0.0f;
        case Type::DOUBLE:
            return std::get<double>(data_) != 0.0;
        case Type::STRING: {
            // Only these exact spellings are false once blanks are trimmed: " 0 " is false, but
            // "0.0" and "False" are true.
            const std::string_view s = trimmed(std::get<std::string>(data_));
            return !(s.empty() || s == "0" || s == "false");
        }
        default:
            return false;
    }
}

int Value::asInt() const {
    switch (getType()) {
        case Type::BOOLEAN:
            return std::get<bool>(data_) ? 1 : 0;
        case Type::INTEGER:
            return std::get<int>(data_);
        case Type::FLOAT:
            return saturatingInt(std::get<float>(data_));
        case Type::DOUBLE:
            return saturatingInt(std::get<double>(data_));
        case Type::STRING:
            // The text goes through double, so "-2.9" gives -2 and "99999999999" saturates to
            // 2147483647.
            return saturatingInt(std::trunc(parseDouble(std::get<std::string>(data_))));
        default:
            return 0;
    }
}

float Value::asFloat() const {
    return getType() == Type::FLOAT ? std::get<float>(data_) : static_cast<float>(asDouble());
}

double Value::asDouble() const {
    switch (getType()) {
        case Type::BOOLEAN:
            return std::get<bool>(data_) ? 1.0 : 0.0;
        case Type::INTEGER:
            return std::get<int>(data_);
        case Type::FLOAT:
            return std::get<float>(data_);
        case Type::DOUBLE:
            return std::get<double>(data_);
        case Type::STRING:
            return parseDouble(std::get<std::string>(data_));
        default:
            return 0.0;
    }
}

std::string Value::asString() const {
    switch (getType()) {
        case Type::BOOLEAN:
            return std::get<bool>(data_) ? "true" : "false";
        case Type::INTEGER:
            return std::to_string(std::get<int>(data_));
        case Type::FLOAT:
            return shortest(std::get<float>(data_));
        case Type::DOUBLE:
            return shortest(std::get<double>(data_));
        case Type::STRING:
            return std::get<std::string>(data_);
        default:
            return {};
    }
}

const ValueVector& Value::asValueVector() const {
    // Static, so the returned reference stays valid after the call; all values of other types
    // share it.
    static const ValueVector empty;
    return getType() == Type::VECTOR ? *std::get<std::unique_ptr<ValueVector>>(data_) : empty;
}

ValueVector& Value::asValueVector() {
    if (getType() != Type::VECTOR) {
        // Whatever was held before is destroyed, so references into an earlier map or string
        // become invalid. Calling this on a non-const value just to read it can therefore erase
        // its content.
        data_ = std::make_unique<ValueVector>();
    }
    return *std::get<std::unique_ptr<ValueVector>>(data_);
}

const ValueMap& Value::asValueMap() const {
    static const ValueMap empty;
    return getType() == Type::MAP ? *std::get<std::unique_ptr<ValueMap>>(data_) : empty;
}

ValueMap& Value::asValueMap() {
    if (getType() != Type::MAP) {
        data_ = std::make_unique<ValueMap>();
    }
    return *std::get<std::unique_ptr<ValueMap>>(data_);
}

}  // namespace engine
