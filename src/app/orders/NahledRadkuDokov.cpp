/*
 * Previews the current row of a document on two tabs, one with basic and one with supplementary
 * data. The constructor builds the widgets once and notes each plain value label in FHodnoty with
 * its field name. Obnov copies those values from the dataset's current row, then runs the further
 * reads for the tab in front only. Values are taken at the time of the call, so a move to another
 * row shows up after the next Obnov.
 */
#include "app/orders/NahledRadkuDokov.h"

#include "app/orders/model/KObsahDokov.h"
#include "nonvisual/framework/KCteni.h"
#include "nonvisual/framework/KSQLArgs.h"
#include "nonvisual/framework/KSystemUtils.h"
#include "nonvisual/framework/TKSQLConnection.h"
#include "nonvisual/framework/ZpracujVyjimku.h"
#include "platform/data/TDataSource.h"
#include "platform/data/TField.h"
#include "visual/controls/KLabely.h"

#include <QAction>
#include <QFormLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLocale>
#include <QToolButton>
#include <QVBoxLayout>

TNahledRadkuDokov::TNahledRadkuDokov(TDataSource* radky, QAction* detailRadku, QAction* radekProtiObj, QWidget* parent)
    : QTabWidget(parent), FRadky(radky), FRadekProtiObj(radekProtiObj)
{
    setObjectName(QStringLiteral("KPanelRadkyPravy"));
    FZakl = VytvorZaklUdaje(detailRadku);
    FDopl = VytvorDoplUdaje(radekProtiObj);
    addTab(FZakl, QStringLiteral("Základní údaje"));
    addTab(FDopl, QStringLiteral("Doplňkové údaje"));
    setMinimumWidth(230);
}

// Creates a label and notes it with its field, which is all Obnov needs to fill it. The object
// name comes from the field unless jmeno replaces it, as it must when one field is shown twice.
QLabel* TNahledRadkuDokov::Hodnota(QWidget* rodic, const char* pole, const QString& jmeno)
{
    auto* text = new QLabel(rodic);
    text->setObjectName(QStringLiteral("DBText") + (jmeno.isEmpty() ? QLatin1String(pole) : jmeno));
    FHodnoty.push_back({text, QLatin1String(pole)});
    return text;
}

// The label's parent is taken from the layout, so the layout must already be installed on its
// widget. This is why VytvorDoplUdaje calls setLayout on its panel before it adds the first row.
QLabel* TNahledRadkuDokov::Text(QFormLayout* rozvrh, const QString& popis, const char* pole)
{
    QLabel* text = Hodnota(rozvrh->parentWidget(), pole);
    text->setWordWrap(true);
    rozvrh->addRow(popis, text);
    return text;
}

// The links of both tabs are made here, so each has its name and its Loaded call behind it before
// a target is set.
TKLabelOdkazNaObjekt* TNahledRadkuDokov::Odkaz(QWidget* rodic, const char* jmeno)
{
    auto* odkaz = new TKLabelOdkazNaObjekt(rodic);
    odkaz->setObjectName(QLatin1String(jmeno));
    odkaz->Loaded();
    return odkaz;
}

