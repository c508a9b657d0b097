// The print and export roads beside plain twins, each in turn:
// - a listing of 1,000 rows in five columns from its view text and an open
//   dataset to a PDF file, beside a loop that reads the same rows and draws
//   the same strings at the same places with QPainter into a QPdfWriter of
//   the same page;
// - the listing print of a grid's 1,000 invoices (its view built from the
//   grid's columns, with the branch's stored page footer and header) to a
//   PDF file, beside a plain loop that draws all the listing draws where
//   it draws it: report header, headings and foot of every page, the rows,
//   the amount's sum (the firm's name read by one statement);
// - a sheet of 1,000 address labels (3 x 6 a sheet, the viewers' label view)
//   to a PDF file, beside a plain QPainter loop drawing the same addresses
//   into the same fields of 3 x 6 labels a page, and beside the engine's
//   listing of the same rows;
// - 100,000 rows exported to CSV and to dBase IV, dataset opened and closed,
//   beside a plain loop over a libpq cursor writing the same file.
// Prints the ratios and the peak memory. Starts a private server in a
// temporary folder and imports the built master branch.
#include "BenchDataset.h"
#include "BenchSession.h"
#include "app/viewers/boxes/TiskAdresy.h"
#include "dbkit/TSQLQuovaDataSet.h"
#include "platform/AppContext.h"
#include "platform/CodePage.h"
#include "platform/Currency.h"
#include "report/Presentation.h"
#include "visual/report/TiskMrizky.h"

#include <QApplication>
#include <QDate>
#include <QFile>
#include <QPainter>
#include <QLocale>
#include <QPdfWriter>
#include <QStringList>
#include <QTime>
#include <QtEndian>
#include <span>

namespace {

using namespace bench;

const char* const application = "bench_report";
constexpr int Records = 1000;
constexpr int ExportRows = 100000;
constexpr int RowHeight = 14;
constexpr int HeaderHeight = 20;
constexpr double ViewDpi = 96;

struct TColumn {
    const char* Field;
    const char* Caption;
    int X;
    int Width;
};
const TColumn Columns[] = {{"ID", "Číslo", 0, 60}, {"KOD", "Kód", 60, 100}, {"NAZEV", "Název", 160, 300},
    {"DATUM", "Datum", 460, 90}, {"CENA", "Cena", 550, 120}};

QString ViewText()
{
    QString text = QStringLiteral("`vypis` CURSORVIEW 0 0 677 713\nFONT 8 238 34 \"Arial\"\nBEGIN\n");
    int n = 1;
    for (const TColumn& c : Columns) {
        text += QStringLiteral(" LTEXT \"%1\" %2,%3,0 %4 %5 0 0\n  PANE PAGEHEADER\n")
                    .arg(QString::fromUtf8(c.Caption)).arg(n++).arg(c.X).arg(c.Width).arg(HeaderHeight);
        text += QStringLiteral(" LTEXT %1,%2,0 %3 %4 0 0\n  VALUE _ %5 _\n").arg(n++).arg(c.X).arg(c.Width)
                    .arg(RowHeight).arg(QString::fromLatin1(c.Field));
    }
    return text + QStringLiteral("END\n");
}

// A table of five columns (number, code, name, date, price) of rows numbered from 1.
void CreateRows(PGconn* conn, const char* table, int rows)
{
    Exec(conn, (std::string("CREATE TABLE ") + table
                   + " (id integer, kod varchar(20), nazev varchar(60), datum date, cena numeric(12,2))")
                   .c_str());
    const std::string fill = std::string("INSERT INTO ") + table
                             + " SELECT g, 'K' || g, 'Položka číslo ' || g || ' – žluťoučký kůň', "
                               "date '2026-01-01' + g % 365, g * 1.25 FROM generate_series(1, "
                             + std::to_string(rows) + ") g";
    Exec(conn, fill.c_str());
}

void Setup()
{
    PGconn* conn = PlainConnect();
    CreateRows(conn, "vypis", Records);
    CreateRows(conn, "vyvoz", ExportRows);
    PQfinish(conn);
    ImportBranch(application);
    PGconn* admin = BranchConnect(application);
    Exec(admin, "CREATE TABLE FAKTURY_VYPIS (CISLO_FAKT varchar(20), ODBERATEL_FAKT varchar(60), "
                "VYSTAVENO_FAKT date, SPLATNOST_FAKT date, CASTKA_FAKT numeric(14,2), MENA_FAKT varchar(3))");
    const std::string fill = "INSERT INTO FAKTURY_VYPIS SELECT '2026' || lpad(g::text, 6, '0'), "
                             "'Odběratel ' || (g % 97) || ' s.r.o. – Žďár nad Sázavou', date '2026-01-01' + g % 365, "
                             "date '2026-01-15' + g % 365, g * 117.35, CASE WHEN g % 5 = 0 THEN 'EUR' ELSE 'CZK' END "
                             "FROM generate_series(1, "
                             + std::to_string(Records) + ") g";
    Exec(admin, fill.c_str());
    PQfinish(admin);
}

void PageOf(QPdfWriter& writer)
{
    writer.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF(15, 15, 15, 15),
        QPageLayout::Millimeter));
}

