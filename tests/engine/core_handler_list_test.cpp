// The one handler list: what a call does when handlers come and go while it runs.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/HandlerList.h"

namespace {

using engine::HandlerList;

TEST(HandlerList, changesDuringACall_removedAreSkippedAtOnceAddedWaitForTheNextCall) {
    HandlerList<int> list;
    std::vector<std::string> calls;
    int second = 0, third = 0;
    int first = list.AddListener([&](int n) {
        calls.push_back("first " + std::to_string(n));
        list.RemoveListener(first);  // itself
        list.RemoveListener(third);  // one that has not run yet in this call
        list.AddListener([&](int m) { calls.push_back("late " + std::to_string(m)); });
    });
    second = list.AddListener([&](int n) { calls.push_back("second " + std::to_string(n)); });
    third = list.AddListener([&](int n) { calls.push_back("third " + std::to_string(n)); });

    list.Invoke(1);
    EXPECT_EQ(calls, (std::vector<std::string>{"first 1", "second 1"}));
    calls.clear();
    list.Invoke(2);
    EXPECT_EQ(calls, (std::vector<std::string>{"second 2", "late 2"}));
    EXPECT_EQ(list.listenerCount(), 2);
    list.RemoveListener(second);
    list.RemoveListener(0);  // never registered: ignored
    list.RemoveListener(second);
    EXPECT_EQ(list.listenerCount(), 1);
}

TEST(HandlerList, removeAllDuringACall_stopsTheRunAndAnInnerInvokeFollowsTheSameRules) {
    HandlerList<> list;
    std::vector<std::string> calls;
    bool nested = false;
    list.AddListener([&] {
        calls.push_back("a");
        if (!nested) {
            nested = true;
            list.Invoke();  // inner run: a (no further nesting), b, then back in the outer run
        }
    });
    list.AddListener([&] {
        calls.push_back("b");
        list.RemoveAllListeners();
    });
    list.AddListener([&] { calls.push_back("c"); });

    list.Invoke();
    EXPECT_EQ(calls, (std::vector<std::string>{"a", "a", "b"}));
    EXPECT_EQ(list.listenerCount(), 0);
}

}  // namespace
