/*
 * Checks how a Value converts between scalar types, copies and compares nested containers, and
 * answers container accessors when it holds something else. The scalar checks run from a table,
 * one row per stored value with its expected bool, int, double and string forms.
 */
#include "engine/base/Value.h"

#include <gtest/gtest.h>

#include <climits>
#include <string>

namespace engine {
namespace {

TEST(ValueTest, ConvertsBetweenScalarTypes) {
    struct Case {
        Value value;
        bool b;
        int i;
        double d;
        std::string s;
    };
    // Numbers lose their fraction toward zero as int, so -2.75 gives -2, and 1e300 is held at
    // INT_MAX. Among strings only "", "0" and "false" are false here; "kitten" is true although
    // its number is 0. A float prints in short form as "0.1" while its double keeps the float's
    // rounding.
    const Case cases[] = {
        {Value(), false, 0, 0.0, ""},
        {Value(true), true, 1, 1.0, "true"},
        {Value(false), false, 0, 0.0, "false"},
        {Value(-42), true, -42, -42.0, "-42"},
        {Value(2.75f), true, 2, 2.75, "2.75"},
        {Value(-2.75), true, -2, -2.75, "-2.75"},
        {Value(0.1f), true, 0, static_cast<double>(0.1f), "0.1"},
        {Value(1e300), true, INT_MAX, 1e300, "1e+300"},
        {Value(" 17 "), true, 17, 17.0, " 17 "},
        {Value("3.9"), true, 3, 3.9, "3.9"},
        {Value("-8.5e1"), true, -85, -85.0, "-8.5e1"},
        {Value("0"), false, 0, 0.0, "0"},
        {Value("false"), false, 0, 0.0, "false"},
        {Value(""), false, 0, 0.0, ""},
        {Value("kitten"), true, 0, 0.0, "kitten"},
    };
    for (const Case& c : cases) {
        // Names the failing row by its string form, which some rows share, such as Value(false)
        // and Value("false").
        SCOPED_TRACE(c.s);
        EXPECT_EQ(c.value.asBool(), c.b);
        EXPECT_EQ(c.value.asInt(), c.i);
        EXPECT_DOUBLE_EQ(c.value.asDouble(), c.d);
        EXPECT_EQ(c.value.asString(), c.s);
    }
}

TEST(ValueTest, FloatsStayFloats) {
    const Value v(0.1f);
    EXPECT_EQ(v.getType(), Value::Type::FLOAT);
    EXPECT_EQ(v.asFloat(), 0.1f);
    EXPECT_EQ(Value(0.1).getType(), Value::Type::DOUBLE);
    EXPECT_EQ(Value(0.1).asDouble(), 0.1);
}

TEST(ValueTest, ContainersCopyDeeplyAndCompareByContent) {
    ValueMap inner{{"n", Value(1)}};
    ValueMap map{{"list", Value(ValueVector{Value("a"), Value(inner)})}, {"x", Value(2.5)}};
    Value original(map);
    Value copy = original;
    // Writes three levels down in the copy; a container shared at any level would change the
    // original too.
    copy.asValueMap()["list"].asValueVector()[1].asValueMap()["n"] = Value(99);

    EXPECT_EQ(original.asValueMap().at("list").asValueVector()[1].asValueMap().at("n").asInt(), 1);
    EXPECT_FALSE(copy == original);
    // Putting the old number back makes the two equal again, so equality looks at content and not
    // at identity.
    copy.asValueMap()["list"].asValueVector()[1].asValueMap()["n"] = Value(1);
    EXPECT_TRUE(copy == original);

    Value moved = std::move(copy);
    EXPECT_EQ(moved.getType(), Value::Type::MAP);
    EXPECT_TRUE(copy.isNull());  // NOLINT: moved-from state is part of the contract
}

TEST(ValueTest, ContainerAccessorsOnOtherTypes) {
    const Value number(3);
    // On a const Value of another type the accessors give an empty container and leave it alone.
    // On the non-const one below, asValueVector turns the Value into a vector and the 3 is lost.
    EXPECT_TRUE(number.asValueMap().empty());
    EXPECT_TRUE(number.asValueVector().empty());
    Value v(3);
    v.asValueVector().push_back(Value("x"));
    EXPECT_EQ(v.getType(), Value::Type::VECTOR);
    EXPECT_EQ(v.asValueVector().size(), 1u);
}

}  // namespace
}  // namespace engine
