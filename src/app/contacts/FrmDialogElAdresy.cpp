/*
 * Shows a contact's electronic addresses in a tree, with fields below for adding, editing,
 * deleting and marking a default, or serves as a picker that passes addresses to a recipient list.
 * Setting the contact clears any class the dialog does not handle, reads the write right and
 * leaves the tree inactive; Zobraz then fills the tree, subscribes to server changes and runs the
 * form modally. Three pieces of state tie the methods together: FRezim (browse, new, edit),
 * FIdVychozi (the default address) and FMeniVyber, which silences the selection handler while code
 * moves the selection. After such a move the code calls ZobrazUzel itself, once.
 */
#include "app/contacts/FrmDialogElAdresy.h"

#include "app/shell/frame/DmGlobAkce.h"
#include "app/shell/frame/SluzbyObjektu.h"
#include "app/shell/start/DmDbZakl.h"
#include "nonvisual/framework/TKSQLConnection.h"
#include "nonvisual/framework/TKSQLQuovaEventAction.h"
#include "nonvisual/framework/ZpracujVyjimku.h"
#include "nonvisual/mail/TSeznamAdresatu.h"
#include "nonvisual/model/TKDatObjekt.h"
#include "nonvisual/model/TKDatovaTrida.h"
#include "nonvisual/model/TKGlobInfo.h"
#include "nonvisual/model/TKUserLumra.h"
#include "nonvisual/queries/KElAdresyKontaktu.h"
#include "nonvisual/queries/KStromKontaktu.h"
#include "platform/AppContext.h"
#include "platform/UserInteraction.h"
#include "visual/bars/TKTBImageList.h"
#include "visual/controls/KComboCiselnik.h"
#include "visual/controls/KComboTypyVazeb.h"
#include "visual/forms/KModalRunner.h"
#include "visual/trees/TKDBTreeKontakty.h"

#include <QAction>
#include <QCheckBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QScopeGuard>
#include <QScopedValueRollback>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

// The users' own organisation as the dialog's session knows it (the
// gallery shows the dialog without the main program's services).
QString IdVlastniOrganizace(TKSQLConnection& session)
{
    // qobject_cast gives null for a missing object as well as for one of another class, and both
    // end in an empty id. LzeLokalni then refuses an internal address wherever it has found an
    // organisation, because a found id is never empty.
    const auto* glob = qobject_cast<const TKGlobInfo*>(session.GlobInfo());
    return glob ? glob->IdUserOrgan : QString();
}

// An address type: letter, description, the filter button's caption and
// hint, the address field's label, the button's image.
struct TTypAdresyDialogu {
    // The letter is also the last character of the filter button's object name, and TypyAdres and
    // BtnTyp read it back from there. It therefore has to stay a single character and be unique in
    // the table.
    char Pismeno;
    const char* Popis;
    const char* Tlacitko;
    const char* Hint;
    const char* Popisek;
    int Obrazek;
};

// The row order is the order of the filter buttons and so also the order of letters in TypyAdres:
// with mail and fax checked the result is "EF", whichever was clicked first.
constexpr TTypAdresyDialogu TypyDialogu[] = {
    {'E', "Mailová adresa", "Mail", "Mailové adresy", "Adresa", 32},
    {'M', "Mobilní číslo", "Mobil", "Mobilní čísla", "Číslo", 43},
    {'T', "Telefonní číslo", "Telefon", "Telefonní čísla", "Číslo", 86},
    {'F', "Faxové číslo", "Fax", "Faxová čísla", "Číslo", 61},
    {'I', "OnLine (Skype,ICQ,...)", "On-line (ICQ...)", "On-line (ICQ...)", "Adresa", 39},
    {'D', "Datová schránka ISDS", "Dat.schr.", "ID datové schránky", "ID d.s.", 85},
};

// Gives null for a text that is not exactly one known letter, such as "X" or an empty type, so
// callers must test the result. The pointer leads into the constant table and stays valid for the
// whole run.
const TTypAdresyDialogu* TypDialogu(const QString& pismeno)
{
    for (const auto& t : TypyDialogu)
        if (pismeno == QLatin1Char(t.Pismeno))
            return &t;
    return nullptr;
}

// An address without a known type still gets a readable description, so NastavPopis can use the
// result without a test of its own.
QString PopisTypuAdresy(const QString& pismeno)
{
    const auto* typ = TypDialogu(pismeno);
    return typ ? QString::fromUtf8(typ->Popis) : QStringLiteral("Neurčitelná adresa");
}

const QString TextVyberu = QStringLiteral(
    "Zvolený kontakt má více než jednu elektronickou adresu.\r\nVyberte adresu, na kterou chcete zásilku odeslat a "
    "potvrďte volbu\r\n-> Klávesou ENTER - adresa  se  převezme  a  dialog  zavře,  nebo      \r\n-> Dvojklikem myši "
    "- adresa se převezme, dialog zůstane, lze volit další.");
const QString TextZruseniFixni = QStringLiteral(
    "Fixní nastavení výchozí adresy bylo zrušeno, avšak algoritmus Lumravie\r\ntuto adresu považuje za výchozí, takže "
    "se zdá, že ke změně nedošlo");
// Only the beginning of a message: LzeOpustitAdresu appends the question about saving, ZmenaFiltru
// the refusal to change the filter.
const QString TextRozpracovana = QStringLiteral("Máte rozpracovanou elektronickou adresu.");

// The comment panel's text for the contact's class.
QString KomentarKontaktu(const QString& kodTridy)
{
    // OBSUOR is compared exactly while the other classes are matched by their beginning, so a user
    // of class OBSUOSUZ gets the text for a person. An empty code, passed when there is no
    // contact, falls through to the last text.
    const QString uvod = QStringLiteral("Zde můžete zpracovávat elektronické adresy ");
    const QString cisla = QStringLiteral(",\r\n tedy mailové adresy, telefonní čísla, apod.\r\n");
    if (kodTridy == QLatin1String("OBSUOR"))
        return uvod + QStringLiteral("dané organizace") + cisla
               + QStringLiteral("Jsou zde zobrazeny jak firemní adresy, tak firemní adresy osob s touto organizací "
                                "spojených.");
    if (kodTridy.startsWith(QLatin1String("OBSUOJ")))
        return uvod + QStringLiteral("dané organizační jednotky") + cisla
               + QStringLiteral("Jsou zde zobrazeny jak firemní adresy, tak firemní adresy osob s touto organizační "
                                "jednotkou spojených.");
    if (kodTridy.startsWith(QLatin1String("OBSUOS")))
        return uvod + QStringLiteral("dané osoby") + cisla
               + QStringLiteral("Jsou zde zobrazeny jak soukromé adresy osoby, tak její adresy v různých "
                                "organizacích.");
    if (kodTridy.startsWith(QLatin1String("OBSUDL")))
        return uvod + QStringLiteral("daného distribučního seznamu.");
    return QStringLiteral("Neplatný kontakt. Kontaktem musí být osoba nebo organizace");
}

// The accepted classes must agree with the branches of KomentarKontaktu. A class added only there
// would still be cleared by NastavKontakt before its text could be shown.
bool JeKontaktDialogu(const QString& kodTridy)
{
    return kodTridy == QLatin1String("OBSUOR") || kodTridy.startsWith(QLatin1String("OBSUOS"))
           || kodTridy.startsWith(QLatin1String("OBSUOJ")) || kodTridy.startsWith(QLatin1String("OBSUDL"));
}

