/*
 * Writes, copies, merges and frees token trees with explicit stacks instead of recursion, so deep
 * nesting costs heap and not thread stack. Write and Merge keep a frame per open collection with
 * the index of its next child, and so finish a nested collection before its next sibling; Copy and
 * Release pop whole collections and push the nested ones they meet. Size, At and KeyAt give the
 * walks one index-based view of objects and arrays.
 */
#include "data/json/TreeWalk.h"

#include <utility>

#include "data/json/JArray.h"
#include "data/json/JObject.h"
#include "data/json/JsonWriter.h"

namespace ZOdirid::Data::Json {

namespace {

// Through the final kinds, so the calls need no virtual dispatch.
std::size_t Size(const JCollection& collection) {
    if (collection.IsObject()) return static_cast<const JObject&>(collection).Members().size();
    return static_cast<std::size_t>(static_cast<const JArray&>(collection).Count());
}

const JTokenPtr& At(const JCollection& collection, std::size_t index) {
    if (collection.IsObject()) return static_cast<const JObject&>(collection).Members()[index].token;
    return static_cast<const JArray&>(collection).TokenAt(index);
}

const std::string& KeyAt(const JCollection& object, std::size_t index) {
    return static_cast<const JObject&>(object).Members()[index].name;
}

}  // namespace

void TreeWalk::Write(const JCollection& root, JsonWriter& writer) {
    struct Frame {
        const JCollection* collection;
        std::size_t next;
    };
    std::vector<Frame> stack;
    auto open = [&](const JCollection& collection) {
        if (collection.IsObject())
            writer.WriteObjectStart();
        else
            writer.WriteArrayStart();
        stack.push_back({&collection, 0});
    };
    open(root);
    while (!stack.empty()) {
        Frame& frame = stack.back();
        const JCollection& collection = *frame.collection;
        if (frame.next == Size(collection)) {
            if (collection.IsObject())
                writer.WriteObjectEnd();
            else
                writer.WriteArrayEnd();
            stack.pop_back();
            continue;
        }
        // Advanced before the child is handled, because open may grow the stack and leave frame
        // dangling.
        const std::size_t index = frame.next++;
        // The tokens lie apart in memory: fetching the next one, and the entry after it, while
        // this one is written hides most of the wait for them.
        const std::size_t size = Size(collection);
        // With three children and index 0, next is already 1: this fetches entry 2, and the line
        // below fetches the token of entry 1.
        if (frame.next + 1 < size) __builtin_prefetch(&At(collection, frame.next + 1));
        if (frame.next < size) __builtin_prefetch(At(collection, frame.next).get());
        // Each member goes under the key it is stored under, which a token shared between two
        // objects need not carry as its name.
        if (collection.IsObject()) writer.WritePropertyName(KeyAt(collection, index));
        const JToken& child = *At(collection, index);
        if (IsCollection(child))
            open(static_cast<const JCollection&>(child));
        else
            child.Write(writer);
    }
}

JTokenPtr TreeWalk::Copy(const JCollection& root) {
    std::shared_ptr<JCollection> result = root.NewEmpty();
    std::vector<std::pair<const JCollection*, JCollection*>> stack{{&root, result.get()}};
    while (!stack.empty()) {
        const auto [source, target] = stack.back();
        stack.pop_back();
        for (std::size_t i = 0; i < Size(*source); ++i) {
            const JToken& child = *At(*source, i);
            JTokenPtr copy;
            if (IsCollection(child)) {
                const auto& nested = static_cast<const JCollection&>(child);
                std::shared_ptr<JCollection> empty = nested.NewEmpty();
                // The copy is still empty here and is filled when its pair is popped; the raw
                // pointer relies on the target holding this very token after the Set or Add below.
                stack.emplace_back(&nested, empty.get());
                copy = std::move(empty);
            } else {
                copy = child.Copy();
            }
            if (target->IsObject())
                static_cast<JObject&>(*target).Set(KeyAt(*source, i), std::move(copy));
            else
                static_cast<JArray&>(*target).Add(std::move(copy));
        }
    }
    return result;
}

// Objects merge by key and arrays by index. Where both sides hold a collection of the same kind,
// the walk goes down into the pair; otherwise a copy of the incoming child replaces what is there
// or is added. Merging [7, 8] into [1] replaces index 0 with 7 and appends 8, while [7] into [1,
// 2] gives [7, 2].
void TreeWalk::Merge(JCollection& target, const JCollection& other) {
    // Frames hold their containers, so replacing a member cannot free one still being merged.
    struct Frame {
        JTokenPtr target;
        JTokenPtr other;
        std::size_t next;
    };
    std::vector<Frame> stack;
    if (&target != &other)
        stack.push_back({target.shared_from_this(), std::const_pointer_cast<JCollection>(other.shared_from_this()), 0});
    while (!stack.empty()) {
        Frame& frame = stack.back();
        const auto& from = static_cast<const JCollection&>(*frame.other);
        if (frame.next >= Size(from)) {
            stack.pop_back();
            continue;
        }
        const JTokenPtr into_token = frame.target;
        auto& into = static_cast<JCollection&>(*into_token);
        const std::size_t index = frame.next++;
        // Held by value, like the target and existing: the Set calls and push_back below may drop
        // or move what a reference would point to.
        const JTokenPtr incoming = At(from, index);
        JTokenPtr existing;
        if (into.IsObject()) {
            const JTokenPtr* stored = static_cast<JObject&>(into).members_.Find(KeyAt(from, index));
            if (stored != nullptr) existing = *stored;
        } else if (index < Size(into)) {
            existing = At(into, index);
        }
        if (existing && IsCollection(*existing) && existing->Type() == incoming->Type()) {
            // The same token on both sides needs no merge, just as for the roots.
            if (existing != incoming) stack.push_back({existing, incoming, 0});
        } else if (into.IsObject()) {
            static_cast<JObject&>(into).Set(KeyAt(from, index), incoming->Copy());
        } else if (existing) {
            into.Set(static_cast<std::int32_t>(index), incoming->Copy());
        } else {
            static_cast<JArray&>(into).Add(incoming->Copy());
        }
    }
}

// Each token leaves the vector before TakeNestedCollections gets to append to it, and its own
// nested collections go to pending before it is let go, so destroying it does not recurse into
// them. Pending may hold only collections, as the cast is unchecked.
void TreeWalk::Release(std::vector<JTokenPtr>& pending) {
    while (!pending.empty()) {
        const JTokenPtr token = std::move(pending.back());
        pending.pop_back();
        static_cast<JCollection&>(*token).TakeNestedCollections(pending);
    }
}

}  // namespace ZOdirid::Data::Json
