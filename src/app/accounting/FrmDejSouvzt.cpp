#include "app/accounting/FrmDejSouvzt.h"

#include "nonvisual/model/KObjektovyModel.h"
#include "nonvisual/model/TKDatovaTrida.h"
#include "nonvisual/model/TKDatoveTridy.h"

#include <QVBoxLayout>

TFormDejSouvzt::TFormDejSouvzt(QWidget* owner, const QString& kodTridy) : TKForm(owner), FKodTridy(kodTridy)
{
    setObjectName(QStringLiteral("FormDejSouvzt"));
    const TKDatoveTridy* tridy = DejDatoveTridy();
    const TKDatovaTrida* trida = tridy ? tridy->DejTriduPodleKodu(kodTridy, false) : nullptr;
    setWindowTitle(QStringLiteral("Volba souvztažnosti pro druh \"") + (trida ? trida->Nazev() : kodTridy)
                   + QLatin1Char('"'));
    FFrame = new TFrameSouvztaznosti(this);
    FFrame->setObjectName(QStringLiteral("FrameSouvztaznosti"));
    (new QVBoxLayout(this))->addWidget(FFrame);
}

TFormDejSouvzt::~TFormDejSouvzt() = default;

void TFormDejSouvzt::SetRezim(TRezimFormCisel rezim)
{
    FRezim = rezim;
    FFrame->SetRezim(rezim == TRezimFormCisel::k_FormCis_Select ? 1 : 0);
}

void TFormDejSouvzt::showEvent(QShowEvent* event)
{
    if (!FOtevreno) {
        FOtevreno = true;
        FFrame->Pripojit(FRezim == TRezimFormCisel::k_FormCis_Select ? 1 : 0);
        FFrame->SetKodTridy(FKodTridy);
    }
    TKForm::showEvent(event);
}

void TFormDejSouvzt::done(int result)
{
    FFrame->Odpojit();
    TKForm::done(result);
}
