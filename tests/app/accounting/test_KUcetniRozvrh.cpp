// The chart of accounts' rules: the edit masks by the prefix chosen, the
// type by the first digit, the synthetic accounts' filter composed with its
// description, the labels of an account's assignment to a statement (read
// from rows of the test), and the suspicious accounts' lists of wrong
// balances and wrong definitions run against ledger rows of the test, and
// the chart's commands: its print read back, the pairable documents, the
// panels' shortcuts and the account kind from its code list.
#include "app/accounting/FramUcetAnal.h"
#include "app/accounting/FramUcetSynt.h"
#include "app/accounting/FramVelCisUcRozvrh.h"
#include "app/accounting/FrmOsnovaRozvrh.h"
#include "app/accounting/FrmPodezreleUcty.h"
#include "app/accounting/RegistrujUcetnictvi.h"
#include "app/accounting/model/KPodezreleUcty.h"
#include "app/accounting/model/KUcetniRozvrh.h"
#include "app/viewers/support/ProhlizeceFixture.h"
#include "common/PdfText.h"

#include "nonvisual/datasets/TKWQuery.h"
#include "nonvisual/model/TKGlobInfo.h"
#include "nonvisual/model/TKSeznamObdobi.h"
#include "platform/data/TField.h"
#include "platform/data/TParams.h"
#include "report/Presentation.h"
#include "visual/controls/KComboCiselnik.h"
#include "visual/dialogs/TFormCiselnikProHodnotu.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QTableWidget>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTreeWidget>

