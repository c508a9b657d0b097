// The road a user walks on the first day, through the real client started
// as "lumravia --demo" starts it (every folder registered, the start-up
// with the program's own windows) over a test branch with the demo firm:
// every module of the tree, the contacts module's organisations and a
// search that finds one, the documents module's folders, a new organisation
// saved and deleted in its viewer, the contacts printed to a PDF file and
// exported, a help page. No error box and no internal-error window may
// open on the way.
#include "app/lumravia/RegistraceKlienta.h"
#include "app/shell/BehKlienta.h"
#include "app/shell/errors/IChyboveDialogy.h"
#include "app/shell/errors/ZaznamChyb.h"
#include "app/shell/frame/DmGlobAkce.h"
#include "app/shell/frame/KBehAplikace.h"
#include "app/shell/frame/Main.h"
#include "app/shell/help/FrmNapoveda.h"
#include "app/shell/help/TKHelp.h"
#include "app/shell/modules/FrmModulCW.h"
#include "app/shell/modules/KPrikazyModulu.h"
#include "app/shell/start/DmDbZakl.h"
#include "app/viewers/support/NovyObjektFixture.h"
#include "common/PdfText.h"
#include "common/RecordingDialog.h"
#include "common/WaitUntil.h"
#include "nonvisual/datasets/TKWQuerySezDO.h"
#include "nonvisual/model/TKUserLumra.h"
#include "platform/data/TField.h"
#include "visual/actions/TKPopiskaOkna.h"
#include "visual/controls/KPanely.h"
#include "visual/controls/TKSpeedSearchEdit.h"
#include "visual/dialogs/FrmExportOpisem.h"
#include "visual/filters/KFramyFiltru.h"
#include "visual/grid/TKDBGrid.h"
#include "visual/report/FrmPrintOpt.h"
#include "visual/report/FrmPrintPreview.h"
#include "visual/trees/TKDBTreeFolders.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <QTreeWidget>
#include <QTreeWidgetItemIterator>
#include <algorithm>

namespace {

// Types the text key by key as a Czech keyboard does, diacritics included.
void Napis(QWidget* prvek, const QString& text)
{
    for (const QChar znak : text)
        QTest::sendKeyEvent(QTest::Click, prvek, Qt::Key_unknown, QString(znak), Qt::NoModifier);
}

class HlavniCestaTest : public NovyObjektTest {
protected:
    // The fixture's registries and scripted answers, and the client's own
    // start instead of the fixture's login.
    void SetUp() override
    {
        ProhlizeceTest::SetUp();
        RegistrujAgendy();
        RegistrujFramyFiltru();
        // The print windows of a windowed run, as the program installs them.
        InstallPrintWindows();
        // As a branch the system installed: its objects are numbered above
        // the master data's.
        Pg(QStringLiteral("INSERT INTO _lumra_sys.properties (owner, name, value) VALUES ('@LUMRAVIA', 'id_offset', "
                          "'1000000000000') ON CONFLICT (owner, name, idx) DO UPDATE SET value = excluded.value"));
        // A question nobody expected gets the answer that does nothing.
        interaction->SetDefaultMessageAnswer(mrNo);
        napoveda = &context.Context().Set(std::make_unique<TKHelp>());
        napoveda->NactiHelpRunShell();
        const QStringList prepinace{QStringLiteral("/DB=") + Db->ServerName(),
                                    QStringLiteral("/APPL=") + Demo->Application(),
                                    QStringLiteral("/USR=DEMOSPRAVCE"), QStringLiteral("/PWD=") + test::DemoPassword};
        beh = std::make_unique<TBehKlienta>(TPrepinace::Rozeber(prepinace), prepinace,
                                            std::make_unique<TZaznamChyb>(std::make_unique<TChyboveZpravy>(), chyby));
        dialog = new test::TRecordingDialog(mrNo);
        beh->DbZakl().UserLumra().SetDialog(dialog);
        ASSERT_TRUE(beh->Start()) << Chyby().join(u'\n').toStdString();
        // The suite's branch is new: its first start of the day shows the
        // user's task list, which the user closes.
        // A module opening again while the list is up (the start module
        // asked for twice lets its window come up once more) shows no
        // second list over it.
        if (!PrvniStartDneUkazan) {
            runner->Odpovez(mrOk);
            runner->OnZobrazeno = [](QDialog& okno) {
                if (okno.windowTitle().startsWith(QStringLiteral("Aktuální seznam úkolů")))
                    TGlobAkce::Find()->PoOtevreniModulu();
            };
        }
        beh->Zobraz();
        EXPECT_TRUE(test::WaitUntil([&] { return runner->ZbyvaOdpovedi() == 0; })) << "no task list at the first start";
        runner->OnZobrazeno = nullptr;
        if (!PrvniStartDneUkazan) {
            EXPECT_EQ(runner->Spustena().filter(QStringLiteral("Aktuální seznam úkolů")).size(), 1)
                << runner->Spustena().join(u'\n').toStdString();
        }
        PrvniStartDneUkazan = true;
    }
    void TearDown() override
    {
        EXPECT_EQ(Chyby().join(u'\n').toStdString(), "");
        ZavriProhlizece();
        beh.reset();
        context.Context().Remove<TKHelp>();
        ProhlizeceTest::TearDown();
    }

