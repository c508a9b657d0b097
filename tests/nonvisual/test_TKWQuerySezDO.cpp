#include "nonvisual/datasets/TKWQuerySezDO.h"

#include "common/QtPrint.h"
#include "common/TestBranch.h"
#include "common/WaitUntil.h"
#include "dbkit/TSQLQuovaEventAction.h"
#include "kernel/Kernel.h"
#include "kernel/KernelTestSql.h"
#include "kernel/TLocalServer.h"
#include "kernel/sql/TSqlTranslator.h"
#include "nonvisual/framework/KHledaniSQL.h"
#include "nonvisual/framework/KSezDOSql.h"
#include "nonvisual/framework/KUtils.h"
#include "nonvisual/framework/TKSQLConnection.h"
#include "nonvisual/model/TKDatObjekt.h"
#include "nonvisual/model/TKDatovaTrida.h"
#include "nonvisual/model/TKDatoveTridy.h"
#include "nonvisual/model/TKFilter.h"
#include "nonvisual/model/TKGlobInfo.h"
#include "nonvisual/model/TKUserLumra.h"
#include "nonvisual/model/TKVazba.h"
#include "nonvisual/model/TKZadostOVyhledavac.h"
#include "nonvisual/support/KWQueryTridaFixture.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <algorithm>
#include <gtest/gtest.h>
#include <map>
#include <vector>

namespace {

// ---- statement texts on their own

TEST(KSezDOSql, AdvicesOfAUserReadOnlySideB)
{
    TKSezDOVazby v;
    v.KodTridy = QStringLiteral("OBSUOR");
    v.TypVazby = 171;
    v.KodRozsireni = QStringLiteral("AVI");
    v.JenStranaB = true;
    v.Sloupce = QStringLiteral("NAZEV_OBJCT, ID_OBJCT");
    v.Objekty = QStringLiteral("O");
    const QString ocekavany = QStringLiteral(
        "SELECT USER NAZEV_OBJCT, CAST(Dej_Odesilatel_VaAvi(ID_AUTOR_VAZBY,TRIDA_OBJCT,ID_OBJCT,TYP_AVIZA_VAAVI) as "
        "Char(100)) as ODESILATEL_VAAVI, DT_CREATE_VAZBY as DT_CREATE_VAAVI,  ID_OBJCT,\r\n  TVAZBY.*\r\n \r\nfrom \r\n"
        "( SELECT \r\n    ( case when ID_A_VAZBY = :PAR_MASTER_ID then ID_B_VAZBY else ID_A_VAZBY end) as ID_OBJCT_VAZBY,\r\n"
        "    ( case when ID_A_VAZBY = :PAR_MASTER_ID then ( SELECT NAZEV_A_ROLES from TROLES where ID_ROLES = "
        "ID_ROLES_VAZBY ) else ( SELECT NAZEV_B_ROLES from TROLES where ID_ROLES = ID_ROLES_VAZBY ) end ) as "
        "NAZEV_TYPU_VAZBY,\r\n"
        "    CASE \r\n      WHEN (CURRENT_TIMESTAMP >= DT_VALID_VAZBY) THEN 3\r\n"
        "      WHEN (DT_ACTUAL_START_VAZBY<>null and DT_ACTUAL_START_VAZBY < CURRENT_TIMESTAMP and  "
        "DT_ACTUAL_END_VAZBY=null and DT_LIMIT_END_VAZBY < CURRENT_TIMESTAMP)  THEN 0\r\n"
        "      WHEN (DT_ACTUAL_START_VAZBY<>null and DT_ACTUAL_START_VAZBY < CURRENT_TIMESTAMP and "
        "(DT_ACTUAL_END_VAZBY=null or DT_ACTUAL_END_VAZBY > CURRENT_TIMESTAMP)) THEN 1\r\n"
        "      ELSE 2 \r\n    END as STAT_AKT_VAZBY,\r\n"
        "    TVAZBY.*, TVAAVI.*  \r\nfrom \r\n  TVAZBY, TVAAVI\r\n"
        "where ( ID_ROLES_VAZBY = 171 )  and ( ID_VAZBY = ID_VAAVI )) TVAZBY,\r\n"
        "(O)\r\n\r\nwhere \r\n  (ID_B_VAZBY = :PAR_MASTER_ID and ID_A_VAZBY = ID_OBJCT and starts_with(TRIDA_A_VAZBY, "
        "\"OBSUOR\"))");
    EXPECT_EQ(SestavPrikazVazeb(v), ocekavany);
}

// Both sides of the master, each with the object on its far side, are one
// condition, and the relation part does not repeat them: a relation is
// listed once, and the server looks up each object's relation along an
// index.
TEST(KSezDOSql, AnyTypeListsBothSidesWithoutHiddenTypes)
{
    TKSezDOVazby v;
    v.KodTridy = QStringLiteral("OB");
    v.Nalehavost = QLatin1Char('2');
    v.Sloupce = QStringLiteral("NAZEV_OBJCT");
    v.Objekty = QStringLiteral("O");
    v.Poddotazy.SlovaFullTxt = QStringLiteral("F");
    v.FilterKontext = QStringLiteral("K");
    const QString text = SestavPrikazVazeb(v);
    EXPECT_TRUE(text.contains(QStringLiteral(
        "    TVAZBY.* \r\nfrom \r\n  TVAZBY\r\nwhere ( ID_ROLES_VAZBY <> 171 and ID_ROLES_VAZBY "
        "<> 182  and ID_ROLES_VAZBY <> 226 and ID_ROLES_VAZBY <> 225  )  and (DT_VALID_VAZBY = null or "
        "CURRENT_TIMESTAMP < DT_VALID_VAZBY)) TVAZBY,\r\n(F),\r\n(O)\r\n\r\nwhere \r\n")))
        << text.toStdString();
    EXPECT_TRUE(text.endsWith(QStringLiteral(
        "  ID_WORDS       = ID_OBJCT_VAZBY and\r\n  ((ID_A_VAZBY = :PAR_MASTER_ID and ID_B_VAZBY = ID_OBJCT and "
        "starts_with(TRIDA_B_VAZBY, \"OB\")) or (ID_B_VAZBY = :PAR_MASTER_ID and ID_A_VAZBY = ID_OBJCT and "
        "starts_with(TRIDA_A_VAZBY, \"OB\"))) and (K)")))
        << text.toStdString();
    // Every relation of the master: the relation part has no condition.
    v.VsechnyTypy = true;
    v.Nalehavost = QLatin1Char('3');
    EXPECT_TRUE(SestavPrikazVazeb(v).contains(QStringLiteral("    TVAZBY.* \r\nfrom \r\n  TVAZBY) TVAZBY,\r\n(F),")))
        << SestavPrikazVazeb(v).toStdString();
}

TEST(KSezDOSql, SubselectsJoinEachToThePreviousOne)
{
    struct {
        TKSezDOPoddotazy Poddotazy;
        const char* Ocekavany;
    } const pripady[] = {
        {{}, "O"},
        {{QString(), QString(), QStringLiteral("F")}, "SELECT USER * from \r\n(F),\r\n(O)\r\nwhere ID_OBJCT = ID_WORDS"},
        {{QStringLiteral("P"), QString(), QStringLiteral("F")},
         "SELECT USER * from \r\n(P),\r\n(F),\r\n(O)\r\nwhere ID_WORDS = ID_FIRST_OBJCT and ID_OBJCT = ID_WORDS"},
        {{QStringLiteral("P"), QStringLiteral("G"), QStringLiteral("F")},
         "SELECT USER * from \r\n(P),\r\n(G),\r\n(F),\r\n(O)\r\nwhere ID_WORDS_VYHL = ID_FIRST_OBJCT and ID_WORDS = "
         "ID_WORDS_VYHL and ID_OBJCT = ID_WORDS"},
    };
    for (const auto& p : pripady)
        EXPECT_EQ(SestavPrikazObjektu(QStringLiteral("O"), p.Poddotazy), QString::fromUtf8(p.Ocekavany));
}

TEST(KSezDOSql, UrgencySelectsByRelationDates)
{
    const std::pair<char, const char*> pripady[] = {
        {'3', ""},
        {'X', ""},
        {'2', " and (DT_VALID_VAZBY = null or CURRENT_TIMESTAMP < DT_VALID_VAZBY)"},
        {'C', " and (CURRENT_TIMESTAMP >= DT_VALID_VAZBY)"},
        {'1', " and (DT_VALID_VAZBY = null or CURRENT_TIMESTAMP < DT_VALID_VAZBY) and (DT_ACTUAL_START_VAZBY<>null and DT_ACTUAL_START_VAZBY "
              "< CURRENT_TIMESTAMP and (DT_ACTUAL_END_VAZBY=null or DT_ACTUAL_END_VAZBY > CURRENT_TIMESTAMP))"},
    };
    for (const auto& [nalehavost, podminka] : pripady)
        EXPECT_EQ(PodminkaNalehavosti(QLatin1Char(nalehavost)), QString::fromUtf8(podminka)) << nalehavost;
}

// ---- the list on the server

// The master branch's organisation for documents without a partner; every
// user reads it.
const QString NoName = QStringLiteral("Neznámá organizace");

// The master branch, the superuser logged in through the unattended
// start-up (class register, dictionary and global settings), and three
// organisations.
class TKWQuerySezDOTest : public KWQueryTridaFixture {
protected:
    void PripravVetev() override
    {
        interaction->SetDefaultMessageAnswer(mrOk);
        alfa = Organizace("Alfa Modrá");
        beta = Organizace("Beta Modrá");
        gama = Organizace("Gama Zelená");
    }
    // The dialog below the windows, which asks through the interaction.
    TKBaseDialog* NovyDialog() override { return nullptr; }

