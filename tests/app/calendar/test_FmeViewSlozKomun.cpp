// Discussions over the demonstration branch: who may post by the dates,
// the type and the membership (the banner and the commands, and the
// server's own refusal), a post of another member arriving in the open
// discussion by the server's event with its notice, a reply laid out under
// the answered text, and the author's end of the discussion.
#include "app/calendar/FmeViewSlozKomun.h"
#include "app/calendar/FramDiskuseObsah.h"
#include "app/calendar/RegistrujKalendar.h"
#include "app/viewers/support/ProhlizeceFixture.h"
#include "common/WaitUntil.h"
#include "kernel/KernelTestSql.h"
#include "nonvisual/datasets/TKWQueryDiskuse.h"
#include "nonvisual/framework/KSQLArgs.h"
#include "nonvisual/framework/TKSQLConnection.h"
#include "nonvisual/model/TKDatObjekt.h"
#include "platform/data/TField.h"
#include "visual/controls/KComboCiselnik.h"
#include "visual/controls/KEditObjekt.h"
#include "visual/controls/TKRichEdit.h"

#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTextBlock>
#include <QTreeWidget>

namespace {

class FmeViewSlozKomunTest : public ProhlizeceTest {
protected:
    void SetUp() override
    {
        ProhlizeceTest::SetUp();
        RegistrujKalendar();
    }
    void TearDown() override
    {
        ZavriProhlizece();
        ProhlizeceTest::TearDown();
    }
    static QString Uzivatel(const char* login)
    {
        return Hodnota("SELECT ID_UZIVA FROM TUZIVA WHERE lower(WBLOGNM_UZIVA) = lower($1)", {QString::fromLatin1(login)});
    }
    // A discussion of DEMOSPRAVCE readable by everybody; dates in days
    // from today (null: not set).
    static QString NovaDiskuse(const QString& nazev, const QString& typ, std::optional<int> zacatek,
                               std::optional<int> konec, const QString& clenove = QString())
    {
        const QString id = NovyObjekt(QStringLiteral("OBSLSKDI"), nazev);
        const auto den = [](std::optional<int> d) {
            return d ? QStringLiteral("CURRENT_DATE + %1").arg(*d) : QStringLiteral("NULL");
        };
        Pg(QStringLiteral("UPDATE TOBJCT SET PRAVA_GRP_OBJCT = 'RWD', PRAVA_OTH_OBJCT = 'R', ID_AUTOR_OBJCT = %2, "
                          "ID_OWNUSR_OBJCT = %2, DAT_VZNIK_OBJCT = %3, DAT_ZANIK_OBJCT = %4 WHERE ID_OBJCT = %1;"
                          "UPDATE TDISKU SET TYP_DISKU = '%5', ID_SESUB_DISKU = %6 WHERE ID_DISKU = %1")
               .arg(id, Uzivatel("DEMOSPRAVCE"), den(zacatek), den(konec), typ,
                    clenove.isEmpty() ? QStringLiteral("NULL") : clenove));
        return id;
    }
    TFmViewSlozKomun* Otevri(const QString& id)
    {
        GlobAkce().OtevriProhlizecId(id, nullptr, false);
        auto* prohlizec = dynamic_cast<TFmViewSlozKomun*>(Prohlizec(id));
        if (prohlizec) {
            prohlizec->PgCtrViewObjct()->setCurrentWidget(prohlizec->TabShObsah());
            prohlizec->TabShObsahRefreshObsahu();
        }
        return prohlizec;
    }
    static int PocetAviz(const QString& diskuse, const QString& uzivatel)
    {
        return Hodnota("SELECT count(*) FROM TVAZBY WHERE ID_ROLES_VAZBY = 171 AND ID_A_VAZBY = $1 AND ID_B_VAZBY = $2",
                       {diskuse.toLongLong(), uzivatel.toLongLong()})
            .toInt();
    }
};

// The rule itself, with the type letter the table of discussions cannot hold.
TEST(PravoPrispivat, DatesTypeAndMembershipDecide)
{
    const QDate dnes(2026, 5, 12);
    struct TPripad {
        const char* Popis;
        TStavDiskuse Stav;
        const char* Duvod; // empty: the right
    };
    const TPripad pripady[] = {
        {"never started", {QDate(), QDate(), u'V', true, {}}, "diskuse není otevřena"},
        {"starts tomorrow", {dnes.addDays(1), QDate(), u'V', true, {}}, "diskuse není otevřena"},
        {"the end day still allows", {dnes.addDays(-3), dnes, u'V', true, {}}, ""},
        {"ended yesterday", {dnes.addDays(-3), dnes.addDays(-1), u'V', true, {}}, "diskuse je ukončena"},
        {"a list's non-member", {dnes, QDate(), u'D', false, QStringLiteral("Obchod")},
         "přispívat mohou pouze členové distribučního seznamu Obchod"},
        {"an unknown letter", {dnes, QDate(), u'X', true, {}}, "diskuze je neznámého typu (TYP_DISKU=\"X\")"},
        {"a group's member", {dnes, QDate(), u'S', true, QStringLiteral("Vývoj")}, ""},
    };
    for (const TPripad& p : pripady) {
        const TPravoPrispivat pravo = UrciPravoPrispivat(p.Stav, dnes);
        EXPECT_EQ(pravo.Pravo, QString::fromUtf8(p.Duvod).isEmpty()) << p.Popis;
        EXPECT_EQ(pravo.Duvod, QString::fromUtf8(p.Duvod)) << p.Popis;
    }
    EXPECT_EQ(TextBanneru({false, QStringLiteral("diskuse je ukončena")}),
              QStringLiteral("Do diskuse nelze přispívat, protože diskuse je ukončena"));
    EXPECT_EQ(TextBanneru({true, QString()}), QString());
}

// Another type picked in the combo of a list's discussion being edited:
// the members line offers groups at once and the list is let go.
void ZmenTypNaSkupinu(TFmViewSlozKomun& prohlizec)
{
    prohlizec.Akce().KActQueEditObjekt->trigger();
    ASSERT_EQ(prohlizec.QueDiskuse()->State(), TDataSetState::dsEdit);
    auto* typ = prohlizec.findChild<TKDBComboCiselnik*>(QStringLiteral("KDBCoCisTyp"));
    ASSERT_NE(typ, nullptr);
    typ->SetHodnota(QStringLiteral("S"));
    EXPECT_EQ(prohlizec.LbClenove()->text(), QStringLiteral("Členové (skup.uživ.)"));
    EXPECT_EQ(prohlizec.EdClenove()->KodTridy(), QStringLiteral("OBSUGR"));
    EXPECT_TRUE(prohlizec.QueDiskuse()->FieldByName(QStringLiteral("ID_SESUB_DISKU"))->IsNull());
    prohlizec.Akce().ActCancelObjekt->trigger();
}

// Each discussion opened by its author: the banner and the commands follow
// the right; only the author sees the start and stop button; a type picked
// while editing shows its members at once.
TEST_F(FmeViewSlozKomunTest, TheBannerAndTheCommandsFollowThePostingRight)
{
    const QString skupina = NovyObjekt(QStringLiteral("OBSUGR"), QStringLiteral("Skupina bez správkyně"));
    const QString seznam = NovyObjekt(QStringLiteral("OBSUDL"), QStringLiteral("Seznam se správkyní"));
    Vazba(181, seznam, Uzivatel("DEMOSPRAVCE"));
    struct TPripad {
        const char* Nazev;
        const char* Typ;
        std::optional<int> Zacatek;
        std::optional<int> Konec;
        QString Clenove;
        const char* Banner; // empty: posting allowed
    };
    const TPripad pripady[] = {
        {"Nezahájená", "V", std::nullopt, std::nullopt, {}, "Do diskuse nelze přispívat, protože diskuse není otevřena"},
        {"Končí dnes", "V", -2, 0, {}, ""},
        {"Skončila", "V", -5, -1, {}, "Do diskuse nelze přispívat, protože diskuse je ukončena"},
        {"Cizí skupina", "S", 0, std::nullopt, skupina,
         "Do diskuse nelze přispívat, protože přispívat mohou pouze členové skupiny uživatelů Skupina bez správkyně"},
        {"Vlastní seznam", "D", -1, std::nullopt, seznam, ""},
        {"Vyjmenovaní bez ní", "J", 0, std::nullopt, {},
         "Do diskuse nelze přispívat, protože přispívat mohou pouze uživatelé uvedení na kartě Členové"},
    };
    Prihlas(QStringLiteral("DEMOSPRAVCE"));
    for (const TPripad& p : pripady) {
        const QString id = NovaDiskuse(QString::fromUtf8(p.Nazev), QLatin1String(p.Typ), p.Zacatek, p.Konec, p.Clenove);
        TFmViewSlozKomun* prohlizec = Otevri(id);
        ASSERT_NE(prohlizec, nullptr) << p.Nazev << Zpravy().join(u'\n').toStdString() << PocetProhlizecu()
                                      << Hodnota("SELECT count(*) FROM TDISKU WHERE ID_DISKU = $1", {id.toLongLong()}).toStdString();
        TFrameDiskuseObsah* obsah = prohlizec->FrameObsah();
        ASSERT_NE(obsah, nullptr);
        const QString banner = QString::fromUtf8(p.Banner);
        EXPECT_EQ(obsah->StTxtPopis()->text(), banner) << p.Nazev;
        EXPECT_EQ(!obsah->StTxtPopis()->isHidden(), !banner.isEmpty()) << p.Nazev;
        EXPECT_EQ(obsah->KActInsPrispevek()->isEnabled(), banner.isEmpty()) << p.Nazev;
        EXPECT_FALSE(obsah->KActInsPrispRe()->isEnabled()) << p.Nazev << ": no post to answer";
        EXPECT_FALSE(obsah->ActPrispSave()->isEnabled()) << p.Nazev;
        EXPECT_FALSE(prohlizec->BtnStartStop()->isHidden()) << p.Nazev;
        EXPECT_EQ(prohlizec->BtnStartStop()->text(), !p.Zacatek ? QStringLiteral("Odstartovat")
                                                     : p.Konec ? QStringLiteral("Znovu otevřít")
                                                               : QStringLiteral("Ukončit"))
            << p.Nazev;
        // The server keeps the same rule whatever the client shows.
        EXPECT_EQ(Session().DejSQLStr(QStringLiteral("SET :Result = coalesce('Do diskuse nelze přispívat, protože ' || "
                                                     "Proc_Nelze_Prispivat(:<Id), '')"),
                                      QString(), {SQLArgId(QStringLiteral("Id"), id)}),
                  banner)
            << p.Nazev;
        if (!p.Clenove.isEmpty() && *p.Typ == 'D')
            ZmenTypNaSkupinu(*prohlizec);
        ZavriProhlizece();
    }
    EXPECT_TRUE(Zpravy().isEmpty()) << Zpravy().join(u'\n').toStdString();
}

// Two members of a named discussion: the other member's post arrives in
// the open viewer by the server's event with a notice; the reply quotes it
// under the separator; a non-member's call and a member's end are refused
// by the server; the author ends the discussion and the member is told.
TEST_F(FmeViewSlozKomunTest, PostsOfTwoMembersAndTheServersRefusals)
{
    const QString spravce = Uzivatel("DEMOSPRAVCE");
    const QString obchodnik = Uzivatel("DEMOOBCHODNIK");
    const QString id = NovaDiskuse(QStringLiteral("Nový ceník"), QStringLiteral("J"), 0, std::nullopt);
    Vazba(219, spravce, id);
    Vazba(219, obchodnik, id);
    Prihlas(QStringLiteral("DEMOSPRAVCE"));
    TFmViewSlozKomun* prohlizec = Otevri(id);
    ASSERT_NE(prohlizec, nullptr) << Zpravy().join(u'\n').toStdString();
    TFrameDiskuseObsah* obsah = prohlizec->FrameObsah();
    ASSERT_TRUE(obsah->KActInsPrispevek()->isEnabled()) << obsah->StTxtPopis()->text().toStdString();

    cdp_t clen = Demo->Login(QStringLiteral("DEMOOBCHODNIK"), test::DemoPassword);
    ASSERT_FALSE(test::Sql(clen, "CALL Vytvor_prispevek('Návrh cen', convert_to('Zdražíme o pět procent.', 'UTF8'), $1, "
                                 "NULL, NULL)",
                           {id.toLongLong()}))
        << clen->ServerMessage.toStdString();
    ASSERT_TRUE(test::WaitUntil([&] { return obsah->Prispevky().size() == 1; })) << "the event brought no post";
    const QString prvni = obsah->Prispevky().front().Id;
    EXPECT_EQ(obsah->KDBTVTObsahDisk()->topLevelItem(0)->text(0), QStringLiteral("Návrh cen"));
    EXPECT_EQ(Hodnota("SELECT count(*) FROM TVAZBY v JOIN TVAAVI a ON a.ID_VAAVI = v.ID_VAZBY "
                      "JOIN TVAZBY p ON p.ID_VAZBY = a.ID_VAZBY_VAAVI "
                      "WHERE v.ID_ROLES_VAZBY = 171 AND v.ID_A_VAZBY = $1 AND v.ID_B_VAZBY = $2 AND p.ID_A_VAZBY = $3",
                      {id.toLongLong(), spravce.toLongLong(), prvni.toLongLong()}),
              "1")
        << "the other member is told of the post";
    EXPECT_EQ(PocetAviz(id, obchodnik), 0) << "nobody is told of his own post";

    // The reply: the answered text stays under two empty lines and the separator.
    obsah->VyberPrispevek(prvni);
    obsah->KActInsPrispRe()->trigger();
    ASSERT_EQ(obsah->Rezim(), TFrameDiskuseObsah::RezimPsani) << Zpravy().join(u'\n').toStdString();
    EXPECT_EQ(obsah->KEdNazev()->text(), QStringLiteral("Re: Návrh cen"));
    const QTextDocument* text = obsah->KRichEditPrispevek()->document();
    ASSERT_GE(text->blockCount(), 5);
    EXPECT_EQ(text->findBlockByNumber(0).text(), QString());
    EXPECT_EQ(text->findBlockByNumber(1).text(), QString());
    EXPECT_TRUE(text->findBlockByNumber(2).text().startsWith(QStringLiteral("====={"))
                && text->findBlockByNumber(2).text().contains(QStringLiteral("Šebesta")))
        << text->findBlockByNumber(2).text().toStdString();
    EXPECT_EQ(text->findBlockByNumber(3).text(), QString());
    EXPECT_EQ(text->findBlockByNumber(4).text(), QStringLiteral("Zdražíme o pět procent."));
    EXPECT_FALSE(obsah->KActInsPrispevek()->isEnabled());
    obsah->ActPrispSave()->trigger();
    ASSERT_EQ(obsah->Rezim(), TFrameDiskuseObsah::RezimProhlizeni) << Zpravy().join(u'\n').toStdString();
    ASSERT_EQ(obsah->Prispevky().size(), 2u);
    const TPrispevekDiskuse& reakce = obsah->Prispevky().back();
    EXPECT_EQ(obsah->VybranyPrispevek(), reakce.Id) << "the new post is selected";
    EXPECT_EQ(reakce.IdVazbyOtce, obsah->Prispevky().front().IdVazby) << "the reply hangs under the answered post";
    EXPECT_EQ(obsah->KDBTVTObsahDisk()->topLevelItem(0)->childCount(), 1);
    EXPECT_EQ(PocetAviz(id, obchodnik), 1);

    // A non-member is refused by the server, as is a member who is not the author.
    cdp_t cizi = Demo->Login(QStringLiteral("DEMOSKLADNIK"), test::DemoPassword);
    EXPECT_TRUE(test::Sql(cizi, "CALL Vytvor_prispevek('Vetřelec', NULL, $1, NULL, NULL)", {id.toLongLong()}));
    EXPECT_TRUE(cizi->ServerMessage.contains(QStringLiteral("pouze uživatelé uvedení na kartě Členové")))
        << cizi->ServerMessage.toStdString();
    EXPECT_TRUE(test::Sql(clen, "CALL Zmen_Stav_Diskuse($1, 'K')", {id.toLongLong()}));
    EXPECT_TRUE(clen->ServerMessage.contains(QStringLiteral("hlavní moderátor"))) << clen->ServerMessage.toStdString();
    EXPECT_EQ(Hodnota("SELECT count(*) FROM TVAZBY WHERE ID_ROLES_VAZBY = 197 AND ID_B_VAZBY = $1", {id.toLongLong()}), "2");

    // The author ends it: the member is told, the button offers reopening,
    // and the end day still allows posting.
    dialog->Odpovedi.push_back(mrYes);
    prohlizec->ActDiskuzeStop()->trigger();
    EXPECT_EQ(Hodnota("SELECT DAT_ZANIK_OBJCT = CURRENT_DATE FROM TOBJCT WHERE ID_OBJCT = $1", {id.toLongLong()}), "t")
        << Zpravy().join(u'\n').toStdString();
    EXPECT_EQ(prohlizec->BtnStartStop()->text(), QStringLiteral("Znovu otevřít"));
    EXPECT_EQ(PocetAviz(id, obchodnik), 2);
    EXPECT_TRUE(obsah->KActInsPrispevek()->isEnabled());
    cd_Logout(cizi);
    cd_Logout(clen);
}

} // namespace
