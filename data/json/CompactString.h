#pragma once

#include <cstddef>
#include <string_view>

namespace ZOdirid::Data::Json {

// An immutable text in 16 bytes: up to 15 bytes are held in place, longer text on the heap. Names
// and member keys are short, and every token carries one, so they cost half a std::string.
class CompactString {
public:
    CompactString() noexcept;
    explicit CompactString(std::string_view text);
    CompactString(const CompactString& other);
    CompactString(CompactString&& other) noexcept;
    CompactString& operator=(const CompactString& other);
    CompactString& operator=(CompactString&& other) noexcept;
    // Inline: every token has a name, and most names are held in place.
    ~CompactString() {
        if (OnHeap()) FreeHeap();
    }

    std::string_view View() const noexcept;
    operator std::string_view() const noexcept { return View(); }
    bool operator==(std::string_view text) const noexcept { return View() == text; }

private:
    static constexpr std::size_t kInline = 15;
    // The last byte holds the length of text held in place, or this mark for text on the heap,
    // whose pointer and length fill the bytes before it.
    static constexpr unsigned char kOnHeap = 0xFF;

    bool OnHeap() const noexcept { return static_cast<unsigned char>(bytes_[kInline]) == kOnHeap; }
    char* HeapData() const noexcept;
    void Assign(std::string_view text);
    void Release() noexcept;
    void FreeHeap() const noexcept;

    alignas(8) char bytes_[16];
};

}  // namespace ZOdirid::Data::Json
