// The electronic addresses on the server as the client calls them, and the
// addressee lists of consignments: the refusal rules, the order numbers,
// the data link and the storage of a list in TVAOZX.
#include "nonvisual/mail/TAdresatiDataLink.h"
#include "nonvisual/mail/TSeznamAdresatu.h"

#include "kernel/KernelTestSql.h"
#include "nonvisual/framework/ExceptLumravia.h"
#include "nonvisual/support/DatObjektFixture.h"
#include "nonvisual/support/PrihlaseniVetve.h"

#include <gtest/gtest.h>
#include <memory>

namespace {

// Two contacts that others may only read (an organisation and a person),
// a relation between them, and their addresses; mails to address.
class AdresatiZasilkyTest : public DatObjektFixture {
protected:
    // The three inserts share their IDs: 94001 and 94002 appear in TOBJCT and again in TSUBJC, and
    // relation 94101 has the person on side A and the organisation on side B. They are made once
    // for the suite, so a test must not delete or rename them. The 'R' for others is what the last
    // test relies on when another user's changes are refused.
    static void SetUpTestSuite()
    {
        DatObjektFixture::SetUpTestSuite();
        test::PgPrikazy(Admin, QStringLiteral(
            "INSERT INTO TOBJCT (ID_OBJCT, TRIDA_OBJCT, NAZEV_OBJCT, PRAVA_OTH_OBJCT) VALUES "
            "(94001, 'OBSUOR', 'Adresát s.r.o.', 'R'), (94002, 'OBSUOS', 'Jana Adresátová', 'R'); "
            "INSERT INTO TSUBJC (ID_SUBJC) VALUES (94001), (94002); "
            "INSERT INTO TVAZBY (ID_VAZBY, ID_ROLES_VAZBY, ID_A_VAZBY, ID_B_VAZBY, TRIDA_A_VAZBY, TRIDA_B_VAZBY) "
            "VALUES (94101, 141, 94002, 94001, 'OBSUOS', 'OBSUOR')"));
    }

    // The address rows are deleted and inserted again before each test with fixed IDs, so a test
    // may add, reorder or delete addresses and the next one still finds 94201 to 94204. The four
    // rows differ on purpose: an organisation's mail with a note and charset, its phone marked
    // UTAJENI, a person's local mail with the no-bulk wish, and a mail that belongs to the
    // relation and has no contact.
    void SetUp() override
    {
        DatObjektFixture::SetUp();
        Pg(QStringLiteral(
            "DELETE FROM TELADR WHERE ID_SUBJC_ELADR IN (94001, 94002) OR ID_VAZBY_ELADR = 94101; "
            "DELETE FROM TVVELA WHERE ID_VAZBY_VVELA = 94101; "
            "INSERT INTO TELADR (ID_ELADR, ID_SUBJC_ELADR, ID_VAZBY_ELADR, TYP_ELADR, ADR_ELADR, PORADI_ELADR, "
            "POZNAMKA_ELADR, LOCAL_ELADR, NO_SPAM_ELADR, UTAJENI_ELADR, DFLT_SRC_CHARSET_ELADR) VALUES "
            "(94201, 94001, NULL, 'E', 'obchod@adresat.example', 1, 'obchod', false, false, false, 'UTF-8'), "
            "(94202, 94001, NULL, 'T', '+420222333444', 1, NULL, false, false, true, NULL), "
            "(94203, 94002, NULL, 'E', 'jana@adresat.example', 1, NULL, true, true, false, NULL), "
            "(94204, NULL, 94101, 'E', 'jana.prace@adresat.example', 1, NULL, false, false, false, NULL)"));
        // A fresh list for each test, created after the base SetUp because it is bound to the
        // session.
        seznam = std::make_unique<TSeznamAdresatu>(session.get());
    }

    // Prepares and alters data over the Admin connection, not over the session whose behaviour is
    // being checked.
    static void Pg(const QString& text) { test::PgPrikazy(Admin, text); }

    // A new mail of the branch; its ID.
    static QString NovyMail(bool respektujNoSpam = false)
    {
        const QString id = Hodnota(QStringLiteral("SELECT CREATE_OBJCT('OBKOEM', 'Zásilka adresátům')"));
        // The wish is written in both cases, so a test does not depend on the column's default.
        Pg(QStringLiteral("UPDATE TEMAIL SET RESP_NO_SPAM_EMAIL = %1 WHERE ID_EMAIL = %2")
               .arg(respektujNoSpam ? QStringLiteral("true") : QStringLiteral("false"), id));
        return id;
    }

    // A new user of the branch logged in on a connection of its own (and its user ID).
    static std::unique_ptr<TKSQLConnection> CiziSpojeni(const char* jmeno, const char* heslo,
                                                        QString* uzivatel = nullptr)
    {
        // CreateUser returns the login to use, which need not equal the name passed in. Both the
        // connection and the later lookup of the ID must therefore use the returned text.
        const QString login = Branch->CreateUser(QString::fromLatin1(jmeno), QString::fromLatin1(heslo));
        auto cizi = test::NoveSpojeni(Db->ServerName(), login, QString::fromLatin1(heslo));
        cizi->SetUserLumra(new TRecordingUser(cizi.get()));
        cizi->SetApplication(Branch->Application());
        cizi->SetConnected(true);
        // The ID is looked up only for callers that ask for it; they need it to make the new user
        // the owner of a mail. Both sides are lowered, so the letter case of the stored login does
        // not matter.
        if (uzivatel)
            *uzivatel = Hodnota(
                QStringLiteral("SELECT ID_UZIVA FROM TUZIVA WHERE lower(WBLOGNM_UZIVA) = lower('%1')").arg(login));
        return cizi;
    }

