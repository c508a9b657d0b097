/*
 * Runs the query dataset against a live server, mostly over the scratch table TZKUSE, and checks
 * what it adds to a plain dataset: fields tied to a data dictionary, defaults, mandatory checks,
 * names shown for ids, sorting, record locks and object rights. Dictionary entries are registered
 * with Pole before a query opens, because opening is when fields are created and bound. Where the
 * number of questions to the server matters, a trace handler on the session records or counts the
 * statements. User dialogs are replaced by scripted answers and recorded messages, so no test
 * waits for a person.
 */
#include "nonvisual/datasets/TKWQuery.h"

#include "dbkit/ESQLQuovaException.h"
#include "dbkit/TSQLQuovaConnection.h"
#include "nonvisual/datasets/KWQueryFields.h"
#include "nonvisual/model/TKDatObjekt.h"
#include "nonvisual/model/TKDatoveTridy.h"
#include "nonvisual/support/KWQueryFixture.h"
#include "platform/Exception.h"

#include <gtest/gtest.h>

namespace {

// Tests that need a switch set before the first open build their TKWQuery by hand and do not use
// the helper here.
class KWQuery : public KWQueryFixture {
protected:
    // A query over the scratch table, bound and opened.
    std::unique_ptr<TKWQuery> Zkuse(const QString& prikaz = QStringLiteral("SELECT * FROM TZKUSE ORDER BY ID_ZKUSE"),
                                    TKSQLConnection* session = nullptr)
    {
        auto query = std::make_unique<TKWQuery>();
        // The name is not just a label: the lock window prints it in its caption and text.
        query->SetName(QStringLiteral("qZkuse"));
        // Connection and dictionary have to be in place before Open. With no session given the
        // query runs on admin, which is why later tests trace admin to see its statements.
        Priprav(*query, session);
        query->SetCommandText(prikaz);
        query->Open();
        return query;
    }
};

TEST_F(KWQuery, OnlyTheSessionIsAcceptedAsConnection)
{
    TKWQuery query;
    TSQLQuovaConnection plain;
    try {
        // A plain connection of the underlying library is refused with code 4, and the query is
        // left with no connection at all.
        query.SetConnection(&plain);
        FAIL() << "a plain connection was accepted";
    } catch (const ExceptLumravia& e) {
        EXPECT_EQ(e.ExCode(), QStringLiteral("4"));
        EXPECT_EQ(e.Routine(), QStringLiteral("SetConnection"));
    }
    EXPECT_EQ(query.Connection(), nullptr);
    query.SetConnection(admin.get());
    query.GlobInfo = globInfo.get();
    // Dropping the connection also drops the settings and the dictionary, so the query keeps no
    // pointer to objects that belonged to the former session.
    query.SetConnection(nullptr);
    EXPECT_EQ(query.Connection(), nullptr);
    EXPECT_EQ(query.GlobInfo, nullptr);
    EXPECT_EQ(query.Slovnik, nullptr);
}

TEST_F(KWQuery, FieldsAreTheSystemsClassesBoundToTheDictionary)
{
    // The dictionary entry supplies both the label and the edit mask of the field that Open
    // creates later.
    Pole(QStringLiteral("NAZEV_ZKUSE"), QStringLiteral("Název"))->Maska = QStringLiteral("aaa");
    // The dictionary's alignment 2 arrives at the field as horizontal centring.
    Pole(QStringLiteral("POCET_ZKUSE"))->Alignment = 2;
    auto query = Zkuse();
    TField* nazev = query->FieldByName(QStringLiteral("NAZEV_ZKUSE"));
    EXPECT_NE(qobject_cast<TKWideStringField*>(nazev), nullptr);
    EXPECT_NE(qobject_cast<TKLargeIntField*>(query->FieldByName(QStringLiteral("ID_ZKUSE"))), nullptr);
    EXPECT_EQ(nazev->DisplayLabel(), QStringLiteral("Název"));
    EXPECT_EQ(nazev->EditMask(), QStringLiteral("aaa"));
    // The field refers to the dictionary's own entry, not to a copy, as the equal pointers show.
    EXPECT_EQ(DejWbField(nazev), slovnik.DejField(QStringLiteral("NAZEV_ZKUSE")));
    EXPECT_EQ(query->FieldByName(QStringLiteral("POCET_ZKUSE"))->Alignment(), Qt::AlignHCenter);
    // POZN has no dictionary entry, so its field exists but is bound to nothing.
    EXPECT_EQ(DejWbField(query->FieldByName(QStringLiteral("POZN"))), nullptr);

    // Without the switch nothing is bound.
    TKWQuery bez;
    Priprav(bez);
    // This must come before Open, since the binding happens while the fields are created.
    bez.SetPripojitFieldy(false);
    bez.SetCommandText(QStringLiteral("SELECT * FROM TZKUSE"));
    bez.Open();
    EXPECT_EQ(DejWbField(bez.FieldByName(QStringLiteral("NAZEV_ZKUSE"))), nullptr);
    TField* holy = bez.FieldByName(QStringLiteral("NAZEV_ZKUSE"));
    // Without an entry the label falls back to the column name.
    EXPECT_EQ(holy->DisplayLabel(), holy->FieldName());
}

// Defaults that name a generator or nothing are left to the server's
// insert; an expression is evaluated once for the new record.
TEST_F(KWQuery, NewRecordEvaluatesOnlyExpressionDefaultsOnTheServer)
{
    Pole(QStringLiteral("ID_ZKUSE"), {}, QStringLiteral("DEJ_CIS_ID()"));
    // The blanks around the dot and the mixed case are deliberate: the generator must be
    // recognised however the dictionary spells it.
    Pole(QStringLiteral("ID_VAZ_ZKUSE"), {}, QStringLiteral("seq_id_radek . NextVal"));
    Pole(QStringLiteral("NAZEV_ZKUSE"), {}, QStringLiteral("NULL"));
    Pole(QStringLiteral("POCET_ZKUSE"), {}, QStringLiteral("2+3"));
    Pole(QStringLiteral("KOD_ZKUSE"), {}, QStringLiteral("'AB'"));
    auto query = Zkuse();
    QStringList sent;
    // Attached after the query is open, so the list holds just what Append sends.
    admin->OnTraceSQL = [&](const QString& text) { sent << text; };
    query->Append();
    EXPECT_EQ(query->FieldByName(QStringLiteral("POCET_ZKUSE"))->AsInteger(), 5);
    EXPECT_EQ(query->FieldByName(QStringLiteral("KOD_ZKUSE"))->AsString(), QStringLiteral("AB"));
    EXPECT_TRUE(query->FieldByName(QStringLiteral("ID_ZKUSE"))->IsNull());
    EXPECT_TRUE(query->FieldByName(QStringLiteral("ID_VAZ_ZKUSE"))->IsNull());
    EXPECT_TRUE(query->FieldByName(QStringLiteral("NAZEV_ZKUSE"))->IsNull());
    // Of five defaults a single one reaches the server. 'AB' is a quoted literal and is filled in
    // locally; the generators and NULL leave their fields empty.
    EXPECT_EQ(sent, QStringList{QStringLiteral("SET :Result = (2+3);")});
}

TEST_F(KWQuery, ServerDefaultsByTypeAndName)
{
    struct Case {
        TFieldType Typ;
        const char* Jmeno;
        const char* Default;
        bool Serverovy;
    };
    // The decision looks at the text and at the field name. CURRENT_DATE goes to the server for X
    // but not for DAT_CREATE_OBJCT, and IDI_UCOBD_OBJCT is left out likewise. NULL, an empty text,
    // generators and the plain number 42 need no evaluation, while 2+3 does. Blanks and letter
    // case make no difference to NULL or the generators.
    const Case cases[] = {
        {TFieldType::ftInteger, "X", "NULL", false},
        {TFieldType::ftInteger, "X", " null ", false},
        {TFieldType::ftLargeint, "X", "Dej_Cis_Id ( )", false},
        {TFieldType::ftLargeint, "X", "SEQ_X.NEXTVAL", false},
        {TFieldType::ftInteger, "X", "", false},
        {TFieldType::ftInteger, "X", "2+3", true},
        {TFieldType::ftDate, "X", "CURRENT_DATE", true},
        {TFieldType::ftDate, "DAT_CREATE_OBJCT", "CURRENT_DATE", false},
        {TFieldType::ftInteger, "IDI_UCOBD_OBJCT", "Curr_Obdobi", false},
        {TFieldType::ftLargeint, "X", "IdUserLumra", true},
        {TFieldType::ftLargeint, "X", "GLINF_GET_INT('A','B')", true},
        {TFieldType::ftLargeint, "X", "42", false},
    };
    for (const Case& c : cases) {
        // The field belongs to no dataset, so the answer can rest only on the field and its
        // dictionary entry.
        std::unique_ptr<TField> field(DejKFieldClass(c.Typ)(nullptr));
        field->SetFieldName(QLatin1String(c.Jmeno));
        TWbField wb;
        wb.DefaultValue = QLatin1String(c.Default);
        // The tag holds the address of the dictionary entry. wb is local, so the field may be
        // asked only while this pass of the loop lasts.
        field->SetTag(qint64(reinterpret_cast<quintptr>(&wb)));
        EXPECT_EQ(JeServerovyDefault(field.get()), c.Serverovy) << c.Jmeno << " " << c.Default;
        // A virtual field is never evaluated on the server, even with a default such as 2+3 that
        // was accepted a line earlier.
        wb.Priznaky = fwVirtualni;
        EXPECT_FALSE(JeServerovyDefault(field.get())) << c.Default;
    }
}

TEST_F(KWQuery, DictionaryDefaultsBecomeDefaultExpressions)
{
    struct Case {
        TFieldType Typ;
        const char* Default;
        const char* Vysledek;
    };
    // Quotes are removed only when both ends match, so 'abc" changes nothing. A value must suit
    // the field type: 7 is taken for an integer, 1.5 is not. Names such as OwnCountry are looked
    // up in the settings without regard to case. IDUSERLUMRA is not turned into an expression
    // here; JeServerovyDefault claims it for the server.
    const Case cases[] = {
        {TFieldType::ftString, "'abc'", "abc"},
        {TFieldType::ftString, "\"abc\"", "abc"},
        {TFieldType::ftString, "'abc\"", "puvodni"},
        {TFieldType::ftString, "OwnCountry", "CZ"},
        {TFieldType::ftString, "OWNCURRENCY", "CZK"},
        {TFieldType::ftString, "jiny", "puvodni"},
        {TFieldType::ftInteger, "7", "7"},
        {TFieldType::ftInteger, "1.5", "puvodni"},
        {TFieldType::ftBoolean, "True", "True"},
        {TFieldType::ftBoolean, "null", "puvodni"},
        {TFieldType::ftLargeint, "IdNoNameOsoba", "11"},
        {TFieldType::ftLargeint, "IDNONAMEORGAN", "12"},
        {TFieldType::ftLargeint, "IDUSERLUMRA", "puvodni"},
    };
    for (const Case& c : cases) {
        std::unique_ptr<TField> field(DejKFieldClass(c.Typ)(nullptr));
        field->SetFieldName(QStringLiteral("X"));
        // A recognisable starting value tells "left alone" from "set to something": rejected
        // defaults must still show puvodni afterwards.
        field->SetDefaultExpression(QStringLiteral("puvodni"));
        TWbField wb;
        wb.DefaultValue = QLatin1String(c.Default);
        field->SetTag(qint64(reinterpret_cast<quintptr>(&wb)));
        NastavDefaultFieldu(field.get(), globInfo.get());
        EXPECT_EQ(field->DefaultExpression(), QString::fromUtf8(c.Vysledek)) << c.Default;
    }
}

TEST_F(KWQuery, MissingMandatoryFieldsAreEachReportedAndThePostAborts)
{
    Pole(QStringLiteral("NAZEV_ZKUSE"), QStringLiteral("Název"), {}, fwPovinny);
    Pole(QStringLiteral("POCET_ZKUSE"), QStringLiteral("Počet"), {}, fwPovinny);
    // This mandatory field has a default. It is cleared below and still not reported, because an
    // empty value can be filled from the default.
    Pole(QStringLiteral("KOD_ZKUSE"), QStringLiteral("Kód"), QStringLiteral("'X'"), fwPovinny);
    // The technical type _UCET brings its own test of the value, which the second Post below runs
    // into.
    Pole(QStringLiteral("UCET_ZKUSE"), QStringLiteral("Účet"), {}, fwPovinny)->NazevTechTypu = QStringLiteral("_UCET");
    auto query = Zkuse();
    query->Append();
    query->FieldByName(QStringLiteral("ID_ZKUSE"))->SetAsInteger(1);
    query->FieldByName(QStringLiteral("KOD_ZKUSE"))->Clear();
    query->FieldByName(QStringLiteral("UCET_ZKUSE"))->SetAsString(QStringLiteral("311"));
    // Post aborts only after going through the fields, so two missing values give two messages
    // from one attempt. The account "311" is accepted.
    EXPECT_THROW(query->Post(), EAbort);
    EXPECT_EQ(dialog->Chyby(), (QStringList{QStringLiteral("\"Název\" (NAZEV_ZKUSE)\r\n\r\nHodnota musí být vyplněna"),
                                          QStringLiteral("\"Počet\" (POCET_ZKUSE)\r\n\r\nHodnota musí být vyplněna")}));
    // The record stays in insert mode with its values, ready to be completed and posted again.
    EXPECT_EQ(query->State(), TDataSetState::dsInsert);
    // The same check can be asked for directly, and then it answers false and does not raise.
    EXPECT_FALSE(query->ZkusBeforePost());

    // Empties the messages gathered so far, so the next comparison sees only those of the second
    // Post.
    dialog->Zpravy.clear();
    query->FieldByName(QStringLiteral("NAZEV_ZKUSE"))->SetAsString(QStringLiteral("a"));
    query->FieldByName(QStringLiteral("POCET_ZKUSE"))->SetAsInteger(1);
    // The name and count are now filled, but an account starting with blanks counts as missing.
    // Its message also omits the column name in brackets that the other fields get.
    query->FieldByName(QStringLiteral("UCET_ZKUSE"))->SetAsString(QStringLiteral("   311"));
    EXPECT_THROW(query->Post(), EAbort);
    EXPECT_EQ(dialog->Chyby(), QStringList{QStringLiteral("\"Účet\"\r\n\r\nHodnota musí být vyplněna")});

    // Switched off for one post, then on again.
    dialog->Zpravy.clear();
    // The switch holds for one post: it lets the padded account through and is back on afterwards,
    // so the next record is checked again.
    query->KontrolaPovinnych = false;
    query->Post();
    EXPECT_TRUE(dialog->Chyby().isEmpty());
    EXPECT_TRUE(query->KontrolaPovinnych);
    EXPECT_EQ(query->RecordCount(), 1);
}

TEST_F(KWQuery, InsertStatementOfTheTablesNonNullFields)
{
    auto query = Zkuse();
    query->Append();
    query->FieldByName(QStringLiteral("ID_ZKUSE"))->SetAsInteger(5);
    // The value contains both kinds of quote. It comes back unchanged below because the statement
    // carries parameters and not the text itself.
    query->FieldByName(QStringLiteral("NAZEV_ZKUSE"))->SetAsString(QStringLiteral("it's \"x\""));
    // POZN is filled too, but its name lacks the _ZKUSE ending of the other columns and it must
    // stay out of the statement. The columns left null are omitted as well.
    query->FieldByName(QStringLiteral("POZN"))->SetAsString(QStringLiteral("not the table's"));
    QString text;
    query->DejInsertSQL(QStringLiteral("TZKUSE"), false, text);
    EXPECT_EQ(text, QStringLiteral("INSERT INTO TZKUSE ( ID_ZKUSE, NAZEV_ZKUSE)\r\n  VALUES ( :<ID_ZKUSE, :<NAZEV_ZKUSE)"));
    QString nezmenen = QStringLiteral("beze změny");
    // With true as the second argument the text is not written, so the starting value has to
    // survive.
    query->DejInsertSQL(QStringLiteral("TZKUSE"), true, nezmenen);
    EXPECT_EQ(nezmenen, QStringLiteral("beze změny"));
    // Cancel discards the record being inserted, so the single row found after the refresh was
    // written by DejInsertSQL and not by a Post.
    query->Cancel();
    query->Refresh();
    ASSERT_EQ(query->RecordCount(), 1);
    EXPECT_EQ(query->FieldByName(QStringLiteral("NAZEV_ZKUSE"))->AsString(), QStringLiteral("it's \"x\""));
    EXPECT_TRUE(query->FieldByName(QStringLiteral("POZN"))->IsNull());
}

TEST_F(KWQuery, NeighbourObjectsEndAtBothEnds)
{
    Pg(QStringLiteral("INSERT INTO TZKUSE (ID_ZKUSE) VALUES (1), (2)"));
    auto query = Zkuse();
    // The query stands on the first row, so there is no previous object and the result is null.
    EXPECT_EQ(query->DejPredchoziObjekt(QStringLiteral("ID_ZKUSE")), nullptr);
    // The call moves the query itself: it now stands on row 2, and the next call finds nothing
    // further.
    TKDatObjekt* dalsi = query->DejDalsiObjekt(QStringLiteral("ID_ZKUSE"));
    EXPECT_NE(dalsi, nullptr);
    EXPECT_EQ(query->FieldByName(QStringLiteral("ID_ZKUSE"))->AsInteger(), 2);
    EXPECT_EQ(query->DejDalsiObjekt(QStringLiteral("ID_ZKUSE")), nullptr);
    // An unknown column name gives null as well, not an exception.
    EXPECT_EQ(query->DejDalsiObjekt(QStringLiteral("NENI_TAKOVE")), nullptr);
    // In a query of this kind the neighbour is refused even though First leaves row 2 still ahead.
    query->DruhQuery = kdqTrida;
    query->First();
    EXPECT_EQ(query->DejDalsiObjekt(QStringLiteral("ID_ZKUSE")), nullptr);
}

// An ID column shown by name asks the server once per object while the
// query stays open, however often its rows are shown; a refresh asks again.
TEST_F(KWQuery, AnIdShownByNameIsAskedOncePerObjectWhileOpen)
{
    // Zobrazeni 1 makes DisplayText give the name of the object the id points to.
    Pole(QStringLiteral("ID_VAZ_ZKUSE"), QStringLiteral("Vazba"))->Zobrazeni = 1;
    // Rows 1 to 3 point to the object with the lowest id and row 4 to the one with the highest, so
    // four rows need only two names.
    Pg(QStringLiteral("INSERT INTO TZKUSE (ID_ZKUSE, ID_VAZ_ZKUSE) SELECT n, (SELECT min(ID_OBJCT) FROM TOBJCT) "
                      "FROM generate_series(1, 3) n; "
                      "INSERT INTO TZKUSE (ID_ZKUSE, ID_VAZ_ZKUSE) SELECT 4, max(ID_OBJCT) FROM TOBJCT"));
    // The expected names come from a join-like subselect, fetched before counting begins, and not
    // from the mechanism under test.
    auto nazvy = Zkuse(QStringLiteral("SELECT ID_ZKUSE, (SELECT NAZEV_OBJCT FROM TOBJCT WHERE ID_OBJCT = ID_VAZ_ZKUSE) "
                                      "AS NAZEV FROM TZKUSE ORDER BY ID_ZKUSE"));
    QStringList ocekavane;
    for (nazvy->First(); !nazvy->Eof(); nazvy->Next())
        ocekavane << nazvy->FieldByName(QStringLiteral("NAZEV"))->AsString();
    // If both objects had the same name, a wrongly reused name would go unnoticed.
    ASSERT_NE(ocekavane.first(), ocekavane.last());

    auto query = Zkuse();
    int dotazy = 0;
    // Adds 1 for each statement that mentions NAZEV_OBJCT, however many times it does so.
    admin->OnTraceSQL = [&](const QString& text) { dotazy += text.contains(QStringLiteral("NAZEV_OBJCT")); };
    const auto zobrazene = [&] {
        QStringList texty;
        for (query->First(); !query->Eof(); query->Next())
            texty << query->FieldByName(QStringLiteral("ID_VAZ_ZKUSE"))->DisplayText();
        return texty;
    };
    EXPECT_EQ(zobrazene(), ocekavane);
    EXPECT_EQ(zobrazene(), ocekavane);
    // Two passes over four rows displayed eight names, yet two questions were enough, one for each
    // distinct object.
    EXPECT_EQ(dotazy, 2);

    Pg(QStringLiteral("UPDATE TOBJCT SET NAZEV_OBJCT = 'Přejmenovaný' WHERE ID_OBJCT = (SELECT max(ID_OBJCT) FROM TOBJCT)"));
    query->Refresh();
    // Just row 4 points to the renamed object, so the other expected names stay.
    ocekavane.last() = QStringLiteral("Přejmenovaný");
    EXPECT_EQ(zobrazene(), ocekavane);
    // The refresh forgot both names, not only the changed one: two more questions bring the total
    // from 2 to 4.
    EXPECT_EQ(dotazy, 4);
}

TEST_F(KWQuery, SortingByHeaderClicks)
{
    // An id shown by name is also sorted by name, through a subselect in place of the column.
    Pole(QStringLiteral("ID_VAZ_ZKUSE"), QStringLiteral("Vazba"))->Zobrazeni = 1;
    Pole(QStringLiteral("NAZEV_ZKUSE"), QStringLiteral("Název"));
    Pole(QStringLiteral("POCET_ZKUSE"), QStringLiteral("Počet"));
    auto query = Zkuse(QStringLiteral("SELECT * FROM TZKUSE"));
    struct Case {
        const char* Pred;
        const char* Pole;
        int Rezim;
        bool Nahradit;
        const char* Po;
    };
    // Mode 0 removes the column from the order, 1 sorts it ascending, 2 descending, and 3 flips
    // it, or adds it ascending when it was not there. Nahradit true discards the other columns.
    // With false they keep their places: "NAZEV_ZKUSE,POCET_ZKUSE" with mode 2 on POCET_ZKUSE
    // becomes "NAZEV_ZKUSE,POCET_ZKUSE DESC". An unknown column leaves the order untouched.
    const Case cases[] = {
        {"", "NAZEV_ZKUSE", 1, true, "NAZEV_ZKUSE"},
        {"NAZEV_ZKUSE", "NAZEV_ZKUSE", 3, true, "NAZEV_ZKUSE DESC"},
        {"NAZEV_ZKUSE DESC", "NAZEV_ZKUSE", 3, true, "NAZEV_ZKUSE"},
        {"POCET_ZKUSE", "NAZEV_ZKUSE", 2, true, "NAZEV_ZKUSE DESC"},
        {"NAZEV_ZKUSE", "NAZEV_ZKUSE", 0, true, ""},
        {"NAZEV_ZKUSE DESC", "NAZEV_ZKUSE", 3, false, "NAZEV_ZKUSE"},
        {"NAZEV_ZKUSE", "POCET_ZKUSE", 3, false, "NAZEV_ZKUSE,POCET_ZKUSE"},
        {"NAZEV_ZKUSE,POCET_ZKUSE", "POCET_ZKUSE", 2, false, "NAZEV_ZKUSE,POCET_ZKUSE DESC"},
        {"NAZEV_ZKUSE,POCET_ZKUSE DESC", "NAZEV_ZKUSE", 0, false, "POCET_ZKUSE DESC"},
        {"POCET_ZKUSE", "NAZEV_ZKUSE", 2, false, "POCET_ZKUSE,NAZEV_ZKUSE DESC"},
        // Combined orders as the content lists set them, with a blank after the comma.
        {"NAZEV_ZKUSE, POCET_ZKUSE DESC", "POCET_ZKUSE", 3, false, "NAZEV_ZKUSE,POCET_ZKUSE"},
        {"NAZEV_ZKUSE, POCET_ZKUSE", "POCET_ZKUSE", 3, false, "NAZEV_ZKUSE,POCET_ZKUSE DESC"},
        {"NAZEV_ZKUSE,  POCET_ZKUSE  DESC", "POCET_ZKUSE", 0, false, "NAZEV_ZKUSE"},
        {"POCET_ZKUSE", "NAZEV_ZKUSE", 0, false, "POCET_ZKUSE"},
        {"POCET_ZKUSE", "ID_VAZ_ZKUSE", 1, true, "(SELECT NAZEV_OBJCT FROM TOBJCT WHERE ID_OBJCT=ID_VAZ_ZKUSE)"},
        {"POCET_ZKUSE", "NENI_TAKOVE", 1, true, "POCET_ZKUSE"},
    };
    for (const Case& c : cases) {
        // Each case sets its own starting order, so none depends on the result of the one before.
        query->SetOrder(QLatin1String(c.Pred));
        SetridPodleFieldu(query.get(), QLatin1String(c.Pole), c.Rezim, c.Nahradit);
        EXPECT_EQ(query->Order(), QLatin1String(c.Po)) << c.Pred << " / " << c.Pole << " " << c.Rezim;
        // The order is changed on an open query, which has to stay open with the new one.
        EXPECT_TRUE(query->Active()) << c.Po;
    }

    // The description works backwards from the order text: the subselect is recognised as the
    // column labelled Vazba, and a lowercase desc counts too. Ascending columns are listed without
    // a remark.
    query->SetOrder(QStringLiteral("(SELECT NAZEV_OBJCT FROM TOBJCT WHERE ID_OBJCT=ID_VAZ_ZKUSE) desc, NAZEV_ZKUSE"));
    EXPECT_EQ(DejPopisSetrideni(query.get()),
              QStringLiteral("Aktuální nastavení setřídění: \r\n\r\nVazba - sestupně\r\nNázev\r\n"));
    query->SetOrder(QString());
    EXPECT_EQ(DejPopisSetrideni(query.get()), QStringLiteral("Není nastaveno setřídění"));
    // With true the blanks inside the expression are replaced by "~", which keeps it in one piece
    // without spaces.
    EXPECT_EQ(DejRazeniFieldu(query->FieldByName(QStringLiteral("ID_VAZ_ZKUSE")), true),
              QStringLiteral("(SELECT~NAZEV_OBJCT~FROM~TOBJCT~WHERE~ID_OBJCT=ID_VAZ_ZKUSE)"));
    EXPECT_EQ(DejRazeniFieldu(nullptr, false), QString());
}

// Another session holds the record; the waiting window retries it thirty
// more times after the first failed retry and names the holder.
TEST_F(KWQuery, LockWindowRetriesAndNamesTheHolder)
{
    Pg(QStringLiteral("INSERT INTO TZKUSE (ID_ZKUSE) VALUES (1)"));
    // The holder works on admin, so the query that must wait needs a session of its own.
    auto drzitel = Zkuse();
    ASSERT_TRUE(drzitel->LockCurrentRecord(0));
    auto session = UserSession(QStringLiteral("zamek"));
    auto query = Zkuse(QStringLiteral("SELECT * FROM TZKUSE"), session.get());

    // The scripted answer has to be ready before the lock is tried, because the window opens
    // inside that call. True means the user keeps waiting.
    interaction->AnswerLockWait(true);
    EXPECT_FALSE(query->LockCurrentRecord(0));
    EXPECT_EQ(query->PocetPokusuZamku, 30);
    EXPECT_FALSE(query->ZamekZiskan);
    // All the retries happen within one window, so only one request is recorded.
    ASSERT_EQ(interaction->Requests().size(), 1u);
    // This refers into the list of requests, so it is read before the next lock attempt adds
    // another entry.
    const TUserRequest& okno = interaction->Requests().back();
    EXPECT_EQ(okno.Kind, TUserRequestKind::WaitForLock);
    EXPECT_EQ(okno.Caption, QStringLiteral("Zamykání qZkuse"));
    EXPECT_EQ(okno.Text, QStringLiteral("Nelze zamknout záznam dotazu qZkuse\r\nNa tabulkách jsou zámky uživatelů:"));
    // The holders are listed after the table name. Case is ignored, since the server may report
    // names in lower case.
    EXPECT_TRUE(okno.Value.startsWith(QStringLiteral("tzkuse: "), Qt::CaseInsensitive)) << okno.Value.toStdString();
    EXPECT_TRUE(okno.Value.contains(admin->UserName(), Qt::CaseInsensitive)) << okno.Value.toStdString();

    interaction->AnswerLockWait(false);
    EXPECT_FALSE(query->LockCurrentRecord(0));
    // Giving up at once makes no retries, and the count of 30 from the previous attempt is gone.
    EXPECT_EQ(query->PocetPokusuZamku, 0);

    drzitel->UnlockCurrentRecord();
    // Once the holder lets go, the first try succeeds and no window opens; the number of requests
    // therefore stays at 2.
    EXPECT_TRUE(query->LockCurrentRecord(0));
    EXPECT_TRUE(JeZaznamVSeznamuZamku(query.get()));
    EXPECT_EQ(interaction->Requests().size(), 2u);
}

// Editing with locked edit waits for the lock in the same window; given
// up, the edit is refused with 815 and the record stays as it was.
TEST_F(KWQuery, LockedEditWaitsInTheLockWindow)
{
    Pg(QStringLiteral("INSERT INTO TZKUSE (ID_ZKUSE) VALUES (1)"));
    auto drzitel = Zkuse();
    ASSERT_TRUE(drzitel->LockCurrentRecord(0));
    auto session = UserSession(QStringLiteral("edit"));
    auto query = Zkuse(QStringLiteral("SELECT * FROM TZKUSE"), session.get());
    // With this option Edit has to obtain the record lock before the state changes.
    query->SetOptions(query->Options() | dsoLockedEdit);

    interaction->AnswerLockWait(false);
    try {
        query->Edit();
        FAIL() << "the edit went through";
    } catch (const ESQLQuovaException& e) {
        EXPECT_EQ(e.ErrorNum(), 815);
    }
    // The refusal leaves the query browsing, so nothing has to be cancelled.
    EXPECT_EQ(query->State(), TDataSetState::dsBrowse);
    ASSERT_EQ(interaction->Requests().size(), 1u);
    EXPECT_EQ(interaction->Requests().back().Kind, TUserRequestKind::WaitForLock);

    drzitel->UnlockCurrentRecord();
    query->Edit();
    EXPECT_EQ(query->State(), TDataSetState::dsEdit);
    // The second Edit got its lock directly; the single request is still the one from the refused
    // attempt.
    EXPECT_EQ(interaction->Requests().size(), 1u);
    query->Cancel();
}

TEST_F(KWQuery, EmptyQueryDoesNotLock)
{
    auto query = Zkuse();
    // Without a current record there is nothing to lock, so the answer is false and the user is
    // not asked to wait.
    EXPECT_FALSE(query->LockCurrentRecord(0));
    EXPECT_TRUE(interaction->Requests().empty());
}

} // namespace

