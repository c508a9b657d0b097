/*
 * Shows and edits one warehouse record, and supplies the menu activities that act on a warehouse.
 * When the viewer moves to another record, NactiDataPoZmeneObjektu sets the visibility of the
 * inventory tab, refreshes the stock figures and then refreshes the list tab in front. Stock state
 * and valuation come from a single read, NactiStav, which keeps its result in FStav and fills the
 * labels of both inner tabs. The frames with products, items and inventory are created when their
 * tab is first refreshed, so code that uses them tests for null. The activities work on their own
 * current object, ask or open a dialog, run a command and return true when it was carried out. The
 * inventory activity also reaches back into a viewer to bring its inventory tab forward.
 */
#include "app/stock/FmeViewSkladPV.h"

#include "app/documents/FmeManyChildDoklSkl.h"
#include "app/shell/start/DmDbZakl.h"
#include "app/stock/FmeManyViewPredmet.h"
#include "app/stock/FmeManyViewProduObr.h"
#include "app/stock/FramInventuraSkladu.h"
#include "app/stock/FrmDialogUzavSklad.h"
#include "app/stock/FrmDialogVolbaDucob.h"
#include "nonvisual/datasets/TKWQuerySlozka.h"
#include "nonvisual/framework/TKSQLConnection.h"
#include "nonvisual/framework/ZpracujVyjimku.h"
#include "nonvisual/model/TKDatObjekt.h"
#include "nonvisual/model/TKDatovaTrida.h"
#include "nonvisual/model/TKDatoveTridy.h"
#include "nonvisual/model/TKGlobInfo.h"
#include "nonvisual/model/TKSeznamObdobi.h"
#include "nonvisual/model/TKUserLumra.h"
#include "platform/FormatUtils.h"
#include "platform/data/TField.h"
#include "visual/controls/KCheckBox.h"
#include "visual/controls/KComboCiselnik.h"
#include "visual/controls/KLabely.h"
#include "visual/controls/TKDBEdit.h"

#include <QApplication>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

namespace {

const QString KodSkladu = QStringLiteral("OBSLDKSK");

TKGlobInfo* GlobInfoSkladu()
{
    // Null when the global info is of another type or not there; the callers in this file test for
    // it before use.
    return dynamic_cast<TKGlobInfo*>(DejGlobInfo());
}

TKUcetniObdobi* AktUcetniObdobi()
{
    TKGlobInfo* glob = GlobInfoSkladu();
    return glob ? glob->UcetniObdobi : nullptr;
}

QString NazevUcObdobi()
{
    return TKUcetniObdobi::DejNazev(AktUcetniObdobi());
}

TKLabel* Castka(QWidget* rodic, const char* jmeno)
{
    auto* label = new TKLabel(rodic);
    label->setObjectName(QLatin1String(jmeno));
    label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    return label;
}

// Adds an empty page whose layout has no margins. The layout has to exist from the start, because
// the frames are inserted later through the page's layout().
QWidget* NovaZalozka(QTabWidget* stranky, const char* jmeno, const QString& titulek)
{
    auto* zalozka = new QWidget(stranky);
    zalozka->setObjectName(QLatin1String(jmeno));
    (new QVBoxLayout(zalozka))->setContentsMargins(0, 0, 0, 0);
    stranky->addTab(zalozka, titulek);
    return zalozka;
}

} // namespace

// Builds the query first, because VytvorNastaveni binds its controls to DsObjekt(). The list pages
// get no content here, only an empty layout; ObnovZalozky fills them on demand.
TFmViewSkladPV::TFmViewSkladPV(QWidget* owner)
    : TFmViewKnihaDokladu(owner, [](QWidget* rodic) -> TFmManyChild* { return new TFmManyChildDoklSkl(rodic); })
{
    setObjectName(QStringLiteral("FmViewSkladPV"));
    auto* query = new TKWQuerySlozka(nullptr);
    query->setParent(this);
    query->setObjectName(QStringLiteral("QueObjekt"));
    query->SetConnection(&TDbZakl::Current().WDbLumravia());
    query->SetKodTridy(KodSkladu);
    // Runs after each opening of the query and locks the shared-account column. QueObjektNewRecord
    // has to lift this lock for a moment to write its default.
    query->AfterOpen = [](TDataSet* dataSet) {
        if (TField* spolecny = dataSet->FindField(QStringLiteral("SPOLECNY_UCET_SLDKL")))
            spolecny->SetReadOnly(true);
    };
    SetQueObjekt(query);
    VytvorNastaveni();
    FTabShProdukty = NovaZalozka(PgCtrViewObjct(), "TabShProdukty", QStringLiteral("Skladové karty, obraty a pohyby"));
    FTabShPredmety = NovaZalozka(PgCtrViewObjct(), "TabShPredmety", QStringLiteral("Předměty"));
    // The items page always exists, so FTabShPredmety can be compared and indexed freely; it is
    // merely hidden when item records are not supported or there is no global info.
    PgCtrViewObjct()->setTabVisible(PgCtrViewObjct()->indexOf(FTabShPredmety),
                                    GlobInfoSkladu() && GlobInfoSkladu()->PodporaEvidPredm);
    FTabShInventura = NovaZalozka(PgCtrViewObjct(), "TabShInventura", QStringLiteral("Inventura"));
    // Hidden until NactiDataPoZmeneObjektu finds a warehouse with a filled DUCOB_INV_SLSKL, or
    // ZobrazInventuru shows it on request.
    PgCtrViewObjct()->setTabVisible(PgCtrViewObjct()->indexOf(FTabShInventura), false);
    // Page changes before initialisation are ignored; the loading of the record refreshes the
    // front page itself by calling ObnovZalozky.
    connect(PgCtrViewObjct(), &QTabWidget::currentChanged, this, [this] {
        if (Inicializovan())
            ObnovZalozky();
    });
}

