#pragma once
// Arrays with the index bounds the eclipse engine counts in (1-based rows,
// hourly tables around 0), whose writers refuse an index out of bounds
// instead of writing past the end.

#include <array>
#include <cstddef>
#include <utility>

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

}  // namespace orvo