namespace {

// Rights follow the row: a private object of the user needs no question to
// the server, another user's readable object is read-only, and the no-name
// person cannot be deleted.
TEST_F(KWQuery, RightsAndCurrentObjectFollowEveryScroll)
{
    qint64 idU = 0;
    auto session = UserSession(QStringLiteral("prava"), &idU);
    const QString u = QString::number(idU);
    // Objects 901 and 903 belong to the test user; 902 belongs to user 5 and gives others only R.
    // That makes 902 the one row whose rights the server must decide.
    Pg(QStringLiteral("INSERT INTO TGLINF (SEKCE_GLINF, PROMENNA_GLINF, HODNOTA_GLINF) VALUES ('LUMRAVIA', 'PRAVA_NAPUL', 'ANO');"
                      "INSERT INTO TOBJCT (ID_OBJCT, TRIDA_OBJCT, NAZEV_OBJCT, ID_OWNUSR_OBJCT, PRAVA_OTH_OBJCT) VALUES "
                      "(901, 'OBKOHV', 'vlastní', %1, ''), (902, 'OBKOHV', 'cizí', 5, 'R'), (903, 'OBKOHV', 'nikdo', %1, '')")
           .arg(u));
    TKDatoveTridy tridy;
    tridy.SetConnection(admin.get());
    tridy.Inicializace();
    TKGlobInfo nastaveni;
    nastaveni.SetDatabase(session.get());
    // Makes 903 the no-name person. The user owns it, so this alone is what takes away the right
    // to delete.
    nastaveni.IdNoNameOsoba = QStringLiteral("903");
    uzivatel->SetIdUzivatele(u);
    TKDatObjekt aktualni;

    TKWQuery query;
    query.DruhQuery = kdqTrida;
    Priprav(query, session.get());
    query.GlobInfo = &nastaveni;
    query.Trida = tridy.DejTriduPodleKodu(QStringLiteral("OBKOHV"));
    ASSERT_NE(query.Trida, nullptr);
    // The query fills this object on each scroll. It is declared before the query and so outlives
    // it.
    query.AktObjekt = &aktualni;
    query.SetCommandText(QStringLiteral("SELECT ID_OBJCT, TRIDA_OBJCT, TYP_OBJCT, NAZEV_OBJCT, ID_OWNUSR_OBJCT, "
                                        "ID_OWNGRP_OBJCT, SABLONA_OBJCT FROM TOBJCT WHERE ID_OBJCT IN (901, 902, 903) "
                                        "ORDER BY ID_OBJCT"));
    QStringList sent;
    // Set before Open, because the first row's rights are settled during the opening.
    session->OnTraceSQL = [&](const QString& text) { sent << text; };

    struct Radek {
        const char* Id;
        const char* Nazev;
        bool Soukromy, Cist, Zapis, Mazat;
    };
    const Radek radky[] = {
        {"901", "vlastní", true, true, true, true},
        {"902", "cizí", false, true, false, false},
        {"903", "nikdo", true, true, true, false},
    };
    query.Open();
    for (const Radek& r : radky) {
        const QString id = QLatin1String(r.Id);
        EXPECT_EQ(aktualni.GetId(), id);
        EXPECT_EQ(aktualni.Nazev(), QString::fromUtf8(r.Nazev));
        EXPECT_EQ(query.SoukromyObjekt, r.Soukromy) << r.Id;
        EXPECT_EQ(query.PravoCist, r.Cist) << r.Id;
        EXPECT_EQ(query.PravoZapis, r.Zapis) << r.Id;
        EXPECT_EQ(query.PravoMazat, r.Mazat) << r.Id;
        // The right to edit templates goes with private ownership, so it is missing for 902.
        EXPECT_EQ(query.PravoEditSablony, r.Soukromy) << r.Id;
        const bool zeptano = std::any_of(sent.begin(), sent.end(), [](const QString& s) { return s.contains(QStringLiteral("Pravo_Objct_Uziv"), Qt::CaseInsensitive); });
        EXPECT_EQ(zeptano, !r.Soukromy) << r.Id;
        // Emptied before the move, so whatever Next sends is counted for the row it arrives at.
        sent.clear();
        query.Next();
    }
    query.Close();
    // Closing leaves no current object behind, so nothing can go on using the last row's id.
    EXPECT_EQ(aktualni.GetId(), QString());
}

// The three rights of a row come in one statement, asked once per row state:
// the data events of an opening do not ask again, a scroll asks for the new
// row, and a refresh sees what an administrator changed meanwhile.
TEST_F(KWQuery, RightsOfARowAskedOnceAndFollowRefresh)
{
    qint64 idU = 0;
    auto session = UserSession(QStringLiteral("jednou"), &idU);
    // Both rows belong to user 5 and differ only in what others may do: R for 911, RWD for 912.
    // Each scroll must therefore change the rights.
    Pg(QStringLiteral("INSERT INTO TGLINF (SEKCE_GLINF, PROMENNA_GLINF, HODNOTA_GLINF) VALUES ('LUMRAVIA', 'PRAVA_NAPUL', 'ANO');"
                      "INSERT INTO TOBJCT (ID_OBJCT, TRIDA_OBJCT, NAZEV_OBJCT, ID_OWNUSR_OBJCT, PRAVA_OTH_OBJCT) VALUES "
                      "(911, 'OBKOHV', 'jen číst', 5, 'R'), (912, 'OBKOHV', 'vše', 5, 'RWD')"));
    TKDatoveTridy tridy;
    tridy.SetConnection(admin.get());
    tridy.Inicializace();
    TKGlobInfo nastaveni;
    nastaveni.SetDatabase(session.get());
    uzivatel->SetIdUzivatele(QString::number(idU));
    TKDatObjekt aktualni;

    TKWQuery query;
    query.DruhQuery = kdqTrida;
    Priprav(query, session.get());
    query.GlobInfo = &nastaveni;
    query.Trida = tridy.DejTriduPodleKodu(QStringLiteral("OBKOHV"));
    ASSERT_NE(query.Trida, nullptr);
    query.AktObjekt = &aktualni;
    query.SetCommandText(QStringLiteral("SELECT ID_OBJCT, TRIDA_OBJCT, TYP_OBJCT, NAZEV_OBJCT, ID_OWNUSR_OBJCT, "
                                        "ID_OWNGRP_OBJCT, SABLONA_OBJCT FROM TOBJCT WHERE ID_OBJCT IN (911, 912) "
                                        "ORDER BY ID_OBJCT"));
    int dotazu = 0;
    session->OnTraceSQL = [&](const QString& text) {
        // Counts statements and not mentions: three rights asked in one statement add 1, while
        // three separate statements would add 3.
        dotazu += int(text.count(QStringLiteral("Pravo_Objct_Uziv"), Qt::CaseInsensitive) > 0);
    };
    // Checks one step and resets the counter, so the expected 1 always means one question since
    // the step before.
    auto over = [&](const char* krok, bool cist, bool zapis, bool mazat) {
        EXPECT_EQ(dotazu, 1) << krok;
        EXPECT_EQ(query.PravoCist, cist) << krok;
        EXPECT_EQ(query.PravoZapis, zapis) << krok;
        EXPECT_EQ(query.PravoMazat, mazat) << krok;
        dotazu = 0;
    };
    query.Open();
    over("otevření", true, false, false);
    query.Next();
    over("posun", true, true, true);
    query.Prior();
    // Returning to a row asks again; its earlier answer is not kept after the query has moved
    // away.
    over("zpět", true, false, false);
    Pg(QStringLiteral("UPDATE TOBJCT SET PRAVA_OTH_OBJCT = 'RW' WHERE ID_OBJCT = 911"));
    // The row is the same, but the refresh must fetch its rights anew: R became RW, so writing is
    // now allowed and deleting still is not.
    query.Refresh();
    over("obnovení", true, true, false);
    query.Close();
    query.Open();
    over("znovu otevřeno", true, true, false);
    // The handler refers to the local counter, which ends before the session does, so it is
    // detached first.
    session->OnTraceSQL = nullptr;
}

// The author and owner of a new object are the logged-in user.
TEST_F(KWQuery, NewObjectRowGetsTheUserAsAuthorAndOwner)
{
    TKWQuery query;
    query.DruhQuery = kdqTrida;
    // Rights are switched off, so the test needs neither settings nor a class for the query.
    query.BezPrav = true;
    Priprav(query);
    // No object has id 0 here: the query serves only to provide the columns for a new record.
    query.SetCommandText(QStringLiteral("SELECT ID_OBJCT, TRIDA_OBJCT, TYP_OBJCT, NAZEV_OBJCT, ID_AUTOR_OBJCT, "
                                        "ID_OWNUSR_OBJCT FROM TOBJCT WHERE ID_OBJCT = 0"));
    query.Open();
    EXPECT_FALSE(query.FldTypObjct->Visible());
    query.Append();
    EXPECT_EQ(query.FldIdAutorObjct->AsString(), QStringLiteral("777"));
    EXPECT_EQ(query.FldIdOwnUsrObjct->AsString(), QStringLiteral("777"));
    EXPECT_TRUE(query.VkladaNovy);
    query.Cancel();
    query.Close();
    // The shortcuts to the fields are cleared on closing, so they may be used only while the query
    // is open.
    EXPECT_EQ(query.FldIdObjct, nullptr);
}

} // namespace
