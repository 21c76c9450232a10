// Touches reach scene-graph listeners front-most node first (drawing order reversed), with fixed
// priorities around them.
#include <functional>

#include "engine/scene/Layer.h"
#include "tests/engine/input/InputTestSupport.h"

namespace input_test {
namespace {

using engine::Node;
using engine::Scene;

struct OrderCase {
    const char* name;
    // The scene and journal are passed in because the case table is built before any fixture
    // exists.
    std::function<void(Scene*, Journal&)> build;
    const char* expected;
};

class TouchOrderTest : public InputTest, public ::testing::WithParamInterface<OrderCase> {};

// The recorders are set to refuse the touch, so none of them can hold it back from the others and
// the journal shows the complete calling order.
TEST_P(TouchOrderTest, BeganReachesFrontMostFirst) {
    GetParam().build(scene_, journal_);
    press(0, 100, 100);
    EXPECT_EQ(journal_.take(), GetParam().expected);
}

const OrderCase kOrderCases[] = {
    {"LaterSiblingIsInFront",
     [](Scene* s, Journal& j) {
         listenTouches(addNode(s), j, "a", false);
         listenTouches(addNode(s), j, "b", false);
         listenTouches(addNode(s), j, "c", false);
     },
     "c:began b:began a:began"},
    {"HigherLocalZIsInFront",
     [](Scene* s, Journal& j) {
         // The nodes are added as 2, 0, 1, -3 but called as 2, 1, 0, -3, so z decides before the
         // order of adding does.
         listenTouches(addNode(s, 2), j, "z2", false);
         listenTouches(addNode(s, 0), j, "z0", false);
         listenTouches(addNode(s, 1), j, "z1", false);
         listenTouches(addNode(s, -3), j, "zm3", false);
     },
     "z2:began z1:began z0:began zm3:began"},
    {"GlobalZBeatsLocalZ",
     [](Scene* s, Journal& j) {
         // Global z 1 wins even though the other node has the higher local z and was added later.
         Node* high = addNode(s, 0);
         high->setGlobalZOrder(1.0f);
         listenTouches(high, j, "global1", false);
         listenTouches(addNode(s, 5), j, "local5", false);
     },
     "global1:began local5:began"},
    {"ChildBeforeParentNegativeChildAfter",
     [](Scene* s, Journal& j) {
         // A child with negative z is drawn before its parent, so it is called after it. Children
         // with z 0 or more are drawn over the parent and come first.
         Node* parent = addNode(s);
         listenTouches(parent, j, "parent", false);
         listenTouches(addNode(parent, -1), j, "behind", false);
         listenTouches(addNode(parent, 0), j, "child", false);
         // The node between parent and grandchild has no listener, yet its z of 1 still lifts the
         // grandchild above "child".
         listenTouches(addNode(addNode(parent, 1), 0), j, "grandchild", false);
     },
     "grandchild:began child:began parent:began behind:began"},
    {"WholeSubtreeOfLaterSiblingFirst",
     [](Scene* s, Journal& j) {
         // Local z is compared only among siblings. The child with z 100 stays inside the subtree
         // of "first", and even the child with z -100 under "second" is called before it.
         Node* first = addNode(s);
         Node* second = addNode(s);
         listenTouches(first, j, "first", false);
         listenTouches(addNode(first, 100), j, "firstChildZ100", false);
         listenTouches(second, j, "second", false);
         listenTouches(addNode(second, -100), j, "secondChildBehind", false);
     },
     "second:began secondChildBehind:began firstChildZ100:began first:began"},
    {"ListenersOfOneNodeInRegistrationOrder",
     [](Scene* s, Journal& j) {
         // "other" is registered between "one" and "two" but sits on a node further back, so it
         // does not split up the three listeners of this node.
         Node* node = addNode(s);
         listenTouches(node, j, "one", false);
         listenTouches(addNode(s, -1), j, "other", false);
         listenTouches(node, j, "two", false);
         listenTouches(node, j, "three", false);
     },
     "one:began two:began three:began other:began"},
    {"ZChangedAfterRegistrationCounts",
     [](Scene* s, Journal& j) {
         Node* a = addNode(s);
         Node* b = addNode(s);
         listenTouches(a, j, "a", false);
         listenTouches(b, j, "b", false);
         // Raising "a" from 0 to 1 puts it in front of "b", so an order worked out at registration
         // would be out of date here.
         a->setLocalZOrder(1);
     },
     "a:began b:began"},
    {"NestedLayers",
     [](Scene* s, Journal& j) {
         // The z of 50 counts only within "outer", so "popup" is called before both. The scene is
         // drawn beneath its children and therefore comes last.
         auto* outer = engine::Layer::create();
         s->addChild(outer, 0);
         auto* inner = engine::Layer::create();
         outer->addChild(inner, 50);
         auto* popup = engine::Layer::create();
         s->addChild(popup, 10000);
         listenTouches(inner, j, "inner", false);
         listenTouches(outer, j, "outer", false);
         listenTouches(popup, j, "popup", false);
         listenTouches(s, j, "scene", false);
     },
     "popup:began inner:began outer:began scene:began"},
    {"FixedPrioritiesAroundSceneGraph",
     [](Scene* s, Journal& j) {
         // Lower numbers run first: -5 and -1, then the scene graph, then 0, 1, 1 and 2. Priority
         // 0 comes after the nodes, and the two listeners with priority 1 keep their registration
         // order.
         dispatcher().addEventListenerWithFixedPriority(makeTouchRecorder(j, "p2", false), 2);
         dispatcher().addEventListenerWithFixedPriority(makeTouchRecorder(j, "m1", false), -1);
         listenTouches(addNode(s), j, "node", false);
         dispatcher().addEventListenerWithFixedPriority(makeTouchRecorder(j, "p1", false), 1);
         dispatcher().addEventListenerWithFixedPriority(makeTouchRecorder(j, "m5", false), -5);
         dispatcher().addEventListenerWithFixedPriority(makeTouchRecorder(j, "p1b", false), 1);
         dispatcher().addEventListenerWithFixedPriority(makeTouchRecorder(j, "zero", false), 0);
     },
     "m5:began m1:began node:began zero:began p1:began p1b:began p2:began"},
};

// Each case runs as a test of its own, with a new fixture, so no tree or listener table has to be
// undone by the builders.
INSTANTIATE_TEST_SUITE_P(Trees, TouchOrderTest, ::testing::ValuesIn(kOrderCases),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace input_test
