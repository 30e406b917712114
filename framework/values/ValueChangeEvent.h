#pragma once

#include <algorithm>
#include <cstdint>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace Util::Core::Data {

// The listeners of an observable value, called with the old and the new value. The list is shared and
// replaced on every change, so a listener may add or remove listeners while it is being called: the call in
// progress goes on over the list it started with.
template <typename T>
class ValueChangeEvent {
public:
    using Listener = std::function<void(const T& oldValue, const T& newValue)>;
    using Token = std::uint64_t;

    // Returns the token that removes the listener.
    Token Add(Listener listener) {
        auto next = listeners_ ? std::make_shared<List>(*listeners_) : std::make_shared<List>();
        next->emplace_back(++lastToken_, std::move(listener));
        listeners_ = std::move(next);
        return lastToken_;
    }

    void Remove(Token token) {
        if (!listeners_) return;
        auto next = std::make_shared<List>(*listeners_);
        std::erase_if(*next, [token](const Entry& entry) { return entry.first == token; });
        listeners_ = next->empty() ? nullptr : std::move(next);
    }

    bool Empty() const { return !listeners_; }

    // Calls every listener in the order they were added; an exception stops the listeners after it.
    void Invoke(const T& oldValue, const T& newValue) const {
        const std::shared_ptr<const List> snapshot = listeners_;
        if (!snapshot) return;
        for (const Entry& entry : *snapshot) entry.second(oldValue, newValue);
    }

private:
    using Entry = std::pair<Token, Listener>;
    using List = std::vector<Entry>;

    std::shared_ptr<const List> listeners_;
    Token lastToken_ = 0;
};

}  // namespace Util::Core::Data