// The twin: the same rows read from the dataset and their texts drawn
// where the listing draws them, a page header on every page.
void PlainLoop(TSQLQuovaDataSet& data, const QString& file, std::span<const TColumn> columns = Columns)
{
    QPdfWriter writer(file);
    PageOf(writer);
    QPainter painter(&writer);
    const double scale = writer.logicalDpiX() / ViewDpi;
    QFont font(QStringLiteral("Liberation Sans"));
    font.setPointSizeF(8);
    painter.setFont(font);
    const double ascent = QFontMetricsF(font, &writer).ascent();
    const double pageHeight = writer.height() / scale;
    std::vector<TField*> fields;
    for (const TColumn& c : columns)
        fields.push_back(data.FieldByName(QString::fromLatin1(c.Field)));
    double y = pageHeight; // a page before the first row
    for (data.First(); !data.Eof(); data.Next()) {
        if (y + RowHeight > pageHeight) {
            if (data.RecNo() > 1)
                writer.newPage();
            y = 0;
            for (const TColumn& c : columns)
                painter.drawText(QPointF(c.X * scale, y * scale + ascent), QString::fromUtf8(c.Caption));
            y += HeaderHeight;
        }
        for (size_t i = 0; i < fields.size(); ++i)
            painter.drawText(QPointF(columns[i].X * scale, y * scale + ascent), fields[i]->DisplayText());
        y += RowHeight;
    }
}

void Listing1000ToPdf(benchmark::State& state)
{
    TScopedAppContext context;
    auto connection = DatasetConnect();
    TSQLQuovaDataSet data;
    data.SetConnection(connection.get());
    data.SetCommandText(QStringLiteral("SELECT * FROM vypis ORDER BY id"));
    data.Open();
    QTemporaryDir dir;
    const QString view = ViewText();
    TPresentation& presentation = TPresentation::Current();
    presentation.SetConnection(connection.get());
    presentation.SetPdfFile(dir.filePath(QStringLiteral("report.pdf")));
    Set_printer(0, 9999999, 1, 9999, 2, 0, 999);
    const auto report = [&] {
        TPrintViewResult result;
        if (!Print_view(view, &data, -1, -1, result))
            state.SkipWithError(presentation.LastError().toUtf8().constData());
    };
    Alternate(state, report, [&] { PlainLoop(data, dir.filePath(QStringLiteral("plain.pdf"))); });
}
BENCHMARK(Listing1000ToPdf)->UseManualTime()->Unit(benchmark::kMillisecond);

