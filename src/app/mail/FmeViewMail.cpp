/*
 * Builds the viewer of an ordinary mail (class OBKOEM), loads a record into it and carries the
 * user's changes back at saving. The constructor makes the query FQueMail and the parsed mail
 * FMime first, then the pages and the commands bound to them. A new record passes through
 * NactiDataPoZmeneObjektu, which reads the labels, fills the controls and lets RefrEnabEdit set
 * what may be changed by the rules of Pravidla. Values kept outside bound fields are filled under
 * FPlniVolby, so that change handlers do not write them back. Saving runs through the QueObjekt
 * handlers: checks and body before the post, relations with it, the clean-up of addressees after
 * it.
 */
#include "app/mail/FmeViewMail.h"

#include "app/mail/FrmCfgMail.h"
#include "app/mail/FramWebEditor.h"
#include "app/mail/FrmDialogAttachMail.h"
#include "app/mail/KCinnostiZasilky.h"
#include "app/mail/FrmDialogAdresati.h"
#include "app/mail/KDalsiCinnostiZasilky.h"
#include "app/mail/KDBPrilohy.h"
#include "app/mail/model/KDotazyProhlizeceZasilky.h"
#include "app/mail/FrmDialogFWMail.h"
#include "app/shell/start/DmDbZakl.h"
#include "nonvisual/datasets/TKWQueryMail.h"
#include "nonvisual/framework/TKSQLConnection.h"
#include "nonvisual/framework/ZpracujVyjimku.h"
#include "nonvisual/mail/TKMimeMess.h"
#include "nonvisual/model/KObjektovyModel.h"
#include "nonvisual/model/TKDatObjekt.h"
#include "nonvisual/model/TKDatoveTridy.h"
#include "nonvisual/model/TKDatovySlovnik.h"
#include "nonvisual/model/TKGlobInfo.h"
#include "nonvisual/model/TKMemIniData.h"
#include "nonvisual/model/TKSezUzivAdres.h"
#include "nonvisual/model/TKUserLumra.h"
#include "nonvisual/model/TKVazba.h"
#include "nonvisual/framework/ExceptLumravia.h"
#include "platform/Exception.h"
#include "visual/actions/TKActCinnost.h"
#include "visual/actions/TKPopiskaOkna.h"
#include "visual/actions/TKSubMnCinnosti.h"
#include "visual/controls/KCheckBox.h"
#include "visual/controls/KComboCiselnik.h"
#include "visual/controls/KEditObjekt.h"
#include "visual/controls/KMemo.h"
#include "visual/controls/KPanely.h"
#include "visual/controls/LumraHTMLEditor.h"
#include "visual/controls/TKDBEdit.h"
#include "visual/controls/TKDBRichEdit.h"
#include "visual/controls/TKEditElAdr.h"
#include "visual/grid/TKDBGrid.h"
#include "visual/style/KRamyVObrazku.h"
#include "visual/dialogs/TKRadioButtonDialog.h"

#include <QActionGroup>
#include <QComboBox>
#include <QDateEdit>
#include <QDateTimeEdit>
#include <QGridLayout>
#include <QGroupBox>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QScopedValueRollback>
#include <QScrollArea>
#include <QSplitter>
#include <QTabWidget>
#include <QToolBar>
#include <QVBoxLayout>

namespace {

// Colours of the sender combo's items by the kind of address (0x00BBGGRR).
QColor BarvaDruhuAdresy(int druh)
{
    // QColor takes red, green and blue, so a value in the order named above is written here with
    // its bytes turned round: 0x00C9DBF8 becomes F8, DB, C9.
    switch (druh) {
    case kda_Organizace:
        return QColor(0xFF, 0xFF, 0xE1);
    case kda_Vlastni:
        return QColor(0xEF, 0xFC, 0xD1);
    case kda_DistList:
        return QColor(0xF0, 0xFB, 0xFF);
    case kda_DatovaSchranka:
        return QColor(0xF8, 0xDB, 0xC9);
    default:
        return QColor(0xFF, 0xFF, 0xFF);
    }
}

QLabel* PopisekMailu(const QString& text, QWidget* rodic, const char* jmeno)
{
    auto* popisek = new QLabel(text, rodic);
    popisek->setObjectName(QLatin1String(jmeno));
    return popisek;
}

TKCheckBox* ZaskrtavatkoMailu(const QString& text, QWidget* rodic, const char* jmeno)
{
    auto* box = new TKCheckBox(text, rodic);
    box->setObjectName(QLatin1String(jmeno));
    return box;
}

} // namespace

// Makes a code-list combo bound to a field of the shown record, so it needs no loading or storing
// of its own, unlike the flag boxes and date pickers. The parent widget owns it. DsObjekt() has to
// be usable by then, so the pages are built after the query is set.
TKDBComboCiselnik* TFmViewMail::CiselnikMailu(const QString& ciselnik, const char* pole, QWidget* rodic,
                                             const char* jmeno) const
{
    auto* combo = new TKDBComboCiselnik(rodic);
    combo->setObjectName(QLatin1String(jmeno));
    combo->SetJmenoCiselniku(ciselnik);
    combo->SetDataSource(DsObjekt());
    combo->SetDataField(QLatin1String(pole));
    return combo;
}

// Lifts a field's read-only lock for the life of this object. It keeps a reference to the field,
// so it has to stay a short-lived local that ends before the field does.
TOdemcenePole::TOdemcenePole(TField& pole) : FPole(pole), FZamceno(pole.ReadOnly())
{
    pole.SetReadOnly(false);
}

// Puts back the remembered state instead of simply locking, so a field that was writable stays
// writable. It also runs when the write throws, and nested guards unwind properly: the inner one
// restores false, the outer one the original true.
TOdemcenePole::~TOdemcenePole()
{
    FPole.SetReadOnly(FZamceno);
}

// The order of the steps matters. The header takes the address of the query's addressee list, so
// FQueMail comes before VytvorHlavicku; the attachment panel takes a pointer to FMime, so that
// comes before VytvorDetail. VytvorDetail in turn uses the layout VytvorHlavicku puts on the page,
// and the senders can be filled only once their combo exists.
TFmViewMail::TFmViewMail(QWidget* owner) : TFmView(owner, QStringLiteral("OBKOEM"), false)
{
    setObjectName(QStringLiteral("FmViewMail"));
    SetHelpKeyword(QStringLiteral("OV_FmViewZasilka_H"));
    TDbZakl& db = TDbZakl::Current();
    // The result of the lookup is not used. A failure is reported and the viewer is built all the
    // same.
    try {
        if (TKDatoveTridy* tridy = DejDatoveTridy())
            tridy->DejTriduPodleKodu(QStringLiteral("OBKOEM"));
    } catch (std::exception& e) {
        ZpracujVyjimku(e, nullptr, QStringLiteral("Create"));
    }
    FQueMail = new TKWQueryMail(nullptr);
    // As a child the query is deleted by the base destructor, after this class's own members such
    // as FMime are gone.
    FQueMail->setParent(this);
    FQueMail->setObjectName(QStringLiteral("QueMail"));
    FQueMail->SetConnection(&db.WDbLumravia());
    FQueMail->SetKodTridy(QStringLiteral("OBKOEM"));
    // Remembers the default character set as it was when the edit began. QueObjektBeforePost
    // compares it with the current one to see whether the body of a received mail has to be
    // recoded.
    FQueMail->AfterEdit = [this](TDataSet*) { FCharsetPriEditaci = FQueMail->GetDfltCharsetSynKey(); };
    SetQueObjekt(FQueMail);
    FMime = std::make_unique<TKMimeMess>(&db.WDbLumravia());
    VytvorHlavicku();
    VytvorDetail();
    VytvorMoznosti();
    VytvorPrehledAdresatu();
    VytvorProstyText();
    VytvorAkce();
    NaplnOdesilatele();
    SetPrvniEdit(FEditOrig);
    RamyZObrazku(*this);
    resize(size().expandedTo(QSize(760, 523)));
}

// Child widgets outlive the members of this class: FMime is freed right after this body, while the
// attachment panel is deleted later by the base destructor. The panel, the plain-text memo and the
// attachment dialog are therefore cut off from the mail here. The first two checks are needed
// because the memo and the dialog need not exist.
TFmViewMail::~TFmViewMail()
{
    if (FMemoPlain)
        FMemoPlain->SetDataSource(nullptr);
    if (FDialogPriloh)
        FDialogPriloh->SetMail(nullptr);
    FPrilohy->SetZasilkaSynapse(nullptr);
}

// Ties the class code OBKOEM to the function that makes the viewer and to the check its requests
// go through. Both are stored as functions, so registering creates no window and reads no data.
void TFmViewMail::Registruj()
{
    TKTridaOkna trida;
    trida.Vytvor = [](QWidget* vlastnik) -> TKForm* { return new TFmViewMail(vlastnik); };
    trida.ZpracujZadost = &TFmViewMail::ZpracujZadostMailu;
    RegistrujProhlizec(QStringLiteral("OBKOEM"), QStringLiteral("TFmViewMail"), QStringLiteral("Prohlížeč zásilky"),
                       trida, true, 0);
}

bool TFmViewMail::ZpracujZadostMailu(TKBaseZadostOprohlizec& zadost)
{
    // What the base refuses stays refused, and the mail's own check is not reached.
    if (!TFmView::ZpracujZadost(zadost))
        return false;
    const TKDatObjekt* objekt = zadost.Objekt();
    // A request without an object, or with an object that has no id yet, has no stored flags to
    // ask about and is let through.
    if (!objekt || objekt->Id().isEmpty())
        return true;
    // The flags are read for the request itself, before a record is loaded, so a data message is
    // turned away here with a warning. A record that comes another way meets the same test in
    // NactiDataPoZmeneObjektu.
    const qint32 flags = FlagsZasilky(TDbZakl::Current().WDbLumravia(), zadost);
    if (!(flags & FlagDatovaZprava))
        return true;
    TDbZakl::Current().ZpravaVarovani(
        QStringLiteral("Pokus o zobrazení datové zprávy v prohlížeči běžné zásilky - to nelze."), objekt->Id(),
        objekt->Nazev());
    return false;
}

bool TFmViewMail::JeZasilkaProhlizece(qint32 flags) const
{
    return !(flags & FlagDatovaZprava);
}

QString TFmViewMail::VarovaniCiziZasilky() const
{
    return QStringLiteral("Pokus o zobrazení datové zprávy v prohlížeči běžné zásilky - to nelze.\r\n"
                          "Zavřete prosím tento prohlížeč a otevřete datovou zprávu přímo.");
}

// ---- the record

QChar TFmViewMail::Zdroj() const
{
    // With the query closed the answers of this group form one neutral state: source K, a draft,
    // not being edited, flags 0. The refresh methods can thus run with no record, and since
    // Edituje() is false, handlers that ask it write nothing.
    return FQueMail->Active() ? FQueMail->DejZdroj() : QChar(u'K');
}

bool TFmViewMail::JeKoncept() const
{
    return !FQueMail->Active() || FQueMail->JeKoncept();
}

bool TFmViewMail::Edituje() const
{
    // The query's activity is asked first, so the edit state is looked at only for an open record.
    return FQueMail->Active() && JeVEditaci(FQueMail);
}

qint32 TFmViewMail::Flags() const
{
    return FQueMail->Active() ? FQueMail->DejFlags() : 0;
}

// Changes one bit and keeps the others. With flags 5 and bit 4, true leaves 5 and false gives 5 &
// ~4 = 1. The record has to be in an edit state; the check boxes ask Edituje() before they call
// this.
void TFmViewMail::NastavFlag(qint32 bit, bool hodnota)
{
    const qint32 flags = Flags();
    FQueMail->SetFlags(hodnota ? (flags | bit) : (flags & ~bit));
}

