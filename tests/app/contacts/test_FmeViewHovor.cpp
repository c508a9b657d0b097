// The phone call's numbers text over the demonstration branch: the
// counterparty's phone, fax and mobile numbers in blocks (never its mail),
// the person's numbers on its relation to the counterparty after a
// separator, and a new counterparty clearing the person.
#include "app/contacts/FmeViewHovor.h"
#include "app/contacts/RegistrujKontakty.h"
#include "app/viewers/boxes/KBoxProcProperty.h"
#include "app/viewers/lists/FmeManyViewObjct.h"
#include "app/viewers/support/NovyObjektFixture.h"
#include "nonvisual/datasets/TKWQueryHovor.h"
#include "nonvisual/datasets/TKWQuerySezDO.h"
#include "nonvisual/model/TKDatObjekt.h"
#include "platform/data/TField.h"
#include "visual/controls/KCheckBox.h"
#include "visual/controls/KComboUzivatel.h"

#include <QDateTimeEdit>
#include <QPointer>
#include <QPushButton>
#include <QTabWidget>

namespace {

class FmeViewHovorTest : public NovyObjektTest {
protected:
    void SetUp() override
    {
        NovyObjektTest::SetUp();
        RegistrujKontakty();
    }
    void TearDown() override
    {
        ZavriProhlizece();
        NovyObjektTest::TearDown();
    }