// The twin of the label print: each row's address drawn by QPainter into
// its label's field, the labels of a sheet column by column along a row,
// a new page after the sheet's last label. The label's size is the
// sheet's LABEL line ("LABEL width height ...", view units).
void PlainLabels(TSQLQuovaDataSet& data, const QString& file, const TDruhStitku& druh, const TPoleStitku& pole)
{
    QPdfWriter writer(file);
    writer.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF(), QPageLayout::Millimeter));
    QPainter painter(&writer);
    const double scale = writer.logicalDpiX() / ViewDpi;
    QFont font(QStringLiteral("Liberation Sans"));
    font.setPointSizeF(9);
    font.setBold(true);
    painter.setFont(font);
    const QStringList label = QString::fromUtf16(druh.RadekLabel).split(u' ');
    const int width = label.at(1).toInt();
    const int height = label.at(2).toInt();
    const int perSheet = druh.Sloupcu() * druh.Radku();
    TField* address = data.FieldByName(QStringLiteral("adresa"));
    int printed = 0;
    for (data.First(); !data.Eof(); data.Next(), ++printed) {
        const int onSheet = printed % perSheet;
        if (printed > 0 && onSheet == 0)
            writer.newPage();
        const QRectF field((onSheet % druh.Sloupcu() * width + pole.Vlevo) * scale,
                           (onSheet / druh.Sloupcu() * height + pole.Nahore) * scale, pole.Sirka * scale,
                           pole.Vyska * scale);
        painter.drawText(field, Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap, address->DisplayText());
    }
}

// The label print of the viewers over 1,000 rows: each row fills the next
// label of a 3 x 6 sheet, beside the plain QPainter loop of the same
// labels (besidePlain) or beside the engine's listing of the same rows.
void Labels1000ToPdf(benchmark::State& state, bool besidePlain)
{
    TScopedAppContext context;
    auto connection = DatasetConnect();
    TSQLQuovaDataSet data;
    data.SetConnection(connection.get());
    data.SetCommandText(QStringLiteral("SELECT *, nazev AS adresa FROM vypis ORDER BY id"));
    data.Open();
    QTemporaryDir dir;
    const TDruhStitku& druh = *NajdiDruhStitku(QStringLiteral("3X06"));
    const TPoleStitku pole = SpocitejPoleStitku(druh, {});
    const QString labels = NavrhStitku(druh, pole);
    const QString listing = ViewText();
    TPresentation& presentation = TPresentation::Current();
    presentation.SetConnection(connection.get());
    Set_printer(0, 9999999, 1, 9999, 2, 0, 999);
    const auto print = [&](const QString& view, const char* file) {
        presentation.SetPdfFile(dir.filePath(QString::fromLatin1(file)));
        TPrintViewResult result;
        if (!Print_view(view, &data, -1, -1, result))
            state.SkipWithError(presentation.LastError().toUtf8().constData());
    };
    const auto twin = [&] {
        if (besidePlain)
            PlainLabels(data, dir.filePath(QStringLiteral("plain.pdf")), druh, pole);
        else
            print(listing, "listing.pdf");
    };
    Alternate(state, [&] { print(labels, "labels.pdf"); }, twin);
}
BENCHMARK_CAPTURE(Labels1000ToPdf, BesidePlainLoop, true)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Labels1000ToPdf, BesideListing, false)->UseManualTime()->Unit(benchmark::kMillisecond);

// The invoice list's columns as its grid shows them; the amount is the
// one right-aligned column and the one summed.
const TColumn Invoices[] = {{"CISLO_FAKT", "Číslo faktury", 0, 90}, {"ODBERATEL_FAKT", "Odběratel", 90, 250},
    {"VYSTAVENO_FAKT", "Vystaveno", 340, 80}, {"SPLATNOST_FAKT", "Splatnost", 420, 80},
    {"CASTKA_FAKT", "Částka", 500, 120}, {"MENA_FAKT", "Měna", 620, 40}};
constexpr int AmountColumn = 4;
constexpr int ListingWidth = 677;
const char* const FirmNameSql = "SELECT DejNazevObjct_I(Str2BigInt(GLINF_GetString('LUMRAVIA', 'ID_USER_ORGAN')))";

