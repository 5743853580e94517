// The `IEnum...` interfaces, over a snapshot of the items.
#pragma once

#include <algorithm>
#include <vector>

#include "winkit/ole/com_object.h"

// `Stored` owns whatever an item refers to. Its `Export()` makes the copy that the client owns.
template <class Interface, class Stored>
class Enumerator final : public SimpleComObject<Interface> {
public:
    using Item = decltype(std::declval<Stored>().Export());

    explicit Enumerator(std::vector<Stored> items, size_t next = 0)
        : items_(std::move(items)), next_(next) {}

    STDMETHODIMP Next(ULONG wanted, Item* items, ULONG* fetched) override {
        if (!items || (!fetched && wanted > 1)) return E_POINTER;
        ULONG count = 0;
        while (count < wanted && next_ < items_.size()) items[count++] = items_[next_++].Export();
        if (fetched) *fetched = count;
        return count == wanted ? S_OK : S_FALSE;
    }
    STDMETHODIMP Skip(ULONG wanted) override {
        const size_t count = std::min<size_t>(wanted, items_.size() - next_);
        next_ += count;
        return count == wanted ? S_OK : S_FALSE;
    }
    STDMETHODIMP Reset() override {
        next_ = 0;
        return S_OK;
    }
    STDMETHODIMP Clone(Interface** copy) override {
        return ComBoundary(
            [&] { return StoreReference(copy, MakeCom<Enumerator>(items_, next_).Get()); });
    }

private:
    std::vector<Stored> items_;
    size_t next_;
};

// Gives the client a new enumerator over `items`.
template <class Interface, class Stored>
HRESULT StoreEnumerator(Interface** target, const std::vector<Stored>& items) {
    return ComBoundary([&] {
        return StoreReference(target, MakeCom<Enumerator<Interface, Stored>>(items).Get());
    });
}

template <class Interface, class Stored>
HRESULT StoreEnumeratorOf(Interface** target, const Stored& onlyItem) {
    return ComBoundary([&] { return StoreEnumerator(target, std::vector<Stored>{onlyItem}); });
}
