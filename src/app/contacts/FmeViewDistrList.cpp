/*
 * Shows and edits one object of class OBSUDL, which is either an e-mail list or a data box;
 * FDatovaSchranka decides captions, colours and which kind of address is read and written. The
 * constructor connects the query, then builds the detail page and the three mail tabs. When the
 * object changes, NactiDataPoZmeneObjektu settles that flag first and then loads members,
 * addresses and the mail tab in front. The radio groups and address edits are not bound to the
 * dataset, so DoPostDependent writes them out with the save. It catches no exception, so a failure
 * there reaches the caller.
 */
#include "app/contacts/FmeViewDistrList.h"

#include "app/contacts/FmeManyViewDListUsers.h"
#include "app/contacts/FrmDialogElAdresy.h"
#include "app/contacts/model/KClenoveDL.h"
#include "app/shell/start/DmDbZakl.h"
#include "app/viewers/lists/FmeManyViewObjct.h"
#include "nonvisual/framework/TKSQLConnection.h"
#include "nonvisual/framework/ZpracujVyjimku.h"
#include "nonvisual/model/TKDatObjekt.h"
#include "nonvisual/model/TKGlobInfo.h"
#include "nonvisual/queries/TKWQueryKontakt.h"
#include "platform/data/TField.h"
#include "platform/data/TParams.h"
#include "visual/actions/TKPopiskaOkna.h"
#include "visual/controls/KLookupCombo.h"
#include "visual/controls/TKDBEdit.h"
#include "visual/dialogs/TKRadioButtonDialog.h"

#include <QButtonGroup>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QRadioButton>
#include <QTabWidget>
#include <QToolBar>
#include <QVBoxLayout>

using namespace KClenoveDL;

namespace {

// One mail tab: its caption in UTF-8, the name of the list opened in it and the link type given to
// that list. The row's position is also the index into FZalozky and FSeznamy.
struct TSeznamPosty {
    const char* Titulek;
    const char* Jmeno;
    int TypVazby;
};
// The loops over the tabs and both member arrays use a fixed 3, so a new row here means changing
// them too. Jmeno has to keep its ten-character prefix "FmManyView", which VytvorZalozkyPosty cuts
// off: "FmManyViewKoncepty" gives the object name "TabShKoncepty".
const TSeznamPosty SeznamyPosty[] = {{"Koncepty", "FmManyViewKoncepty", 173},
                                     {"Přijaté zásilky", "FmManyViewPrijate", 5},
                                     {"Odeslané zásilky", "FmManyViewOdeslane", 4}};

// Background of the four group boxes while a data box is shown; an e-mail list goes back to the
// palette's button colour.
const QColor BarvaDatoveSchranky(248, 219, 201);

// Works on a copy of the palette, because palette() gives a const reference, and sets it back with
// just the Text role changed, the colour a line edit draws its contents with.
void NastavBarvuPisma(QWidget* prvek, const QColor& barva)
{
    QPalette paleta = prvek->palette();
    paleta.setColor(QPalette::Text, barva);
    prvek->setPalette(paleta);
}

} // namespace

TFmViewDistrList::TFmViewDistrList(QWidget* owner) : TFmView(owner, QStringLiteral("OBSUDL"), true)
{
    setObjectName(QStringLiteral("FmViewDistrList"));
    // Created without an owner and then made a child of the form, so the form deletes it.
    auto* query = new TKWQueryKontakt(nullptr);
    query->setParent(this);
    query->setObjectName(QStringLiteral("QueDistrList"));
    query->SetConnection(&TDbZakl::Current().WDbLumravia());
    query->SetKodTridy(QStringLiteral("OBSUDL"));
    SetQueObjekt(query);
    // An empty contact id asks for the own organisation's default address. Both reads share one
    // try block: if the first throws, FIdDfltOrganizace stays 0 and FDomena stays empty, and an
    // empty domain switches off the completion at "@" in eventFilter.
    try {
        FIdDfltOrganizace = VychoziAdresa(TDbZakl::Current().WDbLumravia(), QString());
        FDomena = TDbZakl::Current().GlobInfo().DomenaOrganizace.trimmed();
    } catch (std::exception& e) {
        ZpracujVyjimku(e, nullptr, QStringLiteral("Create"));
    }
    VytvorDetail();
    VytvorZalozkyPosty();
    // expandedTo takes the larger value in each direction, so a bigger window is not shrunk: 800 x
    // 500 becomes 800 x 550.
    resize(size().expandedTo(QSize(700, 550)));
}