QString TFmViewMail::Pole(const char* jmeno) const
{
    // A closed query and a column the query lacks both give an empty text, just as an empty field
    // may. Callers can compare or call toInt() without a check, the latter giving 0, but they
    // cannot tell these cases apart.
    const TField* pole = FQueMail->Active() ? FQueMail->FindField(QLatin1String(jmeno)) : nullptr;
    return pole ? pole->AsString() : QString();
}

// Writes a field even when it is locked for the user, the lock being lifted only for this one
// write. A column the query lacks is skipped without a word. The caller has to see to it that the
// record is being edited or inserted.
void TFmViewMail::NastavPole(const char* jmeno, const QString& hodnota)
{
    if (TField* pole = FQueMail->FindField(QLatin1String(jmeno))) {
        const TOdemcenePole odemceno(*pole);
        // An empty text is stored as NULL, not as an empty string.
        if (hodnota.isEmpty())
            pole->Clear();
        else
            pole->SetAsString(hodnota);
    }
}

// Gathers what the rules depend on: the source, whether the mail is a draft, whether it is being
// edited, whether the user is a top administrator, and the mail's state. The result is a snapshot,
// so it has to be asked for again after any of these changes, as RefrEnabEdit does. A missing
// state counts as 0.
TPravidlaZasilky TFmViewMail::Pravidla() const
{
    TKUserLumra& uzivatel = TDbZakl::Current().UserLumra();
    return TPravidlaZasilky::Dej(Zdroj(), JeKoncept(), Edituje(), uzivatel.GetTopAdmin(),
                                 Pole("STAV_EMAIL").toInt());
}

// ---- the form

void TFmViewMail::VytvorHlavicku()
{
    // This is the layout of the whole detail page. VytvorDetail later adds the body and the
    // attachments to it through TabShDetail()->layout(), so the header has to be built first.
    auto* rozvrh = new QVBoxLayout(TabShDetail());
    rozvrh->setContentsMargins(0, 0, 0, 0);
    FPanelHlavicka = new TKPanel(TabShDetail());
    FPanelHlavicka->setObjectName(QStringLiteral("KPanelHlavicka"));
    FPanelHlavicka->setFrameShape(QFrame::Panel);
    FPanelHlavicka->setFrameShadow(QFrame::Sunken);
    FPanelHlavicka->setAutoFillBackground(true);
    auto* mrizka = new QGridLayout(FPanelHlavicka);
    mrizka->setContentsMargins(4, 4, 4, 4);
    mrizka->setVerticalSpacing(2);
    FLbOdesilatel = PopisekMailu(QStringLiteral("Od:"), FPanelHlavicka, "KLbOdesilatel");
    FLoCoOdesilatel = new QComboBox(FPanelHlavicka);
    FLoCoOdesilatel->setObjectName(QStringLiteral("KLoCoOdesilatel"));
    FLoCoOdesilatel->setMaxVisibleItems(20);
    // The signal activated comes only from the user's choice. KLoCoOdesilatelChange and
    // ObnovOdesilatele can therefore set the index in code without starting the handler again.
    connect(FLoCoOdesilatel, qOverload<int>(&QComboBox::activated), this, &TFmViewMail::KLoCoOdesilatelChange);
    FEditOdesilatel = new TKDBEdit(FPanelHlavicka);
    FEditOdesilatel->setObjectName(QStringLiteral("KDBEditOdesilatel"));
    FEditOdesilatel->SetDataSource(DsObjekt());
    FEditOdesilatel->SetDataField(QStringLiteral("ADR_ODES_EMAIL"));
    FEditOdesilatel->SetReadOnly(true);
    // The combo and the read-only field share one cell. ObnovOdesilatele shows exactly one of
    // them: the combo for a draft being edited here, the field otherwise.
    auto* odesilatel = new QHBoxLayout;
    odesilatel->addWidget(FLoCoOdesilatel, 1);
    odesilatel->addWidget(FEditOdesilatel, 1);
    // Makes one of the three address fields. They all work on the same list, the query's
    // Adresati(), and the kind given here says which part of it a field stands for. The list is
    // passed by address, so FQueMail must exist already.
    const auto adresy = [this](const char* jmeno, TDruhKopieZasilky druh) {
        auto* edit = new TKEditElAdr(FPanelHlavicka);
        edit->setObjectName(QLatin1String(jmeno));
        edit->SetConnection(&TDbZakl::Current().WDbLumravia());
        edit->SetDruhKopieZasilky(druh);
        edit->SetDataSource(DsObjekt());
        edit->SetSeznamAdresatu(&FQueMail->Adresati());
        return edit;
    };
    FEditOrig = adresy("KEditElAdrOrig", k_dkOrig);
    FEditCopy = adresy("KEditElAdrCopy", k_dkCopy);
    FEditSlepa = adresy("KEditElAdrSlepa", k_dkSlepa);
    const auto tlacitko = [this](const char* jmeno, const QString& text) {
        auto* b = new QPushButton(text, FPanelHlavicka);
        b->setObjectName(QLatin1String(jmeno));
        return b;
    };
    FBtnAdresati = tlacitko("BtnAdresati", QStringLiteral("Komu ..."));
    FBtnAdrCopy = tlacitko("BtnAdrCopy", QStringLiteral("V kopii ..."));
    FBtnSlepa = tlacitko("BtnSlepa", QStringLiteral("Slepá ..."));
    const std::pair<QPushButton*, int> druhy[] = {{FBtnAdresati, 0}, {FBtnAdrCopy, 1}, {FBtnSlepa, 2}};
    // The numbers 0, 1 and 2 tell BtnAdresatiClick which button was pressed: to, copy or blind
    // copy. The capture druh = druh makes a copy, as C++17 does not let a lambda capture a
    // structured binding by its bare name.
    for (const auto& [tlacitkoDruhu, druh] : druhy)
        connect(tlacitkoDruhu, &QPushButton::clicked, this, [this, druh = druh] { BtnAdresatiClick(druh); });
    FLbKomu = PopisekMailu(QStringLiteral("Komu:"), FPanelHlavicka, "KLbKomu");
    FLbCopy = PopisekMailu(QStringLiteral("V kopii:"), FPanelHlavicka, "KLbCopy");
    FLbSlepa = PopisekMailu(QStringLiteral("Slepá kopie:"), FPanelHlavicka, "KLbSlepa");
    // Puts a caption and a button into one grid cell. ObnovTlacitkaAdresatu hides one of the two,
    // so the cell holds either the plain caption or the button that opens the addressees.
    const auto dvojice = [](QWidget* a, QWidget* b) {
        auto* h = new QHBoxLayout;
        h->setContentsMargins(0, 0, 0, 0);
        h->addWidget(a);
        h->addWidget(b);
        return h;
    };
    mrizka->addWidget(FLbOdesilatel, 0, 0);
    mrizka->addLayout(odesilatel, 0, 1);
    mrizka->addLayout(dvojice(FLbCopy, FBtnAdrCopy), 0, 2);
    mrizka->addWidget(FEditCopy, 0, 3);
    mrizka->addLayout(dvojice(FLbKomu, FBtnAdresati), 1, 0);
    mrizka->addWidget(FEditOrig, 1, 1);
    mrizka->addLayout(dvojice(FLbSlepa, FBtnSlepa), 1, 2);
    mrizka->addWidget(FEditSlepa, 1, 3);
    mrizka->addWidget(PopisekMailu(QStringLiteral("Věc:"), FPanelHlavicka, "KLbSubject"), 2, 0);
    FEditSubject = new TKDBEdit(FPanelHlavicka);
    FEditSubject->setObjectName(QStringLiteral("KDBEditSubject"));
    FEditSubject->SetDataSource(DsObjekt());
    FEditSubject->SetDataField(QStringLiteral("NAZEV_OBJCT"));
    mrizka->addWidget(FEditSubject, 2, 1, 1, 3);
    auto* radek4 = new QHBoxLayout;
    radek4->setSpacing(8);
    FLblDatOdesPrij = PopisekMailu(QStringLiteral("Odes+přijato"), FPanelHlavicka, "LblDatOdesPrij");
    FLblDatOdesPrijValue = PopisekMailu(QString(), FPanelHlavicka, "LLblDatOdesPrijValue");
    // Links to the mail's tasks (relation 172) and calendar entries (182) on the page "Souvisí".
    FLblExistUkoly = PopisekMailu(QStringLiteral("<a href=\"172\">Existují úkoly</a>"), FPanelHlavicka, "KLblExistUkoly");
    FLblFigurujeVkalend = PopisekMailu(QStringLiteral("<a href=\"182\">Figuruje v kalendáři</a>"), FPanelHlavicka,
                                       "KLblFigurujeVkalend");
    // The href is no address but the number of the relation type. A click on the link with 172
    // arrives as the text "172" and calls ZobrazSouvisejici(172), so a new link of this kind needs
    // only its number in the href.
    for (QLabel* odkaz : {FLblExistUkoly, FLblFigurujeVkalend})
        connect(odkaz, &QLabel::linkActivated, this, [this](const QString& typ) { ZobrazSouvisejici(typ.toInt()); });
    FLblExpirace = PopisekMailu(QStringLiteral("<?\?\?>"), FPanelHlavicka, "KLblExpirace");
    connect(FLblExpirace, &QLabel::linkActivated, this, [this] { KLblExpiraceClick(); });
    FEditCisObj = new TKDBEdit(FPanelHlavicka);
    FEditCisObj->setObjectName(QStringLiteral("DBEdtShowCisObj"));
    FEditCisObj->SetDataSource(DsObjekt());
    FEditCisObj->SetDataField(QStringLiteral("CISLO_OBJCT"));
    FEditCisObj->SetReadOnly(true);
    FEditCisObj->setMaximumWidth(110);
    for (QWidget* prvek : std::initializer_list<QWidget*>{FLblDatOdesPrij, FLblDatOdesPrijValue, FLblExistUkoly,
                                                          FLblFigurujeVkalend, FLblExpirace})
        radek4->addWidget(prvek);
    radek4->addStretch(1);
    radek4->addWidget(FEditCisObj);
    mrizka->addLayout(radek4, 3, 0, 1, 4);
    mrizka->setColumnStretch(1, 1);
    mrizka->setColumnStretch(3, 1);
    rozvrh->addWidget(FPanelHlavicka);
}

