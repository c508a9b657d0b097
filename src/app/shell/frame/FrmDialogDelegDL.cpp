/*
 * Lets the logged-in user take over or give up the role of delegate for distribution lists. The
 * memberships are read from the database into plain records, shown as a check list, and on OK the
 * rows whose check differs from the loaded state are written back one by one. The records and the
 * list rows share their index, which the change test, the writing and the viewer button all rely
 * on. The free functions at the end decide whether the dialog opens at all, from the menu or at
 * start-up, and handle the errors for their callers.
 */
#include "app/shell/frame/FrmDialogDelegDL.h"

#include "app/shell/frame/DmGlobAkce.h"
#include "app/shell/start/DmDbZakl.h"
#include "nonvisual/framework/KCteni.h"
#include "nonvisual/framework/KSQLArgs.h"
#include "nonvisual/framework/TKBaseUser.h"
#include "nonvisual/framework/TKSQLConnection.h"
#include "nonvisual/framework/ZpracujVyjimku.h"
#include "nonvisual/model/TKMemIniData.h"
#include "nonvisual/model/TKUserLumra.h"
#include "platform/data/TField.h"
#include "visual/forms/KModalRunner.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>
#include <algorithm>

namespace {

// Section and key are shared by the reading in PriStartu and the writing in BitBtnOKClick; a
// change in one place alone would lose the user's setting.
const QString SekcePreference = QStringLiteral("UNIV");
const QString PreferencePriStartu = QStringLiteral("DELEGAT_PRI_STARTU");

// Without a preference store the answer is yes, the same as for a user who never stored a choice.
bool PriStartu(const TKUserLumra& user)
{
    return !user.Preference() || user.Preference()->ReadBool(SekcePreference, PreferencePriStartu, true);
}

} // namespace

std::vector<TObjektik> NactiClenstviDL(TKSQLConnection& session, int klient)
{
    std::vector<TObjektik> seznamy;
    // The tables are joined by equality, so a membership without its TVADLU row does not appear.
    // The user is the one logged in on this session, not a parameter of the function.
    TKCteni cteni(&session,
                  QStringLiteral("SELECT ID_DLIST, ID_VAZBY, NAZEV_OBJCT, DELEGAT_VADLU FROM TVAZBY, TVADLU, TDLIST, "
                                 "TOBJCT WHERE ID_ROLES_VAZBY = 181 AND ID_B_VAZBY = :<IdUziv AND ID_VADLU = ID_VAZBY "
                                 "AND ID_DLIST = ID_A_VAZBY AND NOT AVIZO_VSEM_DLIST AND ID_OBJCT = ID_DLIST "
                                 "ORDER BY NAZEV_OBJCT"),
                  {SQLArgId(QStringLiteral("IdUziv"), session.LoginId())});
    for (TDataSet& data = cteni.Data(); !data.Eof(); data.Next()) {
        TObjektik polozka;
        // Read by position, in the order of the SELECT list above.
        polozka.IdDlist = data.Fields()[0]->AsString();
        polozka.IdVazby = data.Fields()[1]->AsString();
        polozka.Nazev = data.Fields()[2]->AsString();
        polozka.Delegat = data.Fields()[3]->AsInteger();
        // With klient 12, a Delegat of 0 gives an unchecked row, 12 a checked one, 7 a checked one
        // marked as another connection's, and -1 a checked one without that mark, because the test
        // for another connection asks for a positive number.
        polozka.Zaskrtnuto = polozka.Delegat != 0;
        polozka.JinePripojeni = polozka.Delegat > 0 && polozka.Delegat != klient;
        seznamy.push_back(polozka);
    }
    return seznamy;
}

// The session is kept by reference and must outlive the form. The list stays empty until
// Inicializace is called.
TFormDialogDelegDL::TFormDialogDelegDL(QWidget* owner, TKSQLConnection& session) : TKForm(owner), FSession(session)
{
    Vytvor();
}

TFormDialogDelegDL::~TFormDialogDelegDL() = default;