    // Every error the user was shown on the way: the error dialogs, the
    // error boxes and the user's error messages.
    QStringList Chyby() const
    {
        QStringList vsechny = chyby;
        for (const TUserRequest& pozadavek : interaction->Requests())
            if (pozadavek.DlgType == TMsgDlgType::mtError)
                vsechny << pozadavek.Text;
        if (dialog)
            vsechny << dialog->Texty(test::TRecordingDialog::dChyba);
        return vsechny;
    }

    // The module window of the code, opened from its node of the module tree.
    TKForm* OtevriModul(const QString& kod)
    {
        QTreeWidget* strom = beh->MainForm().TreeModuly();
        const TKPopiskaModulu* popiska = DejPopiskuModulu(kod);
        for (QTreeWidgetItemIterator it(strom); *it; ++it)
            if (Popiska(*it) == popiska) {
                strom->setCurrentItem(*it);
                beh->MainForm().ActTreeOpenModul()->trigger();
                return popiska->Okno();
            }
        return nullptr;
    }

    static const TKPopiskaModulu* Popiska(QTreeWidgetItem* uzel)
    {
        return reinterpret_cast<const TKPopiskaModulu*>(uzel->data(0, Qt::UserRole).value<quintptr>());
    }

    // The rows of the module window's list: its folder view's.
    static TKWQuerySezDO* Seznam(TKForm* okno)
    {
        auto* modul = dynamic_cast<TFormModulCW*>(okno);
        return modul && modul->AktFolderView() ? modul->AktFolderView()->GetQueSeznam() : nullptr;
    }

