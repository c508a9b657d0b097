/*
 * Shows a notice read-only from its TVAAVI row and, when the notice points to another link, that
 * link's type and two objects. NactiDetail opens the row, splits the feedback number into three
 * check boxes and either hides the group of the noticed link or hands its ID to ZobrazAvizovanou.
 * That method settles FVazba on the link, and ImgVazbaClick later opens a window for whatever
 * FVazba holds, so the button depends on a load having come first.
 */
#include "app/viewers/links/FramVazbaDetailAVI.h"

#include "app/shell/start/DmDbZakl.h"
#include "app/shell/start/SluzbyZakl.h"
#include "app/viewers/dialogs/FrmVazba.h"
#include "app/viewers/dialogs/FrmVazbaUkol.h"
#include "app/viewers/dialogs/KRamceVazeb.h"
#include "nonvisual/datasets/TKWQuery.h"
#include "nonvisual/framework/TKSQLConnection.h"
#include "nonvisual/framework/ZpracujVyjimku.h"
#include "nonvisual/model/TKTypyVazeb.h"
#include "nonvisual/model/TKVazba.h"
#include "platform/data/TDataSource.h"
#include "platform/data/TField.h"
#include "visual/controls/KDBTextOdkazem.h"
#include "visual/forms/KModalRunner.h"

#include <QCheckBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

TFrameVazbaDetailAVI::TFrameVazbaDetailAVI(QWidget* parent)
    : TFrameVazbaDetail(parent), FQueAVI(std::make_unique<TKWQuery>()), FDsAVI(std::make_unique<TDataSource>())
{
    setObjectName(QStringLiteral("FrameVazbaDetailAVI"));
    FQueAVI->SetName(QStringLiteral("QueAVI"));
    FQueAVI->SetConnection(&Session());
    FQueAVI->SetCommandText(QStringLiteral("SELECT * FROM TVAAVI where ID_VAAVI=:IdVazby\n"));
    FDsAVI->SetDataSet(FQueAVI.get());
    auto* rozvrh = new QVBoxLayout(this);
    auto* formular = new QFormLayout;
    // The three texts are bound to the data source, so they follow the query without code in
    // NactiDetail; the check boxes and labels below are filled by hand.
    const auto text = [&](const char* jmeno, const char* pole, const QString& titulek) {
        auto* hodnota = new TKDBText(this);
        hodnota->setObjectName(QLatin1String(jmeno));
        hodnota->SetDataSource(FDsAVI.get());
        hodnota->SetDataField(QLatin1String(pole));
        formular->addRow(titulek, hodnota);
    };
    text("DBTxtTypAviza", "TYP_AVIZA_VAAVI", QStringLiteral("Typ avíza"));
    text("DBTxtOtevreno", "OTEVRENO_VAAVI", QStringLiteral("Otevřeno"));
    text("DBTxtZpracovano", "ZPRACOVANO_VAAVI", QStringLiteral("Zpracováno"));
    rozvrh->addLayout(formular);
    auto* odezva = new QGroupBox(QStringLiteral("Zpětná odezva"), this);
    auto* odezvaRozvrh = new QVBoxLayout(odezva);
    const auto volba = [&](QCheckBox*& cil, const char* jmeno, const QString& titulek) {
        cil = new QCheckBox(titulek, odezva);
        cil->setObjectName(QLatin1String(jmeno));
        // Together with the missing focus this makes the box display-only: neither mouse nor
        // keyboard can change it, yet it isn't greyed as a disabled one would be. setChecked still
        // works from code.
        cil->setAttribute(Qt::WA_TransparentForMouseEvents);
        cil->setFocusPolicy(Qt::NoFocus);
        odezvaRozvrh->addWidget(cil);
    };
    volba(FPriOtevreni, "ChbPriOtevreni", QStringLiteral("Při otevření"));
    volba(FPriSchvaleni, "ChbPriSchvaleni", QStringLiteral("Při schválení"));
    volba(FPriOdmitnuti, "ChbPriOdmitnuti", QStringLiteral("Při odmítnutí"));
    rozvrh->addWidget(odezva);
    FAvizovana = new QGroupBox(QStringLiteral("Avízovaná vazba"), this);
    FAvizovana->setObjectName(QStringLiteral("GbAvizovanaVazba"));
    auto* avizovana = new QFormLayout(FAvizovana);
    const auto popisek = [&](QLabel*& cil, const char* jmeno, const QString& titulek) {
        cil = new QLabel(FAvizovana);
        cil->setObjectName(QLatin1String(jmeno));
        avizovana->addRow(titulek, cil);
    };
    popisek(FLbObjA, "LbObjA", QStringLiteral("Objekt A"));
    popisek(FLbObjB, "LbObjB", QStringLiteral("Objekt B"));
    popisek(FLbTypVazby, "LbTypVazby", QStringLiteral("Typ propojení"));
    FImgVazba = new QPushButton(QStringLiteral("Zobrazit propojení"), FAvizovana);
    FImgVazba->setObjectName(QStringLiteral("ImgVazba"));
    connect(FImgVazba, &QPushButton::clicked, this, &TFrameVazbaDetailAVI::ImgVazbaClick);
    avizovana->addRow(FImgVazba);
    rozvrh->addWidget(FAvizovana);
    rozvrh->addStretch();
}

