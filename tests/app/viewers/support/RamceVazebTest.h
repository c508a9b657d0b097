#pragma once

// The frames of the link windows as the tests answer them: each records
// what the windows asked of it and answers what a test sets.
#include "app/viewers/dialogs/KRamceVazeb.h"
#include "nonvisual/model/TKVazba.h"

#include <QFrame>
#include <QStringList>

namespace test {

// Its calls go to a list that outlives the frame (the window frees it).
class TFrameVazbaTest : public IFrameVazba {
public:
    explicit TFrameVazbaTest(QStringList& volani) : Volani(volani) {}
    QWidget* Ramec() override { return &Frame; }
    void ZobrazVazbu(const QString& idVazby) override { Volani << QStringLiteral("ZobrazVazbu ") + idVazby; }
    void PriZobrazeni() override { Volani << QStringLiteral("PriZobrazeni"); }
    bool LzeZavrit() override
    {
        Volani << QStringLiteral("LzeZavrit");
        return Zavrit;
    }
    void ZavriVazbu() override { Volani << QStringLiteral("ZavriVazbu"); }
    void ActDataObjektu() override { Volani << QStringLiteral("ActDataObjektu"); }
    void ZobrazVychoziAdresy(const QString& idVazby) override
    {
        Volani << QStringLiteral("ZobrazVychoziAdresy ") + idVazby;
    }

    QFrame Frame;
    QStringList& Volani;
    bool Zavrit = true;
};

class TFrameVazbaUkolTest : public IFrameVazbaUkol {
public:
    QWidget* Ramec() override { return &Frame; }
    void SetVazba(const TKVazba& vazba) override { IdZobrazene = vazba.Id(); }
    void NovaVazba() override { Editace = true; }
    void NovaVazbaKalendar(const QString&, const QString&, const QDateTime&) override { Editace = true; }
    void NovaVazbaUkol(const QString&, const QString&, const QDate&) override { Editace = true; }
    void SetCasKliknuti(const QDateTime&) override {}
    bool JeEditace() const override { return Editace; }
    bool MaZmeny() const override { return Editace && Zmeneno; }
    QDateTime Zacatek() const override { return {}; }
    QDateTime Konec() const override { return {}; }
    bool LzeEditovat() const override { return MuzeEditovat; }
    void Edituj() override { Editace = true; }
    void Zrus() override
    {
        Volani << QStringLiteral("Zrus");
        Editace = false;
    }
    void Uloz() override
    {
        Volani << QStringLiteral("Uloz");
        Editace = !UlozeniProjde;
        if (UlozeniProjde && IdZobrazene.isEmpty())
            IdZobrazene = QStringLiteral("1");
    }
    void UlozVazbu(const QString&) override { Uloz(); }
    void NactiVazbu() override { Volani << QStringLiteral("NactiVazbu"); }
    void Tiskni() override { Volani << QStringLiteral("Tiskni"); }
    bool Smaz() override
    {
        Volani << QStringLiteral("Smaz");
        return true;
    }
    QString IdVazby() const override { return IdZobrazene; }

    QFrame Frame;
    QStringList Volani;
    QString IdZobrazene;
    bool Editace = false;
    bool Zmeneno = false;
    bool MuzeEditovat = true;
    bool UlozeniProjde = true;
};

// Registers both frames for the test; the last frames made stay reachable.
struct TRamceVazebTest {
    TRamceVazebTest()
    {
        TKRamceVazeb& ramce = TKRamceVazeb::Current();
        ramce.FrameVazba = [this](QWidget*) {
            auto ramec = std::make_unique<TFrameVazbaTest>(VolaniVazby);
            Vazba = ramec.get();
            ramec->Zavrit = Zavrit;
            return ramec;
        };
        ramce.FrameVazbaUkol = [this](QWidget*) {
            auto ramec = std::make_unique<TFrameVazbaUkolTest>();
            Ukol = ramec.get();
            ramec->MuzeEditovat = MuzeEditovat;
            return ramec;
        };
    }

    // Valid while its window lives.
    TFrameVazbaTest* Vazba = nullptr;
    QStringList VolaniVazby;
    TFrameVazbaUkolTest* Ukol = nullptr;
    bool Zavrit = true;
    bool MuzeEditovat = true;
};

} // namespace test
