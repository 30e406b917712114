#pragma once

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <new>

namespace ZOdirid::Data::Json {

template <class T>
class TokenArenaAllocator;

// Memory for the tokens of one parsed document. Blocks are cut in turn from pages of large chunks,
// so a tree of thousands of small tokens costs a few allocations; the chunks are freed together
// when the last block is given back (a token kept from a document keeps its chunks). Each page
// starts with a pointer to its arena, so a block finds its arena by its address and the tokens'
// allocator carries no state. Blocks are cut on the creator's thread while the arena is current
// there, and may be given back on any thread.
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

    // Makes the arena the one tokens are cut from on this thread while it lasts.
    class Scope {
    public:
        explicit Scope(TokenArena& arena) noexcept;
        ~Scope();
        Scope(const Scope&) = delete;
        Scope& operator=(const Scope&) = delete;

    private:
        TokenArena* before_;
    };

private:
    template <class T>
    friend class TokenArenaAllocator;
    struct Page;

    static constexpr std::size_t kPageSize = 4096;
    // The largest block a page holds after its head.
    static constexpr std::size_t kLargestBlock = kPageSize - 2 * sizeof(void*);
    // Blocks are cut at this alignment, which every token type fits.
    static constexpr std::size_t kAlignment = 8;
    // Until the creator gives back its hold, the count of holds stands this much above the blocks
    // given back, so cutting blocks needs no shared count.
    static constexpr std::size_t kCreatorHold = std::size_t{1} << (sizeof(std::size_t) * 8 - 2);

    static constexpr std::size_t Aligned(std::size_t size) { return (size + kAlignment - 1) & ~(kAlignment - 1); }
    static TokenArena& Current() noexcept;

    TokenArena() = default;
    ~TokenArena() = default;
    // Frees the chunks, the first with the arena in it.
    void Destroy() noexcept;
    // A block that holds the arena until it is given back.
    void* Allocate(std::size_t size) {
        size = Aligned(size);
        if (static_cast<std::size_t>(end_ - next_) < size) NextPage();
        void* block = next_;
        next_ += size;
        ++blocks_;
        return block;
    }
    // Gives back the block's hold on its arena.
    static void Release(void* block) noexcept;
    void ReleaseHold() noexcept;
    // Gives back the creator's hold; the arena goes with its last hold.
    void ReleaseCreator() noexcept;
    void NextPage();
    void StartPage(char* page);

    std::atomic<std::size_t> holds_{kCreatorHold};
    // Blocks cut so far.
    std::size_t blocks_ = 0;
    // The chunks, newest first; the last one holds the arena.
    Page* chunks_ = nullptr;
    char* next_ = nullptr;
    // The end of the current page and of the current chunk.
    char* end_ = nullptr;
    char* chunk_end_ = nullptr;
    // The pages of the next chunk.
    std::size_t chunk_pages_ = 2;
};

// The allocator of tokens made in the current arena (std::allocate_shared): one block per token and
// its shared count.
template <class T>
class TokenArenaAllocator {
public:
    using value_type = T;

    TokenArenaAllocator() noexcept = default;
    template <class U>
    TokenArenaAllocator(const TokenArenaAllocator<U>& /*other*/) noexcept {}

    T* allocate(std::size_t count) {
        static_assert(alignof(T) <= TokenArena::kAlignment && sizeof(T) <= TokenArena::kLargestBlock);
        if (count != 1) throw std::bad_alloc();
        return static_cast<T*>(TokenArena::Current().Allocate(sizeof(T)));
    }
    void deallocate(T* block, std::size_t /*count*/) noexcept { TokenArena::Release(block); }

    template <class U>
    bool operator==(const TokenArenaAllocator<U>& /*other*/) const noexcept {
        return true;
    }
};

}  // namespace ZOdirid::Data::Json