// Counts the ancestors: 0 for a top node, 1 for an address directly under the contact, 2 for an
// address under a linked contact. A null node also gives 0, so the caller has to rule it out
// first.
int UrovenUzluDialogu(const QTreeWidgetItem* uzel)
{
    int uroven = 0;
    for (const QTreeWidgetItem* p = uzel ? uzel->parent() : nullptr; p; p = p->parent())
        ++uroven;
    return uroven;
}

} // namespace

// The order matters: VytvorAkce appends its buttons to the layout and connects to the tree that
// Vytvor made, and ObnovAkce touches both the widgets and the actions.
TFormDialogElAdresy::TFormDialogElAdresy(QWidget* owner, TKSQLConnection& session)
    : TKForm(owner), FSession(session), FKontakt(std::make_unique<TKDatObjekt>())
{
    Vytvor();
    VytvorAkce();
    Loaded();
    ObnovAkce();
}

// Defined here rather than in the class because unique_ptr needs the complete type of what it
// deletes, and the includes above supply it.
TFormDialogElAdresy::~TFormDialogElAdresy() = default;

void TFormDialogElAdresy::Vytvor()
{
    setObjectName(QStringLiteral("FormDialogElAdresy"));
    setWindowTitle(QStringLiteral("Elektronické adresy kontaktu"));
    setMinimumSize(400, 350);
    // First shown wide enough for its caption with the contact's name.
    resize(640, 480);
    FLblKomentar = new QLabel(this);
    FLblKomentar->setObjectName(QStringLiteral("LblKomentar"));
    FLblKomentar->setWordWrap(true);

    FStrom = new TKDBTreeKontakty(this);
    FStrom->setObjectName(QStringLiteral("TreeKontakty"));
    FStrom->SetConnection(&FSession);
    FStrom->setSelectionMode(QAbstractItemView::SingleSelection);
    // Two filters are needed because a scroll area gets key presses itself while mouse events go
    // to its viewport. The method eventFilter tells the two apart by the watched object.
    FStrom->installEventFilter(this);
    FStrom->viewport()->installEventFilter(this);

    auto* filtr = new QToolBar(this);
    FPanelFiltru = filtr;
    filtr->setObjectName(QStringLiteral("TBFiltr"));
    const TKTBImageList* ikony = ImageListGlobal();
    for (const auto& t : TypyDialogu) {
        auto* tlacitko = new QToolButton(filtr);
        // The name carries data: its last character is the type letter that TypyAdres collects, so
        // renaming a button changes the filter.
        tlacitko->setObjectName(QStringLiteral("BtnTyp") + QLatin1Char(t.Pismeno));
        tlacitko->setCheckable(true);
        tlacitko->setText(QString::fromUtf8(t.Tlacitko));
        tlacitko->setToolTip(QString::fromUtf8(t.Hint));
        if (ikony)
            tlacitko->setIcon(ikony->Icon(t.Obrazek));
        // The signal toggled also fires when code calls setChecked, not just on a click. That is
        // why SetTypyAdres and ZmenaFiltru block the button's signals while they set it.
        connect(tlacitko, &QToolButton::toggled, this, [this, tlacitko] { ZmenaFiltru(tlacitko); });
        filtr->addWidget(tlacitko);
        FTlacitkaTypu.push_back(tlacitko);
    }
    // The relation types between two contacts, sub-classes included.
    FComboTypyVazeb = new TKComboTypyVazeb(filtr);
    FComboTypyVazeb->setObjectName(QStringLiteral("ComboTypyVazeb"));
    FComboTypyVazeb->SetVyberovyRezim(k_MuzeVsechny);
    FComboTypyVazeb->SetVcetnePotomku(true);
    FComboTypyVazeb->OnChange = [this](QObject*) { ZmenaTypuVazby(); };
    filtr->addWidget(FComboTypyVazeb);

    FPanelAdresy = new QWidget(this);
    auto* pole = new QGridLayout(FPanelAdresy);
    pole->setContentsMargins(0, 0, 0, 0);
    FLblAdresa = new QLabel(QStringLiteral("Adresa"), FPanelAdresy);
    FEdtAdresa = new QLineEdit(FPanelAdresy);
    FEdtAdresa->setObjectName(QStringLiteral("EdtAdresa"));
    FEdtAdresa->setMaxLength(254);
    // textEdited reports the user's typing but not setText, so filling the field from a node in
    // ZobrazUzel cannot make PsaniAdresy change the type.
    connect(FEdtAdresa, &QLineEdit::textEdited, this, &TFormDialogElAdresy::PsaniAdresy);
    FCmbTyp = new TKComboCiselnik(FPanelAdresy);
    FCmbTyp->setObjectName(QStringLiteral("CmbTyp"));
    FCmbTyp->SetPovinny(false);
    FCmbTyp->SetJmenoCiselniku(QStringLiteral("TYP_ELADR"));
    FCmbTyp->installEventFilter(this);
    // The type decides the label of the address field and which mail-only controls are visible, so
    // both methods run on each change of index, including one made by code through SetHodnota.
    connect(FCmbTyp, &QComboBox::currentIndexChanged, this, [this] { NastavPopis(); ObnovAkce(); });
    FEdtPoznamka = new QLineEdit(FPanelAdresy);
    FEdtPoznamka->setObjectName(QStringLiteral("EdtPoznamka"));
    FEdtPoznamka->setMaxLength(40);
    FCmbUtajeni = new TKComboCiselnik(FPanelAdresy);
    FCmbUtajeni->setObjectName(QStringLiteral("CmbUtajeni"));
    FCmbUtajeni->SetJmenoCiselniku(QStringLiteral("UTAJENI_ADR"));
    FCmbUtajeni->installEventFilter(this);
    FLblCharset = new QLabel(QStringLiteral("Dflt.charset"), FPanelAdresy);
    FCmbCharset = new TKComboCiselnik(FPanelAdresy);
    FCmbCharset->setObjectName(QStringLiteral("CmbCharset"));
    FCmbCharset->SetJmenoCiselniku(QStringLiteral("EML_CHARSETS"));
    FChbVychozi = new QCheckBox(QStringLiteral("Výchozí"), FPanelAdresy);
    FChbVychozi->setObjectName(QStringLiteral("ChbVychozi"));
    FChbVnitrni = new QCheckBox(QStringLiteral("Vnitřní"), FPanelAdresy);
    FChbVnitrni->setObjectName(QStringLiteral("ChbVnitrni"));
    FChbNoSpam = new QCheckBox(QStringLiteral("Neobtěžovat hromadnými zásilkami"), FPanelAdresy);
    FChbNoSpam->setObjectName(QStringLiteral("ChbNoSpam"));
    FLblAutor = new QLabel(FPanelAdresy);
    FLblAutor->setObjectName(QStringLiteral("LblAutor"));
    pole->addWidget(FLblAdresa, 0, 0);
    pole->addWidget(FEdtAdresa, 0, 1, 1, 3);
    pole->addWidget(new QLabel(QStringLiteral("Typ"), FPanelAdresy), 1, 0);
    pole->addWidget(FCmbTyp, 1, 1);
    pole->addWidget(new QLabel(QStringLiteral("Utajení"), FPanelAdresy), 1, 2);
    pole->addWidget(FCmbUtajeni, 1, 3);
    pole->addWidget(new QLabel(QStringLiteral("Poznámka"), FPanelAdresy), 2, 0);
    pole->addWidget(FEdtPoznamka, 2, 1);
    pole->addWidget(FLblCharset, 2, 2);
    pole->addWidget(FCmbCharset, 2, 3);
    auto* zaskrtnuti = new QHBoxLayout;
    zaskrtnuti->addWidget(FChbVychozi);
    zaskrtnuti->addWidget(FChbVnitrni);
    zaskrtnuti->addWidget(FChbNoSpam);
    zaskrtnuti->addStretch(1);
    pole->addLayout(zaskrtnuti, 3, 0, 1, 4);
    pole->addWidget(new QLabel(QStringLiteral("Autor"), FPanelAdresy), 4, 0);
    pole->addWidget(FLblAutor, 4, 1, 1, 3);

    FLblPopis = new QLabel(this);
    FLblPopis->setObjectName(QStringLiteral("LblPopis"));
    FLblPopis->setWordWrap(true);

    // VytvorAkce casts the form's layout back to QVBoxLayout to append the button row, so the
    // outer layout must keep this type.
    auto* rozvrh = new QVBoxLayout(this);
    rozvrh->addWidget(FLblKomentar);
    rozvrh->addWidget(FStrom, 1);
    rozvrh->addWidget(filtr);
    rozvrh->addWidget(FPanelAdresy);
    rozvrh->addWidget(FLblPopis);
}

