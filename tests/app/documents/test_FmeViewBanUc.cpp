// The bank account viewer on the demonstration firm's account: its bank
// row, balances and statements tab, the key fixed once the account is
// saved, the IBAN changed alone, the export file name preview with and
// without the distinguishing text, and the end and renewal of operation.
#include "app/accounting/FmeManyChildPlatPrikaz.h"
#include "app/documents/FmeManyChildBanVyp.h"
#include "app/documents/FmeViewBanUc.h"
#include "app/documents/RegistrujDoklady.h"
#include "app/shell/catalogue/FramKurzMeny.h"
#include "app/shell/catalogue/FrmKurzovniListek.h"
#include "app/viewers/support/NovyObjektFixture.h"
#include "app/viewers/support/ProhlizeceFixture.h"
#include "common/WaitUntil.h"
#include "nonvisual/datasets/TKWQueryTrida.h"
#include "nonvisual/framework/KSQLArgs.h"
#include "nonvisual/framework/TKSQLConnection.h"
#include "nonvisual/model/KPriznakyObjektu.h"
#include "nonvisual/model/TKDatObjekt.h"
#include "platform/FormatUtils.h"
#include "platform/data/TField.h"
#include "visual/controls/KLabely.h"
#include "visual/controls/TKDBEdit.h"
#include "visual/forms/KModalRunner.h"

#include <QLabel>
#include <QPointer>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTableWidget>

namespace {

// The account's id is looked up in SetUp(), and the tests reach its viewer through Otevri(). What
// a test needs stored in the account's row is written by SQL before that call, so the viewer finds
// it on opening.
class FmeViewBanUcTest : public ProhlizeceTest {
protected:
    void SetUp() override
    {
        ProhlizeceTest::SetUp();
        Prihlas(QStringLiteral("DEMOSPRAVCE"));
        RegistrujDoklady();
        // The account is found by its class and name, so these tests depend on the demonstration
        // data holding a "Běžný účet" of class OBSLDKBU.
        ucet = IdObjektu(QStringLiteral("OBSLDKBU"), QStringLiteral("Běžný účet"));
    }
    TFmViewBanUc& Otevri()
    {
        GlobAkce().OtevriProhlizecId(ucet, nullptr, false);
        auto* prohlizec = dynamic_cast<TFmViewBanUc*>(Prohlizec(ucet));
        EXPECT_NE(prohlizec, nullptr) << Zpravy().join(u'\n').toStdString();
        // Opening goes on after OtevriProhlizecId() returns, so the fields are read once
        // Inicializovan() is true. The null test inside the lambda lets a viewer that was not made
        // end in a failed wait.
        EXPECT_TRUE(test::WaitUntil([&] { return prohlizec && prohlizec->Inicializovan(); }));
        return *prohlizec;
    }
    void NastavMasku(const QString& maska)
    {
        // A null mask is stored as SQL NULL, another one between apostrophes, so it must not
        // contain an apostrophe itself. Both values go in by one arg() call, which replaces %1 and
        // %2 in a single pass and does not search the inserted mask, with its own percent signs,
        // for markers.
        Pg(QStringLiteral("UPDATE TSLDKL SET EXP_FILENAME_MASK_SLDKL = %1 WHERE ID_SLDKL = %2")
               .arg(maska.isNull() ? QStringLiteral("NULL") : u'\'' + maska + u'\'', ucet));
    }

