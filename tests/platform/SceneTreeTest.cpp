// The scene stays a tree: a container takes neither itself nor a container
// above it as a child, and a refused add leaves every place as it was.
#include <gtest/gtest.h>

#include <memory>

#include "platform/scene/Stage.h"

namespace zelvo {
namespace {

struct Tree {
    Stage stage;
    std::shared_ptr<Container> outer = std::make_shared<Container>();
    std::shared_ptr<Container> inner = std::make_shared<Container>();
    Tree() {
        stage.addChild(outer);
        outer->addChild(inner);
    }
    void expectUnchanged() const {
        EXPECT_EQ(outer->parent(), &stage);
        EXPECT_EQ(inner->parent(), outer.get());
        EXPECT_EQ(outer->numChildren(), 1u);
        EXPECT_EQ(inner->numChildren(), 0u);
        EXPECT_EQ(inner->stage(), &stage);
    }
};

TEST(SceneTree, AContainerRefusesItselfAndEveryContainerAboveIt) {
    Tree t;
    t.inner->addChild(t.inner);
    t.expectUnchanged();
    t.inner->addChild(t.outer);
    t.expectUnchanged();
    t.inner->insertAtBottom(t.outer);
    t.expectUnchanged();
    t.outer->addChildAt(t.outer, 0);
    t.expectUnchanged();
}

TEST(SceneTree, AContainerFromBelowMovesUpAsBefore) {
    Tree t;
    t.stage.addChild(t.inner);
    EXPECT_EQ(t.inner->parent(), &t.stage);
    EXPECT_EQ(t.outer->numChildren(), 0u);
    // The one that held it may now go inside it.
    t.inner->addChild(t.outer);
    EXPECT_EQ(t.outer->parent(), t.inner.get());
    EXPECT_EQ(t.outer->stage(), &t.stage);
}

}  // namespace
}  // namespace zelvo