TFmViewDistrList::~TFmViewDistrList()
{
    // The base destructors delete the tab pages later, and that can emit currentChanged. The slot
    // would then use members of this class that no longer exist, so the connection has to go
    // first.
    disconnect(FZmenaZalozky);
}

// Ties the class code to a factory, so the framework can create the viewer without knowing its
// type; the widget passed to the factory becomes the owner.
void TFmViewDistrList::Registruj()
{
    TKTridaOkna trida;
    trida.Vytvor = [](QWidget* vlastnik) -> TKForm* { return new TFmViewDistrList(vlastnik); };
    RegistrujProhlizec(QStringLiteral("OBSUDL"), QStringLiteral("TFmViewDistrList"),
                       QStringLiteral("Prohlížeč distribučního seznamu"), trida, false, 0);
}

// Each button's id is its position in volby, counted from 0, and loading and saving depend on
// these ids. For the sending right 0, 1 and 2 stand for the characters V, P and N, so reordering
// the texts would change what gets stored. The group is handed back through skupina and belongs to
// the returned box.
QGroupBox* TFmViewDistrList::VytvorVolby(const QString& titulek, QButtonGroup*& skupina, const QStringList& volby)
{
    auto* box = new QGroupBox(titulek, TabShDetail());
    auto* rozvrh = new QVBoxLayout(box);
    skupina = new QButtonGroup(box);
    for (int i = 0; i < volby.size(); ++i) {
        auto* volba = new QRadioButton(volby[i], box);
        skupina->addButton(volba, i);
        rozvrh->addWidget(volba);
    }
    return box;
}