TFmViewSkladPV::~TFmViewSkladPV() = default;

void TFmViewSkladPV::Registruj()
{
    TKTridaOkna trida;
    trida.Vytvor = [](QWidget* vlastnik) -> TKForm* { return new TFmViewSkladPV(vlastnik); };
    RegistrujProhlizec(KodSkladu, QStringLiteral("TFmViewSkladPV"), QStringLiteral("Prohlížeč skladu"), trida, false, 0);
}

// Builds the settings group and the inner tabs and puts both in one new row at the end of the
// detail page's grid.
void TFmViewSkladPV::VytvorNastaveni()
{
    QWidget* detail = TabShDetail();
    TDataSource* zdroj = DsObjekt();
    // Binds a control to the column of the given name and returns it with its own type, so the
    // caller can go on setting it up. For example, edit("UCET_ZASOB_SLDKL") gives an edit named
    // DBUCET_ZASOB_SLDKL that shows the column UCET_ZASOB_SLDKL.
    const auto pole = [&](auto* prvek, const char* jmeno) {
        prvek->setObjectName(QLatin1String("DB") + QLatin1String(jmeno));
        prvek->SetDataSource(zdroj);
        prvek->SetDataField(QLatin1String(jmeno));
        return prvek;
    };
    const auto edit = [&](const char* jmeno) { return pole(new TKDBEdit(detail), jmeno); };
    auto* metoda = pole(new TKDBComboCiselnik(detail), "METODA_OCENENI_SLDKL");
    metoda->SetJmenoCiselniku(QStringLiteral("METODA_OCENENI"));
    // Called by hand once the code list is named, as this control is built in code.
    metoda->Loaded();
    auto* objednavkovy = pole(new TKDBCheckBox(detail), "OBJEDNAVKOVY_SLSKL");
    objednavkovy->setText(QStringLiteral("Započítávat do zůst. při návrhu objednávek"));
    auto* spolecny = pole(new TKDBCheckBox(detail), "SPOLECNY_UCET_SLDKL");
    spolecny->setText(QStringLiteral("Společný"));
    // The control is read-only as well as the field, so the user sees the value but cannot switch
    // it.
    spolecny->SetReadOnly(true);
    TKDBEdit* rozdil = edit("PROC_DIFF_SKLCN_SLDKL");
    rozdil->setToolTip(QStringLiteral("Procentní rozdíl skladové a nákupní ceny, při kterém se má generovat avízo"));
    FLbPoslUzavDatum = new QLabel(detail);
    FLbPoslUzavDatum->setObjectName(QStringLiteral("LbPoslUzavDatum"));

    auto* nastaveni = new QGroupBox(QStringLiteral("Nastavení"), detail);
    auto* formular = new QFormLayout(nastaveni);
    formular->addRow(QStringLiteral("Poslední uzavřené období"), FLbPoslUzavDatum);
    formular->addRow(QStringLiteral("Metoda ocenění zásob"), metoda);
    formular->addRow(QStringLiteral("Výchozí řada pro příjmy"), edit("CRADA_PRIJEM_SLSKL"));
    formular->addRow(QStringLiteral("Výchozí řada pro výdeje"), edit("CRADA_VYDEJ_SLSKL"));
    formular->addRow(QStringLiteral("Proc.difer."), rozdil);
    formular->addRow(QStringLiteral("Evidenční účet"), edit("UCET_ZASOB_SLDKL"));
    formular->addRow(QString(), spolecny);
    formular->addRow(QString(), objednavkovy);

    FPgCtrSklad = new QTabWidget(detail);
    FPgCtrSklad->setObjectName(QStringLiteral("PgCtrSklad"));
    // The order of these two calls fixes the page numbers: state is 0 and valuation is 1. The
    // handler below, NactiDataPoZmeneObjektu and RefreshOceneni all rely on page 1 being the
    // valuation.
    VytvorStavSkladu();
    VytvorOceneni();
    // Connected after both pages are built, so adding them cannot start a read while labels are
    // still missing.
    connect(FPgCtrSklad, &QTabWidget::currentChanged, this, [this](int stranka) {
        if (stranka == 1)
            RefreshOceneni();
    });
    // The cast is not checked at run time: the detail page must have a grid layout. The row count
    // is taken once, before anything is added, so that both widgets land in the same row.
    auto* rozvrh = static_cast<QGridLayout*>(detail->layout());
    const int radek = rozvrh->rowCount();
    rozvrh->addWidget(nastaveni, radek, 0);
    rozvrh->addWidget(FPgCtrSklad, radek, 1);
}

