#include "GalleryPages.h"

#include "GalleryActionsPage.h"
#include "GalleryAdresatiPage.h"
#include "GalleryBarsPage.h"
#include "GalleryBoxVlastnostiPage.h"
#include "GalleryUcastniciPage.h"
#include "GalleryBoxyProhlizecePage.h"
#include "GalleryCombosPage.h"
#include "GalleryDiskusePage.h"
#include "GalleryEditsPage.h"
#include "GalleryFiltersPage.h"
#include "GalleryGridPage.h"
#include "GalleryKalendarPage.h"
#include "GallerySeznamUkoluPage.h"
#include "GalleryKomboObdobiPage.h"
#include "GalleryListToolsPage.h"
#include "GalleryModulePage.h"
#include "GalleryTreesPage.h"
#include "GalleryHtmlEditorPage.h"
#include "GalleryRichTextPage.h"
#include "GallerySeznamyIIPage.h"
#include "GalleryFolderChoicePage.h"
#include "GalleryChybovePage.h"
#include "GalleryInstalacePage.h"
#include "GalleryProhlizeceNastrojePage.h"
#include "GalleryObsahDokovPage.h"
#include "GalleryCenikNakPage.h"
#include "GalleryCenikProdPage.h"
#include "GalleryRadkyDokladuPage.h"
#include "GalleryStrankyDokladuPage.h"
#include "GalleryUcetnictviPage.h"
#include "GalleryDphPage.h"
#include "GalleryKontaktyPage.h"
#include "GalleryKomunikacePage.h"
#include "GalleryPostaPage.h"
#include "GalleryObjectDialogsPage.h"
#include "GalleryObjectPickersPage.h"
#include "GalleryPickersPage.h"
#include "GalleryGridPrintPage.h"
#include "GalleryPrintPage.h"
#include "GallerySouhrnyPage.h"
#include "GalleryStoredReportPage.h"
#include "GalleryAddressPrintPage.h"
#include "GalleryReportManagerPage.h"
#include "GalleryTextyPage.h"
#include "GalleryVyvojarPage.h"
#include "GalleryVystaveniPage.h"
#include "GalleryCinnostiDokladuPage.h"
#include "TGalerie.h"
#include "nonvisual/datasets/TKWQuery.h"
#include "nonvisual/framework/KCteni.h"
#include "nonvisual/framework/TKSQLConnection.h"
#include "nonvisual/model/TKUserLumra.h"
#include "platform/data/DataSetModel.h"
#include "visual/bars/TKXStatusBar.h"
#include "visual/controls/KPanely.h"
#include "visual/controls/TKDataSource.h"
#include "visual/dialogs/TKRadioButtonDialog.h"
#include "visual/forms/TKStatusAction.h"
#include "visual/forms/TKUserDialog.h"
#include "visual/controls/KVzhledSeznamu.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPointer>
#include <QTableView>
#include <QVBoxLayout>

