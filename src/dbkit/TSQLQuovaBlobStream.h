#pragma once

#include "platform/data/DB.h"

#include <QIODevice>
#include <QPointer>

class TField;
class TSQLQuovaDataSet;
struct TSQLQuovaLobSlot;

// A large value of the active record of a TSQLQuovaDataSet as a stream:
// reads from the server on demand, keeps what is written as pieces in the
// record buffer until the record is posted. Writing puts the dataset into
// edit state; a stream opened for writing starts from an empty value.
class TSQLQuovaBlobStream : public QIODevice {
    Q_OBJECT
public:
    TSQLQuovaBlobStream(TField* field, TBlobStreamMode mode);

    qint64 size() const override;
    bool isSequential() const override { return false; }
    // Cuts (or lengthens with zero bytes) the value to size bytes.
    void SetSize(qint64 size);

protected:
    qint64 readData(char* data, qint64 maxSize) override;
    qint64 writeData(const char* data, qint64 maxSize) override;

private:
    TSQLQuovaLobSlot* Slot() const;
    // Copies [from, from + count) of the value into data; the count read.
    qint64 ReadRange(char* data, qint64 from, qint64 count);
    void StorePiece(qint64 at, const QByteArray& bytes);
    void Changed();

    TField* FField;
    QPointer<TSQLQuovaDataSet> FDataSet;
    int FIndex = 0xFFFF;
};