// Builds the state page with its figures hidden behind a button. The hidden panel is also the flag
// that tells RefreshStavuSkladu not to query the database.
void TFmViewSkladPV::VytvorStavSkladu()
{
    auto* stav = new QWidget(FPgCtrSklad);
    stav->setObjectName(QStringLiteral("TabShStavSkladu"));
    auto* rozvrh = new QVBoxLayout(stav);
    FLbZobrazit = new QPushButton(QStringLiteral("Zobrazit"), stav);
    FLbZobrazit->setObjectName(QStringLiteral("LbZobrazitStavSkladu"));
    FLbZobrazit->setFlat(true);
    connect(FLbZobrazit, &QPushButton::clicked, this, [this] { LbZobrazitStavSkladuClick(); });
    FPnlLabelsStavSkladu = new QWidget(stav);
    FPnlLabelsStavSkladu->setObjectName(QStringLiteral("PnlLabelsStavSkladu"));
    auto* mrizka = new QGridLayout(FPnlLabelsStavSkladu);
    FLbPocZust = new QLabel(FPnlLabelsStavSkladu);
    FLbPrijmy = new QLabel(FPnlLabelsStavSkladu);
    FLbVydaje = new QLabel(FPnlLabelsStavSkladu);
    FKLbZustatekZav = Castka(FPnlLabelsStavSkladu, "KLbZustatekZav");
    FKLbPrijmy = Castka(FPnlLabelsStavSkladu, "KLbPrimy");
    FKLbVydaje = Castka(FPnlLabelsStavSkladu, "KLbVydaje");
    FKLbAktZust = Castka(FPnlLabelsStavSkladu, "KLbAktZust");
    // Pairs of caption and amount in the order they are read: closing balance, plus receipts,
    // minus issues, final balance. The first three captions stay empty here, because they contain
    // the closing date and NactiStav writes them.
    const std::pair<QLabel*, TKLabel*> radky[] = {{FLbPocZust, FKLbZustatekZav},
                                                  {FLbPrijmy, FKLbPrijmy},
                                                  {FLbVydaje, FKLbVydaje},
                                                  {new QLabel(QStringLiteral("Závěrečný zůstatek"), FPnlLabelsStavSkladu),
                                                   FKLbAktZust}};
    int radek = 0;
    for (const auto& [popis, hodnota] : radky) {
        mrizka->addWidget(popis, radek, 0);
        // The row number moves on only after the second widget of the pair is placed. After four
        // pairs it is 4, which is the row the note below takes across both columns.
        mrizka->addWidget(hodnota, radek++, 1);
    }
    mrizka->addWidget(new QLabel(QStringLiteral("Operativní ocenění (množství x skl.ceny) k datu poslední uzávěrky skladu."),
                                 FPnlLabelsStavSkladu),
                      radek, 0, 1, 2);
    FPnlLabelsStavSkladu->hide();
    rozvrh->addWidget(FLbZobrazit);
    rozvrh->addWidget(FPnlLabelsStavSkladu);
    rozvrh->addStretch();
    FPgCtrSklad->addTab(stav, QStringLiteral("Stav skladu"));
}

