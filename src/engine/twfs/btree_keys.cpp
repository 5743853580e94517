// How each key type orders its keys.
#include <algorithm>
#include <utility>

#include "engine/twfs/btree_state.h"
#include "engine/twfs/sort_tables.h"

namespace {

template <typename Value>
int Order(Value a, Value b) {
    return (a > b) - (a < b);
}

// A text key being compared, under one of the title's character tables. Past its end it reads 0.
class KeyText {
public:
    KeyText(BtKey key, BtContext tables) : rest_(key), tables_(tables) { UseTable(1); }

    uint8_t Peek() const { return rest_.empty() ? 0 : rest_.front(); }

    uint8_t Take() {
        const uint8_t character = Peek();
        if (!rest_.empty()) rest_.remove_prefix(1);
        return character;
    }

    const Ligature* LigatureOf(uint8_t character) const {
        return table_ && character != 0 ? table_->FindLigature(character) : nullptr;
    }

    // The next letter, a ligature counting as its two.
    uint8_t TakeExpanded() {
        if (pending_ != 0) return std::exchange(pending_, 0);
        const uint8_t character = Take();
        const Ligature* ligature = LigatureOf(character);
        if (!ligature) return character;
        pending_ = ligature->second;
        return ligature->first;
    }

    // A title without character tables still gets a sensible order.
    int Weight(uint8_t character) const {
        return table_ ? table_->entries[character].sortWeight & kWeightMask
                      : StrFoldTable[character];
    }

    bool SkipTableSwitch() {
        if (Peek() != kTableSwitch) return false;
        Take();
        UseTable(Take());
        return true;
    }

    bool SkipWeightless() { return Weight(Peek()) == 0 && Take() != 0; }

private:
    static constexpr uint8_t kTableSwitch = 3;  // followed by the table's number, from 1
    static constexpr int kWeightMask = 0x0FFF;

    void UseTable(size_t number) {
        if (number >= 1 && number <= tables_.size() && tables_[number - 1])
            table_ = tables_[number - 1];
    }

    BtKey rest_;
    BtContext tables_;
    const CharTable* table_ = nullptr;
    uint8_t pending_ = 0;
};

int CompareByTable(KeyText a, KeyText b, const SortTable& table) {
    for (;;) {
        const uint8_t x = table[a.TakeExpanded()];
        const uint8_t y = table[b.TakeExpanded()];
        if (x != y || x == 0) return Order(x, y);
    }
}

// The weights of the next character. Facing a ligature, a plain one brings its successor along.
std::pair<int, int> TakeWeights(KeyText& text, bool facingLigature) {
    const uint8_t character = text.Take();
    if (const Ligature* ligature = text.LigatureOf(character)) {
        return {text.Weight(ligature->first), text.Weight(ligature->second)};
    }
    return {text.Weight(character), text.Weight(facingLigature ? text.Take() : 0)};
}

int CompareByWeight(KeyText a, KeyText b) {
    while (a.Peek() != 0 && b.Peek() != 0) {
        // Both sides skip in the same round, or a key with such an ending would differ from itself.
        const bool aSkipped = a.SkipTableSwitch() || a.SkipWeightless();
        const bool bSkipped = b.SkipTableSwitch() || b.SkipWeightless();
        if (aSkipped || bSkipped) continue;
        const bool ligature = a.LigatureOf(a.Peek()) || b.LigatureOf(b.Peek());
        if (const int order = Order(TakeWeights(a, ligature), TakeWeights(b, ligature)))
            return order;
    }
    return a.Peek() - b.Peek();
}

}  // namespace

std::string BtLongKey(int32_t value) {
    const auto byte = [value](int shift) { return static_cast<char>(value >> shift); };
    return {byte(0), byte(8), byte(16), byte(24)};
}

int32_t BtLongValue(BtKey key) { return ByteReader(AsBytes(key)).I32(); }

int BtCompareKeys(BtKey a, BtKey b, const BTree& tree) {
    switch (tree.header.format.KeyType()) {
        case BtKeyType::kLong: return Order(BtLongValue(a), BtLongValue(b));
        case BtKeyType::kCaseless:
            return CompareByTable({a, tree.context}, {b, tree.context}, StrFoldTable);
        case BtKeyType::kSorted: return CompareByTable({a, {}}, {b, {}}, StrSortTable);
        case BtKeyType::kWeighted: return CompareByWeight({a, tree.context}, {b, tree.context});
        case BtKeyType::kBytes: break;
    }
    return a.compare(b);
}

bool BtKeyMatches(const BTree& tree, BtKey a, BtKey b) {
    if (!tree.header.format.HasTextKeys()) return FsFail(kFsBadFormat, false);
    FsSetError(kOk);
    const int order = BtCompareKeys(a, b, tree);
    return tree.header.format.KeyType() == BtKeyType::kWeighted ? order <= 0 : order == 0;
}
