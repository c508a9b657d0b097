// The own fields of an entity of the system model over the demonstration
// branch: their order and its moves (one server call, so a failure half-way
// keeps every order), the deletion mark, the preview's typed field and
// comment, and the generic viewer's tab that hosts the list.
#include "app/viewers/generic/FmeViewObjct.h"
#include "app/viewers/lists/FmeManyChildField.h"
#include "app/viewers/lists/KKartyTridy.h"
#include "app/viewers/support/ProhlizeceFixture.h"
#include "nonvisual/datasets/TKWQuerySezDO.h"
#include "nonvisual/model/TKDatObjekt.h"
#include "platform/data/TField.h"
#include "visual/controls/KCheckBox.h"

#include <QAction>
#include <QGroupBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QTabWidget>

namespace {

class FmeManyChildFieldTest : public ProhlizeceTest {
protected:
    // A model component made by the superuser; its id.
    static QString Komponenta(const char* trida, const QString& nazev, const QString& nazevTech, int poradi = 0,
                              const QString& text = QString(), const QString& help = QString())
    {
        return Hodnota("WITH o AS (INSERT INTO TOBJCT (ID_OBJCT, TRIDA_OBJCT, NAZEV_OBJCT, PRAVA_OTH_OBJCT, "
                       "PORADI_OBJCT, TEXT_OBJCT) VALUES (DEJ_CIS_ID(), $1, $2, 'R', $4::integer, nullif($5, '')) "
                       "RETURNING ID_OBJCT) INSERT INTO TSMKOM (ID_SMKOM, NAZEV_TECH_SMKOM, HELP_SMKOM) "
                       "SELECT ID_OBJCT, $3, nullif($6, '') FROM o RETURNING ID_SMKOM",
                       {QLatin1String(trida), nazev, nazevTech, poradi, text, help});
    }
    static QString Pole(const QString& entita, const QString& nazev, int poradi, const QString& text,
                        const QString& help, const QString& typ = QString())
    {
        const QString id = Komponenta("OBSMFL", nazev, nazev.toUpper(), poradi, text, help);
        Pg(QStringLiteral("INSERT INTO TSMFLD (ID_SMFLD, ID_SMENT_SMFLD, TYP_SMFLD, TYPOVY_SMFLD, ID_TYPPOLE_SMFLD, "
                          "VIRTUAL_SMFLD) VALUES (%1, %2, 46, %3, %4, %3)")
               .arg(id, entita, typ.isEmpty() ? QStringLiteral("false") : QStringLiteral("true"),
                    typ.isEmpty() ? QStringLiteral("NULL") : typ));
        return id;
    }
    // The entity's fields by name with their orders, as the server has them.
    static QString Poradi(const QString& entita)
    {
        return Hodnota("SELECT string_agg(NAZEV_OBJCT || '=' || PORADI_OBJCT, ',' ORDER BY NAZEV_OBJCT) "
                       "FROM TOBJCT JOIN TSMFLD ON ID_SMFLD = ID_OBJCT WHERE ID_SMENT_SMFLD = $1::bigint",
                       {entita});
    }
    static QStringList Nazvy(TFmManyChildField& frame)
    {
        QStringList nazvy;
        TKWQuerySezDO* seznam = frame.GetQueSeznamDO();
        const int radek = seznam->RecNo();
        for (seznam->First(); !seznam->Eof(); seznam->Next())
            nazvy << seznam->FieldByName(QStringLiteral("NAZEV_OBJCT"))->AsString();
        seznam->SetRecNo(radek);
        return nazvy;
    }
    static QString Aktualni(TFmManyChildField& frame)
    {
        return frame.GetQueSeznamDO()->FieldByName(QStringLiteral("NAZEV_OBJCT"))->AsString();
    }
};

TEST_F(FmeManyChildFieldTest, FieldsMoveWithinTheirEntityAndAFailedMoveKeepsTheOrder)
{
    Prihlas(QStringLiteral("DEMOSPRAVCE"));
    const QString entita = Komponenta("OBSMEN", QStringLiteral("Zkušební entita"), QStringLiteral("TZKUS"));
    Pg(QStringLiteral("INSERT INTO TSMENT (ID_SMENT) VALUES (%1)").arg(entita));
    const QString typ = Komponenta("OBSMTF", QStringLiteral("Typ textu"), QStringLiteral("_TEXT"));
    Pg(QStringLiteral("INSERT INTO TSMTFL (ID_SMTFL, TYP_SMTFL, SIRKA_SMTFL, COLLATION_NAME_SMTFL, WIDE_CHAR_SMTFL) "
                      "VALUES (%1, 46, 40, 'cs_CZ', true)")
               .arg(typ));
    // A and B share an order, as fields written without one do.
    Pole(entita, QStringLiteral("A"), 1, QString(), QStringLiteral("Pro uživatele"), typ);
    const QString b = Pole(entita, QStringLiteral("B"), 1, QStringLiteral("Technicky"), QString());
    Pole(entita, QStringLiteral("C"), 5, QStringLiteral("Jen technicky"), QStringLiteral("I pro uživatele"));
    // A field of another entity never takes part.
    const QString jina = Komponenta("OBSMEN", QStringLiteral("Jiná entita"), QStringLiteral("TJINA"));
    Pg(QStringLiteral("INSERT INTO TSMENT (ID_SMENT) VALUES (%1)").arg(jina));
    Pole(jina, QStringLiteral("X"), 3, QString(), QString());

    TFmManyChildField frame(nullptr);
    TKDatObjekt objekt;
    ASSERT_TRUE(objekt.Stabilizuj(entita));
    frame.SetParentObjekt(&objekt);
    TKWQuerySezDO* seznam = frame.GetQueSeznamDO();
    ASSERT_TRUE(seznam->Active()) << Zpravy().join(u'\n').toStdString();
    ASSERT_EQ(seznam->RecordCount(), 3) << seznam->CommandText().toStdString();
    EXPECT_EQ(Nazvy(frame).last(), QStringLiteral("C"));

    // The typed field and the user's comment of a field without a technical one.
    ASSERT_TRUE(seznam->Locate(QStringLiteral("ID_OBJCT"), Hodnota("SELECT ID_OBJCT FROM TOBJCT WHERE "
                                                                    "NAZEV_OBJCT = 'A' AND TRIDA_OBJCT = 'OBSMFL' "
                                                                    "ORDER BY ID_OBJCT DESC LIMIT 1").toLongLong(), {}));
    EXPECT_FALSE(frame.GrpTypovyField()->isHidden());
    EXPECT_EQ(frame.TypovyUdaj(QStringLiteral("NAZEV_TECH_SMKOM"))->text(), QStringLiteral("_TEXT"));
    EXPECT_EQ(frame.TypovyUdaj(QStringLiteral("TYP_SMTFL"))->text(), QStringLiteral("BigInt"));
    EXPECT_EQ(frame.TypovyUdaj(QStringLiteral("COLLATION_NAME_SMTFL"))->text(), QStringLiteral("cs_CZ"));
    EXPECT_TRUE(frame.RBHelp()->isChecked());
    EXPECT_EQ(frame.Komentar()->toPlainText(), QStringLiteral("Pro uživatele"));
    EXPECT_TRUE(frame.DBChBxVirtual()->isChecked());
    EXPECT_TRUE(frame.DBChBxVirtual()->font().bold());
    // Both comments: the technical one is shown; no typed field, no group.
    seznam->Last();
    EXPECT_TRUE(frame.GrpTypovyField()->isHidden());
    EXPECT_TRUE(frame.RBText()->isChecked());
    EXPECT_EQ(frame.Komentar()->toPlainText(), QStringLiteral("Jen technicky"));
    EXPECT_FALSE(frame.DBChBxVirtual()->font().bold());

    // The last field down and the first one up change nothing.
    EXPECT_FALSE(frame.ActPosunDolu()->isEnabled());
    EXPECT_TRUE(frame.ActPosunNahoru()->isEnabled());
    frame.ActPosunDoluExecute();
    seznam->First();
    EXPECT_FALSE(frame.ActPosunNahoru()->isEnabled());
    frame.ActPosunNahoruExecute();
    EXPECT_EQ(Poradi(entita), QStringLiteral("A=1,B=1,C=5"));
    // C up: the shared orders are numbered apart first, then C and B swap.
    seznam->Last();
    frame.ActPosunNahoru()->trigger();
    EXPECT_EQ(Poradi(entita), QStringLiteral("A=1,B=3,C=2")) << Zpravy().join(u'\n').toStdString();
    EXPECT_EQ(Nazvy(frame), (QStringList{QStringLiteral("A"), QStringLiteral("C"), QStringLiteral("B")}));
    EXPECT_EQ(Aktualni(frame), QStringLiteral("C"));
    EXPECT_EQ(Hodnota("SELECT PORADI_OBJCT FROM TOBJCT WHERE NAZEV_OBJCT = 'X' AND ID_OBJCT IN "
                      "(SELECT ID_SMFLD FROM TSMFLD WHERE ID_SMENT_SMFLD = $1::bigint)",
                      {jina}),
              QStringLiteral("3"));

    // B refuses its new order: C down fails after C was parked on its
    // negative order, and the whole move is undone.
    Pg(QStringLiteral("ALTER TABLE TOBJCT ADD CONSTRAINT zkus_poradi_b CHECK (ID_OBJCT <> %1 OR PORADI_OBJCT = 3) "
                      "NOT VALID")
           .arg(b));
    VymazZpravy();
    frame.ActPosunDolu()->trigger();
    Pg(QStringLiteral("ALTER TABLE TOBJCT DROP CONSTRAINT zkus_poradi_b"));
    EXPECT_TRUE(Zpravy().join(u'\n').contains(QStringLiteral("zkus_poradi_b"))) << Zpravy().join(u'\n').toStdString();
    EXPECT_EQ(Poradi(entita), QStringLiteral("A=1,B=3,C=2"));
    // The list stays usable: the move goes through once B takes orders again.
    ASSERT_TRUE(seznam->Active());
    EXPECT_EQ(Aktualni(frame), QStringLiteral("C"));
    EXPECT_TRUE(frame.ActPosunDolu()->isEnabled());
    frame.ActPosunDolu()->trigger();
    EXPECT_EQ(Poradi(entita), QStringLiteral("A=1,B=2,C=3"));
    EXPECT_EQ(Aktualni(frame), QStringLiteral("C"));

    // Deleting marks the field, asking first; a second time takes the mark back.
    EXPECT_EQ(frame.KActQueDelObjekt()->text(), QStringLiteral("Ke smazání"));
    dialog->Odpovedi = {mrYes};
    frame.KActQueDelObjekt()->trigger();
    ASSERT_FALSE(dialog->Texty(test::TRecordingDialog::dDotaz).isEmpty());
    EXPECT_EQ(dialog->Texty(test::TRecordingDialog::dDotaz).last(), QStringLiteral("Opravdu chcete smazat field?"));
    EXPECT_EQ(Hodnota("SELECT DELETED_SMKOM FROM TSMKOM WHERE NAZEV_TECH_SMKOM = 'C' ORDER BY ID_SMKOM DESC LIMIT 1"),
              QStringLiteral("t"));
    EXPECT_TRUE(frame.DBChBxSmaz()->isChecked());
    EXPECT_TRUE(frame.DBChBxSmaz()->font().bold());
    dialog->Odpovedi = {mrNo};
    frame.KActQueDelObjekt()->trigger();
    EXPECT_EQ(dialog->Texty(test::TRecordingDialog::dDotaz).last(), QStringLiteral("Chcete field obnovit?"));
    EXPECT_EQ(Hodnota("SELECT DELETED_SMKOM FROM TSMKOM WHERE NAZEV_TECH_SMKOM = 'C' ORDER BY ID_SMKOM DESC LIMIT 1"),
              QStringLiteral("t"));
    EXPECT_EQ(seznam->RecordCount(), 3);
    frame.SetParentObjekt(nullptr);

    // A plain user may not change the model: the server refuses the move.
    Odhlas();
    Prihlas(QStringLiteral("DEMOOBCHODNIK"));
    TFmManyChildField cizi(nullptr);
    cizi.SetParentObjekt(&objekt);
    ASSERT_TRUE(cizi.GetQueSeznamDO()->Active()) << Zpravy().join(u'\n').toStdString();
    ASSERT_EQ(cizi.GetQueSeznamDO()->RecordCount(), 3);
    cizi.GetQueSeznamDO()->Last();
    VymazZpravy();
    cizi.ActPosunNahoru()->trigger();
    EXPECT_TRUE(Zpravy().join(u'\n').contains(QStringLiteral("Systémový model smí měnit jen"))) << Zpravy().join(u'\n').toStdString();
    EXPECT_EQ(Poradi(entita), QStringLiteral("A=1,B=2,C=3"));
    cizi.SetParentObjekt(nullptr);
    Odhlas();
    Prihlas(QStringLiteral("DEMOSPRAVCE"));

    // The generic viewer of the entity hosts the list on its "Fieldy" tab.
    GlobAkce().OtevriProhlizecId(entita, nullptr, false);
    auto* prohlizec = dynamic_cast<TFmViewObjct*>(Prohlizec(entita));
    ASSERT_NE(prohlizec, nullptr) << Zpravy().join(u'\n').toStdString();
    TKartyTridy* karty = prohlizec->KartyTridy();
    ASSERT_NE(karty->Zalozka(), nullptr);
    QTabWidget* zalozky = prohlizec->PgCtrViewObjct();
    EXPECT_EQ(zalozky->tabText(zalozky->indexOf(karty->Zalozka())), QStringLiteral("Fieldy"));
    zalozky->setCurrentWidget(karty->Zalozka());
    auto* fieldy = qobject_cast<TFmManyChildField*>(karty->Seznam());
    ASSERT_NE(fieldy, nullptr);
    ASSERT_TRUE(fieldy->GetQueSeznamDO()->Active()) << Zpravy().join(u'\n').toStdString();
    EXPECT_EQ(Nazvy(*fieldy), (QStringList{QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("C")}));
    prohlizec->close();
}

} // namespace
