// Own bank accounts on the demonstration branch: a new account's bank row,
// link and stock card made in the transaction of its object, and a failure
// of any step leaving none of them; the IBAN changed alone; the export file
// name by mask with the distinguishing text refused where it would leave
// the folder; ending and renewing the operation, for administrators only.
#include "app/accounting/model/KBanUcetFirmy.h"
#include "app/viewers/support/ProhlizeceFixture.h"

#include "common/QtPrint.h"
#include "nonvisual/framework/ExceptLumravia.h"
#include "nonvisual/framework/KSQLArgs.h"
#include "nonvisual/framework/TKSQLConnection.h"

namespace {

// Every test works on an account found by its own generated name and number, so the checks can
// pick out its rows among the demonstration data.
class BanUcetFirmyTest : public ProhlizeceTest {
protected:
    void SetUp() override
    {
        ProhlizeceTest::SetUp();
        Prihlas(QStringLiteral("DEMOSPRAVCE"));
        jmeno = test::UniqueName("ucetfirmy");
        // The remainder plus the offset stays between 100000000 and 999999999, so the number has
        // nine digits and no leading zero. A hash of 900000005, for example, gives 100000005.
        cislo = QString::number(qHash(jmeno) % 900000000 + 100000000);
    }
    // The object row of a new account as the viewer's save writes it,
    // inside the session's transaction.
    QString NapisObjektUctu(const QString& nazev)
    {
        // CREATE_OBJCT returns the id of the new object, and the UPDATE relies on a TSLBUC row
        // with that id already being there. In the session's SQL double quotes delimit strings,
        // while the statements given to Hodnota and Pg use single quotes.
        const QString id = QString::number(Session().DejSQLInt64(
            QStringLiteral("SET :Result = CREATE_OBJCT(\"OBSLDKBU\", :<Nazev)"), 0,
            {SQLArgText(QStringLiteral("Nazev"), nazev)}));
        Session().ProvedSQL(QStringLiteral("UPDATE TSLBUC SET SWIFT_BANUC_SLBUC = \"0800\", CISLO_BANUC_SLBUC = "
                                           ":<Cislo WHERE ID_SLBUC = :<Id"),
                            {SQLArgText(QStringLiteral("Cislo"), cislo), SQLArgId(QStringLiteral("Id"), id)});
        return id;
    }
    // Zaloz gets neither bank code nor number, only the object's id, so the object row must be
    // written first and in the same transaction. The IBAN is passed in lower case with spaces
    // around it, to be stored trimmed and in capitals.
    QString ZalozUcet(const QString& mena = QStringLiteral("CZK"))
    {
        Session().StartTransaction();
        const QString id = NapisObjektUctu(jmeno);
        TKBanUcetFirmy::Zaloz(Session(), id, mena, QStringLiteral(" cz6508000000001234567899 "));
        Session().Commit();
        return id;
    }
    // Binds the account number as $1. The result is text, whether the query counts rows or reads a
    // column, so counts are compared with "1" or "0".
    QString Pocet(const char* sql) const { return Hodnota(sql, {cislo}); }

