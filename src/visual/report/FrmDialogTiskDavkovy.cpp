/*
 * Prints a report for the objects of a list one after another, with FIndex as the shared position.
 * SetSeznam hands over the list and SetIdDefpr an optional report id; printing or skipping moves
 * FIndex forward, and Obnov redraws the title, labels, buttons and progress bar from it. Prints go
 * through FQueTisk, whose OnDialogDefinice callback passes the question about parameters to
 * FParametry. With no report id set, the report is looked up for the current object by its class
 * and id.
 */
#include "visual/report/FrmDialogTiskDavkovy.h"

#include "nonvisual/datasets/TKWQueryTrida.h"
#include "nonvisual/framework/TKBaseDatObjekt.h"
#include "nonvisual/framework/TKSQLConnection.h"
#include "nonvisual/framework/ZpracujVyjimku.h"
#include "nonvisual/model/TKDatovySlovnik.h"
#include "nonvisual/queries/KDefiniceSestav.h"
#include "platform/UserInteraction.h"
#include "report/KWQueryTisk.h"
#include "report/Presentation.h"
#include "visual/controls/KPanely.h"
#include "visual/report/FrmExportDefDialog.h"

#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QProgressBar>
#include <QVBoxLayout>

namespace {

const QString StandardniTitulek = QStringLiteral("Dávkový tisk standardní sestavy");

} // namespace

TFormDialogTiskDavkovy::TFormDialogTiskDavkovy(QWidget* owner)
    : TKForm(owner), FTitulek(StandardniTitulek), FPrubeh(new QProgressBar(this)), FDruh(new QLabel(this)),
      FNazev(new QLabel(this)), FCislo(new QLabel(this)), FTisk(new TKBitBtn(QStringLiteral("Tisk"), this)),
      FVynechat(new TKBitBtn(QStringLiteral("Vynechat"), this)),
      FTiskVse(new TKBitBtn(QStringLiteral("Tisknout vše"), this)), FKonec(new TKBitBtn(QStringLiteral("Konec"), this)),
      FQueTisk(std::make_unique<TKWQueryTisk>()), FParametry(std::make_unique<TKExportDefDialog>())
{
    setObjectName(QStringLiteral("FormDialogTiskDavkovy"));
    SetBorderStyle(TFormBorderStyle::bsDialog);
    SetPosition(TPosition::poOwnerFormCenter);
    FDruh->setObjectName(QStringLiteral("LbDruh"));
    FNazev->setObjectName(QStringLiteral("LbNazev"));
    FCislo->setObjectName(QStringLiteral("LbCislo"));
    FTisk->setObjectName(QStringLiteral("BtnTisk"));
    FVynechat->setObjectName(QStringLiteral("BtnVynechat"));
    FTiskVse->setObjectName(QStringLiteral("BtnTiskVse"));
    FKonec->setObjectName(QStringLiteral("BtnKonec"));

    auto* sloupec = new QVBoxLayout(this);
    auto* objekt = new QGroupBox(QStringLiteral("Aktuální objekt"), this);
    auto* udaje = new QFormLayout(objekt);
    udaje->addRow(QStringLiteral("Druh"), FDruh);
    udaje->addRow(QStringLiteral("Název"), FNazev);
    udaje->addRow(QStringLiteral("Číslo"), FCislo);
    sloupec->addWidget(objekt);
    sloupec->addWidget(FPrubeh);
    auto* tlacitka = new QHBoxLayout;
    for (TKBitBtn* b : {FTisk, FVynechat, FTiskVse, FKonec})
        tlacitka->addWidget(b);
    sloupec->addLayout(tlacitka);
    connect(FTisk, &QPushButton::clicked, this, [this] { TiskniAktualni(); });
    connect(FVynechat, &QPushButton::clicked, this, [this] { Vynechat(); });
    connect(FTiskVse, &QPushButton::clicked, this, [this] { TiskniVse(); });
    connect(FKonec, &QPushButton::clicked, this, [this] {
        done(mrCancel);
        FIndex = 0;
    });
    // The report's parameters: asked for with the first object, then reused.
    FQueTisk->OnDialogDefinice = [this](TKWQueryTisk& query, bool zobrazit, bool&) {
        // The id goes in first because Execute loads its form by it; while the id stays the same,
        // the form keeps its controls. With zobrazit false no window opens and the form's present
        // values are sent.
        FParametry->IdDefPr = query.IdDefPrint();
        return FParametry->Execute(zobrazit);
    };
    // Minimum and maximum both 0 make QProgressBar show a busy bar, until a list with objects
    // gives it a range.
    FPrubeh->setMaximum(0);
    resize(420, 200);
    Obnov();
}

