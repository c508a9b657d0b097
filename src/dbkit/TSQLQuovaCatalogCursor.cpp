/*
 * Opens a kernel cursor for a SELECT and hands out its values by record and column. The
 * constructor opens the cursor and fetches its descriptor, whose attributes tell Text how to read
 * a column; the destructor gives both back through Close. A true result of a kernel call means
 * failure and is raised for the component.
 */
#include "dbkit/TSQLQuovaCatalogCursor.h"

#include "dbkit/SQLQuovaValues.h"
#include "kernel/KernelErrors.h"
#include "kernel/KernelRecords.h"
#include "kernel/KernelSql.h"

#include <vector>

TSQLQuovaCatalogCursor::TSQLQuovaCatalogCursor(
    TSQLQuovaConnection* connection, const TPersistent* component, const QString& select)
    : FConnection(connection)
    , FComponent(component)
{
    if (cd_Open_cursor_direct(Cdp(), select, FCursor))
        FConnection->RaiseCallError(FComponent, QStringLiteral("Open_cursor_direct"));
    FOpen = true;
    FTable = cd_get_table_d(Cdp(), FCursor, CATEG_CURSOR);
    if (!FTable) {
        // The destructor does not run when a constructor throws, so the open cursor is closed here
        // first.
        Close();
        FConnection->RaiseCallError(FComponent, QStringLiteral("get_table_d"));
    }
}
TSQLQuovaCatalogCursor::~TSQLQuovaCatalogCursor() { Close(); }

trecnum TSQLQuovaCatalogCursor::Count()
{
    trecnum count = 0;
    if (cd_Rec_cnt(Cdp(), FCursor, count))
        FConnection->RaiseCallError(FComponent, QStringLiteral("Rec_cnt"));
    return count;
}

int TSQLQuovaCatalogCursor::Integer(trecnum record, int column)
{
    qint32 value = 0;
    Read(record, column, &value, sizeof value);
    return value == QuovaNullInt32 ? 0 : value;
}

QString TSQLQuovaCatalogCursor::Text(trecnum record, int column)
{
    // Columns count from 1 and attrs from 0; at() throws for a column out of range. A negative
    // size marks a value of variable length, read in two steps: its length, then its bytes.
    const d_attr& attr = FTable->attrs.at(static_cast<size_t>(column - 1));
    if (attr.size < 0) {
        uint32_t length = 0;
        if (cd_Read_len(Cdp(), FCursor, record, column, NOINDEX, length)) {
            // A null value has nothing to read.
            if (FConnection->LastError() == KSE_NO_DATA)
                return {};
            FConnection->RaiseCallError(FComponent, QStringLiteral("Read_len"));
        }
        QByteArray bytes(static_cast<qsizetype>(length), '\0');
        uint32_t count = 0;
        if (length && cd_Read_var(Cdp(), FCursor, record, column, NOINDEX, 0, length, bytes.data(), count))
            FConnection->RaiseCallError(FComponent, QStringLiteral("Read_var"));
        return QString::fromUtf8(bytes.left(static_cast<qsizetype>(count)));
    }
    // Two zero bytes beyond the value end the text for narrow and wide characters alike, even when
    // it fills the column.
    std::vector<uchar> buffer(static_cast<size_t>(attr.size) + 2, 0);
    Read(record, column, buffer.data(), attr.size);
    return QuovaToParam(KT_STRING, attr.specif | KT_WIDE, buffer.data(), attr.size).toString();
}

void TSQLQuovaCatalogCursor::Read(trecnum record, int column, void* buffer, int size)
{
    if (cd_Read_ind(Cdp(), FCursor, record, column, NOINDEX, buffer, size))
        FConnection->RaiseCallError(FComponent, QStringLiteral("Read_ind"));
}

void TSQLQuovaCatalogCursor::Close()
{
    if (FTable)
        release_table_d(FTable);
    FTable = nullptr;
    if (FOpen)
        cd_Close_cursor(Cdp(), FCursor);
    FOpen = false;
}
