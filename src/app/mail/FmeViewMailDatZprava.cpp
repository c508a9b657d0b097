/*
 * Adapts the general mail viewer to data-box messages by replacing its body, copy rows and
 * attachment list with message attributes, delivery data and a list bound to the message object.
 * FZprava is the shared centre: GetDatovaZprava reloads it when the record's ID changes,
 * NactiAtributyZpravy copies its dmDm part into the controls and UlozAtributyZpravy copies the
 * controls back. The message receives that copy-back as its PredZapisem hook, and saving goes from
 * QueObjektBeforePost into VlozHlavickuDoDatabaze. NactiDataPoZmeneObjektu runs the whole refresh
 * and ends with RefrEnabEdit, which decides what is editable from the edit mode, the draft state
 * and the source of the message.
 */
#include "app/mail/FmeViewMailDatZprava.h"

#include "app/mail/KCinnostiDatZpravy.h"
#include "app/mail/KDBPrilohy.h"
#include "app/mail/KPravidlaDatZpravy.h"
#include "app/mail/model/KDotazyProhlizeceZasilky.h"
#include "app/shell/start/DmDbZakl.h"
#include "nonvisual/datasets/TKDBDatovaZprava.h"
#include "nonvisual/datasets/TKWQueryMail.h"
#include "nonvisual/framework/ExceptLumravia.h"
#include "nonvisual/framework/TKSQLConnection.h"
#include "nonvisual/framework/ZpracujVyjimku.h"
#include "nonvisual/mail/KIsdsTypy.h"
#include "nonvisual/model/TKDatObjekt.h"
#include "nonvisual/model/TKDatovySlovnik.h"
#include "nonvisual/model/TKGlobInfo.h"
#include "nonvisual/model/TKSezUzivAdres.h"
#include "nonvisual/model/TKUserLumra.h"
#include "platform/CodePage.h"
#include "platform/Exception.h"
#include "visual/actions/TKPopiskaOkna.h"
#include "visual/actions/TKActCinnost.h"
#include "visual/actions/TKSubMnCinnosti.h"
#include "visual/controls/KCheckBox.h"
#include "visual/controls/KPanely.h"
#include "visual/controls/TKDBEdit.h"
#include "visual/controls/TKEditElAdr.h"
#include "visual/dialogs/TMemoTiskDialog.h"

#include <QComboBox>
#include <QDateTimeEdit>
#include <QFile>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QIntValidator>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QSaveFile>
#include <QSplitter>
#include <QTabWidget>
#include <QToolBar>
#include <QVBoxLayout>

namespace {

// What may not change looks so, as the data-aware edits do.
const QString StylNeupravitelnych = QStringLiteral("QLineEdit:read-only { background: palette(window); }");

// The colour of a data-box sender in the combo (0x00BBGGRR 0xC9DBF8).
const QColor BarvaSchranky(0xF8, 0xDB, 0xC9);

// A maxDelka of 0 keeps Qt's own length limit. With a positive limit, setText also cuts longer
// text, so a value loaded into the field and read back by UlozAtributyZpravy has at most that many
// characters.
QLineEdit* EditAtributu(QWidget* rodic, const char* jmeno, int maxDelka = 0)
{
    auto* edit = new QLineEdit(rodic);
    edit->setObjectName(QLatin1String(jmeno));
    if (maxDelka > 0)
        edit->setMaxLength(maxDelka);
    return edit;
}

TKCheckBox* ZaskrtavatkoDZ(const QString& text, QWidget* rodic, const char* jmeno)
{
    auto* box = new TKCheckBox(text, rodic);
    box->setObjectName(QLatin1String(jmeno));
    return box;
}

// Compares titles without the mnemonic mark, so "&Objekt" matches "Objekt". text() returns a copy,
// so the menu itself keeps its mark. The result is null when no title matches or the matching
// action has no submenu, and callers must test it.
QMenu* MenuHlavni(QMenuBar* lista, const QString& nazev)
{
    for (QAction* polozka : lista->actions())
        if (polozka->text().remove(u'&') == nazev)
            return polozka->menu();
    return nullptr;
}

} // namespace

// The order matters: the base constructor supplies FQueMail and the detail page, FZprava must
// exist before VytvorPrilohy hands its pointer to the attachment list, and VytvorAtributy must
// fill splitter position 0 before the attachments take position 1.
TFmViewMailDatZprava::TFmViewMailDatZprava(QWidget* owner) : TFmViewMail(owner)
{
    setObjectName(QStringLiteral("FmViewMailDatZprava"));
    FZprava = std::make_unique<TKDBDatovaZprava>(&TDbZakl::Current().WDbLumravia());
    FZprava->SetQueMail(FQueMail);
    // The hook lets the message pull the current contents of the form into dmDm by itself, so its
    // code needs no knowledge of the controls.
    FZprava->PredZapisem = [this] { UlozAtributyZpravy(); };
    UpravHlavicku();
    // Both builders below cast this to QSplitter and insert into it, so the base form must keep
    // the splitter under this object name.
    auto* delic = TabShDetail()->findChild<QSplitter*>(QStringLiteral("SplitterPrilohy"));
    // The mail body and the base attachment list stay alive, merely hidden, because inherited code
    // may still hold pointers to them.
    FTeloHost->hide();
    FPrilohy->hide();
    VytvorAtributy(delic);
    VytvorPrilohy(delic);
    UpravMoznostiAMenu();
    NaplnSchrankyOdesilatele();
    SetPrvniEdit(FEditSubject);
}