// Builds a table with the columns operative, accounting and difference in 1 to 3 and the rows
// opening and final in 1 and 2. Column 0 holds the row captions.
void TFmViewSkladPV::VytvorOceneni()
{
    auto* oceneni = new QWidget(FPgCtrSklad);
    oceneni->setObjectName(QStringLiteral("TabShOceneni"));
    auto* mrizka = new QGridLayout(oceneni);
    auto* operativni = new QLabel(QStringLiteral("Operativní"), oceneni);
    operativni->setToolTip(QStringLiteral("Hodnoty zjištěné z operativní\r\nevidence, tedy ze skladových karet"));
    auto* ucetni = new QLabel(QStringLiteral("Účetní"), oceneni);
    ucetni->setToolTip(QStringLiteral("Hodnoty zjištěné z účetní\r\nevidence, tedy z odpovídajícího účtu"));
    // Kept in a member, unlike the other two headings, because NactiStav changes its colour when
    // the two records disagree.
    FLblRozdil = new QLabel(QStringLiteral("Rozdíl"), oceneni);
    FLblRozdil->setObjectName(QStringLiteral("LblRozdil"));
    mrizka->addWidget(operativni, 0, 1);
    mrizka->addWidget(ucetni, 0, 2);
    mrizka->addWidget(FLblRozdil, 0, 3);
    auto* pocatecni = new QLabel(QStringLiteral("Počáteční"), oceneni);
    pocatecni->setToolTip(QStringLiteral("Počáteční stav pro ") + NazevUcObdobi());
    auto* koncovy = new QLabel(QStringLiteral("Koncový"), oceneni);
    koncovy->setToolTip(QStringLiteral("Koncový stav pro ") + NazevUcObdobi());
    FLbPocOper = Castka(oceneni, "LbPocOper");
    FLbPocUcet = Castka(oceneni, "LbPocUcet");
    FLbPocRozdil = Castka(oceneni, "LbPocRozdil");
    FLbKoncOper = Castka(oceneni, "LbKoncOper");
    FLbKoncUcet = Castka(oceneni, "LbKoncUcet");
    FLbKoncRozdil = Castka(oceneni, "LbKoncRozdil");
    mrizka->addWidget(pocatecni, 1, 0);
    mrizka->addWidget(FLbPocOper, 1, 1);
    mrizka->addWidget(FLbPocUcet, 1, 2);
    mrizka->addWidget(FLbPocRozdil, 1, 3);
    mrizka->addWidget(koncovy, 2, 0);
    mrizka->addWidget(FLbKoncOper, 2, 1);
    mrizka->addWidget(FLbKoncUcet, 2, 2);
    mrizka->addWidget(FLbKoncRozdil, 2, 3);
    FStTxtOceneniInfo = new QLabel(oceneni);
    FStTxtOceneniInfo->setObjectName(QStringLiteral("StTxtOceneniInfo"));
    mrizka->addWidget(FStTxtOceneniInfo, 3, 0, 1, 4);
    // The empty row 4 takes the spare height and keeps the table together at the top.
    mrizka->setRowStretch(4, 1);
    // RefreshOceneni writes this title again, so that it follows the accounting period.
    FPgCtrSklad->addTab(oceneni, QStringLiteral("Ocenění v období ") + NazevUcObdobi());
}

// Reads a column as text without failing: a missing or closed query and an unknown column all give
// an empty string. Callers that need a number use toInt(), which turns that into 0.
QString TFmViewSkladPV::Pole(const QString& jmeno) const
{
    TField* pole = QueObjekt() && QueObjekt()->Active() ? QueObjekt()->FindField(jmeno) : nullptr;
    return pole ? pole->AsString() : QString();
}

bool TFmViewSkladPV::InventuraViditelna() const
{
    return PgCtrViewObjct()->isTabVisible(PgCtrViewObjct()->indexOf(FTabShInventura));
}

// The inventory page is shown or hidden first and the front page refreshed last, so that the
// refresh works with the page that is really in front once the visibility has settled.
void TFmViewSkladPV::NactiDataPoZmeneObjektu()
{
    PgCtrViewObjct()->setTabVisible(PgCtrViewObjct()->indexOf(FTabShInventura),
                                    !Pole(QStringLiteral("DUCOB_INV_SLSKL")).isEmpty());
    TFmViewKnihaDokladu::NactiDataPoZmeneObjektu();
    // 0 stands for a warehouse with no closed period, and the search is then skipped and the label
    // cleared. Otherwise the label gets the period's name followed by its end date in brackets.
    const int uzavrene = Pole(QStringLiteral("IDI_DUCOB_UZAV_SLSKL")).toInt();
    const TKDilciUcObdobi* obdobi =
        uzavrene > 0 && GlobInfoSkladu() ? GlobInfoSkladu()->SeznamObdobi()->DejDilciObdobiIdi(uzavrene) : nullptr;
    FLbPoslUzavDatum->setText(obdobi ? obdobi->Nazev + QStringLiteral(" (do ") + DateToStr(obdobi->DtEnd)
                                           + QStringLiteral(")")
                                     : QString());
    // The valuation's read brings the state too.
    if (FPgCtrSklad->currentIndex() == 1)
        RefreshOceneni();
    else
        RefreshStavuSkladu();
    ObnovZalozky();
}

// The panel has to be shown before the refresh, because RefreshStavuSkladu returns at once while
// it is hidden. The button does not come back, so the figures stay on for the warehouses opened
// later in this viewer.
void TFmViewSkladPV::LbZobrazitStavSkladuClick()
{
    FLbZobrazit->hide();
    FPnlLabelsStavSkladu->show();
    RefreshStavuSkladu();
}

void TFmViewSkladPV::RefreshStavuSkladu()
{
    const TKDatObjekt* sklad = GetAktObj();
    // isHidden() asks only whether the panel itself was hidden, not whether it can be seen now.
    // Once revealed, it therefore counts as shown even when another page covers it. A new
    // warehouse without an id has nothing to read.
    if (!sklad || sklad->Id().isEmpty() || FPnlLabelsStavSkladu->isHidden())
        return;
    NactiStav(QStringLiteral("RefreshStavuSkladu"));
}

void TFmViewSkladPV::RefreshOceneni()
{
    // The texts are set before the test of the warehouse, so they name the current period even
    // when no figures can be loaded.
    FStTxtOceneniInfo->setText(QStringLiteral("Ocenění pro %1.\nSlouží ke kontrole souladu operativní a účetní evidence.")
                                   .arg(NazevUcObdobi()));
    FPgCtrSklad->setTabText(1, QStringLiteral("Ocenění v období ") + NazevUcObdobi());
    const TKDatObjekt* sklad = GetAktObj();
    if (!sklad || sklad->Id().isEmpty())
        return;
    NactiStav(QStringLiteral("RefreshOceneni"));
}