void TFormDialogElAdresy::VytvorAkce()
{
    // Makes one action owned by the form. The shortcut works while the form or one of its children
    // has the focus, and for that the action must also be added to the form, not just to a menu or
    // button.
    auto akce = [this](const char* jmeno, const QString& text, const QKeySequence& klavesa, void (TFormDialogElAdresy::*co)()) {
        auto* a = new QAction(text, this);
        a->setObjectName(QLatin1String(jmeno));
        if (!klavesa.isEmpty()) {
            a->setShortcut(klavesa);
            a->setShortcutContext(Qt::WidgetWithChildrenShortcut);
        }
        connect(a, &QAction::triggered, this, co);
        addAction(a);
        return a;
    };
    FActNova = akce("ActNova", QStringLiteral("Nová"), QKeySequence(Qt::Key_Insert), &TFormDialogElAdresy::Nova);
    FActUpravit = akce("ActUpravit", QStringLiteral("Upravit"), QKeySequence(Qt::Key_F2), &TFormDialogElAdresy::Upravit);
    FActOdvolat = akce("ActOdvolat", QStringLiteral("Odvolat"), QKeySequence(Qt::CTRL | Qt::Key_Backspace),
                       &TFormDialogElAdresy::Odvolat);
    FActUlozit = akce("ActUlozit", QStringLiteral("Uložit"), QKeySequence(Qt::CTRL | Qt::Key_S), &TFormDialogElAdresy::Ulozit);
    FActSmazat = akce("ActSmazat", QStringLiteral("Smazat"), QKeySequence(), &TFormDialogElAdresy::Smazat);
    FActVychozi = akce("ActVychozi", QStringLiteral("Jako výchozí"), QKeySequence(), &TFormDialogElAdresy::JakoVychozi);
    FActVychozi->setToolTip(QStringLiteral("Nastavit elektronickou adresu jako výchozí pro kontakt"));
    FActZobrazitKontakt = akce("ActZobrazitKontakt", QStringLiteral("Zobrazit kontakt"), QKeySequence(),
                               &TFormDialogElAdresy::ZobrazitKontakt);
    FActVyskyt = akce("ActVyskyt", QStringLiteral("Výskyt el.adresy"), QKeySequence(), &TFormDialogElAdresy::Vyskyt);

    auto* menu = new QMenu(this);
    menu->setObjectName(QStringLiteral("PopupStromu"));
    menu->addActions({FActNova, FActUpravit, FActSmazat, FActVychozi, FActZobrazitKontakt, FActVyskyt});
    menu->addAction(QStringLiteral("Rozbalit uzel"), FStrom, &QTreeWidget::expandAll);
    menu->addAction(QStringLiteral("Sbalit uzel"), this, [this] {
        FStrom->collapseAll();
        if (QTreeWidgetItem* uzel = FStrom->currentItem())
            uzel->setExpanded(true);
    });
    // A scroll area reports this point in viewport coordinates, hence the mapping through the
    // viewport and not through the tree itself.
    connect(FStrom, &QWidget::customContextMenuRequested, this,
            [this, menu](const QPoint& bod) { menu->popup(FStrom->viewport()->mapToGlobal(bod)); });

    auto* tlacitka = new QHBoxLayout;
    auto tlacitko = [this, tlacitka](QAction* a) {
        auto* b = new QToolButton(this);
        b->setDefaultAction(a);
        b->setToolButtonStyle(Qt::ToolButtonTextOnly);
        tlacitka->addWidget(b);
        return b;
    };
    tlacitko(FActNova);
    // These two buttons are kept because ObnovAkce changes their action with the mode: in browse
    // they edit and delete, while a new or edited address is in hand they cancel and save.
    FBtnUpravit = tlacitko(FActUpravit);
    FBtnSmazat = tlacitko(FActSmazat);
    tlacitko(FActVychozi);
    tlacitka->addStretch(1);
    static_cast<QVBoxLayout*>(layout())->addLayout(tlacitka);

    // Leaving a node with an address in hand first needs the consent of LzeOpustitAdresu. If it is
    // refused, the selection goes back to the old node, with FMeniVyber set so that the return
    // does not ask again. If the user chose to save, PoUlozeni has already refreshed the tree and
    // moved the selection, so the display reads the current item instead of the pointer passed in.
    connect(FStrom, &QTreeWidget::currentItemChanged, this, [this](QTreeWidgetItem* novy, QTreeWidgetItem* stary) {
        if (FMeniVyber || novy == stary)
            return;
        if (FRezim != RezimProhlizeni && stary && !LzeOpustitAdresu()) {
            const QScopedValueRollback vraceni(FMeniVyber, true);
            FStrom->setCurrentItem(stary);
            return;
        }
        ZobrazUzel();
    });
}

QToolButton* TFormDialogElAdresy::BtnTyp(QChar typ) const
{
    for (QToolButton* b : FTlacitkaTypu)
        if (b->objectName().endsWith(typ))
            return b;
    return nullptr;
}

// Collects the letters of the checked buttons in table order. An empty result means that nothing
// is checked, which disables creating an address; exactly one letter fixes the type of a new one.
QString TFormDialogElAdresy::TypyAdres() const
{
    QString typy;
    for (QToolButton* b : FTlacitkaTypu)
        if (b->isChecked())
            typy += b->objectName().back();
    return typy;
}

// A null or unstable contact empties the dialog's own object instead of leaving the previous
// contact in place, and NastavKontakt runs in both cases so that caption, rights and tree follow.
void TFormDialogElAdresy::SetKontakt(const TKDatObjekt* kontakt)
{
    if (kontakt && kontakt->Stabilni())
        FKontakt->Assign(kontakt);
    else
        FKontakt->Clear();
    NastavKontakt();
}

// An id that cannot be resolved ends like an empty one, with no contact. Nothing is reported here;
// the warning comes from PripravZobrazeni when the dialog is to be shown.
void TFormDialogElAdresy::SetIdKontaktu(const QString& id)
{
    if (id.isEmpty() || !FKontakt->Stabilizuj(id, QString(), false))
        FKontakt->Clear();
    NastavKontakt();
}

// Signals are blocked so that ZmenaFiltru does not reload the tree for every button; the tree gets
// the finished set once. Case does not matter: "em" checks mail and mobile and unchecks the rest.
void TFormDialogElAdresy::SetTypyAdres(const QString& typy)
{
    const QString velke = typy.toUpper();
    for (QToolButton* b : FTlacitkaTypu) {
        const QSignalBlocker blokuj(b);
        b->setChecked(velke.contains(b->objectName().back()));
    }
    FStrom->SetTypyEladr(TypyAdres());
    ObnovAkce();
}

