/*
 * Checks the discussion query against the database: which pairs of start and end dates can be
 * posted, how the name and the owning group follow from other fields, and which fields a linked
 * call locks. The tests take a query from the fixture, set fields in insert or edit state, and
 * then compare field values, dialog messages or rows read back with Hodnota. NovaDiskuse brings a
 * new record as far as insert state, and the caller either posts it or leaves it with Cancel.
 */
#include "nonvisual/datasets/TKWQueryDiskuse.h"

#include "common/QtPrint.h"
#include "nonvisual/support/KWQueryTridaFixture.h"
#include "platform/Exception.h"

namespace {

using TKWQueryDiskuseTest = KWQueryTridaFixture;

// A new discussion in the query, not yet posted.
std::unique_ptr<TKWQueryDiskuse> NovaDiskuse(std::unique_ptr<TKWQueryDiskuse> query, const QString& nazev)
{
    // The id is set before Open, and Insert needs an open dataset, so the order of these three
    // calls matters. After a successful post GetIdObjektu gives the id of the stored row, and the
    // tests search the tables by it.
    query->SetIdObjektu(QStringLiteral("0"));
    query->Open();
    query->Insert();
    // An empty name leaves the field untouched instead of writing an empty string, so a test can
    // start from a discussion whose name nobody has assigned.
    if (!nazev.isEmpty())
        query->FldNazevObjct->SetAsString(nazev);
    return query;
}

TEST_F(TKWQueryDiskuseTest, EndMustFollowTheBegin)
{
    // Both messages are compared as whole strings, so a change of wording in the query has to be
    // repeated here.
    const QString bezZacatku = QStringLiteral("Datum konce diskuse nesmí být zadané, pokud není zadané datum začátku.");
    const QString konecPoZacatku = QStringLiteral("Datum konce diskuse musí být větší než datum začátku.");
    struct Case {
        const char* Zacatek;
        const char* Konec;
        // Empty when the post must succeed, otherwise the one message the dialog has to show. The
        // end must be strictly later than the start: 2026-03-10 with 2026-03-10 is refused just
        // like 2026-03-09.
        QString Chyba;
    } const cases[] = {
        {"", "", {}},
        {"2026-03-10", "", {}},
        {"2026-03-10", "2026-03-11", {}},
        {"", "2026-03-10", bezZacatku},
        {"2026-03-10", "2026-03-10", konecPoZacatku},
        {"2026-03-10", "2026-03-09", konecPoZacatku},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.Zacatek) + " - " + c.Konec);
        // The dialog object outlives the case, so the message of one refused post would otherwise
        // be counted in the next case.
        dialog->Zpravy.clear();
        auto query = NovaDiskuse(Dotaz<TKWQueryDiskuse>(QStringLiteral("OBSLSKDI")), QStringLiteral("Porada"));
        // An empty date clears its field instead of skipping it, so the case does not depend on
        // what Insert left there.
        for (auto [pole, datum] : {std::pair{query->FldDatVznikObjct, c.Zacatek}, {query->FldDatZanikObjct, c.Konec}})
            if (*datum)
                pole->SetAsDateTime(QDate::fromString(QLatin1String(datum), Qt::ISODate).startOfDay());
            else
                pole->Clear();
        if (c.Chyba.isEmpty()) {
            EXPECT_NO_THROW(query->PostWithoutAsking());
            EXPECT_EQ(query->State(), TDataSetState::dsBrowse);
            EXPECT_EQ(Hodnota("SELECT count(*) FROM TDISKU WHERE ID_DISKU = $1::bigint", {query->GetIdObjektu()}), "1");
            EXPECT_TRUE(dialog->Chyby().isEmpty()) << dialog->Chyby().join(u'|').toStdString();
        } else {
            // A refused post ends in EAbort and leaves the record in insert state with its values,
            // which is why this branch has to cancel it.
            EXPECT_THROW(query->PostWithoutAsking(), EAbort);
            EXPECT_EQ(query->State(), TDataSetState::dsInsert);
            EXPECT_EQ(dialog->Chyby(), QStringList{c.Chyba});
            query->Cancel();
        }
    }
}