    // What of the strip under the module's list lies over a neighbour, or
    // is a label narrower than its text.
    static QStringList PrekryteVListe(TKForm* okno)
    {
        QStringList prekryte;
        auto* lista = okno->findChild<QWidget*>(QStringLiteral("TBXDockPodGridem"));
        if (!lista)
            return {QStringLiteral("no strip")};
        QList<QWidget*> prvky;
        for (QWidget* w : lista->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
            if (w->isVisible())
                prvky << w;
        std::sort(prvky.begin(), prvky.end(), [](QWidget* a, QWidget* b) { return a->x() < b->x(); });
        for (qsizetype i = 0; i < prvky.size(); ++i) {
            const QString nazev = QString::fromLatin1(prvky[i]->metaObject()->className());
            if (i + 1 < prvky.size() && prvky[i]->geometry().right() >= prvky[i + 1]->x())
                prekryte << nazev + QStringLiteral(" under ") + prvky[i + 1]->metaObject()->className();
            if (auto* popis = qobject_cast<QLabel*>(prvky[i]); popis && popis->width() < popis->sizeHint().width())
                prekryte << popis->text();
            if (prvky[i]->width() < prvky[i]->minimumSizeHint().width())
                prekryte << nazev + QStringLiteral(" squeezed");
        }
        return prekryte;
    }

    static inline bool PrvniStartDneUkazan = false;
    QStringList chyby;
    TKHelp* napoveda = nullptr;
    std::unique_ptr<TBehKlienta> beh;
};

// The start on a server without the service sessions goes on with a line
// in the client log, and the run does not wait for their heartbeat (which
// would report stopped threads in every long run).
TEST_F(HlavniCestaTest, WithoutTheServiceSessionsTheRunWatchesNoHeartbeat)
{
    EXPECT_FALSE(beh->GlobAkce().BehAplikace().HlidaVlakna());
}

// Every module the tree offers opens; those whose first folder holds the
// demo firm's data show rows. The products module opens on the user's own
// product categories, which the demo users do not have: nothing is listed.
TEST_F(HlavniCestaTest, EveryModuleOfTheTreeOpensAndTheAgendasShowTheirRows)
{
    QStringList otevrene;
    QTreeWidget* strom = beh->MainForm().TreeModuly();
    for (QTreeWidgetItemIterator it(strom); *it; ++it) {
        const TKPopiskaModulu* popiska = Popiska(*it);
        if (!popiska || !popiska->Povolen() || !popiska->TridaOkna())
            continue;
        SCOPED_TRACE(popiska->Kod().toStdString());
        strom->setCurrentItem(*it);
        beh->MainForm().ActTreeOpenModul()->trigger();
        ASSERT_NE(popiska->Okno(), nullptr) << Chyby().join(u'\n').toStdString();
        otevrene << popiska->Kod();
        QCoreApplication::processEvents();
    }
    for (const char* kod : {"KON", "DKL", "PRO", "KAL", "PRJ"})
        EXPECT_TRUE(otevrene.contains(QString::fromLatin1(kod))) << kod << " " << otevrene.join(u' ').toStdString();
    for (const char* kod : {"KON", "DKL", "PRO"}) {
        SCOPED_TRACE(kod);
        TKWQuerySezDO* seznam = Seznam(DejPopiskuModulu(QString::fromLatin1(kod))->Okno());
        ASSERT_NE(seznam, nullptr);
        const bool radky = qstrcmp(kod, "PRO") != 0;
        EXPECT_TRUE(test::WaitUntil([&] { return seznam->Active() && (seznam->RecordCount() > 0) == radky; }));
    }
}

// The contacts module lists the branch's firms and people, the toolbar's
// search finds a firm by a part of its name, and its viewer prints it.
TEST_F(HlavniCestaTest, TheContactsModuleListsTheFirmsAndTheSearchFindsOne)
{
    TKForm* okno = OtevriModul(QStringLiteral("KON"));
    ASSERT_NE(okno, nullptr) << Chyby().join(u'\n').toStdString();
    TKWQuerySezDO* seznam = Seznam(okno);
    ASSERT_NE(seznam, nullptr);
    ASSERT_TRUE(test::WaitUntil([&] { return seznam->Active() && seznam->RecordCount() > 0; }));
    QStringList cizi;
    for (seznam->First(); !seznam->Eof(); seznam->Next())
        if (!seznam->FieldByName(QStringLiteral("TRIDA_OBJCT"))->AsString().startsWith(u"OBSU"))
            cizi << seznam->FieldByName(QStringLiteral("NAZEV_OBJCT"))->AsString();
    EXPECT_EQ(cizi.mid(0, 5).join(u", ").toStdString(), "") << cizi.size() << " rows are no contacts";
    // The class choice, the urgency and the docked filter bar side by side.
    EXPECT_EQ(PrekryteVListe(okno), QStringList());

    // A firm of the demo data, found by a part of its name.
    const QString firma = IdObjektu(QStringLiteral("OBSUOR"), QStringLiteral("Rosnička a.s."));
    ASSERT_FALSE(firma.isEmpty());
    const QString nazev = QStringLiteral("Rosnička");
    auto* modul = dynamic_cast<TFormModulCW*>(okno);
    ASSERT_NE(modul->EdtSpeedSearch(), nullptr);
    modul->EdtSpeedSearch()->setFocus();
    Napis(modul->EdtSpeedSearch(), nazev);
    // Asked what kind of object to look for: organisations.
    runner->PridejOdpoved({mrOk, 3});
    QTest::keyClick(modul->EdtSpeedSearch(), Qt::Key_Return);
    ASSERT_TRUE(test::WaitUntil([&] { return Prohlizec(firma) != nullptr; }))
        << nazev.toStdString() << "\n" << Zpravy().join(u'\n').toStdString();

    // "Tisk standardní" of the firm's viewer shows its class's default print.
    const int odpovedi = runner->ZbyvaOdpovedi();
    runner->Odpovez(mrOk);
    Prohlizec(firma)->Akce().ActPrintStd->trigger();
    EXPECT_EQ(runner->ZbyvaOdpovedi(), odpovedi) << Zpravy().join(u'\n').toStdString();
    EXPECT_EQ(runner->Spustena().value(runner->Spustena().size() - 1), QStringLiteral("Náhled tisku"))
        << runner->Spustena().join(u'|').toStdString();
    EXPECT_FALSE(Zpravy().join(u'\n').contains(u"Není definovaná výchozí tisková sestava"));
}

// The documents module goes from folder to folder of its tree as the user
// moves the selection, the invoices to the delivery notes and back, and
// the list follows with the documents of each.
TEST_F(HlavniCestaTest, TheDocumentsModuleGoesFromFolderToFolder)
{
    auto* modul = dynamic_cast<TFormModulCW*>(OtevriModul(QStringLiteral("DKL")));
    ASSERT_NE(modul, nullptr) << Chyby().join(u'\n').toStdString();
    ASSERT_NE(modul->StromSlozek(), nullptr);
    // The kinds of documents are children of "Veškeré doklady", read when
    // the node opens.
    const QList<QTreeWidgetItem*> vsechny =
        modul->StromSlozek()->findItems(QStringLiteral("Veškeré doklady"), Qt::MatchExactly);
    ASSERT_FALSE(vsechny.isEmpty());
    vsechny.first()->setExpanded(true);
    QCoreApplication::processEvents();
    const std::pair<const char*, const char*> slozky[] = {
        {"Faktura", "OBDODD"}, {"Dodací list", "OBDODL"}, {"Faktura", "OBDODD"}};
    for (const auto& [nazev, trida] : slozky) {
        SCOPED_TRACE(nazev);
        const QList<QTreeWidgetItem*> uzly =
            modul->StromSlozek()->findItems(QString::fromUtf8(nazev), Qt::MatchExactly | Qt::MatchRecursive);
        ASSERT_FALSE(uzly.isEmpty());
        modul->StromSlozek()->setCurrentItem(uzly.first());
        // The list follows once the selection rests.
        EXPECT_TRUE(test::WaitUntil([&, trida = trida] {
            TKWQuerySezDO* seznam = Seznam(modul);
            return seznam && seznam->Active() &&
                   (seznam->IsEmpty() ||
                    seznam->FieldByName(QStringLiteral("TRIDA_OBJCT"))->AsString().startsWith(QLatin1String(trida)));
        })) << Chyby().join(u'\n').toStdString();
    }
}

// A new organisation typed into its viewer is saved, then deleted there.
TEST_F(HlavniCestaTest, ANewOrganisationIsSavedAndDeletedInItsViewer)
{
    QPointer<TFmView> prohlizec = OtevriNovy(QStringLiteral("OBSUOR"));
    ASSERT_TRUE(Vklada(prohlizec)) << Zpravy().join(u'\n').toStdString();
    const QString id = UlozPodNazvem(*prohlizec, QStringLiteral("Nová firma z první cesty"));
    ASSERT_FALSE(id.isEmpty()) << Zpravy().join(u'\n').toStdString();
    EXPECT_EQ(Hodnota("SELECT NAZEV_OBJCT FROM TOBJCT WHERE ID_OBJCT = $1", {id.toLongLong()}),
              QStringLiteral("Nová firma z první cesty"));
    runner->PridejOdpoved({mrOk, 0});
    prohlizec->Akce().KActQueDeleteObjekt->trigger();
    EXPECT_EQ(Hodnota("SELECT count(*) FROM TOBJCT WHERE ID_OBJCT = $1 AND NOT DELETED_OBJCT", {id.toLongLong()}),
              QStringLiteral("0"))
        << Zpravy().join(u'\n').toStdString();
}

// The contacts module's list, with the focus on its folder tree and not on
// a row, is printed ("Tisk tabulky") to a PDF file chosen in the print
// options and exported ("Export tabulky") to a CSV file; both read back as
// the list shows the firms: titles apart, names whole, classes by name.
TEST_F(HlavniCestaTest, TheContactsArePrintedToAPdfFileAndExported)
{
    auto* modul = dynamic_cast<TFormModulCW*>(OtevriModul(QStringLiteral("KON")));
    ASSERT_NE(modul, nullptr) << Chyby().join(u'\n').toStdString();
    TKWQuerySezDO* seznam = Seznam(modul);
    ASSERT_NE(seznam, nullptr);
    ASSERT_TRUE(test::WaitUntil([&] { return seznam->Active() && seznam->RecordCount() > 0; }));
    modul->StromSlozek()->setFocus();
    modul->Prikazy().NastavPrikazySeznamu();
    QAction* tisk = modul->Prikazy().Akce(QStringLiteral("ActTiskOpisem"));
    QAction* export_ = modul->Prikazy().Akce(QStringLiteral("ActExportOpisem"));
    ASSERT_TRUE(tisk->isEnabled());
    ASSERT_TRUE(export_->isEnabled());
    QStringList nazvy;
    for (seznam->First(); !seznam->Eof(); seznam->Next())
        nazvy << seznam->FieldByName(QStringLiteral("NAZEV_OBJCT"))->AsString();
    // The titles of the columns a portrait page holds (677 units wide).
    QStringList titulky;
    int sirka = 0;
    for (const TSloupecMrizky& sloupec : modul->AktFolderView()->GridSeznamu()->SloupceTisku()) {
        if (sloupec.Pole->FieldKind() != TFieldKind::fkData)
            continue;
        if ((sirka += sloupec.Sirka) > 677)
            break;
        titulky << sloupec.Titulek;
    }
    ASSERT_FALSE(titulky.isEmpty());

    QTemporaryDir dir;
    const QString pdf = dir.filePath(QStringLiteral("kontakty.pdf"));
    runner->OnZobrazeno = [&](QDialog& okno) {
        if (auto* volby = dynamic_cast<TFormPrintOpt*>(&okno)) {
            volby->CoTiskarna()->setCurrentIndex(volby->IndexPdf());
            volby->EdSouborPdf()->setText(pdf);
        } else if (auto* nahled = dynamic_cast<TFormPrintPreview*>(&okno)) {
            QTest::mouseClick(nahled->BtnTisk(), Qt::LeftButton);
        }
    };
    runner->Odpovez(mrOk);
    runner->Odpovez(mrOk);
    tisk->trigger();
    EXPECT_EQ(runner->ZbyvaOdpovedi(), 0) << runner->Spustena().join(u'|').toStdString();
    ASSERT_EQ(runner->Spustena().value(0), QStringLiteral("Parametry tisku")) << runner->Spustena().join(u'|').toStdString();
    // Every word of every title and name is printed whole, on its own: a
    // column's text cut at the next one, or glued to it, is no word of them.
    const QString text = test::PdfText(pdf);
    static const QRegularExpression mezery(QStringLiteral("\\s+"));
    const QStringList slova = text.split(mezery, Qt::SkipEmptyParts);
    for (const QString& cast : titulky + nazvy)
        for (const QString& slovo : cast.split(u' ', Qt::SkipEmptyParts))
            EXPECT_TRUE(slova.contains(slovo)) << slovo.toStdString() << " of " << cast.toStdString() << "\n"
                                               << text.left(3000).toStdString();
    EXPECT_FALSE(text.contains(QStringLiteral("OBSUO"))) << text.left(3000).toStdString();

    const QString csv = dir.filePath(QStringLiteral("kontakty.csv"));
    QString select;
    runner->OnZobrazeno = [&](QDialog& okno) {
        auto& exportu = dynamic_cast<TFormExportOpisem&>(okno);
        select = exportu.SelectExportu();
        exportu.EdPath()->setText(csv);
        exportu.ChBoxOtevrit()->setChecked(false);
        QTest::mouseClick(exportu.BtnExport(), Qt::LeftButton);
    };
    runner->Odpovez(mrOk);
    export_->trigger();
    QFile soubor(csv);
    ASSERT_TRUE(soubor.open(QIODevice::ReadOnly)) << select.toStdString();
    const QStringList radky = QString::fromUtf8(soubor.readAll()).split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
    ASSERT_GT(radky.size(), 1) << select.toStdString();
    EXPECT_FALSE(radky[0].contains(QStringLiteral("NAZEV_OBJCT"))) << radky[0].toStdString();
    EXPECT_EQ(radky.size(), nazvy.size() + 1);
    for (const QString& nazev : nazvy)
        EXPECT_FALSE(radky.filter(nazev).isEmpty()) << nazev.toStdString() << "\n" << radky.join(u'\n').toStdString();
    EXPECT_FALSE(radky.join(u'\n').contains(QStringLiteral("OBSUO"))) << radky.join(u'\n').toStdString();
    runner->OnZobrazeno = nullptr;
}

// F1 on the main window opens its help page, and Escape closes it.
TEST_F(HlavniCestaTest, TheHelpOfTheMainWindowOpensAndEscapeClosesIt)
{
    napoveda->ZpracujKlicoveSlovo(TKHelp::KlicoveSlovo(&beh->MainForm()));
    ASSERT_NE(napoveda->Okno(), nullptr) << Zpravy().join(u'\n').toStdString();
    EXPECT_TRUE(napoveda->Okno()->isVisible());
    EXPECT_FALSE(Zpravy().join(u'\n').contains(u"není nainstalována")) << Zpravy().join(u'\n').toStdString();
    QTest::keyClick(napoveda->Okno(), Qt::Key_Escape);
    EXPECT_TRUE(test::WaitUntil([&] { return !napoveda->Okno()->isVisible(); }));
}

} // namespace