void TFmViewMail::VytvorDetail()
{
    // The splitter takes the body and the attachments in the order they are created with it as
    // parent: the body gets index 0, the attachments index 1. The stretch factors below rely on
    // that.
    auto* delic = new QSplitter(Qt::Vertical, TabShDetail());
    delic->setObjectName(QStringLiteral("SplitterPrilohy"));
    FTeloHost = new QWidget(delic);
    FTeloHost->setObjectName(QStringLiteral("PanelTela"));
    auto* telo = new QVBoxLayout(FTeloHost);
    telo->setContentsMargins(0, 0, 0, 0);
    telo->setSpacing(0);
    FPnlPovolHtml = new QPushButton(QStringLiteral("Zobrazit text zásilky ve formátu HTML"), FTeloHost);
    FPnlPovolHtml->setObjectName(QStringLiteral("PnlPovolHtml"));
    // Sky blue, as a bar rather than a button.
    FPnlPovolHtml->setStyleSheet(QStringLiteral("QPushButton { background-color: #A6CAF0; border: none; "
                                                "text-align: left; padding-left: 4px; }"));
    FPnlPovolHtml->setCursor(Qt::PointingHandCursor);
    FPnlPovolHtml->setFixedHeight(17);
    // The state of Ctrl is read at the moment of the click and passed on, because the clicked
    // signal does not carry the keyboard modifiers.
    connect(FPnlPovolHtml, &QPushButton::clicked, this,
            [this] { PnlPovolHtmlClick(QGuiApplication::keyboardModifiers() & Qt::ControlModifier); });
    telo->addWidget(FPnlPovolHtml);
    FMemoText = new TKDBMemo(FTeloHost);
    FMemoText->setObjectName(QStringLiteral("KDBMemoText"));
    FMemoText->SetDataSource(DsObjekt());
    FMemoText->SetDataField(QStringLiteral("TEXT_OBJCT"));
    FMemoText->setFont(QFont(QStringLiteral("Courier New"), 10));
    telo->addWidget(FMemoText, 1);
    FPrilohy = new TKDBPrilohy(TDbZakl::Current().WDbLumravia(), delic);
    FPrilohy->setObjectName(QStringLiteral("KDBPrilohy"));
    FPrilohy->NastavSloupce();
    FPrilohy->SetDataSource(DsObjekt());
    // The panel is bound to two fields of the record: the structure of the mail comes from this
    // one, the content from DATA_EMAIL.
    FPrilohy->SetDataField(QStringLiteral("STRUKT_EMAIL"));
    FPrilohy->SetDataFieldObsah(QStringLiteral("DATA_EMAIL"));
    // The panel gets a bare pointer and does not own the parsed mail, so the destructor has to
    // take it back before FMime is freed.
    FPrilohy->SetZasilkaSynapse(FMime.get());
    FPrilohy->OnShowForwardAttach = [this](GMimeObject* part) {
        ZobrazPreposlanyMail(this, TDbZakl::Current().WDbLumravia(), part);
    };
    FPrilohy->setMinimumHeight(55);
    // Height gained by enlarging the window is shared 4 to 1: of 100 more pixels about 80 go to
    // the body and 20 to the attachments.
    delic->setStretchFactor(0, 4);
    delic->setStretchFactor(1, 1);
    TabShDetail()->layout()->addWidget(delic);
}

void TFmViewMail::VytvorMoznosti()
{
    FTabShMoznosti = new QWidget(PgCtrViewObjct());
    FTabShMoznosti->setObjectName(QStringLiteral("TabShMoznosti"));
    // The groups keep their rows' height: a window smaller than the page
    // scrolls it rather than drawing the rows over each other.
    auto* okraj = new QVBoxLayout(FTabShMoznosti);
    okraj->setContentsMargins(0, 0, 0, 0);
    auto* posuv = new QScrollArea(FTabShMoznosti);
    posuv->setObjectName(QStringLiteral("ScrMoznosti"));
    posuv->setWidgetResizable(true);
    posuv->setFrameShape(QFrame::NoFrame);
    okraj->addWidget(posuv);
    auto* obsah = new QWidget(posuv);
    auto* rozvrh = new QGridLayout(obsah);
    // Each of these methods puts its own group into the shared grid: the text format, the further
    // data and the sending window side by side in row 0, the business opportunity in row 1, the
    // validity of the link in row 2. A new group has to take a free cell.
    VytvorFormatTextu(rozvrh);
    VytvorDalsiUdaje(rozvrh);
    VytvorOknoOdeslani(rozvrh);
    VytvorObchodniPrilezitost(rozvrh);
    VytvorPlatnost(rozvrh);
    // Row 3 holds no group; it takes the spare height and keeps the groups at the top.
    rozvrh->setRowStretch(3, 1);
    // The long captions of the options get the room.
    rozvrh->setColumnStretch(1, 2);
    posuv->setWidget(obsah);
    // The page takes index 1. VytvorPrehledAdresatu later inserts its own at 2, which puts it
    // right behind this one, so the two calls should keep their order.
    PgCtrViewObjct()->insertTab(1, FTabShMoznosti, QStringLiteral("Možnosti ..."));
}

void TFmViewMail::VytvorFormatTextu(QGridLayout* rozvrh)
{
    auto* format = new QGroupBox(QStringLiteral("Formát textu"), FTabShMoznosti);
    format->setObjectName(QStringLiteral("KGrBoxFormatTextu"));
    auto* f = new QVBoxLayout(format);
    FRBtnProsty = new QRadioButton(QStringLiteral("Prostý"), format);
    FRBtnProsty->setObjectName(QStringLiteral("RBtnProstyText"));
    FRBtnRtf = new QRadioButton(QStringLiteral("Formát RTF"), format);
    FRBtnRtf->setObjectName(QStringLiteral("RBtnFormatovanyText"));
    FRBtnHtml = new QRadioButton(QStringLiteral("Formát HTML"), format);
    FRBtnHtml->setObjectName(QStringLiteral("RBtnHtmlText"));
    // The three buttons exclude one another because they share a parent. The signal clicked is
    // sent for the user's click and not for setChecked, so a format set in code does not count as
    // a change by the user.
    for (QRadioButton* r : {FRBtnProsty, FRBtnRtf, FRBtnHtml}) {
        f->addWidget(r);
        connect(r, &QRadioButton::clicked, this, &TFmViewMail::KGrBoxFormatTextuClick);
    }
    f->addWidget(new QLabel(QStringLiteral("Diakritika"), format));
    FCoDiakritika = CiselnikMailu(QStringLiteral("DIA_EMAIL"), "DIAKRITIKA_EMAIL", format, "KDBCoCisDiakritika");
    f->addWidget(FCoDiakritika);
    f->addWidget(new QLabel(QStringLiteral("Dflt.charset"), format));
    // Left empty here, since its items need a query. NaplnVychoziCharsety fills it when the
    // options page is first shown or when CoCisDfltCharset() is asked for the combo.
    FCoDfltCharset = new QComboBox(format);
    FCoDfltCharset->setObjectName(QStringLiteral("KCoCisDfltCharset"));
    connect(FCoDfltCharset, qOverload<int>(&QComboBox::activated), this, &TFmViewMail::KCoCisDfltCharsetClick);
    f->addWidget(FCoDfltCharset);
    rozvrh->addWidget(format, 0, 0);
}

void TFmViewMail::VytvorDalsiUdaje(QGridLayout* rozvrh)
{
    auto* dalsi = new QGroupBox(QStringLiteral("Další údaje"), FTabShMoznosti);
    dalsi->setObjectName(QStringLiteral("GrBoxDalsi"));
    auto* d = new QVBoxLayout(dalsi);
    auto* priorita = new QHBoxLayout;
    priorita->addWidget(new QLabel(QStringLiteral("Priorita zprávy"), dalsi));
    FCoPrioritaZpravy = CiselnikMailu(QStringLiteral("PRIORITA5"), "PRIORITA_EMAIL", dalsi, "KDBCoCisPrioritaZpravy");
    priorita->addWidget(FCoPrioritaZpravy);
    priorita->addStretch(1);
    d->addLayout(priorita);
    FChOznOtevr = ZaskrtavatkoMailu(QStringLiteral("Příjemce má potvrdit přijetí této zásilky"), dalsi, "KxChBoxOznOtevr");
    FChDigiPodpis = ZaskrtavatkoMailu(QStringLiteral("Digitálně podepsaná zásilka"), dalsi, "KxCheckBoxDigiPodpis");
    FChSmazPril = ZaskrtavatkoMailu(QStringLiteral("Odstranit příl. v této zásilce po odeslání"), dalsi,
                               "KxCheckBoxSmazPrilPoOdes");
    FChSmazPril->setToolTip(QStringLiteral(
        "Zaškrtnutí této volby nemá žádný vliv na zdroj příloh, jde pouze o data této zásilky"));
    // These three boxes are not bound to the record, so their handlers write the value themselves.
    // The write is let through only outside a load and for a draft being edited; ObnovVolby sets
    // the boxes back from the record at the next load.
    connect(FChOznOtevr, &QCheckBox::clicked, this, [this](bool on) {
        if (!FPlniVolby && Edituje() && JeKoncept())
            NastavPole("INFO_OPEN_EMAIL", on ? QStringLiteral("1") : QStringLiteral("0"));
    });
    // The signature and the removal of attachments are single bits of the mail's flags, so they go
    // through NastavFlag, which leaves the other bits alone.
    connect(FChDigiPodpis, &QCheckBox::clicked, this, [this](bool on) {
        if (!FPlniVolby && Edituje() && JeKoncept())
            NastavFlag(FlagPodepsana, on);
    });
    connect(FChSmazPril, &QCheckBox::clicked, this, [this](bool on) {
        if (!FPlniVolby && Edituje() && JeKoncept())
            NastavFlag(FlagSmazatPrilohy, on);
    });
    for (QWidget* w : std::initializer_list<QWidget*>{FChOznOtevr, FChDigiPodpis, FChSmazPril})
        d->addWidget(w);
    // This box and the next are bound straight to their fields, so the data source loads and
    // stores them and no handler is needed.
    auto* verejna = new TKDBCheckBox(dalsi);
    verejna->setText(QStringLiteral("Poskytnou ostatním právo číst tuto zásilku"));
    verejna->setObjectName(QStringLiteral("KDBChBoxPublic"));
    verejna->SetDataSource(DsObjekt());
    verejna->SetDataField(QStringLiteral("PUBLIC_EMAIL"));
    d->addWidget(verejna);
    auto* neobtezovat = new TKDBCheckBox(dalsi);
    neobtezovat->setText(QStringLiteral("Respektovat přání \"neobtěžovat\""));
    neobtezovat->setObjectName(QStringLiteral("KDBChBoxRespNoSpam"));
    neobtezovat->SetDataSource(DsObjekt());
    neobtezovat->SetDataField(QStringLiteral("RESP_NO_SPAM_EMAIL"));
    d->addWidget(neobtezovat);
    // The captions beside their fields keep the group as low as its neighbours.
    auto* radekLimitu = new QHBoxLayout;
    radekLimitu->addWidget(new QLabel(QStringLiteral("Limit velikosti pro odeslání [kB]"), dalsi));
    // Only shown here. QueObjektNewRecord puts the user's limit into a new mail.
    auto* limit = new TKDBEdit(dalsi);
    limit->setObjectName(QStringLiteral("KDBEditLimitSend"));
    limit->SetDataSource(DsObjekt());
    limit->SetDataField(QStringLiteral("LIMIT_SEND_KB_EMAIL"));
    limit->SetReadOnly(true);
    radekLimitu->addWidget(limit, 1);
    d->addLayout(radekLimitu);
    rozvrh->addWidget(dalsi, 0, 1);
}

