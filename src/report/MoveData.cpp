/*
 * Turns a stored XML text into a column mapping and uses it to export the rows of a stored query
 * to a file. Move_data drives the work: it checks that the program exists, has ReadTransferProgram
 * parse its text, wraps the source's SELECT with TransferSelect, opens the result read-only and
 * hands it to ExportDataSet. Parsing and opening come first, so an error in either is raised
 * before the export is given the path.
 */
#include "report/MoveData.h"

#include "dbkit/TSQLQuovaDataSet.h"
#include "kernel/sql/DialectText.h"
#include "nonvisual/framework/KCteni.h"
#include "nonvisual/framework/KSQLArgs.h"
#include "nonvisual/framework/TKSQLConnection.h"
#include "platform/Exception.h"
#include "platform/data/TField.h"
#include "report/StoredViews.h"

#include <QRegularExpression>
#include <QXmlStreamReader>
#include <algorithm>

namespace {

constexpr int KategorieProgramu = 4;

// Accepts ASCII letters, digits and underscores with no leading digit, so an empty name fails too.
bool JeIdentifikator(const QString& jmeno)
{
    static const QRegularExpression vzor(QStringLiteral("^[A-Za-z_][A-Za-z0-9_]*$"));
    return vzor.match(jmeno).hasMatch();
}

struct TNazevFormatu {
    const char* Nazev;
    TExportFormat Format;
};
constexpr TNazevFormatu Formaty[] = {{"tdt", TExportFormat::Tdt}, {"txt", TExportFormat::FixedText},
    {"csv", TExportFormat::Csv}, {"dbf4", TExportFormat::DBase4}, {"fox2", TExportFormat::FoxPro2}};

} // namespace

TTransferProgram ReadTransferProgram(const QString& name, const QString& text)
{
    // Builds the exception without throwing it; the throw stays visible at each call.
    const auto chyba = [&name](const QString& duvod) {
        return Exception(QStringLiteral("Program přenosu dat %1 je chybný: %2").arg(name, duvod));
    };
    QXmlStreamReader xml(text);
    if (!xml.readNextStartElement() || xml.name() != u"Prenos")
        throw chyba(QStringLiteral("chybí element Prenos."));
    TTransferProgram program;
    const QString format = xml.attributes().value(QStringLiteral("format")).toString().trimmed();
    const auto nalez = std::find_if(std::begin(Formaty), std::end(Formaty),
        [&format](const TNazevFormatu& f) { return format.compare(QLatin1String(f.Nazev), Qt::CaseInsensitive) == 0; });
    if (nalez == std::end(Formaty))
        throw chyba(QStringLiteral("neznámý formát „%1“ (tdt, txt, csv, dbf4, fox2).").arg(format));
    program.Format = nalez->Format;
    const QString stranka = xml.attributes().value(QStringLiteral("kodovani")).toString().trimmed();
    if (!stranka.isEmpty()) {
        if (stranka != u"852" && stranka != u"1250")
            throw chyba(QStringLiteral("neznámé kódování „%1“ (852, 1250).").arg(stranka));
        // The conversion cannot fail, as only the two texts compared above get here.
        program.CodePage = stranka.toInt();
    }
    // The loop ends both at the closing Prenos tag and at malformed XML, so hasError must be asked
    // afterwards; otherwise a truncated text would pass with only its first columns.
    while (xml.readNextStartElement()) {
        if (xml.name() != u"Sloupec")
            throw chyba(QStringLiteral("neznámý element %1.").arg(xml.name().toString()));
        TTransferColumn sloupec{xml.attributes().value(QStringLiteral("zdroj")).toString().trimmed(),
            xml.attributes().value(QStringLiteral("cil")).toString().trimmed()};
        // Runs before the name check, so a column lacking both attributes is still refused as an
        // empty name.
        if (sloupec.Target.isEmpty())
            sloupec.Target = sloupec.Source;
        for (const QString& jmeno : {sloupec.Source, sloupec.Target})
            if (!JeIdentifikator(jmeno))
                throw chyba(QStringLiteral("„%1“ není jménem sloupce.").arg(jmeno));
        program.Columns.push_back(sloupec);
        // Moves past the end of Sloupec; without it the next read would meet that end tag and stop
        // after one column.
        xml.skipCurrentElement();
    }
    if (xml.hasError())
        throw chyba(xml.errorString());
    return program;
}

QString TransferSelect(const TTransferProgram& program, const QString& sourceSelect)
{
    QStringList sloupce;
    for (const TTransferColumn& s : program.Columns)
        sloupce << QStringLiteral("q.") + DialectText::QuotedName(s.Source) + QStringLiteral(" AS ")
                + DialectText::QuotedName(s.Target);
    // KOD_PRODU with target KOD gives q.KOD_PRODU AS KOD, each name passed through QuotedName. The
    // line breaks keep a trailing line comment in the source from swallowing the closing bracket.
    return QStringLiteral("SELECT ") + (sloupce.isEmpty() ? QStringLiteral("q.*") : sloupce.join(QStringLiteral(", ")))
        + QStringLiteral(" FROM (\r\n") + sourceSelect + QStringLiteral("\r\n) q");
}

void Move_data(TKSQLConnection& session, const QString& program, const QString& source, const QString& path)
{
    if (!session.ExistujeWbObjekt(program, KategorieProgramu))
        throw Exception(QStringLiteral("Program přenosu dat %1 v aplikaci není.").arg(program));
    const TTransferProgram prenos = ReadTransferProgram(
        program, PrvniText(&session, QStringLiteral("SELECT DEJ_QV_OBJEKT(:<Nazev, %1)").arg(KategorieProgramu),
                           {SQLArgText(QStringLiteral("Nazev"), program)}));
    TSQLQuovaDataSet data;
    data.SetConnection(&session);
    data.SetReadOnly(true);
    data.SetCommandText(TransferSelect(prenos, TStoredViews(&session).QueryText(source)));
    data.Open();
    ExportDataSet(&data, path, prenos.Format, prenos.CodePage);
}