// Reads state and valuation together and writes them to both inner pages. The caller must have
// checked that there is a current object with an id, as it is used here without a test. If the
// read throws, the error is reported under the name in rutina, false is returned, and FStav and
// the labels keep their previous values.
bool TFmViewSkladPV::NactiStav(const QString& rutina)
{
    try {
        FStav = TKStavSkladu::Nacti(*DejKSQLConnection(), GetAktObj()->Id(), Pole(QStringLiteral("IDI_DUCOB_UZAV_SLSKL")).toInt(),
                                    Pole(QStringLiteral("UCET_ZASOB_SLDKL")), AktUcetniObdobi());
    } catch (std::exception& e) {
        ZpracujVyjimku(e, nullptr, rutina);
        return false;
    }
    // A date of 0 means there is no closing date to show, so the captions carry question marks in
    // its place.
    const QString datum = FStav.Konec > 0 ? DateToStr(FStav.Konec) : QStringLiteral("???");
    FLbPocZust->setText(QStringLiteral("Uzávěrkový zůstatek (%1)").arg(datum));
    FLbPrijmy->setText(QStringLiteral("+ Příjmy po ") + datum);
    FLbVydaje->setText(QStringLiteral("- Výdeje po ") + datum);
    FKLbZustatekZav->SetCastka(FStav.Uzaverkovy);
    FKLbPrijmy->SetCastka(FStav.Prijmy);
    FKLbVydaje->SetCastka(FStav.Vydeje);
    FKLbAktZust->SetCastka(FStav.Zaverecny());
    const TOceneniSkladu& o = FStav.Oceneni;
    FLbPocOper->SetCastka(o.PocOper);
    FLbPocUcet->SetCastka(o.PocUcet);
    FLbPocRozdil->SetCastka(o.PocRozdil());
    FLbKoncOper->SetCastka(o.KoncOper);
    FLbKoncUcet->SetCastka(o.KoncUcet);
    FLbKoncRozdil->SetCastka(o.KoncRozdil());
    QPalette paleta = FLblRozdil->palette();
    // Any difference turns the heading red. The other branch has to set the application's normal
    // colour explicitly, since the palette taken from the label may still be red from the
    // warehouse shown before.
    paleta.setColor(QPalette::WindowText, o.Rozdil() ? QColor(Qt::red) : QApplication::palette().color(QPalette::WindowText));
    FLblRozdil->setPalette(paleta);
    return true;
}

// Refreshes only the page in front; the others wait until they are switched to. On the detail page
// it does nothing.
void TFmViewSkladPV::ObnovZalozky()
{
    if (PgCtrViewObjct()->currentWidget() == FTabShProdukty)
        ObnovProdukty();
    else if (PgCtrViewObjct()->currentWidget() == FTabShPredmety)
        ObnovPredmety();
    else if (PgCtrViewObjct()->currentWidget() == FTabShInventura)
        ObnovInventuru();
}

// The items stored in the warehouse: their link type only, no new items
// and no links made or removed here.
void TFmViewSkladPV::ObnovPredmety()
{
    // One-time setup at the first refresh. The link type and the restrictions are set before the
    // frame receives its master object below.
    if (!FPredmety) {
        FPredmety = new TFmManyViewPredmet(FTabShPredmety);
        FPredmety->setObjectName(QStringLiteral("FrameManyViewPredmet"));
        FTabShPredmety->layout()->addWidget(FPredmety);
        FPredmety->NactiIni(GetFormProperty());
        FPredmety->SetTypVazby(241);
        FPredmety->SetTypVazbyMenitelny(false);
        FPredmety->SetPovolitNovy(false);
        FPredmety->SetPovolitNovePropojeni(false);
        FPredmety->SetPovolitOdstraneniPropojeni(false);
    }
    const TKDatObjekt* sklad = GetAktObj();
    const QString id = sklad ? sklad->Id() : QString();
    // The master is set again only when the warehouse has changed. For the same warehouse, as when
    // the user merely returns to this page, the list is just read again.
    if (id != FIdPredmety) {
        FIdPredmety = id;
        FPredmety->SetMasterObjekt(sklad);
    } else {
        FPredmety->RefreshSeznam();
    }
}

// Works like ObnovPredmety: the frame is set up once, then it either takes a new master or reads
// its list again, depending on the remembered id.
void TFmViewSkladPV::ObnovProdukty()
{
    if (!FProdukty) {
        FProdukty = new TFmManyViewProduObr(FTabShProdukty);
        FTabShProdukty->layout()->addWidget(FProdukty);
        FProdukty->SetTypVazby(178);
        FProdukty->SetKodTridyAktual(QStringLiteral("OBPDSK"));
        FProdukty->PoInicializaci();
        FProdukty->NactiIni(GetFormProperty());
    }
    const TKDatObjekt* sklad = GetAktObj();
    const QString id = sklad ? sklad->Id() : QString();
    if (id != FIdProdukty) {
        FIdProdukty = id;
        FProdukty->SetMasterObjekt(sklad);
    } else {
        FProdukty->RefreshSeznam();
    }
}

