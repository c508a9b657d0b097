// Contacts' bank accounts on the demonstration branch: the checks before a
// save with their texts and nothing written on refusal, joining an account
// another contact holds, the shared account changed for all or split off,
// unlinking, the single default, a user without the write right refused by
// the server, and the usage of an account.
#include "app/accounting/model/KBanUcty.h"
#include "app/viewers/support/ProhlizeceFixture.h"

#include "common/QtPrint.h"
#include "nonvisual/framework/TKSQLConnection.h"

#include <QStringList>

namespace {

class BanUctyTest : public ProhlizeceTest {
protected:
    void SetUp() override
    {
        ProhlizeceTest::SetUp();
        Prihlas(QStringLiteral("DEMOSPRAVCE"));
        const QString jmeno = test::UniqueName("banuc");
        a = NovyObjekt(QStringLiteral("OBSUOR"), jmeno + QStringLiteral("_a"));
        b = NovyObjekt(QStringLiteral("OBSUOR"), jmeno + QStringLiteral("_b"));
        nazevB = jmeno + QStringLiteral("_b");
        cislo = QString::number(qHash(jmeno) % 900000000 + 100000000);
        odpovedi.AnoNe = [this](const QString& otazka) {
            otazky << otazka;
            return ano;
        };
        odpovedi.Zprava = [this](const QString& zprava) { zpravy << zprava; };
    }
    TKBanUcet Ucet(const QString& c, const QString& mena = QStringLiteral("CZK")) const
    {
        return {QStringLiteral("GIBACZPXXXX"), c, mena, QString()};
    }
    static int Pocet(const QString& sql) { return Hodnota(sql.toUtf8().constData()).toInt(); }
    int PocetBanuc() const
    {
        return Pocet(QStringLiteral("SELECT count(*) FROM TBANUC WHERE CISLO_BANUC LIKE '%1%'").arg(cislo));
    }
    int PocetSubuc() const
    {
        return Pocet(QStringLiteral("SELECT count(*) FROM TSUBUC WHERE CISLO_BANUC_SUBUC LIKE '%1%'").arg(cislo));
    }
    QString UcetKontaktu(const QString& id) const
    {
        return Hodnota("SELECT string_agg(CISLO_BANUC_SUBUC, ',' ORDER BY CISLO_BANUC_SUBUC) FROM TSUBUC "
                       "WHERE ID_SUBJC_SUBUC = $1",
                       {id});
    }
    bool Uloz(const QString& id, const TKBanUcet* stary, const TKBanUcet& novy)
    {
        return TKBanUcty::Uloz(Session(), id, stary, novy, odpovedi);
    }

