/*
 * Shows the folder tree below a contact's root folder beside a list of the objects in the chosen
 * folder. SetKontakt and NastavKoren both end in Obnov, which reads the root from the database,
 * points the tree at it and lets ZobrazObsah give the list its master folder. FIdKorene is the
 * state they share: while it is empty the tree is inactive and the list has no master. The list is
 * made when the first folder is shown and takes the FIni held at that moment, so NactiIni has to
 * run before that for the list to get the settings.
 */
#include "app/contacts/FramKontaktSpisy.h"

#include "app/contacts/model/KDotazyZalozekKontaktu.h"
#include "app/shell/start/DmDbZakl.h"
#include "app/viewers/lists/FmeManyViewObjct.h"
#include "nonvisual/framework/KSQLArgs.h"
#include "nonvisual/framework/TKSQLConnection.h"
#include "nonvisual/framework/ZpracujVyjimku.h"
#include "nonvisual/model/TKDatObjekt.h"
#include "nonvisual/model/TKIniFile.h"
#include "nonvisual/queries/KSlozkyStromu.h"
#include "visual/dialogs/TFolderChoiceDialog.h"
#include "visual/trees/TKDBTreeViewTrida.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSplitter>
#include <QVBoxLayout>

namespace {

const QString SekceSpisu = QStringLiteral("TFrameKontaktSpisy");
const QString KlicSirkyStromu = QStringLiteral("PnlSpisyStrom.Width");
// Serves both as the width at construction and as the fallback when the settings hold no stored
// width.
constexpr int SirkaStromu = 220;
const QString KodSpisu = QStringLiteral("OBSLPS");
// The folder kinds the root may be: a case file and its folder.
constexpr std::size_t DruhySpisu[] = {2, 20};

TKSQLConnection& Spojeni() { return TDbZakl::Current().WDbLumravia(); }

} // namespace

TFrameKontaktSpisy::TFrameKontaktSpisy(QWidget* owner)
    : QWidget(owner), FKontakt(std::make_unique<TKDatObjekt>())
{
    setObjectName(QStringLiteral("FrameKontaktSpisy"));
    auto* rozvrh = new QVBoxLayout(this);
    auto* koren = new QHBoxLayout;
    koren->addWidget(new QLabel(QStringLiteral("Kořenová složka podstromu spisů"), this));
    FEdKoren = new QLineEdit(this);
    FEdKoren->setObjectName(QStringLiteral("EdKoren"));
    FEdKoren->setReadOnly(true);
    koren->addWidget(FEdKoren, 1);
    FBtnKoren = new QPushButton(QStringLiteral("···"), this);
    FBtnKoren->setObjectName(QStringLiteral("BtnKoren"));
    FBtnKoren->setToolTip(QStringLiteral("Zvolit kořenovou složku spisů kontaktu"));
    connect(FBtnKoren, &QPushButton::clicked, this, &TFrameKontaktSpisy::VyberKoren);
    koren->addWidget(FBtnKoren);
    rozvrh->addLayout(koren);

    FDeleni = new QSplitter(Qt::Horizontal, this);
    FPnlSpisyStrom = new QWidget(FDeleni);
    FPnlSpisyStrom->setObjectName(QStringLiteral("PnlSpisyStrom"));
    auto* strom = new QVBoxLayout(FPnlSpisyStrom);
    strom->setContentsMargins(0, 0, 0, 0);
    FStrom = new TKDBTreeViewTrida(FPnlSpisyStrom);
    FStrom->setObjectName(QStringLiteral("KDBTreeSpisy"));
    // The tree is set up inactive; it gets the contact's root and is switched on in Obnov.
    FStrom->SetActive(false);
    FStrom->SetDataBase(&Spojeni());
    FStrom->SetKodTridy(KodSpisu);
    FStrom->SetKorenID(QStringLiteral("0"));
    strom->addWidget(FStrom);
    connect(FStrom, &QTreeWidget::currentItemChanged, this, &TFrameKontaktSpisy::ZobrazObsah);
    FPnlObsah = new QWidget(FDeleni);
    FPnlObsah->setObjectName(QStringLiteral("PnlSpisyObsah"));
    // The panel gets its layout now but stays empty until ZobrazObsah makes the list.
    new QVBoxLayout(FPnlObsah);
    FPnlObsah->layout()->setContentsMargins(0, 0, 0, 0);
    FDeleni->setStretchFactor(1, 1);
    // QSplitter treats these sizes as weights when its real width differs from their sum.
    FDeleni->setSizes({SirkaStromu, 500});
    rozvrh->addWidget(FDeleni, 1);
}

TFrameKontaktSpisy::~TFrameKontaktSpisy()
{
    // This body runs before the base class deletes the child widgets, so the list can still be
    // told to let go of its master.
    if (FObsah)
        FObsah->SetMasterObjekt(nullptr);
}

void TFrameKontaktSpisy::SetKontakt(const TKDatObjekt* kontakt)
{
    // Starting from a fresh object means that null or a contact without an id leaves an empty one,
    // and the other methods need to test only Id().
    FKontakt = std::make_unique<TKDatObjekt>();
    if (kontakt && !kontakt->Id().isEmpty())
        FKontakt->Assign(kontakt);
    Obnov();
}

void TFrameKontaktSpisy::NactiKoren()
{
    // Without a contact the query is skipped and the root is simply empty.
    FIdKorene = FKontakt->Id().isEmpty()
        ? QString()
        : Spojeni().DejSQLStr(
              KDotazyZalozekKontaktu::SqlKorenSpisu(),
              QString(), {SQLArgId(QStringLiteral("Id"), FKontakt->Id())});
}

