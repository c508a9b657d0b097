/*
 * Shows the banks in a read-only list with a form beside it, and adds, changes and deletes them.
 * FRezim decides what is possible: NastavRezim switches between browsing, inserting and editing
 * and sets the form, the grid and the actions to match. Writes go through TKBanky or the delete
 * dialog, and ObnovSeznam then reads the list again. Pripojit must come before the list is used,
 * since it supplies the connection, and CanChangeAktObj settles an unfinished edit before the host
 * moves on.
 */
#include "app/accounting/FramVelCisBanky.h"

#include "app/shell/frame/DmGlobAkce.h"
#include "app/shell/start/DmDbZakl.h"
#include "app/viewers/dialogs/FrmCiselnikVelky.h"
#include "nonvisual/datasets/TKWQuery.h"
#include "nonvisual/framework/TKSQLConnection.h"
#include "nonvisual/framework/ZpracujVyjimku.h"
#include "nonvisual/model/TKDatObjekt.h"
#include "nonvisual/model/TKUserLumra.h"
#include "platform/data/TDataSource.h"
#include "platform/data/TField.h"
#include "visual/dialogs/TDeleteDialog.h"
#include "visual/grid/TKDBGrid.h"

#include <QAction>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QToolBar>
#include <QVBoxLayout>

namespace {

// Asks for the connection at each call instead of keeping it, so a write uses the one current at
// that moment.
TKSQLConnection& SessionBank()
{
    return *DejKSQLConnection();
}

// Turns typed text into capitals and returns the same editor, so the call fits into addRow. The
// cursor is put back because setText moves it to the end. The editor is also the context object,
// so the connection ends with it.
QLineEdit* VelkymiPismeny(QLineEdit* edit)
{
    QObject::connect(edit, &QLineEdit::textEdited, edit, [edit](const QString& text) {
        const int pozice = edit->cursorPosition();
        edit->setText(text.toUpper());
        edit->setCursorPosition(pozice);
    });
    return edit;
}

} // namespace

TFrameVelCisBanky::TFrameVelCisBanky(QWidget* parent)
    : TFrameVelCis(parent), FQue(std::make_unique<TKWQuery>()), FDs(std::make_unique<TDataSource>())
{
    setObjectName(QStringLiteral("FrameVelCisBanky"));
    FQue->SetName(QStringLiteral("QueBanky"));
    FQue->SetReadOnly(true);
    FQue->SetCommandText(TKBanky::SqlSeznamu());
    // The form follows the list only while browsing; otherwise moving the row would replace what
    // the user has typed.
    FQue->AfterScroll = [this](TDataSet*) {
        if (FRezim == TRezim::Prohlizeni)
            NactiRadek();
        ObnovAkce();
    };
    FDs->SetDataSet(FQue.get());

    auto* rozvrh = new QVBoxLayout(this);
    rozvrh->setContentsMargins(0, 0, 0, 0);
    auto* lista = new QToolBar(this);
    rozvrh->addWidget(lista);
    PridejAkci(lista, "ActNovaBanka", QStringLiteral("Nová banka"), QKeySequence(Qt::Key_Insert),
               [this] { NovaBanka(); });
    PridejAkci(lista, "ActEditaceBanky", QStringLiteral("Editace banky"), QKeySequence(Qt::Key_F2),
               [this] { EditaceBanky(); });
    PridejAkci(lista, "ActPrerusitEditaci", QStringLiteral("Přerušit editaci"),
               QKeySequence(Qt::CTRL | Qt::Key_Backspace), [this] { PrerusitEditaci(); });
    PridejAkci(lista, "ActUlozitBanku", QStringLiteral("Uložit banku"), QKeySequence(Qt::CTRL | Qt::Key_S),
               [this] { UlozitBanku(); });
    PridejAkci(lista, "ActSmazatBanku", QStringLiteral("Smazat banku"), QKeySequence(), [this] { SmazatBanku(); });
    PridejAkci(lista, "ActProhlizecBanky", QStringLiteral("Prohlížeč banky"), QKeySequence(),
               [this] { ProhlizecBanky(); });

    auto* telo = new QHBoxLayout;
    rozvrh->addLayout(telo, 1);
    FGrid = new TKDBGrid(this);
    FGrid->setObjectName(QStringLiteral("DbGridBanky"));
    FGrid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    FGrid->SetDataSource(FDs.get());
    // Connected straight to the method, which tests the mode and the row itself.
    connect(FGrid, &QAbstractItemView::doubleClicked, this, [this] { EditaceBanky(); });
    telo->addWidget(FGrid, 2);
    auto* formular = new QFormLayout;
    // Creates one field of the form; delka limits the typed length and velka turns on capitals.
    const auto edit = [this, formular](const char* jmeno, const QString& popis, int delka, bool velka) {
        auto* e = new QLineEdit(this);
        e->setObjectName(QLatin1String(jmeno));
        e->setMaxLength(delka);
        formular->addRow(popis, velka ? VelkymiPismeny(e) : e);
        return e;
    };
    FNazev = edit("EdNazev", QStringLiteral("Název"), 100, false);
    FSwift = edit("EdSwift", QStringLiteral("Swift kód"), 20, true);
    FSmerKod = edit("EdSmerKod", QStringLiteral("Směrový kód"), 10, true);
    FMaska = edit("EdMaska", QStringLiteral("Maska čísla"), 40, true);
    FZeme = edit("EdZeme", QStringLiteral("Země"), 3, true);
    telo->addLayout(formular, 1);
    // Has to be last: it reaches into the fields, the grid and the actions created above.
    NastavRezim(TRezim::Prohlizeni);
}