// The twin of the grid's listing: what the listing prints, drawn the plain
// way where the listing's view places it. On the first page the report
// header (the firm's name, read by one statement, in 12 points bold, the
// print date, a rule); on every page the column headings in bold, and at
// its foot a rule, the program's name with the print's date and time and
// the page number; the rows' texts (the amount with two decimals in groups
// of thousands, right-aligned); after the last row two rules and the
// amount's sum in bold. A page takes the rows that fit above its foot.
void PlainInvoiceListing(TSQLQuovaDataSet& data, PGconn* conn, const QString& file)
{
    QPdfWriter writer(file);
    PageOf(writer);
    QPainter painter(&writer);
    const double scale = writer.logicalDpiX() / ViewDpi;
    const auto fontOf = [&](double points, bool bold) {
        QFont font(QStringLiteral("Liberation Sans"));
        font.setPointSizeF(points);
        font.setBold(bold);
        return font;
    };
    const QFont plain = fontOf(8, false), bold = fontOf(8, true), title = fontOf(12, true);
    const QFontMetricsF plainMetrics(plain, &writer), boldMetrics(bold, &writer), titleMetrics(title, &writer);
    const auto text = [&](const QFont& font, const QFontMetricsF& metrics, double x, double y, const QString& s) {
        painter.setFont(font);
        painter.drawText(QPointF(x * scale, y * scale + metrics.ascent()), s);
    };
    const auto right = [&](const QFont& font, const QFontMetricsF& metrics, double end, double y, const QString& s) {
        text(font, metrics, end - metrics.horizontalAdvance(s) / scale, y, s);
    };
    const auto rule = [&](double y) { painter.fillRect(QRectF(0, y * scale, ListingWidth * scale, scale), Qt::black); };
    const QLocale czech(QLocale::Czech);
    const QString today = QDate::currentDate().toString(QStringLiteral("d.M.yyyy"));
    const QString now = QTime::currentTime().toString(QStringLiteral("H:mm"));
    const double pageHeight = writer.height() / scale;
    const double pageBottom = pageHeight - 20;
    const TColumn& amount = Invoices[AmountColumn];
    int page = 0;
    double y = 0;
    const auto heading = [&] {
        for (const TColumn& c : Invoices)
            if (&c == &amount)
                right(bold, boldMetrics, c.X + c.Width, y + 20, QString::fromUtf8(c.Caption));
            else
                text(bold, boldMetrics, c.X, y + 20, QString::fromUtf8(c.Caption));
        y += 37;
    };
    const auto foot = [&] {
        y = pageBottom;
        rule(y + 2);
        text(plain, plainMetrics, 0, y + 6, QStringLiteral("Lumravia, ") + today + u' ' + now);
        right(plain, plainMetrics, ListingWidth, y + 6, QStringLiteral("Strana ") + QString::number(page));
    };
    const auto room = [&](double height) {
        if (y + height > pageBottom + 0.01) {
            foot();
            writer.newPage();
            ++page;
            y = 0;
            heading();
        }
    };
    ++page;
    text(title, titleMetrics, 0, 0, QString::fromStdString(Value(conn, FirmNameSql)));
    right(plain, plainMetrics, ListingWidth, 4, QStringLiteral("Vytištěno ") + today);
    rule(24);
    y = 25;
    heading();
    std::vector<TField*> fields;
    for (const TColumn& c : Invoices)
        fields.push_back(data.FieldByName(QString::fromLatin1(c.Field)));
    Currency sum;
    for (data.First(); !data.Eof(); data.Next()) {
        room(RowHeight);
        for (size_t i = 0; i < fields.size(); ++i) {
            if (i != AmountColumn) {
                text(plain, plainMetrics, Invoices[i].X, y, fields[i]->DisplayText());
                continue;
            }
            const Currency value = fields[i]->AsCurrency();
            sum = Currency::FromRaw(sum.Raw() + value.Raw());
            right(plain, plainMetrics, amount.X + amount.Width, y, czech.toString(value.ToDouble(), 'f', 2));
        }
        y += RowHeight;
    }
    room(24);
    rule(y + 2);
    rule(y + 5);
    right(bold, boldMetrics, amount.X + amount.Width, y + 10, czech.toString(sum.ToDouble(), 'f', 2));
    foot();
}

