// The spelling check of a 20-page Czech text (words found as the check
// finds them, each looked up in Debian's Czech dictionary), beside a plain
// twin: the text split at blanks and each piece given to Hunspell in a
// loop. No server, no dialog (suggestions are asked only for the words the
// user is shown).
#include "BenchServer.h"

#include "visual/controls/KPravopis.h"

#include <QCoreApplication>
#include <QRegularExpression>
#include <QStringList>
#include <hunspell.hxx>

namespace {

// About 1,800 characters a page: ordinary Czech sentences with numbers,
// addresses and a misspelled word now and then.
QString Text()
{
    const QString odstavec = QStringLiteral(
        "Vážená paní Nováková, v příloze Vám zasíláme nabídku zateplení fasády a výměny oken "
        "pro dům v ulici Na Příkopě 12. Cena 412 000 Kč zahrnuje dopravu, lešení i úklid staveniště. "
        "Podrobnosti najdete na https://www.stavby-praha.example/nabidka nebo pište na obchod@stavby.example. "
        "Práce zahájíme v dubnu 2027 a dokončíme nejpozději do konce května; záruka činí pět let. "
        "S pozdravem a přáním hezkého dne nabýdku doplníme o česko-slovenský ceník.\n");
    QString text;
    while (text.size() < 20 * 1800)
        text += odstavec;
    return text;
}

void CheckText(benchmark::State& state)
{
    const QString text = Text();
    const TKPravopis pravopis(QStringLiteral("cs_CZ"));
    const QString slozka = TKPravopis::SystemovaSlozka();
    Hunspell twin((slozka + QStringLiteral("/cs_CZ.aff")).toLocal8Bit().constData(),
                  (slozka + QStringLiteral("/cs_CZ.dic")).toLocal8Bit().constData());
    int chyby = 0;
    int chybyTwin = 0;
    bench::Alternate(
        state,
        [&] {
            chyby = 0;
            for (const TKSlovoTextu& slovo : SlovaKKontrole(text))
                chyby += !pravopis.JeSpravne(text.mid(slovo.Pozice, slovo.Delka));
        },
        [&] {
            chybyTwin = 0;
            for (const QString& slovo : text.split(QRegularExpression(QStringLiteral("\\s+")), Qt::SkipEmptyParts))
                chybyTwin += !twin.spell(slovo.toStdString());
        });
    state.counters["words"] = double(SlovaKKontrole(text).size());
    state.counters["misspelled"] = chyby;
    state.counters["twin_misspelled"] = chybyTwin;
}
BENCHMARK(CheckText)->UseManualTime()->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
