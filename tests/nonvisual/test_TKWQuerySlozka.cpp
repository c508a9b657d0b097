#include "nonvisual/datasets/TKWQuerySlozka.h"

#include "common/QtPrint.h"
#include "nonvisual/datasets/TKWQueryDiskuse.h"
#include "nonvisual/datasets/TKWQueryKomunikace.h"
#include "nonvisual/datasets/TKWQueryPostaBezna.h"
#include "nonvisual/datasets/TKWQuerySlozkaDokum.h"
#include "nonvisual/datasets/TKWQueryTridaDokum.h"
#include "nonvisual/support/KWQueryTridaFixture.h"

#include <gtest/gtest.h>

namespace {

TEST(TKWQuerySlozka, EveryFolderDocumentAndCommunicationClassOpensInItsQuery)
{
    const std::pair<const char*, TKWQueTridaClassRef> cases[] = {
        {"OBSL", &TKWQuerySlozka::Trida_},          {"OBSLDKPO", &TKWQuerySlozka::Trida_},
        {"OBSLDS", &TKWQuerySlozkaDokum::Trida_},   {"OBSLSKDI", &TKWQueryDiskuse::Trida_},
        {"OBDM", &TKWQueryTridaDokum::Trida_},      {"OBDMSMBZ", &TKWQueryTridaDokum::Trida_},
        {"OBKOBP", &TKWQueryPostaBezna::Trida_},    {"OBKODO", &TKWQueryDotaznik::Trida_},
        {"OBKOHV", &TKWQueryTrida::Trida_},
    };
    for (const auto& [kod, trida] : cases)
        EXPECT_EQ(GetClassPanelTridy(QLatin1String(kod)), trida) << kod;
}

TEST(TKWQuerySlozka, AccountingFieldsByTheFirstMatchingBook)
{
    const QStringList zaklad = {QStringLiteral("UCET_ZASOB_SLDKL"), QStringLiteral("METODA_OCENENI_SLDKL")};
    const std::pair<const char*, QStringList> cases[] = {
        {"OBSLDS", {}},
        {"OBSL", {}},
        {"OBSLDK", zaklad},
        {"OBSLDKSK", zaklad + QStringList{"CRADA_PRIJEM_SLSKL", "CRADA_VYDEJ_SLSKL"}},
        {"OBSLDKPO", zaklad + QStringList{"CRADA_PRIJEM_SLPOK", "CRADA_VYDEJ_SLPOK", "DFLT_MENA_PRPEN_SLPOK",
                                          "ID_SABLO_PRODE_SLPOK", "ID_SABLO_SKDKV_SLPOK", "ID_SABLO_PRODI_SLPOK",
                                          "ID_SABLO_PODOK_SLPOK", "ID_SABLO_DLVYD_SLPOK"}},
        {"OBSLDKBUXX", zaklad + QStringList{"CRADA_BANVY_SLBUC", "CRADA_PLAPR_SLBUC"}},
    };
    for (const auto& [kod, pole] : cases)
        EXPECT_EQ(DejPoleSpravceUctu(QLatin1String(kod)), pole) << kod;
}

using TKWQuerySlozkaTest = KWQueryTridaFixture;

TEST_F(TKWQuerySlozkaTest, AnotherUsersBookKeepsItsOwnerUnlessAnAdministratorEdits)
{
    const QString pokladna = NovyObjekt(QStringLiteral("OBSLDKPO"), QStringLiteral("Pokladna Brno"));
    const QString archiv = NovyObjekt(QStringLiteral("OBSLDS"), QStringLiteral("Archiv"));
    Pg(QStringLiteral("UPDATE TOBJCT SET PRAVA_OTH_OBJCT = 'RW' WHERE ID_OBJCT IN (%1, %2)").arg(pokladna, archiv));
    qint64 idSpravce = 0;
    const QString loginSpravce = branch->CreateUser(QStringLiteral("spravce"), QStringLiteral("Heslo-spravce-1"),
                                                    QString(), &idSpravce);
    Pg(QStringLiteral("UPDATE TUZIVA SET ACCOUNT_ADMIN_UZIVA = true WHERE ID_UZIVA = %1").arg(idSpravce));
    auto spravce = Prihlas(loginSpravce, QStringLiteral("Heslo-spravce-1"));
    auto bezny = PrihlasNovehoUzivatele(QStringLiteral("bezny"));
    struct Case {
        const char* Popis;
        TKSQLConnection* Spojeni;
        QString Slozka;
        bool Zamceno;
    } const cases[] = {
        {"ordinary user, cash desk", bezny->Session.get(), pokladna, true},
        {"account administrator, cash desk", spravce->Session.get(), pokladna, false},
        {"owner, cash desk", session, pokladna, false},
        {"ordinary user, document folder", bezny->Session.get(), archiv, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Popis);
        const QString kod = Hodnota("SELECT TRIDA_OBJCT FROM TOBJCT WHERE ID_OBJCT = $1::bigint", {c.Slozka});
        auto query = Otevri<TKWQuerySlozka>(kod, c.Slozka, c.Spojeni);
        ASSERT_FALSE(query->IsEmpty());
        query->Edit();
        EXPECT_EQ(query->FldIdOwnUsrObjct->ReadOnly(), c.Zamceno);
        query->Cancel();
    }
}

} // namespace
