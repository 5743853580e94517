// Owns the skin objects and finds them by window. Whoever calls an object in a way that may send
// messages holds one of these pointers meanwhile, since any message can end in its detaching.
#pragma once

#include <windows.h>

#include <memory>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "skin/objects/sub_wnd.h"

using SubWndPtr = std::shared_ptr<CSubWnd>;

class SubRegistry {
public:
    // Only an open registry takes objects: without the module's hooks nothing would remove them.
    bool IsOpen() const { return open_; }
    void SetOpen(bool open) { open_ = open; }

    void Add(SubWndPtr object);
    // Takes the window's object out, also from the timers and the hover; null when it has none.
    SubWndPtr Remove(HWND window);

    template <typename Object = CSubWnd>
    std::shared_ptr<Object> Find(HWND window) const {
        const auto found = objects_.find(window);
        return found == objects_.end() ? nullptr : std::dynamic_pointer_cast<Object>(found->second);
    }

    // Copies, so that objects may come and go during a walk: look each window up when its turn
    // comes.
    std::vector<HWND> Windows() const;
    std::vector<HWND> TimedWindows() const { return {timed_.begin(), timed_.end()}; }

    // Has no effect on an object that is not registered.
    void SetTimed(const CSubWnd& object, bool timed);

    bool IsHoverObject(const CSubWnd& object) const { return hover_.get() == &object; }
    // Tells the old and the new object of a change. Null for none.
    void SetHoverObject(const SubWndPtr& object);

private:
    bool Contains(const CSubWnd& object) const;

    std::unordered_map<HWND, SubWndPtr> objects_;
    std::unordered_set<HWND> timed_;
    SubWndPtr hover_;
    bool open_ = false;
};

SubRegistry& SubObjects();
