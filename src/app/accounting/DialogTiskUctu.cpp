#include "app/accounting/DialogTiskUctu.h"

#include "app/accounting/model/KVykazy.h"
#include "app/shell/start/DmDbZakl.h"
#include "nonvisual/datasets/TKWQuery.h"
#include "nonvisual/framework/TKSQLConnection.h"
#include "nonvisual/model/TKGlobInfo.h"
#include "nonvisual/model/TKSeznamObdobi.h"
#include "platform/data/TField.h"
#include "visual/controls/KComboObdobi.h"
#include "visual/forms/TKForm.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

void PridejTlacitkaTisku(TKForm& dialog, QBoxLayout& rozvrh)
{
    auto* tlacitka = new QDialogButtonBox(&dialog);
    QPushButton* tisk = tlacitka->addButton(QStringLiteral("Tisk"), QDialogButtonBox::AcceptRole);
    tisk->setObjectName(QStringLiteral("BtnTisk"));
    tisk->setDefault(true);
    tlacitka->addButton(QStringLiteral("Storno"), QDialogButtonBox::RejectRole)->setObjectName(QStringLiteral("BtnStorno"));
    QObject::connect(tlacitka, &QDialogButtonBox::accepted, &dialog, [&dialog] { dialog.SetModalResult(mrOk); });
    QObject::connect(tlacitka, &QDialogButtonBox::rejected, &dialog, [&dialog] { dialog.SetModalResult(mrCancel); });
    rozvrh.addWidget(tlacitka);
}

void NaplnComboRozsahu(QComboBox& combo, int rozsah)
{
    const QString sql = KVykazy::SqlRozsahu(static_cast<KVykazy::TRozsah>(rozsah));
    combo.clear();
    combo.setVisible(!sql.isEmpty());
    if (sql.isEmpty())
        return;
    TKWQuery q;
    q.SetConnection(DejKSQLConnection());
    q.SetCommandText(sql);
    q.Open();
    for (q.First(); !q.Eof(); q.Next())
        combo.addItem(q.Fields()[1]->AsString(), q.Fields()[0]->AsString());
    combo.setCurrentIndex(combo.count() > 0 ? 0 : -1);
}

TBoxObdobiTisku::TBoxObdobiTisku(QWidget* parent) : QGroupBox(parent)
{
    auto* formular = new QFormLayout(this);
    FObdobi = new TKComboUcObdobi(this);
    FObdobi->setObjectName(QStringLiteral("ComboObdobi"));
    FObdobi->NaplnData();
    FOd = new TKComboDilciObdobi(this);
    FOd->setObjectName(QStringLiteral("ComboDucobOd"));
    FDo = new TKComboDilciObdobi(this);
    FDo->setObjectName(QStringLiteral("ComboDucobDo"));
    FDo->SetDfltObdobi(cdo_Posledni);
    FOd->SetDruheCombo(FDo);
    FDo->SetDruheCombo(FOd);
    FUsekStred = new QComboBox(this);
    FUsekStred->setObjectName(QStringLiteral("ComboUsekStred"));
    FUsekStred->addItems({QStringLiteral("Celá organizace"), QStringLiteral("Úsek"), QStringLiteral("Středisko")});
    const auto* glob = dynamic_cast<TKGlobInfo*>(DejGlobInfo());
    FUsekStred->setEnabled(glob && glob->Strediskova);
    FUS = new QComboBox(this);
    FUS->setObjectName(QStringLiteral("ComboUS"));
    FUS->setVisible(false);
    formular->addRow(QStringLiteral("Období"), FObdobi);
    formular->addRow(QStringLiteral("Dílčí obd. od"), FOd);
    formular->addRow(QStringLiteral("do"), FDo);
    formular->addRow(QStringLiteral("Rozsah"), FUsekStred);
    formular->addRow(QString(), FUS);
    connect(FObdobi, qOverload<int>(&QComboBox::activated), this, [this] { ObdobiZmeneno(); });
    connect(FUsekStred, qOverload<int>(&QComboBox::activated), this, [this] { RozsahZmenen(); });
}

void TBoxObdobiTisku::ObdobiZmeneno()
{
    const TKUcetniObdobi* o = FObdobi->GetObdobi();
    FOd->SetRok(o ? o->Idi : 0);
    FDo->SetRok(o ? o->Idi : 0);
    if (PoZmeneObdobi)
        PoZmeneObdobi(o ? o->Idi : 0);
}