// The TKDBEdit fields are tied to DsObjekt and follow the dataset. The radio groups, the two
// address edits and the validity combo have no such tie: the loading methods fill them, and
// QueObjektBeforePost and DoPostDependent read them back.
void TFmViewDistrList::VytvorDetail()
{
    auto* rozvrh = new QVBoxLayout(TabShDetail());
    FGrBoxNazev = new QGroupBox(TabShDetail());
    FGrBoxNazev->setObjectName(QStringLiteral("GrBoxNazev"));
    FGrBoxNazev->setAutoFillBackground(true);
    auto* nazev = new QVBoxLayout(FGrBoxNazev);
    FEdNazev = new TKDBEdit(FGrBoxNazev);
    FEdNazev->setObjectName(QStringLiteral("DBEditNazev"));
    FEdNazev->SetDataSource(DsObjekt());
    FEdNazev->SetDataField(QStringLiteral("NAZEV_OBJCT"));
    auto* rozsireni = new TKDBEdit(FGrBoxNazev);
    rozsireni->setObjectName(QStringLiteral("DBEditNazevExt"));
    rozsireni->SetDataSource(DsObjekt());
    rozsireni->SetDataField(QStringLiteral("NAZEV_EXT_OBJCT"));
    nazev->addWidget(FEdNazev);
    nazev->addWidget(rozsireni);
    auto* platnost = new QFormLayout;
    auto* zanik = new TKDBEdit(FGrBoxNazev);
    zanik->setObjectName(QStringLiteral("DBEditPouzitelnyDo"));
    zanik->SetDataSource(DsObjekt());
    zanik->SetDataField(QStringLiteral("DAT_ZANIK_OBJCT"));
    platnost->addRow(QStringLiteral(" Použitelný do data "), zanik);
    nazev->addLayout(platnost);
    rozvrh->addWidget(FGrBoxNazev);

    auto* panel = new QHBoxLayout;
    FGrBoxAvizo = VytvorVolby(QStringLiteral("Příjem zásilek avizovat"), FRgAvizo,
                              {QStringLiteral("Všem členům seznamu"), QStringLiteral("Pouze delegátům")});
    FGrBoxOdesilani = VytvorVolby(QStringLiteral("Odesílání zásilek povoleno"), FRgOdesilani,
                                  {QStringLiteral("Všem členům"), QStringLiteral("Pouze některým členům"),
                                   QStringLiteral("Nikomu")});
    FGrBoxAdresy = new QGroupBox(TabShDetail());
    FGrBoxAdresy->setObjectName(QStringLiteral("KGrBoxMailAdresy"));
    auto* adresy = new QFormLayout(FGrBoxAdresy);
    FEdEladr1 = new QLineEdit(FGrBoxAdresy);
    FEdEladr1->setObjectName(QStringLiteral("EdEladr1"));
    FEdEladr2 = new QLineEdit(FGrBoxAdresy);
    FEdEladr2->setObjectName(QStringLiteral("EdEladr2"));
    FLblEladr1 = new QLabel(FGrBoxAdresy);
    FLblEladr2 = new QLabel(QStringLiteral("E-mail"), FGrBoxAdresy);
    FCbPlatnost = new TKLookupCombo(FGrBoxAdresy);
    FCbPlatnost->setObjectName(QStringLiteral("CbPlatnost"));
    FCbPlatnost->NaplnObdobi();
    FLblPlatnost = new QLabel(FGrBoxAdresy);
    adresy->addRow(FLblEladr1, FEdEladr1);
    adresy->addRow(FLblEladr2, FEdEladr2);
    adresy->addRow(FLblPlatnost, FCbPlatnost);
    // The edits are filtered for a typed "@"; the box and the labels below are filtered for a
    // double click that opens the address dialog.
    for (QLineEdit* edit : {FEdEladr1, FEdEladr2})
        edit->installEventFilter(this);
    for (QWidget* prvek : {static_cast<QWidget*>(FGrBoxAdresy), static_cast<QWidget*>(FLblEladr1),
                           static_cast<QWidget*>(FLblEladr2)})
        prvek->installEventFilter(this);
    // Both address edits must exist by now, as the menu connects to their context menu requests.
    VytvorPopMnElAdr();
    for (QGroupBox* box : {FGrBoxAvizo, FGrBoxOdesilani, FGrBoxAdresy}) {
        // Without this the box would not paint the Window colour that NastavPopisky sets.
        box->setAutoFillBackground(true);
        panel->addWidget(box);
    }
    rozvrh->addLayout(panel);

    auto* titulek = new QLabel(QStringLiteral("Uživatelé - členové seznamu"), TabShDetail());
    QFont pismo = titulek->font();
    pismo.setBold(true);
    titulek->setFont(pismo);
    titulek->setAlignment(Qt::AlignCenter);
    rozvrh->addWidget(titulek);
    auto* panelUsers = new QWidget(TabShDetail());
    panelUsers->setObjectName(QStringLiteral("PanelUsers"));
    auto* uzivatele = new QVBoxLayout(panelUsers);
    uzivatele->setContentsMargins(0, 0, 0, 0);
    FClenove = new TFmManyViewDListUsers(panelUsers, TDbZakl::Current().WDbLumravia());
    uzivatele->addWidget(FClenove);
    // The members are the one item with a stretch factor, so spare height goes to them.
    rozvrh->addWidget(panelUsers, 1);
    SetPrvniEdit(FEdNazev);
    // Comes last because it touches all four boxes, the labels and the edits. FDatovaSchranka is
    // still false here, so the page starts out as an e-mail list.
    NastavPopisky();
}

void TFmViewDistrList::VytvorZalozkyPosty()
{
    for (int i = 0; i < 3; ++i) {
        FZalozky[i] = new QWidget(PgCtrViewObjct());
        FZalozky[i]->setObjectName(QStringLiteral("TabSh") + QLatin1String(SeznamyPosty[i].Jmeno).mid(10));
        auto* rozvrh = new QVBoxLayout(FZalozky[i]);
        rozvrh->setContentsMargins(0, 0, 0, 0);
        PgCtrViewObjct()->addTab(FZalozky[i], QString::fromUtf8(SeznamyPosty[i].Titulek));
    }
    // Connected after the pages are added, so that building them cannot start loading a list. The
    // handle is kept for the destructor.
    FZmenaZalozky = connect(PgCtrViewObjct(), &QTabWidget::currentChanged, this, [this] { ObnovZalozkuPosty(); });
}