// Ctrl+R of a grid without its windows: the view built from the grid's
// columns and printed to the file as the print options direct, beside its
// plain twin.
void InvoiceListingToPdf(benchmark::State& state)
{
    TSezeni sezeni(application);
    PGconn* conn = BranchConnect(application);
    TSQLQuovaDataSet data;
    data.SetConnection(sezeni.Session.get());
    data.SetCommandText(QStringLiteral("SELECT * FROM FAKTURY_VYPIS ORDER BY CISLO_FAKT"));
    data.Open();
    TZadaniOpisu zadani;
    for (const TColumn& c : Invoices)
        zadani.Sloupce.append({QString::fromUtf8(c.Caption), c.Width, data.FieldByName(QString::fromLatin1(c.Field))});
    QTemporaryDir dir;
    TPresentation& presentation = TPresentation::Current();
    presentation.SetConnection(sezeni.Session.get());
    presentation.SetPdfFile(dir.filePath(QStringLiteral("listing.pdf")));
    sezeni.Session->SetProject(QStringLiteral("DROBNE_FUNKCE"));
    sezeni.Session->SetProjectVariable(QStringLiteral("TiskSestNadpis"), QString());
    sezeni.Session->SetProjectVariable(QStringLiteral("TiskSestFiltPopis"), QString());
    Set_printer(0, 9999999, 1, 9999, 2, 0, 999);
    const auto listing = [&] {
        const TOpisMrizky opis = SestavOpisMrizky(zadani);
        TPrintViewResult result;
        if (!opis.Vynechane.isEmpty() || !Print_view(opis.Text, &data, -1, -1, result))
            state.SkipWithError(presentation.LastError().toUtf8().constData());
    };
    Alternate(state, listing, [&] { PlainInvoiceListing(data, conn, dir.filePath(QStringLiteral("plain.pdf"))); });
    data.Close();
    PQfinish(conn);
}
BENCHMARK(InvoiceListingToPdf)->UseManualTime()->Unit(benchmark::kMillisecond);

// The twin's rows: a libpq server cursor over the table, 2,000 rows a
// fetch, each row handed to the writer as its five texts.
template <typename Write>
void EachPlainRow(PGconn* conn, Write write)
{
    PGresult* result = PQexec(conn, "BEGIN; DECLARE c NO SCROLL CURSOR FOR SELECT * FROM vyvoz ORDER BY id; "
                                    "FETCH FORWARD 2000 FROM c");
    while (PQntuples(result) > 0) {
        for (int row = 0; row < PQntuples(result); ++row)
            write(result, row);
        PQclear(result);
        result = PQexec(conn, "FETCH FORWARD 2000 FROM c");
    }
    PQclear(result);
    Exec(conn, "CLOSE c; COMMIT");
}

QString Text(PGresult* result, int row, int column)
{
    return QString::fromUtf8(PQgetvalue(result, row, column), PQgetlength(result, row, column));
}

// The server's "yyyy-mm-dd" as the Czech "d.m.yyyy", without leading zeros.
QString CzechDate(PGresult* result, int row, int column)
{
    const char* iso = PQgetvalue(result, row, column);
    const auto part = [](const char* digits) { return QString::number((digits[0] - '0') * 10 + digits[1] - '0'); };
    return part(iso + 8) + u'.' + part(iso + 5) + u'.' + QLatin1StringView(iso, 4);
}

QString CsvValue(const QString& text)
{
    if (!text.contains(u';') && !text.contains(u'"'))
        return text;
    return u'"' + QString(text).replace(QStringLiteral("\""), QStringLiteral("\"\"")) + u'"';
}

// The plain CSV: a line of names, then each row's values with a decimal
// comma and Czech dates, semicolons between them.
void PlainCsv(PGconn* conn, const QString& path)
{
    QFile file(path);
    file.open(QIODevice::WriteOnly);
    file.write("ID;KOD;NAZEV;DATUM;CENA\r\n");
    EachPlainRow(conn, [&](PGresult* result, int row) {
        const QString line = Text(result, row, 0) + u';' + CsvValue(Text(result, row, 1)) + u';'
                             + CsvValue(Text(result, row, 2)) + u';' + CzechDate(result, row, 3) + u';'
                             + Text(result, row, 4).replace(u'.', u',') + QStringLiteral("\r\n");
        file.write(line.toUtf8());
    });
}

