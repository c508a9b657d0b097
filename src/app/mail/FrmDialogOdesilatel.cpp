/*
 * Lets the user give an e-mail address to a contact and links the mail with it. SetZasilka or
 * SetAdresa supplies the address first; Execute then opens the trees, runs the dialog modally,
 * reads the choice with DejVolbu and stores it through Prirad. FVolbaEditem tells whether the
 * contact edit or the contacts tree holds the choice, and both DejVolbu and ObnovRekapitulaci
 * branch on it, so the summary, the button and the result agree. The widgets' handlers switch that
 * flag and change the tree's filters, closing the tree during the change and then returning it to
 * its former state.
 */
#include "app/mail/FrmDialogOdesilatel.h"

#include "app/mail/model/KOdesilatelZasilky.h"
#include "app/shell/frame/DmGlobAkce.h"
#include "app/viewers/base/KOtviracProhlizecu.h"
#include "nonvisual/framework/TKSQLConnection.h"
#include "nonvisual/framework/ZpracujVyjimku.h"
#include "nonvisual/model/TKDatObjekt.h"
#include "nonvisual/model/TKDatovaTrida.h"
#include "nonvisual/model/TKFilter.h"
#include "nonvisual/model/TKMemIniData.h"
#include "nonvisual/model/TKUserLumra.h"
#include "nonvisual/model/TKVazba.h"
#include "platform/UserInteraction.h"
#include "platform/data/TParams.h"
#include "visual/actions/TKPopiskaOkna.h"
#include "visual/controls/KEditObjekt.h"
#include "visual/dialogs/KVolbaSlozky.h"
#include "visual/filters/TFormPanelFiltry.h"
#include "visual/forms/KModalRunner.h"
#include "visual/trees/TKDBTreeFolders.h"
#include "visual/trees/TKDBTreeKontakty.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

// The letter at index i belongs to FTypy[i], so the order must match popisyTypu and jmenaTypu in
// the constructor: index 2 is "T" and KXItemFiltrTel.
constexpr const char* PismenaTypu = "EMTF";

// An id counts as an object only when it is neither empty nor "0": "15" passes, "0" does not.
bool JeRealneId(const QString& id)
{
    return !id.isEmpty() && id != QLatin1String("0");
}

} // namespace

