#pragma once

#include <QtGlobal>

class TDataSet;

// The mail row a message is stored into: the mail query (datasets/), seen
// from below it. Its flag bits go through the query, which keeps the
// data-box marker with them.
class TKRadekZasilky {
public:
    virtual ~TKRadekZasilky() = default;

    virtual TDataSet& DataSetZasilky() = 0;
    virtual qint32 DejFlags() = 0;
    virtual bool SetFlags(qint32 flags) = 0;
    // The edit and write of the message's own columns (texts, labels,
    // flags) into a stored row: they change nothing the row's other
    // properties (rights, addressees, sending window) are read from, so
    // those are not read again. The write takes of the flags only the bits
    // of maskaFlags, the others stay as the server holds them.
    virtual void EditZpravy() = 0;
    virtual void PostZpravy(qint32 maskaFlags) = 0;
};