    QString Organizace(const char* nazev)
    {
        return Hodnota("SELECT CREATE_OBJCT('OBSUOR', $1)", {QString::fromUtf8(nazev)});
    }
    QString Vazba(const QString& a, const QString& b, int typ)
    {
        return Hodnota("CALL Create_Vazba($1, $2, $3)", {a.toLongLong(), b.toLongLong(), typ});
    }
    // The object announced to the user: the relation 171 with its notice row.
    QString Avizo(const QString& objekt, const QString& uzivatel)
    {
        const QString avizo = Vazba(objekt, uzivatel, 171);
        EXPECT_FALSE(test::Sql(admin, "INSERT INTO TVAAVI (ID_VAAVI) VALUES ($1)", {avizo.toLongLong()}));
        return avizo;
    }

    // The genitive names of the classes the columns' captions are made of.
    void PojmenujTridy()
    {
        Pg(QStringLiteral("UPDATE TSMTRI SET NAZEV_2P_SMTRI = CASE KOD_TRIDY_SMTRI WHEN 'OBSU' THEN 'subjektu' "
                          "WHEN 'OBSUOR' THEN 'Organizace' ELSE 'komunikace' END "
                          "WHERE KOD_TRIDY_SMTRI IN ('OBSU', 'OBSUOR', 'OBKO')"));
    }

    std::unique_ptr<TKWQuerySezDO> Seznam(const QString& kod, TKSQLConnection* spojeni = nullptr)
    {
        auto seznam = std::make_unique<TKWQuerySezDO>();
        seznam->SetName(QStringLiteral("Seznam"));
        seznam->SetConnection(spojeni ? spojeni : session);
        seznam->SetKodTridy(kod);
        return seznam;
    }

    // The names of the listed objects, in the list's order.
    static QStringList Nazvy(TKWQuerySezDO& seznam)
    {
        QStringList nazvy;
        if (!seznam.Active())
            seznam.Open();
        for (seznam.First(); !seznam.Eof(); seznam.Next())
            nazvy << seznam.FieldByName(QStringLiteral("NAZEV_OBJCT"))->AsString();
        return nazvy;
    }

    // A relation written directly, as another client's program would.
    void VazbaPrimo(const QString& a, const QString& b)
    {
        ASSERT_FALSE(test::Sql(admin,
                               "INSERT INTO TVAZBY (ID_VAZBY, ID_ROLES_VAZBY, ID_A_VAZBY, ID_B_VAZBY, TRIDA_A_VAZBY, "
                               "TRIDA_B_VAZBY) VALUES (DEJ_CIS_ID(), 101, $1, $2, 'OBSUOR', 'OBSUOR')",
                               {a.toLongLong(), b.toLongLong()}));
    }

    QString Chyby() const { return okno.Vyjimky.join(u'|'); }

    // Moves to the object's row by scrolling (the list's cursor is an
    // ordered join, which the kernel does not locate in yet).
    static bool NaObjekt(TKWQuerySezDO& seznam, const QString& id)
    {
        for (seznam.First(); !seznam.Eof(); seznam.Next())
            if (seznam.GetIdObjektu() == id)
                return true;
        return false;
    }

