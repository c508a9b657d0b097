#include "nonvisual/datasets/TKWQuerySlozka.h"

#include "common/QtPrint.h"
#include "nonvisual/datasets/TKWQueryDiskuse.h"
#include "nonvisual/datasets/TKWQueryHovor.h"
#include "nonvisual/datasets/TKWQueryKomunikace.h"
#include "nonvisual/datasets/TKWQueryPostaBezna.h"
#include "nonvisual/datasets/TKWQuerySlozkaDokum.h"
#include "nonvisual/datasets/TKWQueryTridaDokum.h"
#include "nonvisual/queries/TKWQuerySmlouva.h"
#include "nonvisual/support/KWQueryTridaFixture.h"

#include <gtest/gtest.h>

namespace {

TEST(TKWQuerySlozka, EveryFolderDocumentAndCommunicationClassOpensInItsQuery)
{
    const std::pair<const char*, TKWQueTridaClassRef> cases[] = {
        {"OBSL", &TKWQuerySlozka::Trida_},          {"OBSLDKPO", &TKWQuerySlozka::Trida_},
        {"OBSLDS", &TKWQuerySlozkaDokum::Trida_},   {"OBSLSKDI", &TKWQueryDiskuse::Trida_},
        {"OBDM", &TKWQueryTridaDokum::Trida_},      {"OBDMSMBZ", &TKWQuerySmlouva::Trida_},
        {"OBKOBP", &TKWQueryPostaBezna::Trida_},    {"OBKODO", &TKWQueryDotaznik::Trida_},
        {"OBKOHV", &TKWQueryHovor::Trida_},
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

// A new book of each kind, made in the generic class query (the viewer's)
// and in the folder query, is saved into every table of its chain: the
// folder table joins its search part in the FROM list, so the cursor knows
// each table and writes it back. The fields set are no administrator's.
TEST_F(TKWQuerySlozkaTest, ANewBookIsSavedIntoEveryTableOfItsChain)
{
    struct Case {
        const char* Kod;
        const char* Tabulka;
        const char* Pole;
        const char* Hodnota;
    } const cases[] = {
        {"OBSLDKSK", "TSLSKL", "DUCOB_INV_SLSKL", "202601"},
        {"OBSLDKPO", "TSLPOK", "CFG_ZNAKOVY_TISK_SLPOK", "80 znaků"},
        {"OBSLDKBU", "TSLBUC", "MAX_POC_POLOZEK_SLBUC", "25"},
    };
    const std::pair<const char*, TKWQueTridaClassRef> dotazy[] = {
        {"generic", &TKWQueryTrida::Trida_}, {"folder", &TKWQuerySlozka::Trida_}};
    for (const auto& [druh, trida] : dotazy) {
        for (const Case& c : cases) {
            SCOPED_TRACE(testing::Message() << druh << ' ' << c.Kod);
            std::unique_ptr<TKWQueryTrida> query(trida->Vytvor(nullptr));
            query->SetConnection(session);
            query->SetKodTridy(QLatin1String(c.Kod));
            query->SetIdObjektu(QStringLiteral("0"));
            query->Open();
            ASSERT_FALSE(query->ReadOnly());
            query->Insert();
            const QString nazev = QStringLiteral("Nová kniha %1 %2").arg(QLatin1String(druh), QLatin1String(c.Kod));
            query->FldNazevObjct->SetAsString(nazev);
            query->FieldByName(QStringLiteral("ORD_TYP_CONT_SLOZK"))->SetAsString(QStringLiteral("NAZEV_OBJCT"));
            query->FieldByName(QStringLiteral("IMP_PATH_SLDKL"))->SetAsString(QStringLiteral("/import/knihy"));
            query->FieldByName(QLatin1String(c.Pole))->SetAsString(QString::fromUtf8(c.Hodnota));
            ASSERT_NO_THROW(query->PostWithoutAsking());
            EXPECT_TRUE(dialog->Chyby().isEmpty()) << dialog->Chyby().join(u'|').toStdString();
            const QString id = query->GetIdObjektu();
            ASSERT_FALSE(id.isEmpty());
            const QString kniha = QStringLiteral("SELECT concat_ws('/', o.NAZEV_OBJCT, o.TRIDA_OBJCT, s.ORD_TYP_CONT_SLOZK, "
                                                 "k.IMP_PATH_SLDKL, v.%1) FROM TOBJCT o "
                                                 "JOIN TSLOZK s ON s.ID_SLOZK = o.ID_OBJCT "
                                                 "JOIN TSLDKL k ON k.ID_SLDKL = o.ID_OBJCT "
                                                 "JOIN %2 v ON v.ID_%3 = o.ID_OBJCT WHERE o.ID_OBJCT = $1::bigint")
                                      .arg(QLatin1String(c.Pole), QLatin1String(c.Tabulka), QLatin1String(c.Tabulka).mid(1));
            EXPECT_EQ(Hodnota(kniha, {id}), QStringList({nazev, QLatin1String(c.Kod), QStringLiteral("NAZEV_OBJCT"),
                                                         QStringLiteral("/import/knihy"), QString::fromUtf8(c.Hodnota)})
                                                .join(u'/'));
        }
    }
}

} // namespace