QWidget* TNahledRadkuDokov::VytvorZaklUdaje(QAction* detailRadku)
{
    auto* stranka = new QWidget(this);
    stranka->setObjectName(QStringLiteral("TabShZaklUdaje"));
    auto* rozvrh = new QFormLayout(stranka);
    Text(rozvrh, QStringLiteral("Účel dodávky"), "UCEL_DODAVKY_DOKOV");
    Text(rozvrh, QStringLiteral("Název"), "NAZEV_DOKOV");
    auto* mnozstvi = new QHBoxLayout;
    for (const char* pole : {"MNOZ_DL_DOKOV", "MER_JED_ZAKL_DOKOV"})
        mnozstvi->addWidget(Hodnota(stranka, pole));
    mnozstvi->addStretch(1);
    rozvrh->addRow(QStringLiteral("Množství"), mnozstvi);
    // Both prices are in the order's currency, shown beside each.
    for (const auto& [popis, pole] : {std::pair{"Cena za jednotku", "CENA_OBJED_DOKOV"},
                                      std::pair{"Cena celkem", "CENA_OBJ_CELK_DOKOV"}}) {
        auto* radek = new QHBoxLayout;
        radek->addWidget(Hodnota(stranka, pole));
        // The same currency field stands beside both prices, so the price field is appended to
        // keep the object names apart: the first becomes DBTextMENA_OBJED_DOKOVCENA_OBJED_DOKOV.
        radek->addWidget(Hodnota(stranka, "MENA_OBJED_DOKOV", QStringLiteral("MENA_OBJED_DOKOV") + QLatin1String(pole)));
        radek->addStretch(1);
        rozvrh->addRow(QString::fromUtf8(popis), radek);
    }
    FOdkazProdukt = Odkaz(stranka, "KLbOdkazKodProdu");
    FOdkazProdukt->SetTypOdkazu(tooKodProdu);
    rozvrh->addRow(QStringLiteral("Kód produktu"), FOdkazProdukt);
    Text(rozvrh, QStringLiteral("Zdanění"), "ZPUS_ZDAN_PRODU");
    // Not noted in FHodnoty, because its text comes from no single field of the row:
    // ObnovZaklUdaje works it out from the product, the warehouse and the balance.
    FLbNaSklade = new QLabel(stranka);
    FLbNaSklade->setObjectName(QStringLiteral("LbNaSklade"));
    rozvrh->addRow(QStringLiteral("Na skladě"), FLbNaSklade);
    Text(rozvrh, QStringLiteral("Ceníková cena"), "PROD_CENA_DOKOV");
    // Kept as a member because its caption changes with the class of the document, together with
    // the link beside it.
    FLbDlObj = new QLabel(QStringLiteral("Dodací list"), stranka);
    FLbDlObj->setObjectName(QStringLiteral("LbDlObj"));
    FOdkazDlObj = Odkaz(stranka, "KLblOdkazDlObj");
    rozvrh->addRow(FLbDlObj, FOdkazDlObj);
    auto* predmet = new QHBoxLayout;
    FOdkazPredmet = Odkaz(stranka, "KLbOdkazPredmet");
    FLbSerCislo = new QLabel(stranka);
    FLbSerCislo->setObjectName(QStringLiteral("LbSerioveCislo"));
    predmet->addWidget(FOdkazPredmet);
    predmet->addWidget(FLbSerCislo, 1);
    rozvrh->addRow(QStringLiteral("Předmět"), predmet);
    Text(rozvrh, QStringLiteral("Doporučení"), "DOPORUCENI_DOKOV");
    auto* detail = new QToolButton(stranka);
    detail->setObjectName(QStringLiteral("BtnDetailRadku"));
    detail->setDefaultAction(detailRadku);
    detail->setToolButtonStyle(Qt::ToolButtonTextOnly);
    rozvrh->addRow(QString(), detail);
    return stranka;
}

// Builds one commission group, used for both Realizátor and Prodejce. The names Osoba and Odmena
// therefore occur twice on the page, and a search by name has to start from the group. FDopl must
// be set beforehand, since it becomes the group's parent.
TNahledRadkuDokov::TSkupinaProvize TNahledRadkuDokov::Provize(const QString& titulek, const char* jmeno)
{
    auto* skupina = new QGroupBox(titulek, FDopl);
    skupina->setObjectName(QLatin1String(jmeno));
    auto* rozvrh = new QFormLayout(skupina);
    TSkupinaProvize p{skupina, Odkaz(skupina, "Osoba"), Odkaz(skupina, "Odmena"), new QLabel(skupina), new QLabel(skupina)};
    p.Osoba->SetTypOdkazu(tooNazev);
    p.Odmena->SetTypOdkazu(tooNazev);
    rozvrh->addRow(QStringLiteral("Osoba"), p.Osoba);
    rozvrh->addRow(QStringLiteral("Odměna"), p.Odmena);
    rozvrh->addRow(QStringLiteral("Sazba provize (%)"), p.Sazba);
    rozvrh->addRow(QStringLiteral("Provize"), p.Castka);
    return p;
}

