// The base form: placing on the screen, keys, closing, and the per-user
// settings in TGLIFK.
#include "nonvisual/framework/KSystemUtils.h"
#include "nonvisual/model/TKGlobInfo.h"
#include "nonvisual/model/TKIniFile.h"
#include "nonvisual/model/TKMemIniData.h"
#include "nonvisual/model/TKUserLumra.h"
#include "kernel/KernelTestSql.h"
#include "platform/data/TBasicAction.h"
#include "visual/forms/KStavOken.h"
#include "visual/forms/TKForm.h"
#include "visual/support/VisualFixture.h"

#include <QGuiApplication>
#include <QAction>
#include <QKeyEvent>
#include <QLineEdit>
#include <QScreen>
#include <QTest>
#include <QTimer>

class TOknoZkousky : public TKForm {
    Q_OBJECT
public:
    explicit TOknoZkousky(QWidget* owner = nullptr, TKMetodaSavePos metoda = k_mpsAuto) : TKForm(owner, metoda)
    {
        resize(320, 200);
    }
};

// A window that Escape closes, as a viewer that edits nothing.
class TOknoZaviraneEscapem : public TOknoZkousky {
    Q_OBJECT
public:
    using TOknoZkousky::TOknoZkousky;

protected:
    bool ZaviraEscape() const override { return true; }
};

// A base whose constructor already reads the settings, as a viewer's
// panels do, and a window derived from it.
class TOknoCteVKonstruktoru : public TKForm {
    Q_OBJECT
public:
    TOknoCteVKonstruktoru() : TKForm(nullptr, k_mpsHightWidthOnly) { GetFormProperty(); }
};

class TOknoOdvozene : public TOknoCteVKonstruktoru {
    Q_OBJECT
};

