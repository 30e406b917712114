#pragma once

#include <atomic>
#include <cstddef>
#include <memory>

namespace ZOdirid::Data::Json {

template <class T>
class TokenArenaAllocator;

// Memory for the tokens of one parsed document. Blocks are cut in turn from large chunks, so a
// tree of thousands of small tokens costs a few allocations; the chunks are freed together when
// the last block is given back (a token kept from a document keeps its chunks). Blocks are cut on
// the creator's thread while it holds the arena, and may be given back on any thread.
class TokenArena {
    struct GiveBack {
        void operator()(TokenArena* arena) const noexcept { arena->ReleaseCreator(); }
    };

public:
    // The creator's hold on an arena, given back when it goes.
    using Hold = std::unique_ptr<TokenArena, GiveBack>;

    static Hold Create();

    TokenArena(const TokenArena&) = delete;
    TokenArena& operator=(const TokenArena&) = delete;

private:
    template <class T>
    friend class TokenArenaAllocator;
    struct Chunk;

    // Blocks are cut at this alignment, which every token type fits.
    static constexpr std::size_t kAlignment = 8;
    // Until the creator gives back its hold, the count of holds stands this much above the blocks
    // given back, so cutting blocks needs no shared count.
    static constexpr std::size_t kCreatorHold = std::size_t{1} << (sizeof(std::size_t) * 8 - 2);

    TokenArena() = default;
    ~TokenArena();
    // A block that holds the arena until it is given back.
    void* Allocate(std::size_t size) {
        size = (size + kAlignment - 1) & ~(kAlignment - 1);
        if (static_cast<std::size_t>(end_ - next_) < size) AddChunk(size);
        void* block = next_;
        next_ += size;
        ++blocks_;
        return block;
    }
    // Gives back one block.
    void Release() noexcept;
    // Gives back the creator's hold; the arena goes with its last hold.
    void ReleaseCreator() noexcept;
    void AddChunk(std::size_t at_least);

    std::atomic<std::size_t> holds_{kCreatorHold};
    // Blocks cut so far.
    std::size_t blocks_ = 0;
    Chunk* chunks_ = nullptr;
    char* next_ = nullptr;
    char* end_ = nullptr;
    std::size_t chunk_size_ = 1024;
};

// The allocator of tokens made in an arena (std::allocate_shared): one block per token and its
// shared count.
template <class T>
class TokenArenaAllocator {
public:
    using value_type = T;

    explicit TokenArenaAllocator(TokenArena& arena) noexcept : arena_(&arena) {}
    template <class U>
    TokenArenaAllocator(const TokenArenaAllocator<U>& other) noexcept : arena_(other.arena_) {}

    T* allocate(std::size_t count) {
        static_assert(alignof(T) <= TokenArena::kAlignment);
        return static_cast<T*>(arena_->Allocate(count * sizeof(T)));
    }
    void deallocate(T* /*block*/, std::size_t /*count*/) noexcept { arena_->Release(); }

    template <class U>
    bool operator==(const TokenArenaAllocator<U>& other) const noexcept {
        return arena_ == other.arena_;
    }

private:
    template <class U>
    friend class TokenArenaAllocator;

    TokenArena* arena_;
};

}  // namespace ZOdirid::Data::Json