// The root's path: the names of the folders above it and its own.
QString TFrameKontaktSpisy::PopisKorene() const
{
    if (FIdKorene.isEmpty())
        return QString();
    return Spojeni().DejSQLStr(
        KDotazyZalozekKontaktu::SqlCestyKorene(),
        QString(), {SQLArgId(QStringLiteral("Id"), FIdKorene)});
}

void TFrameKontaktSpisy::Obnov()
{
    try {
        NactiKoren();
        FBtnKoren->setEnabled(!FKontakt->Id().isEmpty());
        FEdKoren->setText(PopisKorene());
        if (FIdKorene.isEmpty()) {
            // FIdKorene is already empty here, so a selection change fired while the tree closes
            // returns at once in ZobrazObsah.
            FStrom->SetActive(false);
            FIdZobrazene.clear();
            if (FObsah)
                FObsah->SetMasterPokudJiny(nullptr);
            return;
        }
        // Only another root rebuilds the tree.
        if (FStrom->KorenID() != FIdKorene || !FStrom->Active()) {
            // The root id is exchanged while the tree is inactive. With the same root and an
            // active tree this block is skipped, so the user's selection survives a refresh.
            FStrom->SetActive(false);
            FStrom->SetKorenID(FIdKorene);
            FStrom->SetActive(true);
        }
        if (!FStrom->Selected() && FStrom->TopCount() > 0)
            FStrom->SetSelected(FStrom->TopItem(0));
        // Called directly because currentItemChanged does not fire when the selection stayed the
        // same, for instance after a refresh with an unchanged root.
        ZobrazObsah();
    } catch (std::exception& e) {
        ZpracujVyjimku(e, nullptr, QStringLiteral("Obnov"));
    }
}

void TFrameKontaktSpisy::ZobrazObsah()
{
    if (FIdKorene.isEmpty())
        return;
    try {
        // The selected folder wins; without one the root itself is used. If the root cannot be
        // resolved either, the list keeps what it shows.
        TKDatObjekt* vybrana = FStrom->Active() && FStrom->Selected() ? FStrom->DejAktObjekt() : nullptr;
        TKDatObjekt slozka;
        if (vybrana && !vybrana->Id().isEmpty())
            slozka.Assign(vybrana);
        else if (!slozka.Stabilizuj(FIdKorene, QString(), false))
            return;
        // Made once, on first need; later calls only change its master.
        if (!FObsah)
            FObsah = TFmManyViewObjct::NaZalozce(
                FPnlObsah, QStringLiteral("FmManyViewSpisy"),
                [](TFmManyViewObjct& seznam) { seznam.SetKodTridyAktual(QStringLiteral("OB")); }, FIni);
        FIdZobrazene = slozka.Id();
        FObsah->SetMasterPokudJiny(&slozka);
    } catch (std::exception& e) {
        ZpracujVyjimku(e, nullptr, QStringLiteral("KDBTreeSpisyChange"));
    }
}

bool TFrameKontaktSpisy::VyberKoren()
{
    if (FKontakt->Id().isEmpty())
        return false;
    TFolderChoiceDialog volba;
    TKFolderTypes druhy;
    for (std::size_t druh : DruhySpisu)
        druhy.set(druh);
    volba.SetDruhySlozek(druhy);
    volba.SetDataBase(&Spojeni());
    // The dialog opens at the current root, or without a path when none is set.
    const QString cesta = FIdKorene.isEmpty() ? QString() : DejCestuVeStromu(Spojeni(), FIdKorene);
    if (!volba.Execute(cesta) || volba.IdSlozky().isEmpty())
        return false;
    NastavKoren(volba.IdSlozky());
    // NastavKoren reports a database error itself and returns nothing, so success is judged by the
    // root that Obnov has read back. If 40 is stored and writing 50 fails, FIdKorene is 40 again
    // and the result is false.
    return FIdKorene == volba.IdSlozky();
}

void TFrameKontaktSpisy::NastavKoren(const QString& idKorene)
{
    try {
        Spojeni().ProvedSQL(KDotazyZalozekKontaktu::SqlZapisKorene(),
                            {SQLArgIdNebNull(QStringLiteral("Koren"), idKorene), SQLArgId(QStringLiteral("Id"), FKontakt->Id())});
    } catch (std::exception& e) {
        ZpracujVyjimku(e, nullptr, QStringLiteral("EdKorenExit"));
    }
    // Runs after a failed write too, so the frame shows what the database holds and not what was
    // asked for.
    Obnov();
}

void TFrameKontaktSpisy::NactiIni(TKIniFile* ini)
{
    // Stored before the null test, so passing null also drops the earlier pointer.
    FIni = ini;
    if (!ini)
        return;
    // The splitter has no sizes before it is shown: the default width then.
    const int sirka = ini->ReadInteger(SekceSpisu, KlicSirkyStromu, SirkaStromu);
    FDeleni->setSizes({sirka, 500});
}

void TFrameKontaktSpisy::UlozIni(TKIniFile* ini) const
{
    if (!ini)
        return;
    // A collapsed panel has width 0, and an empty size list gives 0 as well; neither overwrites
    // the width stored before.
    if (const int sirka = FDeleni->sizes().value(0); sirka > 0)
        ini->WriteInteger(SekceSpisu, KlicSirkyStromu, sirka);
    if (FObsah)
        FObsah->UlozIni(ini);
}
