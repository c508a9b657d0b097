// A 200-page note loaded into the rich-text edit (its RTF read and laid
// into the edit's document, links coloured), beside a plain twin: a
// QTextDocument reading the same text as the HTML that RtfNaHtml makes of
// it. No server.
#include "BenchServer.h"

#include "nonvisual/framework/RtfNaHtml.h"
#include "visual/controls/TKRichEdit.h"

#include <QApplication>
#include <QTextDocument>

namespace {

constexpr int Stran = 200;
constexpr int RadkuNaStranu = 45;

// Paragraphs as notes hold them: Czech text, bold and coloured words, a
// link now and then, bulleted runs and a heading per page.
QByteArray PoznamkaRtf()
{
    QByteArray telo;
    for (int strana = 0; strana < Stran; ++strana) {
        telo += "\\pard\\qc{\\plain\\f0\\fs28\\b Kapitola " + QByteArray::number(strana + 1) + "}\\par\n";
        for (int radek = 0; radek < RadkuNaStranu; ++radek) {
            const bool odrazka = radek % 9 < 3;
            telo += odrazka ? "\\pard{\\*\\pn\\pnlvlblt\\pnindent0{\\pntxtb\\'B7}} " : "\\pard\\ql ";
            telo += "{\\plain\\f0\\fs20 P\\u345?\\'ed li\\u353? \\u382?lu\\u357?ou\\u269?k\\'fd k\\u367?\\u328? \\'fap\\u283?l "
                    "\\u271?\\'e1belsk\\'e9 \\'f3dy, }{\\plain\\f0\\fs20\\b tu\\u269?n\\u283? }"
                    "{\\plain\\f0\\fs20\\cf1 barevn\\u283? }";
            if (radek % 7 == 0)
                telo += "{\\plain\\f0\\fs20 viz https://www.firma.cz/poznamky/" + QByteArray::number(radek) + " }";
            telo += "{\\plain\\f1\\fs20 a dal\\u353?\\'ed text \\u345?\\'e1dku " + QByteArray::number(radek) + ".}\\par\n";
        }
    }
    return "{\\rtf1\\ansi\\ansicpg1250\\deff0\\uc1{\\fonttbl{\\f0\\fnil Arial;}{\\f1\\fnil Times New Roman;}}"
           "{\\colortbl ;\\red200\\green0\\blue0;}\\lang1029\n"
           + telo + "}";
}

void LoadNote(benchmark::State& state)
{
    const QByteArray rtf = PoznamkaRtf();
    TKRichEdit edit;
    QTextDocument twin;
    bench::Alternate(
        state, [&] { edit.LoadFromStream(rtf); }, [&] { twin.setHtml(RtfNaHtml(rtf, true)); });
    state.counters["chars"] = double(edit.document()->characterCount());
    state.counters["twin_chars"] = double(twin.characterCount());
}
BENCHMARK(LoadNote)->UseManualTime()->Unit(benchmark::kMillisecond);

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