    static void Adresa(const QString& kontakt, const QString& vazba, const char* typ, const char* adresa,
                       const char* poznamka, int poradi)
    {
        Pg(QStringLiteral("INSERT INTO TELADR (ID_ELADR, ID_SUBJC_ELADR, ID_VAZBY_ELADR, TYP_ELADR, ADR_ELADR, "
                          "POZNAMKA_ELADR, PORADI_ELADR) VALUES (DEJ_CIS_ID(), %1, %2, '%3', '%4', %5, %6)")
               .arg(kontakt, vazba.isEmpty() ? QStringLiteral("NULL") : vazba, QLatin1String(typ),
                    QString::fromUtf8(adresa),
                    poznamka ? QStringLiteral("'%1'").arg(QString::fromUtf8(poznamka)) : QStringLiteral("NULL"))
               .arg(poradi));
    }
};

TEST_F(FmeViewHovorTest, TheNumbersFollowTheCounterpartyAndThePersonSpokenTo)
{
    const QString firma = NovyObjekt(QStringLiteral("OBSUOR"), QStringLiteral("Kovárna Jiskra s.r.o."));
    Adresa(firma, {}, "M", "+420 777 100 200", nullptr, 3);
    Adresa(firma, {}, "T", "+420 541 000 111", "ústředna", 1);
    Adresa(firma, {}, "E", "info@jiskra.example", nullptr, 1);
    Adresa(firma, {}, "F", "+420 541 000 112", nullptr, 1);
    Adresa(firma, {}, "T", "+420 541 000 119", nullptr, 2);
    const QString osoba = NovyObjekt(QStringLiteral("OBSUOS"), QStringLiteral("Kovář Jan"));
    const QString zamestnanec = Vazba(141, osoba, firma);
    Adresa(osoba, zamestnanec, "T", "+420 541 000 150", "linka", 1);
    Adresa(osoba, zamestnanec, "E", "kovar@jiskra.example", nullptr, 1);
    const QString prazdna = NovyObjekt(QStringLiteral("OBSUOR"), QStringLiteral("Bez telefonu a.s."));
    Adresa(prazdna, {}, "E", "posta@bez.example", nullptr, 1);

    const TKDatObjekt master = Objekt(firma);
    QPointer<TFmView> novy = OtevriNovy(QStringLiteral("OBKOHV"), kzp_Novy,
                                        [&](TKZadostOprohlizec& z) { z.SetMasterObjekt(&master); });
    auto* prohlizec = qobject_cast<TFmViewHovor*>(novy.data());
    ASSERT_TRUE(prohlizec && Vklada(prohlizec)) << Zpravy().join(u'\n').toStdString();
    TKWQueryHovor* hovor = prohlizec->QueHovor();
    EXPECT_EQ(hovor->FldProtistrana->AsString(), firma) << "a call made from a contact is with it";
    const QString cislaFirmy = QStringLiteral("Tel: +420 541 000 111 (ústředna)\r\nTel: +420 541 000 119\r\n"
                                              "Fax: +420 541 000 112\r\nMob: +420 777 100 200\r\n");
    // The counterparty given again rebuilds the text as the user's choice would.
    hovor->FldProtistrana->SetAsString(firma);
    EXPECT_EQ(hovor->FldSpoje->AsString(), cislaFirmy);

    hovor->FldOsoba->SetAsString(osoba);
    EXPECT_EQ(hovor->FldSpoje->AsString(),
              cislaFirmy + QStringLiteral("-------------------\r\nTel: +420 541 000 150 (linka)\r\n"));

    // Another counterparty: the person goes, its numbers with it; mail never shows.
    hovor->FldProtistrana->SetAsString(prazdna);
    EXPECT_TRUE(hovor->FldOsoba->IsNull());
    EXPECT_EQ(hovor->FldSpoje->AsString(), QString());
    hovor->FldProtistrana->Clear();
    EXPECT_EQ(hovor->FldSpoje->AsString(), QString());
    EXPECT_FALSE(hovor->GetPlanovany()) << "an unsaved call is no process";
}

TEST_F(FmeViewHovorTest, TheDialActionOnlyTellsAndChangesNothing)
{
    const QString hovor = NovyObjekt(QStringLiteral("OBKOHV"), QStringLiteral("Objednávka kování"));
    const QString pred = Hodnota("SELECT DAT_MODIF_OBJCT::text FROM TOBJCT WHERE ID_OBJCT = $1", {hovor.toLongLong()});
    TKActCinnostDialNum cinnost;
    const TKDatObjekt objekt = Objekt(hovor);
    cinnost.SetAktObjekt(&objekt);
    EXPECT_TRUE(cinnost.Hint().endsWith(QStringLiteral("\"Objednávka kování\""))) << cinnost.Hint().toStdString();
    EXPECT_TRUE(cinnost.ExecuteCinnost());
    EXPECT_EQ(Zpravy(), QStringList{QStringLiteral("Vytočení telefonního čísla protistrany")});
    EXPECT_EQ(Hodnota("SELECT DAT_MODIF_OBJCT::text FROM TOBJCT WHERE ID_OBJCT = $1", {hovor.toLongLong()}), pred);
}

TEST_F(FmeViewHovorTest, APlannedCallStartsItsProcessOnceAndIsMarkedDone)
{
    const QString scenar = Hodnota("INSERT INTO TSCENA (ID_SCENA, CLASS_SCENA, NAZEV_SCENA, DURAT_SEC_SCENA, "
                                   "FIRST_STG_DURAT_SEC_SCENA) VALUES (DEJ_CIS_ID(), 'OBKOHV', 'Plánovaný hovor', "
                                   "86400, 3600) RETURNING ID_SCENA");
    Pg(QStringLiteral("UPDATE TSMTRI SET ID_DFLT_SCENA_SMTRI = %1 WHERE KOD_TRIDY_SMTRI = 'OBKOHV'").arg(scenar));
    QPointer<TFmView> novy = OtevriNovy(QStringLiteral("OBKOHV"));
    auto* prohlizec = qobject_cast<TFmViewHovor*>(novy.data());
    ASSERT_TRUE(prohlizec && Vklada(prohlizec)) << Zpravy().join(u'\n').toStdString();
    prohlizec->QueHovor()->FieldByName(QStringLiteral("TYP_HOVOR"))->SetAsString(QStringLiteral("ODC"));
    prohlizec->ChBoxNaplanovano()->setChecked(true);

    // A new planned call cannot start in the past.
    prohlizec->SpojitOd()->setDateTime(QDateTime::currentDateTime().addSecs(-3600));
    EXPECT_TRUE(UlozPodNazvem(*prohlizec, QStringLiteral("Zavolat kvůli reklamaci")).isEmpty());
    EXPECT_EQ(Zpravy(), QStringList{QStringLiteral("Datum \"Spojit od\" musí být větší než aktuální systémové datum")});

    const QDate zitra = QDate::currentDate().addDays(1);
    prohlizec->SpojitOd()->setDateTime(QDateTime(zitra, QTime(9, 0)));
    prohlizec->SpojitDo()->setDateTime(QDateTime(zitra, QTime(10, 0)));
    VymazZpravy();
    const QString id = UlozPodNazvem(*prohlizec, QStringLiteral("Zavolat kvůli reklamaci"));
    ASSERT_FALSE(id.isEmpty()) << Zpravy().join(u'\n').toStdString();
    const auto stav = [&] {
        return Hodnota("SELECT (SELECT count(*) FROM TSERVO WHERE OWNERID_SERVO = o.ID_OBJCT AND SCLASS_SERVO = 'PRO') "
                       "|| ' ' || to_char(v.DT_ACTUAL_START_VAZBY, 'HH24:MI') || '-' || "
                       "to_char(v.DT_LIMIT_END_VAZBY, 'HH24:MI') || ' ' || h.USKUTECNEN_HOVOR FROM TOBJCT o "
                       "JOIN THOVOR h ON h.ID_HOVOR = o.ID_OBJCT LEFT JOIN TVAZBY v ON v.ID_VAZBY = o.ID_VAZBY_STG_OBJCT "
                       "WHERE o.ID_OBJCT = $1",
                       {id.toLongLong()});
    };
    EXPECT_EQ(stav(), QStringLiteral("1 09:00-10:00 false"));
    EXPECT_TRUE(prohlizec->ChBoxNaplanovano()->isChecked());
    EXPECT_FALSE(prohlizec->ChBoxNaplanovano()->isEnabled());

    // Saved again with a longer window: the same process, the new window.
    prohlizec->KActQueEditObjektExecute();
    ASSERT_EQ(prohlizec->QueHovor()->State(), TDataSetState::dsEdit);
    prohlizec->SpojitDo()->setDateTime(QDateTime(zitra, QTime(11, 30)));
    ASSERT_FALSE(UlozPodNazvem(*prohlizec, QStringLiteral("Zavolat kvůli reklamaci")).isEmpty())
        << Zpravy().join(u'\n').toStdString();
    EXPECT_EQ(stav(), QStringLiteral("1 09:00-11:30 false"));

    // Another connector takes the stage over; the process stays the one.
    const QString spravce = Hodnota("SELECT ID_UZIVA FROM TUZIVA WHERE WBLOGNM_UZIVA = 'demospravce'");
    const QString referent = Hodnota("SELECT ID_REFET_OBJCT FROM TOBJCT WHERE ID_OBJCT = $1", {id.toLongLong()});
    const QString jiny = referent == spravce ? Hodnota("SELECT ID_UZIVA FROM TUZIVA WHERE WBLOGNM_UZIVA = 'demoucetni'")
                                             : spravce;
    prohlizec->KActQueEditObjektExecute();
    prohlizec->ComboSpojovatel()->SetIdUzivatele(jiny);
    ASSERT_FALSE(UlozPodNazvem(*prohlizec, QStringLiteral("Zavolat kvůli reklamaci")).isEmpty())
        << Zpravy().join(u'\n').toStdString();
    EXPECT_EQ(Hodnota("SELECT o.ID_REFET_OBJCT || ' ' || v.ID_A_VAZBY FROM TOBJCT o JOIN TVAZBY v ON v.ID_VAZBY = "
                      "o.ID_VAZBY_STG_OBJCT WHERE o.ID_OBJCT = $1",
                      {id.toLongLong()}),
              jiny + u' ' + jiny);
    EXPECT_EQ(stav(), QStringLiteral("1 09:00-11:30 false"));

    // The call made: its process property.
    EXPECT_TRUE(prohlizec->BoxVlastnosti()->Items().contains(QStringLiteral("USKUTECNEN_HOVOR")));
    prohlizec->QueHovor()->PaNastav(QStringLiteral("USKUTECNEN_HOVOR"), true, QString(), true);
    EXPECT_EQ(stav(), QStringLiteral("1 09:00-11:30 true"));
    // The final check is its second one.
    EXPECT_TRUE(prohlizec->BoxVlastnosti()->Items().contains(QStringLiteral("FINAL_CTR_HOVOR")));
    prohlizec->QueHovor()->PaNastav(QStringLiteral("FINAL_CTR_HOVOR"), true, QString(), true);
    EXPECT_EQ(Hodnota("SELECT FINAL_CTR_HOVOR::text FROM THOVOR WHERE ID_HOVOR = $1", {id.toLongLong()}),
              QStringLiteral("true"));

    // "Další kontakty" opens the tab of every object linked with the call
    // (the connector's stage among them), its list made then.
    EXPECT_EQ(prohlizec->SeznamKontaktu(), nullptr);
    prohlizec->BtnDalsiKontakty()->click();
    EXPECT_EQ(prohlizec->PgCtrViewObjct()->currentWidget(), prohlizec->TabShSubjekty());
    TFmManyViewObjct* kontakty = prohlizec->SeznamKontaktu();
    ASSERT_NE(kontakty, nullptr);
    EXPECT_EQ(kontakty->MasterObjekt()->Id(), id);
    ASSERT_TRUE(kontakty->GetQueSeznamDO()->Active()) << Zpravy().join(u'\n').toStdString();
    EXPECT_GT(kontakty->GetQueSeznamDO()->RecordCount(), 0);

    // A call saved unplanned took place when it was recorded.
    QPointer<TFmView> dalsi = OtevriNovy(QStringLiteral("OBKOHV"));
    auto* zaznam = qobject_cast<TFmViewHovor*>(dalsi.data());
    ASSERT_TRUE(zaznam && Vklada(zaznam));
    zaznam->QueHovor()->FieldByName(QStringLiteral("TYP_HOVOR"))->SetAsString(QStringLiteral("PRI"));
    const QString uskutecneny = UlozPodNazvem(*zaznam, QStringLiteral("Dotaz na dodací lhůtu"));
    ASSERT_FALSE(uskutecneny.isEmpty()) << Zpravy().join(u'\n').toStdString();
    EXPECT_EQ(Hodnota("SELECT USKUTECNEN_HOVOR::text || ' ' || (SELECT count(*) FROM TSERVO WHERE OWNERID_SERVO = $1) "
                      "FROM THOVOR WHERE ID_HOVOR = $1",
                      {uskutecneny.toLongLong()}),
              QStringLiteral("true 0"));
}

} // namespace