// Builds the widgets, then connects them, and only then sets the starting state. The handlers of
// the buttons hang on clicked, which setChecked does not emit, so code may check a button without
// running its handler; it must then pass the new state on to the tree itself.
TFormDialogOdesilatel::TFormDialogOdesilatel(QWidget* owner, TKSQLConnection& session)
    : TKForm(owner),
      FSession(session),
      FKomentar(new QLabel(this)),
      FLbZasilka(new QLabel(this)),
      FLbOdesilatel(new QLabel(this)),
      FEdKontakt(new TKEditObjekt(this)),
      FRBKontakt(new QRadioButton(QStringLiteral("Kontakt v propojení s ..."), this)),
      FRBSlozka(new QRadioButton(QStringLiteral("Obsah složky"), this)),
      FSlozky(new TKDBTreeFolders(this)),
      FStrom(new TKDBTreeKontakty(this)),
      FVcetnePrazdnych(new QToolButton(this)),
      FRekapitulace(new QLabel(this)),
      FPriradit(new QPushButton(QStringLiteral("Přiřadit"), this))
{
    setObjectName(QStringLiteral("FormDialogOdesilatel"));
    setWindowTitle(QStringLiteral("Přiřazení el.adresy ke kontaktu"));
    auto* hlavni = new QVBoxLayout(this);
    FKomentar->setObjectName(QStringLiteral("KStatTextComment"));
    FKomentar->setWordWrap(true);
    hlavni->addWidget(FKomentar);
    auto* popisky = new QHBoxLayout;
    FLbOdesilatel->setObjectName(QStringLiteral("KLbOdesilatelValue"));
    FLbOdesilatel->setStyleSheet(QStringLiteral("color: blue"));
    FLbZasilka->setObjectName(QStringLiteral("KLbZasilkaValue"));
    popisky->addWidget(new QLabel(QStringLiteral("Adresa:"), this));
    popisky->addWidget(FLbOdesilatel, 1);
    popisky->addWidget(new QLabel(QStringLiteral("Zásilka:"), this));
    popisky->addWidget(FLbZasilka, 1);
    hlavni->addLayout(popisky);

    FEdKontakt->setObjectName(QStringLiteral("KEdObjKontakt"));
    FEdKontakt->SetKodTridy(QStringLiteral("OBSU"));
    hlavni->addWidget(FEdKontakt);
    FRBKontakt->setObjectName(QStringLiteral("RBKontakt"));
    // Radio buttons with the same parent exclude each other in Qt, so checking one here or later
    // unchecks the other.
    FRBKontakt->setChecked(true);
    hlavni->addWidget(FRBKontakt);
    FRBSlozka->setObjectName(QStringLiteral("RBSlozka"));
    hlavni->addWidget(FRBSlozka);
    NastavStromSlozekKontaktu(*FSlozky, FSession);
    FSlozky->setMaximumHeight(110);
    hlavni->addWidget(FSlozky);

    // Two rows, so that the captions fit the dialog's width.
    auto* typy = new QGridLayout;
    const QString popisyTypu[] = {QStringLiteral("Mailové adresy"), QStringLiteral("Mobilní čísla"),
                                  QStringLiteral("Telefonní čísla"), QStringLiteral("Faxová čísla")};
    const char* jmenaTypu[] = {"KXItemFiltrMail", "KXItemFiltrMobil", "KXItemFiltrTel", "KXItemFiltrFax"};
    for (int i = 0; i < 4; ++i) {
        FTypy[i] = new QToolButton(this);
        FTypy[i]->setObjectName(QString::fromLatin1(jmenaTypu[i]));
        FTypy[i]->setText(popisyTypu[i]);
        FTypy[i]->setCheckable(true);
        // The tree is closed while its letters change and then gets back the state it had, so a
        // tree that was closed stays closed.
        connect(FTypy[i], &QToolButton::clicked, this, [this] {
            const bool aktivni = FStrom->Active();
            FStrom->SetActive(false);
            FStrom->SetTypyEladr(DejTypyAdres());
            FStrom->SetActive(aktivni);
        });
        // Three items a row: indexes 0 to 2 fill row 0 and index 3 goes to row 1, column 0, which
        // leaves columns 1 and 2 of that row for the two buttons added below.
        typy->addWidget(FTypy[i], i / 3, i % 3);
    }
    FVcetnePrazdnych->setObjectName(QStringLiteral("KXItemVcetnePrazdnych"));
    FVcetnePrazdnych->setText(QStringLiteral("Včetně prázdných"));
    FVcetnePrazdnych->setCheckable(true);
    FVcetnePrazdnych->setChecked(true);
    connect(FVcetnePrazdnych, &QToolButton::clicked, this, [this](bool zapnuto) {
        const bool aktivni = FStrom->Active();
        FStrom->SetActive(false);
        FStrom->VcetnePrazdnych = zapnuto;
        FStrom->SetActive(aktivni);
    });
    typy->addWidget(FVcetnePrazdnych, 1, 1);
    FActFiltrPanel = new QAction(QStringLiteral("Filtr"), this);
    FActFiltrPanel->setObjectName(QStringLiteral("ActFiltrPanel"));
    FActFiltrPanel->setToolTip(QStringLiteral("Zobrazit filtrovací panel"));
    FActFiltrPanel->setCheckable(true);
    connect(FActFiltrPanel, &QAction::triggered, this, &TFormDialogOdesilatel::ActFiltrPanelExecute);
    auto* filtr = new QToolButton(this);
    filtr->setDefaultAction(FActFiltrPanel);
    typy->addWidget(filtr, 1, 2);
    auto* novy = new QToolButton(this);
    novy->setObjectName(QStringLiteral("SubMnNovy"));
    novy->setText(QStringLiteral("Nový"));
    novy->setPopupMode(QToolButton::InstantPopup);
    auto* menuNovy = new QMenu(novy);
    // The inner handler holds its own copy of kodTridy, because it runs long after this helper and
    // its arguments are gone.
    const auto akceNovy = [this, menuNovy](const QString& text, const char* jmeno, const QString& kodTridy) {
        QAction* a = menuNovy->addAction(text);
        a->setObjectName(QString::fromLatin1(jmeno));
        connect(a, &QAction::triggered, this, [this, kodTridy] { KActQueInsertSubjectExecute(kodTridy); });
    };
    akceNovy(QStringLiteral("Nová osoba"), "KActQueInsertOsoba", QStringLiteral("OBSUOS"));
    akceNovy(QStringLiteral("Nová organizace"), "KActQueInsertOrgan", QStringLiteral("OBSUOR"));
    novy->setMenu(menuNovy);
    typy->addWidget(novy, 2, 0);
    FActViewKontakt = new QAction(QStringLiteral("Zobrazit kontakt"), this);
    FActViewKontakt->setObjectName(QStringLiteral("ActViewKontakt"));
    // Disabled until the tree's current node is a contact with a real id; the tree's
    // currentItemChanged handler below decides that.
    FActViewKontakt->setEnabled(false);
    connect(FActViewKontakt, &QAction::triggered, this, &TFormDialogOdesilatel::ActViewKontaktExecute);
    auto* zobrazit = new QToolButton(this);
    zobrazit->setDefaultAction(FActViewKontakt);
    typy->addWidget(zobrazit, 2, 1);
    hlavni->addLayout(typy);

    FStrom->setObjectName(QStringLiteral("KDBTreeKontakty"));
    FStrom->SetConnection(&FSession);
    FStrom->VcetnePrazdnych = true;
    FStrom->setSelectionMode(QAbstractItemView::SingleSelection);
    hlavni->addWidget(FStrom, 1);
    FRekapitulace->setObjectName(QStringLiteral("KStatTextCommRekap"));
    hlavni->addWidget(FRekapitulace);

    auto* dole = new QHBoxLayout;
    dole->addStretch(1);
    FPriradit->setObjectName(QStringLiteral("KBitBtnOk"));
    // Accepting only ends the modal run. The assignment itself happens in Execute after the run
    // has returned.
    connect(FPriradit, &QPushButton::clicked, this, &QDialog::accept);
    dole->addWidget(FPriradit);
    auto* storno = new QPushButton(QStringLiteral("Storno"), this);
    connect(storno, &QPushButton::clicked, this, &QDialog::reject);
    dole->addWidget(storno);
    hlavni->addLayout(dole);

    // Also fires for changes made by code, such as clear() on a filled edit, and takes the choice
    // back from the tree.
    connect(FEdKontakt, &QLineEdit::textChanged, this, [this] {
        NastavVolbuEditem(true);
        ZobrazKontakt();
    });
    // The end of editing checks the filter once more; ZobrazKontakt returns at once when the tree
    // already shows that contact.
    connect(FEdKontakt, &QLineEdit::editingFinished, this, [this] { ZobrazKontakt(); });
    connect(FRBKontakt, &QRadioButton::clicked, this, [this] {
        NastavVolbuEditem(true);
        ZobrazKontakt();
    });
    connect(FRBSlozka, &QRadioButton::clicked, this, [this] { ZobrazSlozku(); });
    // The current folder may also change while the folder tree is not active. That is no choice of
    // the user, so it must not switch the contacts tree to a folder.
    connect(FSlozky, &QTreeWidget::currentItemChanged, this, [this] {
        if (FSlozky->Active())
            ZobrazSlozku();
    });
    // Without a current node the view action goes off but the source of the choice stays as it
    // was. Only a real node makes the tree the source, so emptying the tree does not take the
    // choice away from the edit.
    connect(FStrom, &QTreeWidget::currentItemChanged, this, [this](QTreeWidgetItem* uzel) {
        const TKTreeNodeKont* kontakt = FStrom->Uzel(uzel);
        FActViewKontakt->setEnabled(kontakt && kontakt->JeKontakt && JeRealneId(kontakt->Id));
        if (uzel)
            NastavVolbuEditem(false);
    });
    // Starts with mail addresses alone. It must come after the loop that creates FTypy, since it
    // reads and checks all four items.
    SetTypyAdres(QStringLiteral("E"));
    resize(400, 459);
    setMinimumSize(400, 300);
    // Without an address CistaAdresa does not reach for the session, so this first refresh just
    // shows the prompt and turns the assign button off.
    ObnovRekapitulaci();
}

