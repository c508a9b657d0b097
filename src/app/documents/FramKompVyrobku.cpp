#include "app/documents/FramKompVyrobku.h"

#include "nonvisual/framework/KSQLArgs.h"
#include "nonvisual/framework/TKSQLConnection.h"
#include "nonvisual/framework/ZpracujVyjimku.h"
#include "nonvisual/model/TKDatObjekt.h"
#include "visual/forms/IMainWindow.h"
#include "visual/trees/TKDBTreeView.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

TFrameKompVyrobku::TFrameKompVyrobku(QWidget* parent) : TRowSideFrame(parent)
{
    auto* hlavni = new QVBoxLayout(this);
    auto* zahlavi = new QHBoxLayout;
    zahlavi->addStretch();
    PridejTlacitka(zahlavi);
    hlavni->addLayout(zahlavi);
    FStrom = new TKDBTreeView(this);
    FStrom->SetReadOnly(true);
    FStrom->SetTypStromu(TKTreeNumStr::Ciselny);
    FStrom->SetDataBase(DejKSQLConnection());
    FStrom->SetTableName(QStringLiteral("Q_DOKOV_TREE"));
    TNastaveni nastaveni;
    nastaveni.NazevOtec = QStringLiteral("ID_MASTER_DOKOV");
    nastaveni.NazevSyn = QStringLiteral("ID_DOKOV");
    nastaveni.NazevNadpis = QStringLiteral("NAZEV");
    nastaveni.NazevTyp = QStringLiteral("TYP");
    nastaveni.NazevID = QStringLiteral("ID_DOKOV");
    nastaveni.NazevJeSlozka = QStringLiteral("JESLOZKA");
    nastaveni.NazevPoradi = QStringLiteral("PORADI_DOKOV");
    FStrom->SetNastaveni(nastaveni);
    connect(FStrom, &QTreeWidget::itemDoubleClicked, this,
            [this](QTreeWidgetItem* polozka) { OtevriProdukt(dynamic_cast<TKTreeNode*>(polozka)); });
    hlavni->addWidget(FStrom, 1);
}

TFrameKompVyrobku::~TFrameKompVyrobku()
{
    FStrom->SetActive(false);
}

void TFrameKompVyrobku::NactiRadek()
{
    FStrom->SetKorenID(IdDokov());
    if (!FStrom->Active())
        FStrom->SetActive(true);
}

void TFrameKompVyrobku::OtevriProdukt(const TKTreeNode* uzel)
{
    if (!uzel || uzel->IdObjektu().isEmpty())
        return;
    try {
        const qint64 produkt = DejKSQLConnection()->DejSQLInt64(
            QStringLiteral("SET :RESULT = (SELECT ID_PRODU_DOKOV FROM TDOKOV WHERE ID_DOKOV = :<IdDokov)"), 0,
            {SQLArgId(QStringLiteral("IdDokov"), uzel->IdObjektu())});
        if (produkt <= 0)
            return;
        TKDatObjekt objekt;
        if (objekt.Stabilizuj(QString::number(produkt), QString(), false))
            DejHlavniOkno().ProhlObjct(objekt, this);
    } catch (std::exception& e) {
        ZpracujVyjimku(e, nullptr, QStringLiteral("KDBTreeKomponentyDblClick"));
    }
}
