/*
 * Moves the closing of a warehouse to the accounting period the user picks. SetSklad has to come
 * first: it loads the warehouse's closing state into FStav and preselects the proposed period. On
 * OK, TKUzavSklad::Posud compares the choice with that state, and the verdict decides whether to
 * refuse, ask or go straight on to the closing command.
 */
#include "app/stock/FrmDialogUzavSklad.h"

#include "nonvisual/datasets/TKWQuery.h"
#include "nonvisual/framework/TKSQLConnection.h"
#include "nonvisual/framework/ZpracujVyjimku.h"
#include "nonvisual/model/TKDatObjekt.h"
#include "nonvisual/model/TKUserLumra.h"
#include "platform/data/TField.h"
#include "visual/forms/KModalRunner.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// Gives null when there is no current user or the user object is of another class; BitBtnOkClick
// then does nothing.
TKUserLumra* UzivatelUzaverky()
{
    return dynamic_cast<TKUserLumra*>(DejUzivatele());
}

} // namespace

TFormDialogUzavSklad::TFormDialogUzavSklad(QWidget* owner)
    : TKForm(owner), FSklad(std::make_unique<TKDatObjekt>()), FPosledni(new QLineEdit(this)),
      FObdobi(new QComboBox(this)), FOK(new QPushButton(QStringLiteral("OK"), this)),
      FStorno(new QPushButton(QStringLiteral("Storno"), this))
{
    setObjectName(QStringLiteral("FormDialogUzavSklad"));
    setWindowTitle(QStringLiteral("Uzavření období pro skladové operace"));
    SetPosition(TPosition::poOwnerFormCenter);
    FPosledni->setObjectName(QStringLiteral("KEditPoslUzavObd"));
    FPosledni->setReadOnly(true);
    FObdobi->setObjectName(QStringLiteral("LoCoUzavObdobi"));
    FObdobi->setToolTip(QStringLiteral("Období, do kterého se mají uzavřít skladové operace"));
    FOK->setObjectName(QStringLiteral("BitBtnOk"));
    FOK->setToolTip(QStringLiteral("Uzavřít sklad do zvoleného období"));
    FOK->setDefault(true);
    FStorno->setObjectName(QStringLiteral("BitBtnStorno"));
    FStorno->setToolTip(QStringLiteral("Neuzavírat sklad a zavřít dialog"));
    SetCancelButton(FStorno);
    // A refused choice, a declined question or a failed command leaves the dialog open for another
    // try.
    connect(FOK, &QPushButton::clicked, this, [this] {
        if (BitBtnOkClick())
            done(mrOk);
    });
    connect(FStorno, &QPushButton::clicked, this, [this] { done(mrCancel); });
    auto* hlavni = new QVBoxLayout(this);
    hlavni->addWidget(new QLabel(QStringLiteral("Nyní je poslední uzavřené období"), this));
    hlavni->addWidget(FPosledni);
    hlavni->addWidget(new QLabel(QStringLiteral("Nadále má být uzavřeno období"), this));
    hlavni->addWidget(FObdobi);
    auto* tlacitka = new QHBoxLayout;
    tlacitka->addStretch();
    tlacitka->addWidget(FOK);
    tlacitka->addWidget(FStorno);
    hlavni->addLayout(tlacitka);
}

// Defined here, where TKDatObjekt is a complete type, as the unique_ptr FSklad needs in order to
// delete it.
TFormDialogUzavSklad::~TFormDialogUzavSklad() = default;

// Clears the previous warehouse's state first, so a null or unidentified warehouse leaves neither
// a last period nor a proposal behind.
void TFormDialogUzavSklad::SetSklad(const TKDatObjekt* sklad)
{
    FStav = {};
    FPosledni->clear();
    if (!sklad || sklad->Id().isEmpty()) {
        FSklad->Vymaz();
        return;
    }
    // The dialog works on with its own object, so BitBtnOkClick does not depend on the caller's
    // pointer.
    FSklad->Assign(sklad);
    TKSQLConnection& session = *DejKSQLConnection();
    FStav = TKUzavSklad::Nacti(session, sklad->Id());
    // Without a closed period (0) the field stays empty and no name is looked up.
    if (FStav.Posledni > 0) {
        const TKDotaz nazev = TKUzavSklad::DotazNazevObdobi(FStav.Posledni);
        FPosledni->setText(session.DejSQLStr(nazev.Sql, QString(), nazev.Args));
    }
    // The periods do not depend on the warehouse, so they are loaded once; an empty list is tried
    // again at the next call.
    if (FObdobi->count() == 0)
        NaplnObdobi();
    // Has to follow the filling, since Zvol searches the items already in the list.
    Zvol(FStav.Navrh);
}

