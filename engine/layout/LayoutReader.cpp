/*
 * Turns the JSON of one layout file into a Blueprint in two steps. The first walks the tree depth
 * first, adding each node before its components and children, filling component prototypes with
 * plain values and appending the blueprints of nested templates. Reference fields are only queued
 * on the way, because a path may name a node further down the file. Once the tree is complete,
 * Finish works through the queue, binding node paths to blueprint indexes and loading asset paths
 * into the prototypes. A stack shared by all readers holds the templates being read and stops
 * cycles.
 */
#include "engine/layout/LayoutReader.h"

#include <algorithm>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "data/json/JArray.h"
#include "data/json/JObject.h"
#include "data/json/JsonException.h"
#include "engine/core/Culture.h"
#include "engine/io/Utf8Text.h"
#include "engine/layout/AssetReferenceType.h"
#include "engine/layout/ComponentTypes.h"
#include "engine/layout/LayoutAssets.h"
#include "engine/layout/ObjectReferenceType.h"
#include "engine/layout/Template.h"
#include "engine/res/AssetLoadError.h"
#include "engine/res/JsonFields.h"
#include "engine/res/ResourcePath.h"

namespace engine::layout {

namespace {

using res::AssetLoadError;
using res::JsonFields;
using res::ResourcePath;
using ZOdirid::Data::Json::FieldInfo;
using ZOdirid::Data::Json::FieldKind;
using ZOdirid::Data::Json::FieldsOf;
using ZOdirid::Data::Json::FieldType;
using ZOdirid::Data::Json::FieldVisitor;
using ZOdirid::Data::Json::FindField;
using ZOdirid::Data::Json::JArray;
using ZOdirid::Data::Json::JObject;
using ZOdirid::Data::Json::JToken;
using ZOdirid::Data::Json::JTokenPtr;
using ZOdirid::Data::Json::JType;

// The plain members of a node and of a component entry, read through the same field mapping as
// component fields so that their errors read alike.
struct NodeMembers {
    // The defaults stand for members the file leaves out. An empty templatePath marks an ordinary
    // node. ReadNode handles "rect", "components" and "children" itself, since they are not plain
    // values.
    std::string name;
    bool active = true;
    std::int32_t layer = 0;
    std::string templatePath;

    static void Fields(FieldVisitor& v) {
        v.Field("name", &NodeMembers::name);
        v.Field("active", &NodeMembers::active);
        v.Field("layer", &NodeMembers::layer);
        v.Field("template", &NodeMembers::templatePath);
    }
};

struct ComponentMembers {
    // Stays empty when the entry names no type, which ReadComponent refuses.
    std::string type;
    bool enabled = true;

