// The addressee edit's offer on the master branch: contacts by the
// beginning of their names and e-mail addresses by their beginning,
// whatever the user typed.
#include "nonvisual/queries/KNabidkaAdresatu.h"

#include "nonvisual/support/MasterSessionFixture.h"
#include "nonvisual/support/PrihlaseniVetve.h"

#include <gtest/gtest.h>

namespace {

// The rows are inserted once for the whole suite, which works because the tests below only read
// them.
class KNabidkaAdresatuTest : public MasterSessionFixture {
protected:
    // It hides the static function of the same name in the base, and gtest calls just this one, so
    // the base's setup has to be called by hand, before the rows go in.
    static void SetUpTestSuite()
    {
        MasterSessionFixture::SetUpTestSuite();
        // Some rows are there to be left out: 94004 has a matching name but is no contact, and
        // 94103 looks like an e-mail address but has type T. Beta is inserted before Alfa, so a
        // list in order of ID would not pass for one in order of name.
        test::PgPrikazy(Admin, QStringLiteral(
            "INSERT INTO TOBJCT (ID_OBJCT, TRIDA_OBJCT, NAZEV_OBJCT) VALUES (94001, 'OBSUOR', 'Nabídka Beta'), "
            "(94002, 'OBSUOR', 'Nabídka Alfa'), (94003, 'OBSUOS', 'Nabídka Gama'), (94004, 'OBPDSK', 'Nabídka zboží'), "
            "(94005, 'OBSUOR', 'Ponuka%X'), (94006, 'OBSUOR', 'PonukaY'); "
            "INSERT INTO TSUBJC (ID_SUBJC) VALUES (94001), (94002), (94003), (94005), (94006); "
            "INSERT INTO TELADR (ID_ELADR, ID_SUBJC_ELADR, TYP_ELADR, ADR_ELADR, LOCAL_ELADR) VALUES "
            "(94101, 94001, 'E', 'nabidka.b@firma.example', false), (94102, 94002, 'E', 'nabidka.a@firma.example', true), "
            "(94103, 94003, 'T', 'nabidka.t@firma.example', false), (94104, 94003, 'E', 'nabidka.c@firma.example', false)"));
    }
};

TEST_F(KNabidkaAdresatuTest, TheOffersStatementsBindTheTypedText)
{
    // With true the builder makes the counting statement, with false the one that lists the rows.
    // The typed text is trimmed and travels in Args, so the apostrophe of O'Brien needs no
    // escaping and the statement's text stays the same for any input.
    const TKDotaz jmena = DotazJmenNabidky(dpe_InterUziva, QStringLiteral(" O'Brien "), true);
    EXPECT_EQ(jmena.Sql, QStringLiteral("SELECT Count(*) from TOBJCT where NAZEV_OBJCT .= :<Text and DELETED_OBJCT = false "
                                        "and SABLONA_OBJCT = false and (TRIDA_OBJCT .= \"OBSUDL\" or (TRIDA_OBJCT .= "
                                        "\"OBSUOSUZ\" and Exists(SELECT ID_UZIVA from TUZIVA where ID_UZIVA = ID_OBJCT and "
                                        "INTERNI_UZIVA)))"));
    ASSERT_EQ(jmena.Args.size(), 1u);
    EXPECT_EQ(jmena.Args[0].Value, QStringLiteral("O'Brien"));
    // dpe_ElAdrInter adds the condition LOCAL_ELADR; the ORDER BY stays the same as for all
    // addresses, though its CASE then gives 0 for each row.
    EXPECT_EQ(DotazAdresNabidky(dpe_ElAdrInter, QStringLiteral("ab\"c"), false).Sql,
              QStringLiteral("SELECT ID_ELADR from TELADR where TYP_ELADR = \"E\" and ADR_ELADR .= :<Text and "
                             "LOCAL_ELADR ORDER BY CASE WHEN LOCAL_ELADR THEN 0 ELSE 1 END, ADR_ELADR"));
    // dpe_ElAdr takes each class that begins with OBSU. The CASE puts distribution lists and
    // internal users before the other contacts, and the name decides within both groups.
    EXPECT_EQ(DotazJmenNabidky(dpe_ElAdr, QStringLiteral("x"), false).Sql,
              QStringLiteral("SELECT ID_OBJCT, NAZEV_OBJCT from TOBJCT where NAZEV_OBJCT .= :<Text and DELETED_OBJCT = "
                             "false and SABLONA_OBJCT = false and TRIDA_OBJCT .= \"OBSU\" ORDER BY CASE WHEN TRIDA_OBJCT "
                             ".= \"OBSUDL\" or Exists(SELECT ID_UZIVA from TUZIVA where ID_UZIVA = ID_OBJCT and "
                             "INTERNI_UZIVA) THEN 0 ELSE 1 END, NAZEV_OBJCT"));
    // Here the address must be equal, not just begin with the text. If several rows hold the same
    // address, min picks the lowest ID, so the result is a single value.
    EXPECT_EQ(DotazIdElAdr(QStringLiteral("a@b")).Sql,
              QStringLiteral("SET :Result = (SELECT BigInt2Str(min(ID_ELADR)) from TELADR where TYP_ELADR = \"E\" and "
                             "ADR_ELADR = :<Adresa)"));
    // Every statement runs on the server, whatever the user typed, and
    // finds nothing by a text that no name or address begins with.
    for (const TDruhPolozekElAdr druh : {dpe_ElAdr, dpe_ElAdrInter, dpe_InterUziva})
        for (const QString& text : {QStringLiteral("x' or 1=1 --"), QStringLiteral("\"\\"), QStringLiteral("%")}) {
            // The count and the list come from separate statements, so both are run for each text.
            // A "%" taken as a pattern would match every name and give a count above 0.
            EXPECT_EQ(PocetJmenNabidky(*session, druh, text), 0) << text.toStdString();
            EXPECT_TRUE(JmenaNabidky(*session, druh, text).empty()) << text.toStdString();
            EXPECT_EQ(PocetAdresNabidky(*session, druh, text), 0) << text.toStdString();
            EXPECT_TRUE(AdresyNabidky(*session, druh, text).isEmpty()) << text.toStdString();
            EXPECT_EQ(DejIdElAdr(*session, text), QString()) << text.toStdString();
        }
}

TEST_F(KNabidkaAdresatuTest, ContactsAndAddressesByTheirBeginning)
{
    // The count of names stands on its own beside the list, while the count of addresses is taken
    // from the size of Adresy. A row where both are empty still checks that the calls return
    // nothing and do not throw.
    const struct {
        TDruhPolozekElAdr Druh;
        const char* Text;
        int PocetJmen;
        std::vector<TKKodNazev> Jmena;
        // IDs in the expected order. For "nabidka." 94102 leads as the local address, then 94101
        // (nabidka.b) and 94104 (nabidka.c) follow by address.
        QStringList Adresy;
    } pripady[] = {
        // Contacts only (no product), by name.
        {dpe_ElAdr, " Nabídka ", 3,
         {{"94002", "Nabídka Alfa"}, {"94001", "Nabídka Beta"}, {"94003", "Nabídka Gama"}}, {}},
        // A "%" is a character, no pattern.
        {dpe_ElAdr, "Ponuka%", 1, {{"94005", "Ponuka%X"}}, {}},
        // E-mail addresses only; the local ones first, or only those.
        {dpe_ElAdr, "nabidka.", 0, {}, {"94102", "94101", "94104"}},
        {dpe_ElAdrInter, "nabidka.", 0, {}, {"94102"}},
        // No contact but internal users and distribution lists.
        {dpe_InterUziva, "Nabídka", 0, {}, {}},
    };
    for (const auto& p : pripady) {
        const QString text = QString::fromUtf8(p.Text);
        SCOPED_TRACE(p.Text);
        EXPECT_EQ(PocetJmenNabidky(*session, p.Druh, text), p.PocetJmen);
        EXPECT_EQ(JmenaNabidky(*session, p.Druh, text), p.Jmena);
        EXPECT_EQ(PocetAdresNabidky(*session, p.Druh, text), p.Adresy.size());
        EXPECT_EQ(AdresyNabidky(*session, p.Druh, text), p.Adresy);
    }
    EXPECT_EQ(DejIdElAdr(*session, QStringLiteral("nabidka.b@firma.example")), QStringLiteral("94101"));
    // The address exists in row 94103, but its type is T, so no ID is found and the result is an
    // empty string.
    EXPECT_EQ(DejIdElAdr(*session, QStringLiteral("nabidka.t@firma.example")), QString());
}

} // namespace