// FZprava is a member and is destroyed before the QWidget base deletes its children. Detaching it
// here keeps the attachment list from holding a dangling pointer during its own destruction.
TFmViewMailDatZprava::~TFmViewMailDatZprava()
{
    FPrilohyDZ->SetDatovaZprava(nullptr);
}

// Ties the viewer to the OBKOEM object type with a factory for the window and a check that judges
// each request, then registers the send and reply activities. The instances created here are
// separate from those UpravMoznostiAMenu creates for each window.
void TFmViewMailDatZprava::Registruj()
{
    TKTridaOkna trida;
    trida.Vytvor = [](QWidget* vlastnik) -> TKForm* { return new TFmViewMailDatZprava(vlastnik); };
    trida.ZpracujZadost = &TFmViewMailDatZprava::ZpracujZadostDatZpravy;
    RegistrujProhlizec(QStringLiteral("OBKOEM"), QStringLiteral("TFmViewMailDatZprava"),
                       QStringLiteral("Prohlížeč datové zprávy"), trida, false, 0);
    RegistrujCinnostAgendy(new TKActCinnostSendDatZpr());
    RegistrujCinnostAgendy(new TKActCinnostReDatZprava());
}

// A refusal by the general check is final. After that, a request for an existing object passes
// only if its flags carry FlagDatovaZprava; ordinary mail gets a warning and false.
bool TFmViewMailDatZprava::ZpracujZadostDatZpravy(TKBaseZadostOprohlizec& zadost)
{
    if (!TFmView::ZpracujZadost(zadost))
        return false;
    // A request without an object or ID has no stored flags to test, so it is accepted before the
    // database is asked.
    const TKDatObjekt* objekt = zadost.Objekt();
    if (!objekt || objekt->Id().isEmpty())
        return true;
    if (FlagsZasilky(TDbZakl::Current().WDbLumravia(), zadost) & FlagDatovaZprava)
        return true;
    TDbZakl::Current().ZpravaVarovani(
        QStringLiteral("Pokus o zobrazení běžné zásilky v prohlížeči datové zprávy - to nelze."), objekt->Id(),
        objekt->Nazev());
    return false;
}

// The same flag test as for requests, applied to a record already loaded. NactiDataPoZmeneObjektu
// uses it to catch ordinary mail that reaches an open window.
bool TFmViewMailDatZprava::JeZasilkaProhlizece(qint32 flags) const
{
    return flags & FlagDatovaZprava;
}

QString TFmViewMailDatZprava::VarovaniCiziZasilky() const
{
    return QStringLiteral("Pokus o zobrazení běžné zásilky v prohlížeči datové zprávy - to nelze.\r\n"
                          "Zavřete prosím tento prohlížeč a otevřete zásilku přímo.");
}

// ---- the form

void TFmViewMailDatZprava::UpravHlavicku()
{
    // One addressee and no copies: the copy rows give their place to the
    // delivery options.
    for (QWidget* w : std::initializer_list<QWidget*>{FLbCopy, FBtnAdrCopy, FEditCopy, FLbSlepa, FBtnSlepa, FEditSlepa,
                                                      FBtnAdresati})
        w->hide();
    // The cast relies on the base form laying the header out in a grid. The new rows go to grid
    // rows 0 and 1, starting at column 2 and spanning two columns.
    auto* mrizka = static_cast<QGridLayout*>(FPanelHlavicka->layout());
    FChPublishOwnID = ZaskrtavatkoDZ(QStringLiteral("Obsažena identifikace odesílatele"), FPanelHlavicka,
                                     "KChBPublishOwnID");
    FChPersonalDelivery = ZaskrtavatkoDZ(QStringLiteral("Do vl. rukou"), FPanelHlavicka, "KChBPersonalDelivery");
    auto* radek1 = new QHBoxLayout;
    radek1->addWidget(FChPublishOwnID);
    radek1->addWidget(FChPersonalDelivery);
    radek1->addStretch(1);
    mrizka->addLayout(radek1, 0, 2, 1, 2);
    FChAllowSubstDelivery = ZaskrtavatkoDZ(QStringLiteral("Povolit dor. fikcí"), FPanelHlavicka,
                                           "KChBAllowSubstDelivery");
    FLblToHands = new QLabel(QStringLiteral("K rukám:"), FPanelHlavicka);
    FLblToHands->setObjectName(QStringLiteral("KLblToHands"));
    FEdtToHands = EditAtributu(FPanelHlavicka, "KEdtToHands", 50);
    FEdtToHands->setStyleSheet(StylNeupravitelnych);
    auto* radek2 = new QHBoxLayout;
    radek2->addWidget(FChAllowSubstDelivery);
    radek2->addWidget(FLblToHands);
    radek2->addWidget(FEdtToHands, 1);
    mrizka->addLayout(radek2, 1, 2, 1, 2);
    FLbKomu->show();
    FEditOrig->SetDruhKopieZasilky(k_dkOrig);
    // Drops every connection of this signal to this form. KLoCoOdesilatelDZChange calls the base
    // handler itself, so leaving the old connection would run that handler twice for one choice.
    disconnect(FLoCoOdesilatel, qOverload<int>(&QComboBox::activated), this, nullptr);
    connect(FLoCoOdesilatel, qOverload<int>(&QComboBox::activated), this, &TFmViewMailDatZprava::KLoCoOdesilatelDZChange);
}