// The grid outlives the members FDs and FQue, because child widgets go with the QWidget base, so
// it must let go of the data source first.
TFrameVelCisBanky::~TFrameVelCisBanky()
{
    FGrid->SetDataSource(nullptr);
}

QAction* TFrameVelCisBanky::Akce(const QString& jmeno) const
{
    return findChild<QAction*>(jmeno);
}

void TFrameVelCisBanky::Pripojit(bool)
{
    // The session of the login that attaches the frame.
    FQue->SetConnection(DejKSQLConnection());
    // Opens the list at the bank given in KodPozice. A failure is reported here and does not reach
    // the host.
    try {
        ObnovSeznam(KodPozice.trimmed());
    } catch (std::exception& e) {
        ZpracujVyjimku(e, nullptr, QStringLiteral("Pripojit"));
    }
}

// Drops an unfinished edit without asking; the question belongs to CanChangeAktObj.
void TFrameVelCisBanky::Odpojit()
{
    NastavRezim(TRezim::Prohlizeni);
    FQue->Close();
}

// True lets the host leave the bank. "Yes" allows it only if the save succeeds, "No" discards the
// edit, and with another answer the user stays in it.
bool TFrameVelCisBanky::CanChangeAktObj()
{
    if (FRezim == TRezim::Prohlizeni)
        return true;
    switch (TDbZakl::Current().DotazAnoNeStorno(TKBanky::DotazRozpracovano())) {
    case mrYes:
        return UlozitBanku();
    case mrNo:
        PrerusitEditaci();
        return true;
    default:
        return false;
    }
}

void TFrameVelCisBanky::NovaBanka()
{
    if (FRezim != TRezim::Prohlizeni)
        return;
    TDbZakl::Current().ZpravaInfo(TKBanky::InfoNovaBanka());
    for (QLineEdit* e : {FNazev, FSwift, FSmerKod, FMaska, FZeme})
        e->clear();
    NastavRezim(TRezim::Vkladani);
    FNazev->setFocus();
}

void TFrameVelCisBanky::EditaceBanky()
{
    if (FRezim == TRezim::Prohlizeni && FQue->Active() && !FQue->IsEmpty())
        NastavRezim(TRezim::Editace);
}

void TFrameVelCisBanky::PrerusitEditaci()
{
    // The mode changes first, then the form is filled from the current row. This also ends an
    // insert, as NovaBanka leaves the list where it was.
    NastavRezim(TRezim::Prohlizeni);
    NactiRadek();
}

// Returns true also when there is nothing to save. After a failed write it returns false and the
// mode stays, so the typed values can be corrected and saved again.
bool TFrameVelCisBanky::UlozitBanku()
{
    if (FRezim == TRezim::Prohlizeni)
        return true;
    const TKBanka banka = Hodnoty();
    try {
        if (FRezim == TRezim::Vkladani)
            TKBanky::Zaloz(SessionBank(), banka);
        else
            TKBanky::Uloz(SessionBank(), banka);
    } catch (std::exception& e) {
        ZpracujVyjimku(e, nullptr, QStringLiteral("QueBankyJoinedInsert"));
        return false;
    }
    // Browsing must be set before the reload so that AfterScroll may fill the form. The list is
    // then placed on the SWIFT code just saved, for a new bank as well.
    NastavRezim(TRezim::Prohlizeni);
    ObnovSeznam(banka.Swift);
    return true;
}

