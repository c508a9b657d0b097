// A listing of 1,000 rows in five columns from its view text and an open
// dataset to a PDF file, beside a plain twin: a loop that reads the same
// rows and draws the same strings at the same places with QPainter into a
// QPdfWriter of the same page. Prints the ratios and the peak memory.
// Starts a private server in a temporary folder.
#include "BenchDataset.h"
#include "dbkit/TSQLQuovaDataSet.h"
#include "platform/AppContext.h"
#include "report/Presentation.h"

#include <QGuiApplication>
#include <QPainter>
#include <QPdfWriter>

namespace {

using namespace bench;

constexpr int Records = 1000;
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

void CreateListing()
{
    PGconn* conn = PlainConnect();
    Exec(conn, "CREATE TABLE vypis (id integer, kod varchar(20), nazev varchar(60), datum date, cena numeric(12,2))");
    const std::string fill = "INSERT INTO vypis SELECT g, 'K' || g, 'Položka číslo ' || g || ' – žluťoučký kůň', "
                             "date '2026-01-01' + g % 365, g * 1.25 FROM generate_series(1, "
                             + std::to_string(Records) + ") g";
    Exec(conn, fill.c_str());
    PQfinish(conn);
}

void PageOf(QPdfWriter& writer)
{
    writer.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF(15, 15, 15, 15),
        QPageLayout::Millimeter));
}

// The twin: the same rows read from the dataset and their texts drawn
// where the listing draws them, a page header on every page.
void PlainLoop(TSQLQuovaDataSet& data, const QString& file)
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
    for (const TColumn& c : Columns)
        fields.push_back(data.FieldByName(QString::fromLatin1(c.Field)));
    double y = pageHeight; // a page before the first row
    for (data.First(); !data.Eof(); data.Next()) {
        if (y + RowHeight > pageHeight) {
            if (data.RecNo() > 1)
                writer.newPage();
            y = 0;
            for (const TColumn& c : Columns)
                painter.drawText(QPointF(c.X * scale, y * scale + ascent), QString::fromUtf8(c.Caption));
            y += HeaderHeight;
        }
        for (size_t i = 0; i < fields.size(); ++i)
            painter.drawText(QPointF(Columns[i].X * scale, y * scale + ascent), fields[i]->DisplayText());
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

} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    return bench::RunWithServer(argc, argv, CreateListing, true);
}