// Defined here and not in the header, because destroying FFiltry needs the complete
// TFormPanelFiltry, which the header only declares.
TFormDialogOdesilatel::~TFormDialogOdesilatel() = default;

// Upper and lower case are equal and other letters are ignored. "fe" checks mail and fax, unchecks
// the other two, and the tree receives "EF", since the letters are read back through DejTypyAdres.
void TFormDialogOdesilatel::SetTypyAdres(const QString& typy)
{
    const QString velke = typy.toUpper();
    for (int i = 0; i < 4; ++i)
        FTypy[i]->setChecked(velke.contains(QLatin1Char(PismenaTypu[i])));
    FStrom->SetTypyEladr(DejTypyAdres());
}

// The order comes from PismenaTypu, not from the order of clicking, so callers can compare the
// whole text, as Prirad does with "F". No checked item gives an empty text.
QString TFormDialogOdesilatel::DejTypyAdres() const
{
    QString pismena;
    for (int i = 0; i < 4; ++i)
        if (FTypy[i]->isChecked())
            pismena += QLatin1Char(PismenaTypu[i]);
    return pismena;
}

// Everything shown for the previous mail is cleared before the reading starts, so a failed read
// does not leave the old address behind to be assigned to a contact.
void TFormDialogOdesilatel::SetZasilka(const QString& idMailu)
{
    FIdMailu = idMailu;
    FAdresa.clear();
    FKomentar->clear();
    FLbZasilka->clear();
    FLbOdesilatel->clear();
    if (idMailu.isEmpty()) {
        ObnovRekapitulaci();
        return;
    }
    try {
        // FAdresa has to be set before the comment text is built, because CistaAdresa works from
        // it.
        FAdresa = NactiOdesilateleZasilky(FSession, idMailu).Adresa;
        FKomentar->setText(
            QStringLiteral("Při příjmu zprávy nebylo možno jednoznačně určit odesílatele podle adresy <%1>. Nebyl "
                           "nalezen žádný kontakt s touto adresou. Vyberte kontakt, kterému adresa patří, popřípadě "
                           "založte kontakt nový. Stiskem tlačítka \"Přiřadit\" se adresa přiřadí vybranému kontaktu.")
                .arg(CistaAdresa()));
        FLbZasilka->setText(FSession.DejNazevObjektu(idMailu));
        FLbOdesilatel->setText(FAdresa);
    } catch (std::exception& e) {
        ZpracujVyjimku(e, nullptr, QStringLiteral("SetZasilka"));
    }
    ObnovRekapitulaci();
}

