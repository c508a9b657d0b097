#include "app/accounting/FramKontaktParDokl.h"

#include "app/accounting/model/KParovatelneDoklady.h"
#include "app/shell/start/DmDbZakl.h"
#include "nonvisual/datasets/KWQueryFields.h"
#include "nonvisual/datasets/TKWQuery.h"
#include "nonvisual/framework/TKSQLConnection.h"
#include "nonvisual/framework/ZpracujVyjimku.h"
#include "nonvisual/model/TKDatObjekt.h"
#include "platform/Exception.h"
#include "platform/data/TDataSource.h"
#include "platform/data/TField.h"
#include "platform/data/TParams.h"
#include "visual/grid/TKDBGrid.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QRadioButton>
#include <QVBoxLayout>

Currency CtrZavPohl(QChar druh, const QString& idActor)
{
    return TKParovatelneDoklady::CtrZavPohl(TDbZakl::Current().WDbLumravia(), druh, idActor);
}

TFrameKontaktParDokl::TFrameKontaktParDokl(QWidget* owner)
    : QWidget(owner), FKontakt(std::make_unique<TKDatObjekt>()), FQue(std::make_unique<TKWQuery>()),
      FDs(std::make_unique<TDataSource>()), FDatumDo(QDateTime::currentDateTime())
{
    setObjectName(QStringLiteral("FrameKontaktParDokl"));
    FQue->SetName(QStringLiteral("QueDoklady"));
    FQue->SetConnection(&TDbZakl::Current().WDbLumravia());
    FQue->SetCommandText(TKParovatelneDoklady::SqlZakladni());
    FQue->AfterOpen = [this](TDataSet*) {
        ZobrazJakoCastky(*FQue, {"CASTKA_K_DATU_PARDO", "CASTKA_A_NM_PARDO", "CASTKA_P_NM_PARDO"});
        const QChar druh = Druh();
        const bool z = druh == u'Z';
        if (TField* f = FQue->FindField(QStringLiteral("CASTKA_K_DATU_PARDO")))
            f->SetDisplayLabel(z ? QStringLiteral("Závazek k datu")
                                 : druh == u'P' ? QStringLiteral("Pohledávka k datu") : QStringLiteral("Zůstatek k datu"));
        if (druh != u'Z' && druh != u'P')
            return;
        if (TField* f = FQue->FindField(QStringLiteral("CASTKA_A_NM_PARDO")))
            f->SetDisplayLabel(z ? QStringLiteral("Aktuální závazek") : QStringLiteral("Aktuální pohledávka"));
    };
    FDs->SetDataSet(FQue.get());
    auto* hlavni = new QVBoxLayout(this);
    FNadpis = new QLabel(QStringLiteral("Párovatelné doklady vzniklé do %s"), this);
    FNadpis->setObjectName(QStringLiteral("KLbNadpis"));
    QFont tucne = FNadpis->font();
    tucne.setBold(true);
    FNadpis->setFont(tucne);
    hlavni->addWidget(FNadpis);
    auto* volby = new QHBoxLayout;
    FVse = new QRadioButton(QStringLiteral("Bez ohledu na druh párovatelného účtu"), this);
    FVse->setObjectName(QStringLiteral("RBVse"));
    FZavazky = new QRadioButton(QStringLiteral("Pouze závazky"), this);
    FZavazky->setObjectName(QStringLiteral("RBZavazky"));
    FPohledavky = new QRadioButton(QStringLiteral("Pouze pohledávky"), this);
    FPohledavky->setObjectName(QStringLiteral("RBPohledavky"));
    FVse->setChecked(true);
    for (QRadioButton* r : {FVse, FZavazky, FPohledavky}) {
        volby->addWidget(r);
        connect(r, &QRadioButton::clicked, this, [this] { ZmenaDruhu(); });
    }
    volby->addStretch();
    hlavni->addLayout(volby);
    FMrizka = new TKDBGrid(this);
    FMrizka->setObjectName(QStringLiteral("DBGridDoklady"));
    FMrizka->SetDataSource(FDs.get());
    hlavni->addWidget(FMrizka, 1);
}

TFrameKontaktParDokl::~TFrameKontaktParDokl()
{
    FMrizka->SetDataSource(nullptr);
    FQue->AfterOpen = nullptr;
    FQue->Close();
    FDs->SetDataSet(nullptr);
}

QChar TFrameKontaktParDokl::Druh() const
{
    return FZavazky->isChecked() ? u'Z' : FPohledavky->isChecked() ? u'P' : u' ';
}

void TFrameKontaktParDokl::SetAktObj(const TKDatObjekt* objekt)
{
    FQue->Close();
    FKontakt = std::make_unique<TKDatObjekt>();
    if (objekt && !objekt->Id().isEmpty()) {
        FKontakt->Assign(objekt);
        Otevri();
    }
}

void TFrameKontaktParDokl::SetDatumDo(const QDateTime& okamzik)
{
    if (okamzik == FDatumDo)
        return;
    FDatumDo = okamzik;
    FNadpis->setText(Nadpis());
    if (FQue->Active())
        Otevri();
}

void TFrameKontaktParDokl::SetDruh(QChar druh)
{
    (druh == u'P' ? FPohledavky : druh == u'Z' ? FZavazky : FVse)->setChecked(true);
    ZmenaDruhu();
}

void TFrameKontaktParDokl::ZmenaDruhu()
{
    FQue->Close();
    const QChar druh = Druh();
    FQue->SetCommandText(druh == u'Z' ? TKParovatelneDoklady::SqlZavazku() : TKParovatelneDoklady::SqlZakladni());
    const QString filtr = druh == u'Z' || druh == u'P' ? TKParovatelneDoklady::FiltrDruhu() : QString();
    FQue->SetFilter(filtr);
    FQue->SetFilteredValue(!filtr.isEmpty());
    Otevri();
}

QString TFrameKontaktParDokl::Nadpis() const
{
    return TKParovatelneDoklady::Nadpis(Druh(), FDatumDo);
}

void TFrameKontaktParDokl::Otevri()
{
    FNadpis->setText(Nadpis());
    if (FKontakt->Id().isEmpty())
        return;
    try {
        FQue->Close();
        FQue->ParamByName(QStringLiteral("IdActor"))->SetAsLargeInt(FKontakt->Id().toLongLong());
        FQue->ParamByName(QStringLiteral("DateTimeDo"))->SetAsDateTime(FDatumDo);
        FQue->Open();
    } catch (EAbort&) {
    } catch (std::exception& e) {
        ZpracujVyjimku(e, nullptr, QStringLiteral("Otevri"));
    }
}

void TFrameKontaktParDokl::Obnov()
{
    if (!FQue->Active())
        return;
    try {
        FQue->Refresh();
    } catch (std::exception& e) {
        ZpracujVyjimku(e, nullptr, QStringLiteral("Obnov"));
    }
}
