#pragma once

#include <memory>
#include <string>
#include <unordered_map>
#include <variant>
#include <vector>

namespace engine {

class Value;
using ValueVector = std::vector<Value>;
using ValueMap = std::unordered_map<std::string, Value>;

// A loosely typed value, as read from property lists. Property-list <data> is held as a STRING
// of the decoded raw bytes.
class Value {
public:
    enum class Type { NONE, BOOLEAN, INTEGER, FLOAT, DOUBLE, STRING, VECTOR, MAP };

    static const Value Null;

    Value();
    explicit Value(bool v);
    explicit Value(int v);
    explicit Value(float v);
    explicit Value(double v);
    explicit Value(const char* v);
    explicit Value(std::string v);
    explicit Value(ValueVector v);
    explicit Value(ValueMap v);
    Value(const Value& other);
    Value(Value&& other) noexcept;
    Value& operator=(const Value& other);
    Value& operator=(Value&& other) noexcept;
    ~Value();

    bool operator==(const Value& other) const;

    Type getType() const { return static_cast<Type>(data_.index()); }
    bool isNull() const { return getType() == Type::NONE; }

    // Numbers convert to each other (towards int by truncation, saturating); strings parse as
    // numbers ("" and junk give 0) and as bools ("", "0" and "false" are false).
    bool asBool() const;
    int asInt() const;
    float asFloat() const;
    double asDouble() const;
    // Numbers in their shortest exact form ("0.5", "3"); bools as "true" / "false".
    std::string asString() const;

    // The const forms give an empty container for other types; the others turn the value into an
    // empty container first when it holds anything else.
    const ValueVector& asValueVector() const;
    ValueVector& asValueVector();
    const ValueMap& asValueMap() const;
    ValueMap& asValueMap();

private:
    // Containers sit behind pointers because Value is incomplete inside its own definition.
    using Data = std::variant<std::monostate, bool, int, float, double, std::string,
                              std::unique_ptr<ValueVector>, std::unique_ptr<ValueMap>>;
    Data data_;
};

}  // namespace engine