void TFormDialogDelegDL::Vytvor()
{
    setObjectName(QStringLiteral("FormDialogDelegDL"));
    setWindowTitle(QStringLiteral("Delegát distribučních seznamů"));
    SetBorderStyle(TFormBorderStyle::bsDialog);
    SetZavirejEsc(true);
    auto* popis = new QLabel(QStringLiteral("Vyberte distribuční seznamy, za které přebíráte poštu jako delegát:"));
    FSeznamy = new QListWidget;
    FSeznamy->setObjectName(QStringLiteral("ChLBSeznamy"));
    auto* poznamka = new QLabel(QStringLiteral("Toto nastavení bude zrušeno při ukončení chodu programu"));
    FPriStartu = new QCheckBox(QStringLiteral("Tento dialog zobrazit při startu Lumravie"));
    FPriStartu->setObjectName(QStringLiteral("ChBPriStartu"));
    FProhlizec = new QPushButton(QStringLiteral("Prohlížeč "));
    FProhlizec->setObjectName(QStringLiteral("BtnProhlizec"));
    FOK = new QPushButton(QStringLiteral("OK"));
    FOK->setObjectName(QStringLiteral("BitBtnOK"));
    auto* storno = new QPushButton(QStringLiteral("Storno"));
    // No button may become the default merely by having the focus, so Enter does not trigger one
    // by accident.
    for (QPushButton* tlacitko : {FProhlizec, FOK, storno})
        tlacitko->setAutoDefault(false);
    auto* tlacitka = new QHBoxLayout;
    tlacitka->addWidget(FProhlizec);
    tlacitka->addStretch(1);
    tlacitka->addWidget(FOK);
    tlacitka->addWidget(storno);
    // Installing the layout on the form makes the form the parent of the widgets in it, including
    // those in the nested button row; the raw pointers therefore need no delete.
    auto* rozvrh = new QVBoxLayout(this);
    rozvrh->addWidget(popis);
    rozvrh->addWidget(FSeznamy, 1);
    rozvrh->addWidget(poznamka);
    rozvrh->addWidget(FPriStartu);
    rozvrh->addLayout(tlacitka);
    resize(380, 300);

    // QListWidget emits itemChanged for changes made by code as well, which is why the code that
    // sets checks itself blocks the list's signals.
    connect(FSeznamy, &QListWidget::itemChanged, this, &TFormDialogDelegDL::ItemChanged);
    // Bound to clicked and not to toggled, so that setChecked in Inicializace does not count as
    // the user's action.
    connect(FPriStartu, &QCheckBox::clicked, this, [this] {
        FPriStartuKliknuto = true;
        ObnovOK();
    });
    connect(FOK, &QPushButton::clicked, this, &TFormDialogDelegDL::BitBtnOKClick);
    connect(storno, &QPushButton::clicked, this, [this] { SetModalResult(mrCancel); });
    connect(FProhlizec, &QPushButton::clicked, this, &TFormDialogDelegDL::BtnProhlizecClick);
}

// Can be called repeatedly: it replaces the records and the rows together and takes the new state
// as the one later changes are measured against.
void TFormDialogDelegDL::Inicializace(std::vector<TObjektik> seznamy, bool priStartu)
{
    FPolozky = std::move(seznamy);
    // Without the blocker each setFlags and setCheckState below would call ItemChanged while the
    // list is half filled.
    const QSignalBlocker blokuj(FSeznamy);
    FSeznamy->clear();
    // Row i must stay the row of FPolozky[i]; sorting or filtering the widget alone would write
    // changes to the wrong membership.
    for (const TObjektik& p : FPolozky) {
        QString text = p.Nazev;
        if (p.Delegat == -1)
            text += QStringLiteral(" (trvalý delegát)");
        else if (p.JinePripojeni)
            text += QStringLiteral(" (z jiného připojení)");
        auto* polozka = new QListWidgetItem(text, FSeznamy);
        // A negative Delegat leaves out ItemIsEnabled, so the user cannot toggle the check of a
        // permanent delegation.
        polozka->setFlags(p.Delegat >= 0 ? Qt::ItemIsUserCheckable | Qt::ItemIsEnabled | Qt::ItemIsSelectable
                                         : Qt::ItemIsUserCheckable | Qt::ItemIsSelectable);
        polozka->setCheckState(p.Zaskrtnuto ? Qt::Checked : Qt::Unchecked);
    }
    if (!FPolozky.empty())
        FSeznamy->setCurrentRow(0);
    FPriStartu->setChecked(priStartu);
    FPriStartuKliknuto = false;
    FProhlizec->setEnabled(!FPolozky.empty());
    ObnovOK();
}

void TFormDialogDelegDL::ItemChanged(QListWidgetItem* polozka)
{
    const int radek = FSeznamy->row(polozka);
    if (radek < 0 || radek >= static_cast<int>(FPolozky.size()))
        return;
    const TObjektik& p = FPolozky[radek];
    // Only unchecking a delegation made on another connection needs consent; one made here is
    // dropped without a question. Any answer but yes puts the check back, with signals blocked so
    // that this handler is not entered again.
    if (p.JinePripojeni && polozka->checkState() == Qt::Unchecked
        && TDbZakl::Current().DotazAnoNe(QStringLiteral("Delegát nastaven na jiném připojení. Opravdu se má ukončit?"))
               != mrYes) {
        const QSignalBlocker blokuj(FSeznamy);
        polozka->setCheckState(Qt::Checked);
    }
    ObnovOK();
}