    static void Fields(FieldVisitor& v) {
        v.Field("type", &ComponentMembers::type);
        v.Field("enabled", &ComponentMembers::enabled);
    }
};

// The invariant culture keeps the numbers in error texts the same whatever the current language
// is.
std::string Number(std::size_t value) { return Culture::Invariant().FormatInteger(static_cast<std::int64_t>(value)); }

// The result points into the object's own member list, so it must not outlive the object. A member
// written as null still gives a pointer; nullptr means it is missing, which is how
// ReadTemplateNode tells a written member from a default.
const JTokenPtr* Member(const JObject& object, std::string_view name) {
    for (const JObject::Member& member : object.Members())
        if (member.name == name) return &member.token;
    return nullptr;
}

// The templates being read, innermost last: a template that contains itself would never end.
std::vector<std::string>& ReadingPaths() {
    static std::vector<std::string> paths;
    return paths;
}

// Keeps a template's path on the stack for as long as its file is being read. Guards nest by
// scope, so the last entry is the guard's own and the destructor can simply pop it. A copy would
// pop a second time and remove another guard's entry.
class ReadingGuard {
public:
    ReadingGuard(const std::string& path, const std::string& file) {
        std::vector<std::string>& paths = ReadingPaths();
        // When A holds B and B holds A, the stack is A, B as A comes up again, and the text reads
        // A -> B -> A. The throw comes before the push, and a constructor that throws gets no
        // destructor call, so the stack stays balanced.
        if (std::find(paths.begin(), paths.end(), path) != paths.end()) {
            std::string chain;
            for (auto it = std::find(paths.begin(), paths.end(), path); it != paths.end(); ++it) chain += ResourcePath::Quote(*it) + " -> ";
            throw AssetLoadError(file + " contains itself: " + chain + ResourcePath::Quote(path));
        }
        paths.push_back(path);
    }
    ~ReadingGuard() { ReadingPaths().pop_back(); }
    ReadingGuard(const ReadingGuard&) = delete;
    ReadingGuard& operator=(const ReadingGuard&) = delete;
};

// A reference field whose targets are looked up once the whole tree is read.
struct PendingReference {
    // The index the component has in the blueprint, where Resolve attaches the bindings.
    std::size_t component;
    // Not owned: the blueprint holds the prototype from the end of ReadComponent on, which keeps
    // this pointer valid until Resolve uses it.
    Component* prototype;
    const FieldInfo* field;
    JTokenPtr value;
    // The start of the error text, kept because the node and component names are no longer at hand
    // when the queue is resolved.
    std::string where;
};

// Looks one level into a list, so a single reference and a list of references give the same custom
// type. Other kinds of field give nullptr.
const ZOdirid::Data::Json::CustomFieldType* ItemCustom(const FieldType& type) {
    const FieldType& item = type.kind == FieldKind::List ? *type.element : type;
    return item.kind == FieldKind::Custom ? item.custom : nullptr;
}

// A dynamic_cast of nullptr gives nullptr, so plain fields come out as false without a check of
// their own. Resolve relies on these two types being the only ones queued.
bool IsReference(const FieldType& type) {
    const auto* custom = ItemCustom(type);
    return dynamic_cast<const ObjectReferenceType*>(custom) || dynamic_cast<const AssetReferenceType*>(custom);
}

// Holds the state of reading one file and serves for a single read, since Finish moves the
// blueprint out. paths_ runs parallel to the blueprint's nodes, entry i naming node i, so code
// that adds nodes must add as many paths in the same order.
class Reader {
public:
    explicit Reader(const res::AssetSource& source)
        : source_(source), file_("The layout " + ResourcePath::Quote(source.path) + " (" + source.origin + ")") {}

    Blueprint ReadTemplateFile() {
        // Lives until Finish has returned, so it also spans the loads that Finish makes for asset
        // fields.
        ReadingGuard guard(source_.path, file_);
        const auto top = Top("template", {"layout", "root"});
        const JTokenPtr* root = Member(*top, "root");
        if (!root) throw AssetLoadError(file_ + " has no \"root\"");
        ReadNode(**root, NodeSpec::kNoParent, "the root");
        return Finish();
    }

    Blueprint ReadSceneFile() {
        const auto top = Top("scene", {"layout", "roots"});
        const JTokenPtr* roots = Member(*top, "roots");
        if (!roots) throw AssetLoadError(file_ + " has no \"roots\"");
        const JArray& list = ArrayOf(**roots, file_, "roots");
        for (std::size_t i = 0; i < static_cast<std::size_t>(list.Count()); ++i)
            ReadNode(*list.TokenAt(i), NodeSpec::kNoParent, "root " + Number(i));
        return Finish();
    }

private:
    // Parses the file and checks its outer object. The kind is compared before the members are, so
    // a scene read as a template is reported as the wrong kind and not as having an unknown member
    // "roots".
    ZOdirid::Data::Json::JObjectPtr Top(std::string_view kind, std::initializer_list<std::string_view> allowed) {
        ZOdirid::Data::Json::JObjectPtr top;
        try {
            top = JObject::Parse(io::Utf8Text::FromBytes(source_.bytes));
        } catch (const ZOdirid::Data::Json::JsonException& e) {
            throw AssetLoadError(file_ + " is not valid JSON: " + e.what());
        }
        if (!top) throw AssetLoadError(file_ + " is not a layout file: it holds no JSON object");
        const JTokenPtr* layout = Member(*top, "layout");
        if (!layout || (*layout)->Type() != JType::String)
            throw AssetLoadError(file_ + " is not a layout file: it has no \"layout\" text");
        if ((*layout)->AsString() != kind)
            throw AssetLoadError(file_ + " is a " + ResourcePath::Quote((*layout)->AsString()) + " layout, not a " +
                                 std::string(kind));
        for (const JObject::Member& member : top->Members())
            if (std::find(allowed.begin(), allowed.end(), member.name) == allowed.end())
                throw AssetLoadError(file_ + ": a " + std::string(kind) + " layout has no member " +
                                     ResourcePath::Quote(member.name));
        return top;
    }

