/*
 * Turns a grid into the text of a print view and hands that text to the print engine together with
 * the grid's dataset. TiskMrizky gathers the title, filter, columns and chosen groups into a
 * TZadaniOpisu and lets the user set up the paper before SestavOpisMrizky writes the text, because
 * the page width follows from the final orientation. The text names the title and the filter only
 * as project variables, so these must be set on the connection before printing. DejSkupinuZTrideni
 * derives the groups D and E from a sort order through LzeSeskupit, while the listing takes them
 * from the dialog.
 */
#include "visual/report/TiskMrizky.h"

#include "nonvisual/datasets/KWQueryFields.h"
#include "nonvisual/datasets/TKWQuery.h"
#include "nonvisual/datasets/TKWQuerySezDO.h"
#include "nonvisual/framework/TKSQLConnection.h"
#include "nonvisual/framework/ZpracujVyjimku.h"
#include "nonvisual/model/TKDatovySlovnik.h"
#include "nonvisual/model/TKGlobInfo.h"
#include "platform/AppContext.h"
#include "platform/FormatSettings.h"
#include "platform/data/TDataSet.h"
#include "platform/data/TField.h"
#include "platform/data/TNumericFields.h"
#include "report/EnvelopePrint.h"
#include "report/Presentation.h"
#include "visual/controls/KHlaseni.h"
#include "visual/report/FrmPrintGridDialog.h"

#include <QRegularExpression>
#include <QWidget>

namespace {

// Serves both the _PROJECT_NAME line of the view and SetProject on the connection, so the two
// names cannot drift apart.
const QString Projekt = QStringLiteral("DROBNE_FUNKCE");
// Units between the columns of a listing.
constexpr int MezeraSloupcu = 6;
// A heading wraps; a value is clipped at its box and wraps, so a long name
// takes a second line and never runs into the next column; a number (with
// 0x2, grouped thousands) stays on its line.
constexpr int StylZalomeni = 0x200;
constexpr int StylTextu = 0x10000 | 0x200;
// In decimal 65538, the number DejSoucetPole writes out for its items, so a sum has the style of
// the values above it; change both together.
constexpr int StylCisla = 0x10000 | 0x2;
const QString Konec = QStringLiteral("\r\n");

// "FONT size 238 34 "Arial"" with the style part as the view writes it.
QString Pismo(int velikost, const QString& rez)
{
    return QStringLiteral("FONT %1 238 34 \"Arial\"").arg(velikost) + rez;
}

// A text in the view language's double quotes, its own quotes doubled.
QString UvozovkySeZdvojenim(const QString& text)
{
    // A "B" becomes "A ""B""", so a quote in a column's title does not end the text early.
    return u'"' + QString(text).replace(u'"', QStringLiteral("\"\"")) + u'"';
}

// The spaces around the word are part of the result: the value item in SestavOpisMrizky puts its
// number straight after it.
QString SlovoZarovnani(const TField& pole)
{
    if (pole.Alignment() & Qt::AlignRight)
        return QStringLiteral(" RTEXT ");
    if (pole.Alignment() & Qt::AlignHCenter)
        return QStringLiteral(" CTEXT ");
    return QStringLiteral(" LTEXT ");
}

// The dictionary's answer is final where it knows the field; the data type decides only for a
// field without an entry.
bool JeSoucetPole(const TField& pole)
{
    if (const TWbField* wb = DejWbField(&pole))
        return wb->LzeSoucet();
    switch (pole.DataType()) {
    case TFieldType::ftSmallint:
    case TFieldType::ftInteger:
    case TFieldType::ftWord:
    case TFieldType::ftFloat:
    case TFieldType::ftCurrency:
    case TFieldType::ftBCD:
    case TFieldType::ftFMTBcd:
    case TFieldType::ftBytes:
    case TFieldType::ftLargeint:
        return true;
    default:
        return false;
    }
}

QString VyrazPole(const TField& pole)
{
    const TWbField* wb = DejWbField(&pole);
    return wb ? wb->GetDefValuePrn() : pole.FieldName();
}

// A sum item of the column for the band.
QString DejSoucetPole(const TField& pole, const QString& pane, int& n, int x, int w)
{
    // The sum is taken over the field's name, not over the print expression of VyrazPole. The item
    // uses up the number n and leaves the next free one in it.
    QString text = QStringLiteral(" RTEXT %1 %2 10 %3 14 65538 0").arg(n).arg(x).arg(w) + Konec + Konec
        + QStringLiteral(" PANE ") + pane + QStringLiteral(" ") + Konec + DejPresnost(pole)
        + QStringLiteral("  VALUE _ sum(") + pole.FieldName() + QStringLiteral(") _") + Konec + QStringLiteral("  ")
        + Pismo(8, QStringLiteral(" ")) + QStringLiteral(" BOLD") + Konec;
    ++n;
    return text;
}

// Null when the global info is absent or of another class; LzeSeskupit accepts that and looks only
// at the dataset.
const TKDatovySlovnik* SlovnikSystemu()
{
    const auto* globInfo = dynamic_cast<TKGlobInfo*>(DejGlobInfo());
    return globInfo ? globInfo->DatovySlovnik() : nullptr;
}

} // namespace

