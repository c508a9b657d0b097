/*
 * Keeps the participants of a calendar event as rows of a tree widget and writes changes to the
 * database only in DoPost. The event and the mode decide what is listed and what can be edited.
 * Rows enter through PridejUcastnika, which refuses duplicates, whether they were loaded, chosen
 * singly or taken from a group. Removal deletes an unsaved row at once but only marks a stored
 * one; DoPost turns marks and new rows into database calls and reloads the list. The confirmation
 * boxes form one number passed along with each new participant.
 */
#include "app/contacts/FramKalenEventUcastnici.h"

#include "app/shell/frame/DmGlobAkce.h"
#include "app/shell/start/DmDbZakl.h"
#include "nonvisual/framework/KSystemUtils.h"
#include "nonvisual/framework/TKSQLConnection.h"
#include "nonvisual/framework/ZpracujVyjimku.h"
#include "nonvisual/model/TKDatObjekt.h"
#include "nonvisual/model/TKFilter.h"
#include "nonvisual/model/TKGlobInfo.h"
#include "nonvisual/model/TKUserLumra.h"
#include "nonvisual/model/TKMemIniData.h"
#include "platform/UserInteraction.h"
#include "visual/bars/TKTBImageList.h"
#include "visual/controls/KComboObjekt.h"
#include "visual/controls/KComboTreeView.h"
#include "visual/controls/KEditObjekt.h"
#include "visual/trees/TKTreeVsechnyTridy.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTreeWidget>
#include <QVBoxLayout>

using namespace KUcastniciUdalosti;

namespace {

const QString TridaUzivatele = QStringLiteral("OBSUOSUZ");
const QString TridaSkupiny = QStringLiteral("OBSUGR");
const QString TridaSeznamu = QStringLiteral("OBSUDL");
// Value of RoleVymaz for a stored participant who is to be removed by DoPost; an empty value means
// that the row stays.
const QString OznaceniVymazu = QStringLiteral("DEL");
const QString VlastnikaNelze = QStringLiteral("Vlastníka (autora) nelze vyřadit!");
constexpr int ZvukUzJeVSeznamu = 6;

// What a row carries besides its two visible columns.
enum : int { RoleId = Qt::UserRole, RoleStav, RoleIdVazby, RoleVymaz };

// The order has to match the header labels set in Postav.
enum : int { SloupecIkona = 0, SloupecUcastnik = 1, SloupecStav = 2 };

// Compares whole codes, so a class derived from one of these three, with a longer code, is handled
// like other contacts and gets the object edit instead of the combo.
bool JeKontaktSeSeznamem(const QString& kod)
{
    return kod == TridaUzivatele || kod == TridaSkupiny || kod == TridaSeznamu;
}

} // namespace

// Postav has to come first, because the later steps work on its widgets. The kind starts at the
// user class, and ComboDruhChangeNode is called directly so that the contact fields match it
// without relying on the combo's event.
TFrameEventUcastnici::TFrameEventUcastnici(QWidget* parent, TKSQLConnection& session, TKUserLumra& uzivatel)
    : QFrame(parent), FSession(session), FUzivatel(uzivatel), FUdalost(std::make_unique<TKDatObjekt>()),
      FIdVlastnika(uzivatel.IdUzivatele())
{
    setObjectName(QStringLiteral("FrameEventUcastnici"));
    Postav();
    NactiPreference();
    FStromDruhu->SetUserLumra(&FUzivatel);
    FStromDruhu->SelectKodTridy(TridaUzivatele);
    FComboDruh->CloseUp();
    ComboDruhChangeNode();
    ObnovPristupnost();
}

TFrameEventUcastnici::~TFrameEventUcastnici() = default;