// Outside selection mode the comment is left empty until NastavKontakt fills it from the contact's
// class, so the mode is to be set before the contact.
void TFormDialogElAdresy::SetVyberAdresata(bool vyber)
{
    FVyber = vyber;
    FPanelAdresy->setVisible(!vyber);
    FPanelFiltru->setVisible(!vyber);
    FLblKomentar->setText(vyber ? TextVyberu : QString());
}

// Brings everything that depends on the contact into line after either setter. The tree is
// switched off before its filter changes and stays off, because PripravZobrazeni is what activates
// it.
void TFormDialogElAdresy::NastavKontakt()
{
    if (FKontakt->Stabilni() && !JeKontaktDialogu(FKontakt->KodTridy()))
        FKontakt->Clear();
    const bool je = FKontakt->Stabilni();
    FLblKomentar->setText(FVyber ? TextVyberu : KomentarKontaktu(je ? FKontakt->KodTridy() : QString()));
    setWindowTitle(QStringLiteral("Elektronické adresy kontaktu \"%1\"").arg(je ? FKontakt->Nazev() : QString()));
    // The test of the contact comes first, so the server is not asked about rights when there is
    // no contact; the right is then false and the editing actions stay disabled.
    FPravoZapisu = je && FSession.PravoObjctUziv(FKontakt->GetIdObjektu(), TKSQLConnection::PristupZapis, QString());
    FStrom->Editovatelny = FPravoZapisu;
    NactiDefltElAdr();
    FStrom->SetActive(false);
    if (je) {
        FStrom->JeDistribSeznam = FKontakt->KodTridy().startsWith(QLatin1String("OBSUDL"));
        FStrom->JeVlastniOrganizace = FKontakt->GetIdObjektu() == IdVlastniOrganizace(FSession);
        FStrom->SetFilterFirstLevel(PodminkaKontaktuDialogu(FKontakt->GetIdObjektu()));
    }
    ObnovAkce();
}

// The filter's letters are part of the query, so the id has to be read again when the filter
// changes. Without a contact it is 0; when the read fails, the error is reported and the previous
// id stays.
void TFormDialogElAdresy::NactiDefltElAdr()
{
    if (!FKontakt->Stabilni()) {
        FIdVychozi = 0;
        return;
    }
    try {
        TAdresatZasilky vychozi;
        vychozi.NactiDfltElAdr(&FSession, FKontakt->GetIdObjektu(), QString(), TypyAdres());
        FIdVychozi = vychozi.IdElAdr;
    } catch (std::exception& e) {
        ZpracujVyjimku(e, nullptr, QStringLiteral("NactiDefltElAdr"));
    }
}

// Fills the tree and chooses the starting node without opening the window. False means that there
// is no contact, and the user has already been told. It may run again for a further showing, so it
// puts the mode and the relation type back to their starting values.
bool TFormDialogElAdresy::PripravZobrazeni()
{
    if (!FKontakt->Stabilni()) {
        TDbZakl::Current().ZpravaVarovani(
            QStringLiteral("Není určený kontakt.\r\nNelze zobrazit dialog Elektronické adresy."));
        return false;
    }
    TWaitCursor kurzor(TAppContext::Current().UserInteraction(), crHourGlass);
    FRezim = RezimProhlizeni;
    // The tree first, so that resetting the combo refreshes nothing yet.
    FStrom->TypVazbyPribuznych = 0;
    FComboTypyVazeb->SetTridaA(QStringLiteral("OBSU"));
    FComboTypyVazeb->SetTridaB(QStringLiteral("OBSU"));
    FComboTypyVazeb->NaplnTypy();
    // Should this call the change handler, ZmenaTypuVazby finds the tree's relation type already 0
    // and returns without a refresh.
    FComboTypyVazeb->SetIdTypuVazby(0);
    FStrom->VcetnePrazdnych = true;
    FStrom->SetTypyEladr(TypyAdres());
    {
        // Several selections may follow one another in this block. The guard keeps the selection
        // handler quiet through them, and the single ZobrazUzel after the block fills the fields
        // for the final node.
        const QScopedValueRollback vyber(FMeniVyber, true);
        FStrom->SetActive(true);
        if (!FStrom->Selected() && FStrom->TopCount() > 0)
            FStrom->SetSelected(FStrom->TopItem(0));
        if (QTreeWidgetItem* uzel = FStrom->currentItem()) {
            if (FVyber)
                FStrom->expandAll();
            else
                uzel->setExpanded(true);
        }
        // The node to start on is sought in steps: the linked contact named by IdKontaktVyber,
        // then within it the address IdEladrVyber. If that address is not there, the linked
        // contact itself is selected. Without a matching linked contact the address is sought
        // directly under the root, and if that fails too, the earlier selection stays.
        TKTreeNodeKont* koren = FStrom->TopCount() > 0 ? FStrom->Uzel(FStrom->TopItem(0)) : nullptr;
        TKTreeNodeKont* propojeny = nullptr;
        if (koren && !IdKontaktVyber.isEmpty() && IdKontaktVyber != FKontakt->GetIdObjektu())
            for (int i = 0; i < koren->childCount() && !propojeny; ++i)
                if (TKTreeNodeKont* u = FStrom->Uzel(koren->child(i)); u->Druh() == 0 && u->Id == IdKontaktVyber)
                    propojeny = u;
        if (propojeny) {
            TKTreeNodeKont* cil = propojeny;
            if (!IdEladrVyber.isEmpty()) {
                propojeny->setExpanded(true);
                for (int i = 0; i < propojeny->childCount(); ++i)
                    if (TKTreeNodeKont* u = FStrom->Uzel(propojeny->child(i));
                        u->Druh() == 1 && QString::number(u->Adresat().IdElAdr) == IdEladrVyber)
                        cil = u;
            }
            FStrom->SetSelected(cil);
        } else if (koren && !IdEladrVyber.isEmpty()) {
            for (int i = 0; i < koren->childCount(); ++i)
                if (TKTreeNodeKont* u = FStrom->Uzel(koren->child(i));
                    u->Druh() == 1 && QString::number(u->Adresat().IdElAdr) == IdEladrVyber) {
                    FStrom->SetSelected(u);
                    break;
                }
        }
    }
    ZobrazUzel();
    return true;
}

bool TFormDialogElAdresy::Zobraz()
{
    if (!PripravZobrazeni())
        return false;
    // Changes are watched just while the window is open. The guard ends the watching and switches
    // the tree off however the modal run ends, an exception included.
    SledujZmeny(true);
    const auto konec = qScopeGuard([this] {
        SledujZmeny(false);
        FStrom->SetActive(false);
    });
    TKModalRunner::Current().Spust(*this);
    return true;
}

bool TFormDialogElAdresy::SledujeZmeny() const
{
    return FUdalost && FUdalost->Active();
}

// Without the news the dialog still works, only another session's changes
// show at the next opening.
void TFormDialogElAdresy::SledujZmeny(bool sledovat)
{
    try {
        // The event object is made at the first use and kept for later showings. The connection is
        // set before activation; on switching off it is left as it was.
        if (!FUdalost) {
            FUdalost = std::make_unique<TKSQLQuovaEventAction>();
            FUdalost->OnExecute = [this](TObject*) { ZmenaNaServeru(FUdalost->Event()->ReceivedParam()); };
            FUdalost->Event()->SetEventName(QStringLiteral("@UK_ELADR"));
        }
        if (sledovat)
            FUdalost->SetConnection(&FSession);
        FUdalost->SetActive(sledovat);
    } catch (std::exception&) {
    }
}

