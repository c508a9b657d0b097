// The process-property box over the demonstration branch's documents.
#include "app/viewers/boxes/KBoxProcProperty.h"

#include "app/viewers/support/ProhlizeceFixture.h"
#include "common/QtPrint.h"
#include "dbkit/TSQLQuovaDataSet.h"
#include "nonvisual/datasets/TKWQueryTrida.h"
#include "nonvisual/framework/ExceptLumravia.h"
#include "nonvisual/model/KAvizaObjektu.h"
#include "platform/data/TDataSource.h"

#include <QMenu>

namespace {

const QString Vytisten = QStringLiteral("VYTISTEN_DOKLA");
const QString Zauctovan = QStringLiteral("ZAUCTOVAN_DOKLA");

class KBoxProcPropertyTest : public ProhlizeceTest {
protected:
    void SetUp() override
    {
        ProhlizeceTest::SetUp();
        Prihlas(QStringLiteral("DEMOSPRAVCE"));
        Faktura = Hodnota("SELECT min(ID_OBJCT) FROM TOBJCT WHERE TRIDA_OBJCT = 'OBDODDPR' AND NOT SABLONA_OBJCT");
        Pg(QStringLiteral("UPDATE TDOKLA SET VYTISTEN_DOKLA = false, ZAUCTOVAN_DOKLA = false WHERE ID_DOKLA = %1")
               .arg(Faktura));
    }
    void TearDown() override
    {
        box.reset();
        zdroj.SetDataSet(nullptr);
        query.reset();
        Pg(QStringLiteral("UPDATE TOBJCT SET SABLONA_OBJCT = false WHERE ID_OBJCT = %1").arg(Faktura));
        ProhlizeceTest::TearDown();
    }
    void Otevri(const QString& kodTridy, const QString& id)
    {
        query = std::make_unique<TKWQueryTrida>();
        query->SetConnection(&Session());
        query->SetKodTridy(kodTridy);
        query->SetIdObjektu(id);
        query->Open();
        ASSERT_FALSE(query->IsEmpty());
        zdroj.SetDataSet(query.get());
        box = std::make_unique<TKBoxProcProperty>();
        box->resize(200, 80);
        box->SetKodTridy(kodTridy);
        box->SetDataSource(&zdroj);
    }
    QString Priznak(const char* sloupec) const
    {
        return Hodnota(QStringLiteral("SELECT %1 FROM TDOKLA WHERE ID_DOKLA = %2").arg(QLatin1String(sloupec), Faktura)
                           .toUtf8()
                           .constData());
    }

