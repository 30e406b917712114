#include "data/json/TokenArena.h"

#include <algorithm>
#include <new>

namespace ZOdirid::Data::Json {

namespace {

// Chunks double from the first size up to this one.
constexpr std::size_t kLargestChunk = 64 * 1024;

}  // namespace

struct TokenArena::Chunk {
    Chunk* next;
};

TokenArena::Hold TokenArena::Create() { return Hold(new TokenArena()); }

TokenArena::~TokenArena() {
    while (chunks_ != nullptr) {
        Chunk* next = chunks_->next;
        ::operator delete(chunks_);
        chunks_ = next;
    }
}

void TokenArena::Release() noexcept {
    if (holds_.fetch_sub(1, std::memory_order_acq_rel) == 1) delete this;
}

void TokenArena::ReleaseCreator() noexcept {
    // What stays held is the blocks not yet given back.
    const std::size_t creator = kCreatorHold - blocks_;
    if (holds_.fetch_sub(creator, std::memory_order_acq_rel) == creator) delete this;
}

void TokenArena::AddChunk(std::size_t at_least) {
    const std::size_t size = std::max(chunk_size_, at_least + sizeof(Chunk) + kAlignment);
    chunk_size_ = std::min(chunk_size_ * 2, kLargestChunk);
    auto* chunk = static_cast<Chunk*>(::operator new(size));
    chunk->next = chunks_;
    chunks_ = chunk;
    // The first block starts after the header, at the blocks' alignment.
    next_ = reinterpret_cast<char*>(chunk) + ((sizeof(Chunk) + kAlignment - 1) & ~(kAlignment - 1));
    end_ = reinterpret_cast<char*>(chunk) + size;
}

}  // namespace ZOdirid::Data::Json
