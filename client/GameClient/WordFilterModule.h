#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "client/GameClient/BaseModule.h"

namespace GameClient {

// The banned-word list and a lenient censor over it: a word's letters are found in order, case
// ignored, with up to filter_deep other characters between each two.
class WordFilterModule final : public BaseModule {
public:
    static constexpr std::string_view txtName = "WordFilter";

    void Init(std::function<void()> done) override { done(); }
    // Starts loading the list; until it arrives nothing is filtered.
    void Ready() override;
    void Destroy() override {}

    // Whether a listed word was found; result_str receives the censored text (the trimmed input when
    // check_only). replace_str must not be empty. After a replacement the same word is looked for
    // again from just after the replaced characters.
    bool Filter(const std::string& content, std::string& result_str, int filter_deep, bool check_only, bool bTrim,
                const std::string& replace_str) const;

    // The list's lines, split at every "\r\n" (empty lines kept).
    void LoadList(const std::string& text);

    // The loaded list; none until the asset has arrived.
    std::optional<std::vector<std::string>> filterWords;

private:
    // Lets a load that arrives after this module has gone do nothing.
    std::shared_ptr<WordFilterModule*> self_ = std::make_shared<WordFilterModule*>(this);
};

}  // namespace GameClient