    // The stored rows of the mail, "address|type|kind|order|eladr|organisation|person" each, in their order.
    static QString Radky(const QString& idEmail)
    {
        // NULL columns become '-' because concat_ws leaves NULLs out, which would shift the later
        // fields. Rows come in the order of their IDs, joined by ';', so n rows contain n - 1
        // semicolons. A mail without rows gives NULL, which the tests see as an empty string; a
        // semicolon count of 0 alone does not tell none from one.
        return Hodnota(QStringLiteral(
                           "SELECT string_agg(concat_ws('|', ADRESA_VAOZX, TYP_ADR_VAOZX, DRUH_KOPIE_VAOZX, PORADI_VAOZX, "
                           "coalesce(ID_ELADR_VAOZX::text, '-'), coalesce(ID_ORGAN_VAOZX::text, '-'), "
                           "coalesce(ID_OSOBY_VAOZX::text, '-')), ';' ORDER BY ID_VAOZX) FROM TVAOZX "
                           "WHERE ID_EMAIL_VAOZX = %1")
                           .arg(idEmail));
    }

    // Fills the record as given, with no cleaning and no lookup, so the AddAdresa overload that
    // takes a record is tested on exactly this text. An IdElAdr of 0 means that the addressee has
    // no address row.
    static TAdresatZasilky Adresat(const char* adresa, const char* typ, TDruhKopieZasilky druh = k_dkOrig,
                                   qint64 idElAdr = 0, bool noSpam = false)
    {
        TAdresatZasilky a;
        a.Adresa = QString::fromUtf8(adresa);
        a.TypEladr = QString::fromLatin1(typ);
        a.DruhKopie = druh;
        a.IdElAdr = idElAdr;
        a.NoSpam = noSpam;
        return a;
    }

    // Picks just the information messages out of the recorded dialogs, so a test can compare the
    // exact texts and their number.
    QStringList Informace() const
    {
        QStringList texty;
        for (const TUserRequest& r : interaction->Requests())
            if (r.DlgType == TMsgDlgType::mtInformation)
                texty << r.Text;
        return texty;
    }

