/*
 * Keeps one query row for the case file and feeds two mirrored halves from it, one for each value
 * of TStrana. SetAktObj copies the object and opens the row; the query's open and close hooks then
 * bring the two yes/no combos in line with it, and Obnov marks the lists stale. ZobrazSeznam is
 * the one place that loads a list, and it does so when the list page is in front. Editing is just
 * the flag FEdituje over the combos: Edituj sets it, Uloz writes the choice, and Zrus drops it and
 * reads the row again.
 */
#include "app/accounting/FramVymahPohled.h"

#include "app/accounting/model/KVymahPohled.h"
#include "app/shell/start/DmDbZakl.h"
#include "app/viewers/boxes/KBoxAdresa.h"
#include "app/viewers/lists/FmeManyViewObjct.h"
#include "nonvisual/datasets/TKWQuery.h"
#include "nonvisual/datasets/TKWQuerySezDO.h"
#include "nonvisual/framework/TKSQLConnection.h"
#include "nonvisual/framework/ZpracujVyjimku.h"
#include "nonvisual/model/TKDatObjekt.h"
#include "platform/data/TDataSource.h"
#include "platform/data/TField.h"
#include "platform/data/TParams.h"

#include <QComboBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QRadioButton>
#include <QTabWidget>
#include <QVBoxLayout>

TFrameVymahPohled::TFrameVymahPohled(QWidget* owner)
    : QWidget(owner), FSpis(std::make_unique<TKDatObjekt>()), FQueVymPohl(std::make_unique<TKWQuery>()),
      FDsVymPohl(std::make_unique<TDataSource>())
{
    setObjectName(QStringLiteral("FrameVymahPohled"));
    FQueVymPohl->SetName(QStringLiteral("QueVymPohl"));
    FQueVymPohl->SetReadOnly(true);
    FQueVymPohl->SetConnection(&TDbZakl::Current().WDbLumravia());
    FQueVymPohl->SetCommandText(TKVymahPohled::SqlSpisu());
    // One handler serves opening and closing, because ZobrazVice asks the query itself whether it
    // holds a row.
    FQueVymPohl->AfterOpen = [this](TDataSet*) { ZobrazVice(); };
    FQueVymPohl->AfterClose = [this](TDataSet*) { ZobrazVice(); };
    FDsVymPohl->SetDataSet(FQueVymPohl.get());
    // Both halves always take half of the width each.
    auto* rozvrh = new QHBoxLayout(this);
    rozvrh->addWidget(VytvorPolovinu(Veritel), 1);
    rozvrh->addWidget(VytvorPolovinu(Dluznik), 1);
}

TFrameVymahPohled::~TFrameVymahPohled()
{
    // The address boxes are child widgets, so they are destroyed by the QWidget base after the
    // members, the data source among them, are gone. They must let go of it here.
    for (TPolovina& p : FStrany)
        p.Box->SetDataSource(nullptr);
}

