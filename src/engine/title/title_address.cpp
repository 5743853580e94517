#include "engine/title/title_address.h"

#include "engine/common/hash.h"
#include "engine/fcmanage/record_chain.h"
#include "engine/title/title_record.h"

namespace {

BTree* OpenOnce(TitleRecord* title, BTreePtr TitleRecord::*member, std::string_view name) {
    if (!TitleIsValid(title)) return nullptr;
    BTreePtr& tree = title->*member;
    if (!tree) tree = BtOpen(name, *title->store, kFsReadOnly, TitleGetCharMaps(title));
    return tree.get();
}

BTree* TitleTree(TitleRecord* title) {
    return OpenOnce(title, &TitleRecord::titleTree, kTitleTreeName);
}

TextAddress ReadAddress(ByteReader in) {
    const TextAddress address = in.I32();
    return in.Ok() ? address : kNoAddress;
}

std::optional<std::string> ReadTitle(ByteReader in) {
    const std::string_view text = in.CString();
    return in.Ok() ? std::optional<std::string>(text) : std::nullopt;
}

// The record of the entry before `following`, which may lie past the last entry.
Status ReadEntryBefore(BTree* tree, BtPosition following, Bytes& record) {
    if (following.block == kBtNoBlock) return BtLastEntry(tree, nullptr, &record, nullptr);
    int32_t moved = 0;
    BtPosition before;
    const Status status = BtMovePosition(tree, following, -1, &moved, &before);
    return status == kOk ? BtGetEntry(tree, before, nullptr, kBtWholeKey, &record) : status;
}

}  // namespace

TextAddress ContextHashToAddress(TitleRecord* title, uint32_t hash) {
    BTree* tree = OpenOnce(title, &TitleRecord::contextTree, kContextTreeName);
    Bytes record;
    const Status status = BtLookup(tree, BtLongKey(static_cast<int32_t>(hash)), nullptr, &record);
    return status == kOk ? ReadAddress(ByteSpan(record)) : kNoAddress;
}

TextAddress ContextToAddress(TitleRecord* title, std::string_view context) {
    return context.empty() ? kNoAddress : ContextHashToAddress(title, HashName(context));
}

TextAddress TopicNumberToAddress(TitleRecord* title, int32_t topic) {
    if (!TitleIsValid(title)) return kNoAddress;
    if (!title->catalog) {
        title->catalog = FtsOpenCatalog(title->store.get(), kCatalogFileName, &title->error);
    }
    ByteSpan entry;
    if (FtsReadCatalog(title->catalog.get(), entry, topic) != kOk) return kNoAddress;
    return ReadAddress(entry);
}

TextAddress ContentsAddress(TitleRecord* title) {
    if (!TitleIsValid(title)) return kNoAddress;
    const std::optional<int32_t> named = title->system.FindNumber(kTagContents);
    return named ? *named : TopicNumberToAddress(title, 0);
}

RecordAddress AddressToRecord(TitleRecord* title, TextAddress address) {
    if (!TitleIsValid(title)) return kNoAddress;
    return FcTextToRecord(title->topics, address).record;
}

RecordAddress ContextHashToRecord(TitleRecord* title, uint32_t hash) {
    return AddressToRecord(title, ContextHashToAddress(title, hash));
}

RecordAddress ContextToRecord(TitleRecord* title, std::string_view context) {
    return AddressToRecord(title, ContextToAddress(title, context));
}

RecordAddress TopicNumberToRecord(TitleRecord* title, int32_t topic) {
    return AddressToRecord(title, TopicNumberToAddress(title, topic));
}

RecordAddress ContentsRecord(TitleRecord* title) {
    return AddressToRecord(title, ContentsAddress(title));
}

std::optional<std::string> TopicNumberToTitle(TitleRecord* title, int32_t topic) {
    const TextAddress address = TopicNumberToAddress(title, topic);
    if (address == kNoAddress) return std::nullopt;
    Bytes record;
    if (BtLookup(TitleTree(title), BtLongKey(address), nullptr, &record) != kOk)
        return std::nullopt;
    return ReadTitle(ByteSpan(record));
}

std::optional<std::string> AddressToTopicTitle(TitleRecord* title, TextAddress address) {
    BTree* tree = TitleTree(title);
    BtPosition position;
    Bytes record;
    Status status = BtLookup(tree, BtLongKey(address), &position, &record);
    if (status == kFsNotFound) status = ReadEntryBefore(tree, position, record);
    return status == kOk ? ReadTitle(ByteSpan(record)) : std::nullopt;
}