namespace {

TEST(UcetniRozvrh, TheMasksFixTheChosenPrefixAndTheSyntheticAccount)
{
    const struct {
        const char* prefix;
        const char* maska;
        const char* napsano;
        const char* text;
    } pripady[] = {
        {"5", "\\599;_", "12", "512"},     {"51", "\\5\\19;_", "8", "518"}, {"", "999;_", "311", "311"},
        {"-", "999;_", "0", "0__"},        {"311", "999;_", "31", "31_"},  {"0", "\\099;_", "42", "042"},
    };
    for (const auto& p : pripady) {
        EXPECT_EQ(KUcetniRozvrh::MaskaSynt(QLatin1String(p.prefix)), QLatin1String(p.maska)) << p.prefix;
        QLineEdit e;
        e.setInputMask(KUcetniRozvrh::MaskaSynt(QLatin1String(p.prefix)));
        e.home(false);
        e.insert(QLatin1String(p.napsano));
        EXPECT_EQ(e.displayText(), QLatin1String(p.text)) << p.prefix;
    }
    EXPECT_EQ(KUcetniRozvrh::MaskaAnal(QStringLiteral("311")), QStringLiteral("\\3\\1\\1-999;_"));
    QLineEdit a;
    a.setInputMask(KUcetniRozvrh::MaskaAnal(QStringLiteral("901")));
    a.home(false);
    a.insert(QStringLiteral("7x5"));
    EXPECT_EQ(a.displayText(), QStringLiteral("901-75_"));
    EXPECT_FALSE(a.hasAcceptableInput());
}

TEST(UcetniRozvrh, TheFirstDigitSaysTheType)
{
    const struct {
        const char* ucet;
        char typ;
        bool vynosy;
    } pripady[] = {{"011", 'R', false}, {"311", 'R', false}, {"499", 'R', false}, {"512", 'V', false},
                   {"604", 'V', true},  {"701", 'R', false}, {"", 'R', false}};
    for (const auto& p : pripady) {
        EXPECT_EQ(KUcetniRozvrh::TypUctu(QLatin1String(p.ucet)), QLatin1Char(p.typ)) << p.ucet;
        EXPECT_EQ(KUcetniRozvrh::VynosovyUcet(QLatin1String(p.ucet)), p.vynosy) << p.ucet;
    }
    for (const char* druh : {"ZAV", "POH"})
        EXPECT_TRUE(KUcetniRozvrh::InventarniDruh(QLatin1String(druh))) << druh;
    for (const char* druh : {"", "XXX", "FIN"})
        EXPECT_FALSE(KUcetniRozvrh::InventarniDruh(QLatin1String(druh))) << druh;
}

TEST(UcetniRozvrh, TheSyntheticFilterIsComposedWithItsDescription)
{
    using KUcetniRozvrh::TFiltrSynt;
    const auto filtr = [](const std::function<void(TFiltrSynt&)>& zmena) {
        TFiltrSynt f;
        zmena(f);
        return f;
    };
    const struct {
        const char* popis;
        TFiltrSynt filtr;
        const char* text;
        const char* nazev;
    } pripady[] = {
        {"nothing", TFiltrSynt{}, "", ""},
        {"correction", filtr([](TFiltrSynt& f) { f.Korekce = Qt::Checked; }), "KOREKCE_UROZS", "Korekční"},
        {"no correction", filtr([](TFiltrSynt& f) { f.Korekce = Qt::Unchecked; }), "NOT KOREKCE_UROZS", "Není korekční"},
        {"revenues of the profit and loss",
         filtr([](TFiltrSynt& f) {
             f.Typ = QStringLiteral("V"), f.TypText = QStringLiteral("Výsledkový");
             f.Vynosy = QStringLiteral("V"), f.VynosyText = QStringLiteral("Výnosy");
         }),
         "TYP_RV_UROZS = :FltTyp AND VYNOSY_UROZS", "Výsledkový, Výnosy"},
        {"costs", filtr([](TFiltrSynt& f) { f.Vynosy = QStringLiteral("N"), f.VynosyText = QStringLiteral("Náklady"); }),
         "NOT VYNOSY_UROZS", "Náklady"},
        {"kind and correction",
         filtr([](TFiltrSynt& f) {
             f.Korekce = Qt::Checked;
             f.Druh = QStringLiteral("POH"), f.DruhText = QStringLiteral("Pohledávky");
         }),
         "KOREKCE_UROZS AND DRUH_UROZS = :FltDruh", "Korekční, Pohledávky"},
    };
    for (const auto& p : pripady) {
        const KUcetniRozvrh::TPodminkaSynt v = KUcetniRozvrh::SestavFiltr(p.filtr);
        EXPECT_EQ(v.Podminka.Text, QLatin1String(p.text)) << p.popis;
        EXPECT_EQ(v.Popis, QString::fromUtf8(p.nazev)) << p.popis;
    }
    TFiltrSynt korekcni;
    korekcni.Korekce = Qt::Checked;
    korekcni.Druh = QStringLiteral("POH");
    const KUcetniDenik::TDotaz d =
        KUcetniRozvrh::DotazSyntetickych(2026, QStringLiteral("31"), KUcetniRozvrh::SestavFiltr(korekcni).Podminka);
    EXPECT_EQ(d.Sql, QStringLiteral("SELECT UCET_UROZS, NAZEV_UROZS, TYP_RV_UROZS, DRUH_UROZS, KOREKCE_UROZS, VYNOSY_UROZS "
                                    "FROM TUROZS\r\nwhere IDI_UCOBD_UROZS = :PAR_IDIUCOBD_UROZS and UCET_UROZS .= "
                                    ":PAR_UCET_UROZS and KOREKCE_UROZS AND DRUH_UROZS = :FltDruh\r\norder by UCET_UROZS"));
    EXPECT_EQ(d.Parametry.size(), 3);
}

TEST(UcetniRozvrh, TheAssignmentLabelsWarnOfSeveralRowsAndJoinOneRow)
{
    using KUcetniRozvrh::TPrirazeni;
    const struct {
        const char* popis;
        TPrirazeni prirazeni;
        const char* titulekPlus;
        const char* plus;
        const char* minus;
        bool minusViditelny;
    } pripady[] = {
        {"none", TPrirazeni{}, "Plus", "", "", true},
        {"two plus rows", TPrirazeni{2, {}, 0, {}}, "Plus", "! Účet ve více aktivních výkazech ! (2)", "", true},
        {"three minus rows", TPrirazeni{1, QStringLiteral("A.1 Zboží"), 3, {}}, "Plus", "A.1 Zboží",
         "! Účet ve více pasivních výkazech ! (3)", true},
        {"plus and minus on one row", TPrirazeni{1, QStringLiteral("B.II Pohledávky"), 1, QStringLiteral("B.II Pohledávky")},
         "Řádek", "B.II Pohledávky", "", false},
        {"plus and minus on two rows", TPrirazeni{1, QStringLiteral("B.II Pohledávky"), 1, QStringLiteral("C.I Závazky")},
         "Plus", "B.II Pohledávky", "C.I Závazky", true},
    };
    for (const auto& p : pripady) {
        const KUcetniRozvrh::TPopiskyPrirazeni v = KUcetniRozvrh::PopiskyPrirazeni(p.prirazeni);
        EXPECT_EQ(v.TitulekPlus, QString::fromUtf8(p.titulekPlus)) << p.popis;
        EXPECT_EQ(v.Plus, QString::fromUtf8(p.plus)) << p.popis;
        EXPECT_EQ(v.Minus, QString::fromUtf8(p.minus)) << p.popis;
        EXPECT_EQ(v.MinusViditelny, p.minusViditelny) << p.popis;
    }
}

} // namespace