QWidget* TNahledRadkuDokov::VytvorDoplUdaje(QAction* radekProtiObj)
{
    // The member is set here and not only from the return value in the constructor, because
    // Provize uses FDopl while the page is still being built.
    FDopl = new QWidget(this);
    FDopl->setObjectName(QStringLiteral("TabShDoplUdaje"));
    auto* sloupec = new QVBoxLayout(FDopl);
    auto* horni = new QFormLayout;
    auto* horniPanel = new QWidget(FDopl);
    horniPanel->setObjectName(QStringLiteral("PanelDoplUdaje"));
    horniPanel->setLayout(horni);
    Text(horni, QStringLiteral("Potvrzené dodání"), "DAT_POTVR_DOD_DOKOV");
    FLbDodatecne = new QLabel(horniPanel);
    FLbDodatecne->setObjectName(QStringLiteral("LbDatDodatecne"));
    horni->addRow(QStringLiteral("Dodatečně"), FLbDodatecne);
    sloupec->addWidget(horniPanel);
    FRealizatorPole = Provize(QStringLiteral("Realizátor"), "GrBoxRealizator");
    FProdejcePole = Provize(QStringLiteral("Prodejce"), "GrBoxProdejce");
    FRealizator = FRealizatorPole.Skupina;
    FProdejce = FProdejcePole.Skupina;
    FProtiObj = new QGroupBox(QStringLiteral("Protější objednávka"), FDopl);
    FProtiObj->setObjectName(QStringLiteral("GrBoxProtiObj"));
    auto* proti = new QFormLayout(FProtiObj);
    FOdkazProtiObj = Odkaz(FProtiObj, "KLbOdkazProtiObj");
    FLbStavProtiObj = new QLabel(FProtiObj);
    FLbStavProtiObj->setObjectName(QStringLiteral("LbStavProtiObj"));
    auto* detail = new QToolButton(FProtiObj);
    detail->setObjectName(QStringLiteral("BtnDetailProtiObj"));
    // The button follows the state of its default action, so enabling or disabling FRadekProtiObj
    // during a refresh does the same to the button.
    detail->setDefaultAction(radekProtiObj);
    detail->setToolButtonStyle(Qt::ToolButtonTextOnly);
    proti->addRow(QStringLiteral("Objednávka"), FOdkazProtiObj);
    proti->addRow(QStringLiteral("Stav"), FLbStavProtiObj);
    proti->addRow(QString(), detail);
    for (QGroupBox* skupina : {FRealizator, FProdejce, FProtiObj})
        sloupec->addWidget(skupina);
    // The stretch takes up the height left by hidden groups, so the visible ones stay at the top.
    sloupec->addStretch(1);
    return FDopl;
}

// Returns the current row's value trimmed and without display formatting, as ids and codes need
// it. A missing dataset, a closed or empty one and an unknown field all give an empty string, so
// callers test for emptiness alone.
QString TNahledRadkuDokov::Pole(const char* pole) const
{
    const TDataSet* radky = FRadky->DataSet();
    if (!radky || !radky->Active() || radky->IsEmpty())
        return {};
    const TField* field = radky->FindField(QLatin1String(pole));
    return field ? field->AsString().trimmed() : QString();
}

void TNahledRadkuDokov::Obnov(const TNahledDokladu& doklad)
{
    // The plain values are set here, not followed through the data
    // source: the rows scroll a page at a time without the view.
    const TDataSet* radky = FRadky->DataSet();
    const bool radek = radky && radky->Active() && !radky->IsEmpty();
    // Without a row the field is null for every label, which blanks them all, so no values of an
    // earlier row remain. Here the formatted DisplayText is wanted, unlike in Pole.
    for (const auto& [text, pole] : FHodnoty) {
        const TField* field = radek ? radky->FindField(pole) : nullptr;
        text->setText(field ? field->DisplayText() : QString());
    }
    // The further statements run for the visible tab only. The other tab's links and computed
    // texts stay as they were until Obnov is called with that tab in front.
    if (currentWidget() == FZakl)
        ObnovZaklUdaje(doklad);
    else
        TabShDoplUdajeRefreshObsahu();
}