namespace {

QRect Oblast()
{
    return QGuiApplication::primaryScreen()->availableGeometry();
}

// ---- placing

struct TPripadOblasti {
    const char* Popis;
    QRect Okno;
    QRect Vysledek;
};

TEST(TKFormPlacing, WindowIsKeptInsideTheArea)
{
    const QRect oblast(0, 0, 800, 600);
    const TPripadOblasti pripady[] = {
        {"inside", {100, 100, 200, 100}, {100, 100, 200, 100}},
        {"past the far edges", {700, 550, 200, 100}, {600, 500, 200, 100}},
        {"before the near edges", {-50, -20, 200, 100}, {0, 0, 200, 100}},
        {"wider and higher than the area", {100, 50, 1000, 700}, {0, 0, 800, 600}},
        {"as wide as the area", {30, 10, 800, 100}, {0, 10, 800, 100}},
    };
    for (const auto& p : pripady)
        EXPECT_EQ(TKForm::UmistiDoOblasti(p.Okno, oblast), p.Vysledek) << p.Popis;
}

class TKFormTest : public VisualTest {};

TEST_F(TKFormTest, WindowWiderThanTheScreenTakesTheAreasWidth)
{
    TOknoZkousky form;
    form.Loaded();
    form.show();
    form.SetBounds(100, 50, Oblast().width() + 500, 200);
    EXPECT_EQ(form.frameGeometry().x(), Oblast().x());
    EXPECT_EQ(form.frameGeometry().width(), Oblast().width());
    EXPECT_EQ(form.frameGeometry().y(), 50);
}

// A window sized for a larger screen (a scaled one is smaller) is kept on
// the screen once shown.
TEST_F(TKFormTest, AShownWindowIsKeptOnTheScreen)
{
    TOknoZkousky form;
    form.Loaded();
    form.move(Oblast().x() + 200, Oblast().y() + 100);
    form.resize(Oblast().width() + 300, Oblast().height() + 200);
    form.show();
    EXPECT_TRUE(Oblast().contains(form.frameGeometry())) << form.frameGeometry().width() << "x"
                                                          << form.frameGeometry().height();
}

// Before the window manager frames a window it has no frame of its own:
// it is placed with the frame learned from the windows shown before, so
// that its title bar stays on the screen too (at a scale of 1.5 the main
// window and the start module reached below the screen by it). A window
// shown learns its frame.
TEST_F(TKFormTest, AWindowNotFramedYetIsPlacedWithTheLearnedFrame)
{
    const QMargins okraje(4, 30, 4, 4);
    TKForm::SetOkrajeRamu(okraje);
    TOknoZkousky form;
    form.Loaded();
    form.SetBounds(10, 20, 500, 400);
    EXPECT_EQ(form.pos(), QPoint(10, 20));
    EXPECT_EQ(form.size(), QSize(492, 366));
    EXPECT_EQ(form.RamOkna(), QRect(10, 20, 500, 400));
    form.show();
    const QRect ram = form.frameGeometry();
    const QRect klient = form.geometry();
    EXPECT_EQ(TKForm::OkrajeRamu(), QMargins(klient.left() - ram.left(), klient.top() - ram.top(),
                                             ram.right() - klient.right(), ram.bottom() - klient.bottom()));
    EXPECT_TRUE(Oblast().contains(form.RamOkna()));
    TKForm::SetOkrajeRamu(std::nullopt);
}

// A least size drawn for a larger screen (the module windows' 600 × 530 at
// a scale of 1.5 on 1366 × 768) gives way: the window stays on the screen.
TEST_F(TKFormTest, ALeastSizeLargerThanTheScreenGivesWay)
{
    // A window shown before taught the frame.
    TOknoZkousky predchozi;
    predchozi.Loaded();
    predchozi.show();
    TOknoZkousky form;
    form.Loaded();
    form.setMinimumSize(Oblast().width() + 100, Oblast().height() + 100);
    form.show();
    EXPECT_TRUE(Oblast().contains(form.frameGeometry()))
        << form.frameGeometry().width() << "x" << form.frameGeometry().height();
}

TEST_F(TKFormTest, HiddenWindowIsPlacedWhereAsked)
{
    TOknoZkousky form;
    form.SetBounds(-100, 50, 300, 200);
    EXPECT_EQ(form.frameGeometry().x(), -100);
}

TEST_F(TKFormTest, DialogIsCentredOverItsOwner)
{
    TOknoZkousky vlastnik(nullptr, k_mpsNone);
    vlastnik.Loaded();
    vlastnik.show();
    vlastnik.SetBounds(100, 100, 600, 400);
    TOknoZkousky dialog(&vlastnik, k_mpsHightWidthOnly);
    dialog.Loaded();
    dialog.resize(200, 100);
    dialog.show();
    const QSize ram = dialog.frameGeometry().size();
    EXPECT_EQ(dialog.frameGeometry().topLeft(),
              QPoint(100 + (600 - ram.width()) / 2, 100 + (400 - ram.height()) / 2));
}

TEST_F(TKFormTest, HelpKeywordComesFromTheClassName)
{
    const struct {
        QString Zadane;
        QString Vysledne;
    } pripady[] = {
        {QString(), QStringLiteral("OknoZkousky_H")},
        {QStringLiteral("*_X"), QStringLiteral("OknoZkousky_X")},
        {QStringLiteral("Pevne"), QStringLiteral("Pevne")},
    };
    for (const auto& p : pripady) {
        TOknoZkousky form;
        form.SetHelpKeyword(p.Zadane);
        form.Loaded();
        EXPECT_EQ(form.HelpKeyword(), p.Vysledne) << p.Zadane.toStdString();
    }
}

TEST_F(TKFormTest, SizeableFormKeepsItsSizeOthersNothing)
{
    TOknoZkousky sizeable;
    sizeable.Loaded();
    EXPECT_EQ(sizeable.MetodaSavePos(), k_mpsHightWidthOnly);
    TOknoZkousky pevny;
    pevny.SetBorderStyle(TFormBorderStyle::bsDialog);
    pevny.Loaded();
    EXPECT_EQ(pevny.MetodaSavePos(), k_mpsNone);
}

TEST_F(TKFormTest, SettingsNameOfABareFormCarriesItsCode)
{
    TKForm holy(nullptr, k_mpsHiWiPos, true, QStringLiteral("CfgMzdy"));
    holy.Loaded();
    EXPECT_EQ(holy.DejJmenoFormProperty(), QStringLiteral("TKForm-CfgMzdy"));
    EXPECT_EQ(holy.MetodaSavePos(), k_mpsHiWiPos);
    EXPECT_TRUE(holy.Vycentrovat());
    TKForm bezKodu(nullptr, k_mpsHiWiPos, false, QString());
    bezKodu.Loaded();
    EXPECT_EQ(bezKodu.MetodaSavePos(), k_mpsNone);
}

// ---- keys

TEST_F(TKFormTest, EscapeClosesOnlyAFormThatClosesOnEscape)
{
    TOknoZkousky form;
    form.Loaded();
    form.show();
    QTest::keyClick(&form, Qt::Key_Escape);
    EXPECT_TRUE(form.isVisible());
    form.SetZavirejEsc(true);
    QTest::keyClick(&form, Qt::Key_Escape);
    EXPECT_FALSE(form.isVisible());
    EXPECT_EQ(form.ModalResult(), mrCancel);
}

// A dialog (a modal form) cancels on Escape that no control took; where its
// closing asks first, it asks, and a refusal keeps it open.
TEST_F(TKFormTest, EscapeCancelsADialogAskingWhereItsClosingAsks)
{
    TOknoZkousky form;
    form.Loaded();
    form.setWindowModality(Qt::ApplicationModal);
    bool smi = false;
    int dotazu = 0;
    form.OnCloseQuery = [&](TKForm*, bool& canClose) {
        ++dotazu;
        canClose = smi;
    };
    form.show();
    QTest::keyClick(&form, Qt::Key_Escape);
    EXPECT_EQ(dotazu, 1);
    EXPECT_TRUE(form.isVisible());
    smi = true;
    QTest::keyClick(&form, Qt::Key_Escape);
    EXPECT_FALSE(form.isVisible());
    EXPECT_EQ(form.ModalResult(), mrCancel);
}

// Without ZavirejEsc, Escape goes on to the global actions.
TEST_F(TKFormTest, EscapeOfAnOrdinaryFormReachesTheActions)
{
    TAction akce;
    akce.SetShortCut(Qt::Key_Escape);
    int spusteno = 0;
    akce.OnExecute = [&](TObject*) { ++spusteno; };
    okno->SetAkceNastroju({&akce});
    TOknoZkousky form;
    form.Loaded();
    form.show();
    QTest::keyClick(&form, Qt::Key_Escape);
    EXPECT_EQ(spusteno, 1);
    EXPECT_TRUE(form.isVisible());
}

// Escape that no control took closes a window that says so; docked inside
// another window it closes nothing.
TEST_F(TKFormTest, EscapeClosesAWindowThatSaysSoUnlessItIsDocked)
{
    for (const bool zadokovane : {false, true}) {
        SCOPED_TRACE(zadokovane ? "docked" : "a window");
        TOknoZkousky hostitel;
        hostitel.Loaded();
        TOknoZaviraneEscapem form(zadokovane ? &hostitel : nullptr);
        if (zadokovane)
            form.setWindowFlags(Qt::Widget);
        form.Loaded();
        auto* edit = new QLineEdit(&form);
        hostitel.show();
        form.show();
        edit->setFocus();
        QTest::keyClick(edit, Qt::Key_Escape);
        EXPECT_EQ(form.isVisible(), zadokovane);
        EXPECT_TRUE(hostitel.isVisible());
    }
}

// Ctrl+W and Ctrl+F4 that no control took close a window of its own as its
// close button does (through its closing, which may refuse); a dialog and
// a window whose own action carries the key (a module window's "Prohlížeč"
// on Ctrl+W, disabled without a row) keep it.
TEST_F(TKFormTest, CtrlWAndCtrlF4CloseAWindowOfItsOwn)
{
    const struct {
        const char* Popis;
        bool Modalni;
        bool AkceNaCtrlW;
        bool Smi;
        bool ZavreCtrlW;
        bool ZavreCtrlF4;
    } pripady[] = {
        {"a window", false, false, true, true, true},
        {"a window that refuses to close", false, false, false, false, false},
        {"a dialog", true, false, true, false, false},
        {"its action carries Ctrl+W", false, true, true, false, true},
    };
    for (const auto& p : pripady)
        for (const Qt::Key klavesa : {Qt::Key_W, Qt::Key_F4}) {
            SCOPED_TRACE(std::string(p.Popis) + (klavesa == Qt::Key_W ? " Ctrl+W" : " Ctrl+F4"));
            TOknoZkousky form;
            form.Loaded();
            if (p.Modalni)
                form.setWindowModality(Qt::ApplicationModal);
            if (p.AkceNaCtrlW) {
                auto* prohlizec = new QAction(QStringLiteral("Prohlížeč"), &form);
                prohlizec->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_W));
                prohlizec->setEnabled(false);
                form.addAction(prohlizec);
            }
            form.OnCloseQuery = [&](TKForm*, bool& canClose) { canClose = p.Smi; };
            auto* edit = new QLineEdit(&form);
            form.show();
            edit->setFocus();
            QTest::keyClick(edit, klavesa, Qt::ControlModifier);
            EXPECT_EQ(form.isVisible(), !(klavesa == Qt::Key_W ? p.ZavreCtrlW : p.ZavreCtrlF4));
            form.OnCloseQuery = nullptr;
        }
}

