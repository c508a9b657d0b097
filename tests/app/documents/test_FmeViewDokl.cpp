// Issuing and posting from the client on the demonstration branch: the
// questions of the checks before issuing in their order, the server's
// refusal shown as its message, posting with rows lacking a base
// pre-contation, and the general document viewer following another
// session's issue, its pages made when first shown.
#include "app/documents/FmeViewDokl.h"
#include "app/documents/FmeViewDoklFakPrij.h"
#include "app/documents/FmeViewDoklObecny.h"
#include "app/documents/RegistrujDoklady.h"
#include "app/documents/model/KVystaveniDokladu.h"
#include "app/accounting/FramDokladPU.h"
#include "app/accounting/FramPlatebniKalendar.h"
#include "app/accounting/FramUcetniDenik.h"
#include "app/accounting/FrmDialogPlatnostVatno.h"
#include "app/accounting/OverPlatnostVatNo.h"
#include "app/accounting/KDBComboBanUcet.h"
#include "app/accounting/FrmDialogRozdelCastkuDoObdobi.h"
#include "app/documents/FramDokladObratyUctu.h"
#include "app/documents/FramDokladParovani.h"
#include "app/documents/FramObsahDokladu.h"
#include "app/viewers/boxes/KBoxProcProperty.h"
#include "app/accounting/KDBComboDruhDph.h"
#include "app/shell/frame/SluzbyObjektu.h"
#include "app/shell/start/DmDbZakl.h"
#include "visual/controls/LumraCustomComboBox.h"
#include "visual/controls/TKDBRichEdit.h"
#include "visual/controls/KComboCiselnik.h"
#include "visual/controls/KComboObjekt.h"
#include "visual/controls/KDBTextOdkazem.h"
#include "visual/controls/TKDBEdit.h"
#include "common/PdfText.h"
#include "report/Presentation.h"
#include "app/viewers/support/ProhlizeceFixture.h"
#include "common/WaitUntil.h"
#include "nonvisual/framework/ExceptLumravia.h"
#include "nonvisual/framework/TKSQLConnection.h"
#include "nonvisual/model/TKDatObjekt.h"
#include "nonvisual/model/TKGlobInfo.h"
#include "nonvisual/queries/TKWQueryTridaDokla.h"
#include "nonvisual/datasets/TKWQuery.h"
#include "platform/data/TField.h"
#include "nonvisual/model/TKIniFile.h"
#include "nonvisual/model/TKMemIniData.h"
#include "nonvisual/model/TKUserLumra.h"
#include "visual/forms/KModalRunner.h"

#include <algorithm>

#include <QDate>
#include <QDateEdit>
#include <QDialog>
#include <QGroupBox>
#include <QAction>
#include <QCheckBox>
#include <QApplication>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QRadioButton>
#include <QSplitter>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTextDocument>

namespace {

// The tests make their documents by SQL, run an activity on them with Spust() or open them in a
// viewer, and read the outcome back from the database with Stav() or Hodnota(). Messages and
// questions gather in Zpravy(), so their order can be compared as one list.
class FmeViewDoklTest : public ProhlizeceTest {
protected:
    // A document made by the server's routine alone, as a script makes it, with
    // no pairing row, renamed (and given the variable symbol) and saved in its
    // viewer; its id.
    // A document made by CREATE_OBJCT alone with the pairing side given,
    // saved in its viewer; novaStrana, when given, is set in the edit.
    QString UlozDokladSkriptu(const QString& strana, const QString& vars, const QString& novaStrana = {})
    {
        const QString id = Hodnota("SELECT CREATE_OBJCT('OBDOIN', 'Doklad skriptu')");
        Pg(QStringLiteral("UPDATE TDOKLA SET STRANA_PAROV_DOKLA = '%2' WHERE ID_DOKLA = %1").arg(id, strana));
        // The case rests on the pairing row being absent: if CREATE_OBJCT began to make one, the
        // save below would no longer have to cope without it.
        EXPECT_EQ(Hodnota("SELECT count(*) FROM TPARDO WHERE ID_PARDO = $1", {id}), QStringLiteral("0"));
        GlobAkce().OtevriProhlizecId(id, nullptr, false);
        auto* prohlizec = qobject_cast<TFmViewDokl*>(Prohlizec(id));
        if (!prohlizec) {
            ADD_FAILURE() << Zpravy().join(u'\n').toStdString();
            return id;
        }
        TKWQueryTridaDokla* dotaz = prohlizec->QueDoklad();
        VymazZpravy();
        dotaz->Edit();
        dotaz->FieldByName(QStringLiteral("NAZEV_OBJCT"))->SetAsString(QStringLiteral("Přeúčtování nájmu"));
        // The side is set before the variable symbol. In the case from "X" to "D" with 7306 the
        // document is therefore already a pairing one when the symbol is written to a field of the
        // pairing row.
        if (!novaStrana.isEmpty())
            dotaz->SetStranaParov(novaStrana.at(0));
        if (!vars.isEmpty())
            dotaz->FieldByName(QStringLiteral("VARS_PARDO"))->SetAsString(vars);
        // An exception from the save becomes a recorded failure with its text, so the checks after
        // it and the caller's remaining cases still run.
        try {
            dotaz->Post();
        } catch (const std::exception& e) {
            ADD_FAILURE() << e.what();
        }
        EXPECT_TRUE(Zpravy().isEmpty()) << Zpravy().join(u'\n').toStdString();
        EXPECT_EQ(dotaz->State(), TDataSetState::dsBrowse);
        // The record shown is the saved one, with its pairing row if any.
        const QString ulozena = novaStrana.isEmpty() ? strana : novaStrana;
        // The side in force after the edit decides: "X" pairs nothing and must leave ID_PARDO
        // empty, while another side makes it equal to the document's id. For "X" changed to "M"
        // the id is expected, for "X" left alone an empty text.
        EXPECT_EQ(dotaz->FieldByName(QStringLiteral("ID_PARDO"))->AsString(), ulozena == QLatin1String("X") ? QString() : id);
        EXPECT_EQ(dotaz->FieldByName(QStringLiteral("NAZEV_OBJCT"))->AsString(), QStringLiteral("Přeúčtování nájmu"));
        return id;
    }
    void SetUp() override
    {
        ProhlizeceTest::SetUp();
        RegistrujDoklady();
        // A second login would register the activities again: the
        // developer's case is a developer from the start.
        const bool vyvojar = QByteArray(::testing::UnitTest::GetInstance()->current_test_info()->name()).contains("Developer");
        // The test's name chooses the user's rights: "Developer" in it makes a developer,
        // "NotTopAdmin" takes the top administrator's right away. Renaming such a test changes its
        // setting, which is why both begin by asserting the right they need.
        if (vyvojar)
            Pg(QStringLiteral("UPDATE TUZIVA SET VYVOJAR_UZIVA = true WHERE lower(WBLOGNM_UZIVA) = 'demospravce'"));
        // The same for the case of a user who is no top administrator.
        const bool spravce = !QByteArray(::testing::UnitTest::GetInstance()->current_test_info()->name()).contains("NotTopAdmin");
        if (!spravce)
            Pg(QStringLiteral("UPDATE TUZIVA SET TOP_ADMIN_UZIVA = false WHERE lower(WBLOGNM_UZIVA) = 'demospravce'"));
        Prihlas(QStringLiteral("DEMOSPRAVCE"));
        // The flags go back to the usual values as soon as the login is over. The session goes on
        // with the rights it read at the login, and the shared user row is in order again even if
        // the test stops early.
        if (vyvojar)
            Pg(QStringLiteral("UPDATE TUZIVA SET VYVOJAR_UZIVA = false WHERE lower(WBLOGNM_UZIVA) = 'demospravce'"));
        if (!spravce)
            Pg(QStringLiteral("UPDATE TUZIVA SET TOP_ADMIN_UZIVA = true WHERE lower(WBLOGNM_UZIVA) = 'demospravce'"));
    }

    // An internal document of the demo firm with the pairing side and rows
    // of (base, VAT) in crowns; the accounts of the base pre-contation.
    static QString Doklad(const char* strana, const std::vector<std::pair<int, int>>& radky,
                          const char* ucetDal = "604-001", bool sPredkontaci = true)
    {
        return DokladTridy("OBDOIN", strana, radky, ucetDal, sPredkontaci);
    }

    // Makes an unissued document dated 15.3.2026 with one pre-contation for the base and one for
    // VAT, and a row for each pair. With sPredkontaci false both pre-contations still exist, but
    // the rows do not refer to them. The messages expected by several tests contain this date and
    // the number "ID-" followed by the id.
    static QString DokladTridy(const char* trida, const char* strana, const std::vector<std::pair<int, int>>& radky,
                               const char* ucetDal = "604-001", bool sPredkontaci = true)
    {
        const QString id = Hodnota("SELECT CREATE_OBJCT($1, 'Doklad')", {QString::fromLatin1(trida)});
        Pg(QStringLiteral("UPDATE TOBJCT SET DAT_VZNIK_OBJCT = '2026-03-15', CISLO_OBJCT = 'ID-%1' WHERE ID_OBJCT = %1; "
                          "UPDATE TDOKLA SET STRANA_PAROV_DOKLA = '%2' WHERE ID_DOKLA = %1")
               .arg(id, QLatin1String(strana)));
        const QString zaklad = Hodnota("INSERT INTO TDOKPU (ID_DOKLA_DOKPU, DRUH_DOKPU, UCET_MD_DOKPU, UCET_DAL_DOKPU, "
                                       "NAZEV_DOKPU) VALUES ($1, 'Z', '311-001', $2, 'Prodej zboží') RETURNING ID_DOKPU",
                                       {id, QString::fromLatin1(ucetDal)});
        const QString dph = Hodnota("INSERT INTO TDOKPU (ID_DOKLA_DOKPU, DRUH_DOKPU, UCET_MD_DOKPU, UCET_DAL_DOKPU, "
                                    "NAZEV_DOKPU) VALUES ($1, 'D', '311-001', '343-021', 'DPH 21 %') RETURNING ID_DOKPU",
                                    {id});
        // The first arg() call fills %1 to %3; the next two take the lowest markers left, so z
        // goes to both %4 and d to both %5. The pair (1000, 210) thus stands in the row twice, in
        // either currency, which makes the two VAT recapitulations equal. With no pairs the
        // document stays empty.
        for (const auto& [z, d] : radky)
            Pg(QStringLiteral("INSERT INTO TDOKOB (ID_DOKLA_DOKOB, ID_DOKPU_Z_DOKOB, ID_DOKPU_D_DOKOB, CASTKA_ZAKL_DOKOB, "
                              "CASTKA_DPH_DOKOB, CASTKA_Z_NM_DOKOB, CASTKA_D_NM_DOKOB) VALUES (%1, %2, %3, %4, %5, %4, %5)")
                   .arg(id, sPredkontaci ? zaklad : QStringLiteral("NULL"), sPredkontaci ? dph : QStringLiteral("NULL"))
                   .arg(z)
                   .arg(d));
        return id;
    }

