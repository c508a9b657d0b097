// Data actions over a class query of the demonstration branch: enabled by
// the query's rights (the server's), the template row and the dataset's
// state; the confirmation heading; one run at a time.
#include "visual/actions/TKActQue.h"
#include "visual/support/DemoVisualFixture.h"

#include "common/RecordingDialog.h"
#include "nonvisual/datasets/TKWQuerySezDO.h"
#include "nonvisual/datasets/TKWQueryTrida.h"
#include "nonvisual/framework/TKSQLConnection.h"
#include "nonvisual/model/TKDatObjekt.h"
#include "nonvisual/model/TKDatovaTrida.h"
#include "platform/data/TDataSource.h"

namespace {

// Each test works with up to two rows of class OBDODDPR: the lowest id serves as the ordinary row,
// the highest as the template. The order inside a test matters: log in, open a query, then make
// actions, because Otevri needs the session and Akce the logged-in user.
class TKActionQueTest : public DemoVisualTest {
protected:
    void SetUp() override
    {
        DemoVisualTest::SetUp();
        faktura = Hodnota("SELECT min(ID_OBJCT) FROM TOBJCT WHERE TRIDA_OBJCT = 'OBDODDPR'");
        sablona = Hodnota("SELECT max(ID_OBJCT) FROM TOBJCT WHERE TRIDA_OBJCT = 'OBDODDPR'");
        // The comparison is written to every row of the class, so exactly one row ends up as the
        // template whatever was set before. The two ids must differ, otherwise faktura would be
        // the template too.
        Pg(QStringLiteral("UPDATE TOBJCT SET SABLONA_OBJCT = (ID_OBJCT = %1) WHERE TRIDA_OBJCT = 'OBDODDPR'")
               .arg(sablona));
    }

    void TearDown() override
    {
        // The source lets go of the query before the query is destroyed, and the query goes before
        // the base fixture, on whose session it was opened.
        zdroj.SetDataSet(nullptr);
        query.reset();
        DemoVisualTest::TearDown();
    }

    // Logs in with a recording dialog that answers questions with the answer.
    void PrihlasSZaznamem(const QString& login, qint16 odpoved)
    {
        prihlaseni = std::make_unique<test::TPrihlaseni>();
        // A failed ASSERT leaves only this helper, not the test that called it; the same holds for
        // Otevri.
        ASSERT_TRUE(test::Prihlas(*prihlaseni, Db->ServerName(), Demo->Application(), login, test::DemoPassword,
                                  new test::TRecordingDialog(odpoved)));
    }

    void Otevri(const QString& id)
    {
        query = std::make_unique<TKWQueryTrida>();
        query->SetConnection(Session());
        query->SetKodTridy(QStringLiteral("OBDODDPR"));
        query->SetIdObjektu(id);
        query->Open();
        ASSERT_TRUE(query->Active());
        zdroj.SetDataSet(query.get());
    }

    // The caller owns the action. Held in a local variable of the test, it is gone before TearDown
    // detaches the source. All actions share zdroj, so one call of SetDataSet changes the dataset
    // for each of them.
    template <class T>
    std::unique_ptr<T> Akce()
    {
        auto akce = std::make_unique<T>();
        akce->SetUserLumra(prihlaseni->Uzivatel.get());
        akce->SetDataSource(&zdroj);
        return akce;
    }

