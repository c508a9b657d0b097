// The content analysis: the accounts' condition in both branches of the
// list, the choices the roles allow and the columns they show, and the
// server keeping each side's rows to the holders of its roles.
#include "app/calendar/FmeFolderViewContAnalyze.h"
#include "app/calendar/model/DotazyAnalyzyObsahu.h"
#include "app/viewers/support/ProhlizeceFixture.h"

#include "nonvisual/datasets/TKWQuery.h"
#include "nonvisual/framework/TKSQLConnection.h"
#include "nonvisual/model/TKDatObjekt.h"
#include "platform/data/TField.h"
#include "platform/data/TParams.h"
#include "visual/forms/TKForm.h"
#include "visual/grid/TKDBGrid.h"

#include <QLabel>
#include <QRadioButton>
#include <QVBoxLayout>

namespace {

// Checks the SQL text alone, without a database: for each choice the marker must be gone and the
// choice's condition must stand in both places it held.
TEST(FmeFolderViewContAnalyzePravidla, TheMarkersTakeTheChoicesCondition)
{
    // These texts omit the opening "and Dej_Vysledek_OR ( ", which the check below puts in front.
    // They are compared character by character, so the run of spaces before VYNOSY_UROZS in the
    // second row matters.
    const std::pair<TVolbaAnalyzy, const char*> volby[] = {
        {TVolbaAnalyzy::Naklady, "DRUH_UROZS .= \"NA\", TYP_RV_UROZS = \"V\" and not VYNOSY_UROZS )"},
        {TVolbaAnalyzy::Vynosy, "DRUH_UROZS .= \"TR\", TYP_RV_UROZS = \"V\" and     VYNOSY_UROZS )"},
        {TVolbaAnalyzy::NakladyVynosy, "DRUH_UROZS .= \"TR\", DRUH_UROZS .= \"NA\", TYP_RV_UROZS = \"V\" )"},
    };
    // Anchors the counts of 2 below: the template holds the marker exactly twice, so a condition
    // found twice means that neither place was missed.
    EXPECT_EQ(SablonaAnalyzyObsahu().count(QStringLiteral("//DRUH-UCTU")), 2);
    for (const auto& [volba, podminka] : volby) {
        const QString sql = SqlAnalyzyObsahu(volba);
        EXPECT_FALSE(sql.contains(QStringLiteral("//DRUH-UCTU"), Qt::CaseInsensitive));
        EXPECT_EQ(sql.count(QStringLiteral("and Dej_Vysledek_OR ( ") + QLatin1String(podminka)), 2) << podminka;
        // Each side's branch asks the server whether the user sees it.
        EXPECT_EQ(sql.count(QStringLiteral("Smi_Videt_Obraty_Partneru(false)")), 1);
        EXPECT_EQ(sql.count(QStringLiteral("Smi_Videt_Obraty_Partneru(true)")), 1);
    }
}

// A bare host window, so that the view has a real form as its parent and a size to lay its grid
// out in.
class TOknoAnalyzy : public TKForm {
public:
    TOknoAnalyzy()
    {
        auto* layout = new QVBoxLayout(this);
        Pohled = new TFmFolderViewContAnalyze(this);
        layout->addWidget(Pohled);
        resize(900, 500);
    }
    // Owned by the window as its Qt child; it is valid only as long as okno holds that window.
    TFmFolderViewContAnalyze* Pohled;
};

// Works on one user, Obchodnik, whose roles each case takes away and grants anew in the database
// before logging in.
class FmeFolderViewContAnalyzeTest : public ProhlizeceTest {
protected:
    void SetUp() override
    {
        ProhlizeceTest::SetUp();
        Obchodnik = Hodnota("SELECT ID_UZIVA FROM TUZIVA WHERE lower(WBLOGNM_UZIVA) = 'demoobchodnik'");
        Skupina = Hodnota("SELECT min(ID_OBJCT) FROM TOBJCT WHERE TRIDA_OBJCT = 'OBSUGR'");
        // The home group is the same group that Role() writes into its rows, so the user and his
        // granted roles agree on it.
        Pg(QStringLiteral("UPDATE TUZIVA SET HOME_GRP_UZIVA = %1 WHERE ID_UZIVA = %2").arg(Skupina, Obchodnik));
        ZrusRole();
    }
    // Removes just the six listed roles and leaves others the user may have. A case granting a
    // role outside this list would carry it over into the next case, so extend the list together
    // with the cases.
    void ZrusRole()
    {
        Pg(QStringLiteral("DELETE FROM TUROGR WHERE ID_UZIVA_UROGR = %1 AND ID_SMROU_UROGR IN "
                          "(88704, 88703, 100233, 100012, 100043, 100232)")
               .arg(Obchodnik));
    }
    void TearDown() override
    {
        // The window goes first, while what the base fixture set up still exists for the view and
        // its query.
        okno.reset();
        ProhlizeceTest::TearDown();
    }
    // Grants to Obchodnik whoever is logged in. The two-string arg() fills %1 and %2 in one pass,
    // and the number then takes the remaining %3.
    void Role(qint64 role)
    {
        Pg(QStringLiteral("INSERT INTO TUROGR (ID_UROGR, ID_UZIVA_UROGR, ID_GROUP_UROGR, ID_SMROU_UROGR) "
                          "VALUES (DEJ_CIS_ID(), %1, %2, %3)")
               .arg(Obchodnik, Skupina)
               .arg(role));
    }
    // Call it after the roles are set: it logs in and builds a new window, so the view starts from
    // the rights of this case and keeps nothing from the one before.
    void Ukaz(const char* login)
    {
        Prihlas(QLatin1String(login));
        okno = std::make_unique<TOknoAnalyzy>();
        okno->show();
        TKDatObjekt uzel;
        okno->Pohled->ZobrazSlozku(&uzel, 0, nullptr, QStringLiteral("OBSU"), 0);
    }
    QString Obchodnik;
    QString Skupina;
    std::unique_ptr<TOknoAnalyzy> okno;
};

// The roles decide the choices: none shows the red bar over a closed list,
// the revenue roles alone "Pouze výnosy" with the revenues' column, the top
// administrator everything with the balance.
TEST_F(FmeFolderViewContAnalyzeTest, TheRolesDecideTheChoicesAndColumns)
{
    struct TPripad {
        const char* Login;
        std::vector<qint64> Role;
        bool Vynosy, Naklady;
        TVolbaAnalyzy Volba;
    };
    // The choice in the first row is never compared, because a case without either side leaves the
    // loop before that check.
    const TPripad pripady[] = {
        {"DEMOOBCHODNIK", {}, false, false, TVolbaAnalyzy::NakladyVynosy},
        {"DEMOOBCHODNIK", {88703}, true, false, TVolbaAnalyzy::Vynosy},
        {"DEMOOBCHODNIK", {100232}, false, true, TVolbaAnalyzy::Naklady},
        {"DEMOSPRAVCE", {}, true, true, TVolbaAnalyzy::NakladyVynosy},
    };
    for (const TPripad& p : pripady) {
        SCOPED_TRACE(std::string(p.Login) + " " + std::to_string(p.Role.size()));
        ZrusRole();
        for (qint64 r : p.Role)
            Role(r);
        Ukaz(p.Login);
        TFmFolderViewContAnalyze& v = *okno->Pohled;
        EXPECT_EQ(v.Tlacitko(TVolbaAnalyzy::Vynosy)->isEnabled(), p.Vynosy);
        EXPECT_EQ(v.Tlacitko(TVolbaAnalyzy::Naklady)->isEnabled(), p.Naklady);
        EXPECT_EQ(v.Tlacitko(TVolbaAnalyzy::NakladyVynosy)->isEnabled(), p.Vynosy && p.Naklady);
        const bool nic = !p.Vynosy && !p.Naklady;
        // Visibility is asked relative to the view, so the result does not depend on whether the
        // window itself is on the screen.
        EXPECT_EQ(v.BarBezPrav()->isVisibleTo(&v), nic);
        EXPECT_EQ(v.QuePrehled()->Active(), !nic);
        if (nic)
            continue;
        // Another choice and the periods rerun the list.
        v.RefreshData();
        EXPECT_TRUE(v.QuePrehled()->Active());
        EXPECT_EQ(v.Volba(), p.Volba);
        const TKDBGrid& grid = *v.Grid();
        // A field without a column counts as not visible, the same as a hidden column; the index
        // test also keeps a negative index from isColumnHidden.
        auto viditelny = [&](const char* pole) {
            const int i = grid.ColumnByFieldName(QLatin1String(pole));
            return i >= 0 && !grid.isColumnHidden(i);
        };
        // With role 88703 alone, for example, CASTKA_DAL shows while CASTKA_MD and the balance
        // stay hidden; the balance needs both sides.
        EXPECT_EQ(viditelny("CASTKA_DAL"), p.Vynosy);
        EXPECT_EQ(viditelny("CASTKA_MD"), p.Naklady);
        EXPECT_EQ(viditelny("BILANCE_VN_SUBJC"), p.Vynosy && p.Naklady);
    }
}

// One issued invoice of the demo firm posted by a pre-contation from a cost
// to a revenue account: each content row counts for the partner on both
// sides. A user who may see revenues only gets no cost from the server,
// whatever text his client sends; the administrator sees both, equal, with
// the balance 0.
TEST_F(FmeFolderViewContAnalyzeTest, TheServerKeepsEachSideToItsHolders)
{
    // The document needs a partner to be counted for and an accounting period whose chart has both
    // 501 and 602, the accounts the pre-contation below builds on.
    const QString doklad = Hodnota(
        "SELECT min(r.ID_DOKLA_DOKOB) FROM TDOKOB r JOIN TOBJCT o ON o.ID_OBJCT = r.ID_DOKLA_DOKOB "
        "WHERE o.TRIDA_OBJCT = 'OBDODDPR' AND o.ID_ACTOR_OBJCT IS NOT NULL AND o.DUCOB_OBJCT IS NOT NULL "
        "AND EXISTS (SELECT 1 FROM TUROZS WHERE IDI_UCOBD_UROZS = o.IDI_UCOBD_OBJCT AND UCET_UROZS = '602') "
        "AND EXISTS (SELECT 1 FROM TUROZS WHERE IDI_UCOBD_UROZS = o.IDI_UCOBD_OBJCT AND UCET_UROZS = '501')");
    // Stops here when the data has no such document, since the statements below put its ID into
    // their text.
    ASSERT_FALSE(doklad.isEmpty());
    const QString predkontace = Hodnota(
        "INSERT INTO TDOKPU (ID_DOKLA_DOKPU, UCET_MD_DOKPU, UCET_DAL_DOKPU) VALUES ($1, '501100', '602100') "
        "RETURNING ID_DOKPU", {doklad.toLongLong()});
    // Sets every content row of the document, not just one, which is why the expected amount
    // multiplies 250 by the row count.
    Pg(QStringLiteral("UPDATE TDOKOB SET ID_DOKPU_Z_DOKOB = %1, CASTKA_Z_NM_DOKOB = 250 WHERE ID_DOKLA_DOKOB = %2")
           .arg(predkontace, doklad));
    Pg(QStringLiteral("UPDATE TDOKLA SET ZAUCTOVAN_DOKLA = true WHERE ID_DOKLA = %1").arg(doklad));
    // Lets other users read the document, so that a zero cost for DEMOOBCHODNIK comes from his
    // roles and not from a document he can't see.
    Pg(QStringLiteral("UPDATE TOBJCT SET PRAVA_OTH_OBJCT = 'R' WHERE ID_OBJCT = %1").arg(doklad));
    const QString partner = Hodnota("SELECT ID_ACTOR_OBJCT FROM TOBJCT WHERE ID_OBJCT = $1", {doklad.toLongLong()});
    // Three rows would give 750 on each side. The exact comparison below also requires that the
    // partner has no other turnover in the list.
    const double castka =
        Hodnota("SELECT 250 * count(*) FROM TDOKOB WHERE ID_DOKLA_DOKOB = $1", {doklad.toLongLong()}).toDouble();

    // Role 0 means that none is granted; Md and Dal are the expected cost and revenue.
    struct TPripad {
        const char* Login;
        qint64 Role;
        double Md, Dal;
    };
    const TPripad pripady[] = {{"DEMOOBCHODNIK", 88704, 0, castka}, {"DEMOSPRAVCE", 0, castka, castka}};
    for (const TPripad& p : pripady) {
        SCOPED_TRACE(p.Login);
        ZrusRole();
        if (p.Role)
            Role(p.Role);
        Prihlas(QLatin1String(p.Login));
        TKWQuery dotaz;
        dotaz.SetConnection(&Session());
        dotaz.SetReadOnly(true);
        // Both sides are requested for each user, past the buttons of the view that would have
        // barred this choice, so only the server can hold the costs back.
        dotaz.SetCommandText(SqlAnalyzyObsahu(TVolbaAnalyzy::NakladyVynosy));
        dotaz.ParamByName(QStringLiteral("DucObStart"))->SetAsInteger(0);
        dotaz.ParamByName(QStringLiteral("DucObEnd"))->SetAsInteger(999999);
        dotaz.Open();
        // Without this flag a result lacking the partner would pass, as no amount would be
        // compared at all.
        bool nalezen = false;
        // The loop runs on after a match, so each row of the partner must carry the full amounts;
        // a total split into two rows would fail.
        for (dotaz.First(); !dotaz.Eof(); dotaz.Next()) {
            if (dotaz.FieldByName(QStringLiteral("ID_ACTOR_OBJCT"))->AsString() != partner)
                continue;
            nalezen = true;
            EXPECT_DOUBLE_EQ(dotaz.FieldByName(QStringLiteral("CASTKA_MD"))->AsFloat(), p.Md);
            EXPECT_DOUBLE_EQ(dotaz.FieldByName(QStringLiteral("CASTKA_DAL"))->AsFloat(), p.Dal);
            // Revenue less cost: with 750 posted, the revenue-only user gets 750 - 0 = 750 and the
            // administrator 750 - 750 = 0.
            EXPECT_DOUBLE_EQ(dotaz.FieldByName(QStringLiteral("BILANCE_VN_SUBJC"))->AsFloat(), p.Dal - p.Md);
        }
        dotaz.Close();
        EXPECT_TRUE(nalezen);
    }
}

} // namespace