namespace {

const QStringList TridySubjektu = {QStringLiteral("OBSUOS"), QStringLiteral("OBSUOR"), QStringLiteral("OBSUOSUZ")};

QStringList NazvyTrid(TGalerie& g)
{
    QStringList nazvy;
    for (const QString& kod : TridySubjektu)
        nazvy << g.Session().DejNazevTridy(kod, 1);
    return nazvy;
}

QLabel* Popisek(const QString& text, QWidget* parent)
{
    auto* popisek = new QLabel(text, parent);
    popisek->setWordWrap(true);
    return popisek;
}

// ---- panels, group boxes, buttons and the splitter

QWidget* StrankaPanely(TGalerie& g)
{
    auto* stranka = new QWidget;
    auto* sloupec = new QVBoxLayout(stranka);
    auto* rozdelovac = new TKWSplitter(Qt::Horizontal, stranka);

    auto* uzivatel = new TKGroupBox(QStringLiteral("Přihlášený uživatel"), rozdelovac);
    auto* udaje = new QVBoxLayout(uzivatel);
    udaje->addWidget(Popisek(QStringLiteral("Login: ") + g.Session().UserName(), uzivatel));
    udaje->addWidget(Popisek(QStringLiteral("Jméno: ") + g.Uzivatel().CeleJmeno(), uzivatel));
    udaje->addWidget(Popisek(QStringLiteral("Datová větev: ") + g.Session().Application(), uzivatel));
    udaje->addStretch();

    auto* tridy = new TKRadioGroup(rozdelovac);
    tridy->setTitle(QStringLiteral("Druhy subjektů (jen ke čtení)"));
    tridy->SetItems(NazvyTrid(g));
    tridy->SetItemIndex(1);
    tridy->SetReadOnly(true);

    auto* panel = new TKPanel(rozdelovac);
    auto* obsah = new QVBoxLayout(panel);
    obsah->addWidget(Popisek(QStringLiteral("Panel s vystouplým okrajem; dvojklik na prázdné místo "
                                            "spouští editační akci panelu."),
                             panel));
    obsah->addStretch();
    sloupec->addWidget(rozdelovac, 1);

    auto* tlacitka = new TKPanel(stranka);
    tlacitka->SetLumraPanelLook(kplDialogButtons);
    auto* radek = new QHBoxLayout(tlacitka);
    radek->addStretch();
    auto* ok = new TKBitBtn(QStringLiteral("OK"), tlacitka);
    ok->SetHint(QStringLiteral("Potvrdí volbu"));
    auto* zpet = new TKBitBtn(QStringLiteral("Storno"), tlacitka);
    zpet->SetHint(QStringLiteral("Zavře okno beze změn"));
    radek->addWidget(ok);
    radek->addWidget(zpet);
    sloupec->addWidget(tlacitka);
    return stranka;
}

// ---- the status bar fed by the status action

QWidget* StrankaStavovyRadek(TGalerie& g)
{
    auto* stranka = new QWidget;
    auto* sloupec = new QVBoxLayout(stranka);
    sloupec->addWidget(Popisek(QStringLiteral("Stavový řádek hlavního okna: datum s počtem kurzorů serveru, "
                                              "nápověda prvku pod kurzorem, přihlášený uživatel a režim vkládání. "
                                              "Hodnoty mu předává stavová akce."),
                               stranka));
    sloupec->addStretch();
    auto* bar = new TKXStatusBar(stranka);
    sloupec->addWidget(bar);
    bar->SetAlone(true);
    TKActionBus::Current().Registruj(stranka);
    TKStatusAction& akce = TKStatusAction::Globalni();
    akce.SetLogName(g.Uzivatel().CeleJmeno() + QStringLiteral(", ") + g.Session().Application());
    // Server information item 19: the cursors open on the connection.
    akce.SetPocetKurzoru(g.Session().GetServerInfo(19));
    akce.SetText(QStringLiteral("Číslo dokladu, pod kterým jej uvidí odběratel"));
    akce.SetEditState(esIns);
    return stranka;
}

// ---- a data source over the branch's subjects

QWidget* StrankaZdrojDat(TGalerie& g)
{
    auto* stranka = new QWidget;
    auto* sloupec = new QVBoxLayout(stranka);
    // The system's query: the dictionary gives the columns their titles.
    auto* data = new TKWQuery(&g.Session());
    data->SetConnection(&g.Session());
    data->SetPripojitFieldy(true);
    data->SetCommandText(QStringLiteral("SELECT NAZEV_OBJCT, CISLO_OBJCT, TRIDA_OBJCT FROM TOBJCT WHERE "
                                        "TRIDA_OBJCT .= \"OBSU\" AND NOT SABLONA_OBJCT ORDER BY NAZEV_OBJCT"));
    auto* zdroj = new TKDataSource(&g.Session());
    auto* stav = Popisek(QString(), stranka);
    // The source outlives the page (the session owns it).
    zdroj->OnStateChange = [stav = QPointer<QLabel>(stav), data](TDataSource*) {
        if (stav)
            stav->setText(QStringLiteral("Zdroj dat: %1 záznamů, úpravy se nezahajují samy").arg(data->RecordCount()));
    };
    zdroj->SetDataSet(data);
    auto* model = new TDataSetModel(stranka);
    model->SetDataSource(zdroj);
    data->Open();
    auto* tabulka = new QTableView(stranka);
    tabulka->setModel(model);
    NastavVzhledSeznamu(*tabulka);
    tabulka->resizeColumnsToContents();
    tabulka->horizontalHeader()->setStretchLastSection(true);
    sloupec->addWidget(stav);
    sloupec->addWidget(tabulka, 1);
    return stranka;
}

// ---- dialogs

QString PrvniOrganizace(TGalerie& g, QString& nazev)
{
    // The anonymous organisation every branch has says nothing about the dialog.
    TKCteni cteni(&g.Session(), QStringLiteral("SELECT ID_OBJCT, NAZEV_OBJCT FROM TOBJCT WHERE TRIDA_OBJCT .= "
                                               "\"OBSUOR\" AND NOT SABLONA_OBJCT AND ID_OBJCT NOT IN "
                                               "(SELECT CAST(HODNOTA_GLINF AS INTEGER) FROM TGLINF WHERE SEKCE_GLINF = "
                                               "'LUMRAVIA' AND PROMENNA_GLINF = 'ID_NONAME_ORGAN') ORDER BY ID_OBJCT"));
    if (cteni.Data().IsEmpty())
        return {};
    nazev = cteni.Data().Fields()[1]->AsString();
    return cteni.Data().Fields()[0]->AsString();
}

void DialogZprava(TGalerie& g)
{
    QString nazev;
    const QString id = PrvniOrganizace(g, nazev);
    if (auto* dialog = dynamic_cast<TKUserDialog*>(g.Uzivatel().DejDialog()))
        dialog->DotazAnoNe(QStringLiteral("Vystavit fakturu organizaci?"), id, nazev, kve_0, 0);
}

void DialogSeznam(TGalerie& g)
{
    g.Uzivatel().DlgListChoice(NazvyTrid(g), QStringLiteral("Druh subjektu"), false,
                               QStringLiteral("Vyberte druh nového subjektu"));
}

void DialogVolba(TGalerie&)
{
    TKRadioButtonDialog dialog;
    dialog.SetTitle(QStringLiteral("Revize dat"));
    dialog.SetRadioGroupTitle(QStringLiteral("Postup"));
    dialog.SetItems({QStringLiteral("Provést nejprve revizi indexů|REV"), QStringLiteral("Pokračovat bez revize|POK")});
    dialog.SetSelectedItem(QStringLiteral("REV"));
    dialog.SetInfoText(QStringLiteral("Indexy tabulek nebyly od poslední havárie zkontrolovány.\r\n"
                                      "Revize může trvat několik minut."));
    dialog.SetBarvaInfoTextu(Qt::red);
    dialog.SetCheckCaption(QStringLiteral("Příště se neptat"));
    dialog.Execute();
}

QWidget* StrankaDialogy(TGalerie& g, const std::vector<TStrankaGalerie::TDialog>& dialogy)
{
    return StrankaDialogu(g,
                          QStringLiteral("Zprávy uživateli, volba ze seznamu a volba postupu; každé okno "
                                         "běží přes modální běh procesu."),
                          dialogy);
}

std::vector<TStrankaGalerie> Vytvor()
{
    std::vector<TStrankaGalerie> stranky{
        {QStringLiteral("panely"), QStringLiteral("Panely a tlačítka"), StrankaPanely, {}},
        {QStringLiteral("stavovy-radek"), QStringLiteral("Stavový řádek"), StrankaStavovyRadek, {}},
        {QStringLiteral("zdroj-dat"), QStringLiteral("Zdroj dat"), StrankaZdrojDat, {}},
        {QStringLiteral("modul"), QStringLiteral("Modul: strom, navigační bar, vzhled"), 
         [](TGalerie& g) { return StrankaModul(g.Session()); }, {}},
        {QStringLiteral("stromy"), QStringLiteral("Stromy nad tabulkami"), [](TGalerie& g) { return StrankaStromy(g.Session()); }, {}},
        {QStringLiteral("datumy"), QStringLiteral("Datum a čas"), StrankaDatumy, {{QStringLiteral("datum"), QStringLiteral("Výběr data…"), DialogDatum}}},
        {QStringLiteral("edity"), QStringLiteral("Edity nad dokladem"), StrankaEditu, {}},
        {QStringLiteral("akce"), QStringLiteral("Akce nad seznamem a činnosti"), [](TGalerie& g) { return StrankaAkce(g.Session(), g.Uzivatel()); }, {}},
        {QStringLiteral("kombo"), QStringLiteral("Seznamy a zaškrtávací pole"), [](TGalerie& g) { return StrankaKombo(g.Session()); }, {}},
        {QStringLiteral("kombo-obdobi"), QStringLiteral("Období, typy vazeb, uživatelé a etapy"), [](TGalerie& g) { return StrankaKomboObdobi(g.Session()); }, {}},
        {QStringLiteral("vyber-objektu"), QStringLiteral("Výběr objektu podle názvu a čísla"), StrankaVyberuObjektu, {}},
        {QStringLiteral("mrizka"), QStringLiteral("Seznam v mřížce"), [](TGalerie& g) { return StrankaMrizka(g.Session()); }, {}},
    };
    std::vector<TStrankaGalerie::TDialog> dialogy{
        {QStringLiteral("zprava"), QStringLiteral("Dotaz uživateli…"), DialogZprava},
        {QStringLiteral("seznam"), QStringLiteral("Volba ze seznamu…"), DialogSeznam},
        {QStringLiteral("volba"), QStringLiteral("Volba postupu…"), DialogVolba}};
    stranky.push_back(StrankaSeznamyII());
    stranky.push_back(StrankaTextu());
    stranky.push_back(StrankaFormatovanehoTextu());
    stranky.push_back(StrankaHtmlEditoru());
    stranky.push_back(StrankaNastroju());
    stranky.push_back(StrankaListy());
    stranky.push_back({QStringLiteral("dialogy"), QStringLiteral("Dialogy"),
                       [dialogy](TGalerie& g) { return StrankaDialogy(g, dialogy); }, dialogy});
    stranky.push_back(StrankaObjektovychDialogu());
    stranky.push_back(StrankaVolbySlozky());
    stranky.push_back(StrankaTisku());
    stranky.push_back(StrankaTiskuMrizky());
    stranky.push_back(StrankaUlozeneSestavy());
    stranky.push_back(StrankaTiskuAdres());
    stranky.push_back(StrankaTiskovehoManazeru());
    stranky.push_back(StrankaFiltru());
    for (TStrankaGalerie& filtr : StrankyStandardnichFiltru())
        stranky.push_back(std::move(filtr));
    stranky.push_back(StrankaObecnehoFiltru());
    // The summary frames of the viewers folder.
    for (TStrankaGalerie& souhrn : StrankySouhrnu())
        stranky.push_back(std::move(souhrn));
    stranky.push_back(StrankaNastrojuProhlizecu());
    stranky.push_back(StrankaBoxuProhlizece());
    stranky.push_back(StrankaBoxuVlastnosti());
    stranky.push_back(StrankaUcastnikuUdalosti());
    stranky.push_back(StrankaDiskuse());
    stranky.push_back(StrankaAdresatu());
    // The document rows' dialogs.
    stranky.push_back(StrankaRadkuDokladu());
    stranky.push_back(StrankaObsahuDokov());
    // A purchase price list's products and the insert of one.
    stranky.push_back(StrankaCenikuNak());
    // A sale price list's rules and the first price of a product in it.
    stranky.push_back(StrankaCenikuProd());
    // The accounting's pre-contations and correspondences.
    stranky.push_back(StrankaUcetnictvi());
    // An issued invoice's content, pairing, recapitulation and journal.
    stranky.push_back(StrankaStranekDokladu());
    // VAT periods, VAT numbers and an advance's rows.
    stranky.push_back(StrankaDph());
    // What the issue of a document asks before it switches.
    stranky.push_back(StrankaKontrolVystaveni());
    // The dialogs of the further activities of a document.
    stranky.push_back(StrankaCinnostiDokladu());
    // The contacts' address windows.
    stranky.push_back(StrankaKontaktu());
    // The letter, call and survey viewers.
    stranky.push_back(StrankaDopisu());
    stranky.push_back(StrankaHovoru());
    stranky.push_back(StrankaAnkety());
    // The mail settings and the POP3 mailbox view.
    stranky.push_back(StrankaPosty());
    // A mail's attachments and the mail dialogs.
    stranky.push_back(StrankaPriloh());
    // An HTML mail in the editor frame, its link dialog and the spelling check.
    stranky.push_back(StrankaHtmlPosty());
    stranky.push_back(StrankaKalendare());
    stranky.push_back(StrankaNavigatoruKalendare());
    stranky.push_back(StrankaStarsihoKalendare());
    stranky.push_back(StrankaBalonkuKalendare());
    stranky.push_back(StrankaCasoveOsy());
    stranky.push_back(StrankaSeznamuUkolu());
    stranky.push_back(StrankaChybovychDialogu());
    stranky.push_back(StrankaInicializaceServeru());
    stranky.push_back(StrankaVyvojarskychOken());
    return stranky;
}

} // namespace

const std::vector<TStrankaGalerie>& StrankyGalerie()
{
    static const std::vector<TStrankaGalerie> stranky = Vytvor();
    return stranky;
}

QWidget* StrankaDialogu(TGalerie& g, const QString& popis, const std::vector<TStrankaGalerie::TDialog>& dialogy)
{
    auto* stranka = new QWidget;
    auto* sloupec = new QVBoxLayout(stranka);
    sloupec->addWidget(Popisek(popis, stranka));
    PridejTlacitkaDialogu(g, stranka, sloupec, dialogy);
    sloupec->addStretch();
    return stranka;
}

void PridejTlacitkaDialogu(TGalerie& g, QWidget* stranka, QBoxLayout* kam,
                           const std::vector<TStrankaGalerie::TDialog>& dialogy)
{
    for (const auto& d : dialogy) {
        auto* tlacitko = new TKBitBtn(d.Titulek, stranka);
        QObject::connect(tlacitko, &QPushButton::clicked, stranka, [&g, spust = d.Spust] { spust(g); });
        kam->addWidget(tlacitko, 0, Qt::AlignLeft);
    }
}
