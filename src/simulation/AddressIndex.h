#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <utility>
#include <vector>

// The index of each object of a run's graph by its address: an open
// addressing table, at most half full, of address and index side by side.
// A general hash table allocates per entry or probes in larger steps; the
// graph is built with tens of thousands of these at every start of a run.
template <class T>
class AddressIndex {
public:
    // Empties the table; it keeps its room.
    void clear()
    {
        std::fill(m_slots.begin(), m_slots.end(), Slot{});
        m_count = 0;
    }

    // The index of `object`, or -1.
    std::int32_t find(const T* object) const
    {
        if (m_slots.empty())
            return -1;
        for (std::size_t s = slotOf(object);; s = (s + 1) & mask()) {
            if (m_slots[s].object == object)
                return m_slots[s].index;
            if (!m_slots[s].object)
                return -1;
        }
    }

    // The index of `object`; a new one gets `next`. Whether it was new.
    std::pair<std::int32_t, bool> insert(const T* object, std::int32_t next)
    {
        if (2 * (m_count + 1) > m_slots.size())
            grow();
        std::size_t s = slotOf(object);
        for (; m_slots[s].object; s = (s + 1) & mask()) {
            if (m_slots[s].object == object)
                return {m_slots[s].index, false};
        }
        m_slots[s] = {object, next};
        ++m_count;
        return {next, true};
    }

private:
    struct Slot {
        const T* object = nullptr;
        std::int32_t index = -1;
    };

    std::size_t mask() const { return m_slots.size() - 1; }

    // Fibonacci hashing: addresses of objects of one size lie at regular
    // steps, which the multiplication spreads over the whole table.
    std::size_t slotOf(const T* object) const
    {
        const auto bits = static_cast<std::uint64_t>(reinterpret_cast<std::uintptr_t>(object));
        return static_cast<std::size_t>((bits * 0x9E3779B97F4A7C15ull) >> m_shift);
    }

    void grow()
    {
        std::vector<Slot> old = std::move(m_slots);
        const std::size_t size = old.empty() ? 1024 : 2 * old.size();
        m_slots.assign(size, Slot{});
        m_shift = 64;
        for (std::size_t s = size; s > 1; s >>= 1)
            --m_shift;
        m_count = 0;
        for (const Slot& slot : old) {
            if (slot.object)
                insert(slot.object, slot.index);
        }
    }

    std::vector<Slot> m_slots;
    std::size_t m_count = 0;
    unsigned m_shift = 64;
};