void TNahledRadkuDokov::ObnovZaklUdaje(const TNahledDokladu& doklad)
{
    const QString produkt = Pole("ID_PRODU_DOKOV");
    // The row names its product's code: the link needs no statement.
    FOdkazProdukt->SetObjekt(produkt, Pole("KOD_PRODU"));
    // A delivery note's rows point to their order, an order's to their note.
    const bool dodaci = doklad.KodTridy.startsWith(QLatin1String("OBDODL"));
    FLbDlObj->setText(dodaci ? QStringLiteral("Objednávka") : QStringLiteral("Dodací list"));
    const QString predmet = Pole("ID_PREDM_DOKOV");
    try {
        // The field is chosen by the same flag as the caption above, ID_OBJED_DOKOV for a delivery
        // note and ID_DOLIS_DOKOV otherwise; the two choices have to stay in step.
        FOdkazDlObj->SetIdObjektu(Pole(dodaci ? "ID_OBJED_DOKOV" : "ID_DOLIS_DOKOV"));
        FOdkazPredmet->SetIdObjektu(predmet);
        TKSQLConnection* session = DejKSQLConnection();
        // The serial number is asked for only when the document keeps track of items and the row
        // has one. In other cases the label is cleared without a statement.
        FLbSerCislo->setText(doklad.EvidencePredmetu && !predmet.isEmpty()
                                 ? session->DejSQLStr(ObsahDokovSql::SerioveCislo, QString(),
                                                      {SQLArgId(QStringLiteral("IdPredm"), predmet)})
                                 : QString());
        const bool skladovy = doklad.TridaProduktu.startsWith(QLatin1String("OBPDSK"));
        double zustatek = 0;
        int desMist = 0;
        // The balance is read only for a stock product with a known warehouse. If the read is
        // skipped or finds no record, the balance and the decimals stay 0; TextNaSklade also gets
        // the stock flag and the warehouse, so it can tell a skipped read from a product without a
        // record.
        if (skladovy && !doklad.IdSkladu.isEmpty()) {
            TKCteni cteni(session, ObsahDokovSql::NaSklade,
                          {SQLArgId(QStringLiteral("IdProdu"), produkt), SQLArgId(QStringLiteral("IdSkladu"), doklad.IdSkladu)});
            if (!cteni.Data().IsEmpty()) {
                zustatek = cteni.Data().FieldByName(QStringLiteral("ZUST_MNOZ"))->AsFloat();
                desMist = cteni.Data().FieldByName(QStringLiteral("DEC_MNOZ_PRODU"))->AsInteger();
            }
        }
        FLbNaSklade->setText(produkt.isEmpty() ? QString() : TextNaSklade(skladovy, doklad.IdSkladu, zustatek, desMist));
    } catch (std::exception& e) {
        ZpracujVyjimku(e, nullptr, QStringLiteral("RefreshHlavni"));
    }
}