// Unlike the two lists, the inventory frame gets its master on each refresh, even when the
// warehouse is the same. An inventory may have been started since, while the id stayed unchanged.
void TFmViewSkladPV::ObnovInventuru()
{
    if (!FInventura) {
        FInventura = new TFrameInventuraSkladu(FTabShInventura);
        FTabShInventura->layout()->addWidget(FInventura);
    }
    const TKDatObjekt* sklad = GetAktObj();
    FIdInventura = sklad ? sklad->Id() : QString();
    FInventura->SetMasterObjekt(sklad);
}

// Brings the inventory page forward with current data. The page may still be hidden, because its
// visibility was decided when the record was loaded, possibly before the inventory started.
void TFmViewSkladPV::ZobrazInventuru()
{
    PgCtrViewObjct()->setTabVisible(PgCtrViewObjct()->indexOf(FTabShInventura), true);
    // When the page is already in front, no currentChanged signal comes, so the refresh is called
    // directly. In the other case the switch sends the signal and the handler from the constructor
    // does the refresh.
    if (PgCtrViewObjct()->currentWidget() == FTabShInventura)
        ObnovInventuru();
    else
        PgCtrViewObjct()->setCurrentWidget(FTabShInventura);
}

void TFmViewSkladPV::QueObjektNewRecord(TDataSet* dataSet)
{
    TFmViewKnihaDokladu::QueObjektNewRecord(dataSet);
    // The user never changes the field; a new warehouse starts shared.
    if (TField* spolecny = dataSet->FindField(QStringLiteral("SPOLECNY_UCET_SLDKL"))) {
        // The lock is remembered, lifted for the single write and put back as it was, so the
        // default gets in while the field remains closed to the user.
        const bool jenCteni = spolecny->ReadOnly();
        spolecny->SetReadOnly(false);
        spolecny->SetAsBoolean(true);
        spolecny->SetReadOnly(jenCteni);
    }
}

// A new warehouse goes under the warehouse class, where the tree finds it.
void TFmViewSkladPV::QueObjektBeforePost(TDataSet* dataSet)
{
    TField* otec = dataSet->FindField(QStringLiteral("OTEC_OBJCT"));
    // Only an empty parent is filled in, so a parent set earlier is kept. If the class is not
    // found, the field stays null.
    if (otec && otec->IsNull())
        if (const TKDatovaTrida* trida =
                TKDatoveTridy::DejTriduPodleKodu(TDbZakl::Current().UserLumra().DatoveTridy(), KodSkladu, false))
            otec->SetAsString(trida->IdTridy());
    TFmViewKnihaDokladu::QueObjektBeforePost(dataSet);
}

// The settings are saved while the lists still have their master, which is then taken away before
// the base class closes the form. Frames whose page was never refreshed do not exist and are
// skipped.
void TFmViewSkladPV::DoClose(TCloseAction& action)
{
    if (FProdukty) {
        FProdukty->UlozIni(GetFormProperty());
        FProdukty->SetMasterObjekt(nullptr);
    }
    if (FPredmety) {
        FPredmety->UlozIni(GetFormProperty());
        FPredmety->SetMasterObjekt(nullptr);
    }
    if (FInventura)
        FInventura->SetMasterObjekt(nullptr);
    TFmViewKnihaDokladu::DoClose(action);
}

// ---- Activities -------------------------------------------------------------

TKActCinnostNakCenyPodleSkl::TKActCinnostNakCenyPodleSkl(TComponent* owner) : TKActCinnost(owner)
{
    SetKodTridy(KodSkladu);
    SetKodCinnosti(QStringLiteral("SKLCENA_TO_NAKCENA"));
    SetCaption(QStringLiteral("Nastavit nákupní ceny podle skladových"));
    SetHint(Caption());
}

// Makes a fresh activity of the same type and copies this one's settings into it; the other
// activities do the same.
TKActCinnost* TKActCinnostNakCenyPodleSkl::NovaInstance(TComponent* owner) const
{
    auto* kopie = new TKActCinnostNakCenyPodleSkl(owner);
    kopie->PrevezmiNastaveni(*this);
    return kopie;
}

// Returns true only after the command has run. A missing id, a refused question and an error all
// give false, and the error is reported here rather than passed on.
bool TKActCinnostNakCenyPodleSkl::ExecuteCinnost()
{
    TDbZakl& zakl = TDbZakl::Current();
    const QString id = AktObjekt()->Id();
    if (id.isEmpty())
        return false;
    try {
        // Any answer other than 6 counts as a refusal and leaves the prices untouched.
        if (zakl.DotazAnoNe(QStringLiteral("Opravdu chcete nastavit nákupní ceny podle skladových?"), id, AktObjekt()->Nazev())
            != 6)
            return false;
        const TKDotaz prikaz = TKStavSkladu::PrikazNakupniCeny(id);
        zakl.WDbLumravia().ProvedSQL(prikaz.Sql, prikaz.Args);
        zakl.ZpravaInfo(QStringLiteral("Nákupní ceny byly nastaveny podle skladových"), id, AktObjekt()->Nazev());
        return true;
    } catch (std::exception& e) {
        ZpracujVyjimku(e, this, QStringLiteral("ExecuteCinnost"));
        return false;
    }
}