void TBoxObdobiTisku::RozsahZmenen()
{
    NaplnComboRozsahu(*FUS, FUsekStred->currentIndex());
}

void TBoxObdobiTisku::Nastav(const TObdobiTisku& obdobi)
{
    if (obdobi.Obdobi > 0)
        FObdobi->SetObdobi(obdobi.Obdobi);
    ObdobiZmeneno();
    if (obdobi.DucobOd > 0)
        FOd->SetObdobi(obdobi.DucobOd);
    if (obdobi.DucobDo > 0)
        FDo->SetObdobi(obdobi.DucobDo);
    FUsekStred->setCurrentIndex(qBound(0, obdobi.Rozsah, 2));
    RozsahZmenen();
    if (obdobi.Rozsah > 0) {
        const int i = FUS->findData(obdobi.Hodnota);
        if (i >= 0)
            FUS->setCurrentIndex(i);
    }
}

TObdobiTisku TBoxObdobiTisku::Hodnoty() const
{
    TObdobiTisku h;
    const TKUcetniObdobi* o = FObdobi->GetObdobi();
    const TKDilciUcObdobi* od = FOd->GetObdobi();
    const TKDilciUcObdobi* po = FDo->GetObdobi();
    h.Obdobi = o ? o->Idi : 0;
    h.DucobOd = od ? od->Idi : 0;
    h.DucobDo = po ? po->Idi : 0;
    h.Rozsah = std::max(0, FUsekStred->currentIndex());
    h.Hodnota = h.Rozsah == 0 ? QString() : FUS->currentData().toString();
    return h;
}

bool TBoxObdobiTisku::MaDilciObdobi() const
{
    const TObdobiTisku h = Hodnoty();
    if (h.DucobOd > 0 && h.DucobDo > 0)
        return true;
    TDbZakl::Current().ZpravaVarovani(QStringLiteral("Není zvolené dílčí období."));
    return false;
}

TBoxVolbaUctu::TBoxVolbaUctu(QWidget* parent) : QGroupBox(QStringLiteral("Tisknout"), parent)
{
    auto* sloupec = new QVBoxLayout(this);
    FTS = new QRadioButton(this);
    FTS->setObjectName(QStringLiteral("RBTiskTS"));
    FSynt = new QRadioButton(this);
    FSynt->setObjectName(QStringLiteral("RBTiskUcSynt"));
    FAnal = new QRadioButton(this);
    FAnal->setObjectName(QStringLiteral("RBTiskUcAnal"));
    FVse = new QRadioButton(QStringLiteral("Všechny účty"), this);
    FVse->setObjectName(QStringLiteral("RBTiskVse"));
    for (QRadioButton* rb : {FTS, FSynt, FAnal, FVse})
        sloupec->addWidget(rb);
}

void TBoxVolbaUctu::Nastav(const TVyberUctu& vyber)
{
    FVyber = vyber;
    const bool koren = vyber.UzelKlic == QLatin1String("-");
    if (koren) {
        FTS->setText(QStringLiteral("Všechny účty"));
        FTS->setToolTip(QString());
    } else {
        FTS->setText((vyber.UzelKlic.size() > 1 ? QStringLiteral("Zvolenou skupinu: ") : QStringLiteral("Zvolenou třídu: "))
                     + vyber.UzelText);
        FTS->setToolTip(vyber.UzelText);
    }
    FVse->setVisible(!koren);
    FSynt->setText(QStringLiteral("Zvolený synt.účet: ") + vyber.SyntUcet + u' ' + vyber.SyntNazev);
    FSynt->setToolTip(vyber.SyntUcet + u' ' + vyber.SyntNazev);
    FSynt->setEnabled(!vyber.SyntUcet.isEmpty());
    FAnal->setText(QStringLiteral("Zvolený anal.účet: ") + vyber.AnalUcet + u' ' + vyber.AnalNazev);
    FAnal->setToolTip(vyber.AnalUcet + u' ' + vyber.AnalNazev);
    FAnal->setEnabled(!vyber.AnalUcet.isEmpty());
    (vyber.Druh == 3 ? FSynt : vyber.Druh == 4 ? FAnal : FTS)->setChecked(true);
}

QString TBoxVolbaUctu::Prefix() const
{
    if (FSynt->isChecked())
        return FVyber.SyntUcet;
    if (FAnal->isChecked())
        return FVyber.AnalUcet;
    if (FTS->isChecked() && FVyber.UzelKlic != QLatin1String("-"))
        return FVyber.UzelKlic;
    return {};
}