void TFrameEventUcastnici::Postav()
{
    auto* sloupec = new QVBoxLayout(this);
    auto* horni = new QWidget(this);
    horni->setObjectName(QStringLiteral("PnlTop"));
    auto* radaHorni = new QHBoxLayout(horni);
    radaHorni->setContentsMargins(0, 0, 0, 0);

    auto* vlozit = new QGroupBox(QStringLiteral("Vložit nové účastníky"), horni);
    auto* mrizka = new QGridLayout(vlozit);
    // The tree is the content of the combo below and not a part of the layout, so it is created
    // hidden. Its root class is the prefix shared by the three codes above.
    FStromDruhu = new TKTreeVsechnyTridy(this);
    FStromDruhu->setObjectName(QStringLiteral("KTreeUcastnici"));
    FStromDruhu->SetTridaRoot(QStringLiteral("OBSU"));
    FStromDruhu->hide();
    FComboDruh = new TKComboTreeView(vlozit);
    FComboDruh->setObjectName(QStringLiteral("ComboDruh"));
    FComboDruh->SetTreeView(FStromDruhu);
    FComboDruh->OnChangeNode = [this](TKComboTreeView*, TKWTreeNode*) { ComboDruhChangeNode(); };
    mrizka->addWidget(new QLabel(QStringLiteral("Druh"), vlozit), 0, 0);
    mrizka->addWidget(FComboDruh, 0, 1);
    FComboKontakt = new TKComboObjekt(vlozit);
    FComboKontakt->setObjectName(QStringLiteral("ComboKontakt"));
    FComboKontakt->SetPovinny(false);
    FEdObjKontakt = new TKEditObjekt(vlozit);
    FEdObjKontakt->setObjectName(QStringLiteral("EdObjKontakt"));
    // The filter lets Enter in either contact field add the participant; the list gets the same
    // filter further down for Delete.
    for (QWidget* kontakt : {static_cast<QWidget*>(FComboKontakt), static_cast<QWidget*>(FEdObjKontakt)})
        kontakt->installEventFilter(this);
    auto* kontakty = new QHBoxLayout;
    kontakty->addWidget(FComboKontakt, 1);
    kontakty->addWidget(FEdObjKontakt, 1);
    mrizka->addWidget(new QLabel(QStringLiteral("Kontakt"), vlozit), 1, 0);
    mrizka->addLayout(kontakty, 1, 1);
    FVcetneExternich = new QCheckBox(QStringLiteral("Včetně externích uživatelů"), vlozit);
    FVcetneExternich->setObjectName(QStringLiteral("ChBoxVcetneExternich"));
    connect(FVcetneExternich, &QCheckBox::toggled, this, [this] { NastavFiltrKontaktu(); });
    FAddUsers = new QRadioButton(QStringLiteral("Jedn.uživatele"), vlozit);
    FAddUsers->setObjectName(QStringLiteral("RBtnAddUsers"));
    FAddUsers->setToolTip(QStringLiteral("Přidat jednotlivé uživatele - členy této skupiny"));
    FAddGrp = new QRadioButton(QStringLiteral("Skupinu"), vlozit);
    FAddGrp->setObjectName(QStringLiteral("RBtnAddGrp"));
    FAddGrp->setToolTip(QStringLiteral("Přidat celou skupinu"));
    // The two radio buttons share a parent and so exclude each other. BtnAddClick asks only this
    // one.
    FAddGrp->setChecked(true);
    FBtnAdd = new QPushButton(QStringLiteral("Přidat"), vlozit);
    FBtnAdd->setObjectName(QStringLiteral("BtnAdd"));
    connect(FBtnAdd, &QPushButton::clicked, this, [this] { BtnAddClick(); });
    auto* volby = new QHBoxLayout;
    for (QWidget* w : {static_cast<QWidget*>(FVcetneExternich), static_cast<QWidget*>(FAddUsers),
                       static_cast<QWidget*>(FAddGrp)})
        volby->addWidget(w);
    volby->addStretch(1);
    volby->addWidget(FBtnAdd);
    mrizka->addLayout(volby, 2, 0, 1, 2);
    radaHorni->addWidget(vlozit, 1);

    FGrpZpetnaVazba = new QGroupBox(QStringLiteral("Zpětné potvrzení"), horni);
    FGrpZpetnaVazba->setObjectName(QStringLiteral("GroupBoxZpetnaVazba"));
    auto* zpetna = new QVBoxLayout(FGrpZpetnaVazba);
    const auto volba = [this, zpetna](const char* jmeno, const QString& text) {
        auto* box = new QCheckBox(text, FGrpZpetnaVazba);
        box->setObjectName(QLatin1String(jmeno));
        zpetna->addWidget(box);
        return box;
    };
    FZpetVazba = volba("ChBoxZpetVazba", QStringLiteral("Chci potvrzení"));
    FOtevreni = volba("CheckBoxOtevreni", QStringLiteral("při otevření"));
    FSchvaleni = volba("CheckBoxSchvaleni", QStringLiteral("při schválení"));
    FOdmitnuti = volba("CheckBoxOdmitnuti", QStringLiteral("při odmítnutí"));
    // Uses clicked, which Qt does not emit for setChecked. The large box and the small ones can
    // therefore set each other without calling back and forth.
    connect(FZpetVazba, &QCheckBox::clicked, this, [this] { ChBoxZpetVazbaClick(); });
    for (QCheckBox* maly : {FOtevreni, FSchvaleni, FOdmitnuti})
        connect(maly, &QCheckBox::clicked, this, [this] { CheckBoxMalyClick(); });
    radaHorni->addWidget(FGrpZpetnaVazba);
    sloupec->addWidget(horni);

    FList = new QTreeWidget(this);
    FList->setObjectName(QStringLiteral("ListView"));
    FList->setRootIsDecorated(false);
    FList->setSelectionBehavior(QAbstractItemView::SelectRows);
    FList->setHeaderLabels({QString(), QStringLiteral("Účastník"), QStringLiteral("Stav")});
    FList->header()->resizeSection(SloupecIkona, 22);
    FList->header()->resizeSection(SloupecUcastnik, 190);
    FList->header()->resizeSection(SloupecStav, 100);
    FList->installEventFilter(this);
    connect(FList, &QTreeWidget::itemDoubleClicked, this, [this] { ListViewDblClick(); });
    sloupec->addWidget(FList, 1);

    auto* nastroje = new QWidget(this);
    nastroje->setObjectName(QStringLiteral("PnlTools"));
    auto* radaNastroju = new QHBoxLayout(nastroje);
    radaNastroju->setContentsMargins(0, 0, 0, 0);
    FBtnDelUser = new QPushButton(QStringLiteral("Vymazat"), nastroje);
    FBtnDelUser->setObjectName(QStringLiteral("BtnDelUser"));
    // The row number -1 stands for the current row, see Radek.
    connect(FBtnDelUser, &QPushButton::clicked, this, [this] { VyradUcastnika(-1); });
    FBtnDelAll = new QPushButton(QStringLiteral("Vymazat všechny"), nastroje);
    FBtnDelAll->setObjectName(QStringLiteral("BtnDelAll"));
    connect(FBtnDelAll, &QPushButton::clicked, this, [this] { BtnDelAllClick(); });
    radaNastroju->addWidget(FBtnDelUser);
    radaNastroju->addWidget(FBtnDelAll);
    radaNastroju->addStretch(1);
    sloupec->addWidget(nastroje);
}