// Builds the fixed-height attribute panel above the attachments. The fields are only created here;
// NactiAtributyZpravy fills them and RefrEnabEdit locks them. The parent must be the splitter, as
// the last line casts it.
void TFmViewMailDatZprava::VytvorAtributy(QWidget* rodic)
{
    auto* panel = new TKPanel(rodic);
    panel->setObjectName(QStringLiteral("KPnlMsgAttribs"));
    panel->setFixedHeight(100);
    auto* m = new QGridLayout(panel);
    m->setContentsMargins(4, 2, 4, 2);
    m->setVerticalSpacing(2);
    const auto popisek = [panel](const QString& text) { return new QLabel(text, panel); };
    FEdtNaseCj = EditAtributu(panel, "KEdtNaseCisJednaci", 50);
    FEdtNaseSz = EditAtributu(panel, "KEdtNaseSpisZnacka", 50);
    FEdtSenderOrgUnit = EditAtributu(panel, "KEdtSenderOrgUnit", 100);
    FEdtVaseCj = EditAtributu(panel, "KEdtVaseCisJednaci", 50);
    FEdtVaseSz = EditAtributu(panel, "KEdtVaseSpisZnacka", 50);
    FEdtRecipientOrgUnit = EditAtributu(panel, "KEdtRecipientOrgUnit", 100);
    // Each entry gives the row and the column of the label; the edit goes one column to the right.
    // For example, FEdtVaseSz with 1, 2 has its label in column 2 and its edit in column 3, which
    // is why the odd columns get the stretch below.
    const std::tuple<const char*, QLineEdit*, int, int> edity[] = {
        {"Naše čís. jednací", FEdtNaseCj, 0, 0},        {"Naše spis. značka", FEdtNaseSz, 0, 2},
        {"Org. jedn. odes.", FEdtSenderOrgUnit, 0, 4},   {"Vaše čís. jednací", FEdtVaseCj, 1, 0},
        {"Vaše spis. značka", FEdtVaseSz, 1, 2},        {"Org. jedn. příj.", FEdtRecipientOrgUnit, 1, 4}};
    for (const auto& [text, edit, radek, sloupec] : edity) {
        m->addWidget(popisek(QString::fromUtf8(text)), radek, sloupec);
        m->addWidget(edit, radek, sloupec + 1);
    }
    FEdtZakon = EditAtributu(panel, "KEdtLegalTitleLaw", 4);
    // The validator limits typing to digits from 0 to 9999, matching the four-character limit. It
    // does not check text set by setText, so loaded values are shown as they come.
    FEdtZakon->setValidator(new QIntValidator(0, 9999, FEdtZakon));
    FEdtRok = EditAtributu(panel, "KEdtLegalTitleYear", 4);
    FEdtRok->setValidator(new QIntValidator(0, 9999, FEdtRok));
    for (QLineEdit* cislo : {FEdtZakon, FEdtRok}) {
        cislo->setAlignment(Qt::AlignRight);
        cislo->setMaximumWidth(50);
    }
    FEdtParagraf = EditAtributu(panel, "KEdtLegalTitleSect", 10);
    FEdtOdstavec = EditAtributu(panel, "KEdtLegalTitlePar", 10);
    FEdtPismeno = EditAtributu(panel, "KEdtLegalTitlePoint", 10);
    FChKomercni = ZaskrtavatkoDZ(QStringLiteral("Komerční DZ"), panel, "KChBKomercniDZ");
    // This box only displays the message type. UlozAtributyZpravy does not write it back, so it is
    // never unlocked.
    FChKomercni->SetReadOnly(true);
    auto* zakon = new QHBoxLayout;
    zakon->addWidget(FEdtZakon);
    zakon->addWidget(popisek(QStringLiteral("/")));
    zakon->addWidget(FEdtRok);
    zakon->addWidget(popisek(QStringLiteral("§")));
    zakon->addWidget(FEdtParagraf);
    zakon->addWidget(popisek(QStringLiteral("odstavec")));
    zakon->addWidget(FEdtOdstavec);
    zakon->addWidget(popisek(QStringLiteral("písmeno")));
    zakon->addWidget(FEdtPismeno);
    zakon->addStretch(1);
    zakon->addWidget(FChKomercni);
    m->addWidget(popisek(QStringLiteral("Zákon")), 2, 0);
    m->addLayout(zakon, 2, 1, 1, 5);
    // The delivery data sit in a widget of their own so that RefrEnabEdit can hide the whole row
    // for drafts with one call.
    FRadekDoruceni = new QWidget(panel);
    FRadekDoruceni->setObjectName(QStringLiteral("RadekDoruceni"));
    auto* doruceni = new QHBoxLayout(FRadekDoruceni);
    doruceni->setContentsMargins(0, 0, 0, 0);
    const auto hodnota = [this](const char* jmeno) {
        auto* l = new QLabel(FRadekDoruceni);
        l->setObjectName(QLatin1String(jmeno));
        l->setStyleSheet(QStringLiteral("font-weight: bold"));
        return l;
    };
    FLblDodano = hodnota("KLblDodano");
    // The caption is kept in a field because NactiAtributyZpravy replaces its text according to
    // how the delivery turned out.
    FLblDorucenoPopisek = new QLabel(QStringLiteral("Doručeno:"), FRadekDoruceni);
    FLblDorucenoPopisek->setObjectName(QStringLiteral("KLblDorucenoPopisek"));
    FLblDoruceno = hodnota("KLblDoruceno");
    FLblZpusob = hodnota("KLblZpusobDoruceni");
    doruceni->addWidget(new QLabel(QStringLiteral("Dodáno:"), FRadekDoruceni));
    doruceni->addWidget(FLblDodano);
    doruceni->addSpacing(12);
    doruceni->addWidget(FLblDorucenoPopisek);
    doruceni->addWidget(FLblDoruceno);
    doruceni->addSpacing(12);
    doruceni->addWidget(new QLabel(QStringLiteral("Způsob doručení:"), FRadekDoruceni));
    doruceni->addWidget(FLblZpusob);
    doruceni->addStretch(1);
    m->addWidget(FRadekDoruceni, 3, 0, 1, 6);
    m->setColumnStretch(1, 1);
    m->setColumnStretch(3, 1);
    m->setColumnStretch(5, 1);
    // Set on the panel, the style reaches all the edits inside it and follows their read-only
    // state without further code.
    panel->setStyleSheet(StylNeupravitelnych);
    static_cast<QSplitter*>(rodic)->insertWidget(0, panel);
}

