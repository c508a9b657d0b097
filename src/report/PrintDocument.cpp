#include "report/PrintDocument.h"

#include "dbkit/SQLQuovaValues.h"
#include "dbkit/TSQLQuovaConnection.h"
#include "kernel/KernelProjects.h"
#include "platform/data/TDataSet.h"
#include "report/PrintCanvas.h"
#include "report/PrintLayout.h"
#include "report/PrintRows.h"
#include "report/PrintViewReader.h"
#include "report/StoredViews.h"

TPrintDocument::TPrintDocument(const QString& view, TDataSet* data, TSQLQuovaConnection* connection)
    : FConnection(connection)
{
    QString name;
    const bool stored = TStoredViews::IsReference(view, name);
    FView = ReadPrintView(stored ? TStoredViews(connection).ViewText(name) : view);
    ReadParts(FView);
    FRows = std::make_unique<TPrintRows>(data, connection, FView.Query);
    const auto expressionsOf = [this](const QStringList& fields) {
        FLayout = std::make_unique<TPrintLayout>(FView, FParts);
        FLayout->Bind(fields, [this](const QString& variable, QString& value) { return ClientVariable(variable, value); });
        return FLayout->ServerExpressions();
    };
    FRows->Open(expressionsOf, [&] { return RefusedWrite(stored ? name : FView.Name); });
}

QString TPrintDocument::RefusedWrite(const QString& name) const
{
    const QString query = FView.Query.isEmpty() ? QString() : QStringLiteral(" (dotaz %1)").arg(FView.Query);
    return QStringLiteral("Pohled tisku „%1“%2 se při tisku pokusil zapisovat do databáze. Tisk data jen čte, "
                          "proto nebyl proveden; nic nebylo změněno.")
        .arg(name.trimmed(), query);
}

TPrintDocument::~TPrintDocument() = default;

// A part already read is not read again, so a part naming itself ends here
// (the layout then refuses the endless nesting).
void TPrintDocument::ReadParts(const TPrintView& view)
{
    for (const TPrintItem& item : view.Items) {
        if (item.Kind != TPrintItem::TKind::SubView || FParts.count(item.Default))
            continue;
        QString name = item.Default;
        TStoredViews::IsReference(name, name);
        try {
            FParts[item.Default] = ReadPrintView(TStoredViews(FConnection).ViewText(name));
        } catch (const EPrintView& e) {
            throw EPrintView(QStringLiteral("Část „%1“: %2").arg(name, e.Message()));
        }
        ReadParts(FParts[item.Default]);
    }
}

// A variable of the view's project, when that project is open on the connection.
bool TPrintDocument::ClientVariable(const QString& name, QString& value) const
{
    if (!FConnection || FView.Project.isEmpty() || FView.Project.compare(FConnection->Project(), Qt::CaseInsensitive) != 0
        || !FConnection->Handle())
        return false;
    const auto* address = static_cast<const uchar*>(cd_Get_var_address(FConnection->Handle(), name));
    if (!address)
        return false;
    int size = 0;
    const int type = Var_type_info(FConnection->Handle(), name, size);
    value = QuovaToParam(type, 0, address, size).toString();
    return true;
}

int TPrintDocument::Render(QPagedPaintDevice& device, int language)
{
    TPrintCanvas canvas(device);
    return FLayout->Render(canvas, *FRows, language, FFirstLabel);
}
