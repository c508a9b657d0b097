/*
 * Checks the communication queries, mostly through letters: the handling relation with its
 * handler, deadline and handling date, the locks on letter fields, and the copying of text from a
 * template. Handling is set on the query in edit or insert state and reaches the relation table on
 * post, where Vyrizeni reads it past the query. Other tests prepare rows directly with Pg before
 * opening a query, so that its locks come from stored values. The last test goes through four more
 * kinds of communication, checking the stored row and what another user can read of it.
 */
#include "nonvisual/datasets/TKWQueryKomunikace.h"

#include "common/QtPrint.h"
#include "nonvisual/datasets/TKWQueryPostaBezna.h"
#include "nonvisual/support/KWQueryTridaFixture.h"

namespace {

// The class code passed with the letter query throughout these tests, both for creating objects
// and for opening them.
const QString Dopis = QStringLiteral("OBKOBP");

class TKWQueryKomunikaceTest : public KWQueryTridaFixture {
protected:
    // The handling relation of the communication: "handler|deadline|handled"
    // (dates as ISO days), empty without one.
    QString Vyrizeni(const QString& id);
};

// The relation is the one with role 180 that has the communication on its B side. Since concat_ws
// leaves out NULL arguments, a NULL deadline would drop its part and shorten the result, whereas
// an open handling date is kept visible as "-", as in "handler|2027-01-15|-".
QString TKWQueryKomunikaceTest::Vyrizeni(const QString& id)
{
    return Hodnota(QStringLiteral("SELECT concat_ws('|', ID_A_VAZBY, to_char(DT_LIMIT_END_VAZBY, 'YYYY-MM-DD'), "
                                    "coalesce(to_char(DT_ACTUAL_END_VAZBY, 'YYYY-MM-DD'), '-')) "
                                    "FROM TVAZBY WHERE ID_ROLES_VAZBY = 180 AND ID_B_VAZBY = $1::bigint"),
                     {id});
}

// Cuts the time of day off, so dates read back from the server are compared by day only.
QString Den(TDateTime datum)
{
    return ToQDateTime(datum).date().toString(Qt::ISODate);
}

TEST_F(TKWQueryKomunikaceTest, HandlingANewLetterGivesItToTheUserForAWeek)
{
    auto query = Dotaz<TKWQueryPostaBezna>(Dopis);
    query->SetIdObjektu(QStringLiteral("0"));
    query->Open();
    query->Insert();
    EXPECT_TRUE(query->MuzeMenitVyrizeni());
    EXPECT_FALSE(query->JeVyrizovano());
    // Switching handling on fills two things together, the handler and the deadline. Switching it
    // off on this unsaved letter takes both back: the handler field becomes NULL and the deadline
    // 0, the value that stands for no date.
    query->SetVyrizovat(true);
    EXPECT_EQ(query->GetIdObchod(), prihlaseni->IdUzivatele());
    // One unit of TDateTime is a day, so adding 7 gives the deadline a week ahead. The starting
    // day is taken from the logged-in user's CurrLumraDate rather than from the local clock.
    EXPECT_EQ(query->DtLimitVyrizeni, prihlaseni->Uzivatel->CurrLumraDate() + 7);
    EXPECT_TRUE(query->JeVyrizovano());
    query->SetVyrizovat(false);
    EXPECT_TRUE(query->FldObchodKomun->IsNull());
    EXPECT_EQ(query->DtLimitVyrizeni, 0);
    query->Cancel();
}

// The deadline and the handling date reach the server although nothing
// had made the relation before.
TEST_F(TKWQueryKomunikaceTest, HandlingRelationIsCreatedWhenMissing)
{
    // This letter is stored without any handling, so the edit pass has to create the relation just
    // as the insert pass does.
    const QString existujici = NovyObjekt(Dopis, QStringLiteral("Dopis bez vyřizování"));
    const QDate vyrizeno(2026, 4, 2);
    for (const bool vklada : {true, false}) {
        SCOPED_TRACE(vklada ? "insert" : "edit");
        auto query = Dotaz<TKWQueryPostaBezna>(Dopis);
        query->SetIdObjektu(vklada ? QStringLiteral("0") : existujici);
        query->Open();
        if (vklada) {
            query->Insert();
            query->FldNazevObjct->SetAsString(QStringLiteral("Žádost o nabídku"));
        } else {
            query->Edit();
        }
        query->SetVyrizovat(true);
        query->SetDtVyrizeni(FromQDateTime(vyrizeno.startOfDay()));
        // Remembered before the post, so that both the stored relation and the value loaded by the
        // second query are compared with what was set here.
        const TDateTime limit = query->DtLimitVyrizeni;
        query->PostWithoutAsking();
        const QString id = query->GetIdObjektu();
        EXPECT_EQ(Vyrizeni(id),
                  prihlaseni->IdUzivatele() + u'|' + Den(limit) + u'|' + vyrizeno.toString(Qt::ISODate));

        // Read back by another query, which keeps its hands off the handler.
        auto znovu = Otevri<TKWQueryPostaBezna>(Dopis, id);
        // The relation's id is known after a plain open, which shows that the query found the
        // stored relation and did not merely keep values from the earlier edit.
        EXPECT_FALSE(znovu->IdVazbyVyrizeni.isEmpty());
        EXPECT_EQ(Den(znovu->DtLimitVyrizeni), Den(limit));
        EXPECT_EQ(Den(znovu->DtVyrizeni), vyrizeno.toString(Qt::ISODate));
        znovu->Edit();
        // Unlike on a new letter, switching handling off here leaves the handler in place: this
        // letter was loaded with a stored relation and a handling date.
        znovu->SetVyrizovat(false);
        EXPECT_EQ(znovu->GetIdObchod(), prihlaseni->IdUzivatele());
        znovu->Cancel();
    }
}

TEST_F(TKWQueryKomunikaceTest, KnownRelationFollowsTheDeadlineAndGoesWithTheHandler)
{
    auto query = Dotaz<TKWQueryPostaBezna>(Dopis);
    query->SetIdObjektu(QStringLiteral("0"));
    query->Open();
    query->Insert();
    query->FldNazevObjct->SetAsString(QStringLiteral("Reklamace"));
    query->SetVyrizovat(true);
    query->PostWithoutAsking();
    const QString id = query->GetIdObjektu();

    auto znovu = Otevri<TKWQueryPostaBezna>(Dopis, id);
    znovu->Edit();
    // Setting the deadline it already has must not mark the handling as changed. Only the
    // different date set below raises VyrizeniZmeneno.
    znovu->SetDtLimitVyrizeni(znovu->DtLimitVyrizeni);
    EXPECT_FALSE(znovu->VyrizeniZmeneno);
    const TDateTime novyLimit = FromQDateTime(QDate(2027, 1, 15).startOfDay());
    znovu->SetDtLimitVyrizeni(novyLimit);
    EXPECT_TRUE(znovu->VyrizeniZmeneno);
    znovu->PostWithoutAsking();
    // The new deadline is in the relation after the post, and the last part is "-" because no
    // handling date was given.
    EXPECT_EQ(Vyrizeni(id), prihlaseni->IdUzivatele() + QStringLiteral("|2027-01-15|-"));

    znovu->Edit();
    // Clearing the handler field and posting removes the relation row itself, so Vyrizeni finds
    // nothing, and the query forgets the relation's id as well.
    znovu->FldObchodKomun->Clear();
    znovu->PostWithoutAsking();
    EXPECT_EQ(Vyrizeni(id), QString());
    EXPECT_TRUE(znovu->IdVazbyVyrizeni.isEmpty());
}

TEST_F(TKWQueryKomunikaceTest, LetterFieldsFollowItsDateAndDirection)
{
    // The locks build on one another. A date locks everything checked here. Without a date the
    // service fields are free; the salutation and the more-pages field are also locked by
    // direction D; the letter's own text is locked by direction D or by having no template. So an
    // undated outgoing letter without a template has only its own text locked.
    struct Case {
        const char* Popis;
        bool Datovany;
        const char* Smer;
        bool Sablona;
        bool SluzbyZamceny;
        bool OsloveniZamceno;
        bool VlastniTextZamceny;
    } const cases[] = {
        {"dated outgoing", true, "O", true, true, true, true},
        {"undated outgoing", false, "O", true, false, false, false},
        {"undated received", false, "D", true, false, true, true},
        {"undated outgoing without template", false, "O", false, false, false, true},
    };
    // The template is itself a letter, and one is enough for all cases because they only refer to
    // its id.
    const QString sablona = NovyObjekt(Dopis, QStringLiteral("Vzor dopisu"));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Popis);
        const QString id = NovyObjekt(Dopis, QLatin1String(c.Popis));
        // Direction, date and template are written straight into the tables before the query opens
        // the letter, so the locks are worked out from loaded values and not from field changes.
        Pg(QStringLiteral("UPDATE TPOSTA SET DO_POSTA = '%1' WHERE ID_POSTA = %2").arg(QLatin1String(c.Smer), id));
        Pg(QStringLiteral("UPDATE TOBJCT SET DAT_VZNIK_OBJCT = %1, ID_SABLO_OBJCT = %2 WHERE ID_OBJCT = %3")
               .arg(c.Datovany ? QStringLiteral("current_date") : QStringLiteral("NULL"),
                    c.Sablona ? sablona : QStringLiteral("NULL"), id));
        auto query = Otevri<TKWQueryPostaBezna>(Dopis, id);
        query->Edit();
        for (const char* pole : {"DOPORUCENE_POSTA", "DODEJKA_POSTA", "DO_VLAST_RUKOU_POSTA", "EXPRES_POSTA",
                                 "KREHKE_POSTA", "NESKLADNE_POSTA", "CISLO_PROTI_POSTA", "ID_PROTISTRANA_POSTA"})
            EXPECT_EQ(query->FieldByName(QLatin1String(pole))->ReadOnly(), c.SluzbyZamceny) << pole;
        EXPECT_EQ(query->FldViceStranPosta->ReadOnly(), c.OsloveniZamceno);
        EXPECT_EQ(query->FldOsloveniPosta->ReadOnly(), c.OsloveniZamceno);
        EXPECT_EQ(query->DejFldVlastniText()->ReadOnly(), c.VlastniTextZamceny);
        // The name depends on the date alone: neither the direction nor the template locks it.
        EXPECT_EQ(query->FldNazevObjct->ReadOnly(), c.Datovany);
        EXPECT_EQ(query->JeDorucena(), QLatin1String(c.Smer) == QLatin1String("D"));
        query->Cancel();
    }
}