// Builds the attachment list with its vertical toolbar. The list works with two sources at once:
// the record's fields through the data source and the message object itself, which must outlive it
// or be detached first.
void TFmViewMailDatZprava::VytvorPrilohy(QWidget* rodic)
{
    auto* panel = new QWidget(rodic);
    panel->setObjectName(QStringLiteral("KPanelPrilohy"));
    panel->setMinimumHeight(55);
    auto* rozvrh = new QHBoxLayout(panel);
    rozvrh->setContentsMargins(0, 0, 0, 0);
    FPrilohyDZ = new TKDBPrilohyDZ(TDbZakl::Current().WDbLumravia(), panel);
    FPrilohyDZ->setObjectName(QStringLiteral("KDBPrilohy"));
    FPrilohyDZ->NastavSloupce();
    FPrilohyDZ->SetDataSource(DsObjekt());
    FPrilohyDZ->SetDataField(QStringLiteral("STRUKT_EMAIL"));
    FPrilohyDZ->SetDataFieldObsah(QStringLiteral("DATA_EMAIL"));
    FPrilohyDZ->SetDatovaZprava(FZprava.get());
    rozvrh->addWidget(FPrilohyDZ, 1);
    FTBPrilohy = new QToolBar(panel);
    FTBPrilohy->setObjectName(QStringLiteral("TBPrilohy"));
    FTBPrilohy->setOrientation(Qt::Vertical);
    FTBPrilohy->setToolButtonStyle(Qt::ToolButtonTextOnly);
    FTBPrilohy->setMinimumWidth(156);
    // The actions belong to the list, except FActHlavicka, which comes from the base form. The
    // toolbar shows the same action objects, so enabling or hiding an action elsewhere shows here
    // too.
    for (QAction* a : {FPrilohyDZ->ActVybratObjekty(), FPrilohyDZ->ActVybratSoubory(), FPrilohyDZ->ActOdstranitPrilohu(),
                       FPrilohyDZ->ActZobrazitVProhlizeci(), FPrilohyDZ->ActZobrazitPrilohu(),
                       FPrilohyDZ->ActUlozitJakoObjekt(), FPrilohyDZ->ActUlozitJakoSoubor(),
                       FPrilohyDZ->ActUlozitVsechnySoubory(), FActHlavicka})
        FTBPrilohy->addAction(a);
    rozvrh->addWidget(FTBPrilohy);
    static_cast<QSplitter*>(rodic)->insertWidget(1, panel);
    // The attribute panel has a fixed height, so extra height of the window goes to the
    // attachments.
    static_cast<QSplitter*>(rodic)->setStretchFactor(1, 1);
}

