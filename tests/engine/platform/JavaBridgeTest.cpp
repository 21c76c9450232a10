/*
 * Checks the bridge that runs registered C++ functions in place of static Java methods. A method
 * is found by class path, name and signature together. Each call is recorded with its time,
 * arguments and whether it was found, and passed to the observers, then the result is converted to
 * the type the caller asked for. Registrations, the call record, the clock and the log are static
 * state, so they are reset around each test.
 */
#include "engine/platform/JavaBridge.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/base/FrameClock.h"
#include "engine/base/Log.h"

namespace engine {
namespace {

constexpr const char* kActivity = "org/example/app/Activity";

class JavaBridgeTest : public ::testing::Test {
protected:
    // Resetting before as well as after also protects a test from state that was left by code
    // outside this fixture.
    void SetUp() override { reset(); }
    void TearDown() override { reset(); }
    static void reset() {
        JavaBridge::unregisterAll();
        JavaBridge::clearCalls();
        FrameClock::reset();
        Log::clear();
    }
};

TEST_F(JavaBridgeTest, AMethodThatIsNotRegisteredIsNotFound) {
    JavaBridge::registerStaticMethod(kActivity, "isOnline", "()Z",
                                     [](const auto&) { return JValue(true); });
    // The placeholder text shows whether a failed lookup writes to info. It must leave it alone.
    JavaBridge::MethodInfo info{"untouched", "", ""};
    struct Case {
        const char* classPath;
        const char* method;
        const char* signature;
    };
    // Each case differs from the registration in a single part: the signature, the letter case of
    // the name, or the class.
    for (const Case c : {Case{kActivity, "isOnline", "(I)Z"}, Case{kActivity, "isonline", "()Z"},
                         Case{"org/example/app/Other", "isOnline", "()Z"}}) {
        EXPECT_FALSE(JavaBridge::getStaticMethodInfo(info, c.classPath, c.method, c.signature));
        EXPECT_EQ(info.classPath, "untouched");
        // A call that finds no method still returns, with the empty value of its type: false or an
        // empty string.
        EXPECT_FALSE(JavaBridge::callStaticBooleanMethod(c.classPath, c.method, c.signature));
        EXPECT_EQ(JavaBridge::callStaticStringMethod(c.classPath, c.method, c.signature), "");
    }
    // Three cases with two calls each make 6. The lookups through getStaticMethodInfo are not
    // recorded as calls.
    ASSERT_EQ(JavaBridge::calls().size(), 6u);
    for (const JavaCall& call : JavaBridge::calls()) {
        EXPECT_FALSE(call.found);
    }
    // Each call that was not found writes one log line, and the failed lookups write none.
    EXPECT_EQ(Log::lines().size(), 6u);

    ASSERT_TRUE(JavaBridge::getStaticMethodInfo(info, kActivity, "isOnline", "()Z"));
    EXPECT_EQ(info.classPath, kActivity);
    EXPECT_EQ(info.methodName, "isOnline");
    EXPECT_EQ(info.signature, "()Z");
    EXPECT_TRUE(JavaBridge::callStaticBooleanMethod(kActivity, "isOnline", "()Z"));

    JavaBridge::unregisterAll();
    EXPECT_FALSE(JavaBridge::getStaticMethodInfo(info, kActivity, "isOnline", "()Z"));
}

TEST_F(JavaBridgeTest, UnregisteringAClassKeepsTheOthers) {
    const JavaBridge::Method answer = [](const auto&) { return JValue(true); };
    JavaBridge::registerStaticMethod(kActivity, "isOnline", "()Z", answer);
    JavaBridge::registerStaticMethod(kActivity, "hasAds", "()Z", answer);
    JavaBridge::registerStaticMethod("org/example/app/Other", "isOnline", "()Z", answer);
    // Both methods of the class go, while the method of the same name in the other class stays, so
    // removal must compare the class path and not the name.
    JavaBridge::unregisterClass(kActivity);
    JavaBridge::MethodInfo info;
    EXPECT_FALSE(JavaBridge::getStaticMethodInfo(info, kActivity, "isOnline", "()Z"));
    EXPECT_FALSE(JavaBridge::getStaticMethodInfo(info, kActivity, "hasAds", "()Z"));
    EXPECT_TRUE(JavaBridge::getStaticMethodInfo(info, "org/example/app/Other", "isOnline", "()Z"));
}

TEST_F(JavaBridgeTest, CallsPassArgumentsAndAreLoggedInOrder) {
    std::vector<JValue> received;
    JavaBridge::registerStaticMethod(kActivity, "logEvent",
                                     "(Ljava/lang/String;Ljava/lang/String;IZFD)V",
                                     [&](const std::vector<JValue>& args) {
                                         // The arguments are copied out because the test compares
                                         // them after the call has returned.
                                         received = args;
                                         return JValue();
                                     });
    const std::string screen = "Level 3 - Cat's ear";
    // The clock is moved before the call, so the record must carry 1.5 and not the 0 that a reset
    // clock would give.
    FrameClock::advance(1.5);
    // The signature lists two strings, then int, boolean, float and double, and the arguments
    // follow in that order. The long 7 must arrive equal to JValue(7), and the literal "tap" as a
    // string value.
    JavaBridge::callStaticVoidMethod(kActivity, "logEvent",
                                     "(Ljava/lang/String;Ljava/lang/String;IZFD)V", screen, "tap",
                                     7L, true, 0.5f, 2.25);
    const std::vector<JValue> expected{JValue(screen), JValue(std::string("tap")),
                                       JValue(7),      JValue(true),
                                       JValue(0.5f),   JValue(2.25)};
    EXPECT_EQ(received, expected);

    ASSERT_EQ(JavaBridge::calls().size(), 1u);
    const JavaCall& call = JavaBridge::calls()[0];
    EXPECT_DOUBLE_EQ(call.time, 1.5);
    EXPECT_EQ(call.classPath, kActivity);
    EXPECT_EQ(call.method, "logEvent");
    EXPECT_EQ(call.signature, "(Ljava/lang/String;Ljava/lang/String;IZFD)V");
    // The record holds the same arguments that the method received.
    EXPECT_EQ(call.args, expected);
    EXPECT_TRUE(call.found);

    JavaBridge::clearCalls();
    EXPECT_TRUE(JavaBridge::calls().empty());
}

TEST_F(JavaBridgeTest, ResultsConvertToTheCalledType) {
    // The method is declared to return an int but hands back 3.75, so the results below show that
    // the conversion follows the function called and not the signature.
    JavaBridge::registerStaticMethod(kActivity, "three", "()I",
                                     [](const auto&) { return JValue(3.75); });
    JavaBridge::registerStaticMethod(kActivity, "language", "()Ljava/lang/String;",
                                     [](const auto&) { return JValue(std::string("pt-BR")); });
    // The int conversion cuts off the fraction, the float one keeps it, and a number other than
    // zero counts as true.
    EXPECT_EQ(JavaBridge::callStaticIntMethod(kActivity, "three", "()I"), 3);
    EXPECT_FLOAT_EQ(JavaBridge::callStaticFloatMethod(kActivity, "three", "()I"), 3.75f);
    EXPECT_TRUE(JavaBridge::callStaticBooleanMethod(kActivity, "three", "()I"));
    // Numbers are not turned into text: asking for a string gives an empty one. The other way
    // round, text read as an int gives 0.
    EXPECT_EQ(JavaBridge::callStaticStringMethod(kActivity, "three", "()I"), "");
    EXPECT_EQ(JavaBridge::callStaticStringMethod(kActivity, "language", "()Ljava/lang/String;"),
              "pt-BR");
    EXPECT_EQ(JavaBridge::callStaticIntMethod(kActivity, "language", "()Ljava/lang/String;"), 0);

    // Registering again replaces the method.
    JavaBridge::registerStaticMethod(kActivity, "three", "()I",
                                     [](const auto&) { return JValue(4); });
    EXPECT_EQ(JavaBridge::callStaticIntMethod(kActivity, "three", "()I"), 4);
}

TEST_F(JavaBridgeTest, ObserversAndReentrantMethods) {
    std::vector<std::string> seen;
    // The observer writes to a local vector through a reference, so it has to be removed before
    // the test ends.
    const int id = JavaBridge::addObserver([&](const JavaCall& c) { seen.push_back(c.method); });
    JavaBridge::registerStaticMethod(kActivity, "outer", "()V", [](const auto&) {
        // A method may call back in and even unregister everything while it runs.
        JavaBridge::callStaticVoidMethod(kActivity, "inner", "()V");
        // This removes the registration of the method that is still running, so the bridge must
        // keep the callable alive until it has returned.
        JavaBridge::unregisterAll();
        return JValue();
    });
    JavaBridge::callStaticVoidMethod(kActivity, "outer", "()V");
    JavaBridge::removeObserver(id);
    JavaBridge::callStaticVoidMethod(kActivity, "after", "()V");
    // "outer" comes before "inner", so observers are told before the method body runs. "inner" is
    // seen although it is not registered, and "after" is missing because the observer was removed
    // by then.
    EXPECT_EQ(seen, (std::vector<std::string>{"outer", "inner"}));
    // The call made after the removal is still recorded, so recording does not depend on having an
    // observer.
    ASSERT_EQ(JavaBridge::calls().size(), 3u);
    EXPECT_TRUE(JavaBridge::calls()[0].found);
    EXPECT_FALSE(JavaBridge::calls()[1].found);
}

}  // namespace
}  // namespace engine