// Used for the header's text only; the GROUP line of the view takes Pole itself.
QString TSkupinaTisku::Vyraz() const
{
    return WbField ? WbField->GetDefValuePrn() : Pole;
}

bool LzeSeskupit(const QString& polozka, TDataSet* data, const TKDatovySlovnik* slovnik, TSkupinaTisku& skupina)
{
    static const QRegularExpression desc(QStringLiteral("desc"), QRegularExpression::CaseInsensitiveOption);
    // "(select NAZEV from STAVY where ID=STAV) desc" loses its "desc", then keeps what stands
    // between the first "=" and the next ")": STAV. An entry without "=" is only trimmed.
    QString nazev = QString(polozka).remove(desc);
    const qsizetype rovnitko = nazev.indexOf(u'=');
    if (rovnitko >= 0) {
        nazev = nazev.mid(rovnitko + 1, 200);
        nazev = nazev.left(nazev.indexOf(u')') >= 0 ? nazev.indexOf(u')') : nazev.size());
    }
    nazev = nazev.trimmed();
    if (nazev.isEmpty())
        return false;
    // Worked out before the lookups because it bars these two names in both branches below, the
    // dictionary's and the dataset's.
    const bool objektovy = nazev.compare(QLatin1String("CISLO_OBJCT"), Qt::CaseInsensitive) == 0
        || nazev.compare(QLatin1String("NAZEV_OBJCT"), Qt::CaseInsensitive) == 0;
    // A dictionary entry settles the matter either way: when it is refused, the dataset is not
    // asked. Its NazevTech also replaces the spelling used in the order.
    if (const TWbField* wb = slovnik ? slovnik->DejField(nazev) : nullptr) {
        if (objektovy || wb->TypSloupce == 13)
            return false;
        skupina = {wb->NazevTech, wb->Label, wb};
        return true;
    }
    const TField* pole = data ? data->FindField(nazev) : nullptr;
    if (!pole || objektovy || pole->DataType() == TFieldType::ftDateTime)
        return false;
    skupina = {pole->FieldName(), pole->FieldName(), nullptr};
    return true;
}

void DejSkupinuZTrideni(TDataSet* data, const TKDatovySlovnik* slovnik, TSkupinaTisku& d, TSkupinaTisku& e)
{
    // Cleared first, so that each early return below leaves both groups empty.
    d = {};
    e = {};
    const auto* query = qobject_cast<TSQLQuovaDataSet*>(data);
    if (!query || !query->Active() || query->Order().isEmpty() || !query->Ordered())
        return;
    // For "STAV, NAZEV desc" the entries offer STAV for D and NAZEV for E. The order is not empty
    // here, so the first entry exists.
    const QStringList polozky = query->Order().split(u',');
    if (!LzeSeskupit(polozky[0], data, slovnik, d))
        return;
    // Reached only with a valid D, so E is never filled alone here. LzeSeskupit writes its result
    // only on success, so a refused entry leaves E empty.
    if (polozky.size() > 1)
        LzeSeskupit(polozky[1], data, slovnik, e);
}

QString DejPresnost(const TField& pole)
{
    // Scaled numbers of the server come as BCD fields: they print as the
    // floats and money they hold, their scale standing for two decimals.
    const auto* cislo = qobject_cast<const TFloatField*>(&pole);
    const auto* bcd = qobject_cast<const TBCDField*>(&pole);
    if (!cislo && !bcd)
        return {};
    const bool mena = pole.DataType() == TFieldType::ftCurrency || (cislo && cislo->Currency()) || (bcd && bcd->Currency());
    const QString format = pole.DisplayFormat();
    // Without a display format, money takes the system's currency decimals, a BCD field its own
    // scale and a float two places.
    int desetin = mena ? FormatSettings().CurrencyDecimals : bcd ? bcd->Size() : 2;
    // A display format overrides that number: "0.000" has 5 characters with the point at index 1,
    // so 5 - 1 - 1 = 3 places; a format without a point gives 0.
    if (!format.isEmpty())
        desetin = format.contains(u'.') ? int(format.size() - format.indexOf(u'.') - 1) : 0;
    // Money is written as 100 plus the places, so two places give 102.
    if (mena)
        return QStringLiteral("  PRECISION %1 ").arg(100 + desetin) + Konec;
    // Other numbers take the places with a minus sign, three giving -3; zero has the separate code
    // 127, since a minus would not tell it apart.
    return (desetin == 0 ? QStringLiteral("  PRECISION 127 ") : QStringLiteral("  PRECISION -%1 ").arg(desetin)) + Konec;
}

