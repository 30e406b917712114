/*
 * Holds what the containers share: path lookup, the hand-over of writing and copying to TreeWalk,
 * and the nesting count that bounds recursion during destruction. The count is kept per thread and
 * rises and falls with each DestroyScope. Past the limit, ReleaseNested gathers the solely owned
 * child collections and passes them to TreeWalk.
 */
#include "data/json/JCollection.h"

#include <utility>

#include "data/json/JNone.h"
#include "data/json/JsonWriter.h"
#include "data/json/TreeWalk.h"

namespace ZOdirid::Data::Json {

namespace {

// Collections being destroyed on this thread, one inside the other.
thread_local int t_destroy_depth = 0;
constexpr int kRecursiveDestroyLimit = 32;

}  // namespace

JCollection::DestroyScope::DestroyScope() { ++t_destroy_depth; }

JCollection::DestroyScope::~DestroyScope() { --t_destroy_depth; }

// The outermost collection counts as 1, so the 33rd one down is the first to be deep.
bool JCollection::DestroyScope::Deep() const { return t_destroy_depth > kRecursiveDestroyLimit; }

// Works only on a collection owned by a shared_ptr; otherwise shared_from_this throws
// std::bad_weak_ptr.
JCollectionPtr JCollection::Self() const { return std::const_pointer_cast<JCollection>(shared_from_this()); }

JCollectionPtr JCollection::AsCollection() const { return Self(); }

JCollectionPtr JCollection::GetCollection() const { return AsCollection(); }

JCollectionPtr JCollection::OptCollection(JCollectionPtr /*default_value*/) const { return AsCollection(); }

JTokenPtr JCollection::Get(std::string_view path) const {
    JTokenPtr current = Self();
    std::size_t start = 0;
    for (;;) {
        const std::size_t dot = path.find('.', start);
        const std::string_view segment = path.substr(start, dot == std::string_view::npos ? dot : dot - start);
        // For "a.b.c" where a is a number, the walk ends here with a JNone named "b", and c is not
        // looked at.
        if (!current->IsObject() && !current->IsArray()) return std::make_shared<JNone>(segment);
        current = (*current)[segment];
        if (dot == std::string_view::npos) return current;
        start = dot + 1;
    }
}

JTokenPtr JCollection::Copy() const { return TreeWalk::Copy(*this); }

void JCollection::Write(JsonWriter& writer) const { TreeWalk::Write(*this, writer); }

std::string JCollection::ToString() const {
    JsonWriter writer;
    Write(writer);
    return std::move(writer).ToString();
}

void JCollection::ReleaseNested() {
    std::vector<JTokenPtr> pending;
    TakeNestedCollections(pending);
    TreeWalk::Release(pending);
}

}  // namespace ZOdirid::Data::Json