// Handles just the page in front and does nothing when that is not a mail page. A list is created
// on the first visit to its tab; lists on hidden tabs keep their earlier master until their tab is
// shown again.
void TFmViewDistrList::ObnovZalozkuPosty()
{
    for (int i = 0; i < 3; ++i) {
        if (PgCtrViewObjct()->currentWidget() != FZalozky[i])
            continue;
        try {
            if (!FSeznamy[i])
                FSeznamy[i] = TFmManyViewObjct::NaZalozce(
                    FZalozky[i], QLatin1String(SeznamyPosty[i].Jmeno),
                    [i](TFmManyViewObjct& seznam) {
                        seznam.SetKodTridyAktual(QStringLiteral("OBKOEM"));
                        seznam.SetTypVazby(SeznamyPosty[i].TypVazby);
                        seznam.SetTypVazbyMenitelny(false);
                        seznam.SetPovolitNovePropojeni(false);
                        seznam.SetPovolitOdstraneniPropojeni(false);
                        // New objects can be started from the first tab alone, the one with
                        // drafts.
                        seznam.SetPovolitNovy(i == 0);
                        seznam.KXToolBarComba()->hide();
                    },
                    GetFormProperty());
            // A new list has no mail yet: the list waits for the save.
            const bool novy = QueObjekt() && QueObjekt()->State() == TDataSetState::dsInsert;
            FSeznamy[i]->SetMasterPokudJiny(novy ? nullptr : GetAktObj());
        } catch (std::exception& e) {
            ZpracujVyjimku(e, nullptr, QStringLiteral("TabShRefreshObsahu"));
        }
    }
}

// Gives an empty string when there is no query, when it is closed, or when the field is missing or
// null. A non-empty id does not prove that the list is stored, so the loading methods also test
// for dsInsert.
QString TFmViewDistrList::IdSeznamu() const
{
    const TField* id = QueObjekt() && QueObjekt()->Active() ? QueObjekt()->FindField(QStringLiteral("ID_OBJCT")) : nullptr;
    return id && !id->IsNull() ? id->AsString() : QString();
}

// Depends on FDatovaSchranka and reads no data, so it can be called repeatedly once the detail
// page exists. It has to run after the flag changes, or the captions, the second address row and
// the colours would still describe the other kind of list.
void TFmViewDistrList::NastavPopisky()
{
    FGrBoxNazev->setTitle(FDatovaSchranka ? QStringLiteral(" Název datové schránky ")
                                          : QStringLiteral(" Název distribučního seznamu "));
    FGrBoxAdresy->setTitle(FDatovaSchranka ? QStringLiteral("Identifikace") : QStringLiteral("E-mailové adresy"));
    FLblEladr1->setText(FDatovaSchranka ? QStringLiteral("ID schr.") : QStringLiteral("E-mail"));
    FLblPlatnost->setText(FDatovaSchranka ? QStringLiteral("Platnost zprávy") : QStringLiteral("Platnost e-mailu"));
    // The menu works with the ids in FIdEladr, which stay 0 for a data box, so there would be no
    // candidate to offer. The second edit needs no such switch, as it is hidden then.
    FEdEladr1->setContextMenuPolicy(FDatovaSchranka ? Qt::NoContextMenu : Qt::CustomContextMenu);
    FLblEladr2->setVisible(!FDatovaSchranka);
    FEdEladr2->setVisible(!FDatovaSchranka);
    const QColor barva = FDatovaSchranka ? BarvaDatoveSchranky : palette().color(QPalette::Button);
    for (QGroupBox* box : {FGrBoxNazev, FGrBoxAvizo, FGrBoxOdesilani, FGrBoxAdresy}) {
        QPalette paleta = box->palette();
        paleta.setColor(QPalette::Window, barva);
        box->setPalette(paleta);
    }
}

