// The quick search over the demonstration branch (it needs contacts and the
// global actions, as the viewers' tests have them): the pattern's prefixes,
// the phone forms, the special searches in order, their statements run on
// the server, and the outcomes of ids, numbers, phones and names.
#include "app/shell/frame/KRychleHledani.h"
#include "app/viewers/support/ProhlizeceFixture.h"
#include "nonvisual/datasets/TKWQuerySezDO.h"
#include "platform/data/TField.h"

namespace {

// Feeds typed texts to the quick search and checks what it decides. The plain tests call the
// parsing functions RozeberVzorek, PripravTelefon and SpecialniHledani without a login, while the
// fixture's tests drive whole searches. SetUp hangs a recorder on the callbacks of the search
// object, so an outcome becomes a line of text in vysledky, such as "otevri " with an id, and the
// order of the lines is the order of the calls. Hledej empties that list first, so an expectation
// covers the latest search alone. The two choice callbacks also return an answer, which decides
// how the search goes on.
class KRychleHledaniTest : public ProhlizeceTest {
protected:
    void SetUp() override
    {
        // The order matters: the base fixture is set up first, then the user is logged in, and
        // only then is the search object built on the session.
        ProhlizeceTest::SetUp();
        Prihlas(QStringLiteral("DEMOSPRAVCE"));
        hledani = std::make_unique<TKRychleHledani>(Session());
        hledani->OnOtevri = [this](const QString& id) { vysledky << QStringLiteral("otevri ") + id; };
        hledani->OnSmazany = [this](const QString& id) { vysledky << QStringLiteral("smazany ") + id; };
        hledani->OnVazba = [this](const QString& id) { vysledky << QStringLiteral("vazba ") + id; };
        hledani->OnUcet = [this](const QString& ucet) { vysledky << QStringLiteral("ucet ") + ucet; };
        // Only the number goes into the recorded line. The subquery is kept apart, so that a test
        // can open the list it describes instead of comparing its text.
        hledani->OnDokumentyCislaJednaciho = [this](const QString& poddotaz, const QString& cislo) {
            vysledky << QStringLiteral("dokumenty ") + cislo;
            seznamCislaJednaciho = poddotaz;
        };
        hledani->OnZprava = [this](const QString& text) { vysledky << QStringLiteral("zprava ") + text; };
        hledani->OnVyhledavac = [this](const QString& trida, const QString& slova, const QString& param,
                                       const QString& hodnota) {
            // The four values are filled in by one arg call, so a percent sign in one of them is
            // not taken for a placeholder. Empty param and hodnota leave blanks at the end, which
            // trimmed removes: OBSUOS with "qr-88" gives "vyhledavac OBSUOS qr-88".
            vysledky << QStringLiteral("vyhledavac %1 %2 %3 %4").arg(trida, slova, param, hodnota).trimmed();
        };
        // The question is recorded before it is answered. An empty volbaTridy stands for a user
        // who goes back.
        hledani->OnVolbaTridy = [this] {
            vysledky << QStringLiteral("volba tridy");
            return volbaTridy;
        };
        hledani->OnVolbaObjektu = [this](const QString&, const QString& text,
                                         const QList<QPair<QString, QString>>& volby) {
            vysledky << QStringLiteral("volba %1 (%2)").arg(text).arg(volby.size());
            // The last option is taken, by the first half of its pair. The check for an empty list
            // has to come first, since last() needs at least one element.
            return volby.isEmpty() ? QString() : volby.last().first;
        };
    }
    // Mind the order of the flags: this helper takes shift before ctrl, the search itself takes
    // ctrl before shift. A test that wants Ctrl alone therefore passes false, true.
    void Hledej(const QString& text, const QString& trida = QStringLiteral("OB"), bool shift = false,
                bool ctrl = false)
    {
        vysledky.clear();
        hledani->Hledej(text, trida, false, ctrl, shift);
    }
    // Finds a demonstration document by its exact name within class OBDMBE and gives its id as
    // text, ready to be compared with a recorded line.
    QString Dokument(const char* nazev)
    {
        return Hodnota("SELECT ID_OBJCT FROM TOBJCT WHERE TRIDA_OBJCT = 'OBDMBE' AND NAZEV_OBJCT = $1",
                       {QString::fromUtf8(nazev)});
    }
    // Stores the number exactly as it is spelt, blanks included. The phone test relies on this,
    // because the typed number has to be brought to the stored spelling to be found.
    static QString Telefon(const QString& kontakt, const QString& cislo)
    {
        return Hodnota("INSERT INTO TELADR (ID_ELADR, ID_SUBJC_ELADR, TYP_ELADR, ADR_ELADR) VALUES (DEJ_CIS_ID(), "
                       "$1, 'T', $2) RETURNING ID_ELADR",
                       {kontakt.toLongLong(), cislo});
    }

