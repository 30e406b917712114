/*
 * Keeps text either in the object's own bytes or in a heap block it owns, with the last byte
 * telling the two apart. Assign lays out new text in either form but frees nothing, so it must run
 * only on an object that holds no heap block; Release brings an object back to that state. Each
 * copy gets its own block, while a move hands the existing one over.
 */
#include "data/json/CompactString.h"

#include <cstdint>
#include <cstring>

namespace ZOdirid::Data::Json {

CompactString::CompactString() noexcept { bytes_[kInline] = 0; }

CompactString::CompactString(std::string_view text) { Assign(text); }

CompactString::CompactString(const CompactString& other) { Assign(other.View()); }

CompactString::CompactString(CompactString&& other) noexcept {
    std::memcpy(bytes_, other.bytes_, sizeof bytes_);
    // The source must drop its heap mark, or both destructors would delete the same block.
    other.bytes_[kInline] = 0;
}

CompactString& CompactString::operator=(const CompactString& other) {
    if (this != &other) {
        // Copying first means a failed allocation throws before the current text is touched; the
        // move that follows cannot fail.
        CompactString copy(other);
        *this = std::move(copy);
    }
    return *this;
}

CompactString& CompactString::operator=(CompactString&& other) noexcept {
    if (this != &other) {
        Release();
        std::memcpy(bytes_, other.bytes_, sizeof bytes_);
        other.bytes_[kInline] = 0;
    }
    return *this;
}

void CompactString::FreeHeap() const noexcept { delete[] HeapData(); }

std::string_view CompactString::View() const noexcept {
    if (!OnHeap()) return std::string_view(bytes_, static_cast<unsigned char>(bytes_[kInline]));
    std::uint32_t size = 0;
    std::memcpy(&size, bytes_ + sizeof(char*), sizeof size);
    return std::string_view(HeapData(), size);
}

char* CompactString::HeapData() const noexcept {
    char* data = nullptr;
    std::memcpy(&data, bytes_, sizeof data);
    return data;
}

void CompactString::Assign(std::string_view text) {
    if (text.size() <= kInline) {
        // An empty view may carry no pointer at all.
        if (!text.empty()) std::memcpy(bytes_, text.data(), text.size());
        bytes_[kInline] = static_cast<char>(text.size());
        return;
    }
    char* data = new char[text.size()];
    std::memcpy(data, text.data(), text.size());
    const auto size = static_cast<std::uint32_t>(text.size());
    std::memcpy(bytes_, &data, sizeof data);
    std::memcpy(bytes_ + sizeof data, &size, sizeof size);
    bytes_[kInline] = static_cast<char>(kOnHeap);
}

void CompactString::Release() noexcept {
    if (OnHeap()) FreeHeap();
    bytes_[kInline] = 0;
}

}  // namespace ZOdirid::Data::Json
