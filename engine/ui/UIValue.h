// A widget setting the UI system keeps an eye on: assigning a different value counts as a change
// of the screens, so the hover test and the buttons' tints are worked out again at the next frame
// (they are not worked out in frames where nothing changed). Reads as the plain value.
#pragma once

#include <cstdint>

namespace engine {

class UIValueChanges {
public:
    static std::uint64_t current() { return count_; }
    static void Bump() { ++count_; }

private:
    static inline std::uint64_t count_ = 0;
};

template <class T>
class UIValue {
public:
    explicit UIValue(T value = {}) : value_(value) {}
    UIValue(const UIValue&) = default;
    UIValue& operator=(const UIValue& other) { return *this = other.value_; }
    UIValue& operator=(T value) {
        if (!(value == value_)) {
            value_ = value;
            UIValueChanges::Bump();
        }
        return *this;
    }
    operator T() const { return value_; }
    T get() const { return value_; }

private:
    T value_;
};

}  // namespace engine