// Replaces whatever SetZasilka prepared. With FIdMailu cleared, Prirad later stores the address
// but passes an empty mail id to UpresniOdesilatele.
void TFormDialogOdesilatel::SetAdresa(const QString& adresa)
{
    FIdMailu.clear();
    FAdresa = adresa;
    FLbZasilka->setText(QStringLiteral("<není>"));
    FLbOdesilatel->setText(adresa);
    FKomentar->setText(QStringLiteral("Adresa odesílatele %1 není evidována u žádného kontaktu v Lumravii. Vyberte "
                                      "kontakt, kterému adresa patří, popřípadě založte kontakt nový.Stiskem tlačítka "
                                      "\"Přiřadit\" se adresa přiřadí vybranému kontaktu.")
                           .arg(CistaAdresa()));
    ObnovRekapitulaci();
}

// Takes the mailbox out of the sender text with SchrankaZTextu and lets the session normalise it
// as type 'E'. The call needs poznamka, but its value is not used here. An empty address returns
// before the session is asked.
QString TFormDialogOdesilatel::CistaAdresa() const
{
    if (FAdresa.isEmpty())
        return QString();
    QString poznamka;
    return FSession.DejEladrCistou(u'E', SchrankaZTextu(FAdresa), poznamka);
}

// The flag is changed through this method alone, so that the summary and the button follow it. It
// refreshes even when the flag keeps its value, because moving from one tree node to another
// changes the choice but not the flag.
void TFormDialogOdesilatel::NastavVolbuEditem(bool edit)
{
    FVolbaEditem = edit;
    ObnovRekapitulaci();
}

