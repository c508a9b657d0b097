// A viewer opened through a notice over the demonstration branch: which
// links put it into notice mode, the answer pair of the type, the answer
// sent to the server (with the response the author asked for), the
// notice deleted elsewhere, the opened mark, the window the link command
// shows for the link's role, and a notice between two sessions.
#include "app/viewers/base/FmeView.h"
#include "app/viewers/dialogs/FramAviZprac.h"
#include "app/viewers/support/ProhlizeceFixture.h"
#include "app/viewers/support/RamceVazebTest.h"
#include "common/PdfText.h"
#include "common/TestBranch.h"
#include "common/WaitUntil.h"
#include "nonvisual/framework/KSQLArgs.h"
#include "nonvisual/framework/TKSQLConnection.h"
#include "nonvisual/model/TKDatObjekt.h"
#include "nonvisual/model/TKDatovaTrida.h"
#include "nonvisual/model/TKDatoveTridy.h"
#include "nonvisual/model/TKUserLumra.h"
#include "nonvisual/model/TKVazba.h"
#include "nonvisual/support/PrihlaseniVetve.h"
#include "report/KWQueryTisk.h"
#include "visual/actions/TKEveAkce.h"
#include "visual/controls/KComboPocetAviz.h"
#include "visual/controls/KMemo.h"
#include "visual/forms/KModalRunner.h"

#include <QAction>
#include <QLabel>
#include <QPushButton>
#include <QTabWidget>
#include <QTemporaryDir>

namespace {

// Notices are written straight into the tables here, not sent through the program, so each case
// can choose addressee, type and state freely. The logged-in user Ja is the addressee in most
// cases; Jiny stands as the author of each relation that Vazba writes.
class FmeViewAvizoTest : public ProhlizeceTest {
protected:
    void SetUp() override
    {
        // The order counts: the base prepares the environment, Prihlas puts the user in place, Ja
        // is read from that user, and Jiny is then chosen by leaving Ja out.
        ProhlizeceTest::SetUp();
        Prihlas(QStringLiteral("DEMOSPRAVCE"));
        Ja = TDbZakl::Current().UserLumra().IdUzivatele();
        Jiny = Hodnota("SELECT min(ID_UZIVA) FROM TUZIVA WHERE ID_UZIVA <> $1", {Ja.toLongLong()});
        // Without a second user no notice could have an author other than Ja. A fatal failure in
        // SetUp keeps the test body from running.
        ASSERT_FALSE(Jiny.isEmpty());
    }
    // A relation of the role between the object and the user, written by
    // the other user, with the advice row of the type when one is given.
    QString Vazba(int role, const QString& objekt, const QString& komu, const QString& typ = {}, int feedBack = 0,
                  bool zpracovano = false, const QString& odkaz = QStringLiteral("NULL"))
    {
        // One number from the sequence serves as ID_VAZBY and, when a type is given, also as
        // ID_VAAVI. That is why the tests can use the returned id for both TVAZBY and TVAAVI.
        const QString id = Hodnota("SELECT nextval('seq_id_objct')");
        // Both ends are looked up in TOBJCT because their classes are copied into the relation. If
        // either id has no row there, the select yields nothing and no relation is inserted. The
        // note text is fixed, and the print and frame tests look for it.
        Pg(QStringLiteral("INSERT INTO TVAZBY (ID_VAZBY, ID_ROLES_VAZBY, ID_A_VAZBY, ID_B_VAZBY, TRIDA_A_VAZBY, "
                          "TRIDA_B_VAZBY, ID_AUTOR_VAZBY, POZNAMKA_VAZBY) SELECT %1, %2, a.ID_OBJCT, b.ID_OBJCT, "
                          "a.TRIDA_OBJCT, b.TRIDA_OBJCT, %4, 'Podívej se' FROM TOBJCT a, TOBJCT b WHERE "
                          "a.ID_OBJCT = %3 AND b.ID_OBJCT = %5")
               .arg(id, QString::number(role), objekt, Jiny, komu));
        // With an empty type only the relation is written, as for a bare task or meeting link. The
        // default of odkaz is the bare word NULL, pasted without quotes so that it becomes an SQL
        // null; an id passed instead ties the notice to another relation. OTEVRENO_VAAVI starts as
        // false, which lets a test see the viewer set it.
        if (!typ.isEmpty())
            Pg(QStringLiteral("INSERT INTO TVAAVI (ID_VAAVI, TYP_AVIZA_VAAVI, FEED_BACK_VAAVI, ZPRACOVANO_VAAVI, "
                              "OTEVRENO_VAAVI, ID_VAZBY_VAAVI) VALUES (%1, '%2', %3, %4, false, %5)")
                   .arg(id, typ, QString::number(feedBack), zpracovano ? QStringLiteral("true") : QStringLiteral("false"),
                        odkaz));
        return id;
    }
    // Opens the viewer as the program does, through the global action with a request that carries
    // both the object and the link. The expectations inside are not fatal, so the result can be
    // null and callers have to assert it before use.
    TFmView* Otevri(const QString& objekt, const QString& idVazby)
    {
        TKDatObjekt o;
        EXPECT_TRUE(o.Stabilizuj(objekt));
        TKVazba vazba(&Session());
        EXPECT_TRUE(vazba.Stabilizuj(idVazby));
        // The request gets the addresses of the two locals above, so they are declared before it
        // and live through the call.
        TKZadostOprohlizec zadost;
        zadost.SetObjekt(&o);
        zadost.SetVazba(&vazba);
        GlobAkce().OtevriProhlizec(zadost, nullptr);
        // The lookup goes by the object's id, not by the link's. Tests that open one object
        // several times therefore close the earlier viewer first.
        TFmView* prohlizec = Prohlizec(objekt);
        EXPECT_TRUE(prohlizec) << Zpravy().join(u'\n').toStdString();
        return prohlizec;
    }
    static bool MaZalozku(TFmView* p)
    {
        // The notice tab counts only when it is the first one. A page that exists but is not in
        // the tab widget gives -1 from indexOf and so counts as missing.
        return p->TabShAvizo() && p->PgCtrViewObjct()->indexOf(p->TabShAvizo()) == 0;
    }

