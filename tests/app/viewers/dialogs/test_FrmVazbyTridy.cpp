// The class link assignment over the demonstration branch: the base side
// and its check, the two lists read from either side, the single and the
// "all" buttons with their questions and failures.
#include "app/viewers/dialogs/FramVazbyTridy.h"
#include "app/viewers/dialogs/FrmVazbyTridy.h"
#include "app/viewers/support/ProhlizeceFixture.h"
#include "app/viewers/support/TypyVazeb.h"
#include "nonvisual/datasets/TKWQuery.h"
#include "nonvisual/queries/KVazbyTridy.h"
#include "platform/data/TField.h"
#include "visual/grid/TKDBGrid.h"

#include <QItemSelectionModel>
#include <QLabel>
#include <QToolButton>

namespace {


// Checks how links of one type are assigned between a base object and the rows of a counter table,
// from the generated statements up to the rows in TVAZBY. The helpers read the two lists, move to
// a row by name and count links directly in the database, so a result is confirmed apart from what
// the lists show. The side, table, base id and link type are set first, then the lists are read,
// and only then do the buttons work. The single buttons act on the query's current row, the "all"
// button on the rows marked in the grid.
class FrmVazbyTridyTest : public ProhlizeceTest {
protected:
    void SetUp() override
    {
        ProhlizeceTest::SetUp();
        Prihlas(QStringLiteral("DEMOSPRAVCE"));
    }

