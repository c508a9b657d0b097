// The link frame over the demonstration branch: the detail chosen by the
// link's kind, the date rules of editing, the server's rights, the mail
// rule, a removed link, the buttons while editing, and the row-of-one
// details saving their extension.
#include "app/viewers/links/FramVazba.h"
#include "app/viewers/links/FramVazbaDetailOPO.h"
#include "app/viewers/links/FramVazbaDetailVEP.h"
#include "app/viewers/support/ProhlizeceFixture.h"
#include "nonvisual/datasets/TKWQuery.h"
#include "platform/data/TField.h"
#include "visual/controls/KMemo.h"

#include <QAction>
#include <QLabel>
#include <QPushButton>
#include <QTabWidget>

namespace {

// Drives the link frame against a live database. A test makes a link row with Vazba(type, side A,
// side B), hands its id to ZobrazVazbu, triggers the frame's actions and compares fields, buttons,
// collected messages and stored rows. The helpers below supply ids of existing objects and reach
// the fields of the frame's own query. Several tests change roles or object rights that the others
// depend on, so they write those values again before they end.
class FramVazbaTest : public ProhlizeceTest {
protected:
    // min() makes the pick repeatable: a later call in the same test names the same row, which the
    // rights tests rely on when they update the objects they have linked.
    static QString Osoba() { return Hodnota("SELECT min(ID_OBJCT) FROM TOBJCT WHERE TRIDA_OBJCT = 'OBSUOS'"); }
    static QString Organizace() { return Hodnota("SELECT min(ID_OBJCT) FROM TOBJCT WHERE TRIDA_OBJCT = 'OBSUOR'"); }
    // LIKE also accepts subclasses of OBDM, whereas the two helpers above need the exact class.
    static QString Dokument() { return Hodnota("SELECT min(ID_OBJCT) FROM TOBJCT WHERE TRIDA_OBJCT LIKE 'OBDM%'"); }
    TField* Pole(TFrameVazba& ramec, const char* jmeno) { return ramec.QueVazba()->FieldByName(QLatin1String(jmeno)); }
};

TEST_F(FramVazbaTest, TheKindTablePicksTheDetailByTypeAndSideB)
{
    struct TPripad {
        int Typ;
        const char* TridaB;
        TDruhDetailuVazby Druh;
    };
    // Type 165 is the one type here where side B decides: OBDMSMCP gives CenPodm in either letter
    // case, while the close OBDMSMCN and the unrelated OBSUOR give ASM. Types 5, 200 and 141 have
    // no detail of their own.
    const TPripad pripady[] = {
        {102, "OBSLPS", TDruhDetailuVazby::OBX},      {131, "OBPCTS", TDruhDetailuVazby::OPO},
        {165, "OBDMSMCP", TDruhDetailuVazby::CenPodm}, {165, "obdmsmcp", TDruhDetailuVazby::CenPodm},
        {165, "OBDMSMCN", TDruhDetailuVazby::ASM},     {165, "OBSUOR", TDruhDetailuVazby::ASM},
        {171, "OBSUOSUZ", TDruhDetailuVazby::AVI},     {179, "OBDM", TDruhDetailuVazby::KCP},
        {186, "OB", TDruhDetailuVazby::VEP},           {5, "OBSU", TDruhDetailuVazby::Zadny},
        {200, "OBSU", TDruhDetailuVazby::Zadny},       {141, "OBSUOR", TDruhDetailuVazby::Zadny},
    };
    for (const TPripad& p : pripady) {
        SCOPED_TRACE(p.Typ);
        EXPECT_EQ(DruhDetailuVazby(p.Typ, QLatin1String(p.TridaB)), p.Druh) << p.TridaB;
    }
}

TEST_F(FramVazbaTest, ALinkShowsItsDetailOrItsOwnPanels)
{
    Prihlas(QStringLiteral("DEMOSPRAVCE"));
    {
        TFrameVazba ramec;
        ramec.ZobrazVazbu(Vazba(186, Osoba(), Organizace()));
        EXPECT_NE(dynamic_cast<TFrameVazbaDetailVEP*>(ramec.Detail()), nullptr);
        // Nothing in the test opens this query, so showing the link must have done it.
        EXPECT_TRUE(static_cast<TFrameVazbaDetailVEP*>(ramec.Detail())->QueObraty()->Active());
        // A person and an organisation: their joint addresses; both are contacts: no default addresses.
        EXPECT_TRUE(ramec.KPgCtr()->isTabVisible(2));
        EXPECT_FALSE(ramec.KPgCtr()->isTabVisible(3));
        ramec.ZavriVazbu();
        EXPECT_EQ(ramec.Detail(), nullptr);
    }
    TFrameVazba ramec;
    // Type 200 maps to no detail, so the frame's own panels carry the data. With a document on
    // side A, not a contact, tab 3 appears, unlike for the person and organisation above.
    const QString id = Vazba(200, Dokument(), Organizace());
    // The extension row shares the link's id and must exist before ZobrazVazbu, which is what
    // brings its text into the memo.
    Pg(QStringLiteral("INSERT INTO TVAOAP (ID_VAOAP, DOPL_ADR_VAOAP) VALUES (%1, 'k rukám ředitele')").arg(id));
    ramec.ZobrazVazbu(id);
    EXPECT_EQ(ramec.Detail(), nullptr);
    EXPECT_EQ(ramec.KMemoDoplnekAdr()->toPlainText(), QStringLiteral("k rukám ředitele"));
    EXPECT_TRUE(ramec.KPgCtr()->isTabVisible(3));
}

TEST_F(FramVazbaTest, TheActualityIsShownAndARemovedLinkIsTold)
{
    Prihlas(QStringLiteral("DEMOSPRAVCE"));
    {
        // Without a validity end a link is valid; an overdue one is urgent.
        const QString id = Vazba(141, Osoba(), Organizace());
        TFrameVazba ramec;
        ramec.ZobrazVazbu(id);
        EXPECT_EQ(ramec.LblAktualnost()->text(), QStringLiteral("Aktuálnost propojení: Platné"));
        // Both dates are relative to the server's clock, so the limit has passed by one day
        // whenever the test runs.
        Pg(QStringLiteral("UPDATE TVAZBY SET DT_ACTUAL_START_VAZBY = localtimestamp - interval '2 days', "
                          "DT_LIMIT_END_VAZBY = localtimestamp - interval '1 day' WHERE ID_VAZBY = %1")
               .arg(id));
        // The update went past the frame, so the link is shown again before the label is read.
        ramec.ZobrazVazbu(id);
        EXPECT_EQ(ramec.LblAktualnost()->text(), QStringLiteral("Aktuálnost propojení: Naléhavé"));
    }
    TFrameVazba ramec;
    ramec.ZobrazVazbu(QStringLiteral("999999999"));
    // Comparing the whole list also proves that the message came exactly once.
    EXPECT_EQ(Zpravy(),
              QStringList{QStringLiteral("Pokus o zobrazení informací o neexistujícím propojení.\n"
                                         "Nejspíš bylo toto propojení před okamžikem někým smazáno.")});
    EXPECT_FALSE(ramec.ActionEdit()->isEnabled());
    EXPECT_EQ(ramec.Detail(), nullptr);
}

TEST_F(FramVazbaTest, TheRightsMessageHasThreeLines)
{
    EXPECT_EQ(TextPravVazby(true, false, true), QStringLiteral("Právo číst: Ano\nPrávo editovat: Ne\nPrávo mazat: Ano"));
    Prihlas(QStringLiteral("DEMOSPRAVCE"));
    TFrameVazba ramec;
    ramec.ZobrazVazbu(Vazba(141, Osoba(), Organizace()));
    ramec.ActionPrava()->trigger();
    EXPECT_EQ(Zpravy(),
              QStringList{QStringLiteral("Právo číst: Ano\nPrávo editovat: Ano\nPrávo mazat: Ano")});
}

TEST_F(FramVazbaTest, TheServerDeniesEditingALinkOfObjectsTheUserMayNotWrite)
{
    const QString id = Vazba(141, Osoba(), Organizace());
    // Both ends of the link become read-only for group and others, and this happens before the
    // frame reads the link.
    Pg(QStringLiteral("UPDATE TOBJCT SET PRAVA_OTH_OBJCT = 'R', PRAVA_GRP_OBJCT = 'R' WHERE ID_OBJCT IN (%1, %2)")
           .arg(Osoba(), Organizace()));
    Prihlas(QStringLiteral("DEMOOBCHODNIK"));
    TFrameVazba ramec;
    ramec.ZobrazVazbu(id);
    // QAction ignores trigger() when it was explicitly disabled, so the message below shows that
    // the refusal comes on the attempt to edit and not through a greyed command.
    ramec.ActionEdit()->trigger();
    EXPECT_EQ(Zpravy(), QStringList{QStringLiteral("Nemáte právo editovat toto propojení")});
    EXPECT_EQ(ramec.QueVazba()->State(), TDataSetState::dsBrowse);
    // Other tests pick the same two objects by min(ID_OBJCT) and expect to edit their links.
    Pg(QStringLiteral("UPDATE TOBJCT SET PRAVA_OTH_OBJCT = 'RW', PRAVA_GRP_OBJCT = 'RW' WHERE ID_OBJCT IN (%1, %2)")
           .arg(Osoba(), Organizace()));
}

TEST_F(FramVazbaTest, TheControllingSideLocksTheDatesExceptOfTypes165And202)
{
    Prihlas(QStringLiteral("DEMOSPRAVCE"));
    // Both types get the same controlling side, so the different outcome below can come only from
    // the type.
    Pg(QStringLiteral("UPDATE TROLES SET DT_CONTROL_SIDE_ROLES = 'A' WHERE ID_ROLES IN (141, 165)"));
    struct TPripad {
        int Typ;
        bool Zamceno;
    };
    for (const TPripad& p : {TPripad{141, true}, TPripad{165, false}}) {
        SCOPED_TRACE(p.Typ);
        const QString id = Vazba(p.Typ, Osoba(), Organizace());
        // A start date is needed here: without one the end dates are read-only anyway, and the
        // type 165 case would fail for that reason.
        Pg(QStringLiteral("UPDATE TVAZBY SET DT_ACTUAL_START_VAZBY = '2026-01-05' WHERE ID_VAZBY = %1").arg(id));
        TFrameVazba ramec;
        ramec.ZobrazVazbu(id);
        ramec.ActionEdit()->trigger();
        ASSERT_EQ(ramec.QueVazba()->State(), TDataSetState::dsEdit) << Zpravy().join(u'\n').toStdString();
        for (const char* pole : {"DT_ACTUAL_START_VAZBY", "DT_VALID_VAZBY", "DT_LIMIT_END_VAZBY", "DT_ACTUAL_END_VAZBY",
                                 "ACTUAL_VAZBY"})
            EXPECT_EQ(Pole(ramec, pole)->ReadOnly(), p.Zamceno) << pole;
        ramec.ActionCancel()->trigger();
    }
    // Left at 'A', the role would keep the dates of type 141 links locked, and the next test sets
    // them.
    Pg(QStringLiteral("UPDATE TROLES SET DT_CONTROL_SIDE_ROLES = NULL WHERE ID_ROLES IN (141, 165)"));
}

TEST_F(FramVazbaTest, TheStartAndTheValidityEndPullTheOtherDates)
{
    Prihlas(QStringLiteral("DEMOSPRAVCE"));
    const QString id = Vazba(141, Osoba(), Organizace());
    // The limit (1 June) and the actual end (1 May) both lie after the validity end set below, 1
    // April, while the start (1 March) lies before it.
    Pg(QStringLiteral("UPDATE TVAZBY SET DT_ACTUAL_START_VAZBY = '2026-03-01', DT_LIMIT_END_VAZBY = '2026-06-01', "
                      "DT_ACTUAL_END_VAZBY = '2026-05-01', DT_VALID_VAZBY = '2027-01-01' WHERE ID_VAZBY = %1")
           .arg(id));
    TFrameVazba ramec;
    ramec.ZobrazVazbu(id);
    ramec.ActionEdit()->trigger();
    const QDateTime duben(QDate(2026, 4, 1), QTime(0, 0));
    // Moving the validity end to 1 April pulls the two later dates back to it and leaves the
    // earlier start alone.
    Pole(ramec, "DT_VALID_VAZBY")->SetAsDateTime(duben);
    EXPECT_EQ(Pole(ramec, "DT_ACTUAL_START_VAZBY")->AsDateTime(), QDateTime(QDate(2026, 3, 1), QTime(0, 0)));
    EXPECT_EQ(Pole(ramec, "DT_LIMIT_END_VAZBY")->AsDateTime(), duben);
    EXPECT_EQ(Pole(ramec, "DT_ACTUAL_END_VAZBY")->AsDateTime(), duben);
    // No start: no ends, and they cannot be set.
    Pole(ramec, "DT_ACTUAL_START_VAZBY")->Clear();
    EXPECT_TRUE(Pole(ramec, "DT_LIMIT_END_VAZBY")->IsNull());
    EXPECT_TRUE(Pole(ramec, "DT_ACTUAL_END_VAZBY")->ReadOnly());
    ramec.ActionSave()->trigger();
    EXPECT_EQ(ramec.QueVazba()->State(), TDataSetState::dsBrowse);
    // One matching row means the cleared start and both ends were stored as NULL, while the
    // validity end kept 1 April: clearing the start does not touch it.
    EXPECT_EQ(Hodnota("SELECT count(*) FROM TVAZBY WHERE ID_VAZBY = $1 AND DT_ACTUAL_START_VAZBY IS NULL AND "
                      "DT_LIMIT_END_VAZBY IS NULL AND DT_ACTUAL_END_VAZBY IS NULL AND DT_VALID_VAZBY = '2026-04-01'",
                      {id.toLongLong()}),
              QStringLiteral("1"));
}

TEST_F(FramVazbaTest, AMailLinkIsEditableByItsPartnersRule)
{
    const QString mail = NovyObjekt(QStringLiteral("OBKOEM"), QStringLiteral("Zpráva do schránky"));
    const QString uzivatel =
        Hodnota("SELECT ID_UZIVA FROM TUZIVA WHERE upper(WBLOGNM_UZIVA) = 'DEMOOBCHODNIK'");
    const QString cizi = Hodnota("SELECT min(ID_UZIVA) FROM TUZIVA WHERE upper(WBLOGNM_UZIVA) = 'DEMOSPRAVCE'");
    // The two rights are joined with a slash so that one query can fetch them; section() splits
    // them again at the end.
    const QString prava =
        Hodnota("SELECT PRAVA_GRP_OBJCT || '/' || PRAVA_OTH_OBJCT FROM TOBJCT WHERE ID_OBJCT = $1", {cizi.toLongLong()});
    // A user's id is also an object id, so the rights of the other mailbox's owner are lowered in
    // TOBJCT.
    Pg(QStringLiteral("UPDATE TOBJCT SET PRAVA_OTH_OBJCT = 'R', PRAVA_GRP_OBJCT = 'R' WHERE ID_OBJCT = %1").arg(cizi));
    Prihlas(QStringLiteral("DEMOOBCHODNIK"));
    struct TPripad {
        const char* Nazev;
        int Typ;
        QString A, B;
        bool Editace;
    };
    // The last row is the control: the same user may edit a link that has nothing to do with mail.
    const TPripad pripady[] = {
        {"the user's own mailbox", 4, mail, uzivatel, true},
        {"another user's mailbox", 5, mail, cizi, false},
        {"not a mail link", 141, Osoba(), Organizace(), true},
    };
    for (const TPripad& p : pripady) {
        SCOPED_TRACE(p.Nazev);
        TFrameVazba ramec;
        ramec.ZobrazVazbu(Vazba(p.Typ, p.A, p.B));
        EXPECT_EQ(ramec.EditacePovolena(), p.Editace);
        // Here the denial shows in advance as a disabled command, unlike the server's refusal,
        // which is told after the command is triggered.
        EXPECT_EQ(ramec.ActionEdit()->isEnabled(), p.Editace);
    }
    Pg(QStringLiteral("UPDATE TOBJCT SET PRAVA_GRP_OBJCT = '%1', PRAVA_OTH_OBJCT = '%2' WHERE ID_OBJCT = %3")
           .arg(prava.section(u'/', 0, 0), prava.section(u'/', 1, 1), cizi));
}

TEST_F(FramVazbaTest, TheButtonsFollowTheCallbacksAndTheEdit)
{
    Prihlas(QStringLiteral("DEMOSPRAVCE"));
    const QString id = Vazba(141, Osoba(), Organizace());
    {
        TFrameVazba ramec;
        ramec.ZobrazVazbu(id);
        // The frame itself is never shown, so isVisible() would be false in any case;
        // isVisibleTo() asks whether the button would appear along with the frame.
        EXPECT_FALSE(ramec.BtnPrev()->isVisibleTo(&ramec));
        EXPECT_FALSE(ramec.BtnNext()->isVisibleTo(&ramec));
    }
    TFrameVazba ramec;
    int dalsi = 0;
    // The callbacks are set before the link is shown, and the button's visibility is checked after
    // that.
    ramec.OnDalsi = [&] { ++dalsi; };
    ramec.OnPredchozi = [] {};
    ramec.ZobrazVazbu(id);
    EXPECT_TRUE(ramec.BtnNext()->isVisibleTo(&ramec));
    // click() does nothing on a disabled button, so the count of 1 also proves that it was
    // enabled.
    ramec.BtnNext()->click();
    EXPECT_EQ(dalsi, 1);
    ramec.ActionEdit()->trigger();
    // While the edit runs, moving to another link or closing is blocked; cancelling it below
    // enables closing again.
    for (QPushButton* tlacitko : {ramec.BtnPrev(), ramec.BtnNext(), ramec.BtnClose(), ramec.KBitBtnAvi()})
        EXPECT_FALSE(tlacitko->isEnabled()) << tlacitko->objectName().toStdString();
    EXPECT_FALSE(ramec.ActionPrava()->isEnabled());
    EXPECT_TRUE(ramec.ActionSave()->isEnabled());
    ramec.ActionCancel()->trigger();
    EXPECT_TRUE(ramec.BtnClose()->isEnabled());
    EXPECT_TRUE(ramec.LzeZavrit());
}

TEST_F(FramVazbaTest, TheMembershipDetailInsertsItsOneRow)
{
    Prihlas(QStringLiteral("DEMOSPRAVCE"));
    const QString id = Vazba(131, Osoba(), Organizace());
    TFrameVazba ramec;
    ramec.ZobrazVazbu(id);
    auto* detail = dynamic_cast<TFrameVazbaDetailOPO*>(ramec.Detail());
    ASSERT_NE(detail, nullptr);
    // A new link has no TVAOPO row yet, so the edit command has to start an insert instead of an
    // edit.
    detail->ActEdit()->trigger();
    ASSERT_EQ(detail->QueDetail()->State(), TDataSetState::dsInsert);
    detail->QueDetail()->FieldByName(QStringLiteral("PRACOVISTE_VAOPO"))->SetAsString(QStringLiteral("Sklad"));
    detail->ActPost()->trigger();
    // The test never sets ID_VAOPO, so finding the row by the link's id proves that the detail
    // supplied the key itself.
    EXPECT_EQ(Hodnota("SELECT PRACOVISTE_VAOPO FROM TVAOPO WHERE ID_VAOPO = $1", {id.toLongLong()}),
              QStringLiteral("Sklad"));
    EXPECT_TRUE(detail->ActEdit()->isEnabled());
}

} // namespace
