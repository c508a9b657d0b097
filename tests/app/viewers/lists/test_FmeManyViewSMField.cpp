// The fields list of the system model over the demonstration branch: the
// statements of its two narrowings (exact texts, run on the server), the
// rows they give, the declaration shown beside the grid, and the tabs of
// the generic viewer that host it.
#include "app/viewers/generic/FmeViewObjct.h"
#include "app/viewers/lists/FmeManyViewSMField.h"
#include "app/viewers/lists/KKartyTridy.h"
#include "app/viewers/support/ProhlizeceFixture.h"
#include "nonvisual/datasets/TKWQuerySezDO.h"
#include "nonvisual/model/TKDatObjekt.h"
#include "platform/data/TField.h"
#include "visual/controls/KDBLookupComboBox.h"
#include "visual/controls/TKDBEdit.h"
#include "visual/grid/TKDBGrid.h"

#include <QTabWidget>

namespace {

// Holds a bare fields list without any viewer or master around it. The tests narrow it by
// SetCiselnik or SetIdTypu, which open the list themselves, and compare it with model rows they
// find or insert in the database.
class FmeManyViewSMFieldTest : public ProhlizeceTest {
protected:
    void SetUp() override
    {
        ProhlizeceTest::SetUp();
        Prihlas(QStringLiteral("DEMOSPRAVCE"));
        frame = std::make_unique<TFmManyViewSMField>(nullptr);
    }
    // The frame is destroyed while the session of the base fixture is still there.
    void TearDown() override
    {
        frame.reset();
        ProhlizeceTest::TearDown();
    }

    // A model component made by the superuser; its id.
    static QString Komponenta(const char* trida, const QString& nazev, const QString& nazevTech)
    {
        // One statement writes the object and its component under the same new id, so neither can
        // exist without the other. The right R for others is needed because the list is read under
        // the server's policy by a user who did not make the row.
        return Hodnota("WITH o AS (INSERT INTO TOBJCT (ID_OBJCT, TRIDA_OBJCT, NAZEV_OBJCT, PRAVA_OTH_OBJCT) "
                       "VALUES (DEJ_CIS_ID(), $1, $2, 'R') RETURNING ID_OBJCT) "
                       "INSERT INTO TSMKOM (ID_SMKOM, NAZEV_TECH_SMKOM) SELECT ID_OBJCT, $3 FROM o RETURNING ID_SMKOM",
                       {QLatin1String(trida), nazev, nazevTech});
    }
    // A field of the field type with its declaration.
    static QString Field(const QString& typ, const QString& nazev, const QString& nazevTech)
    {
        // A field consists of three rows sharing one id, in TOBJCT, TSMKOM and TSMFLD. The list
        // joins all three, so a field lacking one of them would not be listed.
        const QString id = Komponenta("OBSMFL", nazev, nazevTech);
        Pg(QStringLiteral("INSERT INTO TSMFLD (ID_SMFLD, ID_TYPPOLE_SMFLD, TYP_SMFLD, SIRKA_SMFLD, MASKA_SMFLD, "
                          "CISELNIK_SMFLD, DEFAULT_VALUE_SMFLD) VALUES (%1, %2, 46, 12, '999', 'MENA', '7')")
               .arg(id, typ));
        return id;
    }
    // Reads by record number and returns to the first row. The checks of the declaration beside
    // the grid rely on that: after this call the current field is the first one listed.
    QStringList Nazvy() const
    {
        QStringList nazvy;
        TKWQuerySezDO* seznam = frame->GetQueSeznamDO();
        for (int radek = 1; radek <= seznam->RecordCount(); ++radek) {
            seznam->SetRecNo(radek);
            nazvy << seznam->FieldByName(QStringLiteral("NAZEV_OBJCT"))->AsString();
        }
        if (!nazvy.isEmpty())
            seznam->SetRecNo(1);
        return nazvy;
    }