TOpisMrizky SestavOpisMrizky(const TZadaniOpisu& zadani)
{
    // The width available to columns, which also sizes the title, the group headers and the
    // closing lines.
    const int W = zadani.Nasirku ? 1012 : 677;
    TOpisMrizky opis;
    QString& t = opis.Text;
    t = QStringLiteral("`xxx` CURSORVIEW 0 0 1134 713") + Konec + QStringLiteral("_PROJECT_NAME `") + Projekt
        + QStringLiteral("`") + Konec + QStringLiteral("STYLE 265") + Konec + QStringLiteral("HDFTSTYLE 131072") + Konec
        + QStringLiteral("_STYLE3 1") + Konec + Pismo(10, {}) + Konec + QStringLiteral("CAPTION \" \"") + Konec
        + QStringLiteral("FITWIDTH") + Konec;
    // Both groups are optional on their own: E may come without D, and the bands at the end allow
    // for that too.
    if (zadani.E.Existuje())
        t += QStringLiteral("GROUP E ") + zadani.E.Pole + Konec;
    if (zadani.D.Existuje())
        t += QStringLiteral("GROUP D ") + zadani.D.Pole + Konec;
    t += QStringLiteral("BEGIN") + Konec + Konec;

    const QString sirka = zadani.Nasirku ? QStringLiteral("_na_sirku") : QString();
    t += QStringLiteral(" SUBVIEW 4,0,0 %1 26 66560 0").arg(W) + Konec + QStringLiteral("  PANE PAGEFOOTER") + Konec
        + QStringLiteral("  DEFAULT _ \"Pkvs_pata_stranky") + sirka + QStringLiteral("\" _") + Konec
        + QStringLiteral("  NAME `VIEW4`") + Konec
        + QStringLiteral(" SUBVIEW 5,0,0 %1 40 66560 0").arg(zadani.Nasirku ? 1012 : 708) + Konec
        + QStringLiteral("  PANE REPORTHEADER") + Konec + QStringLiteral("  DEFAULT _ \"Pkvs_zahl_interni") + sirka
        + QStringLiteral("\" _") + Konec;
    // TiskSestNadpis here and TiskSestFiltPopis below are the variables TiskMrizky sets; the names
    // must match there.
    if (zadani.RadkuNadpisu > 0)
        t += QStringLiteral(" CTEXT 1,0,60 %1 18 513 0").arg(W) + Konec + QStringLiteral("  PANE REPORTHEADER") + Konec
            + QStringLiteral("  VALUE _ TiskSestNadpis _") + Konec + QStringLiteral("  NAME `STRING3`") + Konec
            + QStringLiteral("  ") + Pismo(10, QStringLiteral(" BOLD ")) + Konec;
    if (zadani.Filtr) {
        // The filter line moves down by 18 for each line of the title: 70 without one, 106 under
        // two lines.
        const int y = 70 + 18 * zadani.RadkuNadpisu;
        t += QStringLiteral(" LTEXT \"Filtr\" 2,0,%1 32 18 0 0").arg(y) + Konec + QStringLiteral("  PANE REPORTHEADER")
            + Konec + QStringLiteral("  ") + Pismo(8, {}) + Konec + QStringLiteral(" LTEXT  3,33,%1 644 18 66048 0").arg(y)
            + Konec + QStringLiteral("  PANE REPORTHEADER") + Konec + QStringLiteral("  VALUE _ TiskSestFiltPopis _")
            + Konec + QStringLiteral("  ") + Pismo(8, QStringLiteral(" ITALICS")) + Konec;
    }

    // Item numbers run on from 7 because 1 to 5 belong to the fixed items above. Whatever adds an
    // item must move n on, or two items would share a number.
    int n = 7;
    int x = 0;
    int U = 0;
    const TField* posledni = nullptr;
    for (const TSloupecMrizky& sloupec : zadani.Sloupce) {
        const TField& pole = *sloupec.Pole;
        // Only true data fields can be printed. The others are reported to the user through
        // Vynechane, except IMG_IND_OBJCT, which is dropped silently; neither kind takes up width.
        if (pole.FieldKind() != TFieldKind::fkData) {
            if (pole.FieldName().compare(QLatin1String("IMG_IND_OBJCT"), Qt::CaseInsensitive) != 0)
                opis.Vynechane << pole.DisplayLabel() + QStringLiteral(" (") + pole.FieldName() + u')';
            continue;
        }
        int w = sloupec.Sirka;
        const int predtim = U;
        // U adds up the full grid widths. With W 677 and 600 already used, a column of 100 brings
        // U to 700 and is cut to 77. The next one gets 677 - 700 = -23 and ends the loop, as does
        // any remainder under 21.
        U += w;
        if (U > W) {
            w = W - predtim;
            if (w < 21)
                break;
        }
        posledni = &pole;
        const QString zarovnani = SlovoZarovnani(pole);
        const bool soucet = JeSoucetPole(pole);
        const QString presnost = DejPresnost(pole);
        // A gap keeps each column's text off the next one's.
        const int obsah = w > 2 * MezeraSloupcu ? w - MezeraSloupcu : w;
        // The arg calls apply only to the literal, not to the title joined before it, so a percent
        // sign in a title is not taken for a placeholder.
        QString polozky = zarovnani + UvozovkySeZdvojenim(sloupec.Titulek)
            + QStringLiteral(" %1 %2 20 %3 14  %4  0 ").arg(n).arg(x).arg(obsah).arg(StylZalomeni)
            + Konec + QStringLiteral("  PANE PAGEHEADER") + Konec + QStringLiteral("  ") + Pismo(8, QStringLiteral(" BOLD"))
            + Konec + QStringLiteral("  NAME `STRING%1`").arg(n) + Konec;
        ++n;
        polozky += zarovnani + QStringLiteral("%1 %2 0 %3 14  %4  0 ").arg(n).arg(x).arg(obsah)
            .arg(soucet ? StylCisla : StylTextu)
            + Konec + presnost + QStringLiteral("  VALUE _ ") + VyrazPole(pole) + QStringLiteral(" _") + Konec
            + QStringLiteral("  ") + Pismo(8, QStringLiteral(" ")) + Konec + QStringLiteral("  NAME `") + pole.FieldName()
            + QStringLiteral("_VAL%1`").arg(n) + Konec;
        ++n;
        if (soucet)
            polozky += DejSoucetPole(pole, QStringLiteral("REPORTFOOTER"), n, x, obsah);
        // These sums go into t ahead of the column's own items, which wait in polozky, although
        // their numbers are higher.
        for (const auto& [skupina, pane] :
            {std::pair{&zadani.E, QStringLiteral("EFOOTER")}, std::pair{&zadani.D, QStringLiteral("DFOOTER")}}) {
            if (!skupina->Existuje())
                continue;
            // Moves on for each existing group, summed or not, so numbers may be skipped but not
            // repeated. A first summed column with both groups has heading 7, value 8, report sum
            // 9, group sums 11 and 13, and its closing item 14.
            ++n;
            t += Konec;
            if (soucet)
                t += DejSoucetPole(pole, pane, n, x, obsah);
        }
        x += w;
        t += Konec + polozky + QStringLiteral("LTEXT %1,0,32 72 5 0 0").arg(n) + Konec + QStringLiteral("PANE PAGEHEADER")
            + Konec + presnost;
        ++n;
    }

    // The bands below carry the precision of the last column that was printed, or none when no
    // column was.
    const QString presnostKonce = posledni ? DejPresnost(*posledni) : QString();
    if (zadani.E.Existuje()) {
        t += QStringLiteral("LTEXT %1,0,5 %2 14 65536 0").arg(n).arg(W) + Konec + QStringLiteral("PANE EHEADER") + Konec
            + presnostKonce + QStringLiteral("VALUE _ ") + zadani.E.Vyraz() + QStringLiteral(" _ ") + Konec
            + Pismo(8, QStringLiteral(" BOLD")) + Konec;
        ++n;
        t += Konec + QStringLiteral("LTEXT %1,0,5 %2 1 7 0").arg(n).arg(W) + Konec + Konec + QStringLiteral("PANE EFOOTER")
            + Konec;
        ++n;
        // With D present, the matching item is written to the footer of D instead.
        if (!zadani.D.Existuje()) {
            t += Konec + QStringLiteral("LTEXT \"\" %1,42,32 72 5 0 0").arg(n) + Konec + Konec
                + QStringLiteral("PANE EFOOTER") + Konec;
            ++n;
        }
    }
    if (zadani.D.Existuje()) {
        t += QStringLiteral("LTEXT %1,0,5 %2 20 65536 0").arg(n).arg(W) + Konec + QStringLiteral("PANE DHEADER") + Konec
            + (zadani.E.Existuje() ? presnostKonce : QString()) + QStringLiteral("VALUE _ ") + zadani.D.Vyraz()
            + QStringLiteral(" _ ") + Konec + Pismo(8, QStringLiteral(" BOLD")) + Konec
            + QStringLiteral("BACKGROUND *13948116") + Konec;
        ++n;
        t += QStringLiteral("LTEXT \"\"%1,0,5 %2 2 65536 0").arg(n).arg(W) + Konec + QStringLiteral("PANE DFOOTER") + Konec
            + presnostKonce + QStringLiteral("BACKGROUND *13948116") + Konec;
        ++n;
        t += Konec + QStringLiteral("LTEXT \"\" %1,46,32 72 5 0 0").arg(n) + Konec + Konec
            + QStringLiteral("PANE DFOOTER") + Konec;
        ++n;
    }
    // Two closing items end the report, each with its own number; END has to stay the last word of
    // the text.
    t += Konec + QStringLiteral("LTEXT %1,0,2 %2 1 7 0").arg(n).arg(W) + Konec + Konec
        + QStringLiteral("PANE REPORTFOOTER") + Konec;
    ++n;
    t += Konec + QStringLiteral("LTEXT %1,0,5 %2 1 7 0").arg(n).arg(W) + Konec + Konec
        + QStringLiteral("PANE REPORTFOOTER") + Konec + Konec + QStringLiteral("END");
    return opis;
}

