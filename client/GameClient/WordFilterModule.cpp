/*
 * Censors text against a word list loaded as a text asset. Ready starts the load and LoadList
 * swaps in the lines once they arrive. Filter works on decoded code points, not bytes, so a
 * character counts as one whatever its encoded length. It takes the words in list order, and each
 * is matched against the text as the words before it have left it.
 */
#include "client/GameClient/WordFilterModule.h"

#include <algorithm>
#include <stdexcept>

#include "client/GameClient/CaseTable.h"
#include "data/json/Wtf8.h"
#include "data/resources/UResources.h"
#include "engine/res/TextAsset.h"

namespace GameClient {
namespace {

using ZOdirid::Data::Json::Wtf8;

// Decode moves pos past what it has read, so the loop has no step of its own.
std::u32string Decoded(std::string_view text) {
    std::u32string decoded;
    for (std::size_t pos = 0; pos < text.size();) decoded.push_back(Wtf8::Decode(text, pos, false));
    return decoded;
}

std::string Encoded(const std::u32string& text) {
    std::string encoded;
    for (const char32_t code : text) Wtf8::AppendCodePoint(encoded, code);
    return encoded;
}

bool IsWhiteSpace(char32_t code) {
    return (code >= 0x09 && code <= 0x0D) || code == 0x20 || code == 0x85 || code == 0xA0 || code == 0x1680 ||
           (code >= 0x2000 && code <= 0x200A) || code == 0x2028 || code == 0x2029 || code == 0x202F ||
           code == 0x205F || code == 0x3000;
}

// On text of white space alone, first reaches the end and last the beginning, so the result is
// empty.
std::u32string Trimmed(const std::u32string& text) {
    const auto first = std::find_if_not(text.begin(), text.end(), IsWhiteSpace);
    const auto last = std::find_if_not(text.rbegin(), text.rend(), IsWhiteSpace).base();
    return first < last ? std::u32string(first, last) : std::u32string();
}

// part must not be empty, or the loop would not end; Filter has checked replace_str before it
// calls this.
std::u32string Without(std::u32string text, const std::u32string& part) {
    for (std::size_t at = text.find(part); at != std::u32string::npos; at = text.find(part, at)) text.erase(at, part.size());
    return text;
}

// The span [start, end] of content where the word's characters lie in order, each within
// filterDeep other characters of the one before; the search begins at from.
struct Span {
    // Both ends are inclusive: the span covers end - start + 1 characters.
    std::size_t start;
    std::size_t end;
};
// Each letter takes its nearest occurrence after the one before, without going back. With
// filterDeep 1, "ab" in "xaxb" starts at 1, skips one character and gives [1, 3]; with filterDeep
// 0 the letters must be adjacent.
std::optional<Span> Match(const std::u32string& word, const std::u32string& content, std::size_t from, int filterDeep) {
    std::optional<std::size_t> start;
    std::size_t next = from;
    for (const char32_t letter : word) {
        if (next >= content.size()) return std::nullopt;
        const char32_t wanted = CaseTable::Upper(letter);
        std::size_t q = next;
        while (q < content.size() && CaseTable::Upper(content[q]) != wanted) ++q;
        if (q == content.size()) return std::nullopt;
        // The limit holds only between letters; the first may lie at any distance from the start
        // of the search.
        if (start && static_cast<long long>(q - next) > filterDeep) return std::nullopt;
        if (!start) start = q;
        next = q + 1;
    }
    // start is set here because Filter skips empty words.
    return Span{*start, next - 1};
}

}  // namespace

void WordFilterModule::Ready() {
    // The callback holds self_ weakly, so it does not keep the module's marker alive; an asset
    // that is not text leaves the list as it was.
    ZOdirid::Update::UResources::LoadAsync(txtName, [weak = std::weak_ptr<WordFilterModule*>(self_)](const auto& asset) {
        const auto self = weak.lock();
        const auto text = std::dynamic_pointer_cast<const engine::res::TextAsset>(asset);
        if (self && text) (*self)->LoadList(text->Text());
    });
}

void WordFilterModule::LoadList(const std::string& text) {
    std::vector<std::string> words;
    std::size_t begin = 0;
    for (std::size_t end = text.find("\r\n"); end != std::string::npos; end = text.find("\r\n", begin)) {
        words.push_back(text.substr(begin, end - begin));
        begin = end + 2;
    }
    words.push_back(text.substr(begin));
    filterWords = std::move(words);
}

bool WordFilterModule::Filter(const std::string& content, std::string& result_str, int filter_deep, bool check_only,
                              bool bTrim, const std::string& replace_str) const {
    std::u32string text = Decoded(content);
    if (bTrim) text = Trimmed(text);
    // Written before the early exits, so the caller has the text even when no list is loaded or
    // check_only ends the search.
    result_str = Encoded(text);
    if (!filterWords) return false;
    if (replace_str.empty()) throw std::invalid_argument("The replacement text of the word filter must not be empty");
    const std::u32string replacement = Decoded(replace_str);
    bool replaced = false;
    for (const std::string& entry : *filterWords) {
        // With "*" as the replacement, the entry "a*b" is looked for as "ab", and an entry of
        // nothing but "*" is skipped like an empty line.
        const std::u32string word = Without(Decoded(entry), replacement);
        if (word.empty()) continue;
        for (std::size_t from = 0;;) {
            const std::optional<Span> span = Match(word, text, from, filter_deep);
            if (!span) break;
            if (check_only) return true;
            std::u32string copies;
            // Skipped characters are covered too: "axb" matched by "ab" becomes "***".
            for (std::size_t i = span->start; i <= span->end; ++i) copies += replacement;
            text = text.substr(0, span->start) + copies + text.substr(span->end + 1);
            // Going on behind the copies ends the loop even when the replacement itself contains
            // the word.
            from = span->start + copies.size();
            replaced = true;
        }
    }
    result_str = Encoded(text);
    return replaced;
}

}  // namespace GameClient
