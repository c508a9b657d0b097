// The sender of a received mail (naming it more precisely and assigning it), its
// read receipt, the spam commands of the viewer, the return from the
// sending queue and the size limit, over the demonstration branch; the
// receipt leaves over the run's mail servers.
#include "app/mail/KDalsiCinnostiZasilky.h"

#include "app/mail/FmeViewMail.h"
#include "app/mail/FrmDialogAdresati.h"
#include "app/mail/FrmDialogOdesilatel.h"
#include "app/mail/KCinnostiZasilky.h"
#include "app/mail/RegistrujPostu.h"
#include "app/mail/model/KDotazyProhlizeceZasilky.h"
#include "app/mail/model/KOdesilatelZasilky.h"
#include "app/mail/model/KSeznamAdres.h"
#include "app/mail/model/KSpamZasilky.h"
#include "app/mail/model/KUchovaniZasilky.h"
#include "app/mail/support/PostaPresServery.h"
#include "app/shell/frame/SluzbyObjektu.h"
#include "app/viewers/dialogs/KRamceVazeb.h"
#include "app/viewers/lists/FmeFolderViewDflt.h"
#include "app/viewers/support/ProhlizeceFixture.h"
#include "common/RecordingDialog.h"
#include "nonvisual/datasets/TKWQueryMail.h"
#include "nonvisual/datasets/TKWQuerySezDO.h"
#include "nonvisual/mail/TKMimeMess.h"
#include "platform/CodePage.h"
#include "nonvisual/model/TKDatObjekt.h"
#include "nonvisual/model/TKFilter.h"
#include "nonvisual/model/TKGlobInfo.h"
#include "nonvisual/model/TKUserLumra.h"
#include "visual/controls/KEditObjekt.h"
#include "visual/filters/KFramyFiltru.h"
#include "visual/filters/TFormPanelFiltry.h"
#include "visual/filters/TFrameFiltPanelKontakt.h"
#include "visual/filters/TKPanelFiltry.h"
#include "visual/trees/TKDBTreeFolders.h"
#include "visual/trees/TKDBTreeKontakty.h"

#include <QAction>
#include <QCheckBox>
#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QLabel>
#include <QListWidget>
#include <QRadioButton>
#include <QScopeGuard>
#include <QTabWidget>
#include <QToolButton>
#include <QTreeWidget>
#include <gmime/gmime.h>

namespace {

// Fixture for the mail viewer and its actions. The helpers write rows straight into the database
// with Pg and Hodnota; a test then drives an action or a viewer and reads the rows back. Two
// inherited scripts take the user's place: runner answers the windows, with OnZobrazeno called
// while one is shown, and dialog answers and records the questions and messages.
class DalsiCinnostiZasilkyTest : public ProhlizeceTest {
protected:
    void SetUp() override
    {
        // The base set-up goes first and the login last, so that the mail registration and the
        // filter panels' sections are already in place when a user's session begins.
        ProhlizeceTest::SetUp();
        // GMime has to be initialised before its other functions are used; the receipt test parses
        // whole messages.
        g_mime_init();
        RegistrujPostu();
        // The filter panels' sections, as the program's start makes them.
        RegistrujFramyFiltru();
        // The tests start as this user. Those that log in somebody else also change what
        // Uzivatel() returns from then on.
        Prihlas(QStringLiteral("DEMOOBCHODNIK"));
    }
    void TearDown() override
    {
        // The callback usually captures locals of the test body by reference, and those have ended
        // by now. It is dropped before the viewers are closed, because a close may itself show a
        // window and would then call into dead variables.
        runner->OnZobrazeno = nullptr;
        ZavriProhlizece();
        ProhlizeceTest::TearDown();
    }