    std::unique_ptr<TSeznamAdresatu> seznam;
};

// The cases form one sequence: each row meets the list as the rows above it left it, so a row
// cannot be moved, added or dropped without working out the expected indexes and orders after it
// again.
TEST_F(AdresatiZasilkyTest, AddAdresaRefusesByTheRulesOfTheList)
{
    const QString noSpam =
        QStringLiteral("Adresa nospam@adresat.example nebude přidána, adresát nechce být obtěžován hromadnými zásilkami.");
    // Index is the expected return value, the position in the whole list, or -1 for a refusal.
    // Poradi counts within one kind of copy: after two To addresses the first copy has index 2 but
    // order 0, and the next To has index 3 and order 2. For refused rows Poradi is a filler that
    // is not checked.
    const struct {
        TAdresatZasilky Adresat;
        bool RespNoSpam;
        int Index;
        qint16 Poradi;
        const char* Proc;
    } pripady[] = {
        {Adresat("a@adresat.example", "E"), false, 0, 0, "the first To"},
        {Adresat("b@adresat.example", "E"), false, 1, 1, "the second To"},
        {Adresat("a@adresat.example", "E", k_dkCopy), false, 2, 0, "the same text as a copy, its own order"},
        {Adresat("A@ADRESAT.EXAMPLE", "E"), false, -1, 0, "a duplicate in another case"},
        {Adresat("a@adresat.example", "E", k_dkOrig, 5), false, 3, 2, "the same text with an ID is no duplicate"},
        {Adresat("x@adresat.example", "E", k_dkOrig, 5), false, -1, 0, "the same ID is a duplicate"},
        {Adresat("Jana Nováková", "E"), false, -1, 0, "a mail address without an at sign"},
        {Adresat("Jana Nováková", "F"), false, 4, 3, "the same text as a fax"},
        {Adresat("", "E"), false, -1, 0, "an empty address"},
        {Adresat("nospam@adresat.example", "E", k_dkOrig, 0, true), false, 5, 4, "no bulk wish not respected"},
        {Adresat("nospam@adresat.example", "E", k_dkSlepa, 0, true), true, -1, 0, "no bulk wish respected"},
        {Adresat("c@adresat.example", "E", k_dkSlepa), true, 5, 0, "the first Bcc"},
    };
    for (const auto& p : pripady) {
        // The wish is set before the count is taken because switching it on can itself shorten the
        // list. In the row that first respects it, the address at index 5 is removed here, the
        // count becomes 5, and the refused addition must leave it at 5. That is why the first Bcc
        // then gets index 5 again.
        seznam->SetRespNoSpam(p.RespNoSpam);
        const int pocet = seznam->Count();
        EXPECT_EQ(seznam->AddAdresa(p.Adresat), p.Index) << p.Proc;
        if (p.Index >= 0)
            EXPECT_EQ(seznam->Item(p.Index).Poradi, p.Poradi) << p.Proc;
        else
            EXPECT_EQ(seznam->Count(), pocet) << p.Proc;
    }
    // Only the respected wish speaks, and it keeps the addressee out; the
    // respected wish also removes the addressees already in the list.
    EXPECT_EQ(Informace(), QStringList{noSpam});
    // Six addressees remain: four To, one copy and one Bcc. The seventh accepted one was removed
    // by the switch, and that removal showed no message, as the single text above proves.
    EXPECT_EQ(seznam->Count(), 6);
    QStringList slepe;
    // The result is filtered by both the kind of copy and the address type.
    seznam->DejAdresy(slepe, k_dkSlepa, QStringLiteral("E"));
    EXPECT_EQ(slepe, QStringList{QStringLiteral("c@adresat.example")});
    // Assigned anew, the order numbers run again.
    TSeznamAdresatu kopie(session.get());
    // The pairs below are kind:order in list order. The To addressees count 0, 1, 2, 3 straight
    // across the copy that stands between them, while the copy and the Bcc each start at 0.
    kopie.Assign(*seznam);
    QStringList poradi;
    for (int i = 0; i < kopie.Count(); ++i)
        poradi << QString::number(kopie.Item(i).DruhKopie) + u':' + QString::number(kopie.Item(i).Poradi);
    EXPECT_EQ(poradi.join(u' '), QStringLiteral("0:0 0:1 1:0 0:2 0:3 2:0"));
    // Valid positions run from 0 to Count() - 1, so a negative one is refused with an exception.
    EXPECT_THROW(seznam->Smaz(-1), Exception);
    try {
        seznam->Smaz(seznam->Count());
    } catch (const Exception& e) {
        EXPECT_STREQ(e.what(), "List index out of bounds (6)");
    }
}

TEST_F(AdresatiZasilkyTest, AddressesByTextAndByElectronicAddress)
{
    // By its ID the address row gives the text, type and owners.
    EXPECT_EQ(seznam->AddAdresa(QStringLiteral("jiná@adresa"), QStringLiteral("T"), 94201, k_dkCopy, QString(),
                                QStringLiteral("7")),
              0);
    // The reference is read out completely before the next AddAdresa, so the checks do not depend
    // on how the list stores its items when it grows.
    const TAdresatZasilky& zRadku = seznam->Item(0);
    // The call passed a different text, type T and person 7. All three are overridden by row
    // 94201, so with a nonzero ID the row decides and the other arguments count for nothing,
    // except the kind of copy, which comes from the caller.
    EXPECT_EQ(zRadku.Adresa, QStringLiteral("obchod@adresat.example"));
    EXPECT_EQ(zRadku.TypEladr, QStringLiteral("E"));
    EXPECT_EQ(zRadku.IdOrganizace, QStringLiteral("94001"));
    EXPECT_EQ(zRadku.IdOsoby, QString());
    EXPECT_EQ(zRadku.DruhKopie, k_dkCopy);
    // The note comes with a leading space and in brackets, ready to be appended to the address.
    EXPECT_EQ(zRadku.DejPoznamku(), QStringLiteral(" [obchod]"));
    EXPECT_EQ(zRadku.DfltCharset, QStringLiteral("UTF-8"));
    // By text the cleaned form, the owners as given ("0" is none), and no "@" check.
    EXPECT_EQ(seznam->AddAdresa(QStringLiteral(" Petr.Novy@Adresat.EXAMPLE "), QStringLiteral("E"), 0, k_dkOrig,
                                QStringLiteral("0"), QStringLiteral("94002")),
              1);
    // Cleaning trimmed the surrounding spaces and lowered the letters.
    EXPECT_EQ(seznam->Item(1).Adresa, QStringLiteral("petr.novy@adresat.example"));
    EXPECT_EQ(seznam->Item(1).IdOrganizace, QString());
    EXPECT_EQ(seznam->Item(1).IdOsoby, QStringLiteral("94002"));
    // The same sort of text with type E is refused by the overload that takes a record; this
    // overload accepts it.
    EXPECT_EQ(seznam->AddAdresa(QStringLiteral("Petr Nový"), QStringLiteral("E"), 0, k_dkOrig, QString(), QString()), 2);
    // This repeats item 1, which was typed with capitals and spaces, so duplicates are recognised
    // by the cleaned form. The owners do not count in the comparison: item 1 has person 94002 and
    // this call has none.
    EXPECT_EQ(seznam->AddAdresa(QStringLiteral("petr.novy@adresat.example"), QStringLiteral("E"), 0, k_dkOrig,
                                QString(), QString()),
              -1);
    // The receive engine's lines: a name with the address in angle brackets
    // gives the bare address, empty lines and brackets with nothing inside
    // are skipped by their empty results.
    TSeznamAdresatu prijate(session.get());
    prijate.PridejAdresy({QStringLiteral("Jana Adresátová <Jana@Adresat.example>"), QString(),
                          QStringLiteral("obchod@adresat.example"), QStringLiteral("   "),
                          QStringLiteral("\"Dvojí\" <jana@adresat.example>"), QStringLiteral("<x@y.example"),
                          QStringLiteral("Nikdo <>")},
                         k_dkOrig, QStringLiteral("E"));
    QStringList adresy;
    prijate.DejAdresy(adresy, k_dkOrig, QStringLiteral("E"));
    EXPECT_EQ(adresy, (QStringList{QStringLiteral("jana@adresat.example"), QStringLiteral("obchod@adresat.example"),
                                   QStringLiteral("<x@y.example"), QStringLiteral("nikdo<>")}));
    // By text the system's address is found with its ID; an unknown one stays bare.
    TAdresatZasilky adresat;
    // The text is matched regardless of letter case and finds row 94203, whose flags come with it.
    EXPECT_TRUE(adresat.NactiZAdresy(session.get(), QStringLiteral("JANA@adresat.example"), QStringLiteral("E")));
    EXPECT_EQ(adresat.IdElAdr, 94203);
    EXPECT_TRUE(adresat.Local);
    EXPECT_TRUE(adresat.NoSpam);
    // The same object is used again on purpose. The failed lookup must replace the text and put
    // IdElAdr back to 0, or the unknown address would keep the ID 94203 from the call before.
    EXPECT_FALSE(adresat.NactiZAdresy(session.get(), QStringLiteral("neznama@adresat.example"), QStringLiteral("E")));
    EXPECT_EQ(adresat.Adresa, QStringLiteral("neznama@adresat.example"));
    EXPECT_EQ(adresat.IdElAdr, 0);
    EXPECT_TRUE(prijate.ObsahujeVnejsi());
}

// Saves a mixed list and reads it into a second object, so what is compared really went through
// the table and not just through memory.
TEST_F(AdresatiZasilkyTest, TwentyAddresseesSavedAndReadBack)
{
    const QString mail = NovyMail();
    seznam->SetZasilka(mail);
    // ASSERT is used while filling, since every later index and expected row depends on these
    // positions.
    ASSERT_EQ(seznam->AddAdresa(QString(), QString(), 94203, k_dkOrig, QString(), QString()), 0);
    // The loop mixes types and kinds: 5, 10 and 15 are faxes, and i % 3 goes through To, copy and
    // Bcc. So adresat1 is the first copy and has order 0, as the stored row below shows.
    for (int i = 1; i < 20; ++i)
        ASSERT_EQ(seznam->AddAdresa(Adresat(QStringLiteral("adresat%1@adresat.example").arg(i).toUtf8().constData(),
                                            i % 5 == 0 ? "F" : "E", static_cast<TDruhKopieZasilky>(i % 3))),
                  i);
    // Quotes, a backslash and diacritics travel inside the call's one text
    // as they are.
    ASSERT_EQ(seznam->AddAdresa(Adresat("\"o'neill \\ \u017elu\u0165ou\u010dk\u00fd\"@adresat.example", "E", k_dkCopy)), 20);
    // Forgets the commands sent while the list was filled (the address row had to be read), so the
    // check sees just those of the save.
    odeslano.clear();
    seznam->UlozSeznam();
    // The old rows' delete and all the rows go in one call.
    EXPECT_EQ(odeslano, QStringList{QStringLiteral("CALL Email_Uloz_Adresaty(:<IdEmail, :<Smazat, :<Adresati)")});
    EXPECT_FALSE(seznam->Modified());
    // The first row carries the address ID and the person taken from row 94203, with no
    // organisation; the second was given as plain text and has no ID or owners.
    const QString ulozeno = Radky(mail);
    EXPECT_TRUE(ulozeno.startsWith(QStringLiteral("jana@adresat.example|E|0|0|94203|-|94002;"
                                                  "adresat1@adresat.example|E|1|0|-|-|-;")))
        << ulozeno.toStdString();

    TSeznamAdresatu nacteny(session.get());
    nacteny.SetZasilka(mail);
    nacteny.NactiSeznam();
    EXPECT_FALSE(nacteny.Modified());
    // One addressee from an address row, nineteen from the loop and the quoted one.
    ASSERT_EQ(nacteny.Count(), 21);
    for (int i = 0; i < 21; ++i) {
        const TAdresatZasilky& a = seznam->Item(i);
        const TAdresatZasilky& b = nacteny.Item(i);
        // Local and Utajeni are not among the columns listed by Radky; comparing them here shows
        // that a loaded list carries the same values as the one that was filled.
        EXPECT_EQ(std::tie(a.Adresa, a.TypEladr, a.IdElAdr, a.IdOsoby, a.IdOrganizace, a.Poradi, a.Local, a.Utajeni),
                  std::tie(b.Adresa, b.TypEladr, b.IdElAdr, b.IdOsoby, b.IdOrganizace, b.Poradi, b.Local, b.Utajeni))
            << i;
        EXPECT_EQ(a.DruhKopie, b.DruhKopie) << i;
    }
    // An unchanged list sends nothing; a changed empty one the call that
    // deletes the rows.
    odeslano.clear();
    nacteny.UlozSeznam();
    EXPECT_TRUE(odeslano.isEmpty());
    // Clear marks the list as changed, so the following save is sent even though there is nothing
    // to insert. Without that mark the old rows would stay.
    nacteny.Clear();
    nacteny.UlozSeznam();
    EXPECT_EQ(odeslano.size(), 1);
    EXPECT_EQ(Radky(mail), QString());
}

// A mass mail goes in one call (a new mail's: no delete); the rows keep
// their order.
TEST_F(AdresatiZasilkyTest, AMassMailIsSavedInOneCallInItsOrder)
{
    const QString mail = NovyMail();
    seznam->SetZasilka(mail);
    for (int i = 0; i < 201; ++i)
        ASSERT_EQ(seznam->AddAdresa(Adresat(QStringLiteral("hromadny%1@adresat.example").arg(i).toUtf8().constData(),
                                            "E")),
                  i);
    odeslano.clear();
    seznam->UlozSeznam();
    EXPECT_EQ(odeslano.size(), 1);
    TSeznamAdresatu nacteny(session.get());
    nacteny.SetZasilka(mail);
    nacteny.NactiSeznam();
    ASSERT_EQ(nacteny.Count(), 201);
    // Looks at both ends and at the positions around 100 and 200, where a list sent in batches of
    // a hundred would lose or swap rows.
    for (const int i : {0, 99, 100, 101, 199, 200})
        EXPECT_EQ(nacteny.Item(i).Adresa, QStringLiteral("hromadny%1@adresat.example").arg(i)) << i;
}

// Two failures are covered: a save the server refuses and a load that stops halfway. In both, the
// stored rows must survive and the list must not pretend to be in step with them.
TEST_F(AdresatiZasilkyTest, AFailedSaveOrLoadLosesNothing)
{
    const QString mail = NovyMail();
    seznam->SetZasilka(mail);
    seznam->AddAdresa(Adresat("prvni@adresat.example", "E"));
    seznam->UlozSeznam();
    const QString ulozeno = Radky(mail);
    // An address row that is gone fails the insert: the old rows stay and
    // the list stays changed.
    seznam->AddAdresa(Adresat("druhy@adresat.example", "E"));
    seznam->AddAdresa(Adresat("zmizely@adresat.example", "E", k_dkOrig, 94999));
    EXPECT_THROW(seznam->UlozSeznam(), std::exception);
    // The list still counts as changed, so a later save would send it again instead of being
    // skipped.
    EXPECT_TRUE(seznam->Modified());
    EXPECT_EQ(Radky(mail), ulozeno);

    // A load that breaks off halfway is reported and cannot be saved over
    // the stored rows.
    Pg(QStringLiteral("INSERT INTO TVAOZX (ID_EMAIL_VAOZX, ADRESA_VAOZX, TYP_ADR_VAOZX, ID_ELADR_VAOZX) VALUES "
                      "(%1, 'obchod@adresat.example', 'E', 94201)")
           .arg(mail));
    TSeznamAdresatu nacteny(session.get());
    nacteny.SetZasilka(mail);
    // The first stored row has no address ID, the second has 94201, and reading that address needs
    // this procedure. Renaming it makes the load fail at the second row, after one addressee is
    // already in the list.
    Pg(QStringLiteral("ALTER PROCEDURE Nacti_El_Adr RENAME TO Nacti_El_Adr_Jinde"));
    // The load does not throw; it shows the failure in a window, whose text is checked below. A
    // caller cannot take a normal return as proof of a complete list.
    nacteny.NactiSeznam();
    // The name is restored before anything is checked, since the later load here and the other
    // tests need the procedure.
    Pg(QStringLiteral("ALTER PROCEDURE Nacti_El_Adr_Jinde RENAME TO Nacti_El_Adr"));
    EXPECT_TRUE(okno.VseDohromady().contains(QStringLiteral("NactiSeznam"))) << okno.VseDohromady().toStdString();
    EXPECT_EQ(nacteny.Count(), 1);
    // Adding to the partly read list still works and marks it as changed; it is the save that
    // refuses. If the save went through, it would replace two stored rows with the one that was
    // read and the new one.
    nacteny.AddAdresa(Adresat("novy@adresat.example", "E"));
    try {
        nacteny.UlozSeznam();
        ADD_FAILURE() << "saved a partly read list";
    } catch (const ExceptLumravia& e) {
        EXPECT_EQ(e.MsgStd(), QStringLiteral("Adresáty zásilky se nepodařilo načíst celé, proto je nelze uložit. "
                                             "Načtěte zásilku znovu."));
    }
    EXPECT_EQ(Radky(mail), ulozeno + QStringLiteral(";obchod@adresat.example|E|0|0|94201|-|-"));
    // A complete load lifts the ban. The count of 2 also shows that it starts from an empty list:
    // the addressee added after the broken load is gone and has to be added again.
    nacteny.NactiSeznam();
    EXPECT_EQ(nacteny.Count(), 2);
    nacteny.AddAdresa(Adresat("novy@adresat.example", "E"));
    nacteny.UlozSeznam();
    // Two semicolons mean three rows: the two stored before and the new one.
    EXPECT_EQ(Radky(mail).count(u';'), 2);
}

// One mail ignores the no-bulk wish and the other respects it, and the addressees of the first are
// copied to the second.
TEST_F(AdresatiZasilkyTest, TakenOverFromAnotherMailAndTheNoBulkWish)
{
    const QString puvodni = NovyMail();
    const QString hromadny = NovyMail(true);
    seznam->SetZasilka(puvodni);
    // SetZasilka takes the wish from the mail itself; the two mails differ in it, and so do the
    // two lists.
    EXPECT_FALSE(seznam->RespNoSpam());
    // Row 94203 carries the no-bulk wish and is accepted because this mail does not respect it.
    seznam->AddAdresa(QString(), QString(), 94203, k_dkOrig, QString(), QString());
    seznam->AddAdresa(QString(), QString(), 94201, k_dkCopy, QString(), QString());
    seznam->UlozSeznam();

    TSeznamAdresatu novy(session.get());
    novy.SetZasilka(hromadny);
    EXPECT_TRUE(novy.RespNoSpam());
    novy.PrevezmiZeZasilky(puvodni);
    // Taking over copies the addressees but not the identity: the list stays with its own mail,
    // and is marked as changed so that they get saved there.
    EXPECT_EQ(novy.IdZasilky(), hromadny);
    EXPECT_TRUE(novy.Modified());
    // Both are taken over, including the one who wants no bulk mail, although the wish was already
    // on. Filtering comes with the next SetRespNoSpam(true).
    ASSERT_EQ(novy.Count(), 2);
    // Switching the wish on for the filled list removes whoever wants no bulk mail.
    novy.SetRespNoSpam(true);
    ASSERT_EQ(novy.Count(), 1);
    novy.UlozSeznam();
    // The remaining addressee keeps its kind, a copy, with the first order number in that kind.
    EXPECT_EQ(Radky(hromadny), QStringLiteral("obchod@adresat.example|E|1|0|94201|94001|-"));
    // The source mail still has its two rows.
    EXPECT_EQ(Radky(puvodni).count(u';'), 1);
}

TEST_F(AdresatiZasilkyTest, DataLinksAreToldOfEveryChangeOnce)
{
    // The counter and the pointer are declared before the link, whose callback refers to them.
    // Locals are destroyed in reverse order, so they outlive it.
    int pocet = 0;
    TSeznamAdresatu* posledni = nullptr;
    auto link = std::make_unique<TAdresatiDataLink>();
    link->OnZmena = [&](TSeznamAdresatu* s) {
        ++pocet;
        posledni = s;
    };
    {
        // The list lives in an inner block so that it is destroyed while the link still exists,
        // which is the case checked after the block.
        TSeznamAdresatu docasny(session.get());
        link->SetSeznam(&docasny);
        EXPECT_EQ(pocet, 1);
        EXPECT_EQ(posledni, &docasny);
        // Setting the list that is already set is not a change and tells nothing.
        link->SetSeznam(&docasny);
        EXPECT_EQ(pocet, 1);
        docasny.AddAdresa(Adresat("a@adresat.example", "E"));
        EXPECT_EQ(pocet, 2);
        // While notification is off, the two additions stay silent; switching it on again reports
        // them together with one call, so the count goes from 2 to 3.
        docasny.SetBezNotifikace(true);
        docasny.AddAdresa(Adresat("b@adresat.example", "E"));
        docasny.AddAdresa(Adresat("c@adresat.example", "E"));
        EXPECT_EQ(pocet, 2);
        docasny.SetBezNotifikace(false);
        EXPECT_EQ(pocet, 3);
        TSeznamAdresatu jiny(session.get());
        jiny.AddAdresa(Adresat("d@adresat.example", "E"));
        // Assign replaces the whole content but reports once, not once for each addressee.
        docasny.Assign(jiny);
        EXPECT_EQ(pocet, 4);
        // Moving from one list to another costs two calls, not one as for the first attachment, so
        // the count goes from 4 to 6, and back again to 8.
        link->SetSeznam(seznam.get());
        EXPECT_EQ(pocet, 6);
        link->SetSeznam(&docasny);
        EXPECT_EQ(pocet, 8);
    }
    // The list that went first detached the link and told it so.
    EXPECT_EQ(link->Seznam(), nullptr);
    EXPECT_EQ(posledni, nullptr);
    EXPECT_EQ(pocet, 9);
    // Destroying a link that has no list calls nothing.
    link.reset();
    EXPECT_EQ(pocet, 9);
}

// The routines of the address record, called as the client calls them.
// The client cleans a plain ASCII address itself: for every kind and
// character it answers what the server's Dej_Eladr_Cistou answers (the
// others are the server's), and the note stays as it was.
TEST_F(AdresatiZasilkyTest, AddressesAreCleanedAsTheServerCleansThem)
{
    const struct {
        const char* Typ;
        const char* Adresa;
    } pripady[] = {
        {"E", " Jana.Nova @Example.CZ "},
        {"e", "A\tB\r\nC\v\f@X.CZ"},
        {"E", "A-B.C(D)@X.CZ"},
        {"E", "Žofie@Příklad.CZ"},
        {"E", "jana\u00a0nova@x.cz"},
        {"E", "a\x1c" "b@X.cz"},
        {"D", " Ab c1234 "},
        {"D", "a-b.(c)"},
        {"T", "+420 (541) 123-456."},
        {"M", "603-111\t222"},
        {"F", "(541) 1.2-3"},
        {"W", " www.Example.cz "},
        {"I", " eva.skype "},
        {"E", ""},
    };
    for (const auto& p : pripady) {
        const QString typ = QString::fromLatin1(p.Typ);
        const QString adresa = QString::fromUtf8(p.Adresa);
        const QString serveru = session->DejSQLStr(QStringLiteral("SET :Result = Dej_Eladr_Cistou(:<Typ, :<Adresa)"),
            QString(), {SQLArgText(QStringLiteral("Typ"), typ), SQLArgText(QStringLiteral("Adresa"), adresa)});
        // The note is passed as a variable the call could write to; a known text in it shows that
        // it was left alone.
        QString poznamka = QStringLiteral("poznámka");
        EXPECT_EQ(session->DejEladrCistou(typ.at(0), adresa, poznamka), serveru) << p.Typ << ':' << p.Adresa;
        EXPECT_EQ(poznamka, QStringLiteral("poznámka"));
    }
}

TEST_F(AdresatiZasilkyTest, ServerRoutinesOfTheAddressRecord)
{
    const struct {
        const char* Typ;
        const char* Adresa;
        const char* Ulozena;
        int Poradi;
    } nove[] = {
        {"E", " Eva.Nova@Adresat.EXAMPLE ", "eva.nova@adresat.example", 2},
        {"t", "+420 (603) 111-222", "+420603111222", 2},
        {"I", " eva.skype ", "eva.skype", 1},
        {"E", "   ", nullptr, 0},
    };
    for (const auto& n : nove) {
        // The empty place between the commas is an argument left out, not an empty text.
        const QVariant id = session->DejSQLVariant(
            QStringLiteral("SET :Result = Create_el_adr(:<IdSubjc, , :<Typ, :<Adresa, \"\", false, \"V\", false, \"XX\")"),
            {SQLArgId(QStringLiteral("IdSubjc"), QStringLiteral("94001")), SQLArgText(QStringLiteral("Typ"), QLatin1String(n.Typ)),
             SQLArgText(QStringLiteral("Adresa"), QLatin1String(n.Adresa))});
        // A blank address gives NULL instead of an ID, so there is no row to read and nothing to
        // look up.
        if (!n.Ulozena) {
            EXPECT_TRUE(id.isNull()) << n.Adresa;
            continue;
        }
        EXPECT_EQ(Hodnota(QStringLiteral("SELECT concat_ws('|', ADR_ELADR, TYP_ELADR, PORADI_ELADR, ID_SUBJC_ELADR) "
                                         "FROM TELADR WHERE ID_ELADR = %1")
                              .arg(id.toLongLong())),
                  QStringLiteral("%1|%2|%3|94001").arg(QLatin1String(n.Ulozena), QString(QLatin1String(n.Typ)).toUpper())
                      .arg(n.Poradi))
            << n.Adresa;
        // The lookup gets the raw spelling, with its spaces and brackets, and still finds the
        // stored row, so the server cleans the text before comparing.
        EXPECT_EQ(session->DejSQLInt64(QStringLiteral("SET :Result = Dej_IdEladr_from_Adr(:<Adresa, :<Typ, )"), 0,
                                       {SQLArgText(QStringLiteral("Adresa"), QLatin1String(n.Adresa)),
                                        SQLArgText(QStringLiteral("Typ"), QLatin1String(n.Typ))}),
                  id.toLongLong())
            << n.Adresa;
    }
    // The three spellings of the default address answer alike, for the
    // first kind of the letters that has one.
    const struct {
        const char* Kontakt;
        const char* Vazba;
        const char* Typy;
        qint64 Id;
    } vychozi[] = {
        {"94001", "", "E", 94201}, {"94001", "", "TE", 94202}, {"94001", "", "FE", 94201},
        {"94001", "", "F", 0},     {"94002", "94101", "E", 94204}, {"94002", "", "e", 94203},
    };
    // The addresses created above come second in their types, so the defaults are still the
    // fixture's rows. "TE" gives the phone because T stands first; "FE" falls through to the mail,
    // as there is no fax; "F" alone gives nothing. Person 94002 has its own mail 94203, but asked
    // through relation 94101 it answers with the relation's 94204.
    for (const auto& v : vychozi) {
        const QString vazba = QLatin1String(v.Vazba);
        const TKSQLArgs args{SQLArgId(QStringLiteral("IdKontakt"), QLatin1String(v.Kontakt)),
                             SQLArgText(QStringLiteral("Typy"), QLatin1String(v.Typy))};
        const QString volani = vazba.isEmpty() ? QStringLiteral("SET :Result = Dej_Id_Dflt_El_Adr(, :<IdKontakt, :<Typy)")
                                               : QStringLiteral("SET :Result = Dej_Id_Dflt_El_Adr(%1, :<IdKontakt, :<Typy)")
                                                     .arg(vazba);
        // A NULL answer converts to 0, which is how the table writes that there is no default.
        EXPECT_EQ(session->DejSQLVariant(volani, args).toLongLong(), v.Id) << v.Typy;
        TAdresatZasilky adresat;
        // The contact comes before the relation here, while DejDfltElAdr below takes the relation
        // first. Both are strings, so the compiler would not notice them swapped.
        EXPECT_EQ(adresat.NactiDfltElAdr(session.get(), QLatin1String(v.Kontakt), vazba, QLatin1String(v.Typy)), v.Id > 0)
            << v.Typy;
        EXPECT_EQ(adresat.IdElAdr, v.Id) << v.Typy;
        // The session's own lookup gives the address itself.
        EXPECT_EQ(session->DejDfltElAdr(vazba, QLatin1String(v.Kontakt), QLatin1String(v.Typy)), adresat.Adresa)
            << v.Typy;
    }
    // Deleting closes the order up; a fixed default goes first; no address
    // returns a relation to the automatic choice.
    const QString druha = Hodnota(QStringLiteral("SELECT ID_ELADR FROM TELADR WHERE ADR_ELADR = 'eva.nova@adresat.example'"));
    // The added mail has order 2 and thereby moves ahead of 94201, so it becomes the default for
    // E.
    session->ProvedSQL(QStringLiteral("CALL Nastav_Id_Dflt_El_Adr(, :<IdElAdr, 94001)"),
                       {SQLArgId(QStringLiteral("IdElAdr"), druha)});
    EXPECT_EQ(session->DejSQLStr(QStringLiteral("SET :Result = Dej_Id_Dflt_El_Adr(null, 94001, \"E\")")), druha);
    session->ProvedSQL(QStringLiteral("CALL Delete_El_Adr(:<IdEladr)"), {SQLArgId(QStringLiteral("IdEladr"), druha)});
    // With the address in front deleted, 94201 moves back up to order 1.
    EXPECT_EQ(Hodnota(QStringLiteral("SELECT PORADI_ELADR FROM TELADR WHERE ID_ELADR = 94201")), QStringLiteral("1"));
    // Fixes the person's own address for the relation, which then wins over the relation's address
    // 94204 until the call with null below removes the choice.
    session->ProvedSQL(QStringLiteral("CALL Nastav_Id_Dflt_El_Adr(94101, 94203, 94002)"));
    EXPECT_EQ(session->DejSQLInt64(QStringLiteral("SET :Result = Dej_Id_Dflt_El_Adr(94101, 94002, \"E\")")), 94203);
    session->ProvedSQL(QStringLiteral("CALL Nastav_Id_Dflt_El_Adr(94101, null, 94002)"));
    EXPECT_EQ(session->DejSQLInt64(QStringLiteral("SET :Result = Dej_Id_Dflt_El_Adr(94101, 94002, \"E\")")), 94204);
}

// The list's one call checks the mail's rights once as the table's rules
// do: no write right, no change; the write right alone replaces a draft's
// rows, and adds beside a sent mail's, which only its deleter may drop.
TEST_F(AdresatiZasilkyTest, AddresseesAreWrittenWithTheMailsRightsOnly)
{
    QString uzivatel;
    auto cizi = CiziSpojeni("adresati", "Heslo-adres-2", &uzivatel);
    ASSERT_TRUE(cizi->Connected());
    const QString mail = NovyMail();
    // With read rights only for the group and the others, the second user sees the mail but may
    // not write it.
    Pg(QStringLiteral("UPDATE TOBJCT SET PRAVA_GRP_OBJCT = 'R', PRAVA_OTH_OBJCT = 'R' WHERE ID_OBJCT = %1").arg(mail));
    seznam->SetZasilka(mail);
    seznam->AddAdresa(Adresat("stary@adresat.example", "E"));
    seznam->UlozSeznam();
    const QString ulozeno = Radky(mail);

    TSeznamAdresatu ciziSeznam(cizi.get());
    ciziSeznam.SetZasilka(mail, false, false);
    ciziSeznam.AddAdresa(Adresat("cizi@adresat.example", "E"));
    try {
        ciziSeznam.UlozSeznam();
        ADD_FAILURE() << "wrote the addressees of a mail it may not write";
    } catch (const std::exception& e) {
        EXPECT_TRUE(QString::fromUtf8(e.what()).contains(
            QStringLiteral("Adresáty zásilky %1 nelze zapsat: nemáte k ní právo zápisu.").arg(mail)))
            << e.what();
    }
    EXPECT_EQ(Radky(mail), ulozeno);

    // The second user becomes the owner with write right. The same list object is saved again
    // without a new change, since the refused save left it marked as changed.
    Pg(QStringLiteral("UPDATE TOBJCT SET ID_OWNUSR_OBJCT = %1, PRAVA_OWN_OBJCT = 'RW' WHERE ID_OBJCT = %2")
           .arg(uzivatel, mail));
    Pg(QStringLiteral("UPDATE TEMAIL SET DRAFT_EMAIL = false WHERE ID_EMAIL = %1").arg(mail));
    ciziSeznam.UlozSeznam();
    EXPECT_TRUE(Radky(mail).startsWith(QStringLiteral("stary@adresat.example|"))) << Radky(mail).toStdString();
    // Two rows: the mail is no longer a draft, so the old addressee stays and the new one is added
    // after it.
    EXPECT_EQ(Radky(mail).count(u';'), 1) << Radky(mail).toStdString();

    Pg(QStringLiteral("UPDATE TEMAIL SET DRAFT_EMAIL = true WHERE ID_EMAIL = %1").arg(mail));
    // The previous save succeeded, so the list needs a change before it sends anything again.
    ciziSeznam.AddAdresa(Adresat("druhy@adresat.example", "E"));
    ciziSeznam.UlozSeznam();
    EXPECT_TRUE(Radky(mail).startsWith(QStringLiteral("cizi@adresat.example|"))) << Radky(mail).toStdString();
    EXPECT_TRUE(Radky(mail).contains(QStringLiteral(";druhy@adresat.example|"))) << Radky(mail).toStdString();
    // Again two rows, but this time both come from the list; the old addressee and the row added
    // before were replaced.
    EXPECT_EQ(Radky(mail).count(u';'), 1) << Radky(mail).toStdString();
}

// A built message's store checks the write right once and writes both
// rows as the branch: a reader of the mail and a missing mail are refused
// with nothing written; the writer's call sets the message, its size and
// only the flag bits of the mask, and keeps the owner.
TEST_F(AdresatiZasilkyTest, BuiltMessageIsStoredWithTheWriteRightOnly)
{
    QString uzivatel;
    auto cizi = CiziSpojeni("sestavena", "Heslo-zprava-3", &uzivatel);
    ASSERT_TRUE(cizi->Connected());
    const QString mail = NovyMail();
    // The one argument fills each %1. Size 10 and flags 9 are starting values that differ from
    // what the call will store, so a write that was not made would show.
    Pg(QStringLiteral("UPDATE TOBJCT SET PRAVA_GRP_OBJCT = 'R', PRAVA_OTH_OBJCT = 'R', SIZE_OBJCT = 10 "
                      "WHERE ID_OBJCT = %1; UPDATE TEMAIL SET FLAGS_EMAIL = 9 WHERE ID_EMAIL = %1")
           .arg(mail));
    const auto ulozit = [&](const QString& id) {
        cizi->ProvedSQL(QStringLiteral("CALL Email_Uloz_Sestavenou(:<IdEmail, :<RfcId, :<Strukt, :<Data, :<Velikost, "
                                       ":<Maska, :<Flags)"),
            {SQLArgId(QStringLiteral("IdEmail"), id), SQLArgText(QStringLiteral("RfcId"), QStringLiteral("<LumraId-1@x>")),
             SQLArgText(QStringLiteral("Strukt"), QStringLiteral("priloha.pdf")),
             SQLArgText(QStringLiteral("Data"), QStringLiteral("Subject: Zpráva\r\n\r\nŽluťoučký kůň")),
             SQLArgInt(QStringLiteral("Velikost"), 1234), SQLArgInt(QStringLiteral("Maska"), 6),
             SQLArgInt(QStringLiteral("Flags"), 4)});
    };
    // Reads the columns of both tables as one text, the owner included, so a single comparison
    // covers everything the call might touch.
    const auto radek = [&] {
        return Hodnota(QStringLiteral("SELECT concat_ws('|', coalesce(e.RFC_ID_MSG_EMAIL, '-'), coalesce(e.STRUKT_EMAIL, '-'), "
                                      "coalesce(e.DATA_EMAIL, '-'), o.SIZE_OBJCT, e.FLAGS_EMAIL, o.ID_OWNUSR_OBJCT) "
                                      "FROM TEMAIL e JOIN TOBJCT o ON o.ID_OBJCT = e.ID_EMAIL WHERE e.ID_EMAIL = %1")
                           .arg(mail));
    };
    const QString pred = radek();
    // A mail that may not be written and one that does not exist get the same message, with their
    // own ID in it.
    for (const QString& id : {mail, QStringLiteral("99999999")}) {
        try {
            ulozit(id);
            ADD_FAILURE() << "stored the message of mail " << id.toStdString();
        } catch (const std::exception& e) {
            EXPECT_TRUE(QString::fromUtf8(e.what()).contains(
                QStringLiteral("Zásilku %1 nelze zapsat: neexistuje nebo k ní nemáte právo zápisu.").arg(id)))
                << e.what();
        }
    }
    EXPECT_EQ(radek(), pred);

    Pg(QStringLiteral("UPDATE TOBJCT SET ID_OWNUSR_OBJCT = %1, PRAVA_OWN_OBJCT = 'RW' WHERE ID_OBJCT = %2")
           .arg(uzivatel, mail));
    ulozit(mail);
    // The flags are 13: the mask 6 (binary 0110) lets the call set just those two bits, the old 9
    // (1001) has neither of them, and the new 4 (0100) adds one, giving 1101. The size is the 1234
    // that was passed, and the line ends and diacritics are stored unchanged.
    EXPECT_EQ(radek(), QStringLiteral("<LumraId-1@x>|priloha.pdf|Subject: Zpráva\r\n\r\nŽluťoučký kůň|1234|13|%1")
                           .arg(uzivatel));
}

// The second user may only read the two contacts, so each routine that changes addresses, their
// order or a default must refuse and leave the data as it was.
TEST_F(AdresatiZasilkyTest, RoutinesThatChangeAddressesCheckTheWriteRight)
{
    auto cizi = CiziSpojeni("eladr", "Heslo-adres-1");
    ASSERT_TRUE(cizi->Connected());
    const QString pred = Hodnota(QStringLiteral("SELECT string_agg(concat_ws(':', ID_ELADR, PORADI_ELADR), ' ' ORDER BY "
                                                "ID_ELADR) FROM TELADR WHERE ID_SUBJC_ELADR = 94001"));
    // The message names whose address was to be changed. Delete_El_Adr gets just an address ID and
    // still answers with contact 94001, so the owner is read from the row. When a relation is
    // given, the message names the relation and not the contact.
    const struct {
        const char* Prikaz;
        const char* Zprava;
    } pripady[] = {
        {"SET :Result = Create_el_adr(94001, , \"E\", \"cizi@adresat.example\")",
         "Nemáte právo měnit elektronické adresy kontaktu 94001."},
        {"CALL Delete_El_Adr(94201)", "Nemáte právo měnit elektronické adresy kontaktu 94001."},
        {"CALL Uprav_Poradi_Eladr(94001, , \"ET\")", "Nemáte právo měnit elektronické adresy kontaktu 94001."},
        {"CALL Nastav_Id_Dflt_El_Adr(, 94202, 94001)", "Nemáte právo měnit elektronické adresy kontaktu 94001."},
        {"CALL Nastav_Id_Dflt_El_Adr(94101, 94203, 94002)", "Nemáte právo měnit elektronické adresy vazby 94101."},
    };
    for (const auto& p : pripady) {
        try {
            // Commands that begin with SET return a value and go through DejSQLVariant; the CALL
            // ones return none and go through ProvedSQL.
            const QString prikaz = QString::fromUtf8(p.Prikaz);
            if (prikaz.startsWith(QLatin1String("SET")))
                cizi->DejSQLVariant(prikaz);
            else
                cizi->ProvedSQL(prikaz);
            ADD_FAILURE() << p.Prikaz;
        } catch (const std::exception& e) {
            // Compared as a part of the text, since the exception may carry more than the server's
            // sentence.
            EXPECT_TRUE(QString::fromUtf8(e.what()).contains(QString::fromUtf8(p.Zprava))) << e.what();
        }
    }
    EXPECT_EQ(Hodnota(QStringLiteral("SELECT string_agg(concat_ws(':', ID_ELADR, PORADI_ELADR), ' ' ORDER BY ID_ELADR) "
                                     "FROM TELADR WHERE ID_SUBJC_ELADR = 94001")),
              pred);
    // The refused default of relation 94101 left no row behind; SetUp had emptied this table for
    // the relation.
    EXPECT_EQ(Hodnota(QStringLiteral("SELECT count(*) FROM TVVELA WHERE ID_VAZBY_VVELA = 94101")), QStringLiteral("0"));
}

} // namespace
