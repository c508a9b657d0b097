/*
 * Edits the set of subjects that may use one template and keeps the changes in memory until they
 * are saved. FUlozene mirrors the TSABPR rows and FSubjekty is the wanted state, so the pending
 * changes are simply the difference of the two sets. SetObjekt must come before Nacti, which loads
 * both sets. Uloz then brings FUlozene step by step to FSubjekty, and MuzeZavrit settles what is
 * still pending.
 */
#include "app/viewers/properties/FramPravaSablony.h"

#include "app/shell/frame/DmGlobAkce.h"
#include "app/shell/start/DmDbZakl.h"
#include "app/shell/start/SluzbyZakl.h"
#include "app/viewers/properties/KTlacitkaSeznamu.h"
#include "nonvisual/framework/ExceptLumravia.h"
#include "nonvisual/framework/KCteni.h"
#include "nonvisual/framework/KSQLArgs.h"
#include "nonvisual/framework/TKSQLConnection.h"
#include "nonvisual/framework/ZpracujVyjimku.h"
#include "nonvisual/model/TKDatObjekt.h"
#include "platform/UserInteraction.h"
#include "platform/data/TField.h"

#include <QAction>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

TFramePravaSablony::TFramePravaSablony(QWidget* parent) : QWidget(parent), FObjekt(std::make_unique<TKDatObjekt>())
{
    setObjectName(QStringLiteral("FramePravaSablony"));
    auto* rozvrh = new QVBoxLayout(this);
    rozvrh->addWidget(new QLabel(QStringLiteral("Šablonu smějí použít tito uživatelé a skupiny (bez nich kdokoli):"), this));
    FSeznam = new QListWidget(this);
    FSeznam->setObjectName(QStringLiteral("LbSubjekty"));
    rozvrh->addWidget(FSeznam, 1);
    FPoznamka = new QLabel(QStringLiteral("Práva k šabloně smí měnit jen ten, kdo smí šablonu měnit."), this);
    FPoznamka->setObjectName(QStringLiteral("LbJenCteni"));
    rozvrh->addWidget(FPoznamka);
    const TTlacitkaSeznamu tlacitka =
        PridejTlacitkaSeznamu(rozvrh, FSeznam, [this] { PridejVybrany(); }, [this](const QString& id) { Odeber(id); });
    FBtnPridat = tlacitka.Pridat;
    FBtnOdebrat = tlacitka.Odebrat;
    FActUlozit = new QAction(QStringLiteral("Uložit práva k šabloně"), this);
    FActUlozit->setObjectName(QStringLiteral("ActUlozitPravaSablony"));
    FActUlozit->setEnabled(false);
    connect(FActUlozit, &QAction::triggered, this, [this] { Uloz(); });
}

TFramePravaSablony::~TFramePravaSablony() = default;

void TFramePravaSablony::SetObjekt(const TKDatObjekt* objekt)
{
    FObjekt->Assign(objekt);
}

void TFramePravaSablony::Nacti()
{
    FUlozene.clear();
    {
        TKCteni cteni(&Session(), QStringLiteral("SELECT ID_SUBJC_SABPR FROM TSABPR WHERE ID_SABLO_SABPR = :<Id"),
                      {SQLArgId(QStringLiteral("Id"), FObjekt->GetIdObjektu())});
        for (; !cteni.Data().Eof(); cteni.Data().Next())
            FUlozene.insert(cteni.Data().Fields()[0]->AsString());
    }
    // Equal sets mean that nothing is pending, so ZobrazSeznam will disable the save action.
    FSubjekty = FUlozene;
    FSmiMenit = Session().PravoObjctUziv(FObjekt->GetIdObjektu(), TKSQLConnection::PristupZapis, QString());
    FBtnPridat->setEnabled(FSmiMenit);
    FBtnOdebrat->setEnabled(FSmiMenit);
    FPoznamka->setVisible(!FSmiMenit);
    ZobrazSeznam();
}