TEST_F(TKFormTest, ModalShowingGoesThroughTheRunner)
{
    TOknoZkousky form;
    form.Loaded();
    runner->Odpovez(mrYes);
    EXPECT_EQ(ZobrazFormular(&form, true), mrYes);
    EXPECT_EQ(ZobrazFormular(&form, false), 0);
    EXPECT_TRUE(form.isVisible());
    EXPECT_EQ(runner->ZbyvaOdpovedi(), 0);
}

TEST_F(TKFormTest, GlobalToolActionsAnswerTheirShortcut)
{
    TAction akce;
    akce.SetShortCut(QKeyCombination(Qt::ControlModifier, Qt::Key_K).toCombined());
    int spusteno = 0;
    akce.OnExecute = [&](TObject*) { ++spusteno; };
    okno->SetAkceNastroju({&akce});
    TOknoZkousky form;
    form.Loaded();
    form.show();
    QTest::keyClick(&form, Qt::Key_K, Qt::ControlModifier);
    EXPECT_EQ(spusteno, 1);
    EXPECT_EQ(TKStavOken::Current().PosledniZkratka(), akce.ShortCut());
    akce.SetEnabled(false);
    QTest::keyClick(&form, Qt::Key_K, Qt::ControlModifier);
    EXPECT_EQ(spusteno, 1);
}