    // Asked afresh at each call, so the result follows the last Prihlas. A test that needs the
    // first user's id after a second login has to keep it beforehand.
    static QString Uzivatel() { return TDbZakl::Current().UserLumra().IdUzivatele(); }
    // The no-name person holds addresses that belong to no real contact. The id is read from the
    // global settings and turned into text, so that it can be compared with the ids of tree nodes.
    static QString NoNameOsoba()
    {
        return Hodnota("SELECT Str2BigInt(GLINF_GetString('LUMRAVIA', 'ID_NONAME_OSOBA'))::text");
    }
    // A mail received from the address into the user's mailbox; the
    // sender is left unassigned (as no contact held the address).
    static QString Prijata(const QString& adresa, const QString& nazev, const QString& idEladr = QString())
    {
        // NovyObjekt makes the object under its class; the statement after it only updates the
        // TEMAIL row, so it relies on that row existing by then.
        const QString id = NovyObjekt(QStringLiteral("OBKOEM"), nazev);
        // POC_ADR_ODES_EMAIL = '0' is what marks the sender as unassigned. An empty idEladr, the
        // default, becomes NULL through nullif; without it the cast of an empty string to bigint
        // would fail. RETURNING gives Hodnota a value to read from an UPDATE.
        Hodnota("UPDATE TEMAIL SET SOURCE_EMAIL = 'I', DRAFT_EMAIL = false, STAV_EMAIL = 0, ADR_ODES_EMAIL = $1, "
                "POC_ADR_ODES_EMAIL = '0', ID_ELADR_ODES_EMAIL = nullif($2, '')::bigint WHERE ID_EMAIL = $3 "
                "RETURNING ID_EMAIL",
                {adresa, idEladr, id.toLongLong()});
        // The mailbox's holder may delete what came to it.
        Pg(QStringLiteral("UPDATE TOBJCT SET ID_OWNUSR_OBJCT = %1 WHERE ID_OBJCT = %2").arg(Uzivatel(), id));
        // The arguments are the role, side A and side B: the mail is on side A and the mailbox's
        // holder on side B. Role 5 is the received relation on which the list, the labels and the
        // delete submenu of the later tests depend.
        Vazba(5, id, Uzivatel());
        return id;
    }
    // Inserts a row at each call and does not look for an existing one, so two calls with the same
    // address leave two no-name rows. The reuse test relies on this.
    static QString AdresaNoName(const QString& adresa)
    {
        return Hodnota("INSERT INTO TELADR (ID_ELADR, ID_SUBJC_ELADR, TYP_ELADR, ADR_ELADR) VALUES (DEJ_CIS_ID(), "
                       "Str2BigInt(GLINF_GetString('LUMRAVIA', 'ID_NONAME_OSOBA')), 'E', $1) RETURNING ID_ELADR",
                       {adresa});
    }
    // The opening goes through the program's global action, and the viewer is then looked up by
    // the mail's id. The result is null when no viewer of that mail is found or it is of another
    // type, so callers assert it before use.
    TFmViewMail* Otevri(const QString& id)
    {
        GlobAkce().OtevriProhlizecId(id, nullptr, false);
        return dynamic_cast<TFmViewMail*>(Prohlizec(id));
    }
    // The ordering by id makes repeated calls give the same person as long as no person with a
    // lower id is added. The no-name person is left out, since assigning an address to it would
    // prove nothing.
    static QString Osoba()
    {
        return Hodnota("SELECT ID_OBJCT::text FROM TOBJCT WHERE TRIDA_OBJCT = 'OBSUOS' AND ID_OBJCT <> "
                       "Str2BigInt(GLINF_GetString('LUMRAVIA', 'ID_NONAME_OSOBA')) ORDER BY ID_OBJCT LIMIT 1");
    }
    // EXPECT_TRUE is used because an ASSERT cannot stand in a function that returns a value; a
    // failed load is recorded and the object is returned all the same. Callers keep the result in
    // a named local, because SetAktObjekt takes its address.
    static TKDatObjekt Objekt(const QString& id)
    {
        TKDatObjekt objekt;
        EXPECT_TRUE(objekt.Stabilizuj(id));
        return objekt;
    }
};

// The own domain is told by the box between the brackets; with no own
// domain no address counts as one's own (else every sender would pass).
TEST(VlastniDomenaTest, TheOwnDomainIsJudgedByTheMailboxAndNeverWithoutADomain)
{
    const struct {
        const char* Adresa;
        const char* Domena;
        bool Vlastni;
    } pripady[] = {
        {"jana@lumra.test", "lumra.test", true},          {"Jana Nová <JANA@Lumra.Test>", "lumra.test", true},
        {"jana@jina-lumra.test", "lumra.test", false},    {"jana@lumra.test.cizi.example", "lumra.test", false},
        {"jana@lumra.test", "", false},                   {"bez zavináče", "", false},
    };
    for (const auto& p : pripady)
        EXPECT_EQ(JeVlastniDomena(QString::fromUtf8(p.Adresa), QString::fromUtf8(p.Domena)), p.Vlastni) << p.Adresa;
    // The domain is returned with its "@", the same form in which a spam rule for a domain is
    // stored. An address with nothing after the "@" or with no "@" gives an empty text.
    EXPECT_EQ(DomenaAdresy(QStringLiteral("a@b.example")), QStringLiteral("@b.example"));
    EXPECT_EQ(DomenaAdresy(QStringLiteral("a@")), QString());
    EXPECT_EQ(DomenaAdresy(QStringLiteral("nikdo")), QString());
    // Czech counts take one form for 1, another for 2 to 4 and a third from 5 up, and the year
    // changes its word altogether: "2 roky" but "7 let". Zero is set for its unit, so days give "0
    // dny" and years "0 roků". An unknown unit leaves the number and the space after it.
    const struct {
        int Pocet;
        char Jednotka;
        const char* Text;
    } slova[] = {{0, 'D', "0 dny"},  {1, 'D', "1 den"},     {3, 'D', "3 dny"},   {5, 'D', "5 dní"},
                 {1, 'T', "1 týden"}, {4, 'T', "4 týdny"},   {1, 'M', "1 měsíc"}, {11, 'M', "11 měsíců"},
                 {0, 'R', "0 roků"}, {2, 'R', "2 roky"},     {7, 'R', "7 let"},   {3, 'X', "3 "}};
    for (const auto& s : slova)
        EXPECT_EQ(PocetJednotekSlovy(s.Pocet, QLatin1Char(s.Jednotka)), QString::fromUtf8(s.Text)) << s.Text;
    // A new firm is named by what stands before the sender's mailbox.
    const struct {
        const char* Text;
        const char* Jmeno;
    } jmena[] = {{"Firma s.r.o. <info@firma.example>", "Firma s.r.o."},
                 {"\"Dvořák & syn, a.s.\" <obchod@dvorak.example>", "Dvořák & syn, a.s."},
                 {"info@firma.example", ""},
                 {"<info@firma.example>", ""},
                 {"Bez konce <info@firma.example", ""}};
    // Quotes around the name are taken off, so a comma or an ampersand inside them survives. A
    // bare address, an address in brackets with nothing before it, and a bracket that is not
    // closed give an empty name, which leaves the new firm unnamed.
    for (const auto& j : jmena)
        EXPECT_EQ(JmenoZTextu(QString::fromUtf8(j.Text)), QString::fromUtf8(j.Jmeno)) << j.Text;
    // The prefix is recognised in lower case too, but a longer word that merely begins with the
    // same letters, such as "SPAMOVÁ", is not one.
    EXPECT_TRUE(MaPrefixSpamu(QStringLiteral("spam: nabídka")));
    EXPECT_FALSE(MaPrefixSpamu(QStringLiteral("SPAMOVÁ nabídka")));
}

// An unknown sender is given to the person picked in the dialog: the
// no-name person's single row of the address moves to the person, the
// mail is linked, and the three other unlinked mails of the address follow.
TEST_F(DalsiCinnostiZasilkyTest, AnAssignedSenderTakesTheNoNameRowAndThreeOtherMailsFollow)
{
    const QString adresa = QStringLiteral("petr.neznamy@prodejce.example");
    const QString idEladr = AdresaNoName(adresa);
    QStringList maily;
    // The four mails share one address row. The first is assigned through the dialog below, and
    // the other three are there to be picked up by the same run.
    for (int i = 0; i < 4; ++i)
        maily << Prijata(adresa, QStringLiteral("Nabídka %1").arg(i), idEladr);
    const QString osoba = Osoba();

    // The user's received mails are listed with their sender before the
    // subject, and the list opens a mail in the mail viewer.
    {
        TFmFolderViewDflt prijate(nullptr);
        const TKDatObjekt ja = Objekt(Uzivatel());
        // The folder is asked for with the user as its object and with 5, the role Prijata gives
        // to the mail's link to the mailbox.
        prijate.ZobrazSlozku(&ja, 5, nullptr, QStringLiteral("OBKOEM"), 11);
        TKWQuerySezDO& seznam = *prijate.GetQueSeznam();
        ASSERT_TRUE(seznam.Active()) << Zpravy().join(u'\n').toStdString();
        const TField* od = seznam.FindField(QStringLiteral("ADR_ODES_EMAIL"));
        const TField* predmet = seznam.FindField(QStringLiteral("NAZEV_OBJCT"));
        ASSERT_TRUE(od && predmet);
        EXPECT_EQ(od->DisplayLabel(), QStringLiteral("Od"));
        // A lower index means a column further to the left, so this checks the order of the
        // columns and not merely their presence.
        EXPECT_LT(od->Index(), predmet->Index());
        QStringList odAdresy;
        QString prvni;
        // Rows of other mails are skipped, so the expected four copies of the address hold
        // whatever else the mailbox contains. The first matching id is remembered for the opening
        // that follows.
        for (seznam.First(); !seznam.Eof(); seznam.Next())
            if (maily.contains(seznam.FieldByName(QStringLiteral("ID_OBJCT"))->AsString())) {
                odAdresy << od->AsString();
                if (prvni.isEmpty())
                    prvni = seznam.FieldByName(QStringLiteral("ID_OBJCT"))->AsString();
            }
        EXPECT_EQ(odAdresy, QStringList(4, adresa));
        ASSERT_FALSE(prvni.isEmpty());
        // The walk above ended behind the last row, while the viewer action works on the current
        // one. The cursor is therefore taken back to the remembered mail before the action runs.
        seznam.First();
        while (!seznam.Eof() && seznam.FieldByName(QStringLiteral("ID_OBJCT"))->AsString() != prvni)
            seznam.Next();
        prijate.ActProhlizecExecute();
        auto* otevrena = dynamic_cast<TFmViewMail*>(Prohlizec(prvni));
        ASSERT_NE(otevrena, nullptr) << Zpravy().join(u'\n').toStdString();
        EXPECT_EQ(otevrena->QueMail()->FldNazevObjct->AsString(), Hodnota("SELECT NAZEV_OBJCT FROM TOBJCT WHERE ID_OBJCT = $1",
                                                                          {prvni.toLongLong()}));
        otevrena->close();
    }

    TKActCinnostUpresniOdes upresnit;
    const TKDatObjekt mail = Objekt(maily.front());
    // The action keeps to this order: first the object, then ZmenaStavuObjektu to work out whether
    // it may run, and then Enabled or ExecuteCinnost. The object is passed by address, so the
    // local must live as long as the action uses it.
    upresnit.SetAktObjekt(&mail);
    upresnit.ZmenaStavuObjektu(nullptr);
    ASSERT_TRUE(upresnit.Enabled());
    QString rekapitulace;
    // Runs while the dialog is on the screen, in place of the user: it sets the contact, switches
    // the choice to the edit and reads the summary, which has to be copied out here because the
    // dialog belongs to the action. A failed ASSERT in the lambda leaves only the lambda, not the
    // test.
    runner->OnZobrazeno = [&](QDialog& okno) {
        auto* dialog = qobject_cast<TFormDialogOdesilatel*>(&okno);
        ASSERT_NE(dialog, nullptr);
        dialog->EditKontakt()->SetIdObjektu(osoba);
        dialog->NastavVolbuEditem(true);
        rekapitulace = dialog->Rekapitulace()->text();
    };
    runner->PridejOdpoved({mrOk});
    EXPECT_TRUE(upresnit.ExecuteCinnost()) << Zpravy().join(u'\n').toStdString();
    EXPECT_TRUE(rekapitulace.startsWith(QStringLiteral("Přiřadit adresu <") + adresa + u'>')) << rekapitulace.toStdString();
    // With the sender assigned, the same mail no longer offers the command.
    EXPECT_FALSE(upresnit.Povoleno());
    // The two queries belong together: the old row id now has the person as its holder, and the
    // address still has one row. A new row beside the no-name one would give a count of 2.
    EXPECT_EQ(Hodnota("SELECT ID_SUBJC_ELADR::text FROM TELADR WHERE ID_ELADR = $1", {idEladr.toLongLong()}), osoba);
    EXPECT_EQ(Hodnota("SELECT count(*)::text FROM TELADR WHERE ADR_ELADR = $1", {adresa}), QStringLiteral("1"));
    EXPECT_TRUE(dialog->Informace().join(u'\n').contains(QStringLiteral("Budou zpracované stejným způsobem.")));
    // The first mail was assigned directly and the others by following it, yet the result has to
    // be the same. The count of the role 4 relation must be exactly 1, which catches a missing
    // link as well as a doubled one.
    for (const QString& id : maily) {
        EXPECT_EQ(Hodnota("SELECT POC_ADR_ODES_EMAIL FROM TEMAIL WHERE ID_EMAIL = $1", {id.toLongLong()}),
                  QStringLiteral("1"));
        EXPECT_EQ(Hodnota("SELECT count(*)::text FROM TVAZBY WHERE ID_ROLES_VAZBY = 4 AND ID_A_VAZBY = $1 AND "
                          "ID_B_VAZBY = $2",
                          {id.toLongLong(), osoba.toLongLong()}),
                  QStringLiteral("1"))
            << id.toStdString();
    }

    // A cancelled dialog assigns nothing and no other mail follows.
    const QString dalsi = QStringLiteral("jiny.neznamy@prodejce.example");
    const QString dalsiMail = Prijata(dalsi, QStringLiteral("Jiná nabídka"), AdresaNoName(dalsi));
    // The second mail takes the address row id from the first, so that both point to one row.
    // Without that, following would have nothing in common to go by but the text of the address.
    Prijata(dalsi, QStringLiteral("Jiná nabídka 2"), Hodnota("SELECT ID_ELADR_ODES_EMAIL::text FROM TEMAIL WHERE "
                                                             "ID_EMAIL = $1", {dalsiMail.toLongLong()}));
    // A linked sender's double click opens its contact.
    runner->OnZobrazeno = nullptr;
    // This is one of the mails that were linked by following, not the one the dialog was opened
    // for, so its contact opens only if the follow-up did its whole work.
    TFmViewMail* prohlizec = Otevri(maily[1]);
    ASSERT_NE(prohlizec, nullptr);
    prohlizec->UpresniOdesClick();
    EXPECT_NE(Prohlizec(osoba), nullptr) << Zpravy().join(u'\n').toStdString();
    // "Výskyty adresy odesílatele" shows where the sender's address row is
    // used; a sender without a row has nothing to show.
    auto& sluzby = TOknaSluzeb::Current();
    // The hook is shared by the whole program, so the original is put aside, a recorder takes its
    // place, and the original is returned before the results are judged.
    const auto puvodniVyskyt = sluzby.VyskytElAdr;
    QStringList vyskyty;
    sluzby.VyskytElAdr = [&vyskyty](QWidget*, const QString& idEladr) { vyskyty << idEladr; };
    prohlizec->ActVyskytyAdrOdesExecute();
    EXPECT_EQ(vyskyty, QStringList{prohlizec->QueMail()->FieldByName(QStringLiteral("ID_ELADR_ODES_EMAIL"))->AsString()});
    EXPECT_FALSE(vyskyty.value(0).isEmpty());
    // Prijata is called here without an address row id, so the mail's ID_ELADR_ODES_EMAIL is NULL
    // and the recorder must not be called a second time.
    TFmViewMail* bezRadku = Otevri(Prijata(QStringLiteral("bez.radku@prodejce.example"), QStringLiteral("Bez řádku")));
    ASSERT_NE(bezRadku, nullptr);
    bezRadku->ActVyskytyAdrOdesExecute();
    sluzby.VyskytElAdr = puvodniVyskyt;
    EXPECT_EQ(vyskyty.size(), 1);
    EXPECT_TRUE(Zpravy().join(u'\n').contains(
        QStringLiteral("Adresa odesílatele není řádně zaznamenaná v TELADR, dialog nelze otevřít")))
        << Zpravy().join(u'\n').toStdString();
    bezRadku->close();
    // "Komu:" opens the contact of the single outside addressee; of two, none.
    TSeznamAdresatu& adresati = prohlizec->QueMail()->Adresati();
    // Adresati() is bound as a reference, so the list is changed within the open viewer's own data
    // and the next click on "Komu:" works with what is put here. Nothing is saved by it.
    adresati.Clear();
    TAdresatZasilky venku;
    venku.Adresa = QStringLiteral("venku@firma.example");
    venku.TypEladr = QStringLiteral("E");
    venku.IdOsoby = osoba;
    adresati.AddAdresa(venku);
    // Counts the windows started so far. The click with one outside addressee must add one window,
    // and the click with two must leave the count where it was.
    const qsizetype spusteno = runner->Spustena().size();
    runner->PridejOdpoved({mrCancel});
    prohlizec->UpresniPrijemceClick();
    EXPECT_EQ(runner->Spustena().size(), spusteno + 1) << Zpravy().join(u'\n').toStdString();
    venku.Adresa = QStringLiteral("druhy.venku@firma.example");
    adresati.AddAdresa(venku);
    prohlizec->UpresniPrijemceClick();
    EXPECT_EQ(runner->Spustena().size(), spusteno + 1);

    // The folder above the tree lists its contacts, never the no-name ones.
    int kontaktuVeSlozce = -1;
    bool bezNoName = true;
    QString napovedaBezFiltru;
    QString napovedaSFiltrem;
    QString stavPanelu;
    QString stavFiltru;
    int osobVeFiltru = -1;
    int kontaktuVeFiltru = -1;
    bool bezOsob = false;
    // The lambda is entered again while it still runs: the sender dialog's branch triggers the
    // filter command, whose panel is another dialog shown through the same runner. The panel is
    // therefore recognised first and returns early.
    runner->OnZobrazeno = [&](QDialog& okno) {
        // The filter panel is answered by the script, persons left out
        // of the contact kinds when asked to.
        if (auto* panel = dynamic_cast<TFormPanelFiltry*>(&okno)) {
            if (auto* kontakty = qobject_cast<TFrameFiltPanelKontakt*>(panel->KPanelFiltry()->FrameFiltrStand());
                kontakty && bezOsob)
                kontakty->DruhoveBoxy().front()->click();
            return;
        }
        auto* dialog = qobject_cast<TFormDialogOdesilatel*>(&okno);
        ASSERT_NE(dialog, nullptr);
        ASSERT_NE(dialog->StromSlozek()->currentItem(), nullptr) << "the root is chosen";
        EXPECT_FALSE(dialog->VolbaSlozky()->isChecked());
        // Choosing a folder also moves the choice from the contact edit to the folder, which is
        // why the radio button is read before and after it.
        dialog->StromSlozek()->SelectDruhUzlu(13);
        EXPECT_TRUE(dialog->VolbaSlozky()->isChecked());
        kontaktuVeSlozce = dialog->StromKontaktu()->topLevelItemCount();
        for (int i = 0; i < kontaktuVeSlozce; ++i)
            bezNoName = bezNoName && dialog->StromKontaktu()->Uzel(dialog->StromKontaktu()->topLevelItem(i))->Id
                                         != NoNameOsoba();
        // The filter's hint tells which filters the tree has.
        napovedaBezFiltru = dialog->NapovedaFiltru();
        // The condition "1 = 1" keeps the contacts as they are, so only the hint can change. The
        // tree is given the address of this local filter, so it is taken away again before the
        // lambda ends.
        TKFilter panel;
        panel.PridejVyraz(QStringLiteral("1 = 1"), QStringLiteral("Město: Praha"));
        dialog->StromKontaktu()->SetFilterPanel(&panel);
        napovedaSFiltrem = dialog->NapovedaFiltru();
        dialog->StromKontaktu()->SetFilterPanel(nullptr);
        // A cancelled filter panel leaves the tree unfiltered and its
        // toggled command off again.
        auto* akce = dialog->findChild<QAction*>(QStringLiteral("ActFiltrPanel"));
        ASSERT_NE(akce, nullptr);
        akce->trigger();
        // One text holds three facts: whether the tree has a filter, whether the command is
        // checked, and the command's hint. After the cancelled panel it must begin with "00:",
        // after the confirmed one with "11:".
        stavPanelu = QString::number(!dialog->StromKontaktu()->JsouFiltryPrazdne()) + QString::number(akce->isChecked())
                     + u':' + akce->toolTip();
        // A confirmed panel without persons filters the tree on the server.
        bezOsob = true;
        akce->trigger();
        stavFiltru = QString::number(!dialog->StromKontaktu()->JsouFiltryPrazdne()) + QString::number(akce->isChecked())
                     + u':' + akce->toolTip();
        // The ids shown in the tree are sent to the server as one comma-separated text, and the
        // persons among them are counted there. The check that the tree is not empty is needed
        // beside it, since an empty tree would also give zero persons.
        QStringList idKontaktu;
        for (int i = 0; i < dialog->StromKontaktu()->topLevelItemCount(); ++i)
            idKontaktu << dialog->StromKontaktu()->Uzel(dialog->StromKontaktu()->topLevelItem(i))->Id;
        kontaktuVeFiltru = int(idKontaktu.size());
        osobVeFiltru = Hodnota("SELECT count(*)::text FROM TOBJCT WHERE TRIDA_OBJCT = 'OBSUOS' AND ID_OBJCT::text = "
                               "ANY(string_to_array($1, ','))",
                               {idKontaktu.join(u',')})
                           .toInt();
    };
    // The answers are used from the innermost window outwards, because an outer dialog is still in
    // its callback while the panels run. The first cancel closes the first panel, the OK confirms
    // the second, and the last cancel closes the sender dialog itself.
    runner->PridejOdpoved({mrCancel});
    runner->PridejOdpoved({mrOk});
    runner->PridejOdpoved({mrCancel});
    const TKDatObjekt jiny = Objekt(dalsiMail);
    upresnit.SetAktObjekt(&jiny);
    upresnit.ZmenaStavuObjektu(nullptr);
    EXPECT_FALSE(upresnit.ExecuteCinnost());
    EXPECT_GT(kontaktuVeSlozce, 0);
    EXPECT_TRUE(bezNoName);
    EXPECT_EQ(napovedaBezFiltru, QStringLiteral("Zobrazit filtrovací panel"));
    EXPECT_EQ(stavPanelu, QStringLiteral("00:Zobrazit filtrovací panel"));
    EXPECT_EQ(napovedaSFiltrem, QStringLiteral("Zobrazit filtrovací panel\r\nPrávě je nastaven filtr:\r\nMěsto: Praha"));
    EXPECT_TRUE(stavFiltru.startsWith(QStringLiteral("11:Zobrazit filtrovací panel\r\nPrávě je nastaven filtr:")))
        << stavFiltru.toStdString();
    EXPECT_TRUE(stavFiltru.contains(QStringLiteral("bez osob"))) << stavFiltru.toStdString();
    EXPECT_GT(kontaktuVeFiltru, 0);
    EXPECT_EQ(osobVeFiltru, 0);
    // Both mails of this address keep the mark '0': the one the dialog was opened for and the one
    // that would have followed it.
    EXPECT_EQ(Hodnota("SELECT count(*)::text FROM TEMAIL WHERE ADR_ODES_EMAIL = $1 AND POC_ADR_ODES_EMAIL = '0'", {dalsi}),
              QStringLiteral("2"));

    // A new firm made from the dialog is named by the sender text; a person is not.
    TFormDialogOdesilatel prirazeni(nullptr, Session());
    // The dialog is made directly here, without the action, so the kind of address and the address
    // itself, which a mail would supply, are set by hand.
    prirazeni.SetTypyAdres(QStringLiteral("E"));
    prirazeni.SetAdresa(QStringLiteral("\"Prodejce Dvořák s.r.o.\" <obchod@prodejce.example>"));
    for (const auto& [trida, nazev] : {std::pair{"OBSUOR", "Prodejce Dvořák s.r.o."}, std::pair{"OBSUOS", ""}}) {
        // The dash tells two outcomes apart: it stays if no viewer came or the name field was not
        // found, while a person's viewer must give a truly empty name.
        QString nazevNoveho = QStringLiteral("-");
        runner->OnZobrazeno = [&nazevNoveho](QDialog& okno) {
            if (auto* novy = dynamic_cast<TFmView*>(&okno)) {
                // The new record is made once the viewer runs its initialisation.
                for (QDeadlineTimer limit(5000); !novy->QueObjekt()->Active() && !limit.hasExpired();)
                    QCoreApplication::processEvents();
                if (TField* pole = novy->QueObjekt()->FindField(QStringLiteral("NAZEV_OBJCT")))
                    nazevNoveho = pole->AsString();
                // The record is cancelled, so the two rounds leave neither a firm nor a person
                // behind, and the later search for the firm by its name finds only the one saved
                // there.
                novy->ActCancelObjektExecute();
            }
        };
        runner->PridejOdpoved({mrCancel});
        prirazeni.KActQueInsertSubjectExecute(QLatin1String(trida));
        EXPECT_EQ(nazevNoveho, QString::fromUtf8(nazev)) << trida << Zpravy().join(u'\n').toStdString();
    }

    // A new person made while a firm is picked in the edit hangs under that
    // firm, and the address kept off it stays unassigned.
    const QString firmaVEditu = Hodnota("SELECT min(ID_OBJCT)::text FROM TOBJCT WHERE TRIDA_OBJCT = 'OBSUOR' AND NOT "
                                        "DELETED_OBJCT");
    prirazeni.EditKontakt()->SetIdObjektu(firmaVEditu);
    prirazeni.NastavVolbuEditem(true);
    QString novaOsoba;
    runner->OnZobrazeno = [&novaOsoba](QDialog& okno) {
        auto* novy = dynamic_cast<TFmView*>(&okno);
        ASSERT_NE(novy, nullptr) << okno.windowTitle().toStdString();
        for (QDeadlineTimer limit(5000); !novy->QueObjekt()->Active() && !limit.hasExpired();)
            QCoreApplication::processEvents();
        // The fields are looked for by name and skipped when the record lacks them. The name is
        // set together with surname and first name, so the person can be saved without anything
        // typed in the form.
        for (const auto& [sloupec, hodnota] : {std::pair{"PRIJMENI_OSOBY", "Podřízená"}, std::pair{"JMENO_OSOBY", "Iva"},
                                               std::pair{"NAZEV_OBJCT", "Podřízená Iva"}})
            if (TField* pole = novy->QueObjekt()->FindField(QLatin1String(sloupec)))
                pole->SetAsString(QString::fromUtf8(hodnota));
        // A number is filled in only when it is still empty. It is built from the record's own id,
        // so two records made by the tests do not collide.
        if (TField* cislo = novy->QueObjekt()->FindField(QStringLiteral("CISLO_OBJCT")); cislo && cislo->IsNull())
            cislo->SetAsString(QStringLiteral("T-") + novy->QueObjekt()->FieldByName(QStringLiteral("ID_OBJCT"))->AsString());
        novaOsoba = novy->QueObjekt()->FieldByName(QStringLiteral("ID_OBJCT"))->AsString();
        novy->ActSaveObjektExecute(true);
    };
    runner->PridejOdpoved({mrCancel, {}, {}, {}, true});
    // This No answers the offer to attach the sender's address to the new person. It has to be
    // queued before the insert, because the question comes up while the insert is still running.
    dialog->Odpovedi.push_back(mrNo);
    prirazeni.KActQueInsertSubjectExecute(QStringLiteral("OBSUOS"));
    runner->OnZobrazeno = nullptr;
    ASSERT_FALSE(novaOsoba.isEmpty());
    // The link is counted with either contact on either side, so the check does not depend on
    // which of them the program puts on side A.
    EXPECT_EQ(Hodnota("SELECT count(*)::text FROM TVAZBY WHERE ID_A_VAZBY IN ($1, $2) AND ID_B_VAZBY IN ($1, $2)",
                      {firmaVEditu.toLongLong(), novaOsoba.toLongLong()}),
              QStringLiteral("1"))
        << Zpravy().join(u'\n').toStdString();
    EXPECT_EQ(Hodnota("SELECT count(*)::text FROM TELADR WHERE ADR_ELADR = 'obchod@prodejce.example'"), QStringLiteral("0"));

    // From a mail's dialog: a new firm saved into the chosen folder is offered
    // the sender's address, and the confirmed offer assigns it (the dialog
    // closes by itself) and links the mail; a cancelled new person makes
    // nothing, asks nothing and assigns nothing.
    const QString firma = QStringLiteral("\"Prodejce Dvořák s.r.o.\" <obchod@prodejce.example>");
    // The mail carries the whole sender text with the quoted name, whereas the rows are searched
    // for the bare address. The assignment thus has to take the address out of the text.
    const QString mailFirmy = Prijata(firma, QStringLiteral("Nabídka firmy"));
    const TKDatObjekt objektFirmy = Objekt(mailFirmy);
    upresnit.SetAktObjekt(&objektFirmy);
    upresnit.ZmenaStavuObjektu(nullptr);
    // Plays the user in a new contact's viewer. It waits until the record is open, for at most
    // five seconds, since saving or cancelling earlier would find nothing to act on. With ulozit
    // the number is filled in and the record saved, otherwise it is cancelled.
    const auto ulozNebZrus = [](QDialog& okno, bool ulozit) {
        auto* novy = dynamic_cast<TFmView*>(&okno);
        ASSERT_NE(novy, nullptr) << okno.windowTitle().toStdString();
        for (QDeadlineTimer limit(5000); !novy->QueObjekt()->Active() && !limit.hasExpired();)
            QCoreApplication::processEvents();
        // The demo firm numbers its organisations by hand.
        if (TField* cislo = novy->QueObjekt()->FindField(QStringLiteral("CISLO_OBJCT")); ulozit && cislo && cislo->IsNull())
            cislo->SetAsString(QStringLiteral("T-") + novy->QueObjekt()->FieldByName(QStringLiteral("ID_OBJCT"))->AsString());
        if (ulozit)
            novy->ActSaveObjektExecute(true);
        else
            novy->ActCancelObjektExecute();
    };
    // Both counts are taken before the cancelled run, so the checks after it can tell that it
    // neither created an object nor asked a question. The number of questions serves again as the
    // starting point for the run that saves.
    const QString objektuPred = Hodnota("SELECT count(*)::text FROM TOBJCT");
    const qsizetype dotazuPred = dialog->Texty(test::TRecordingDialog::dDotaz).size();
    // The same callback serves both windows. The sender dialog starts the insert of a person,
    // which shows the contact's viewer, and that one goes to the helper to be cancelled.
    runner->OnZobrazeno = [&](QDialog& okno) {
        if (!qobject_cast<TFormDialogOdesilatel*>(&okno))
            return ulozNebZrus(okno, false);
        qobject_cast<TFormDialogOdesilatel*>(&okno)->KActQueInsertSubjectExecute(QStringLiteral("OBSUOS"));
    };
    runner->PridejOdpoved({mrCancel});
    runner->PridejOdpoved({mrCancel});
    EXPECT_FALSE(upresnit.ExecuteCinnost());
    EXPECT_EQ(Hodnota("SELECT count(*)::text FROM TOBJCT"), objektuPred);
    EXPECT_EQ(dialog->Texty(test::TRecordingDialog::dDotaz).size(), dotazuPred);
    EXPECT_EQ(Hodnota("SELECT count(*)::text FROM TELADR WHERE ADR_ELADR = 'obchod@prodejce.example'"), QStringLiteral("0"));
    // The closed viewer no longer holds the dialog open.
    EXPECT_FALSE(Zpravy().join(u'\n').contains(QStringLiteral("odmítlo odpověď"))) << Zpravy().join(u'\n').toStdString();

    QString rekapitulaceFirmy;
    bool vybranaVeStromu = false;
    runner->OnZobrazeno = [&](QDialog& okno) {
        auto* odes = qobject_cast<TFormDialogOdesilatel*>(&okno);
        if (!odes)
            return ulozNebZrus(okno, true);
        // The folder has to be chosen before the insert: the new firm is to be saved into it and
        // then appear selected in the tree above its contacts.
        odes->StromSlozek()->SelectDruhUzlu(13);
        // The Yes for the offered address is queued ahead of the insert that asks for it.
        dialog->Odpovedi.push_back(mrYes);
        odes->KActQueInsertSubjectExecute(QStringLiteral("OBSUOR"));
        // Read right after the insert, while the dialog still exists. The summary must already
        // name the new firm.
        rekapitulaceFirmy = odes->Rekapitulace()->text();
        vybranaVeStromu = odes->StromKontaktu()->currentItem() != nullptr;
    };
    runner->PridejOdpoved({mrCancel, {}, {}, {}, true});
    runner->PridejOdpoved({mrCancel, {}, {}, {}, true});
    EXPECT_TRUE(upresnit.ExecuteCinnost()) << Zpravy().join(u'\n').toStdString();
    // The firm is found by the name taken from the sender text; nothing in the script typed it, so
    // the search also proves that the name was carried over and saved.
    const QString novaFirma = Hodnota("SELECT ID_OBJCT::text FROM TOBJCT WHERE TRIDA_OBJCT = 'OBSUOR' AND NAZEV_OBJCT = "
                                      "'Prodejce Dvořák s.r.o.'");
    ASSERT_FALSE(novaFirma.isEmpty()) << Zpravy().join(u'\n').toStdString();
    EXPECT_TRUE(vybranaVeStromu);
    EXPECT_EQ(rekapitulaceFirmy, QStringLiteral("Přiřadit adresu <obchod@prodejce.example>\r\norganizaci "
                                                "\"Prodejce Dvořák s.r.o.\""));
    // The questions asked before this run are cut off by the earlier count, so the list must hold
    // the one offer and nothing else.
    EXPECT_EQ(dialog->Texty(test::TRecordingDialog::dDotaz).mid(dotazuPred),
              QStringList{QStringLiteral("Chcete adresu <obchod@prodejce.example> hned připojit\r\nk novému kontaktu "
                                         "\"Prodejce Dvořák s.r.o.\"?")});
    // Joining the rows into one text checks three things at once: there is a single row, its
    // holder is the new firm, and its type is 'E'. A second row would add a comma and another
    // pair.
    EXPECT_EQ(Hodnota("SELECT string_agg(ID_SUBJC_ELADR::text || ':' || TYP_ELADR, ',') FROM TELADR WHERE ADR_ELADR = "
                      "'obchod@prodejce.example'"),
              novaFirma + QStringLiteral(":E"));
    EXPECT_EQ(Hodnota("SELECT POC_ADR_ODES_EMAIL FROM TEMAIL WHERE ID_EMAIL = $1", {mailFirmy.toLongLong()}),
              QStringLiteral("1"));
    EXPECT_EQ(Hodnota("SELECT count(*)::text FROM TVAZBY WHERE ID_ROLES_VAZBY = 4 AND ID_A_VAZBY = $1 AND ID_B_VAZBY = $2",
                      {mailFirmy.toLongLong(), novaFirma.toLongLong()}),
              QStringLiteral("1"));
    runner->OnZobrazeno = nullptr;
}

// Where the address goes: a single no-name row is reused, two of them
// leave a new row made, an empty address is "nezname cislo", a quote in
// the address goes bound; the holders of an address are then told apart.
TEST_F(DalsiCinnostiZasilkyTest, AnAddressIsReusedOnceCreatedOtherwiseAndItsHoldersAreToldApart)
{
    const QString osoba = Osoba();
    const QString dvakrat = QStringLiteral("dvakrat@nikoho.example");
    AdresaNoName(dvakrat);
    AdresaNoName(dvakrat);
    // Each case gives the address passed in, the text expected in TELADR and the number of its
    // rows afterwards. For the first one two no-name rows exist already, neither is taken over,
    // and the new one makes 3.
    const struct {
        QString Adresa;
        QString Ulozena;
        int RadkuPotom;
    } pripady[] = {
        {dvakrat, dvakrat, 3},
        {QString(), QStringLiteral("neznamecislo"), 1},
        {QStringLiteral("\"o'hara\"@uvozovky.example"), QStringLiteral("\"o'hara\"@uvozovky.example"), 1},
    };
    for (const auto& p : pripady) {
        // The function returns the id of the row that holds the address from now on. The checks go
        // by this id, so they judge the very row it reports and not some other row with the same
        // text.
        const qint64 id = PriradAdresuKontaktu(Session(), p.Adresa, u'E', osoba, QString());
        ASSERT_GT(id, 0) << p.Adresa.toStdString();
        EXPECT_EQ(Hodnota("SELECT ADR_ELADR FROM TELADR WHERE ID_ELADR = $1", {id}), p.Ulozena);
        EXPECT_EQ(Hodnota("SELECT ID_SUBJC_ELADR::text FROM TELADR WHERE ID_ELADR = $1", {id}), osoba);
        EXPECT_EQ(Hodnota("SELECT count(*)::text FROM TELADR WHERE ADR_ELADR = $1", {p.Ulozena}),
                  QString::number(p.RadkuPotom))
            << p.Adresa.toStdString();
    }
    EXPECT_EQ(NajdiDrziteleAdresy(Session(), QStringLiteral("nikdo-nema@nikoho.example"), u'E').Druh,
              TDrzitelAdresy::Nikdo);
    // Three rows carry the address by now, two of the no-name person and one of the real person.
    // Only the last counts, hence a single holder.
    const TDrzitelAdresy jeden = NajdiDrziteleAdresy(Session(), dvakrat, u'E');
    EXPECT_EQ(jeden.Druh, TDrzitelAdresy::Jeden) << "the no-name rows are nobody's";
    // A firm now becomes the second real holder. The two no-name rows still stand in the way of
    // reuse, so this makes a further row, and the answer changes to several holders with two
    // candidates.
    PriradAdresuKontaktu(Session(), dvakrat, u'E', Hodnota("SELECT ID_OBJCT::text FROM TOBJCT WHERE TRIDA_OBJCT = "
                                                           "'OBSUOR' ORDER BY ID_OBJCT LIMIT 1"),
                         QString());
    EXPECT_EQ(NajdiDrziteleAdresy(Session(), dvakrat, u'E').Druh, TDrzitelAdresy::Vice);
    EXPECT_EQ(KandidatiOdesilatele(Session(), dvakrat).size(), 2u);
}

// The labels name the contact of the validity relation (the oldest
// relation with a contact, on side A or B) and the holder of the mail's
// mailbox by the user's own reading, as Dej_Nazev_Objct does; a mail
// without a mailbox has no holder.
TEST_F(DalsiCinnostiZasilkyTest, TheLabelsNameTheValidityContactAndTheHolder)
{
    const QString prijata = Prijata(QStringLiteral("odesilatel@jinde.example"), QStringLiteral("Se schránkou"));
    const QString osoba = NovyObjekt(QStringLiteral("OBSUOS"), QStringLiteral("Úkolující osoba"));
    const QString bezSchranky = NovyObjekt(QStringLiteral("OBKOEM"), QStringLiteral("Bez schránky"));
    // The person is on side A and the mail on side B, the reverse of the mailbox relation of the
    // first mail. The two mails together thus cover both sides on which the validity contact may
    // stand.
    Vazba(172, osoba, bezSchranky);
    const struct {
        QString Mail, Kontakt, Drzitel;
    } pripady[] = {{prijata, Uzivatel(), Uzivatel()}, {bezSchranky, osoba, QString()}};
    // The second round reads the same two mails again in the same order, so a value left over from
    // the other mail, such as a holder where there is none, would show.
    for (int kolo = 0; kolo < 2; ++kolo) {
        for (const auto& p : pripady) {
            const TStitkyZasilky stitky = NactiStitkyZasilky(Session(), p.Mail, QString());
            EXPECT_EQ(stitky.Platnost.Kontakt, HodnotaRelace("SELECT Dej_Nazev_Objct($1)", {p.Kontakt.toLongLong()}));
            // Guards the comparison above it, which would also pass if both names came out empty.
            EXPECT_FALSE(stitky.Platnost.Kontakt.isEmpty());
            EXPECT_EQ(stitky.Uchovani.Drzitel,
                      p.Drzitel.isEmpty() ? QString() : HodnotaRelace("SELECT Dej_Nazev_Objct($1)", {p.Drzitel.toLongLong()}));
        }
    }
}

// The labels' flags from the mail's relations: tasks and calendar entries
// lead to the mail (it is side B), the catch-all recipient leads from it
// (side A), a valid relation other than the folders, replies and senders
// fixes it from either side; an expired one, a notice or the wrong side
// does not. A relation whose other side the user may not read counts for
// the top administrator only.
TEST_F(DalsiCinnostiZasilkyTest, TheLabelsFlagsComeFromTheRelationsTheUserReadsOnTheirSide)
{
    const QString osoba = NovyObjekt(QStringLiteral("OBSUOS"), QStringLiteral("Viditelná osoba"));
    const QString skryta = NovyObjekt(QStringLiteral("OBSUOS"), QStringLiteral("Skrytá osoba"));
    // With no owner, no group and no rights for others, an ordinary user cannot read the person.
    // Its relations then serve to check what the labels leave out.
    Pg(QStringLiteral("UPDATE TOBJCT SET ID_OWNGRP_OBJCT = NULL, ID_OWNUSR_OBJCT = NULL, PRAVA_OTH_OBJCT = '' "
                      "WHERE ID_OBJCT = %1")
           .arg(skryta));
    const auto mail = [](const char* nazev) { return NovyObjekt(QStringLiteral("OBKOEM"), QString::fromUtf8(nazev)); };
    // Moves the end of an existing relation by an interval from the server's present time. It
    // takes the relation's id, so it can wrap the Vazba call that has just made it.
    const auto platnaDo = [](const QString& vazba, const char* kdy) {
        Pg(QStringLiteral("UPDATE TVAZBY SET DT_VALID_VAZBY = localtimestamp %1 WHERE ID_VAZBY = %2")
               .arg(QLatin1String(kdy), vazba));
    };
    const QString ukoly = mail("Úkoly");
    Vazba(172, osoba, ukoly);
    const QString ukolZeZasilky = mail("Úkol ze zásilky");
    // The mail has both roles at once, but only the relation 182 has it on side B. The 172 leads
    // from the mail, so the tasks flag must stay false while the calendar one is true.
    Vazba(172, ukolZeZasilky, osoba);
    Vazba(182, osoba, ukolZeZasilky);
    const QString neurcena = mail("Neurčený příjemce");
    Vazba(15, neurcena, osoba);
    const QString kNeurcene = mail("Neurčený na straně B");
    Vazba(15, osoba, kNeurcene);
    const QString fixovanaB = mail("Fixovaná ze strany B");
    // The same role as above, now given an explicit end three days ahead. That is the difference
    // between the two calendar mails in the table: this one is also expected as fixed, the other
    // is not.
    platnaDo(Vazba(182, osoba, fixovanaB), "+ interval '3 days'");
    // Both relations should leave the mail unfixed for different reasons: the first has expired,
    // and the second is valid but is a notice.
    const QString nefixovana = mail("Prošlá vazba a avízo");
    platnaDo(Vazba(182, nefixovana, osoba), "- interval '3 days'");
    platnaDo(Vazba(171, nefixovana, Uzivatel()), "+ interval '3 days'");
    const QString skryte = mail("Vazby ke skryté osobě");
    Vazba(172, skryta, skryte);
    platnaDo(Vazba(182, skryte, skryta), "+ interval '3 days'");
    // The four flags are what a user who reads the other side should see. JenSpravce marks the
    // mail whose relations lead to the hidden person, so its flags hold for the administrator
    // alone.
    const struct {
        QString Mail;
        bool Ukoly, Kalendar, Neurceny, Fixovano;
        bool JenSpravce;
    } pripady[] = {
        {ukoly, true, false, false, false, false},      {ukolZeZasilky, false, true, false, false, false},
        {neurcena, false, false, true, false, false},   {kNeurcene, false, false, false, false, false},
        {fixovanaB, false, true, false, true, false},   {nefixovana, false, false, false, false, false},
        {skryte, true, false, false, true, true},
    };
    for (const QString& login : {QStringLiteral("DEMOOBCHODNIK"), QStringLiteral("DEMOSPRAVCE")}) {
        Prihlas(login);
        const bool spravce = login == QLatin1String("DEMOSPRAVCE");
        // Checks the premise before the labels are judged: the right to read the hidden person
        // must really differ between the two logins, otherwise the last case would say nothing.
        EXPECT_EQ(HodnotaRelace("SELECT Pravo_Objct_Uziv($1, 'R')::text", {skryta.toLongLong()}),
                  spravce ? QStringLiteral("true") : QStringLiteral("false"));
        for (const auto& p : pripady) {
            SCOPED_TRACE((login + QLatin1Char(' ') + p.Mail).toStdString());
            // For the hidden person's mail the salesman has vidi false, so the expected flags all
            // drop to false; the administrator has it true and expects tasks and fixed as in the
            // table.
            const bool vidi = spravce || !p.JenSpravce;
            const TStitkyZasilky stitky = NactiStitkyZasilky(Session(), p.Mail, QString());
            EXPECT_EQ(stitky.Ukoly, vidi && p.Ukoly);
            EXPECT_EQ(stitky.Kalendar, vidi && p.Kalendar);
            EXPECT_EQ(stitky.PrijemceNeurceny, vidi && p.Neurceny);
            EXPECT_EQ(stitky.Uchovani.Fixovano, vidi && p.Fixovano);
        }
    }
}

// The list in whose name a received mail is answered is the first valid
// mailbox of a distribution list the user may take mail out of (a member
// with the delete right; the top administrator any list); the user's own
// mailbox lets him hand it over but names no list.
TEST_F(DalsiCinnostiZasilkyTest, TheMailsListIsTheFirstValidListMailboxTheUserMayTakeFrom)
{
    // Makes a list with the user as a member. The member's right is a TVADLU row that shares its
    // id with the membership relation, so the relation has to be made first.
    const auto seznam = [this](const char* nazev, const char* pravo) {
        const QString id = NovyObjekt(QStringLiteral("OBSUDL"), QString::fromUtf8(nazev));
        Pg(QStringLiteral("INSERT INTO TVADLU (ID_VADLU, TYP_PRAVA_VADLU) VALUES (%1, '%2')")
               .arg(Vazba(181, id, Uzivatel()), QLatin1String(pravo)));
        return id;
    };
    const QString kCteni = seznam("Seznam ke čtení", "R");
    const QString prosly = seznam("Seznam s prošlou schránkou", "D");
    const QString sMazanim = seznam("Seznam s mazáním", "D");
    const QString mail = Prijata(QStringLiteral("odesilatel@jinde.example"), QStringLiteral("Do seznamů"));
    // The order of these links decides the result. The salesman passes over the first list, where
    // he may only read, and the second, whose link has expired, and gets the third. The
    // administrator needs no membership right and so stops at the first.
    Vazba(5, mail, kCteni);
    Pg(QStringLiteral("UPDATE TVAZBY SET DT_VALID_VAZBY = localtimestamp - interval '1 day' WHERE ID_VAZBY = %1")
           .arg(Vazba(5, mail, prosly)));
    Vazba(5, mail, sMazanim);
    const QString jenVlastni = Prijata(QStringLiteral("odesilatel@jinde.example"), QStringLiteral("Jen vlastní"));
    const struct {
        QString Login, Mail, Seznam;
    } pripady[] = {
        {QStringLiteral("DEMOOBCHODNIK"), mail, sMazanim},
        {QStringLiteral("DEMOOBCHODNIK"), jenVlastni, QString()},
        {QStringLiteral("DEMOSPRAVCE"), mail, kCteni},
        {QStringLiteral("DEMOSPRAVCE"), jenVlastni, QString()},
    };
    for (const auto& p : pripady) {
        SCOPED_TRACE((p.Login + QLatin1Char(' ') + p.Mail).toStdString());
        // The login changes inside the loop, after the mails were made, so their mailbox stays the
        // salesman's even when the administrator opens them.
        Prihlas(p.Login);
        TFmViewMail* prohlizec = Otevri(p.Mail);
        ASSERT_TRUE(prohlizec);
        // Zero stands for no list, which is expected when the only mailbox is the user's own.
        // Handing the mail over must be allowed in the four cases regardless.
        EXPECT_EQ(prohlizec->QueMail()->IdDistrList, p.Seznam.isEmpty() ? 0 : p.Seznam.toLongLong());
        EXPECT_TRUE(prohlizec->QueMail()->SmiPredat);
    }
}

// An address of the own domain needs no closer naming of its sender; once the firm has
// no domain the same sender is a stranger whose assignment is offered.
TEST_F(DalsiCinnostiZasilkyTest, TheOwnDomainNeedsNoCloserSenderButAFirmWithoutOneAssigns)
{
    TKGlobInfo& glob = TDbZakl::Current().GlobInfo();
    // The domain is changed in the running program's settings and not in the database, so it is
    // kept aside and put back once both halves have run.
    const QString puvodni = glob.DomenaOrganizace;
    glob.DomenaOrganizace = QStringLiteral("lumra-demo.test");
    const QString id = Prijata(QStringLiteral("Kolega <kolega@lumra-demo.test>"), QStringLiteral("Porada"));
    const TKDatObjekt mail = Objekt(id);
    TKActCinnostUpresniOdes upresnit;
    upresnit.SetAktObjekt(&mail);
    upresnit.ZmenaStavuObjektu(nullptr);
    // The command reports success although nothing was assigned: a colleague's mail counts as
    // settled by the message alone, and the count of windows below shows that no dialog was
    // started.
    EXPECT_TRUE(upresnit.ExecuteCinnost());
    EXPECT_TRUE(dialog->Informace().contains(QStringLiteral("Vlastní doménu @lumra-demo.test není potřeba upřesňovat")))
        << Zpravy().join(u'\n').toStdString();
    EXPECT_EQ(runner->Spustena().size(), 0);

    // The mail and the action stay the same and only the domain is emptied, so the dialog that now
    // opens is due to that change. Cancelling it makes the command report false.
    glob.DomenaOrganizace.clear();
    runner->PridejOdpoved({mrCancel});
    EXPECT_FALSE(upresnit.ExecuteCinnost());
    EXPECT_EQ(runner->Spustena(), QStringList{QStringLiteral("Přiřazení el.adresy ke kontaktu")});
    glob.DomenaOrganizace = puvodni;

    // The mail is kept by its received relation for 40, 10 or 3 days, or
    // after it only by the Inbox notice.
    const QString vazba = Hodnota("SELECT ID_VAZBY::text FROM TVAZBY WHERE ID_ROLES_VAZBY = 5 AND ID_A_VAZBY = $1",
                                  {id.toLongLong()});
    const QDateTime ted = QDateTime::currentDateTime();
    // The remaining time is told in the largest unit that fits and rounded down: 40 days give one
    // month, 10 days one week, and 3 days stay days. The comparison uses the end of the text,
    // since the part before it depends on the current date.
    for (const auto& [dny, trvani] : {std::pair{40, "1 měsíc"}, std::pair{10, "1 týden"}, std::pair{3, "3 dny"}}) {
        Pg(QStringLiteral("UPDATE TVAZBY SET DT_VALID_VAZBY = localtimestamp + interval '%1 days' WHERE ID_VAZBY = %2")
               .arg(dny)
               .arg(vazba));
        const QString text = TextUchovani(NactiStitkyZasilky(Session(), id, QString()).Uchovani, ted);
        EXPECT_TRUE(text.endsWith(QStringLiteral(" (") + QString::fromUtf8(trvani) + u')')) << text.toStdString();
    }
    // First the received relation is let expire, then a notice valid for another 30 days is added.
    // With only one of the two steps the mail would not be held by the notice alone.
    Pg(QStringLiteral("UPDATE TVAZBY SET DT_VALID_VAZBY = localtimestamp - interval '1 day' WHERE ID_VAZBY = %1").arg(vazba));
    Pg(QStringLiteral("UPDATE TVAZBY SET DT_VALID_VAZBY = localtimestamp + interval '30 days' WHERE ID_VAZBY = %1")
           .arg(Vazba(171, id, Uzivatel())));
    EXPECT_TRUE(TextUchovani(NactiStitkyZasilky(Session(), id, QString()).Uchovani, ted)
                    .endsWith(QStringLiteral(" (již prošla, drží pouze avíza)")));

    // The delete submenu offers the folders the mail is in: the Inbox, the
    // received folder whose link has expired only shown; taking the mail
    // out of the received folder takes it out of the Inbox too.
    TFmViewMail* prohlizec = Otevri(id);
    ASSERT_NE(prohlizec, nullptr);
    // Refreshes the submenu as its opening would and puts its state into three characters, in the
    // order Inbox, sent, received: 'A' for an enabled command, 'v' for one that is visible but
    // disabled, '-' for a hidden one. Without the refresh the actions would keep the state of the
    // previous call.
    const auto stav = [&] {
        prohlizec->SubMnOdstranitMailPopup();
        QString s;
        for (QAction* a : {prohlizec->ActDeleteFromInbox(), prohlizec->ActDeleteFromMySend(),
                           prohlizec->ActDeleteFromMyReceive()})
            s += a->isVisible() ? (a->isEnabled() ? u'A' : u'v') : u'-';
        return s;
    };
    EXPECT_EQ(stav(), QStringLiteral("A-v"));
    Pg(QStringLiteral("UPDATE TVAZBY SET DT_VALID_VAZBY = localtimestamp + interval '30 days' WHERE ID_VAZBY = %1").arg(vazba));
    EXPECT_EQ(stav(), QStringLiteral("A-A"));
    prohlizec->ActDeleteFromMyReceiveExecute();
    // Taking the mail out of the received folder ends the relation's validity and keeps the row,
    // while the Inbox notice is removed altogether, as the count after it shows. The submenu then
    // gives "--v": the Inbox is gone and the expired link is only shown.
    EXPECT_EQ(Hodnota("SELECT (DT_VALID_VAZBY <= localtimestamp)::text FROM TVAZBY WHERE ID_VAZBY = $1",
                      {vazba.toLongLong()}),
              QStringLiteral("true"));
    EXPECT_EQ(Hodnota("SELECT count(*)::text FROM TVAZBY WHERE ID_ROLES_VAZBY = 171 AND ID_A_VAZBY = $1",
                      {id.toLongLong()}),
              QStringLiteral("0"));
    EXPECT_EQ(stav(), QStringLiteral("--v"));
    // The tasks shortcut shows the related page over the tasks' contacts.
    prohlizec->ZobrazSouvisejici(172);
    EXPECT_EQ(prohlizec->PgCtrViewObjct()->currentWidget(), prohlizec->TabShSouvisi());
    ASSERT_NE(prohlizec->FrameSouvisi(), nullptr);
    EXPECT_EQ(prohlizec->FrameSouvisi()->DejNalehavost(), QStringLiteral("3"));
    // Without a folder link the command warns and changes nothing.
    prohlizec->ActDeleteFromMySendExecute();
    EXPECT_TRUE(Zpravy().join(u'\n').contains(QStringLiteral("Nepodařilo se zjistit propojení - nelze jej odstranit")));
}

// Marking the sender's domain as spam writes the rule and deletes the
// mail, closing its viewer; when the domain became a registered contact's
// meanwhile the rule is refused, the mail stays and the user is told why.
TEST_F(DalsiCinnostiZasilkyTest, ASpamDomainWritesTheRuleAndDeletesTheMailOrIsRefusedAndKeepsIt)
{
    const QString id = Prijata(QStringLiteral("Výhra <vyhra@loterie-spam.example>"), QStringLiteral("Vyhrál jste"));
    TFmViewMail* prohlizec = Otevri(id);
    ASSERT_NE(prohlizec, nullptr) << Zpravy().join(u'\n').toStdString();
    // The backslash splits the two question marks: written together with the bracket they would
    // form a trigraph, which some language modes replace by another character.
    EXPECT_EQ(prohlizec->LbOdesilatel()->text(), QStringLiteral("Od: (?\?)"));
    ASSERT_TRUE(prohlizec->ActSpamDomena()->isEnabled());
    EXPECT_EQ(prohlizec->ActSpamDomena()->text(), QStringLiteral("Za SPAM považuji vše z domény @loterie-spam.example"));
    EXPECT_TRUE(prohlizec->ActUpresniOdesilatele()->isEnabled());
    // The default answer stands for the questions the command asks, and it remains in force for
    // the second mail as well. The refusal there is therefore not caused by the user's answer.
    dialog->VychoziOdpoved = mrYes;
    prohlizec->ActSpamDomenaExecute();
    // The rule is of the kind for domains and not yet approved by an administrator, although it
    // was made from the viewer without trouble.
    EXPECT_EQ(Hodnota("SELECT count(*)::text FROM TFSPAM WHERE TYPE_FSPAM = 'OK' AND VALUE_FSPAM = "
                      "'@loterie-spam.example' AND NOT ADMIN_SCHVALIL_FSPAM"),
              QStringLiteral("1"));
    EXPECT_EQ(Hodnota("SELECT count(*)::text FROM TOBJCT WHERE ID_OBJCT = $1", {id.toLongLong()}), QStringLiteral("0"));
    // The viewer need not be gone by the time the command returns, so its closing is awaited for
    // up to five seconds.
    EXPECT_TRUE(test::WaitUntil([&] { return Prohlizec(id) == nullptr; }, 5000));

    const QString druhy = Prijata(QStringLiteral("obchod@partner-nyni.example"), QStringLiteral("Nabídka partnera"));
    prohlizec = Otevri(druhy);
    ASSERT_NE(prohlizec, nullptr);
    ASSERT_TRUE(prohlizec->ActSpamDomena()->isEnabled());
    // The domain is registered only after the viewer was opened, so the command is still enabled
    // from the state at loading. The refusal must therefore come from the check made when the rule
    // is written.
    Pg(QStringLiteral("UPDATE TSUBJC SET DOMENA_SUBJC = 'partner-nyni.example' WHERE ID_SUBJC = (SELECT min(ID_OBJCT) "
                      "FROM TOBJCT WHERE TRIDA_OBJCT = 'OBSUOR')"));
    prohlizec->ActSpamDomenaExecute();
    EXPECT_EQ(Hodnota("SELECT count(*)::text FROM TOBJCT WHERE ID_OBJCT = $1", {druhy.toLongLong()}),
              QStringLiteral("1"));
    EXPECT_EQ(Hodnota("SELECT count(*)::text FROM TFSPAM WHERE VALUE_FSPAM = '@partner-nyni.example'"),
              QStringLiteral("0"));
    EXPECT_TRUE(Zpravy().join(u'\n').contains(QStringLiteral("Zásilka nebyla smazána.")))
        << Zpravy().join(u'\n').toStdString();
    // The comparison with the earlier pointer proves that the same viewer stayed open, not that
    // another one was opened for the mail.
    EXPECT_EQ(Prohlizec(druhy), prohlizec);
}

// The spam commands of an unassigned received mail are offered only while
// no real contact holds the sender's address (the no-name person's rows
// do not count) and no subject has its domain, both asked in one question.
TEST_F(DalsiCinnostiZasilkyTest, TheSpamCommandsWaitForASenderNoContactAndNoFirmKnows)
{
    Pg(QStringLiteral("UPDATE TSUBJC SET DOMENA_SUBJC = 'firma-zna.example' WHERE ID_SUBJC = (SELECT min(ID_OBJCT) "
                      "FROM TOBJCT WHERE TRIDA_OBJCT = 'OBSUOR')"));
    Pg(QStringLiteral("INSERT INTO TELADR (ID_ELADR, ID_SUBJC_ELADR, TYP_ELADR, ADR_ELADR) SELECT DEJ_CIS_ID(), "
                      "min(ID_OBJCT), 'E', 'jan@kontakt-zna.example' FROM TOBJCT WHERE TRIDA_OBJCT = 'OBSUOS' AND "
                      "ID_OBJCT <> Str2BigInt(GLINF_GetString('LUMRAVIA', 'ID_NONAME_OSOBA'))"));
    AdresaNoName(QStringLiteral("host@nikdo-nezna.example"));
    // The second sender does have an address row, but one held by the no-name person, so the
    // commands stay on offer. The third is stopped by a contact's address and the last by the
    // firm's domain, though nobody holds that exact address.
    const struct {
        const char* Odesilatel;
        bool Nabidnout;
    } pripady[] = {
        {"cizi@nikdo-nezna.example", true},
        {"host@nikdo-nezna.example", true},
        {"jan@kontakt-zna.example", false},
        {"Prodej <prodej@firma-zna.example>", false},
    };
    for (const auto& p : pripady) {
        SCOPED_TRACE(p.Odesilatel);
        TFmViewMail* prohlizec = Otevri(Prijata(QString::fromUtf8(p.Odesilatel), QStringLiteral("Dotaz")));
        ASSERT_NE(prohlizec, nullptr) << Zpravy().join(u'\n').toStdString();
        EXPECT_EQ(prohlizec->ActSpamAdresa()->isEnabled(), p.Nabidnout);
        EXPECT_EQ(prohlizec->ActSpamDomena()->isEnabled(), p.Nabidnout);
        // The submenu follows its two commands, so it is not left enabled with nothing to choose
        // inside.
        EXPECT_EQ(prohlizec->SubMnSpam()->isEnabled(), p.Nabidnout);
    }
}

// The server's answers to a rule made from a mail.
TEST_F(DalsiCinnostiZasilkyTest, TheSpamRuleIsMadeOnceAndRefusedForMalformedOrKnownValues)
{
    Pg(QStringLiteral("UPDATE TSUBJC SET DOMENA_SUBJC = 'znama-firma.example' WHERE ID_SUBJC = (SELECT min(ID_OBJCT) "
                      "FROM TOBJCT WHERE TRIDA_OBJCT = 'OBSUOR')"));
    Pg(QStringLiteral("INSERT INTO TELADR (ID_ELADR, ID_SUBJC_ELADR, TYP_ELADR, ADR_ELADR) SELECT DEJ_CIS_ID(), "
                      "min(ID_OBJCT), 'E', 'znamy@jinde.example' FROM TOBJCT WHERE TRIDA_OBJCT = 'OBSUOS' AND "
                      "ID_OBJCT <> Str2BigInt(GLINF_GetString('LUMRAVIA', 'ID_NONAME_OSOBA'))"));
    // The cases run in order and build on one another: the first makes the rule and gives 1, and
    // the second finds it despite the different case and gives 3. A 0 is a refusal: a domain
    // without "@", an address without one, a value that a contact or a firm already has, or an
    // unknown kind.
    const struct {
        const char* Druh;
        const char* Hodnota;
        int Vysledek;
    } pripady[] = {
        {"OR", "otrava@spammer.example", 1}, {"OR", "OTRAVA@spammer.example", 3}, {"OK", "@spammer.example", 1},
        {"OK", "spammer.example", 0},        {"OR", "bez-zavinace", 0},           {"OK", "@znama-firma.example", 0},
        {"OR", "kdokoli@znama-firma.example", 0}, {"OR", "znamy@jinde.example", 0}, {"XX", "@jiny.example", 0},
    };
    for (const auto& p : pripady)
        EXPECT_EQ(ZalozAntispamovouPodminku(Session(), QString::fromLatin1(p.Druh), QString::fromLatin1(p.Hodnota)),
                  p.Vysledek)
            << p.Druh << ' ' << p.Hodnota;
    // The rule exists but is switched off, and this gives the fourth answer, 2, which is distinct
    // from the 3 for a rule that is in force.
    Pg(QStringLiteral("UPDATE TFSPAM SET AKTIVNI_FSPAM = false WHERE VALUE_FSPAM = '@spammer.example'"));
    EXPECT_EQ(ZalozAntispamovouPodminku(Session(), QStringLiteral("OK"), QStringLiteral("@spammer.example")), 2);
}

// A received mail asking for a receipt, answered Yes, sends the receipt
// back over the servers as an answer of the mail; the question is not
// asked again, and answering No records it as dealt with too.
TEST_F(DalsiCinnostiZasilkyTest, AReceiptAnsweredYesReachesTheSendersMailboxAndIsAskedOnce)
{
    // The request is a real message sent through the servers, so its sender has the form in which
    // they deliver it. The lambda gets the two mailboxes of this run and builds the message around
    // them; Disposition-Notification-To is the header by which a sender asks for a receipt.
    const QByteArray prijata = DorucPresServery(
        QStringLiteral("potvrzeni-od"), QStringLiteral("potvrzeni-pro"), [](const QString& od, const QString& pro) {
            return "From: " + od.toUtf8() + "\r\nTo: " + pro.toUtf8() + "\r\nDisposition-Notification-To: " + od.toUtf8()
                   + "\r\nSubject: Objednavka\r\nMessage-ID: <potvrzeni-1@venku.lumra.test>\r\nMIME-Version: 1.0\r\n"
                     "Content-Type: text/plain; charset=utf-8\r\n\r\nProsim potvrdte.\r\n";
        });
    ASSERT_FALSE(prijata.isEmpty());
    // SetText has to come before DecodeMessage, and only after that can the headers be read. The
    // sender taken from here is used for the stored mail and later compared with the receipt's
    // addressee.
    TKMimeMess analyza;
    analyza.SetText(prijata);
    analyza.DecodeMessage();
    const QString odesilatel = analyza.DejHlavickuZpravy("From");
    const QString id = Prijata(odesilatel, QStringLiteral("Objednávka"));
    // The first value marks the mail as asking for a receipt, the second its sender as assigned,
    // so that the unknown sender plays no part in this test.
    Pg(QStringLiteral("UPDATE TEMAIL SET INFO_OPEN_EMAIL = 1, POC_ADR_ODES_EMAIL = '1' WHERE ID_EMAIL = %1").arg(id));
    const QString otazka =
        QStringLiteral("Odesílatel zásilky žádá potvrzení o přečtení jeho zásilky. Chtete potvrzení odeslat?");
    TKUserLumra& uzivatel = TDbZakl::Current().UserLumra();
    ASSERT_EQ(uzivatel.DejVychoziAdresu(), uzivatel.DejOdesilaciAdresu()) << "the Yes/No question is asked";

    // The user's own address among the addressees gets the moment of reading; another one does not.
    const auto pridejAdresata = [](const QString& mail, const QString& adresa) {
        Pg(QStringLiteral("INSERT INTO TVAOZX (ID_EMAIL_VAOZX, ADRESA_VAOZX, TYP_ADR_VAOZX) VALUES (%1, '%2', 'E')")
               .arg(mail, adresa));
    };
    // The user's address is written in capitals on purpose: the moment of reading must be stored
    // even when the case differs from the user's own record.
    pridejAdresata(id, uzivatel.DejVychoziAdresu().toUpper());
    pridejAdresata(id, QStringLiteral("kolega@venku.lumra.test"));
    const auto precteno = [](const QString& mail) {
        return Hodnota("SELECT string_agg(lower(ADRESA_VAOZX) || ':' || (TS_PRECTENO_VAOZX IS NOT NULL), ',' ORDER BY "
                       "lower(ADRESA_VAOZX) COLLATE \"C\") FROM TVAOZX WHERE ID_EMAIL_VAOZX = $1",
                       {mail.toLongLong()});
    };

    dialog->VychoziOdpoved = mrYes;
    ASSERT_NE(Otevri(id), nullptr) << Zpravy().join(u'\n').toStdString();
    EXPECT_EQ(dialog->Texty(test::TRecordingDialog::dDotaz).count(otazka), 1);
    EXPECT_EQ(precteno(id), QStringLiteral("%1:true,kolega@venku.lumra.test:false")
                                .arg(uzivatel.DejVychoziAdresu().toLower()));
    // The relation 174 has the original mail on side A and its answer on side B, so the receipt is
    // reached from the mail it confirms.
    const QString idPotvrzeni = Hodnota("SELECT ID_B_VAZBY::text FROM TVAZBY WHERE ID_ROLES_VAZBY = 174 AND "
                                        "ID_A_VAZBY = $1",
                                        {id.toLongLong()});
    ASSERT_FALSE(idPotvrzeni.isEmpty()) << Zpravy().join(u'\n').toStdString();
    // The state is 50, the one from which a queued mail may be returned to the drafts: the receipt
    // waits for sending and has not left yet.
    EXPECT_EQ(Hodnota("SELECT STAV_EMAIL || ':' || TYP_EMAIL FROM TEMAIL WHERE ID_EMAIL = $1", {idPotvrzeni.toLongLong()}),
              QStringLiteral("50:2"));
    EXPECT_EQ(Hodnota("SELECT ADRESA_VAOZX FROM TVAOZX WHERE ID_EMAIL_VAOZX = $1", {idPotvrzeni.toLongLong()}),
              odesilatel);

    // The message is taken as it was stored for sending and passed to the servers unchanged, which
    // is why the lambda ignores the two mailboxes offered to it.
    const QByteArray obraz =
        Hodnota("SELECT DATA_EMAIL FROM TEMAIL WHERE ID_EMAIL = $1", {idPotvrzeni.toLongLong()}).toUtf8();
    const QByteArray dorucena = DorucPresServery(QStringLiteral("potvrzeni-ven"), QStringLiteral("potvrzeni-zpet"),
                                                 [&obraz](const QString&, const QString&) { return obraz; });
    ASSERT_FALSE(dorucena.isEmpty());
    // The steps depend on one another: the text is set and decoded, then the message is analysed
    // and its body decoded, and only then is TextTela filled for the check below.
    TKMimeMess doslo;
    doslo.SetText(dorucena);
    doslo.DecodeMessage();
    doslo.AnalyzujZpravu();
    doslo.DekodujTelo(true);
    EXPECT_EQ(doslo.DejHlavickuZpravy("Subject"), QStringLiteral("Potvrzení o přečtení zprávy: Objednávka"));
    EXPECT_TRUE(doslo.TextTela().startsWith(QStringLiteral("Toto je potvrzení o otevření vaší zprávy příjemcem.")))
        << doslo.TextTela().toStdString();

    // The first viewer is closed so that the mail is loaded again; the question must then be held
    // back by what was recorded, not by a viewer that was already open.
    ZavriProhlizece();
    ASSERT_NE(Otevri(id), nullptr);
    EXPECT_EQ(dialog->Texty(test::TRecordingDialog::dDotaz).count(otazka), 1) << "asked once";

    // The refused request leaves three traces to check: no moment of reading, no receipt linked to
    // the mail, and one row in TEMPOT, which records that the request was dealt with. The count of
    // questions rises to 2 because this is another mail.
    const QString druha = Prijata(odesilatel, QStringLiteral("Druhá objednávka"));
    Pg(QStringLiteral("UPDATE TEMAIL SET INFO_OPEN_EMAIL = 1 WHERE ID_EMAIL = %1").arg(druha));
    pridejAdresata(druha, uzivatel.DejVychoziAdresu());
    dialog->VychoziOdpoved = mrNo;
    ASSERT_NE(Otevri(druha), nullptr);
    EXPECT_EQ(precteno(druha), uzivatel.DejVychoziAdresu().toLower() + QStringLiteral(":false"))
        << "a declined receipt tells nobody the mail was read";
    EXPECT_EQ(dialog->Texty(test::TRecordingDialog::dDotaz).count(otazka), 2);
    EXPECT_EQ(Hodnota("SELECT count(*)::text FROM TVAZBY WHERE ID_ROLES_VAZBY = 174 AND ID_A_VAZBY = $1",
                      {druha.toLongLong()}),
              QStringLiteral("0"));
    EXPECT_EQ(Hodnota("SELECT count(*)::text FROM TEMPOT WHERE ID_EMAIL_EMPOT = $1", {druha.toLongLong()}),
              QStringLiteral("1"));
}

// The firm's wish to name an unknown sender is read with the mail's labels
// at each load, as the setting's text says it (either case, spaces around),
// and a setting changed since the last opening counts at the next.
TEST_F(DalsiCinnostiZasilkyTest, TheWishToNameTheSenderFollowsTheSettingAtEachOpening)
{
    const QString id = Prijata(QStringLiteral("nekdo@nezname.lumra.test"), QStringLiteral("Poptávka"));
    // Uses up the mail's first opening before the setting is tried. The rounds below can then
    // close the viewer without an offer coming up, although the wish itself is read each time.
    TFmViewMail* prvni = Otevri(id);
    ASSERT_NE(prvni, nullptr) << Zpravy().join(u'\n').toStdString();
    prvni->close();
    // The row is removed even when an ASSERT leaves the test early, so the setting does not reach
    // the tests that count on the firm not asking.
    const auto naKonci = qScopeGuard([] {
        Pg(QStringLiteral("DELETE FROM TGLINF WHERE SEKCE_GLINF = 'OBKOEM' AND PROMENNA_GLINF = 'NUTIT_UPRESNENI'"));
    });
    // "ANO" and "true" turn the wish on in either case and with spaces around, and other texts
    // leave it off. The empty text and the null pointer are separate cases: the first stores a row
    // with an empty value, the second stores no row.
    const struct {
        const char* Hodnota;
        bool Nabidnout;
    } pripady[] = {{"ANO", true}, {" true ", true}, {"ano", true}, {"NE", false}, {"", false}, {nullptr, false}};
    for (const auto& p : pripady) {
        SCOPED_TRACE(p.Hodnota ? p.Hodnota : "(none)");
        // The previous round's row is deleted first, so there is at most one value to read and the
        // last case really runs without a row.
        Pg(QStringLiteral("DELETE FROM TGLINF WHERE SEKCE_GLINF = 'OBKOEM' AND PROMENNA_GLINF = 'NUTIT_UPRESNENI'"));
        if (p.Hodnota)
            Hodnota("INSERT INTO TGLINF (SEKCE_GLINF, PROMENNA_GLINF, HODNOTA_GLINF) VALUES ('OBKOEM', "
                    "'NUTIT_UPRESNENI', $1) RETURNING SEKCE_GLINF",
                    {QString::fromUtf8(p.Hodnota)});
        TFmViewMail* prohlizec = Otevri(id);
        ASSERT_NE(prohlizec, nullptr) << Zpravy().join(u'\n').toStdString();
        EXPECT_EQ(prohlizec->NabidnoutUpresneni(), p.Nabidnout);
        // Opened before, the close offers nothing; kept hidden, the viewer
        // takes the next opening.
        prohlizec->close();
    }
}

// Closing a received mail whose sender no contact holds offers naming the
// sender, only when the firm asks for it and only at the mail's first
// opening; a known sender is not offered.
TEST_F(DalsiCinnostiZasilkyTest, ClosingAMailOfAnUnknownSenderOffersNamingItOnlyAtItsFirstOpening)
{
    QStringList okna;
    runner->OnZobrazeno = [&okna](QDialog& okno) { okna << okno.windowTitle(); };
    // Opens the mail, closes it and clears away the hidden viewer, so that the next opening starts
    // anew. It returns false instead of asserting, because an ASSERT cannot be used in a lambda
    // with a result; the callers assert on it.
    const auto zavri = [this](const QString& id) {
        TFmViewMail* prohlizec = Otevri(id);
        if (!prohlizec)
            return false;
        prohlizec->close();
        ZavriProhlizece();
        return true;
    };
    const QString vypnuto = Prijata(QStringLiteral("nekdo@nezname.lumra.test"), QStringLiteral("Bez nabídky"));
    ASSERT_TRUE(zavri(vypnuto));
    EXPECT_TRUE(okna.isEmpty()) << "the firm does not ask: " << okna.join(u'|').toStdString();

    // The first mail was closed before this row existed, so the silence there and the offer that
    // follows differ by the setting alone.
    Pg(QStringLiteral("INSERT INTO TGLINF (SEKCE_GLINF, PROMENNA_GLINF, HODNOTA_GLINF) VALUES ('OBKOEM', "
                      "'NUTIT_UPRESNENI', 'ANO')"));
    const auto naKonci = qScopeGuard([] {
        Pg(QStringLiteral("DELETE FROM TGLINF WHERE SEKCE_GLINF = 'OBKOEM' AND PROMENNA_GLINF = 'NUTIT_UPRESNENI'"));
    });
    const QString nova = Prijata(QStringLiteral("nekdo@nezname.lumra.test"), QStringLiteral("Poptávka"));
    // "Provést upřesnění" leads to the sender assignment, cancelled here.
    runner->PridejOdpoved({mrOk, 0});
    ASSERT_TRUE(zavri(nova));
    ASSERT_FALSE(okna.isEmpty());
    EXPECT_EQ(okna.first(), QStringLiteral("Upřesnění odesílatele"));
    EXPECT_GE(okna.size(), 2) << "the choice runs the sender assignment";
    // Cancelling the assignment must leave the mail in place; the offer about an unknown sender
    // may not end in deleting it unasked.
    EXPECT_EQ(Hodnota("SELECT count(*)::text FROM TOBJCT WHERE ID_OBJCT = $1", {nova.toLongLong()}),
              QStringLiteral("1"));

    okna.clear();
    ASSERT_TRUE(zavri(nova));
    EXPECT_TRUE(okna.isEmpty()) << "opened before: " << okna.join(u'|').toStdString();

    // A reply shows the mail is no spam: naming the sender is asked first,
    // and the reply goes on whatever the answer.
    const QString otazka = QStringLiteral("Když odpovídáte na zásilku, je zřejmé, že NEJDE O SPAM.\r\nOdesílatel "
                                          "takové zásilky má být v Lumravii zaregistrován, ale není tomu tak.\r\n\r\n"
                                          "Proveďte prosím upřesnění odesílatele nyní.");
    const TKDatObjekt mail = Objekt(nova);
    TKActCinnostReMail odpoved;
    odpoved.SetAktObjekt(&mail);
    odpoved.ZmenaStavuObjektu(nullptr);
    // No refuses naming the sender, and the queued cancel is then meant for the window of the
    // reply's scope. The command returns false because of that cancel, not because of the No.
    dialog->VychoziOdpoved = mrNo;
    runner->PridejOdpoved({mrCancel});
    EXPECT_FALSE(odpoved.ExecuteCinnost());
    EXPECT_EQ(dialog->Texty(test::TRecordingDialog::dDotaz).count(otazka), 1);
    // The list of windows must hold the reply's scope alone: the sender assignment was declined
    // and may not appear among them.
    EXPECT_EQ(okna, QStringList{QStringLiteral("Odpovědět")}) << "the reply went on to its scope";
    okna.clear();

    const QString znama = Prijata(QStringLiteral("znamy@nezname.lumra.test"), QStringLiteral("Od známého"));
    Pg(QStringLiteral("UPDATE TEMAIL SET POC_ADR_ODES_EMAIL = '1' WHERE ID_EMAIL = %1").arg(znama));
    ASSERT_TRUE(zavri(znama));
    EXPECT_TRUE(okna.isEmpty()) << "a registered sender: " << okna.join(u'|').toStdString();
    // The same action is given another mail without a new ZmenaStavuObjektu. The count of the
    // question has to stay at 1, while the reply again gets as far as its scope and is cancelled
    // there.
    const TKDatObjekt znamyMail = Objekt(znama);
    odpoved.SetAktObjekt(&znamyMail);
    runner->PridejOdpoved({mrCancel});
    EXPECT_FALSE(odpoved.ExecuteCinnost());
    EXPECT_EQ(dialog->Texty(test::TRecordingDialog::dDotaz).count(otazka), 1) << "not asked for a registered sender";
    // An answer left over would mean that some expected window did not open, which the returned
    // values alone might not reveal.
    EXPECT_EQ(runner->ZbyvaOdpovedi(), 0);
}

// A queued mail goes back to the drafts by its writer; a sent one and a
// draft cannot. The size limit of a draft is raised to the user's.
TEST_F(DalsiCinnostiZasilkyTest, AQueuedMailReturnsToTheDraftsAndADraftsLimitIsRaisedToTheUsers)
{
    const QString id = NovyObjekt(QStringLiteral("OBKOEM"), QStringLiteral("Ve frontě"));
    // The user is made both the author and the owner, since returning the mail from the queue is
    // the writer's right.
    Pg(QStringLiteral("UPDATE TOBJCT SET ID_AUTOR_OBJCT = %1, ID_OWNUSR_OBJCT = %1 WHERE ID_OBJCT = %2").arg(Uzivatel(), id));
    const TKDatObjekt mail = Objekt(id);
    TKActCinnostReturnToKoncept vratit;
    vratit.SetAktObjekt(&mail);
    // State 0 is a sent mail, 100 a draft and 50 a queued one. The queued state comes last on
    // purpose: the mail stays in it after the loop, and the command run next needs it there.
    for (const auto& [stav, povolit] : {std::pair{0, false}, std::pair{100, false}, std::pair{50, true}}) {
        // The state is filled in by the first arg call and the remaining two places by the second,
        // which replaces both in one pass.
        Pg(QStringLiteral("UPDATE TEMAIL SET STAV_EMAIL = %1, DRAFT_EMAIL = %2 WHERE ID_EMAIL = %3")
               .arg(stav)
               .arg(stav == 100 ? "true" : "false", id));
        vratit.ZmenaStavuObjektu(nullptr);
        EXPECT_EQ(vratit.Povoleno(), povolit) << stav;
    }
    EXPECT_TRUE(vratit.ExecuteCinnost()) << Zpravy().join(u'\n').toStdString();
    EXPECT_EQ(Hodnota("SELECT STAV_EMAIL || ':' || DRAFT_EMAIL FROM TEMAIL WHERE ID_EMAIL = $1", {id.toLongLong()}),
              QStringLiteral("100:true"));
    EXPECT_EQ(vratit.Hint(), QStringLiteral("Vrátit zásilku \"Ve frontě\" do rozpracovaného stavu"));

    Pg(QStringLiteral("UPDATE TEMAIL SET LIMIT_SEND_KB_EMAIL = 500 WHERE ID_EMAIL = %1").arg(id));
    TKActCinnostSetLimitSend limit;
    limit.SetAktObjekt(&mail);
    limit.ZmenaStavuObjektu(nullptr);
    ASSERT_TRUE(limit.Povoleno());
    // The rounds share one mail, so the limit carries over. From 500 a user's 300 is refused; 0
    // means no limit, so it counts as larger than 500 and is taken; the later 800 is refused
    // because the mail is already unlimited. Comparing the bare numbers would get the last two
    // wrong.
    const struct {
        int Uzivatele;
        bool Zmeneno;
        QString Zprava;
        QString Limit;
    } pripady[] = {
        {300, false, QStringLiteral("Nelze zvětšit limit velikosti.\r\nNemáte větší limit(300kb), než je již zásilce "
                                    "přidělen(500kb)."), QStringLiteral("500")},
        {0, true, QStringLiteral("Zvětšit limit velikosti zásilky z 500kb na neomezený limit ?"), QStringLiteral("0")},
        {800, false, QStringLiteral("Nelze zvětšit limit velikosti.\r\nZásilka již má nastaven neomezený limit"),
         QStringLiteral("0")},
    };
    dialog->VychoziOdpoved = mrYes;
    for (const auto& p : pripady) {
        Pg(QStringLiteral("UPDATE TUZIVA SET LIMIT_EMAIL_SEND_UZIVA = %1 WHERE ID_UZIVA = %2").arg(p.Uzivatele).arg(Uzivatel()));
        // The user's limits are held in memory, so they are read again after the row was changed;
        // otherwise the action would go on judging by the earlier value.
        TDbZakl::Current().UserLumra().NactiPodpisALimity();
        EXPECT_EQ(limit.ExecuteCinnost(), p.Zmeneno) << p.Uzivatele;
        // Only the latest text is compared, so each round is judged by its own refusal or question
        // and not by those before it.
        EXPECT_EQ(dialog->Texty().value(dialog->Texty().size() - 1), p.Zprava);
        EXPECT_EQ(Hodnota("SELECT LIMIT_SEND_KB_EMAIL::text FROM TEMAIL WHERE ID_EMAIL = $1", {id.toLongLong()}), p.Limit);
    }
    Pg(QStringLiteral("UPDATE TEMAIL SET DRAFT_EMAIL = false, STAV_EMAIL = 0 WHERE ID_EMAIL = %1").arg(id));
    limit.ZmenaStavuObjektu(nullptr);
    EXPECT_FALSE(limit.Povoleno()) << "a sent mail keeps its limit";
}

// Address-list lines go into the list of their kind: only lines with "@",
// trimmed, each address once; the kind's e-mail addresses go out in code
// page 1250 with CR LF. A cancelled dialog leaves the mail's list alone,
// and the folder chosen with OK is where the next run starts.
TEST_F(DalsiCinnostiZasilkyTest, AddressListLinesBecomeAddresseesOfTheirKindTheCancelKeepsTheMailsListAndTheFolderIsKept)
{
    TFormDialogAdresati dialogAdresati(nullptr, Session());
    const struct {
        QString Radek;
        QString Pridana;
    } pripady[] = {
        {QStringLiteral("jana@firma.example"), QStringLiteral("jana@firma.example")},
        {QStringLiteral("slovo bez zavináče"), QString()},
        {QStringLiteral("   petr@firma.example  "), QStringLiteral("petr@firma.example")},
        {QString(), QString()},
        {QStringLiteral("žofie.dvořáková@firma.example"), QStringLiteral("žofie.dvořáková@firma.example")},
        {QStringLiteral("jana@firma.example"), QString()},
    };
    QStringList radky;
    QStringList ocekavane;
    for (const auto& p : pripady) {
        radky << p.Radek;
        if (!p.Pridana.isEmpty())
            ocekavane << p.Pridana;
    }
    // The lines pass through the file's encoding and back before being inserted, so the Czech
    // letters must survive both ways. Of the six lines three are inserted: one has no "@", one is
    // empty and one repeats the first address.
    EXPECT_EQ(dialogAdresati.VlozAdresyDo(1, DekodujSeznamAdres(ZakodujSeznamAdres(radky))), 3);
    EXPECT_EQ(dialogAdresati.AdresyZ(1), ocekavane);
    EXPECT_TRUE(dialogAdresati.AdresyZ(0).isEmpty());
    EXPECT_EQ(dialogAdresati.ListBox(1)->count(), 3);
    // A contact is opened only for one selected address that has one.
    dialogAdresati.ActViewKontFromAdresatiExecute(1);
    dialogAdresati.ListBox(1)->item(0)->setSelected(true);
    dialogAdresati.ActViewKontFromAdresatiExecute(1);
    EXPECT_EQ(dialog->Informace().mid(dialog->Informace().size() - 2),
              (QStringList{QStringLiteral("Funkce je dostupná pouze v případě, že je vybraná jediná adresa"),
                           QStringLiteral("Adresa <jana@firma.example> není přiřazena žádnému kontaktu.\r\nProhlížeč "
                                          "nebude zobrazen.")}));
    // The expected bytes also end with CR LF after the last address, so the line break closes each
    // address and does not merely separate them.
    EXPECT_EQ(ZakodujSeznamAdres(dialogAdresati.AdresyZ(1)),
              UnicodeToCp1250(QStringLiteral("jana@firma.example\r\npetr@firma.example\r\nžofie.dvořáková@firma.example\r\n")));

    // The dialog lists the contacts folder's contacts until a folder is
    // chosen with OK; then it opens on that folder.
    TSeznamAdresatu mailu(&Session());
    // The mail starts with one original addressee. The counts in the runs below build on it: 1
    // while nothing was confirmed, 2 once the blind copy was added.
    mailu.AddAdresa(QStringLiteral("puvodni@firma.example"), QStringLiteral("E"), 0, k_dkOrig, QString(), QString());
    const struct {
        // The three runs form a sequence. The cancelled first one leaves one address and the
        // starting folder; the second therefore still opens on "Kontakty" and confirms "Databox";
        // the third opens there, and its cancel keeps the two addresses already in the mail.
        int Odpoved;
        const char* Slozka;
        int Adres;
    } behy[] = {{mrCancel, "Kontakty", 1}, {mrOk, "Kontakty", 2}, {mrCancel, "Databox", 2}};
    // A contact's second address made its default from the tree, asked first.
    const QString osoba = Osoba();
    const QString druha = QStringLiteral("druha.adresa@firma.example");
    Hodnota("INSERT INTO TELADR (ID_ELADR, ID_SUBJC_ELADR, TYP_ELADR, ADR_ELADR) VALUES (DEJ_CIS_ID(), $1, 'E', $2) "
            "RETURNING ID_ELADR",
            {osoba.toLongLong(), druha});
    QString popisVychozi;
    QString vazbaKontaktu;
    QString napovedaStromu;
    for (const auto& beh : behy) {
        runner->OnZobrazeno = [&](QDialog& d) {
            auto* slozky = d.findChild<QTreeWidget*>(QStringLiteral("KDBTrViSlozky"));
            auto* kontakty = d.findChild<QTreeWidget*>(QStringLiteral("KDBTreeKontakty"));
            ASSERT_TRUE(slozky->currentItem());
            EXPECT_EQ(slozky->currentItem()->text(0), QLatin1String(beh.Slozka));
            if (QLatin1String(beh.Slozka) == QLatin1String("Kontakty")) {
                EXPECT_GT(kontakty->topLevelItemCount(), 0);
            }
            // Runs in the first of the three runs only, as the caption is filled from then on. The
            // contact is found in the tree, expanded to reach its address nodes, and the second
            // address is made current, because the popup takes its caption from the current node.
            if (popisVychozi.isEmpty()) {
                TKDBTreeKontakty* strom = dialogAdresati.StromKontaktu();
                for (int i = 0; i < strom->topLevelItemCount(); ++i)
                    if (QTreeWidgetItem* kontakt = strom->topLevelItem(i); strom->Uzel(kontakt)->Id == osoba) {
                        // The id of the contact's relation to the folder is kept for after the
                        // runs, when the default address is asked for within this very folder.
                        vazbaKontaktu = strom->Uzel(kontakt)->IdVazby;
                        kontakt->setExpanded(true);
                        for (int j = 0; j < kontakt->childCount(); ++j)
                            if (strom->Uzel(kontakt->child(j))->Adresat().Adresa == druha)
                                strom->setCurrentItem(kontakt->child(j));
                    }
                dialogAdresati.PopMnTreeKontaktyPopup();
                popisVychozi = dialogAdresati.ActNastavDefault()->text();
                // The Yes is queued before the command that asks. The new default is written at
                // once and stays, even though the dialog of this run is cancelled afterwards.
                dialog->Odpovedi.push_back(mrYes);
                dialogAdresati.ActNastavDefaultExecute();
            }
            if (napovedaStromu.isEmpty()) {
                // Two contacts picked in the tree: the hint lists their addresses, each once.
                TKDBTreeKontakty* strom = dialogAdresati.StromKontaktu();
                strom->clearSelection();
                EXPECT_EQ(dialogAdresati.NapovedaVlozeni(0), QString()) << "nothing picked, no hint";
                QStringList adresy;
                // Takes the first two contacts that have an address and skips those without one,
                // which would not appear in the hint. The expected text is put together from the
                // same nodes, so it does not depend on the demonstration data.
                for (int i = 0; i < strom->topLevelItemCount() && adresy.size() < 2; ++i)
                    if (TKTreeNodeKont* uzel = strom->Uzel(strom->topLevelItem(i)); uzel->MaAdresu()) {
                        strom->topLevelItem(i)->setSelected(true);
                        adresy << uzel->Adresat().Adresa;
                    }
                napovedaStromu = dialogAdresati.NapovedaVlozeni(1);
                EXPECT_EQ(napovedaStromu, QStringLiteral("Vložit \r\n%1 jako el. adresu \"kopie\"")
                                              .arg(adresy.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n")));
                // Enter inserts from a filled contact edit and from the tree; elsewhere it confirms.
                dialogAdresati.EditKontakt()->setFocus();
                dialogAdresati.ObnovVychoziTlacitko();
                EXPECT_TRUE(dialogAdresati.ButtonOk()->isDefault());
                // Writing into the edit must move the default button by itself, with no call of
                // ObnovVychoziTlacitko, whereas after a change of focus the script calls it
                // explicitly.
                dialogAdresati.EditKontakt()->setText(QStringLiteral("novak@firma.example"));
                EXPECT_FALSE(dialogAdresati.ButtonOk()->isDefault());
                dialogAdresati.EditKontakt()->clear();
                strom->setFocus();
                dialogAdresati.ObnovVychoziTlacitko();
                EXPECT_FALSE(dialogAdresati.ButtonOk()->isDefault());
                strom->clearSelection();
            }
            // The folder is changed only in the confirmed run, so the third run's starting folder
            // can come from nowhere else.
            if (beh.Odpoved == mrOk)
                slozky->setCurrentItem(slozky->findItems(QStringLiteral("Databox"), Qt::MatchExactly).value(0));
            // A blind copy is added in each run, the cancelled ones included. The mail's count
            // then shows which runs were carried over into its own list.
            dialogAdresati.VlozAdresyDo(2, {QStringLiteral("slepa@firma.example")});
        };
        runner->PridejOdpoved({beh.Odpoved});
        EXPECT_EQ(dialogAdresati.Execute(mailu), beh.Odpoved == mrOk);
        EXPECT_EQ(mailu.Count(), beh.Adres) << beh.Slozka;
    }
    EXPECT_EQ(DejAdresyDruhu(mailu, k_dkSlepa), QStringList{QStringLiteral("slepa@firma.example")});
    EXPECT_EQ(popisVychozi, QStringLiteral("Nastavit <%1> jako výchozí").arg(druha));
    EXPECT_TRUE(dialog->Texty(test::TRecordingDialog::dDotaz).join(u'\n').contains(QStringLiteral("Nastavit adresu <%1>").arg(druha)))
        << Zpravy().join(u'\n').toStdString();
    // Within the folder: the default of the contact's place in it.
    TAdresatZasilky vychozi;
    // The relation's id limits the question to the contact's place in the folder. The answer is
    // read from the database into a fresh addressee, so it does not rely on what the dialog still
    // shows.
    vychozi.NactiDfltElAdr(&Session(), osoba, vazbaKontaktu, QStringLiteral("E"));
    EXPECT_EQ(vychozi.Adresa, druha) << vazbaKontaktu.toStdString() << Zpravy().join(u'\n').toStdString();

    // The contact now has two addresses: inserting it lets the user choose,
    // and what the choice inserted counts as the insert.
    auto& okna = TOknaSluzeb::Current();
    const auto puvodniVyber = okna.VyberElAdresKontaktu;
    QStringList volano;
    // Stands in for the window that lets the user choose. It records the address types and the
    // contact and puts the chosen address straight into the list it receives, from which the
    // dialog has to notice that something was inserted.
    okna.VyberElAdresKontaktu = [&](QWidget*, const QString& typy, const QString& idKontaktu, TSeznamAdresatu& seznam,
                                    int druhKopie) {
        volano << typy + u':' + idKontaktu;
        seznam.AddAdresa(druha, QStringLiteral("E"), 0, static_cast<TDruhKopieZasilky>(druhKopie), QString(), QString());
    };
    TFormDialogAdresati vyber(nullptr, Session());
    vyber.SetVychoziSeznam(1);
    vyber.EditKontakt()->SetIdObjektu(osoba);
    vyber.Vloz();
    // The shared hook is returned as soon as the insert is over, before the recorded call is
    // compared.
    okna.VyberElAdresKontaktu = puvodniVyber;
    EXPECT_EQ(volano, QStringList{QStringLiteral("E:") + osoba});
    EXPECT_EQ(vyber.AdresyZ(1), QStringList{druha});
    EXPECT_TRUE(vyber.Zmeneno());

    // The insert buttons' hints name what the contact edit would insert.
    vyber.EditKontakt()->setText(QStringLiteral("novak@firma.example"));
    EXPECT_EQ(vyber.NapovedaVlozeni(2), QStringLiteral("Vložit novak@firma.example jako el. adresu \"slepá\""));
    // A name without "@" that is not tied to a contact gives nothing to insert, so the hint says
    // so. Once a contact is set, the hint names its default address, loaded here with no relation
    // given.
    vyber.EditKontakt()->setText(QStringLiteral("Novák"));
    EXPECT_EQ(vyber.NapovedaVlozeni(0), QStringLiteral("Není určená el. adresa pro vložení."));
    vyber.EditKontakt()->SetIdObjektu(osoba);
    TAdresatZasilky osobni;
    osobni.NactiDfltElAdr(&Session(), osoba, QString(), QStringLiteral("E"));
    EXPECT_EQ(vyber.NapovedaVlozeni(0), QStringLiteral("Vložit %1 jako el. adresu \"komu\"").arg(osobni.Adresa));

    // The filter panel: the tree takes the panel's filters whatever the
    // answer, the heading and the button tell whether one holds.
    struct TBehFiltru {
        bool Prepnout;
        int Odpoved;
        bool Filtr;
    };
    auto* tlacitko = vyber.findChild<QToolButton*>(QStringLiteral("ButFiltr"));
    ASSERT_NE(tlacitko, nullptr);
    // The panel keeps its boxes between the runs. The first click leaves persons out and sets the
    // filter, the cancelled run changes nothing, so the filter still holds, and the click in the
    // third run turns the box back and removes the filter.
    for (const TBehFiltru& beh : {TBehFiltru{true, mrOk, true}, TBehFiltru{false, mrCancel, true},
                                  TBehFiltru{true, mrOk, false}}) {
        runner->OnZobrazeno = [&beh](QDialog& okno) {
            if (auto* panel = dynamic_cast<TFormPanelFiltry*>(&okno))
                if (auto* kontakty = qobject_cast<TFrameFiltPanelKontakt*>(panel->KPanelFiltry()->FrameFiltrStand());
                    kontakty && beh.Prepnout)
                    kontakty->DruhoveBoxy().front()->click();
        };
        runner->PridejOdpoved({beh.Odpoved});
        vyber.ActFiltrExecute();
        EXPECT_EQ(vyber.NadpisSeznamu()->text(), beh.Filtr ? QStringLiteral("Seznam kontaktů (adres) aplikován filtr.")
                                                           : QStringLiteral("Seznam kontaktů (adres)"))
            << beh.Prepnout << beh.Odpoved;
        EXPECT_EQ(tlacitko->isChecked(), beh.Filtr);
        QStringList idKontaktu;
        for (int i = 0; i < vyber.StromKontaktu()->topLevelItemCount(); ++i)
            idKontaktu << vyber.StromKontaktu()->Uzel(vyber.StromKontaktu()->topLevelItem(i))->Id;
        // The tree's content is compared only while a filter holds; in the last run persons are
        // allowed to be among the contacts again.
        if (beh.Filtr) {
            EXPECT_EQ(Hodnota("SELECT count(*)::text FROM TOBJCT WHERE TRIDA_OBJCT = 'OBSUOS' AND ID_OBJCT::text = "
                              "ANY(string_to_array($1, ','))",
                              {idKontaktu.join(u',')}),
                      QStringLiteral("0"));
        }
    }
    // The last callback refers to a loop variable that no longer exists, so it is dropped as soon
    // as the loop is over.
    runner->OnZobrazeno = nullptr;
}

} // namespace