    // Returns the names in the order of the query, stepping through record numbers that start at
    // 1. Afterwards it goes back to the first record, and the tests rely on this: a button clicked
    // right after the call acts on row 1. An empty query is left as it is.
    static QStringList Nazvy(TKWQuery& query)
    {
        QStringList nazvy;
        for (int radek = 1; radek <= query.RecordCount(); ++radek) {
            query.SetRecNo(radek);
            nazvy << query.FieldByName(QStringLiteral("NAZEV_OBJCT"))->AsString();
        }
        if (!nazvy.isEmpty())
            query.SetRecNo(1);
        return nazvy;
    }
    // Leaves the query on the first row with the given name. FAIL() can only be used in a function
    // returning void, and it ends just this helper, not the calling test.
    static void NaRadek(TKWQuery& query, const QString& nazev)
    {
        for (int radek = 1; radek <= query.RecordCount(); ++radek) {
            query.SetRecNo(radek);
            if (query.FieldByName(QStringLiteral("NAZEV_OBJCT"))->AsString() == nazev)
                return;
        }
        FAIL() << "not listed: " << nazev.toStdString();
    }
    // Counts the links with a as side A and b as side B, so the order of the arguments matters. A
    // count, unlike a yes or no, also reveals a link made twice.
    static int Vazeb(const QString& a, const QString& b)
    {
        return Hodnota("SELECT count(*) FROM TVAZBY WHERE ID_ROLES_VAZBY = 141 AND ID_A_VAZBY = $1 AND ID_B_VAZBY = $2",
                       {a.toLongLong(), b.toLongLong()})
            .toInt();
    }
};

TEST_F(FrmVazbyTridyTest, TheStatementsNameTheSidesAndTheCounterTable)
{
    // The id column is derived from the table's name by replacing the leading T with ID_, so
    // TUZIVA gives ID_UZIVA.
    EXPECT_EQ(IdSloupceTabulky(QStringLiteral("TUZIVA")), QStringLiteral("ID_UZIVA"));
    EXPECT_EQ(IdSloupceTabulky(QStringLiteral("TGROUP")), QStringLiteral("ID_GROUP"));
    // A name is refused when it is empty, carries text after the table's name or does not begin
    // with T. This matters because the name is placed in the statement as text and cannot be
    // bound.
    for (const char* spatna : {"", "TORGAN; DROP TABLE TOBJCT", "torgan x", "XORGAN"})
        EXPECT_FALSE(JeNazevTabulky(QLatin1String(spatna))) << spatna;
    EXPECT_TRUE(JeNazevTabulky(QStringLiteral("TORGAN")));
    // With base side A the base id is compared with ID_A_VAZBY, and the counter rows are joined
    // through ID_B_VAZBY.
    EXPECT_EQ(SelectPrirazenych(QStringLiteral("TORGAN"), u'A'),
              QStringLiteral("SELECT USER ID_ORGAN, NAZEV_OBJCT, TRIDA_OBJCT, ID_VAZBY\r\n"
                             "FROM TVAZBY\r\n"
                             "  LEFT JOIN TORGAN ON ID_ORGAN = ID_B_VAZBY\r\n"
                             "  LEFT JOIN TOBJCT ON ID_OBJCT = ID_ORGAN\r\n"
                             "WHERE ID_A_VAZBY = :IdZaklad AND ID_ORGAN = ID_B_VAZBY AND ID_ROLES_VAZBY = :IdTypVazby\r\n"
                             "ORDER BY NAZEV_OBJCT"));
    // With base side B the columns swap: the base is ID_B_VAZBY and the persons are looked up in
    // ID_A_VAZBY. The extra condition is put in parentheses, so an OR inside it cannot undo the
    // NOT EXISTS before it.
    EXPECT_EQ(SelectDostupnych(QStringLiteral("TOSOBY"), u'B', QStringLiteral("NAZEV_OBJCT LIKE 'P%'")),
              QStringLiteral("SELECT USER ID_OBJCT, NAZEV_OBJCT, TRIDA_OBJCT\r\n"
                             "FROM TOSOBY\r\n"
                             "  JOIN TOBJCT ON ID_OBJCT = ID_OSOBY\r\n"
                             "WHERE NOT EXISTS (SELECT * FROM TVAZBY WHERE ID_ROLES_VAZBY = :IdTypVazby\r\n"
                             "    AND ID_B_VAZBY = :IdZaklad AND ID_A_VAZBY = ID_OSOBY)\r\n"
                             "  AND (NAZEV_OBJCT LIKE 'P%')\r\n"
                             "ORDER BY NAZEV_OBJCT"));
}

TEST_F(FrmVazbyTridyTest, TheBaseSideIsAOrBAndAnythingElseIsTold)
{
    struct TPripad {
        QChar Strana;
        QChar Proti;
        bool Zprava;
    };
    // A wrong side such as C is reported but still stored, and its counter side comes out as B.
    // Only base B gives A.
    const TPripad pripady[] = {{u'A', u'B', false}, {u'B', u'A', false}, {u'C', u'B', true}};
    for (const TPripad& p : pripady) {
        SCOPED_TRACE(QString(p.Strana).toStdString());
        TFrameVazbyTridy frame;
        VymazZpravy();
        frame.SetStranaZaklad(p.Strana);
        EXPECT_EQ(frame.StranaZaklad(), p.Strana);
        EXPECT_EQ(frame.StranaProti(), p.Proti);
        EXPECT_EQ(Zpravy(), p.Zprava ? QStringList{QStringLiteral("Interní chyba: Property StranaZaklad může být pouze "
                                                                  "\"A\" nebo \"B\".")}
                                     : QStringList());
    }
}

TEST_F(FrmVazbyTridyTest, MissingSettingsAreToldAndAForeignTableIsRefused)
{
    TFrameVazbyTridy frame;
    // The text begins with a valid table name, so checking only its start would let it through.
    frame.SetTabulkaProti(QStringLiteral("TORGAN WHERE 1=1 --"));
    VymazZpravy();
    frame.NactiSeznamy();
    const QStringList zpravy = Zpravy();
    // The list is indexed below, so too few messages must stop the test here.
    ASSERT_GE(zpravy.size(), 3);
    EXPECT_EQ(zpravy[0], QStringLiteral("Interní chyba:\rVlastnost \"IdObjctZaklad\" musí být vyplněna!"));
    EXPECT_EQ(zpravy[1], QStringLiteral("Interní chyba:\rVlastnost \"IdTypVazby\" musí být vyplněna!"));
    // The first two messages have fixed places. This one is searched for in the joined text, so
    // its position does not matter.
    EXPECT_TRUE(zpravy.join(u'\n').contains(QStringLiteral("neobsahuje název tabulky")));
    // After such settings no statement may have been run, so the query stays closed.
    EXPECT_FALSE(frame.QueVybrane()->Active());
}

TEST_F(FrmVazbyTridyTest, AssigningFromEitherSideAsksWithTheFormatAndRelatesTheRow)
{
    const QString firma = NovyObjekt(QStringLiteral("OBSUOR"), QStringLiteral("Přiřazovací s.r.o."));
    const QString osoba = NovyObjekt(QStringLiteral("OBSUOS"), QStringLiteral("Přiřazená Pavla"));
    const QString jina = NovyObjekt(QStringLiteral("OBSUOR"), QStringLiteral("Přiřazovací jiná s.r.o."));
    // The organisation on side B: the persons are the counter rows.
    TFormVazbyTridy form(nullptr);
    form.StranaZaklad(u'B');
    form.TabulkaProti(QStringLiteral("TOSOBY"));
    form.IdObjctZaklad(firma);
    form.IdTypVazby(TypZamestnanec);
    // Limits the list to this test's person: "Přiřazená" matches the pattern, while "Přiřazovací"
    // differs after "Přiřaz".
    form.PodminkaDostupne(QStringLiteral("NAZEV_OBJCT LIKE 'Přiřazen%'"));
    form.SetNadpisDostupne(QStringLiteral("Dostupné osoby"));
    // The first %s takes the name of the base object and the second the name of the row being
    // assigned.
    form.DotazPrirazeni(QStringLiteral("Zařadit do %s osobu %s?"));
    form.Napoveda(QStringLiteral("Nápověda"));
    // All settings are made before this call, because showing the window reads the lists. The test
    // does not call NactiSeznamy() for this form.
    ZobrazFormular(&form, false);
    TFrameVazbyTridy& frame = *form.FrameVazbyTridy();
    EXPECT_TRUE(form.StTextNapoveda()->isVisible());
    EXPECT_EQ(frame.LblDostupne()->text(), QStringLiteral("Dostupné osoby"));
    // Besides checking the list, Nazvy() leaves the query on Pavla's row, which the button then
    // assigns.
    ASSERT_EQ(Nazvy(*frame.QueDostupne()), QStringList{QStringLiteral("Přiřazená Pavla")}) << Zpravy().join(u'\n').toStdString();
    // "No" relates nothing, "Yes" relates the person to the organisation.
    for (const TModalResult odpoved : {mrNo, mrYes}) {
        VymazZpravy();
        interaction->AnswerMessage(odpoved);
        frame.IncludeBtnClick();
        EXPECT_EQ(Zpravy(), QStringList{QStringLiteral("Zařadit do Přiřazovací s.r.o. osobu Přiřazená Pavla?")});
    }
    // One link after both answers: No must have added nothing and Yes exactly one.
    EXPECT_EQ(Vazeb(osoba, firma), 1);
    EXPECT_TRUE(Nazvy(*frame.QueDostupne()).isEmpty());
    // The call also puts the query on the first assigned row, the one the removal below acts on.
    EXPECT_EQ(Nazvy(*frame.QueVybrane()), QStringList{QStringLiteral("Přiřazená Pavla")});
    // Without a format the removal acts at once.
    VymazZpravy();
    frame.ExcludeBtnClick();
    EXPECT_TRUE(Zpravy().isEmpty()) << Zpravy().join(u'\n').toStdString();
    EXPECT_EQ(Vazeb(osoba, firma), 0);
    form.done(mrOk);

    // The person on side A: the organisations are the counter rows.
    TFrameVazbyTridy zOsoby;
    zOsoby.SetStranaZaklad(u'A');
    zOsoby.SetTabulkaProti(QStringLiteral("TORGAN"));
    zOsoby.SetIdObjctZaklad(osoba);
    zOsoby.SetIdTypVazby(TypZamestnanec);
    zOsoby.SetPodminkaDostupne(QStringLiteral("NAZEV_OBJCT LIKE 'Přiřazovací%'"));
    // Used without its window, the frame has to be told to read the lists.
    zOsoby.NactiSeznamy();
    // The organisation assigned and removed above is offered again, since its link no longer
    // exists.
    EXPECT_EQ(Nazvy(*zOsoby.QueDostupne()),
              (QStringList{QStringLiteral("Přiřazovací jiná s.r.o."), QStringLiteral("Přiřazovací s.r.o.")}));
    // The row is chosen by name, so the test does not depend on where the sorting puts it.
    NaRadek(*zOsoby.QueDostupne(), QStringLiteral("Přiřazovací jiná s.r.o."));
    zOsoby.IncludeBtnClick();
    EXPECT_EQ(Vazeb(osoba, jina), 1);
}

TEST_F(FrmVazbyTridyTest, TheAllButtonsTellEachRowThatFailed)
{
    const QString firma = NovyObjekt(QStringLiteral("OBSUOR"), QStringLiteral("Hromadná s.r.o."));
    QStringList osoby;
    for (const char* nazev : {"Hromadný Adam", "Hromadná Běla", "Hromadný Cyril"})
        osoby << NovyObjekt(QStringLiteral("OBSUOS"), QString::fromUtf8(nazev));
    TFrameVazbyTridy frame;
    frame.SetStranaZaklad(u'B');
    frame.SetTabulkaProti(QStringLiteral("TOSOBY"));
    frame.SetIdObjctZaklad(firma);
    frame.SetIdTypVazby(TypZamestnanec);
    // The organisation's name matches this pattern too, but the rows come from TOSOBY, so just the
    // three persons are listed.
    frame.SetPodminkaDostupne(QStringLiteral("NAZEV_OBJCT LIKE 'Hromadn%'"));
    frame.NactiSeznamy();
    ASSERT_EQ(Nazvy(*frame.QueDostupne()).size(), 3);
    // ">>" with nothing marked only reads the lists again.
    frame.GrdDostupne()->clearSelection();
    frame.IncAllBtnClick();
    EXPECT_EQ(Nazvy(*frame.QueVybrane()).size(), 0);
    // One of the marked persons cannot be an employee any more.
    QItemSelectionModel* vyber = frame.GrdDostupne()->selectionModel();
    // Sorted by name: Běla, Adam, Cyril.
    for (int radek : {1, 2})
        vyber->select(frame.GrdDostupne()->model()->index(radek, 0), QItemSelectionModel::Select | QItemSelectionModel::Rows);
    // osoby[0] is Adam. His class is changed after the list was read, so he is still listed and
    // marked, and the failure appears only when the link is made.
    Pg(QStringLiteral("UPDATE TOBJCT SET TRIDA_OBJCT = 'OBSUGR' WHERE ID_OBJCT = %1").arg(osoby[0]));
    // Makes sure both rows are really marked. Otherwise the click could pass by assigning Cyril
    // alone.
    ASSERT_EQ(frame.GrdDostupne()->selectionModel()->selectedRows().size(), 2);
    VymazZpravy();
    frame.IncAllBtnClick();
    // Cyril is assigned although Adam fails in the same click, so one failed row does not stop or
    // undo the others.
    EXPECT_EQ(Vazeb(osoby[2], firma), 1);
    ASSERT_FALSE(Zpravy().isEmpty());
    // The message names the row that failed, which lets the user tell it from those that were
    // assigned.
    EXPECT_EQ(Zpravy().last(), QStringLiteral("Přiřazení se nepovedlo!\r\nHromadný Adam"));
    EXPECT_EQ(Nazvy(*frame.QueVybrane()), QStringList{QStringLiteral("Hromadný Cyril")});
}

} // namespace
