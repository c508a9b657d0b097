// Sending a mail to the queue, answering, forwarding and handing it on,
// and the earlier mails of a reply chain, over the demonstration branch;
// the answer of a mail that came over the real mail servers goes back
// over them.
#include "app/mail/KCinnostiZasilky.h"

#include "app/mail/FmeViewMail.h"
#include "app/mail/FrmSmazatPredchoziZasilky.h"
#include "app/mail/RegistrujPostu.h"
#include "app/mail/model/KOdeslaniZasilky.h"
#include "app/mail/support/PostaPresServery.h"
#include "app/viewers/dialogs/FrmDialogPostoupit.h"
#include "app/viewers/support/ProhlizeceFixture.h"
#include "common/WaitUntil.h"
#include "nonvisual/datasets/TKWQueryMail.h"
#include "nonvisual/mail/TKMimeMess.h"
#include "nonvisual/mail/TSeznamAdresatu.h"
#include "nonvisual/model/TKDatObjekt.h"
#include "nonvisual/model/TKGlobInfo.h"
#include "nonvisual/model/TKMemIniData.h"
#include "nonvisual/model/TKUserLumra.h"
#include "platform/data/TParams.h"
#include "visual/controls/KMemo.h"
#include "visual/controls/KPanely.h"

#include "visual/actions/TKPopiskaOkna.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTreeWidget>
#include <gmime/gmime.h>

namespace {

class CinnostiZasilkyTest : public ProhlizeceTest {
protected:
    void SetUp() override
    {
        ProhlizeceTest::SetUp();
        g_mime_init();
        RegistrujPostu();
        Prihlas(QStringLiteral("DEMOOBCHODNIK"));
        // The send options are confirmed in their own dialog's tests.
        TDbZakl::Current().UserLumra().Preference()->WriteBool(QStringLiteral("PROB"),
                                                              QStringLiteral("SEND_MAIL_CONFIRM"), false);
    }
    void TearDown() override
    {
        ZavriProhlizece();
        ProhlizeceTest::TearDown();
    }

    static QString Uzivatel() { return TDbZakl::Current().UserLumra().IdUzivatele(); }

