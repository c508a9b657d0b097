// A month of 2,000 calendar entries laid out and painted by the calendar
// control (the month view's classification, cells, their entries and the
// painting into an image), beside a plain twin: the same loop of cell
// rectangles and QPainter calls written by hand over entries already
// sorted into their days. No server.
#include "BenchServer.h"

#include "visual/calendar/KWCalView3.h"

#include <QApplication>
#include <QImage>
#include <QPainter>

#include <random>

namespace {

constexpr int Zaznamu = 2000;
const TDateTime Mesic = EncodeDate(2027, 3, 1);

TCalendar3RecordBuffer Udalosti()
{
    std::mt19937 nahoda(2027);
    TCalendar3RecordBuffer data;
    for (int i = 0; i < Zaznamu; ++i) {
        TCalendar3Record r;
        const TDateTime zacatek = Mesic - 3 + int(nahoda() % 38) + (8 * 60 + int(nahoda() % 600)) / 1440.0;
        r.DateFrom = zacatek;
        r.DateTo = zacatek + (15 + int(nahoda() % 120)) / 1440.0 + (i % 50 == 0 ? 2 : 0);
        r.Caption = QStringLiteral("Schůzka %1").arg(i);
        r.Color = 0xC0E0FF;
        r.RecordID = i;
        data.push_back(r);
    }
    return data;
}

// The twin: the cells of the month grid, each filled with its entries'
// boxes and texts, one line each, as many as fit.
void NakresliRucne(QPainter& p, const std::vector<std::vector<const TCalendar3Record*>>& dny, int w, int h)
{
    const int radku = int(dny.size()) / 7;
    const int sirka = w / 7;
    const int vyska = h / radku;
    for (int i = 0; i < int(dny.size()); ++i) {
        const QRect bunka((i % 7) * sirka, (i / 7) * vyska, sirka, vyska);
        p.fillRect(bunka, QColor(0xFF, 0xFF, 0xD5));
        p.drawRect(bunka.adjusted(0, 0, -1, -1));
        p.drawText(QRect(bunka.x(), bunka.y(), bunka.width(), 16), Qt::AlignCenter, QString::number(i + 1));
        int y = bunka.y() + 18;
        for (const TCalendar3Record* r : dny[size_t(i)]) {
            if (y + 20 >= bunka.bottom())
                break;
            const QRect box(bunka.x() + 1, y, bunka.width() - 2, 18);
            p.fillRect(box, QColor(0xFF, 0xE0, 0xC0));
            p.drawText(box, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine, r->Caption);
            y += 22;
        }
    }
}

void MonthOf2000Entries(benchmark::State& state)
{
    const TCalendar3RecordBuffer data = Udalosti();
    TKWCalendar3 kalendar;
    kalendar.resize(1200, 800);
    kalendar.SetViewType(cvt3Month);
    kalendar.SetDate(Mesic);
    QImage obraz(kalendar.size(), QImage::Format_RGB32);
    const TDateTime prvni = kalendar.FirstDate();
    kalendar.SetData(data);
    const int bunek = int(kalendar.Cells().size());
    std::vector<std::vector<const TCalendar3Record*>> dny{size_t(bunek)};
    for (const TCalendar3Record& r : data) {
        const int den = int(DateOf(r.DateFrom) - prvni);
        if (den >= 0 && den < bunek)
            dny[size_t(den)].push_back(&r);
    }
    QImage rucne(1200, 800, QImage::Format_RGB32);
    bench::Alternate(
        state,
        [&] {
            kalendar.SetData(data);
            kalendar.render(&obraz);
        },
        [&] {
            QPainter p(&rucne);
            NakresliRucne(p, dny, rucne.width(), rucne.height() - 24);
        });
    state.counters["cells"] = double(kalendar.Cells().size());
}
BENCHMARK(MonthOf2000Entries)->UseManualTime()->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