QString TFormDialogOdesilatel::DejFiltrKontaktu() const
{
    return FiltrKontaktuOdesilatele(FEdKontakt->IdObjektu());
}

// Does nothing when the tree already has this contact's filter and no folder. Both are compared,
// because a folder left set would still limit the list.
void TFormDialogOdesilatel::ZobrazKontakt()
{
    const QString filtr = DejFiltrKontaktu();
    if (filtr == FStrom->FilterFirstLevel() && FStrom->IdSlozky().isEmpty())
        return;
    // The filter and the folder change together while the tree is closed. When Execute calls this
    // before opening the tree, aktivni is false and the tree stays closed.
    const bool aktivni = FStrom->Active();
    FStrom->SetActive(false);
    FStrom->SetFilterFirstLevel(filtr);
    FStrom->SetIdSlozky(QString());
    FStrom->SetActive(aktivni);
    // A closed or empty tree has no first item, hence the test.
    if (QTreeWidgetItem* prvni = FStrom->topLevelItem(0))
        prvni->setExpanded(true);
    // Typing in the edit can bring the user here from the folder view, so the radio button has to
    // follow.
    FRBKontakt->setChecked(true);
}

// The tree becomes the source of the choice before the early return, so clicking the radio button
// again counts even if the list need not change.
void TFormDialogOdesilatel::ZobrazSlozku()
{
    NastavVolbuEditem(false);
    FRBSlozka->setChecked(true);
    const TKDatObjekt* slozka = FSlozky->DejAktObjekt();
    const QString idSlozky = slozka ? slozka->Id() : QString();
    const QString filtr = FiltrBezKontaktuNoName();
    // The filter text is the same for every folder, so the folder's id must be compared too;
    // otherwise moving from one folder to another would not reload the list.
    if (filtr == FStrom->FilterFirstLevel() && idSlozky == FStrom->IdSlozky())
        return;
    const bool aktivni = FStrom->Active();
    FStrom->SetActive(false);
    FStrom->SetFilterFirstLevel(filtr);
    FStrom->SetIdSlozky(idSlozky);
    FStrom->SetActive(aktivni);
}

// The panel is created at first use and reused afterwards. Its filters reach the tree only after
// it is confirmed; cancelling leaves the tree alone.
void TFormDialogOdesilatel::ActFiltrPanelExecute()
{
    if (!FFiltry)
        FFiltry = std::make_unique<TFormPanelFiltry>(this);
    if (FFiltry->Execute(QStringLiteral("OBSU"), nullptr)) {
        const bool aktivni = FStrom->Active();
        FStrom->SetActive(false);
        FFiltry->PredejFiltry(*FStrom);
        FStrom->SetActive(aktivni);
        if (FRBKontakt->isChecked())
            if (QTreeWidgetItem* prvni = FStrom->topLevelItem(0))
                prvni->setExpanded(true);
    }
    // Triggering a checkable action has already flipped its check mark. It is set again from the
    // filters the tree really has, so a cancelled panel does not leave the mark wrong.
    FActFiltrPanel->setChecked(!FStrom->JsouFiltryPrazdne());
    FActFiltrPanel->setToolTip(NapovedaFiltru());
}

// Each filter is tested with JePrazdny before its description is read. With the full-text and user
// filters set, the text is the caption, the heading line and two descriptions in that order.
QString TFormDialogOdesilatel::NapovedaFiltru() const
{
    QString napoveda = QStringLiteral("Zobrazit filtrovací panel");
    if (FStrom->JsouFiltryPrazdne())
        return napoveda;
    napoveda += QStringLiteral("\r\nPrávě je nastaven filtr:");
    const TKFilter* filtry[] = {FStrom->FilterFullTxt(), FStrom->FilterPanel(), FStrom->FilterUziv()};
    for (const TKFilter* filtr : filtry)
        if (!TKFilter::JePrazdny(filtr))
            napoveda += QStringLiteral("\r\n") + filtr->Popis();
    return napoveda;
}