void TFmViewDistrList::NactiDataPoZmeneObjektu()
{
    TFmView::NactiDataPoZmeneObjektu();
    TKSQLConnection& session = TDbZakl::Current().WDbLumravia();
    const QString id = IdSeznamu();
    const bool vklada = QueObjekt() && QueObjekt()->State() == TDataSetState::dsInsert;
    TInfoSeznamu info;
    try {
        if (!id.isEmpty() && !vklada)
            info = NactiInfo(session, id);
    } catch (std::exception& e) {
        ZpracujVyjimku(e, nullptr, QStringLiteral("NactiDataPoZmeneObjektu"));
    }
    // During an insert nothing is stored to read, so the flag and the radio buttons keep what
    // QueObjektNewRecord chose. Overwriting them from the default info would lose the user's
    // choice of kind.
    if (!vklada)
        FDatovaSchranka = info.DatovaSchranka;
    if (!vklada) {
        FRgAvizo->button(info.AvizoVsem ? 0 : 1)->setChecked(true);
        // V selects button 0, P button 1 and any other character button 2, "Nikomu".
        // DoPostDependent maps the ids back the same way.
        FRgOdesilani->button(info.OdesilatSmi == u'V' ? 0 : info.OdesilatSmi == u'P' ? 1 : 2)->setChecked(true);
    }
    // The flag must be final before this point, because NactiElAdresy reads an address of type D
    // or of type E according to it.
    FClenove->SetDatovaSchranka(FDatovaSchranka);
    NactiElAdresy();
    if (!id.isEmpty() && !vklada) {
        // Stays false when the rights check throws, so a failed check does not give the right to
        // remove members.
        bool smiOdstranit = false;
        try {
            smiOdstranit = session.PravoObjctUziv(id, TKSQLConnection::PristupZapis, QString());
        } catch (std::exception& e) {
            ZpracujVyjimku(e, nullptr, QStringLiteral("NactiDataPoZmeneObjektu"));
        }
        FClenove->NactiDistrListInfo(id, smiOdstranit);
        // The request that opened the viewer may name a member to select. This has to wait until
        // the members have been loaded just above.
        if (const TKZadostOprohlizec* zadost = Zadost(); zadost && zadost->MaParams())
            if (const TParam* hledany = const_cast<TKZadostOprohlizec*>(zadost)->DejParams()->FindParam(
                    QStringLiteral("SeekIdUziva")))
                FClenove->VyberUzivatele(hledany->AsString());
    } else {
        FClenove->NactiDistrListInfo(QString(), false);
    }
    NastavPopisky();
    ObnovZalozkuPosty();
}

// Resets texts and ids before reading, so an insert or an empty id shows blank edits instead of
// the previous list's addresses. For a data box just the first text is filled, and the ids stay 0.
void TFmViewDistrList::NactiElAdresy()
{
    const QString id = IdSeznamu();
    FIdEladr[0] = FIdEladr[1] = 0;
    FIdDfltSeznamu = 0;
    FEdEladr1->clear();
    FEdEladr2->clear();
    const bool vklada = QueObjekt() && QueObjekt()->State() == TDataSetState::dsInsert;
    if (!id.isEmpty() && !vklada) {
        try {
            TKSQLConnection& session = TDbZakl::Current().WDbLumravia();
            if (FDatovaSchranka) {
                const TAdresa schranka = NactiAdresu(session, id, u'D', 1);
                FEdEladr1->setText(schranka.Text);
            } else {
                FIdDfltSeznamu = VychoziAdresa(session, id);
                // Address order counts from 1 and the array from 0: order 2 goes to FIdEladr[1]
                // and the second edit.
                for (int poradi = 1; poradi <= 2; ++poradi) {
                    const TAdresa adresa = NactiAdresu(session, id, u'E', poradi);
                    FIdEladr[poradi - 1] = adresa.Id;
                    EdEladr(poradi)->setText(adresa.Text);
                }
            }
        } catch (std::exception& e) {
            ZpracujVyjimku(e, nullptr, QStringLiteral("NactiElAdresy"));
        }
    }
    // A long address shows from its beginning.
    for (QLineEdit* edit : {FEdEladr1, FEdEladr2}) {
        edit->setCursorPosition(0);
        edit->setModified(false);
    }
    // Compares the ids just loaded with both defaults, so it must follow the reading.
    NastavBarvyEditu();
    const TField* platnost = QueObjekt() && QueObjekt()->Active()
                                 ? QueObjekt()->FindField(QStringLiteral("PLATNOST_MAILU_SUBJC"))
                                 : nullptr;
    // A null field becomes an empty value in the combo, and QueObjektBeforePost turns an empty
    // value back into null.
    FCbPlatnost->SetHodnota(platnost && !platnost->IsNull() ? platnost->AsString() : QString());
}

