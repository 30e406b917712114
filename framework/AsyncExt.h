#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <type_traits>
#include <utility>
#include <vector>

// A sequential callback loop: each element is handed on only when the previous one says it is done.
class AsyncExt {
public:
    using Next = std::function<void()>;

    // Walks list one element at a time: block gets the element and a continuation to call when it is
    // done; cb runs after the last element (at once for an empty list). A block that never calls the
    // continuation stops the walk there; each call of it advances the walk by one step, and a step past
    // the end runs cb again. Errors from block or cb reach whoever called the step.
    template <class T>
    static void ForEachAsync(std::vector<T> list, std::type_identity_t<std::function<void(const T&, Next)>> block,
                             std::function<void()> cb) {
        auto loop = std::make_shared<AsyncLoop<T>>(std::move(list), std::move(block), std::move(cb));
        AsyncLoop<T>::Step(loop);
    }

private:
    // The walk's position; it lives as long as someone holds its continuation.
    template <class T>
    class AsyncLoop {
    public:
        AsyncLoop(std::vector<T> list, std::function<void(const T&, Next)> block, std::function<void()> cb)
            : list_(std::move(list)), block_(std::move(block)), cb_(std::move(cb)) {}

        static void Step(const std::shared_ptr<AsyncLoop>& loop) {
            if (loop->ite >= loop->list_.size()) {
                if (loop->cb_) loop->cb_();
                return;
            }
            const T& element = loop->list_[loop->ite++];
            loop->block_(element, [loop] { Step(loop); });
        }

        std::size_t ite = 0;  // the next element to hand on

    private:
        std::vector<T> list_;
        std::function<void(const T&, Next)> block_;
        std::function<void()> cb_;
    };
};