    std::unique_ptr<TFmManyViewSMField> frame;
};

TEST_F(FmeManyViewSMFieldTest, TheCodeListNarrowsTheListByItsQuotedCode)
{
    frame->SetCiselnik(QStringLiteral("KLASIF_ZAKAZ"));
    TKWQuerySezDO* seznam = frame->GetQueSeznamDO();
    ASSERT_TRUE(seznam->Active()) << Zpravy().join(u'\n').toStdString();
    // The rights are the server's read policy, not a term of the list.
    EXPECT_EQ(seznam->CommandText(),
              QStringLiteral("SELECT USER *\r\nfrom\r\n  TOBJCT, TSMKOM, TSMFLD \r\nwhere\r\n  ID_SMKOM = ID_OBJCT and \r\n"
                             "  ID_SMFLD = ID_OBJCT  and \r\n  TRIDA_OBJCT .= \"OBSMFL\" \r\n  and\r\n"
                             "  (not SABLONA_OBJCT) and (not DELETED_OBJCT) and (CISELNIK_SMFLD=\"KLASIF_ZAKAZ\")"))
        << seznam->CommandText().toStdString();
    // The same conditions written as plain SQL and counted separately. This checks what the list's
    // statement means on the server, beyond its text.
    const int pocet = Hodnota("SELECT count(*) FROM TSMFLD JOIN TOBJCT ON ID_OBJCT = ID_SMFLD "
                              "WHERE CISELNIK_SMFLD = 'KLASIF_ZAKAZ' AND NOT DELETED_OBJCT AND NOT SABLONA_OBJCT")
                          .toInt();
    // Without at least one field in the data, the comparison below could pass as zero against
    // zero.
    ASSERT_GT(pocet, 0);
    EXPECT_EQ(seznam->RecordCount(), pocet);
    EXPECT_TRUE(frame->KActQueView()->isEnabled());
    // No master: nothing can be linked or ended here.
    EXPECT_FALSE(frame->KActQueInsSouvisi()->isEnabled());
    EXPECT_FALSE(frame->KActQueInsSouvisi()->isVisible());
    EXPECT_FALSE(frame->KActQueDelSouvisi()->isVisible());

    // A quote in the code stays inside the literal.
    frame->SetCiselnik(QStringLiteral("X\" or true or \""));
    ASSERT_TRUE(seznam->Active()) << Zpravy().join(u'\n').toStdString();
    // The code is X, a quote, the words and a closing quote. Each inner quote is doubled and the
    // literal is then closed, which is why three quotes stand at the end.
    EXPECT_TRUE(seznam->CommandText().contains(QStringLiteral("(CISELNIK_SMFLD=\"X\"\" or true or \"\"\")")))
        << seznam->CommandText().toStdString();
    // Read as a condition, the "or true" would list the fields regardless of their code. No rows
    // means that it was compared as an ordinary code that no field has.
    EXPECT_EQ(seznam->RecordCount(), 0);
}

TEST_F(FmeManyViewSMFieldTest, TheFieldTypeListsItsFieldsWithTheirDeclaration)
{
    const QString typ = Komponenta("OBSMTF", QStringLiteral("Typ částky"), QStringLiteral("_CASTKA"));
    Pg(QStringLiteral("INSERT INTO TSMTFL (ID_SMTFL, TYP_SMTFL) VALUES (%1, 46)").arg(typ));
    // A second type with a field of its own, so that the narrowing has something to leave out.
    const QString jiny = Komponenta("OBSMTF", QStringLiteral("Typ jiný"), QStringLiteral("_JINY"));
    Pg(QStringLiteral("INSERT INTO TSMTFL (ID_SMTFL, TYP_SMTFL) VALUES (%1, 46)").arg(jiny));
    // B is inserted before A on purpose of the check below: the expected order A, B can then come
    // only from sorting, not from the order of insertion.
    Field(typ, QStringLiteral("Částka B"), QStringLiteral("CASTKA_B"));
    Field(typ, QStringLiteral("Částka A"), QStringLiteral("CASTKA_A"));
    Field(jiny, QStringLiteral("Jiná"), QStringLiteral("JINA"));

    frame->SetIdTypu(typ);
    TKWQuerySezDO* seznam = frame->GetQueSeznamDO();
    ASSERT_TRUE(seznam->Active()) << Zpravy().join(u'\n').toStdString();
    // The id goes into the statement as a bare number, without quotes, unlike the code of a code
    // list.
    EXPECT_TRUE(seznam->CommandText().endsWith(QStringLiteral(" and (ID_TYPPOLE_SMFLD=") + typ + u')'))
        << seznam->CommandText().toStdString();
    EXPECT_EQ(Nazvy(), (QStringList{QStringLiteral("Částka A"), QStringLiteral("Částka B")}));
    // The grid shows the listed columns only.
    QStringList viditelne = frame->DBGrid()->PoradiSloupcu();
    // Both lists are sorted first, so only the set of columns is compared and not their order in
    // the grid.
    viditelne.sort();
    QStringList ocekavane = TFmManyViewSMField::SloupceMrizky();
    ocekavane.sort();
    EXPECT_EQ(viditelne.join(u',').toStdString(), ocekavane.join(u',').toStdString());
    // The current field's declaration, read-only.
    EXPECT_EQ(frame->Edit(QStringLiteral("NAZEV_TECH_SMKOM"))->text(), QStringLiteral("CASTKA_A"));
    EXPECT_EQ(frame->Edit(QStringLiteral("CISELNIK_SMFLD"))->text(), QStringLiteral("MENA"));
    EXPECT_EQ(frame->Edit(QStringLiteral("MASKA_SMFLD"))->text(), QStringLiteral("999"));
    EXPECT_TRUE(frame->Edit(QStringLiteral("SIRKA_SMFLD"))->isReadOnly());
    EXPECT_EQ(frame->DatovyTyp()->currentText(), QStringLiteral("BigInt"));

    // The other type; an unknown one lists nothing.
    frame->SetIdTypu(jiny);
    EXPECT_EQ(Nazvy(), QStringList{QStringLiteral("Jiná")});
    frame->SetIdTypu(QStringLiteral("1; DROP TABLE TOBJCT"));
    // A text that is not a number is turned into 0 before it gets into the statement. No field
    // belongs to type 0, so the list is open and empty.
    EXPECT_TRUE(seznam->CommandText().endsWith(QStringLiteral(" and (ID_TYPPOLE_SMFLD=0)")));
    EXPECT_TRUE(Nazvy().isEmpty());
}

// The generic viewer of a code list gets "Fieldy, kde použito", its list
// made when the tab is first shown.
TEST_F(FmeManyViewSMFieldTest, TheGenericViewerOfACodeListShowsItsFields)
{
    // The fixture's own frame is not needed here; the list under test is the one the viewer
    // creates.
    frame.reset();
    const QString ciselnik =
        Hodnota("SELECT ID_SMCIS FROM TSMCIS WHERE KOD_SMCIS = 'KLASIF_ZAKAZ'");
    ASSERT_FALSE(ciselnik.isEmpty());
    GlobAkce().OtevriProhlizecId(ciselnik, nullptr, false);
    auto* prohlizec = dynamic_cast<TFmViewObjct*>(Prohlizec(ciselnik));
    ASSERT_NE(prohlizec, nullptr) << Zpravy().join(u'\n').toStdString();
    TKartyTridy* karty = prohlizec->KartyTridy();
    ASSERT_NE(karty->Zalozka(), nullptr);
    QTabWidget* zalozky = prohlizec->PgCtrViewObjct();
    EXPECT_EQ(zalozky->tabText(zalozky->indexOf(karty->Zalozka())), QStringLiteral("Fieldy, kde použito"));
    // The tab itself exists from the start, but its list must not, so that opening a viewer does
    // not read fields nobody has asked to see.
    EXPECT_EQ(karty->Seznam(), nullptr);
    zalozky->setCurrentWidget(karty->Zalozka());
    // The list is created during the tab change itself, so no waiting is needed. The cast gives
    // null for a list of another class, which the next check catches.
    auto* fieldy = qobject_cast<TFmManyViewSMField*>(karty->Seznam());
    ASSERT_NE(fieldy, nullptr);
    ASSERT_TRUE(fieldy->GetQueSeznamDO()->Active()) << Zpravy().join(u'\n').toStdString();
    // The test passed only the object's id to the viewer. The code in the condition shows that the
    // tab took it from the code list being viewed.
    EXPECT_TRUE(fieldy->GetQueSeznamDO()->CommandText().endsWith(QStringLiteral("(CISELNIK_SMFLD=\"KLASIF_ZAKAZ\")")));
    EXPECT_GT(fieldy->GetQueSeznamDO()->RecordCount(), 0);
    prohlizec->close();
}

} // namespace