void TFrameVelCisBanky::SmazatBanku()
{
    // Deleting works on the object behind the bank; a row without ID_BANKY has none and is left
    // alone.
    const QString id = TextPole(*FQue, "ID_BANKY");
    if (FRezim != TRezim::Prohlizeni || id.isEmpty())
        return;
    try {
        TKDatObjekt organizace;
        organizace.Stabilizuj(id);
        TDeleteDialog dialog;
        dialog.SetUserLumra(&TDbZakl::Current().UserLumra());
        dialog.SetOptions(TDeleteOptions(dePovolDelObjekt) | deVzdyDotaz);
        dialog.SetObjekt(&organizace);
        dialog.Execute();
    } catch (std::exception& e) {
        ZpracujVyjimku(e, nullptr, QStringLiteral("ActSmazatBankuExecute"));
    }
    // Whatever the answer: the list shows what the server has.
    ObnovSeznam(QString());
}

void TFrameVelCisBanky::ProhlizecBanky()
{
    const QString id = TextPole(*FQue, "ID_BANKY");
    if (FRezim != TRezim::Prohlizeni || id.isEmpty())
        return;
    TGlobAkce::Current().OtevriProhlizecId(id, window(), true);
    // The bank may have been changed in the viewer, so the list is read again. The SWIFT code is
    // taken before ObnovSeznam closes the query, which keeps the position.
    ObnovSeznam(TextPole(*FQue, "SWIFT_BANKY"));
}

void TFrameVelCisBanky::NactiRadek()
{
    FNazev->setText(TextPole(*FQue, "NAZEV_OBJCT"));
    FSwift->setText(TextPole(*FQue, "SWIFT_BANKY"));
    FSmerKod->setText(TextPole(*FQue, "SMER_KOD_BANKY"));
    FMaska->setText(TextPole(*FQue, "MASKA_CISLA_BANKY"));
    FZeme->setText(TextPole(*FQue, "ZEME_BANKY"));
}

void TFrameVelCisBanky::NastavRezim(TRezim rezim)
{
    FRezim = rezim;
    const bool edituje = rezim != TRezim::Prohlizeni;
    for (QLineEdit* e : {FNazev, FSmerKod, FMaska, FZeme})
        e->setReadOnly(!edituje);
    // The SWIFT code is the key: set once, when the bank is made.
    FSwift->setReadOnly(rezim != TRezim::Vkladani);
    // With the grid disabled the user cannot move off the row that supplies ID_BANKY for the save.
    FGrid->setEnabled(!edituje);
    ObnovAkce();
}

void TFrameVelCisBanky::ObnovAkce()
{
    const bool prohlizi = FRezim == TRezim::Prohlizeni;
    const bool prazdny = !FQue->Active() || FQue->IsEmpty();
    // A bank may be listed without an ID. It can then be edited, but not deleted or opened in the
    // viewer.
    const bool organizace = !TextPole(*FQue, "ID_BANKY").isEmpty();
    Akce(QStringLiteral("ActNovaBanka"))->setEnabled(prohlizi);
    Akce(QStringLiteral("ActEditaceBanky"))->setEnabled(prohlizi && !prazdny);
    Akce(QStringLiteral("ActPrerusitEditaci"))->setEnabled(!prohlizi);
    Akce(QStringLiteral("ActUlozitBanku"))->setEnabled(!prohlizi);
    Akce(QStringLiteral("ActSmazatBanku"))->setEnabled(prohlizi && organizace);
    Akce(QStringLiteral("ActProhlizecBanky"))->setEnabled(prohlizi && organizace);
}

// An empty code skips the search and leaves the list where opening put it. The form and the
// actions are refreshed explicitly, so they do not depend on AfterScroll.
void TFrameVelCisBanky::ObnovSeznam(const QString& swift)
{
    if (FQue->Active())
        FQue->Close();
    FQue->Open();
    if (!swift.isEmpty())
        FQue->Locate(QStringLiteral("SWIFT_BANKY"), swift, {});
    NactiRadek();
    ObnovAkce();
}

// Collects the form with outer spaces removed. The form has no field for the ID, so that comes
// from the current row.
TKBanka TFrameVelCisBanky::Hodnoty() const
{
    return {TextPole(*FQue, "ID_BANKY"), FNazev->text().trimmed(), FSwift->text().trimmed(),
            FSmerKod->text().trimmed(), FMaska->text().trimmed(), FZeme->text().trimmed()};
}

void EditujBanky(QWidget* vlastnik, const QString& swift)
{
    // The window is a local object and is gone when the function returns.
    TFormCiselnikVelky okno(new TFrameVelCisBanky, vlastnik);
    okno.Loaded();
    okno.Edituj(QStringLiteral("TBANKY"), 0, swift);
}