TEST_F(TKWQueryDiskuseTest, DiscussedObjectNamesOnlyANamelessDiscussion)
{
    const QString firma = NovyObjekt(QStringLiteral("OBSUOR"), QStringLiteral("Zámečnictví Šťastný"));
    struct Case {
        QString Nazev;
        QString Ocekavany;
    } const cases[] = {
        {QString(), QStringLiteral("Diskuse o Zámečnictví Šťastný")},
        {QStringLiteral("Reklamace"), QStringLiteral("Reklamace")},
    };
    for (const Case& c : cases) {
        auto query = NovaDiskuse(Dotaz<TKWQueryDiskuse>(QStringLiteral("OBSLSKDI")), c.Nazev);
        // Choosing the discussed object fills the name at once, without a post. A nameless
        // discussion becomes "Diskuse o " plus the name of the object, while "Reklamace" typed
        // earlier is kept.
        query->FldObjctDisku->SetAsString(firma);
        EXPECT_EQ(query->FldNazevObjct->AsString(), c.Ocekavany);
        query->Cancel();
    }
}

TEST_F(TKWQueryDiskuseTest, GroupDiscussionIsOwnedByItsGroup)
{
    const QString skupina = NovyObjekt(QStringLiteral("OBSUGR"), QStringLiteral("Obchodníci"));
    // The same group is chosen for both types, so the type alone decides the owner: with S the
    // group becomes the owning group, with V the column stays NULL.
    for (const char* typ : {"S", "V"}) {
        SCOPED_TRACE(typ);
        auto query = NovaDiskuse(Dotaz<TKWQueryDiskuse>(QStringLiteral("OBSLSKDI")), QStringLiteral("Plán prodeje"));
        query->FldTypDisku->SetAsString(QLatin1String(typ));
        query->FldSesubDisku->SetAsString(skupina);
        query->PostWithoutAsking();
        // The coalesce turns a NULL owner into an empty string, which is what the V case compares
        // with.
        const QString vlastnik =
            Hodnota("SELECT coalesce(ID_OWNGRP_OBJCT::text, '') FROM TOBJCT WHERE ID_OBJCT = $1::bigint", {query->GetIdObjektu()});
        EXPECT_EQ(vlastnik, QLatin1String(typ) == QLatin1String("S") ? skupina : QString());
    }
}

TEST_F(TKWQueryDiskuseTest, DiscussionWithACallKeepsItsSubjectWhenEdited)
{
    const QString sHovorem = NovyObjekt(QStringLiteral("OBSLSKDI"), QStringLiteral("Diskuse s hovorem"));
    const QString bezHovoru = NovyObjekt(QStringLiteral("OBSLSKDI"), QStringLiteral("Diskuse bez hovoru"));
    const QString hovor = NovyObjekt(QStringLiteral("OBKOHV"), QStringLiteral("Telefonát"));
    // Relation 197 has the call on its first side and the discussion on its second. It is stored
    // before the query opens the discussion, so the opened data can already reflect it.
    Pg(QStringLiteral("CALL Create_Vazba(%1, %2, 197)").arg(hovor, sHovorem));
    struct Case {
        QString Id;
        bool Vklada;
        bool Zamceno;
    } const cases[] = {{sHovorem, false, true}, {sHovorem, true, false}, {bezHovoru, false, false}};
    // The first two cases open the same discussion with a call: editing it locks the fields,
    // inserting a new record from there does not. The third shows that editing alone is no reason
    // for the lock.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Id.toStdString() + (c.Vklada ? " insert" : " edit"));
        auto query = Otevri<TKWQueryDiskuse>(QStringLiteral("OBSLSKDI"), c.Id);
        ASSERT_FALSE(query->IsEmpty());
        if (c.Vklada)
            query->Insert();
        else
            query->Edit();
        for (TField* pole : {query->FldObjctDisku, query->FldSesubDisku, query->FldIdAutorObjct, query->FldTypDisku,
                             query->FldDatVznikObjct}) {
            ASSERT_NE(pole, nullptr);
            EXPECT_EQ(pole->ReadOnly(), c.Zamceno) << pole->FieldName().toStdString();
        }
        query->Cancel();
    }
}

} // namespace
