#include "data/json/TokenArena.h"

#include <new>

namespace ZOdirid::Data::Json {

namespace {

// Chunks double in pages from the first up to this many.
constexpr std::size_t kLargestChunkPages = 16;

thread_local TokenArena* t_current = nullptr;

}  // namespace

// The head of every page; next links the chunks through their first pages.
struct TokenArena::Page {
    TokenArena* arena;
    Page* next;
};

TokenArena::Scope::Scope(TokenArena& arena) noexcept : before_(t_current) { t_current = &arena; }

TokenArena::Scope::~Scope() { t_current = before_; }

TokenArena& TokenArena::Current() noexcept { return *t_current; }

// The arena lives in its first page, so a small document costs one allocation.
TokenArena::Hold TokenArena::Create() {
    auto* page = static_cast<Page*>(::operator new(kPageSize, std::align_val_t{kPageSize}));
    auto* arena = new (page + 1) TokenArena();
    page->arena = arena;
    page->next = nullptr;
    arena->chunks_ = page;
    arena->next_ = reinterpret_cast<char*>(page + 1) + Aligned(sizeof(TokenArena));
    arena->end_ = reinterpret_cast<char*>(page) + kPageSize;
    arena->chunk_end_ = arena->end_;
    return Hold(arena);
}

void TokenArena::Destroy() noexcept {
    Page* chunk = chunks_;
    this->~TokenArena();
    while (chunk != nullptr) {
        Page* next = chunk->next;
        ::operator delete(chunk, std::align_val_t{kPageSize});
        chunk = next;
    }
}

void TokenArena::Release(void* block) noexcept {
    const auto page = reinterpret_cast<std::uintptr_t>(block) & ~(kPageSize - 1);
    reinterpret_cast<Page*>(page)->arena->ReleaseHold();
}

void TokenArena::ReleaseHold() noexcept {
    if (holds_.fetch_sub(1, std::memory_order_acq_rel) == 1) Destroy();
}

void TokenArena::ReleaseCreator() noexcept {
    // What stays held is the blocks not yet given back.
    const std::size_t creator = kCreatorHold - blocks_;
    if (holds_.fetch_sub(creator, std::memory_order_acq_rel) == creator) Destroy();
}

void TokenArena::NextPage() {
    if (end_ == chunk_end_) {
        const std::size_t size = chunk_pages_ * kPageSize;
        auto* chunk = static_cast<Page*>(::operator new(size, std::align_val_t{kPageSize}));
        chunk->next = chunks_;
        chunks_ = chunk;
        chunk_end_ = reinterpret_cast<char*>(chunk) + size;
        if (chunk_pages_ < kLargestChunkPages) chunk_pages_ *= 2;
        StartPage(reinterpret_cast<char*>(chunk));
        return;
    }
    auto* page = reinterpret_cast<Page*>(end_);
    page->next = nullptr;
    StartPage(end_);
}

void TokenArena::StartPage(char* page) {
    reinterpret_cast<Page*>(page)->arena = this;
    next_ = page + sizeof(Page);
    end_ = page + kPageSize;
}

}  // namespace ZOdirid::Data::Json
