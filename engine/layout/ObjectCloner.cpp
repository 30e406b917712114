/*
 * Copies a subtree of scene objects in two passes. The first walks the originals from the top
 * down, creates each object with its components and field values, and notes in a CopyMap which
 * copy stands for which original. The second goes over the copied components and redirects their
 * references through that map. The whole subtree is checked before the first pass, so a refusal
 * comes before anything exists.
 */
#include "engine/layout/ObjectCloner.h"

#include <stdexcept>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/CreationBatch.h"
#include "engine/core/TypeName.h"
#include "engine/gui/LayoutRect.h"
#include "engine/layout/ComponentTypes.h"
#include "engine/layout/FieldCopy.h"
#include "engine/layout/ObjectReferenceType.h"

namespace engine::layout {

namespace {

using ZOdirid::Data::Json::FieldKind;
using ZOdirid::Data::Json::FieldType;

// Depth first, each parent ahead of its children. Clone needs this order: the first entry becomes
// the copy's root, and a parent's copy is already in the map when its children are made.
void CollectSubtree(const SceneObject& object, std::vector<const SceneObject*>& out) {
    out.push_back(&object);
    for (const SceneObject* child : object.Children()) CollectSubtree(*child, out);
}

// Layout rectangles pass without a registered type because CopyRect carries them over by hand.
void CheckCopyable(const std::vector<const SceneObject*>& originals) {
    for (const SceneObject* object : originals)
        for (const Component* component : object->Components())
            if (!dynamic_cast<const gui::LayoutRect*>(component) && !ComponentTypes::Of(*component))
                throw std::invalid_argument("\"" + object->Name() + "\" cannot be copied: its component " +
                                            DemangledName(typeid(*component)) + " is not registered for layout files");
}

void CopyRect(const gui::LayoutRect& from, SceneObject& to) {
    auto* rect = to.AddComponent<gui::LayoutRect>();
    rect->SetAnchors(from.AnchorMin(), from.AnchorMax());
    rect->SetPivot(from.Pivot());
    rect->SetSizeDelta(from.SizeDelta());
}

// Where the parts of the original went in the copy.
class CopyMap {
public:
    // Objects and components share this one map, keyed by the original's id, so a reference to
    // either is looked up the same way.
    void Add(const Object& original, Object& copy) { copies_[original.Id()] = &copy; }
    // The copy of a part of the original subtree; anything else stays as it is.
    Object* Map(Object* target) const {
        if (!target) return nullptr;
        auto found = copies_.find(target->Id());
        return found == copies_.end() ? target : found->second;
    }

private:
    std::unordered_map<ObjectId, Object*> copies_;
};

// The fields were copied as they stood, so their references still point at the originals' targets.
// A field takes part when its type, or the element type of its list, is a reference.
void RemapReferences(const ComponentType& type, Component& copy, const CopyMap& map) {
    void* fields = type.FieldsIn(copy);
    for (const auto& field : type.Fields()) {
        const FieldType& fieldType = field.Type();
        const bool list = fieldType.kind == FieldKind::List;
        const FieldType& item = list ? *fieldType.element : fieldType;
        const auto* reference = item.kind == FieldKind::Custom ? dynamic_cast<const ObjectReferenceType*>(item.custom) : nullptr;
        if (!reference) continue;
        void* value = field.In(fields);
        if (!list) {
            // A reference to a child of the original now names that child's copy; one to an object
            // outside the subtree, or null, comes back from Map as it was.
            reference->Set(value, map.Map(reference->Get(value)));
            continue;
        }
        for (std::size_t i = 0; i < fieldType.size(value); ++i) {
            void* element = fieldType.at(value, i);
            reference->Set(element, map.Map(reference->Get(element)));
        }
    }
}

}  // namespace

SceneObject* ObjectCloner::Clone(const SceneObject& original, SceneObject* parent) {
    std::vector<const SceneObject*> originals;
    CollectSubtree(original, originals);
    CheckCopyable(originals);

    // Opened before the first object is created and closed after the references are remapped, so
    // creation hooks don't see a half-built copy.
    CreationBatch batch;
    CopyMap map;
    SceneObject* root = nullptr;
    std::vector<std::pair<const ComponentType*, Component*>> copied;
    for (const SceneObject* from : originals) {
        SceneObject* to = SceneObject::Create(from->Name(), root ? static_cast<SceneObject*>(map.Map(from->Parent())) : parent);
        if (!root) root = to;
        map.Add(*from, *to);
        to->SetLayer(from->Layer());
        for (const Component* component : from->Components()) {
            if (const auto* rect = dynamic_cast<const gui::LayoutRect*>(component)) {
                CopyRect(*rect, *to);
                // Recorded too, so that references to the original's rectangle move to the new
                // one.
                map.Add(*rect, *gui::LayoutRect::Of(*to));
                continue;
            }
            // Not null here: CheckCopyable has already refused components without a registered
            // type.
            const ComponentType& type = *ComponentTypes::Of(*component);
            Component& copy = type.AddTo(*to);
            FieldCopy::All(type.FieldsIn(copy), type.FieldsIn(*component), type.Fields());
            if (!component->IsEnabledSelf()) dynamic_cast<Behaviour&>(copy).SetEnabled(false);
            map.Add(*component, copy);
            copied.emplace_back(&type, &copy);
        }
        // The transform carries the rectangle's anchored position too.
        Transform& placement = to->GetTransform();
        placement.SetLocalPosition(from->GetTransform().LocalPosition());
        placement.SetLocalEulerAngles(from->GetTransform().LocalEulerAngles());
        placement.SetLocalScale(from->GetTransform().LocalScale());
        if (!from->ActiveSelf()) to->SetActive(false);
    }
    // Needs its own pass, since a component on the root may refer to the last child, which has no
    // copy yet while the root is being copied.
    for (const auto& [type, copy] : copied) RemapReferences(*type, *copy, map);
    return root;
}

}  // namespace engine::layout
