// The value history over the demonstration branch's change log: the
// header, the stored values turned into texts (code lists, references to
// objects that are gone), the count without a window, and the history of a
// process property defined for a parent class.
#include "visual/dialogs/THistFieldDialog.h"

#include "nonvisual/datasets/TKWQuery.h"
#include "nonvisual/framework/TKSQLConnection.h"
#include "platform/data/TField.h"
#include "visual/controls/KLabely.h"
#include "visual/support/DemoVisualFixture.h"

namespace {

// The suite step changes the data dictionary once, then each test logs in and takes a product. The
// tests queue an answer before Execute and read the open window from the runner's hook, since the
// history query is closed again when Execute returns.
class HistorieTest : public DemoVisualTest {
protected:
    // This static method hides the one of the base class, so the base's has to be called by hand,
    // and before the statements below.
    static void SetUpTestSuite()
    {
        DemoVisualTest::SetUpTestSuite();
        // The owner is a user by its field type: its values are shown by name.
        const QString typ = Hodnota("SELECT DEJ_CIS_ID()");
        // One new id is used in three tables: the object, its technical name and the field type.
        // The rows describe one type only as long as the ids agree.
        Pg(QStringLiteral("INSERT INTO TOBJCT (ID_OBJCT, TRIDA_OBJCT, NAZEV_OBJCT) VALUES (%1, 'OBSMTF', 'Uživatel')")
               .arg(typ));
        Pg(QStringLiteral("INSERT INTO TSMKOM (ID_SMKOM, NAZEV_TECH_SMKOM) VALUES (%1, '_ID_UZIVA')").arg(typ));
        const QString pole = Hodnota("SELECT ID_SMKOM FROM TSMKOM WHERE NAZEV_TECH_SMKOM = 'ID_OWNUSR_OBJCT'");
        // Type and width are copied from the field itself, so the new type matches the column it
        // will describe.
        Pg(QStringLiteral("INSERT INTO TSMTFL (ID_SMTFL, TYP_SMTFL, SIRKA_SMTFL) "
                          "SELECT %1, TYP_SMFLD, SIRKA_SMFLD FROM TSMFLD WHERE ID_SMFLD = %2")
               .arg(typ, pole));
        // The field is pointed at the type last, when the rows it refers to are in place.
        Pg(QStringLiteral("UPDATE TSMFLD SET ID_TYPPOLE_SMFLD = %1, TYPOVY_SMFLD = true WHERE ID_SMFLD = %2")
               .arg(typ, pole));
    }

    void SetUp() override
    {
        DemoVisualTest::SetUp();
        Prihlas(QStringLiteral("DEMOSPRAVCE"));
        produkt = Hodnota("SELECT min(ID_PRODU) FROM TPRODU");
    }

    // A change logged as the client logs it on save.
    void Zaloguj(const QString& pole, const QString& nova)
    {
        Session()->ZalogujHodnotu(produkt, pole, QString(), nova, QStringLiteral("Test"));
    }

