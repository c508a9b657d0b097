#include "dbkit/TQuovaSqlDriver.h"

#include "dbkit/SQLQuovaValues.h"
#include "dbkit/TQuovaSqlHostVars.h"
#include "dbkit/TQuovaSqlResult.h"
#include "kernel/Kernel.h"
#include "kernel/sql/DialectText.h"

#include <QSqlDatabase>
#include <QSqlField>
#include <QSqlIndex>
#include <QSqlRecord>
#include <memory>

namespace {

const QChar Backquote = u'`';

QSqlError ErrorOf(cdp_t cdp, int number, const QString& text, QSqlError::ErrorType type)
{
    QString kernelText;
    if (!Get_error_num_text(cdp, number, kernelText))
        kernelText = QStringLiteral("Chyba QuovaSQL %1").arg(number);
    return QSqlError(text, kernelText, type, QString::number(number));
}

// A name as the kernel looks it up: without the backquotes Qt may have
// put around it or its parts.
QString PlainName(const QString& name)
{
    QStringList parts = name.split(u'.');
    for (QString& part : parts) {
        if (part.size() >= 2 && part.startsWith(Backquote) && part.endsWith(Backquote))
            part = part.mid(1, part.size() - 2).replace(QStringLiteral("``"), QString(Backquote));
    }
    return parts.join(u'.');
}

// The key columns of an index definition ("a, \"B\"").
QStringList KeyColumns(const QString& definition)
{
    QStringList columns = definition.split(QStringLiteral(", "), Qt::SkipEmptyParts);
    for (QString& column : columns) {
        column = column.trimmed();
        if (column.size() >= 2 && column.startsWith(u'"') && column.endsWith(u'"'))
            column = column.mid(1, column.size() - 2).replace(QStringLiteral("\"\""), QStringLiteral("\""));
    }
    return columns;
}

struct TTableDescDeleter {
    void operator()(d_table* table) const { release_table_d(table); }
};

} // namespace

TQuovaSqlDriver::TQuovaSqlDriver(QObject* parent)
    : QSqlDriver(parent)
{
}

TQuovaSqlDriver::~TQuovaSqlDriver()
{
    close();
}

void TQuovaSqlDriver::Register()
{
    static const bool registered = [] {
        QSqlDatabase::registerSqlDriver(QString::fromLatin1(DriverName), new QSqlDriverCreator<TQuovaSqlDriver>);
        return true;
    }();
    Q_UNUSED(registered);
}

bool TQuovaSqlDriver::hasFeature(DriverFeature feature) const
{
    switch (feature) {
    case Transactions:
    case QuerySize:
    case BLOB:
    case Unicode:
    case PreparedQueries:
    case PositionalPlaceholders:
    case LowPrecisionNumbers:
    case FinishQuery:
        return true;
    // Qt binds named placeholders by turning them into places; the kernel's
    // own names would not survive Qt's renaming of places.
    case NamedPlaceholders:
    default:
        return false;
    }
}

QSqlError TQuovaSqlDriver::KernelError(const QString& text, QSqlError::ErrorType type) const
{
    return ErrorOf(FHandle, FHandle ? cd_Sz_error(FHandle) : KSE_NOT_CONNECTED, text, type);
}

bool TQuovaSqlDriver::open(const QString& db, const QString& user, const QString& password, const QString&, int,
                           const QString&)
{
    close();
    const int colon = db.indexOf(u':');
    const QString server = colon < 0 ? db : db.left(colon);
    const QString application = colon < 0 ? QString() : db.mid(colon + 1);
    FHandle = cdp_alloc();
    if (!FHandle) {
        setLastError(QSqlError(QStringLiteral("Nedostatek paměti"), {}, QSqlError::ConnectionError));
        setOpenError(true);
        return false;
    }
    if (const int error = cd_connect(FHandle, server, 0)) {
        setLastError(ErrorOf(FHandle, error, QStringLiteral("Server nelze připojit"), QSqlError::ConnectionError));
    } else if (cd_Login(FHandle, user, password)) {
        setLastError(KernelError(QStringLiteral("Přihlášení se nezdařilo"), QSqlError::ConnectionError));
    } else if (!application.isEmpty() && cd_Set_application_ex(FHandle, application, 0)) {
        setLastError(KernelError(QStringLiteral("Aplikaci nelze nastavit"), QSqlError::ConnectionError));
    } else {
        setOpen(true);
        setOpenError(false);
        return true;
    }
    cdp_free(FHandle);
    FHandle = nullptr;
    setOpenError(true);
    return false;
}

void TQuovaSqlDriver::close()
{
    if (FHandle) {
        cdp_free(FHandle);
        FHandle = nullptr;
    }
    setOpen(false);
    setOpenError(false);
}

QSqlResult* TQuovaSqlDriver::createResult() const
{
    return new TQuovaSqlResult(this);
}

QVariant TQuovaSqlDriver::handle() const
{
    return QVariant::fromValue(static_cast<void*>(FHandle));
}

bool TQuovaSqlDriver::Transaction(bool failed, const QString& what)
{
    if (failed)
        setLastError(KernelError(what, QSqlError::TransactionError));
    return !failed;
}