TEST_F(TKFormTest, RightWindowsKeyOpensTheWindowList)
{
    TOknoZkousky form;
    form.Loaded();
    form.show();
    QKeyEvent klavesa(QEvent::KeyPress, Qt::Key_Meta, Qt::NoModifier, 134, 0xffec, 0);
    QApplication::sendEvent(&form, &klavesa);
    EXPECT_EQ(okno->Volani(), QStringList{QStringLiteral("ShowLumraWin")});
}

// A nested ZpracujZpravy: the form refuses to close and swallows keys.
TEST_F(TKFormTest, BusyProgramRefusesClosingAndKeys)
{
    TOknoZkousky form;
    form.Loaded();
    form.SetZavirejEsc(true);
    form.show();
    struct TZvuky : IKZvukovaSluzba {
        void Prehraj(const QString& udalost, bool) override { Prehrane << udalost; }
        QStringList Prehrane;
    };
    auto& zvuky = static_cast<TZvuky&>(context.Context().Set<IKZvukovaSluzba>(std::make_unique<TZvuky>()));
    bool videnoZaneprazdneni = false;
    QTimer::singleShot(0, &form, [&] {
        videnoZaneprazdneni = TKStavOken::Current().Zaneprazdnen() == 1;
        QTest::keyClick(&form, Qt::Key_Escape);
        form.close();
    });
    ZpracujZpravy();
    EXPECT_TRUE(videnoZaneprazdneni);
    EXPECT_TRUE(form.isVisible());
    EXPECT_EQ(TKStavOken::Current().Zaneprazdnen(), 0);
    EXPECT_EQ(zvuky.Prehrane, (QStringList{QStringLiteral("SystemExclamation"), QStringLiteral("SystemExclamation")}));
    form.close();
    EXPECT_FALSE(form.isVisible());
}

