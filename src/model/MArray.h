#pragma once

#include <cstddef>
#include <memory>
#include <vector>

// Identity search: the position of the first element that is the same
// instance as the object, or -1.
namespace MArray {

template <class T, class U>
int indexOfObject(const U* object, const std::vector<T*>& list)
{
    for (std::size_t i = 0; i < list.size(); ++i)
        if (list[i] == object)
            return static_cast<int>(i);
    return -1;
}

template <class T, class U>
int indexOfObject(const U* object, const std::vector<std::shared_ptr<T>>& list)
{
    for (std::size_t i = 0; i < list.size(); ++i)
        if (list[i].get() == object)
            return static_cast<int>(i);
    return -1;
}

}