// Tests the node again although the action is disabled for other nodes, since this method is
// public and can be called without the action.
void TFormDialogOdesilatel::ActViewKontaktExecute()
{
    const TKTreeNodeKont* uzel = FStrom->Uzel(FStrom->currentItem());
    if (uzel && uzel->JeKontakt && JeRealneId(uzel->Id))
        TGlobAkce::Current().OtevriProhlizecId(uzel->Id, this, true);
}

// Opens a viewer for a new contact, then makes the saved contact the current choice and offers to
// assign the address at once. The request gets pointers to objekt, master and vazba, so these
// locals must live until the modal viewer has returned.
void TFormDialogOdesilatel::KActQueInsertSubjectExecute(const QString& kodTridy)
{
    TKZadostOprohlizec zadost;
    TKDatObjekt objekt;
    objekt.SetKodTridy(kodTridy);
    zadost.SetObjekt(&objekt);
    zadost.SetRezim(kzp_Novy);
    // Handed over, so that the viewer writes the saved contact back here.
    zadost.SetPredatZadost(1);
    // A firm is named by the note of the sender's address ("Firma s.r.o." of
    // "Firma s.r.o. <info@firma.cz>"), where it has one.
    if (const QString jmeno = JmenoZTextu(FAdresa); kodTridy == QLatin1String("OBSUOR") && !jmeno.isEmpty())
        zadost.DejParams()
            ->CreateParam(TFieldType::ftString, QStringLiteral("NAZEV_OBJCT"), TParamType::ptInput)
            ->SetAsString(jmeno);
    // The new contact hangs under the picked contact or goes into the folder.
    const TKDatObjekt* slozka = FSlozky->DejAktObjekt();
    // The radio button decides here, not FVolbaEditem: with "Obsah složky" checked the master is
    // the current folder, otherwise the contact in the edit. With neither at hand the id is empty
    // and the request goes out without a master and a relation.
    const bool doSlozky = !FRBKontakt->isChecked();
    const QString idMastera = !doSlozky ? FEdKontakt->IdObjektu() : slozka ? slozka->Id() : QString();
    TKDatObjekt master;
    // With its connection the relation knows its type's sides, so the new
    // contact lands on its own side of it.
    TKVazba vazba(&FSession);
    vazba.SetStabilni(true);
    if (JeRealneId(idMastera) && master.Stabilizuj(idMastera)) {
        // A folder holds it by the relation its tree lists, not as a detail.
        if (doSlozky && master.DatovaTrida())
            vazba.SetIdTypu(master.DatovaTrida()->DejTypVazbyObsahu());
        zadost.SetMasterObjekt(&master);
        zadost.SetVazba(&vazba);
    }
    // An empty id or "0" means that there is no new contact, and the dialog stays as it was.
    const QString id = ZobrazProhlizecModalne(this, zadost);
    if (!JeRealneId(id))
        return;
    // A new contact may have no address yet, so empty contacts are switched on before the refresh;
    // otherwise it could be missing from the tree. setChecked runs no click handler, so the tree's
    // own setting is changed separately.
    FVcetnePrazdnych->setChecked(true);
    FStrom->VcetnePrazdnych = true;
    FStrom->Refresh();
    // Only top-level nodes are searched. A contact that is not among them, for example one listed
    // just beneath another contact, goes into the edit instead and is chosen from there.
    QTreeWidgetItem* novy = nullptr;
    for (int i = 0; i < FStrom->topLevelItemCount() && !novy; ++i)
        if (FStrom->Uzel(FStrom->topLevelItem(i))->Id == id)
            novy = FStrom->topLevelItem(i);
    if (novy) {
        FStrom->setCurrentItem(novy);
        FStrom->setFocus();
        // Needed although selecting a node usually does the same: if the node was already current,
        // no change is signalled.
        NastavVolbuEditem(false);
    } else {
        FEdKontakt->SetIdObjektu(id);
        NastavVolbuEditem(true);
    }
    // click() works like the user's own press and ends the modal run with acceptance. On a
    // disabled button it does nothing, so a choice the summary refused is not assigned.
    try {
        if (PotvrdiUzivatel(FSession, QStringLiteral("Chcete adresu <%1> hned připojit\r\nk novému kontaktu \"%2\"?")
                                          .arg(CistaAdresa(), FSession.DejNazevObjektu(id))))
            FPriradit->click();
    } catch (std::exception& e) {
        ZpracujVyjimku(e, nullptr, QStringLiteral("KActQueInsertSubjectExecute"));
    }
}