void TFramePravaSablony::ZobrazSeznam()
{
    FSeznam->clear();
    for (const QString& id : FSubjekty) {
        auto* polozka = new QListWidgetItem(Session().DejNazevObjektu(id), FSeznam);
        polozka->setData(Qt::UserRole, id);
    }
    FSeznam->sortItems();
    // The action follows the comparison, not the clicks: with 5 and 7 stored, adding 9 enables it
    // and removing 9 again disables it.
    FActUlozit->setEnabled(FSubjekty != FUlozene);
}

void TFramePravaSablony::Pridej(const QString& idSubjektu)
{
    if (idSubjektu.isEmpty())
        return;
    // A set ignores a repeated id, so adding a listed subject changes nothing. No statement is
    // sent before Uloz.
    FSubjekty.insert(idSubjektu);
    ZobrazSeznam();
}

void TFramePravaSablony::Odeber(const QString& idSubjektu)
{
    FSubjekty.remove(idSubjektu);
    ZobrazSeznam();
}

void TFramePravaSablony::PridejVybrany()
{
    TKDatObjekt subjekt;
    if (TGlobAkce::Current().VyberObjekt(QStringLiteral("OBSU"), this, subjekt, QStringLiteral("Uživatel nebo skupina"),
                                         0, nullptr))
        Pridej(subjekt.GetIdObjektu());
}

bool TFramePravaSablony::Uloz()
{
    const TKSQLArg sablona = SQLArgId(QStringLiteral("Sablona"), FObjekt->GetIdObjektu());
    try {
        // The difference is a separate temporary set, so FUlozene may shrink inside the loop. With
        // 5 and 7 stored and 7 and 9 wanted, this loop deletes 5 and the next one inserts 9; 7 is
        // not touched.
        for (const QString& id : FUlozene - FSubjekty) {
            // The server's row rules leave a row the user may not remove in
            // place, without an error.
            if (Session().ProvedSQL(QStringLiteral("DELETE FROM TSABPR WHERE ID_SABLO_SABPR = :<Sablona AND "
                                                   "ID_SUBJC_SABPR = :<Subjekt"),
                                    {sablona, SQLArgId(QStringLiteral("Subjekt"), id)})
                == 0)
                throw ExceptLumravia(QStringLiteral("Práva k šabloně nelze změnit: šablonu nesmíte měnit."));
            // Each row is noted as soon as its statement succeeded. If a later one fails, the next
            // Uloz repeats only the rest.
            FUlozene.remove(id);
        }
        for (const QString& id : FSubjekty - FUlozene) {
            Session().ProvedSQL(QStringLiteral("INSERT INTO TSABPR (ID_SABLO_SABPR, ID_SUBJC_SABPR) VALUES (:<Sablona, "
                                               ":<Subjekt)"),
                                {sablona, SQLArgId(QStringLiteral("Subjekt"), id)});
            FUlozene.insert(id);
        }
    } catch (std::exception& e) {
        ZpracujVyjimku(e, nullptr, QStringLiteral("ActUlozitPravaSablonyExecute"));
    }
    // Computed after success and after a handled failure alike; the result is true only if both
    // sets agree now.
    FActUlozit->setEnabled(FSubjekty != FUlozene);
    return !FActUlozit->isEnabled();
}

bool TFramePravaSablony::MuzeZavrit()
{
    // The action's state stands for pending changes, so without them no question is asked.
    if (!FActUlozit->isEnabled())
        return true;
    switch (TDbZakl::Current().DotazAnoNeStorno(
        QStringLiteral("Byla změněna práva uživatelů k šabloně. Chcete změny uložit?"), FObjekt->GetIdObjektu(),
        FObjekt->Nazev())) {
    case mrYes:
        // A failed save returns false and thereby keeps the dialog on this template with the
        // changes still pending.
        return Uloz();
    case mrNo:
        // Going back to the stored set also disables the action, so a later call does not ask
        // about the same changes again.
        FSubjekty = FUlozene;
        ZobrazSeznam();
        return true;
    // Any other answer keeps the changes and refuses the close.
    default:
        return false;
    }
}
