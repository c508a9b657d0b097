#pragma once

#include "nonvisual/model/TKBaseZadostOprohlizec.h"
#include "nonvisual/model/TKDatObjekt.h"
#include "platform/data/TParams.h"
#include "visual/dialogs/TScitaciDialog.h"
#include "visual/forms/IMainWindow.h"

#include <QLatin1Char>
#include <QString>
#include <QStringList>
#include <vector>

namespace test {

// One viewer request as the main window received it.
struct TZadostOkna {
    int Rezim = -1;
    int Predat = -1;
    QString KodTridy;
    QString IdObjektu;
    QString NazevPole;
    // The request's initial values, "name=value" ("name=null"), in order.
    QStringList Hodnoty;

    QString Hodnota(const QString& jmeno) const
    {
        const QString zacatek = jmeno + QLatin1Char('=');
        for (const QString& h : Hodnoty)
            if (h.startsWith(zacatek))
                return h.mid(zacatek.size());
        return {};
    }
};

// The main window of the visual tests: the null window's lines, plus every
// viewer request as it came, a new object filled with the object "open"
// in the program (Otevreny, when set), and the column sum shown as a real
// main window shows it.
class TRecordingViewerWindow : public TKNullMainWindow {
public:
    void ProhlZadost(TKBaseZadostOprohlizec& zadost, QWidget* vlastnik) override
    {
        TKNullMainWindow::ProhlZadost(zadost, vlastnik);
        TZadostOkna z;
        z.Rezim = zadost.GetRezim();
        z.Predat = zadost.PredatZadost();
        z.KodTridy = zadost.DejKodTridy();
        z.IdObjektu = zadost.Objekt() ? zadost.Objekt()->GetId() : QString();
        z.NazevPole = zadost.NazevPole();
        // Asking for the parameters would make them: only those given.
        if (zadost.MaParams()) {
            TParams* params = zadost.DejParams();
            for (int i = 0; i < params->Count(); ++i)
                z.Hodnoty << (*params)[i]->Name() + QLatin1Char('=')
                                 + ((*params)[i]->IsNull() ? QStringLiteral("null") : (*params)[i]->AsString());
        }
        Zadosti.push_back(z);
    }

    void AutoInitObj(TKDatObjekt& objekt, TWbField* pole) override
    {
        TKNullMainWindow::AutoInitObj(objekt, pole);
        if (!Otevreny.isEmpty())
            objekt.Stabilizuj(Otevreny, QString(), true);
    }

    void SumRecords(TField* pole, int rezim) override
    {
        TKNullMainWindow::SumRecords(pole, rezim);
        ZobrazSoucetSloupce(pole, rezim);
    }

    std::vector<TZadostOkna> Zadosti;
    // The id of the object a new one is filled from; empty: none.
    QString Otevreny;
    // The objects the program's viewers hold, as OtevreneObjekty answers.
    QList<TOtevrenyObjekt> OtevreneVProhlizecich;
    QList<TOtevrenyObjekt> OtevreneObjekty() override { return OtevreneVProhlizecich; }
};

} // namespace test