TEST_F(TKFormTest, LastIndependentWindowEndsTheProgram)
{
    auto* prvni = new TOknoZkousky;
    auto* druhe = new TOknoZkousky;
    prvni->SetSamostatneOkno(true);
    druhe->SetSamostatneOkno(true);
    EXPECT_EQ(PocetSamostatnychOken(), 2);
    delete prvni;
    EXPECT_TRUE(okno->Volani().isEmpty());
    delete druhe;
    EXPECT_EQ(okno->Volani(), QStringList{QStringLiteral("ZavriProgram")});
}

TEST_F(TKFormTest, ClosingAllWindowsAsksForTheNext)
{
    TKStavOken::Current().SetZaviraniProbiha(true);
    delete new TOknoZkousky;
    EXPECT_EQ(okno->Volani(), QStringList{QStringLiteral("CloseLumra")});
}

// ---- settings in TGLIFK

class TKFormServerTest : public BranchVisualTest {
protected:
    void UlozRadek(const QString& jmeno, const QString& text)
    {
        ASSERT_FALSE(test::Sql(Admin, "DELETE FROM TGLIFK WHERE ID_UZIVA_GLIFK = $1", {idUzivatele.toLongLong()}));
        ASSERT_FALSE(test::Sql(Admin,
                               "INSERT INTO TGLIFK (ID_UZIVA_GLIFK, FORM_NAME_GLIFK, COMP_PROP_GLIFK) VALUES ($1, $2, $3)",
                               {idUzivatele.toLongLong(), jmeno, text}));
    }
    QString Radek(const QString& jmeno)
    {
        return test::SqlValue(Admin, "SELECT coalesce(COMP_PROP_GLIFK, '<null>') FROM TGLIFK WHERE ID_UZIVA_GLIFK = $1 "
                                     "AND FORM_NAME_GLIFK = $2",
                              {idUzivatele.toLongLong(), jmeno});
    }
};

TEST_F(TKFormServerTest, StoredGeometryIsRestored)
{
    UlozRadek(QStringLiteral("TOknoZkousky"), QStringLiteral("[TOknoZkousky]\r\nFormClientHeight=250\r\n"
                                                             "FormClientHeightWidth=410\r\nFormLeftPos=30\r\n"
                                                             "FormTopPos=40\r\n"));
    TOknoZkousky sPozici(nullptr, k_mpsHiWiPos);
    sPozici.Loaded();
    EXPECT_TRUE(sPozici.JePoziceNactena());
    EXPECT_EQ(sPozici.size(), QSize(410, 250));
    EXPECT_EQ(sPozici.frameGeometry().topLeft(), QPoint(30, 40));

    TOknoZkousky jenVelikost(nullptr, k_mpsHightWidthOnly);
    const QPoint pred = jenVelikost.frameGeometry().topLeft();
    jenVelikost.Loaded();
    EXPECT_EQ(jenVelikost.size(), QSize(410, 250));
    EXPECT_EQ(jenVelikost.frameGeometry().topLeft(), pred);
}

// Read in a base's constructor, the settings were the base's row, and a
// window saved under its own name never found its row again.
TEST_F(TKFormServerTest, SettingsReadInABaseConstructorAreTheFormsOwnAfterLoading)
{
    UlozRadek(QStringLiteral("TOknoOdvozene"), QStringLiteral("[TOknoOdvozene]\r\nFormClientHeight=250\r\n"
                                                              "FormClientHeightWidth=410\r\n"));
    TOknoOdvozene form;
    form.Loaded();
    EXPECT_TRUE(form.JePoziceNactena());
    EXPECT_EQ(form.size(), QSize(410, 250));
}