void TFrameEventUcastnici::NactiPreference()
{
    TKMemIniData* preference = FUzivatel.Preference();
    const auto cti = [preference](const char* klic) {
        // Without preferences all three boxes start unchecked.
        return preference && preference->ReadBool(QStringLiteral("AVPR"), QLatin1String(klic), false);
    };
    FOtevreni->setChecked(cti("AV_OTEV_REFERENTEM"));
    FSchvaleni->setChecked(cti("AV_PRIJETI_REFERENTEM"));
    FOdmitnuti->setChecked(cti("AV_ODMITNUTI_REFERENTEM"));
    // The boxes were set from code, which emits no clicked signal, so the large box is brought
    // into line here.
    CheckBoxMalyClick();
}

// ---- Event and modes ------------------------------------------------------------------

void TFrameEventUcastnici::SetUdalost(const TKDatObjekt* udalost)
{
    // A null event or one without an id empties the list as well as the stored event.
    if (udalost && !udalost->Id().isEmpty()) {
        FUdalost->Assign(udalost);
        NactiUcastniky();
    } else {
        FUdalost->Clear();
        FList->clear();
    }
    ObnovPristupnost();
}

QString TFrameEventUcastnici::DejIdVlastnika() const
{
    // An event that names no owner falls back to the user the frame was created for.
    return FUdalost->IdOwnUsr().isEmpty() ? FIdVlastnika : FUdalost->IdOwnUsr();
}