// Inherited controls are hidden, not deleted, and mostly looked up by object name; one that is not
// found is passed over.
void TFmViewMailDatZprava::UpravMoznostiAMenu()
{
    // No body formats, charsets, signature, receipt, do-not-disturb or size-limit field.
    for (const char* jmeno : {"KGrBoxFormatTextu", "KxChBoxOznOtevr", "KxCheckBoxDigiPodpis", "KDBChBoxRespNoSpam",
                              "KDBEditLimitSend"})
        if (auto* w = FTabShMoznosti->findChild<QWidget*>(QLatin1String(jmeno)))
            w->hide();
    if (auto* limit = FTabShMoznosti->findChild<TKDBEdit*>(QStringLiteral("KDBEditLimitSend")))
        if (QWidget* rodic = limit->parentWidget())
            for (auto* popisek : rodic->findChildren<QLabel*>())
                if (popisek->text().startsWith(QStringLiteral("Limit velikosti")))
                    popisek->hide();
    // Hiding the tab instead of removing it leaves the indexes of the other tabs unchanged.
    PgCtrViewObjct()->setTabVisible(PgCtrViewObjct()->indexOf(FTabShPlainText), false);
    for (QAction* a : {FActPrilohy, FActSaveTelo, FItemOpenEml, FItemZmenaKodovani, FActKontrolaPravopisu,
                       FActSpamAdresa, FActSpamDomena, FItemSpamAdresa, FItemSpamDomena, FActDeleteDataEmail,
                       FActResetCodeX})
        if (a)
            a->setVisible(false);
    FActResetCodeX->setShortcut(QKeySequence());
    if (FSubMnSpam)
        FSubMnSpam->menuAction()->setVisible(false);
    if (QMenu* zobrazit = MenuHlavni(MainMenu(), QStringLiteral("Zobrazení"))) {
        if (auto* sady = zobrazit->findChild<QMenu*>(QStringLiteral("KXSubMnZnakovaSada")))
            sady->menuAction()->setVisible(false);
        FItemOpenZfo = new QAction(QStringLiteral("Otevřít v aplikaci registrované pro .ZFO"), this);
        FItemOpenZfo->setObjectName(QStringLiteral("ItMnOpenZFO"));
        // The new item is inserted before the hidden item for the mail file, so it appears in that
        // item's place.
        zobrazit->insertAction(FItemOpenEml, FItemOpenZfo);
        connect(FItemOpenZfo, &QAction::triggered, this, [this] {
            // Exceptions must not leave a slot and pass through Qt's event loop, so each handler
            // connected here reports its own.
            try {
                ItMnOpenZFOClick();
            } catch (std::exception& e) {
                ZpracujVyjimku(e, nullptr, QStringLiteral("ItMnOpenZFOClick"));
            }
        });
    }
    Akce().KActQueInsZprava->setVisible(false);
    // The action objects are kept so that existing menus and toolbars go on using them; only their
    // handlers change. Without the disconnect, the mail handler would run as well as the one for
    // data-box messages.
    disconnect(FActHlavicka, &QAction::triggered, this, nullptr);
    disconnect(FActPopisStruktury, &QAction::triggered, this, nullptr);
    connect(FActHlavicka, &QAction::triggered, this, [this] {
        try {
            ActHlavickaDatZpravyExecute();
        } catch (std::exception& e) {
            ZpracujVyjimku(e, nullptr, QStringLiteral("ActHlavickaMailuExecute"));
        }
    });
    connect(FActPopisStruktury, &QAction::triggered, this, [this] {
        try {
            ActPopisStrukturyDatZpravyExecute();
        } catch (std::exception& e) {
            ZpracujVyjimku(e, nullptr, QStringLiteral("ActPopisStrukturyExecute"));
        }
    });
    // The send and the reply of data-box messages beside the mail's own,
    // which hide themselves here.
    if (QMenu* objekt = MenuHlavni(MainMenu(), QStringLiteral("Objekt"))) {
        auto* lista = findChild<QToolBar*>(QStringLiteral("TBXToolbarObjekt"));
        // The anchor is the mail send item if it is found, otherwise the first item of the menu.
        // With no inherited activities and no send item it stays null, and insertAction then
        // appends at the end.
        QAction* prvni = FCinnostiZasilky.empty() ? nullptr : objekt->actions().value(0);
        for (const auto& polozka : objekt->actions())
            if (polozka->objectName() == QLatin1String("Cinnost_SEND_MAIL"))
                prvni = polozka;
        // Both items go before the same anchor, so they keep the order of this list: send, reply,
        // anchor.
        for (TKActCinnostZasilky* cinnost : std::initializer_list<TKActCinnostZasilky*>{
                 new TKActCinnostSendDatZpr(), new TKActCinnostReDatZprava()}) {
            cinnost->SetProhlizec(this);
            auto* polozka = new TKPolozkaCinnosti(objekt);
            polozka->SetAkce(cinnost, true);
            polozka->setObjectName(QStringLiteral("CinnostDZ_") + cinnost->KodCinnosti());
            objekt->insertAction(prvni, polozka);
            if (lista)
                lista->addAction(polozka);
            // Joining the inherited list lets the code that walks the form's activities treat
            // these two like the mail's own.
            FCinnostiZasilky.push_back(cinnost);
        }
    }
}

// Offers only those of the user's addresses that are data boxes. The display text is what the user
// sees, while the item data hold the address that ZjistiPristupOdesilatele reads.
void TFmViewMailDatZprava::NaplnSchrankyOdesilatele()
{
    FLoCoOdesilatel->clear();
    if (TKSezUzivAdres* adresy = TDbZakl::Current().UserLumra().SezAdres())
        for (int i = 0; i < adresy->Count(); ++i)
            if (adresy->Druh(i) == kda_DatovaSchranka) {
                FLoCoOdesilatel->addItem(adresy->Zobrazeni(i), adresy->Adresa(i));
                FLoCoOdesilatel->setItemData(FLoCoOdesilatel->count() - 1, BarvaSchranky, Qt::BackgroundRole);
            }
    // Index -1 means the user has no data box. The combo is disabled for exactly one box, not for
    // none. Setting the index in code does not emit activated, so KLoCoOdesilatelDZChange does not
    // run here.
    FLoCoOdesilatel->setCurrentIndex(FLoCoOdesilatel->count() > 0 ? 0 : -1);
    // One box is no choice.
    FLoCoOdesilatel->setEnabled(FLoCoOdesilatel->count() != 1);
    FPredchoziOdesilatel = FLoCoOdesilatel->currentIndex();
}

// The base handler goes first, so the access check works with whatever box is selected once it has
// finished. The identification option needs both access to that box and a draft being edited.
void TFmViewMailDatZprava::KLoCoOdesilatelDZChange(int index)
{
    KLoCoOdesilatelChange(index);
    ZjistiPristupOdesilatele();
    FChPublishOwnID->SetReadOnly(!FPristupOdesilatele || !(Edituje() && JeKoncept()));
    // Only a ticked box is touched: losing access clears it, while gaining access never ticks a
    // box the user left empty.
    if (FChPublishOwnID->isChecked())
        FChPublishOwnID->setChecked(FPristupOdesilatele);
}

void TFmViewMailDatZprava::ZjistiPristupOdesilatele()
{
    const QString schranka = FLoCoOdesilatel->currentData().toString();
    // Access is denied until proved, so an empty sender, a failed query and a negative answer all
    // give false.
    FPristupOdesilatele = false;
    if (schranka.isEmpty())
        return;
    try {
        // The server answers only whether the login and the password are
        // set; the client never sees them.
        FPristupOdesilatele = MaUdajeSchranky(TDbZakl::Current().WDbLumravia(), schranka);
    } catch (std::exception&) {
        FPristupOdesilatele = false;
    }
}

