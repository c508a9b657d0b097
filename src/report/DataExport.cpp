#include "report/DataExport.h"

#include "platform/Exception.h"
#include "platform/FormatUtils.h"
#include "platform/data/TDataSet.h"
#include "report/ExportDbf.h"
#include "report/ExportTextFiles.h"
#include "report/TdtFile.h"

#include <QFile>
#include <QSaveFile>
#include <algorithm>

TExportType ExportTypeOf(TFieldType type)
{
    switch (type) {
    case TFieldType::ftSmallint:
    case TFieldType::ftInteger:
    case TFieldType::ftWord:
    case TFieldType::ftLargeint:
    case TFieldType::ftAutoInc: return TExportType::Integer;
    case TFieldType::ftFloat: return TExportType::Real;
    case TFieldType::ftCurrency:
    case TFieldType::ftBCD:
    case TFieldType::ftFMTBcd: return TExportType::Money;
    case TFieldType::ftDate: return TExportType::Date;
    case TFieldType::ftTime: return TExportType::Time;
    case TFieldType::ftDateTime:
    case TFieldType::ftTimeStamp: return TExportType::DateTime;
    case TFieldType::ftBoolean: return TExportType::Boolean;
    case TFieldType::ftMemo:
    case TFieldType::ftWideMemo:
    case TFieldType::ftFmtMemo:
    case TFieldType::ftBlob: return TExportType::Memo;
    default: return TExportType::Text;
    }
}

std::vector<TExportColumn> ExportColumns(const TDataSet& data)
{
    std::vector<TExportColumn> columns;
    for (int i = 0; i < data.FieldCount(); ++i) {
        TField* field = data.Fields()[i];
        if (field->FieldKind() != TFieldKind::fkData)
            continue;
        TExportColumn column{field, field->FieldName(), ExportTypeOf(field->DataType())};
        switch (column.Type) {
        case TExportType::Text: column.Width = std::clamp(field->Size(), 1, 254); break;
        case TExportType::Memo: column.Width = 254; break;
        case TExportType::Integer: column.Width = field->DataType() == TFieldType::ftLargeint ? 20 : 11; break;
        case TExportType::Real: column.Width = 20; column.Decimals = 6; break;
        case TExportType::Money: column.Width = 20; column.Decimals = 4; break;
        case TExportType::Date: column.Width = 10; break;
        case TExportType::DateTime: column.Width = 19; break;
        case TExportType::Time: column.Width = 8; break;
        case TExportType::Boolean: column.Width = 1; break;
        }
        columns.push_back(column);
    }
    return columns;
}

QString ExportText(const TExportColumn& column)
{
    const TField* field = column.Field;
    if (field->IsNull())
        return QString();
    switch (column.Type) {
    case TExportType::Date: return field->AsDateTime().date().toString(QStringLiteral("d.M.yyyy"));
    case TExportType::DateTime: return field->AsDateTime().toString(QStringLiteral("d.M.yyyy H:mm:ss"));
    case TExportType::Time: return field->AsDateTime().time().toString(QStringLiteral("H:mm:ss"));
    case TExportType::Boolean: return field->AsBoolean() ? QStringLiteral("A") : QStringLiteral("N");
    case TExportType::Money: return CurrToStr(field->AsCurrency());
    case TExportType::Real: return FloatToStr(field->AsFloat());
    default: return field->AsString();
    }
}

void ExportDataSet(TDataSet* data, const QString& path, TExportFormat format, int codePage)
{
    if (!data || !data->Active())
        throw Exception(QStringLiteral("Export: data nejsou otevřena."));
    if (path.trimmed().isEmpty())
        throw Exception(QStringLiteral("Export: není zadán cílový soubor."));
    const std::vector<TExportColumn> columns = ExportColumns(*data);
    if (columns.empty())
        throw Exception(QStringLiteral("Export: data nemají žádný sloupec."));
    // Written beside the target and renamed at the end: a failed export leaves no half file.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        throw Exception(QStringLiteral("Soubor %1 nelze zapsat: %2").arg(path, file.errorString()));
    switch (format) {
    case TExportFormat::Tdt: WriteTdt(file, *data, columns); break;
    case TExportFormat::FixedText: WriteFixedText(file, *data, columns); break;
    case TExportFormat::Csv: WriteCsv(file, *data, columns); break;
    case TExportFormat::DBase4:
    case TExportFormat::FoxPro2: WriteDbf(file, *data, columns, format == TExportFormat::FoxPro2, codePage); break;
    default: throw Exception(QStringLiteral("Export: neznámý formát %1.").arg(int(format)));
    }
    if (!file.commit())
        throw Exception(QStringLiteral("Soubor %1 nelze zapsat: %2").arg(path, file.errorString()));
}