    // Id of the logged-in user as text, the form in which ids are passed around here.
    QString Ja;
    // Lowest user id other than Ja, written as the author of the relations.
    QString Jiny;
};

TEST_F(FmeViewAvizoTest, TheNoticeModeAndItsAnswersFollowTheNotice)
{
    // Typ, Zpracovano and Mne describe the notice; the remaining members are the expected result.
    // The processed SPO notice, for example, still opens in notice mode with the caption
    // "Schválit", but with both buttons disabled. Where Rezim is false the last three members are
    // not compared.
    const struct {
        const char* Popis;
        const char* Typ;
        bool Zpracovano;
        bool Mne;
        bool Rezim;
        bool Prijmout;
        bool Odmitnout;
        const char* TextPrijmout;
    } pripady[] = {
        {"an open notice", "INF", false, true, true, true, true, "Beru na vědomí"},
        {"a processed notice", "SPO", true, true, true, false, false, "Schválit"},
        {"a response cannot be rejected", "ODE", false, true, true, true, false, "Beru na vědomí"},
        {"a shared folder", "SHF", false, true, true, true, true, "Zařadit"},
        {"the type without processing", "XXX", false, true, false, false, false, ""},
        {"another user's notice", "INF", false, false, false, false, false, ""},
    };
    for (const auto& p : pripady) {
        // Each case gets an organisation of its own named after Popis, so the object label in the
        // frame can be checked against the same text.
        const QString firma = NovyObjekt(QStringLiteral("OBSUOR"), QString::fromUtf8(p.Popis));
        // Mne decides the addressee only; the author is Jiny in both variants. In the last case
        // the notice therefore runs from Jiny to Jiny, and Ja merely opens it.
        TFmView* prohlizec = Otevri(firma, Vazba(171, firma, p.Mne ? Ja : Jiny, QString::fromLatin1(p.Typ), 0, p.Zpracovano));
        ASSERT_TRUE(prohlizec) << p.Popis;
        EXPECT_EQ(prohlizec->RezimAviza(), p.Rezim) << p.Popis;
        EXPECT_EQ(MaZalozku(prohlizec), p.Rezim) << p.Popis;
        QString duvod;
        // Founding a new object is refused exactly while the viewer is in notice mode, and duvod
        // then receives the reason compared below.
        EXPECT_EQ(prohlizec->LzeZalozitObjekt(duvod), !p.Rezim) << p.Popis;
        // The checks that follow read the notice frame, so cases outside notice mode end here,
        // with their viewer closed.
        if (!p.Rezim) {
            prohlizec->done(mrCancel);
            continue;
        }
        EXPECT_EQ(duvod, QStringLiteral("Prohlížeč je v režimu příjmu avíza."));
        EXPECT_EQ(prohlizec->PgCtrViewObjct()->tabText(0), QStringLiteral("K avízu"));
        TFrameAviZprac* ram = prohlizec->FramAviZprac();
        EXPECT_EQ(ram->BtnAviPrijem()->text(), QString::fromUtf8(p.TextPrijmout)) << p.Popis;
        EXPECT_EQ(ram->BtnAviPrijem()->isEnabled(), p.Prijmout) << p.Popis;
        EXPECT_EQ(ram->BtnAviOdmitnuti()->isEnabled(), p.Odmitnout) << p.Popis;
        EXPECT_EQ(ram->LblTextAviObjekt()->text(), QString::fromUtf8(p.Popis));
        // The sender comes from the relation's author column, which Vazba fills with Jiny.
        EXPECT_EQ(ram->LblTextOdKoho()->text(), Session().DejNazevObjektu(Jiny));
        prohlizec->done(mrCancel);
    }
}

TEST_F(FmeViewAvizoTest, TheNoticeIsPrintedByItsStoredReport)
{
    const QString firma = NovyObjekt(QStringLiteral("OBSUOR"), QStringLiteral("Tiskárny Brno"));
    TFmView* prohlizec = Otevri(firma, Vazba(171, firma, Ja, QStringLiteral("INF")));
    ASSERT_TRUE(prohlizec);
    // The directory is removed with its content when this object is destroyed, so the PDF has to
    // be read before the test ends.
    QTemporaryDir slozka;
    TKWQueryTisk tisk;
    tisk.SetConnection(&Session());
    // The frame sets up the print for its notice; the test adds only the connection beforehand and
    // the PDF output afterwards.
    prohlizec->FramAviZprac()->PripravTisk(tisk);
    tisk.SetExportPDF(true);
    tisk.PdfSoubor = slozka.filePath(QStringLiteral("avizo.pdf"));
    // The result must be 1 before the file is read, hence the fatal assertion. The messages
    // collected so far are printed on failure.
    ASSERT_EQ(tisk.Tiskni(nullptr, false, QString(), nullptr, false), 1) << Zpravy().join(u'\n').toStdString();
    const QString text = test::PdfText(tisk.PdfSoubor);
    // Besides the heading, the report has to carry the object's name, the note written by Vazba,
    // and the names of both the addressee and the author.
    for (const QString& cast : {QStringLiteral("Avízo"), QStringLiteral("Tiskárny Brno"), QStringLiteral("Podívej se"),
                                Session().DejNazevObjektu(Ja), Session().DejNazevObjektu(Jiny)})
        EXPECT_TRUE(text.contains(cast)) << cast.toStdString() << "\n" << text.toStdString();
    prohlizec->done(mrCancel);
}

TEST_F(FmeViewAvizoTest, ATaskOrMeetingFindsItsNoticeOnlyWhenExactlyOneMatches)
{
    // Each role goes with its own notice type: 172 with UKO and 182 with UCA.
    const struct {
        int Role;
        const char* Typ;
        const char* Prijmout;
    } pripady[] = {{172, "UKO", "Přijmout"}, {182, "UCA", "Přijmout"}};
    for (const auto& p : pripady) {
        const QString objekt = NovyObjekt(QStringLiteral("OBSUOR"), QStringLiteral("Firma s vazbou %1").arg(p.Role));
        // No type is passed, so this link has no row in TVAAVI and is not a notice itself.
        const QString vazba = Vazba(p.Role, objekt, Ja);
        // The last argument makes the notice point to the link through ID_VAZBY_VAAVI. This is the
        // tie by which the viewer can get from the link to its notice.
        const QString avizo = Vazba(171, objekt, Ja, QString::fromLatin1(p.Typ), 0, false, vazba);
        TFmView* prohlizec = Otevri(objekt, vazba);
        ASSERT_TRUE(prohlizec);
        EXPECT_TRUE(prohlizec->RezimAviza()) << p.Role;
        // The viewer was opened with the link, yet VazbaAvi must hold the notice it found.
        // Comparing ids tells the two relations apart, since each drew its own number.
        EXPECT_EQ(prohlizec->VazbaAvi()->Id(), avizo);
        EXPECT_EQ(prohlizec->FramAviZprac()->BtnAviPrijem()->text(), QString::fromUtf8(p.Prijmout));
        prohlizec->done(mrCancel);

        // A second matching notice: none of them is the one.
        Vazba(171, objekt, Ja, QString::fromLatin1(p.Typ), 0, false, vazba);
        // The viewer was closed above and is opened again here, so it searches with two candidates
        // present.
        prohlizec = Otevri(objekt, vazba);
        ASSERT_TRUE(prohlizec);
        EXPECT_FALSE(prohlizec->RezimAviza()) << p.Role;
        // When the match is not unique, VazbaAvi stays at the link the viewer was opened with and
        // no notice mode starts.
        EXPECT_EQ(prohlizec->VazbaAvi()->Id(), vazba);
        prohlizec->done(mrCancel);
    }
}

TEST_F(FmeViewAvizoTest, AnAnswerGoesToTheServerAndTheAuthorWhoAskedHearsOfIt)
{
    const QString firma = NovyObjekt(QStringLiteral("OBSUOR"), QStringLiteral("Firma k odpovědi"));
    // The value 2 is the feedback setting under which accepting produces a response; the next test
    // uses 0 for the opposite case.
    const QString avizo = Vazba(171, firma, Ja, QStringLiteral("INF"), 2);
    TFmView* prohlizec = Otevri(firma, avizo);
    ASSERT_TRUE(prohlizec && prohlizec->RezimAviza());
    // The author asked to hear of an acceptance: the note window is shown.
    runner->PridejOdpoved({mrOk});
    // The note window opens inside this click, so its answer has to be queued beforehand.
    prohlizec->FramAviZprac()->BtnAviPrijem()->click();
    // No answer left over proves that the window was really shown and took the one prepared for
    // it.
    EXPECT_EQ(runner->ZbyvaOdpovedi(), 0);
    // The state is read from the table rather than from the viewer, so the check covers what the
    // server stored. A true boolean comes back as the text "t".
    EXPECT_EQ(Hodnota("SELECT ZPRACOVANO_VAAVI FROM TVAAVI WHERE ID_VAAVI = $1", {avizo.toLongLong()}),
              QStringLiteral("t"))
        << Zpravy().join(u'\n').toStdString();
    // Once answered, the notice must not offer either answer again, although the viewer is still
    // open.
    EXPECT_FALSE(prohlizec->FramAviZprac()->BtnAviPrijem()->isEnabled());
    EXPECT_FALSE(prohlizec->FramAviZprac()->BtnAviOdmitnuti()->isEnabled());
    // A response is a notice of its own: type ODE, addressed to the author of the first one, and
    // pointing back to it through ID_VAZBY_VAAVI. Filtering on both the addressee and the
    // reference finds the response to this very notice.
    const QString odezva = Hodnota(
        "SELECT v.POZNAMKA_VAZBY FROM TVAZBY v JOIN TVAAVI a ON a.ID_VAAVI = v.ID_VAZBY WHERE v.ID_B_VAZBY = $1 "
        "AND a.TYP_AVIZA_VAAVI = 'ODE' AND a.ID_VAZBY_VAAVI = $2",
        {Jiny.toLongLong(), avizo.toLongLong()});
    // The response carries the note window's text with its sentence, as RTF.
    EXPECT_TRUE(odezva.startsWith(QStringLiteral("{\\rtf"))) << odezva.toStdString();

    // A second answer of the same notice is refused by the server.
    try {
        Session().ProvedSQL(QStringLiteral("CALL User_Act_Avi(:<Id, false)"), {SQLArgId(QStringLiteral("Id"), avizo)});
        // Reached only when the call raised nothing, which is the failure looked for.
        ADD_FAILURE() << "answered twice";
    } catch (std::exception& e) {
        // The message is compared as well, because a bare exception could come from something
        // unrelated, such as a mistake in the call.
        EXPECT_TRUE(QString::fromUtf8(e.what()).contains(QStringLiteral("již bylo vyřízeno"))) << e.what();
    }
}

TEST_F(FmeViewAvizoTest, AnAnswerWithoutFeedbackAsksNothingAndARefusalIsRefusedForAResponse)
{
    const QString firma = NovyObjekt(QStringLiteral("OBSUOR"), QStringLiteral("Firma bez odezvy"));
    const QString avizo = Vazba(171, firma, Ja, QStringLiteral("INF"), 0);
    TFmView* prohlizec = Otevri(firma, avizo);
    ASSERT_TRUE(prohlizec && prohlizec->RezimAviza());
    // Refusing goes through the other button, and with feedback 0 no window may ask for a note. No
    // answer is queued for that reason.
    prohlizec->FramAviZprac()->BtnAviOdmitnuti()->click();
    EXPECT_TRUE(runner->Spustena().isEmpty()) << runner->Spustena().join(u'\n').toStdString();
    // A refusal settles the notice just as an acceptance does: it ends up processed.
    EXPECT_EQ(Hodnota("SELECT ZPRACOVANO_VAAVI FROM TVAAVI WHERE ID_VAAVI = $1", {avizo.toLongLong()}), QStringLiteral("t"));
    // Counts relations from the organisation to the author. The original notice has Ja at its B
    // end and does not fall under the condition, so any hit would be an unwanted response.
    EXPECT_EQ(Hodnota("SELECT count(*) FROM TVAZBY WHERE ID_B_VAZBY = $1 AND ID_A_VAZBY = $2",
                      {Jiny.toLongLong(), firma.toLongLong()}),
              QStringLiteral("0"));

    // The viewer disables the refusing button for type ODE, as the first test shows, so the
    // server's own rule can be reached only by calling the procedure directly.
    const QString odezva = Vazba(171, firma, Ja, QStringLiteral("ODE"), 0);
    try {
        Session().ProvedSQL(QStringLiteral("CALL User_Act_Avi(:<Id, false)"), {SQLArgId(QStringLiteral("Id"), odezva)});
        ADD_FAILURE() << "a response was refused";
    } catch (std::exception& e) {
        EXPECT_TRUE(QString::fromUtf8(e.what()).contains(QStringLiteral("Odezvu na avízo nelze odmítnout"))) << e.what();
    }
}

TEST_F(FmeViewAvizoTest, ANoticeDeletedElsewhereDropsTheLinkAndTheTab)
{
    const QString firma = NovyObjekt(QStringLiteral("OBSUOR"), QStringLiteral("Firma smazaného avíza"));
    const QString avizo = Vazba(171, firma, Ja, QStringLiteral("INF"));
    TFmView* prohlizec = Otevri(firma, avizo);
    ASSERT_TRUE(prohlizec && prohlizec->RezimAviza());
    prohlizec->SetPrispendlen(true);
    // Deleting the row behind the viewer's back stands for another session doing it; the open
    // viewer still holds the id.
    Pg(QStringLiteral("DELETE FROM TVAZBY WHERE ID_VAZBY = %1").arg(avizo));
    // This call makes the viewer look at its notice again and find it gone.
    prohlizec->RefrActAvi(true);
    EXPECT_FALSE(prohlizec->RezimAviza());
    // The link object itself remains and is only emptied. Code that works with it afterwards has
    // to test the id, not the pointer.
    EXPECT_TRUE(prohlizec->GetVazba()->Id().isEmpty());
    EXPECT_EQ(prohlizec->PgCtrViewObjct()->indexOf(prohlizec->TabShAvizo()), -1);
    // Removing the current tab must leave the user on the detail, not on whichever page happens to
    // come next.
    EXPECT_EQ(prohlizec->PgCtrViewObjct()->currentWidget(), prohlizec->TabShDetail());
}

TEST_F(FmeViewAvizoTest, TheOpenLogMarksTheNoticeOpened)
{
    const QString firma = NovyObjekt(QStringLiteral("OBSUOR"), QStringLiteral("Firma otevřeného avíza"));
    const QString avizo = Vazba(171, firma, Ja, QStringLiteral("INF"));
    TFmView* prohlizec = Otevri(firma, avizo);
    ASSERT_TRUE(prohlizec);
    // The viewer marks it at once when it starts, as its open log does.
    EXPECT_EQ(Hodnota("SELECT OTEVRENO_VAAVI FROM TVAAVI WHERE ID_VAAVI = $1", {avizo.toLongLong()}), QStringLiteral("t"));
    // The mark is already set, so a further attempt has nothing to do and returns false.
    EXPECT_FALSE(prohlizec->OznacitOtevreni());
}

TEST_F(FmeViewAvizoTest, TheFrameShowsTheSenderTheCommentAndTheFeedbackHint)
{
    const QString firma = NovyObjekt(QStringLiteral("OBSUOR"), QStringLiteral("Firma rámu avíza"));
    // Both passes use the same organisation but a fresh notice, so the feedback setting is the
    // only difference between them.
    for (const int feedBack : {0, 2}) {
        TFmView* prohlizec = Otevri(firma, Vazba(171, firma, Ja, QStringLiteral("INF"), feedBack));
        ASSERT_TRUE(prohlizec && prohlizec->RezimAviza());
        TFrameAviZprac* ram = prohlizec->FramAviZprac();
        EXPECT_EQ(ram->LblTextOdKoho()->text(), Session().DejNazevObjektu(Jiny));
        // Visibility is asked relative to the frame, so the answer does not depend on whether the
        // windows around it are shown.
        EXPECT_TRUE(ram->KMemAviKoment()->isVisibleTo(ram));
        EXPECT_EQ(ram->KMemAviKoment()->toPlainText(), QStringLiteral("Podívej se"));
        const QString hint = ram->BtnAviPrijem()->toolTip();
        EXPECT_TRUE(hint.startsWith(QStringLiteral("Vezmete na vědomí informaci o "))) << hint.toStdString();
        // One comparison covers both passes: with feedback 2 the hint must end with the sentence
        // about informing the author, and with 0 it must not.
        EXPECT_EQ(hint.endsWith(QStringLiteral("\r\nAutor avíza bude informován, že jste vzal informaci na vědomí")),
                  feedBack != 0)
            << hint.toStdString();
        // The value 2 concerns acceptance only, so the refusing button stays without that sentence
        // in both passes.
        EXPECT_FALSE(ram->BtnAviOdmitnuti()->toolTip().contains(QStringLiteral("Autor avíza")));
        prohlizec->done(mrCancel);
    }
}

// The login hears of its own user's notices only: the server raises the
// notice event for every session.
TEST_F(FmeViewAvizoTest, TheLoginCountsOnlyItsOwnUsersNotices)
{
    // The user data return the action under a more general type; ZmenaAviz and Active are read
    // through this one.
    auto* akce = dynamic_cast<TKEveActChangeAvizo*>(TDbZakl::Current().UserLumra().AkceAviz());
    ASSERT_TRUE(akce);
    // The listening has to be running before a notice is written, otherwise its event could pass
    // unheard.
    ASSERT_TRUE(test::WaitUntil([&] { return akce->Active(); }));
    TKDatovaTrida* organizace = TDbZakl::Current().UserLumra().DatoveTridy()->DejTriduPodleKodu(QStringLiteral("OBSUOR"));
    ASSERT_TRUE(organizace);
    // The branch may already hold notices for this class, so the count is compared with its
    // earlier value rather than with a fixed number.
    const int pred = organizace->PocetAviz();
    const QString firma = NovyObjekt(QStringLiteral("OBSUOR"), QStringLiteral("Firma s avízy"));
    Vazba(171, firma, Jiny, QStringLiteral("INF"));
    // Events come in their order: once the user's own notice is counted,
    // the other user's would have been too.
    Vazba(171, firma, Ja, QStringLiteral("INF"));
    ASSERT_TRUE(test::WaitUntil([&] { return akce->ZmenaAviz(); }));
    // Two notices were written and one is addressed to the logged-in user. With 3 before, the
    // count must be 4; a 5 would mean that the other user's notice was counted too.
    EXPECT_EQ(organizace->PocetAviz(), pred + 1);
    EXPECT_TRUE(organizace->NoveAvizo());
}

// A task's or a meeting's link shows its properties, any other link its
// information (its frame shows the link and is finished afterwards); a
// viewer without a link warns and hides the command.
TEST_F(FmeViewAvizoTest, TheLinkCommandShowsTheWindowOfTheLinksRole)
{
    // Supplies test frames for the link windows. It notes the calls they receive in VolaniVazby
    // and offers the shown task frame through Ukol, both read below.
    test::TRamceVazebTest ramce;
    const QString objekt = NovyObjekt(QStringLiteral("OBSUOR"), QStringLiteral("Firma s okny vazeb"));
    const struct {
        int Role;
        const char* Okno;
    } pripady[] = {{172, "Vlastnosti propojení"}, {182, "Vlastnosti propojení"}, {226, "Informace o propojení"}};
    for (const auto& p : pripady) {
        const QString vazba = Vazba(p.Role, objekt, Ja);
        TFmView* prohlizec = Otevri(objekt, vazba);
        ASSERT_TRUE(prohlizec);
        // The list of run windows grows through the whole test. Its size before the command lets
        // mid(pred) pick just the windows of this pass.
        const qsizetype pred = runner->Spustena().size();
        ramce.VolaniVazby.clear();
        QString zobrazena;
        // Runs while the window is on screen, the time when the frame knows its link. The id is
        // copied out here and compared after the window has closed.
        runner->OnZobrazeno = [&](QDialog&) {
            if (ramce.Ukol)
                zobrazena = ramce.Ukol->IdVazby();
        };
        runner->PridejOdpoved({mrCancel});
        prohlizec->Akce().KActQueViewSouvisi->trigger();
        // The handler refers to variables of this pass, so it must not stay set beyond it.
        runner->OnZobrazeno = nullptr;
        // Comparing whole lists demands exactly one window with the right title; a second one
        // would fail as well.
        EXPECT_EQ(runner->Spustena().mid(pred), QStringList{QString::fromUtf8(p.Okno)})
            << p.Role << Zpravy().join(u'\n').toStdString();
        // The information window is checked by the order of the calls to its frame: show the link,
        // react to showing, ask whether it may close, finish the link. The properties windows are
        // checked by the id read while they were open.
        if (p.Role == 226)
            EXPECT_EQ(ramce.VolaniVazby, (QStringList{QStringLiteral("ZobrazVazbu ") + vazba, QStringLiteral("PriZobrazeni"),
                                                      QStringLiteral("LzeZavrit"), QStringLiteral("ZavriVazbu")}));
        else
            EXPECT_EQ(zobrazena, vazba) << p.Role;
        // Cleared so that the handler of the next pass cannot read a frame left over from this
        // one.
        ramce.Ukol = nullptr;
        prohlizec->done(mrCancel);
    }
    GlobAkce().OtevriProhlizecId(objekt, nullptr, false);
    TFmView* bezVazby = Prohlizec(objekt);
    ASSERT_TRUE(bezVazby);
    // Messages from the opening are thrown away, so the warning found below must come from the
    // command itself.
    VymazZpravy();
    const qsizetype pred = runner->Spustena().size();
    bezVazby->Akce().KActQueViewSouvisi->trigger();
    EXPECT_EQ(runner->Spustena().size(), pred);
    EXPECT_TRUE(Zpravy().join(u'\n').contains(QStringLiteral("Propojení není k dispozici - jeho prohlížeč se neotevře")))
        << Zpravy().join(u'\n').toStdString();
    EXPECT_FALSE(bezVazby->Akce().KActQueViewSouvisi->isVisible());
    bezVazby->done(mrCancel);
}

// Two logins of the test's own, each with the groups of the demo
// administrator: the author's session sends a notice asking to hear of its
// acceptance, the addressee logs in to the program, opens the viewer from
// the notice and accepts; the response comes to the author's notice list
// by the server's event, nobody refreshing it.
class AvizoDvouRelaciTest : public FmeViewAvizoTest {
protected:
    // Bypasses the parent's SetUp on purpose, as the test logs in with users of its own. Ja and
    // Jiny stay empty here, so Vazba, which writes Jiny as the author, cannot be used in this
    // class.
    void SetUp() override { ProhlizeceTest::SetUp(); }
    void TearDown() override
    {
        // Taken apart from the outside in: the list lets go of the user data, the user lets go of
        // the action, and the action stops listening while the author's session still exists.
        combo.SetUserLumra(nullptr);
        // The author's user data are missing when the test stopped before that login.
        if (autor.Uzivatel)
            autor.Uzivatel->SetAkceAviz(nullptr);
        akce.SetActive(false);
        FmeViewAvizoTest::TearDown();
    }
    static QString Login(const char* prefix, qint64& id)
    {
        // The groups come as one comma-separated text, for instance 3,7 for two groups, and are
        // handed over whole to the creation of the user. This gives the new login the same groups
        // without listing them here.
        const QString skupiny = Hodnota("SELECT string_agg(ID_GROUP_UROGR::text, ',') FROM TUROGR JOIN TUZIVA ON "
                                        "ID_UZIVA = ID_UZIVA_UROGR WHERE lower(WBLOGNM_UZIVA) = 'demospravce'");
        return Demo->CreateUser(QLatin1String(prefix), Heslo, skupiny, &id);
    }
    static inline const QString Heslo = QStringLiteral("Avizo-Dvou-Relaci-1");
    test::TPrihlaseni autor;
    // Declared after autor, so it is destroyed before the session it is connected to; the list
    // below goes first of all.
    TKEveActChangeAvizo akce;
    TKComboPocetAviz combo;
};

TEST_F(AvizoDvouRelaciTest, TheAnswerShowsInTheAuthorsListWithoutARefresh)
{
    qint64 idAutora = 0;
    qint64 idAdresata = 0;
    const QString loginAutora = Login("avizo_autor", idAutora);
    const QString loginAdresata = Login("avizo_adresat", idAdresata);
    ASSERT_TRUE(idAutora > 0 && idAdresata > 0);
    // A fatal assertion inside Prihlas would leave only that function. The wrapper stops this test
    // as well.
    ASSERT_NO_FATAL_FAILURE(Prihlas(loginAdresata, Heslo));
    ASSERT_EQ(TDbZakl::Current().UserLumra().IdUzivatele(), QString::number(idAdresata));

    // The author gets a separate session held in autor, while the program's current user remains
    // the addressee.
    ASSERT_TRUE(test::Prihlas(autor, Db->ServerName(), Demo->Application(), loginAutora, Heslo));
    akce.SetConnection(autor.Session.get());
    akce.Event()->SetEventName(QStringLiteral("@UK_AVIZO"));
    // The mask is the author's id followed by a colon, such as 12: for the id 12. The colon closes
    // the number, so this mask does not fit the beginning of a parameter for 123.
    akce.Event()->SetParamMask(QString::number(idAutora) + u':');
    akce.Event()->SetParamExact(false);
    akce.SetActive(true);
    // Waiting here makes sure that no event of the exchange below is missed by the author's side.
    ASSERT_TRUE(test::WaitUntil([&] { return akce.Active(); }));
    autor.Uzivatel->SetAkceAviz(&akce);
    combo.Loaded();
    combo.SetUserLumra(autor.Uzivatel.get());
    // The author was created a moment ago, so the count starts from zero and the later step to 1
    // is unambiguous.
    ASSERT_EQ(combo.itemText(0), QStringLiteral("Celkem avíz: 0"));

    const QString firma = NovyObjekt(QStringLiteral("OBSUOR"), QStringLiteral("Firma avíza mezi relacemi"));
    // Sent through the author's session, which makes the author the sender; the frame confirms it
    // below. The closing 2 asks for a response to an acceptance.
    const QString avizo = autor.Session->DejSQLStr(
        QStringLiteral("SET :Result = Create_Avizo(:<Komu, :<Objekt, NULL, \"INF\", NULL, NULL, NULL, "
                       "\"Podívej se\", 2)"),
        QString(), {SQLArgId(QStringLiteral("Komu"), QString::number(idAdresata)),
                    SQLArgId(QStringLiteral("Objekt"), firma)});
    ASSERT_FALSE(avizo.isEmpty());
    // The addressee's session counts the new notice as its own; the
    // author's count, in the same program, stays.
    const TKDatovaTrida* korenAdresata = TDbZakl::Current().UserLumra().DatoveTridy()->DejKorenovouTridu();
    EXPECT_TRUE(test::WaitUntil([&] { return korenAdresata->PocetAviz() == 1; }));
    // This check has weight only because the addressee's count has already moved: the event has
    // arrived, and the author's list has still not reacted to it.
    EXPECT_EQ(combo.itemText(0), QStringLiteral("Celkem avíz: 0"));

    TFmView* prohlizec = Otevri(firma, avizo);
    ASSERT_TRUE(prohlizec && prohlizec->RezimAviza()) << Zpravy().join(u'\n').toStdString();
    EXPECT_EQ(prohlizec->FramAviZprac()->LblTextOdKoho()->text(), Session().DejNazevObjektu(QString::number(idAutora)));
    // Queued before the click, since accepting this notice opens the note window.
    runner->PridejOdpoved({mrOk});
    prohlizec->FramAviZprac()->BtnAviPrijem()->click();
    EXPECT_EQ(runner->ZbyvaOdpovedi(), 0);

    // Nothing between the click and this wait touches the list, so only the server's event can
    // have changed its text.
    EXPECT_TRUE(test::WaitUntil([&] { return combo.itemText(0) == QStringLiteral("Celkem avíz: 1"); }))
        << combo.itemText(0).toStdString() << Zpravy().join(u'\n').toStdString();
    EXPECT_TRUE(akce.ZmenaAviz());
    // The count alone does not say what arrived. This confirms that it is a response tied to the
    // notice sent above.
    EXPECT_EQ(Hodnota("SELECT TYP_AVIZA_VAAVI FROM TVAAVI a JOIN TVAZBY v ON v.ID_VAZBY = a.ID_VAAVI "
                      "WHERE a.ID_VAZBY_VAAVI = $1 AND v.ID_B_VAZBY = $2",
                      {avizo.toLongLong(), idAutora}),
              QStringLiteral("ODE"));
    prohlizec->done(mrCancel);
}

} // namespace