TKActCinnostUzavSkl::TKActCinnostUzavSkl(TComponent* owner) : TKActCinnost(owner)
{
    SetKodTridy(KodSkladu);
    SetKodCinnosti(QStringLiteral("UZAVRENA_SLSKL"));
    SetCaption(QStringLiteral("Uzavřít sklad"));
    SetHint(Caption());
}

TKActCinnost* TKActCinnostUzavSkl::NovaInstance(TComponent* owner) const
{
    auto* kopie = new TKActCinnostUzavSkl(owner);
    kopie->PrevezmiNastaveni(*this);
    return kopie;
}

// The base class must take the object first, because the hint is built from AktObjekt(). With no
// warehouse the hint falls back to the plain caption.
void TKActCinnostUzavSkl::SetAktObjekt(const TKDatObjekt* objekt)
{
    TKActCinnost::SetAktObjekt(objekt);
    SetHint(AktObjekt()->Id().isEmpty() ? Caption()
                                        : QStringLiteral("Uzavřít sklad \"%1\"").arg(AktObjekt()->Nazev()));
}

// The dialog does the closing itself; its result becomes the result of the activity, and an
// exception is reported and counts as not done.
bool TKActCinnostUzavSkl::ExecuteCinnost()
{
    try {
        TFormDialogUzavSklad dialog(QApplication::activeWindow());
        dialog.SetSklad(AktObjekt());
        return dialog.Execute();
    } catch (std::exception& e) {
        ZpracujVyjimku(e, this, QStringLiteral("ExecuteCinnost"));
        return false;
    }
}

TKActCinnostInventuraSkladu::TKActCinnostInventuraSkladu(TComponent* owner) : TKActCinnost(owner)
{
    SetKodTridy(KodSkladu);
    SetKodCinnosti(QStringLiteral("INVENTURA_SKLADU"));
    SetMenuProCinnost(mpcCinnosti);
    SetCaption(QStringLiteral("Inventura skladu"));
    SetHint(Caption());
}

TKActCinnost* TKActCinnostInventuraSkladu::NovaInstance(TComponent* owner) const
{
    auto* kopie = new TKActCinnostInventuraSkladu(owner);
    kopie->PrevezmiNastaveni(*this);
    return kopie;
}

// Returns a reference, so the same static pointer can be both read and set, and all instances of
// the activity share it. It does not own the viewer: whoever sets it has to clear it before the
// viewer goes away.
TFmViewSkladPV*& TKActCinnostInventuraSkladu::Prohlizec()
{
    static TFmViewSkladPV* prohlizec = nullptr;
    return prohlizec;
}

namespace {

// A viewer set explicitly takes precedence. Otherwise the active window is used if it is a
// warehouse viewer; with another window or none the result is null.
TFmViewSkladPV* ProhlizecInventury()
{
    if (TFmViewSkladPV* prohlizec = TKActCinnostInventuraSkladu::Prohlizec())
        return prohlizec;
    return qobject_cast<TFmViewSkladPV*>(QApplication::activeWindow());
}

} // namespace

// Finds out whether the current warehouse has an open inventory and words the caption to match:
// switch to the page, or start an inventory. ExecuteCinnost later decides by the FOtevrena stored
// here.
void TKActCinnostInventuraSkladu::ZmenaStavuObjektu(TDataSet* dataSet)
{
    TKActCinnost::ZmenaStavuObjektu(dataSet);
    const bool povoleno = ProhlizecInventury() != nullptr && !AktObjekt()->Id().isEmpty();
    // Cleared before the query, so that a failed or skipped query leaves the activity offering a
    // start instead of repeating the answer for the previous warehouse.
    FOtevrena = false;
    if (povoleno) {
        try {
            const TKDotaz dotaz = TKInventuraSkladu::DotazOtevrena(AktObjekt()->Id());
            FOtevrena = DejKSQLConnection()->DejSQLBool(dotaz.Sql, false, dotaz.Args);
        } catch (std::exception& e) {
            ZpracujVyjimku(e, this, QStringLiteral("ZmenaStavuObjektu"));
        }
    }
    SetCaption(FOtevrena ? QStringLiteral("Přepnout na kartu \"Inventura\"") : QStringLiteral("Zahájit inventuru tohoto skladu"));
    // The rule of rights and state first, then only in a warehouse viewer.
    PrepocitejEnabled();
    // Enabled() has to be recalculated just before this. Otherwise a false written here for one
    // warehouse would be carried over to the next.
    SetEnabled(povoleno && Enabled());
}

