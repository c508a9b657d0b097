#pragma once

#include "dbkit/TSQLQuovaConnection.h"
#include "kernel/KernelCursors.h"

#include <QString>

// A cursor over a catalogue view, read by column (counted from 1); closed
// with the object. Failed calls raise the connection's call errors for the
// component.
class TSQLQuovaCatalogCursor {
public:
    TSQLQuovaCatalogCursor(TSQLQuovaConnection* connection, const TPersistent* component, const QString& select);
    ~TSQLQuovaCatalogCursor();
    TSQLQuovaCatalogCursor(const TSQLQuovaCatalogCursor&) = delete;
    TSQLQuovaCatalogCursor& operator=(const TSQLQuovaCatalogCursor&) = delete;

    trecnum Count();
    // A null integer reads as 0.
    int Integer(trecnum record, int column);
    QString Text(trecnum record, int column);

private:
    cdp_t Cdp() const { return FConnection->Handle(); }
    void Read(trecnum record, int column, void* buffer, int size);
    void Close();

    TSQLQuovaConnection* FConnection;
    const TPersistent* FComponent;
    tcursnum FCursor = 0;
    bool FOpen = false;
    d_table* FTable = nullptr;
};