TFrameVazbaDetailAVI::~TFrameVazbaDetailAVI()
{
    // Detaches the data source while both it and the query still exist; the members are destroyed
    // only after this body.
    FDsAVI->SetDataSet(nullptr);
}

void TFrameVazbaDetailAVI::NactiDetail(qint64 idVazby)
{
    TFrameVazbaDetail::NactiDetail(idVazby);
    OtevriProVazbu(*FQueAVI, idVazby);
    // FEED_BACK_VAAVI is a sum of bits: 1 on opening, 2 on approval, 4 on refusal. A value of 5
    // ticks opening and refusal and leaves approval clear. A missing row counts as 0, which clears
    // all three boxes left from the link shown before.
    const int odezva = FQueAVI->IsEmpty() ? 0 : FQueAVI->FieldByName(QStringLiteral("FEED_BACK_VAAVI"))->AsInteger();
    FPriOtevreni->setChecked(odezva & 1);
    FPriSchvaleni->setChecked(odezva & 2);
    FPriOdmitnuti->setChecked(odezva & 4);
    const TField* avizovana = FQueAVI->IsEmpty() ? nullptr : FQueAVI->FieldByName(QStringLiteral("ID_VAZBY_VAAVI"));
    // A notice need not point to a link. A missing row and a null column both end here with the
    // group hidden, so its button can't be reached.
    if (!avizovana || avizovana->IsNull()) {
        FAvizovana->hide();
        return;
    }
    ZobrazAvizovanou(avizovana->AsString());
}

void TFrameVazbaDetailAVI::ZobrazAvizovanou(const QString& idVazby)
{
    // Shown again explicitly, because an earlier notice without a link may have hidden the group.
    FAvizovana->show();
    FAvizovana->setToolTip(QStringLiteral("ID_VAZBY_VAAVI = ") + idVazby);
    // Made on first need and reused for later notices; ImgVazbaClick reads the same object.
    if (!FVazba)
        FVazba = std::make_unique<TKVazba>(&Session());
    if (!FVazba->Stabilizuj(idVazby))
        return;
    const TKTypVazby* typ = FVazba->DejTypVazby();
    FLbTypVazby->setText(typ ? typ->Nazev : QString());
    FLbTypVazby->setToolTip(QStringLiteral("ID_ROLES = ") + QString::number(FVazba->IdTypu()));
    // Writes one side as the class name followed by the object's name in quotes, in the form Class
    // "Object"; the tooltip keeps the raw class code and ID.
    const auto strana = [](QLabel* popisek, const QString& id) {
        const QString trida = Session().DejTriduObjektu(id);
        popisek->setText(Session().DejNazevTridy(trida, 1) + QStringLiteral(" \"") + Session().DejNazevObjektu(id) +
                         u'"');
        popisek->setToolTip(trida + QStringLiteral(", ") + id);
    };
    strana(FLbObjA, FVazba->IdA());
    strana(FLbObjB, FVazba->IdB());
}

void TFrameVazbaDetailAVI::ImgVazbaClick()
{
    // Nothing to open before a noticed link has been settled.
    if (!FVazba || FVazba->Id().isEmpty())
        return;
    try {
        // Type 182 has its own window, which takes the TKVazba object itself; other types go to
        // the general link window, which gets only the ID and reads the link anew.
        if (FVazba->IdTypu() == 182) {
            TFormVazbaUkol okno(nullptr);
            okno.ZobrazVazbu(*FVazba);
            TKModalRunner::Current().Spust(okno);
            return;
        }
        TFormVazba okno(nullptr);
        okno.FrameVazba()->ZobrazVazbu(FVazba->Id());
        TKModalRunner::Current().Spust(okno);
        // The link is closed after the modal run ends and before okno leaves its scope, while the
        // frame inside it still exists.
        okno.FrameVazba()->ZavriVazbu();
    } catch (std::exception& e) {
        ZpracujVyjimku(e, nullptr, QStringLiteral("ImgVazbaClick"));
    }
}

void TFrameVazbaDetailAVI::ZavriDetail()
{
    TFrameVazbaDetail::ZavriDetail();
    // Only the queries are closed; FVazba stays for the next notice.
    FQueAVI->Close();
}