void TFrameEventUcastnici::NastavRezimNovy()
{
    // In mode 3 NactiUcastniky lists just the user as owner, without reading the database, and
    // DoPost does not add the owner again. Mode 1 is viewing and mode 2 editing a stored event.
    FRezim = 3;
    ObnovPristupnost();
}

void TFrameEventUcastnici::NastavRezimProhlizeni()
{
    FRezim = 1;
    ObnovPristupnost();
}

void TFrameEventUcastnici::NastavRezimEditace()
{
    FRezim = 2;
    ObnovPristupnost();
}

void TFrameEventUcastnici::Obnov()
{
    // A reload clears the list, which during an edit would lose unsaved rows and removal marks.
    if (!Edituje())
        NactiUcastniky();
}

void TFrameEventUcastnici::ObnovPristupnost()
{
    const bool edituje = Edituje();
    // The list itself is not among these, so rows can be selected and opened in every mode. Its
    // Delete key is held back by eventFilter instead.
    for (QWidget* prvek : {static_cast<QWidget*>(FComboDruh), static_cast<QWidget*>(FBtnAdd),
                           static_cast<QWidget*>(FGrpZpetnaVazba), static_cast<QWidget*>(FBtnDelUser),
                           static_cast<QWidget*>(FBtnDelAll), static_cast<QWidget*>(FComboKontakt),
                           static_cast<QWidget*>(FEdObjKontakt), static_cast<QWidget*>(FVcetneExternich),
                           static_cast<QWidget*>(FAddUsers), static_cast<QWidget*>(FAddGrp)})
        prvek->setEnabled(edituje);
}

// ---- Rows -----------------------------------------------------------------------------

void TFrameEventUcastnici::NactiUcastniky()
{
    FList->clear();
    // Tested before the event's id, because a new event may have none yet.
    if (FRezim == 3) {
        PridejUcastnikaId(FUzivatel.IdUzivatele(), suVlastnik, false);
        return;
    }
    if (FUdalost->Id().isEmpty())
        return;
    for (const TUcastnik& u : KUcastniciUdalosti::NactiUcastniky(FSession, FUdalost->Id()))
        PridejUcastnika(u, false);
}

void TFrameEventUcastnici::PridejUcastnika(const TUcastnik& ucastnik, bool pipnout)
{
    const TKGlobInfo* gi = FUzivatel.GetGlobInfo();
    // The system and mailer accounts are never listed. The mailer's id is a number and is turned
    // into text for the comparison. Without the global info only the test for an empty id or name
    // remains.
    if (ucastnik.Id.isEmpty() || ucastnik.Nazev.isEmpty()
        || (gi && (ucastnik.Id == gi->IdUserSystem || ucastnik.Id == QString::number(gi->IdUserLumraMailer))))
        return;
    // One id gets one row. The sound is asked for only when the user adds a participant directly;
    // loading and adding members skip duplicates silently.
    for (int i = 0; i < FList->topLevelItemCount(); ++i)
        if (DejIdUcastnika(i) == ucastnik.Id) {
            if (pipnout)
                PrehrajZvukUdalosti(ZvukUzJeVSeznamu);
            return;
        }
    auto* radek = new QTreeWidgetItem(FList);
    radek->setText(SloupecUcastnik, ucastnik.Nazev);
    radek->setText(SloupecStav, TextStavu(ucastnik.Stav));
    if (const TKTBImageList* ikony = ImageListGlobal(); ikony && ucastnik.Typ > 0)
        radek->setIcon(SloupecIkona, ikony->Icon(ucastnik.Typ));
    // All hidden values sit in column 0 under their own roles, whichever column shows the text.
    // IdVazby identifies the stored link that DoPost removes.
    radek->setData(0, RoleId, ucastnik.Id);
    radek->setData(0, RoleStav, ucastnik.Stav);
    radek->setData(0, RoleIdVazby, ucastnik.IdVazby);
    radek->setData(0, RoleVymaz, QString());
    VykresliRadek(radek);
}

