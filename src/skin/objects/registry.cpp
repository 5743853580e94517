#include "skin/objects/registry.h"

#include <utility>

namespace {

SubRegistry registry;

}  // namespace

SubRegistry& SubObjects() { return registry; }

void SubRegistry::Add(SubWndPtr object) {
    const HWND window = object->GetSafeHwnd();
    objects_[window] = std::move(object);
}

SubWndPtr SubRegistry::Remove(HWND window) {
    SubWndPtr object = Find(window);
    objects_.erase(window);
    timed_.erase(window);
    if (hover_ == object) hover_.reset();
    return object;
}

std::vector<HWND> SubRegistry::Windows() const {
    std::vector<HWND> windows;
    for (const auto& [window, object] : objects_) windows.push_back(window);
    return windows;
}

void SubRegistry::SetTimed(const CSubWnd& object, bool timed) {
    if (!Contains(object)) return;
    if (timed) {
        timed_.insert(object.GetSafeHwnd());
    } else {
        timed_.erase(object.GetSafeHwnd());
    }
}

void SubRegistry::SetHoverObject(const SubWndPtr& object) {
    if (object == hover_) return;
    if (const SubWndPtr left = std::exchange(hover_, nullptr)) left->OnHover(false);
    if (!object || !Contains(*object)) return;
    hover_ = object;
    object->OnHover(true);
}

bool SubRegistry::Contains(const CSubWnd& object) const {
    return Find(object.GetSafeHwnd()).get() == &object;
}