// The contact's addresses changed on the server: in browse the default is
// read again and the tree refreshed on the same address; an edit in hand
// is left alone (saving it rereads both).
void TFormDialogElAdresy::ZmenaNaServeru(const QString& parametr)
{
    // The contact's id is the second field of the parameter, counted between colons: from "a:15:b"
    // the section is "15". A parameter without a colon gives an empty text. News about another
    // contact is ignored.
    if (FRezim != RezimProhlizeni || !FKontakt->Stabilni()
        || parametr.section(u':', 1, 1) != FKontakt->GetIdObjektu())
        return;
    TKTreeNodeKont* uzel = Uzel();
    // The id is remembered instead of the node, since a node pointer must not be relied on across
    // Refresh. Zero stands for a selection that was not an address, and the first node then stays
    // selected.
    const qint64 adresa = uzel && uzel->Druh() == 1 ? uzel->Adresat().IdElAdr : 0;
    NactiDefltElAdr();
    {
        const QScopedValueRollback vyber(FMeniVyber, true);
        FStrom->Refresh();
        PrvniUzel();
        if (adresa) {
            FStrom->expandAll();
            // If the address was deleted meanwhile, nothing is found and the selection made by
            // PrvniUzel remains.
            VyberAdresu(adresa);
        }
    }
    ZobrazUzel();
}

void TFormDialogElAdresy::showEvent(QShowEvent* udalost)
{
    TKForm::showEvent(udalost);
    FStrom->setFocus();
}

TKTreeNodeKont* TFormDialogElAdresy::Uzel() const
{
    QTreeWidgetItem* item = FStrom->currentItem();
    return item ? FStrom->Uzel(item) : nullptr;
}

// Classifies the current node by kind and place: a contact without a parent is the shown contact,
// with a parent a linked one; an address at level 1 belongs to the contact, and a deeper one to a
// relation. Results other than UzelZadny guarantee that Uzel is not null, which the callers rely
// on.
TFormDialogElAdresy::TDruhUzlu TFormDialogElAdresy::DruhUzlu() const
{
    const TKTreeNodeKont* uzel = Uzel();
    if (!uzel)
        return UzelZadny;
    if (uzel->Druh() == 0)
        return uzel->parent() ? UzelPropojeny : UzelKontakt;
    return UrovenUzluDialogu(uzel) == 1 ? UzelAdresaKontaktu : UzelAdresaVazby;
}

// The contact node an address hangs under (the node itself for a contact).
TKTreeNodeKont* TFormDialogElAdresy::KontaktUzlu(TKTreeNodeKont* uzel) const
{
    while (uzel && uzel->Druh() != 0)
        uzel = FStrom->Uzel(uzel->parent());
    return uzel;
}

// Sets the values a new address starts from. The "X" in the type combo is what SebranaAdresa turns
// into an empty type, which Zkontroluj refuses, so a type must be chosen before saving.
void TFormDialogElAdresy::VymazPole()
{
    FEdtAdresa->clear();
    FEdtPoznamka->clear();
    FCmbTyp->SetHodnota(QStringLiteral("X"));
    for (QCheckBox* b : {FChbVnitrni, FChbVychozi, FChbNoSpam})
        b->setChecked(false);
    FCmbUtajeni->SetHodnota(QStringLiteral("V"));
    FCmbCharset->SetHodnota(QStringLiteral("XX"));
    FLblAutor->clear();
    FLblAutor->setToolTip(QString());
}

// Fills the fields from the current node, or clears them when it is not an address. It overwrites
// whatever was typed, so callers leave the editing mode first. The mode must be right by then,
// because NastavPopis and ObnovAkce at the end read it.
void TFormDialogElAdresy::ZobrazUzel()
{
    TKTreeNodeKont* uzel = Uzel();
    if (uzel && uzel->Druh() == 1) {
        const TAdresatZasilky& a = uzel->Adresat();
        FEdtAdresa->setText(a.Adresa);
        FEdtPoznamka->setText(a.Poznamka);
        FCmbTyp->SetHodnota(a.TypEladr.isEmpty() ? QStringLiteral("X") : a.TypEladr);
        FChbVnitrni->setChecked(a.Local);
        // The default is not taken from the address but from a comparison with FIdVychozi.
        // NactiDefltElAdr therefore has to run before this method wherever the default may have
        // changed.
        FChbVychozi->setChecked(a.IdElAdr == FIdVychozi);
        FCmbUtajeni->SetHodnota(QString(a.Utajeni));
        FChbNoSpam->setChecked(a.NoSpam);
        FCmbCharset->SetHodnota(a.DfltCharset);
        // The author is read separately from the server. A failure here is reported, and the
        // description and actions are still brought up to date.
        try {
            FLblAutor->setText(AutorElAdr(FSession, a.IdElAdr));
        } catch (std::exception& e) {
            ZpracujVyjimku(e, nullptr, QStringLiteral("ZobrazUzel"));
        }
        FLblAutor->setToolTip(FLblAutor->text());
    } else {
        VymazPole();
    }
    NastavPopis();
    ObnovAkce();
}

// Describes the current node, or in the new mode the owner the address will get. In browse and
// edit a contact node has no description. Names may be read from the server, so errors are caught
// here and do not break the caller's sequence.
void TFormDialogElAdresy::NastavPopis()
{
    try {
        TKTreeNodeKont* uzel = Uzel();
        const TDruhUzlu druh = DruhUzlu();
        const TKDatovaTrida* trida = FKontakt->DatovaTrida();
        const QString nazev = FKontakt->Nazev();
        QString popis;
        auto jmeno = [this](const QString& id) { return id.isEmpty() ? QString() : FSession.DejNazevObjektu(id); };
        if (FRezim != RezimNova) {
            if (druh == UzelAdresaKontaktu && trida)
                popis = PopisTypuAdresy(uzel->Adresat().TypEladr) + u' ' + trida->DejNazevVPadu(2) + u' ' + nazev;
            else if (druh == UzelAdresaVazby)
                popis = QStringLiteral("%1 osoby %2 v rámci organizace %3")
                            .arg(PopisTypuAdresy(uzel->Adresat().TypEladr), jmeno(uzel->Adresat().IdOsoby),
                                 jmeno(uzel->Adresat().IdOrganizace));
        } else if (druh == UzelKontakt || druh == UzelAdresaKontaktu) {
            popis = QStringLiteral("Zakládáte novou elektronickou adresu pro %1 %2")
                        .arg(trida ? trida->DejNazevVPadu(4) : QStringLiteral("objekt"), nazev);
        } else if (druh == UzelPropojeny) {
            // A relation joins a person and an organisation, and either can be the shown contact.
            // With organisation A shown and person B selected, the text names person B within A;
            // with person A shown and node B selected, it names person A within B.
            const bool organizace = FKontakt->KodTridy() == QLatin1String("OBSUOR");
            popis = QStringLiteral("Zakládáte novou elektronickou adresu pro osobu %1 v rámci organizace %2")
                        .arg(organizace ? uzel->NazevKopie : nazev, organizace ? nazev : uzel->NazevKopie);
        } else if (druh == UzelAdresaVazby) {
            popis = QStringLiteral("Zakládáte novou elektronickou adresu pro osobu %1 v rámci organizace %2")
                        .arg(jmeno(uzel->Adresat().IdOsoby), jmeno(uzel->Adresat().IdOrganizace));
        }
        FLblPopis->setText(popis);
        const auto* typ = TypDialogu(TypVCombu());
        FLblAdresa->setText(typ ? QString::fromUtf8(typ->Popisek) : QStringLiteral("Adresa"));
    } catch (std::exception& e) {
        ZpracujVyjimku(e, nullptr, QStringLiteral("NastavPopis"));
    }
}

QString TFormDialogElAdresy::TypVCombu() const
{
    return FCmbTyp->Hodnota();
}

