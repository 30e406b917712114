/*
 * Implements the JSON array over a vector of token pointers, where Set, Add and Insert store a
 * JNull in place of an empty pointer. Indexing by name parses the name as a number and goes on to
 * the indexed form, which checks the range. Merging is left to TreeWalk, and the destructor works
 * with the nesting count in JCollection so that deep trees do not recurse without bound.
 */
#include "data/json/JArray.h"

#include <exception>
#include <stdexcept>

#include "data/json/JIndexOutOfRangeException.h"
#include "data/json/JInvalidTypeException.h"
#include "data/json/JNull.h"
#include "data/json/NumberText.h"
#include "data/json/TreeWalk.h"

namespace ZOdirid::Data::Json {

namespace {

JTokenPtr OrNull(JTokenPtr token) { return token ? std::move(token) : std::make_shared<JNull>(); }

}  // namespace

JArray::~JArray() {
    const DestroyScope scope;
    if (scope.Deep()) ReleaseNested();
    // Cleared here rather than by the vector's own destructor, which would run after scope has
    // ended and so outside the nesting count.
    items_.clear();
}

JArrayPtr JArray::Parse(std::string_view text) {
    JTokenPtr root = JToken::Parse(text);
    return root && root->IsArray() ? std::static_pointer_cast<JArray>(root) : nullptr;
}

JArrayPtr JArray::OptParse(std::string_view text) { return OptParse(text, std::make_shared<JArray>()); }

JArrayPtr JArray::OptParse(std::string_view text, JArrayPtr default_value) {
    // Every std::exception gives the default, not only a parse error.
    try {
        JArrayPtr root = Parse(text);
        return root ? root : default_value;
    } catch (const std::exception&) {
        return default_value;
    }
}

JTokenPtr JArray::operator[](std::string_view name) const {
    // This lets a path reach into arrays: in Get("a.2") the segment "2" becomes index 2 of the
    // array a.
    const auto index = NumberText::ParseInt32(name);
    if (!index) ThrowInvalidType("Get[string]");
    return (*this)[*index];
}

JTokenPtr JArray::operator[](std::int32_t index) const {
    CheckIndex(index);
    return items_[static_cast<std::size_t>(index)];
}

void JArray::Set(std::string_view name, JTokenPtr value) {
    const auto index = NumberText::ParseInt32(name);
    if (!index) ThrowInvalidType("Set[string]");
    Set(*index, std::move(value));
}

void JArray::Set(std::int32_t index, JTokenPtr value) {
    CheckIndex(index);
    items_[static_cast<std::size_t>(index)] = OrNull(std::move(value));
}

void JArray::Add(JTokenPtr item) {
    // Most arrays are short: one allocation serves the first few elements.
    if (items_.capacity() == 0) items_.reserve(2);
    items_.push_back(OrNull(std::move(item)));
}

void JArray::Insert(std::int32_t index, JTokenPtr item) {
    if (index < 0 || index > Count()) throw std::out_of_range("index");
    items_.insert(items_.begin() + index, OrNull(std::move(item)));
}

void JArray::RemoveAt(std::int32_t index) {
    if (index < 0 || index >= Count()) throw std::out_of_range("index");
    items_.erase(items_.begin() + index);
}

bool JArray::Remove(const JTokenPtr& item) {
    const std::int32_t index = IndexOf(item);
    if (index < 0) return false;
    items_.erase(items_.begin() + index);
    return true;
}

std::int32_t JArray::IndexOf(const JTokenPtr& item) const {
    for (std::size_t i = 0; i < items_.size(); ++i)
        if (Equals(items_[i], item)) return static_cast<std::int32_t>(i);
    return -1;
}

void JArray::CopyTo(std::span<JTokenPtr> array, std::int32_t array_index) const {
    // The sign is tested first because the cast would turn a negative index into a huge one. Two
    // elements copied to index 3 need a span of at least 5.
    if (array_index < 0 || array.size() < static_cast<std::size_t>(array_index) + items_.size())
        throw std::out_of_range("arrayIndex");
    std::copy(items_.begin(), items_.end(), array.begin() + array_index);
}

JArray& JArray::Merge(const JArray& other) {
    TreeWalk::Merge(*this, other);
    return *this;
}

JArrayPtr JArray::AsArray() const { return std::static_pointer_cast<JArray>(Self()); }

std::shared_ptr<JCollection> JArray::NewEmpty() const { return std::make_shared<JArray>(); }

void JArray::TakeNestedCollections(std::vector<JTokenPtr>& out) {
    // A use count of 1 means this array is the sole owner; shared children stay and merely lose
    // one reference when the items are cleared. Slots moved from are left empty, so the array is
    // fit only for destruction afterwards.
    for (JTokenPtr& token : items_)
        if (token.use_count() == 1 && (token->IsObject() || token->IsArray())) out.push_back(std::move(token));
}

void JArray::CheckIndex(std::int32_t index) const {
    if (index < 0 || index >= Count()) throw JIndexOutOfRangeException(index, Count(), Name());
}

}  // namespace ZOdirid::Data::Json