// Starts an inventory if none is open, and in both cases then shows the inventory page. Cancelling
// the dialog returns false before anything is written.
bool TKActCinnostInventuraSkladu::ExecuteCinnost()
{
    TFmViewSkladPV* prohlizec = ProhlizecInventury();
    const QString id = AktObjekt()->Id();
    if (id.isEmpty())
        return false;
    try {
        if (!FOtevrena) {
            TFormDialogVolbaDucob dialog(prohlizec);
            dialog.setWindowTitle(QStringLiteral("Zahájení inventury skladu"));
            dialog.LbText()->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
            dialog.SetText(TKInventuraSkladu::TextZahajeni(AktObjekt()->Nazev()));
            dialog.resize(dialog.sizeHint() + QSize(0, 20));
            // Offers the current partial period as the initial choice; without one the dialog
            // keeps its own.
            if (TKGlobInfo* glob = GlobInfoSkladu())
                if (const TKDilciUcObdobi* akt = glob->DejAktDilciObdobi())
                    dialog.NastavIdiDucob(akt->Idi);
            // Confirming is not enough: a period must be chosen as well, since 0 means none.
            if (!dialog.Execute() || dialog.DejIdiDucob() == 0)
                return false;
            const TKDotaz prikaz = TKInventuraSkladu::Prikaz(id, QStringLiteral("START"), dialog.DejIdiDucob());
            DejKSQLConnection()->ProvedSQL(prikaz.Sql, prikaz.Args);
            // Set only after the command succeeded, so an error leaves the start available. From
            // now on another run just switches to the page, without asking for a period again.
            FOtevrena = true;
            SetCaption(QStringLiteral("Přepnout na kartu \"Inventura\""));
        }
        // The inventory is started even without a viewer; there is then just no page to bring
        // forward.
        if (prohlizec)
            prohlizec->ZobrazInventuru();
        return true;
    } catch (std::exception& e) {
        ZpracujVyjimku(e, this, QStringLiteral("ExecuteCinnost"));
        return false;
    }
}

TKActCinnostUkonciProvozSkladu::TKActCinnostUkonciProvozSkladu(TComponent* owner) : TKActCinnost(owner)
{
    SetKodTridy(KodSkladu);
    SetMenuProCinnost(mpcCinnosti);
    // The usual check of rights is switched off for this activity, and GetEnabledPrava below
    // decides by the user's role.
    SetAkceptovatPrava(false);
    SetCaption(QStringLiteral("Ukončení (obnovení) provozu skladu"));
    SetHint(Caption());
}

TKActCinnost* TKActCinnostUkonciProvozSkladu::NovaInstance(TComponent* owner) const
{
    auto* kopie = new TKActCinnostUkonciProvozSkladu(owner);
    kopie->PrevezmiNastaveni(*this);
    return kopie;
}

// Allows only the top administrator and the account administrator. A user object of another type,
// or none, gets false.
bool TKActCinnostUkonciProvozSkladu::GetEnabledPrava()
{
    const TKUserLumra* user = dynamic_cast<TKUserLumra*>(DejUzivatele());
    return user && (user->GetTopAdmin() || user->GetAccountAdmin());
}

// The caption names what a run would do: a warehouse with an end date above 0 is offered renewal,
// one without it is offered ending. With no warehouse it names both.
void TKActCinnostUkonciProvozSkladu::SetAktObjekt(const TKDatObjekt* objekt)
{
    TKActCinnost::SetAktObjekt(objekt);
    if (AktObjekt()->Id().isEmpty())
        SetCaption(QStringLiteral("Ukončení (obnovení) provozu skladu"));
    else
        SetCaption(AktObjekt()->DejDatZaniku() > 0 ? QStringLiteral("Obnovení provozu skladu")
                                                   : QStringLiteral("Ukončení provozu skladu"));
}

bool TKActCinnostUkonciProvozSkladu::ExecuteCinnost()
{
    TDbZakl& zakl = TDbZakl::Current();
    const QString id = AktObjekt()->Id();
    if (id.isEmpty())
        return false;
    try {
        // Read once, before the question, and used for both the question and the command, so what
        // the user confirms is what gets done. With an end date of 0 the question says "ukončit"
        // and the command is built with false; with a date set it says "obnovit" and passes true.
        const bool maKonec = AktObjekt()->DejDatZaniku() > 0;
        if (zakl.DotazAnoNe(QStringLiteral("Opravdu chcete %1 provoz tohoto skladu ?")
                                .arg(maKonec ? QStringLiteral("obnovit") : QStringLiteral("ukončit")),
                            id, AktObjekt()->Nazev())
            != 6)
            return false;
        zakl.WDbLumravia().ProvedSQL(TKStavSkladu::PrikazUkonceni(id, maKonec));
        zakl.ZpravaInfo(QStringLiteral("OK - provedeno"), id, AktObjekt()->Nazev());
        return true;
    } catch (std::exception& e) {
        ZpracujVyjimku(e, this, QStringLiteral("ExecuteCinnost"));
        return false;
    }
}
