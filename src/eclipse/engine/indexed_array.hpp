#pragma once
// Arrays with the index bounds the eclipse engine counts in (1-based curves,
// hourly tables around 0), whose writers refuse an index out of bounds
// instead of writing past the end.

#include <array>
#include <cstddef>
#include <utility>
#include <vector>

namespace orvo {

// A fixed array indexed First..Last. Reading out of bounds gives a zero value;
// writing out of bounds changes nothing and returns false.
template <class T, int First, int Last>
class IndexedArray {
    static_assert(Last >= First);

public:
    static constexpr int first() { return First; }
    static constexpr int last() { return Last; }
    static constexpr bool contains(int index) { return index >= First && index <= Last; }

    T get(int index) const { return contains(index) ? m_items[slot(index)] : T{}; }

    bool set(int index, T value)
    {
        if (!contains(index)) return false;
        m_items[slot(index)] = std::move(value);
        return true;
    }

    // Reads an element; out of bounds gives a zero value.
    T operator[](int index) const { return get(index); }

    void clear() { m_items.fill(T{}); }

private:
    static constexpr std::size_t slot(int index) { return static_cast<std::size_t>(index - First); }
    std::array<T, static_cast<std::size_t>(Last - First + 1)> m_items{};
};

// A curve array, sized when an eclipse is chosen: 1..n for the kind of eclipse
// it belongs to, a single element 0..0 otherwise. Sizing zeroes every element.
// Reading out of bounds gives 0; writing out of bounds changes nothing and
// returns false, so a curve writer can never run past its capacity.
template <class T>
class CurveArray {
public:
    CurveArray() : m_items(1, T{}) {}

    // Bounds 1..capacity, all elements zero.
    void allocate(int capacity)
    {
        m_first = 1;
        m_items.assign(static_cast<std::size_t>(capacity > 0 ? capacity : 0), T{});
        if (m_items.empty()) release();
    }

    // A single element with index 0.
    void release()
    {
        m_first = 0;
        m_items.assign(1, T{});
    }

    int first() const { return m_first; }
    int last() const { return m_first + static_cast<int>(m_items.size()) - 1; }
    // Number of elements, the slot 0 of a released array included.
    int size() const { return static_cast<int>(m_items.size()); }
    bool contains(int index) const { return index >= first() && index <= last(); }

    T get(int index) const { return contains(index) ? m_items[slot(index)] : T{}; }
    T operator[](int index) const { return get(index); }

    bool set(int index, T value)
    {
        if (!contains(index)) return false;
        m_items[slot(index)] = value;
        return true;
    }

private:
    std::size_t slot(int index) const { return static_cast<std::size_t>(index - m_first); }
    int m_first = 0;
    std::vector<T> m_items;
};

}  // namespace orvo