    QString ucet;
};

TEST_F(FmeViewBanUcTest, TheDemoAccountShowsItsBankRowBalancesAndStatements)
{
    TFmViewBanUc& prohlizec = Otevri();
    EXPECT_EQ(prohlizec.LbMena()->text(), "CZK");
    // A saved account shows its currency in the label; the edit belongs to a new account, where
    // NovyBanUcTest::Novy() expects it visible.
    EXPECT_FALSE(prohlizec.KEditMena()->isVisible() && prohlizec.isVisible());
    EXPECT_FALSE(prohlizec.IdKarty().isEmpty());
    // The key of a saved account is not for changing, the IBAN not while browsing.
    EXPECT_TRUE(prohlizec.DBCislo()->isReadOnly());
    EXPECT_TRUE(prohlizec.DBSwift()->isReadOnly());
    EXPECT_TRUE(prohlizec.KEditIban()->isReadOnly());

    const TKStavBanUctu& stav = prohlizec.Stav();
    EXPECT_EQ(prohlizec.LbZustMena()->text(), TKStavBanUctu::Text(stav.ZustatekMena));
    EXPECT_EQ(prohlizec.LbZustUcto()->text(), TKStavBanUctu::Text(stav.ZustatekUcto));
    // The colour is derived from Souhlasi(), not fixed, so the test holds whether or not the
    // demonstration balances agree: purple when they do, red when they differ.
    const QString barva = stav.Souhlasi() ? QStringLiteral("purple") : QStringLiteral("red");
    EXPECT_TRUE(prohlizec.LbZustNm()->styleSheet().contains(barva)) << prohlizec.LbZustNm()->styleSheet().toStdString();
    EXPECT_TRUE(prohlizec.LbZustUcto()->styleSheet().contains(barva));
    // Each shown fact as the server gives it on its own: the facts come in
    // one statement, so a fact in another's place shows here.
    const QString karta = Hodnota("SELECT ID_VAZBY FROM TVAZBY WHERE ID_B_VAZBY = $1 AND TRIDA_A_VAZBY = 'OBPDSKPE' "
                                  "AND ID_ROLES_VAZBY = 178",
                                  {ucet});
    // The card is the A side of the link whose B side is the account. The two balances of the
    // Dej_Zust_Produ functions are asked for with the card's id, the accounting balance with the
    // account's own id, so the two ids must not be exchanged below.
    EXPECT_EQ(prohlizec.IdKarty(), karta);
    // The server's number passes through Currency and the same Text() as the label's, so both
    // sides are rounded and grouped alike and the comparison is of the amount.
    const auto castka = [](const char* sql, const QString& id) {
        return TKStavBanUctu::Text(Currency::FromDouble(Hodnota(sql, {id}).toDouble()));
    };
    EXPECT_EQ(prohlizec.LbZustMena()->text(), castka("SELECT Dej_Zust_Produ_Oper_SlDkl($1)", karta));
    EXPECT_EQ(prohlizec.LbZustNm()->text(), castka("SELECT Dej_Zust_Produ_Nm_SlDkl($1)", karta));
    EXPECT_EQ(prohlizec.LbZustUcto()->text(),
              castka("SELECT Dej_Zust_Uctu_Ducob(UCET_ZASOB_SLDKL, null, null) FROM TSLDKL WHERE ID_SLDKL = $1", ucet));
    // The newest issued statement under the account gives the date, written without leading zeros,
    // as 5.3.2026; an account with no issued statement gives an empty text.
    EXPECT_EQ(prohlizec.LbPosledniVypis()->text(),
              Hodnota("SELECT coalesce(to_char(max(o.DAT_VZNIK_OBJCT), 'FMDD.FMMM.YYYY'), '') FROM TOBJCT o JOIN "
                      "TDOKLA d ON d.ID_DOKLA = o.ID_OBJCT WHERE o.OTEC_OBJCT = $1 AND o.TRIDA_OBJCT = 'OBDOPEBV' "
                      "AND d.VYSTAVEN_DOKLA",
                      {ucet}));
    EXPECT_EQ(prohlizec.KEditIban()->text(),
              Hodnota("SELECT coalesce(b.IBAN_BANUC, '') FROM TSLBUC s JOIN TBANUC b ON b.SWIFT_BANUC = "
                      "s.SWIFT_BANUC_SLBUC AND b.CISLO_BANUC = s.CISLO_BANUC_SLBUC WHERE s.ID_SLBUC = $1",
                      {ucet}));

    QTabWidget* stranky = prohlizec.PgCtrViewObjct();
    EXPECT_EQ(stranky->tabText(stranky->indexOf(prohlizec.TabShDoklady())), "Bankovní výpisy");
    stranky->setCurrentWidget(prohlizec.TabShDoklady());
    auto* vypisy = dynamic_cast<TFmManyChildBanVyp*>(prohlizec.FmManyChild());
    ASSERT_NE(vypisy, nullptr);
    // The quick view's flag authors and moments, read together, each in its
    // own place.
    const TKDatObjekt* vypis = vypisy->GetAktObj();
    ASSERT_TRUE(vypis && !vypis->Id().isEmpty());
    int nastavenych = 0;
    for (const char* priznak : {"VYSTAVEN_DOKLA", "VYTISTEN_DOKLA", "ZAUCTOVAN_DOKLA"}) {
        SCOPED_TRACE(priznak);
        const TDateTime kdy = Session().DejSQLDateTime(
            QStringLiteral("SET :Result = DEJ_DATUM_ZMENY_PV(:<Id, :<Priznak, true)"), 0,
            {SQLArgId(QStringLiteral("Id"), vypis->Id()), SQLArgText(QStringLiteral("Priznak"), QLatin1String(priznak))});
        nastavenych += kdy != 0;
        // A moment of 0 means the flag is not set, and then the viewer must show an empty text
        // instead of the date that 0 would format to.
        EXPECT_EQ(vypisy->DatumPriznaku(QLatin1String(priznak)), kdy == 0 ? QString() : DateTimeToStr(kdy));
        const auto* kdo = vypisy->findChild<QLabel*>(QStringLiteral("Lbl") + QLatin1String(priznak));
        ASSERT_NE(kdo, nullptr);
        EXPECT_EQ(kdo->text(), AutorPriznaku(Session(), vypis->Id(), QLatin1String(priznak)));
    }
    // One or two of the three flags must be set on the current statement. With none the loop would
    // compare empty moments alone, and with three the case of an unset flag would not be covered.
    EXPECT_GT(nastavenych, 0);
    EXPECT_LT(nastavenych, 3);
    stranky->setCurrentWidget(prohlizec.TabShPrikazy());
    EXPECT_NE(prohlizec.FmPrikazy(), nullptr);
    prohlizec.close();
}

TEST_F(FmeViewBanUcTest, ChangingTheIbanAloneUpdatesTheAccountRow)
{
    // The currency is read together with the IBAN to show that changing one leaves the other as it
    // was. This earlier value takes no part in the comparison and is printed when it fails.
    const QString predtim = Hodnota("SELECT MENA_BANUC || '/' || coalesce(IBAN_BANUC, '') FROM TBANUC "
                                    "WHERE CISLO_BANUC = '1234567899'");
    TFmViewBanUc& prohlizec = Otevri();
    prohlizec.QueObjekt()->Edit();
    EXPECT_FALSE(prohlizec.KEditIban()->isReadOnly());
    prohlizec.KEditIban()->setText(QStringLiteral("CZ6508000000001234567899"));
    prohlizec.QueObjekt()->Post();
    EXPECT_EQ(Hodnota("SELECT MENA_BANUC || '/' || IBAN_BANUC FROM TBANUC WHERE CISLO_BANUC = '1234567899'"),
              "CZK/CZ6508000000001234567899")
        << predtim.toStdString() << Zpravy().join(u'\n').toStdString();
    prohlizec.close();
}

TEST_F(FmeViewBanUcTest, TheShowButtonPreviewsTheExportFileName)
{
    // The expected day is the server's Curr_Lumra_Date, not the client's clock, because the two
    // can differ around midnight or in another time zone.
    const QString den = Session().DejSQLStr(QStringLiteral("SET :Result = to_char(Curr_Lumra_Date, \"YYYYMMDD\")"));
    NastavMasku(QString());
    TFmViewBanUc& prohlizec = Otevri();
    prohlizec.BtnMaskaUkazat()->click();
    EXPECT_EQ(Zpravy(), QStringList{QStringLiteral("Maska jména exportního souboru není zadána.")});
    prohlizec.close();
    // The viewer is closed before the next mask is stored, so that the following Otevri() opens
    // the account with the new value.
    ZavriProhlizece();

    // In the preview %U becomes the account number, %D the day and %X the typed text: "PP_%X.xml"
    // with "mzdy" gives "PP_mzdy.xml". An empty text in the first case means that no dialog comes
    // up, in the last one that the dialog is cancelled, after which no message is expected.
    const struct {
        const char* maska;
        std::optional<QString> text; // the text dialog's answer; none: cancelled
        QString zprava;
    } pripady[] = {
        {"PP_%U_%D.kpc", std::nullopt,
         TKBanUcetFirmy::TextUkazky(QStringLiteral("PP_%U_%D.kpc"), QStringLiteral("PP_1234567899_") + den
                                                                        + QStringLiteral(".kpc"))},
        {"PP_%X.xml", QStringLiteral("mzdy"),
         TKBanUcetFirmy::TextUkazky(QStringLiteral("PP_%X.xml"), QStringLiteral("PP_mzdy.xml"))},
        {"PP_%X.xml", std::nullopt, QString()},
    };
    for (const auto& p : pripady) {
        SCOPED_TRACE(p.maska);
        NastavMasku(QString::fromUtf8(p.maska));
        TFmViewBanUc& okno = Otevri();
        VymazZpravy();
        // An answer is queued just for a mask that asks for the text. One queued for
        // "PP_%U_%D.kpc" would stay unused and fail the check that the runner has none left.
        if (TKBanUcetFirmy::MaskaChceText(QString::fromUtf8(p.maska))) {
            TKModalniOdpoved odpoved;
            odpoved.Vysledek = p.text ? mrOk : mrCancel;
            odpoved.Text = p.text;
            runner->PridejOdpoved(odpoved);
        }
        okno.BtnMaskaUkazat()->click();
        EXPECT_EQ(Zpravy(), p.zprava.isEmpty() ? QStringList() : QStringList{p.zprava});
        EXPECT_EQ(runner->ZbyvaOdpovedi(), 0);
        okno.close();
        ZavriProhlizece();
    }
}

TEST_F(FmeViewBanUcTest, TheOperationIsEndedAndRenewedFromTheActivity)
{
    TKActCinnostUkonciProvozBU cinnost;
    TKDatObjekt objekt;
    objekt.Stabilizuj(ucet);
    cinnost.SetAktObjekt(&objekt);
    EXPECT_EQ(cinnost.Caption(), "Ukončení provozu bankovního účtu");
    EXPECT_TRUE(cinnost.GetEnabledPrava());
    dialog->Odpovedi.push_back(mrYes);
    ASSERT_TRUE(cinnost.ExecuteCinnost()) << Zpravy().join(u'\n').toStdString();
    // A boolean selected on its own arrives as the text "t", unlike one joined to a string by ||,
    // which PostgreSQL turns into "true".
    EXPECT_EQ(Hodnota("SELECT DAT_ZANIK_OBJCT IS NOT NULL FROM TOBJCT WHERE ID_OBJCT = $1", {ucet}), "t");

    // The same activity ends or renews, depending on the object it is given. A second object is
    // loaded here because the first one was read before the closing date was stored. The renewal
    // also leaves the shared account in operation for other tests.
    TKDatObjekt ukonceny;
    ukonceny.Stabilizuj(ucet);
    cinnost.SetAktObjekt(&ukonceny);
    EXPECT_EQ(cinnost.Caption(), "Obnovení provozu bankovního účtu");
    dialog->Odpovedi.push_back(mrYes);
    ASSERT_TRUE(cinnost.ExecuteCinnost()) << Zpravy().join(u'\n').toStdString();
    EXPECT_EQ(Hodnota("SELECT DAT_ZANIK_OBJCT IS NULL FROM TOBJCT WHERE ID_OBJCT = $1", {ucet}), "t");
}

// The demo firm's central bank keeps its rates without a bank: the list
// of an account shows them, and its window is the same on the next run.
TEST_F(FmeViewBanUcTest, TheCentralBanksRateListShowsTheDemoRates)
{
    TKActCinnKurzListekCentral cinnost;
    EXPECT_TRUE(cinnost.JeProTridu(QStringLiteral("OBSLDKBU"), false));
    EXPECT_TRUE(cinnost.JeProTridu(QStringLiteral("OBSLDKPO"), false));
    EXPECT_FALSE(cinnost.JeProTridu(QStringLiteral("OBSLDKSK"), false));
    // The window is modal, so its answer must wait in the runner before ExecuteCinnost() is
    // called; the call returns after the window has been answered, and the form is examined then.
    runner->Odpovez(mrOk);
    ASSERT_TRUE(cinnost.ExecuteCinnost()) << Zpravy().join(u'\n').toStdString();
    TFormKurzovniListek* okno = cinnost.Form();
    ASSERT_NE(okno, nullptr);
    EXPECT_TRUE(okno->Frame()->Centralni());
    QStringList meny;
    for (int r = 0; r < okno->Frame()->Mrizka()->rowCount(); ++r)
        if (const QTableWidgetItem* bunka = okno->Frame()->Mrizka()->item(r, 0))
            meny << bunka->text();
    EXPECT_TRUE(meny.contains(QStringLiteral("EUR"))) << meny.join(u',').toStdString();
    EXPECT_TRUE(meny.contains(QStringLiteral("USD")));
    runner->Odpovez(mrOk);
    ASSERT_TRUE(cinnost.ExecuteCinnost());
    EXPECT_EQ(cinnost.Form(), okno);
}

} // namespace