void TFrameEventUcastnici::PridejUcastnikaId(const QString& id, int stav, bool pipnout)
{
    TKDatObjekt objekt;
    // An object that cannot be resolved from its id adds no row.
    if (!objekt.Stabilizuj(id, QString(), true))
        return;
    // The last value, the id of the link, is empty, since nothing has been stored for this
    // participant yet.
    PridejUcastnika({objekt.Id(), objekt.Nazev(), objekt.Typ(), stav, QString()}, pipnout);
}

void TFrameEventUcastnici::PridejCleny(const QString& kodTridy, const QString& idSkupiny)
{
    const TKGlobInfo* gi = FUzivatel.GetGlobInfo();
    // The members are read at this moment, with or without external users as the box says, and
    // become separate rows. A later change of the group does not alter them.
    const TKDotaz dotaz =
        DotazClenu(kodTridy, idSkupiny, gi ? gi->IdUserSystem : QString(), FVcetneExternich->isChecked());
    for (const TUcastnik& clen : NactiCleny(FSession, dotaz))
        PridejUcastnika(clen, false);
}

void TFrameEventUcastnici::VykresliRadek(QTreeWidgetItem* radek) const
{
    const int stav = radek->data(0, RoleStav).toInt();
    const bool vymaz = radek->data(0, RoleVymaz).toString() == OznaceniVymazu;
    QFont pismo = FList->font();
    pismo.setBold(stav == suVlastnik);
    pismo.setStrikeOut(vymaz);
    // The removal mark goes before the state: a participant who refused and is then marked turns
    // from red to grey. The default brush leaves the other rows uncoloured and wipes a colour set
    // earlier.
    QBrush pozadi;
    if (vymaz)
        pozadi = QColor(240, 240, 240);
    else if (stav == suNereagoval)
        pozadi = QColor(218, 240, 255);
    else if (stav == suOdmitl)
        pozadi = QColor(255, 215, 215);
    const QBrush text = stav == suNevi ? QBrush(Qt::gray) : QBrush();
    for (int sloupec = 0; sloupec < FList->columnCount(); ++sloupec) {
        radek->setFont(sloupec, pismo);
        radek->setBackground(sloupec, pozadi);
        radek->setForeground(sloupec, text);
    }
}

QTreeWidgetItem* TFrameEventUcastnici::Radek(int radek) const
{
    // A negative number means the current row. The result is null when there is no current row or
    // the number is past the end, and the getters below turn that into an empty text, 0 or false.
    return radek < 0 ? FList->currentItem() : FList->topLevelItem(radek);
}

int TFrameEventUcastnici::PocetUcastniku() const
{
    return FList->topLevelItemCount();
}

QString TFrameEventUcastnici::DejIdUcastnika(int radek) const
{
    const QTreeWidgetItem* r = Radek(radek);
    return r ? r->data(0, RoleId).toString() : QString();
}

QString TFrameEventUcastnici::DejNazevUcastnika(int radek) const
{
    const QTreeWidgetItem* r = Radek(radek);
    return r ? r->text(SloupecUcastnik) : QString();
}

int TFrameEventUcastnici::DejStavUcastnika(int radek) const
{
    const QTreeWidgetItem* r = Radek(radek);
    return r ? r->data(0, RoleStav).toInt() : 0;
}

QString TFrameEventUcastnici::DejIdVazby(int radek) const
{
    const QTreeWidgetItem* r = Radek(radek);
    return r ? r->data(0, RoleIdVazby).toString() : QString();
}

