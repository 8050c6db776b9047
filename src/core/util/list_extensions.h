// Searching, random picks and shuffling. All draws come from the engine's generator.
#pragma once

#include <cstddef>
#include <functional>
#include <optional>
#include <utility>
#include <vector>

#include "engine/base/random.h"

namespace quorral::inline core {

/// Throws for an empty list.
template <class List>
auto& RandomElement(List& list) {
    return list.at(Random().Range(0, static_cast<int>(list.size())));
}

/// Draws an element and takes it out of the list. Throws for an empty one.
template <class T>
T TakeRandomElement(std::vector<T>& list) {
    const int index = Random().Range(0, static_cast<int>(list.size()));
    T element = std::move(list.at(index));
    list.erase(list.begin() + index);
    return element;
}

template <class List>
void Swap(List& list, int a, int b) {
    if (a != b) std::swap(list.at(a), list.at(b));
}

/// Fisher-Yates from the end, with one draw fewer than there are elements.
template <class List>
void Shuffle(List& list) {
    for (int count = static_cast<int>(list.size()); count > 1; --count) {
        Swap(list, count - 1, Random().Range(0, count));
    }
}

/// The first element whose member or projection equals the value, or null:
/// `FindBy(girls, &Girl::id, id)`.
template <class List, class Projection, class Value>
auto FindBy(List& list, Projection projection, const Value& value) -> decltype(&*list.begin()) {
    for (auto& element : list) {
        if (std::invoke(projection, element) == value) return &element;
    }
    return nullptr;
}

/// The position of the first element that equals the value, or whose projection does; else -1.
template <class List, class Value, class Projection = std::identity>
int IndexOf(const List& list, const Value& value, Projection projection = {}) {
    int index = 0;
    for (const auto& element : list) {
        if (std::invoke(projection, element) == value) return index;
        ++index;
    }
    return -1;
}

/// The weighted draw: the index of the first element at which the running sum of the weights is
/// at least `roll`, or nothing when the sum stays below it. So a roll of 0 always gives the first
/// element, and a later one of weight 0 is never drawn.
template <class List, class Weight = std::identity>
std::optional<int> WeightedIndex(const List& list, int roll, Weight weight = {}) {
    long long sum = 0;
    int index = 0;
    for (const auto& element : list) {
        sum += std::invoke(weight, element);
        if (roll <= sum) return index;
        ++index;
    }
    return std::nullopt;
}

}