    const JArray& ArrayOf(const JToken& json, const std::string& where, std::string_view member) const {
        if (json.Type() != JType::Array)
            throw AssetLoadError(where + ": the member \"" + std::string(member) + "\" takes an array, not " +
                                 JsonFields::Describe(json));
        return static_cast<const JArray&>(json);
    }

    const JObject& ObjectOf(const JToken& json, const std::string& where, std::string_view what) const {
        if (json.Type() != JType::Object)
            throw AssetLoadError(where + ": " + std::string(what) + " takes an object, not " + JsonFields::Describe(json));
        return static_cast<const JObject&>(json);
    }

    // place: how to name the node before its name is known ("the root", "child 2 of node \"A\"").
    void ReadNode(const JToken& json, std::size_t parent, const std::string& place) {
        const JObject& members = ObjectOf(json, file_, place);
        // The name is read ahead of the other members, wherever it stands in the file, because the
        // error texts for those members contain the node's path.
        NodeMembers node;
        if (const JTokenPtr* name = Member(members, "name"))
            JsonFields::Set(&node, *FindField(FieldsOf<NodeMembers>(), "name"), **name, file_ + ", " + place);
        // Below a parent with the path "Panel", a node named "Close" gets "Panel/Close"; a root's
        // path is its bare name.
        const std::string path = parent == NodeSpec::kNoParent ? node.name : paths_[parent] + "/" + node.name;
        const std::string where = node.name.empty() ? file_ + ", " + place : file_ + ", node " + ResourcePath::Quote(path);
        // These three are only noted in the loop. The file may list them in any order, while the
        // node itself has to be added before its components and children.
        const JTokenPtr* rect = nullptr;
        const JTokenPtr* components = nullptr;
        const JTokenPtr* children = nullptr;
        for (const JObject::Member& member : members.Members()) {
            if (member.name == "name") continue;
            if (member.name == "rect") {
                rect = &member.token;
            } else if (member.name == "components") {
                components = &member.token;
            } else if (member.name == "children") {
                children = &member.token;
            } else if (const FieldInfo* field = FindField(FieldsOf<NodeMembers>(), member.name)) {
                JsonFields::Set(&node, *field, *member.token, where);
            } else {
                throw AssetLoadError(where + ": a node has no member " + ResourcePath::Quote(member.name));
            }
        }
        // The contents come from the template alone, so components or children written beside it
        // are refused instead of being merged. This branch comes before the name check because the
        // name may come from the template too.
        if (!node.templatePath.empty()) {
            if (components || children)
                throw AssetLoadError(where + ": a node made from a template takes no \"components\" or \"children\"");
            ReadTemplateNode(members, node, parent, rect ? rect->get() : nullptr, where, place);
            return;
        }
        if (node.name.empty()) throw AssetLoadError(file_ + ", " + place + ": the node has no \"name\"");
        NodeSpec plan;
        plan.name = node.name;
        plan.active = node.active;
        plan.layer = node.layer;
        plan.parent = parent;
        // A node without "rect" keeps plan.rect empty, which later tells Target that it has no
        // rectangle to refer to.
        if (rect) plan.rect = ReadRect(**rect, RectValues{}, where);
        // The index is handed to the children as their parent. The path is pushed right after the
        // node to keep both lists in step.
        const std::size_t index = blueprint_.AddNode(std::move(plan));
        paths_.push_back(path);
        if (components) {
            // A node's components form one unbroken run in the blueprint, so they are all added
            // before a child can add its own.
            const std::size_t firstComponent = blueprint_.Components().size();
            const JArray& list = ArrayOf(**components, where, "components");
            for (std::size_t i = 0; i < static_cast<std::size_t>(list.Count()); ++i) ReadComponent(*list.TokenAt(i), where, i);
            // Has to run before the children are read: until then the components from
            // firstComponent to the end belong to this node alone.
            CheckSiblings(firstComponent, where);
        }
        if (children) {
            const JArray& list = ArrayOf(**children, where, "children");
            for (std::size_t i = 0; i < static_cast<std::size_t>(list.Count()); ++i)
                ReadNode(*list.TokenAt(i), index, "child " + Number(i) + " of node " + ResourcePath::Quote(path));
        }
    }