QWidget* TFrameVymahPohled::VytvorPolovinu(TStrana strana)
{
    const bool veritel = strana == Veritel;
    TPolovina& p = FStrany[strana];
    auto* skupina = new QGroupBox(veritel ? QStringLiteral("Věřitel") : QStringLiteral("Dlužník"));
    skupina->setObjectName(veritel ? QStringLiteral("GbVeritel") : QStringLiteral("GbDluznik"));
    auto* rozvrh = new QVBoxLayout(skupina);
    auto* vice = new QHBoxLayout;
    vice->addWidget(new QLabel(veritel ? QStringLiteral("Povolit souběžnou existenci více věřitelů")
                                       : QStringLiteral("Povolit souběžnou existenci více dlužníků")));
    p.Vice = new QComboBox;
    p.Vice->setObjectName(veritel ? QStringLiteral("CoViceVeritelu") : QStringLiteral("CoViceDluzniku"));
    // The order matters: index 1 is read as yes by ZvolenoVice and set as yes by ZobrazVice.
    p.Vice->addItems({QStringLiteral("Ne"), QStringLiteral("Ano")});
    p.Vice->setEnabled(false);
    vice->addWidget(p.Vice);
    vice->addStretch();
    rozvrh->addLayout(vice);

    p.Zalozky = new QTabWidget;
    p.Box = new TKBoxAdresa;
    p.Box->setObjectName(veritel ? QStringLiteral("KBoxAdresaVeritel") : QStringLiteral("KBoxAdresaDluznik"));
    p.Box->SetKodTridy(QStringLiteral("OBSU"));
    p.Box->SetRezim(k_raKomplet);
    p.Box->SetZobrazIco(true);
    p.Box->SetDataSource(FDsVymPohl.get());
    p.Box->SetDataFieldSubjc(veritel ? QStringLiteral("ID_VERITEL") : QStringLiteral("ID_DLUZNIK"));
    p.Zalozky->addTab(p.Box, veritel ? QStringLiteral("Aktuální věřitel") : QStringLiteral("Aktuální dlužník"));

    p.StrankaSeznamu = new QWidget;
    auto* seznam = new QVBoxLayout(p.StrankaSeznamu);
    auto* volba = new QHBoxLayout;
    auto* pouze = new QRadioButton(QStringLiteral("Pouze aktuální"));
    p.VcetneDrivejsich = new QRadioButton(QStringLiteral("Včetně dřívějších"));
    pouze->setChecked(true);
    volba->addWidget(pouze);
    volba->addWidget(p.VcetneDrivejsich);
    volba->addStretch();
    seznam->addLayout(volba);
    p.Zalozky->addTab(p.StrankaSeznamu, veritel ? QStringLiteral("Všichni věřitelé") : QStringLiteral("Všichni dlužníci"));
    // The signal comes when the button is switched on and when it is switched off, so one
    // connection covers both choices. Without the mark ZobrazSeznam would see the same case file
    // id and keep the old list.
    connect(p.VcetneDrivejsich, &QRadioButton::toggled, this, [this, strana] {
        FStrany[strana].Obnovit = true;
        ZobrazSeznam(strana);
    });
    // Connected after both pages were added, so building the tabs does not call ZobrazSeznam.
    connect(p.Zalozky, &QTabWidget::currentChanged, this, [this, strana] { ZobrazSeznam(strana); });
    rozvrh->addWidget(p.Zalozky, 1);
    return skupina;
}

void TFrameVymahPohled::SetAktObj(const TKDatObjekt* objekt)
{
    // Cleared before the query closes, so that the hooks it sets off already show the combos
    // locked. An edit in progress is dropped without a question.
    FEdituje = false;
    FQueVymPohl->Close();
    FSpis = std::make_unique<TKDatObjekt>();
    if (!objekt || objekt->Id().isEmpty())
        return;
    // The frame works on its own object from here on; the lists get this one as their master, not
    // the caller's.
    FSpis->Assign(objekt);
    try {
        FQueVymPohl->ParamByName(QStringLiteral("IdObjct"))->SetAsLargeInt(FSpis->Id().toLongLong());
        FQueVymPohl->Open();
    } catch (std::exception& e) {
        ZpracujVyjimku(e, nullptr, QStringLiteral("SetAktObj"));
    }
    Obnov();
}

void TFrameVymahPohled::Obnov()
{
    for (TStrana strana : {Veritel, Dluznik}) {
        // Marks the half even when its list page is hidden; ZobrazSeznam then returns early and
        // the mark waits for the tab change.
        FStrany[strana].Obnovit = true;
        ZobrazSeznam(strana);
    }
}

bool TFrameVymahPohled::UlozenoVice(TStrana strana) const
{
    const char* pole = strana == Veritel ? "VICE_VERITELU_SLPRO" : "VICE_DLUZNIKU_SLPRO";
    // A closed or empty query counts as no, so the field is never read without a row.
    return FQueVymPohl->Active() && !FQueVymPohl->IsEmpty()
           && FQueVymPohl->FieldByName(QLatin1String(pole))->AsBoolean();
}