// ---- the message

TKDBDatovaZprava& TFmViewMailDatZprava::GetDatovaZprava()
{
    try {
        const QString id = Pole("ID_OBJCT");
        if (id.isEmpty()) {
            if (!FZpravaNova) {
                FZprava->Vynuluj();
                FZprava->SetObjekt(nullptr);
                FIdZpravy.clear();
                FZpravaNova = true;
            }
        } else if (FZpravaNova || id != FIdZpravy) {
            FZprava->Vynuluj();
            FZpravaNova = false;
            // The ID is recorded before the load, so after a failure later calls for the same
            // record do not repeat the query and the error message.
            FIdZpravy = id;
            FZprava->NactiHlavickuZDatabaze();
            FZprava->SetObjekt(GetAktObj());
            // The controls must follow the message at once, since UlozAtributyZpravy would
            // otherwise copy the previous record's values into the new one.
            NactiAtributyZpravy();
        }
    } catch (std::exception& e) {
        ZpracujVyjimku(e, nullptr, QStringLiteral("GetDatovaZprava"));
    }
    return *FZprava;
}

// Without dmDm the controls keep their present contents.
void TFmViewMailDatZprava::NactiAtributyZpravy()
{
    if (!FZprava->dmDm)
        return;
    const isds::tdmDm& dm = *FZprava->dmDm;
    // Which reference is ours depends on the direction of the message, so the helper is told
    // whether it was received, source I.
    const TOdkazyDatZpravy odkazy = OdkazyDatZpravy(*FZprava, Zdroj() == u'I');
    FEdtNaseCj->setText(odkazy.NaseCisJednaci);
    FEdtNaseSz->setText(odkazy.NaseSpisZnacka);
    FEdtVaseCj->setText(odkazy.VaseCisJednaci);
    FEdtVaseSz->setText(odkazy.VaseSpisZnacka);
    FEdtZakon->setText(dm.dmLegalTitleLaw);
    FEdtRok->setText(dm.dmLegalTitleYear);
    FEdtParagraf->setText(dm.dmLegalTitleSect);
    FEdtOdstavec->setText(dm.dmLegalTitlePar);
    FEdtPismeno->setText(dm.dmLegalTitlePoint);
    FEdtToHands->setText(dm.dmToHands);
    FEdtSenderOrgUnit->setText(dm.dmSenderOrgUnit);
    FEdtRecipientOrgUnit->setText(dm.dmRecipientOrgUnit);
    FChPublishOwnID->setChecked(dm.dmPublishOwnID.Hodnota);
    FChAllowSubstDelivery->setChecked(dm.dmAllowSubstDelivery);
    FChPersonalDelivery->setChecked(dm.dmPersonalDelivery);
    FChKomercni->setChecked(dm.dmType.Hodnota == QLatin1String("K"));
    const TDoruceniDatZpravy doruceni = DoruceniDatZpravy(*FZprava);
    FLblDodano->setText(doruceni.Dodano);
    FLblDorucenoPopisek->setText(doruceni.PopisekDoruceni);
    FLblDoruceno->setText(doruceni.Doruceno);
    FLblZpusob->setText(doruceni.ZpusobDoruceni);
    FLblZpusob->setToolTip(doruceni.ZpusobDoruceni);
}

// The reverse of NactiAtributyZpravy, run as the PredZapisem hook and before the header is
// displayed. Our references go to the sender's fields and yours to the recipient's. The values are
// taken from the controls even when these are hidden or locked, so the controls must already
// belong to the current message.
void TFmViewMailDatZprava::UlozAtributyZpravy()
{
    if (!FZprava->dmDm)
        return;
    isds::tdmDm& dm = *FZprava->dmDm;
    dm.dmPublishOwnID.Nastav(FChPublishOwnID->isChecked());
    dm.dmPersonalDelivery = FChPersonalDelivery->isChecked();
    dm.dmAllowSubstDelivery = FChAllowSubstDelivery->isChecked();
    dm.dmToHands = FEdtToHands->text();
    dm.dmAnnotation = FEditSubject->text();
    dm.dmSenderOrgUnit = FEdtSenderOrgUnit->text();
    dm.dmRecipientOrgUnit = FEdtRecipientOrgUnit->text();
    dm.dmRecipientRefNumber = FEdtVaseCj->text();
    dm.dmRecipientIdent = FEdtVaseSz->text();
    dm.dmSenderRefNumber = FEdtNaseCj->text();
    dm.dmSenderIdent = FEdtNaseSz->text();
    dm.dmLegalTitleLaw = FEdtZakon->text();
    dm.dmLegalTitleYear = FEdtRok->text();
    dm.dmLegalTitleSect = FEdtParagraf->text();
    dm.dmLegalTitlePar = FEdtOdstavec->text();
    dm.dmLegalTitlePoint = FEdtPismeno->text();
    // Sender and recipient come from the record and its addressee list, not from the attribute
    // panel. With no addressee the recipient is an empty string.
    dm.dbIDSender = Pole("ADR_ODES_EMAIL");
    const TSeznamAdresatu& adresati = FQueMail->Adresati();
    dm.dbIDRecipient = adresati.Count() > 0 ? adresati.Item(0).Adresa : QString();
}

// ---- opening and loading