    // The caller passes the values to start from: the defaults for an ordinary node, the
    // template's own rectangle for a template node. Both the member and its parts are then named
    // in errors through the longer place text.
    RectValues ReadRect(const JToken& json, RectValues values, const std::string& where) const {
        JsonFields::Fill(&values, FieldsOf<RectValues>(), ObjectOf(json, where, "the member \"rect\""), where + ", rect");
        return values;
    }

    // Appends the whole tree of another template below parent and then changes its root. The
    // nested blueprint itself is const and stays as it was loaded, so other nodes can use the same
    // template.
    void ReadTemplateNode(const JObject& members, const NodeMembers& node, std::size_t parent, const JToken* rect,
                          const std::string& where, const std::string& place) {
        std::shared_ptr<const Template> nested = LoadAsset<Template>(node.templatePath, where, "the template");
        const std::size_t first = blueprint_.Append(nested->GetBlueprint(), parent);
        NodeSpec& root = blueprint_.NodeAt(first);
        // Asks the JSON whether a member was written, because the value in node cannot tell. If
        // the template's root is inactive and "active" is left out, node.active is true by
        // default, and copying it would switch the node on.
        if (Member(members, "name")) root.name = node.name;
        if (Member(members, "active")) root.active = node.active;
        if (Member(members, "layer")) root.layer = node.layer;
        if (rect) root.rect = ReadRect(*rect, root.rect.value_or(RectValues{}), where);
        // Catches a name written as empty text, which would have replaced the template's own name
        // just above.
        if (root.name.empty()) throw AssetLoadError(file_ + ", " + place + ": the node has no \"name\"");
        // Builds the paths only after the renaming, so that they hold the new name: a template
        // root "Button" renamed "Close" gives "Close/Icon" for its child. A parent comes before
        // its children, so its path is already in the list.
        for (std::size_t i = first; i < blueprint_.Nodes().size(); ++i) {
            const NodeSpec& added = blueprint_.Nodes()[i];
            paths_.push_back(added.parent == NodeSpec::kNoParent ? added.name : paths_[added.parent] + "/" + added.name);
        }
    }

    // Loads an asset whose type is known at compile time. A malformed path is reported with the
    // place in this file that named it, and a null result becomes an error, so callers can use the
    // pointer without a check. The final cast relies on the loader giving an asset of the type it
    // was asked for.
    template <class T>
    std::shared_ptr<const T> LoadAsset(const std::string& path, const std::string& where, std::string_view what) const {
        std::shared_ptr<const res::Asset> asset;
        const res::AssetType& type = res::DataAssetLoader::TypeOf<T>();
        try {
            asset = LayoutAssets::Load(path, type);
        } catch (const res::ResourcePathError& e) {
            throw AssetLoadError(where + ": " + e.what());
        }
        if (!asset) throw AssetLoadError(where + ": " + std::string(what) + " " + ResourcePath::Quote(path) + " does not exist");
        return std::static_pointer_cast<const T>(std::move(asset));
    }

