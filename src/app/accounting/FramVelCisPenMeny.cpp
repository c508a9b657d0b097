/*
 * Shows a read-only list of currencies with the current row's name and code beside it, and passes
 * the work on a currency to the viewer of the money product behind it. Pripojit connects and opens
 * the query; each scroll then refreshes the labels and, through ObnovAkce, the enabled commands.
 * The commands meet in Otevri, which finds the product, hands a request to the viewer and then
 * reads the list again. An empty product identifier means there is nothing to open.
 */
#include "app/accounting/FramVelCisPenMeny.h"

#include "app/accounting/model/KMeny.h"
#include "app/shell/frame/DmGlobAkce.h"
#include "app/shell/start/DmDbZakl.h"
#include "app/viewers/dialogs/FrmCiselnikVelky.h"
#include "nonvisual/datasets/TKWQuery.h"
#include "nonvisual/framework/TKSQLConnection.h"
#include "nonvisual/framework/ZpracujVyjimku.h"
#include "nonvisual/model/TKDatObjekt.h"
#include "nonvisual/model/TKDatovaTrida.h"
#include "nonvisual/model/TKDatoveTridy.h"
#include "nonvisual/model/TKUserLumra.h"
#include "platform/data/TDataSource.h"
#include "platform/data/TField.h"
#include "visual/actions/TKPopiskaOkna.h"
#include "visual/grid/TKDBGrid.h"

#include <QAction>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QToolBar>
#include <QVBoxLayout>

namespace {

// The insert right read in Pripojit and the request filled in Otevri have to speak of the same
// class, so both take its code from here.
const QString TridaPlatidla = QStringLiteral("OBPDSKPE");

TKSQLConnection& SessionMen()
{
    return *DejKSQLConnection();
}

} // namespace

TFrameVelCisPenMeny::TFrameVelCisPenMeny(QWidget* parent)
    : TFrameVelCis(parent), FQue(std::make_unique<TKWQuery>()), FDs(std::make_unique<TDataSource>()),
      FZadost(std::make_unique<TKZadostOprohlizec>())
{
    setObjectName(QStringLiteral("FrameVelCisPenMeny"));
    FQue->SetName(QStringLiteral("QueMeny"));
    FQue->SetReadOnly(true);
    FQue->SetCommandText(TKMeny::SqlSeznamu());
    // The handler uses labels created further down, so the query must stay closed until the
    // constructor has built them; Pripojit opens it.
    FQue->AfterScroll = [this](TDataSet*) {
        FNazev->setText(TextPole(*FQue, "NAZEV_PMENY"));
        FOznaceni->setText(TextPole(*FQue, "IDS_PMENY"));
        ObnovAkce();
    };
    FDs->SetDataSet(FQue.get());

    auto* rozvrh = new QVBoxLayout(this);
    rozvrh->setContentsMargins(0, 0, 0, 0);
    auto* lista = new QToolBar(this);
    rozvrh->addWidget(lista);
    PridejAkci(lista, "ActNovaMena", QStringLiteral("Nová měna"), QKeySequence(Qt::Key_Insert),
               [this] { NovaMena(); });
    PridejAkci(lista, "ActEditaceMeny", QStringLiteral("Editace měny"), QKeySequence(Qt::Key_F2),
               [this] { EditaceMeny(); });
    PridejAkci(lista, "ActProhlizecMeny", QStringLiteral("Prohlížeč měny"), QKeySequence(),
               [this] { ProhlizecMeny(); });

    auto* telo = new QHBoxLayout;
    rozvrh->addLayout(telo, 1);
    FGrid = new TKDBGrid(this);
    FGrid->setObjectName(QStringLiteral("DbGridMeny"));
    FGrid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    FGrid->SetDataSource(FDs.get());
    connect(FGrid, &QAbstractItemView::doubleClicked, this, [this] { EditaceMeny(); });
    telo->addWidget(FGrid, 2);
    auto* formular = new QFormLayout;
    FNazev = new QLabel(this);
    FOznaceni = new QLabel(this);
    formular->addRow(QStringLiteral("Název"), FNazev);
    formular->addRow(QStringLiteral("Označení"), FOznaceni);
    telo->addLayout(formular, 1);
    // The query is still closed, so this asks the server nothing and leaves all three actions
    // disabled.
    ObnovAkce();
}

TFrameVelCisPenMeny::~TFrameVelCisPenMeny()
{
    // The grid is a child widget, deleted by the QWidget base only after FDs and FQue are gone, so
    // it has to let go of the data source here.
    FGrid->SetDataSource(nullptr);
}

// Null for an unknown name; ObnovAkce dereferences the result directly, so its names must match
// those given in the constructor.
QAction* TFrameVelCisPenMeny::Akce(const QString& jmeno) const
{
    return findChild<QAction*>(jmeno);
}