// Settings come in one statement up to its room and whole beyond it,
// characters outside the basic plane (two UTF-16 units) included: a cut
// text would lose the geometry written after the long value.
TEST_F(TKFormServerTest, LongSettingsAreReadWhole)
{
    struct TPripad {
        const char* Popis;
        QString Hodnota;
    };
    const std::vector<TPripad> pripady{
        {"short", QStringLiteral("Krátká hodnota")},
        {"astral within the room", QString(3000, QChar(u'x')).replace(u'x', QStringLiteral("\U0001F600"))},
        {"past the room", QString(9000, QChar(u'ž'))},
    };
    for (const TPripad& p : pripady) {
        SCOPED_TRACE(p.Popis);
        UlozRadek(QStringLiteral("TOknoZkousky"), QStringLiteral("[TOknoZkousky]\r\nDlouha=") + p.Hodnota
                                                      + QStringLiteral("\r\nFormClientHeight=250\r\n"
                                                                       "FormClientHeightWidth=410\r\n"));
        TOknoZkousky form(nullptr, k_mpsHightWidthOnly);
        form.Loaded();
        EXPECT_TRUE(form.JePoziceNactena());
        EXPECT_EQ(form.size(), QSize(410, 250));
        ASSERT_TRUE(form.GetFormProperty());
        EXPECT_EQ(form.GetFormProperty()->ReadString(QStringLiteral("TOknoZkousky"), QStringLiteral("Dlouha"), {}),
                  p.Hodnota);
    }
}

TEST_F(TKFormServerTest, OneStoredKeyRestoresOneAxis)
{
    UlozRadek(QStringLiteral("TOknoZkousky"), QStringLiteral("[TOknoZkousky]\r\nFormClientHeight=250\r\n"));
    TOknoZkousky form;
    form.Loaded();
    EXPECT_FALSE(form.JePoziceNactena());
    EXPECT_EQ(form.size(), QSize(320, 250));
}

TEST_F(TKFormServerTest, StoredSizeLargerThanTheScreenIsClamped)
{
    UlozRadek(QStringLiteral("TOknoZkousky"), QStringLiteral("[TOknoZkousky]\r\nFormClientHeight=200\r\n"
                                                             "FormClientHeightWidth=%1\r\n")
                                                  .arg(Oblast().width() + 300));
    TOknoZkousky form;
    form.Loaded();
    // Not shown yet: the frame is the one the window is placed with.
    EXPECT_EQ(form.RamOkna().width(), Oblast().width());
    EXPECT_EQ(form.RamOkna().x(), Oblast().x());
}

// Each save mode at close: 0 writes the geometry, 1 keeps the stored row,
// 2 deletes it.
TEST_F(TKFormServerTest, SaveModesAtClose)
{
    const QString ulozene = QStringLiteral("[Jine]\r\nKlic=1\r\n");
    for (quint8 rezim : {k_ruUlozit, k_ruPonechat, k_ruSmazat}) {
        UlozRadek(QStringLiteral("TOknoZkousky"), ulozene);
        QSize klient;
        {
            TOknoZkousky form(nullptr, k_mpsHiWiPos);
            form.Loaded();
            form.SetRezimUkladani(rezim);
            form.show();
            form.SetBounds(50, 60, 300, 180);
            klient = form.size();
            form.done(mrOk);
        }
        const QString radek = Radek(QStringLiteral("TOknoZkousky"));
        switch (rezim) {
        case k_ruUlozit:
            EXPECT_EQ(radek.toStdString(),
                      QStringLiteral("[Jine]\r\nKlic=1\r\n\r\n[TOknoZkousky]\r\nFormClientHeight=%1\r\n"
                                     "FormClientHeightWidth=%2\r\nFormLeftPos=50\r\nFormTopPos=60\r\n")
                          .arg(klient.height())
                          .arg(klient.width())
                          .toStdString());
            break;
        case k_ruPonechat: EXPECT_EQ(radek, ulozene); break;
        case k_ruSmazat: EXPECT_EQ(radek, QString()); break;
        }
    }
}