void TNahledRadkuDokov::TabShDoplUdajeRefreshObsahu()
{
    const QString idDokov = Pole("ID_DOKOV");
    const bool radek = !idDokov.isEmpty();
    // With a row all three groups start visible, and the steps below hide those that turn out
    // empty. Without one they are all hidden, and the method ends before any statement is run.
    for (QGroupBox* skupina : {FRealizator, FProdejce, FProtiObj})
        skupina->setVisible(radek);
    FLbDodatecne->clear();
    // Disabled at the start, and enabled again only at the end of ObnovProtiObj. An early return
    // or an exception in between thus leaves no usable action for a counterpart that was not
    // found.
    FRadekProtiObj->setEnabled(false);
    if (!radek)
        return;
    try {
        TKCteni cteni(DejKSQLConnection(), ObsahDokovSql::DoplnUdaje, {SQLArgId(QStringLiteral("IdDokow"), idDokov)});
        TDataSet& w = cteni.Data();
        // This reader and the numeric one below treat a missing record, a missing column and a
        // null alike, as an empty text or 0.0, so the test for an empty group needs no checks of
        // its own.
        const auto text = [&w](const char* pole) {
            const TField* field = w.IsEmpty() ? nullptr : w.FindField(QLatin1String(pole));
            return field && !field->IsNull() ? field->AsString().trimmed() : QString();
        };
        const auto cislo = [&w](const char* pole) {
            const TField* field = w.IsEmpty() ? nullptr : w.FindField(QLatin1String(pole));
            return field && !field->IsNull() ? field->AsFloat() : 0.0;
        };
        // Fixed to Czech whatever the system's locale is: a rate of 2.5 is shown as 2,50.
        const QLocale cesky(QLocale::Czech);
        FLbDodatecne->setText(w.IsEmpty() ? QString() : w.FieldByName(QStringLiteral("DAT_DODATECNE_DOKOW"))->DisplayText());
        // A group stays hidden while it has nothing to say.
        const auto skupina = [&](TSkupinaProvize& p, const char* osoba, const char* odmena, const char* sazba,
                                 const char* castka) {
            // The numbers are floating point, so zero is tested with a tolerance far below the two
            // decimals shown. A rate of 0.004 still counts as filled in and keeps the group
            // visible, although it is displayed as 0,00.
            const bool prazdna = text(osoba).isEmpty() && text(odmena).isEmpty() && qAbs(cislo(sazba)) < 1e-9 &&
                                 qAbs(cislo(castka)) < 1e-9;
            p.Skupina->setVisible(!prazdna);
            // A hidden group keeps its old contents; that does no harm, as each refresh that
            // leaves it visible sets all four values again.
            if (prazdna)
                return;
            p.Osoba->SetIdObjektu(text(osoba));
            p.Odmena->SetIdObjektu(text(odmena));
            p.Sazba->setText(cesky.toString(cislo(sazba), 'f', 2));
            p.Castka->setText(cesky.toString(cislo(castka), 'f', 2));
        };
        // The column names go in the order person, reward, rate, amount. Swapping the last two
        // would still compile and run, since both are read as numbers.
        skupina(FRealizatorPole, "ID_REALIZATOR_DOKOW", "ID_ODMENA_REAL_DOKOW", "SAZ_PROVIZ_REAL_DOKOW",
                "CAST_PROVIZ_REAL_NM_DOKOW");
        skupina(FProdejcePole, "ID_PRODEJCE_DOKOW", "ID_ODMENA_PROD_DOKOW", "SAZ_PROVIZ_PRODE_DOKOW",
                "CAST_PROVIZ_PRODE_NM_DOKOW");
        ObnovProtiObj(Pole("UCEL_DODAVKY_DOKOV"), idDokov);
    } catch (std::exception& e) {
        ZpracujVyjimku(e, nullptr, QStringLiteral("TabShDoplUdajeRefreshObsahu"));
    }
}

void TNahledRadkuDokov::ObnovProtiObj(const QString& ucel, const QString& idDokov)
{
    // The supply purpose decides how the counterpart is looked up. The function receives the row's
    // own id and that of its master row and returns the statement together with the id to bind; an
    // empty statement means there is nothing to look for, and none is run.
    const THledaniProtiObj hledani = HledaniProtiObjednavky(ucel, idDokov, Pole("ID_MASTER_DOKOV"));
    TKSQLConnection* session = DejKSQLConnection();
    const QString objednavka =
        hledani.Sql.isEmpty()
            ? QString()
            : session->DejSQLStr(hledani.Sql, QString(), {SQLArgId(QStringLiteral("IdDokov"), hledani.IdRadku)}).trimmed();
    // The caller has made the group visible for any row, so it is hidden again here when no order
    // was found.
    FProtiObj->setVisible(!objednavka.isEmpty());
    if (objednavka.isEmpty())
        return;
    FProtiObj->setToolTip(hledani.Napoveda);
    FOdkazProtiObj->SetIdObjektu(objednavka);
    FLbStavProtiObj->setText(session->DejSQLBool(ObsahDokovSql::Zavazna, false, {SQLArgId(QStringLiteral("IdSmlou"), objednavka)})
                                 ? QStringLiteral("Závazná")
                                 : QStringLiteral("Předběžná"));
    // Comes last, after the link and the state have been set: if either of them throws, the action
    // stays disabled.
    FRadekProtiObj->setEnabled(true);
}