namespace {

// A new account needs a number not used before, because the rows are looked up by it. The fixture
// draws one for each test, and Novy() returns null when the viewer is not inserting, which the
// tests check before going on.
class NovyBanUcTest : public NovyObjektTest {
protected:
    void SetUp() override
    {
        NovyObjektTest::SetUp();
        RegistrujDoklady();
        // The remainder lies in 0 to 899999999, so the sum has nine digits and no leading zero: a
        // hash of 1800000005 leaves 5 and gives 100000005.
        cislo = QString::number(qHash(test::UniqueName("novyucet")) % 900000000 + 100000000);
    }
    // A new account's viewer with its number, bank and currency typed in.
    TFmViewBanUc* Novy(const QString& mena)
    {
        auto* prohlizec = dynamic_cast<TFmViewBanUc*>(OtevriNovy(QStringLiteral("OBSLDKBU")));
        if (!prohlizec || !Vklada(prohlizec))
            return nullptr;
        EXPECT_TRUE(prohlizec->KEditMena()->isVisibleTo(prohlizec));
        EXPECT_FALSE(prohlizec->DBCislo()->isReadOnly());
        prohlizec->QueObjekt()->FieldByName(QStringLiteral("CISLO_BANUC_SLBUC"))->SetAsString(cislo);
        prohlizec->QueObjekt()->FieldByName(QStringLiteral("SWIFT_BANUC_SLBUC"))->SetAsString(QStringLiteral("0800"));
        prohlizec->KEditMena()->setText(mena);
        prohlizec->KEditIban()->setText(QStringLiteral("CZ01"));
        return prohlizec;
    }
    QString Pocet(const char* sql) const { return Hodnota(sql, {cislo}); }