// Fills at most one of the two ids. A top-level node gives its contact; a node below it gives the
// connection, so a child with Id "20" and IdVazby "31" yields idVazby "31" and an empty
// idKontaktu. When the edit is the source but holds no contact, the tree's selection is not used
// in its place.
bool TFormDialogOdesilatel::DejVolbu(QString& idKontaktu, QString& idVazby) const
{
    idKontaktu.clear();
    idVazby.clear();
    if (FVolbaEditem) {
        if (JeRealneId(FEdKontakt->IdObjektu()))
            idKontaktu = FEdKontakt->IdObjektu();
    } else if (TKTreeNodeKont* uzel = FStrom->Uzel(FStrom->currentItem()); uzel && JeRealneId(uzel->Id)) {
        if (!uzel->Parent())
            idKontaktu = uzel->Id;
        else
            idVazby = uzel->IdVazby;
    }
    return !idKontaktu.isEmpty() || !idVazby.isEmpty();
}

// Follows the same branches as DejVolbu, so a change to one needs the same change in the other.
// The button is enabled only after the whole text has been built; if reading a name throws, the
// prompt stays and the button is off.
void TFormDialogOdesilatel::ObnovRekapitulaci()
{
    QString text = QStringLiteral("Zvolte kontakt, ke kterému chcete adresu přiřadit.");
    bool lze = false;
    try {
        const QString adresa = CistaAdresa();
        if (FVolbaEditem) {
            if (JeRealneId(FEdKontakt->IdObjektu())) {
                text = QStringLiteral("Přiřadit adresu <%1>\r\n%2 \"%3\"")
                           .arg(adresa, NazevTridyVPadu(FEdKontakt->IdObjektu(), 3), FEdKontakt->text());
                lze = true;
            }
        } else if (TKTreeNodeKont* uzel = FStrom->Uzel(FStrom->currentItem()); uzel && JeRealneId(uzel->Id)) {
            if (!uzel->Parent()) {
                text = QStringLiteral("Přiřadit adresu <%1>\r\n%2 \"%3\"")
                           .arg(adresa, NazevTridyVPadu(uzel->Id, 3), FSession.DejNazevObjektu(uzel->Id));
            } else {
                // Either side of the connection can be the parent. If the node's class starts with
                // "OBSUOS", the node is the person and its parent the organisation; otherwise the
                // two swap places, so the sentence names the person first either way.
                const QString predek = FStrom->Uzel(FStrom->currentItem()->parent())->Id;
                const bool osoba = uzel->KodTridy.startsWith(QLatin1String("OBSUOS"));
                text = QStringLiteral("Přiřadit adresu <%1>\r\nosobě \"%2\" v rámci organizace \"%3\"")
                           .arg(adresa, FSession.DejNazevObjektu(osoba ? uzel->Id : predek),
                                FSession.DejNazevObjektu(osoba ? predek : uzel->Id));
            }
            lze = true;
        }
    } catch (std::exception& e) {
        ZpracujVyjimku(e, nullptr, QStringLiteral("ObnovRekapitulaci"));
    }
    FRekapitulace->setText(text);
    FPriradit->setEnabled(lze);
}