bool TFrameVymahPohled::ZvolenoVice(TStrana strana) const
{
    return FStrany[strana].Vice->currentIndex() == 1;
}

// Overwrites the combos with the stored values, so a choice not yet saved is lost. The combos are
// open to the user only with a row present and the edit running.
void TFrameVymahPohled::ZobrazVice()
{
    const bool otevreny = FQueVymPohl->Active() && !FQueVymPohl->IsEmpty();
    for (TStrana strana : {Veritel, Dluznik}) {
        FStrany[strana].Vice->setCurrentIndex(UlozenoVice(strana) ? 1 : 0);
        FStrany[strana].Vice->setEnabled(otevreny && FEdituje);
    }
}

void TFrameVymahPohled::Edituj()
{
    if (FEdituje || !FQueVymPohl->Active() || FQueVymPohl->IsEmpty())
        return;
    FEdituje = true;
    ZobrazVice();
}

void TFrameVymahPohled::Zrus()
{
    if (!FEdituje)
        return;
    FEdituje = false;
    // The row again: after a save it holds what was stored.
    try {
        // The parameter still holds the id from SetAktObj, so reopening gives the same case file.
        FQueVymPohl->Close();
        FQueVymPohl->Open();
    } catch (std::exception& e) {
        ZpracujVyjimku(e, nullptr, QStringLiteral("Zrus"));
    }
    // Needed when the reopening fails: the open hook may then not have run.
    ZobrazVice();
}

// Compares the choice with the row instead of remembering clicks. With no/no stored, choosing
// yes/no is a change, and going back to no/no is none again.
bool TFrameVymahPohled::MaZmeny() const
{
    return FEdituje && (ZvolenoVice(Veritel) != UlozenoVice(Veritel) || ZvolenoVice(Dluznik) != UlozenoVice(Dluznik));
}

void TFrameVymahPohled::Uloz()
{
    if (MaZmeny())
        TKVymahPohled::UlozVice(TDbZakl::Current().WDbLumravia(), FSpis->Id(), ZvolenoVice(Veritel),
                                ZvolenoVice(Dluznik));
}

void TFrameVymahPohled::ZobrazSeznam(TStrana strana)
{
    TPolovina& p = FStrany[strana];
    if (p.Zalozky->currentWidget() != p.StrankaSeznamu || FSpis->Id().isEmpty())
        return;
    // Nothing is read when the list already belongs to this case file and is not marked, so
    // switching tabs back and forth costs no query.
    if (p.NactenoPro == FSpis->Id() && !p.Obnovit)
        return;
    try {
        if (!p.Seznam) {
            p.Seznam = new TFmManyViewObjct(p.StrankaSeznamu);
            p.Seznam->setObjectName(strana == Veritel ? QStringLiteral("FmSeznamVeritelu")
                                                      : QStringLiteral("FmSeznamDluzniku"));
            p.StrankaSeznamu->layout()->addWidget(p.Seznam);
            p.Seznam->SetKodTridyAktual(QStringLiteral("OBSU"));
            p.Seznam->SetTypVazby(strana == Veritel ? TKVymahPohled::TypVeritel : TKVymahPohled::TypDluznik);
            p.Seznam->GetQueSeznamDO()->SetStranaSeskup(QStringLiteral("B"));
        }
        // Set before the list is loaded below, so that the load already follows the chosen radio
        // button.
        p.Seznam->GetQueSeznamDO()->SetMasterNalehavost(TKVymahPohled::Nalehavost(p.VcetneDrivejsich->isChecked()));
        if (p.Seznam->MasterObjekt()->Id() != FSpis->Id())
            p.Seznam->SetMasterObjekt(FSpis.get());
        else
            p.Seznam->RefreshSeznam();
        // Noted only after the load went through; after an exception the old state stays and the
        // next showing tries again.
        p.NactenoPro = FSpis->Id();
        p.Obnovit = false;
        ++p.Nacteni;
    } catch (std::exception& e) {
        ZpracujVyjimku(e, nullptr, QStringLiteral("ZobrazSeznam"));
    }
}
