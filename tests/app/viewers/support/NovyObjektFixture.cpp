#include "app/viewers/support/NovyObjektFixture.h"

#include "app/viewers/base/KOtviracProhlizecu.h"
#include "common/WaitUntil.h"
#include "nonvisual/datasets/TKWQueryTrida.h"
#include "nonvisual/model/TKDatObjekt.h"
#include "platform/data/TField.h"
#include "visual/actions/TKPopiskaOkna.h"

#include <QAction>
#include <atomic>

void NovyObjektTest::SetUp()
{
    ProhlizeceTest::SetUp();
    Prihlas(QStringLiteral("DEMOSPRAVCE"));
}

bool NovyObjektTest::Vklada(const TFmView* prohlizec)
{
    return prohlizec && prohlizec->QueObjekt()->State() == TDataSetState::dsInsert;
}

TFmView* NovyObjektTest::OtevriNovy(const QString& kodTridy, quint8 rezim,
                                    const std::function<void(TKZadostOprohlizec&)>& doplnit)
{
    TKZadostOprohlizec zadost;
    TKDatObjekt novy;
    novy.SetKodTridy(kodTridy);
    zadost.SetObjekt(&novy);
    zadost.SetRezim(rezim);
    if (doplnit)
        doplnit(zadost);
    IViewObjct* okno = CreateProhlizec(nullptr, zadost);
    if (!okno)
        return nullptr;
    okno->ShowProhlizec(false);
    QPointer<TFmView> prohlizec = dynamic_cast<TFmView*>(okno);
    // The new row starts from the event loop; a refusal closes the viewer.
    test::WaitUntil([&] { return !prohlizec || !prohlizec->isVisible() || Vklada(prohlizec); });
    return prohlizec;
}

TKDatObjekt NovyObjektTest::Objekt(const QString& id)
{
    TKDatObjekt objekt;
    objekt.Stabilizuj(id);
    return objekt;
}

QString NovyObjektTest::UlozPodNazvem(TFmView& prohlizec, const QString& nazev)
{
    prohlizec.QueObjekt()->FieldByName(QStringLiteral("NAZEV_OBJCT"))->SetAsString(nazev);
    const QString id = prohlizec.QueObjekt()->FieldByName(QStringLiteral("ID_OBJCT"))->AsString();
    // The demo firm numbers its organisations by hand: a number given
    // saves without the question for one.
    if (TField* cislo = prohlizec.QueObjekt()->FindField(QStringLiteral("CISLO_OBJCT")); cislo && cislo->IsNull())
        cislo->SetAsString(QStringLiteral("T-") + id);
    prohlizec.Akce().ActSaveObjekt->trigger();
    return prohlizec.QueObjekt()->State() == TDataSetState::dsBrowse ? id : QString();
}

QStringList NovyObjektTest::Vazby(const QString& id)
{
    return Hodnota("SELECT coalesce(string_agg(ID_ROLES_VAZBY || ' ' || ID_A_VAZBY || ' ' || ID_B_VAZBY, ',' ORDER BY "
                   "ID_ROLES_VAZBY, ID_A_VAZBY), '') FROM TVAZBY WHERE $1 IN (ID_A_VAZBY, ID_B_VAZBY)",
                   {id.toLongLong()})
        .split(u',', Qt::SkipEmptyParts);
}

int NovyObjektTest::NovyTypVazby(const QString& tridaA, const QString& tridaB, const QString& nazevA,
                                 const QString& nazevB)
{
    static std::atomic<int> posledni{900};
    const int id = ++posledni;
    Pg(QStringLiteral("INSERT INTO TROLES (ID_ROLES, KOD_ROLES, NAZEV_ROLES, NAZEV_A_ROLES, NAZEV_B_ROLES, "
                      "TRIDA_A_ROLES, TRIDA_B_ROLES) VALUES (%1, 'T%1', 'Typ %1', '%2', '%3', '%4', '%5')")
           .arg(id)
           .arg(nazevA, nazevB, tridaA, tridaB));
    return id;
}