    QString faktura;
    QString sablona;
    std::unique_ptr<TKWQueryTrida> query;
    TDataSource zdroj;
};

// Groups the five states so that one comparison checks them together, and a failure prints them by
// name through the operator below.
struct TPovoleni {
    bool View, Edit, Delete, Post, Cancel;
    bool operator==(const TPovoleni&) const = default;
};

std::ostream& operator<<(std::ostream& os, const TPovoleni& p)
{
    return os << "view " << p.View << " edit " << p.Edit << " delete " << p.Delete << " post " << p.Post
              << " cancel " << p.Cancel;
}

// The rights as the query computed them, on an ordinary row and on a
// template row, in browse and edit state.
TEST_F(TKActionQueTest, EnableMatrixByRightsTemplateRowAndState)
{
    PrihlasSZaznamem(QStringLiteral("DEMOSPRAVCE"), mrYes);
    // Sablona picks the row to open, the next five columns are the rights forced on the query, and
    // Ceka is the expected result. View follows Cist. Edit and Delete follow Zapis and Mazat on an
    // ordinary row, but ZapisSablony and MazatSablonu on a template: with only the row rights set,
    // the template allows neither. Post and Cancel need the edit state.
    struct Pripad {
        const char* Nazev;
        bool Sablona;
        bool Cist, Zapis, Mazat, ZapisSablony, MazatSablonu;
        bool Editace;
        TPovoleni Ceka;
    } pripady[] = {
        {"row, write only", false, true, true, false, false, false, false, {true, true, false, false, false}},
        {"row, delete only", false, true, false, true, true, true, false, {true, false, true, false, false}},
        {"row, nothing", false, false, false, false, true, true, false, {false, false, false, false, false}},
        {"template, row rights only", true, true, true, true, false, false, false, {true, false, false, false, false}},
        {"template, template rights", true, true, false, false, true, true, false, {true, true, true, false, false}},
        {"row editing", false, true, true, true, true, true, true, {true, true, true, true, true}},
        {"template editing", true, true, true, true, true, true, true, {true, true, true, true, true}},
    };
    for (const Pripad& p : pripady) {
        SCOPED_TRACE(p.Nazev);
        // A new query for each case, so rights forced by the previous case do not carry over.
        Otevri(p.Sablona ? sablona : faktura);
        auto view = Akce<TKActQueView>();
        auto edit = Akce<TKActQueEdit>();
        auto del = Akce<TKActQueDelete>();
        auto post = Akce<TKActQuePost>();
        auto cancel = Akce<TKActQueCancel>();
        if (p.Editace)
            query->Edit();
        // The rights are overwritten only after the edit state has been entered, which therefore
        // happens under the rights the query computed itself.
        query->PravoCist = p.Cist;
        query->PravoZapis = p.Zapis;
        query->PravoMazat = p.Mazat;
        query->PravoEditSablony = p.ZapisSablony;
        query->PravoMazatSablonu = p.MazatSablonu;
        // The rights were assigned directly to the query, so each action is told to work out its
        // state again before it is read.
        for (TKActionQue* a : std::initializer_list<TKActionQue*>{view.get(), edit.get(), del.get(), post.get(),
                                                                   cancel.get()})
            a->PrepocitejEnabled();
        EXPECT_EQ((TPovoleni{view->Enabled(), edit->Enabled(), del->Enabled(), post->Enabled(), cancel->Enabled()}),
                  p.Ceka);
        if (p.Editace)
            query->Cancel();
    }
}

// The server's own rights: a plain user who may only read the invoice.
TEST_F(TKActionQueTest, RightsTheServerRefusesDisableEditAndDelete)
{
    // The row gets another owner and no group, which leaves DEMOUCETNI with the 'R' meant for
    // others. This is done before the login and the opening of the query.
    Pg(QStringLiteral("UPDATE TOBJCT SET ID_OWNUSR_OBJCT = %1, ID_OWNGRP_OBJCT = NULL, PRAVA_OTH_OBJCT = 'R' "
                      "WHERE ID_OBJCT = %2")
           .arg(IdUzivatele(QStringLiteral("DEMOSPRAVCE")), faktura));
    PrihlasSZaznamem(QStringLiteral("DEMOUCETNI"), mrYes);
    Otevri(faktura);
    auto view = Akce<TKActQueView>();
    auto edit = Akce<TKActQueEdit>();
    auto del = Akce<TKActQueDelete>();
    // The actions are already attached, and the states below are read without a call to
    // PrepocitejEnabled.
    query->Refresh();
    ASSERT_FALSE(query->IsEmpty());
    // The session is asked directly as well, so the disabled actions can be traced to a refused
    // right and not to a field set by hand.
    EXPECT_FALSE(Session()->PravoObjctUziv(faktura, 1, QString()));
    EXPECT_EQ(view->Enabled(), query->PravoCist);
    EXPECT_FALSE(edit->Enabled());
    EXPECT_FALSE(del->Enabled());
    EXPECT_EQ(edit->Caption(), query->AktObjekt->DejCaptionEditace());
}

TEST_F(TKActionQueTest, TheQuestionNamesTheObjectAndOnlyYesRuns)
{
    PrihlasSZaznamem(QStringLiteral("DEMOSPRAVCE"), mrNo);
    Otevri(faktura);
    auto del = Akce<TKActQueDelete>();
    del->SetDotazText(QStringLiteral("Smazat?"));
    int behu = 0;
    del->OnExecute = [&](TObject*) { ++behu; };
    ASSERT_TRUE(del->Enabled());
    del->Execute();
    EXPECT_EQ(behu, 0);
    const QStringList otazky = prihlaseni->Dialog->Texty(test::TRecordingDialog::dDotaz);
    ASSERT_EQ(otazky.size(), 1);
    const QString nazev = query->FieldByName(QStringLiteral("NAZEV_OBJCT"))->AsString();
    const QString cislo = query->FieldByName(QStringLiteral("CISLO_OBJCT"))->AsString();
    ASSERT_FALSE(cislo.isEmpty());
    // The class name is itself the name of an object: TSMTRI turns the class code into an id, and
    // TOBJCT gives the name for it.
    const QString trida = Hodnota("SELECT NAZEV_OBJCT FROM TOBJCT WHERE ID_OBJCT = "
                                  "(SELECT ID_SMTRI FROM TSMTRI WHERE KOD_TRIDY_SMTRI = 'OBDODDPR')");
    // The heading has the object's name on one line and the class with the number on the next,
    // then an empty line and the question. For name X, class Y and number 7 it is "X\rY 7
    // \r\rSmazat?", including the space after the number.
    EXPECT_EQ(otazky.first(), nazev + u'\r' + trida + u' ' + cislo + QStringLiteral(" \r\rSmazat?"));

    // This action has no question text. It runs even though the dialog would still answer mrNo, so
    // nothing was asked.
    auto ano = Akce<TKActQueDelete>();
    ano->OnExecute = [&](TObject*) {
        ++behu;
        // A second run while the first goes is refused.
        ano->Execute();
    };
    ano->Execute();
    // One run only: had the inner Execute been let through, the handler would have called itself
    // again and raised the count further.
    EXPECT_EQ(behu, 1);
    EXPECT_TRUE(prihlaseni->Dialog->Texty(test::TRecordingDialog::dChyba)
                    .contains(QStringLiteral("Pokus o vícenásobné spuštění akce")));
    // The running mark must be cleared when the outer run ends, or the action could not be started
    // again.
    EXPECT_FALSE(ano->Bezi());
}

// The captions name the class even where the branch has no case forms of
// it: no gap where the class word should stand.
TEST_F(TKActionQueTest, CaptionsNameTheClassWithoutAGap)
{
    PrihlasSZaznamem(QStringLiteral("DEMOSPRAVCE"), mrYes);
    auto seznam = std::make_unique<TKWQuerySezDO>();
    seznam->SetConnection(Session());
    seznam->SetKodTridy(QStringLiteral("OBSUOR"));
    seznam->Open();
    ASSERT_FALSE(seznam->IsEmpty());
    ASSERT_TRUE(seznam->AktObjekt);
    for (const QString& popisek : {seznam->AktObjekt->DejCaptionZobrazeni(), seznam->AktObjekt->DejCaptionEditace(),
                                   seznam->AktObjekt->DejHintOdstraneni()}) {
        // An empty class word placed between two spaces would show up as a double space.
        EXPECT_FALSE(popisek.contains(QStringLiteral("  "))) << popisek.toStdString();
        // Only the stem is compared, because the ending of the Czech word changes with the case
        // each caption uses.
        EXPECT_TRUE(popisek.contains(QStringLiteral(" organizac"))) << popisek.toStdString();
    }
}

TEST_F(TKActionQueTest, ACopyNeedsARowAndSomeRelationTypesTakeNothing)
{
    PrihlasSZaznamem(QStringLiteral("DEMOSPRAVCE"), mrYes);
    auto seznam = std::make_unique<TKWQuerySezDO>();
    seznam->SetConnection(Session());
    seznam->SetKodTridy(QStringLiteral("OBSUOR"));
    seznam->Open();
    ASSERT_TRUE(seznam->Active());
    zdroj.SetDataSet(seznam.get());
    auto vloz = Akce<TKActQueInsert>();
    vloz->SetAutoEnabQueCont(true);
    EXPECT_TRUE(vloz->GetEnabledQueCont());
    EXPECT_EQ(vloz->Caption(), seznam->Trida->CaptionNovy());
    // With each of these relation types the insert is refused although the list and its rows stay
    // the same; going back to 0 below allows it again.
    for (int typ : {4, 5, 6, 136, 171, 177, 178}) {
        SCOPED_TRACE(typ);
        seznam->SetMasterTypVazby(typ);
        EXPECT_FALSE(vloz->GetEnabledQueCont());
    }
    seznam->SetMasterTypVazby(0);
    // Switching to copy mode changes the caption at once. The list has rows, so the action stays
    // enabled.
    vloz->SetInsertRezim(k_InsCopy);
    EXPECT_EQ(vloz->Caption(), seznam->Trida->CaptionKopii());
    EXPECT_TRUE(vloz->GetEnabledQueCont());

    // An empty list has nothing to copy.
    auto prazdny = std::make_unique<TKWQueryTrida>();
    prazdny->SetConnection(Session());
    prazdny->SetKodTridy(QStringLiteral("OBSUOR"));
    prazdny->SetIdObjektu(QStringLiteral("0"));
    prazdny->Open();
    zdroj.SetDataSet(prazdny.get());
    // The action is still in copy mode from above, so the missing row is enough to disable it.
    vloz->PrepocitejEnabled();
    EXPECT_FALSE(vloz->GetEnabledQueCont());
    EXPECT_FALSE(vloz->Enabled());
    // The source belongs to the fixture and outlives both local queries, so it must let go of them
    // before the test returns.
    zdroj.SetDataSet(nullptr);
}

TEST_F(TKActionQueTest, ConfigurationRightsAreTheServersAnswer)
{
    const QString ucetni = QStringLiteral("DEMOUCETNI");
    PrihlasSZaznamem(QStringLiteral("DEMOOBCHODNIK"), mrYes);
    TKActQueCfgCisel cfg;
    cfg.SetUserLumra(prihlaseni->Uzivatel.get());
    cfg.SetKodTridy(QStringLiteral("OBDODDPR"));
    auto objekt = std::make_unique<TKDatObjekt>();
    // The object is loaded before its owner is changed in the database, so the answers below
    // cannot come from the owner it was loaded with.
    ASSERT_TRUE(objekt->Stabilizuj(faktura));
    Pg(QStringLiteral("UPDATE TOBJCT SET ID_OWNUSR_OBJCT = %1, ID_OWNGRP_OBJCT = NULL, PRAVA_OTH_OBJCT = 'R' "
                      "WHERE ID_OBJCT = %2")
           .arg(IdUzivatele(ucetni), faktura));
    cfg.SetAktObj(objekt.get());
    EXPECT_FALSE(cfg.GetEnabledPrava());
    Pg(QStringLiteral("INSERT INTO TOBPRV (ID_OBJCT_OBPRV, ID_SUBJC_OBPRV, ID_SMROU_OBPRV) VALUES (%1, %2, 41145)")
           .arg(faktura, IdUzivatele(QStringLiteral("DEMOOBCHODNIK"))));
    // Neither the object nor the action was touched since the refusal; only the inserted row
    // differs. The right is therefore looked up again on each of these calls and not kept from the
    // first.
    EXPECT_TRUE(cfg.GetEnabledPrava());

    TKActQueCtrIntegrity kontrola;
    kontrola.SetUserLumra(prihlaseni->Uzivatel.get());
    kontrola.SetKodTridy(QStringLiteral("OBDODDPR"));
    EXPECT_FALSE(kontrola.Enabled()) << "not a top administrator";
    kontrola.SetKodTridy(QStringLiteral("OBNEEXISTUJE"));
    EXPECT_FALSE(kontrola.GetEnabledPrava());
}

} // namespace