void TFmViewMailDatZprava::NactiDataPoZmeneObjektu()
{
    // One read right of the message for every refresh of the load.
    const TKPravoCteniJednou pravoCteni;
    // Ordinary mail closes the query and ends the refresh before any of it is treated as a
    // data-box message.
    if (FQueMail->Active() && !FQueMail->IsEmpty() && !JeZasilkaProhlizece(Flags())) {
        TDbZakl::Current().ZpravaVarovani(VarovaniCiziZasilky(), Pole("ID_OBJCT"), Pole("NAZEV_OBJCT"));
        FQueMail->Close();
        return;
    }
    NactiStitky();
    TKDBDatovaZprava& zprava = GetDatovaZprava();
    // GetDatovaZprava reports errors without passing them on, so a stored record whose message did
    // not load is stopped here. A new record has no ID and passes.
    if (!zprava.JeNactena() && !Pole("ID_OBJCT").isEmpty())
        throw ExceptLumravia(QStringLiteral("Datová zpráva není inicializována!"), {}, kve_Stredni, nullptr,
                             QStringLiteral("NactiDataPoZmeneObjektu"));
    ObnovVolby();
    ObnovOdesilatele();
    NastavBarvuOdKomu();
    ObnovBarvyHlavicky();
    QPalette prilohy = FPrilohyDZ->palette();
    // A grey background marks messages whose attachments were removed; otherwise the form's own
    // base colour is restored, as the same list serves the next record.
    prilohy.setColor(QPalette::Base, Flags() & FlagPrilohyOdstraneny ? QColor(0xC0, 0xC0, 0xC0)
                                                                     : palette().color(QPalette::Base));
    FPrilohyDZ->setPalette(prilohy);
    // GetDatovaZprava fills the controls only when the ID changes. Repeating it here also restores
    // them when the same record is reloaded, for instance after edits were dropped.
    NactiAtributyZpravy();
    NactiOknoOdeslani();
    TFmView::NactiDataPoZmeneObjektu();
    PgCtrViewObjct()->setTabText(PgCtrViewObjct()->indexOf(TabShDetail()), QStringLiteral("&Detail"));
    NactiObchodniPrilezitost();
    NastavVazbaPlatnost();
    // A message written here shows where its files came from.
    if (FPrilohyDZ->columnCount() <= 2 && FQueMail->Active() && Zdroj() == u'K') {
        FPrilohyDZ->setColumnCount(3);
        FPrilohyDZ->headerItem()->setText(2, QStringLiteral("URL"));
        FPrilohyDZ->setColumnWidth(2, 150);
    }
    ObnovDatum();
    ObnovUkolyAKalendar();
    if (FTabShVaozx == PgCtrViewObjct()->currentWidget())
        ObnovPrehledAdresatu();
    ObnovExpiraci();
    RefrEnabEdit();
}

// Sets what is visible and editable after each change of state. The base refresh goes first so
// that the settings here have the last word.
void TFmViewMailDatZprava::RefrEnabEdit()
{
    TFmView::RefrEnabEdit();
    // FChPublishOwnID is the first control UpravHlavicku creates, so a null here means the form is
    // not built yet.
    if (!FQueMail || !FChPublishOwnID)
        return;
    ObnovCinnostiZasilky();
    ObnovOdesilatele();
    FLbKomu->show();
    FBtnAdresati->hide();
    const TPravidlaZasilky p = Pravidla();
    // Editing needs both conditions: a draft merely being viewed is locked, and so is a sent
    // message in edit mode. The validity date below depends on the edit mode alone, so it can be
    // changed on sent messages too.
    const bool zamceno = !(Edituje() && JeKoncept());
    for (TKCheckBox* box : {FChSmazPril, FChOdeslPo, FChOdeslPred})
        box->SetReadOnly(zamceno);
    KChBoxOdeslChange();
    FChSmazPril->setEnabled(Zdroj() == u'K');
    FActMailOdeslany->setVisible(p.ProhlasitOdeslanou);
    FActMailOdeslany->setEnabled(p.ProhlasitOdeslanou);
    FDtKonecPlat->setReadOnly(!Edituje());
    FBtnNow->setEnabled(Edituje());
    // Substitute delivery and the commercial mark are shown for received messages only. Hidden,
    // the substitute delivery box still holds the loaded value, which UlozAtributyZpravy writes
    // back.
    const bool prijata = Zdroj() == u'I';
    FChKomercni->setVisible(prijata);
    FChAllowSubstDelivery->setVisible(prijata);
    ZjistiPristupOdesilatele();
    FChPublishOwnID->SetReadOnly(zamceno || !FPristupOdesilatele);
    FChPersonalDelivery->SetReadOnly(zamceno);
    for (QLineEdit* edit : {FEdtNaseCj, FEdtNaseSz, FEdtVaseCj, FEdtVaseSz, FEdtSenderOrgUnit, FEdtRecipientOrgUnit,
                            FEdtZakon, FEdtRok, FEdtParagraf, FEdtOdstavec, FEdtPismeno, FEdtToHands})
        edit->setReadOnly(zamceno);
    FRadekDoruceni->setVisible(!JeKoncept());
    // Hidden again because refreshing the inherited activities may have made them visible.
    for (QAction* a : {FActSpamAdresa, FActSpamDomena, FItemSpamAdresa, FItemSpamDomena})
        if (a)
            a->setVisible(false);
}

// ---- saving

void TFmViewMailDatZprava::QueObjektNewRecord(TDataSet* dataSet)
{
    TFmViewMail::QueObjektNewRecord(dataSet);
    NastavFlag(FlagDatovaZprava, true);
}

