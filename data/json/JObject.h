#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "data/json/IToJson.h"
#include "data/json/JCollection.h"
#include "data/json/MemberTable.h"

namespace ZOdirid::Data::Json {

// Named members, enumerated in the order their names were first added; replacing the value of a
// name keeps its place. Names compare ordinally. A stored member carries its name as its Name.
class JObject final : public JCollection, public IToJson {
public:
    using JToken::OptObject;
    using Member = MemberTable::Member;

    JObject() : JCollection(JType::Object) {}
    ~JObject() override;

    // The root when it is an object, else empty; throws like JToken::Parse.
    static JObjectPtr Parse(std::string_view text);
    // The root object, or a new empty object when parsing throws or the root is no object.
    static JObjectPtr OptParse(std::string_view text);
    static JObjectPtr OptParse(std::string_view text, JObjectPtr default_value);

    // The member, or a new JNone named by the name (not stored).
    JTokenPtr operator[](std::string_view name) const override;
    // The member named by the index written in decimal.
    JTokenPtr operator[](std::int32_t index) const override;
    // Stores under the name, replacing any member of that name; an empty pointer stores a JNull.
    void Set(std::string_view name, JTokenPtr value) override;
    void Set(std::int32_t index, JTokenPtr value) override;
    void Add(std::string_view name, JTokenPtr value) { Set(name, std::move(value)); }
    bool Remove(std::string_view name) { return members_.Remove(name); }
    void Clear() { members_.Clear(); }
    std::vector<std::string> Keys() const;
    const std::vector<Member>& Members() const { return members_.Members(); }
    std::int32_t Count() const override { return static_cast<std::int32_t>(members_.Size()); }
    const JTokenPtr& TokenAt(std::size_t index) const override { return members_.Members()[index].token; }

    // Merges the other object into this one (see TreeWalk::Merge) and returns this one.
    JObject& Merge(const JObject& other);
    JObjectPtr ToJson() const override { return AsObject(); }

    JObjectPtr AsObject() const override;
    JObjectPtr GetObject() const override { return AsObject(); }
    JObjectPtr OptObject(JObjectPtr) const override { return AsObject(); }

private:
    friend class TreeBuilder;
    friend class TreeWalk;

    std::shared_ptr<JCollection> NewEmpty() const override;
    void TakeNestedCollections(std::vector<JTokenPtr>& out) override;

    MemberTable members_;
};

}  // namespace ZOdirid::Data::Json