TEST_F(TKWQueryKomunikaceTest, DatingTheLetterLocksItsServicesAtOnce)
{
    const QString id = NovyObjekt(Dopis, QStringLiteral("Nabídka"));
    auto query = Otevri<TKWQueryPostaBezna>(Dopis, id);
    int zmenyStran = 0;
    // Counts the notifications, so the check below catches both a change that is not announced and
    // one announced twice.
    query->OnViceStranChange = [&](TDataSet*) { ++zmenyStran; };
    query->Edit();
    query->SetViceStran(true);
    EXPECT_EQ(zmenyStran, 1);
    EXPECT_TRUE(query->JeViceStran());
    EXPECT_FALSE(query->FieldByName(QStringLiteral("DOPORUCENE_POSTA"))->ReadOnly());
    // The date is only set in the field, with no post or reopening in between. The service field
    // that was writable a line earlier must be locked straight away, and so must the field
    // SetViceStran has just changed.
    query->FldDatVznikObjct->SetAsDateTime(QDate::currentDate().startOfDay());
    EXPECT_TRUE(query->FieldByName(QStringLiteral("DOPORUCENE_POSTA"))->ReadOnly());
    EXPECT_TRUE(query->FldViceStranPosta->ReadOnly());
    query->Cancel();
}

TEST_F(TKWQueryKomunikaceTest, TextIsCopiedOnlyFromATemplateWithATextOfItsOwn)
{
    auto query = Dotaz<TKWQueryPostaBezna>(Dopis);
    query->SetIdObjektu(QStringLiteral("0"));
    query->Open();
    for (const bool vlastniText : {false, true}) {
        // A fresh template in each pass gives IdSablony a new value, so an answer worked out for
        // the previous template cannot pass for this one.
        const QString sablona = NovyObjekt(Dopis, QStringLiteral("Šablona dopisu"));
        Pg(QStringLiteral("UPDATE TPOSTA SET VLASTNI_TEXT_POSTA = %1 WHERE ID_POSTA = %2")
               .arg(vlastniText ? QStringLiteral("true") : QStringLiteral("false"), sablona));
        query->IdSablony = sablona;
        // The second argument is true both times, so the answer differs only through
        // VLASTNI_TEXT_POSTA of the template: false for the first, true for the second.
        EXPECT_EQ(query->OpravduFieldKopirovat(query->FldTextObjct, true), vlastniText);
    }
}