bool TFrameEventUcastnici::JeOznacenKVymazu(int radek) const
{
    const QTreeWidgetItem* r = Radek(radek);
    return r && r->data(0, RoleVymaz).toString() == OznaceniVymazu;
}

// ---- Adding ---------------------------------------------------------------------------

QString TFrameEventUcastnici::KodDruhu() const
{
    // With nothing selected the code is empty, and ComboDruhChangeNode then shows the object edit
    // without giving it a class.
    const TKTreeNodePopisTridy* uzel = FComboDruh->GetSelected();
    return uzel ? uzel->KodTridy() : QString();
}

void TFrameEventUcastnici::ZvolDruh(const QString& kodTridy)
{
    FStromDruhu->SelectKodTridy(kodTridy);
    FComboDruh->CloseUp();
    // Called directly, so the contact fields follow the new kind even if a selection made from
    // code raises no event.
    ComboDruhChangeNode();
}

void TFrameEventUcastnici::ComboDruhChangeNode()
{
    const QString kod = KodDruhu();
    const bool seznam = JeKontaktSeSeznamem(kod);
    // Exactly one of the two contact fields is shown, and BtnAddClick decides by that which one to
    // read.
    FComboKontakt->setVisible(seznam);
    FVcetneExternich->setVisible(seznam);
    FEdObjKontakt->setVisible(!seznam);
    // Only a group offers the choice between members and the whole; BtnAddClick always splits a
    // list into its members.
    FAddUsers->setVisible(kod == TridaSkupiny);
    FAddGrp->setVisible(kod == TridaSkupiny);
    try {
        if (seznam)
            FComboKontakt->SetKodTridy(kod);
        else if (!kod.isEmpty())
            FEdObjKontakt->SetKodTridy(kod);
        NastavFiltrKontaktu();
    } catch (std::exception& e) {
        ZpracujVyjimku(e, nullptr, QStringLiteral("ComboDruhChangeNode"));
    }
}

void TFrameEventUcastnici::NastavFiltrKontaktu()
{
    if (FComboKontakt->KodTridy() == TridaUzivatele) {
        TKFilter filtr;
        // With the box unchecked the combo is filled with internal users only; with it checked the
        // filter is empty. Classes other than users are not refilled here.
        if (!FVcetneExternich->isChecked())
            filtr.PridejVyraz(QStringLiteral("INTERNI_UZIVA"), QStringLiteral("Pouze interní uživatelé"));
        FComboKontakt->SetFilterKontext(&filtr);
        FComboKontakt->NaplnItems();
    }
    // The condition limits only that one filling.
    FComboKontakt->SetFilterKontext(nullptr);
}

void TFrameEventUcastnici::BtnAddClick()
{
    try {
        // isVisibleTo asks whether the combo is shown within this frame, so the answer does not
        // depend on the frame itself being on screen.
        if (FComboKontakt->isVisibleTo(this)) {
            const QString id = FComboKontakt->IDObjektu();
            if (!FUzivatel.HlasHlaseni(!id.isEmpty(), QStringLiteral("Není nic zvoleno, nelze přidávat"), QString(),
                                            QString(), kve_0, 0))
                return;
            const QString kod = FComboKontakt->KodTridy();
            // A user, or a group taken as a whole, becomes one row. A list, or a group with the
            // single users option, is replaced by its members.
            if (kod == TridaUzivatele || (kod == TridaSkupiny && FAddGrp->isChecked()))
                PridejUcastnikaId(id, suNevi, true);
            else if (kod == TridaSeznamu || kod == TridaSkupiny)
                PridejCleny(kod, id);
            else
                FUzivatel.HlasHlaseni(false, QStringLiteral("Neznámý druh objektu v ComboKontakt : \"%1\"").arg(kod),
                                           QString(), QString(), kve_0, 0);
        } else if (FEdObjKontakt->JeUrcen()) {
            // The state suNeviKontakt marks a contact chosen outside the three listed classes.
            // DoPost treats it as new, like suNevi, but passes on the difference between them.
            PridejUcastnikaId(FEdObjKontakt->IdObjektu(), suNeviKontakt, true);
        }
    } catch (std::exception& e) {
        ZpracujVyjimku(e, nullptr, QStringLiteral("BtnAddClick"));
    }
}

