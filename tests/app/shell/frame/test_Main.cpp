// The main window: the module tree over the master branch's module rows,
// its node states, and how exceptions are shown.
#include "app/shell/errors/IChyboveDialogy.h"
#include "app/shell/frame/Main.h"
#include "app/shell/support/ShellFixture.h"
#include "kernel/TServerRegistry.h"
#include "nonvisual/framework/TKSQLConnection.h"
#include "visual/forms/TKForm.h"

#include <QAction>
#include <QLabel>
#include <QTest>
#include <QTreeWidget>

namespace {

// Notes which dialog an exception went to, and the window owning it.
class TZaznamDialogu : public IChyboveDialogy {
public:
    // Keeps references only: the lists belong to the fixture and must outlive the window that owns
    // this object.
    TZaznamDialogu(QStringList& volani, QList<QWidget*>& vlastnici) : FVolani(volani), FVlastnici(vlastnici) {}
    void VyjimkaLumravia(const ExceptLumravia& e, QWidget* vlastnik) override
    {
        // The prefix tells which method was called, so one list of texts shows both the road taken
        // and the message, as in "Lumravia systémová".
        Zapis(QStringLiteral("Lumravia ") + e.Message(), vlastnik);
    }
    void VyjimkaSQL(const ELumraSQLException&, QWidget* vlastnik) override { Zapis(QStringLiteral("SQL"), vlastnik); }
    void InterniChyba(const std::exception& e, QWidget* vlastnik) override
    {
        Zapis(QStringLiteral("Interni ") + QString::fromUtf8(e.what()), vlastnik);
    }
    void InterniZprava(const TKEObj_MsgInternalError& z, QWidget* vlastnik) override
    {
        Zapis(QStringLiteral("Zprava ") + z.Text, vlastnik);
    }

private:
    // Both lists grow together, so the same index in each describes the same dialog.
    void Zapis(const QString& volani, QWidget* vlastnik)
    {
        FVolani << volani;
        FVlastnici << vlastnik;
    }
    QStringList& FVolani;
    QList<QWidget*>& FVlastnici;
};

// Builds the main window with recording dialogs in place of real ones, so an exception leaves a
// line in dialogy and its owner in vlastnici instead of waiting for a user.
class MainFormTest : public ShellTest {
protected:
    // The recorder passes into the window's ownership. A second call replaces the window, and the
    // references returned earlier are then dangling.
    TMainForm& Okno(TDbZakl& dbZakl)
    {
        okno = std::make_unique<TMainForm>(dbZakl, std::make_unique<TZaznamDialogu>(dialogy, vlastnici));
        return *okno;
    }
    // Every node as "name [state]", indented by its depth.
    static QStringList Strom(const QTreeWidget& strom)
    {
        QStringList radky;
        // The iterator takes only a non-const tree, hence the cast; the tree is just read. It
        // visits a parent before its children, so the rows come in the order they are displayed.
        for (QTreeWidgetItemIterator it(const_cast<QTreeWidget*>(&strom)); *it; ++it) {
            int hloubka = 0;
            for (const QTreeWidgetItem* u = (*it)->parent(); u; u = u->parent())
                ++hloubka;
            // The unregistered state is asked first, so it wins over a label the node may also
            // have. A node with neither is a group.
            const QString stav = TMainForm::JeNeregistrovany(*it) ? QStringLiteral("šedý")
                                 : TMainForm::Popiska(*it)        ? QStringLiteral("modul")
                                                                  : QStringLiteral("skupina");
            // Two spaces for each level: a top-level node has depth 0 and no indent, a module in a
            // group has depth 1, as "  Projekty [šedý]".
            radky << QString(hloubka * 2, u' ') + (*it)->text(0) + QStringLiteral(" [") + stav + u']';
        }
        return radky;
    }
    QStringList dialogy;
    QList<QWidget*> vlastnici;
    // Declared after the lists, so it is destroyed before them and its dialogs cannot write into a
    // list that is gone.
    std::unique_ptr<TMainForm> okno;
};

TEST_F(MainFormTest, ModuleTreeShowsGroupsModulesAndUnregisteredOnes)
{
    // One plain window class serves both modules; the test needs only something that can be opened
    // and closed.
    const TKTridaOkna trida{[](QWidget* vlastnik) { return new TKForm(vlastnik); }, {}};
    // Only registered modules can read [modul]. KON is the one behind Kontakty; the other module
    // nodes have no registration here and are expected as [šedý].
    RegistrujModul(QStringLiteral("KON"), trida);
    RegistrujModul(QStringLiteral("SWM"), trida);
    TDbZakl& dbZakl = VytvorDbZakl(PrepinaceUzivatele());
    // The branch is set before the connection opens and the tree is built last, because its nodes
    // come from that branch's rows.
    dbZakl.WDbLumravia().SetApplication(Branch->Application());
    dbZakl.WDbLumravia().SetConnected(true);
    dbZakl.PripojilSeServer();
    TMainForm& form = Okno(dbZakl);
    form.CMInitTree();
    // The system model is not enabled for a user who is no developer: it
    // is left out, its group stays.
    EXPECT_EQ(Strom(*form.TreeModuly()),
              (QStringList{QStringLiteral("Informační centrum [šedý]"), QStringLiteral("Agendy [skupina]"),
                           QStringLiteral("  Projekty [šedý]"), QStringLiteral("  Doklady [šedý]"),
                           QStringLiteral("  Knihy a výkazy [šedý]"), QStringLiteral("  Produkty a ceníky [šedý]"), QStringLiteral("  Sklady a majetek [šedý]"),
                           QStringLiteral("  Mzdy [šedý]"), QStringLiteral("  Dokumenty [šedý]"),
                           QStringLiteral("Lidé a čas [skupina]"), QStringLiteral("  Kontakty [modul]"),
                           QStringLiteral("  Kalendář [šedý]"), QStringLiteral("Správa [skupina]"),
                           QStringLiteral("  Podpora [šedý]")}));
    // The recursive flag is needed because the modules lie below their groups. A name that is not
    // found gives a null pointer from value(0).
    const auto najdi = [&](const QString& nazev) {
        return form.TreeModuly()->findItems(nazev, Qt::MatchExactly | Qt::MatchRecursive).value(0);
    };
    // The actions follow the current node, so the selection comes before each look at their state.
    form.TreeModuly()->setCurrentItem(najdi(QStringLiteral("Projekty")));
    EXPECT_FALSE(form.ActTreeOpenModul()->isEnabled());
    EXPECT_EQ(najdi(QStringLiteral("Projekty"))->foreground(0).color(), QColor(192, 192, 192));
    form.TreeModuly()->setCurrentItem(najdi(QStringLiteral("Kontakty")));
    EXPECT_TRUE(form.ActTreeOpenModul()->isEnabled());
    EXPECT_FALSE(form.ActTreeCloseModul()->isEnabled());

    // Opening the module opens its window; the node can then close it.
    form.ActTreeOpenModul()->trigger();
    // The label is fetched by the module's code, independently of the tree node, so this checks
    // that the action reached the module itself.
    TKPopiskaModulu* kontakty = DejPopiskuModulu(QStringLiteral("KON"));
    ASSERT_NE(kontakty->Okno(), nullptr);
    EXPECT_TRUE(form.ActTreeCloseModul()->isEnabled());
    // The node stays selected: the action has to turn itself off when the window goes, without a
    // new selection.
    form.ActTreeCloseModul()->trigger();
    EXPECT_FALSE(form.ActTreeCloseModul()->isEnabled());
}

TEST(ZobrazeniVyjimky, EachKindGoesToItsDialog)
{
    struct TPripad {
        const char* Jmeno;
        std::function<void()> Vyhod;
        TZobrazeniVyjimky Zobrazeni;
    };
    // The two ExceptLumravia cases have the same text and differ in the added arguments, ending
    // with "*DLG*". The last two are both std::runtime_error, so only the message can tell the
    // number error from an internal one.
    const std::vector<TPripad> pripady{
        {"abort", [] { throw EAbort(QStringLiteral("x")); }, TZobrazeniVyjimky::Nic},
        {"system's", [] { throw ExceptLumravia(QStringLiteral("chyba")); }, TZobrazeniVyjimky::DialogLumravia},
        {"to the user", [] {
             throw ExceptLumravia(QStringLiteral("chyba"), {}, kve_Mala, nullptr, QString(), QStringLiteral("*DLG*"));
         },
         TZobrazeniVyjimky::ZpravaUzivatele},
        {"number", [] { throw std::runtime_error("'x' is not a valid floating point value for field 'CENA'"); },
         TZobrazeniVyjimky::DesetinneCislo},
        {"other", [] { throw std::runtime_error("boom"); }, TZobrazeniVyjimky::InterniChyba},
    };
    for (const TPripad& p : pripady) {
        SCOPED_TRACE(p.Jmeno);
        try {
            p.Vyhod();
        } catch (const std::exception& e) {
            // The exception is caught by reference to the common base, so its real type is kept
            // and the choice can depend on it.
            EXPECT_EQ(DejZobrazeniVyjimky(e), p.Zobrazeni);
        }
    }
    // Only the first occurrence is put into Czech.
    EXPECT_EQ(PrelozChybuCisla(QStringLiteral("'a' is not a valid floating point value for field X; "
                                              "is not a valid floating point value for field")),
              QStringLiteral("'a' není platné desetinné číslo\r\npro údaj  X; is not a valid floating point value "
                             "for field"));
}

TEST_F(MainFormTest, ExceptionsReachTheirDialogsAndTheUsersBox)
{
    TMainForm& form = Okno(VytvorDbZakl({}));
    // Five calls follow, but only three recorded dialogs are expected: the abort is silent and the
    // message for the user goes to the fixture's message box.
    form.CMWievExcept(ExceptLumravia(QStringLiteral("systémová")));
    form.CMWievExcept(std::runtime_error("boom"));
    form.CMWievExcept(EAbort(QStringLiteral("tiše")));
    form.CMWievExcept(ExceptLumravia(QStringLiteral("uživateli"), {}, kve_Velka, nullptr, QString(),
                                     QStringLiteral("*DLG*")));
    TKEObj_MsgInternalError zprava;
    zprava.Text = QStringLiteral("vnitřní");
    form.CMWievInternalError(&zprava);
    EXPECT_EQ(dialogy, (QStringList{QStringLiteral("Lumravia systémová"), QStringLiteral("Interni boom"),
                                    QStringLiteral("Zprava vnitřní")}));
    // The size is asserted first, because the lines below index the first message.
    ASSERT_EQ(dialog->Zpravy.size(), 1u);
    EXPECT_EQ(dialog->Zpravy[0].Text, QStringLiteral("uživateli"));
    // The severity given to the exception has to arrive in the box unchanged.
    EXPECT_EQ(dialog->Zpravy[0].Vaznost, kve_Velka);
}

// An error box belongs to the window the user is in: owned by the main
// window, it brought the main window in front of the module window.
TEST_F(MainFormTest, AnErrorBoxBelongsToTheWindowTheUserIsIn)
{
    TMainForm& form = Okno(VytvorDbZakl({}));
    form.show();
    // It has no parent, so it is a top-level window of its own and can be active instead of the
    // main one.
    TKForm modul;
    modul.show();
    modul.activateWindow();
    // Activation is only a request to the window system. Without the wait the errors could be
    // shown while another window is still active, and the owners would mean nothing.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&modul));
    TKEObj_MsgInternalError zprava;
    zprava.Text = QStringLiteral("vnitřní");
    // Clears the owners first, so each round compares just its own three, one for each way an
    // error gets shown.
    const auto ukaz = [&] {
        vlastnici.clear();
        form.CMWievExcept(ExceptLumravia(QStringLiteral("systémová")));
        form.CMWievExcept(std::runtime_error("boom"));
        form.CMWievInternalError(&zprava);
    };
    ukaz();
    EXPECT_EQ(vlastnici, (QList<QWidget*>{&modul, &modul, &modul}));
    // So does the export of a list.
    QWidget* vlastnikExportu = nullptr;
    // The parent is read while the dialog is shown, since the dialog may no longer exist when the
    // export returns.
    runner->OnZobrazeno = [&](QDialog& okno) { vlastnikExportu = okno.parentWidget(); };
    runner->Odpovez(mrCancel);
    form.ExportOpisem(nullptr);
    // The hook refers to a local variable, so it is taken off before that variable ends.
    runner->OnZobrazeno = nullptr;
    EXPECT_EQ(vlastnikExportu, &modul);
    // The same calls with the other window active: the owner has to be found at each showing, not
    // remembered from the first.
    form.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
    ukaz();
    EXPECT_EQ(vlastnici, (QList<QWidget*>{&form, &form, &form}));
}

// The server, branch and user read alike whether they came from the login
// form (the registration's "local", the branch list's "lumra_demo") or from
// the command line (--demo's "LOCAL", "LUMRA_DEMO"); the user's panel shows
// the whole text at the window's first size.
TEST_F(MainFormTest, TheStatusBarNamesTheConnectionAlikeAndShowsTheWholeUser)
{
    TServerRegistry::Register(QStringLiteral("Ucetni"), TServerProfile());
    // A registered server takes the spelling of its registration whatever the case typed; an
    // unregistered one, "jinde", stays as typed. Branch and user are put into upper case in every
    // row.
    const struct {
        const char* Server;
        const char* Vetev;
        const char* Uzivatel;
        const char* Text;
    } pripady[] = {
        {"ucetni", "lumra_demo", "demospravce", "Ucetni / LUMRA_DEMO / DEMOSPRAVCE"},
        {"UCETNI", "LUMRA_DEMO", "DEMOSPRAVCE", "Ucetni / LUMRA_DEMO / DEMOSPRAVCE"},
        {"Ucetni", "Lumra_Demo", "DemoSpravce", "Ucetni / LUMRA_DEMO / DEMOSPRAVCE"},
        {"jinde", "firma", "novak", "jinde / FIRMA / NOVAK"},
    };
    for (const auto& p : pripady)
        EXPECT_EQ(TMainForm::TextSpojeni(QString::fromUtf8(p.Server), QString::fromUtf8(p.Vetev),
                                         QString::fromUtf8(p.Uzivatel)),
                  QString::fromUtf8(p.Text))
            << p.Server;
    // The registry is shared by the whole process, so the name is removed for the tests that
    // follow.
    TServerRegistry::Unregister(QStringLiteral("Ucetni"));

    TDbZakl& dbZakl = VytvorDbZakl(PrepinaceUzivatele());
    dbZakl.WDbLumravia().SetApplication(Branch->Application());
    dbZakl.WDbLumravia().SetConnected(true);
    dbZakl.PripojilSeServer();
    TMainForm& form = Okno(dbZakl);
    form.CMInitTree();
    // Sections count from 0: in "server / branch / user" the branch is section 1.
    EXPECT_EQ(form.TextServeru().section(QStringLiteral(" / "), 1, 1), Branch->Application().toUpper());
    form.SetTextUzivatele(QStringLiteral("Demo Správce, Modrásek s.r.o."));
    const auto* server = form.findChild<QLabel*>(QStringLiteral("StavServer"));
    const auto* uzivatel = form.findChild<QLabel*>(QStringLiteral("StavUzivatel"));
    ASSERT_TRUE(server && uzivatel);
    // A window as wide as the texts with the first panel and some room for
    // the bar's spacing (the server's panel kept 482 px for itself).
    form.resize(70 + server->sizeHint().width() + uzivatel->sizeHint().width() + 80, 572);
    form.show();
    // The labels have their final widths only after the window has been laid out and shown.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
    // A label narrower than its size hint cannot show its whole text.
    for (const QLabel* popisek : {server, uzivatel})
        EXPECT_GE(popisek->width(), popisek->sizeHint().width())
            << popisek->text().toStdString() << " is cut in " << form.width();
}

} // namespace
