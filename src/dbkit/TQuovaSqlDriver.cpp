#include "dbkit/TQuovaSqlDriver.h"

#include "dbkit/SQLQuovaValues.h"
#include "kernel/Kernel.h"
#include "kernel/KernelCursors.h"
#include "kernel/KernelRecords.h"

#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlField>
#include <QSqlRecord>
#include <QSqlResult>
#include <memory>

namespace {

QMetaType MetaTypeOf(int kernelType)
{
    switch (kernelType) {
    case qktBoolean: return QMetaType(QMetaType::Bool);
    case qktInt8:
    case qktInt16:
    case qktInt32: return QMetaType(QMetaType::Int);
    case qktInt64: return QMetaType(QMetaType::LongLong);
    case qktReal:
    case qktMoney: return QMetaType(QMetaType::Double);
    case qktDate: return QMetaType(QMetaType::QDate);
    case qktTime: return QMetaType(QMetaType::QTime);
    case qktTimestamp: return QMetaType(QMetaType::QDateTime);
    case qktBinary:
    case qktBlob: return QMetaType(QMetaType::QByteArray);
    default: return QMetaType(QMetaType::QString);
    }
}

struct TTableDescDeleter {
    void operator()(d_table* table) const { release_table_d(table); }
};

// The rows of one SELECT, read through a kernel cursor record by record.
class TQuovaSqlResult : public QSqlResult {
public:
    explicit TQuovaSqlResult(const TQuovaSqlDriver* driver) : QSqlResult(driver), FDriver(driver) {}
    ~TQuovaSqlResult() override { CloseCursor(); }

protected:
    bool reset(const QString& query) override
    {
        CloseCursor();
        setActive(false);
        setAt(QSql::BeforeFirstRow);
        cdp_t cdp = FDriver->Handle();
        if (!cdp) {
            setLastError(QSqlError(QStringLiteral("Databáze není otevřena"), {}, QSqlError::ConnectionError));
            return false;
        }
        trecnum count = 0;
        if (cd_Open_cursor_direct(cdp, query, FCursor)) {
            FCursor = 0;
            return Fail(QStringLiteral("Dotaz nelze provést"));
        }
        FTable.reset(cd_get_table_d(cdp, FCursor, CATEG_CURSOR));
        if (!FTable || cd_Rec_cnt(cdp, FCursor, count))
            return Fail(QStringLiteral("Dotaz nelze provést"));
        FCount = count;
        setSelect(true);
        setActive(true);
        return true;
    }

    // Qt would splice bound values into the text; values must travel as
    // parameters, which the kernel's cursors do not take.
    bool exec() override
    {
        if (!boundValues().isEmpty()) {
            setLastError(QSqlError(QStringLiteral("Dotaz s parametry není podporován"), {},
                                   QSqlError::StatementError));
            return false;
        }
        return reset(lastQuery());
    }

    bool fetch(int index) override
    {
        if (index < 0 || index >= FCount)
            return false;
        setAt(index);
        return true;
    }
    bool fetchFirst() override { return fetch(0); }
    bool fetchLast() override { return fetch(FCount - 1); }

    QVariant data(int column) override
    {
        if (!FTable || column < 0 || column >= int(FTable->attrs.size()) || at() < 0)
            return {};
        const d_attr& attr = FTable->attrs[column];
        return attr.size < 0 ? LargeValue(attr, column) : FixedValue(attr, column);
    }

    bool isNull(int column) override { return data(column).isNull(); }
    int size() override { return FCount; }
    int numRowsAffected() override { return -1; }

    QSqlRecord record() const override
    {
        QSqlRecord record;
        if (!FTable)
            return record;
        for (const d_attr& attr : FTable->attrs)
            record.append(QSqlField(attr.name, MetaTypeOf(attr.type)));
        return record;
    }

private:
    QVariant FixedValue(const d_attr& attr, int column)
    {
        QByteArray buffer(attr.size, '\0');
        if (cd_Read_ind(FDriver->Handle(), FCursor, at(), column + 1, NOINDEX, buffer.data(), attr.size)) {
            Fail(QStringLiteral("Hodnotu nelze přečíst"));
            return {};
        }
        return QuovaToParam(attr.type, attr.specif, reinterpret_cast<const uchar*>(buffer.constData()), attr.size);
    }

    QVariant LargeValue(const d_attr& attr, int column)
    {
        cdp_t cdp = FDriver->Handle();
        uint32_t length = 0;
        if (cd_Read_len(cdp, FCursor, at(), column + 1, NOINDEX, length)) {
            // 129: a null large value.
            if (cd_Sz_error(cdp) != KSE_NO_DATA)
                Fail(QStringLiteral("Hodnotu nelze přečíst"));
            return QVariant(MetaTypeOf(attr.type));
        }
        QByteArray bytes(int(length), '\0');
        uint32_t count = 0;
        if (length && cd_Read_var(cdp, FCursor, at(), column + 1, NOINDEX, 0, length, bytes.data(), count)) {
            Fail(QStringLiteral("Hodnotu nelze přečíst"));
            return {};
        }
        bytes.truncate(int(count));
        if (attr.type == qktText)
            return QString::fromUtf8(bytes);
        return bytes;
    }

    bool Fail(const QString& text)
    {
        setLastError(FDriver->KernelError(text, QSqlError::StatementError));
        return false;
    }

    void CloseCursor()
    {
        FTable.reset();
        if (FCursor && FDriver->Handle())
            cd_Close_cursor(FDriver->Handle(), FCursor);
        FCursor = 0;
        FCount = 0;
    }

    const TQuovaSqlDriver* FDriver;
    tcursnum FCursor = 0;
    int FCount = 0;
    std::unique_ptr<d_table, TTableDescDeleter> FTable;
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
        return true;
    default:
        return false;
    }
}

QSqlError TQuovaSqlDriver::KernelError(const QString& text, QSqlError::ErrorType type) const
{
    const int number = FHandle ? cd_Sz_error(FHandle) : 0;
    return QSqlError(text, QStringLiteral("Chyba QuovaSQL %1").arg(number), type, QString::number(number));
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
        setLastError(QSqlError(QStringLiteral("Server tohoto jména není zaregistrovaný"),
                               QStringLiteral("Chyba QuovaSQL %1").arg(error), QSqlError::ConnectionError,
                               QString::number(error)));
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