    // Makes a prototype of the component, fills in its plain fields and adds it to the blueprint.
    // Until the type is known errors give the entry's number, as in "component 2"; after that they
    // give the type's name.
    void ReadComponent(const JToken& json, const std::string& nodeWhere, std::size_t number) {
        const std::string place = nodeWhere + ", component " + Number(number);
        const JObject& members = ObjectOf(json, place, "a component");
        ComponentMembers entry;
        const JTokenPtr* fields = nullptr;
        for (const JObject::Member& member : members.Members()) {
            if (member.name == "fields") {
                fields = &member.token;
            } else if (const FieldInfo* field = FindField(FieldsOf<ComponentMembers>(), member.name)) {
                JsonFields::Set(&entry, *field, *member.token, place);
            } else {
                throw AssetLoadError(place + ": a component has no member " + ResourcePath::Quote(member.name));
            }
        }
        if (entry.type.empty()) throw AssetLoadError(place + ": the component has no \"type\"");
        const ComponentType* type = ComponentTypes::Find(entry.type);
        if (!type) throw AssetLoadError(place + ": the component type " + ResourcePath::Quote(entry.type) + " is unknown");
        const std::string where = nodeWhere + ", component " + ResourcePath::Quote(type->Name());
        // Only switching off is refused here; "enabled": true is accepted for a type without the
        // flag, as it changes nothing.
        if (!entry.enabled && !type->HasEnabledFlag())
            throw AssetLoadError(where + ": the component has no enabled flag to switch off");
        std::shared_ptr<Component> prototype = type->Make();
        // The index the component will get from AddComponent below. Nothing else may be added in
        // between, or the queued references would point at another component.
        const std::size_t index = blueprint_.Components().size();
        if (fields) {
            for (const JObject::Member& member : ObjectOf(**fields, where, "the member \"fields\"").Members()) {
                const FieldInfo* field = FindField(type->Fields(), member.name);
                if (!field) throw AssetLoadError(where + ": there is no field " + ResourcePath::Quote(member.name));
                // Object references need the finished tree, and asset references wait in the same
                // queue. Plain values are written into the prototype at once.
                if (IsReference(field->Type())) {
                    pending_.push_back({index, prototype.get(), field, member.token, where});
                } else {
                    JsonFields::Set(type->FieldsIn(*prototype), *field, *member.token, where);
                }
            }
        }
        // Runs while the queued references are still unset, so a type's check sees only the plain
        // field values here.
        if (const std::string fault = type->FieldFault(*prototype); !fault.empty())
            throw AssetLoadError(where + ": " + fault);
        blueprint_.AddComponent({type, entry.enabled, std::move(prototype), {}});
    }

    // Every component of a node that needs another one beside it finds it there.
    void CheckSiblings(std::size_t first, const std::string& where) const {
        const auto& components = blueprint_.Components();
        // Both loops stay within the components added since first, so a match on a parent or child
        // node does not count.
        for (std::size_t i = first; i < components.size(); ++i) {
            const ComponentType& type = *components[i].type;
            if (!type.NeedsSibling()) continue;
            bool found = false;
            for (std::size_t j = first; j < components.size() && !found; ++j)
                found = type.IsSibling(*components[j].prototype);
            if (!found)
                throw AssetLoadError(where + ", component " + ResourcePath::Quote(type.Name()) + ": the node has no " +
                                     type.SiblingName() + " for it to work with");
        }
    }

    Blueprint Finish() {
        // Runs once all nodes and components are in, so a reference can point forwards as well as
        // backwards in the file.
        for (const PendingReference& reference : pending_) Resolve(reference);
        return std::move(blueprint_);
    }