// Each item carries the period's name as text and its IDI_DUCOB as data, which Zvolene() returns
// and Zvol() searches for. An error is shown to the user and not passed on, so SetSklad continues.
void TFormDialogUzavSklad::NaplnObdobi()
{
    try {
        TKWQuery dotaz;
        dotaz.SetConnection(DejKSQLConnection());
        dotaz.SetCommandText(TKUzavSklad::SqlObdobi());
        dotaz.Open();
        for (dotaz.First(); !dotaz.Eof(); dotaz.Next())
            FObdobi->addItem(dotaz.FieldByName(QStringLiteral("NAZEV_DUCOB"))->AsString(),
                             dotaz.FieldByName(QStringLiteral("IDI_DUCOB"))->AsInteger());
        dotaz.Close();
    } catch (std::exception& e) {
        ZobrazZpravu(QString::fromUtf8(e.what()));
    }
}

// Returns 0 for no selection, which BitBtnOkClick treats as nothing to close.
int TFormDialogUzavSklad::Zvolene() const
{
    return FObdobi->currentIndex() < 0 ? 0 : FObdobi->currentData().toInt();
}

void TFormDialogUzavSklad::Zvol(int idi)
{
    // A period missing from the list gives index -1, which clears the selection; Zvolene() then
    // returns 0.
    FObdobi->setCurrentIndex(FObdobi->findData(idi));
}

QString TFormDialogUzavSklad::NazevZvoleneho() const
{
    return FObdobi->currentText();
}

// Returns true only after the closing command has run. With no user, no warehouse or no period it
// returns false without a message.
bool TFormDialogUzavSklad::BitBtnOkClick()
{
    TKUserLumra* user = UzivatelUzaverky();
    const int zvolene = Zvolene();
    if (!user || FSklad->Id().isEmpty() || zvolene == 0)
        return false;
    const QString id = FSklad->Id();
    const QString nazev = FSklad->Nazev();
    // FStav is as SetSklad read it, so the verdict rests on the state at that time and not on a
    // fresh query.
    switch (TKUzavSklad::Posud(zvolene, FStav)) {
    case TVolbaUzaverky::Nesmysl:
        user->MsgWarning(QStringLiteral("Toto období (%1) je posledním uzavřeným. Volba nemá smysl.").arg(FPosledni->text()),
                         id, 0, kve_Stredni, nazev);
        return false;
    case TVolbaUzaverky::Zakazano:
        user->MsgWarning(QStringLiteral("Období %1 je uzavřeno účetně a nelze se do něj vracet.").arg(NazevZvoleneho()), id,
                         0, kve_Stredni, nazev);
        return false;
    // Going back to a closed period needs consent: only the answer 6 leads on to the command, any
    // other returns to the dialog.
    case TVolbaUzaverky::DotazNavrat:
        if (user->MsgConfirm(QStringLiteral("Období %1 již je uzavřené.\r\nOpravdu chcete vrátit uzávěrku skladu zpět?")
                                 .arg(NazevZvoleneho()),
                             id, 3, 0, kve_Stredni, nazev)
            != 6)
            return false;
        break;
    // Skipping over periods is asked about in the same way, naming both the last closed period and
    // the chosen one.
    case TVolbaUzaverky::DotazPreskok:
        if (user->MsgConfirm(QStringLiteral("Toto období není první následující po období %1.\r\nOpravdu chcete uzavřít "
                                            "sklad do období:\r\n%2")
                                 .arg(FPosledni->text(), NazevZvoleneho()),
                             id, 3, 0, kve_Stredni, nazev)
            != 6)
            return false;
        break;
    case TVolbaUzaverky::Uzavrit:
        break;
    }
    // Reached only by the verdict Uzavrit or a confirmed question, so nothing is written before
    // the user has agreed.
    try {
        const TKDotaz prikaz = TKUzavSklad::PrikazUzavri(id, zvolene);
        DejKSQLConnection()->ProvedSQL(prikaz.Sql, prikaz.Args);
    } catch (std::exception& e) {
        ZpracujVyjimku(e, nullptr, QStringLiteral("BitBtnOkClick"));
        return false;
    }
    // Comes after the command, so an exception above prevents the message of success.
    user->MsgInfo(QStringLiteral("Sklad je uzavřen do období:\r\n%1").arg(NazevZvoleneho()), id, 4, 0, kve_0, nazev);
    return true;
}

// True means that the closing was carried out, since mrOk is set only after BitBtnOkClick
// succeeded.
bool TFormDialogUzavSklad::Execute()
{
    return TKModalRunner::Current().Spust(*this) == mrOk;
}