// Every kind of communication keeps a row of its own beside TKOMUN, which
// its class query writes and which only those who may read the object see.
TEST_F(TKWQueryKomunikaceTest, EveryKindKeepsItsOwnRowUnderTheObjectsRights)
{
    // One kind of communication: its class code, the table of its own row, and one column with the
    // value to be written through the query and read back.
    struct Case {
        const char* kod;
        const char* tabulka;
        const char* sloupec;
        const char* hodnota;
    };
    const Case cases[] = {
        {"OBKOEM", "TEMAIL", "ADR_ODES_EMAIL", "jana.novakova@example.cz"},
        {"OBKOHV", "THOVOR", "TYP_HOVOR", "TP"},
        {"OBKODO", "TDOTAZ", "ZNACKA_ACTOR_DOTAZ", "ZN/2026/7"},
        {"OBKOAN", "TANKET", "OTAZKA_ANKET", "Jste s dodávkou spokojeni?"},
    };
    // A second login beside the fixture's own. Its session is used only for the reads that must
    // find nothing.
    auto cizi = PrihlasNovehoUzivatele(QStringLiteral("cizi"));
    for (const Case& c : cases) {
        const QString kod = QString::fromUtf8(c.kod);
        const QString tabulka = QString::fromUtf8(c.tabulka);
        // The key column is the table name without its leading T behind "ID_", so TEMAIL gives
        // ID_EMAIL. A table added to the cases has to follow the same pattern.
        const QString klic = QStringLiteral("ID_") + tabulka.mid(1);
        auto query = Dotaz<TKWQueryKomunikace>(kod);
        query->SetIdObjektu(QStringLiteral("0"));
        query->Open();
        query->Insert();
        query->FieldByName(QStringLiteral("NAZEV_OBJCT"))->SetAsString(QStringLiteral("Komunikace ") + kod);
        query->FieldByName(QString::fromUtf8(c.sloupec))->SetAsString(QString::fromUtf8(c.hodnota));
        query->Post();
        const QString id = query->GetIdObjektu();
        ASSERT_FALSE(id.isEmpty()) << c.kod;
        const QString dotaz = QStringLiteral("SELECT %1 FROM %2 WHERE %3 = %4").arg(QString::fromUtf8(c.sloupec), tabulka, klic, id);
        // Read as the first check, before the rights change, so a value that was not stored shows
        // up here and is not mistaken for a hidden one.
        EXPECT_EQ(Hodnota(dotaz), QString::fromUtf8(c.hodnota)) << c.kod;
        // Empties the rights of others on the object itself. The row in the kind's own table is
        // not touched, yet it has to disappear for the other user too.
        Pg(QStringLiteral("UPDATE TOBJCT SET PRAVA_OTH_OBJCT = '' WHERE ID_OBJCT = %1").arg(id));
        // The same SELECT now runs in the other user's session. Getting the fallback "nic" instead
        // of the stored value means that the row was not visible there.
        EXPECT_EQ(cizi->Session->DejSQLStr(QStringLiteral("SET :Result = (") + dotaz + QStringLiteral(")"),
                                           QStringLiteral("nic")),
                  QStringLiteral("nic"))
            << c.kod;
    }
}

} // namespace