void TFmViewDistrList::VytvorPopMnElAdr()
{
    FActDialogElAdr = new QAction(QStringLiteral("Dialog Elektronické adresy"), this);
    FActDialogElAdr->setObjectName(QStringLiteral("ActDialogElAdr"));
    connect(FActDialogElAdr, &QAction::triggered, this, [this] { ActDialogElAdrExecute(); });
    FPopMnElAdr = new QMenu(this);
    FPopMnElAdr->setObjectName(QStringLiteral("PopMnElAdr"));
    FItMnEladrDefaultDS = FPopMnElAdr->addAction(QStringLiteral("Výchozí el.adresa tohoto distr.seznamu"));
    FPopMnElAdr->addAction(FActDialogElAdr);
    FPopMnElAdr->addSeparator();
    FItMnEladrDefaultOrgan = FPopMnElAdr->addAction(QStringLiteral("Výchozí el.adresa vlastní organizace"));
    // Qt flips the mark of a checkable action before it emits triggered, so PrepniVychozi asks the
    // database for the current default instead of trusting the mark.
    for (QAction* polozka : {FItMnEladrDefaultDS, FItMnEladrDefaultOrgan})
        polozka->setCheckable(true);
    // The list's id is taken at the click, because the form may have moved to another object since
    // the menu was built. The empty string in the next connection stands for the own organisation.
    connect(FItMnEladrDefaultDS, &QAction::triggered, this, [this] { PrepniVychozi(IdSeznamu()); });
    connect(FItMnEladrDefaultOrgan, &QAction::triggered, this, [this] { PrepniVychozi(QString()); });
    for (QLineEdit* edit : {FEdEladr1, FEdEladr2}) {
        edit->setContextMenuPolicy(Qt::CustomContextMenu);
        // Both edits share one menu, so the clicked edit has to be noted and the items prepared
        // before the menu pops up.
        connect(edit, &QWidget::customContextMenuRequested, this, [this, edit](const QPoint& misto) {
            PopMnElAdrPopup(edit);
            FPopMnElAdr->popup(edit->mapToGlobal(misto));
        });
    }
}

// FEdKandidat is the edit whose menu was opened last. With FIdEladr holding 12 and 34 and the menu
// opened on the second edit, the result is 34; if that edit is empty, it is 0.
qint64 TFmViewDistrList::IdKandidata() const
{
    if (!FEdKandidat || FEdKandidat->text().isEmpty())
        return 0;
    return FIdEladr[FEdKandidat == FEdEladr1 ? 0 : 1];
}

// Reads both defaults again, since they may have changed after the addresses were loaded. With
// candidate 12, list default 12 and organisation default 30, the first item is checked and
// disabled, while the second is unchecked and can be chosen. A null edit leaves both unchecked and
// disabled.
void TFmViewDistrList::PopMnElAdrPopup(QLineEdit* edit)
{
    FEdKandidat = edit;
    try {
        TKSQLConnection& session = TDbZakl::Current().WDbLumravia();
        FIdDfltOrganizace = VychoziAdresa(session, QString());
        if (const QString id = IdSeznamu(); !id.isEmpty())
            FIdDfltSeznamu = VychoziAdresa(session, id);
    } catch (std::exception& e) {
        ZpracujVyjimku(e, nullptr, QStringLiteral("PopMnElAdrPopup"));
    }
    const bool kandidat = edit && !edit->text().isEmpty();
    const qint64 id = IdKandidata();
    const std::pair<QAction*, qint64> polozky[] = {{FItMnEladrDefaultDS, FIdDfltSeznamu},
                                                   {FItMnEladrDefaultOrgan, FIdDfltOrganizace}};
    for (const auto& [polozka, vychozi] : polozky) {
        // setChecked does not emit triggered, so preparing the menu does not run PrepniVychozi.
        // The next line reads the mark set here, so the order matters.
        polozka->setChecked(kandidat && id != 0 && id == vychozi);
        polozka->setEnabled(kandidat && id != 0 && !polozka->isChecked());
    }
}

