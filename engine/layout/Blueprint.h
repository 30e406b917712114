#pragma once

#include <cstddef>
#include <limits>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "data/json/FieldVisitor.h"
#include "engine/core/Component.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Vec.h"
#include "engine/layout/ComponentType.h"

namespace engine::layout {

// The settings of a node's layout rectangle (the rectangle's own defaults where a file is silent).
struct RectValues {
    Vec2 anchorMin{0.5f, 0.5f};
    Vec2 anchorMax{0.5f, 0.5f};
    Vec2 pivot{0.5f, 0.5f};
    Vec2 anchoredPosition;
    Vec2 sizeDelta{100, 100};

    static void Fields(ZOdirid::Data::Json::FieldVisitor& v);
};

// What a reference field points at inside a blueprint.
struct ReferenceTarget {
    enum class Kind { None, Node, Rect, Component };
    Kind kind = Kind::None;
    std::size_t index = 0;  // of the node (Node, Rect) or of the component (Component)
};

// The targets of one reference field of a component: one, or one per item of a list.
struct ReferenceBinding {
    const ZOdirid::Data::Json::FieldInfo* field;
    std::vector<ReferenceTarget> targets;
};

struct ComponentPlan {
    const ComponentType* type;
    bool enabled = true;
    // Attached to nothing, holds the field values read from the file (asset references included);
    // shared by the blueprints that nest this one. Never changed after reading.
    std::shared_ptr<const Component> prototype;
    std::vector<ReferenceBinding> references;
};

struct NodeSpec {
    static constexpr std::size_t kNoParent = std::numeric_limits<std::size_t>::max();

    std::string name;
    bool active = true;
    std::int32_t layer = 0;
    std::optional<RectValues> rect;
    std::size_t parent = kNoParent;
    std::size_t firstComponent = 0;  // its components are [firstComponent, firstComponent + componentCount)
    std::size_t componentCount = 0;
};

// A layout read and checked once: nodes with parents before children and siblings in order, their
// components in node order, and references resolved to places in the tree. Building makes the scene
// objects from it as often as asked.
class Blueprint {
public:
    const std::vector<NodeSpec>& Nodes() const { return nodes_; }
    const std::vector<ComponentPlan>& Components() const { return components_; }

    std::size_t AddNode(NodeSpec node);
    void AddComponent(ComponentPlan component);
    // Appends another blueprint's nodes, the roots under parent, with its references moved along.
    // Returns the index of its first node.
    std::size_t Append(const Blueprint& other, std::size_t parent);
    ComponentPlan& ComponentAt(std::size_t index) { return components_[index]; }
    NodeSpec& NodeAt(std::size_t index) { return nodes_[index]; }

    // Makes every node, component and reference in one creation batch, the roots under parent (null:
    // roots of the scene being built, else of the active scene); the creation hooks run afterwards in
    // hierarchy order. Returns the roots.
    std::vector<SceneObject*> Build(SceneObject* parent) const;

private:
    void Bind(const std::vector<SceneObject*>& objects, const std::vector<Component*>& components) const;

    std::vector<NodeSpec> nodes_;
    std::vector<ComponentPlan> components_;
};

}  // namespace engine::layout