void TFmViewMail::VytvorPlatnost(QGridLayout* rozvrh)
{
    FGrBoxPlatnost = new QGroupBox(QStringLiteral("Platnost propojení zásilky"), FTabShMoznosti);
    FGrBoxPlatnost->setObjectName(QStringLiteral("GrBoxPlatnost"));
    auto* p = new QGridLayout(FGrBoxPlatnost);
    p->addWidget(new QLabel(QStringLiteral("Typ propojení"), FGrBoxPlatnost), 0, 0);
    FLblTypPropojeni = PopisekMailu(QString(), FGrBoxPlatnost, "LblTypPropojeni");
    p->addWidget(FLblTypPropojeni, 0, 1, 1, 2);
    p->addWidget(new QLabel(QStringLiteral("Propojeno s kontaktem"), FGrBoxPlatnost), 1, 0);
    FLblPropojenoS = PopisekMailu(QString(), FGrBoxPlatnost, "LblPropojenoS");
    p->addWidget(FLblPropojenoS, 1, 1, 1, 2);
    p->addWidget(new QLabel(QStringLiteral("Platnost propojení do"), FGrBoxPlatnost), 2, 0);
    FDtKonecPlat = new QDateTimeEdit(FGrBoxPlatnost);
    FDtKonecPlat->setObjectName(QStringLiteral("DtPickKonecPlat"));
    FDtKonecPlat->setDisplayFormat(QStringLiteral("dd.MM.yyyy"));
    FDtKonecPlat->setCalendarPopup(true);
    // A relation without an end date holds for ever; the picker's earliest
    // date stands for that.
    FDtKonecPlat->setSpecialValueText(QStringLiteral("Neomezeno"));
    // A date picked by hand cancels the choice "right now". BtnNowClick changes the date as well,
    // but under FPlniVolby, so its own change does not cancel what it has just asked for.
    connect(FDtKonecPlat, &QDateTimeEdit::dateChanged, this, [this] {
        if (!FPlniVolby)
            FPravePrave = false;
    });
    p->addWidget(FDtKonecPlat, 2, 1);
    FBtnNow = new QPushButton(QStringLiteral("<<  Právě teď"), FGrBoxPlatnost);
    FBtnNow->setObjectName(QStringLiteral("BtnNow"));
    connect(FBtnNow, &QPushButton::clicked, this, &TFmViewMail::BtnNowClick);
    p->addWidget(FBtnNow, 2, 2);
    // Hidden until NastavVazbaPlatnost finds a relation whose validity can be shown.
    FGrBoxPlatnost->setVisible(false);
    rozvrh->addWidget(FGrBoxPlatnost, 2, 0, 1, 2);
}

void TFmViewMail::VytvorOknoOdeslani(QGridLayout* rozvrh)
{
    auto* skupina = new QGroupBox(QStringLiteral("Odeslat"), FTabShMoznosti);
    skupina->setObjectName(QStringLiteral("GrBoxOdeslat"));
    auto* mrizka = new QGridLayout(skupina);
    // The boxes and pickers are reached through the addresses of the members, so one loop builds
    // both rows and fills the members: row 0 is the earliest moment of sending, row 1 the latest.
    const std::pair<TKCheckBox**, const char*> boxy[] = {{&FChOdeslPo, "po"}, {&FChOdeslPred, "před"}};
    QDateTimeEdit** pickery[] = {&FDtOdeslPo, &FDtOdeslPred};
    for (int i = 0; i < 2; ++i) {
        *boxy[i].first = new TKCheckBox(QString::fromUtf8(boxy[i].second), skupina);
        (*boxy[i].first)->setObjectName(i == 0 ? QStringLiteral("KChBoxOdeslPo") : QStringLiteral("KChBoxOdeslPred"));
        connect(*boxy[i].first, &QCheckBox::clicked, this, &TFmViewMail::KChBoxOdeslChange);
        *pickery[i] = new QDateTimeEdit(skupina);
        (*pickery[i])->setDisplayFormat(QStringLiteral("dd.MM.yyyy hh:mm"));
        (*pickery[i])->setCalendarPopup(true);
        // The first moment stands for none.
        (*pickery[i])->setMinimumDateTime(ToQDateTime(0));
        (*pickery[i])->setSpecialValueText(QStringLiteral(" "));
        mrizka->addWidget(*boxy[i].first, i, 0);
        mrizka->addWidget(*pickery[i], i, 1);
    }
    rozvrh->addWidget(skupina, 0, 2);
}

// The moment a picker shows while its box is checked, else 0.
TDateTime TFmViewMail::OkamzikOdeslani(const TKCheckBox* box, const QDateTimeEdit* picker)
{
    // A checked box whose picker still stands on its minimum also gives 0. KChBoxOdeslChange uses
    // this to see that no moment has been chosen yet, and QueObjektBeforePost stores the 0 as no
    // limit.
    return box->isChecked() && picker->dateTime() != picker->minimumDateTime() ? FromQDateTime(picker->dateTime()) : 0;
}

void TFmViewMail::NactiOknoOdeslani()
{
    // Restores the former value of FPlniVolby on leaving, also after an exception. The former
    // value may already be true when loads are nested, so it must not simply be set to false.
    const QScopedValueRollback<bool> plni(FPlniVolby, true);
    const std::pair<TDateTime, std::pair<TKCheckBox*, QDateTimeEdit*>> okna[] = {
        {FQueMail->ZacatekOdesilani, {FChOdeslPo, FDtOdeslPo}}, {FQueMail->KonecOdesilani, {FChOdeslPred, FDtOdeslPred}}};
    for (const auto& [okamzik, prvky] : okna) {
        // The box has no stored value of its own: it is checked when the moment is above 0. With 0
        // the picker goes to its minimum, which it shows as blank.
        prvky.first->setChecked(okamzik > 0);
        prvky.second->setDateTime(okamzik > 0 ? ToQDateTime(okamzik) : prvky.second->minimumDateTime());
    }
}

// Serves the user's click and RefrEnabEdit alike. It fills in a missing moment and then sets which
// pickers may be changed, so it has to work without a click too.
void TFmViewMail::KChBoxOdeslChange()
{
    const bool menit = Edituje() && JeKoncept();
    // The offered moments are filled in only for a draft being edited and outside a load.
    // Unticking a box does not clear its picker, so ticking it again brings back the moment chosen
    // before instead of a new offer.
    if (!FPlniVolby && menit) {
        // A moment not given yet: now, and a week on for the latest one.
        if (FChOdeslPo->isChecked() && OkamzikOdeslani(FChOdeslPo, FDtOdeslPo) <= 0)
            FDtOdeslPo->setDateTime(QDateTime::currentDateTime());
        if (FChOdeslPred->isChecked() && OkamzikOdeslani(FChOdeslPred, FDtOdeslPred) <= 0)
            FDtOdeslPred->setDateTime(QDateTime::currentDateTime().addDays(7));
    }
    // A picker can be changed only while the draft is being edited and its own box is ticked.
    FDtOdeslPo->setReadOnly(!(menit && FChOdeslPo->isChecked()));
    FDtOdeslPred->setReadOnly(!(menit && FChOdeslPred->isChecked()));
}

void TFmViewMail::VytvorObchodniPrilezitost(QGridLayout* rozvrh)
{
    auto* oblast = new QWidget(FTabShMoznosti);
    auto* svisle = new QVBoxLayout(oblast);
    svisle->setContentsMargins(0, 0, 0, 0);
    FChBoxObchPril = ZaskrtavatkoMailu(QStringLiteral("Obchodní příležitost"), oblast, "ChBoxObchPril");
    connect(FChBoxObchPril, &QCheckBox::clicked, this, &TFmViewMail::ChBoxObchPrilClick);
    svisle->addWidget(FChBoxObchPril);
    FGrBoxObchPril = new QGroupBox(oblast);
    FGrBoxObchPril->setObjectName(QStringLiteral("GrBoxObchPril"));
    auto* f = new QGridLayout(FGrBoxObchPril);
    FEdResitel = new TKDBEditObjekt(FGrBoxObchPril);
    FEdResitel->setObjectName(QStringLiteral("EdObjResitel"));
    FEdResitel->SetKodTridy(QStringLiteral("OBSUOSUZ"));
    FEdResitel->SetDataSource(DsObjekt());
    FEdResitel->SetDataField(QStringLiteral("ID_OBCHOD_KOMUN"));
    f->addWidget(new QLabel(QStringLiteral("Řešitel"), FGrBoxObchPril), 0, 0);
    f->addWidget(FEdResitel, 0, 1, 1, 3);
    // The earliest date is the zero of TDateTime, so a picker without a date and a stored 0 mean
    // the same in both directions.
    const auto datum = [this](const char* jmeno) {
        auto* picker = new QDateEdit(FGrBoxObchPril);
        picker->setObjectName(QLatin1String(jmeno));
        picker->setCalendarPopup(true);
        picker->setDisplayFormat(QStringLiteral("dd.MM.yyyy"));
        // The first day stands for no date.
        picker->setMinimumDate(ToQDateTime(0).date());
        picker->setSpecialValueText(QStringLiteral(" "));
        return picker;
    };
    FDatePickODo = datum("DatePickODo");
    FDatePickOVyr = datum("DatePickOVyr");
    // Unlike clicked, dateChanged is also sent when code sets the date, so the FPlniVolby check is
    // what keeps a load from writing into the record. The minimum date is stored as 0, any other
    // as midnight of that day, which is what QDateTime makes of an invalid QTime.
    connect(FDatePickODo, &QDateEdit::dateChanged, this, [this](const QDate& d) {
        if (!FPlniVolby && Edituje())
            FQueMail->SetDtLimitVyrizeni(d == FDatePickODo->minimumDate() ? 0 : FromQDateTime(QDateTime(d, QTime())));
    });
    connect(FDatePickOVyr, &QDateEdit::dateChanged, this, [this](const QDate& d) {
        if (!FPlniVolby && Edituje())
            FQueMail->SetDtVyrizeni(d == FDatePickOVyr->minimumDate() ? 0 : FromQDateTime(QDateTime(d, QTime())));
    });
    f->addWidget(new QLabel(QStringLiteral("Vyřídit do"), FGrBoxObchPril), 1, 0);
    f->addWidget(FDatePickODo, 1, 1);
    f->addWidget(new QLabel(QStringLiteral("Vyřízeno"), FGrBoxObchPril), 1, 2);
    f->addWidget(FDatePickOVyr, 1, 3);
    FCoPriorita = CiselnikMailu(QStringLiteral("PRIORITA5"), "PRIORITA_ZODPOVED_OBJCT", FGrBoxObchPril, "KDBCoCisPriorita");
    f->addWidget(new QLabel(QStringLiteral("Priorita"), FGrBoxObchPril), 2, 0);
    f->addWidget(FCoPriorita, 2, 1);
    svisle->addWidget(FGrBoxObchPril);
    rozvrh->addWidget(oblast, 1, 0, 1, 2);
}

// Sets the access to the fields without touching their values. The group is enabled by the tick
// alone, so the data of an opportunity stay readable outside an edit, while changing them needs
// both the tick and the edit.
void TFmViewMail::ObnovObchodniPrilezitost()
{
    const bool ano = FChBoxObchPril->isChecked();
    FGrBoxObchPril->setEnabled(ano);
    const bool menit = ano && Edituje();
    FEdResitel->SetReadOnly(!menit);
    FDatePickODo->setReadOnly(!menit);
    FDatePickOVyr->setReadOnly(!menit);
    FCoPriorita->setEnabled(menit);
}

void TFmViewMail::NactiObchodniPrilezitost()
{
    // Without this the setDate calls below would start the dateChanged handlers, which would write
    // the values back into the query during an edit.
    const QScopedValueRollback<bool> plni(FPlniVolby, true);
    FChBoxObchPril->setChecked(FQueMail->Active() && FQueMail->JeVyrizovano());
    // A date of 0 moves the picker to its minimum, shown as blank, so the date of the previous
    // mail does not stay in view.
    const auto nastav = [](QDateEdit* picker, TDateTime hodnota) {
        picker->setDate(hodnota > 0 ? ToQDateTime(hodnota).date() : picker->minimumDate());
    };
    nastav(FDatePickODo, FQueMail->DtLimitVyrizeni);
    nastav(FDatePickOVyr, FQueMail->DtVyrizeni);
    ObnovObchodniPrilezitost();
}

void TFmViewMail::ChBoxObchPrilClick()
{
    // The click has already changed the tick on the screen. Reading the state again from the query
    // puts it back when the change is not allowed.
    if (FChBoxObchPril->ReadOnly() || !Edituje()) {
        NactiObchodniPrilezitost();
        return;
    }
    FQueMail->SetVyrizovat(FChBoxObchPril->isChecked());
    // Loaded again because the dates and the tick are to show what the query holds after
    // SetVyrizovat, not what was on the screen before.
    NactiObchodniPrilezitost();
    if (FChBoxObchPril->isChecked())
        FEdResitel->setFocus();
}

