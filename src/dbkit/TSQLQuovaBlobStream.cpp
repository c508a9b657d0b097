/*
 * Presents a large field's value as a Qt device. Edits are kept in the column's slot as pieces
 * keyed by their offset, and reading lays these over the server's bytes, or over zeros once the
 * slot is marked as replaced. Writing and resizing change only the slot, mark the column as
 * changed and tell the data set, so the stream itself sends nothing to the server.
 */
#include "dbkit/TSQLQuovaBlobStream.h"

#include "dbkit/TSQLQuovaDataSet.h"

#include <algorithm>
#include <cstring>

TSQLQuovaBlobStream::TSQLQuovaBlobStream(TField* field, TBlobStreamMode mode)
    : FField(field), FDataSet(qobject_cast<TSQLQuovaDataSet*>(field->DataSet()))
{
    const TSQLQuovaColumn* column = FDataSet ? FDataSet->Column(field) : nullptr;
    if (column && column->Multi > 1)
        FIndex = 0;
    const OpenMode openMode = mode == TBlobStreamMode::bmRead ? ReadOnly
        : mode == TBlobStreamMode::bmWrite                    ? WriteOnly
                                                              : ReadWrite;
    // Without QIODevice's own buffer, a read after a write sees the pieces as they are now.
    open(openMode | Unbuffered);
    // Opening for writing alone empties the value at once, even if nothing is written afterwards.
    // The event is sent only if pieces were dropped.
    if (mode == TBlobStreamMode::bmWrite && Slot()) {
        const bool hadData = !Slot()->Pieces.empty();
        FDataSet->MarkColumnChanged(FField);
        TSQLQuovaLobSlot* slot = Slot();
        slot->Pieces.clear();
        slot->Replaced = true;
        if (hadData)
            FDataSet->DataEvent(TDataEvent::deFieldChange, reinterpret_cast<qintptr>(FField));
    }
}

TSQLQuovaLobSlot* TSQLQuovaBlobStream::Slot() const
{
    return FDataSet ? FDataSet->LobSlot(FField) : nullptr;
}

qint64 TSQLQuovaBlobStream::size() const
{
    return FDataSet ? FDataSet->GetFieldDataSize(FField) : 0;
}

qint64 TSQLQuovaBlobStream::readData(char* data, qint64 maxSize)
{
    // A new record's pieces are read without a cursor.
    TSQLQuovaLobSlot* slot = Slot();
    if (!slot)
        return -1;
    const qint64 from = pos();
    const qint64 end = size();
    if (from >= end)
        return -1;
    // Cut to the value's end, so ReadRange is not asked for bytes beyond it.
    return ReadRange(data, from, std::min(maxSize, end - from));
}

qint64 TSQLQuovaBlobStream::ReadRange(char* data, qint64 from, qint64 count)
{
    TSQLQuovaLobSlot* slot = Slot();
    const int recNo = FDataSet->ActiveRecordNumber();
    qint64 done = 0;
    while (done < count) {
        const qint64 at = from + done;
        // The piece at or before the position, and the next one after it.
        auto next = slot->Pieces.upper_bound(quint32(at));
        // Pieces do not overlap, so only the last one starting at or before the position can cover
        // it.
        if (next != slot->Pieces.begin()) {
            const auto piece = std::prev(next);
            const qint64 pieceEnd = qint64(piece->first) + piece->second.size();
            if (at < pieceEnd) {
                const qint64 n = std::min(count - done, pieceEnd - at);
                std::memcpy(data + done, piece->second.constData() + (at - piece->first), size_t(n));
                done += n;
                continue;
            }
        }
        // The gap runs to the next piece or to the end of the request. With 10 bytes held at 100,
        // reading 30 from 90 takes 90 to 99 from the server, 100 to 109 from the piece and the
        // rest from the server.
        const qint64 gapEnd = next == slot->Pieces.end() ? from + count : std::min<qint64>(from + count, next->first);
        const qint64 wanted = gapEnd - at;
        if (slot->Replaced || recNo < 0) {
            // A value replaced as a whole has nothing on the server to show.
            std::memset(data + done, 0, size_t(wanted));
            done += wanted;
            continue;
        }
        if (FDataSet->CursorHandle() == NoCursor)
            break;
        const qint64 got = FDataSet->ReadVar(recNo, FField->FieldNo(), wanted, data + done, at, FIndex);
        done += got;
        // A short read shows where the server's value ends, and that length is noted in the slot.
        if (got < wanted) {
            slot->Length = at + got;
            break;
        }
    }
    return done;
}

qint64 TSQLQuovaBlobStream::writeData(const char* data, qint64 maxSize)
{
    if (!Slot())
        return -1;
    FDataSet->MarkColumnChanged(FField);
    StorePiece(pos(), QByteArray(data, int(maxSize)));
    Changed();
    return maxSize;
}

// Merges the bytes into the chain: every piece they touch becomes part of
// one piece, whose uncovered parts keep the old pieces' bytes.
void TSQLQuovaBlobStream::StorePiece(qint64 at, const QByteArray& bytes)
{
    TSQLQuovaLobSlot* slot = Slot();
    qint64 start = at;
    qint64 end = at + bytes.size();
    auto first = slot->Pieces.upper_bound(quint32(at));
    // A piece ending exactly at the position is taken in too, so consecutive writes grow one piece
    // instead of adding many.
    if (first != slot->Pieces.begin() && qint64(std::prev(first)->first) + std::prev(first)->second.size() >= at)
        --first;
    auto last = first;
    // With pieces at 0 to 9 and 20 to 24, writing 10 bytes at 10 joins both into one piece of 25
    // bytes.
    while (last != slot->Pieces.end() && qint64(last->first) <= end) {
        start = std::min<qint64>(start, last->first);
        end = std::max<qint64>(end, qint64(last->first) + last->second.size());
        ++last;
    }
    QByteArray merged(int(end - start), '\0');
    for (auto it = first; it != last; ++it)
        std::memcpy(merged.data() + (it->first - start), it->second.constData(), size_t(it->second.size()));
    // Copied after the old pieces, so the new bytes win where they overlap.
    std::memcpy(merged.data() + (at - start), bytes.constData(), size_t(bytes.size()));
    slot->Pieces.erase(first, last);
    slot->Pieces[quint32(start)] = merged;
}

void TSQLQuovaBlobStream::SetSize(qint64 newSize)
{
    TSQLQuovaLobSlot* slot = Slot();
    if (!slot)
        return;
    // The kept part is gathered into one piece, so the value can be written
    // whole and nothing kept is lost.
    QByteArray kept(int(newSize), '\0');
    // Growing leaves zeros after the old bytes; shrinking reads only what is kept.
    const qint64 known = std::min(newSize, size());
    if (known > 0)
        ReadRange(kept.data(), 0, known);
    FDataSet->MarkColumnChanged(FField);
    slot = Slot();
    slot->Pieces.clear();
    // Size 0 stores no piece: a replaced slot without pieces is an empty value.
    if (newSize > 0)
        slot->Pieces[0] = kept;
    slot->Replaced = true;
    if (pos() > newSize)
        seek(newSize);
    Changed();
}

void TSQLQuovaBlobStream::Changed()
{
    FDataSet->DataEvent(TDataEvent::deFieldChange, reinterpret_cast<qintptr>(FField));
}