    // The paths of a reference field's value: one, or one per item of a list; empty text for null.
    std::vector<std::optional<std::string>> Paths(const PendingReference& reference) const {
        // The result has one entry for a single field, and for a list one per item in the file's
        // order, so that index i in Resolve is item i. An empty array gives no entries.
        const FieldType& type = reference.field->Type();
        const std::string field = ResourcePath::Quote(reference.field->Name());
        auto pathOf = [&](const JToken& json, const std::string& name, const FieldType& expected) -> std::optional<std::string> {
            // Null and empty text differ: null gives nullopt and leaves the reference unset, while
            // "" is looked up as a path and, for a node reference, fails.
            if (json.Type() == JType::Null) return std::nullopt;
            if (json.Type() != JType::String)
                throw AssetLoadError(reference.where + ": the field " + name + " takes a " + expected.name + ", not " +
                                     JsonFields::Describe(json));
            return json.AsString();
        };
        std::vector<std::optional<std::string>> paths;
        if (type.kind != FieldKind::List) {
            paths.push_back(pathOf(*reference.value, field, type));
            return paths;
        }
        // Null stands for no reference only in a single field or a list item; as the value of a
        // whole list it is refused here.
        if (reference.value->Type() != JType::Array)
            throw AssetLoadError(reference.where + ": the field " + field + " takes a " + type.name + ", not " +
                                 JsonFields::Describe(*reference.value));
        const auto& items = static_cast<const JArray&>(*reference.value);
        for (std::size_t i = 0; i < static_cast<std::size_t>(items.Count()); ++i)
            paths.push_back(pathOf(*items.TokenAt(i), field + " item " + Number(i), *type.element));
        return paths;
    }

    // Object references end up as bindings in the blueprint, since the scene objects they stand
    // for do not exist yet. Assets can be loaded right away and are stored in the prototype
    // itself.
    void Resolve(const PendingReference& reference) {
        const FieldType& type = reference.field->Type();
        const std::vector<std::optional<std::string>> paths = Paths(reference);
        const bool list = type.kind == FieldKind::List;
        auto fieldName = [&](std::size_t i) {
            return ResourcePath::Quote(reference.field->Name()) + (list ? " item " + Number(i) : std::string());
        };
        if (const auto* object = dynamic_cast<const ObjectReferenceType*>(ItemCustom(type))) {
            ReferenceBinding binding{reference.field, {}};
            // A null path adds a default ReferenceTarget instead of being left out, which keeps
            // later items at their own positions.
            for (std::size_t i = 0; i < paths.size(); ++i)
                binding.targets.push_back(paths[i] ? Target(*object, *paths[i], reference.where, fieldName(i)) : ReferenceTarget{});
            blueprint_.ComponentAt(reference.component).references.push_back(std::move(binding));
            return;
        }
        // Casting to a reference throws on a mismatch, but ReadComponent queues only fields that
        // IsReference accepts, so whatever is not an object reference is an asset reference.
        const auto& asset = dynamic_cast<const AssetReferenceType&>(*ItemCustom(type));
        const ComponentType& owner = *blueprint_.Components()[reference.component].type;
        void* field = reference.field->In(owner.FieldsIn(*reference.prototype));
        // The list has to get its size first, because the loop below writes through the address of
        // each item. Null paths keep their slot and get a null asset.
        if (list) type.resize(field, paths.size());
        for (std::size_t i = 0; i < paths.size(); ++i) {
            std::shared_ptr<const res::Asset> loaded;
            if (paths[i]) loaded = LoadReferenced(*paths[i], asset.Type(), reference.where, fieldName(i));
            asset.Set(list ? type.at(field, i) : field, std::move(loaded));
        }
    }