    QString a, b, nazevB, cislo;
    TKOdpovediUctu odpovedi;
    QStringList otazky, zpravy;
    bool ano = true;
};

TEST_F(BanUctyTest, MandatoryValuesAndAnAccountAlreadyLinkedAreRefusedWithNothingWritten)
{
    ASSERT_TRUE(Uloz(a, nullptr, Ucet(cislo)));
    ASSERT_EQ(PocetBanuc(), 1);
    ASSERT_EQ(PocetSubuc(), 1);
    struct Pripad {
        TKBanUcet ucet;
        bool edituje;
        QString zprava;
    } pripady[] = {
        {{QString(), cislo + QStringLiteral("1"), QStringLiteral("CZK"), {}}, false, TKBanUcty::ChybaPovinnych()},
        {{QStringLiteral("GIBACZPXXXX"), QStringLiteral("  "), QStringLiteral("CZK"), {}}, false, TKBanUcty::ChybaPovinnych()},
        {{QStringLiteral("GIBACZPXXXX"), cislo + QStringLiteral("1"), QString(), {}}, false, TKBanUcty::ChybaPovinnych()},
        {Ucet(cislo), false, TKBanUcty::InfoJizPripojen()},
    };
    for (const Pripad& p : pripady) {
        zpravy.clear();
        EXPECT_FALSE(Uloz(a, nullptr, p.ucet)) << p.zprava.toStdString();
        EXPECT_EQ(zpravy, QStringList{p.zprava});
    }
    EXPECT_EQ(TKBanUcty::ChybaPovinnych(),
              QStringLiteral("Číslo účtu, kód banky a měna jsou povinné údaje.\r\nNěkterý z nich není vyplněn."));
    // Another account of the contact changed to the one it holds already.
    const TKBanUcet druhy = Ucet(cislo + QStringLiteral("2"));
    ASSERT_TRUE(Uloz(a, nullptr, druhy));
    zpravy.clear();
    EXPECT_FALSE(Uloz(a, &druhy, Ucet(cislo)));
    EXPECT_EQ(zpravy, QStringList{QStringLiteral("Tento bankovní účet je již k tomuto subjektu připojen!")});
    EXPECT_EQ(PocetBanuc(), 2);
    EXPECT_EQ(PocetSubuc(), 2);
    EXPECT_TRUE(otazky.isEmpty());
}

TEST_F(BanUctyTest, JoiningAnAccountAnotherContactHoldsListsItAndOnlyLinks)
{
    ASSERT_TRUE(Uloz(b, nullptr, Ucet(cislo)));
    const QString cisloB = Hodnota("SELECT CISLO_OBJCT FROM TOBJCT WHERE ID_OBJCT = $1", {b});
    ano = false;
    EXPECT_FALSE(Uloz(a, nullptr, Ucet(cislo)));
    ASSERT_EQ(otazky.size(), 1);
    EXPECT_EQ(otazky.front(), QStringLiteral("Účet ") + cislo + QStringLiteral(" již existuje.\rMám se k tomuto účtu "
                                                                             "připojit?\r\rSeznam subjektů:\r\r")
                                  + nazevB + QStringLiteral(" (") + cisloB + QLatin1Char(')'));
    EXPECT_EQ(UcetKontaktu(a), QString());
    ano = true;
    EXPECT_TRUE(Uloz(a, nullptr, Ucet(cislo, QStringLiteral("EUR"))));
    EXPECT_EQ(PocetBanuc(), 1);
    EXPECT_EQ(PocetSubuc(), 2);
    // The account keeps its currency: joining does not change it for b.
    EXPECT_EQ(Hodnota("SELECT MENA_BANUC FROM TBANUC WHERE CISLO_BANUC = $1", {cislo}), QStringLiteral("CZK"));
}

TEST_F(BanUctyTest, ChangingASharedAccountChangesItForAllOrSplitsTheContactOff)
{
    for (const bool proVsechny : {false, true}) {
        const QString c = cislo + (proVsechny ? QStringLiteral("1") : QStringLiteral("0"));
        const TKBanUcet stary = Ucet(c);
        ano = true;
        ASSERT_TRUE(Uloz(a, nullptr, stary));
        ASSERT_TRUE(Uloz(b, nullptr, stary));
        otazky.clear();
        ano = proVsechny;
        ASSERT_TRUE(Uloz(a, &stary, Ucet(c + QStringLiteral("9"))));
        ASSERT_EQ(otazky.size(), 1);
        EXPECT_TRUE(otazky.front().startsWith(
            QStringLiteral("Účet používají i jiné subjekty. Provést změny i pro ně?\rSeznam subjektů:\r\r") + nazevB));
        EXPECT_EQ(UcetKontaktu(a), c + QStringLiteral("9"));
        EXPECT_EQ(UcetKontaktu(b), proVsechny ? c + QStringLiteral("9") : c);
        // For all: the old row went with its last link; split: both stay.
        EXPECT_EQ(Pocet(QStringLiteral("SELECT count(*) FROM TBANUC WHERE CISLO_BANUC LIKE '%1%'").arg(c)), proVsechny ? 1 : 2);
        EXPECT_EQ(Pocet(QStringLiteral("SELECT count(*) FROM TSUBUC WHERE CISLO_BANUC_SUBUC LIKE '%1%'").arg(c)), 2);
        TKBanUcty::Odpoj(Session(), a, QStringLiteral("GIBACZPXXXX"), c + QStringLiteral("9"));
        TKBanUcty::Odpoj(Session(), b, QStringLiteral("GIBACZPXXXX"), UcetKontaktu(b));
    }
}

TEST_F(BanUctyTest, ACurrencyChangeOfTheSameAccountAsksNothingAndStampsTheAuthor)
{
    const TKBanUcet stary = Ucet(cislo);
    ASSERT_TRUE(Uloz(a, nullptr, stary));
    ASSERT_TRUE(Uloz(b, nullptr, stary));
    otazky.clear();
    Pg(QStringLiteral("UPDATE TBANUC SET ID_AUTOR_BANUC = NULL WHERE CISLO_BANUC = '%1'").arg(cislo));
    ASSERT_TRUE(Uloz(a, &stary, {stary.Swift, cislo, QStringLiteral("eur"), QStringLiteral("cz65 0800")}));
    EXPECT_TRUE(otazky.isEmpty());
    EXPECT_EQ(Hodnota("SELECT MENA_BANUC || ' ' || IBAN_BANUC || ' ' || (ID_AUTOR_BANUC IS NOT NULL) FROM TBANUC "
                      "WHERE CISLO_BANUC = $1",
                      {cislo}),
              QStringLiteral("EUR CZ65 0800 true"));
}

TEST_F(BanUctyTest, UnlinkingKeepsTheAccountAndTheDefaultStaysSingle)
{
    for (const QString& c : {cislo, cislo + QStringLiteral("1")})
        ASSERT_TRUE(Uloz(a, nullptr, Ucet(c)));
    ASSERT_TRUE(Uloz(b, nullptr, Ucet(cislo)));
    for (const QString& c : {cislo, cislo + QStringLiteral("1"), cislo})
        TKBanUcty::NastavVychozi(Session(), a, QStringLiteral("GIBACZPXXXX"), c);
    EXPECT_EQ(Hodnota("SELECT string_agg(CISLO_BANUC_SUBUC, ',') FROM TSUBUC WHERE ID_SUBJC_SUBUC = $1 AND STD_SUBUC",
                      {a}),
              cislo);
    // The combo offers the default first.
    const TKDotaz dotaz = TKBanUcty::DotazUctuSubjektu(a);
    EXPECT_EQ(Session().DejSQLStr(QStringLiteral("SET :Result = (SELECT CISLO_BANUC_SUBUC from TSUBUC where "
                                                 "ID_SUBJC_SUBUC = :<IdSubjc ORDER BY STD_SUBUC desc, "
                                                 "CISLO_BANUC_SUBUC desc LIMIT 1)"),
                                  QString(), dotaz.Args),
              cislo);
    TKBanUcty::Odpoj(Session(), a, QStringLiteral("GIBACZPXXXX"), cislo);
    EXPECT_EQ(UcetKontaktu(a), cislo + QStringLiteral("1"));
    EXPECT_EQ(UcetKontaktu(b), cislo);
    EXPECT_EQ(PocetBanuc(), 2);
    EXPECT_EQ(TKBanUcty::DotazSmazani(QStringLiteral("GIBACZPXXXX"), cislo),
              QStringLiteral("Chcete smazat tento účet?\r\nGIBACZPXXXX\r\n") + cislo);
}

TEST_F(BanUctyTest, AUserWhoMayNotChangeTheContactIsRefusedByTheServer)
{
    ASSERT_TRUE(Uloz(b, nullptr, Ucet(cislo)));
    Pg(QStringLiteral("UPDATE TOBJCT SET PRAVA_OTH_OBJCT = 'R', PRAVA_GRP_OBJCT = 'R' WHERE ID_OBJCT IN (%1, %2)")
           .arg(a, b));
    Odhlas();
    Prihlas(QStringLiteral("DEMOOBCHODNIK"));
    EXPECT_FALSE(TKBanUcty::SmiMenit(Session(), a, QStringLiteral("OBSUOR"), false, false));
    EXPECT_ANY_THROW(Uloz(a, nullptr, Ucet(cislo + QStringLiteral("1"))));
    EXPECT_ANY_THROW(TKBanUcty::Odpoj(Session(), b, QStringLiteral("GIBACZPXXXX"), cislo));
    EXPECT_ANY_THROW(TKBanUcty::NastavVychozi(Session(), b, QStringLiteral("GIBACZPXXXX"), cislo));
    EXPECT_EQ(PocetBanuc(), 1);
    EXPECT_EQ(UcetKontaktu(b), cislo);
    EXPECT_EQ(Hodnota("SELECT STD_SUBUC::text FROM TSUBUC WHERE ID_SUBJC_SUBUC = $1", {b}), QStringLiteral("false"));
}

TEST_F(BanUctyTest, TheUsageOfAnAccountNamesItsOnlyHolderOrSaysThereIsNone)
{
    Pg(QStringLiteral("INSERT INTO TBANUC (SWIFT_BANUC, CISLO_BANUC, MENA_BANUC, POZNAMKA_BANUC, DAT_ZANIK_BANUC) "
                      "VALUES ('GIBACZPXXXX', '%1', 'CZK', 'Starý účet', DATE '2026-06-30')")
           .arg(cislo));
    TKInfoBanUctu info = TKBanUcty::NactiInfo(Session(), QStringLiteral("GIBACZPXXXX"), cislo, QString(), false);
    EXPECT_TRUE(info.Nalezen);
    EXPECT_EQ(info.Kontakt, QStringLiteral("<žádný kontakt>"));
    EXPECT_EQ(info.CisloUctu, cislo + QStringLiteral(" / 0800"));
    EXPECT_EQ(info.Poznamka, QStringLiteral("Starý účet"));
    EXPECT_EQ(info.Zanik, QDate(2026, 6, 30));
    ASSERT_TRUE(Uloz(b, nullptr, Ucet(cislo)));
    info = TKBanUcty::NactiInfo(Session(), QStringLiteral("GIBACZPXXXX"), cislo, QString(), false);
    EXPECT_EQ(info.IdSubjc, b);
    EXPECT_EQ(info.Kontakt, nazevB);
    EXPECT_TRUE(info.SmiDetaily);
    ASSERT_TRUE(Uloz(a, nullptr, Ucet(cislo)));
    EXPECT_EQ(TKBanUcty::NactiInfo(Session(), QStringLiteral("GIBACZPXXXX"), cislo, QString(), false).Kontakt,
              QStringLiteral("<více kontaktů>"));
    // An employee's account: details only with the default group's role.
    const QString osoba = NovyObjekt(QStringLiteral("OBSUOS"), test::UniqueName("zamestnanec"));
    ASSERT_TRUE(Uloz(osoba, nullptr, Ucet(cislo)));
    Pg(QStringLiteral("INSERT INTO TZAMES (ID_ZAMES) VALUES (%1)").arg(osoba));
    EXPECT_FALSE(TKBanUcty::NactiInfo(Session(), QStringLiteral("GIBACZPXXXX"), cislo, a, false).SmiDetaily);
    EXPECT_TRUE(TKBanUcty::NactiInfo(Session(), QStringLiteral("GIBACZPXXXX"), cislo, a, true).SmiDetaily);
    EXPECT_FALSE(TKBanUcty::SmiMenit(Session(), osoba, QStringLiteral("OBSUOS"), false, false));
    EXPECT_TRUE(TKBanUcty::SmiMenit(Session(), osoba, QStringLiteral("OBSUOS"), false, true));
    EXPECT_TRUE(TKBanUcty::SmiMenit(Session(), osoba, QStringLiteral("OBSUOS"), true, false));
}

} // namespace