// Validates the record and, for drafts, stores the message header with it. Like the loading, it
// calls TFmView directly and passes over the mail form's own step.
void TFmViewMailDatZprava::QueObjektBeforePost(TDataSet* dataSet)
{
    KontrolaPredUlozenim();
    TFmView::QueObjektBeforePost(dataSet);
    // Messages that are no longer drafts keep their header as it is. The Busy test stops a post
    // made while the message is working from starting another header write.
    if (!JeKoncept() || FZprava->Busy())
        return;
    // Only more than one addressee is refused, so an unfinished draft with none can still be
    // saved.
    if (FQueMail->Adresati().Count() > 1) {
        TDbZakl::Current().ZpravaVarovani(QStringLiteral("Datová zpráva musí mít právě jednoho příjemce!"),
                                          Pole("ID_OBJCT"), Pole("NAZEV_OBJCT"));
        Abort();
    }
    FQueMail->ZacatekOdesilani = OkamzikOdeslani(FChOdeslPo, FDtOdeslPo);
    FQueMail->KonecOdesilani = OkamzikOdeslani(FChOdeslPred, FDtOdeslPred);
    const QString odesilatel = Pole("ADR_ODES_EMAIL");
    // A sender value with "<" holds more than the bare box ID. It is reduced before the header is
    // written because UlozAtributyZpravy copies this same field into dbIDSender.
    if (odesilatel.contains(u'<'))
        NastavPole("ADR_ODES_EMAIL", IdSchrankyOdesilatele(odesilatel));
    FZprava->VlozHlavickuDoDatabaze();
}

// ---- the header, the structure and the signed form

void TFmViewMailDatZprava::ActHlavickaDatZpravyExecute()
{
    TMemoTiskDialog dialog(nullptr);
    dialog.SetCaption(QStringLiteral("Hlavička zásilky \"%1\"").arg(Pole("NAZEV_OBJCT")));
    dialog.SetKodProFormProp(QStringLiteral("HlavickaDatZpravy"));
    dialog.SetReadOnly(true);
    dialog.SetDfltClientWidth(500);
    dialog.SetDfltClientHeight(400);
    // The stored text is preferred; XML is built only when there is none.
    QString text = Pole("PLAIN_TXT_EMAIL");
    if (text.isEmpty()) {
        // The message is fetched before the controls are copied, as fetching may reload both. The
        // copy then brings unsaved edits into the XML shown.
        TKDBDatovaZprava& zprava = GetDatovaZprava();
        UlozAtributyZpravy();
        // The form without attachment contents is tried first to keep the text short; the full XML
        // is the fallback. Either is decoded from code page 1250 for display.
        QByteArray xml = zprava.DejXmlBezObsahu();
        if (xml.isEmpty())
            xml = zprava.DejXml();
        text = Cp1250ToUnicode(xml);
    }
    dialog.SetText(text + QStringLiteral("Číslo objektu: ") + Pole("CISLO_OBJCT"));
    dialog.Execute();
}

void TFmViewMailDatZprava::ActPopisStrukturyDatZpravyExecute()
{
    TDbZakl::Current().ZpravaInfo(QStringLiteral("Struktura zásilky:\r\n\r\n") + GetDatovaZprava().DejSeznamSouboru(),
                                  Pole("ID_OBJCT"), Pole("NAZEV_OBJCT"));
}

// The name is fixed, so each opening replaces the previous file. If the folder part is empty, the
// result is the bare file name, which ItMnOpenZFOClick takes as a failure.
QString TFmViewMailDatZprava::SouborZfo()
{
    return TKCustomPrilohy::SlozkaOtevrenych() + QStringLiteral("TempDatZprava.zfo");
}

void TFmViewMailDatZprava::ItMnOpenZFOClick()
{
    const QString soubor = SouborZfo();
    // Going on with a bare name would write the message into the process's current directory.
    if (soubor == QLatin1String("TempDatZprava.zfo"))
        throw ExceptLumravia(QStringLiteral("Soukromou složku pro otevírané soubory nelze vytvořit."));
    QFile::remove(soubor);
    // A received message keeps its signed form as Base64 text; the file
    // holds the form itself. A message written here is its XML.
    const QString data = Pole("DATA_EMAIL");
    // The test is unambiguous because "<" is not in the Base64 alphabet: text starting "<?xml" is
    // encoded to code page 1250, anything else is decoded to binary. Base64 is plain ASCII, so
    // toLatin1 loses nothing.
    const QByteArray obsah = data.startsWith(QLatin1String("<?xml")) ? UnicodeToCp1250(data)
                                                                      : QByteArray::fromBase64(data.toLatin1());
    // QSaveFile writes to a temporary file and puts it in place on commit, so a failed or short
    // write leaves no partial file under the final name.
    QSaveFile vystup(soubor);
    if (!vystup.open(QIODevice::WriteOnly) || vystup.write(obsah) != obsah.size() || !vystup.commit())
        throw ExceptLumravia(QStringLiteral("Soubor %1 nelze zapsat.").arg(soubor));
    // The message content is private, so the file is left readable and writable by its owner
    // alone.
    QFile::setPermissions(soubor, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    // Opening is left to the handler set on the attachment list; the warning appears when that
    // handler returns false.
    if (FPrilohyDZ->OnOtevriSoubor && !FPrilohyDZ->OnOtevriSoubor(soubor))
        TDbZakl::Current().ZpravaVarovani(QStringLiteral("Soubor %1 se nepodařilo otevřít.").arg(soubor));
}