    // A draft written here by the user, with a plain-text body and an
    // outside addressee.
    static QString Koncept(const QString& nazev, const QString& text = QStringLiteral("Dobrý den, posíláme nabídku."))
    {
        const QString id = NovyObjekt(QStringLiteral("OBKOEM"), nazev);
        Hodnota("UPDATE TEMAIL SET ADR_ODES_EMAIL = $1, SOURCE_EMAIL = 'K', DRAFT_EMAIL = true WHERE ID_EMAIL = $2 "
                "RETURNING ID_EMAIL",
                {TDbZakl::Current().UserLumra().DejOdesilaciAdresu(), id.toLongLong()});
        Hodnota("UPDATE TOBJCT SET TEXT_FORM_OBJCT = 'T', TEXT_OBJCT = $1 WHERE ID_OBJCT = $2 RETURNING ID_OBJCT",
                {text, id.toLongLong()});
        Adresati(id, 1);
        return id;
    }
    static void Adresati(const QString& id, int pocet)
    {
        Pg(QStringLiteral("DELETE FROM TVAOZX WHERE ID_EMAIL_VAOZX = %1").arg(id));
        Pg(QStringLiteral("INSERT INTO TVAOZX (ID_EMAIL_VAOZX, ADRESA_VAOZX, TYP_ADR_VAOZX, DRUH_KOPIE_VAOZX, "
                          "PORADI_VAOZX) SELECT %1, 'adresat' || i || '@venku.example', 'E', 0, i - 1 "
                          "FROM generate_series(1, %2) i")
               .arg(id)
               .arg(pocet));
    }
    static QString Stav(const QString& id)
    {
        return Hodnota("SELECT STAV_EMAIL || ':' || DRAFT_EMAIL FROM TEMAIL WHERE ID_EMAIL = $1", {id.toLongLong()});
    }
    // The send as a list runs it: the mail's own query, the server's permissions.
    static bool Odesli(const QString& id)
    {
        TKDatObjekt objekt;
        EXPECT_TRUE(objekt.Stabilizuj(id));
        TKActCinnostSendMail odeslat;
        odeslat.SetAktObjekt(&objekt);
        odeslat.ZmenaStavuObjektu(nullptr);
        EXPECT_TRUE(odeslat.Enabled()) << id.toStdString();
        return odeslat.ExecuteCinnost();
    }
    TFmViewMail* Otevri(const QString& id)
    {
        GlobAkce().OtevriProhlizecId(id, nullptr, false);
        return dynamic_cast<TFmViewMail*>(Prohlizec(id));
    }
    // The mail viewer of a new mail, opened by a reply or a forward (its
    // new row starts from the event loop); null when none comes.
    TFmViewMail* NovyProhlizec(int cekatMs = 5000) const
    {
        TFmViewMail* novy = nullptr;
        test::WaitUntil(
            [&] {
                for (TTBXItemProhlizec* polozka : GlobAkce().PolozkyObjektu())
                    if (auto* prohlizec = qobject_cast<TFmViewMail*>(polozka->Okno());
                        prohlizec && prohlizec->QueMail()->State() == TDataSetState::dsInsert)
                        novy = prohlizec;
                return novy != nullptr;
            },
            cekatMs);
        return novy;
    }
    // The viewer of a new mail started from the object, with the request's
    // parameters.
    TFmViewMail* NovyMailOd(const QString& idMastera, const std::function<void(TParams&)>& parametry = {})
    {
        TKDatObjekt master;
        EXPECT_TRUE(master.Stabilizuj(idMastera));
        TKZadostOprohlizec zadost;
        TKDatObjekt novy;
        novy.SetKodTridy(QStringLiteral("OBKOEM"));
        zadost.SetObjekt(&novy);
        zadost.SetRezim(kzp_Novy);
        zadost.SetMasterObjekt(&master);
        if (parametry)
            parametry(*zadost.DejParams());
        GlobAkce().OtevriProhlizec(zadost, nullptr);
        return NovyProhlizec();
    }
    // A received mail in the user's mailbox, stored as the receive program
    // stores one.
    static QString Prijata(const QByteArray& surova)
    {
        TKMimeMess analyza;
        analyza.SetText(surova);
        analyza.DecodeMessage();
        analyza.AnalyzujZpravu();
        analyza.DekodujTelo(true);
        const QString id = NovyObjekt(QStringLiteral("OBKOEM"), analyza.DejHlavickuZpravy("Subject"));
        Hodnota("UPDATE TEMAIL SET SOURCE_EMAIL = 'I', DRAFT_EMAIL = false, STAV_EMAIL = 0, DATA_EMAIL = $1, "
                "ADR_ODES_EMAIL = $2, RFC_ID_MSG_EMAIL = $3 WHERE ID_EMAIL = $4 RETURNING ID_EMAIL",
                {QString::fromUtf8(surova), analyza.DejHlavickuZpravy("From"),
                 analyza.DejHlavickuZpravy("Message-ID").remove(u'<').remove(u'>'), id.toLongLong()});
        Hodnota("UPDATE TOBJCT SET TEXT_FORM_OBJCT = 'T', TEXT_OBJCT = $1 WHERE ID_OBJCT = $2 RETURNING ID_OBJCT",
                {analyza.TextTela(), id.toLongLong()});
        Vazba(5, id, TDbZakl::Current().UserLumra().IdUzivatele());
        return id;
    }
};

// Every build failure is the user's warning and the mail stays a draft,
// out of the queue; a built one goes into it.
TEST_F(CinnostiZasilkyTest, EachBuildFailureIsWarnedAndLeavesTheMailOutOfTheQueue)
{
    const QString bezDat = NovyObjekt(QStringLiteral("OBKOEM"), QStringLiteral("Mail bez dat"));
    const struct {
        const char* Pripad;
        QString Struktura;
        int Flags;
        const char* Varovani;
    } pripady[] = {
        {"a file that is gone", QStringLiteral("chybi.txt;/neexistuje/chybi.txt;;;0;;TXT;"), 0,
         "Nepovedlo se zpracovat některou přílohu.\r\n\r\nZásilku nelze odeslat."},
        {"an attached mail without its image", QStringLiteral("puvodni.eml;;%1;MESSAGE/RFC822;0;;EML;").arg(bezDat), 0,
         "Nelze připojit přeposlaný mail. Zásilka nebude odeslána."},
        {"a signature without a certificate", QString(), 2,
         "Zásilku se nepodařilo digitálně podepsat, což je u ní požadováno.\r\n"
         "Zřejmě není regulerně nainstalovaná knihovna capicom.dll"},
        {"a mail that builds", QString(), 0, nullptr},
    };
    for (const auto& p : pripady) {
        VymazZpravy();
        const QString id = Koncept(QString::fromUtf8(p.Pripad));
        Hodnota("UPDATE TEMAIL SET STRUKT_EMAIL = NULLIF($1, ''), FLAGS_EMAIL = $2 WHERE ID_EMAIL = $3 "
                "RETURNING ID_EMAIL",
                {p.Struktura, p.Flags, id.toLongLong()});
        const bool odeslano = Odesli(id);
        EXPECT_EQ(odeslano, p.Varovani == nullptr) << p.Pripad;
        EXPECT_EQ(Zpravy(), p.Varovani ? QStringList{QString::fromUtf8(p.Varovani)} : QStringList())
            << p.Pripad << Zpravy().join(u'|').toStdString();
        EXPECT_EQ(Stav(id), p.Varovani ? QStringLiteral("100:true") : QStringLiteral("50:false")) << p.Pripad;
    }
}

// The no-mass-mail question comes from the 51st addressee on, and only
// while the wish is not respected.
TEST_F(CinnostiZasilkyTest, TheManyAddresseesQuestionComesAboveFiftyAndItsNoKeepsTheDraft)
{
    const QString otazka = QStringLiteral("\"Respektovat přání neobtěžovat\" je vypnuto,\r\nchcete přesto e-mail odeslat?");
    const struct {
        int Adresatu;
        bool Respektovat;
        bool Dotaz;
    } pripady[] = {{50, false, false}, {51, false, true}, {51, true, false}};
    for (const auto& p : pripady) {
        VymazZpravy();
        const QString id = Koncept(QStringLiteral("Hromadný %1").arg(p.Adresatu));
        Adresati(id, p.Adresatu);
        Pg(QStringLiteral("UPDATE TEMAIL SET RESP_NO_SPAM_EMAIL = %1 WHERE ID_EMAIL = %2").arg(p.Respektovat ? "true" : "false", id));
        interaction->SetDefaultMessageAnswer(mrNo);
        const bool odeslano = Odesli(id);
        interaction->SetDefaultMessageAnswer(std::nullopt);
        EXPECT_EQ(Zpravy().contains(otazka), p.Dotaz) << p.Adresatu;
        EXPECT_EQ(odeslano, !p.Dotaz) << p.Adresatu;
        EXPECT_EQ(Stav(id), p.Dotaz ? QStringLiteral("100:true") : QStringLiteral("50:false")) << p.Adresatu;
    }
}

// The limit is measured against the built mail: no limit and a limit of
// its size let it go, one kB less keeps it out of the queue with its
// image written. A mail whose attachments go once it is sent still
// travels with them and is measured so.
TEST_F(CinnostiZasilkyTest, TheSizeLimitStopsAMailAboveItAndCountsAttachmentsThatGoAfterSending)
{
    const QString prvni = Koncept(QStringLiteral("Limit"));
    ASSERT_TRUE(Odesli(prvni));
    const int velikost = Hodnota("SELECT SIZE_OBJCT FROM TOBJCT WHERE ID_OBJCT = $1", {prvni.toLongLong()}).toInt();
    ASSERT_GT(velikost, 1);
    const struct {
        int Limit;
        bool Odeslano;
    } pripady[] = {{0, true}, {velikost, true}, {velikost - 1, false}};
    for (const auto& p : pripady) {
        VymazZpravy();
        const QString id = Koncept(QStringLiteral("Limit"));
        Pg(QStringLiteral("UPDATE TEMAIL SET LIMIT_SEND_KB_EMAIL = %1 WHERE ID_EMAIL = %2").arg(p.Limit).arg(id));
        EXPECT_EQ(Odesli(id), p.Odeslano) << p.Limit;
        EXPECT_EQ(Stav(id), p.Odeslano ? QStringLiteral("50:false") : QStringLiteral("100:true")) << p.Limit;
        EXPECT_EQ(Hodnota("SELECT (DATA_EMAIL IS NOT NULL)::text FROM TEMAIL WHERE ID_EMAIL = $1", {id.toLongLong()}),
                  QStringLiteral("true"));
        EXPECT_EQ(Zpravy(),
                  p.Odeslano ? QStringList()
                             : QStringList{QStringLiteral("Nelze odeslat, velikost mailu (%1kb) přesahuje povolený limit "
                                                          "(%2kb).\r\nPožádejte někoho s vyšším povoleným limitem o "
                                                          "nastavení.")
                                               .arg(velikost)
                                               .arg(p.Limit)})
            << p.Limit;
    }

    QTemporaryDir slozka;
    QFile soubor(slozka.filePath(QStringLiteral("mereni.bin")));
    ASSERT_TRUE(soubor.open(QIODevice::WriteOnly));
    soubor.write(QByteArray(30000, 'x'));
    soubor.close();
    VymazZpravy();
    const QString sPrilohou = Koncept(QStringLiteral("Příloha po odeslání pryč"));
    Hodnota("UPDATE TEMAIL SET STRUKT_EMAIL = $1, FLAGS_EMAIL = $2, LIMIT_SEND_KB_EMAIL = 20 WHERE ID_EMAIL = $3 "
            "RETURNING ID_EMAIL",
            {QStringLiteral("mereni.bin;%1;;;30;;BIN;").arg(soubor.fileName()), 0x400000, sPrilohou.toLongLong()});
    EXPECT_FALSE(Odesli(sPrilohou));
    EXPECT_EQ(Stav(sPrilohou), QStringLiteral("100:true"));
    // The record alone, without its image, is within the limit.
    EXPECT_LT(Hodnota("SELECT SIZE_OBJCT FROM TOBJCT WHERE ID_OBJCT = $1", {sPrilohou.toLongLong()}).toInt(), 20);
    ASSERT_EQ(Zpravy().size(), 1);
    EXPECT_TRUE(Zpravy().first().startsWith(QStringLiteral("Nelze odeslat, velikost mailu ("))) << Zpravy().first().toStdString();
}

// The queue takes the mail from the server only: the sender relation of
// the draft becomes its mailbox relation, and a mail sent may go again as
// a copy, never through the queue call.
TEST_F(CinnostiZasilkyTest, TheQueueMovesTheDraftToTheSentMailsAndASentMailGoesAgainAsACopy)
{
    const QString id = Koncept(QStringLiteral("Do fronty"));
    Pg(QStringLiteral("INSERT INTO TVAZBY (ID_VAZBY, ID_ROLES_VAZBY, ID_A_VAZBY, ID_B_VAZBY, TRIDA_A_VAZBY, "
                      "TRIDA_B_VAZBY) VALUES (nextval('seq_id_objct'), 173, %1, %2, 'OBKOEM', 'OBSUOSUZ')")
           .arg(id, Uzivatel()));
    EXPECT_EQ(SqlZarazeniDoFronty(id), QStringLiteral("Call Email_Send_Finish(%1)").arg(id));
    ASSERT_TRUE(Odesli(id));
    EXPECT_EQ(Hodnota("SELECT string_agg(ID_ROLES_VAZBY::text, ',') FROM TVAZBY WHERE ID_A_VAZBY = $1 AND "
                      "ID_ROLES_VAZBY IN (4, 173)",
                      {id.toLongLong()}),
              QStringLiteral("4"));
    // A second call finds no draft to send.
    EXPECT_THROW(ZaradDoFronty(Session(), id), std::exception);

    Pg(QStringLiteral("UPDATE TEMAIL SET STAV_EMAIL = 0 WHERE ID_EMAIL = %1").arg(id));
    TKDatObjekt objekt;
    ASSERT_TRUE(objekt.Stabilizuj(id));
    TKActCinnostSendMail znovu;
    znovu.SetAktObjekt(&objekt);
    znovu.ZmenaStavuObjektu(nullptr);
    EXPECT_EQ(znovu.Caption(), QStringLiteral("Znovu odeslat"));
    EXPECT_TRUE(znovu.ExecuteCinnost());
    TFmViewMail* kopie = NovyProhlizec();
    ASSERT_NE(kopie, nullptr) << Zpravy().join(u'\n').toStdString();
    EXPECT_EQ(kopie->QueMail()->Adresati().Count(), 1);
    EXPECT_EQ(Stav(id), QStringLiteral("0:false"));
}

// A hand-on to three where the server refuses the second (a company is no
// user): the first keeps the mail, the third is not tried, and the user is
// told who got it and who did not. The mail leaves the user's
// undeliverable mails with the first.
TEST_F(CinnostiZasilkyTest, AHandOnThatFailsMidwayKeepsTheFirstLinkedAndTellsWhoWasNot)
{
    const QString mail = NovyObjekt(QStringLiteral("OBKOEM"), QStringLiteral("Poptávka k postoupení"));
    Pg(QStringLiteral("UPDATE TEMAIL SET SOURCE_EMAIL = 'I', DRAFT_EMAIL = false, STAV_EMAIL = 0 WHERE ID_EMAIL = %1")
           .arg(mail));
    Vazba(5, mail, Uzivatel());
    // Also among the user's undeliverable mails: the hand-on ends that.
    const QString nedorucitelna = Vazba(15, mail, Uzivatel());
    const QStringList kolegove =
        Hodnota("SELECT string_agg(ID_UZIVA::text, ',' ORDER BY ID_UZIVA) FROM (SELECT ID_UZIVA FROM TUZIVA "
                "WHERE ID_UZIVA <> $1 ORDER BY ID_UZIVA LIMIT 2) u",
                {Uzivatel().toLongLong()})
            .split(u',');
    ASSERT_EQ(kolegove.size(), 2);
    const QString firma = Hodnota("SELECT ID_OBJCT FROM TOBJCT WHERE TRIDA_OBJCT = 'OBSUOR' ORDER BY ID_OBJCT LIMIT 1");
    const auto adresat = [this](const QString& id, bool osoba) {
        TAdresatZasilky a;
        a.Adresa = Session().DejNazevObjektu(id);
        (osoba ? a.IdOsoby : a.IdOrganizace) = id;
        return a;
    };
    TKDatObjekt objekt;
    ASSERT_TRUE(objekt.Stabilizuj(mail));
    TKActCinnostPostoupitMail postoupit;
    postoupit.SetAktObjekt(&objekt);
    postoupit.ZmenaStavuObjektu(nullptr);
    ASSERT_TRUE(postoupit.Enabled());
    for (const TAdresatZasilky& a : {adresat(kolegove.first(), true), adresat(firma, false), adresat(kolegove.last(), true)})
        postoupit.Dialog().Adresati().Pridej(a);
    runner->PridejOdpoved({mrOk});
    EXPECT_TRUE(postoupit.ExecuteCinnost());
    const auto drzi = [&](const QString& kdo) {
        return Hodnota("SELECT count(*) FROM TVAZBY WHERE ID_ROLES_VAZBY = 5 AND ID_A_VAZBY = $1 AND ID_B_VAZBY = $2",
                       {mail.toLongLong(), kdo.toLongLong()});
    };
    EXPECT_EQ(drzi(kolegove.first()), QStringLiteral("1"));
    EXPECT_EQ(drzi(firma), QStringLiteral("0"));
    EXPECT_EQ(drzi(kolegove.last()), QStringLiteral("0"));
    EXPECT_EQ(postoupit.Dialog().IdVazbyNedorucitelne(), nedorucitelna);
    ASSERT_FALSE(nedorucitelna.isEmpty());
    EXPECT_EQ(Hodnota("SELECT (DT_VALID_VAZBY IS NOT NULL)::text FROM TVAZBY WHERE ID_VAZBY = $1",
                      {nedorucitelna.toLongLong()}),
              QStringLiteral("true"));
    ASSERT_EQ(Zpravy().size(), 1) << Zpravy().join(u'\n').toStdString();
    const QString zprava = Zpravy().first();
    const auto radek = [this](const QString& id) {
        const QString nazev = Session().DejNazevObjektu(id);
        return nazev + QStringLiteral(" <") + nazev + u'>';
    };
    EXPECT_TRUE(zprava.startsWith(QStringLiteral("Zásilka byla doručena (postoupena) těmto kontaktům:\r\n\r\n")
                                  + radek(kolegove.first()) + QStringLiteral("\r\n\r\nZásilku se nepodařilo postoupit "
                                                                            "kontaktu ")
                                  + radek(firma)))
        << zprava.toStdString();
    EXPECT_TRUE(zprava.endsWith(QStringLiteral("Nepostoupena zůstala ani těmto kontaktům:\r\n") + radek(kolegove.last())))
        << zprava.toStdString();
}

// The chain of earlier mails runs from the one answered back to the first
// and stops at a mail met again. Of two ticked mails the server refuses
// the one the user may not delete and deletes his own; a deleted row
// cannot be ticked again.
TEST_F(CinnostiZasilkyTest, TheReplyChainStopsAtALoopAndItsTickedMailsAreDeleted)
{
    QStringList maily;
    for (const char* nazev : {"První", "Odpověď", "Odpověď na odpověď"})
        maily << Koncept(QString::fromUtf8(nazev));
    Vazba(174, maily[0], maily[1]);
    Vazba(174, maily[1], maily[2]);
    EXPECT_EQ(RetezPredchozich(Session(), maily[2]), (QStringList{maily[1], maily[0]}));
    EXPECT_FALSE(MaPredchoziZasilku(Session(), maily[0]));
    // A chain that returns to its reply ends there.
    Vazba(174, maily[2], maily[0]);
    EXPECT_EQ(RetezPredchozich(Session(), maily[2]), (QStringList{maily[1], maily[0]}));
    Pg(QStringLiteral("UPDATE TOBJCT SET ID_OWNUSR_OBJCT = %1 WHERE ID_OBJCT = %2").arg(Uzivatel(), maily[0]));
    Pg(QStringLiteral("UPDATE TOBJCT SET ID_OWNUSR_OBJCT = (SELECT min(ID_UZIVA) FROM TUZIVA WHERE ID_UZIVA <> %1), "
                      "PRAVA_OTH_OBJCT = 'R', PRAVA_GRP_OBJCT = 'R' WHERE ID_OBJCT = %2")
           .arg(Uzivatel(), maily[1]));

    TKDatObjekt odpoved;
    ASSERT_TRUE(odpoved.Stabilizuj(maily[2]));
    TFormSmazatPredchoziZasilky okno;
    okno.SetZasilka(&odpoved);
    QTreeWidget* seznam = okno.ListViewMaily();
    ASSERT_EQ(seznam->topLevelItemCount(), 2);
    EXPECT_EQ(seznam->topLevelItem(0)->text(0), QStringLiteral("Odpověď"));
    EXPECT_EQ(seznam->topLevelItem(0)->text(2), QStringLiteral("adresat1@venku.example"));
    EXPECT_EQ(seznam->topLevelItem(0)->text(3), QStringLiteral("0"));
    EXPECT_EQ(seznam->topLevelItem(1)->text(0), QStringLiteral("První"));
    okno.KBitBtnSmazatClick();
    EXPECT_EQ(TFormSmazatPredchoziZasilky::Stav(seznam->topLevelItem(0)), TFormSmazatPredchoziZasilky::srNesmazan);
    EXPECT_EQ(TFormSmazatPredchoziZasilky::Stav(seznam->topLevelItem(1)), TFormSmazatPredchoziZasilky::srSmazan);
    EXPECT_TRUE(Session().ExistsLumraObj(maily[1]));
    EXPECT_FALSE(Session().ExistsLumraObj(maily[0]));
    seznam->topLevelItem(1)->setCheckState(0, Qt::Checked);
    EXPECT_EQ(seznam->topLevelItem(1)->checkState(0), Qt::Unchecked);
    EXPECT_FALSE(okno.KBitBtnSmazat()->isEnabled());
}

// The road of an answer: a mail that came over the mail servers is
// answered in its viewer and sent; the stand-in of the send program hands
// the queued image to the SMTP server, and the outside mailbox gets the
// answer to the original with its Czech text quoted. The answer is among
// the sent mails and tied to the mail it answers.
TEST_F(CinnostiZasilkyTest, AnAnswerToAMailFromOutsideLeavesThroughTheServersQuotingIt)
{
    const QByteArray prijata = DorucPresServery(
        QStringLiteral("odpoved-od"), QStringLiteral("odpoved-pro"), [](const QString& od, const QString& pro) {
            return "From: " + od.toUtf8() + "\r\nTo: " + pro.toUtf8() + "\r\nSubject: =?utf-8?B?"
                   + QStringLiteral("Poptávka papíru").toUtf8().toBase64()
                   + "?=\r\nMessage-ID: <poptavka-1@venku.lumra.test>\r\nMIME-Version: 1.0\r\n"
                     "Content-Type: text/plain; charset=utf-8\r\nContent-Transfer-Encoding: 8bit\r\n\r\n"
                   + QStringLiteral("Prosíme o nabídku kancelářského papíru.").toUtf8() + "\r\n";
        });
    ASSERT_FALSE(prijata.isEmpty());
    const QString id = Prijata(prijata);
    TFmViewMail* prohlizec = Otevri(id);
    ASSERT_NE(prohlizec, nullptr) << Zpravy().join(u'\n').toStdString();
    TKActCinnostZasilky* odpovedet = prohlizec->CinnostZasilky(QStringLiteral("ODPOVED_MAIL"));
    ASSERT_NE(odpovedet, nullptr);
    ASSERT_TRUE(odpovedet->Enabled());
    EXPECT_FALSE(prohlizec->CinnostZasilky(QStringLiteral("SEND_MAIL"))->Enabled());
    runner->PridejOdpoved({mrOk});
    odpovedet->Execute();
    TFmViewMail* odpoved = NovyProhlizec();
    ASSERT_NE(odpoved, nullptr) << Zpravy().join(u'\n').toStdString();
    EXPECT_EQ(odpoved->QueMail()->FieldByName(QStringLiteral("NAZEV_OBJCT"))->AsString(),
              QStringLiteral("Re: Poptávka papíru"));
    const QString telo = odpoved->QueMail()->FieldByName(QStringLiteral("TEXT_OBJCT"))->AsString();
    EXPECT_TRUE(telo.startsWith(QStringLiteral("\r\n>>> Původní mail od "))) << telo.toStdString();
    EXPECT_TRUE(telo.contains(QStringLiteral("Prosíme o nabídku kancelářského papíru."))) << telo.toStdString();
    ASSERT_EQ(odpoved->QueMail()->Adresati().Count(), 1);

    TKActCinnostZasilky* odeslat = odpoved->CinnostZasilky(QStringLiteral("SEND_MAIL"));
    ASSERT_TRUE(odeslat->Enabled());
    // The demo firm numbers its mails by hand.
    interaction->AnswerInput(true, QStringLiteral("ODP-1"));
    odeslat->Execute();
    const QString idOdpovedi = Hodnota("SELECT ID_B_VAZBY FROM TVAZBY WHERE ID_ROLES_VAZBY = 174 AND ID_A_VAZBY = $1",
                                       {id.toLongLong()});
    ASSERT_FALSE(idOdpovedi.isEmpty()) << Zpravy().join(u'\n').toStdString();
    EXPECT_EQ(Stav(idOdpovedi), QStringLiteral("50:false"));
    EXPECT_EQ(Hodnota("SELECT count(*) FROM TVAZBY WHERE ID_ROLES_VAZBY = 4 AND ID_A_VAZBY = $1",
                      {idOdpovedi.toLongLong()}),
              QStringLiteral("1"));
    EXPECT_EQ(NovyProhlizec(0), nullptr) << "the answer's viewer closes once it is sent";

    const QByteArray obraz =
        Hodnota("SELECT DATA_EMAIL FROM TEMAIL WHERE ID_EMAIL = $1", {idOdpovedi.toLongLong()}).toUtf8();
    const QByteArray dorucena = DorucPresServery(QStringLiteral("odpoved-ven"), QStringLiteral("odpoved-zpet"),
                                                 [&obraz](const QString&, const QString&) { return obraz; });
    ASSERT_FALSE(dorucena.isEmpty());
    TKMimeMess analyza;
    analyza.SetText(dorucena);
    analyza.DecodeMessage();
    analyza.AnalyzujZpravu();
    analyza.DekodujTelo(true);
    EXPECT_EQ(analyza.DejHlavickuZpravy("Subject"), QStringLiteral("Re: Poptávka papíru"));
    EXPECT_EQ(analyza.DejHlavickuZpravy("In-Reply-To"), QStringLiteral("<poptavka-1@venku.lumra.test>"));
    EXPECT_TRUE(analyza.DejHlavickuZpravy("References").contains(QStringLiteral("<poptavka-1@venku.lumra.test>")));
    EXPECT_TRUE(analyza.TextTela().contains(QStringLiteral("Prosíme o nabídku kancelářského papíru.")))
        << analyza.TextTela().toStdString();
}

// A forward carries the original as an attached mail, byte for byte.
TEST_F(CinnostiZasilkyTest, AForwardCarriesTheOriginalAsAnAttachedMail)
{
    const QByteArray puvodni = "From: dodavatel@venku.example\r\nTo: nakup@lumra.test\r\nSubject: Faktura\r\n"
                               "Message-ID: <faktura-7@venku.example>\r\nMIME-Version: 1.0\r\n"
                               "Content-Type: text/plain; charset=utf-8\r\nContent-Transfer-Encoding: 8bit\r\n\r\n"
                               + QStringLiteral("Zasíláme fakturu za září.").toUtf8() + "\r\n";
    const QString id = Prijata(puvodni);
    TFmViewMail* prohlizec = Otevri(id);
    ASSERT_NE(prohlizec, nullptr);
    prohlizec->CinnostZasilky(QStringLiteral("SEND_FW_MAIL"))->Execute();
    TFmViewMail* preposlani = NovyProhlizec();
    ASSERT_NE(preposlani, nullptr) << Zpravy().join(u'\n').toStdString();
    TKWQueryMail* mail = preposlani->QueMail();
    EXPECT_EQ(mail->FieldByName(QStringLiteral("NAZEV_OBJCT"))->AsString(), QStringLiteral("Fwd: Faktura"));
    TAdresatZasilky komu;
    komu.Adresa = QStringLiteral("ucetni@venku.example");
    komu.TypEladr = QStringLiteral("E");
    ASSERT_GE(mail->Adresati().AddAdresa(komu), 0);
    mail->FieldByName(QStringLiteral("TEXT_OBJCT"))->SetAsString(QStringLiteral("Přeposílám."));
    interaction->AnswerInput(true, QStringLiteral("FWD-1"));
    preposlani->CinnostZasilky(QStringLiteral("SEND_MAIL"))->Execute();
    const QString idPreposlani = Hodnota("SELECT ID_EMAIL FROM TEMAIL e JOIN TOBJCT o ON o.ID_OBJCT = e.ID_EMAIL "
                                         "WHERE o.NAZEV_OBJCT = 'Fwd: Faktura' AND e.STAV_EMAIL = 50");
    ASSERT_FALSE(idPreposlani.isEmpty()) << Zpravy().join(u'\n').toStdString();
    const QByteArray obraz =
        Hodnota("SELECT DATA_EMAIL FROM TEMAIL WHERE ID_EMAIL = $1", {idPreposlani.toLongLong()}).toUtf8();
    TKMimeMess analyza;
    analyza.SetText(obraz);
    analyza.DecodeMessage();
    analyza.AnalyzujZpravu();
    const TKSeznamPopisek& popisky = analyza.Popisky();
    ASSERT_EQ(popisky.Count(), 1);
    EXPECT_EQ(popisky.Item(0).ContentType.toUpper(), QStringLiteral("MESSAGE/RFC822"));
    // The attached part holds the original's image as it came, CR LF and all.
    EXPECT_TRUE(obraz.contains("\r\n\r\n" + puvodni)) << obraz.toStdString();
}


// A new mail of a contact category: the addressing is asked, a contact
// without mail gets its fax number when faxes are wanted, one with
// neither is reported and left out.
TEST_F(CinnostiZasilkyTest, ANewMailOfACategoryAddressesItsContactsAndReportsThoseWithoutAnAddress)
{
    const QString kategorie = NovyObjekt(QStringLiteral("OBSLSS"), QStringLiteral("Odběratelé papíru"));
    QStringList kontakty;
    for (const char* nazev : {"Papírnictví Alfa", "Papírnictví Beta", "Papírnictví Gama"}) {
        kontakty << NovyObjekt(QStringLiteral("OBSUOR"), QString::fromUtf8(nazev));
        Vazba(102, kategorie, kontakty.last());
    }
    const auto adresa = [](const QString& kontakt, const char* typ, const char* text) {
        Pg(QStringLiteral("INSERT INTO TELADR (ID_ELADR, ID_SUBJC_ELADR, TYP_ELADR, ADR_ELADR) "
                          "VALUES (nextval('seq_id_objct'), %1, '%2', '%3')")
               .arg(kontakt, QLatin1String(typ), QLatin1String(text)));
    };
    adresa(kontakty[0], "E", "alfa@papir.example");
    adresa(kontakty[1], "F", "+420111222333");
    runner->PridejOdpoved({mrOk, 1, std::nullopt, Qt::Checked});
    TFmViewMail* prohlizec = NovyMailOd(kategorie);
    ASSERT_NE(prohlizec, nullptr) << Zpravy().join(u'\n').toStdString();
    QStringList adresati;
    for (int i = 0; i < prohlizec->QueMail()->Adresati().Count(); ++i) {
        const TAdresatZasilky& a = prohlizec->QueMail()->Adresati().Item(i);
        adresati << a.Adresa + u':' + QString::number(a.DruhKopie);
    }
    EXPECT_EQ(adresati, (QStringList{QStringLiteral("alfa@papir.example:1"), QStringLiteral("+420111222333:1")}));
    EXPECT_TRUE(Zpravy().contains(QStringLiteral("Některé kontakty ve složce \"Odběratelé papíru\" nemají výchozí "
                                                 "adresu.\r\n  Celkem kontaktů: 3\r\n  Bez výchozí adresy: 1\r\n\r\n"
                                                 "Těmto kontaktům nelze doručit mail.")))
        << Zpravy().join(u'|').toStdString();
}

// A new mail of a document links it or sends it as an attachment; the
// addresses handed over in the request, one or a list, come in by their kind.
TEST_F(CinnostiZasilkyTest, ANewMailOfADocumentLinksOrAttachesItAndTakesTheAddressesOfTheRequest)
{
    Pg(QStringLiteral("INSERT INTO TDEFPR (ID_DEFPR, KOD_TRIDY_DEFPR, NAZEV_DEFPR, TYP_DEFPR, EXP_TYPE_DEFPR, "
                      "FNM_EXT_DEFPR) VALUES ('ZK-DOKUMENT', 'OBDMBE', 'Dokument jako text', 4, 'S', 'TXT')"));
    const QString dokument = NovyObjekt(QStringLiteral("OBDMBE"), QStringLiteral("Ceník papíru"));
    for (const bool priloha : {false, true}) {
        ZavriProhlizece();
        runner->PridejOdpoved({mrOk, priloha ? 1 : 0});
        TFmViewMail* prohlizec = NovyMailOd(dokument, [](TParams& parametry) {
            parametry.CreateParam(TFieldType::ftString, QStringLiteral("Adresa_Komu"), TParamType::ptInput)
                ->SetAsString(QStringLiteral("nakup@papir.example; sklad@papir.example"));
            parametry.CreateParam(TFieldType::ftString, QStringLiteral("Adresa_Kopie"), TParamType::ptInput)
                ->SetAsString(QStringLiteral("reditel@papir.example"));
        });
        ASSERT_NE(prohlizec, nullptr) << Zpravy().join(u'\n').toStdString();
        TKWQueryMail* mail = prohlizec->QueMail();
        EXPECT_EQ(mail->FieldByName(QStringLiteral("ID_VEC_KOMUN"))->AsString(), priloha ? QString() : dokument)
            << priloha;
        EXPECT_EQ(mail->FieldByName(QStringLiteral("STRUKT_EMAIL"))->AsString().contains(u';' + dokument + u';'), priloha)
            << mail->FieldByName(QStringLiteral("STRUKT_EMAIL"))->AsString().toStdString();
        QStringList adresati;
        for (int i = 0; i < mail->Adresati().Count(); ++i)
            adresati << mail->Adresati().Item(i).Adresa + u':' + QString::number(mail->Adresati().Item(i).DruhKopie);
        EXPECT_EQ(adresati, (QStringList{QStringLiteral("nakup@papir.example:0"), QStringLiteral("sklad@papir.example:0"),
                                         QStringLiteral("reditel@papir.example:1")}));
        // Outside addressees start a mail as plain text.
        EXPECT_EQ(prohlizec->DejFormatTextu(), u'T');
        mail->Cancel();
    }
}

// A mail to the support desk takes the template's text, in rich text,
// with the subject the user is to replace before saving.
TEST_F(CinnostiZasilkyTest, AMailToTheSupportDeskTakesItsTemplate)
{
    const QString text = QStringLiteral("Verze programu:\r\nPopis problému:\r\n");
    Hodnota("INSERT INTO TGLINF (SEKCE_GLINF, PROMENNA_GLINF, HODNOTA_GLINF) VALUES ('LUMRAVIA', 'TXT_HOTLINE_MAIL', $1) "
            "ON CONFLICT (SEKCE_GLINF, PROMENNA_GLINF) DO UPDATE SET HODNOTA_GLINF = $1 RETURNING HODNOTA_GLINF",
            {text});
    GlobAkce().ActMailPodporaExecute();
    TFmViewMail* prohlizec = NovyProhlizec();
    ASSERT_NE(prohlizec, nullptr) << Zpravy().join(u'\n').toStdString();
    TKWQueryMail* mail = prohlizec->QueMail();
    EXPECT_EQ(mail->FieldByName(QStringLiteral("NAZEV_OBJCT"))->AsString(),
              QStringLiteral("Lumra-dotaz : ... vystizna charakteristika pripominky ..."));
    EXPECT_EQ(mail->FieldByName(QStringLiteral("TEXT_OBJCT"))->AsString(), text);
    EXPECT_EQ(prohlizec->DejFormatTextu(), u'R');
    mail->Cancel();
}

} // namespace