void TiskMrizky(IMrizkaTisku& mrizka)
{
    TDataSet* data = mrizka.DataSetTisku();
    if (!data || !data->Active())
        return;
    auto* query = qobject_cast<TKWQuery*>(data);
    // A dataset that is not a TKWQuery prints without title, filter and group choice, and so its
    // view refers to no project variables.
    const QString nadpis = query ? query->TiskSestNadpis() : QString();
    const QString filtr = query ? query->TiskSestFiltPopis() : QString();
    QWidget* okno = mrizka.OknoMrizky()->window();

    TZadaniOpisu zadani;
    zadani.Sloupce = mrizka.SloupceTisku();
    zadani.RadkuNadpisu = nadpis.isEmpty() ? 0 : int(nadpis.split(u'\n').size());
    zadani.Filtr = !filtr.isEmpty();
    // Any answer but mrOpis ends the work here; only mrOpis goes on to the listing built from the
    // grid.
    if (query && TKPrintGridDialog::Nabidnout(*query, SlovnikSystemu())) {
        TKPrintGridDialog volba(okno);
        volba.QueSeznam = query;
        if (volba.Execute() != TKPrintGridDialog::mrOpis)
            return;
        zadani.D = volba.SkupinaD();
        zadani.E = volba.SkupinaE();
        zadani.Nasirku = volba.Nasirku();
    }
    const bool tisknout = PrintOptWithHook(okno, zadani.Nasirku ? 2 : 1);
    // The user may have changed the orientation in the print options, so it is read back before
    // the description is built; the dialog's choice was only the preset.
    zadani.Nasirku = TPresentation::Current().Settings().Orientation == 2;
    const TOpisMrizky opis = SestavOpisMrizky(zadani);
    // Comes before the test of tisknout, so the message appears even when nothing is printed
    // afterwards.
    if (!opis.Vynechane.isEmpty())
        Informuj(QStringLiteral("Některé fieldy nelze tisknout opisem\n") + opis.Vynechane.join(u'\n'));
    if (!tisknout)
        return;
    TSQLQuovaConnection* spojeni = query ? query->Connection() : nullptr;
    try {
        Set_preview_type(2, okno);
        // Must precede Print_view, whose text refers to these variables by name.
        if (spojeni) {
            spojeni->SetProject(Projekt);
            spojeni->SetProjectVariable(QStringLiteral("TiskSestNadpis"), nadpis);
            spojeni->SetProjectVariable(QStringLiteral("TiskSestFiltPopis"), filtr);
        }
        TPrintViewResult vysledek;
        Print_view(opis.Text, data, -1, -1, vysledek);
    } catch (std::exception& e) {
        ZpracujVyjimku(e, nullptr, QStringLiteral("TiskMrizky"));
    }
}