    // An issued invoice to the customer, paid by the form and of the rows.
    static QString Faktura(const QString& odberatel, const char* forma, const std::vector<std::pair<int, int>>& radky)
    {
        // The invoice is made here but not issued; a test that needs it issued calls
        // PAN_VYSTAVEN_DOKLA itself. The pairing row is inserted or, if it is there already,
        // updated, so the form of payment is stored either way.
        const QString id = DokladTridy("OBDODDPR", "M", radky);
        Pg(QStringLiteral("UPDATE TDOKLA SET ID_ACTOR_DOKLA = %1, DPH_AGENDA_DOKLA = false WHERE ID_DOKLA = %2; "
                          "INSERT INTO TPARDO (ID_PARDO, FORMA_UHR_PARDO) VALUES (%2, '%3') "
                          "ON CONFLICT (ID_PARDO) DO UPDATE SET FORMA_UHR_PARDO = EXCLUDED.FORMA_UHR_PARDO")
               .arg(odberatel, id, QLatin1String(forma)));
        return id;
    }

    // The text is the issue flag, a slash and the posting flag, as "true/false" for a document
    // issued but not posted. The || operator turns the booleans into whole words.
    static QString Stav(const QString& id)
    {
        return Hodnota("SELECT VYSTAVEN_DOKLA || '/' || ZAUCTOVAN_DOKLA FROM TDOKLA WHERE ID_DOKLA = $1", {id});
    }

