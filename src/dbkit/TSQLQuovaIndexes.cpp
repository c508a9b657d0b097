/*
 * Lists the indexes of one table from a catalog query that runs when the count or a name is first
 * read. Fill stores the names and keeps the cursor, from which GetObject later builds a
 * description for each index asked for. This works because an item's position in the list is also
 * its row in the cursor.
 */
#include "dbkit/TSQLQuovaIndexes.h"

#include "dbkit/TSQLQuovaCatalogCursor.h"
#include "dbkit/TSQLQuovaConnection.h"
#include "kernel/sql/DialectText.h"

#include <QScopeGuard>

namespace {

enum { colIndexName = 1, colIndexType, colIndexDefinition };

} // namespace

TSQLQuovaIndexes::TSQLQuovaIndexes() : TStringList(true) {}

TSQLQuovaIndexes::~TSQLQuovaIndexes() = default;

QString TSQLQuovaIndexes::Get(int index) const
{
    FillIfEmpty();
    return TStringList::Get(index);
}

int TSQLQuovaIndexes::GetCount() const
{
    FillIfEmpty();
    return TStringList::GetCount();
}

void TSQLQuovaIndexes::FillIfEmpty() const
{
    // Adding reads the count again; the guard keeps that from refilling.
    if (FFilling || TStringList::GetCount() != 0)
        return;
    auto* self = const_cast<TSQLQuovaIndexes*>(this);
    self->FFilling = true;
    // The flag is reset even when Fill raises, for example without a login, so a later read can
    // try again.
    const auto done = qScopeGuard([self] { self->FFilling = false; });
    self->Fill();
}

void TSQLQuovaIndexes::Fill()
{
    if (!FConnection)
        RaiseSQLQuova(TSQLQuovaError::Create(this, CDK_NO_CONNECTION, nullptr));
    if (!TSQLQuovaConnection::IsLoggedIn(FConnection))
        RaiseSQLQuova(TSQLQuovaError::Create(this, CDK_NOT_CONNECTED, FConnection));
    // A list that found nothing asks again; the earlier cursor goes first.
    FCursor.reset();
    const QString schema = FSchema.isEmpty() ? FConnection->Application() : FSchema;
    QString select = QStringLiteral("SELECT Constraint_name, Index_type, Definition FROM _IV_INDICIES "
                                    "WHERE SCHEMA_NAME=%1 AND TABLE_NAME=%2")
                         .arg(FConnection->TextLiteral(this, schema), FConnection->TextLiteral(this, FTableName));
    if (FKeysOnly)
        select += QStringLiteral(" AND INDEX_TYPE <= 2");
    FCursor = std::make_unique<TSQLQuovaCatalogCursor>(FConnection, this, select);
    const trecnum count = FCursor->Count();
    // Row r becomes item r; GetObject uses the same number to read the other columns.
    for (trecnum r = 0; r < count; ++r)
        TStringList::AddObject(FCursor->Text(r, colIndexName), nullptr);
}

TObject* TSQLQuovaIndexes::GetObject(int index) const
{
    // Does not start a fill itself, so without a cursor the stored object, possibly null, is
    // returned. A new description is put into the list, and later calls get that same object.
    TObject* object = TStringList::GetObject(index);
    if (object || !FCursor)
        return object;
    auto* description = new TSQLQuovaIndex;
    description->Name = Get(index);
    description->IndexType = FCursor->Integer(index, colIndexType);
    description->Definition = FCursor->Text(index, colIndexDefinition);
    const_cast<TSQLQuovaIndexes*>(this)->PutObject(index, description);
    return description;
}

TSQLQuovaIndex* TSQLQuovaIndexes::FindIndex(const QString& definition) const
{
    const QString quoted = DialectText::QuotedName(definition);
    // GetCount fills an empty list before the first description is read. The definition matches
    // quoted or as given, ignoring case, and the first match wins.
    for (int i = 0; i < GetCount(); ++i) {
        TSQLQuovaIndex* index = Index(i);
        if (index && (index->Definition.compare(quoted, Qt::CaseInsensitive) == 0
                      || index->Definition.compare(definition, Qt::CaseInsensitive) == 0))
            return index;
    }
    return nullptr;
}