    std::unique_ptr<TKRychleHledani> hledani;
    QStringList vysledky;
    // Empty until a test sets it, and then valid for all later searches of that test, as Hledej
    // does not reset it.
    QString volbaTridy;
    // Holds the subquery of the latest list outcome. Hledej leaves it alone, so read it only after
    // checking that the search really ended in "dokumenty".
    QString seznamCislaJednaciho;
};

// A prefix is a letter code followed by a blank or a colon, in either case of letters. "G Novák "
// gives class OBSUOR and the pattern "Novák" without its outer blank, "u:novak" gives OBSUOSUZ. A
// "#" means an id only when digits alone follow: "#12345" becomes the id 12345, "#12a" stays a
// pattern together with its "#".
TEST(KRychleHledani, ThePrefixesGiveTheClassAndThePattern)
{
    const struct {
        const char* Text;
        TVzorekHledani::TDruh Druh;
        const char* Trida;
        const char* Vzorek;
        // True does not imply that the class changed: "1:2" has no known prefix, keeps its whole
        // text and the class OBSU handed in, and still counts as explicit.
        bool Explicitni;
        // Filled only for TR, DM and CJ in these cases, in capitals whatever was typed. The
        // prefixes G, u and Q change the class but leave this empty.
        const char* Prefix;
    } pripady[] = {
        {"#12345", TVzorekHledani::dvId, "OBSU", "12345", false, ""},
        {"#12a", TVzorekHledani::dvVzorek, "OBSU", "#12a", false, ""},
        {"jan@firma.cz", TVzorekHledani::dvAdresa, "OBSU", "jan@firma.cz", false, ""},
        {"tel 602 123 456", TVzorekHledani::dvAdresa, "OBSU", "tel 602 123 456", false, ""},
        {"Novák", TVzorekHledani::dvVzorek, "OBSU", "Novák", false, ""},
        {"G Novák ", TVzorekHledani::dvVzorek, "OBSUOR", "Novák", true, ""},
        {"u:novak", TVzorekHledani::dvVzorek, "OBSUOSUZ", "novak", true, ""},
        {"Q:něco", TVzorekHledani::dvVzorek, "OB", "něco", true, ""},
        {"tr:OBSU", TVzorekHledani::dvVzorek, "OBTR", "OBSU", true, "TR"},
        {"dm: 2024/5", TVzorekHledani::dvVzorek, "OBDM", "2024/5", true, "DM"},
        {"CJ:12/2024", TVzorekHledani::dvCisloJednaci, "OBCJ", "12/2024", true, "CJ"},
        {"1:2", TVzorekHledani::dvVzorek, "OBSU", "1:2", true, ""},
    };
    for (const auto& p : pripady) {
        SCOPED_TRACE(p.Text);
        // OBSU is the class handed in with every case, so a row expecting OBSU shows that the text
        // itself did not change it.
        const TVzorekHledani v = RozeberVzorek(QString::fromUtf8(p.Text), QStringLiteral("OBSU"), false);
        EXPECT_EQ(v.Druh, p.Druh);
        EXPECT_EQ(v.KodTridy, QString::fromUtf8(p.Trida));
        EXPECT_EQ(v.Vzorek, QString::fromUtf8(p.Vzorek));
        EXPECT_EQ(v.ExplicitniTrida, p.Explicitni);
        EXPECT_EQ(v.Prefix, QString::fromUtf8(p.Prefix));
    }
    // With no class handed in the search falls back to OB.
    EXPECT_EQ(RozeberVzorek(QStringLiteral("x"), QString(), false).KodTridy, QStringLiteral("OB"));
    // The last argument makes the class explicit even for a plain name without a prefix.
    EXPECT_TRUE(RozeberVzorek(QStringLiteral("Novák"), QStringLiteral("OBSU"), true).ExplicitniTrida);
}

// Blanks typed in the number do not count. "tel  602 12 34 56 " is reduced to 602123456, grouped
// by threes to "602 123 456", and the retry is the same number with +420. A number typed with +420
// or 00420 goes the other way round: first with the prefix, then without it. Foreign and short
// numbers are kept as they are.
TEST(KRychleHledani, PhoneNumbersTakeTheStoredFormsWithARetry)
{
    const struct {
        const char* Text;
        const char* Hodnota;
        // Empty means there is no second form to try, as for "TEL 1188".
        const char* Opakovani;
    } pripady[] = {
        {"TEL 602123456", "602 123 456", "+420 602 123 456"},
        {"tel  602 12 34 56 ", "602 123 456", "+420 602 123 456"},
        {"TEL +420602123456", "+420 602 123 456", "602 123 456"},
        {"TEL 00420 602 123 456", "+420 602 123 456", "602 123 456"},
        {"TEL 0049301234567", "0049301234567", ""},
        {"TEL 1188", "1188", ""},
    };
    for (const auto& p : pripady) {
        SCOPED_TRACE(p.Text);
        const TTelefonHledani t = PripravTelefon(QString::fromUtf8(p.Text));
        EXPECT_EQ(t.Hodnota, QString::fromUtf8(p.Hodnota));
        EXPECT_EQ(t.Opakovani, QString::fromUtf8(p.Opakovani));
    }
}

TEST(KRychleHledani, TheSpecialSearchesFollowTheClassAndLength)
{
    // The order is part of the expectation, since lists are equal only when their elements stand
    // in the same order. This is the full sequence for a plain eight-digit text in class OB.
    const QList<int> vsechny{kshCisloObjektu,  kshUcet, kshIcoVarSymbol,     kshBankovniUcet,       kshRodneCislo,
                             kshProdukt,       kshSeriove,          kshVarSymbolDokladu,   kshVaseCisloDokumentu,
                             kshVaseCisloDokladu, kshCisloProtiPosty, kshCisloSpisu};
    // Behind a prefix the bank account is searched only when written with
    // "/", the chart of accounts never.
    QList<int> vsechnyBezUctu = vsechny;
    // Removing the two entries keeps the others in order, so the result can serve as the expected
    // list for "O 12".
    vsechnyBezUctu.removeAll(kshBankovniUcet);
    vsechnyBezUctu.removeAll(kshUcet);
    const struct {
        const char* Text;
        bool Shift;
        // An empty list means that no special search is made at all, which is what Shift does to
        // "12345678".
        QList<int> Hledani;
    } pripady[] = {
        {"12345678", false, vsechny},
        {"12345678", true, {}},
        {"G 12345678", false, {kshCisloObjektu, kshIcoVarSymbol}},
        {"G 1234/0100", false, {kshCisloObjektu, kshIcoVarSymbol, kshBankovniUcet}},
        {"G 123456789012345678", false, {kshCisloObjektu}},
        {"O 12", false, vsechnyBezUctu},
        {"D 2024-17", false, {kshCisloObjektu, kshVaseCisloDokumentu}},
        {"D 12345678901234567890123", false, {kshCisloObjektu}},
        {"C 55", false, {kshCisloObjektu, kshCisloProtiPosty}},
        {"J 7/2024", false, {kshCisloObjektu, kshCisloSpisu}},
    };
    for (const auto& p : pripady) {
        SCOPED_TRACE(p.Text);
        // The pattern is parsed first, because its class and length choose the searches. For class
        // G, eight digits also try kshIcoVarSymbol, whereas eighteen digits leave the object
        // number alone. For class D, "2024-17" also tries the document number, whereas
        // twenty-three digits do not.
        EXPECT_EQ(SpecialniHledani(RozeberVzorek(QString::fromUtf8(p.Text), QStringLiteral("OB"), false), p.Shift),
                  p.Hledani);
    }
}

TEST_F(KRychleHledaniTest, TheNumberStatementsAreGoldenAndRunOnTheServer)
{
    // A quote inside the value is doubled, so A"1 is written as "A""1" and remains one literal.
    EXPECT_EQ(SqlPoctuPodleCisla(CisloDokumentu(kshVaseCisloDokumentu), QStringLiteral("A\"1"), QStringLiteral("OBDM")),
              QStringLiteral("SET :RESULT = (SELECT USER COUNT(*) from TDOKUM, TOBJCT where VASE_CISLO_DOKUM=\"A\"\"1\" "
                             "and ID_OBJCT = ID_DOKUM and TRIDA_OBJCT .= \"OBDM\")"));
    // The number is turned to capitals, f-1 to F-1. The last argument decides whether the class is
    // a condition too; with false, as in the next check, a deleted object of any class matches.
    EXPECT_EQ(SqlSmazanyPodleCisla(QStringLiteral("f-1"), QStringLiteral("OBDO"), true),
              QStringLiteral("SET :Result = BigInt2Str((SELECT ID_OBJCT_OBJDE from TOBJDE where CISLO_OBJDE = \"F-1\" "
                             "and TRIDA_OBJDE .= \"OBDO\" LIMIT 1 ))"));
    EXPECT_EQ(SqlSmazanyPodleCisla(QStringLiteral("f-1"), QStringLiteral("OBDO"), false),
              QStringLiteral("SET :Result = BigInt2Str((SELECT ID_OBJCT_OBJDE from TOBJDE where CISLO_OBJDE = \"F-1\" "
                             "LIMIT 1 ))"));
    // The number stays the parameter :VzorekCisla and is not written into the text. The left join
    // keeps addresses that belong to no relation.
    EXPECT_EQ(SqlElektronickeAdresy(true),
              QStringLiteral("SELECT * from (SELECT * from TELADR index IDX_ADR_TYP_SUBJC_VAZBA_ELADR where TYP_ELADR in "
                             "(\"T\",\"M\",\"F\") and ADR_ELADR= :VzorekCisla ) LEFT JOIN TVAZBY ON "
                             "ID_VAZBY_ELADR=ID_VAZBY"));
    // The same statements are built for four kinds of number from their TCisloDokumentu
    // descriptions, so each table and column named there is tried on the server.
    for (int hledani : {kshVaseCisloDokumentu, kshVaseCisloDokladu, kshCisloProtiPosty, kshCisloSpisu}) {
        SCOPED_TRACE(hledani);
        const TCisloDokumentu& d = CisloDokumentu(hledani);
        const QString trida = QLatin1String(d.TridaVyhledavace);
        VymazZpravy();
        // The expected count is 0 and the default is -1, so a statement that brought no value
        // would not pass for one that found nothing.
        EXPECT_EQ(Session().DejSQLInt(SqlPoctuPodleCisla(d, QStringLiteral("x\" OR \"\"=\""), trida), -1), 0);
        // The literal is delimited by double quotes, so the apostrophe and the dashes are ordinary
        // characters of the number sought.
        EXPECT_EQ(Session().DejSQLStr(SqlIdPodleCisla(d, QStringLiteral("x' OR 1=1 --"), trida)), QString());
        EXPECT_TRUE(Zpravy().isEmpty()) << Zpravy().join(u'\n').toStdString();
    }
    EXPECT_EQ(Session().DejSQLStr(SqlSmazanyPodleCisla(QStringLiteral("\"); DROP"), QStringLiteral("OB"), true)),
              QString());
}

TEST_F(KRychleHledaniTest, TheReferenceNumberAndAccountStatementsAreGoldenAndRunOnTheServer)
{
    // The second argument chooses the comparison: false writes .=, which takes the typed text as a
    // beginning, and true writes =, which wants the whole number.
    EXPECT_EQ(SqlPoctuCislaJednaciho(QStringLiteral("FU-1"), false),
              QStringLiteral("SET :Result = (SELECT USER COUNT(*) from TVAOBX where CISLO_JEDNACI_VAOBX .= \"FU-1\")"));
    EXPECT_EQ(SqlIdCislaJednaciho(QStringLiteral("FU-1"), true),
              QStringLiteral("SET :Result = (SELECT USER BigInt2Str(ID_A_VAZBY) from TVAOBX, TVAZBY where "
                             "CISLO_JEDNACI_VAOBX = \"FU-1\" and ID_VAZBY = ID_VAOBX LIMIT 1)"));
    // The column is named ID_FIRST_OBJCT because this statement is used as the first subquery of a
    // document list, not run on its own.
    EXPECT_EQ(SqlSeznamuCislaJednaciho(QStringLiteral("FU-1"), false),
              QStringLiteral("SELECT USER   ID_A_VAZBY as ID_FIRST_OBJCT from   TVAOBX, TVAZBY index IDX_ID_VAZBY "
                             "where   CISLO_JEDNACI_VAOBX .= \"FU-1\" and ID_VAZBY = ID_VAOBX"));
    EXPECT_EQ(SqlUcetExistuje(QStringLiteral("311-001")),
              QStringLiteral("SET :Result = EXISTS(SELECT * FROM TUROZA WHERE UCET_UROZA = \"311-001\")"));
    // Quotes typed into the number stay inside the literal.
    const QString podvrh = QStringLiteral("x\" OR \"\"=\"");
    VymazZpravy();
    EXPECT_EQ(Session().DejSQLInt(SqlPoctuCislaJednaciho(podvrh, false), -1), 0);
    EXPECT_EQ(Session().DejSQLStr(SqlIdCislaJednaciho(podvrh, true)), QString());
    // The default is true and the expected answer false, so only a real answer from the server
    // passes.
    EXPECT_FALSE(Session().DejSQLBool(SqlUcetExistuje(podvrh), true));
    EXPECT_TRUE(Zpravy().isEmpty()) << Zpravy().join(u'\n').toStdString();
}

TEST_F(KRychleHledaniTest, AReferenceNumberOpensItsDocumentOrListsEveryDocumentItBegins)
{
    const QString vyzva = Dokument("Výzva finančního úřadu k součinnosti");
    const QString rozhodnuti = Dokument("Rozhodnutí finančního úřadu o vratce");
    ASSERT_FALSE(vyzva.isEmpty());
    // Without Ctrl the typed number is the beginning of both.
    Hledej(QStringLiteral("CJ: FU-2026/0042"));
    // The typed text begins both FU-2026/0042 and FU-2026/0042-1, so two documents match and a
    // list is offered instead of opening one.
    EXPECT_EQ(vysledky, QStringList{QStringLiteral("dokumenty FU-2026/0042")});
    TKWQuerySezDO seznam;
    seznam.SetConnection(&Session());
    seznam.SetKodTridy(QStringLiteral("OBDMBE"));
    // The recorded subquery has to be set before Open, together with the connection and the class,
    // as these make up the query that is run.
    seznam.NastavPrvniPoddotaz(seznamCislaJednaciho);
    seznam.Open();
    QStringList nalezene;
    for (; !seznam.Eof(); seznam.Next())
        nalezene << seznam.FieldByName(QStringLiteral("ID_OBJCT"))->AsString();
    // Both lists are sorted, since the test expects the same documents but no particular order.
    nalezene.sort();
    QStringList ocekavane{vyzva, rozhodnuti};
    ocekavane.sort();
    EXPECT_EQ(nalezene, ocekavane);
    // With Ctrl the number must be the whole one.
    Hledej(QStringLiteral("cj:FU-2026/0042"), QStringLiteral("OB"), false, true);
    // The longer number ending in -1 no longer matches, which leaves one document, and that is
    // opened at once.
    EXPECT_EQ(vysledky, QStringList{QStringLiteral("otevri ") + vyzva});
    // Without Ctrl this is still a beginning, but only one number begins so, hence no list.
    Hledej(QStringLiteral("CJ:FU-2026/0042-1"));
    EXPECT_EQ(vysledky, QStringList{QStringLiteral("otevri ") + rozhodnuti});
    // The text begins both numbers, yet with Ctrl it equals neither, so the search ends in a
    // message.
    Hledej(QStringLiteral("CJ:FU-2026/004"), QStringLiteral("OB"), false, true);
    EXPECT_EQ(vysledky, QStringList{QStringLiteral("zprava Není nalezen žádný objekt s číslem jednacím \"FU-2026/004\"")});
}

TEST_F(KRychleHledaniTest, AnAccountNumberOpensTheAccountOnlyAsAPlainPattern)
{
    Hledej(QStringLiteral("311-001"));
    EXPECT_EQ(vysledky, QStringList{QStringLiteral("ucet 311-001")});
    // An account that is not in the chart, a prefixed one and one typed
    // with Shift go on to the name search.
    for (const auto& [text, shift] : {std::pair{"999-999", false}, {"O 311-001", false}, {"311-001", true}}) {
        SCOPED_TRACE(text);
        Hledej(QString::fromUtf8(text), QStringLiteral("OB"), shift);
        // Where the search ends differs between the three cases, so the test only requires that
        // the account is not opened and that something was still recorded.
        EXPECT_FALSE(vysledky.contains(QStringLiteral("ucet 311-001")));
        EXPECT_FALSE(vysledky.isEmpty());
    }
}

TEST_F(KRychleHledaniTest, AnIdOpensTheObjectTheDeletedObjectOrTheRelation)
{
    const QString firma = NovyObjekt(QStringLiteral("OBSUOR"), QStringLiteral("Qrych Idová s.r.o."));
    const QString osoba = NovyObjekt(QStringLiteral("OBSUOS"), QStringLiteral("Qrych Idový"));
    // The classes in the row have to agree with the objects on its sides: A is the person, OBSUOS,
    // and B the organisation, OBSUOR.
    const QString vazba = Hodnota("INSERT INTO TVAZBY (ID_VAZBY, ID_ROLES_VAZBY, ID_A_VAZBY, ID_B_VAZBY, "
                                  "TRIDA_A_VAZBY, TRIDA_B_VAZBY) VALUES (DEJ_CIS_ID(), 141, $1, $2, 'OBSUOS', 'OBSUOR') "
                                  "RETURNING ID_VAZBY",
                                  {osoba.toLongLong(), firma.toLongLong()});
    const QString smazany = NovyObjekt(QStringLiteral("OBSUOS"), QStringLiteral("Qrych Smazaný"));
    // The server keeps what was deleted in TOBJDE.
    Pg(QStringLiteral("DELETE FROM TOBJCT WHERE ID_OBJCT = %1").arg(smazany));
    // The last two ids differ in size: 987654321987 fits a 64-bit number and merely does not
    // exist, while twenty-three nines exceed its largest value of 9223372036854775807. Both must
    // end in the same message.
    const struct {
        QString Text;
        QString Vysledek;
    } pripady[] = {
        {u'#' + firma, QStringLiteral("otevri ") + firma},
        {u'#' + smazany, QStringLiteral("smazany ") + smazany},
        {u'#' + vazba, QStringLiteral("vazba ") + vazba},
        {QStringLiteral("#987654321987"),
         QStringLiteral("zprava Hodnota 987654321987 nepředstavuje žádné ID existujícího objektu ani vazby")},
        {QStringLiteral("#99999999999999999999999"),
         QStringLiteral("zprava Hodnota 99999999999999999999999 nepředstavuje žádné ID existujícího objektu ani vazby")},
    };
    for (const auto& p : pripady) {
        SCOPED_TRACE(p.Text.toStdString());
        Hledej(p.Text);
        // The whole list is compared, so a second outcome after the right one would fail too.
        EXPECT_EQ(vysledky, QStringList{p.Vysledek});
    }
}

TEST_F(KRychleHledaniTest, ANumberOpensItsObjectUnlessShiftSkipsToTheName)
{
    const QString osoba = NovyObjekt(QStringLiteral("OBSUOS"), QStringLiteral("Qrych Číselný"));
    Pg(QStringLiteral("UPDATE TOBJCT SET CISLO_OBJCT = 'QR-77' WHERE ID_OBJCT = %1").arg(osoba));
    // The number is stored in capitals and typed in small letters, so this also shows that the
    // case of letters does not matter.
    Hledej(QStringLiteral("qr-77"), QStringLiteral("OBSUOS"));
    EXPECT_EQ(vysledky, QStringList{QStringLiteral("otevri ") + osoba});
    // A deleted object is found by its number, unless Shift skips the
    // number searches: the name search finds nothing and the finder opens.
    const QString smazany = NovyObjekt(QStringLiteral("OBSUOS"), QStringLiteral("Qrych Zmizelý"));
    // The number is set before the object is deleted, so that the record kept in TOBJDE carries
    // it. One arg call fills both places of %1.
    Pg(QStringLiteral("UPDATE TOBJCT SET CISLO_OBJCT = 'QR-88' WHERE ID_OBJCT = %1; DELETE FROM TOBJCT WHERE "
                      "ID_OBJCT = %1")
           .arg(smazany));
    Hledej(QStringLiteral("qr-88"), QStringLiteral("OBSUOS"));
    EXPECT_EQ(vysledky, QStringList{QStringLiteral("smazany ") + smazany});
    Hledej(QStringLiteral("qr-88"), QStringLiteral("OBSUOS"), true);
    EXPECT_EQ(vysledky, QStringList{QStringLiteral("vyhledavac OBSUOS qr-88")});
    // Without a class the user is asked for one; going back ends the search.
    Hledej(QStringLiteral("Qrych Neexistující"), QStringLiteral("OB"), true);
    EXPECT_EQ(vysledky, QStringList{QStringLiteral("volba tridy")});
    volbaTridy = QStringLiteral("OBSUOS");
    Hledej(QStringLiteral("Qrych Číselný"), QStringLiteral("OB"), true);
    // Shift skips the number searches, the chosen class narrows the name search, and its single
    // match is opened without another choice.
    EXPECT_EQ(vysledky, (QStringList{QStringLiteral("volba tridy"), QStringLiteral("otevri ") + osoba}));
}

TEST_F(KRychleHledaniTest, PhonesAreFoundInTheirStoredFormAndByTheRetry)
{
    const QString prvni = NovyObjekt(QStringLiteral("OBSUOS"), QStringLiteral("Qrych Telefon"));
    const QString druhy = NovyObjekt(QStringLiteral("OBSUOS"), QStringLiteral("Qrych Sdílený"));
    Telefon(prvni, QStringLiteral("777 111 222"));
    // The second number is given to both contacts, which makes it the ambiguous one. The first,
    // stored without +420, belongs to one contact only.
    Telefon(prvni, QStringLiteral("+420 777 333 444"));
    Telefon(druhy, QStringLiteral("+420 777 333 444"));
    Hledej(QStringLiteral("TEL 777111222"));
    EXPECT_EQ(vysledky, QStringList{QStringLiteral("otevri ") + prvni});
    // The form with +420 is tried first and is not stored; the retry without it finds the contact.
    Hledej(QStringLiteral("tel +420 777 111 222"));
    EXPECT_EQ(vysledky, QStringList{QStringLiteral("otevri ") + prvni});
    Hledej(QStringLiteral("TEL 777333444"));
    // The retry with +420 finds two contacts, so a choice and then its result are recorded. The
    // size is asserted before first() is read, and the second line is left out because it depends
    // on which contact was offered last.
    ASSERT_EQ(vysledky.size(), 2);
    EXPECT_EQ(vysledky.first(),
              QStringLiteral("volba Elektronická adresa \"TEL 777333444\" byla nalezena u několika kontaktů (2)"));
    Hledej(QStringLiteral("TEL 777 999 000"));
    // The message quotes the first form sought, not the form of the retry.
    EXPECT_EQ(vysledky, QStringList{QStringLiteral("zprava Telefonní číslo \"777 999 000\" nenalezeno")});
}

} // namespace