    // Runs the activity on the document with the answers of the questions
    // in their order; what the user was asked or told.
    template <class TAkce>
    QStringList Spust(const QString& id, std::deque<qint16> odpovedi)
    {
        TAkce akce;
        EXPECT_TRUE(akce.AktObjekt()->Stabilizuj(id));
        VymazZpravy();
        // The messages are cleared after the object is loaded, so the list returned holds what the
        // activity itself asked or told. When the queue runs out, a further question gets the
        // dialog's default answer, which is why the offer to print appears in the results without
        // an answer of its own.
        dialog->Odpovedi = std::move(odpovedi);
        akce.ExecuteCinnost();
        return Zpravy();
    }
};

TEST_F(FmeViewDoklTest, TheChecksBeforeIssuingAskInTheirOrderAndARefusalSwitchesNothing)
{
    // One row per way through the checks. The Doklad() calls run while the table is being built,
    // so the documents of all the cases exist before the first of them is issued. The expected
    // questions end at the one that stops the issue.
    struct Pripad {
        const char* Nazev;
        QString Doklad;
        std::deque<qint16> Odpovedi;
        std::optional<int> VolbaPrazdneho; // the radio item of the empty-document dialog
        QStringList Otazky;
        const char* Stav;
    };
    const QString potvrzeni = QStringLiteral("Opravdu vystavit?");
    // Declined by the dialog's default answer.
    const QString tisk = QStringLiteral("Provést hned také tisk?");
    const Pripad pripady[] = {
        {"confirmation declined", Doklad("M", {{100, 21}}), {mrNo}, {}, {potvrzeni}, "false/false"},
        {"empty document, back", Doklad("X", {}), {mrYes}, 0, {potvrzeni}, "false/false"},
        {"empty document, cancelled", Doklad("X", {}), {mrYes}, 1, {potvrzeni, tisk}, "true/false"},
        {"pre-contation message declined", Doklad("M", {{100, 21}}, "602-009"), {mrYes}, {},
         {potvrzeni, QStringLiteral("Předkontace \"Prodej zboží\": účet 602-009 není v účtovém rozvrhu\r\n\r\n"
                                    "Přesto doklad vystavit?")},
         "false/false"},
        {"missing pre-contations declined", Doklad("M", {{100, 21}}, "604-001", false), {mrYes, mrNo}, {},
         {potvrzeni, QStringLiteral("V tomto dokladu chybí předkontace.\r\nPočet \"problematických\" řádků je 1\r\n"
                                    "Má se přesto pokračovat v činnosti?")},
         "false/false"},
        {"everything in order", Doklad("M", {{100, 21}}), {mrYes}, {}, {potvrzeni, tisk}, "true/false"},
    };
    for (const Pripad& p : pripady) {
        SCOPED_TRACE(p.Nazev);
        // The count starts at -1, so an empty-document dialog that never came up fails the check
        // for two choices instead of passing by chance.
        int polozek = -1;
        runner->OnZobrazeno = [&](QDialog& okno) { polozek = okno.findChildren<QRadioButton*>().size(); };
        // Choice 0 goes back to the document and choice 1 issues it empty. The dialog is answered
        // through the runner and is no part of Zpravy(), so for choice 0 the confirmation is the
        // one question listed.
        if (p.VolbaPrazdneho)
            runner->PridejOdpoved({mrOk, *p.VolbaPrazdneho});
        EXPECT_EQ(Spust<TKActCinnostVystavit>(p.Doklad, p.Odpovedi), p.Otazky);
        EXPECT_EQ(Stav(p.Doklad), QLatin1String(p.Stav));
        // Without a pairing side the empty document cannot go on as it is.
        if (p.VolbaPrazdneho) {
            EXPECT_EQ(polozek, 2);
        }
        EXPECT_EQ(runner->ZbyvaOdpovedi(), 0);
        // The handler holds a reference to this iteration's counter and has to be removed before
        // the counter ceases to exist.
        runner->OnZobrazeno = nullptr;
    }
}

// The counter-party's VAT number of a document in the VAT agenda (dated
// 15.3.2026): its validity against the document's day before the age of
// its last validation, and the validation run from the question, whose
// answer "not valid" ends the number before today and so stops the issue.
TEST_F(FmeViewDoklTest, TheCounterPartysVatNumberIsCheckedBeforeIssuing)
{
    // Volba and Platne decide which dialogs are to be expected. Without Volba no validation
    // question comes up; with Volba alone the user goes back; with Platne as well the validation
    // dialog follows and gives that answer.
    struct Pripad {
        const char* Nazev;
        const char* Zacatek;
        const char* Konec;
        const char* Overeno; // days ago, or NULL for never
        std::optional<int> Volba; // the radio item of the validation question
        std::optional<bool> Platne; // the validation dialog's answer
        QString Sdeleni; // the question or warning after the confirmation
        const char* Stav;
    };
    // The limit of 3 months is set for the test alone and deleted at its end. Deleting before the
    // insert leaves one row for the setting whatever was stored earlier. The cases of 90 and 91
    // days stand on either side of the limit: the first issues without a question, the second
    // asks.
    Pg(QStringLiteral("DELETE FROM TGLINF WHERE SEKCE_GLINF = 'OBDO' AND PROMENNA_GLINF = 'VATNO_VALID_POCMES'; "
                      "INSERT INTO TGLINF (SEKCE_GLINF, PROMENNA_GLINF, HODNOTA_GLINF) VALUES ('OBDO', 'VATNO_VALID_POCMES', '3')"));
    OtevriStrankuVatNo() = [](const QUrl&) { return true; };
    const QString potvrzeni = QStringLiteral("Opravdu vystavit?");
    const QString tisk = QStringLiteral("Provést hned také tisk?");
    const QString nelze = QStringLiteral("Doklad s datem uskutečnění 15.3.2026 nelze vystavit,\r\nDIČ CZ%1");
    const Pripad pripady[] = {
        {"ended before the document's day", "2015-01-01", "2026-02-28", "1", {}, {},
         nelze + QStringLiteral(" není k tomutu datu platné, jeho platnost je ukončena k 28.2.2026"), "false/false"},
        {"starting after it", "2026-04-01", nullptr, "1", {}, {},
         nelze + QStringLiteral(" není k tomutu datu platné, jeho platnost začíná až 1.4.2026"), "false/false"},
        {"validated within three months", "2015-01-01", nullptr, "90", {}, {}, tisk, "true/false"},
        {"never validated, back", "2015-01-01", nullptr, nullptr, 1, {},
         QStringLiteral("DIČ (VatNo) nebylo ještě nikdy ověřené"), "false/false"},
        {"validated long ago, validated now", "2015-01-01", nullptr, "91", 0, true,
         QStringLiteral("DIČ (VatNo) sice bylo ověřené, ale je to již 91 dní."), "true/false"},
        {"validated now as ended", "2015-01-01", nullptr, nullptr, 0, false,
         QStringLiteral("DIČ (VatNo) nebylo ještě nikdy ověřené"), "false/false"},
    };
    int n = 0;
    for (const Pripad& p : pripady) {
        SCOPED_TRACE(p.Nazev);
        // Every case gets a number of its own, CZ70000101 for the first and CZ70000106 for the
        // last, because the validity is stored with the number and the cases need different ones.
        const QString cislo = QStringLiteral("%1").arg(70000100 + ++n);
        const QString id = Doklad("M", {{100, 21}});
        const auto datum = [](const char* den) { return den ? QStringLiteral("'%1'").arg(QLatin1String(den)) : QStringLiteral("NULL"); };
        // With "NULL" for the days the statement computes current_date - NULL::integer, which is
        // NULL, so a number never validated needs no statement of its own. The dates come from
        // datum() already quoted or as NULL.
        Pg(QStringLiteral("INSERT INTO TVATNO (VATNO_VATNO, STAT_VATNO, DT_START_VATNO, DT_END_VATNO, DT_LAST_VALID_VATNO, "
                          "HIST_VALID_VATNO) VALUES ('CZ%1', 'CZ', %3, %4, current_date - %5::integer, ''); "
                          "UPDATE TDOKLA SET DPH_AGENDA_DOKLA = true, VATNO_ACTOR_DOKLA = 'CZ%1', DPH_TYPPLN_DOKLA = 'P' "
                          "WHERE ID_DOKLA = %2")
               .arg(cislo, id, datum(p.Zacatek), datum(p.Konec),
                    p.Overeno ? QLatin1String(p.Overeno) : QLatin1String("NULL")));
        // The validation question shows its text in the dialog, the rest
        // is told or asked.
        QStringList napisy;
        // Both dialogs pass through this handler before the queued answer closes them. The
        // validation dialog gets its choice and end date filled in; from the other one the labels
        // are collected, because its question does not reach Zpravy().
        runner->OnZobrazeno = [&](QDialog& okno) {
            if (auto* overeni = qobject_cast<TFormDialogPlatnostVatno*>(&okno)) {
                overeni->RBNe()->setChecked(!*p.Platne);
                overeni->DtPickKonecPlatnosti()->setDate(QDate(2026, 6, 30));
                return;
            }
            for (const QLabel* napis : okno.findChildren<QLabel*>())
                napisy << napis->text();
        };
        // The order of the queue is the order of the dialogs: first the question with its chosen
        // item, then the validation dialog. Choice 0 validates now and choice 1 goes back.
        if (p.Volba)
            runner->PridejOdpoved({mrOk, *p.Volba});
        if (p.Platne)
            runner->PridejOdpoved({mrOk});
        QStringList ocekavane{potvrzeni};
        // Two expected texts still hold the marker for the VAT number, which is known only inside
        // the loop; the others have none and are taken as they are. With Volba the question is
        // compared with the collected labels below, so just what follows the dialogs is listed
        // here.
        if (!p.Volba)
            ocekavane << (p.Sdeleni.contains(u'%') ? p.Sdeleni.arg(cislo) : p.Sdeleni);
        else if (p.Platne)
            ocekavane << (*p.Platne ? tisk
                                    : QStringLiteral("DIČ CZ%1 není platné, jeho platnost je ukončena k 30.6.2026").arg(cislo));
        EXPECT_EQ(Spust<TKActCinnostVystavit>(id, {mrYes}), ocekavane);
        if (p.Volba) {
            EXPECT_TRUE(napisy.contains(p.Sdeleni)) << napisy.join(u'|').toStdString();
        }
        EXPECT_EQ(Stav(id), QLatin1String(p.Stav));
        EXPECT_EQ(runner->ZbyvaOdpovedi(), 0);
        runner->OnZobrazeno = nullptr;
    }
    OtevriStrankuVatNo() = nullptr;
    Pg(QStringLiteral("DELETE FROM TGLINF WHERE SEKCE_GLINF = 'OBDO' AND PROMENNA_GLINF = 'VATNO_VALID_POCMES'"));
}

// An outgoing delivery note with a row sold below the firm's minimal
// margin: the question names the row; No issues nothing, Yes issues and
// tells the recipient the settings name. A note whose rows keep the margin
// is not asked about.
TEST_F(FmeViewDoklTest, AnOutgoingDeliveryNoteBelowTheMinimalMarginIsIssuedOnlyWithConsent)
{
    // The old row is deleted first, so that one value is in force for the setting even after an
    // interrupted run.
    const auto nastav = [](const char* promenna, const QString& hodnota) {
        Pg(QStringLiteral("DELETE FROM TGLINF WHERE SEKCE_GLINF = 'OBPD' AND PROMENNA_GLINF = '%1'; "
                          "INSERT INTO TGLINF (SEKCE_GLINF, PROMENNA_GLINF, HODNOTA_GLINF) VALUES ('OBPD', '%1', '%2')")
               .arg(QLatin1String(promenna), hodnota));
    };
    const QString prijemce = Hodnota("SELECT ID_UZIVA FROM TUZIVA WHERE lower(WBLOGNM_UZIVA) = 'demospravce'");
    nastav("MIN_MARZE_OBJEDNAVKY", QStringLiteral("10"));
    nastav("DISTR_LIST_MIN_MARZE", prijemce);
    TKGlobInfo& glob = TDbZakl::Current().GlobInfo();
    // The settings were written after the login, so the session's own flag is switched on by hand;
    // without it the issue would have no reason to look at the margins. It is switched off again
    // at the end.
    glob.MinMarzeNastavena = true;
    const QString zbozi = Hodnota("SELECT CREATE_OBJCT('OBPDNS', 'Zboží pod cenou')");
    Pg(QStringLiteral("UPDATE TPRODU SET CENA_PREDP_NAK_PRODU = 100 WHERE ID_PRODU = %1").arg(zbozi));
    // The goods have an expected purchase price of 100. Sold for 80 the margin is (80 - 100) / 80
    // = -25 %, below the minimum of 10 %; sold for 150 it is 50 / 150, about 33 %, and the
    // question does not come.
    const auto dodaciList = [&](int cena) {
        const QString id = Hodnota("SELECT CREATE_OBJCT('OBDODLVY', 'Dodací list')");
        Pg(QStringLiteral("INSERT INTO TDOKOV (ID_DOLIS_DOKOV, ID_PRODU_DOKOV, NAZEV_DOKOV, PORADI_DOKOV, STAV_OBJED_DOKOV, "
                          "CENA_OBJED_DOKOV) VALUES (%1, %2, 'Řádek pod cenou', 1, 'N', %3)")
               .arg(id, zbozi)
               .arg(cena));
        return id;
    };
    const QString potvrzeni = QStringLiteral("Opravdu vystavit?");
    const QString tisk = QStringLiteral("Provést hned také tisk?");
    const QString pod = dodaciList(80);
    // The margin question is shown as a warning, and with this switch warnings take their answer
    // from the queue as well. In the list {mrYes, mrNo} the second answer is therefore the one to
    // the margin.
    dialog->OdpovedetVarovanim = true;
    const QStringList otazky = Spust<TKActCinnostVystavit>(pod, {mrYes, mrNo});
    ASSERT_EQ(otazky.size(), 2) << otazky.join(u'\n').toStdString();
    EXPECT_EQ(otazky.at(1), QStringLiteral("POZOR ! Některé marže jsou pod minimální hranicí.\r\n\r\nŘádek pod cenou: "
                                           "Marže -25,00 % (nejméně 10 %), předpokládaná nákupní cena 100,00\r\n\r\n"
                                           "Přesto doklad vystavit?"));
    EXPECT_EQ(Stav(pod), QStringLiteral("false/false"));
    // Counts the notices that lead from the delivery note to the recipient. The text is compared
    // by its beginning and end, as its middle is left open by the pattern. The count has to be 0
    // after the refusal and 1 after the consent.
    const auto avizo = [&] {
        return Hodnota("SELECT count(*) FROM TVAZBY v JOIN TVAAVI a ON a.ID_VAAVI = v.ID_VAZBY WHERE v.ID_A_VAZBY = $1 "
                       "AND v.ID_B_VAZBY = $2 AND a.TYP_AVIZA_VAAVI = 'INF' AND v.POZNAMKA_VAZBY LIKE "
                       "'Navzdory varování o nedostatčných maržích%tento dodací list'",
                       {pod, prijemce});
    };
    EXPECT_EQ(avizo(), QStringLiteral("0"));
    const QStringList souhlas = Spust<TKActCinnostVystavit>(pod, {mrYes, mrYes});
    EXPECT_EQ(souhlas.size(), 3) << souhlas.join(u'\n').toStdString();
    EXPECT_EQ(Stav(pod), QStringLiteral("true/false"));
    EXPECT_EQ(avizo(), QStringLiteral("1"));
    const QString nad = dodaciList(150);
    EXPECT_EQ(Spust<TKActCinnostVystavit>(nad, {mrYes}), (QStringList{potvrzeni, tisk}));
    EXPECT_EQ(Stav(nad), QStringLiteral("true/false"));
    dialog->OdpovedetVarovanim = false;
    glob.MinMarzeNastavena = false;
    Pg(QStringLiteral("DELETE FROM TGLINF WHERE SEKCE_GLINF = 'OBPD' AND PROMENNA_GLINF IN ('MIN_MARZE_OBJEDNAVKY', "
                      "'DISTR_LIST_MIN_MARZE')"));
}

TEST_F(FmeViewDoklTest, TakingTheIssueBackAsksOnlyTheConfirmationAndPostingCountsTheRowsWithoutABase)
{
    const QString id = Doklad("M", {{1000, 210}});
    // This row has neither amount nor pre-contation. It is the one that the posting question
    // counts, hence the "(1)" in its text.
    Pg(QStringLiteral("INSERT INTO TDOKOB (ID_DOKLA_DOKOB, CASTKA_ZAKL_DOKOB) VALUES (%1, 0)").arg(id));
    const QString tisk = QStringLiteral("Provést hned také tisk?");
    ASSERT_EQ(Spust<TKActCinnostVystavit>(id, {mrYes}), (QStringList{QStringLiteral("Opravdu vystavit?"), tisk}));
    const QString otazka = QStringLiteral("Tento doklad obsahuje položky s prázdnou předkontací základu (1).\r\n"
                                          "Má se přesto pokračovat v činnosti?");
    EXPECT_EQ(Spust<TKActCinnostZauctovat>(id, {mrNo}), QStringList{otazka});
    EXPECT_EQ(Stav(id), QStringLiteral("true/false"));
    EXPECT_EQ(Spust<TKActCinnostZauctovat>(id, {mrYes}), (QStringList{otazka, tisk}));
    EXPECT_EQ(Stav(id), QStringLiteral("true/true"));
    // The base of 1000 and the VAT of 210 make one journal entry each; the added row with the
    // amount of 0 makes none.
    EXPECT_EQ(Hodnota("SELECT count(*) FROM TUDENO WHERE ID_OBJCT_UDENO = $1", {id}), QStringLiteral("2"));
    // The server refuses taking back the issue of a posted document; the
    // user reads why, and nothing changed.
    const QStringList odvystaveni = Spust<TKActCinnostVystavit>(id, {mrYes});
    ASSERT_EQ(odvystaveni.size(), 2);
    EXPECT_EQ(odvystaveni.first(), QStringLiteral("Opravdu odvystavit?"));
    EXPECT_TRUE(odvystaveni.last().contains(
        QStringLiteral("Doklad \"ID-%1\" nelze odvystavit: je zaúčtován, nejdříve zrušte zaúčtování.").arg(id)))
        << odvystaveni.last().toStdString();
    EXPECT_EQ(Stav(id), QStringLiteral("true/true"));
    // The posting has to be taken back before the issue. This direction asks about the rows
    // without a base again, but neither step back offers the print.
    EXPECT_EQ(Spust<TKActCinnostZauctovat>(id, {mrYes}), QStringList{otazka});
    EXPECT_EQ(Spust<TKActCinnostVystavit>(id, {mrYes}), QStringList{QStringLiteral("Opravdu odvystavit?")});
    EXPECT_EQ(Stav(id), QStringLiteral("false/false"));
}

TEST_F(FmeViewDoklTest, WithoutTheConfirmationSwitchedOnTheIssueAsksNothingAndADeveloperIsNotOfferedThePrint)
{
    // SetUp() makes the user a developer because of a word in this test's name; the assertion
    // stops the test if a renaming has lost that.
    ASSERT_TRUE(TDbZakl::Current().UserLumra().GetVyvojar());
    TKMemIniData* preference = TDbZakl::Current().UserLumra().Preference();
    preference->WriteBool(QStringLiteral("PRDO"), QStringLiteral("VYST_DOKL_POTVRDIT"), false);
    const QString id = Doklad("M", {{100, 21}});
    // The queue is empty and so is the expected list: neither the confirmation nor the offer to
    // print may appear, here or at the posting. The preference is switched back on at the end, as
    // other tests expect the question.
    EXPECT_EQ(Spust<TKActCinnostVystavit>(id, {}), QStringList());
    EXPECT_EQ(Stav(id), QStringLiteral("true/false"));
    EXPECT_EQ(Spust<TKActCinnostZauctovat>(id, {}), QStringList());
    EXPECT_EQ(Stav(id), QStringLiteral("true/true"));
    preference->WriteBool(QStringLiteral("PRDO"), QStringLiteral("VYST_DOKL_POTVRDIT"), true);
}

TEST_F(FmeViewDoklTest, AnInvoicesDateOfSupplyIsOfferedTheLatestDeliveryNotesDay)
{
    TKMemIniData* preference = TDbZakl::Current().UserLumra().Preference();
    preference->WriteBool(QStringLiteral("PRDO"), QStringLiteral("VYST_DOKL_CTR_DAT_DL"), true);
    const QString faktura = Hodnota("SELECT CREATE_OBJCT('OBDODDPR', 'Faktura za dodávky')");
    const QString dodaci = Hodnota("SELECT CREATE_OBJCT('OBDODLVY', 'Dodací list')");
    Pg(QStringLiteral("UPDATE TOBJCT SET DAT_VZNIK_OBJCT = '2026-03-20' WHERE ID_OBJCT = %1; "
                      "UPDATE TDOKLA SET DAT_PLNENI_DOKLA = '2026-03-15' WHERE ID_DOKLA = %2")
           .arg(dodaci, faktura));
    // The delivery note is tied to the invoice by an item that carries both ids, and the invoice's
    // own row refers to that item. The note is dated 20.3. and the invoice's supply 15.3., so the
    // check finds a difference to offer.
    const QString polozka = Hodnota("INSERT INTO TDOKOV (ID_DOKLA_DOKOV, ID_DOLIS_DOKOV) VALUES ($1, $2) RETURNING ID_DOKOV",
                                    {faktura.toLongLong(), dodaci.toLongLong()});
    Pg(QStringLiteral("INSERT INTO TDOKOB (ID_DOKLA_DOKOB, ID_DOKOV_DOKOB, CASTKA_ZAKL_DOKOB) VALUES (%1, %2, 100)")
           .arg(faktura, polozka));
    // Three messages but two answers: the notice that the date was set takes none, so mrNo goes to
    // the confirmation. The new date is stored although the issue is then declined, as the query
    // below shows.
    EXPECT_EQ(Spust<TKActCinnostVystavit>(faktura, {mrYes, mrNo}),
              (QStringList{QStringLiteral("DUZP 15.3.2026 je rozdílné od nejvyššího data (20.3.2026) DL v této faktuře.\r\n"
                                          "Opravit DUZP na hodnotu 20.3.2026 ?"),
                           QStringLiteral("OK, datum nastaveno"), QStringLiteral("Opravdu vystavit?")}));
    EXPECT_EQ(Hodnota("SELECT DAT_PLNENI_DOKLA::date::text FROM TDOKLA WHERE ID_DOKLA = $1", {faktura.toLongLong()}),
              QStringLiteral("2026-03-20"));
    preference->WriteBool(QStringLiteral("PRDO"), QStringLiteral("VYST_DOKL_CTR_DAT_DL"), false);
}

TEST_F(FmeViewDoklTest, TheGeneralViewerFollowsAnotherSessionsIssueAndMakesItsPagesWhenShown)
{
    const QString id = Doklad("M", {{1000, 210}});
    GlobAkce().OtevriProhlizecId(id, nullptr, false);
    auto* prohlizec = qobject_cast<TFmViewDoklObecny*>(Prohlizec(id));
    ASSERT_TRUE(prohlizec) << Zpravy().join(u'\n').toStdString();
    ASSERT_TRUE(prohlizec->LblStav());
    EXPECT_EQ(prohlizec->LblStav()->text(), QStringLiteral("Rozpracováno"));
    EXPECT_TRUE(prohlizec->GrpPlatba()->isVisibleTo(prohlizec));
    EXPECT_TRUE(prohlizec->CmbSpecializace()->isVisibleTo(prohlizec));
    EXPECT_FALSE(prohlizec->FramePage(prohlizec->TabShPredkontace()));
    // The actor edits the shown class's own actor field; the general form
    // is not offered again.
    ASSERT_FALSE(prohlizec->QueDoklad()->DejNazevFielduAktera().isEmpty());
    EXPECT_EQ(prohlizec->CmbAkter()->DataField(), prohlizec->QueDoklad()->DejNazevFielduAktera());
    EXPECT_EQ(prohlizec->CmbAkter()->DataSource(), prohlizec->DsObjekt());
    EXPECT_FALSE(prohlizec->KActQueViewAsDoklad()->isVisible());
    // The general document's switches set by hand, over the shown document.
    ASSERT_TRUE(prohlizec->BoxVlastnosti()->Items().contains(QStringLiteral("ZAUCTOVAN_DOKLA")));
    ASSERT_TRUE(prohlizec->BoxVlastnosti()->Polozka(QStringLiteral("ZAUCTOVAN_DOKLA")));
    EXPECT_FALSE(prohlizec->BoxVlastnosti()->Polozka(QStringLiteral("ZAUCTOVAN_DOKLA"))->isChecked());

    // The payment follows its form while the document is edited: a cash
    // payment takes a cash desk and drops the symbols, a bank transfer
    // takes a bank account with its symbols, a form without a money
    // account clears it.
    TKWQueryTridaDokla* dotaz = prohlizec->QueDoklad();
    // The payment is tried out in an edit that is cancelled afterwards, so none of it is stored
    // and the viewer is browsing again when the other session issues the document.
    dotaz->Edit();
    // Sets the form of payment and sums up what the controls made of it in one text: the class the
    // combo offers, whether it is enabled, the class of the account chosen, and whether the
    // symbols and the account may be typed. "BP" thus reads "OBSLDKBU on OBSLDKBU symbols:rw
    // account:rw konst:0308".
    const auto forma = [&](const char* kod) {
        dotaz->FieldByName(QStringLiteral("FORMA_UHR_PARDO"))->SetAsString(QLatin1String(kod));
        const TField* kontejner = dotaz->FieldByName(QStringLiteral("ID_DFLT_PEN_KONT_PARDO"));
        return QStringLiteral("%1 %2 %3 symbols:%4 account:%5 konst:%6")
            .arg(prohlizec->CmbPenKont()->KodTridy(), prohlizec->CmbPenKont()->isEnabledTo(prohlizec) ? "on" : "off",
                 kontejner->IsNull() ? QStringLiteral("none") : Hodnota("SELECT TRIDA_OBJCT FROM TOBJCT WHERE ID_OBJCT = $1",
                                                                       {kontejner->AsString().toLongLong()}),
                 prohlizec->EdKons()->ReadOnly() ? "ro" : "rw", prohlizec->CmbUcet()->ReadOnly() ? "ro" : "rw",
                 dotaz->FieldByName(QStringLiteral("KONS_PARDO"))->AsString());
    };
    // The constant symbol is filled in before the first form is set, and the order of the forms
    // matters: "BP" keeps 0308, "HO" drops it, and "UC" then finds it empty already.
    dotaz->FieldByName(QStringLiteral("KONS_PARDO"))->SetAsString(QStringLiteral("0308"));
    EXPECT_EQ(forma("BP"), QStringLiteral("OBSLDKBU on OBSLDKBU symbols:rw account:rw konst:0308"));
    EXPECT_EQ(forma("HO"), QStringLiteral("OBSLDKPO on OBSLDKPO symbols:ro account:ro konst:"));
    EXPECT_EQ(forma("UC"), QStringLiteral("OBSLDK off none symbols:ro account:ro konst:"));
    dotaz->Cancel();

    Pg(QStringLiteral("CALL PAN_VYSTAVEN_DOKLA(%1, true, true)").arg(id));
    const QString dnes = QStringLiteral("Vystaveno ") + QDate::currentDate().toString(QStringLiteral("d.M.yyyy"));
    // The issue was made outside the viewer, which learns of it with a delay, so the label is
    // waited for and not read at once.
    EXPECT_TRUE(test::WaitUntil([&] { return prohlizec->LblStav()->text() == dnes; }))
        << prohlizec->LblStav()->text().toStdString();

    prohlizec->PgCtrViewObjct()->setCurrentWidget(prohlizec->TabShPredkontace());
    auto* predkontace = qobject_cast<TFrameDokladPU*>(prohlizec->FramePage(prohlizec->TabShPredkontace()));
    ASSERT_TRUE(predkontace);
    // Showing one page must not make the others: the content page is still null here and appears
    // after it has been made current.
    EXPECT_TRUE(prohlizec->FramePage(prohlizec->TabShObsah()) == nullptr);
    prohlizec->PgCtrViewObjct()->setCurrentWidget(prohlizec->TabShObsah());
    EXPECT_TRUE(qobject_cast<TFrameObsahDokladu*>(prohlizec->FramePage(prohlizec->TabShObsah())));

    // A payroll document shows its payroll purpose instead of the choice,
    // and its rows to the payroll accountants only.
    const QString mzdovy = Doklad("M", {{500, 0}});
    Pg(QStringLiteral("UPDATE TDOKLI SET SPECIALIZACE_DOKLI = 'M', MZD_SPEC_DOKLI = 'ZAK' WHERE ID_DOKLI = %1").arg(mzdovy));
    GlobAkce().OtevriProhlizecId(mzdovy, nullptr, false);
    auto* mzdy = qobject_cast<TFmViewDoklObecny*>(Prohlizec(mzdovy));
    ASSERT_TRUE(mzdy);
    EXPECT_TRUE(mzdy->TxtMzdSpecializace()->isVisibleTo(mzdy));
    const TField* mzdovaSpec = mzdy->QueDoklad()->FindField(QStringLiteral("MZD_SPEC_DOKLI"));
    ASSERT_TRUE(mzdovaSpec);
    EXPECT_EQ(mzdovaSpec->AsString().trimmed(), QStringLiteral("ZAK"));
    EXPECT_EQ(mzdy->TxtMzdSpecializace()->text(), mzdovaSpec->DisplayText());
    EXPECT_FALSE(mzdy->CmbSpecializace()->isVisibleTo(mzdy));
    // The expected visibility is the user's own role, not a fixed value, so the check holds for a
    // login with that role or without it.
    EXPECT_EQ(mzdy->PgCtrViewObjct()->isTabVisible(mzdy->PgCtrViewObjct()->indexOf(mzdy->TabShObsah())),
              TDbZakl::Current().UserLumra().GetRoleDfltSkupiny());
    // The ordinary internal document's viewer keeps its choice and its rows.
    prohlizec->PgCtrViewObjct()->setCurrentIndex(0);
    // isVisibleTo() is false for a control on a tab page that is not current, because the tab
    // widget hides such pages; the first page was therefore made current again before this check.
    EXPECT_TRUE(prohlizec->CmbSpecializace()->isVisibleTo(prohlizec));
    EXPECT_FALSE(prohlizec->TxtMzdSpecializace()->isVisibleTo(prohlizec));
    EXPECT_TRUE(prohlizec->PgCtrViewObjct()->isTabVisible(prohlizec->PgCtrViewObjct()->indexOf(prohlizec->TabShObsah())));

    // A wage payout document's cash payments go into a cash document once
    // it is issued; without unpaid cash items there is nothing to do.
    TKActCinnostMzdNaplnPoklDokl vyplaty;
    TKDatObjekt mzdovyObjekt;
    ASSERT_TRUE(mzdovyObjekt.Stabilizuj(mzdovy));
    vyplaty.SetAktObjekt(&mzdovyObjekt);
    EXPECT_FALSE(vyplaty.Visible());
    // Only the deductions and payouts, the employees' or the firm's.
    for (const char* spec : {"SR", "SRP", "SRZ"}) {
        Pg(QStringLiteral("UPDATE TDOKLI SET MZD_SPEC_DOKLI = '%1' WHERE ID_DOKLI = %2").arg(QLatin1String(spec), mzdovy));
        // The object is handed over again after each change of the purpose, so that the activity
        // judges the new value. "SR" must leave it hidden, while "SRP" and "SRZ", the codes of
        // three letters, must show it.
        vyplaty.SetAktObjekt(&mzdovyObjekt);
        EXPECT_EQ(vyplaty.Visible(), qstrlen(spec) == 3) << spec;
    }
    EXPECT_FALSE(vyplaty.GetEnabledPrava());
    Pg(QStringLiteral("UPDATE TDOKLA SET VYSTAVEN_DOKLA = true WHERE ID_DOKLA = %1").arg(mzdovy));
    EXPECT_TRUE(vyplaty.GetEnabledPrava());
    VymazZpravy();
    EXPECT_FALSE(vyplaty.ExecuteCinnost());
    EXPECT_EQ(Zpravy(), QStringList{QStringLiteral("V dokladu neexistuje žádná položka platebního kalendáře,\r\nkterou "
                                                   "by mělo smysl plnit do pokladního dokladu.\r\n\r\nRežim nemá smysl")});

    // The unpaid cash items of the cash document's desk become its rows,
    // each paying the payroll document; a paid item, another desk's and a
    // bank payment stay out, and a second run makes no row again.
    const QString pokladna = NovyObjekt(QStringLiteral("OBSLDKPO"), QStringLiteral("Pokladna mzdová"));
    const QString jina = NovyObjekt(QStringLiteral("OBSLDKPO"), QStringLiteral("Pokladna Ostrava"));
    // Of the five items two belong to this cash desk, are paid in cash and are still open: 1001
    // and 1002. Item 1003 is paid, 1004 belongs to the other desk and 1005 goes through the bank.
    // The later due date is inserted first, so the order of the finished rows shows that they do
    // not follow the order of insertion.
    Pg(QStringLiteral("INSERT INTO TPLAKA (ID_PARDO_PLAKA, DAT_SPLAT_PLAKA, VARS_PLAKA, CASTKA_OPER_PLAKA, FORMA_UHR_PLAKA, "
                      "ID_ZASOB_PLAKA, UHRAZENO_PLAKA) VALUES (%1, '2026-03-21', '1002', -8000, 'HO', %2, false), "
                      "(%1, '2026-03-20', '1001', -12000, 'HO', %2, false), (%1, '2026-03-20', '1003', -5000, 'HO', %2, true), "
                      "(%1, '2026-03-20', '1004', -3000, 'HO', %3, false), (%1, '2026-03-20', '1005', -4000, 'BP', %2, false)")
           .arg(mzdovy, pokladna, jina));
    TKSQLConnection& session = TDbZakl::Current().WDbLumravia();
    using TPokladny = std::vector<std::pair<QString, QString>>;
    TPokladny pokladny = KVystaveniDokladu::PokladnyHotovychVyplat(session, mzdovy);
    // Both lists are sorted before they are compared, so the test does not depend on the order in
    // which the desks are returned. The other desk is among them because of its open item 1004.
    std::sort(pokladny.begin(), pokladny.end());
    TPokladny ocekavane{{jina, QStringLiteral("Pokladna Ostrava")}, {pokladna, QStringLiteral("Pokladna mzdová")}};
    std::sort(ocekavane.begin(), ocekavane.end());
    EXPECT_EQ(pokladny, ocekavane);
    const QString pokladni = Hodnota("SELECT CREATE_OBJCT('OBDOPEPO', 'Výplaty mezd', NULL, NULL, NULL, $1)",
                                     {pokladna.toLongLong()});
    Pg(QStringLiteral("UPDATE TPODOK SET PV_PODOK = 'V' WHERE ID_PODOK = %1").arg(pokladni));
    // The return value is the number of rows made, 2 here. The repeated call further down returns
    // 0, since the items have their rows already.
    EXPECT_EQ(KVystaveniDokladu::PromitniHotoveVyplaty(session, mzdovy, pokladni), 2);
    EXPECT_EQ(Hodnota("SELECT string_agg(v.VARS_PEDOB || ' ' || b.CASTKA_OPER_DOKOB::numeric(18, 2), ', ' "
                      "ORDER BY b.PORADI_DOKOB) FROM TDOKOB b JOIN TPEDOB v ON v.ID_PEDOB = b.ID_DOKOB "
                      "WHERE b.ID_DOKLA_DOKOB = $1 AND b.ID_PARDO_DOKOB = $2",
                      {pokladni.toLongLong(), mzdovy.toLongLong()}),
              QStringLiteral("1001 -12000.00, 1002 -8000.00"));
    EXPECT_EQ(KVystaveniDokladu::PromitniHotoveVyplaty(session, mzdovy, pokladni), 0);
    // An issued cash document takes no more rows.
    Pg(QStringLiteral("UPDATE TDOKLA SET VYSTAVEN_DOKLA = true WHERE ID_DOKLA = %1").arg(pokladni));
    EXPECT_THROW(KVystaveniDokladu::PromitniHotoveVyplaty(session, mzdovy, pokladni), std::exception);
}

// The content, pairing, turnovers and journal pages hold their frames, each
// given the viewer's document when first shown.
TEST_F(FmeViewDoklTest, TheDocumentsPagesHoldTheirFramesForTheViewersDocument)
{
    const QString id = Doklad("M", {{1000, 210}});
    GlobAkce().OtevriProhlizecId(id, nullptr, false);
    auto* prohlizec = qobject_cast<TFmViewDokl*>(Prohlizec(id));
    ASSERT_TRUE(prohlizec) << Zpravy().join(u'\n').toStdString();
    QTabWidget* stranky = prohlizec->PgCtrViewObjct();
    stranky->setCurrentWidget(prohlizec->TabShObsah());
    auto* obsah = qobject_cast<TFrameObsahDokladu*>(prohlizec->FramePage(prohlizec->TabShObsah()));
    ASSERT_TRUE(obsah);
    stranky->setCurrentWidget(prohlizec->TabShParovani());
    // The pairing page has pages of its own, so the outer page is made current first and then the
    // inner one; the frame is made by the second step.
    prohlizec->KPageConParovani()->setCurrentWidget(prohlizec->TabShParovDilci());
    EXPECT_TRUE(qobject_cast<TFrameDokladParovani*>(prohlizec->FramePage(prohlizec->TabShParovDilci())));
    stranky->setCurrentWidget(prohlizec->TabShObratyUctu());
    EXPECT_TRUE(prohlizec->TabShObratyUctu()->findChild<TFrameDokladObratyUctu*>());
    stranky->setCurrentWidget(prohlizec->TabShDenik());
    EXPECT_TRUE(qobject_cast<TFrameUcetniDenik*>(prohlizec->FramePage(prohlizec->TabShDenik())));
    EXPECT_TRUE(Zpravy().isEmpty()) << Zpravy().join(u'\n').toStdString();

    // "Přidat text" appends a dated block, signed by the user, to the
    // internal notes and stores it with the document; Cancel in the text's
    // window changes nothing.
    TAppContext::Current().Set(std::make_unique<TSluzbyObjektu>(TDbZakl::Current()));
    // The window for entering text is replaced by a function that fills in the text and returns
    // false when it is empty, which stands for Cancel. It refers to local variables, so the former
    // function has to be put back before the test ends.
    const auto puvodni = TOknaSluzeb::Current().ZadejText;
    QString zadano = QStringLiteral("Dobropis dohodnut telefonicky.");
    TOknaSluzeb::Current().ZadejText = [&](QWidget*, const QString&, QTextDocument& text) {
        text.setPlainText(zadano);
        return !zadano.isEmpty();
    };
    // Saved with the document's pairing row, as the viewer's own documents have it.
    Pg(QStringLiteral("INSERT INTO TPARDO (ID_PARDO) VALUES (%1); "
                      "UPDATE TOBJCT SET TEXT_OBJCT = 'Původní poznámka' WHERE ID_OBJCT = %1")
           .arg(id));
    // The note was written past the viewer. Its arrival in the record is waited for, because the
    // new block has to be appended to this text and not to the one loaded earlier.
    ASSERT_TRUE(test::WaitUntil([&] {
        return prohlizec->QueDoklad()->FieldByName(QStringLiteral("TEXT_OBJCT"))->AsString() == QStringLiteral("Původní poznámka");
    }));
    stranky->setCurrentWidget(prohlizec->TabShDoplnTexty());
    QApplication::processEvents();
    ASSERT_TRUE(prohlizec->KLblPridatText() && prohlizec->RichPoznamky());
    EXPECT_TRUE(prohlizec->KLblPridatText()->isVisibleTo(prohlizec));
    Q_EMIT prohlizec->KLblPridatText()->linkActivated(QStringLiteral("#"));
    const QString ulozeno = Hodnota("SELECT TEXT_OBJCT FROM TOBJCT WHERE ID_OBJCT = $1", {id});
    // The note stored as plain text comes back as RTF once the block has been added, so the
    // wording is checked on the control's plain text and not on the stored value.
    EXPECT_TRUE(ulozeno.startsWith(QLatin1String("{\\rtf"))) << ulozeno.toStdString();
    const QString zobrazeno = prohlizec->RichPoznamky()->toPlainText();
    EXPECT_TRUE(zobrazeno.startsWith(QStringLiteral("Původní poznámka"))) << zobrazeno.toStdString();
    EXPECT_TRUE(zobrazeno.contains(TDbZakl::Current().UserLumra().CeleJmeno() + QStringLiteral(", ")));
    EXPECT_TRUE(zobrazeno.trimmed().endsWith(zadano)) << zobrazeno.toStdString();
    EXPECT_EQ(prohlizec->QueDoklad()->State(), TDataSetState::dsBrowse);
    // An empty text makes the replaced window return false. The stored note is then compared with
    // the whole earlier value, so even a change of formatting would be noticed.
    zadano.clear();
    Q_EMIT prohlizec->KLblPridatText()->linkActivated(QStringLiteral("#"));
    EXPECT_EQ(Hodnota("SELECT TEXT_OBJCT FROM TOBJCT WHERE ID_OBJCT = $1", {id}), ulozeno);
    TOknaSluzeb::Current().ZadejText = puvodni;
    TAppContext::Current().Remove<TSluzbyObjektu>();
    EXPECT_TRUE(Zpravy().isEmpty()) << Zpravy().join(u'\n').toStdString();
}

TEST_F(FmeViewDoklTest, TheVatRecapitulationShowsForADocumentInTheVatAgendaOnly)
{
    const QString id = Doklad("M", {{1000, 210}, {500, 0}});
    const QString druh = Hodnota("SELECT min(IDI_DPHDR)::text FROM TDPHDR WHERE C_RADKU_DPHDR IS NOT NULL");
    Pg(QStringLiteral("UPDATE TDOKPU SET IDI_DPHDR_DOKPU = %1 WHERE ID_DOKLA_DOKPU = %2 AND DRUH_DOKPU = 'D'; "
                      "UPDATE TDOKOB SET ID_DOKPU_D_DOKOB = NULL WHERE ID_DOKLA_DOKOB = %2 AND CASTKA_DPH_DOKOB = 0")
           .arg(druh, id));
    // The firm's VAT numbers, its own country's first.
    TDbZakl::Current().GlobInfo().VlastniDic = {{QStringLiteral("CZ13400001"), QStringLiteral("CZ")},
                                               {QStringLiteral("SK1340000002"), QStringLiteral("SK")}};
    GlobAkce().OtevriProhlizecId(id, nullptr, false);
    auto* prohlizec = qobject_cast<TFmViewDokl*>(Prohlizec(id));
    ASSERT_TRUE(prohlizec);
    prohlizec->PgCtrViewObjct()->setCurrentWidget(prohlizec->TabShObratyUctu());
    ASSERT_TRUE(prohlizec->KPnlRekapPage());
    // Outside the VAT agenda the panel is hidden and its query is not even opened; the query
    // becoming active is later the sign that the change of the document has reached the viewer.
    EXPECT_FALSE(prohlizec->KPnlRekapPage()->isVisibleTo(prohlizec));
    EXPECT_FALSE(prohlizec->QueMenaVlastni()->Active());
    // Outside the agenda the VAT numbers are not the document's; the own
    // number is offered from the firm's registered numbers.
    ASSERT_TRUE(prohlizec->CmbVatNoOwn() && prohlizec->CmbVatNoActor());
    EXPECT_EQ(prohlizec->CmbVatNoOwn()->DataSource(), nullptr);
    EXPECT_EQ(prohlizec->CmbVatNoActor()->DataSource(), nullptr);
    const QStringList firemni{QStringLiteral("CZ13400001"), QStringLiteral("SK1340000002")};
    QStringList nabizena;
    for (int i = 0; i < prohlizec->CmbVatNoOwn()->count(); ++i)
        nabizena << prohlizec->CmbVatNoOwn()->itemText(i);
    EXPECT_EQ(nabizena, firemni);

    Pg(QStringLiteral("UPDATE TDOKLA SET DPH_AGENDA_DOKLA = true, VATNO_OWN_DOKLA = 'SK1340000002' WHERE ID_DOKLA = %1")
           .arg(id));
    ASSERT_TRUE(test::WaitUntil([&] { return prohlizec->QueMenaVlastni()->Active(); }));
    EXPECT_TRUE(prohlizec->KPnlRekapPage()->isVisibleTo(prohlizec));
    EXPECT_EQ(prohlizec->CmbVatNoOwn()->DataSource(), prohlizec->DsObjekt());
    EXPECT_EQ(prohlizec->CmbVatNoOwn()->currentText(), QStringLiteral("SK1340000002"));
    QStringList radky;
    for (TKWQuery* query : {prohlizec->QueMenaVlastni(), prohlizec->QueMenaOper()}) {
        // Each line is put together from the first field and the three amounts. The rows (1000,
        // 210) and (500, 0) give 1000 210 1210 for the kind, 500 0 500 for 998 and the total 1500
        // 210 1710 for 999. The list is expected twice, because the rows carry equal amounts in
        // both currencies.
        for (query->First(); !query->Eof(); query->Next())
            radky << query->Fields()[0]->AsString().trimmed() + u' ' + query->Fields()[2]->AsString() + u' '
                         + query->Fields()[3]->AsString() + u' ' + query->Fields()[4]->AsString();
    }
    const QString kind = Hodnota("SELECT C_RADKU_DPHDR FROM TDPHDR WHERE IDI_DPHDR = $1", {druh.toInt()});
    const QStringList cekane{kind + QStringLiteral(" 1000 210 1210"), QStringLiteral("998 500 0 500"),
                             QStringLiteral("999 1500 210 1710")};
    EXPECT_EQ(radky, cekane + cekane);
    // A tax credit note says so in place of the name's label.
    auto* dobropis = prohlizec->findChild<QCheckBox*>(QStringLiteral("DBDOBROPIS_DOKLA"));
    ASSERT_TRUE(dobropis && prohlizec->LblNazev());
    dobropis->setChecked(true);
    EXPECT_EQ(prohlizec->LblNazev()->text(), QStringLiteral("Dobropis"));
    dobropis->setChecked(false);
    EXPECT_EQ(prohlizec->LblNazev()->text(), QStringLiteral("Název"));
    // Their prints name the document and the currency.
    const QString cislo = prohlizec->QueDoklad()->FieldByName(QStringLiteral("CISLO_OBJCT"))->AsString();
    EXPECT_EQ(prohlizec->QueMenaVlastni()->TiskSestNadpis(), QStringLiteral("Rekapitulace pro doklad %1 ve vlastní měně").arg(cislo));
    EXPECT_EQ(prohlizec->QueMenaOper()->TiskSestNadpis(), QStringLiteral("Rekapitulace pro doklad %1 v operativní měně").arg(cislo));
    // The home currency alone: no operative-currency page.
    EXPECT_FALSE(prohlizec->KPgCtrRekap()->isTabVisible(prohlizec->KPgCtrRekap()->indexOf(prohlizec->TabShRekapOperMena())));

    // The panels' heights are the user's, kept under the viewer's class: read
    // onto the splitters, a drag remembered, a VAT recapitulation of 100 or
    // less never written over the stored one.
    TKIniFile* ini = prohlizec->GetFormProperty();
    ASSERT_TRUE(ini);
    const QString sekce = QString::fromLatin1(prohlizec->metaObject()->className());
    // Reads the three stored heights as one text, the texts panel first, then the details and the
    // recapitulation. A value not stored shows as "-", so it cannot be mistaken for a height of 0.
    const auto vysky = [&] {
        return QStringList{ini->ReadString(sekce, QStringLiteral("PnlTextHeight"), QStringLiteral("-")),
                           ini->ReadString(sekce, QStringLiteral("KPnlRekapDetaily"), QStringLiteral("-")),
                           ini->ReadString(sekce, QStringLiteral("KPnlRekapPage"), QStringLiteral("-"))}
            .join(u'/');
    };
    const auto zapis = [&](int text, int detaily, int rekapitulace) {
        ini->WriteInteger(sekce, QStringLiteral("PnlTextHeight"), text);
        ini->WriteInteger(sekce, QStringLiteral("KPnlRekapDetaily"), detaily);
        ini->WriteInteger(sekce, QStringLiteral("KPnlRekapPage"), rekapitulace);
    };
    prohlizec->UlozFormProperty();
    EXPECT_EQ(vysky().section(u'/', 0, 0), QStringLiteral("259")) << "the texts panel's default";
    zapis(180, 300, 260);
    prohlizec->NactiFormProperty();
    // The window is enlarged and the events are processed so that the splitters have room for the
    // heights read; in a small window they would be squeezed and the size of 180 would not come
    // out.
    prohlizec->resize(1200, 1100);
    QApplication::processEvents();
    QSplitter* rekap = prohlizec->SplitterRekap();
    ASSERT_TRUE(rekap);
    prohlizec->PgCtrViewObjct()->setCurrentWidget(prohlizec->TabShDoplnTexty());
    QApplication::processEvents();
    ASSERT_TRUE(prohlizec->SplitterText());
    EXPECT_EQ(prohlizec->SplitterText()->sizes().value(0), 180);
    EXPECT_TRUE(prohlizec->PanelText()->isAncestorOf(prohlizec->FramePage(prohlizec->TabShDoplnTexty())));
    // Zeros are put into the store behind the viewer's back. If saving brings back 180/300/260,
    // the heights come from what the viewer remembers and not from the store.
    zapis(0, 0, 0);
    prohlizec->UlozFormProperty();
    EXPECT_EQ(vysky(), QStringLiteral("180/300/260"));

    prohlizec->PgCtrViewObjct()->setCurrentWidget(prohlizec->TabShObratyUctu());
    QApplication::processEvents();
    QList<int> tazeno = rekap->sizes();
    // The 30 taken from the first panel are shared out as 10 and 20, so the sum stays the same and
    // the splitter need not rescale the sizes.
    tazeno[0] -= 30;
    tazeno[1] += 10;
    tazeno[2] += 20;
    rekap->setSizes(tazeno);
    // QSplitter emits this signal when a handle is dragged, not from setSizes(), so it is sent by
    // hand. The expected heights are then read back from the splitter, which may have adjusted the
    // ones asked for.
    Q_EMIT rekap->splitterMoved(0, 1);
    prohlizec->UlozFormProperty();
    EXPECT_EQ(vysky(), QStringLiteral("180/%1/%2").arg(rekap->sizes()[1]).arg(rekap->sizes()[2]));
    EXPECT_NE(vysky(), QStringLiteral("180/300/260"));

    // The viewer reads a recapitulation height of 90, which is not above 100, and the store is
    // then changed to 555. Saving must leave the 555 alone; writing the remembered 90 would show
    // in the last number.
    zapis(180, 300, 90);
    prohlizec->NactiFormProperty();
    ini->WriteInteger(sekce, QStringLiteral("KPnlRekapPage"), 555);
    prohlizec->UlozFormProperty();
    EXPECT_EQ(vysky(), QStringLiteral("180/300/555"));
}

TEST_F(FmeViewDoklTest, AViewerWithoutADocumentQueryIsNotMade)
{
    EXPECT_THROW(TFmViewDokl(nullptr, QStringLiteral("OBDO"), nullptr), ExceptLumravia);
    EXPECT_TRUE(Zpravy().join(u'\n').contains(QStringLiteral("Průšvih - DsObjekt nemá připojen DataSet")))
        << Zpravy().join(u'\n').toStdString();
}

TEST_F(FmeViewDoklTest, TheCalendarPageShowsTheDocumentsRowsAndFollowsItsIssue)
{
    const QString id = Doklad("M", {{1000, 210}});
    Pg(QStringLiteral("CALL PAN_VYSTAVEN_DOKLA(%1, true, true)").arg(id));
    GlobAkce().OtevriProhlizecId(id, nullptr, false);
    auto* prohlizec = qobject_cast<TFmViewDokl*>(Prohlizec(id));
    ASSERT_TRUE(prohlizec);
    prohlizec->PgCtrViewObjct()->setCurrentWidget(prohlizec->TabShParovani());
    // Showing the pairing page does not yet make the calendar; its frame comes with the inner
    // page, which is made current next.
    EXPECT_FALSE(prohlizec->FramePage(prohlizec->TabShPlatKal()));
    prohlizec->KPageConParovani()->setCurrentWidget(prohlizec->TabShPlatKal());
    auto* kalendar = qobject_cast<TFramePlatebniKalendar*>(prohlizec->FramePage(prohlizec->TabShPlatKal()));
    ASSERT_TRUE(kalendar);
    EXPECT_EQ(kalendar->Rezim(), 1);
    ASSERT_TRUE(kalendar->GetAktObj());
    EXPECT_EQ(kalendar->GetAktObj()->Id(), id);
    ASSERT_TRUE(kalendar->QueLevy().Active());
    // Issuing the document made the one calendar row that is expected here.
    EXPECT_EQ(kalendar->QueLevy().RecordCount(), 1);
    EXPECT_EQ(kalendar->QueLevy().FieldByName(QStringLiteral("ID_PARDO_PLAKA"))->AsString(), id);

    // Taking the issue back (another session) takes the row away, and the
    // open page shows it.
    Pg(QStringLiteral("CALL PAN_VYSTAVEN_DOKLA(%1, false, true)").arg(id));
    // The query is also asked whether it is open, so that a moment when it is closed for reading
    // again does not count as an empty calendar.
    EXPECT_TRUE(test::WaitUntil([&] { return kalendar->QueLevy().Active() && kalendar->QueLevy().IsEmpty(); }));
}

// The customer's limits against an invoice paid by bank transfer: an
// earlier invoice of 1,000 past due is open, the new one is of 1,210.
TEST_F(FmeViewDoklTest, TheReceivablesLimitsAskInTheirOrderAndLogTheConsents)
{
    const QString odberatel = Hodnota("SELECT min(ID_OBJCT) FROM TOBJCT WHERE TRIDA_OBJCT = 'OBSUOR'");
    const QString starsi = Faktura(odberatel, "BP", {{1000, 0}});
    // The invoice is issued by the server's procedure and its due date is moved into the past
    // afterwards, which makes its 1,000 count as open and past due in every case below.
    Pg(QStringLiteral("CALL PAN_VYSTAVEN_DOKLA(%1, true, true); "
                      "UPDATE TPARDO SET DAT_SPLAT_PARDO = '2026-01-15' WHERE ID_PARDO = %1")
           .arg(starsi));
    const QString poSplatnosti = QStringLiteral("Je překročen limit pohledávek po splatnosti 500,00!\r\n"
                                                "Má se přesto pokračovat v činnosti?");
    const QString celkem = QStringLiteral("Je překročen limit pohledávek 2 000,00!\r\nMá se přesto pokračovat v činnosti?");
    const QString souhlasPoSplatnosti = QStringLiteral("Uživatel odsouhlasil překročení limitu pohledávek po splatnosti 500,00.");
    const QString souhlasCelkem = QStringLiteral("Uživatel odsouhlasil překročení limitu pohledávek 2 000,00.");
    dialog->OdpovedetVarovanim = true;
    // The past due sum is 1,000 and the whole sum 1,000 + 1,210 = 2,210. Limits of 1000 and 2210
    // are met exactly and let the invoice pass, while 500 and 2000 are exceeded. When the first
    // question is refused, the second one is not asked.
    const struct {
        const char* Nazev;
        const char* Forma;
        const char* LimitPoSplatnosti; // SQL values
        const char* LimitCelkem;
        std::deque<qint16> Odpovedi;
        QStringList Otazky;
        bool Pokracovat;
        QStringList Zaznamy;
    } pripady[] = {
        {"no limits", "BP", "NULL", "NULL", {}, {}, true, {}},
        {"within both: the new invoice counts to all only", "BP", "1000", "2210", {}, {}, true, {}},
        {"cash: never checked", "HO", "500", "2000", {}, {}, true, {}},
        {"past due over, consented", "BP", "500", "NULL", {mrYes}, {poSplatnosti}, true, {souhlasPoSplatnosti}},
        {"all over with the new invoice, refused", "BP", "NULL", "2000", {mrNo}, {celkem}, false, {}},
        {"both over, both consented", "BP", "500", "2000", {mrYes, mrYes}, {poSplatnosti, celkem}, true,
         {souhlasPoSplatnosti, souhlasCelkem}},
        {"both over, the first refused", "BP", "500", "2000", {mrNo}, {poSplatnosti}, false, {}},
    };
    for (const auto& p : pripady) {
        SCOPED_TRACE(p.Nazev);
        // The limits are put in as SQL text, so the word NULL stores a missing limit. Each case
        // gets a new invoice that is checked but not issued, so it does not add to the customer's
        // open sum for the next case.
        Pg(QStringLiteral("UPDATE TSUBJC SET LIMIT_POHL_PO_SUBJC = %1, LIMIT_POHL_SUBJC = %2 WHERE ID_SUBJC = %3")
               .arg(QLatin1String(p.LimitPoSplatnosti), QLatin1String(p.LimitCelkem), odberatel));
        const QString id = Faktura(odberatel, p.Forma, {{1000, 210}});
        VymazZpravy();
        dialog->Odpovedi = p.Odpovedi;
        EXPECT_EQ(KontrolaLimituPohl(id, true), p.Pokracovat);
        EXPECT_EQ(Zpravy(), p.Otazky);
        // A consent is logged under the invoice, and the two are read in the order in which they
        // were written. A refusal leaves no record, so the cases answered with mrNo expect an
        // empty text.
        EXPECT_EQ(Hodnota("SELECT coalesce(string_agg(MESSAGE_OBJES, '|' ORDER BY ID_OBJES), '') FROM TOBJES "
                          "WHERE ID_OBJCT_OBJES = $1 AND TYPE_OBJES = 'D' AND SUBSYS_OBJES = 'DLG' AND RESP_OBJES = 1",
                          {id}),
                  p.Zaznamy.join(u'|'));
    }

    // Not asking, the user is only told; the issue asks and a refusal
    // leaves the invoice as it was.
    const QString id = Faktura(odberatel, "BP", {{1000, 210}});
    // The limits of the last case, 500 and 2000, are still stored, and both are exceeded by this
    // invoice too. The call without asking returns true in spite of that, so it does not hold the
    // user up.
    VymazZpravy();
    EXPECT_TRUE(KontrolaLimituPohl(id, false));
    EXPECT_EQ(Zpravy(), (QStringList{QStringLiteral("POZOR: Pro daný kontakt je překročen limit pohledávek po splatnosti 500,00!"),
                                     QStringLiteral("POZOR: Pro daný kontakt je překročen limit pohledávek 2 000,00!")}));
    // The first answer confirms the issue and the second refuses the past due limit. The second
    // limit is not mentioned then, and the invoice stays unissued.
    const QStringList otazky = Spust<TKActCinnostVystavit>(id, {mrYes, mrNo});
    EXPECT_EQ(otazky, (QStringList{QStringLiteral("Opravdu vystavit?"), poSplatnosti}));
    EXPECT_EQ(Stav(id), QStringLiteral("false/false"));
}

TEST_F(FmeViewDoklTest, TheAccountingDocumentPrintsItsEntries)
{
    const QString id = Doklad("M", {{1000, 210}, {500, 105}});
    QTemporaryDir dir;
    TPresentation::Current().SetConnection(&TDbZakl::Current().WDbLumravia());
    // The print goes into a file of the temporary folder, which disappears with the test. The
    // settings are put back to their defaults once the text has been read, so that later prints do
    // not aim at it.
    TPresentation::Current().Settings().PrinterFile = dir.filePath(QStringLiteral("doklad.pdf"));
    Set_printer(0, 9999999, 1, 9999, 0, 0, 999); // to the PDF printer, not the preview
    GlobAkce().OtevriProhlizecId(id, nullptr, false);
    auto* prohlizec = qobject_cast<TFmViewDokl*>(Prohlizec(id));
    ASSERT_TRUE(prohlizec);
    prohlizec->ActPrintUcetniDokladExecute();
    const QString text = test::PdfText(TPresentation::Current().Settings().PrinterFile);
    TPresentation::Current().Settings() = TPrintSettings();
    // The amounts looked for are sums over the two rows: the base 1000 + 500 = 1 500,00, the VAT
    // 210 + 105 = 315,00, and together 1 815,00.
    for (const QString& cast : {QStringLiteral("Účetní doklad"), QStringLiteral("ID-") + id, QStringLiteral("Rozpracováno"),
                                QStringLiteral("Prodej zboží"), QStringLiteral("311-001"), QStringLiteral("604-001"),
                                QStringLiteral("1 500,00"), QStringLiteral("DPH 21 %"), QStringLiteral("343-021"),
                                QStringLiteral("315,00"), QStringLiteral("1 815,00")})
        EXPECT_TRUE(text.contains(cast)) << cast.toStdString() << "\n" << text.toStdString();
    EXPECT_TRUE(Zpravy().isEmpty()) << Zpravy().join(u'\n').toStdString();
}

TEST_F(FmeViewDoklTest, TheMenuCommandsRecalculateTheHeaderAndSetTheConfirmation)
{
    const QString id = Doklad("M", {{1000, 210}, {500, 105}});
    // Both header totals are spoiled on purpose, so that the 1815 read after the command can come
    // only from the recalculation: 1000 + 210 + 500 + 105.
    Pg(QStringLiteral("UPDATE TDOKLA SET CAST_CELK_DOKLA = 1, CAST_C_NM_DOKLA = 1 WHERE ID_DOKLA = %1").arg(id));
    GlobAkce().OtevriProhlizecId(id, nullptr, false);
    auto* prohlizec = qobject_cast<TFmViewDokl*>(Prohlizec(id));
    ASSERT_TRUE(prohlizec);
    auto* tisk = prohlizec->MainMenu()->findChild<QMenu*>(QStringLiteral("SubMnTisk"));
    ASSERT_TRUE(tisk);
    EXPECT_TRUE(tisk->actions().contains(prohlizec->ActPrintUcetniDoklad()));
    EXPECT_FALSE(prohlizec->ItMnSouborUkazImpText()->isVisible()) << "bank statements only";
    prohlizec->KXItemRozdelCastkuDoObdobi()->trigger();
    // The command is triggered twice to show that the second time brings up the same window and
    // does not make another. The window is deleted here, so that it does not stay open for other
    // tests.
    prohlizec->KXItemRozdelCastkuDoObdobi()->trigger();
    ASSERT_TRUE(TFormDialogRozdelCastkuDoObdobi::Instance());
    EXPECT_TRUE(TFormDialogRozdelCastkuDoObdobi::Instance()->isVisible());
    EXPECT_EQ(QApplication::topLevelWidgets().count(TFormDialogRozdelCastkuDoObdobi::Instance()), 1);
    delete TFormDialogRozdelCastkuDoObdobi::Instance();

    VymazZpravy();
    prohlizec->ItMnObjektPrepocetCastek()->trigger();
    EXPECT_EQ(Zpravy(), QStringList{QStringLiteral("Přepočet proveden")});
    EXPECT_EQ(Hodnota("SELECT CAST_CELK_DOKLA::int || '/' || CAST_C_NM_DOKLA::int FROM TDOKLA WHERE ID_DOKLA = $1", {id}),
              QStringLiteral("1815/1815"));
    // An issued document keeps its amounts: the server says why.
    Pg(QStringLiteral("CALL PAN_VYSTAVEN_DOKLA(%1, true, true)").arg(id));
    VymazZpravy();
    prohlizec->ItMnObjektPrepocetCastek()->trigger();
    EXPECT_TRUE(Zpravy().join(u'\n').contains(QStringLiteral("je vystaven, jeho částky nelze přepočítat."))) << Zpravy().join(u'\n').toStdString();

    TKMemIniData* preference = TDbZakl::Current().UserLumra().Preference();
    QAction* potvrzeni = prohlizec->KXItemVystDoklPotvrdit();
    EXPECT_TRUE(potvrzeni->isChecked());
    potvrzeni->trigger();
    // The default given to ReadBool() is the opposite of the value expected, here and below, so a
    // preference that was not stored at all fails the check. The second trigger also returns the
    // setting to its usual state.
    EXPECT_FALSE(preference->ReadBool(QStringLiteral("PRDO"), QStringLiteral("VYST_DOKL_POTVRDIT"), true));
    potvrzeni->trigger();
    EXPECT_TRUE(preference->ReadBool(QStringLiteral("PRDO"), QStringLiteral("VYST_DOKL_POTVRDIT"), false));
}

TEST_F(FmeViewDoklTest, TheRateIsTypedOnlyWhenChosenByHand)
{
    const QString id = Doklad("M", {{1000, 210}});
    GlobAkce().OtevriProhlizecId(id, nullptr, false);
    auto* prohlizec = qobject_cast<TFmViewDokl*>(Prohlizec(id));
    ASSERT_TRUE(prohlizec);
    prohlizec->PgCtrViewObjct()->setCurrentWidget(prohlizec->TabShObratyUctu());
    ASSERT_TRUE(prohlizec->EdKurs());
    EXPECT_TRUE(prohlizec->EdKurs()->ReadOnly());
    // The rounding step belongs to an issued invoice and an issued advance only.
    EXPECT_FALSE(prohlizec->EdKrokZaokr()->isVisibleTo(prohlizec));

    // A document of the point of sale, which a top administrator still edits.
    Pg(QStringLiteral("UPDATE TDOKLA SET ZP_VOLBY_KURSU_DOKLA = 'R', FORM_GRP_UCT_DOKLA = 'Z' WHERE ID_DOKLA = %1; "
                      "UPDATE TOBJCT SET DATOBL_OBJCT = 7 WHERE ID_OBJCT = %1")
           .arg(id));
    // The rate was set to be chosen by hand outside the viewer, so the edit opens after the
    // changed record has arrived. The code "R" leaves the rate to be typed, "D" locks it.
    ASSERT_TRUE(test::WaitUntil([&] { return !prohlizec->EdKurs()->ReadOnly(); }));
    // The posting grouping ("Účtovat") shows the document's code.
    auto* uctovat = prohlizec->KPnlRekapDetaily()->findChild<TKComboCiselnik*>(QStringLiteral("DBFORM_GRP_UCT_DOKLA"));
    ASSERT_TRUE(uctovat);
    EXPECT_EQ(uctovat->Hodnota(), QStringLiteral("Z"));
    EXPECT_EQ(uctovat->currentText(), QStringLiteral("Každý řádek zvlášť"));

    // While editing, the combo's choice rules at once.
    prohlizec->Akce().KActQueEditObjekt->trigger();
    auto* zpusob = prohlizec->KPnlRekapDetaily()->findChild<TKComboCiselnik*>(QStringLiteral("DBZP_VOLBY_KURSU_DOKLA"));
    ASSERT_TRUE(zpusob);
    zpusob->SetHodnota(QStringLiteral("D"));
    EXPECT_TRUE(prohlizec->EdKurs()->ReadOnly());
    zpusob->SetHodnota(QStringLiteral("R"));
    EXPECT_FALSE(prohlizec->EdKurs()->ReadOnly());
    prohlizec->Akce().ActCancelObjekt->trigger();

    // The counter-party's VAT numbers are offered while editing only: the
    // organisation's own first, then its further ones (its own number not
    // twice); another counter-party brings its own, one without any none.
    const QString sCisly = Hodnota("SELECT ID_ORGAN::text FROM TORGAN ORDER BY ID_ORGAN DESC LIMIT 1");
    const QString bezCisel = Hodnota("SELECT ID_ORGAN::text FROM TORGAN ORDER BY ID_ORGAN DESC OFFSET 1 LIMIT 1");
    // The organisation's own number is listed among its further ones as well, so the expected
    // three items, and not four, show that it is offered once. The other organisation has neither
    // kind of number and must leave the list empty.
    Pg(QStringLiteral("INSERT INTO TVATNO (VATNO_VATNO, STAT_VATNO) VALUES ('CZ13400134', 'CZ'), ('SK1340013400', 'SK'), "
                      "('DE134001340', 'DE') ON CONFLICT DO NOTHING; "
                      "UPDATE TORGAN SET VATNO_ORGAN = 'CZ13400134' WHERE ID_ORGAN = %1; "
                      "UPDATE TORGAN SET VATNO_ORGAN = NULL WHERE ID_ORGAN = %2; "
                      "DELETE FROM TVATOR WHERE ID_ORGAN_VATOR IN (%1, %2); "
                      "INSERT INTO TVATOR (ID_ORGAN_VATOR, VATNO_VATOR) VALUES (%1, 'CZ13400134'), (%1, 'SK1340013400'), "
                      "(%1, 'DE134001340'); "
                      "UPDATE TOBJCT SET ID_ACTOR_OBJCT = %1 WHERE ID_OBJCT = %3; "
                      "UPDATE TDOKLA SET DPH_AGENDA_DOKLA = true, DPH_TYPPLN_DOKLA = 'U' WHERE ID_DOKLA = %3; "
                      // Without rows its VAT parameters stay open to the edit.
                      "DELETE FROM TDOKOB WHERE ID_DOKLA_DOKOB = %3")
           .arg(sCisly, bezCisel, id));
    // The VAT agenda was switched on by the same statements as the counter-party, so once it is
    // seen in the record, the new counter-party is there as well.
    ASSERT_TRUE(test::WaitUntil([&] { return prohlizec->QueDoklad()->GetDphAgenda(); }));
    TKDBComboBox* protistrana = prohlizec->CmbVatNoActor();
    ASSERT_TRUE(protistrana);
    const auto polozky = [&] {
        QStringList seznam;
        for (int i = 0; i < protistrana->count(); ++i)
            seznam << protistrana->itemText(i);
        return seznam.join(u',');
    };
    EXPECT_EQ(polozky(), QString()) << "not offered while browsing";
    prohlizec->Akce().KActQueEditObjekt->trigger();
    ASSERT_EQ(prohlizec->QueDoklad()->State(), TDataSetState::dsEdit);
    EXPECT_EQ(polozky(), QStringLiteral("CZ13400134,SK1340013400,DE134001340"));
    TField* akter = prohlizec->QueDoklad()->FieldByName(prohlizec->QueDoklad()->DejNazevFielduAktera());
    akter->SetAsString(bezCisel);
    // The list follows the counter-party's field at once, without a save, and the return to the
    // first organisation fills it again.
    EXPECT_EQ(polozky(), QString());
    akter->SetAsString(sCisly);
    EXPECT_EQ(polozky(), QStringLiteral("CZ13400134,SK1340013400,DE134001340"));

    // The default VAT kind lists the kinds of the document's supply type,
    // and follows its change at once.
    TKDBComboDruhDph* druh = prohlizec->KDBCmbDrDphVychozi();
    ASSERT_TRUE(druh);
    EXPECT_EQ(druh->Parametry().TypPlneni, QStringLiteral("U"));
    // The number of fillings is remembered to show that the change of the supply type makes the
    // combo read its kinds again, and does not just change the parameter.
    const int naplneno = druh->PocetNaplneni();
    prohlizec->QueDoklad()->FieldByName(QStringLiteral("DPH_TYPPLN_DOKLA"))->SetAsString(QStringLiteral("P"));
    EXPECT_EQ(druh->Parametry().TypPlneni, QStringLiteral("P"));
    EXPECT_GT(druh->PocetNaplneni(), naplneno);
    prohlizec->Akce().ActCancelObjekt->trigger();
    EXPECT_EQ(polozky(), QString());

    // A received invoice's own combo in "Datumy, DPH" and the one of
    // "Rekapitulace" follow the supply type and the destination area alike.
    const QString prijata = Hodnota("SELECT CREATE_OBJCT('OBDODDNA', 'Přijatá s výchozím druhem')");
    Pg(QStringLiteral("UPDATE TDOKLA SET DPH_AGENDA_DOKLA = true, DPH_TYPPLN_DOKLA = 'P', OBLAST_URC_DOKLA = 'T', "
                      "IDI_DPHDR_DFLT_DOKLA = NULL WHERE ID_DOKLA = %1; INSERT INTO TPARDO (ID_PARDO) VALUES (%1) ON CONFLICT DO NOTHING")
           .arg(prijata));
    GlobAkce().OtevriProhlizecId(prijata, nullptr, false);
    auto* faktura = qobject_cast<TFmViewDoklFakPrij*>(Prohlizec(prijata));
    ASSERT_TRUE(faktura);
    faktura->PgCtrViewObjct()->setCurrentWidget(faktura->TabShObratyUctu());
    TKDBComboDruhDph* vlastni = faktura->KDBCmbDrDphDfltFakt();
    ASSERT_TRUE(vlastni && faktura->KDBCmbDrDphVychozi());
    EXPECT_TRUE(faktura->GrpDatumyDph()->isAncestorOf(vlastni));
    EXPECT_TRUE(vlastni->isEnabled()) << "the demo firm is a VAT payer";
    EXPECT_EQ(vlastni->count(), 0) << "no kinds listed while browsing";
    // Puts the supply type and the area of both combos into one text, so that "P/T,P/T" turning
    // into "P/E,P/E" and then "U/E,U/E" shows both of them following each single change of a
    // field.
    const auto parametry = [&] {
        QStringList oba;
        for (TKDBComboDruhDph* combo : {vlastni, faktura->KDBCmbDrDphVychozi()})
            oba << combo->Parametry().TypPlneni + u'/' + combo->Parametry().OblastSidla;
        return oba.join(u',');
    };
    faktura->Akce().KActQueEditObjekt->trigger();
    ASSERT_EQ(faktura->QueDoklad()->State(), TDataSetState::dsEdit);
    EXPECT_EQ(parametry(), QStringLiteral("P/T,P/T"));
    EXPECT_GT(vlastni->count(), 0);
    faktura->QueDoklad()->FieldByName(QStringLiteral("OBLAST_URC_DOKLA"))->SetAsString(QStringLiteral("E"));
    EXPECT_EQ(parametry(), QStringLiteral("P/E,P/E"));
    faktura->QueDoklad()->FieldByName(QStringLiteral("DPH_TYPPLN_DOKLA"))->SetAsString(QStringLiteral("U"));
    EXPECT_EQ(parametry(), QStringLiteral("U/E,U/E"));
    // Both show the document's one default kind.
    ASSERT_GT(vlastni->count(), 0);
    // The first kind on offer is taken as the default, so the value is one that the combo knows
    // under the type and area just set. The edit is cancelled afterwards and nothing of it is
    // stored.
    const QString prvni = vlastni->itemData(0).toString();
    faktura->QueDoklad()->FieldByName(QStringLiteral("IDI_DPHDR_DFLT_DOKLA"))->SetAsString(prvni);
    EXPECT_EQ(vlastni->Hodnota(), prvni);
    EXPECT_EQ(faktura->KDBCmbDrDphVychozi()->Hodnota(), prvni);
    faktura->Akce().ActCancelObjekt->trigger();
    EXPECT_TRUE(Zpravy().isEmpty()) << Zpravy().join(u'\n').toStdString();
}

// An internal document that pairs nothing is saved without the pairing row
// (the save updated the missing row and failed, "Záznam byl zrušen") and
// gets none; a pairing one gets it, a pairing field changed or not (the
// save updated the missing row, or inserted it after the record's write and
// could not read the record again), also one made pairing in the edit.
TEST_F(FmeViewDoklTest, ADocumentMadeByTheServerAloneIsSavedInItsViewer)
{
    // In the expected text a name without a slash means that there is no pairing row, a slash at
    // the end a row with no symbol, and a slash with digits a row with that symbol. The case from
    // "X" to "D" with 7306 must therefore end in "/7306".
    const struct {
        const char* strana;
        const char* novaStrana;
        const char* vars;
        const char* ulozeno;
    } pripady[] = {{"X", "", "", "Přeúčtování nájmu"},
                   {"M", "", "", "Přeúčtování nájmu/"},
                   {"M", "", "7305", "Přeúčtování nájmu/7305"},
                   {"X", "M", "", "Přeúčtování nájmu/"},
                   {"X", "D", "7306", "Přeúčtování nájmu/7306"}};
    for (const auto& p : pripady) {
        SCOPED_TRACE(std::string(p.strana) + ">" + p.novaStrana + " " + p.vars);
        const QString id =
            UlozDokladSkriptu(QLatin1String(p.strana), QLatin1String(p.vars), QLatin1String(p.novaStrana));
        EXPECT_EQ(Hodnota("SELECT NAZEV_OBJCT || CASE WHEN p.ID_PARDO IS NULL THEN '' ELSE '/' || coalesce(p.VARS_PARDO, '') END "
                          "FROM TOBJCT LEFT JOIN TPARDO p ON p.ID_PARDO = ID_OBJCT WHERE ID_OBJCT = $1",
                          {id}),
                  QString::fromUtf8(p.ulozeno));
    }
}

TEST_F(FmeViewDoklTest, APointOfSaleDocumentIsNotEditedByANotTopAdmin)
{
    ASSERT_FALSE(TDbZakl::Current().UserLumra().GetTopAdmin());
    const QString obycejny = Doklad("M", {{100, 21}});
    const QString pokladni = Doklad("M", {{200, 42}});
    Pg(QStringLiteral("UPDATE TOBJCT SET DATOBL_OBJCT = 7 WHERE ID_OBJCT = %1").arg(pokladni));
    for (const auto& [id, lzeEditovat] : {std::pair{obycejny, true}, std::pair{pokladni, false}}) {
        GlobAkce().OtevriProhlizecId(id, nullptr, false);
        auto* prohlizec = qobject_cast<TFmViewDokl*>(Prohlizec(id));
        ASSERT_TRUE(prohlizec) << Zpravy().join(u'\n').toStdString();
        // A control's edit starts the document's: refused with the reason.
        VymazZpravy();
        // An exception from the refused edit is let go, because the result is judged by the state
        // of the record and by the message, in the same way for both documents.
        try {
            prohlizec->QueDoklad()->Edit();
        } catch (const std::exception&) {
        }
        EXPECT_EQ(prohlizec->QueDoklad()->State() == TDataSetState::dsEdit, lzeEditovat) << id.toStdString();
        EXPECT_EQ(Zpravy().join(u'\n').contains(QStringLiteral("prodejním místě")), !lzeEditovat)
            << Zpravy().join(u'\n').toStdString();
        // The ordinary document's edit is cancelled so that its viewer is not left editing; for
        // the other one the edit command itself has to be disabled.
        if (lzeEditovat)
            prohlizec->QueDoklad()->Cancel();
        else
            EXPECT_FALSE(prohlizec->Akce().KActQueEditObjekt->isEnabled());
    }
}

} // namespace