void TFmViewMail::ResetEnabVisib()
{
    TFmView::ResetEnabVisib();
    // The checks for null let this run before the options page is built. Whether the tick may
    // change is the query's decision, while the fields under it follow the tick and the edit
    // state.
    if (FChBoxObchPril)
        FChBoxObchPril->SetReadOnly(!FQueMail->MuzeMenitVyrizeni());
    if (FGrBoxObchPril)
        ObnovObchodniPrilezitost();
}

void TFmViewMail::VytvorPrehledAdresatu()
{
    FTabShVaozx = new QWidget(PgCtrViewObjct());
    FTabShVaozx->setObjectName(QStringLiteral("TabShVaozx"));
    auto* rozvrh = new QVBoxLayout(FTabShVaozx);
    rozvrh->setContentsMargins(0, 0, 0, 0);
    // Shown on the user's wish only (Zobrazení menu).
    PgCtrViewObjct()->setTabVisible(PgCtrViewObjct()->insertTab(2, FTabShVaozx, QStringLiteral("Přehled adresátů")),
                                    false);
    // One handler serves the three pages whose content is read only when they come into view. A
    // page that is already current when another mail is loaded gets no signal, so the load has to
    // refresh it itself, as NactiZbytekZasilky does for the addressees.
    connect(PgCtrViewObjct(), &QTabWidget::currentChanged, this, [this] {
        QWidget* stranka = PgCtrViewObjct()->currentWidget();
        // The handler runs from a Qt signal, and an exception must not pass through Qt's event
        // delivery, so a failed read is reported here.
        try {
            if (stranka == FTabShMoznosti)
                NaplnVychoziCharsety();
            else if (stranka == FTabShVaozx)
                ObnovPrehledAdresatu();
            else if (stranka == FTabShPlainText)
                KTabShPlainTextRefreshObsahu();
        } catch (std::exception& e) {
            ZpracujVyjimku(e, nullptr, QStringLiteral("TabShRefreshObsahu"));
        }
    });
}

// Runs once, at the first showing of the page, so a viewer whose user does not open the page makes
// neither this query nor the grid. The page's layout comes from VytvorPrehledAdresatu.
void TFmViewMail::VytvorMrizkuAdresatu()
{
    FQueVaozx = new TKWQuery(nullptr);
    FQueVaozx->setParent(this);
    FQueVaozx->setObjectName(QStringLiteral("QueVaozx"));
    FQueVaozx->SetConnection(&TDbZakl::Current().WDbLumravia());
    FQueVaozx->SetCommandText(SqlPrehleduAdresatu());
    FDsVaozx = std::make_unique<TDataSource>();
    FDsVaozx->SetDataSet(FQueVaozx);
    FGridVaozx = new TKDBGrid(FTabShVaozx);
    FGridVaozx->setObjectName(QStringLiteral("KDBGridVaozx"));
    FGridVaozx->SetDataSource(FDsVaozx.get());
    FGridVaozx->setEditTriggers(QAbstractItemView::NoEditTriggers);
    FTabShVaozx->layout()->addWidget(FGridVaozx);
}

void TFmViewMail::ObnovPrehledAdresatu()
{
    if (!FQueVaozx)
        VytvorMrizkuAdresatu();
    const TKDatObjekt* objekt = GetAktObj();
    const QString id = objekt ? objekt->Id() : QString();
    TParam* parametr = FQueVaozx->ParamByName(QStringLiteral("IdEmail"));
    // The open query already belongs to this mail, so coming back to the page does not read it
    // again.
    if (FQueVaozx->Active() && parametr && parametr->AsString() == id)
        return;
    // Closed before the parameter changes. For a mail without an id it stays closed, so the rows
    // of the previous mail are gone from the grid.
    FQueVaozx->Close();
    if (id.isEmpty())
        return;
    FQueVaozx->ParamByName(QStringLiteral("IdEmail"))->SetAsString(id);
    FQueVaozx->Open();
    // Only a mail sent from here knows to whom the SMTP server took it.
    FGridVaozx->SetColumnVisible(QStringLiteral("ODESLANO_VAOZX"), Zdroj() == u'K');
}

void TFmViewMail::VytvorProstyText()
{
    FTabShPlainText = new QWidget(PgCtrViewObjct());
    FTabShPlainText->setObjectName(QStringLiteral("KTabShPlainText"));
    auto* rozvrh = new QVBoxLayout(FTabShPlainText);
    rozvrh->setContentsMargins(0, 0, 0, 0);
    FChBoxSync = ZaskrtavatkoMailu(
        QStringLiteral("Při změnách ve formátovaném HTML-textu tento prostý text automaticky synchronizovat"),
        FTabShPlainText, "KChBoxPlainTextSync");
    // Synchronising is the starting state. The user's click goes to KChBoxPlainTextSyncClick, and
    // RefrEnabEdit lets the box be changed only where the draft options may be.
    FChBoxSync->setChecked(true);
    // A page of the tabs only while an HTML mail written here is shown.
    FTabShPlainText->hide();
    connect(FChBoxSync, &QCheckBox::clicked, this, &TFmViewMail::KChBoxPlainTextSyncClick);
    rozvrh->addWidget(FChBoxSync);
}

void TFmViewMail::VytvorAkce()
{
    // Makes an action that calls a method of this class and reports its exception under the
    // action's own text. The methods can therefore throw freely; an action connected directly
    // would have to catch for itself.
    const auto akce = [this](const QString& text, const QString& napoveda, auto metoda) {
        auto* a = new QAction(text, this);
        a->setToolTip(napoveda);
        connect(a, &QAction::triggered, this, [this, metoda, text] {
            try {
                (this->*metoda)();
            } catch (std::exception& e) {
                ZpracujVyjimku(e, nullptr, text);
            }
        });
        return a;
    };
    FActPrilohy = akce(QStringLiteral("Přílohy"), QStringLiteral("Zobrazit dialog s přílohami zásilky"),
                       &TFmViewMail::ActPrilohyExecute);
    FActHlavicka = akce(QStringLiteral("Hlavička zásilky"), QStringLiteral("Zobrazit hlavičku zásilky"),
                        &TFmViewMail::ActHlavickaMailuExecute);
    FActPopisStruktury = akce(QStringLiteral("Popis struktury"),
                              QStringLiteral("Zobrazit popis struktury zásilky (strukturu mimepartů)"),
                              &TFmViewMail::ActPopisStrukturyExecute);
    TKDatovySlovnik* slovnik = TDbZakl::Current().GlobInfo().DatovySlovnik();
    // The structure is offered only where the dictionary is set to show technical names; without a
    // dictionary the command stays hidden.
    FActPopisStruktury->setVisible(slovnik && slovnik->HintVcetneTechNaz());
    FActResetCodeX = akce(QStringLiteral("ActResetCodeX"), QString(), &TFmViewMail::ActResetCodeXExecute);
    FActResetCodeX->setShortcutContext(Qt::WindowShortcut);
    // This command has no menu item, so it is added to the form itself; otherwise its shortcut
    // would have nothing to work on. RefrEnabEdit gives it the shortcut and takes it away.
    addAction(FActResetCodeX);
    FActSaveTelo = akce(QStringLiteral("Hlavní tělo uložit jako ..."), QStringLiteral("Hlavní tělo uložit jako ..."),
                        &TFmViewMail::ActSaveTeloHlavniExecute);
    FItemOpenEml = akce(QStringLiteral("Otevřít v aplikaci registrované pro .EML"), QString(),
                        &TFmViewMail::ItMnOpenEMLClick);
    FItemZmenaKodovani = akce(QStringLiteral("Změna cílového kódování"),
                              QStringLiteral("Změna cílového kódování textu zásilky"),
                              &TFmViewMail::KXItemZmenaKodovaniClick);
    FActKontrolaPravopisu = akce(QStringLiteral("Kontrola pravopisu"), QStringLiteral("Kontrola pravopisu textu zásilky"),
                                 &TFmViewMail::ActKontrolaPravopisuExecute);
    FActMailOdeslany = new QAction(QStringLiteral("Prohlásit zásilku za odeslanou"), this);
    FActMailOdeslany->setToolTip(QStringLiteral("Prohlásit tuto zásilku za odeslanou"));
    FActMailOdeslany->setEnabled(false);

    QMenu* soubor = nullptr;
    QMenu* zobrazit = nullptr;
    QMenu* objekt = nullptr;
    QMenu* nastroje = nullptr;
    // The base's menus are found by their captions with the & removed, so a caption changed there
    // has to be changed here too. Where Soubor, Objekt or Nástroje is not found, the commands
    // meant for it are left out.
    for (QAction* polozka : MainMenu()->actions()) {
        const QString text = polozka->text().remove(u'&');
        if (text == QLatin1String("Soubor"))
            soubor = polozka->menu();
        else if (text == QStringLiteral("Zobrazení"))
            zobrazit = polozka->menu();
        else if (text == QLatin1String("Objekt"))
            objekt = polozka->menu();
        else if (text == QStringLiteral("Nástroje"))
            nastroje = polozka->menu();
    }
    // Only this menu is made when it is missing. It goes before Objekt, or to the end when that is
    // missing as well, since insertMenu appends for a null position.
    if (!zobrazit) {
        zobrazit = new QMenu(QStringLiteral("Zobrazení"), this);
        MainMenu()->insertMenu(objekt ? objekt->menuAction() : nullptr, zobrazit);
    }
    zobrazit->addSeparator();
    QMenu* sady = zobrazit->addMenu(QStringLiteral("Znaková sada"));
    sady->setObjectName(QStringLiteral("KXSubMnZnakovaSada"));
    // The group keeps one character set ticked at a time and lets RefrEnabEdit enable or disable
    // them all at once.
    FZnakoveSady = new QActionGroup(this);
    for (const TKodovaStrankaMailu& stranka : KodoveStrankyMailu) {
        QAction* a = sady->addAction(QString::fromUtf8(stranka.Popis));
        a->setCheckable(true);
        a->setData(stranka.Stranka);
        a->setChecked(stranka.Stranka == 1250);
        FZnakoveSady->addAction(a);
        const int kod = stranka.Stranka;
        connect(a, &QAction::triggered, this, [this, kod] { KXItemCharsetClick(kod); });
    }
    zobrazit->addAction(FItemOpenEml);
    TKUserLumra& uzivatel = TDbZakl::Current().UserLumra();
    FItemPotvrditVolby = zobrazit->addAction(QStringLiteral("Při odeslání potvrdit volby"));
    FItemPotvrditVolby->setCheckable(true);
    // The confirmation is on unless the preference holds "0". No preferences at all, or no such
    // entry, leave it ticked.
    FItemPotvrditVolby->setChecked(!uzivatel.Preference()
                                   || uzivatel.Preference()->ReadString(QStringLiteral("PROB"),
                                                                        QStringLiteral("SEND_MAIL_CONFIRM"), QStringLiteral("1"))
                                          != QLatin1String("0"));
    // Connected after the first setChecked, so showing the stored state does not write it back to
    // the preferences.
    connect(FItemPotvrditVolby, &QAction::toggled, this, [this](bool on) {
        try {
            if (TKMemIniData* preference = TDbZakl::Current().UserLumra().Preference())
                preference->WriteString(QStringLiteral("PROB"), QStringLiteral("SEND_MAIL_CONFIRM"),
                                        on ? QStringLiteral("1") : QStringLiteral("0"));
        } catch (std::exception& e) {
            ZpracujVyjimku(e, nullptr, QStringLiteral("ItMnPotvrditVolbyClick"));
        }
    });
    FItemZobrazitVaozx = zobrazit->addAction(QStringLiteral("Zobrazit kartu \"Přehled adresátů\""));
    FItemZobrazitVaozx->setCheckable(true);
    // Only the tab is shown or hidden here; its content is read when the page becomes current. The
    // page is looked up by its widget, because its index depends on the tabs before it.
    connect(FItemZobrazitVaozx, &QAction::toggled, this, [this](bool on) {
        PgCtrViewObjct()->setTabVisible(PgCtrViewObjct()->indexOf(FTabShVaozx), on);
    });
    if (soubor)
        soubor->addAction(FActSaveTelo);
    if (objekt) {
        objekt->addSeparator();
        // The mail's activities are created here, so without the menu Objekt the list
        // FCinnostiZasilky gets none from this method.
        VytvorCinnostiZasilky(*objekt);
        objekt->addSeparator();
        objekt->addAction(FActPrilohy);
        objekt->addAction(FActHlavicka);
        objekt->addAction(FActPopisStruktury);
    }
    VytvorAkceOdesilatele(objekt);
    if (nastroje) {
        nastroje->addSeparator();
        nastroje->addAction(FActKontrolaPravopisu);
        nastroje->addAction(FItemZmenaKodovani);
        QAction* konfigurace = nastroje->addAction(QStringLiteral("Konfigurace mail-systému"));
        konfigurace->setObjectName(QStringLiteral("MnItMailKonfig"));
        // The mail administrators keep the mail system (as the server has it, top administrators too).
        konfigurace->setVisible(uzivatel.GetMailAdmin() || uzivatel.GetTopAdmin());
        connect(konfigurace, &QAction::triggered, this, [this] {
            // The configuration is called through the shell's registry, and the command does
            // nothing when no function has been registered there.
            if (const auto& konfiguraceMailu = TRegistryShellu::Current().KonfiguraceMailu)
                konfiguraceMailu(this, false);
        });
        QAction* pravidla = nastroje->addAction(QStringLiteral("Antispamová ochrana ..."));
        pravidla->setObjectName(QStringLiteral("MnItMailAntiSpam"));
        pravidla->setToolTip(QStringLiteral("Konfigurace mail-systému na kartě \"Antispamová ochrana\""));
        // Takes over the visibility just decided for the configuration, so both commands stay
        // under the same right.
        pravidla->setVisible(konfigurace->isVisible());
        connect(pravidla, &QAction::triggered, this, [this] { TFormCfgMail::Spust(this, false, true); });
        nastroje->addAction(FActMailOdeslany);
    }
}

