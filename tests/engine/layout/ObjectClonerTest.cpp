/*
 * Copies a small object tree with ObjectCloner and compares the copy with its source. The fixture
 * builds a tree whose probes refer to each other, to themselves, to nothing and to an object
 * outside the tree. One test checks that references within the tree are redirected into the copy
 * while the outside one is kept, and the other that a component of an unregistered type stops the
 * copy before any object is made.
 */
#include <stdexcept>
#include <string>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "LayoutFixture.h"
#include "engine/core/SceneManager.h"
#include "engine/layout/ObjectCloner.h"

namespace {

using engine::SceneObject;
using engine::gui::LayoutRect;
using engine::layout::ObjectCloner;
using layout_test::Created;
using layout_test::Probe;
using layout_test::Tree;
using testing::ElementsAre;

// An unregistered component.
class Stranger : public engine::Component {};

class ObjectClonerTest : public layout_test::LayoutTest {
protected:
    // Burnt food with an icon, pointing at its own parts and at a bin outside.
    void SetUp() override {
        // A root beside "Food" and not below it, which makes the probe's target a reference out of
        // the copied tree.
        bin_ = SceneObject::Create("Bin");
        food_ = SceneObject::Create("Food");
        food_->AddComponent<LayoutRect>()->SetSizeDelta({80, 60});
        food_->SetLayer(5);
        food_->GetTransform().SetLocalScale({2, 2, 1});
        icon_ = SceneObject::Create("Icon", food_);
        icon_->AddComponent<Probe>()->label = "icon";
        SceneObject::Create("Smoke", food_)->SetActive(false);
        auto* probe = food_->AddComponent<Probe>();
        probe->label = "burnt";
        probe->tags = {"a", "b"};
        probe->peer = icon_->GetComponent<Probe>();
        probe->target = bin_;
        probe->area = LayoutRect::Of(*food_);
        // Mixes the probe of a child, an empty entry and the probe itself, so each entry has to be
        // redirected by itself and the empty one has to keep its place.
        probe->peers = {icon_->GetComponent<Probe>(), nullptr, probe};
        probe->SetEnabled(false);
        // Closes a ring between parent and child, so neither copy can be finished with all its
        // references before the other exists.
        icon_->GetComponent<Probe>()->peer = probe;
        // Drops whatever the building of the original logged, so the test sees the entries of the
        // copy alone.
        Created().clear();
    }

    SceneObject* bin_ = nullptr;
    SceneObject* food_ = nullptr;
    SceneObject* icon_ = nullptr;
};

TEST_F(ObjectClonerTest, CopyHasTheTreeFieldsAndPlacementWithReferencesInsideTheCopy) {
    // The copy goes below the very object that the probe's target names, which must not turn that
    // target into an inside reference.
    SceneObject* copy = ObjectCloner::Clone(*food_, bin_);
    EXPECT_EQ(copy->Parent(), bin_);
    EXPECT_EQ(Tree(*copy), "Food(Icon,Smoke)");
    EXPECT_EQ(copy->Layer(), 5);
    EXPECT_EQ(copy->GetTransform().LocalScale(), (engine::Vec3{2, 2, 1}));
    EXPECT_EQ(LayoutRect::Of(*copy)->SizeDelta(), (engine::Vec2{80, 60}));
    EXPECT_FALSE(copy->Find("Smoke")->ActiveSelf());

    Probe& probe = *copy->GetComponent<Probe>();
    Probe* copiedIcon = copy->Find("Icon")->GetComponent<Probe>();
    EXPECT_EQ(probe.label, "burnt");
    EXPECT_THAT(probe.tags, ElementsAre("a", "b"));
    EXPECT_FALSE(probe.Enabled());
    EXPECT_EQ(probe.peer.Get(), copiedIcon);
    EXPECT_EQ(probe.area.Get(), LayoutRect::Of(*copy));
    EXPECT_EQ(probe.target.Get(), bin_);  // outside the original: kept
    EXPECT_THAT(probe.peers, ElementsAre(engine::Handle<Probe>(copiedIcon), nullptr, engine::Handle<Probe>(&probe)));
    EXPECT_EQ(copiedIcon->peer.Get(), &probe);
    // The original still points at its own icon, so redirecting has written to the copy alone.
    EXPECT_EQ(food_->GetComponent<Probe>()->peer.Get(), icon_->GetComponent<Probe>());
    // "Food" comes first and already knows its copied icon: references are set before the first
    // hook runs.
    EXPECT_THAT(Created(), ElementsAre("Food peer=Icon target=Bin", "Icon peer=Food"));
}

TEST_F(ObjectClonerTest, ComponentOfAnUnregisteredTypeStopsTheCopyBeforeAnythingIsMade) {
    icon_->AddComponent<Stranger>();
    // Counted beforehand because the copy is asked for without a parent; a half-made one would
    // show up as one more root.
    const std::size_t roots = engine::SceneManager::ActiveScene().RootCount();
    try {
        ObjectCloner::Clone(*food_);
        FAIL();
    } catch (const std::invalid_argument& e) {
        EXPECT_THAT(e.what(), testing::HasSubstr("\"Icon\" cannot be copied: its component"));
        EXPECT_THAT(e.what(), testing::HasSubstr("Stranger is not registered for layout files"));
    }
    EXPECT_EQ(engine::SceneManager::ActiveScene().RootCount(), roots);
}

}  // namespace