// An empty idKontaktu means the own organisation, otherwise it is the list's id. Passing 0 to
// NastavVychoziAdresu cancels the fixed default.
void TFmViewDistrList::PrepniVychozi(const QString& idKontaktu)
{
    const qint64 id = IdKandidata();
    if (id == 0)
        return;
    try {
        TKSQLConnection& session = TDbZakl::Current().WDbLumravia();
        const bool jeVychozi = VychoziAdresa(session, idKontaktu) == id;
        NastavVychoziAdresu(session, idKontaktu, jeVychozi ? 0 : id);
        // NactiElAdresy rereads the list's default but not the organisation's, so without this
        // line the reload would colour the edits by the old value.
        FIdDfltOrganizace = VychoziAdresa(session, QString());
    } catch (std::exception& e) {
        ZpracujVyjimku(e, nullptr, QStringLiteral("ItMnEladrDefaultClick"));
    }
    NactiDataPoZmeneObjektu();
}

void TFmViewDistrList::ActDialogElAdrExecute()
{
    if (!GetAktObj() || IdSeznamu().isEmpty())
        return;
    TFormDialogElAdresy dialog(this, TDbZakl::Current().WDbLumravia());
    // The dialog is limited to type E, the type under which the two addresses of an e-mail list
    // are stored.
    dialog.SetTypyAdres(QStringLiteral("E"));
    dialog.SetKontakt(GetAktObj());
    if (dialog.Zobraz())
        NactiElAdresy();
}

// An id of 0 means no row, and a default can be 0 as well, so without the test an empty slot would
// count as the default. With ids 12 and 34, organisation default 34 and list default 12, the first
// edit is blue and the second magenta; if both defaults were 12, the first would be magenta.
void TFmViewDistrList::NastavBarvyEditu()
{
    for (int i = 0; i < 2; ++i) {
        const qint64 id = FIdEladr[i];
        const QColor barva = id != 0 && id == FIdDfltOrganizace ? QColor(Qt::magenta)
                             : id != 0 && id == FIdDfltSeznamu  ? QColor(Qt::blue)
                                                                : palette().color(QPalette::WindowText);
        NastavBarvuPisma(EdEladr(i + 1), barva);
    }
}

void TFmViewDistrList::QueObjektNewRecord(TDataSet* dataSet)
{
    TFmView::QueObjektNewRecord(dataSet);
    if (TField* misto = QueObjekt()->FindField(QStringLiteral("MISTO_1_SUBJC")))
        misto->SetAsString(QStringLiteral("X"));
    TKRadioButtonDialog volba;
    volba.SetTitle(QStringLiteral("Druh distribučního seznamu"));
    volba.SetInfoText(QStringLiteral("Tento nově vytvářený distribuční seznam\r\nbude představovat"));
    // The part after the bar is the value that SelectedItem returns, and the part before it is the
    // text on the button.
    volba.SetItems({QStringLiteral("Běžný \"eMailový\" distribuční seznam|B"),
                    QStringLiteral("Datovou schránku systému ISDS|D")});
    volba.SetSelectedItem(QStringLiteral("B"));
    volba.SetPovinnyVyber(true);
    volba.Execute();
    // Must be set before the calls below, which all depend on the kind of list. A value other than
    // "D" gives an e-mail list.
    FDatovaSchranka = volba.SelectedItem() == QLatin1String("D");
    // A new list starts with notices to all members and sending allowed to nobody.
    // NactiDataPoZmeneObjektu leaves these buttons alone during an insert, so they have to be set
    // here.
    FRgAvizo->button(0)->setChecked(true);
    FRgOdesilani->button(2)->setChecked(true);
    FClenove->SetDatovaSchranka(FDatovaSchranka);
    NactiElAdresy();
    NastavPopisky();
}

void TFmViewDistrList::QueObjektBeforePost(TDataSet* dataSet)
{
    // Noted before the post so that DoPostDependent can tell a new list from an edited one without
    // relying on the dataset's state at that time.
    FUkladaNovy = QueObjekt()->State() == TDataSetState::dsInsert;
    if (TField* platnost = QueObjekt()->FindField(QStringLiteral("PLATNOST_MAILU_SUBJC"))) {
        // No choice is stored as null, not as the number 0.
        if (FCbPlatnost->Hodnota().isEmpty())
            platnost->Clear();
        else
            platnost->SetAsInteger(FCbPlatnost->HodnotaAsInt());
    }
    TFmView::QueObjektBeforePost(dataSet);
}