void TFmViewMail::NaplnOdesilatele()
{
    TKSezUzivAdres* adresy = TDbZakl::Current().UserLumra().SezAdres();
    FLoCoOdesilatel->clear();
    // Without the user's addresses the combo stays empty; ObnovOdesilatele then shows the sender
    // of the mail in the read-only field.
    if (!adresy)
        return;
    int vychozi = -1;
    for (int i = 0; i < adresy->Count(); ++i) {
        // The kinds of address part by a separator item, which is never chosen.
        if (i > 0 && adresy->Druh(i) != adresy->Druh(i - 1)) {
            // The item's data is a dot where other items have their address. KLoCoOdesilatelChange
            // passes these texts to IndexOdesilatele, so the mark has to stay as that function
            // knows it.
            FLoCoOdesilatel->addItem(QStringLiteral("--------"), QStringLiteral("."));
            FLoCoOdesilatel->setItemData(FLoCoOdesilatel->count() - 1, BarvaDruhuAdresy(0), Qt::BackgroundRole);
        }
        FLoCoOdesilatel->addItem(adresy->Zobrazeni(i), adresy->Adresa(i));
        FLoCoOdesilatel->setItemData(FLoCoOdesilatel->count() - 1, BarvaDruhuAdresy(adresy->Druh(i)),
                                     Qt::BackgroundRole);
        // The place in the combo is not the place in the address list. With kinds 1, 1, 2 the
        // third address has index 2 in the list but 3 in the combo, after the separator, so the
        // index is taken from the combo's count.
        if (i == adresy->VychoziIndex())
            vychozi = FLoCoOdesilatel->count() - 1;
    }
    // With no default address the index is -1 and the combo shows no choice.
    FLoCoOdesilatel->setCurrentIndex(vychozi);
    FPredchoziOdesilatel = vychozi;
}

void TFmViewMail::KLoCoOdesilatelChange(int index)
{
    QStringList hodnoty;
    for (int i = 0; i < FLoCoOdesilatel->count(); ++i)
        hodnoty << FLoCoOdesilatel->itemData(i).toString();
    // Decides from the items' data, the chosen index and the previous one which item is really to
    // be selected, so the result may differ from what the user clicked.
    const int zvoleny = IndexOdesilatele(hodnoty, index, FPredchoziOdesilatel);
    FLoCoOdesilatel->setCurrentIndex(zvoleny);
    // The record is written only for a real change during an edit; -1 means that there is no
    // address to write.
    if (zvoleny >= 0 && zvoleny != FPredchoziOdesilatel && Edituje())
        FQueMail->SetAdrOdes(hodnoty[zvoleny]);
    // Kept for the next choice, which is judged against it. ObnovOdesilatele sets it too when the
    // record brings another address.
    FPredchoziOdesilatel = zvoleny;
}

void TFmViewMail::NaplnVychoziCharsety()
{
    // The list is read once in the viewer's life; later calls return at once.
    if (FCharsetyNaplneny)
        return;
    FCoDfltCharset->clear();
    int poradi = 0;
    for (const auto& [klic, nazev] : ZnakoveSadyPosty(TDbZakl::Current().WDbLumravia())) {
        // At most 32 sets are offered, so the keys run from 00 to 31.
        if (poradi == 32)
            break;
        // The key is the order in the list written with two digits: 5 gives "05", and 12 gives
        // "012", of which the last two characters are "12". GetDfltCharsetSynKey() is looked up
        // among these keys, so the order of the list matters.
        FCoDfltCharset->addItem(nazev, (QStringLiteral("0") + QString::number(poradi++)).right(2));
    }
    // Set only after the whole list has been read. When the reading throws, the next call clears
    // the combo and tries again.
    FCharsetyNaplneny = true;
    ObnovVychoziCharset();
}

void TFmViewMail::ObnovVychoziCharset()
{
    // Before the list is filled there is nothing to select; NaplnVychoziCharsety calls this again
    // at its end. A key that is not in the list gives -1 and leaves the combo without a choice.
    if (FCharsetyNaplneny)
        FCoDfltCharset->setCurrentIndex(FCoDfltCharset->findData(FQueMail->GetDfltCharsetSynKey()));
}

QComboBox* TFmViewMail::CoCisDfltCharset()
{
    // The combo may still be empty when the options page has not been shown, so it is filled
    // before it is handed out.
    NaplnVychoziCharsety();
    return FCoDfltCharset;
}

// ---- opening and loading

void TFmViewMail::NactiDataPoZmeneObjektu()
{
    // The base's commands and the mail's own ask the read right of the
    // mail in both refreshes of the load: one answer serves them all.
    const TKPravoCteniJednou pravoCteni;
    if (FQueMail->Active() && !FQueMail->IsEmpty() && !JeZasilkaProhlizece(Flags())) {
        // A record reached some other way than through the opener.
        TDbZakl::Current().ZpravaVarovani(VarovaniCiziZasilky(), Pole("ID_OBJCT"), Pole("NAZEV_OBJCT"));
        // The record is closed and the load ends here, so none of the steps below works with a
        // message of the other kind.
        FQueMail->Close();
        return;
    }
    // The labels come first because later steps read FStitky: the header's colour needs the number
    // of replies, the validity group its relation, and the links the tasks and calendar entries.
    NactiStitky();
    ObnovVolby();
    NactiOknoOdeslani();
    if (Flags() & FlagPodepsana)
        PrvniPristupKPodepsane();
    ObnovOdesilatele();
    ObnovTlacitkaAdresatu();
    ObnovZobrazeniTela();
    ObnovBarvyHlavicky();
    // The commands (the base's, the mail's activities, the sender and
    // addressee buttons) follow the mail once, at the load's last refresh:
    // the base's refresh within the load leaves them, and a step that fails
    // sets them before it is reported.
    FPrikazyPoNacteni = true;
    try {
        NactiZbytekZasilky();
    } catch (...) {
        // RefrEnabEdit returns at once while this flag is set, so it has to be cleared before the
        // call, on this path as on the normal one.
        FPrikazyPoNacteni = false;
        RefrEnabEdit();
        throw;
    }
    FPrikazyPoNacteni = false;
    RefrEnabEdit();
    PotvrzeniProPrijemce();
}

void TFmViewMail::NactiZbytekZasilky()
{
    // The base's load may call RefrEnabEdit, which does nothing now because FPrikazyPoNacteni is
    // set. The caller makes the one real refresh afterwards.
    TFmView::NactiDataPoZmeneObjektu();
    NactiObchodniPrilezitost();
    NastavVazbaPlatnost();
    KontrolaAdresatuKonceptu();
    // Only a mail in the HTML format goes on to the HTML body and its editor; other formats were
    // dealt with by ObnovZobrazeniTela.
    if (DejFormatTextu() == u'H') {
        ZobrazHtmlTelo();
        ObnovEditaciHtml();
    }
    ObnovDatum();
    ObnovUkolyAKalendar();
    ObnovVychoziCharset();
    // The overview is refreshed only when it is in view. Otherwise the change of tab refreshes it,
    // and no query is spent on a hidden page.
    if (FTabShVaozx == PgCtrViewObjct()->currentWidget())
        ObnovPrehledAdresatu();
    NastavBarvuOdKomu();
    ObnovExpiraci();
}

void TFmViewMail::SetAktObj(const TKDatObjekt* objekt)
{
    // Said before the base's call, because that call runs the query: the properties are then left
    // waiting for NactiStitky, which fetches them together with the labels.
    FQueMail->VlastnostiPrinesouSe();
    TFmView::SetAktObj(objekt);
    if (!Inicializovan())
        return; // the opening's load comes next
    // The base has loaded the mail, or did not read it at all: no later
    // read waits for a call that does not come.
    FQueMail->VlastnostiPrinesouSe(false);
    FQueMail->DoplnVlastnosti();
}

// The row of TOBJCT the query reads holds the actor Dej_Id_Actor answers
// (0 for none): no statement of its own for the receivables.
QString TFmViewMail::IdAkteraObjektu() const
{
    // Only a record being browsed answers from its own row. In another state, with the query
    // closed or without the column, the base finds the actor in its own way.
    if (FQueMail->State() != TDataSetState::dsBrowse || !FQueMail->FindField(QStringLiteral("ID_ACTOR_OBJCT")))
        return TFmView::IdAkteraObjektu();
    const QString akter = Pole("ID_ACTOR_OBJCT");
    return akter == QLatin1String("0") ? QString() : akter;
}

