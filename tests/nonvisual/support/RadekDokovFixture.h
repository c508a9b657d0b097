#pragma once

#include "common/RecordingDialog.h"
#include "common/RecordingMainWindow.h"
#include "nonvisual/framework/KSystemUtils.h"
#include "nonvisual/framework/ZpracujVyjimku.h"
#include "nonvisual/queries/TKWQueryRadekDokov.h"
#include "nonvisual/support/PrihlaseniVetve.h"
#include "nonvisual/support/ProduktFixture.h"
#include "platform/data/TDataSource.h"
#include "platform/data/TField.h"

#include <QStringList>
#include <memory>

// The master branch with a product "Šroub" (unit ks) priced 100 in the
// basic selling price list, and a header of the kind the test asks for,
// open in a class query that a data source hands to the item rows.
class RadekDokovFixture : public ProduktFixture {
protected:
    void SetUp() override
    {
        ProduktFixture::SetUp();
        context.Context().SetMainWindow(&okno);
        zpravy = new test::TRecordingDialog(mrNo);
        uzivatel->SetDialog(zpravy);
        produkt = NovyProdukt(QStringLiteral("Šroub"));
        Cena(zakladniCenik, produkt, QStringLiteral("100"));
        zdroj = std::make_unique<TDataSource>();
    }

    void TearDown() override
    {
        radek.reset();
        zdroj.reset();
        hlavicka.reset();
        context.Context().SetMainWindow(nullptr);
        ProduktFixture::TearDown();
    }

    // A new object of the class, its header query open on it.
    QString OtevriHlavicku(const QString& kod)
    {
        const QString id = Hodnota(QStringLiteral("SELECT CREATE_OBJCT('%1', 'Hlavička')").arg(kod));
        OtevriHlavickuObjektu(kod, id);
        return id;
    }

    void OtevriHlavickuObjektu(const QString& kod, const QString& id)
    {
        hlavicka = std::make_unique<TKWQueryTrida>();
        hlavicka->SetConnection(session.get());
        hlavicka->SetKodTridy(kod);
        hlavicka->SetIdObjektu(id);
        hlavicka->Open();
        EXPECT_FALSE(hlavicka->IsEmpty()) << kod.toStdString();
        zdroj->SetDataSet(hlavicka.get());
    }

    std::unique_ptr<TKWQueryRadekDokov> Radek(const QString& id = QString())
    {
        auto r = NeotevrenyRadek(id);
        r->Open();
        return r;
    }

    std::unique_ptr<TKWQueryRadekDokov> NeotevrenyRadek(const QString& id = QString())
    {
        auto r = std::make_unique<TKWQueryRadekDokov>();
        r->SetConnection(session.get());
        r->SetDsMasterObj(zdroj.get());
        r->SetIdRadku(id);
        return r;
    }

    // An item written directly under the header column; its ID.
    QString Polozka(const QString& sloupec, const QString& idHlavicky, const QString& dalsi = QString())
    {
        return Hodnota(QStringLiteral("INSERT INTO TDOKOV (%1, ID_PRODU_DOKOV, NAZEV_DOKOV, MER_JED_DOKOV, MNOZ_DL_DOKOV, "
                                      "CENA_OBJED_DOKOV, MENA_OBJED_DOKOV, UCEL_DODAVKY_DOKOV) VALUES (%2, %3, 'Šroub', "
                                      "'ks', 2, 100, 'CZK', 'PZ') RETURNING ID_DOKOV")
                           .arg(sloupec, idHlavicky, produkt)
                       + dalsi);
    }

    QString Sloupec(const char* jmeno) const
    {
        const TField* pole = radek->FindField(QLatin1String(jmeno));
        return pole && !pole->IsNull() ? pole->AsString().trimmed() : QString();
    }

    test::TRecordingMainWindow okno{DejTextVyjimky};
    test::TRecordingDialog* zpravy = nullptr;
    QString produkt;
    std::unique_ptr<TDataSource> zdroj;
    std::unique_ptr<TKWQueryTrida> hlavicka;
    std::unique_ptr<TKWQueryRadekDokov> radek;
};