void TFmViewDistrList::DoPostDependent(TDataSet* dataSet)
{
    TFmView::DoPostDependent(dataSet);
    const QString id = IdSeznamu();
    if (id.isEmpty())
        return;
    TKSQLConnection& session = TDbZakl::Current().WDbLumravia();
    TInfoSeznamu info;
    // checkedId returns -1 when no button is checked. That counts as notices to all here and as N,
    // nobody, in the next line.
    info.AvizoVsem = FRgAvizo->checkedId() != 1;
    info.OdesilatSmi = FRgOdesilani->checkedId() == 0 ? u'V' : FRgOdesilani->checkedId() == 1 ? u'P' : u'N';
    info.DatovaSchranka = FDatovaSchranka;
    // In the list's own transaction: a failure leaves the list unsaved.
    UlozInfo(session, id, info);
    // A data box saves one address of type D, an e-mail list both of type E. The system user is
    // added on the first save alone, so a later save does not put back a member who was removed.
    if (FDatovaSchranka) {
        UlozAdresu(session, id, u'D', 1, FEdEladr1->text().trimmed());
        // The mail programs read and send a data box's messages as the system user.
        if (FUkladaNovy && MaUzivateleSystemu(session))
            PridejClena(session, id, QLatin1String(IdUzivateleSystemu));
    } else {
        UlozAdresu(session, id, u'E', 1, FEdEladr1->text().trimmed());
        UlozAdresu(session, id, u'E', 2, FEdEladr2->text().trimmed());
    }
    // Reached when the saves above did not throw; QueObjektBeforePost sets the flag afresh for the
    // next post.
    FUkladaNovy = false;
}

void TFmViewDistrList::RefrEnabEdit()
{
    TFmView::RefrEnabEdit();
    const bool edituje = QueObjekt() && (QueObjekt()->State() == TDataSetState::dsEdit
                                         || QueObjekt()->State() == TDataSetState::dsInsert);
    for (QGroupBox* box : {FGrBoxAvizo, FGrBoxOdesilani})
        box->setEnabled(edituje);
    // Read-only instead of disabled, so an address can still be selected and copied and its
    // default-address menu opened while browsing.
    for (QLineEdit* edit : {FEdEladr1, FEdEladr2})
        edit->setReadOnly(!edituje);
    FCbPlatnost->setEnabled(edituje);
    // The dialog is offered while browsing alone, because NactiElAdresy runs after it and would
    // overwrite addresses typed but not yet saved.
    FActDialogElAdr->setEnabled(QueObjekt() && QueObjekt()->State() == TDataSetState::dsBrowse);
}

bool TFmViewDistrList::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::MouseButtonDblClick
        && (watched == FGrBoxAdresy || watched == FLblEladr1 || watched == FLblEladr2)) {
        if (FActDialogElAdr->isEnabled())
            FActDialogElAdr->trigger();
        // The double click is consumed even when the dialog is disabled.
        return true;
    }
    auto* edit = qobject_cast<QLineEdit*>(watched);
    if (edit && event->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(event)->text() == QLatin1String("@")
        && !edit->isReadOnly() && !FDatovaSchranka && !FDomena.isEmpty()) {
        // Without a completion the key goes on to the base class and is typed as usual. With one,
        // the text is set here and true is returned, so the "@" is not typed a second time.
        if (const auto doplneni = DoplnDomenu(edit->text(), edit->cursorPosition(), FDomena)) {
            edit->setText(doplneni->Text);
            // Selects the added domain up to the end, so that further typing replaces it. With a
            // text of 12 characters and ZacatekDomeny 4, the 8 characters from position 4 are
            // selected.
            edit->setSelection(doplneni->ZacatekDomeny, static_cast<int>(doplneni->Text.size()) - doplneni->ZacatekDomeny);
            // setText clears the modified flag, so it is set again to mark the completion as the
            // user's edit.
            edit->setModified(true);
            return true;
        }
    }
    return TFmView::eventFilter(watched, event);
}

void TFmViewDistrList::DoClose(TCloseAction& action)
{
    // Entries are null for tabs that were not visited. The others save their settings under the
    // same form property they were created with, and then let go of the master object.
    for (TFmManyViewObjct* seznam : FSeznamy)
        if (seznam) {
            seznam->UlozIni(GetFormProperty());
            seznam->SetMasterObjekt(nullptr);
        }
    TFmView::DoClose(action);
}