bool TFrameEventUcastnici::eventFilter(QObject* watched, QEvent* event)
{
    // Outside editing the keys pass through untouched, so Delete and Enter cannot change the list.
    if (event->type() != QEvent::KeyPress || !Edituje())
        return QFrame::eventFilter(watched, event);
    const int klavesa = static_cast<QKeyEvent*>(event)->key();
    const bool enter = klavesa == Qt::Key_Return || klavesa == Qt::Key_Enter;
    if (watched == FList && klavesa == Qt::Key_Delete) {
        VyradUcastnika(-1);
        // Returning true ends the handling of the key here; the watched widget no longer receives
        // it.
        return true;
    }
    if (watched == FEdObjKontakt && enter && FEdObjKontakt->JeUrcen()) {
        PridejUcastnikaId(FEdObjKontakt->IdObjektu(), suNeviKontakt, true);
        return true;
    }
    // A group or list chosen here is one participant, not its members.
    if (watched == FComboKontakt && enter && !FComboKontakt->IDObjektu().isEmpty()) {
        PridejUcastnikaId(FComboKontakt->IDObjektu(), suNevi, true);
        return true;
    }
    return QFrame::eventFilter(watched, event);
}

void TFrameEventUcastnici::ChBoxZpetVazbaClick()
{
    // The large box sets all three small ones to its own state, so one click turns every
    // confirmation on or off.
    for (QCheckBox* maly : {FOtevreni, FSchvaleni, FOdmitnuti})
        maly->setChecked(FZpetVazba->isChecked());
}

void TFrameEventUcastnici::CheckBoxMalyClick()
{
    // The large box is checked as soon as at least one small box is.
    FZpetVazba->setChecked(FOtevreni->isChecked() || FSchvaleni->isChecked() || FOdmitnuti->isChecked());
}

int TFrameEventUcastnici::ZpetnaVazba() const
{
    // Each box has its own bit, so a sum stands for one combination only: opening and refusal give
    // 1 + 4 = 5, all three give 7, none gives 0.
    return (FOtevreni->isChecked() ? 1 : 0) + (FSchvaleni->isChecked() ? 2 : 0) + (FOdmitnuti->isChecked() ? 4 : 0);
}

// ---- Removing -------------------------------------------------------------------------

void TFrameEventUcastnici::VyradUcastnika(int radek)
{
    QTreeWidgetItem* r = Radek(radek);
    if (!r)
        return;
    TDbZakl& db = TDbZakl::Current();
    const int stav = r->data(0, RoleStav).toInt();
    const QString nazev = r->text(SloupecUcastnik);
    // These states mean that nothing has been stored, so the row can go at once, without a
    // question or a mark.
    if (stav == suNevi || stav == suNeviKontakt) {
        const int pozice = FList->indexOfTopLevelItem(r);
        delete r;
        // Selects the row that moved into the gap, or the last one. After deleting row 2 of rows 0
        // to 2, two remain and qMin(2, 1) gives 1. In an emptied list the index is -1, no item is
        // found and nothing is selected.
        if (QTreeWidgetItem* dalsi = FList->topLevelItem(qMin(pozice, FList->topLevelItemCount() - 1)))
            FList->setCurrentItem(dalsi);
        return;
    }
    // The owner stays in every case; the attempt ends with a warning.
    if (stav == suVlastnik) {
        db.ZpravaVarovani(VlastnikaNelze);
        return;
    }
    // The question depends on how far the participant has got: notified, accepted, refused or
    // merely linked.
    QString otazka;
    switch (stav) {
    case suNereagoval:
        otazka = QStringLiteral("Uživatel %1 už dostal avízo - zrušit to avízo a vyjmout ho z účastníků?").arg(nazev);
        break;
    case suPotvrdil:
        otazka = QStringLiteral("Uživatel už přijal účast na schůzce - vyřazení mu ji odstraní z kalendáře. Vyjmout?");
        break;
    case suOdmitl:
        otazka = QStringLiteral("Uživatel už na schůzku reagoval - odstranit mu ji z kalendáře a vyřadit jej z účastníků?");
        break;
    default:
        otazka = QStringLiteral("Zrušit propojení s objektem %1?").arg(nazev);
        break;
    }
    if (db.DotazAnoNe(otazka) == mrYes) {
        // A confirmed removal only marks and repaints the row. The stored link is left alone until
        // DoPost.
        r->setData(0, RoleVymaz, OznaceniVymazu);
        VykresliRadek(r);
    }
}