    QString Faktura;
    std::unique_ptr<TKWQueryTrida> query;
    TDataSource zdroj;
    std::unique_ptr<TKBoxProcProperty> box;
};

TEST_F(KBoxProcPropertyTest, TheClassesPropertiesInTheirOrderFollowTheObjectsValues)
{
    Pg(QStringLiteral("UPDATE TDOKLA SET VYTISTEN_DOKLA = true WHERE ID_DOKLA = %1").arg(Faktura));
    Otevri(QStringLiteral("OBDODDPR"), Faktura);
    EXPECT_EQ(box->title(), QStringLiteral("Vlastnosti"));
    EXPECT_EQ(box->Items(), (QStringList{Vytisten, Zauctovan}));
    EXPECT_EQ(box->Polozka(Vytisten)->text(), QStringLiteral("Vytištěn"));
    EXPECT_TRUE(box->Polozka(Vytisten)->isChecked());
    EXPECT_FALSE(box->Polozka(Zauctovan)->isChecked());
    EXPECT_EQ(box->Polozka(Zauctovan)->y(), 16 + 12);
    EXPECT_EQ(box->toolTip(), QStringLiteral("Lze nastavovat hodnoty vlastností"));

    box->SetVerticalStep(20);
    EXPECT_EQ(box->TopMargin(), 15);
    EXPECT_EQ(box->Polozka(Vytisten)->y(), 15);
    EXPECT_EQ(box->Polozka(Zauctovan)->y(), 35);
}

TEST_F(KBoxProcPropertyTest, ATemplateOrAnEditedObjectDisablesRows)
{
    Pg(QStringLiteral("UPDATE TOBJCT SET SABLONA_OBJCT = true WHERE ID_OBJCT = %1").arg(Faktura));
    Otevri(QStringLiteral("OBDODDPR"), Faktura);
    EXPECT_FALSE(box->Polozka(Vytisten)->Zakazana()); // its activity may change templates
    EXPECT_TRUE(box->Polozka(Zauctovan)->Zakazana());

    query->Edit();
    EXPECT_TRUE(box->Polozka(Vytisten)->Zakazana());
    EXPECT_TRUE(box->Polozka(Zauctovan)->Zakazana());
    EXPECT_EQ(box->toolTip(), QStringLiteral("Nelze nastavovat hodnoty vlastností.\r\nObjekt je editován"));
    query->Cancel();
    EXPECT_FALSE(box->Polozka(Vytisten)->Zakazana());
    EXPECT_EQ(box->toolTip(), QStringLiteral("Lze nastavovat hodnoty vlastností"));
}

TEST_F(KBoxProcPropertyTest, TheTickTurnsOnlyWhenTheChangeWasApplied)
{
    Pg(QStringLiteral("INSERT INTO TTRCIN (KOD_TRIDY_TRCIN, KOD_CINNOSTI_TRCIN, NAZEV_TRCIN, PROC_VLASTNOST_TRCIN, "
                      "PORADI_TRCIN) VALUES ('OBDODDPR', 'NEZNAMA_VLAST', 'Bez pole', true, 3)"));
    Otevri(QStringLiteral("OBDODDPR"), Faktura);
    QStringList zmeny;
    box->OnChangeProcProp = [&](QObject*, const QString& kod, bool hodnota) {
        zmeny << kod + (hodnota ? QStringLiteral("=1") : QStringLiteral("=0"));
    };
    TKProcPropItem* neznama = box->Polozka(QStringLiteral("NEZNAMA_VLAST"));
    ASSERT_NE(neznama, nullptr);
    EXPECT_EQ(neznama->text(), QStringLiteral("? NEZNAMA_VLAST"));

    // Declined: nothing changes.
    dialog->Odpovedi.push_back(mrNo);
    box->Polozka(Vytisten)->click();
    EXPECT_FALSE(box->Polozka(Vytisten)->isChecked());
    EXPECT_EQ(Priznak("VYTISTEN_DOKLA"), QStringLiteral("f"));

    dialog->Odpovedi.push_back(mrYes);
    box->Polozka(Vytisten)->click();
    EXPECT_TRUE(box->Polozka(Vytisten)->isChecked());
    EXPECT_EQ(Priznak("VYTISTEN_DOKLA"), QStringLiteral("t"));

    // Refused before the server: no column of that name, the tick stays.
    VymazZpravy();
    dialog->Odpovedi.push_back(mrYes);
    neznama->click();
    EXPECT_FALSE(neznama->isChecked());
    EXPECT_TRUE(Zpravy().join(u'\n').contains(QStringLiteral("není v datovém slovníku"))) << Zpravy().join(u'\n').toStdString();
    EXPECT_EQ(zmeny, QStringList{QStringLiteral("VYTISTEN_DOKLA=1")});
}

TEST_F(KBoxProcPropertyTest, TheDryRunSaysWhetherItWouldWorkAndChangesNothing)
{
    Pg(QStringLiteral("INSERT INTO TTRCIN (KOD_TRIDY_TRCIN, KOD_CINNOSTI_TRCIN, NAZEV_TRCIN, PROC_VLASTNOST_TRCIN, "
                      "PORADI_TRCIN) VALUES ('OBDODDPR', 'NEZNAMA_VLAST', 'Bez procedury', true, 3)"));
    Otevri(QStringLiteral("OBDODDPR"), Faktura);
    VymazZpravy();
    box->Polozka(Zauctovan)->Nastavit(2);
    EXPECT_EQ(Zpravy(), QStringList{QStringLiteral("OK - šlo by to")});
    EXPECT_EQ(Priznak("ZAUCTOVAN_DOKLA"), QStringLiteral("f"));

    // A template is never posted.
    Pg(QStringLiteral("UPDATE TOBJCT SET SABLONA_OBJCT = true WHERE ID_OBJCT = %1").arg(Faktura));
    VymazZpravy();
    box->Polozka(Zauctovan)->Nastavit(2);
    EXPECT_EQ(Zpravy(), QStringList{QStringLiteral("NE - nešlo by to")});

    // No routine of that name: refused, never called.
    VymazZpravy();
    box->Polozka(QStringLiteral("NEZNAMA_VLAST"))->Nastavit(2);
    EXPECT_EQ(Zpravy(),
              QStringList{QStringLiteral("Vlastnost \"NEZNAMA_VLAST\" nemá proceduru PAN_NEZNAMA_VLAST, test nelze provést.")});
}

TEST_F(KBoxProcPropertyTest, TheChangeCommandNeedsTheRight)
{
    Otevri(QStringLiteral("OBDODDPR"), Faktura);
    QMenu* menu = box->Polozka(Vytisten)->Menu();
    ASSERT_EQ(menu->actions().size(), 4);
    EXPECT_EQ(menu->actions()[0]->text(), QStringLiteral("Změnit hodnotu vlastnosti"));
    EXPECT_TRUE(box->Polozka(Vytisten)->MaPravo());
    query->Edit();
    Q_EMIT menu->aboutToShow();
    EXPECT_FALSE(menu->actions()[0]->isEnabled()); // an edited object
    query->Cancel();
    Q_EMIT menu->aboutToShow();
    EXPECT_TRUE(menu->actions()[0]->isEnabled());
}

TEST_F(KBoxProcPropertyTest, APendingRequestIsBlueAndNamesItsAddresseeInTheHint)
{
    const QString obchodnik = Hodnota("SELECT ID_UZIVA FROM TUZIVA WHERE upper(WBLOGNM_UZIVA) = 'DEMOOBCHODNIK'");
    Otevri(QStringLiteral("OBDODDPR"), Faktura);
    TKProcPropItem* polozka = box->Polozka(Vytisten);
    polozka->SetHintOK();
    EXPECT_EQ(polozka->toolTip(), QStringLiteral("Hodnota ještě nebyla měněna"));
    const QColor normalni = polozka->palette().color(QPalette::WindowText);

    TNoveAvizo avizo;
    avizo.IdSubjektu = obchodnik;
    avizo.IdObjektu = Faktura;
    avizo.TypAviza = QStringLiteral("NPV");
    avizo.Vlastnost = Vytisten;
    avizo.Nastavit = true;
    ASSERT_NE(VytvorAvizo(Session(), avizo), 0);
    Otevri(QStringLiteral("OBDODDPR"), Faktura);
    polozka = box->Polozka(Vytisten);
    EXPECT_TRUE(polozka->MaZadost());
    EXPECT_FALSE(box->Polozka(Zauctovan)->MaZadost());
    EXPECT_EQ(polozka->palette().color(QPalette::WindowText), QColor(Qt::blue));
    EXPECT_EQ(box->Polozka(Zauctovan)->palette().color(QPalette::WindowText), normalni);
    polozka->SetHintOK();
    const QString jmeno = Hodnota("SELECT NAZEV_OBJCT FROM TOBJCT WHERE ID_OBJCT = $1", {obchodnik.toLongLong()});
    EXPECT_TRUE(polozka->toolTip().startsWith(
        QStringLiteral("Existuje avízo(a) s žádostí o nastavení této vlastnosti směrované na uživatele : \r\n") + jmeno
        + QStringLiteral(",   ")))
        << polozka->toolTip().toStdString();

    // The change is logged: the hint then names who made it.
    dialog->Odpovedi.push_back(mrYes);
    box->Polozka(Zauctovan)->click();
    ASSERT_TRUE(box->Polozka(Zauctovan)->isChecked());
    box->Polozka(Zauctovan)->SetHintOK();
    EXPECT_TRUE(box->Polozka(Zauctovan)->toolTip().startsWith(QStringLiteral("Poslední změna hodnoty \"Zaúčtován\"\r\n Uživatel: ")))
        << box->Polozka(Zauctovan)->toolTip().toStdString();
}

TEST_F(KBoxProcPropertyTest, TheRequestMenuListsTheInternalUsersWithTheRight)
{
    Otevri(QStringLiteral("OBDODDPR"), Faktura);
    QMenu* menu = box->Polozka(Vytisten)->Menu();
    ASSERT_EQ(menu->actions().size(), 4);
    QMenu* uzivatele = menu->actions()[3]->menu();
    ASSERT_NE(uzivatele, nullptr);
    EXPECT_EQ(uzivatele->title(), QStringLiteral("Žádost o změnu hodnoty"));
    Q_EMIT uzivatele->aboutToShow();
    QStringList jmena;
    for (QAction* akce : uzivatele->actions())
        jmena << akce->text();
    const QString spravce = Hodnota("SELECT o.NAZEV_OBJCT FROM TUZIVA u JOIN TOBJCT o ON o.ID_OBJCT = u.ID_UZIVA "
                                    "WHERE upper(u.WBLOGNM_UZIVA) = 'DEMOSPRAVCE'");
    EXPECT_TRUE(jmena.contains(spravce)) << jmena.join(u',').toStdString();
    const QString systemovy = Hodnota("SELECT o.NAZEV_OBJCT FROM TUZIVA u JOIN TOBJCT o ON o.ID_OBJCT = u.ID_UZIVA "
                                      "WHERE upper(u.WBLOGNM_UZIVA) = 'LUMRASYSTEM'");
    if (!systemovy.isEmpty()) {
        EXPECT_FALSE(jmena.contains(systemovy)) << jmena.join(u',').toStdString();
    }
}

TEST_F(KBoxProcPropertyTest, ADeliveryNoteHidesThePostedRow)
{
    const QString dodaci = NovyObjekt(QStringLiteral("OBDODLVY"), QStringLiteral("Dodací list"));
    Otevri(QStringLiteral("OBDODLVY"), dodaci);
    EXPECT_TRUE(box->Polozka(Zauctovan)->isHidden());
    EXPECT_FALSE(box->Polozka(Vytisten)->isHidden());
    // The rows close up: the note's settlement follows the printed row.
    EXPECT_EQ(box->Polozka(QStringLiteral("EXPED_READY_DLVYD"))->y(), 12);
    ASSERT_TRUE(box->Polozka(QStringLiteral("VYPORADAN_DOLIS")));
    EXPECT_EQ(box->Polozka(QStringLiteral("VYPORADAN_DOLIS"))->y(), box->Polozka(Vytisten)->y() + box->VerticalStep());
}

TEST_F(KBoxProcPropertyTest, ADatasetThatIsNoClassQueryIsRefused)
{
    TSQLQuovaDataSet data;
    TDataSource jiny;
    jiny.SetDataSet(&data);
    TKBoxProcProperty vlastnosti;
    EXPECT_THROW(vlastnosti.SetDataSource(&jiny), ExceptLumravia);
    EXPECT_EQ(vlastnosti.DataSource(), nullptr);
    jiny.SetDataSet(nullptr);
}

} // namespace