void TFmViewMail::NactiStitky()
{
    // Dropped before anything can fail, so the labels of the previous mail do not stay with this
    // one. Every reader of FStitky has to expect it to be empty.
    FStitky.reset();
    // The firm's wish to name an unknown sender comes with the labels.
    FNabidnoutUpresneni = false;
    const QString id = Pole("ID_OBJCT");
    if (id.isEmpty())
        return;
    try {
        const TKVazba* vazba = GetVazba();
        // The properties the query's load left waiting come in the same call.
        TKWQueryMail* vlastnosti = FQueMail->VlastnostiCekaji() ? FQueMail : nullptr;
        FStitky = NactiStitkyZasilky(TDbZakl::Current().WDbLumravia(), id, vazba ? vazba->Id() : QString(), vlastnosti);
        FNabidnoutUpresneni = FStitky->NutitUpresneni;
    } catch (std::exception& e) {
        // The mail opens even without its labels: the failure is reported, FStitky stays empty,
        // and the links and the validity group are hidden.
        ZpracujVyjimku(e, nullptr, QStringLiteral("NactiStitky"));
    }
    // Without the labels the query asks them itself.
    try {
        // In a block of its own, so that it also runs after the labels have failed and its own
        // failure does not stop the load.
        FQueMail->DoplnVlastnosti();
    } catch (std::exception& e) {
        ZpracujVyjimku(e, nullptr, QStringLiteral("NactiStitky"));
    }
}

void TFmViewMail::ObnovUkolyAKalendar()
{
    // Labels that could not be read count as no tasks and no calendar entries.
    FLblExistUkoly->setVisible(FStitky && FStitky->Ukoly);
    FLblFigurujeVkalend->setVisible(FStitky && FStitky->Kalendar);
}

void TFmViewMail::KontrolaAdresatuKonceptu()
{
    const QString id = Pole("ID_OBJCT");
    // Only a stored draft that is not being edited is checked: the message names the object by its
    // id, and addresses still being written are not judged.
    if (id.isEmpty() || !JeKoncept() || FQueMail->State() != TDataSetState::dsBrowse)
        return;
    QStringList zmenene;
    int prazdnych = 0;
    // The callback sorts the problems found: kind 1 with a row found means an address that differs
    // from the recorded one, and everything else adds to the number of empty ones. The message is
    // put together only after the whole list has been checked, so the user gets one instead of
    // several.
    FQueMail->Adresati().ProvedKontroluSeznamu(
        [&](const TAdresatZasilky& adresat, const TAdresatZasilky* radek, int druh) {
            if (druh == 1 && radek)
                zmenene << QStringLiteral("<%1> je ve skutečnosti <%2>").arg(adresat.Adresa, radek->Adresa);
            else
                ++prazdnych;
        });
    // An empty text means that there is nothing to report.
    if (const QString zprava = ZpravaProblemuAdresatu(zmenene, prazdnych); !zprava.isEmpty())
        TDbZakl::Current().ZpravaInfo(zprava, id, Pole("NAZEV_OBJCT"));
}

void TFmViewMail::ObnovVolby()
{
    const QScopedValueRollback<bool> plni(FPlniVolby, true);
    const qint32 flags = Flags();
    FChDigiPodpis->setChecked(flags & FlagPodepsana);
    FChSmazPril->setChecked(flags & FlagSmazatPrilohy);
    // Any number above 0 ticks the box; an empty field counts as 0.
    FChOznOtevr->setChecked(Pole("INFO_OPEN_EMAIL").toInt() > 0);
}

// Chooses between the combo and the read-only field and brings the combo to the address of the
// record. The load and RefrEnabEdit both call it, so it must give the same result when repeated.
void TFmViewMail::ObnovOdesilatele()
{
    if (!FQueMail->Active())
        return;
    bool combo = JeKoncept() && Zdroj() == u'K' && Edituje();
    const QString adresa = Pole("ADR_ODES_EMAIL");
    // When the combo already stands on the address of the record, nothing is searched. An empty
    // address leaves the combo as it is, with the default sender in a new mail.
    if (!adresa.isEmpty() && adresa != FLoCoOdesilatel->currentData().toString()) {
        const int index = FLoCoOdesilatel->findData(adresa);
        if (index >= 0) {
            FLoCoOdesilatel->setCurrentIndex(index);
            // The remembered choice has to move with the combo, or the user's next choice would be
            // judged against an old one.
            FPredchoziOdesilatel = index;
        } else {
            // The address is not among the user's own, so the combo could not show it. The
            // read-only field does, even for a draft being edited.
            combo = false;
        }
    }
    FLoCoOdesilatel->setVisible(combo);
    FEditOdesilatel->setVisible(!combo);
}

void TFmViewMail::ObnovTlacitkaAdresatu()
{
    // The buttons replace the captions only for a draft written here and being edited.
    const bool tlacitka = JeKoncept() && Zdroj() == u'K' && Edituje();
    FBtnAdresati->setVisible(tlacitka);
    FBtnAdrCopy->setVisible(tlacitka);
    FLbKomu->setVisible(!tlacitka);
    FLbCopy->setVisible(!tlacitka);
    // The blind copy does not ask for the source, so its button also appears for an edited draft
    // whose source is not K.
    const bool slepa = Edituje() && JeKoncept();
    FBtnSlepa->setVisible(slepa);
    FLbSlepa->setVisible(!slepa);
    // The field is narrowed to the user's own addresses unless the mail is a draft or may be sent
    // again.
    FEditSlepa->SetPouzeVlastniAdresy(!(JeKoncept() || FQueMail->SmiZnovuOdeslat));
}

void TFmViewMail::ObnovBarvyHlavicky()
{
    QColor barva = palette().color(QPalette::Button);
    // The draft's colour goes before the one for an answered mail; a mail that is neither, or has
    // no labels, keeps the ordinary panel colour.
    if (FQueMail->Active() && JeKoncept())
        barva = QColor(0xFF, 0xFF, 0xE1);
    else if (FQueMail->Active() && FStitky && FStitky->PocetOdpovedi > 0)
        barva = QColor(0xC0, 0xDC, 0xC0);
    // The colour is set as the palette's Window role. The panel paints it only because
    // VytvorHlavicku turned on autoFillBackground.
    QPalette paleta = FPanelHlavicka->palette();
    paleta.setColor(QPalette::Window, barva);
    FPanelHlavicka->setPalette(paleta);
    QPalette prilohy = FPrilohy->palette();
    // A grey list says that the attachments have been removed from this mail. The normal colour is
    // set back explicitly, as the panel still has the colour of the previous mail.
    prilohy.setColor(QPalette::Base, FQueMail->Active() && (Flags() & FlagPrilohyOdstraneny)
                                         ? QColor(0xC0, 0xC0, 0xC0)
                                         : palette().color(QPalette::Base));
    FPrilohy->setPalette(prilohy);
}

void TFmViewMail::ObnovDatum()
{
    if (!FQueMail->Active())
        return;
    QString okamzik;
    if (Zdroj() == u'K') {
        // For a mail sent here the moment comes from DAT_VZNIK_OBJCT, for another one from
        // DAT_CREATE_OBJCT. A purely internal mail gets the joint caption, because sending and
        // receiving are one moment there.
        const TField* interni = FQueMail->FindField(QStringLiteral("POUZE_INT_EMAIL"));
        FLblDatOdesPrij->setText(interni && interni->AsBoolean() ? QStringLiteral("Odes+přij") : QStringLiteral("Odesláno"));
        FLblDatOdesPrij->setToolTip(QStringLiteral(
            "Okamžik, kdy u této zásilky, vytvořené v Lumravii,\r\nzavolal její odesílatel (uživatel Lumravie) funkci "
            "\"Odeslat\".\r\n\r\nPro případné \"interní příjemce\" (jiné uživatele Lumravie)\r\nje to zároveň okamžik "
            "příjmu."));
        okamzik = QStringLiteral("DAT_VZNIK_OBJCT");
    } else {
        FLblDatOdesPrij->setText(QStringLiteral("Přijato"));
        FLblDatOdesPrij->setToolTip(QStringLiteral("Okamžik, kdy tato zásilka, přicházející z Internetu,\r\nbyla "
                                                   "zaznamenána do databáze a tedy se objevila v InBoxu příjemců."));
        okamzik = QStringLiteral("DAT_CREATE_OBJCT");
    }
    const TField* pole = FQueMail->FindField(okamzik);
    // A draft written here has not been sent, so its creation date must not be shown as the moment
    // of sending. Elsewhere a missing date leaves the text empty.
    if (Zdroj() == u'K' && JeKoncept())
        FLblDatOdesPrijValue->setText(QStringLiteral("<neurčeno>"));
    else
        FLblDatOdesPrijValue->setText(pole && !pole->IsNull() ? TextOkamzikuZasilky(FromQDateTime(pole->AsDateTime()), Now())
                                                              : QString());
    FLblDatOdesPrijValue->setToolTip(FLblDatOdesPrij->toolTip());
}

// ---- what may change

void TFmViewMail::VytvorCinnostiZasilky(QMenu& menu)
{
    // The object toolbar was made from the menu before: the mail's own
    // activities go on it too.
    auto* lista = findChild<QToolBar*>(QStringLiteral("TBXToolbarObjekt"));
    // Each activity gets this viewer before it is put into its menu item. The order in the list is
    // the order in the menu and on the toolbar.
    for (TKActCinnostZasilky* cinnost : std::initializer_list<TKActCinnostZasilky*>{
             new TKActCinnostSendMail(), new TKActCinnostReMail(), new TKActCinnostFwMail(),
             new TKActCinnostPostoupitMail(), new TKActCinnostUpresniOdes(), new TKActCinnostReturnToKoncept(),
             new TKActCinnostSetLimitSend(), new TKActCinnZaznamUpominkyMail()}) {
        cinnost->SetProhlizec(this);
        auto* polozka = new TKPolozkaCinnosti(&menu);
        polozka->SetAkce(cinnost, true);
        // The name is made from the activity's code, so an item can be found by it, for instance
        // in a test.
        polozka->setObjectName(QStringLiteral("Cinnost_") + cinnost->KodCinnosti());
        menu.addAction(polozka);
        // Without the toolbar the activities are in the menu only.
        if (lista)
            lista->addAction(polozka);
        FCinnostiZasilky.push_back(cinnost);
    }
}

void TFmViewMail::ObnovCinnostiZasilky()
{
    for (TKActCinnostZasilky* cinnost : FCinnostiZasilky) {
        // The object is set before the state, so that the activity judges the state of the record
        // now shown and not of the previous one.
        cinnost->SetAktObjekt(GetAktObj());
        cinnost->ZmenaStavuObjektu(FQueMail);
    }
}

TKActCinnostZasilky* TFmViewMail::CinnostZasilky(const QString& kod) const
{
    // The data-box twin holds a mail's and a message's activity of one
    // code: the one shown for the record comes first.
    TKActCinnostZasilky* nalezena = nullptr;
    // A later activity replaces the one found only when it is visible and that one is not. Of a
    // hidden and a visible one the visible wins, of two visible ones the first. An unknown code
    // gives null.
    for (TKActCinnostZasilky* cinnost : FCinnostiZasilky)
        if (cinnost->KodCinnosti() == kod && (!nalezena || (cinnost->Visible() && !nalezena->Visible())))
            nalezena = cinnost;
    return nalezena;
}

