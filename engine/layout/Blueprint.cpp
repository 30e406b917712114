/*
 * Holds a layout as two flat arrays, nodes and components, that refer to each other by index, and
 * turns them into scene objects. While a layout is read, AddNode and AddComponent fill the arrays
 * and Append merges a nested blueprint by shifting its indices. Build then walks the nodes once,
 * creating each object and copying its components from their prototypes, and Bind sets the
 * references last. The objects and components made are kept in vectors parallel to the two arrays,
 * so an index in the plan also finds the live instance.
 */
#include "engine/layout/Blueprint.h"

#include <exception>

#include "engine/core/Behaviour.h"
#include "engine/core/CreationBatch.h"
#include "engine/gui/LayoutRect.h"
#include "engine/layout/FieldCopy.h"
#include "engine/layout/ObjectReferenceType.h"

namespace engine::layout {

using ZOdirid::Data::Json::FieldKind;
using ZOdirid::Data::Json::FieldType;

void RectValues::Fields(ZOdirid::Data::Json::FieldVisitor& v) {
    v.Field("anchorMin", &RectValues::anchorMin);
    v.Field("anchorMax", &RectValues::anchorMax);
    v.Field("pivot", &RectValues::pivot);
    v.Field("anchoredPosition", &RectValues::anchoredPosition);
    v.Field("sizeDelta", &RectValues::sizeDelta);
}

// The component range starts empty at the current end of components_, so a node's components must
// be added before the next node is.
std::size_t Blueprint::AddNode(NodeSpec node) {
    node.firstComponent = components_.size();
    node.componentCount = 0;
    nodes_.push_back(std::move(node));
    return nodes_.size() - 1;
}

// Belongs to the node added last, which keeps each node's range contiguous; at least one node must
// exist.
void Blueprint::AddComponent(ComponentPlan component) {
    components_.push_back(std::move(component));
    ++nodes_.back().componentCount;
}

// Works on copies, so other stays as it was, while the prototypes stay shared. With 3 nodes and 2
// components already here, an appended node with parent 1 and firstComponent 0 gets parent 4 and
// firstComponent 2, and a reference to component 1 becomes one to component 3.
std::size_t Blueprint::Append(const Blueprint& other, std::size_t parent) {
    const std::size_t nodeOffset = nodes_.size();
    const std::size_t componentOffset = components_.size();
    for (NodeSpec node : other.nodes_) {
        // A root is tested for first because kNoParent is the largest size_t: adding an offset of
        // 3 would wrap it to 2, a real node.
        node.parent = node.parent == NodeSpec::kNoParent ? parent : node.parent + nodeOffset;
        node.firstComponent += componentOffset;
        nodes_.push_back(std::move(node));
    }
    for (ComponentPlan component : other.components_) {
        for (ReferenceBinding& binding : component.references) {
            for (ReferenceTarget& target : binding.targets) {
                if (target.kind == ReferenceTarget::Kind::Component) {
                    target.index += componentOffset;
                } else if (target.kind != ReferenceTarget::Kind::None) {
                    target.index += nodeOffset;
                }
            }
        }
        components_.push_back(std::move(component));
    }
    return nodeOffset;
}

namespace {

void ApplyRect(SceneObject& object, const RectValues& values) {
    auto* rect = object.AddComponent<gui::LayoutRect>();
    rect->SetAnchors(values.anchorMin, values.anchorMax);
    rect->SetPivot(values.pivot);
    rect->SetSizeDelta(values.sizeDelta);
    rect->SetAnchoredPosition(values.anchoredPosition);
}

// Fills the new component from the prototype field by field; reference fields get their final
// value later, in Bind. Only a Behaviour can be planned as disabled, since the cast throws
// std::bad_cast for another type.
Component& AddCopy(SceneObject& object, const ComponentPlan& plan) {
    const ComponentType& type = *plan.type;
    Component& added = type.AddTo(object);
    FieldCopy::All(type.FieldsIn(added), type.FieldsIn(*plan.prototype), type.Fields());
    if (!plan.enabled) dynamic_cast<Behaviour&>(added).SetEnabled(false);
    return added;
}

Object* Resolve(const ReferenceTarget& target, const std::vector<SceneObject*>& objects,
                const std::vector<Component*>& components) {
    switch (target.kind) {
        case ReferenceTarget::Kind::None: return nullptr;
        case ReferenceTarget::Kind::Node: return objects[target.index];
        case ReferenceTarget::Kind::Rect: return gui::LayoutRect::Of(*objects[target.index]);
        case ReferenceTarget::Kind::Component: return components[target.index];
    }
    return nullptr;
}

}  // namespace

// Expects both vectors to match the plan's arrays in size and order. A list field is resized to
// its number of targets before its items are set; a single field reads the first target, so its
// binding must hold one even for a null reference, as Kind::None.
void Blueprint::Bind(const std::vector<SceneObject*>& objects, const std::vector<Component*>& components) const {
    for (std::size_t i = 0; i < components_.size(); ++i) {
        const ComponentPlan& plan = components_[i];
        for (const ReferenceBinding& binding : plan.references) {
            void* field = binding.field->In(plan.type->FieldsIn(*components[i]));
            const FieldType& type = binding.field->Type();
            if (type.kind == FieldKind::List) {
                const auto& reference = static_cast<const ObjectReferenceType&>(*type.element->custom);
                type.resize(field, binding.targets.size());
                for (std::size_t k = 0; k < binding.targets.size(); ++k)
                    reference.Set(type.at(field, k), Resolve(binding.targets[k], objects, components));
            } else {
                static_cast<const ObjectReferenceType&>(*type.custom)
                    .Set(field, Resolve(binding.targets.front(), objects, components));
            }
        }
    }
}

std::vector<SceneObject*> Blueprint::Build(SceneObject* parent) const {
    // Declared outside the try block, so the batch is still open when the catch block destroys the
    // roots.
    CreationBatch batch;
    std::vector<SceneObject*> objects(nodes_.size());
    std::vector<Component*> components(components_.size());
    std::vector<SceneObject*> roots;
    try {
        for (std::size_t i = 0; i < nodes_.size(); ++i) {
            const NodeSpec& node = nodes_[i];
            const bool isRoot = node.parent == NodeSpec::kNoParent;
            // Parents come before their children in nodes_, so the parent's object already exists
            // here.
            SceneObject* object = SceneObject::Create(node.name, isRoot ? parent : objects[node.parent]);
            objects[i] = object;
            if (isRoot) roots.push_back(object);
            object->SetLayer(node.layer);
            if (node.rect) ApplyRect(*object, *node.rect);
            for (std::size_t c = node.firstComponent; c < node.firstComponent + node.componentCount; ++c)
                components[c] = &AddCopy(*object, components_[c]);
            if (!node.active) object->SetActive(false);
        }
        // A reference may point to a later node or component, so binding waits until all of them
        // are made.
        Bind(objects, components);
    } catch (...) {
        // Nothing of a half-made instance may come to life when the batch closes.
        for (SceneObject* root : roots) root->Destroy();
        throw;
    }
    return roots;
}

}  // namespace engine::layout