bool TQuovaSqlDriver::beginTransaction()
{
    return FHandle && Transaction(cd_Start_transaction(FHandle), QStringLiteral("Transakci nelze zahájit"));
}

bool TQuovaSqlDriver::commitTransaction()
{
    return FHandle && Transaction(cd_Commit(FHandle), QStringLiteral("Transakci nelze potvrdit"));
}

bool TQuovaSqlDriver::rollbackTransaction()
{
    return FHandle && Transaction(cd_Roll_back(FHandle), QStringLiteral("Transakci nelze odvolat"));
}

QStringList TQuovaSqlDriver::tables(QSql::TableType type) const
{
    QStringList names;
    if (!FHandle)
        return names;
    const auto add = [&](tcateg category) {
        std::vector<TObjectListEntry> list;
        if (cd_List_objects(FHandle, category, WBUUID{}, list))
            return;
        for (const TObjectListEntry& entry : list)
            names << entry.Name;
    };
    if (type & QSql::Tables)
        add(CATEG_TABLE);
    if (type & QSql::Views)
        add(CATEG_VIEW);
    return names;
}

d_table* TQuovaSqlDriver::Describe(const QString& tableName) const
{
    if (!FHandle)
        return nullptr;
    for (const tcateg category : {CATEG_TABLE, CATEG_VIEW}) {
        tobjnum objnum = NOOBJECT;
        if (!cd_Find_object(FHandle, PlainName(tableName), category, objnum))
            return cd_get_table_d(FHandle, objnum, category);
    }
    return nullptr;
}

QSqlRecord TQuovaSqlDriver::record(const QString& tableName) const
{
    QSqlRecord record;
    const std::unique_ptr<d_table, TTableDescDeleter> table(Describe(tableName));
    if (!table)
        return record;
    for (const d_attr& attr : table->attrs) {
        QSqlField field(attr.name, TQuovaSqlResult::FieldType(attr.type, attr.specif), tableName);
        if (field.metaType().id() == QMetaType::QString && attr.size > 0)
            field.setLength(int(attr.specif & 0xFFFF));
        if (attr.type == qktMoney || ((attr.specif & 0xFF) && field.metaType().id() == QMetaType::Double)) {
            field.setLength(attr.type == qktMoney ? 15 : int(attr.specif >> 8));
            field.setPrecision(attr.type == qktMoney ? 2 : int(attr.specif & 0xFF));
        }
        record.append(field);
    }
    return record;
}

QString TQuovaSqlDriver::ApplicationName() const
{
    QString name;
    QString owner;
    return cd_Get_appl_info(FHandle, cd_Application_uuid(FHandle), name, owner) ? QString() : name;
}

QSqlIndex TQuovaSqlDriver::primaryIndex(const QString& tableName) const
{
    QSqlIndex index(tableName);
    if (!FHandle)
        return index;
    const QString plain = PlainName(tableName);
    const int dot = plain.lastIndexOf(u'.');
    TQuovaSqlHostVars vars;
    vars.Define({
        {QStringLiteral("Aplikace"), dot < 0 ? ApplicationName() : plain.left(dot), QSql::In},
        {QStringLiteral("Tabulka"), plain.mid(dot + 1), QSql::In},
        {QStringLiteral("Jmeno"), QString(), QSql::Out},
        {QStringLiteral("Definice"), QString(), QSql::Out},
    });
    // A table has one primary key at most.
    if (cd_SQL_host_execute(FHandle,
                            QStringLiteral("SELECT Constraint_name, Definition INTO :>Jmeno, :>Definice "
                                           "FROM _IV_INDICIES WHERE Schema_name = :<Aplikace "
                                           "AND Table_name = :<Tabulka AND Index_type = 1"),
                            nullptr, vars.Data(), vars.Count()))
        return index;
    index.setName(vars.Value(2).toString());
    const QSqlRecord columns = record(tableName);
    for (const QString& column : KeyColumns(vars.Value(3).toString())) {
        if (columns.contains(column))
            index.append(columns.field(column));
    }
    return index;
}

QString TQuovaSqlDriver::formatValue(const QSqlField& field, bool trimStrings) const
{
    if (field.isNull())
        return QStringLiteral("NULL");
    switch (field.metaType().id()) {
    case QMetaType::Bool:
        return field.value().toBool() ? QStringLiteral("TRUE") : QStringLiteral("FALSE");
    case QMetaType::QByteArray:
        return QStringLiteral("X'") + QString::fromLatin1(field.value().toByteArray().toHex().toUpper()) + u'\'';
    default:
        return QSqlDriver::formatValue(field, trimStrings);
    }
}

QString TQuovaSqlDriver::escapeIdentifier(const QString& identifier, IdentifierType type) const
{
    if (identifier.isEmpty() || isIdentifierEscaped(identifier, type))
        return identifier;
    // A table may come qualified by its application.
    QStringList parts = type == TableName ? identifier.split(u'.') : QStringList{identifier};
    for (QString& part : parts)
        part = DialectText::QuotedName(part);
    return parts.join(u'.');
}

bool TQuovaSqlDriver::isIdentifierEscaped(const QString& identifier, IdentifierType) const
{
    return identifier.size() >= 2 && identifier.startsWith(Backquote) && identifier.endsWith(Backquote);
}
