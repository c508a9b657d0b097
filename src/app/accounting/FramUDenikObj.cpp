#include "app/accounting/FramUDenikObj.h"

#include "app/accounting/model/KUcetniDenik.h"
#include "nonvisual/datasets/TKWQuery.h"
#include "nonvisual/framework/KSQLArgs.h"
#include "nonvisual/framework/TKBaseUser.h"
#include "nonvisual/framework/TKSQLConnection.h"
#include "nonvisual/model/KObjektovyModel.h"
#include "nonvisual/model/TKDatObjekt.h"
#include "nonvisual/model/TKGlobInfo.h"
#include "nonvisual/model/TKIniFile.h"
#include "nonvisual/model/TKSeznamObdobi.h"
#include "nonvisual/model/TKUserLumra.h"
#include "platform/DateUtils.h"
#include "platform/UserInteraction.h"
#include "platform/data/TDataSource.h"
#include "platform/data/TField.h"
#include "platform/data/TParams.h"
#include "visual/controls/KComboObdobi.h"
#include "visual/grid/TKDBGrid.h"
#include "visual/grid/KViditelneSloupce.h"

#include <QButtonGroup>
#include <QGridLayout>
#include <QLabel>
#include <QRadioButton>
#include <QVBoxLayout>

namespace {

// The session's global settings, without the main data module (the
// gallery has none).
TKGlobInfo* GlobUDenikObj()
{
    return dynamic_cast<TKGlobInfo*>(DejGlobInfo());
}



const QString SekceUDenikObj = QStringLiteral("TFrameUDenikObj");

TKSQLConnection& SessionUDenikObj()
{
    return *DejKSQLConnection();
}

// The logged-in accounting period.
int UcetniObdobiPrihlaseni()
{
    const TKGlobInfo& g = *GlobUDenikObj();
    return g.UcetniObdobi ? g.UcetniObdobi->Idi : 0;
}

} // namespace

