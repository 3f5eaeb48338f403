#pragma once

#include <memory>

#include "stage/clip.h"

namespace torvane {

/// Refers to a clip without keeping it; null once the clip has been removed.
template <class T = Clip>
class ClipRef {
public:
    ClipRef() = default;
    ClipRef(T& clip) : clip_(clip.weak_from_this()) {}

    T* get() const {
        const auto clip = clip_.lock();
        return clip && !clip->removed() ? static_cast<T*>(clip.get()) : nullptr;
    }
    T* operator->() const { return get(); }
    T& operator*() const { return *get(); }
    explicit operator bool() const { return get() != nullptr; }

private:
    std::weak_ptr<Clip> clip_;
};

}  // namespace torvane