// The statements that write the settings, as sent: values only as host
// variables. The first save finds no row to update and inserts it, the next
// one updates it.
TEST_F(TKFormServerTest, NewRowIsInsertedOnFirstSave)
{
    ASSERT_FALSE(test::Sql(Admin, "DELETE FROM TGLIFK WHERE ID_UZIVA_GLIFK = $1", {idUzivatele.toLongLong()}));
    QStringList prikazy;
    prihlaseni->Session->OnTraceSQL = [&](const QString& prikaz) { prikazy << prikaz; };
    const QString zmena = QStringLiteral("UPDATE TGLIFK SET COMP_PROP_GLIFK = :<Nastaveni WHERE ID_UZIVA_GLIFK = "
                                         ":<IdUziva AND FORM_NAME_GLIFK = :<JmenoFormulare");
    for (int vyska : {111, 122}) {
        TKForm form(nullptr, k_mpsHightWidthOnly, false, QStringLiteral("CfgMzdy"));
        form.Loaded();
        form.SetRezimUkladani(k_ruUlozit);
        form.resize(222, vyska);
        form.done(mrOk);
    }
    prihlaseni->Session->OnTraceSQL = nullptr;
    EXPECT_EQ(prikazy,
              (QStringList{zmena,
                           QStringLiteral("INSERT INTO TGLIFK (ID_UZIVA_GLIFK, FORM_NAME_GLIFK, COMP_PROP_GLIFK) VALUES "
                                          "(:<IdUziva, :<JmenoFormulare, :<Nastaveni)"),
                           zmena}));
    EXPECT_EQ(Radek(QStringLiteral("TKForm-CfgMzdy")),
              QStringLiteral("[TKForm-CfgMzdy]\r\nFormClientHeight=122\r\nFormClientHeightWidth=222\r\n"));
}

// A window kept between uses saves its settings at every close: only a
// change is written, and the changed size is what the next window gets.
TEST_F(TKFormServerTest, OnlyChangedSettingsAreWrittenAgain)
{
    ASSERT_FALSE(test::Sql(Admin, "DELETE FROM TGLIFK WHERE ID_UZIVA_GLIFK = $1", {idUzivatele.toLongLong()}));
    QStringList prikazy;
    prihlaseni->Session->OnTraceSQL = [&](const QString& prikaz) { prikazy << prikaz; };
    const struct {
        int Vyska;
        bool Zapise;
    } pripady[] = {{111, true}, {111, false}, {133, true}, {133, false}};
    TKForm form(nullptr, k_mpsHightWidthOnly, false, QStringLiteral("CfgMzdy"));
    form.Loaded();
    form.SetRezimUkladani(k_ruUlozit);
    for (const auto& pripad : pripady) {
        form.resize(222, pripad.Vyska);
        form.UlozFormProperty();
        prikazy.clear();
        form.SaveIniToField();
        EXPECT_EQ(!prikazy.isEmpty(), pripad.Zapise) << pripad.Vyska;
        EXPECT_EQ(Radek(QStringLiteral("TKForm-CfgMzdy")),
                  QStringLiteral("[TKForm-CfgMzdy]\r\nFormClientHeight=%1\r\nFormClientHeightWidth=222\r\n")
                      .arg(pripad.Vyska));
    }
    prihlaseni->Session->OnTraceSQL = nullptr;
    TKForm dalsi(nullptr, k_mpsHightWidthOnly, false, QStringLiteral("CfgMzdy"));
    dalsi.Loaded();
    EXPECT_EQ(dalsi.size(), QSize(222, 133));
}