TFrameUDenikObj::TFrameUDenikObj(QWidget* parent)
    : QFrame(parent), FObjekt(std::make_unique<TKDatObjekt>()), FMaster(std::make_unique<TKWQuery>()),
      FDsMaster(std::make_unique<TDataSource>()), FDetail(std::make_unique<TKWQuery>()),
      FDsDetail(std::make_unique<TDataSource>())
{
    setObjectName(QStringLiteral("FrameUDenikObj"));
    const KUcetniDenik::TRozsah vse = KUcetniDenik::VsechnaObdobi(SessionUDenikObj());
    FOd = vse.Od;
    FDo = vse.Do;
    FMaster->SetName(QStringLiteral("QueMaster"));
    FMaster->SetConnection(DejKSQLConnection());
    FMaster->SetReadOnly(true);
    FMaster->SetCommandText(KUcetniDenik::SqlUctuObjektu());
    FMaster->SetOrder(QStringLiteral("UCET"));
    FMaster->SetOrdered(true);
    FMaster->AfterOpen = [](TDataSet* d) {
        ZobrazJenSloupce(*d, {{"UCET", "Účet"}, {"NAZEV_UROZA", "Název účtu"}, {"CASTKA_MD", "Částka MD"},
                              {"CASTKA_DAL", "Částka DAL"}});
    };
    FMaster->AfterScroll = [this](TDataSet*) { PoPosunuMastera(); };
    FMaster->AfterClose = [this](TDataSet*) { FDetail->Close(); };
    FDsMaster->SetDataSet(FMaster.get());
    FDetail->SetName(QStringLiteral("QueDetail"));
    FDetail->SetConnection(DejKSQLConnection());
    FDetail->SetReadOnly(true);
    FDetail->SetCommandText(KUcetniDenik::SqlZaznamuObjektu());
    FDetail->AfterOpen = [](TDataSet* d) {
        ZobrazJenSloupce(*d, {{"CISLO_OBJCT_UDENI", "Doklad"}, {"TEXT_UDENI", "Text"}, {"CASTKA_MD", "Částka MD"},
                              {"CASTKA_DAL", "Částka DAL"}, {"UCET_MD_UDENI", "MD"}, {"UCET_DAL_UDENI", "Dal"}});
    };
    FDsDetail->SetDataSet(FDetail.get());

    auto* rozvrh = new QVBoxLayout(this);
    auto* volba = new QGridLayout;
    const char* const texty[] = {"Bez omezení", "Letos (v tomto účetním období)", "Tento měsíc (dílčí účetní období)",
                                 "Od"};
    auto* skupina = new QButtonGroup(this);
    for (int i = 0; i < 4; ++i) {
        FRb[i] = new QRadioButton(QString::fromUtf8(texty[i]), this);
        FRb[i]->setObjectName(QStringLiteral("RBFiltr%1").arg(i + 1));
        skupina->addButton(FRb[i], i + 1);
        volba->addWidget(FRb[i], i / 2, i % 2);
    }
    FRb[0]->setChecked(true);
    FComboOd = new TKComboDilciObdobi(this);
    FComboOd->setObjectName(QStringLiteral("KComboDucobOd"));
    FComboDo = new TKComboDilciObdobi(this);
    FComboDo->setObjectName(QStringLiteral("KComboDucobDo"));
    // The previous period's months too: in January last year's are the ones looked at.
    for (TKComboDilciObdobi* c : {FComboOd, FComboDo}) {
        c->SetRozsahObdobi(r_DveObdobi);
        c->setEnabled(false);
    }
    FComboOd->SetDfltObdobi(cdo_Prvni);
    FComboDo->SetDfltObdobi(cdo_Posledni);
    FComboOd->SetDruheCombo(FComboDo);
    FComboDo->SetDruheCombo(FComboOd);
    FComboOd->Loaded();
    FComboDo->Loaded();
    volba->addWidget(FComboOd, 1, 2);
    volba->addWidget(FComboDo, 1, 3);
    rozvrh->addLayout(volba);
    connect(skupina, &QButtonGroup::idClicked, this, [this](int id) { ZvolRozsah(id); });
    for (TKComboDilciObdobi* c : {FComboOd, FComboDo})
        connect(c, qOverload<int>(&QComboBox::currentIndexChanged), this, [this] {
            if (FRb[3]->isChecked())
                RozsahZCombo();
        });

    FGridMaster = new TKDBGrid(this);
    FGridMaster->setObjectName(QStringLiteral("DBGridMaster"));
    FGridMaster->SetDataSource(FDsMaster.get());
    rozvrh->addWidget(FGridMaster, 1);
    FLblDetail = new QLabel(KUcetniDenik::ZpravaUctuDetailu(QString()), this);
    FLblDetail->setObjectName(QStringLiteral("LblDetail"));
    rozvrh->addWidget(FLblDetail);
    FGridDetail = new TKDBGrid(this);
    FGridDetail->setObjectName(QStringLiteral("DBGridDetail"));
    FGridDetail->SetDataSource(FDsDetail.get());
    rozvrh->addWidget(FGridDetail, 1);
}

TFrameUDenikObj::~TFrameUDenikObj()
{
    FMaster->AfterScroll = nullptr;
    FMaster->AfterClose = nullptr;
    FGridMaster->SetDataSource(nullptr);
    FGridDetail->SetDataSource(nullptr);
    FDsMaster->SetDataSet(nullptr);
    FDsDetail->SetDataSet(nullptr);
    FDetail->Close();
    FMaster->Close();
}

void TFrameUDenikObj::SetObjekt(const TKDatObjekt* objekt)
{
    if (objekt)
        FObjekt->Assign(objekt);
    else
        FObjekt->Vymaz();
    NactiUcty();
}

void TFrameUDenikObj::NactiUcty()
{
    FMaster->Close();
    const QString id = FObjekt->GetIdObjektu();
    if (!JePlatneId(id)) {
        FLblDetail->setText(KUcetniDenik::ZpravaUctuDetailu(QString()));
        return;
    }
    FMaster->ParamByName(QStringLiteral("IdObj"))->SetAsLargeInt(IdNaCislo(id));
    FMaster->ParamByName(QStringLiteral("IdiDucobOd"))->SetAsInteger(FOd);
    FMaster->ParamByName(QStringLiteral("IdiDucobDo"))->SetAsInteger(FDo);
    FMaster->ParamByName(QStringLiteral("IdUcObd"))->SetAsInteger(UcetniObdobiPrihlaseni());
    FMaster->Open();
    PoPosunuMastera();
}

