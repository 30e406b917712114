/*
 * Covers EventData without any storage: SetValue assigns first and then calls the listeners in the
 * order they were added, with the old and the new value. Equal assignments are announced too, and
 * an exception from a listener reaches the caller.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "framework/values/EventData.h"

using Util::Core::Data::EventData;

TEST(EventData, EveryAssignmentAnnouncesOldAndNewEvenWhenEqual) {
    EventData<int> data;
    std::vector<std::pair<int, int>> seen;
    data.OnValueChange.Add([&](int oldValue, int newValue) { seen.emplace_back(oldValue, newValue); });
    data.SetValue(3);
    data.SetValue(3);
    data.SetValue(-1);
    // The first pair starts at 0, the value of an int that was never assigned.
    EXPECT_EQ(seen, (std::vector<std::pair<int, int>>{{0, 3}, {3, 3}, {3, -1}}));
    EXPECT_EQ(data.Value(), -1);
}

TEST(EventData, RemovedListenersAreNoLongerCalled) {
    EventData<std::string> data;
    int calls = 0;
    // Add returns the handle that Remove needs later.
    auto listener = data.OnValueChange.Add([&](std::string, std::string) { ++calls; });
    data.SetValue("a");
    data.OnValueChange.Remove(listener);
    data.SetValue("b");
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(data.Value(), "b");
}

TEST(EventData, AThrowingListenerKeepsTheValueAndStopsTheListenersAfterIt) {
    EventData<int> data;
    bool laterCalled = false;
    // Added first so that it throws before the second listener gets its turn.
    data.OnValueChange.Add([](int, int) { throw std::runtime_error("listener failed"); });
    data.OnValueChange.Add([&](int, int) { laterCalled = true; });
    EXPECT_THROW(data.SetValue(5), std::runtime_error);
    EXPECT_EQ(data.Value(), 5);
    EXPECT_FALSE(laterCalled);
}