// Decides whether the address may be marked internal. The climb starts at the contact node and
// goes up, keeping the first user and the first organisation met. The user must be internal, and
// an organisation on the path must be the users' own; a path without one is accepted.
bool TFormDialogElAdresy::LzeLokalni() const
{
    QString uzivatel;
    QString organizace;
    for (TKTreeNodeKont* u = KontaktUzlu(Uzel()); u; u = FStrom->Uzel(u->parent())) {
        if (uzivatel.isEmpty() && u->KodTridy == QLatin1String("OBSUOSUZ"))
            uzivatel = u->Id;
        if (organizace.isEmpty() && u->KodTridy == QLatin1String("OBSUOR"))
            organizace = u->Id;
        // Ends the climb at the top, so a null parent is not handed to the tree.
        if (!u->parent())
            break;
    }
    if (uzivatel.isEmpty() || !JeInterniUzivatel(FSession, uzivatel))
        return false;
    return organizace.isEmpty() || organizace == IdVlastniOrganizace(FSession);
}

// The one place that derives enabling, read-only state and visibility from the mode, node, write
// right and type. It has to be called after a change of any of them, because other methods test
// the actions' enabled state as their own precondition.
void TFormDialogElAdresy::ObnovAkce()
{
    const bool prohlizeni = FRezim == RezimProhlizeni;
    const TDruhUzlu druh = DruhUzlu();
    const bool adresa = druh == UzelAdresaKontaktu || druh == UzelAdresaVazby;
    FActNova->setEnabled(FPravoZapisu && prohlizeni && !TypyAdres().isEmpty());
    for (QAction* a : {FActUpravit, FActSmazat, FActVychozi})
        a->setEnabled(FPravoZapisu && prohlizeni && adresa);
    FActOdvolat->setEnabled(!prohlizeni);
    FActUlozit->setEnabled(!prohlizeni);
    FActZobrazitKontakt->setEnabled(druh == UzelKontakt || druh == UzelPropojeny);
    FActVyskyt->setEnabled(adresa && prohlizeni);
    FBtnUpravit->setDefaultAction(prohlizeni ? FActUpravit : FActOdvolat);
    FBtnSmazat->setDefaultAction(prohlizeni ? FActSmazat : FActUlozit);
    FEdtAdresa->setReadOnly(prohlizeni);
    FEdtPoznamka->setReadOnly(prohlizeni);
    for (QWidget* w : std::initializer_list<QWidget*>{FCmbUtajeni, FCmbCharset, FChbVychozi, FChbNoSpam})
        w->setEnabled(!prohlizeni);
    // The type is locked for an edited mail address, which Zkontroluj would not let change, and
    // when the filter holds exactly one type, which Nova has then already filled in.
    const bool upravovanyMail = FRezim == RezimEditace && Uzel() && Uzel()->Adresat().TypEladr == QLatin1String("E");
    FCmbTyp->setEnabled(!prohlizeni && TypyAdres().size() != 1 && !upravovanyMail);
    // A mark already set can still be removed where LzeLokalni would not allow setting it. Because
    // of the order of the tests, browsing never reaches LzeLokalni and its query about the user.
    FChbVnitrni->setEnabled(!prohlizeni && (FChbVnitrni->isChecked() || LzeLokalni()));
    const bool mail = TypVCombu() == QLatin1String("E");
    for (QWidget* w : std::initializer_list<QWidget*>{FChbVnitrni, FChbVychozi, FChbNoSpam, FCmbCharset, FLblCharset})
        w->setVisible(mail);
}

void TFormDialogElAdresy::Nova()
{
    if (!FActNova->isEnabled())
        return;
    // The mode changes before the fields are cleared, because setting the type combo can call
    // NastavPopis and ObnovAkce, which should already see the new mode.
    FRezim = RezimNova;
    VymazPole();
    const QString typy = TypyAdres();
    FCmbTyp->SetHodnota(typy.size() == 1 ? typy : QStringLiteral("X"));
    // For a distribution list the internal mark is preset. This must precede ObnovAkce, which
    // keeps the box enabled when it is checked.
    FChbVnitrni->setChecked(FKontakt->KodTridy().startsWith(QLatin1String("OBSUDL")));
    FAdresaPredEditaci.clear();
    NastavPopis();
    ObnovAkce();
    FEdtAdresa->setFocus();
}

void TFormDialogElAdresy::Upravit()
{
    // The tree's Enter and double click call this method directly, past the action, so the enabled
    // state is tested here. It also guarantees that the current node is an address, which the next
    // statement needs.
    if (!FActUpravit->isEnabled())
        return;
    const QString typ = Uzel()->Adresat().TypEladr;
    // A number may change between the kinds of number but not become mail or lose its type, so
    // those two choices are disabled. Odvolat and PoUlozeni enable them again.
    if (typ == QLatin1String("T") || typ == QLatin1String("M") || typ == QLatin1String("F"))
        FCmbTyp->SetDisabledItems({QStringLiteral("E"), QStringLiteral("X")});
    FRezim = RezimEditace;
    NastavPopis();
    ObnovAkce();
    FEdtAdresa->setFocus();
    // Taken from the field and not from the node, so UlozAdresu later compares like with like and
    // skips the duplicate checks when the address text has not changed.
    FAdresaPredEditaci = FEdtAdresa->text();
}

// Drops the edit by reading the node back into the fields. The mode is reset first, since
// ZobrazUzel derives the description and the actions from it.
void TFormDialogElAdresy::Odvolat()
{
    if (FRezim == RezimProhlizeni)
        return;
    FCmbTyp->SetDisabledItems({});
    FRezim = RezimProhlizeni;
    ZobrazUzel();
}

// The address as the fields give it; a new one in its cleaned form, with
// the owner that the selected node gives.
TAdresatZasilky TFormDialogElAdresy::SebranaAdresa() const
{
    // An edit starts from the node's address, so its id and the values that have no field here are
    // kept. A new address starts from an empty object.
    TAdresatZasilky a;
    if (FRezim == RezimEditace && Uzel())
        a = Uzel()->Adresat();
    const QString typ = TypVCombu() == QLatin1String("X") ? QString() : TypVCombu();
    a.Adresa = FEdtAdresa->text();
    a.Poznamka = FEdtPoznamka->text();
    // Cleaning applies to a new address alone; an edited one is saved as typed. The note is filled
    // in beforehand because it is passed to the same call.
    if (FRezim == RezimNova && !a.Adresa.isEmpty())
        a.Adresa = FSession.DejEladrCistou(typ.isEmpty() ? QChar() : typ.at(0), a.Adresa, a.Poznamka);
    a.TypEladr = typ;
    a.Local = FChbVnitrni->isChecked();
    a.NoSpam = FChbNoSpam->isChecked();
    const QString utajeni = FCmbUtajeni->Hodnota();
    // An empty combo value falls back to 'V', the value VymazPole also sets, and at(0) is not
    // called on an empty text.
    a.Utajeni = utajeni.isEmpty() ? QLatin1Char('V') : utajeni.at(0);
    a.DfltCharset = FCmbCharset->Hodnota();
    return a;
}

void TFormDialogElAdresy::Ulozit()
{
    if (FRezim != RezimProhlizeni)
        UlozAdresu();
}