// Stores the address, reads it back into FPrirazena under its new id, and links the mail with it.
// The order matters, as the later steps need the id from the first. False is returned when any of
// them throws.
bool TFormDialogOdesilatel::Prirad(const QString& idKontaktu, const QString& idVazby)
{
    // Only fax checked alone gives type 'F'. "EF", "MT" or no checked item gives 'E'.
    const QChar typ = DejTypyAdres() == QLatin1String("F") ? u'F' : u'E';
    try {
        const qint64 id = PriradAdresuKontaktu(FSession, FAdresa, typ, idKontaktu, idVazby);
        FPrirazena.NactiElAdr(&FSession, QString::number(id));
        UpresniOdesilatele(FSession, FIdMailu, id);
        return true;
    } catch (std::exception& e) {
        ZpracujVyjimku(e, nullptr, QStringLiteral("Execute"));
    }
    return false;
}

// Relies on the FPrirazena filled by Prirad. The count is taken first, so no message appears when
// there is nothing more to link. The user is informed, not asked, and a failure is reported
// without changing the result of Execute.
void TFormDialogOdesilatel::DoresDalsiZasilky()
{
    try {
        if (FPrirazena.Adresa.isEmpty() || PocetNeurcenychZasilek(FSession, FPrirazena.Adresa) == 0)
            return;
        InformujUzivatele(FSession, QStringLiteral("Existují další přijaté zprávy, které mají odesílatele <%1>\r\na "
                                                     "nejsou s žádným kontaktem propojeny.\r\n\r\nBudou zpracované "
                                                     "stejným způsobem.")
                                          .arg(FPrirazena.Adresa));
        UpresniDalsiZasilky(FSession, FPrirazena.IdElAdr);
    } catch (std::exception& e) {
        ZpracujVyjimku(e, nullptr, QStringLiteral("Execute"));
    }
}

// Returns the dialog to a known state, runs it, and assigns after acceptance. It may be called
// repeatedly, so the contact and the result of the previous run are dropped first.
bool TFormDialogOdesilatel::Execute()
{
    FEdKontakt->SetIdObjektu(QString());
    FEdKontakt->clear();
    FStrom->VcetnePrazdnych = FVcetnePrazdnych->isChecked();
    FSlozky->SetActive(true);
    // The folder chosen the last time, else the tree's root.
    if (const QString cesta = NactiCestuSlozky(*this, FSlozky->objectName()); !cesta.isEmpty())
        FSlozky->SelectNodePath(cesta);
    if (!FSlozky->currentItem() && FSlozky->topLevelItemCount() > 0)
        FSlozky->setCurrentItem(FSlozky->topLevelItem(0));
    // Choosing the folder above is not yet choosing its contents.
    FRBKontakt->setChecked(true);
    // Selecting a folder above may have run ZobrazSlozku, which makes the tree the source and
    // filters by the folder. This call and the next undo both while the contacts tree is still
    // closed, so it opens with its final filter.
    NastavVolbuEditem(true);
    ZobrazKontakt();
    FStrom->SetActive(true);
    // Emptied before the run, so that Prirazena() does not return the address of an earlier run
    // after a cancel.
    FPrirazena = TAdresatZasilky();
    FKomentar->setVisible(JeAsistenceUzivatele());
    ObnovRekapitulaci();
    bool vysledek = false;
    if (TKModalRunner::Current().Spust(*this) == mrOk) {
        // The folder is remembered after any acceptance, even if the assignment then fails, but
        // not after a cancel.
        UlozCestuSlozky(*this, FSlozky->objectName(), FSlozky->GetNodePath());
        QString idKontaktu;
        QString idVazby;
        if (!DejVolbu(idKontaktu, idVazby))
            UpozorniUzivatele(FSession, QStringLiteral("Nelze přiřadit adresu žádnému kontaktu.\r\nKontakt nebyl vybrán."));
        else
            vysledek = Prirad(idKontaktu, idVazby);
        // The other mails of the address follow only a real assignment.
        if (vysledek)
            DoresDalsiZasilky();
    }
    // The trees are closed only now, because DejVolbu reads the current node and GetNodePath the
    // current folder.
    FStrom->SetActive(false);
    FSlozky->SetActive(false);
    return vysledek;
}