namespace {

class UcetniRozvrhServerTest : public ProhlizeceTest {
protected:
    void SetUp() override
    {
        ProhlizeceTest::SetUp();
        Prihlas(QStringLiteral("DEMOSPRAVCE"));
    }
    static QStringList RozvrhUcty(const QString& sql, const QVector<QPair<const char*, QVariant>>& parametry)
    {
        TKWQuery q;
        q.SetConnection(DejKSQLConnection());
        q.SetCommandText(sql);
        for (const auto& [jmeno, hodnota] : parametry) {
            if (hodnota.userType() == QMetaType::Int)
                q.ParamByName(QLatin1String(jmeno))->SetAsInteger(hodnota.toInt());
            else
                q.ParamByName(QLatin1String(jmeno))->SetAsLargeInt(hodnota.toLongLong());
        }
        q.Open();
        QStringList t;
        for (q.First(); !q.Eof(); q.Next())
            if (q.FieldByName(QStringLiteral("UCET_UROZA"))->AsString().startsWith(QStringLiteral("39")))
                t << q.FieldByName(QStringLiteral("UCET_UROZA"))->AsString();
        return t;
    }
};

TEST_F(UcetniRozvrhServerTest, TheSuspiciousListsAndTheAssignmentReadTheChart)
{
    // Accounts 390-0xx of 2026 with a required sign and their ledger rows.
    Pg(QStringLiteral(
        "INSERT INTO TUROZS (UCET_UROZS, IDI_UCOBD_UROZS, NAZEV_UROZS, TYP_RV_UROZS) VALUES ('390', 2026, 'Zkušební', 'R'), "
        "('391', 2026, 'Chybně výsledkový', 'V');"
        "INSERT INTO TUROZA (UCET_UROZA, IDI_UCOBD_UROZA, UCET_UROZS_UROZA, NAZEV_UROZA, SIGN_UROZA) VALUES "
        "('390-001', 2026, '390', 'Kladný nula', '+'), ('390-002', 2026, '390', 'Kladný záporný', '+'), "
        "('390-003', 2026, '390', 'Nulový kladný', '0'), ('390-004', 2026, '390', 'Nulový bez knihy', '0'), "
        "('390-005', 2026, '390', 'Záporný kladný', '-'), ('390-006', 2026, '390', 'Nulový nula', '0'), "
        "('391-001', 2026, '391', 'Výsledkový ve třídě 3', NULL);"
        "INSERT INTO THLKNI (UCET_HLKNI, IDI_DUCOB_HLKNI, ZUST_POC_HLKNI, OBRAT_MD_HLKNI, OBRAT_DAL_HLKNI) VALUES "
        "('390-001', 202601, 10, 0, 10), ('390-002', 202601, 0, 5, 0), ('390-002', 202603, 5, 0, 5.01), "
        "('390-003', 202602, 0, 0.01, 0), ('390-005', 202601, 0, 1, 0), ('390-006', 202601, 0, 3, 3)"));
    const QVector<QPair<const char*, QVariant>> rozsah = {{"PAR_OBD", 2026}, {"PAR_OD", 202601}, {"PAR_DO", 202612}};
    const struct {
        char znamenko;
        QStringList ucty;
    } pripady[] = {{'+', {QStringLiteral("390-002")}}, {'0', {QStringLiteral("390-003")}}, {'-', {QStringLiteral("390-005")}}};
    for (const auto& p : pripady)
        EXPECT_EQ(RozvrhUcty(KPodezreleUcty::SqlZustatku(QLatin1Char(p.znamenko)), rozsah), p.ucty) << p.znamenko;
    // Up to February only: the March credit has not come yet.
    EXPECT_TRUE(RozvrhUcty(KPodezreleUcty::SqlZustatku(u'+'), {{"PAR_OBD", 2026}, {"PAR_OD", 202601}, {"PAR_DO", 202602}})
                    .isEmpty());
    EXPECT_EQ(RozvrhUcty(KPodezreleUcty::SqlDefinic(), {{"PAR_OBD", 2026}}), QStringList{QStringLiteral("391-001")});

    // A statement with rows: 390-001 on two plus rows, 390-002 plus and minus on one.
    const QString vykaz = Hodnota("INSERT INTO TUVYHL (NAZEV_UVYHL, IDI_UCOBD_UVYHL, TYP_UVYHL) VALUES ('Zkušební rozvaha', "
                                  "2026, 'R') RETURNING ID_UVYHL");
    const QString a = Hodnota("INSERT INTO TUVYOB (ID_UVYHL_UVYOB, SKUP_UVYOB, NAZEV_UVYOB) VALUES ($1, 'A.1', 'Aktiva') "
                              "RETURNING ID_UVYOB",
                              {vykaz.toLongLong()});
    const QString b = Hodnota("INSERT INTO TUVYOB (ID_UVYHL_UVYOB, SKUP_UVYOB, NAZEV_UVYOB) VALUES ($1, 'B.2', 'Jiná') "
                              "RETURNING ID_UVYOB",
                              {vykaz.toLongLong()});
    Pg(QStringLiteral("INSERT INTO TUDVYA (UCET_UROZA_UDVYA, IDI_UCOBD_UDVYA, ID_UVYOB_PLUS_UDVYA, ID_UVYOB_MINUS_UDVYA) "
                      "VALUES ('390-001', 2026, %1, NULL), ('390-001', 2026, %2, NULL), ('390-002', 2026, %1, %1)")
           .arg(a, b));
    TKSQLConnection& s = Session();
    const KUcetniRozvrh::TPrirazeni dva = KUcetniRozvrh::NactiPrirazeni(s, QStringLiteral("390-001"), 2026, vykaz.toLongLong());
    EXPECT_EQ(KUcetniRozvrh::PopiskyPrirazeni(dva).Plus, QStringLiteral("! Účet ve více aktivních výkazech ! (2)"));
    const KUcetniRozvrh::TPopiskyPrirazeni jeden =
        KUcetniRozvrh::PopiskyPrirazeni(KUcetniRozvrh::NactiPrirazeni(s, QStringLiteral("390-002"), 2026, vykaz.toLongLong()));
    EXPECT_EQ(jeden.TitulekPlus, QStringLiteral("Řádek"));
    EXPECT_EQ(jeden.Plus, QStringLiteral("A.1 Aktiva"));
    EXPECT_FALSE(jeden.MinusViditelny);
    // The balance-sheet accounts no plus row of the statement counts.
    const QStringList nezarazene =
        RozvrhUcty(KPodezreleUcty::SqlNezarazenych(), {{"PAR_OBD", 2026}, {"PAR_VYKAZ", vykaz.toLongLong()}});
    EXPECT_EQ(nezarazene, (QStringList{QStringLiteral("390-003"), QStringLiteral("390-004"), QStringLiteral("390-005"),
                                       QStringLiteral("390-006")}));

    // A new analytic account: the first takes the configured number and the name.
    const KUcetniRozvrh::TNovyAnalyticky prvni = KUcetniRozvrh::NovyAnalyticky(s, QStringLiteral("391"), 2026);
    EXPECT_EQ(prvni.Ucet, QStringLiteral("391-"));
    Pg(QStringLiteral("INSERT INTO TUROZS (UCET_UROZS, IDI_UCOBD_UROZS, NAZEV_UROZS, TYP_RV_UROZS, DRUH_UROZS) VALUES "
                      "('392', 2026, 'Pohledávky zkušební', 'R', 'POH')"));
    const KUcetniRozvrh::TNovyAnalyticky novy = KUcetniRozvrh::NovyAnalyticky(s, QStringLiteral("392"), 2026);
    EXPECT_EQ(novy.Ucet, QStringLiteral("392-") + KUcetniRozvrh::PrvniAnalytickyCislo(s));
    EXPECT_EQ(novy.Nazev, QStringLiteral("Pohledávky zkušební"));
    EXPECT_TRUE(novy.Invent);
}

TEST_F(UcetniRozvrhServerTest, TheChartBrowsesFiltersAndAssignsTheAccountsOfThePeriod)
{
    TFrameVelCisUcRozvrh f;
    f.SetParametr(2026);
    f.KodPozice = QStringLiteral("311-002");
    f.Pripojit(false);
    EXPECT_EQ(f.LblObdobi()->text(), Hodnota("SELECT NAZEV_UCOBD FROM TUCOBD WHERE IDI_UCOBD = 2026"));
    EXPECT_EQ(f.QueUctySynt()->FieldByName(QStringLiteral("UCET_UROZS"))->AsString(), QStringLiteral("311"));
    EXPECT_EQ(f.QueUctyAnal()->FieldByName(QStringLiteral("UCET_UROZA"))->AsString(), QStringLiteral("311-002"));
    EXPECT_EQ(f.LblAnal()->text(), QStringLiteral("Analytické účty synt. účtu 311"));
    // The root and "-" list every synthetic account of the period, a class its own.
    f.ZvolUzel(QStringLiteral("-"));
    EXPECT_EQ(QString::number(f.QueUctySynt()->RecordCount()),
              Hodnota("SELECT count(*) FROM TUROZS WHERE IDI_UCOBD_UROZS = 2026"));
    f.ZvolUzel(QStringLiteral("5"));
    EXPECT_EQ(QString::number(f.QueUctySynt()->RecordCount()),
              Hodnota("SELECT count(*) FROM TUROZS WHERE IDI_UCOBD_UROZS = 2026 AND UCET_UROZS LIKE '5%'"));
    EXPECT_TRUE(f.LblSynt()->text().startsWith(QStringLiteral("Syntetické účty - ")));
    // A synthetic account without analytic ones shows an empty list.
    Pg(QStringLiteral("INSERT INTO TUROZS (UCET_UROZS, IDI_UCOBD_UROZS, NAZEV_UROZS, TYP_RV_UROZS) VALUES "
                      "('599', 2026, 'Bez analytiky', 'V') ON CONFLICT DO NOTHING"));
    f.ZvolUzel(QStringLiteral("5"));
    ASSERT_TRUE(f.QueUctySynt()->Locate(QStringLiteral("UCET_UROZS"), QStringLiteral("599"), {}));
    EXPECT_TRUE(f.QueUctyAnal()->IsEmpty());
    EXPECT_FALSE(f.Akce(QStringLiteral("ActViewUcet"))->isEnabled());

    // Type "R" in the filter: the kind fixed, the revenue choice gone.
    f.ZvolUzel(QStringLiteral("X"));
    f.ComboTypRV()->setCurrentIndex(f.ComboTypRV()->findData(QStringLiteral("R")));
    Q_EMIT f.ComboTypRV()->activated(f.ComboTypRV()->currentIndex());
    EXPECT_FALSE(f.ComboDruhUctu()->isEnabled());
    EXPECT_FALSE(f.ComboTrzbovy()->isVisibleTo(&f));
    EXPECT_EQ(QString::number(f.QueUctySynt()->RecordCount()),
              Hodnota("SELECT count(*) FROM TUROZS WHERE IDI_UCOBD_UROZS = 2026 AND TYP_RV_UROZS = 'R'"));
    EXPECT_EQ(f.Akce(QStringLiteral("KXItemFiltry"))->toolTip(), QStringLiteral("Rozvahový"));
    EXPECT_TRUE(f.Akce(QStringLiteral("KXItemFiltry"))->font().bold());
    f.VychoziFiltr();
    EXPECT_TRUE(f.ComboDruhUctu()->isEnabled());
    EXPECT_FALSE(f.Akce(QStringLiteral("KXItemFiltry"))->font().bold());
    EXPECT_FALSE(f.PanelFiltr()->isVisibleTo(&f));

    // The commands of the synthetic account, none while it is edited.
    f.ZvolUzel(QStringLiteral("3"));
    ASSERT_TRUE(f.QueUctySynt()->Locate(QStringLiteral("UCET_UROZS"), QStringLiteral("311"), {}));
    TFrameUcetSynt& synt = *f.FrameUcetSynt();
    synt.Edituj();
    EXPECT_FALSE(f.Akce(QStringLiteral("KXItemSyntParDokl"))->isEnabled());
    EXPECT_FALSE(f.Akce(QStringLiteral("KXItemPoradce"))->isEnabled());
    EXPECT_TRUE(f.Akce(QStringLiteral("ActViewUcet"))->isEnabled());
    synt.Zrus();
    EXPECT_TRUE(f.Akce(QStringLiteral("KXItemSyntParDokl"))->isEnabled());
    runner->Odpovez(mrCancel);
    f.Akce(QStringLiteral("KXItemSyntParDokl"))->trigger();
    EXPECT_EQ(runner->Spustena().value(0), QStringLiteral("Párovatelné doklady účtu 311"));
    // F2 and Ctrl+S follow the panel in focus; the tree has neither.
    const auto zkratky = [&] {
        QStringList t;
        for (TEditorUctu* e : {static_cast<TEditorUctu*>(&synt), static_cast<TEditorUctu*>(f.FrameUcetAnal())})
            for (QAction* a : e->actions())
                if (!a->shortcut().isEmpty())
                    t << a->objectName() + u'=' + a->shortcut().toString();
        return t.join(u' ');
    };
    f.PrirazKlavesy(synt.EdNazev());
    EXPECT_EQ(zkratky(), QStringLiteral("ActSyntEdit=F2 ActSyntSave=Ctrl+S"));
    f.PrirazKlavesy(f.FrameUcetAnal()->EdNazev());
    EXPECT_EQ(zkratky(), QStringLiteral("ActAnalEdit=F2 ActAnalSave=Ctrl+S"));
    f.PrirazKlavesy(f.Strom());
    EXPECT_EQ(zkratky(), QString());
    // The print: the chart of the period shown, the account made above too.
    QTemporaryDir slozka;
    const QString pdf = slozka.filePath(QStringLiteral("rozvrh.pdf"));
    TPresentation::Current().OnPreview = [&](TPrintPreviewJob& job) { return job.PrintToPdf(pdf); };
    f.Akce(QStringLiteral("ActTiskUctRozvrh"))->trigger();
    TPresentation::Current().OnPreview = nullptr;
    const QString text = test::PdfText(pdf);
    for (const char* vzor : {"Účtový rozvrh\\nÚčetní období 2026\\n", "599 +Bez analytiky", "311-002 "})
        EXPECT_TRUE(text.contains(QRegularExpression(QString::fromUtf8(vzor)))) << vzor << "\n" << text.toStdString();

    // The statement assignment: plus and minus on one row read "Řádek".
    const QString vykaz = Hodnota("INSERT INTO TUVYHL (NAZEV_UVYHL, IDI_UCOBD_UVYHL, TYP_UVYHL) VALUES ('Rozvaha rámu', "
                                  "2026, 'R') RETURNING ID_UVYHL");
    const QString radek = Hodnota("INSERT INTO TUVYOB (ID_UVYHL_UVYOB, SKUP_UVYOB, NAZEV_UVYOB) VALUES ($1, 'B.II', "
                                  "'Pohledávky') RETURNING ID_UVYOB",
                                  {vykaz.toLongLong()});
    Pg(QStringLiteral("INSERT INTO TUDVYA (UCET_UROZA_UDVYA, IDI_UCOBD_UDVYA, ID_UVYOB_PLUS_UDVYA, ID_UVYOB_MINUS_UDVYA) "
                      "VALUES ('311-001', 2026, %1, %1)")
           .arg(radek));
    f.Odpojit();
    f.KodPozice = QStringLiteral("311-001");
    f.Pripojit(false);
    EXPECT_EQ(f.LblPlus()->text(), QStringLiteral("<není zvolen výkaz>"));
    f.ZvolVykaz(f.ComboVykaz()->findText(QStringLiteral("Rozvaha rámu")));
    EXPECT_EQ(f.LblTitulekPlus()->text(), QStringLiteral("Řádek"));
    EXPECT_EQ(f.LblPlus()->text(), QStringLiteral("B.II Pohledávky"));
    EXPECT_FALSE(f.LblMinus()->isVisibleTo(&f));
    f.Odpojit();
    EXPECT_FALSE(f.QueUctySynt()->Active());

    // A period without a chart filled from the chart of 2026: the classes
    // and the synthetic accounts, no analytic ones unless asked; a second
    // fill adds only the analytic ones and keeps what was renamed; the
    // server refuses a closed period.
    Pg(QStringLiteral("INSERT INTO TUCOBD (IDI_UCOBD, KOD_UCOBD, NAZEV_UCOBD, DT_START_UCOBD, DT_END_UCOBD) VALUES "
                      "(2090, '2090', 'Účetní období 2090', '2090-01-01', '2090-12-31')"));
    // The periods are read at login.
    Odhlas();
    Prihlas(QStringLiteral("DEMOSPRAVCE"));
    TFrameVelCisUcRozvrh prazdny;
    prazdny.SetParametr(2090);
    prazdny.Pripojit(false);
    EXPECT_EQ(prazdny.QueUctySynt()->RecordCount(), 0);
    const auto napln = [&](bool analyticke) {
        runner->OnZobrazeno = [analyticke](QDialog& o) {
            auto& okno = dynamic_cast<TFormOsnovaRozvrh&>(o);
            okno.ComboOsnova()->setCurrentIndex(okno.ComboOsnova()->findData(2026));
            okno.ChBoxAnalyticke()->setChecked(analyticke);
            okno.BtnVytvorit()->click();
        };
        runner->PridejOdpoved({mrOk, {}, {}, {}, true, 1000});
        VymazZpravy();
        prazdny.Akce(QStringLiteral("BtnPlneniRozvrhu"))->trigger();
        runner->OnZobrazeno = nullptr;
        return Zpravy().join(u'|');
    };
    const QString synt2026 = Hodnota("SELECT count(*) FROM TUROZS WHERE IDI_UCOBD_UROZS = 2026");
    const QString anal2026 = Hodnota("SELECT count(*) FROM TUROZA WHERE IDI_UCOBD_UROZA = 2026");
    EXPECT_EQ(napln(false), QStringLiteral("Do účtového rozvrhu přibylo účtů: ") + synt2026);
    EXPECT_EQ(runner->Spustena().last(), QStringLiteral("Vytvoření účtového rozvrhu"));
    EXPECT_EQ(QString::number(prazdny.QueUctySynt()->RecordCount()), synt2026);
    EXPECT_EQ(Hodnota("SELECT count(*) FROM TUROZT WHERE IDI_UCOBD_UROZT = 2090"),
              Hodnota("SELECT count(*) FROM TUROZT WHERE IDI_UCOBD_UROZT = 2026"));
    EXPECT_EQ(Hodnota("SELECT count(*) FROM TUROZA WHERE IDI_UCOBD_UROZA = 2090"), QStringLiteral("0"));
    Pg(QStringLiteral("UPDATE TUROZS SET NAZEV_UROZS = 'Vlastní' WHERE UCET_UROZS = '311' AND IDI_UCOBD_UROZS = 2090"));
    EXPECT_EQ(napln(true), QStringLiteral("Do účtového rozvrhu přibylo účtů: ") + anal2026);
    EXPECT_EQ(Hodnota("SELECT NAZEV_UROZS FROM TUROZS WHERE UCET_UROZS = '311' AND IDI_UCOBD_UROZS = 2090"),
              QStringLiteral("Vlastní"));
    Pg(QStringLiteral("UPDATE TUCOBD SET UZAVRENO_UCOBD = true WHERE IDI_UCOBD = 2090"));
    TFormOsnovaRozvrh okno(Session());
    okno.SetObdobi(2090, QString());
    okno.ComboOsnova()->setCurrentIndex(okno.ComboOsnova()->findData(2026));
    VymazZpravy();
    EXPECT_FALSE(okno.Vytvor());
    EXPECT_TRUE(Zpravy().join(u'|').contains(QStringLiteral("Účetní období je uzavřené"))) << Zpravy().join(u'|').toStdString();
    Pg(QStringLiteral("DELETE FROM TUROZA WHERE IDI_UCOBD_UROZA = 2090; DELETE FROM TUROZS WHERE IDI_UCOBD_UROZS = 2090; "
                      "DELETE FROM TUROZT WHERE IDI_UCOBD_UROZT = 2090; DELETE FROM TUCOBD WHERE IDI_UCOBD = 2090"));
}

TEST_F(UcetniRozvrhServerTest, TheAccountsCodeListOpensTheChartAndTheSuspiciousCheckAsksOnlyWhenSomethingIsWrong)
{
    RegistrujUcetnictvi();
    TFormCiselnikProHodnotu ciselnik(QStringLiteral("TUROZA"), &Session());
    // The chart of the login's period.
    const TKUcetniObdobi* obdobi = TDbZakl::Current().GlobInfo().UcetniObdobi;
    ASSERT_NE(obdobi, nullptr);
    EXPECT_EQ(QString::number(ciselnik.Seznam()->rowCount()),
              Hodnota("SELECT count(*) FROM TUROZA WHERE IDI_UCOBD_UROZA = $1::int", {obdobi->Idi}));
    ASSERT_TRUE(ciselnik.findChild<QPushButton*>(QStringLiteral("BtnEditace")));
    ciselnik.Vyhledej(QStringLiteral("311"));
    runner->Odpovez(mrCancel);
    ciselnik.Edituj();
    EXPECT_EQ(runner->Spustena(), QStringList{QStringLiteral("Editace číselníku")});

    // A statement of a type no account has, in a period without wrong
    // definitions or balances: nothing to show.
    Pg(QStringLiteral("UPDATE TUROZA SET SIGN_UROZA = NULL WHERE IDI_UCOBD_UROZA = 2027"));
    const QString prazdny = Hodnota("INSERT INTO TUVYHL (NAZEV_UVYHL, IDI_UCOBD_UVYHL, TYP_UVYHL) VALUES ('Přehled', "
                                    "2027, 'O') RETURNING ID_UVYHL");
    VymazZpravy();
    EXPECT_TRUE(KontrolaPodezrelychUctu(prazdny, 2027, 0));
    EXPECT_EQ(Zpravy(), QStringList{QStringLiteral("Účty výkazu \"Přehled\" jsou OK")});
    EXPECT_EQ(runner->Spustena().size(), 1);

    // Something wrong: the window, and only "Pokračovat" goes on.
    Pg(QStringLiteral("INSERT INTO TUROZA (UCET_UROZA, IDI_UCOBD_UROZA, UCET_UROZS_UROZA, NAZEV_UROZA, SIGN_UROZA) VALUES "
                      "('221-099', 2027, '221', 'Přečerpaný', '+') ON CONFLICT DO NOTHING;"
                      "INSERT INTO THLKNI (UCET_HLKNI, IDI_DUCOB_HLKNI, OBRAT_DAL_HLKNI) VALUES ('221-099', 202702, 50)"));
    for (const int odpoved : {mrOk, mrCancel}) {
        runner->OnZobrazeno = [](QDialog& okno) {
            auto& f = dynamic_cast<TFormPodezreleUcty&>(okno);
            EXPECT_TRUE(f.BtnPokracovat()->isVisibleTo(&f));
            EXPECT_FALSE(f.Zalozky()->isTabVisible(0));
            EXPECT_TRUE(f.Zalozky()->isTabVisible(2));
            EXPECT_TRUE(f.ZalozkyZustatku()->isTabVisible(1));
            EXPECT_FALSE(f.ZalozkyZustatku()->isTabVisible(0));
            EXPECT_EQ(f.QueZustatek(u'+')->FieldByName(QStringLiteral("UCET_UROZA"))->AsString(), QStringLiteral("221-099"));
        };
        runner->Odpovez(odpoved);
        EXPECT_EQ(KontrolaPodezrelychUctu(prazdny, 2027, 0), odpoved == mrOk);
    }
    runner->OnZobrazeno = nullptr;
}

} // namespace