    QString jmeno, cislo;
};

TEST_F(BanUcetFirmyTest, ANewAccountGetsItsBankRowItsLinkAndItsStockCard)
{
    const QString id = ZalozUcet();
    EXPECT_EQ(Pocet("SELECT MENA_BANUC || '/' || IBAN_BANUC FROM TBANUC WHERE SWIFT_BANUC = '0800' AND "
                    "CISLO_BANUC = $1"),
              "CZK/CZ6508000000001234567899");
    EXPECT_EQ(Pocet("SELECT count(*) FROM TSUBUC WHERE CISLO_BANUC_SUBUC = $1 AND ID_SUBJC_SUBUC = "
                    "GLINF_GetString('LUMRAVIA', 'ID_USER_ORGAN')::bigint"),
              "1");
    const TKUdajeBanUctu udaje =
        TKBanUcetFirmy::Udaje(Session(), id, QStringLiteral("0800"), cislo, QStringLiteral("221"));
    const QString karta = udaje.IdKarty;
    ASSERT_FALSE(karta.isEmpty());
    // The card's id is the id of its TVAZBY row, which joins the currency's TPRPEN row on side A
    // to the account on side B.
    EXPECT_EQ(Hodnota("SELECT p.MENA_PRPEN || '/' || v.ID_ROLES_VAZBY FROM TVAZBY v JOIN TPRPEN p ON p.ID_PRPEN = "
                      "v.ID_A_VAZBY WHERE v.ID_VAZBY = $1 AND v.ID_B_VAZBY = $2",
                      {karta, id}),
              "CZK/178");

    EXPECT_EQ(udaje.Ucet.Mena, "CZK");
    EXPECT_EQ(udaje.Ucet.Iban, "CZ6508000000001234567899");
    EXPECT_EQ(udaje.DomaciMena, "CZK");
    const TKStavBanUctu& stav = udaje.Stav;
    EXPECT_TRUE(stav.PosledniVypis.isNull());
    // The new card has no documents; a journal row of this period gives a
    // ledger account of its own a balance, so a balance read into another's
    // place shows.
    EXPECT_EQ(stav.ZustatekMena, Currency());
    EXPECT_EQ(stav.ZustatekNm, Currency());
    // The name is built from the last six digits of the account number, so 123456789 gives
    // Z456789.
    const QString ucetSeZustatkem = QStringLiteral("Z") + cislo.right(6);
    const int obdobi = Session().DejSQLInt(QStringLiteral("SET :Result = Dej_IDI_Ducob(Curr_Lumra_Date)"));
    Pg(QStringLiteral("INSERT INTO TUDENI (CASTKA_UDENI, DATUM_UCTO_UDENI, IDI_DUCOB_UDENI, UCET_MD_UDENI) "
                      "VALUES (1234.56, current_date, %1, '%2')")
           .arg(obdobi)
           .arg(ucetSeZustatkem));
    // The balance has to be read before the DELETE below removes the journal row it comes from.
    // Only the ledger account passed to Udaje differs from the first call.
    const Currency zustatek =
        TKBanUcetFirmy::Udaje(Session(), id, QStringLiteral("0800"), cislo, ucetSeZustatkem).Stav.ZustatekUcto;
    Pg(QStringLiteral("DELETE FROM TUDENI WHERE UCET_MD_UDENI = '%1'").arg(ucetSeZustatkem));
    // Both amounts are compared as the text a user would see, not as raw values.
    EXPECT_EQ(TKStavBanUctu::Text(zustatek), TKStavBanUctu::Text(Currency::FromDouble(1234.56)));
    // The currency code is matched without regard to case. XYZ has no such row, which is what the
    // next test uses to make Zaloz fail.
    EXPECT_EQ(TKBanUcetFirmy::PocetPlatidel(Session(), QStringLiteral("czk")), 1);
    EXPECT_EQ(TKBanUcetFirmy::PocetPlatidel(Session(), QStringLiteral("XYZ")), 0);
}

TEST_F(BanUcetFirmyTest, AFailureOfAnyStepLeavesNoObjectNoAccountAndNoLink)
{
    // The stock card, the last step, fails for this account only.
    const QByteArray funkce = QStringLiteral(
        "CREATE FUNCTION test_selhani_karty() RETURNS trigger LANGUAGE plpgsql AS $f$ BEGIN "
        "IF EXISTS (SELECT 1 FROM TOBJCT WHERE ID_OBJCT = NEW.ID_B_VAZBY AND NAZEV_OBJCT = '%1') THEN "
        "RAISE EXCEPTION 'karta selhala'; END IF; RETURN NEW; END $f$").arg(jmeno + QStringLiteral("_karta")).toUtf8();
    Hodnota(funkce.constData());
    Pg(QStringLiteral("CREATE TRIGGER test_selhani_karty BEFORE INSERT ON TVAZBY FOR EACH ROW "
                      "EXECUTE FUNCTION test_selhani_karty()"));
    // The first case has a valid currency, so it gets as far as the card. The second is refused
    // for its currency and never depends on the trigger.
    const struct {
        const char* pripona;
        const char* mena;
        const char* chyba;
    } pripady[] = {
        {"_karta", "CZK", "karta selhala"},
        {"_mena", "XYZ", "nemá v databázi platidlo"},
    };
    for (const auto& p : pripady) {
        SCOPED_TRACE(p.pripona);
        const QString nazev = jmeno + QLatin1String(p.pripona);
        Session().StartTransaction();
        const QString id = NapisObjektUctu(nazev);
        QString chyba;
        // The exception is caught so that the rollback below runs before anything is counted.
        // Ending the transaction is the caller's task, and it must also undo the object row
        // written before Zaloz was called.
        try {
            TKBanUcetFirmy::Zaloz(Session(), id, QLatin1String(p.mena), QString());
        } catch (const std::exception& e) {
            chyba = QString::fromUtf8(e.what());
        }
        Session().Rollback();
        EXPECT_TRUE(chyba.contains(QString::fromUtf8(p.chyba))) << chyba.toStdString();
        EXPECT_EQ(Hodnota("SELECT count(*) FROM TOBJCT WHERE NAZEV_OBJCT = $1", {nazev}), "0");
        // Both cases share one account number, so a row left by the first would also fail the
        // second.
        EXPECT_EQ(Pocet("SELECT count(*) FROM TBANUC WHERE CISLO_BANUC = $1"), "0");
        EXPECT_EQ(Pocet("SELECT count(*) FROM TSUBUC WHERE CISLO_BANUC_SUBUC = $1"), "0");
    }
    // The trigger goes first, because PostgreSQL refuses to drop a function that a trigger still
    // uses.
    Pg(QStringLiteral("DROP TRIGGER test_selhani_karty ON TVAZBY; DROP FUNCTION test_selhani_karty()"));
}

TEST_F(BanUcetFirmyTest, TheIbanChangesAloneAndOnlyForWhoMayChangeTheAccount)
{
    const QString id = ZalozUcet();
    // The row count and total IBAN length of all other accounts serve as a fingerprint. An update
    // that missed its condition and wrote the six characters of CZ0001 everywhere would change the
    // total.
    const QString predtim = Hodnota("SELECT count(*) || '/' || sum(length(coalesce(IBAN_BANUC, ''))) FROM TBANUC "
                                    "WHERE CISLO_BANUC <> $1",
                                    {cislo});
    TKBanUcetFirmy::ZmenIban(Session(), id, QStringLiteral("cz0001"));
    EXPECT_EQ(Pocet("SELECT MENA_BANUC || '/' || IBAN_BANUC FROM TBANUC WHERE CISLO_BANUC = $1"), "CZK/CZ0001");
    EXPECT_EQ(Hodnota("SELECT count(*) || '/' || sum(length(coalesce(IBAN_BANUC, ''))) FROM TBANUC "
                      "WHERE CISLO_BANUC <> $1",
                      {cislo}),
              predtim);

    // The account was created by DEMOSPRAVCE. With R alone left for group and others, the user
    // signed in next must be refused both changes.
    Pg(QStringLiteral("UPDATE TOBJCT SET PRAVA_GRP_OBJCT = 'R', PRAVA_OTH_OBJCT = 'R' WHERE ID_OBJCT = %1").arg(id));
    Prihlas(QStringLiteral("DEMOOBCHODNIK"));
    EXPECT_ANY_THROW(TKBanUcetFirmy::ZmenIban(Session(), id, QStringLiteral("CZ0002")));
    EXPECT_ANY_THROW(TKBanUcetFirmy::ZmenProvoz(Session(), id, false));
    EXPECT_EQ(Pocet("SELECT IBAN_BANUC FROM TBANUC WHERE CISLO_BANUC = $1"), "CZ0001");
}

TEST_F(BanUcetFirmyTest, TheExportFileNameFollowsTheMaskAndStaysInsideTheFolder)
{
    const QString id = ZalozUcet();
    // The expected date comes from the session's working date rather than the system clock, since
    // that is the date %D is replaced by.
    const QString den = Session().DejSQLStr(QStringLiteral("SET :Result = to_char(Curr_Lumra_Date, \"YYYYMMDD\")"));
    // %U becomes the account number, %X the distinguishing text and %% a single percent sign,
    // while an unknown mark stays as written. So "a%%b%X%Q" with the text "1" gives "a%b1%Q".
    const struct {
        const char* maska;
        const char* rozliseni;
        QString jmeno;
    } jmena[] = {
        {"PP_%U_%D.kpc", "", QStringLiteral("PP_") + cislo + u'_' + den + QStringLiteral(".kpc")},
        {"%X.xml", "Výplaty 12", QStringLiteral("Výplaty 12.xml")},
        {"a%%b%X%Q", "1", QStringLiteral("a%b1%Q")},
    };
    for (const auto& j : jmena) {
        SCOPED_TRACE(j.maska);
        EXPECT_EQ(TKBanUcetFirmy::JmenoSouboru(Session(), id, QString::fromUtf8(j.maska), QString::fromUtf8(j.rozliseni)),
                  j.jmeno);
    }
    EXPECT_TRUE(TKBanUcetFirmy::MaskaChceText(QStringLiteral("PP%X.txt")));
    EXPECT_FALSE(TKBanUcetFirmy::MaskaChceText(QStringLiteral("PP%D.txt")));

    // A text that would lead out of the folder is refused here and, for
    // any other caller, by the server.
    for (const char* rozliseni : {"../x", "a/b", "a\\b", "a\tb", "..", "12345678901"}) {
        SCOPED_TRACE(rozliseni);
        const QString text = QString::fromUtf8(rozliseni);
        EXPECT_FALSE(TKBanUcetFirmy::ChybaRozliseni(text).isEmpty());
        EXPECT_THROW(TKBanUcetFirmy::JmenoSouboru(Session(), id, QStringLiteral("%X.txt"), text), ELumraValidValue);
        EXPECT_ANY_THROW(Session().DejSQLStr(QStringLiteral("SET :Result = Generuj_Exp_FileName(:<Id, \"%X.txt\", :<X)"),
                                             QString(),
                                             {SQLArgId(QStringLiteral("Id"), id), SQLArgText(QStringLiteral("X"), text)}));
    }
    // The text is empty here, so "%X" alone would give an empty file name. The other masks name
    // the parent folder, contain a separator or are empty themselves.
    for (const char* maska : {"..", "a/%X", "%X", ""}) {
        SCOPED_TRACE(maska);
        EXPECT_ANY_THROW(TKBanUcetFirmy::JmenoSouboru(Session(), id, QString::fromUtf8(maska), QString()));
    }
    EXPECT_EQ(TKBanUcetFirmy::MaskaProcedury(Session(), QStringLiteral("Export_BP_ABO")), "PP_%U_%D.kpc");
    // An empty procedure name gives an empty mask instead of an error.
    EXPECT_EQ(TKBanUcetFirmy::MaskaProcedury(Session(), QString()), "");
}

TEST_F(BanUcetFirmyTest, TheOperationEndsOnTheWorkingDateAndIsRenewed)
{
    const QString id = ZalozUcet();
    // Passing false ends the operation by writing the working date into DAT_ZANIK_OBJCT, and true
    // clears it back to NULL. PostgreSQL returns a true comparison as the text "t".
    TKBanUcetFirmy::ZmenProvoz(Session(), id, false);
    EXPECT_EQ(Hodnota("SELECT DAT_ZANIK_OBJCT = Curr_Lumra_Date() FROM TOBJCT WHERE ID_OBJCT = $1", {id}), "t");
    TKBanUcetFirmy::ZmenProvoz(Session(), id, true);
    EXPECT_EQ(Hodnota("SELECT DAT_ZANIK_OBJCT IS NULL FROM TOBJCT WHERE ID_OBJCT = $1", {id}), "t");

    // The first call gets the neutral title that names both directions. When the first flag is
    // true, the second chooses between renewing and ending.
    EXPECT_EQ(TKBanUcetFirmy::TitulekProvozu(false, false), "Ukončení (obnovení) provozu bankovního účtu");
    EXPECT_EQ(TKBanUcetFirmy::TitulekProvozu(true, true), "Obnovení provozu bankovního účtu");
    EXPECT_EQ(TKBanUcetFirmy::TitulekProvozu(true, false), "Ukončení provozu bankovního účtu");
    EXPECT_EQ(TKBanUcetFirmy::DotazProvozu(true), "Opravdu chcete obnovit provoz tohoto bankovního účtu ?");
}

// The comparison needs no database, so this test does without the fixture and its sign-in.
TEST(StavBanUctu, TheBalancesAgreeWhenTheyShowTheSameText)
{
    // 100.004 and 100.001 both show as 100.00 and agree, while 100.01 differs by a visible cent.
    // The last pair proves that the sign counts, not just the size.
    const struct {
        double nm, ucto;
        bool souhlasi;
    } pripady[] = {{100.0, 100.0, true}, {100.004, 100.001, true}, {100.0, 100.01, false}, {-5.0, 5.0, false}};
    for (const auto& p : pripady) {
        TKStavBanUctu stav;
        stav.ZustatekNm = Currency::FromDouble(p.nm);
        stav.ZustatekUcto = Currency::FromDouble(p.ucto);
        EXPECT_EQ(stav.Souhlasi(), p.souhlasi) << p.nm << " " << p.ucto;
    }
}

} // namespace