// Defined here, where the types held by the unique_ptr members are complete; the header only
// forward declares them, and unique_ptr cannot delete an incomplete type.
TFormDialogTiskDavkovy::~TFormDialogTiskDavkovy() = default;

void TFormDialogTiskDavkovy::SetIdDefpr(const QString& id)
{
    FIdDefpr = id;
    FTitulek = StandardniTitulek;
    if (!id.isEmpty()) {
        // Only the title depends on this lookup. If it throws, the id is already kept and the
        // title stays the standard one set above.
        try {
            const QString nazev = NazevDefinice(*DejKSQLConnection(), id);
            FTitulek = QStringLiteral("Dávkový tisk zvolené sestavy \"%1\"").arg(nazev);
        } catch (std::exception& e) {
            ZpracujVyjimku(e, nullptr, QStringLiteral("SetIdDefpr"), QStringLiteral("IdDefpr=") + id);
        }
    }
    // After a change of report the next print asks for the parameters again.
    FZobrazitDialog = true;
    Obnov();
}

void TFormDialogTiskDavkovy::SetSeznam(TKDatObjList* seznam)
{
    FSeznam = seznam;
    FPrubeh->setMaximum(seznam ? seznam->Count() : 0);
    FIndex = 0;
    Obnov();
}

// The print options once for the whole batch; their answer stops nothing.
void TFormDialogTiskDavkovy::showEvent(QShowEvent* event)
{
    TKForm::showEvent(event);
    if (!FVolbyUkazany) {
        // Set before the options open, so a further show event that arrives meanwhile does not
        // open them twice.
        FVolbyUkazany = true;
        Print_opt(this);
    }
}

// Opens the object as a query of its class, reads the id of its report and closes the query again.
// TiskniAktualni calls it for the current object when no report was chosen.
QString TFormDialogTiskDavkovy::IdSestavyObjektu(const QString& kodTridy, const QString& id)
{
    TKWQueryTrida objekt;
    objekt.SetConnection(DejKSQLConnection());
    objekt.SetKodTridy(kodTridy);
    objekt.SetIdObjektu(id);
    objekt.Open();
    const QString sestava = objekt.DejIdDefTisku();
    objekt.Close();
    return sestava;
}

void TFormDialogTiskDavkovy::TiskniAktualni()
{
    if (!FSeznam || FIndex >= FSeznam->Count())
        return;
    const TKBaseDatObjekt* objekt = FSeznam->Objekt(FIndex);
    FQueTisk->SetIdDefPrint(FIdDefpr.isEmpty() ? IdSestavyObjektu(objekt->KodTridy(), objekt->Id()) : FIdDefpr);
    FQueTisk->SetPrnID(objekt->Id());
    FQueTisk->Tiskni(nullptr, false, QString(), nullptr, FZobrazitDialog);
    // Reached only when Tiskni returns: if it throws, the flag and the index stay as they were and
    // the same object remains current.
    FZobrazitDialog = false;
    ++FIndex;
    Obnov();
}

void TFormDialogTiskDavkovy::Vynechat()
{
    ++FIndex;
    Obnov();
}

void TFormDialogTiskDavkovy::TiskniVse()
{
    // Starts at the current object, so those already printed or skipped are not repeated.
    // TiskniAktualni moves FIndex on by one each time, which is what ends the loop.
    while (FSeznam && FIndex < FSeznam->Count())
        TiskniAktualni();
}

void TFormDialogTiskDavkovy::Obnov()
{
    const int pocet = FSeznam ? FSeznam->Count() : 0;
    // The position is counted from 1 and held at the count: with three objects, FIndex 0 gives
    // (1/3), and FIndex 3, past the last one, still gives (3/3). An empty list gives (0/0).
    setWindowTitle(FSeznam ? QStringLiteral("%1  (%2/%3)").arg(FTitulek).arg(std::min(FIndex + 1, pocet)).arg(pocet)
                           : FTitulek);
    const TKBaseDatObjekt* objekt = FSeznam && FIndex < pocet ? FSeznam->Objekt(FIndex) : nullptr;
    if (objekt) {
        TKSQLConnection* session = DejKSQLConnection();
        const QString druh = session ? session->DejNazevTridy(objekt->KodTridy(), 1) : QString();
        FDruh->setText(druh.isEmpty() ? QStringLiteral("Objekt") : druh);
        FNazev->setText(objekt->Nazev());
        FCislo->setText(objekt->Cislo());
    } else {
        FDruh->clear();
        FNazev->clear();
        FCislo->clear();
    }
    for (TKBitBtn* b : {FTisk, FVynechat, FTiskVse})
        b->setEnabled(objekt != nullptr);
    // The bar counts objects already passed, so it runs one behind the title: at FIndex 1 of 3 the
    // title says 2/3 and the bar stands at 1.
    FPrubeh->setValue(std::min(FIndex, pocet));
}