    QString produkt;
};

TEST_F(HistorieTest, StoredValuesBecomeTexts)
{
    // An id that no object is expected to have, standing for an owner deleted since the change was
    // logged.
    const QString smazany = QStringLiteral("999999999");
    // The three changes go to three different fields, so a count of one below shows that the
    // history is filtered by field.
    Zaloguj(QStringLiteral("NAZEV_OBJCT"), QStringLiteral("Nový název"));
    Zaloguj(QStringLiteral("ID_OWNUSR_OBJCT"), smazany);
    Zaloguj(QStringLiteral("NEZNAME_POLE_XY"), QStringLiteral("syrová hodnota"));

    THistFieldDialog dialog;
    dialog.SetIdObjct(produkt);
    EXPECT_EQ(dialog.GetPocetZaznamu(), 0); // without a field nothing is asked
    dialog.SetNazevFieldu(QStringLiteral("NAZEV_OBJCT"));
    // The count is taken before Execute, so no window is needed for it.
    EXPECT_EQ(dialog.GetPocetZaznamu(), 1);

    QStringList hodnoty;
    QString hlavicka;
    // The texts are copied out while the window is open, because afterwards the query has no rows
    // to read.
    runner->OnZobrazeno = [&](QDialog&) {
        TFormHistFielduObjektu* f = dialog.Form();
        hlavicka = f->LbNazevObj()->text() + u'|' + f->LbNazevField()->text();
        TKWQuery* q = f->QueHistorie();
        for (q->First(); !q->Eof(); q->Next())
            hodnoty << q->FieldByName(QStringLiteral("NEW_VALUE_OBJEM"))->DisplayText();
    };
    runner->Odpovez(mrCancel);
    EXPECT_TRUE(dialog.Execute());
    EXPECT_EQ(hodnoty, QStringList{QStringLiteral("Nový název")});
    EXPECT_EQ(hlavicka, Session()->DejNazevObjektu(produkt) + u'|' + dialog.Form()->LbNazevField()->text());
    EXPECT_FALSE(dialog.Form()->QueHistorie()->Active()); // closed with the window

    // The form still exists after Execute, so the remaining fields are tried on it without showing
    // the window again.
    TFormHistFielduObjektu* f = dialog.Form();
    f->SetNazevFieldu(QStringLiteral("ID_OWNUSR_OBJCT"));
    // The id stays in the text, so a reader can still tell which object was meant.
    EXPECT_EQ(f->TextHodnoty(smazany), smazany + QStringLiteral(" [Objekt již neexistuje]"));
    // A null value gives an empty text, not the note about a missing object.
    EXPECT_EQ(f->TextHodnoty(QVariant()), QString());
    // The name appears only because the suite step made this field a reference to a user.
    EXPECT_EQ(f->TextHodnoty(IdUzivatele(QStringLiteral("DEMOSPRAVCE"))),
              Session()->DejNazevObjektu(IdUzivatele(QStringLiteral("DEMOSPRAVCE"))));
    f->SetNazevFieldu(QStringLiteral("NEZNAME_POLE_XY"));
    // A field the dictionary does not know gets the note in both labels, and its values are shown
    // as they were stored.
    EXPECT_EQ(f->LbNazevField()->text(), QStringLiteral("!! nenalezen !!"));
    EXPECT_EQ(f->LbPopisField()->text(), QStringLiteral("!! nenalezen !!"));
    EXPECT_EQ(f->TextHodnoty(QStringLiteral("syrová hodnota")), QStringLiteral("syrová hodnota"));
}

TEST_F(HistorieTest, ACodeListValueWithoutTranslation)
{
    THistFieldDialog dialog;
    dialog.SetIdObjct(Hodnota("SELECT min(ID_DOKLA) FROM TDOKLA"));
    dialog.SetNazevFieldu(QStringLiteral("MENA_DOKLA"));
    runner->Odpovez(mrCancel);
    dialog.Execute();
    TFormHistFielduObjektu* f = dialog.Form();
    EXPECT_EQ(f->TextHodnoty(QStringLiteral("QQQ")), QStringLiteral("QQQ [Hodnota nemá překlad]"));
    // The wording of the translation is left open; the check is only that a known code does not
    // get the note.
    EXPECT_NE(f->TextHodnoty(QStringLiteral("CZK")), QStringLiteral("CZK [Hodnota nemá překlad]"));
}

TEST_F(HistorieTest, AProcessPropertyOfAParentClass)
{
    const QString trida = Session()->DejTriduObjektu(produkt);
    // The property is stored under the first four characters of the product's class code, as OBDO
    // would be for OBDODDPR. The dialog therefore has to find it from the longer code.
    Pg(QStringLiteral("INSERT INTO TTRCIN (ID_TRCIN, KOD_TRIDY_TRCIN, KOD_CINNOSTI_TRCIN, NAZEV_TRCIN, "
                      "PROC_VLASTNOST_TRCIN) VALUES (1, '%1', 'SCHVALENO', 'Schváleno', true)")
           .arg(trida.left(4)));
    Pg(QStringLiteral("INSERT INTO TOBJES (ID_OBJES, ID_OBJCT_OBJES, TYPE_OBJES, SUBSYS_OBJES, ROUTINE_OBJES, "
                      "VALUE_OBJES) VALUES (nextval('seq_id_objes'), %1, 'V', 'PVL', 'PAN_SCHVALENO', 'Ano')")
           .arg(produkt));
    THistProcVlDialog dialog;
    dialog.SetIdObjct(produkt);
    // The dialog gets the bare code, while the stored row and the label carry it with PAN_ in
    // front.
    dialog.SetKodVlastnosti(QStringLiteral("SCHVALENO"));
    QStringList hodnoty;
    runner->OnZobrazeno = [&](QDialog&) {
        TKWQuery* q = dialog.Form()->QueHistorie();
        for (q->First(); !q->Eof(); q->Next())
            hodnoty << q->FieldByName(QStringLiteral("VALUE_OBJES"))->AsString();
    };
    runner->Odpovez(mrCancel);
    EXPECT_TRUE(dialog.Execute());
    EXPECT_EQ(dialog.Form()->LbNazev()->text(), QStringLiteral("Schváleno"));
    EXPECT_EQ(dialog.Form()->LbJmeno()->text(), QStringLiteral("PAN_SCHVALENO"));
    EXPECT_EQ(hodnoty, QStringList{QStringLiteral("Ano")});
}

} // namespace