// Compares with the loaded state, so a row checked and then unchecked again counts as unchanged.
bool TFormDialogDelegDL::NecoZmeneno() const
{
    for (int i = 0; i < static_cast<int>(FPolozky.size()); ++i)
        if ((FSeznamy->item(i)->checkState() == Qt::Checked) != FPolozky[i].Zaskrtnuto)
            return true;
    return false;
}

// A click on the start-up box enables OK for good, even when a second click returns it to its old
// value; list rows count only while they differ.
void TFormDialogDelegDL::ObnovOK()
{
    FOK->setEnabled(FPriStartuKliknuto || NecoZmeneno());
}

void TFormDialogDelegDL::BitBtnOKClick()
{
    for (int i = 0; i < static_cast<int>(FPolozky.size()); ++i) {
        const bool zaskrtnuto = FSeznamy->item(i)->checkState() == Qt::Checked;
        if (zaskrtnuto == FPolozky[i].Zaskrtnuto)
            continue;
        // The try stands inside the loop so that one failed membership does not stop the rest.
        try {
            FSession.ProvedSQL(QStringLiteral("CALL Nastav_Delegata_DL(:<IdVazby, :<Delegat)"),
                               {SQLArgId(QStringLiteral("IdVazby"), FPolozky[i].IdVazby),
                                SQLArgBool(QStringLiteral("Delegat"), zaskrtnuto)});
        } catch (std::exception& e) {
            ZpracujVyjimku(e, nullptr, QStringLiteral("BitBtnOKClick"));
        }
    }
    try {
        // Written on every OK, changed or not; without a preference store it is skipped.
        if (TKMemIniData* preference = TDbZakl::Current().UserLumra().Preference())
            preference->WriteBool(SekcePreference, PreferencePriStartu, FPriStartu->isChecked());
    } catch (std::exception& e) {
        ZpracujVyjimku(e, nullptr, QStringLiteral("BitBtnOKClick"));
    }
    // The dialog closes with mrOk even after reported errors.
    SetModalResult(mrOk);
}

void TFormDialogDelegDL::BtnProhlizecClick()
{
    const int radek = FSeznamy->currentRow();
    TGlobAkce* globAkce = TGlobAkce::Find();
    if (radek < 0 || radek >= static_cast<int>(FPolozky.size()) || !globAkce)
        return;
    // Taken before the viewer opens. Pending checks would be lost by a reload, so the rows are
    // read again only when there are none; the start-up box keeps its current state.
    const bool zmeneno = NecoZmeneno();
    globAkce->OtevriProhlizecId(FPolozky[radek].IdDlist, this, true);
    if (!zmeneno)
        try {
            Inicializace(NactiClenstviDL(FSession, FSession.ClientNumber()), FPriStartu->isChecked());
        } catch (std::exception& e) {
            ZpracujVyjimku(e, nullptr, QStringLiteral("BtnProhlizecClick"));
        }
}

bool ZobrazDelegatDL(bool naStartu, QWidget* owner)
{
    TDbZakl& dbZakl = TDbZakl::Current();
    TKSQLConnection& session = dbZakl.WDbLumravia();
    std::vector<TObjektik> seznamy = NactiClenstviDL(session, session.ClientNumber());
    if (seznamy.empty())
        return false;
    // When every membership is a permanent delegation there is nothing to change at start-up. The
    // result is still true, because false means that there are no memberships.
    if (naStartu && std::none_of(seznamy.begin(), seznamy.end(), [](const TObjektik& p) { return p.Delegat >= 0; }))
        return true;
    TFormDialogDelegDL okno(owner, session);
    okno.Loaded();
    okno.Inicializace(std::move(seznamy), PriStartu(dbZakl.UserLumra()));
    TKModalRunner::Current().Spust(okno);
    return true;
}

void UzivatelJakoDelegat(QWidget* owner)
{
    try {
        TDbZakl& dbZakl = TDbZakl::Current();
        // Passing false opens the dialog even when all delegations are permanent, so the message
        // really means an empty list.
        if (!ZobrazDelegatDL(false, owner))
            dbZakl.ZpravaInfo(QStringLiteral("Uživatel %1 není členem žádného distribučního seznamu")
                                  .arg(dbZakl.UserLumra().CeleJmeno()));
    } catch (std::exception& e) {
        ZpracujVyjimku(e, nullptr, QStringLiteral("ActUserJakoDelegatExecute"));
    }
}

void NabidniDelegataPriStartu(QWidget* owner)
{
    try {
        // The result is ignored: at start-up a user without memberships gets no message.
        if (PriStartu(TDbZakl::Current().UserLumra()))
            ZobrazDelegatDL(true, owner);
    } catch (std::exception& e) {
        ZpracujVyjimku(e, nullptr, QStringLiteral("ZobrazDelegatDL"));
    }
}