    QString alfa, beta, gama;
};

TEST_F(TKWQuerySezDOTest, FullTextWithAUserFilterJoinsTheWordsByObjectId)
{
    auto seznam = Seznam(QStringLiteral("OBSUOR"));
    TKFilter uziv;
    uziv.SetVyraz(QStringLiteral("NAZEV_OBJCT <> \"Beta Modrá\""));
    uziv.SetPopis(QStringLiteral("bez Bety"));
    seznam->SetFilterUziv(&uziv);
    TKFilterFullText fullText;
    fullText.SetSlova(QStringLiteral("modrá"));
    fullText.SetKde(kdeNazevCelaSlova);
    seznam->SetFilterFullText(&fullText);
    ASSERT_TRUE(seznam->Stabilizovano) << Chyby().toStdString();

    QString slova;
    DejSQLHledaniSlov(QStringLiteral("OBSUOR"), QStringLiteral("modrá"), kdeNazevCelaSlova, QStringLiteral("ID_WORDS"),
                      false, false, slova);
    const QString objekty = seznam->Trida->SqlListFieldy()
                            + QStringLiteral("  and\r\n  (not SABLONA_OBJCT) and (not DELETED_OBJCT) and\r\n  (NAZEV_OBJCT <> \"Beta Modrá\")");
    EXPECT_EQ(seznam->CommandText(), QStringLiteral("SELECT USER * from \r\n(") + slova + QStringLiteral("),\r\n(")
                                         + objekty + QStringLiteral(")\r\nwhere ID_OBJCT = ID_WORDS"));
    EXPECT_EQ(seznam->PrimaryKey(), QStringLiteral("ID_OBJCT"));
    EXPECT_EQ(seznam->Order(), QStringLiteral("NAZEV_OBJCT"));
    EXPECT_EQ(Nazvy(*seznam), QStringList{QStringLiteral("Alfa Modrá")}) << Chyby().toStdString();
    EXPECT_EQ(seznam->PopisFiltru(), QStringLiteral("Lidský popis filtrovacích podmínek:\r\rbez Bety"));
}

TEST_F(TKWQuerySezDOTest, AUsersFilterRunsWithThatUsersRights)
{
    ASSERT_FALSE(test::Sql(admin, "UPDATE TOBJCT SET PRAVA_OTH_OBJCT = 'R' WHERE ID_OBJCT IN ($1, $2)",
                           {alfa.toLongLong(), beta.toLongLong()}));
    const QString login = branch->CreateUser(QStringLiteral("sezdo"), QStringLiteral("Heslo-123"));
    auto uzivatel = Prihlas(login, QStringLiteral("Heslo-123"));
    // Gama stays hidden from the user: a filter that looks for it finds
    // nothing, while the administrator's same filter finds it.
    TKFilter uziv;
    uziv.SetVyraz(QStringLiteral("EXISTS (SELECT 1 FROM TOBJCT t WHERE t.NAZEV_OBJCT = \"Gama Zelená\")"));
    for (auto [spojeni, ocekavane] : {std::pair{session, 4}, std::pair{uzivatel->Session.get(), 0}}) {
        auto seznam = Seznam(QStringLiteral("OBSUOR"), spojeni);
        seznam->SetFilterUziv(&uziv);
        EXPECT_EQ(Nazvy(*seznam).size(), ocekavane) << spojeni->UserName().toStdString() << Chyby().toStdString();
    }
    auto seznam = Seznam(QStringLiteral("OBSUOR"), uzivatel->Session.get());
    EXPECT_EQ(Nazvy(*seznam), (QStringList{QStringLiteral("Alfa Modrá"), QStringLiteral("Beta Modrá"), NoName}));
}

TEST_F(TKWQuerySezDOTest, AdvicesOfTheUserAreThoseWhereTheUserIsSideB)
{
    const QString ja = prihlaseni->Uzivatel->IdUzivatele();
    ASSERT_FALSE(ja.isEmpty());
    // Alfa advised to the user; the user is side A of nothing of type 171
    // (its side A is any object), so Beta advised the other way round must
    // not be listed as an advice of the user.
    const QString avizo = Vazba(alfa, ja, 171);
    ASSERT_FALSE(avizo.isEmpty());
    ASSERT_FALSE(test::Sql(admin, "INSERT INTO TVAAVI (ID_VAAVI, PRIORITA_VAAVI) VALUES ($1, 2)", {avizo.toLongLong()}));
    ASSERT_FALSE(test::Sql(admin,
                           "INSERT INTO TVAZBY (ID_VAZBY, ID_ROLES_VAZBY, ID_A_VAZBY, ID_B_VAZBY, TRIDA_A_VAZBY, "
                           "TRIDA_B_VAZBY) VALUES (DEJ_CIS_ID(), 171, $1, $2, 'OBSUOSUZ', 'OBSUOR')",
                           {ja.toLongLong(), beta.toLongLong()}));
    ASSERT_FALSE(test::Sql(admin, "INSERT INTO TVAAVI (ID_VAAVI) SELECT ID_VAZBY FROM TVAZBY WHERE ID_B_VAZBY = $1",
                           {beta.toLongLong()}));

    auto seznam = Seznam(QStringLiteral("OBSUOR"));
    seznam->SetMasterTypVazby(171);
    seznam->SetMasterIdObjct(ja);
    ASSERT_TRUE(seznam->Stabilizovano) << Chyby().toStdString();
    EXPECT_TRUE(seznam->MaMastera);
    EXPECT_EQ(seznam->PrimaryKey(), QStringLiteral("ID_VAZBY"));
    EXPECT_EQ(seznam->Order(), QStringLiteral("DT_CREATE_VAZBY desc, ID_VAZBY desc"));

    TKSezDOVazby v;
    v.KodTridy = QStringLiteral("OBSUOR");
    v.TypVazby = 171;
    v.KodRozsireni = QStringLiteral("AVI");
    v.JenStranaB = true;
    v.Sloupce = seznam->Trida->SeznamJmenFieldu();
    v.Objekty = seznam->Trida->SqlListFieldy() + QStringLiteral("  and\r\n  (not DELETED_OBJCT)");
    EXPECT_EQ(seznam->CommandText(), SestavPrikazVazeb(v));
    EXPECT_FALSE(seznam->CommandText().contains(QStringLiteral("ID_A_VAZBY = :PAR_MASTER_ID and")));

    EXPECT_EQ(Nazvy(*seznam), QStringList{QStringLiteral("Alfa Modrá")}) << Chyby().toStdString();
    EXPECT_EQ(seznam->FieldByName(QStringLiteral("PRIORITA_VAAVI"))->AsInteger(), 2);
    EXPECT_EQ(seznam->DejIdVazby(), avizo);
    EXPECT_EQ(seznam->DejVazbu()->IdTypu(), 171);
}

// Notices made in the same second are listed the newer first, the same in
// every build of the list (the time alone left their order to the plan).
TEST_F(TKWQuerySezDOTest, NoticesOfOneSecondAreListedTheNewerFirst)
{
    const QString ja = prihlaseni->Uzivatel->IdUzivatele();
    for (const QString& objekt : {alfa, beta, gama}) {
        const QString avizo = Avizo(objekt, ja);
        ASSERT_FALSE(test::Sql(admin, "UPDATE TVAZBY SET DT_CREATE_VAZBY = TIMESTAMP '2026-12-02 08:00' WHERE ID_VAZBY = $1",
                               {avizo.toLongLong()}));
    }
    auto seznam = Seznam(QStringLiteral("OBSUOR"));
    seznam->SetMasterTypVazby(171);
    seznam->SetMasterIdObjct(ja);
    EXPECT_EQ(Nazvy(*seznam), (QStringList{QStringLiteral("Gama Zelená"), QStringLiteral("Beta Modrá"),
                                            QStringLiteral("Alfa Modrá")}))
        << Chyby().toStdString();
}

// Mails stored in the same second are listed in the InBox the newer first,
// the same in every build of the list (the time alone left a refresh or a
// page free to swap them).
TEST_F(TKWQuerySezDOTest, MailsOfOneSecondAreListedTheNewerFirst)
{
    const QString ja = prihlaseni->Uzivatel->IdUzivatele();
    for (const char* predmet : {"Poptávka první", "Poptávka druhá", "Poptávka třetí"}) {
        const QString mail = Hodnota("SELECT CREATE_OBJCT('OBKOEM', $1)", {QString::fromUtf8(predmet)});
        Avizo(mail, ja);
        ASSERT_FALSE(test::Sql(admin, "UPDATE TOBJCT SET DAT_VZNIK_OBJCT = TIMESTAMP '2026-12-02 08:00' WHERE ID_OBJCT = $1",
                               {mail.toLongLong()}));
    }
    auto seznam = Seznam(QStringLiteral("OBKOEM"));
    seznam->SetMasterTypVazby(171);
    seznam->SetMasterIdObjct(ja);
    EXPECT_EQ(seznam->Order(), QStringLiteral("DAT_VZNIK_OBJCT desc, ID_OBJCT desc"));
    EXPECT_EQ(Nazvy(*seznam), (QStringList{QStringLiteral("Poptávka třetí"), QStringLiteral("Poptávka druhá"),
                                            QStringLiteral("Poptávka první")}))
        << Chyby().toStdString();
}

TEST_F(TKWQuerySezDOTest, AnotherOrdinaryMasterOnlyRebindsTheParameter)
{
    VazbaPrimo(alfa, beta);
    VazbaPrimo(gama, alfa);
    VazbaPrimo(beta, gama);
    auto seznam = Seznam(QStringLiteral("OBSUOR"));
    seznam->SetMasterIdObjct(alfa);
    EXPECT_EQ(Nazvy(*seznam), (QStringList{QStringLiteral("Beta Modrá"), QStringLiteral("Gama Zelená")}))
        << Chyby().toStdString();
    const QString prikaz = seznam->CommandText();
    seznam->SetMasterIdObjct(beta);
    EXPECT_EQ(seznam->CommandText(), prikaz);
    EXPECT_EQ(seznam->IdMasteruSeznamu, beta);
    EXPECT_EQ(Nazvy(*seznam), (QStringList{QStringLiteral("Alfa Modrá"), QStringLiteral("Gama Zelená")}));
    seznam->SetMasterIdObjct(QString());
    EXPECT_FALSE(seznam->MaMastera);
    EXPECT_FALSE(seznam->CommandText().contains(QStringLiteral("PAR_MASTER_ID")));
    EXPECT_EQ(Nazvy(*seznam).size(), 4);
}

// A master the caller holds stable comes with its header, not read again
// (the name it was given stays); one known by its id alone is read.
TEST_F(TKWQuerySezDOTest, AStableMasterIsTakenAsItIsAndAnIdAloneIsRead)
{
    VazbaPrimo(alfa, beta);
    VazbaPrimo(gama, alfa);
    VazbaPrimo(beta, gama);
    auto seznam = Seznam(QStringLiteral("OBSUOR"));
    TKDatObjekt drzeny;
    drzeny.Stabilizuj(alfa, QString(), true);
    ASSERT_TRUE(drzeny.Stabilni());
    ASSERT_EQ(drzeny.KodTridy(), QStringLiteral("OBSUOR")) << Chyby().toStdString();
    drzeny.SetNazev(QStringLiteral("Alfa, jak ji drží strom"));
    seznam->SetMaster(drzeny);
    EXPECT_EQ(seznam->MasterObjekt->Nazev(), QStringLiteral("Alfa, jak ji drží strom"));
    EXPECT_EQ(seznam->IdMasteruSeznamu, alfa);
    EXPECT_EQ(Nazvy(*seznam), (QStringList{QStringLiteral("Beta Modrá"), QStringLiteral("Gama Zelená")}))
        << Chyby().toStdString();

    TKDatObjekt jenId;
    jenId.SetId(beta);
    seznam->SetMaster(jenId);
    EXPECT_TRUE(seznam->MasterObjekt->Stabilni());
    EXPECT_EQ(seznam->MasterObjekt->Nazev(),
              Hodnota("SELECT NAZEV_OBJCT FROM TOBJCT WHERE ID_OBJCT = $1", {beta.toLongLong()}));
    EXPECT_EQ(seznam->IdMasteruSeznamu, beta);
    EXPECT_EQ(Nazvy(*seznam), (QStringList{QStringLiteral("Alfa Modrá"), QStringLiteral("Gama Zelená")}));
}

// What of a plan the list's first page depends on: each node's type, with
// the index or table it reads and the rows the planner expects of it.
struct TUzelPlanu {
    QString Druh;
    QString Index;
    QString Tabulka;
    double Radku = 0;
};

// The rows the plan expects of the list itself: below a scrolled cursor's
// Materialize and a LIMIT, each of which takes its input as its "Outer".
double RadkuSeznamu(QJsonObject uzel)
{
    while (uzel.value(QStringLiteral("Node Type")).toString() == QLatin1String("Materialize")
           || uzel.value(QStringLiteral("Node Type")).toString() == QLatin1String("Limit"))
        for (const QJsonValue dite : uzel.value(QStringLiteral("Plans")).toArray())
            if (dite.toObject().value(QStringLiteral("Parent Relationship")).toString() == QLatin1String("Outer"))
                uzel = dite.toObject();
    return uzel.value(QStringLiteral("Plan Rows")).toDouble();
}

void UzlyPlanu(const QJsonObject& uzel, std::vector<TUzelPlanu>& uzly)
{
    uzly.push_back({uzel.value(QStringLiteral("Node Type")).toString(), uzel.value(QStringLiteral("Index Name")).toString(),
                    uzel.value(QStringLiteral("Relation Name")).toString(), uzel.value(QStringLiteral("Plan Rows")).toDouble()});
    for (const QJsonValue dite : uzel.value(QStringLiteral("Plans")).toArray())
        UzlyPlanu(dite.toObject(), uzly);
}

// A folder of one organisation beside a folder of 10,000 (and as many
// organisations in neither): the cursor of each folder's list is planned
// for its own folder, for the administrator and for an ordinary user, as
// the reader opens it (with the planner settings of a reader's connection). The
// small folder reads its one relation and never walks the objects in name
// order; the big one walks them and looks up each one's relation, without
// comparing each object with a stored copy of the folder; and the planner
// expects about as many relations as the folder has, where the class test
// counted as one row in two hundred and the relations' read policy as one
// in four; an ordinary user's estimate stays near the administrator's.
TEST_F(TKWQuerySezDOTest, EachFolderListIsPlannedForItsOwnFolder)
{
    const QString mala = NovyObjekt(QStringLiteral("OBSLDS"), QStringLiteral("Malá složka"));
    const QString velka = NovyObjekt(QStringLiteral("OBSLDS"), QStringLiteral("Velká složka"));
    ASSERT_FALSE(test::Sql(admin, "UPDATE TOBJCT SET PRAVA_OTH_OBJCT = 'R' WHERE ID_OBJCT IN ($1, $2)",
                           {mala.toLongLong(), velka.toLongLong()}));
    for (const char* sql : {"SET session_replication_role = replica",
                            "INSERT INTO TOBJCT (ID_OBJCT, TRIDA_OBJCT, NAZEV_OBJCT, PRAVA_OTH_OBJCT) SELECT 800000000 + g, "
                            "'OBSUOR', 'Firma ' || lpad(g::text, 5, '0'), 'R' FROM generate_series(1, 20001) g",
                            "INSERT INTO TSUBJC (ID_SUBJC) SELECT ID_OBJCT FROM TOBJCT WHERE ID_OBJCT > 800000000",
                            "INSERT INTO TORGAN (ID_ORGAN) SELECT ID_OBJCT FROM TOBJCT WHERE ID_OBJCT > 800000000"})
        ASSERT_FALSE(test::Sql(admin, sql)) << sql << ": " << admin->ServerMessage.toStdString();
    ASSERT_FALSE(test::Sql(admin,
                           "INSERT INTO TVAZBY (ID_VAZBY, ID_ROLES_VAZBY, ID_A_VAZBY, ID_B_VAZBY, TRIDA_A_VAZBY, TRIDA_B_VAZBY) "
                           "SELECT 900000000 + g, 101, 800000000 + g, CASE WHEN g = 1 THEN $1::bigint ELSE $2::bigint END, 'OBSUOR', 'OBSLDS' "
                           "FROM generate_series(1, 20001) g WHERE g = 1 OR g % 2 = 0",
                           {mala.toLongLong(), velka.toLongLong()}))
        << admin->ServerMessage.toStdString();
    for (const char* sql : {"SET session_replication_role = origin", "ANALYZE TOBJCT", "ANALYZE TSUBJC", "ANALYZE TORGAN",
                            "ANALYZE TVAZBY"})
        ASSERT_FALSE(test::Sql(admin, sql)) << sql << ": " << admin->ServerMessage.toStdString();
    const QString heslo = QStringLiteral("Heslo-zkousky-1");
    const QString login = branch->CreateUser(QStringLiteral("plany"), heslo);
    struct TLogin {
        const char* Kdo;
        cdp_t Spojeni;
    } const loginy[] = {{"administrátor", branch->Admin()}, {"uživatel", branch->Login(login, heslo)}};
    // The small folder's list fitted one window, so the reader reads it
    // whole by a LIMIT at its next opens; the big one's is a cursor,
    // declared as the kernel declares it.
    struct TSlozka {
        const QString& Id;
        double Vazeb;
        const char* Pred;
        const char* Za;
    } const slozky[] = {{mala, 1, "EXPLAIN (FORMAT JSON) ", " LIMIT 65"},
                        {velka, 10000, "EXPLAIN (FORMAT JSON) DECLARE plan_seznamu SCROLL CURSOR WITH HOLD FOR ", ""}};
    for (const QString& kod : {QStringLiteral("OB"), QStringLiteral("OBSUOR")}) {
        auto seznam = Seznam(kod);
        seznam->SetMasterIdObjct(mala);
        ASSERT_TRUE(seznam->Stabilizovano) << Chyby().toStdString();
        TSqlTranslator prekladac;
        const QByteArray select =
            prekladac.Translate(seznam->CommandText() + QStringLiteral("\r\nORDER BY ") + seznam->Order())
                ->statements.front().sql.toUtf8();
        std::map<const TSlozka*, double> radkuSpravce;
        for (const TLogin& l : loginy) {
            // A reader's connection takes the lists' planner settings when it is prepared.
            ASSERT_FALSE(test::Sql(l.Spojeni, "SELECT Priprav_Spojeni()")) << l.Spojeni->ServerMessage.toStdString();
            ASSERT_EQ(test::SqlValue(l.Spojeni, "SHOW cursor_tuple_fraction"), QStringLiteral("0.001"));
            for (const TSlozka& slozka : slozky) {
                SCOPED_TRACE(kod.toStdString() + " " + l.Kdo + " " + std::to_string(int(slozka.Vazeb)));
                const QByteArray prikaz = slozka.Pred + select + slozka.Za;
                const QString json = test::SqlValue(l.Spojeni, prikaz.constData(), {slozka.Id.toLongLong()});
                const QJsonArray plany = QJsonDocument::fromJson(json.toUtf8()).array();
                ASSERT_FALSE(plany.isEmpty()) << l.Spojeni->ServerMessage.toStdString();
                std::vector<TUzelPlanu> uzly;
                const QJsonObject plan = plany.first().toObject().value(QStringLiteral("Plan")).toObject();
                UzlyPlanu(plan, uzly);
                // A scrolled cursor keeps the rows it gave (a Materialize
                // above the plan, filled as it reads): not a part of the plan.
                if (uzly.front().Druh == QLatin1String("Materialize"))
                    uzly.erase(uzly.begin());
                const auto ma = [&](const char* druh, const char* index) {
                    return std::any_of(uzly.begin(), uzly.end(), [&](const TUzelPlanu& u) {
                        return u.Druh == QLatin1String(druh) && (!index || u.Index == QLatin1String(index));
                    });
                };
                std::string popis;
                for (const TUzelPlanu& u : uzly)
                    popis += QStringLiteral("%1 %2 %3 %4\n").arg(u.Druh, u.Index, u.Tabulka).arg(u.Radku).toStdString();
                const bool poJmenech = ma("Index Scan", "idx_nazev_objct");
                EXPECT_EQ(poJmenech, slozka.Vazeb > 1) << popis;
                EXPECT_EQ(ma("Sort", nullptr), slozka.Vazeb == 1) << popis;
                EXPECT_FALSE(ma("Materialize", nullptr)) << popis;
                // Neither the objects nor the relations are read whole.
                EXPECT_FALSE(std::any_of(uzly.begin(), uzly.end(), [](const TUzelPlanu& u) {
                    return u.Druh == QLatin1String("Seq Scan") && u.Tabulka != QLatin1String("troles");
                })) << popis;
                // The rows expected of the whole list; an organisation's list
                // adds the class query's own test of the class, which the
                // server counts as one row in two hundred.
                const double radku = RadkuSeznamu(plan);
                if (kod == QLatin1String("OB")) {
                    EXPECT_GE(radku, slozka.Vazeb / 3) << popis;
                    EXPECT_LE(radku, slozka.Vazeb * 3) << popis;
                }
                // The read policies of the class's own tables (the subject,
                // the organisation) leave the user's estimate near the
                // administrator's: each one taken for one row in two
                // made it an eighth.
                double& spravce = radkuSpravce[&slozka];
                if (&l == loginy)
                    spravce = radku;
                else
                    EXPECT_GE(radku, spravce / 3) << popis;
            }
        }
    }
}

// Each row answers its own relation, not the first one asked for.
TEST_F(TKWQuerySezDOTest, EachRowGivesItsOwnRelation)
{
    VazbaPrimo(alfa, beta);
    VazbaPrimo(alfa, gama);
    // One with its dates set: the relation taken from the row is the one
    // read from the server, date by date.
    ASSERT_FALSE(test::Sql(admin,
                           "UPDATE TVAZBY SET DT_LIMIT_END_VAZBY = '2031-05-06 07:08:09', ID_AUTOR_VAZBY = ID_A_VAZBY "
                           "WHERE ID_A_VAZBY = $1 AND ID_B_VAZBY = $2",
                           {alfa.toLongLong(), gama.toLongLong()}));
    auto seznam = Seznam(QStringLiteral("OBSUOR"));
    seznam->SetMasterIdObjct(alfa);
    ASSERT_EQ(Nazvy(*seznam).size(), 2) << Chyby().toStdString();
    QStringList vazby;
    for (seznam->First(); !seznam->Eof(); seznam->Next()) {
        const TKVazba& zRadku = *seznam->DejVazbu();
        EXPECT_EQ(zRadku.Id(), seznam->DejIdVazby());
        TKVazba precteny(session);
        ASSERT_TRUE(precteny.Stabilizuj(zRadku.Id()));
        EXPECT_TRUE(zRadku.Stabilni());
        const auto text = [](const TKVazba& v) {
            return QStringList{v.IdA(), v.IdB(), QString::number(v.IdTypu()), v.IdAutor(), v.IdVlastnik(), v.IdOtec(),
                               QString::number(v.DtCreate(), 'f', 9), QString::number(v.DtLimitEnd(), 'f', 9),
                               QString::number(v.DtActualEnd(), 'f', 9), QString::number(v.DtValid(), 'f', 9),
                               QString::number(v.DtActualStart(), 'f', 9)}
                .join(u'|')
                .toStdString();
        };
        EXPECT_EQ(text(zRadku), text(precteny));
        vazby << zRadku.Id();
    }
    EXPECT_EQ(vazby.size(), 2);
    EXPECT_NE(vazby.at(0), vazby.at(1));
}

TEST_F(TKWQuerySezDOTest, ARelationEventRefreshesTheListOrIsDeferred)
{
    TSQLQuovaEventAction akce;
    akce.SetConnection(session);
    akce.Event()->SetEventName(QStringLiteral("@UK_INS_VAZBA"));
    akce.Event()->SetParamExact(false);
    akce.SetDispatchToDataSets(true);
    akce.SetActive(true);
    ASSERT_TRUE(test::WaitUntil([&] { return akce.Active(); }));

    VazbaPrimo(alfa, beta);
    auto seznam = Seznam(QStringLiteral("OBSUOR"));
    seznam->SetMasterIdObjct(alfa);
    ASSERT_EQ(Nazvy(*seznam).size(), 1) << Chyby().toStdString();
    // The event of the relation above is past before the cases begin.
    test::Idle(1000);
    QStringList udalosti;
    for (const bool obnovit : {true, false}) {
        SCOPED_TRACE(obnovit);
        udalosti.clear();
        seznam->OnRefrOnEvent = [&udalosti, obnovit](TKWQuerySezDO*, const QString& jmeno, const QString& parametr) {
            udalosti << jmeno + u'|' + parametr;
            return obnovit;
        };
        const int predtim = seznam->RecordCount();
        // Another client relates a new organisation to the master.
        VazbaPrimo(Organizace(obnovit ? "Delta" : "Epsilon"), alfa);
        ASSERT_TRUE(test::WaitUntil([&] { return !udalosti.isEmpty(); }));
        const QString parametr = udalosti.first().section(u'|', 1);
        EXPECT_TRUE(udalosti.first().startsWith(QStringLiteral("@UK_INS_VAZBA|")));
        EXPECT_EQ(DejCastRetezce(parametr, u':', 2), QStringLiteral("101"));
        EXPECT_EQ(DejCastRetezce(parametr, u':', 4), alfa);
        EXPECT_EQ(seznam->RecordCount(), obnovit ? predtim + 1 : predtim);
        EXPECT_EQ(seznam->OdlozenyRefresh, !obnovit);
    }
    // The owner's own refresh catches up and clears the mark.
    seznam->Refresh();
    EXPECT_FALSE(seznam->OdlozenyRefresh);
    EXPECT_EQ(seznam->RecordCount(), 3);
    // An event of relations of other objects is no concern of the list.
    udalosti.clear();
    VazbaPrimo(beta, gama);
    test::Idle(500);
    EXPECT_TRUE(udalosti.isEmpty()) << udalosti.join(u',').toStdString();
}

TEST_F(TKWQuerySezDOTest, ASearchFolderKeepsTheListAndIsWrittenOnlyByThoseAllowed)
{
    auto seznam = Seznam(QStringLiteral("OBSUOR"));
    TKFilter uziv;
    uziv.SetVyraz(QStringLiteral("NAZEV_OBJCT <> \"Beta Modrá\""));
    uziv.SetPopis(QStringLiteral("bez Bety"));
    seznam->SetFilterUziv(&uziv);
    QString idSlozky;
    seznam->VytvorVyhlSlozku(QStringLiteral("Bez Bety"), QStringLiteral("OBSLVS"), idSlozky, 0);
    ASSERT_FALSE(idSlozky.isEmpty()) << Chyby().toStdString();
    EXPECT_EQ(Hodnota("SELECT concat_ws('|', KOD_TRIDY_SMTRI, DRUH_MASTER_SLVYH, NALEHAVOST_SLVYH, FILTER_UZIV_SLVYH, "
                      "FPOPIS_UZIV_SLVYH, coalesce(ID_MASTER_SLVYH, 0)) FROM TSLVYH JOIN TSMTRI ON ID_SMTRI = "
                      "ID_TRIDY_OBSAHU_SLVYH WHERE ID_SLVYH = $1",
                      {idSlozky.toLongLong()}),
              QStringLiteral("OBSUOR|XX|3|NAZEV_OBJCT <> \"Beta Modrá\"|bez Bety|0"));
    EXPECT_EQ(Hodnota("SELECT TEXT_OBJCT FROM TOBJCT WHERE ID_OBJCT = $1", {idSlozky.toLongLong()}),
              QStringLiteral("Seznam objektů druhu Organizace\r\n\r\nbez Bety"));

    // The folder as a master: its definition makes the list.
    auto obsah = Seznam(QString());
    obsah->SetMasterIdObjct(idSlozky);
    ASSERT_TRUE(obsah->JeVyhlSlozka());
    EXPECT_EQ(obsah->GetKodTridy(), QStringLiteral("OBSUOR"));
    EXPECT_EQ(obsah->FilterVyhlSlozky->Popis(), QStringLiteral("bez Bety"));
    EXPECT_EQ(Nazvy(*obsah), (QStringList{QStringLiteral("Alfa Modrá"), QStringLiteral("Gama Zelená"), NoName}))
        << Chyby().toStdString();

    // Saved again, the folder's conditions go with the panel's (whose
    // description is empty) as the panel's.
    QString druha;
    obsah->VytvorVyhlSlozku(QStringLiteral("Kopie"), QStringLiteral("OBSLVS"), druha, 0);
    ASSERT_FALSE(druha.isEmpty()) << Chyby().toStdString();
    EXPECT_EQ(Hodnota("SELECT concat_ws('|', FILTER_PANEL_SLVYH, FPOPIS_PANEL_SLVYH) FROM TSLVYH WHERE ID_SLVYH = $1",
                      {druha.toLongLong()}),
              QStringLiteral("((NAZEV_OBJCT <> \"Beta Modrá\"))|bez Bety"));

    // Another user may read the folder but not change it, and opens it with
    // his own rights: only Alfa is his to see.
    ASSERT_FALSE(test::Sql(admin, "UPDATE TOBJCT SET PRAVA_OTH_OBJCT = 'R' WHERE ID_OBJCT IN ($1, $2)",
                           {idSlozky.toLongLong(), alfa.toLongLong()}));
    const QString login = branch->CreateUser(QStringLiteral("slvyh"), QStringLiteral("Heslo-123"));
    cdp_t cizi = branch->Login(login, QStringLiteral("Heslo-123"));
    EXPECT_TRUE(test::Sql(cizi, "SELECT Uloz_Vyhl_Slozku($1, 'OBSUOR', NULL, 0, '3', 'XX', NULL, NULL, NULL, NULL, "
                                "'TRUE', NULL, NULL, 0)",
                          {idSlozky.toLongLong()}));
    EXPECT_FALSE(test::Sql(cizi, "UPDATE TSLVYH SET FILTER_UZIV_SLVYH = 'TRUE' WHERE ID_SLVYH = $1",
                           {idSlozky.toLongLong()}));
    EXPECT_EQ(Hodnota("SELECT FILTER_UZIV_SLVYH FROM TSLVYH WHERE ID_SLVYH = $1", {idSlozky.toLongLong()}),
              QStringLiteral("NAZEV_OBJCT <> \"Beta Modrá\""));
    auto jeho = Prihlas(login, QStringLiteral("Heslo-123"));
    auto cizi_seznam = Seznam(QString(), jeho->Session.get());
    cizi_seznam->SetMasterIdObjct(idSlozky);
    EXPECT_EQ(Nazvy(*cizi_seznam), (QStringList{QStringLiteral("Alfa Modrá"), NoName})) << Chyby().toStdString();
}

TEST_F(TKWQuerySezDOTest, SideOfGroupingIsAOrB)
{
    auto seznam = Seznam(QStringLiteral("OBSUOR"));
    const std::pair<const char*, const char*> pripady[] = {{"a", "A"}, {"x", "A"}, {"B", "B"}, {"c", "B"}};
    for (const auto& [hodnota, ocekavana] : pripady) {
        const size_t pozadavku = interaction->Requests().size();
        seznam->SetStranaSeskup(QString::fromLatin1(hodnota));
        EXPECT_EQ(seznam->StranaSeskup(), QString::fromLatin1(ocekavana)) << hodnota;
        const bool varovani = QStringLiteral("xc").contains(QLatin1String(hodnota));
        ASSERT_EQ(interaction->Requests().size(), pozadavku + (varovani ? 1 : 0)) << hodnota;
        if (varovani) {
            EXPECT_EQ(interaction->Requests().back().Text, QStringLiteral("Strana může být A nebo B"));
        }
    }
}

// A folder whose content is ordered by the response lists it so, else by
// name; the order type is the folder's as stored when the list is built.
TEST_F(TKWQuerySezDOTest, AFolderOrderedByResponseListsByTheResponse)
{
    const QString slozka = NovyObjekt(QStringLiteral("OBSLDS"), QStringLiteral("Složka odezev"));
    auto seznam = Seznam(QStringLiteral("OBSUOR"));
    seznam->SetMasterTypVazby(101);
    for (const QString& typ : {QStringLiteral("U"), QStringLiteral("N"), QStringLiteral("U")}) {
        ASSERT_FALSE(test::Sql(admin, "UPDATE TSLOZK SET ORD_TYP_CONT_SLOZK = $1 WHERE ID_SLOZK = $2",
                               {typ, slozka.toLongLong()}));
        seznam->SetMasterIdObjct(QString());
        seznam->SetMasterIdObjct(slozka);
        ASSERT_TRUE(seznam->Stabilizovano) << Chyby().toStdString();
        EXPECT_EQ(seznam->Order(), typ == u"U" ? QStringLiteral("ODEZVA_VAZBY, NAZEV_OBJCT") : QStringLiteral("NAZEV_OBJCT"))
            << typ.toStdString();
    }
    // Built again for the same folder without taking it anew: read again.
    ASSERT_FALSE(test::Sql(admin, "UPDATE TSLOZK SET ORD_TYP_CONT_SLOZK = 'N' WHERE ID_SLOZK = $1",
                           {slozka.toLongLong()}));
    seznam->SetMasterTypVazby(105);
    seznam->SetMasterTypVazby(101);
    EXPECT_EQ(seznam->Order(), QStringLiteral("NAZEV_OBJCT"));
}

// A relation dated past what the kernel's timestamps hold made every list
// showing it fail to read (error 164): the server refuses such a date with
// a message of its own, and a relation dated to the range's ends is listed.
TEST_F(TKWQuerySezDOTest, AFolderListReadsARelationDatedToTheEndsOfTheRange)
{
    const QString slozka = NovyObjekt(QStringLiteral("OBSLDS"), QStringLiteral("Složka s termíny"));
    const char* const vloz = "INSERT INTO TVAZBY (ID_VAZBY, ID_ROLES_VAZBY, ID_A_VAZBY, ID_B_VAZBY, TRIDA_A_VAZBY, "
                             "TRIDA_B_VAZBY, DT_ACTUAL_START_VAZBY, DT_ACTUAL_END_VAZBY, DT_VALID_VAZBY) VALUES "
                             "(DEJ_CIS_ID(), 101, $1, $2, 'OBSUOR', 'OBSLDS', $3::timestamp, '2026-03-20 16:45:30', "
                             "$4::timestamp)";
    struct TTermin {
        const char* Start;
        const char* Platnost;
    };
    for (const TTermin& t : {TTermin{"2026-03-02 08:15:00", "2099-12-31 23:59:58"},
                             TTermin{"2026-03-02 08:15:00", "2033-08-18 06:28:16"},
                             TTermin{"1899-12-31 23:59:59", "2032-12-31 00:00:00"},
                             TTermin{"1966-10-25 03:14:08.5", "2032-12-31 00:00:00"}}) {
        SCOPED_TRACE(t.Platnost);
        EXPECT_TRUE(test::Sql(admin, vloz, {alfa.toLongLong(), slozka.toLongLong(), t.Start, t.Platnost}));
        EXPECT_TRUE(admin->ServerMessage.contains(
            QStringLiteral("Termín vazby musí ležet mezi 1.1.1900 0:00 a 18.8.2033 6:28:15.")))
            << admin->ServerMessage.toStdString();
    }
    ASSERT_FALSE(test::Sql(admin, vloz, {alfa.toLongLong(), slozka.toLongLong(), "1900-01-01 00:00:00",
                                         "2033-08-18 06:28:15"}))
        << admin->ServerMessage.toStdString();
    const QString relace = Hodnota("SELECT ID_VAZBY FROM TVAZBY WHERE ID_B_VAZBY = $1", {slozka.toLongLong()});
    // A change to a date outside is refused too.
    EXPECT_TRUE(test::Sql(admin, "UPDATE TVAZBY SET DT_LIMIT_END_VAZBY = '2040-01-01' WHERE ID_VAZBY = $1",
                          {relace.toLongLong()}));
    auto seznam = Seznam(QStringLiteral("OBSUOR"));
    seznam->SetMasterIdObjct(slozka);
    EXPECT_EQ(Nazvy(*seznam), QStringList{QStringLiteral("Alfa Modrá")}) << Chyby().toStdString();
}

TEST_F(TKWQuerySezDOTest, DocumentsAreListedByDayOfOriginNewestFirst)
{
    auto seznam = Seznam(QStringLiteral("OBDOZL"));
    EXPECT_EQ(seznam->Order(), QStringLiteral("TimeStamp2Date(DAT_VZNIK_OBJCT) desc, CISLO_OBJCT"));
    seznam->Open();
    EXPECT_TRUE(seznam->Active()) << Chyby().toStdString();
    EXPECT_EQ(Chyby(), QString());
}

// A word search lists the objects of any class: the words and the objects
// are joined as derived tables, so each class's list carries the columns
// its order names (a document's number).
TEST_F(TKWQuerySezDOTest, AWordSearchOpensInEveryClassInItsOwnOrder)
{
    TKFilterFullText slovo;
    slovo.SetSlova(QStringLiteral("modrá"));
    slovo.SetKde(kdeNazevZacatkySlov);
    const TKDatoveTridy& tridy = *prihlaseni->Uzivatel->DatoveTridy();
    for (int i = 0; i < tridy.PocetTrid(); ++i) {
        const QString kod = tridy.Trida(i)->KodTridy();
        auto seznam = Seznam(kod);
        seznam->SetFilterFullText(&slovo);
        try {
            seznam->Open();
        } catch (const std::exception& e) {
            ADD_FAILURE() << kod.toStdString() << " by " << seznam->Order().toStdString() << ": " << e.what();
        }
    }
    EXPECT_EQ(Chyby(), QString());
    auto organizace = Seznam(QStringLiteral("OBSUOR"));
    organizace->SetFilterFullText(&slovo);
    EXPECT_EQ(Nazvy(*organizace), (QStringList{QStringLiteral("Alfa Modrá"), QStringLiteral("Beta Modrá")}));
}

TEST_F(TKWQuerySezDOTest, StepsToTheNextObjectAndToNullPastTheEnd)
{
    auto seznam = Seznam(QStringLiteral("OBSUOR"));
    seznam->Open();
    seznam->Last();
    EXPECT_EQ(seznam->DejDalsiObjekt(QString()), nullptr);
    seznam->First();
    TKDatObjekt* dalsi = seznam->DejDalsiObjekt(QString());
    ASSERT_NE(dalsi, nullptr);
    EXPECT_EQ(dalsi->GetId(), beta);
}

TEST_F(TKWQuerySezDOTest, AnObjectEventOfTheFolderRebuildsTheListFromItsNewDefinition)
{
    auto seznam = Seznam(QStringLiteral("OBSUOR"));
    TKFilter uziv;
    uziv.SetVyraz(QStringLiteral("NAZEV_OBJCT <> \"Beta Modrá\""));
    seznam->SetFilterUziv(&uziv);
    QString idSlozky;
    seznam->VytvorVyhlSlozku(QStringLiteral("Bez Bety"), QStringLiteral("OBSLVS"), idSlozky, 0);
    ASSERT_FALSE(idSlozky.isEmpty()) << Chyby().toStdString();
    auto obsah = Seznam(QString());
    obsah->SetMasterIdObjct(idSlozky);
    EXPECT_EQ(Nazvy(*obsah).size(), 3);
    // The folder's definition changes: the open list builds itself anew.
    ASSERT_FALSE(test::Sql(admin, "UPDATE TSLVYH SET FILTER_UZIV_SLVYH = 'NAZEV_OBJCT = \"Beta Modrá\"' WHERE ID_SLVYH = $1",
                           {idSlozky.toLongLong()}));
    EXPECT_TRUE(test::WaitUntil([&] { return obsah->CommandText().contains(QStringLiteral("NAZEV_OBJCT = \"Beta Modrá\"")); }));
    EXPECT_EQ(Nazvy(*obsah), QStringList{QStringLiteral("Beta Modrá")}) << Chyby().toStdString();
}

TEST_F(TKWQuerySezDOTest, ASlowOpenIsLoggedWithTheStatementButNotItsValues)
{
    VazbaPrimo(alfa, beta);
    ASSERT_FALSE(cd_Set_property_value(admin, QStringLiteral("@SQLSERVER"), QStringLiteral("ReportSlowStatement"), 0,
                                       QStringLiteral("10")));
    auto pomaly = Prihlas(QString::fromLatin1(TLocalServer::SuperUser), test::RunServer().Password());
    ASSERT_EQ(pomaly->Session->LimitPomalehoPrikazu(), 1);
    auto seznam = Seznam(QStringLiteral("OBSUOR"), pomaly->Session.get());
    seznam->SetMasterIdObjct(alfa);
    seznam->NastavPrvniPoddotaz(QStringLiteral("SELECT ID_OBJCT as ID_FIRST_OBJCT from TOBJCT where (SELECT count(*) "
                                               "FROM (SELECT pg_sleep(1.2)) s) = 1"));
    EXPECT_EQ(Nazvy(*seznam), QStringList{QStringLiteral("Beta Modrá")}) << Chyby().toStdString();
    const QString zaznam = Hodnota("SELECT concat_ws('|', ID_OBJCT_OBJES, ROUTINE_OBJES, VALUE_OBJES, MESSAGE_OBJES) "
                                   "FROM TOBJES WHERE EXCODE_OBJES = 'LOTIM'");
    // Master, routine, whole seconds (at least the limit), the owners and the text.
    const QStringList pole = zaznam.split(u'|');
    ASSERT_GE(pole.size(), 4) << zaznam.toStdString();
    EXPECT_EQ(pole[0], alfa);
    EXPECT_EQ(pole[1], QStringLiteral("Seznam"));
    EXPECT_GE(pole[2].toInt(), 1);
    EXPECT_TRUE(pole[3].startsWith(QStringLiteral("LongTime\r\nTKWQuerySezDO: Seznam\r\n\r\nSELECT USER ")))
        << zaznam.toStdString();
    EXPECT_TRUE(zaznam.contains(QStringLiteral("ID_A_VAZBY = :PAR_MASTER_ID"))) << zaznam.toStdString();
    EXPECT_EQ(zaznam.count(alfa), 1) << zaznam.toStdString();
}

// The row image: the type of the object where the class has no icon of
// its own for it.
TEST_F(TKWQuerySezDOTest, RowImageIsTheClassIconOfTheObjectsType)
{
    Pg(QStringLiteral("UPDATE TOBJCT SET TYP_OBJCT = 7 WHERE ID_OBJCT = %1").arg(alfa));
    Pg(QStringLiteral("UPDATE TOBJCT SET TYP_OBJCT = 0 WHERE ID_OBJCT = %1").arg(beta));
    auto seznam = Seznam(QStringLiteral("OBSUOR"));
    seznam->SetSeznamKomplet(true);
    seznam->Open();
    ASSERT_GT(seznam->Fields().Count(), 1) << Chyby().toStdString();
    const TField* obrazek = seznam->Fields()[0];
    EXPECT_EQ(obrazek->FieldName(), QStringLiteral("IMG_IND_OBJCT"));
    EXPECT_EQ(obrazek->DisplayLabel(), QStringLiteral(" "));
    EXPECT_EQ(obrazek->DisplayWidth(), 5);
    const int ikonaTridy = seznam->Trida->IkonaObjektu();
    const std::pair<QString, int> cases[] = {{alfa, 7}, {beta, ikonaTridy}};
    for (const auto& [id, ocekavany] : cases) {
        ASSERT_TRUE(NaObjekt(*seznam, id)) << id.toStdString();
        EXPECT_EQ(seznam->FieldByName(QStringLiteral("IMG_IND_OBJCT"))->AsInteger(), ocekavany) << id.toStdString();
    }

}

TEST_F(TKWQuerySezDOTest, ColumnsAreCaptionedByTheClass)
{
    PojmenujTridy();
    struct Case {
        const char* kod;
        const char* nazev;
        const char* datum;
        const char* cislo;
    };
    const Case cases[] = {
        {"OBSUOR", "Název organizace", "Datum vzniku", "Číslo subjektu"},
        {"OBKOHV", "Název ", "Uskutečnění", "Číslo komunikace"},
    };
    for (const Case& c : cases) {
        auto seznam = Seznam(QString::fromUtf8(c.kod));
        seznam->SetSeznamKomplet(true);
        seznam->Open();
        ASSERT_TRUE(seznam->Active()) << Chyby().toStdString();
        EXPECT_TRUE(seznam->FieldByName(QStringLiteral("NAZEV_OBJCT"))->DisplayLabel().startsWith(QString::fromUtf8(c.nazev)))
            << c.kod << ": " << seznam->FieldByName(QStringLiteral("NAZEV_OBJCT"))->DisplayLabel().toStdString();
        EXPECT_EQ(seznam->FieldByName(QStringLiteral("DAT_VZNIK_OBJCT"))->DisplayLabel(), QString::fromUtf8(c.datum)) << c.kod;
        EXPECT_EQ(seznam->FieldByName(QStringLiteral("CISLO_OBJCT"))->DisplayLabel(), QString::fromUtf8(c.cislo)) << c.kod;
    }
}

// A list that keeps its fields (dsoKeepFields) opens again with the same
// fields, the computed image still in place of TOBJCT's own column; after
// a class change its fields are made anew with the new class's captions,
// for each class and back.
TEST_F(TKWQuerySezDOTest, KeptFieldsServeTheSameClassAndAClassChangeMakesThemAnew)
{
    PojmenujTridy();
    auto seznam = Seznam(QStringLiteral("OBSUOR"));
    seznam->SetOptions(seznam->Options() | dsoKeepFields);
    seznam->SetSeznamKomplet(true);
    const struct {
        const char* Kod;
        const char* Datum;
        const char* Cislo;
    } tridy[] = {{"OBSUOR", "Datum vzniku", "Číslo subjektu"},
                 {"OBKOHV", "Uskutečnění", "Číslo komunikace"},
                 {"OBSUOR", "Datum vzniku", "Číslo subjektu"}};
    for (const auto& t : tridy) {
        SCOPED_TRACE(t.Kod);
        seznam->SetKodTridy(QString::fromUtf8(t.Kod));
        seznam->SetSeznamKomplet(true);
        std::vector<const TField*> prvni;
        for (int otevreni = 0; otevreni < 2; ++otevreni) {
            seznam->Close();
            seznam->Open();
            ASSERT_TRUE(seznam->Active()) << Chyby().toStdString();
            std::vector<const TField*> pole(seznam->Fields().begin(), seznam->Fields().end());
            if (otevreni == 0)
                prvni = pole;
            else
                EXPECT_EQ(pole, prvni);
            const TField* obrazek = seznam->Fields()[0];
            EXPECT_EQ(obrazek->FieldName(), QStringLiteral("IMG_IND_OBJCT"));
            EXPECT_EQ(obrazek->FieldKind(), TFieldKind::fkCalculated);
            EXPECT_EQ(std::count_if(pole.begin(), pole.end(),
                                    [](const TField* f) { return f->FieldName() == QLatin1String("IMG_IND_OBJCT"); }),
                      1);
            EXPECT_EQ(seznam->FieldByName(QStringLiteral("DAT_VZNIK_OBJCT"))->DisplayLabel(), QString::fromUtf8(t.Datum));
            EXPECT_EQ(seznam->FieldByName(QStringLiteral("CISLO_OBJCT"))->DisplayLabel(), QString::fromUtf8(t.Cislo));
        }
    }
}

// A product's list shows its basic sale price and what its stock cards
// hold in all warehouses, not the product's stored quantity (which nothing
// keeps up to date); a service without a card holds 0.
TEST_F(TKWQuerySezDOTest, ProductsListTheirSalePriceAndTheirStockCardsQuantity)
{
    const QString sroub = Hodnota("SELECT CREATE_OBJCT('OBPDSK', 'Šroub')");
    const QString montaz = Hodnota("SELECT CREATE_OBJCT('OBPDNS', 'Montáž')");
    Pg(QStringLiteral("UPDATE TPRODU SET CENA_PRODEJ_PRODU = 12.5, MNOZ_SKLADEM_PRODU = 999 WHERE ID_PRODU = %1").arg(sroub));
    Pg(QStringLiteral("UPDATE TPRODU SET CENA_PRODEJ_PRODU = 400 WHERE ID_PRODU = %1").arg(montaz));
    for (const auto& [sklad, mnozstvi] : {std::pair{"Sklad Brno", "3"}, std::pair{"Sklad Praha", "4.5"}}) {
        const QString karta = Vazba(sroub, Hodnota("SELECT CREATE_OBJCT('OBSLDKSK', $1)", {QString::fromUtf8(sklad)}), 178);
        Pg(QStringLiteral("INSERT INTO TVASKL (ID_VASKL, ZUST_MNOZ_VASKL) VALUES (%1, %2)").arg(karta, QLatin1String(mnozstvi)));
    }
    auto seznam = Seznam(QStringLiteral("OBPD"));
    seznam->Open();
    ASSERT_TRUE(seznam->Active()) << Chyby().toStdString();
    const TField* cena = seznam->FindField(QStringLiteral("CENA_PRODEJ_PRODU"));
    const TField* skladem = seznam->FindField(QStringLiteral("MNOZ_SKLADEM_PRODU"));
    ASSERT_TRUE(cena && skladem) << seznam->CommandText().toStdString();
    EXPECT_EQ(cena->DisplayLabel(), QStringLiteral("Prodejní cena"));
    EXPECT_EQ(skladem->DisplayLabel(), QStringLiteral("Množství skladem"));
    const std::tuple<QString, double, double> cases[] = {{sroub, 12.5, 7.5}, {montaz, 400, 0}};
    for (const auto& [id, ocekavanaCena, ocekavaneMnozstvi] : cases) {
        ASSERT_TRUE(NaObjekt(*seznam, id)) << id.toStdString();
        EXPECT_EQ(seznam->FieldByName(QStringLiteral("CENA_PRODEJ_PRODU"))->AsFloat(), ocekavanaCena) << id.toStdString();
        EXPECT_EQ(seznam->FieldByName(QStringLiteral("MNOZ_SKLADEM_PRODU"))->AsFloat(), ocekavaneMnozstvi) << id.toStdString();
    }
}

// The quantity a product list shows is what its stock cards hold, and so
// is the quantity its user's filter, its column search, its order and its
// column sum go by, not the product's stored column; a literal or a
// qualified name of the column stays as written.
TEST_F(TKWQuerySezDOTest, AProductListFiltersSortsAndSumsTheQuantityItShows)
{
    struct TProdukt {
        const char* Nazev;
        const char* Ulozeno;
        std::vector<const char*> Karty;
        QString Id;
    };
    std::vector<TProdukt> produkty{{"Hřebík", "999", {"3", "4.5"}, {}}, {"Matice", "1", {"20"}, {}},
                                   {"Podložka", "50", {}, {}}};
    for (TProdukt& p : produkty) {
        p.Id = Hodnota("SELECT CREATE_OBJCT('OBPDSK', $1)", {QString::fromUtf8(p.Nazev)});
        Pg(QStringLiteral("UPDATE TPRODU SET MNOZ_SKLADEM_PRODU = %1 WHERE ID_PRODU = %2").arg(QLatin1String(p.Ulozeno), p.Id));
        for (const char* mnozstvi : p.Karty) {
            const QString karta = Vazba(p.Id, Hodnota("SELECT CREATE_OBJCT('OBSLDKSK', 'Sklad')"), 178);
            Pg(QStringLiteral("INSERT INTO TVASKL (ID_VASKL, ZUST_MNOZ_VASKL) VALUES (%1, %2)").arg(karta, QLatin1String(mnozstvi)));
        }
    }
    const QString jen = QStringLiteral("ID_OBJCT IN (%1, %2, %3)")
                            .arg(produkty[0].Id, produkty[1].Id, produkty[2].Id);
    const struct {
        const char* Podminka;
        QStringList Nazvy;
    } cases[] = {
        {"MNOZ_SKLADEM_PRODU > 10", {QStringLiteral("Matice")}},
        {"mnoz_skladem_produ = 0", {QStringLiteral("Podložka")}},
        {"MNOZ_SKLADEM_PRODU BETWEEN 7 AND 8 and NAZEV_OBJCT <> \"MNOZ_SKLADEM_PRODU\"", {QStringLiteral("Hřebík")}},
        {"EXISTS (SELECT 1 FROM TPRODU p WHERE p.ID_PRODU = ID_OBJCT and p.MNOZ_SKLADEM_PRODU = 999)",
         {QStringLiteral("Hřebík")}},
    };
    for (const auto& c : cases) {
        auto seznam = Seznam(QStringLiteral("OBPD"));
        TKFilter uziv;
        uziv.SetVyraz(QString::fromUtf8(c.Podminka) + QStringLiteral(" and ") + jen);
        seznam->SetFilterUziv(&uziv);
        EXPECT_EQ(Nazvy(*seznam), c.Nazvy) << c.Podminka << Chyby().toStdString();
    }
    auto seznam = Seznam(QStringLiteral("OBPD"));
    TKFilter uziv;
    uziv.SetVyraz(jen);
    seznam->SetFilterUziv(&uziv);
    seznam->SetFilterVybPole(QStringLiteral("MNOZ_SKLADEM_PRODU >= 7.5"));
    EXPECT_EQ(Nazvy(*seznam), (QStringList{QStringLiteral("Hřebík"), QStringLiteral("Matice")})) << Chyby().toStdString();
    seznam->SetFilterVybPole(QString());
    seznam->Open();
    SetridPodleFieldu(seznam.get(), QStringLiteral("MNOZ_SKLADEM_PRODU"), 2, true);
    EXPECT_EQ(Nazvy(*seznam), (QStringList{QStringLiteral("Matice"), QStringLiteral("Hřebík"), QStringLiteral("Podložka")}))
        << Chyby().toStdString();
    QVariant soucet;
    EXPECT_EQ(seznam->GetSums(QStringLiteral("MNOZ_SKLADEM_PRODU"), 0, soucet), 3);
    EXPECT_DOUBLE_EQ(soucet.toDouble(), 27.5);
}

// Deadlines colour the row's text: red once the day is past, fuchsia in
// the class's warning days before it; a finished process never.
TEST_F(TKWQuerySezDOTest, RowColourFollowsTheDeadlinesOfProcessAndStage)
{
    Pg(QStringLiteral("INSERT INTO TGLINF (SEKCE_GLINF, PROMENNA_GLINF, HODNOTA_GLINF) "
                      "VALUES ('OBSUOR', 'DNY_VAROVANI_PROCESU', '3')"));
    struct Case {
        const char* popis;
        const char* etapa;
        const char* terminProcesu;
        const char* terminEtapy;
        int procesu;
        int etapy;
    };
    const Case cases[] = {
        {"no stage", "NULL", "current_date - 5", "current_date - 5", BarvaTextuOkna, BarvaTextuOkna},
        {"final stage", "999999999", "current_date - 5", "current_date - 5", BarvaTextuOkna, BarvaTextuOkna},
        {"no deadline", "1", "NULL", "NULL", BarvaTextuOkna, BarvaTextuOkna},
        {"past", "1", "current_date - 1", "current_date - 1 + time '23:59'", BarvaPoTerminu, BarvaPoTerminu},
        {"due today", "1", "current_date + time '08:00'", "current_date", BarvaPredTerminem, BarvaTextuOkna},
        {"within warning", "1", "current_date + 2", "current_date + 2", BarvaPredTerminem, BarvaTextuOkna},
        {"far", "1", "current_date + 10", "current_date + 10", BarvaTextuOkna, BarvaTextuOkna},
    };
    for (const Case& c : cases) {
        Pg(QStringLiteral("UPDATE TOBJCT SET ID_STAGE_OBJCT = %1, DTL_END_PROC_OBJCT = %2, DTL_END_STG_OBJCT = %3 "
                          "WHERE ID_OBJCT = %4")
               .arg(QString::fromUtf8(c.etapa), QString::fromUtf8(c.terminProcesu), QString::fromUtf8(c.terminEtapy),
                    alfa));
        auto seznam = Seznam(QStringLiteral("OBSUOR"));
        seznam->SetSeznamKomplet(true);
        EXPECT_EQ(seznam->BarvaDleProcesu(), BarvaTextuOkna) << "closed";
        seznam->Open();
        ASSERT_TRUE(NaObjekt(*seznam, alfa)) << Chyby().toStdString();
        EXPECT_EQ(seznam->BarvaDleProcesu(), c.procesu) << c.popis;
        EXPECT_EQ(seznam->BarvaDleEtapy(), c.etapy) << c.popis;
    }
}

// A search request with panel parameters narrows the list by what the
// class builds of them; the request's own filter becomes the context.
TEST_F(TKWQuerySezDOTest, SearchRequestPanelParametersFilterTheList)
{
    TKZadostOVyhledavac zadost;
    zadost.SetKodTridy(QStringLiteral("OBSUOR"));
    zadost.SetSlova(QStringLiteral("modrá"));
    TKFilter kontext;
    kontext.SetVyraz(QStringLiteral("NAZEV_OBJCT <> \"Beta Modrá\""));
    kontext.SetPopis(QStringLiteral("bez Bety"));
    zadost.SetFilter(&kontext);
    auto seznam = Seznam(QStringLiteral("OBSUOR"));
    TKDatovaTrida* trida = seznam->Trida;
    ASSERT_NE(trida, nullptr);
    trida->NastavObsluhuFiltru(
        [](TKSetFilterParams*, const QString& kod) { return QStringLiteral("TRIDA_OBJCT = \"%1\"").arg(kod); },
        [](TKSetFilterParams*, const QString&) { return QStringLiteral("jen organizace"); });
    trida->NastavObsluhuFulltextu(
        [](TKSetFilterParams* params, const QString&) {
            return params ? QStringLiteral("NAZEV_OBJCT like \"%Modrá\"") : QString();
        },
        [](TKSetFilterParams*, const QString&) { return QStringLiteral("modré"); });

    seznam->InitPodleZadostiOVyhl(&zadost);
    EXPECT_EQ(seznam->FilterPanel->Vyraz(), QStringLiteral("TRIDA_OBJCT = \"OBSUOR\""));
    EXPECT_EQ(seznam->FilterFullTxt->Popis(), QStringLiteral("modré"));
    EXPECT_EQ(seznam->FilterKontext->Popis(), QStringLiteral("bez Bety"));
    EXPECT_EQ(Nazvy(*seznam), QStringList{QStringLiteral("Alfa Modrá")}) << Chyby().toStdString();
    EXPECT_EQ(seznam->GetTiskSestFiltPopis(),
              QStringLiteral("modré\r\n  a zároveň\r\njen organizace\r\n  a zároveň\r\nbez Bety"));
}

} // namespace