void TFrameVelCisPenMeny::Pripojit(bool)
{
    // The session of the login that attaches the frame.
    FQue->SetConnection(DejKSQLConnection());
    // Cleared first, so a failed lookup or a missing class leaves no right over from an earlier
    // attachment.
    FPravoIns = false;
    try {
        const TKDatovaTrida* trida =
            TKDatoveTridy::DejTriduPodleKodu(TDbZakl::Current().UserLumra().DatoveTridy(), TridaPlatidla, true);
        FPravoIns = trida && trida->PravoIns();
    } catch (std::exception& e) {
        ZpracujVyjimku(e, nullptr, QStringLiteral("Pripojit"));
    }
    // A separate block: the list still opens when reading the right has failed.
    try {
        FQue->Open();
        // A position of "eur " is sought as "EUR"; a blank one leaves the cursor where Open put
        // it.
        const QString pozice = KodPozice.trimmed().toUpper();
        if (!pozice.isEmpty())
            FQue->Locate(QStringLiteral("IDS_PMENY"), pozice, {});
    } catch (std::exception& e) {
        ZpracujVyjimku(e, nullptr, QStringLiteral("Pripojit"));
    }
    ObnovAkce();
}

void TFrameVelCisPenMeny::Odpojit()
{
    FQue->Close();
}

QString TFrameVelCisPenMeny::DejIdMeny() const
{
    try {
        return TKMeny::IdPlatidla(SessionMen(), TextPole(*FQue, "IDS_PMENY"));
    } catch (std::exception& e) {
        // A failure is reported and becomes an empty identifier, which Otevri and ObnovAkce treat
        // as a row without a product.
        ZpracujVyjimku(e, nullptr, QStringLiteral("DejIdMeny"));
        return {};
    }
}

void TFrameVelCisPenMeny::NovaMena()
{
    if (FPravoIns)
        Otevri(kzp_Novy);
}

void TFrameVelCisPenMeny::EditaceMeny()
{
    Otevri(kzp_Editovat);
}

void TFrameVelCisPenMeny::ProhlizecMeny()
{
    Otevri(kzp_Zobrazit);
}

// Every command goes from the current row's money product: without one,
// none of them does anything, a new currency included.
void TFrameVelCisPenMeny::Otevri(quint8 rezim)
{
    const QString id = DejIdMeny();
    if (id.isEmpty())
        return;
    FZadost->Vycistit();
    FZadost->SetKodTridy(TridaPlatidla);
    FZadost->SetRezim(rezim);
    TKDatObjekt platidlo;
    if (rezim != kzp_Novy) {
        platidlo.Stabilizuj(id);
        FZadost->SetObjekt(&platidlo);
    }
    if (OnOtevri)
        OnOtevri(*FZadost);
    TGlobAkce::Current().OtevriProhlizec(*FZadost, window());
    // The code is read before Close, which gives up the row; reopening brings in what the viewer
    // changed and Locate returns to the same currency.
    const QString mena = TextPole(*FQue, "IDS_PMENY");
    FQue->Close();
    FQue->Open();
    FQue->Locate(QStringLiteral("IDS_PMENY"), mena, {});
    ObnovAkce();
}

void TFrameVelCisPenMeny::ObnovAkce()
{
    const bool prohlizi = FQue->Active() && FQue->State() == TDataSetState::dsBrowse;
    const bool prazdny = !FQue->Active() || FQue->IsEmpty();
    const QString id = prazdny ? QString() : DejIdMeny();
    bool zapis = false;
    bool cteni = false;
    try {
        // An empty identifier skips both rights queries, and an exception leaves the flag being
        // read false, so its action stays disabled.
        zapis = !id.isEmpty() && SessionMen().PravoObjctUziv(id, TKSQLConnection::PristupZapis, QString());
        cteni = !id.isEmpty() && SessionMen().PravoObjctUziv(id, 0, QString());
    } catch (std::exception& e) {
        ZpracujVyjimku(e, nullptr, QStringLiteral("ObnovAkce"));
    }
    Akce(QStringLiteral("ActNovaMena"))->setEnabled(prohlizi && FPravoIns);
    Akce(QStringLiteral("ActEditaceMeny"))->setEnabled(prohlizi && !prazdny && zapis);
    Akce(QStringLiteral("ActProhlizecMeny"))->setEnabled(prohlizi && !prazdny && cteni);
}

void EditujMeny(QWidget* vlastnik, const QString& mena)
{
    TFormCiselnikVelky okno(new TFrameVelCisPenMeny, vlastnik);
    okno.Loaded();
    okno.Edituj(QStringLiteral("TPMENY"), 0, mena);
}