namespace {

TEST_F(UcetniRozvrhServerTest, TheEditorsMakeAccountsByTheirNumbersAndAskBeforeLosingEdits)
{
    TFrameVelCisUcRozvrh f;
    f.SetParametr(2026);
    f.Pripojit(false);
    f.ZvolUzel(QStringLiteral("5"));
    TFrameUcetSynt& s = *f.FrameUcetSynt();
    // Class 5: the mask fixes the digit, 512 is a profit-and-loss account.
    s.Novy();
    EXPECT_EQ(s.EdUcet()->inputMask(), QStringLiteral("\\599;_"));
    EXPECT_TRUE(s.ChBoxAnalyticky()->isVisibleTo(&s));
    s.EdUcet()->setText(QStringLiteral("512"));
    s.UcetZadan();
    EXPECT_EQ(s.ComboTyp()->currentData().toString(), QStringLiteral("V"));
    EXPECT_FALSE(s.ChBoxKorekce()->isVisibleTo(&s));
    EXPECT_EQ(s.LblVynosy()->text(), QStringLiteral("Nákladový"));
    s.EdNazev()->setText(QStringLiteral("Cestovné zkušební"));
    s.ComboDruh()->SetHodnota(QStringLiteral("NAZ"));
    // Saved with "Vytvořit i analytický účet?": the first analytic account starts at once.
    ASSERT_TRUE(s.Uloz());
    EXPECT_EQ(Hodnota("SELECT TYP_RV_UROZS || coalesce(TYP_AP_UROZS, '-') || coalesce(DRUH_UROZS, '-') FROM TUROZS "
                      "WHERE UCET_UROZS = '512' AND IDI_UCOBD_UROZS = 2026"),
              QStringLiteral("VPNAZ"));
    TFrameUcetAnal& a = *f.FrameUcetAnal();
    ASSERT_TRUE(a.Edituje());
    EXPECT_EQ(a.EdUcet()->text(), QStringLiteral("512-") + KUcetniRozvrh::PrvniAnalytickyCislo(Session()));
    EXPECT_EQ(a.EdNazev()->text(), QStringLiteral("Cestovné zkušební"));
    EXPECT_TRUE(a.ChBoxDzpr()->isVisibleTo(&a));
    ASSERT_TRUE(a.Uloz());
    EXPECT_EQ(f.QueUctyAnal()->FieldByName(QStringLiteral("UCET_UROZA"))->AsString(), a.Ucet());
    // A further one gets the synthetic account and the dash only.
    a.Novy();
    EXPECT_EQ(a.EdUcet()->text(), QStringLiteral("512-"));
    EXPECT_TRUE(a.EdNazev()->text().isEmpty());
    // Leaving it unsaved asks: Cancel keeps the editing.
    dialog->OdpovedetVarovanim = true;
    dialog->Odpovedi = {mrCancel};
    EXPECT_FALSE(f.CanChangeAktObj());
    EXPECT_TRUE(a.Edituje());
    dialog->Odpovedi = {mrNo};
    EXPECT_TRUE(f.CanChangeAktObj());
    EXPECT_FALSE(a.Edituje());

    // Class 3: typing 311 makes a balance-sheet account with "Korekční".
    f.ZvolUzel(QStringLiteral("3"));
    s.Novy();
    s.EdUcet()->setText(QStringLiteral("399"));
    s.UcetZadan();
    EXPECT_EQ(s.ComboTyp()->currentData().toString(), QStringLiteral("R"));
    EXPECT_TRUE(s.ChBoxKorekce()->isVisibleTo(&s));
    EXPECT_FALSE(s.LblVynosy()->isVisibleTo(&s));
    s.Zrus();
    // A kind the code list does not know survives an edit of the name; the
    // undetermined entry clears a known one.
    for (const auto& [puvodni, zbyde] : {std::pair{"FIN", "FIN"}, std::pair{"NAZ", "-"}}) {
        Pg(QStringLiteral("UPDATE TUROZS SET DRUH_UROZS = '%1' WHERE UCET_UROZS = '512' AND IDI_UCOBD_UROZS = 2026")
               .arg(QLatin1String(puvodni)));
        s.SetUcet(QStringLiteral("512"));
        s.Edituj();
        if (QLatin1String(puvodni) == QLatin1String("NAZ"))
            s.ComboDruh()->SetHodnota(s.ComboDruh()->NeurcenyKlic());
        s.EdNazev()->setText(QStringLiteral("Cestovné"));
        ASSERT_TRUE(s.Uloz());
        EXPECT_EQ(Hodnota("SELECT coalesce(DRUH_UROZS, '-') FROM TUROZS WHERE UCET_UROZS = '512' AND IDI_UCOBD_UROZS = 2026"),
                  QLatin1String(zbyde));
    }

    // A synthetic account with analytic ones is not deleted: the message, the row stays.
    ASSERT_TRUE(f.QueUctySynt()->Locate(QStringLiteral("UCET_UROZS"), QStringLiteral("311"), {}));
    dialog->Odpovedi = {mrYes};
    VymazZpravy();
    s.Smaz();
    EXPECT_EQ(Zpravy().value(1), QStringLiteral("Účet se nepodařilo smazat, nebo je jeho smazání zakázáno!"))
        << Zpravy().join(u'|').toStdString();
    EXPECT_EQ(Hodnota("SELECT count(*) FROM TUROZS WHERE UCET_UROZS = '311' AND IDI_UCOBD_UROZS = 2026"),
              QStringLiteral("1"));

    // A closed period: nothing to make, change or delete there. The period
    // shown decides, not the logged-in one (2026, open).
    Pg(QStringLiteral("UPDATE TUCOBD SET UZAVRENO_UCOBD = true WHERE IDI_UCOBD = 2027"));
    Odhlas();
    Prihlas(QStringLiteral("DEMOSPRAVCE"));
    for (const int obdobi : {2026, 2027}) {
        TFrameVelCisUcRozvrh r;
        r.SetParametr(obdobi);
        r.KodPozice = QStringLiteral("311-001");
        r.Pripojit(false);
        for (const char* akce : {"ActSyntInsert", "ActSyntEdit", "ActSyntDelete"})
            EXPECT_EQ(r.FrameUcetSynt()->Akce(QLatin1String(akce))->isEnabled(), obdobi == 2026) << akce << obdobi;
        for (const char* akce : {"ActAnalNovy", "ActAnalEdit", "ActAnalDelete"})
            EXPECT_EQ(r.FrameUcetAnal()->Akce(QLatin1String(akce))->isEnabled(), obdobi == 2026) << akce << obdobi;
    }
    Pg(QStringLiteral("UPDATE TUCOBD SET UZAVRENO_UCOBD = false WHERE IDI_UCOBD = 2027"));
}

} // namespace
