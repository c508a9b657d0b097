/*
 * Joins the rights-string frame with a list of further subjects from TOBPRV for the same object.
 * The two halves save differently: the strings wait for the inner frame's action, while Pridej and
 * Odeber write to the database at once and then rebuild the list through NactiSeznam. The list
 * widget itself is the store of the subjects, with the name as the item's text and the id under
 * Qt::UserRole, where Subjekty finds it.
 */
#include "app/viewers/properties/FramPravaObjNastaveni.h"

#include "app/shell/frame/DmGlobAkce.h"
#include "app/shell/start/DmDbZakl.h"
#include "app/shell/start/SluzbyZakl.h"
#include "app/viewers/properties/FramObjPrava.h"
#include "app/viewers/properties/KTlacitkaSeznamu.h"
#include "nonvisual/framework/ExceptLumravia.h"
#include "nonvisual/framework/KCteni.h"
#include "nonvisual/framework/KSQLArgs.h"
#include "nonvisual/framework/TKSQLConnection.h"
#include "nonvisual/framework/ZpracujVyjimku.h"
#include "nonvisual/model/TKDatObjekt.h"
#include "platform/data/TField.h"

#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

TFramePravaObjNastaveni::TFramePravaObjNastaveni(QWidget* parent)
    : QWidget(parent), FObjekt(std::make_unique<TKDatObjekt>())
{
    setObjectName(QStringLiteral("FramePravaObjNastaveni"));
    auto* rozvrh = new QVBoxLayout(this);
    FPrava = new TFrameObjPrava(this);
    rozvrh->addWidget(FPrava);
    rozvrh->addWidget(new QLabel(QStringLiteral("Další práva uživatelů a skupin:"), this));
    FSeznam = new QListWidget(this);
    FSeznam->setObjectName(QStringLiteral("LbDalsiPrava"));
    rozvrh->addWidget(FSeznam, 1);
    const TTlacitkaSeznamu tlacitka =
        PridejTlacitkaSeznamu(rozvrh, FSeznam, [this] { PridejVybrany(); }, [this](const QString& id) { Odeber(id); });
    FBtnPridat = tlacitka.Pridat;
    FBtnOdebrat = tlacitka.Odebrat;
}

TFramePravaObjNastaveni::~TFramePravaObjNastaveni() = default;

void TFramePravaObjNastaveni::SetAktObj(const TKDatObjekt* objekt)
{
    FObjekt->Assign(objekt);
    // Must come before the two buttons are set: SmiMenit answers for the object that the inner
    // frame loaded last.
    FPrava->SetAktObj(objekt);
    FBtnPridat->setEnabled(FPrava->SmiMenit());
    FBtnOdebrat->setEnabled(FPrava->SmiMenit());
    NactiSeznam();
}

void TFramePravaObjNastaveni::NactiSeznam()
{
    QStringList radky;
    {
        // The ids are collected first and the reader ends with the block, because DejNazevObjektu
        // below uses the same session for each id. DISTINCT gives a subject with several rows a
        // single item.
        TKCteni cteni(&Session(),
                      QStringLiteral("SELECT DISTINCT ID_SUBJC_OBPRV FROM TOBPRV WHERE ID_OBJCT_OBPRV = :<Id"),
                      {SQLArgId(QStringLiteral("Id"), FObjekt->GetIdObjektu())});
        for (; !cteni.Data().Eof(); cteni.Data().Next())
            radky << cteni.Data().Fields()[0]->AsString();
    }
    FSeznam->clear();
    for (const QString& id : radky) {
        auto* polozka = new QListWidgetItem(Session().DejNazevObjektu(id), FSeznam);
        polozka->setData(Qt::UserRole, id);
    }
    // Sorts by the displayed name; the id moves along inside its item.
    FSeznam->sortItems();
}

QStringList TFramePravaObjNastaveni::Subjekty() const
{
    QStringList subjekty;
    for (int i = 0; i < FSeznam->count(); ++i)
        subjekty << FSeznam->item(i)->data(Qt::UserRole).toString();
    return subjekty;
}

void TFramePravaObjNastaveni::Pridej(const QString& idSubjektu)
{
    // The duplicate test looks at the list as last loaded, so a subject already shown causes no
    // INSERT and no reload.
    if (idSubjektu.isEmpty() || Subjekty().contains(idSubjektu))
        return;
    try {
        Session().ProvedSQL(QStringLiteral("INSERT INTO TOBPRV (ID_OBJCT_OBPRV, ID_SUBJC_OBPRV) VALUES (:<Id, :<Subjekt)"),
                            {SQLArgId(QStringLiteral("Id"), FObjekt->GetIdObjektu()),
                             SQLArgId(QStringLiteral("Subjekt"), idSubjektu)});
    } catch (std::exception& e) {
        ZpracujVyjimku(e, nullptr, QStringLiteral("PridejPravo"));
    }
    // After a handled failure the reload shows which subjects the database really holds.
    NactiSeznam();
}

void TFramePravaObjNastaveni::Odeber(const QString& idSubjektu)
{
    // A refused delete reports zero rows instead of an error, so it is turned into an exception
    // here and takes the same path to ZpracujVyjimku as a database error.
    try {
        // The row rules leave a right the user may not remove in place,
        // without an error.
        if (Session().ProvedSQL(QStringLiteral("DELETE FROM TOBPRV WHERE ID_OBJCT_OBPRV = :<Id AND ID_SUBJC_OBPRV = :<Subjekt"),
                                {SQLArgId(QStringLiteral("Id"), FObjekt->GetIdObjektu()),
                                 SQLArgId(QStringLiteral("Subjekt"), idSubjektu)})
            == 0)
            throw ExceptLumravia(QStringLiteral("Právo nelze odebrat: práva k objektu mění jen jeho vlastník nebo TOP "
                                                "administrátor."));
    } catch (std::exception& e) {
        ZpracujVyjimku(e, nullptr, QStringLiteral("OdeberPravo"));
    }
    NactiSeznam();
}

void TFramePravaObjNastaveni::PridejVybrany()
{
    // Filled by the selection dialog; if that returns false, nothing is added.
    TKDatObjekt subjekt;
    if (TGlobAkce::Current().VyberObjekt(QStringLiteral("OBSU"), this, subjekt, QStringLiteral("Uživatel nebo skupina"),
                                         0, nullptr))
        Pridej(subjekt.GetIdObjektu());
}
