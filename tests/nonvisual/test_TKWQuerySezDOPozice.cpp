// The object list positioned on an object and one of its rows read again:
// the list's cursor is an ordered join, which the kernel must find rows of
// and reread by their record numbers.

#include "nonvisual/datasets/TKWQuerySezDO.h"
#include "nonvisual/model/TKDatObjekt.h"

#include "common/QtPrint.h"
#include "common/WaitUntil.h"
#include "kernel/KernelTestSql.h"
#include "nonvisual/support/KWQueryTridaFixture.h"

#include <gtest/gtest.h>

namespace {

class TKWQuerySezDOPozice : public KWQueryTridaFixture {
protected:
    void PripravVetev() override
    {
        interaction->SetDefaultMessageAnswer(mrOk);
        for (const char* nazev : {"Alfa", "Beta", "Gama", "Delta"})
            organizace << Hodnota("SELECT CREATE_OBJCT('OBSUOR', $1)", {QString::fromUtf8(nazev)});
    }
    TKBaseDialog* NovyDialog() override { return nullptr; }

    // The list opened; what the login reported before is no concern here.
    std::unique_ptr<TKWQuerySezDO> Seznam()
    {
        okno.Vyjimky.clear();
        auto seznam = std::make_unique<TKWQuerySezDO>();
        seznam->SetName(QStringLiteral("Seznam"));
        seznam->SetConnection(session);
        seznam->SetKodTridy(QStringLiteral("OBSUOR"));
        seznam->Open();
        return seznam;
    }

    static QString Nazev(TKWQuerySezDO& seznam) { return seznam.FieldByName(QStringLiteral("NAZEV_OBJCT"))->AsString(); }
    static QString Id(TKWQuerySezDO& seznam) { return seznam.FieldByName(QStringLiteral("ID_OBJCT"))->AsString(); }
    QString Chyby() const { return okno.Vyjimky.join(u'|'); }

    QStringList organizace; // Alfa, Beta, Gama, Delta
};

// The list is ordered by name, so the objects' rows are not in the order
// the objects were made; each is found where the order puts it, from any row.
TEST_F(TKWQuerySezDOPozice, PositionsOnTheObjectsRow)
{
    auto seznam = Seznam();
    ASSERT_TRUE(seznam->Active()) << Chyby().toStdString();
    const struct {
        int Objekt;
        const char* Nazev;
    } pripady[] = {{2, "Gama"}, {0, "Alfa"}, {3, "Delta"}, {1, "Beta"}, {2, "Gama"}};
    // Alfa, Beta, Delta, Gama, then the branch's own "Neznámá organizace".
    const QStringList poradi = {QStringLiteral("Alfa"), QStringLiteral("Beta"), QStringLiteral("Delta"),
                                QStringLiteral("Gama")};
    for (const auto& p : pripady) {
        SCOPED_TRACE(p.Nazev);
        seznam->SetIdObjektu(organizace[p.Objekt]);
        EXPECT_EQ(Id(*seznam), organizace[p.Objekt]) << Chyby().toStdString();
        EXPECT_EQ(Nazev(*seznam), QString::fromUtf8(p.Nazev));
        EXPECT_EQ(seznam->RecNo(), poradi.indexOf(QString::fromUtf8(p.Nazev)) + 1);
        EXPECT_EQ(seznam->GetIdObjektu(), organizace[p.Objekt]);
    }
    EXPECT_TRUE(okno.Vyjimky.isEmpty()) << Chyby().toStdString();
}

// An object that is not in the list leaves the list where it was.
TEST_F(TKWQuerySezDOPozice, AnObjectOutsideTheListKeepsTheRow)
{
    auto seznam = Seznam();
    seznam->SetIdObjektu(organizace[1]);
    const QString jinaTrida = Hodnota("SELECT CREATE_OBJCT('OBSUOS', 'Osoba')");
    for (const QString& id : {jinaTrida, QStringLiteral("999999999")}) {
        SCOPED_TRACE(id.toStdString());
        seznam->SetIdObjektu(id);
        EXPECT_EQ(Id(*seznam), organizace[1]);
    }
}

// Another client renames the shown object: the list reads that row again
// and stays on it, without reading itself anew.
TEST_F(TKWQuerySezDOPozice, AChangedObjectRereadsItsRow)
{
    auto seznam = Seznam();
    seznam->SetIdObjektu(organizace[2]);
    ASSERT_EQ(Nazev(*seznam), QStringLiteral("Gama"));
    int obnoveni = 0;
    seznam->AfterRefresh = [&](TDataSet*) { ++obnoveni; };
    ASSERT_FALSE(test::Sql(admin, "UPDATE TOBJCT SET NAZEV_OBJCT = 'Gama nová' WHERE ID_OBJCT = $1",
                           {organizace[2].toLongLong()}));
    EXPECT_TRUE(test::WaitUntil([&] { return Nazev(*seznam) == QStringLiteral("Gama nová"); })) << Chyby().toStdString();
    EXPECT_EQ(Id(*seznam), organizace[2]);
    EXPECT_EQ(obnoveni, 0);
    // The other rows are as they were.
    seznam->Prior();
    EXPECT_EQ(Nazev(*seznam), QStringLiteral("Delta"));
    EXPECT_TRUE(okno.Vyjimky.isEmpty()) << Chyby().toStdString();
}

// The list reads no object numbers; the current object's number is that of
// the row the list stands on when it is asked for.
TEST_F(TKWQuerySezDOPozice, TheCurrentObjectsNumberIsThatOfItsRow)
{
    for (int i = 0; i < organizace.size(); ++i)
        ASSERT_FALSE(test::Sql(admin, "UPDATE TOBJCT SET CISLO_OBJCT = $1 WHERE ID_OBJCT = $2",
                               {QStringLiteral("ORG-%1").arg(i), organizace[i].toLongLong()}));
    auto seznam = Seznam();
    ASSERT_EQ(seznam->FindField(QStringLiteral("CISLO_OBJCT")), nullptr);
    for (const int i : {2, 0, 3}) {
        seznam->SetIdObjektu(organizace[i]);
        EXPECT_EQ(seznam->AktObjekt->Cislo(), QStringLiteral("ORG-%1").arg(i));
    }
    // Alfa, Beta, Delta: the rows passed over are never asked for.
    seznam->First();
    seznam->Next();
    seznam->Next();
    EXPECT_EQ(seznam->AktObjekt->Cislo(), QStringLiteral("ORG-3"));
    EXPECT_TRUE(okno.Vyjimky.isEmpty()) << Chyby().toStdString();
}

} // namespace