// Refuses a missing address, a missing type and a forbidden change of type, and puts the focus
// where the user should continue. False leaves the edit in hand.
bool TFormDialogElAdresy::Zkontroluj(const TAdresatZasilky& nova)
{
    TDbZakl& db = TDbZakl::Current();
    if (nova.Adresa.isEmpty()) {
        db.ZpravaVarovani(QStringLiteral("Není vyplněna elektronická adresa. Adresu nelze uložit.\r\nPokud adresu "
                                         "chcete odstranit, použijte tlačítko \"Smazat\""));
        FEdtAdresa->setFocus();
        return false;
    }
    if (nova.TypEladr.isEmpty()) {
        db.ZpravaVarovani(QStringLiteral("Není zvolen typ elektronické adresy. Adresu nelze uložit."));
        FCmbTyp->setFocus();
        return false;
    }
    if (FRezim == RezimEditace) {
        const QString stary = Uzel()->Adresat().TypEladr;
        // Mail may not become anything else, and a known type may not become mail. From "E" to "T"
        // and from "T" to "E" is refused, from "T" to "M" passes, and so does an address with an
        // empty old type becoming "E", because of the test for size 1.
        const bool zMailu = stary == QLatin1String("E") && nova.TypEladr != QLatin1String("E");
        const bool naMail = stary.size() == 1 && stary != QLatin1String("E") && nova.TypEladr == QLatin1String("E");
        if (zMailu || naMail) {
            db.ZpravaVarovani(zMailu ? QStringLiteral("U mailové adresy nelze změnit její typ.")
                                     : QStringLiteral("Mobilní, telefonní ani faxové číslo nelze změnit na mailovou "
                                                      "adresu."));
            FCmbTyp->setFocus();
            return false;
        }
    }
    // A suspicious format is a question and not a refusal: Yes saves the address as it is, while
    // No and Cancel both return to the field.
    const QString chyba = KontrolaElAdr(nova.TypEladr, nova.Adresa, db.GlobInfo().ValidCharsTelNum);
    if (!chyba.isEmpty() && db.DotazAnoNeStorno(chyba + QStringLiteral("\r\nChcete přesto data uložit?")) != mrYes) {
        FEdtAdresa->setFocus();
        return false;
    }
    return true;
}

// Checks and writes the address, then leaves the edit through PoUlozeni. On false the mode and the
// typed values stay, and LzeOpustitAdresu recognises the failure by that mode.
bool TFormDialogElAdresy::UlozAdresu()
{
    TKTreeNodeKont* uzel = Uzel();
    const bool editace = FRezim == RezimEditace;
    try {
        const TAdresatZasilky nova = SebranaAdresa();
        if (!Zkontroluj(nova))
            return false;
        // The owner: the contact itself, or the relation of the linked
        // contact the node lies under.
        const TKTreeNodeKont* kontakt = KontaktUzlu(uzel);
        // Exactly one of the two owner ids is filled: the contact's when the node lies directly
        // under the root, the relation's when it lies under a linked contact.
        const bool vazby = kontakt && kontakt->parent();
        const QString idSubjc = vazby ? QString() : FKontakt->GetIdObjektu();
        const QString idVazby = vazby ? kontakt->IdVazby : QString();
        // Duplicates are sought for mail only, when it is new or its text has changed. An edit
        // passes its own id along and a new address passes 0. The second check, across other
        // contacts' data, belongs to the service and is left out when no such service is
        // registered.
        if (nova.TypEladr == QLatin1String("E") && (!editace || nova.Adresa != FAdresaPredEditaci)) {
            if (ElAdrUzZde(FSession, nova.Adresa, idSubjc, idVazby, editace ? nova.IdElAdr : 0)) {
                TDbZakl::Current().ZpravaInfo(QStringLiteral("Elektronická adresa <%1> již zde existuje.").arg(nova.Adresa));
                return false;
            }
            TSluzbyObjektu* sluzby = TAppContext::Current().Find<TSluzbyObjektu>();
            if (sluzby && !sluzby->UlozitDuplElAdr(nova.Adresa)) {
                FEdtAdresa->setFocus();
                FEdtAdresa->selectAll();
                return false;
            }
        }
        const bool vychozi = FChbVychozi->isChecked();
        qint64 id = nova.IdElAdr;
        if (editace) {
            UlozUpravuElAdr(FSession, nova, vychozi ? idVazby : QString(), vychozi, FKontakt->GetIdObjektu());
        } else {
            id = VytvorElAdr(FSession, nova, idSubjc, idVazby);
            // Id 0 means that no address was created. The edit stays in hand, so just the
            // description and actions are refreshed.
            if (id == 0) {
                NastavPopis();
                ObnovAkce();
                return false;
            }
            if (vychozi)
                NastavVychoziElAdr(FSession, idVazby, QString::number(id), FKontakt->GetIdObjektu());
        }
        PoUlozeni(id, editace, vychozi);
        return true;
    } catch (std::exception& e) {
        ZpracujVyjimku(e, nullptr, QStringLiteral("ActUlozitExecute"));
        NastavPopis();
        ObnovAkce();
        return false;
    }
}

// The default is read before the display so that the checkbox is right, and the mode is back to
// browse before the tree changes. The saved node is found again by its id; when the filter hides
// it, the first node stays selected.
void TFormDialogElAdresy::PoUlozeni(qint64 idEladr, bool bylaEditace, bool vychozi)
{
    FCmbTyp->SetDisabledItems({});
    FRezim = RezimProhlizeni;
    NactiDefltElAdr();
    {
        const QScopedValueRollback vyber(FMeniVyber, true);
        FStrom->Refresh();
        PrvniUzel();
        FStrom->expandAll();
        FStrom->collapseAll();
        if (FStrom->TopCount() > 0)
            FStrom->TopItem(0)->setExpanded(true);
        VyberAdresu(idEladr);
    }
    FStrom->setFocus();
    ZobrazUzel();
    // Reports the case where unticking the default had no visible effect: address 7 is edited
    // without the tick, and the default read afterwards is 7 again. A newly created address never
    // gets this message.
    if (bylaEditace && !vychozi && idEladr == FIdVychozi)
        TDbZakl::Current().ZpravaInfo(TextZruseniFixni);
}

// Callers run this with FMeniVyber set and call ZobrazUzel afterwards. In an empty tree there is
// nothing to select, so the fields are cleared instead.
void TFormDialogElAdresy::PrvniUzel()
{
    if (FStrom->TopCount() == 0) {
        VymazPole();
        return;
    }
    FStrom->SetSelected(FStrom->TopItem(0));
    FStrom->TopItem(0)->setExpanded(true);
}

// Takes the first node with this id in the order of the tree's items. False leaves the selection
// untouched.
bool TFormDialogElAdresy::VyberAdresu(qint64 idEladr)
{
    for (TKWTreeNode* n : FStrom->Items())
        if (FStrom->Uzel(n)->Druh() == 1 && FStrom->Uzel(n)->Adresat().IdElAdr == idEladr) {
            FStrom->SetSelected(n);
            return true;
        }
    return false;
}

void TFormDialogElAdresy::Smazat()
{
    TKTreeNodeKont* uzel = Uzel();
    if (!FActSmazat->isEnabled() || !uzel)
        return;
    TDbZakl& db = TDbZakl::Current();
    if (db.DotazAnoNe(QStringLiteral("Opravdu chcete adresu <%1> smazat?").arg(uzel->Adresat().Adresa)) != mrYes)
        return;
    try {
        TWaitCursor kurzor(TAppContext::Current().UserInteraction(), crHourGlass);
        // The server comes first: if it refuses, the exception skips the removal and the node
        // stays in the tree.
        SmazElAdr(FSession, uzel->Adresat().IdElAdr);
        // The neighbour has to be found while the node is still in the tree. The selection moves
        // to it before the node is deleted, with the handler silenced, and the fields are filled
        // once afterwards.
        QTreeWidgetItem* pred = FStrom->itemAbove(uzel);
        {
            const QScopedValueRollback vyber(FMeniVyber, true);
            if (pred)
                FStrom->setCurrentItem(pred);
            delete uzel;
        }
        ZobrazUzel();
    } catch (std::exception& e) {
        ZpracujVyjimku(e, nullptr, QStringLiteral("ActSmazatExecute"));
    }
}