void TFrameEventUcastnici::BtnDelAllClick()
{
    // Goes from the end, because VyradUcastnika may delete the row and shift those after it. Each
    // stored participant still gets a question of its own, and rows already marked are not asked
    // about again.
    for (int i = FList->topLevelItemCount() - 1; i >= 0; --i)
        if (DejStavUcastnika(i) != suVlastnik && !JeOznacenKVymazu(i))
            VyradUcastnika(i);
}

// ---- Saving ---------------------------------------------------------------------------

void TFrameEventUcastnici::DoPost()
{
    TDbZakl& db = TDbZakl::Current();
    // Read once, so that all participants added in this save carry the same time. An exception
    // here leaves the method before any row is touched.
    const QDateTime tsAviGrp = CasServeru(FSession);
    const QString idUdalosti = FUdalost->Id();
    const int zpetnaVazba = ZpetnaVazba();
    // Goes from the end, since rows are deleted inside the loop.
    for (int i = FList->topLevelItemCount() - 1; i >= 0; --i) {
        QTreeWidgetItem* r = FList->topLevelItem(i);
        const int stav = DejStavUcastnika(i);
        const bool novy = stav == suNevi || stav == suNeviKontakt;
        const QString idUcastnika = DejIdUcastnika(i);
        if (JeOznacenKVymazu(i)) {
            // VyradUcastnika does not mark an owner; the test here keeps the rule at the point
            // where links are really removed.
            if (stav == suVlastnik) {
                db.ZpravaVarovani(VlastnikaNelze);
                continue;
            }
            try {
                // Only a stored participant has a link to remove. The row is deleted after the
                // call, so it survives if the call throws.
                if (!novy)
                    OdeberUcastnika(FSession, DejIdVazby(i));
                delete r;
            } catch (std::exception& e) {
                ZpracujVyjimku(e, nullptr, QStringLiteral("DoPost"));
                // One failure is reported with the participant's name and the loop goes on to the
                // other rows.
                db.ZpravaVarovani(QStringLiteral("Nelze odebrat účastníka ") + FSession.DejNazevObjektu(idUcastnika));
            }
            continue;
        }
        // Stored participants need no write. In a new event the owner is skipped even if the row
        // has a new state.
        if (!novy || (FRezim == 3 && idUcastnika == DejIdVlastnika()))
            continue;
        try {
            // The comparison tells users, groups and lists, whose state is suNevi, from other
            // contacts added with suNeviKontakt.
            KUcastniciUdalosti::PridejUcastnika(FSession, idUdalosti, idUcastnika, stav == suNevi, zpetnaVazba, tsAviGrp);
        } catch (std::exception& e) {
            ZpracujVyjimku(e, nullptr, QStringLiteral("DoPost"));
            db.ZpravaVarovani(QStringLiteral("Nelze přidat účastníka ") + FSession.DejNazevObjektu(idUcastnika));
        }
    }
    // The mode has to change before the reload, because in mode 3 NactiUcastniky would list only
    // the user. The reload replaces new rows with stored ones, including their link ids, and
    // brings back participants whose removal failed.
    FRezim = 1;
    NactiUcastniky();
    ObnovPristupnost();
}

void TFrameEventUcastnici::ListViewDblClick()
{
    // Reads the current row; without one the id is empty and nothing opens.
    const QString id = DejIdUcastnika(-1);
    if (!id.isEmpty())
        TGlobAkce::Current().OtevriProhlizecId(id, window(), true);
}
