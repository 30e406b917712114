#pragma once

#include <functional>
#include <ranges>
#include <span>
#include <vector>

#include "data/json/JCollection.h"

namespace ZOdirid::Data::Json {

// An ordered list of tokens. Its elements carry no names.
class JArray final : public JCollection {
public:
    using JToken::OptArray;

    JArray() : JCollection(JType::Array) {}
    // An array of Create of each item.
    template <std::ranges::range Range>
    explicit JArray(const Range& items) : JCollection(JType::Array) {
        AddRange(items);
    }
    ~JArray() override;

    // The root when it is an array, else empty; throws like JToken::Parse.
    static JArrayPtr Parse(std::string_view text);
    // The root array, or a new empty array when parsing throws or the root is no array.
    static JArrayPtr OptParse(std::string_view text);
    static JArrayPtr OptParse(std::string_view text, JArrayPtr default_value);

    // The name parsed as an index; a name that is no whole number throws JInvalidTypeException.
    JTokenPtr operator[](std::string_view name) const override;
    // Outside 0 .. Count - 1 throws JIndexOutOfRangeException.
    JTokenPtr operator[](std::int32_t index) const override;
    void Set(std::string_view name, JTokenPtr value) override;
    // Replaces the element; an empty pointer stores a JNull.
    void Set(std::int32_t index, JTokenPtr value) override;
    std::int32_t Count() const override { return static_cast<std::int32_t>(items_.size()); }
    const JTokenPtr& TokenAt(std::size_t index) const override { return items_[index]; }

    // An empty pointer adds a JNull.
    void Add(JTokenPtr item);
    // Accepts 0 .. Count; outside throws std::out_of_range.
    void Insert(std::int32_t index, JTokenPtr item);
    // Outside 0 .. Count - 1 throws std::out_of_range.
    void RemoveAt(std::int32_t index);
    // Removes the first element equal to the item (JToken::Equals); true when one was removed.
    bool Remove(const JTokenPtr& item);
    std::int32_t IndexOf(const JTokenPtr& item) const;
    bool Contains(const JTokenPtr& item) const { return IndexOf(item) >= 0; }
    void Clear() { items_.clear(); }
    // Copies the elements into the span from array_index on; throws std::out_of_range when they do
    // not fit.
    void CopyTo(std::span<JTokenPtr> array, std::int32_t array_index) const;
    bool IsReadOnly() const { return false; }
    // The first or last element, or empty for an empty array.
    JTokenPtr First() const { return items_.empty() ? nullptr : items_.front(); }
    JTokenPtr Last() const { return items_.empty() ? nullptr : items_.back(); }

    template <std::ranges::range Range>
    void AddRange(const Range& items) {
        for (const auto& item : items) {
            if constexpr (std::is_same_v<std::ranges::range_value_t<const Range>, bool>)
                Add(Create(static_cast<bool>(item)));
            else
                Add(Create(item));
        }
    }

    // Item i is func of element i; without a function, Count default values.
    template <class T>
    std::vector<T> ToArray(const std::function<T(const JTokenPtr&)>& func = nullptr) const {
        std::vector<T> result(items_.size());
        if (func)
            for (std::size_t i = 0; i < items_.size(); ++i) result[i] = func(items_[i]);
        return result;
    }
    // func of each element in order; without a function, an empty list.
    template <class T>
    std::vector<T> ToList(const std::function<T(const JTokenPtr&)>& func = nullptr) const {
        std::vector<T> result;
        if (func)
            for (const JTokenPtr& item : items_) result.push_back(func(item));
        return result;
    }

    // A new array of func of each item; an empty result adds a JNull.
    template <std::ranges::range Range, class Func>
    static JArrayPtr From(const Range& list, Func func) {
        auto array = std::make_shared<JArray>();
        for (const auto& item : list) array->Add(func(item));
        return array;
    }
    // A new array of each item's ToJson (items are IToJson objects or pointers to them).
    template <std::ranges::range Range>
    static JArrayPtr From(const Range& list) {
        auto array = std::make_shared<JArray>();
        for (const auto& item : list) {
            if constexpr (requires { item->ToJson(); })
                array->Add(item->ToJson());
            else
                array->Add(item.ToJson());
        }
        return array;
    }

    // Merges the other array into this one index by index (see TreeWalk::Merge); elements beyond
    // the other's length remain. Returns this array.
    JArray& Merge(const JArray& other);

    JArrayPtr AsArray() const override;
    JArrayPtr GetArray() const override { return AsArray(); }
    JArrayPtr OptArray(JArrayPtr) const override { return AsArray(); }

private:
    friend class TreeBuilder;

    std::shared_ptr<JCollection> NewEmpty() const override;
    void TakeNestedCollections(std::vector<JTokenPtr>& out) override;
    void CheckIndex(std::int32_t index) const;

    std::vector<JTokenPtr> items_;
};

}  // namespace ZOdirid::Data::Json