    // The counterpart of LoadAsset for a type known only from the field at run time. Its errors
    // also name the field, with the item number in a list.
    std::shared_ptr<const res::Asset> LoadReferenced(const std::string& path, const res::AssetType& type,
                                                     const std::string& where, const std::string& field) const {
        std::shared_ptr<const res::Asset> asset;
        try {
            asset = LayoutAssets::Load(path, type);
        } catch (const res::ResourcePathError& e) {
            throw AssetLoadError(where + ": the field " + field + ": " + e.what());
        }
        if (!asset)
            throw AssetLoadError(where + ": the field " + field + " refers to " + ResourcePath::Quote(path) +
                                 ", which is no " + type.Name() + " asset");
        return asset;
    }

    // Picks what a path stands for from what the field can hold. The index in the result counts
    // nodes for the kinds Node and Rect, but components for the kind Component.
    ReferenceTarget Target(const ObjectReferenceType& reference, const std::string& path, const std::string& where,
                           const std::string& field) const {
        const std::optional<std::size_t> node = FindNode(path);
        if (!node)
            throw AssetLoadError(where + ": the field " + field + " refers to " + ResourcePath::Quote(path) +
                                 ", which is no node of the layout");
        if (reference.RefersToNode()) return {ReferenceTarget::Kind::Node, *node};
        const NodeSpec& plan = blueprint_.Nodes()[*node];
        // The rectangle is part of the NodeSpec and not among the components, so it is tested
        // separately, and it wins over a component that the field would also accept.
        if (plan.rect && reference.AcceptsLayoutRect()) return {ReferenceTarget::Kind::Rect, *node};
        // When several components of the node fit, the first in blueprint order is taken.
        for (std::size_t c = plan.firstComponent; c < plan.firstComponent + plan.componentCount; ++c)
            if (reference.Accepts(*blueprint_.Components()[c].prototype)) return {ReferenceTarget::Kind::Component, c};
        throw AssetLoadError(where + ": the field " + field + " refers to " + ResourcePath::Quote(path) +
                             ", which has no component the field can hold");
    }

    // The node at a path of names from a root's name, the first of equal names.
    std::optional<std::size_t> FindNode(std::string_view path) const {
        const std::vector<NodeSpec>& nodes = blueprint_.Nodes();
        std::size_t parent = NodeSpec::kNoParent;
        std::size_t from = 0;
        // Each round takes one name off the path. With the nodes Panel 0, Title 1, Close 2 and
        // Icon 3, Icon lying in Close, the path "Panel/Close/Icon" finds 0, searches from 1 and
        // finds 2, then searches from 3 and finds 3.
        while (true) {
            const std::size_t slash = path.find('/');
            const std::string_view name = path.substr(0, slash);
            std::optional<std::size_t> found;
            for (std::size_t i = from; i < nodes.size() && !found; ++i)
                if (nodes[i].parent == parent && nodes[i].name == name) found = i;
            // An empty name ends the search without a result, so "", "/Panel" and "Panel/" match
            // no node.
            if (!found || name.empty()) return std::nullopt;
            if (slash == std::string_view::npos) return found;
            parent = *found;
            // Children are added after their parent, so earlier nodes need not be searched. The
            // choice of the first match is final: if two roots are named "A" and only the second
            // has a child "B", "A/B" is not found.
            from = *found + 1;
            path = path.substr(slash + 1);
        }
    }

    // Only a reference, so the source has to outlive the Reader.
    const res::AssetSource& source_;
    std::string file_;
    Blueprint blueprint_;
    std::vector<std::string> paths_;  // of each node, from its root's name
    std::vector<PendingReference> pending_;
};

}  // namespace

// The Reader is a temporary that lives until the end of this statement, within the lifetime of the
// caller's source.
Blueprint LayoutReader::ReadTemplate(const res::AssetSource& source) { return Reader(source).ReadTemplateFile(); }

Blueprint LayoutReader::ReadScene(const res::AssetSource& source) { return Reader(source).ReadSceneFile(); }

}  // namespace engine::layout