// A settings name with a quote travels as a value, never as SQL text.
TEST_F(TKFormServerTest, SettingsNameIsAValueNotSqlText)
{
    {
        TKForm form(nullptr, k_mpsHightWidthOnly, false, QStringLiteral("x\") OR (1=1"));
        form.Loaded();
        form.SetRezimUkladani(k_ruUlozit);
        form.resize(200, 100);
        form.done(mrOk);
    }
    EXPECT_EQ(Radek(QStringLiteral("TKForm-x\") OR (1=1")),
              QStringLiteral("[TKForm-x\") OR (1=1]\r\nFormClientHeight=100\r\nFormClientHeightWidth=200\r\n"));
}

// An empty stored row is deleted at the close; a window that has no row and
// keeps nothing sends nothing at its close.
TEST_F(TKFormServerTest, EmptySettingsDeleteTheRowEvenWhenKeeping)
{
    const char* const pocet = "SELECT count(*) FROM TGLIFK WHERE ID_UZIVA_GLIFK = $1 AND FORM_NAME_GLIFK = $2";
    UlozRadek(QStringLiteral("TOknoZkousky"), QString());
    for (const bool radek : {true, false}) {
        QStringList prikazy;
        {
            TOknoZkousky form;
            form.Loaded();
            form.SetRezimUkladani(k_ruPonechat);
            prihlaseni->Session->OnTraceSQL = [&](const QString& prikaz) { prikazy << prikaz; };
        }
        prihlaseni->Session->OnTraceSQL = nullptr;
        EXPECT_EQ(test::SqlValue(Admin, pocet, {idUzivatele.toLongLong(), QStringLiteral("TOknoZkousky")}),
                  QStringLiteral("0"));
        EXPECT_EQ(prikazy.size(), radek ? 1 : 0) << prikazy.join(u'\n').toStdString();
    }
}

TEST_F(TKFormServerTest, SaveModeFollowsTheUsersPreference)
{
    const struct {
        const char* Preference;
        quint8 Rezim;
    } pripady[] = {{"0", k_ruPonechat}, {"1", k_ruUlozit}, {"2", k_ruSmazat}, {"7", k_ruPonechat}};
    {
        // A user who set nothing: windows save their state at close.
        TOknoZkousky form;
        EXPECT_EQ(form.RezimUkladani(), k_ruUlozit);
    }
    for (const auto& p : pripady) {
        prihlaseni->Uzivatel->Preference()->WriteString(QStringLiteral("UNIV"), QStringLiteral("TYP_UKLADANI_STAVU"),
                                                         QString::fromLatin1(p.Preference));
        TOknoZkousky form;
        EXPECT_EQ(form.RezimUkladani(), p.Rezim) << p.Preference;
    }
}

// Closing the last independent window asks whether the program may end.
TEST_F(TKFormServerTest, LastWindowAsksBeforeClosing)
{
    prihlaseni->GlobInfo->SetStavBehu(TKStavOken::sbBezi);
    QPointer<TOknoZkousky> form = new TOknoZkousky;
    form->SetSamostatneOkno(true);
    form->Loaded();
    form->show();
    runner->Odpovez(mrNo);
    EXPECT_FALSE(form->close());
    EXPECT_TRUE(form->isVisible());
    EXPECT_EQ(runner->Spustena(), QStringList{QStringLiteral("Potvrzení")});
    runner->Odpovez(mrYes);
    EXPECT_TRUE(form->close());
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(form.isNull());
    EXPECT_EQ(okno->Volani().last().toStdString(), "ZavriProgram") << okno->Volani().join('\n').toStdString();
}

TEST_F(TKFormServerTest, ProgramLeftAloneClosesWithoutAsking)
{
    QPointer<TOknoZkousky> form = new TOknoZkousky;
    form->SetSamostatneOkno(true);
    form->Loaded();
    form->show();
    TKStavOken::Current().SetLimitNecinnosti(0);
    EXPECT_TRUE(form->close());
    EXPECT_TRUE(runner->Spustena().isEmpty());
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(form.isNull());
}

} // namespace

#include "test_TKForm.moc"