void TFrameUDenikObj::PoPosunuMastera()
{
    FDetail->Close();
    if (!FMaster->Active() || FMaster->IsEmpty()) {
        FLblDetail->setText(KUcetniDenik::ZpravaUctuDetailu(QString()));
        return;
    }
    const QString ucet = FMaster->FieldByName(QStringLiteral("UCET"))->AsString();
    FLblDetail->setText(KUcetniDenik::ZpravaUctuDetailu(ucet));
    FDetail->ParamByName(QStringLiteral("IdObj"))->SetAsLargeInt(IdNaCislo(FObjekt->GetIdObjektu()));
    FDetail->ParamByName(QStringLiteral("IdiDucobOd"))->SetAsInteger(FOd);
    FDetail->ParamByName(QStringLiteral("IdiDucobDo"))->SetAsInteger(FDo);
    FDetail->ParamByName(QStringLiteral("Ucet"))->SetAsString(ucet);
    FDetail->Open();
}

int TFrameUDenikObj::Rozsah() const
{
    for (int i = 0; i < 4; ++i)
        if (FRb[i]->isChecked())
            return i + 1;
    return 0;
}

void TFrameUDenikObj::ZvolRozsah(int index)
{
    if (index < 1 || index > 4)
        return;
    FRb[index - 1]->setChecked(true);
    FComboOd->setEnabled(index == 4);
    FComboDo->setEnabled(index == 4);
    const TKGlobInfo& g = *GlobUDenikObj();
    switch (index) {
    case 1: {
        const KUcetniDenik::TRozsah vse = KUcetniDenik::VsechnaObdobi(SessionUDenikObj());
        FOd = vse.Od;
        FDo = vse.Do;
        break;
    }
    case 2:
        FOd = g.UcetniObdobi && g.UcetniObdobi->PrvniDilci ? g.UcetniObdobi->PrvniDilci->Idi : 0;
        FDo = g.UcetniObdobi && g.UcetniObdobi->PosledniDilci ? g.UcetniObdobi->PosledniDilci->Idi : 0;
        break;
    case 3: {
        const auto* user = dynamic_cast<TKUserLumra*>(DejKSQLConnection()->UserLumra());
        const QDate dnes = user ? ToQDate(const_cast<TKUserLumra*>(user)->CurrLumraDate()) : QDate::currentDate();
        FOd = FDo = KUcetniDenik::DilciObdobiDne(SessionUDenikObj(), dnes);
        break;
    }
    case 4:
        RozsahZCombo();
        return;
    }
    NactiUcty();
}

void TFrameUDenikObj::RozsahZCombo()
{
    FOd = FComboOd->GetObdobi() ? FComboOd->GetObdobi()->Idi : 0;
    FDo = FComboDo->GetObdobi() ? FComboDo->GetObdobi()->Idi : 0;
    NactiUcty();
}

void TFrameUDenikObj::NactiFormProperty(TKIniFile* ini)
{
    if (!ini)
        return;
    const int od = ini->ReadInteger(SekceUDenikObj, QStringLiteral("IdiDucobOd"), 0);
    const int doObd = ini->ReadInteger(SekceUDenikObj, QStringLiteral("IdiDucobDo"), 0);
    if (od > 0)
        FComboOd->SetObdobi(od);
    if (doObd > 0)
        FComboDo->SetObdobi(doObd);
    ZvolRozsah(ini->ReadInteger(SekceUDenikObj, QStringLiteral("RBFiltrIndex"), 1));
}

void TFrameUDenikObj::UlozFormProperty(TKIniFile* ini) const
{
    if (!ini)
        return;
    ini->WriteInteger(SekceUDenikObj, QStringLiteral("IdiDucobOd"), FComboOd->GetObdobi() ? FComboOd->GetObdobi()->Idi : 0);
    ini->WriteInteger(SekceUDenikObj, QStringLiteral("IdiDucobDo"), FComboDo->GetObdobi() ? FComboDo->GetObdobi()->Idi : 0);
    ini->WriteInteger(SekceUDenikObj, QStringLiteral("RBFiltrIndex"), Rozsah());
}