// The tree writes the change; the default is then read back from the server, so the checkbox shows
// what really holds and not what was asked for.
void TFormDialogElAdresy::JakoVychozi()
{
    TKTreeNodeKont* uzel = Uzel();
    if (!FActVychozi->isEnabled() || !uzel)
        return;
    if (TDbZakl::Current().DotazAnoNe(QStringLiteral("Chcete adresu <%1> nastavit jako výchozí\r\npro kontakt \"%2\"?")
                                          .arg(uzel->Adresat().Adresa, FKontakt->Nazev()))
        != mrYes)
        return;
    try {
        FStrom->NastavVychoziElAdr(uzel);
        NactiDefltElAdr();
        ZobrazUzel();
    } catch (std::exception& e) {
        ZpracujVyjimku(e, nullptr, QStringLiteral("ActJakoVychoziExecute"));
    }
}

void TFormDialogElAdresy::ZobrazitKontakt()
{
    const TDruhUzlu druh = DruhUzlu();
    TGlobAkce* globAkce = TGlobAkce::Find();
    if (druh != UzelKontakt && druh != UzelPropojeny) {
        TDbZakl::Current().ZpravaVarovani(QStringLiteral("Uzel nepředstavuje kontakt, nelze zobrazit jeho prohlížeč."));
        return;
    }
    if (globAkce)
        globAkce->OtevriProhlizecId(Uzel()->Id, this, true);
}

void TFormDialogElAdresy::Vyskyt()
{
    // The window is opened through a replaceable function, and while none is set the action does
    // nothing. The enabled state guarantees an address node for the id.
    const auto& vyskyt = TOknaSluzeb::Current().VyskytElAdr;
    if (FActVyskyt->isEnabled() && vyskyt)
        vyskyt(this, QString::number(Uzel()->Adresat().IdElAdr));
}

void TFormDialogElAdresy::ZmenaFiltru(QToolButton* tlacitko)
{
    // The button has already toggled when this runs, so a refusal has to turn it back. Its signals
    // are blocked, as the reversal would otherwise call this method again and repeat the message.
    if (FRezim != RezimProhlizeni) {
        {
            const QSignalBlocker blokuj(tlacitko);
            tlacitko->setChecked(!tlacitko->isChecked());
        }
        TDbZakl::Current().ZpravaInfo(TextRozpracovana + QStringLiteral(" Nelze měnit filtr."));
        return;
    }
    NactiDefltElAdr();
    FStrom->SetTypyEladr(TypyAdres());
    {
        const QScopedValueRollback vyber(FMeniVyber, true);
        FStrom->Refresh();
        PrvniUzel();
    }
    ZobrazUzel();
}

// The related contacts of the chosen relation type (the default stays).
void TFormDialogElAdresy::ZmenaTypuVazby()
{
    const int typ = FComboTypyVazeb->IdTypuVazby();
    // Returning on an unchanged type spares a refresh and lets PripravZobrazeni reset the combo
    // without reloading the tree.
    if (typ == FStrom->TypVazbyPribuznych)
        return;
    FStrom->TypVazbyPribuznych = typ;
    {
        const QScopedValueRollback vyber(FMeniVyber, true);
        FStrom->Refresh();
        PrvniUzel();
    }
    ZobrazUzel();
}

// Typing an at sign switches the type to mail. With filter "EM" and type "M", typing "a@" gives
// "E". It does not happen with fewer than two filter types, for a data box, or when mail is
// disabled because a number is being edited.
void TFormDialogElAdresy::PsaniAdresy(const QString& text)
{
    const QString typ = TypVCombu();
    if (text.contains(QLatin1Char('@')) && TypyAdres().size() > 1 && typ != QLatin1String("E")
        && typ != QLatin1String("D") && !FCmbTyp->DisabledItems().contains(QStringLiteral("E")))
        FCmbTyp->SetHodnota(QStringLiteral("E"));
}

// Settles an address in hand before the node or the dialog is left. An unattended user is not
// asked and the changes are dropped. Otherwise the mode decides the result: a failed save and
// Cancel both leave it unchanged, so the answer is false.
bool TFormDialogElAdresy::LzeOpustitAdresu()
{
    if (FRezim == RezimProhlizeni)
        return true;
    const auto* user = dynamic_cast<const TKUserLumra*>(FSession.UserLumra());
    if (user && user->Bezobsluzny()) {
        Odvolat();
        return true;
    }
    switch (TDbZakl::Current().DotazAnoNeStorno(TextRozpracovana + QStringLiteral(" Chcete změny uložit?"))) {
    case mrYes: UlozAdresu(); break;
    case mrNo: Odvolat(); break;
    default: break;
    }
    return FRezim == RezimProhlizeni;
}

// Does nothing outside selection mode, without a target list, or on a node that holds no address.
// The kind of copy is set on a local object, so the node's own address is not altered.
void TFormDialogElAdresy::PrevezmiAdresu(bool zavrit)
{
    TKTreeNodeKont* uzel = Uzel();
    if (!FVyber || !SeznamAdresatu || !uzel || uzel->Druh() != 1 || uzel->Adresat().JePrazdny())
        return;
    TAdresatZasilky adresat = uzel->Adresat();
    adresat.DruhKopie = DruhKopie;
    SeznamAdresatu->AddAdresa(adresat);
    if (zavrit)
        accept();
}

bool TFormDialogElAdresy::eventFilter(QObject* cil, QEvent* udalost)
{
    if (udalost->type() == QEvent::KeyPress) {
        const auto* klavesa = static_cast<QKeyEvent*>(udalost);
        const bool enter = klavesa->key() == Qt::Key_Return || klavesa->key() == Qt::Key_Enter;
        // Enter is consumed even when there is nothing to pick or edit, so it does not reach the
        // tree's own handling.
        if (enter && cil == FStrom) {
            if (FVyber)
                PrevezmiAdresu(true);
            else
                Upravit();
            return true;
        }
        // Enter walks through the fields: from the type to the note, and from the secrecy combo to
        // the button that carries the save action in this mode.
        if (enter && FRezim != RezimProhlizeni && (cil == FCmbTyp || cil == FCmbUtajeni)) {
            if (cil == FCmbTyp)
                FEdtPoznamka->setFocus();
            else
                FBtnSmazat->setFocus();
            return true;
        }
    }
    // A double click on a node picks its address (selection mode) or edits
    // it; the tree does not open the node then.
    if (udalost->type() == QEvent::MouseButtonDblClick && cil == FStrom->viewport()
        && FStrom->itemAt(static_cast<QMouseEvent*>(udalost)->position().toPoint())) {
        if (FVyber)
            PrevezmiAdresu(false);
        else
            Upravit();
        return true;
    }
    if (udalost->type() == QEvent::MouseButtonPress && cil == FCmbTyp)
        ObnovAkce();
    return TKForm::eventFilter(cil, udalost);
}

void TFormDialogElAdresy::keyPressEvent(QKeyEvent* udalost)
{
    // Escape goes through this class's reject and therefore through the question about unsaved
    // changes.
    if (udalost->key() == Qt::Key_Escape && udalost->modifiers() == Qt::NoModifier) {
        reject();
        return;
    }
    // Enter belongs to the tree and the combos, never to a default button.
    if (udalost->key() == Qt::Key_Return || udalost->key() == Qt::Key_Enter)
        return;
    TKForm::keyPressEvent(udalost);
}

// A refusal to leave the address keeps the dialog open. Picking an address closes it by accept,
// which does not pass through here.
void TFormDialogElAdresy::reject()
{
    if (LzeOpustitAdresu())
        TKForm::reject();
}
