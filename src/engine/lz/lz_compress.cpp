/*
 * Turns a span of bytes into an LZSS stream in one forward pass. For each token a Compressor opens
 * a flag group if one is due, polls for cancellation, notes the checkpoints it has reached, and
 * writes a literal or the reference that the match finder proposes. Input positions go to the
 * finder in order, including those inside a match, because its window relies on that. The
 * callbacks, the poll counter and the preallocated tables live in one object that outlasts a
 * compression.
 */
#include <algorithm>
#include <memory>
#include <new>

#include "engine/lz/lz.h"
#include "engine/lz/match_finder.h"
#include "engine/twfs/fs_error.h"

namespace {

struct ModuleState {
    bool (*keepGoing)() = nullptr;
    void (*showStatus)(const char*) = nullptr;
    void (*started)(int32_t) = nullptr;
    void (*ended)(size_t) = nullptr;
    uint8_t tokensToPoll = 0;  // wraps, and runs on across compressions
    std::unique_ptr<LzMatchFinder> tables;
} shared;

// The counter wraps from 0 to 255, so it reaches 0 on each 256th token. Only then is the callback
// asked, and a null one never cancels.
bool Cancelled() { return --shared.tokensToPoll == 0 && shared.keepGoing && !shared.keepGoing(); }

// Writes tokens and their flag bytes, up to a capacity.
class TokenWriter {
public:
    explicit TokenWriter(size_t capacity) : capacity_(capacity != 0 ? capacity : SIZE_MAX) {}

    // Opens a new group when one is due. False when not even a literal fits any more.
    bool BeginToken() {
        // flagBit_ starts at 8, so the first token opens a group too. With one byte left, the flag
        // byte takes it and no token follows; LzDecompress ends there.
        if (flagBit_ == kLzGroupSize && Room() > 0) {
            flagPosition_ = stream_.size();
            stream_.push_back(0);
            flagBit_ = 0;
        }
        return Room() > 0;
    }

    void Literal(uint8_t byte) {
        stream_.push_back(byte);
        ++flagBit_;
    }

    // A literal leaves its bit at the 0 that the flag byte began with. Length 5 at distance 100
    // becomes (5 - 3) * 4096 + 99 = 0x2063, stored as 63 20.
    void Reference(LzMatch match) {
        stream_[flagPosition_] |= 1 << flagBit_++;
        stream_.push_back(match.ToWord() & 0xFF);
        stream_.push_back(match.ToWord() >> 8);
    }

    void MarkNextToken(LzCheckpoint& checkpoint) const {
        checkpoint.outputPosition = stream_.size();
        checkpoint.flagBit = flagBit_;
    }

    size_t Room() const { return capacity_ - stream_.size(); }
    size_t FlagPosition() const { return flagPosition_; }
    Bytes Release() { return std::move(stream_); }

private:
    const size_t capacity_;
    Bytes stream_;
    size_t flagPosition_ = 0;
    uint16_t flagBit_ = kLzGroupSize;
};

class Compressor {
public:
    Compressor(ByteSpan source, size_t capacity, std::span<LzCheckpoint> checkpoints)
        : source_(source),
          checkpoints_(checkpoints),
          ownTables_(shared.tables ? nullptr : std::make_unique<LzMatchFinder>()),
          finder_(shared.tables ? *shared.tables : *ownTables_),
          out_(capacity) {}

    // Running out of capacity counts as finished: the status is kOk, and Consumed() tells how far
    // it got. A cancelled run skips the end callback.
    Bytes Run(int32_t startArgument, const char* statusText, Status* status) {
        if (shared.started) shared.started(startArgument);
        if (shared.showStatus) shared.showStatus(statusText);
        const bool finished = WriteTokens();
        if (status) *status = finished ? kOk : kFsCancelled;
        if (!finished) return {};
        if (shared.ended) shared.ended(out_.FlagPosition());
        return out_.Release();
    }

    size_t Consumed() const { return position_; }

private:
    bool WriteTokens() {
        finder_.LzInitTrees(source_);
        // The input is tested first, so that BeginToken() adds no flag byte after the last token.
        while (position_ < source_.size() && out_.BeginToken()) {
            if (Cancelled()) {
                position_ = 0;
                return false;
            }
            // Comes after BeginToken(), so that a mark points past a new flag byte, and before
            // WriteToken(), which needs literalsEnd_ up to date.
            NoteCheckpoints();
            WriteToken();
        }
        return true;
    }

    void NoteCheckpoints() {
        while (!checkpoints_.empty() && checkpoints_.front().inputOffset <= position_) {
            out_.MarkNextToken(checkpoints_.front());
            literalsEnd_ = std::max(literalsEnd_,
                                    position_ + std::max<size_t>(checkpoints_.front().length, 1));
            checkpoints_ = checkpoints_.subspan(1);
        }
    }

    void WriteToken() {
        LzMatch match = Enter(position_);
        // Ends the match where the next run begins, so that the run starts on a token of its own.
        // At 100 with a checkpoint at 102, a match of 10 shrinks to 2 and gives way to a literal.
        if (!checkpoints_.empty())
            match.length = std::min(match.length, checkpoints_.front().inputOffset - position_);
        if (match.length < kLzMinLength || out_.Room() < sizeof(uint16_t))
            return out_.Literal(source_[position_++]);
        out_.Reference(match);
        // The positions covered enter the window too, so that later matches can start there; what
        // these searches find is dropped.
        for (size_t i = 1; i < match.length; ++i) Enter(position_ + i);
        position_ += match.length;
    }

    // The last bytes of the input are too few to compare, and stay literals like a checkpoint's.
    LzMatch Enter(size_t position) {
        if (position >= literalsEnd_ && source_.size() - position > kLzMaxLength)
            return finder_.LzFindMatch(position);
        finder_.Exclude(position);
        return {};
    }

    const ByteSpan source_;
    std::span<LzCheckpoint> checkpoints_;  // those still ahead
    // Must stay declared before finder_, which may refer to it and is initialised after it.
    const std::unique_ptr<LzMatchFinder> ownTables_;
    LzMatchFinder& finder_;
    TokenWriter out_;
    size_t position_ = 0;
    size_t literalsEnd_ = 0;
};

}  // namespace

Bytes LzCompress(ByteSpan source, Status* status) {
    return LzCompressLarge(static_cast<int32_t>(source.size()), source, status);
}

Bytes LzCompressLarge(int32_t startArgument, ByteSpan source, Status* status) {
    return Compressor(source, 0, {}).Run(startArgument, "Large Compressing . . . ", status);
}

Bytes LzCompressCheckpoints(int32_t startArgument, ByteSpan source, size_t capacity,
                            size_t* consumed, std::span<LzCheckpoint> checkpoints, Status* status) {
    Compressor compressor(source, capacity, checkpoints);
    Bytes stream = compressor.Run(startArgument, "Compressing . . . ", status);
    if (consumed) *consumed = compressor.Consumed();
    return stream;
}

void LzSetPollCallback(bool (*keepGoing)()) { shared.keepGoing = keepGoing; }
void LzSetStatusCallback(void (*showStatus)(const char*)) { shared.showStatus = showStatus; }
void LzSetStartCallback(void (*started)(int32_t)) { shared.started = started; }
void LzSetEndCallback(void (*ended)(size_t)) { shared.ended = ended; }

bool LzAllocTables() {
    if (!shared.tables) shared.tables.reset(new (std::nothrow) LzMatchFinder);
    return shared.tables != nullptr;
}

// A running Compressor may hold a reference to these tables, so a callback must not call this.
void LzFreeTables() { shared.tables.reset(); }
