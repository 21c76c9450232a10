/*
 * Checks the behaviour of the node tree: draw order, transforms handed down during a visit, child
 * lookup and removal, life cycle calls, timers across removal, and cascading opacity and colour.
 * Probes write what happens to them into the fixture's shared journal, and a test reads it back as
 * one string, so the order of events is checked along with their presence. Reading empties the
 * journal, so each comparison covers just what happened since the previous read.
 */
#include <gtest/gtest.h>

#include "engine/base/RefPtr.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Node.h"
#include "tests/engine/scene/SceneTestSupport.h"

namespace scene_test {
namespace {

using engine::AffineTransform;
using engine::Color3B;
using engine::Node;
using engine::RefPtr;

// Adds probes that log their draws and a way to visit a subtree directly, without stepping a
// frame.
class NodeTreeTest : public SceneTest {
protected:
    Probe* probe(const std::string& label) {
        Probe* p = Probe::create(journal, label);
        p->logDraw = true;
        return p;
    }
    std::string drawOrder(Node* root) {
        // Discards earlier entries, so the returned string holds this visit alone.
        journal.take();
        root->visit(*director().getRenderer(), AffineTransform::identity());
        return journal.take();
    }
};

TEST_F(NodeTreeTest, ChildrenDrawByGlobalZThenLocalZThenArrival) {
    RefPtr<Probe> parent = probe("P");
    Probe* a = probe("a");
    Probe* b = probe("b");
    Probe* c = probe("c");
    Probe* d = probe("d");
    parent->addChild(a);
    parent->addChild(b, -1);
    parent->addChild(c, 1);
    parent->addChild(d, 0);
    // Negative local z draws before the parent itself and the rest after it. Nodes a and d share z
    // 0, so arrival decides between them.
    EXPECT_EQ(drawOrder(parent.get()), "b:draw P:draw a:draw d:draw c:draw");

    // Same z: a reordered child goes behind its peers of that z.
    a->setLocalZOrder(0);
    // Setting the z it already has must not count as a new arrival, so a stays ahead of d.
    EXPECT_EQ(drawOrder(parent.get()), "b:draw P:draw a:draw d:draw c:draw");
    parent->reorderChild(a, 0);
    EXPECT_EQ(drawOrder(parent.get()), "b:draw P:draw d:draw a:draw c:draw");
    c->setLocalZOrder(-5);
    EXPECT_EQ(drawOrder(parent.get()), "c:draw b:draw P:draw d:draw a:draw");
    // Global z comes first.
    c->setGlobalZOrder(1);
    // Local z of c is still -5, which would put it first; a global z of 1 against the default of
    // the others moves it past even the parent.
    EXPECT_EQ(drawOrder(parent.get()), "b:draw P:draw d:draw a:draw c:draw");

    // Invisible nodes and their children are skipped.
    b->addChild(probe("b1"));
    // The child b1 is itself visible, so its absence from the journal shows that the visit stops
    // at b.
    b->setVisible(false);
    EXPECT_EQ(drawOrder(parent.get()), "P:draw d:draw a:draw c:draw");
}

TEST_F(NodeTreeTest, VisitWithoutArgumentsUsesOnlyTheNodesOwnTransform) {
    RefPtr<Node> parent = Node::create();
    parent->setPosition({100, 100});
    parent->setScale(2);
    Probe* child = probe("c");
    child->setPosition({10, 20});
    parent->addChild(child);

    parent->visit(*director().getRenderer(), AffineTransform::identity());
    // The child's offset is doubled by the parent before the parent's position is added: 100 + 2 *
    // 10 = 120 and 100 + 2 * 20 = 140.
    EXPECT_EQ(child->lastDrawTransform.tx, 120);
    EXPECT_EQ(child->lastDrawTransform.ty, 140);
    EXPECT_EQ(child->lastDrawTransform.a, 2);

    // As between RenderTexture::begin and end: design point (x, y) is target pixel (x, y).
    child->visit();
    EXPECT_EQ(child->lastDrawTransform.tx, 10);
    EXPECT_EQ(child->lastDrawTransform.ty, 20);
    EXPECT_EQ(child->lastDrawTransform.a, 1);
}

TEST_F(NodeTreeTest, FindsAndRemovesChildrenByTagAndName) {
    RefPtr<Node> parent = Node::create();
    Node* tagged = Node::create();
    Node* named = Node::create();
    // The type of the third argument picks the overload: an integer sets the tag, a string sets
    // the name.
    parent->addChild(tagged, 3, 42);
    parent->addChild(named, 0, "knife");
    EXPECT_EQ(tagged->getLocalZOrder(), 3);
    EXPECT_EQ(parent->getChildByTag(42), tagged);
    EXPECT_EQ(parent->getChildByTag<Node*>(42), tagged);
    EXPECT_EQ(parent->getChildByName("knife"), named);
    EXPECT_EQ(parent->getChildByTag(7), nullptr);
    // A node added by name keeps -1, the value that means no tag.
    EXPECT_EQ(named->getTag(), -1);
    EXPECT_EQ(tagged->getParent(), parent.get());

    // Removing something that is not there must leave the other children alone.
    parent->removeChildByTag(7);
    parent->removeChildByName("absent");
    EXPECT_EQ(parent->getChildrenCount(), 2u);
    parent->removeChildByTag(42);
    EXPECT_EQ(parent->getChildByTag(42), nullptr);
    named->removeFromParentAndCleanup(true);
    EXPECT_EQ(parent->getChildrenCount(), 0u);
}

TEST_F(NodeTreeTest, AChildAddedToARunningParentEnters) {
    Node* parent = Node::create();
    runScene()->addChild(parent);
    Probe* child = Probe::create(journal, "c");
    child->logLifeCycle = true;
    Probe* grandchild = Probe::create(journal, "g");
    grandchild->logLifeCycle = true;
    child->addChild(grandchild);
    // The parent of grandchild is not running yet, so adding it triggered no enter call; the
    // journal below would show an extra entry otherwise.
    EXPECT_FALSE(child->isRunning());
    parent->addChild(child);
    EXPECT_TRUE(child->isRunning());
    EXPECT_TRUE(grandchild->isRunning());
    EXPECT_EQ(child->getScene(), director().getRunningScene());
    // A probe calls the base method before it writes, so children appear ahead of their parent.
    // The whole subtree enters before the first node is told that the transition has finished.
    EXPECT_EQ(journal.take(), "g:enter c:enter g:entered c:entered");
    child->removeFromParentAndCleanup(false);
    EXPECT_FALSE(grandchild->isRunning());
    EXPECT_EQ(child->getScene(), nullptr);
    EXPECT_EQ(journal.take(), "g:exit c:exit");
}

TEST_F(NodeTreeTest, RemovalWithCleanupDropsTimersWithoutCleanupHoldsThem) {
    Node* parent = Node::create();
    runScene()->addChild(parent);
    // Removal drops the parent's reference, so these hold both probes while they are out of the
    // tree.
    RefPtr<Probe> kept = Probe::create(journal, "kept");
    RefPtr<Probe> cleaned = Probe::create(journal, "cleaned");
    parent->addChild(kept.get());
    parent->addChild(cleaned.get());
    kept->scheduleOnce(schedule_selector(Probe::tick), 0.5f);
    cleaned->scheduleOnce(schedule_selector(Probe::tick), 0.5f);
    frames(10);
    kept->removeFromParentAndCleanup(false);
    cleaned->removeFromParentAndCleanup(true);
    // Longer than the 0.5 s delay, so a timer that kept counting outside the tree would show up
    // here.
    frames(60);
    EXPECT_EQ(journal.take(), "");
    parent->addChild(kept.get());
    parent->addChild(cleaned.get());
    // The 10 frames before removal still count: 10 + 19 = 29 is one short of the 30 frames in 0.5
    // s, and the next frame fires the kept timer.
    frames(19);
    EXPECT_EQ(journal.take(), "");
    frame();
    EXPECT_EQ(journal.take(), "kept:tick");
    frames(60);
    EXPECT_EQ(journal.take(), "");
    kept->removeFromParent();
    cleaned->removeFromParent();
}

TEST_F(NodeTreeTest, OpacityIsEightBitsAndCascadesOnlyWhenEnabled) {
    RefPtr<Node> parent = Node::create();
    Node* child = Node::create();
    parent->addChild(child);
    int tooBig = 256;  // worked out at run time, as a game value would be
    parent->setOpacity(tooBig);
    // Just the low eight bits survive: 256 wraps to 0, so the node becomes fully transparent
    // instead of being clamped to 255.
    EXPECT_EQ(parent->getOpacity(), 0);

    parent->setOpacity(128);
    child->setOpacity(200);
    EXPECT_EQ(child->getDisplayedOpacity(), 200);
    parent->setCascadeOpacityEnabled(true);
    // Integer arithmetic rounds down: 25600 / 255 gives 100. The child's own opacity stays at 200,
    // which lets later parent changes start from the full value again.
    EXPECT_EQ(child->getDisplayedOpacity(), 200 * 128 / 255);
    EXPECT_EQ(child->getOpacity(), 200);
    parent->setOpacity(255);
    EXPECT_EQ(child->getDisplayedOpacity(), 200);
    parent->setOpacity(51);
    Node* late = Node::create();
    parent->addChild(late);
    // A child added after the parent's opacity was set must pick it up on arrival: 255 * 51 / 255
    // = 51.
    EXPECT_EQ(late->getDisplayedOpacity(), 51);
    parent->setCascadeOpacityEnabled(false);
    // Switching the cascade off restores the displayed values at once, with no new call on the
    // children.
    EXPECT_EQ(child->getDisplayedOpacity(), 200);
    EXPECT_EQ(late->getDisplayedOpacity(), 255);
}

TEST_F(NodeTreeTest, ColourCascadesOnlyWhenEnabled) {
    RefPtr<Node> parent = Node::create();
    Node* child = Node::create();
    parent->addChild(child);
    parent->setColor({255, 0, 128});
    child->setColor({100, 200, 255});
    EXPECT_EQ(child->getDisplayedColor(), (Color3B{100, 200, 255}));
    parent->setCascadeColorEnabled(true);
    // Each channel is scaled by the parent's: 100 * 255 / 255 = 100, 200 * 0 / 255 = 0 and 255 *
    // 128 / 255 = 128.
    EXPECT_EQ(child->getDisplayedColor(), (Color3B{100, 0, 128}));
    EXPECT_EQ(child->getColor(), (Color3B{100, 200, 255}));
    // Out of the cascading parent, the child shows its own colour again.
    RefPtr<Node> keep = child;
    // The extra reference above keeps the child alive once its parent lets go of it.
    child->removeFromParent();
    EXPECT_EQ(child->getDisplayedColor(), (Color3B{100, 200, 255}));
}

}  // namespace
}  // namespace scene_test