    QString cislo;
};

// Saving makes the object, the account row, the own organisation's link and
// the stock card together; a currency without its money product or none
// at all saves nothing.
TEST_F(NovyBanUcTest, ANewAccountIsSavedWithAllItsRowsOrNotAtAll)
{
    // QPointer turns null if the window is destroyed during the save, so the later delete is
    // harmless in that case too.
    QPointer<TFmViewBanUc> prohlizec = Novy(QStringLiteral("CZK"));
    ASSERT_TRUE(prohlizec) << Zpravy().join(u'\n').toStdString();
    const QString id = UlozPodNazvem(*prohlizec, QStringLiteral("Účet ") + cislo);
    ASSERT_FALSE(id.isEmpty()) << Zpravy().join(u'\n').toStdString();
    EXPECT_EQ(Pocet("SELECT MENA_BANUC || '/' || IBAN_BANUC FROM TBANUC WHERE CISLO_BANUC = $1"), "CZK/CZ01");
    EXPECT_EQ(Pocet("SELECT count(*) FROM TSUBUC WHERE CISLO_BANUC_SUBUC = $1"), "1");
    EXPECT_EQ(Hodnota("SELECT count(*) FROM TVAZBY WHERE ID_B_VAZBY = $1 AND ID_ROLES_VAZBY = 178 AND "
                      "TRIDA_A_VAZBY = 'OBPDSKPE'",
                      {id.toLongLong()}),
              "1");
    EXPECT_EQ(prohlizec->IdKarty().isEmpty(), false);
    delete prohlizec;

    const struct {
        const char* mena;
        const char* zprava;
    } chybne[] = {{"", "Musíte nejprve vyplnit údaj \"Měna\"."}, {"XYZ", "nemá v databázi platidlo"}};
    for (const auto& p : chybne) {
        SCOPED_TRACE(p.mena);
        // Each refused case takes the next number, for example 123456790 after the saved
        // 123456789. Otherwise the rows of the account saved above would be found and the counts
        // of 0 below could not hold.
        cislo = QString::number(cislo.toLongLong() + 1);
        QPointer<TFmViewBanUc> novy = Novy(QString::fromUtf8(p.mena));
        ASSERT_TRUE(novy) << Zpravy().join(u'\n').toStdString();
        VymazZpravy();
        // UlozPodNazvem() gives an empty id when the save is refused. The three counts after it
        // look for the object, the account row and the own organisation's link separately, because
        // a save broken off half way could leave one of them behind.
        EXPECT_TRUE(UlozPodNazvem(*novy, QStringLiteral("Účet ") + cislo).isEmpty());
        EXPECT_TRUE(Zpravy().join(u'\n').contains(QString::fromUtf8(p.zprava))) << Zpravy().join(u'\n').toStdString();
        EXPECT_EQ(Hodnota("SELECT count(*) FROM TOBJCT WHERE NAZEV_OBJCT = $1", {QStringLiteral("Účet ") + cislo}), "0");
        EXPECT_EQ(Pocet("SELECT count(*) FROM TBANUC WHERE CISLO_BANUC = $1"), "0");
        EXPECT_EQ(Pocet("SELECT count(*) FROM TSUBUC WHERE CISLO_BANUC_SUBUC = $1"), "0");
        novy->QueObjekt()->Cancel();
        delete novy;
    }
}

} // namespace