struct TDbfField {
    const char* Name;
    char Type;
    int Width;
    int Decimals;
};
const TDbfField DbfFields[] = {{"ID", 'N', 11, 0}, {"KOD", 'C', 20, 0}, {"NAZEV", 'C', 60, 0}, {"DATUM", 'D', 8, 0},
    {"CENA", 'N', 20, 4}};

// The plain dBase IV: the header with its field descriptors, then each row
// in fixed widths (text in Windows 1250, numbers right-aligned), the count
// written into the header at the end.
void PlainDbf(PGconn* conn, const QString& path)
{
    QFile file(path);
    file.open(QIODevice::WriteOnly);
    int recordSize = 1;
    for (const TDbfField& f : DbfFields)
        recordSize += f.Width;
    QByteArray header(32, '\0');
    header[0] = char(0x03);
    qToLittleEndian(quint16(32 + 32 * std::size(DbfFields) + 1), header.data() + 8);
    qToLittleEndian(quint16(recordSize), header.data() + 10);
    header[29] = char(0xC8);
    for (const TDbfField& f : DbfFields) {
        QByteArray descriptor(32, '\0');
        std::memcpy(descriptor.data(), f.Name, std::strlen(f.Name));
        descriptor[11] = f.Type;
        descriptor[16] = char(f.Width);
        descriptor[17] = char(f.Decimals);
        header += descriptor;
    }
    header += char(0x0D);
    file.write(header);
    quint32 count = 0;
    EachPlainRow(conn, [&](PGresult* result, int row) {
        QByteArray record(" ");
        record += QByteArray(PQgetvalue(result, row, 0)).rightJustified(11);
        record += UnicodeToCp1250(Text(result, row, 1)).leftJustified(20, ' ', true);
        record += UnicodeToCp1250(Text(result, row, 2)).leftJustified(60, ' ', true);
        const char* date = PQgetvalue(result, row, 3);
        record += QByteArray(date, 4) + QByteArray(date + 5, 2) + QByteArray(date + 8, 2);
        record += QByteArray::number(QByteArray(PQgetvalue(result, row, 4)).toDouble(), 'f', 4).rightJustified(20);
        file.write(record);
        ++count;
    });
    file.write("\x1A");
    file.seek(4);
    char bytes[4];
    qToLittleEndian(count, bytes);
    file.write(bytes, 4);
}

// Data_export of the whole table (the dataset opened for it and closed
// after) beside the plain writer; the two files' sizes as counters.
void ExportRows100k(benchmark::State& state, int format, void (*plain)(PGconn*, const QString&))
{
    TScopedAppContext context;
    auto connection = DatasetConnect();
    PGconn* conn = PlainConnect();
    QTemporaryDir dir;
    const QString exported = dir.filePath(QStringLiteral("export"));
    const QString written = dir.filePath(QStringLiteral("plain"));
    const auto exportRows = [&] {
        TSQLQuovaDataSet data;
        data.SetConnection(connection.get());
        data.SetCommandText(QStringLiteral("SELECT * FROM vyvoz ORDER BY id"));
        data.Open();
        if (!Data_export(&data, 27, exported, format, 0))
            state.SkipWithError("Data_export failed");
        data.Close();
    };
    Alternate(state, exportRows, [&] { plain(conn, written); });
    state.counters["export_KiB"] = double(QFileInfo(exported).size()) / 1024;
    state.counters["plain_KiB"] = double(QFileInfo(written).size()) / 1024;
    PQfinish(conn);
}
BENCHMARK_CAPTURE(ExportRows100k, Csv, 2, PlainCsv)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(6);
BENCHMARK_CAPTURE(ExportRows100k, DBase4, 3, PlainDbf)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(6);

} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    return bench::RunWithServer(argc, argv, Setup, true);
}