// The one place where the controls of all the pages are set to the rules of the mail. It can be
// called at any time and has to set both directions, allowed and not allowed, because the controls
// keep what the previous mail left in them.
void TFmViewMail::RefrEnabEdit()
{
    if (FPrikazyPoNacteni)
        return;
    TFmView::RefrEnabEdit();
    if (!FQueMail)
        return;
    ObnovCinnostiZasilky();
    ObnovOdesilatele();
    ObnovTlacitkaAdresatu();
    // Asked once, so the controls below all follow the same answer.
    const TPravidlaZasilky p = Pravidla();
    for (TKCheckBox* box : {FChDigiPodpis, FChOznOtevr, FChSmazPril, FChOdeslPo, FChOdeslPred})
        box->SetReadOnly(!p.KonceptoveVolby);
    for (TKDBComboCiselnik* combo : {FCoDiakritika, FCoPrioritaZpravy})
        combo->setEnabled(p.KonceptoveVolby);
    // Follows the two boxes just set: each picker is opened or closed by the edit state and its
    // own tick.
    KChBoxOdeslChange();
    FChSmazPril->setEnabled(p.SmazatPrilohyPoOdeslani);
    FChBoxSync->SetReadOnly(!p.KonceptoveVolby);
    FCoDfltCharset->setEnabled(p.VychoziCharset);
    FItemZmenaKodovani->setEnabled(p.ZmenaKodovani);
    // For a mail written here the character sets stay available even when the rules do not allow a
    // change of the encoding.
    FZnakoveSady->setEnabled(p.ZmenaKodovani || Zdroj() == u'K');
    // While the rule is off the shortcut is removed altogether, so that Ctrl+X keeps its usual
    // meaning of cutting text.
    FActResetCodeX->setShortcut(p.ResetKodovani ? QKeySequence(Qt::CTRL | Qt::Key_X) : QKeySequence());
    FActMailOdeslany->setVisible(p.ProhlasitOdeslanou);
    FActMailOdeslany->setEnabled(p.ProhlasitOdeslanou);
    FDtKonecPlat->setReadOnly(!p.Editace);
    FBtnNow->setEnabled(p.Editace);
    FActKontrolaPravopisu->setEnabled(p.Editace && p.Detail);
    // The formatted editor need not exist for the shown mail.
    if (FRichEditBody)
        FRichEditBody->SetReadOnly(!p.Detail);
    FMemoText->SetReadOnly(!p.Detail || DejFormatTextu() == u'P');
    for (QRadioButton* r : {FRBtnProsty, FRBtnRtf, FRBtnHtml})
        r->setEnabled(p.Editace && JeKoncept());
    ObnovEditaciHtml();
    ObnovPlainText();
}

// ---- saving

void TFmViewMail::QueObjektNewRecord(TDataSet* dataSet)
{
    TFmView::QueObjektNewRecord(dataSet);
    // The user's own limit goes into each new mail. The field is read-only on the form, so the
    // value gets there through NastavPole, which lifts a lock for the write. It follows the base's
    // defaults so that they cannot overwrite it.
    NastavPole("LIMIT_SEND_KB_EMAIL", QString::number(TDbZakl::Current().UserLumra().LimitEmailSend()));
}

QString TFmViewMail::ParametrZadosti(const char* jmeno) const
{
    TKZadostOprohlizec* zadost = Zadost();
    // Gives an empty text when there is no request, no parameters, no such parameter or a null
    // value, so callers compare the result directly. MaParams is asked first, so that DejParams is
    // called only where there are parameters.
    const TParam* parametr = zadost && zadost->MaParams() ? zadost->DejParams()->FindParam(QLatin1String(jmeno)) : nullptr;
    return parametr && !parametr->IsNull() ? parametr->AsString() : QString();
}

void TFmViewMail::KontrolaPredUlozenim()
{
    TDbZakl& db = TDbZakl::Current();
    // The support template may be changed only on the master server. Abort ends the save here, so
    // the code below does not run.
    if (Pole("ID_OBJCT") == QLatin1String(IdSablonyPodpory) && !db.WDbLumravia().JeMasterServer()) {
        db.ZpravaVarovani(QStringLiteral("Tuto šablonu nelze modifikovat"));
        Abort();
    }
    // The second check concerns forwarding alone. One outside addressee is enough to let the mail
    // pass without a question.
    if (ParametrZadosti("DruhInsAkce") != QLatin1String("SEND_FW_MAIL") || FQueMail->Adresati().ObsahujeVnejsi())
        return;
    // When the variable is not set the default false applies: forwarding to inner addressees only
    // is refused outright. With true the user is asked and may go on.
    if (!db.GlobInfo().DejPromennouBool(QStringLiteral("OBKOEM"), QStringLiteral("POVOL_INTER_FWD"), false)) {
        db.ZpravaVarovani(QStringLiteral("Přeposílání zásilky pouze vnitřním adresátům nemá smysl.\r\n"
                                         "Použijte místo toho funkci \"Postoupit\"."));
        Abort();
    }
    if (db.DotazAnoNe(QStringLiteral("Přeposílání zásilky pouze vnitřním adresátům je velmi nevhodné.\r\n"
                                     "Měl(a) byste místo toho použít funkci \"Postoupit\".\r\n"
                                     "Opravdu pokračovat v přeposílání?"))
        != 6)
        Abort();
}

void TFmViewMail::QueObjektBeforePost(TDataSet* dataSet)
{
    // Runs before the base and before anything is written into the query, so a refused save leaves
    // the record as the user had it.
    KontrolaPredUlozenim();
    TFmView::QueObjektBeforePost(dataSet);
    // The body and the sending window live in the controls until now and are handed to the query
    // for a draft. While the query is composing the mail itself they are left alone, or the
    // controls would overwrite its work.
    if (JeKoncept() && !FQueMail->Sestavuje()) {
        SynchronizujTelo();
        FQueMail->ZacatekOdesilani = OkamzikOdeslani(FChOdeslPo, FDtOdeslPo);
        FQueMail->KonecOdesilani = OkamzikOdeslani(FChOdeslPred, FDtOdeslPred);
    }
    // Notes whether this edit has just switched the wish on: the value is true and the old one was
    // different. It is found out now, while the field still has its old value, and used in
    // QueObjektAfterPost. An insert does not count.
    const TField* neobtezovat = FQueMail->FindField(QStringLiteral("RESP_NO_SPAM_EMAIL"));
    FNeobtezovatZapnuto = neobtezovat && FQueMail->State() == TDataSetState::dsEdit && neobtezovat->AsBoolean()
                          && neobtezovat->OldValue().toBool() != neobtezovat->AsBoolean();
    // Only a received mail is recoded, and only when its default set has changed since AfterEdit
    // noted it.
    if (Zdroj() == u'I' && FQueMail->State() == TDataSetState::dsEdit
        && FQueMail->GetDfltCharsetSynKey() != FCharsetPriEditaci) {
        PrekodujTelo();
        // Brought up to date at once, so that a second attempt at the same post does not recode
        // the body again.
        FCharsetPriEditaci = FQueMail->GetDfltCharsetSynKey();
    }
}

void TFmViewMail::QueObjektPostDependent(TDataSet* dataSet)
{
    // Taken before the base's work, so the answer is the state in which the post reached this
    // handler.
    const bool novy = FQueMail->State() == TDataSetState::dsInsert;
    TFmView::QueObjektPostDependent(dataSet);
    const QString puvodni = ParametrZadosti("IdOrigMail");
    // Only the first save of a reply makes the relation to the original; later edits of the same
    // mail do not add another.
    if (novy && ParametrZadosti("DruhInsAkce") == QLatin1String("ODPOVED_MAIL") && !puvodni.isEmpty()) {
        try {
            VytvorVazbuOdpovedi(TDbZakl::Current().WDbLumravia(), puvodni, Pole("ID_OBJCT"));
        } catch (std::exception& e) {
            ZpracujVyjimku(e, nullptr, QStringLiteral("QueObjektPostDependent"));
            // Passed on after the report, so a reply without its relation makes the save fail. A
            // validity that cannot be stored is treated more mildly: UlozPlatnost only reports it.
            throw;
        }
    }
    UlozPlatnost();
}

void TFmViewMail::QueObjektAfterPost(TDataSet* dataSet)
{
    if (FNeobtezovatZapnuto) {
        // Cleared before the work, so a failure below does not repeat the clean-up at the next
        // save.
        FNeobtezovatZapnuto = false;
        TDbZakl::Current().ZpravaInfo(
            QStringLiteral("Po změně \"Resp.přání neobtěžovat\" se přehodnocují dosavadní příjemci"));
        // Who already got a sent or received mail stays recorded; only a
        // draft's addressees are reconsidered.
        if (JeKoncept()) {
            // The stored addressees are removed first, then the list in memory is told to respect
            // the wish as well, so that both hold the same people.
            SmazNeobtezovaneAdresaty(TDbZakl::Current().WDbLumravia(), Pole("ID_OBJCT"));
            FQueMail->Adresati().SetRespNoSpam(true);
        }
    }
    if (FZmenaKodovani)
        ObnovZobrazeniTela();
    TFmView::QueObjektAfterPost(dataSet);
}

// ---- link validity

void TFmViewMail::NastavVazbaPlatnost()
{
    // The date set below would otherwise start the picker's handler, which takes each change for
    // the user's own choice.
    const QScopedValueRollback<bool> plni(FPlniVolby, true);
    // Both are reset first: without a relation UlozPlatnost then has nothing to save, and a "right
    // now" pressed for the previous mail is forgotten.
    FIdVazbyPlatnosti.clear();
    FPravePrave = false;
    if (FStitky && !Pole("ID_OBJCT").isEmpty()) {
        const TPlatnostVazbyZasilky& platnost = FStitky->Platnost;
        FIdVazbyPlatnosti = platnost.Id;
        FPlatnostVazby = platnost.Platnost;
        FLblTypPropojeni->setText(platnost.NazevTypu);
        FLblPropojenoS->setText(platnost.Kontakt);
        // An invalid date stands for a relation without an end and is shown as the picker's
        // earliest date. UlozPlatnost turns it back the same way.
        FDtKonecPlat->setDate(FPlatnostVazby.isValid() ? FPlatnostVazby : FDtKonecPlat->minimumDate());
    }
    FGrBoxPlatnost->setVisible(!FIdVazbyPlatnosti.isEmpty());
}

void TFmViewMail::BtnNowClick()
{
    const QScopedValueRollback<bool> plni(FPlniVolby, true);
    // The picker only shows the present day; what counts is the mark FPravePrave set below, which
    // is read when the mail is saved.
    FDtKonecPlat->setDateTime(QDateTime::currentDateTime());
    FPravePrave = true;
}

void TFmViewMail::UlozPlatnost()
{
    // No relation was found at the load, the group is hidden and its picker may still hold an old
    // date, so nothing is stored.
    if (FIdVazbyPlatnosti.isEmpty())
        return;
    const QDate zvolene = FDtKonecPlat->date();
    // The mark "right now" goes first and takes the day of the saving, not of the click: pressed
    // before midnight and saved after it, it gives the new day. The earliest date becomes an
    // invalid QDate, meaning no end, and any other date is taken as it is.
    const QDate nove = FPravePrave                                  ? QDate::currentDate()
                       : zvolene == FDtKonecPlat->minimumDate() ? QDate()
                                                                    : zvolene;
    // Compared with the value from the load, so an untouched picker costs no call to the server.
    // Two invalid dates are equal, so an unlimited relation left alone is skipped too.
    if (nove == FPlatnostVazby)
        return;
    try {
        // The server leaves a relation the user may not change as it was.
        if (!UlozPlatnostVazby(TDbZakl::Current().WDbLumravia(), FIdVazbyPlatnosti, nove))
            throw ExceptLumravia(QStringLiteral("Platnost propojení zásilky se nepodařilo uložit - k propojení "
                                                "nemáte právo zápisu."));
        // Changed only after success. When the server refuses, the old value and the mark stay,
        // and the next save tries again.
        FPlatnostVazby = nove;
        FPravePrave = false;
    } catch (std::exception& e) {
        // The failure is reported and not passed on, so it does not stop the save of the mail
        // itself.
        ZpracujVyjimku(e, nullptr, QStringLiteral("QueObjektPostDependent"), QStringLiteral("Update of DT_VALID_VAZBY"));
    }
}
