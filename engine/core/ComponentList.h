// A list of components in registration order that the frame walks: one per callback (the
// components that have an Update, a FixedUpdate, ...) and one per type a find asked for. A
// removal leaves a hole that walks skip, so a list may lose entries while it is being walked;
// holes are closed at the end of the frame.
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <vector>

namespace engine {

class Component;

class ComponentList {
public:
    struct Entry {
        std::uint64_t serial;  // the component's registration serial: entries are sorted by it
        Component* component;  // null once removed
        void* typed;           // the component as the list's type (type lists only)
    };

    // `serial` must be above every serial already in the list.
    void add(std::uint64_t serial, Component* c, void* typed = nullptr) { entries_.push_back({serial, c, typed}); }
    void remove(std::uint64_t serial) {
        auto it = std::lower_bound(entries_.begin(), entries_.end(), serial,
                                   [](const Entry& e, std::uint64_t s) { return e.serial < s; });
        if (it == entries_.end() || it->serial != serial || !it->component) return;
        it->component = nullptr;
        it->typed = nullptr;
        ++holes_;
    }
    void compact() {
        if (holes_ == 0) return;
        std::erase_if(entries_, [](const Entry& e) { return e.component == nullptr; });
        holes_ = 0;
    }
    std::size_t size() const { return entries_.size(); }
    const Entry& operator[](std::size_t i) const { return entries_[i]; }
    const std::vector<Entry>& entries() const { return entries_; }

private:
    std::vector<Entry> entries_;
    std::size_t holes_ = 0;
};

// What the type lists asked for so far make of one class: the type slots it belongs to, found
// out for the first `checked` lists (in the order they were made).
// It also keeps GetComponent's answers for the class, by the asked type's id: where the asked type
// sits inside an object of the class (a byte offset), or that it is not one, or not yet asked.
struct ClassRegistries {
    static constexpr std::ptrdiff_t kNotA = std::numeric_limits<std::ptrdiff_t>::min();
    static constexpr std::ptrdiff_t kUnasked = kNotA + 1;
    std::vector<int> slots;
    std::size_t checked = 0;
    std::vector<std::ptrdiff_t> casts;
};

}  // namespace engine
