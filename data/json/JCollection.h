#pragma once

#include <cstddef>
#include <iterator>
#include <vector>

#include "data/json/JToken.h"

namespace ZOdirid::Data::Json {

// The containers, enumerable as their tokens in order. Writing, copying, merging and destroying
// walk the tree with explicit stacks, so no depth of nesting can exhaust the thread's stack.
class JCollection : public JToken, public std::enable_shared_from_this<JCollection> {
public:
    using JToken::OptCollection;

    class Iterator {
    public:
        using iterator_category = std::forward_iterator_tag;
        using value_type = JTokenPtr;
        using difference_type = std::ptrdiff_t;
        using pointer = const JTokenPtr*;
        using reference = const JTokenPtr&;

        Iterator() = default;
        Iterator(const JCollection* collection, std::size_t index) : collection_(collection), index_(index) {}
        reference operator*() const { return collection_->TokenAt(index_); }
        pointer operator->() const { return &collection_->TokenAt(index_); }
        Iterator& operator++() {
            ++index_;
            return *this;
        }
        Iterator operator++(int) {
            Iterator before = *this;
            ++index_;
            return before;
        }
        bool operator==(const Iterator& other) const { return index_ == other.index_; }

    private:
        const JCollection* collection_ = nullptr;
        std::size_t index_ = 0;
    };

    Iterator begin() const { return Iterator(this, 0); }
    Iterator end() const { return Iterator(this, static_cast<std::size_t>(Count())); }
    // The token at a position of the enumeration, unchecked.
    virtual const JTokenPtr& TokenAt(std::size_t index) const = 0;

    JCollectionPtr AsCollection() const override;
    JCollectionPtr GetCollection() const override;
    JCollectionPtr OptCollection(JCollectionPtr default_value) const override;
    // Splits the path at every "."; a segment met on a token that is not a collection gives a JNone
    // named by that segment.
    JTokenPtr Get(std::string_view path) const override;

    JTokenPtr Copy() const override;
    void Write(JsonWriter& writer) const override;
    std::string ToString() const override;

protected:
    using JToken::JToken;

    JCollectionPtr Self() const;

    // Held by the destructors of the kinds while they drop their tokens. Nested collections are
    // destroyed by plain recursion down to a few levels; below that, Deep is true and the
    // destructor first takes them out and destroys them in a loop, so the stack stays shallow.
    class DestroyScope {
    public:
        DestroyScope();
        ~DestroyScope();
        DestroyScope(const DestroyScope&) = delete;
        DestroyScope& operator=(const DestroyScope&) = delete;
        bool Deep() const;
    };

    // Destroys the nested collections owned only by this one without recursion.
    void ReleaseNested();

private:
    friend class TreeWalk;

    virtual std::shared_ptr<JCollection> NewEmpty() const = 0;
    // Moves out the children that are collections owned only here.
    virtual void TakeNestedCollections(std::vector<JTokenPtr>& out) = 0;
};

}  // namespace ZOdirid::Data::Json
