// The folder viewer over the demonstration branch: it opens for folders,
// lists a folder's content on its tab, shows the folder's picture document,
// makes, changes and removes the picture relation, and refuses a new
// folder without a parent folder to whoever is no developer; a databox
// shows its path and its specialisation's tabs, a new case file without a
// parent finds its actor's root of case files or is refused with the
// reason, and an empty control folder that is to stay empty is not shown;
// an Intrastat period lists its delivery notes' items and resets them; a
// plain folder shows its path and web tab, the large mails' folder its plea;
// a search databox shows the search's image and lists the class its
// definition searches; a document
// folder keeps the web design it gives the HTML documents in it when it
// passes them its rights.
#include "app/accounting/FramUDenikObj.h"
#include "app/accounting/RegistrujUcetnictvi.h"
#include "app/calendar/CinnostiSlozky.h"
#include "app/calendar/FmeViewDataBox.h"
#include "app/calendar/FmeViewSlozka.h"
#include "app/calendar/RegistrujKalendar.h"
#include "app/calendar/model/DotazySlozky.h"
#include "app/contacts/FramSlozkaWeb.h"
#include "app/shell/errors/OtevreniObjektu.h"
#include "app/shell/frame/DmGlobAkce.h"
#include "app/viewers/base/KZalozkaProhlizece.h"
#include "app/viewers/lists/FmeManyViewObjct.h"
#include "nonvisual/datasets/TKWQuery.h"
#include "nonvisual/datasets/TKWQuerySezDO.h"
#include "nonvisual/datasets/TKWQueryTrida.h"
#include "platform/data/TField.h"
#include "app/viewers/support/ProhlizeceFixture.h"
#include "nonvisual/model/TKDatObjekt.h"
#include "nonvisual/model/TKDatovaTrida.h"
#include "nonvisual/model/TKFilter.h"
#include "nonvisual/model/TKZadostOVyhledavac.h"
#include "visual/actions/TKPopiskaOkna.h"
#include "visual/bars/TKTBImageList.h"
#include "visual/dialogs/TKRadioButtonDialog.h"
#include "visual/controls/KComboCiselnik.h"
#include "visual/controls/KComboTypyVazeb.h"
#include "visual/controls/KEditObjekt.h"
#include "visual/controls/KLookupCombo.h"
#include "visual/controls/KMemo.h"

#include <QAction>
#include <QCheckBox>
#include <QBuffer>
#include <QComboBox>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QImage>
#include <QLabel>
#include <QPushButton>
#include <QTabWidget>
#include <optional>

namespace {

// Fixture shared by the viewer tests below. Its static helpers write straight into the database,
// so a test may call them before or after it logs in, and they hand back object ids as text, which
// the callers turn into numbers where a function wants one. Opened viewers are fetched by such an
// id and cast to the expected class.
class FmeViewSlozkaTest : public ProhlizeceTest {
protected:
    void SetUp() override
    {
        // The calendar viewers are registered on top of what the base fixture sets up, so the base
        // goes first.
        ProhlizeceTest::SetUp();
        RegistrujKalendar();
    }
    void TearDown() override
    {
        // Closes the viewers a test left open, also after a failed assertion, while the base
        // fixture they were opened in still stands.
        ZavriProhlizece();
        ProhlizeceTest::TearDown();
    }
    // A picture document of the demo firm: a small bitmap.
    static QString NovyObrazek(const QString& nazev)
    {
        // QImage does not initialise its pixels, so the fill below is needed for a defined
        // picture.
        QImage obrazek(8, 6, QImage::Format_RGB32);
        obrazek.fill(Qt::red);
        QByteArray data;
        // The buffer writes into the byte array declared above it. It has no file name to take a
        // format from, so the save names the format itself.
        QBuffer buffer(&data);
        buffer.open(QIODevice::WriteOnly);
        obrazek.save(&buffer, "BMP");
        const QString id = NovyObjekt(QStringLiteral("OBDMBE"), nazev);
        // One id serves both rows, the object's and the document's. The bytes travel as hex text
        // that PostgreSQL decodes, which keeps binary data out of the SQL literal.
        Pg(QStringLiteral("UPDATE TOBJCT SET PRAVA_GRP_OBJCT = 'RWD' WHERE ID_OBJCT = %1;"
                          "UPDATE TDOKUM SET FILE_EXT_DOKUM = 'BMP', OBSAH_DOKUM = decode('%2', 'hex') WHERE ID_DOKUM = %1")
               .arg(id, QString::fromLatin1(data.toHex())));
        return id;
    }
    // Makes a plain folder without a parent and gives its group the rights 'RWD'. Tests that need
    // a parent or a delivery row add them afterwards by SQL.
    static QString NovaSlozka(const QString& nazev)
    {
        const QString id = NovyObjekt(QStringLiteral("OBSLSK"), nazev);
        Pg(QStringLiteral("UPDATE TOBJCT SET PRAVA_GRP_OBJCT = 'RWD' WHERE ID_OBJCT = %1").arg(id));
        return id;
    }
    // Reads the folder's picture relations from the database, not from the viewer. The ids come
    // back joined by commas, so a second relation left behind would break a comparison with a
    // single id. With no relation string_agg gives null, which coalesce turns into an empty text.
    static QString Obrazky(const QString& slozka)
    {
        return Hodnota("SELECT coalesce(string_agg(ID_B_VAZBY::text, ','), '') FROM TVAZBY WHERE ID_A_VAZBY = $1 "
                       "AND ID_ROLES_VAZBY = 238",
                       {slozka.toLongLong()});
    }
};

// Walks one folder from opening through its lazily made tabs to saving. The picture and the
// content are stored before the viewer opens, so everything it shows comes from its own loading.
TEST_F(FmeViewSlozkaTest, FolderOpensWithItsContentAndPicture)
{
    Prihlas(QStringLiteral("DEMOSPRAVCE"));
    const QString slozka = NovaSlozka(QStringLiteral("Složka s obrázkem"));
    const QString obrazek = NovyObrazek(QStringLiteral("Logo složky"));
    const QString clen = NovyObjekt(QStringLiteral("OBDMBE"), QStringLiteral("Dokument ve složce"));
    Pg(QStringLiteral("UPDATE TOBJCT SET PRAVA_GRP_OBJCT = 'RWD' WHERE ID_OBJCT = %1").arg(clen));
    Vazba(4, slozka, clen);
    // The third argument is the picture the folder had before and the fourth is the new one. Zero
    // stands for none, so this call creates the relation.
    UlozObrazekSlozky(Session(), slozka.toLongLong(), 0, obrazek.toLongLong());

    GlobAkce().OtevriProhlizecId(slozka, nullptr, false);
    // The cast gives null both when no viewer opened and when a viewer of another class did. The
    // assertion therefore prints the collected messages, which may hold the reason.
    auto* prohlizec = dynamic_cast<TFmViewSlozka*>(Prohlizec(slozka));
    ASSERT_NE(prohlizec, nullptr) << Zpravy().join(u'\n').toStdString();
    EXPECT_EQ(prohlizec->FrameObsah(), nullptr) << "a tab never shown makes no list";
    // Making the tab current creates its frame at once, so the next line can already ask for it.
    prohlizec->PgCtrViewObjct()->setCurrentWidget(prohlizec->TabShObsah());
    ASSERT_NE(prohlizec->FrameObsah(), nullptr);
    EXPECT_EQ(prohlizec->FrameObsah()->MasterObjekt()->Id(), slozka);

    prohlizec->PgCtrViewObjct()->setCurrentWidget(prohlizec->TabShObrazek());
    EXPECT_EQ(prohlizec->EdObrazek()->IdObjektu(), obrazek);
    // Right after loading, the editor's id and the remembered original are the same picture, one
    // held as text and the other as a number.
    EXPECT_EQ(prohlizec->PuvodniObrazek(), obrazek.toLongLong());
    EXPECT_FALSE(prohlizec->Obrazek()->pixmap().isNull());

    // Clearing the document and saving the folder removes the relation.
    prohlizec->QueObjekt()->Edit();
    // The edit was started on the dataset itself and not through the viewer's edit action, so the
    // controls are told to follow the new state by hand.
    prohlizec->RefrEnabEdit();
    EXPECT_FALSE(prohlizec->EdObrazek()->isReadOnly());
    prohlizec->EdObrazek()->SetIdObjektu(QString());
    // Posting the folder's row is enough to carry the emptied picture over to the relation; no
    // separate save is called.
    prohlizec->QueObjekt()->Post();
    EXPECT_EQ(Obrazky(slozka), QString());
    EXPECT_TRUE(Zpravy().isEmpty()) << Zpravy().join(u'\n').toStdString();
}

// The accounting image shows when the folder asks for it; the toggle keeps
// the choice with the folder for the next opening.
TEST_F(FmeViewSlozkaTest, AccountingImageTabFollowsTheFoldersChoice)
{
    Prihlas(QStringLiteral("DEMOSPRAVCE"));
    const QString slozka = NovaSlozka(QStringLiteral("Složka s účetním obrazem"));
    // Opens the folder and fetches its viewer. It is used twice, so that the second viewer has to
    // read the choice from the database.
    const auto otevri = [&] {
        GlobAkce().OtevriProhlizecId(slozka, nullptr, false);
        return dynamic_cast<TFmViewSlozka*>(Prohlizec(slozka));
    };
    TFmViewSlozka* prohlizec = otevri();
    ASSERT_NE(prohlizec, nullptr) << Zpravy().join(u'\n').toStdString();
    // The viewer pointer is captured by reference, so after the second opening the same lambda
    // looks at the new viewer. It must not be called between closing the first viewer and
    // assigning the second.
    const auto viditelna = [&] {
        return prohlizec->PgCtrViewObjct()->isTabVisible(prohlizec->PgCtrViewObjct()->indexOf(prohlizec->TabShUcObraz()));
    };
    EXPECT_FALSE(viditelna());
    // The toggle stores the choice by itself: the database is read two lines on without any edit
    // or save of the folder.
    prohlizec->KXItemZobrUcObraz()->trigger();
    EXPECT_TRUE(viditelna());
    EXPECT_EQ(Hodnota("SELECT SHOW_UCET_OBR_SLOZK FROM TSLOZK WHERE ID_SLOZK = $1", {slozka.toLongLong()}), "t");
    // Closing ends the first viewer, so the checks that follow cannot pass on state it still held.
    ZavriProhlizece();

    prohlizec = otevri();
    ASSERT_NE(prohlizec, nullptr);
    EXPECT_TRUE(viditelna());
    EXPECT_TRUE(prohlizec->KXItemZobrUcObraz()->isChecked());
    // The frame is asked for only after its tab became current. This new folder has nothing in
    // accounting, so the frame's master query is expected empty and without any message.
    prohlizec->PgCtrViewObjct()->setCurrentWidget(prohlizec->TabShUcObraz());
    ASSERT_NE(prohlizec->FrameUcObraz(), nullptr);
    EXPECT_TRUE(prohlizec->FrameUcObraz()->QueMaster()->IsEmpty());
    EXPECT_TRUE(Zpravy().isEmpty()) << Zpravy().join(u'\n').toStdString();
}

// The picture relation through its three changes and the no-change.
TEST_F(FmeViewSlozkaTest, PictureRelationIsCreatedChangedAndRemoved)
{
    Prihlas(QStringLiteral("DEMOSPRAVCE"));
    const QString slozka = NovaSlozka(QStringLiteral("Složka obrázků"));
    const QString prvni = NovyObrazek(QStringLiteral("První obrázek"));
    const QString druhy = NovyObrazek(QStringLiteral("Druhý obrázek"));
    // One step of the relation: Z is handed over as the old picture, Na as the new one, and
    // Ocekavano is what must be stored afterwards. An empty text means no picture.
    struct TKrok {
        QString Z;
        QString Na;
        QString Ocekavano;
    };
    // The steps form a chain, each starting from the picture the one before it left: none to
    // first, first to first, first to second, second to none. Reordering them would hand over an
    // old picture that is not the stored one.
    const TKrok kroky[] = {{QString(), prvni, prvni}, {prvni, prvni, prvni}, {prvni, druhy, druhy},
                           {druhy, QString(), QString()}};
    for (const TKrok& k : kroky) {
        SCOPED_TRACE((k.Z + u'>' + k.Na).toStdString());
        // An empty QString converts to 0, the value for no picture, so the first step passes 0 and
        // the first picture's id and the last step the second picture's id and 0.
        UlozObrazekSlozky(Session(), slozka.toLongLong(), k.Z.toLongLong(), k.Na.toLongLong());
        EXPECT_EQ(Obrazky(slozka), k.Ocekavano);
        // The reading function must agree with the table. After the last step the expected empty
        // text becomes 0 here as well.
        EXPECT_EQ(DejObrazekSlozky(Session(), slozka.toLongLong()), k.Ocekavano.toLongLong());
    }
}

// A delivery exports by its definition into its template's folder: the
// file is named by the mask inside that folder (a separator joins them),
// what the export gave is in it; a path that leaves its folder, one that
// does not exist, and a mask with a folder in it are refused and nothing
// is written; a missing mask is asked for and kept with the template.
TEST_F(FmeViewSlozkaTest, DeliveryExportsIntoTheTemplatesFolder)
{
    // The directory and what is left in it are deleted when this object goes out of scope, so it
    // has to outlive the exports.
    QTemporaryDir koren;
    ASSERT_TRUE(koren.isValid());
    // The export folder lies one level below the temporary root, so that a file escaping from it
    // would land in the root, where it can be looked for.
    ASSERT_TRUE(QDir(koren.path()).mkdir(QStringLiteral("vystup")));
    const QString vystup = koren.path() + QStringLiteral("/vystup");
    Prihlas(QStringLiteral("DEMOSPRAVCE"));
    const QString dodavka = NovaSlozka(QStringLiteral("Dodávka 2027/01"));
    const QString sablona = NovaSlozka(QStringLiteral("Šablona dodávek"));
    // The delivery points to its template, and its own row names the export definition. The number
    // 'D/7' holds a slash on purpose: the file name built from it must not turn into a path.
    Pg(QStringLiteral("UPDATE TOBJCT SET PRAVA_GRP_OBJCT = 'RWD', ID_SABLO_OBJCT = %2, CISLO_OBJCT = 'D/7' "
                      "WHERE ID_OBJCT = %1;"
                      "INSERT INTO TDEFPR (ID_DEFPR, KOD_TRIDY_DEFPR, NAZEV_DEFPR, PROC_NAME_DEFPR, TYP_DEFPR) "
                      "VALUES ('EXP_DODAVKY', 'OBSLDO', 'Export pro přepravce', 'GET_DATA_PROEX', 4);"
                      "INSERT INTO TSLDOK (ID_SLDOK, DODAVKA_SLDOK, DODAV_EXP_DEF_SLDOK) VALUES (%1, true, 'EXP_DODAVKY')")
           .arg(dodavka, sablona));
    // Sets the template's export path and mask. The old rows are deleted first, so every call
    // leaves exactly one of each. The three texts are filled in by a single arg() call, which
    // substitutes in one pass and leaves a percent sign inside a mask alone. An empty mask is
    // stored as an empty text, not as a missing row.
    const auto cil = [&](const QString& cesta, const QString& maska) {
        Pg(QStringLiteral("DELETE FROM TCLOBY WHERE ID_OBJCT_CLOBY = %1;"
                          "INSERT INTO TCLOBY (ID_OBJCT_CLOBY, KOD_CLOBY, TXT_CLOBY) VALUES (%1, 'EXP_PATH', '%2'), "
                          "(%1, 'EXP_MASKA', '%3')")
               .arg(sablona, cesta, maska));
    };
    // The viewer is opened once, before any path or mask is stored. The cases below change them
    // under the open viewer, so the export has to read them when it runs.
    GlobAkce().OtevriProhlizecId(dodavka, nullptr, false);
    auto* prohlizec = dynamic_cast<TFmViewSlozka*>(Prohlizec(dodavka));
    ASSERT_NE(prohlizec, nullptr) << Zpravy().join(u'\n').toStdString();
    // A folder marked as a delivery opens with its delivery tab in front, and the export is
    // enabled because a definition is chosen.
    EXPECT_EQ(prohlizec->PgCtrViewObjct()->currentWidget(), prohlizec->TabShDodavka());
    EXPECT_EQ(prohlizec->KLoCoMetodaExpDodav()->currentText(), QStringLiteral("Export pro přepravce"));
    EXPECT_TRUE(prohlizec->BtnExportovat()->isEnabled());

    struct TPripad {
        QString Cesta;
        QString Maska;
        const char* Chyba; // the start of the message, or null: exported
    };
    // The second path resolves to the very folder of the first, yet it is refused for the step up
    // that it contains. The third folder was never made, and the fourth mask would put the file
    // beside the export folder.
    const TPripad pripady[] = {
        {vystup, QStringLiteral("dodavka-%C.xml"), nullptr},
        {vystup + QStringLiteral("/../vystup"), QStringLiteral("x.xml"), "Cesta pro export"},
        {koren.path() + QStringLiteral("/chybi"), QStringLiteral("x.xml"), "Cesta pro export"},
        {vystup, QStringLiteral("../x.xml"), "Jméno souboru"},
    };
    for (const TPripad& p : pripady) {
        SCOPED_TRACE((p.Cesta + u' ' + p.Maska).toStdString());
        cil(p.Cesta, p.Maska);
        VymazZpravy();
        // The answer is assigned anew for each case, so a confirmation a refused export did not
        // use cannot pile up for the next one.
        dialog->Odpovedi = {mrYes};
        prohlizec->Exportovat(false);
        const QStringList zpravy = Zpravy();
        if (p.Chyba) {
            // A refusal gives one message and nothing else, so the confirmation was not asked
            // either. The expected text may stand anywhere in it and is read as UTF-8 because of
            // its accents.
            ASSERT_EQ(zpravy.size(), 1) << zpravy.join(u'\n').toStdString();
            EXPECT_TRUE(zpravy.front().contains(QString::fromUtf8(p.Chyba))) << zpravy.front().toStdString();
            continue;
        }
        // The mask 'dodavka-%C.xml' takes the delivery's number, and its slash becomes an
        // underscore: 'D/7' gives 'dodavka-D_7.xml'.
        const QString soubor = QDir(vystup).filePath(QStringLiteral("dodavka-D_7.xml"));
        // Both messages are compared in order, the question before writing and the report after
        // it, with the full path in each.
        EXPECT_EQ(zpravy, (QStringList{QStringLiteral("Export bude uložen do souboru\r\n") + soubor,
                                       QStringLiteral("Uloženo do souboru\r\n") + soubor}));
        QFile zapsany(soubor);
        ASSERT_TRUE(zapsany.open(QIODevice::ReadOnly));
        const QString obsah = QString::fromUtf8(zapsany.readAll());
        EXPECT_TRUE(obsah.contains(QStringLiteral("Dodávka 2027/01"))) << obsah.toStdString();
        // The one file that may exist is removed, so that the empty listing after the loop speaks
        // for the refused cases.
        zapsany.remove();
    }
    // The mask '../x.xml' would have written into this folder. Files alone are listed, as the
    // export folder itself belongs here.
    EXPECT_EQ(QDir(koren.path()).entryList(QDir::Files), QStringList()) << "nothing beside the export folder";
    EXPECT_EQ(QDir(vystup).entryList(QDir::Files), QStringList()) << "nothing written on a refusal";

    // Without a mask both are asked for and kept with the template.
    cil(vystup, QString());
    VymazZpravy();
    // The answers are taken in the order they are queued: the path first, then the mask. Swapped,
    // the mask would be taken for the path.
    interaction->AnswerInput(true, vystup);
    interaction->AnswerInput(true, QStringLiteral("d-%I.xml"));
    dialog->Odpovedi = {mrYes};
    prohlizec->Exportovat(false);
    EXPECT_TRUE(QFile::exists(QDir(vystup).filePath(QStringLiteral("d-") + dodavka + QStringLiteral(".xml"))))
        << Zpravy().join(u'\n').toStdString();
    EXPECT_EQ(Hodnota("SELECT TXT_CLOBY FROM TCLOBY WHERE ID_OBJCT_CLOBY = $1 AND KOD_CLOBY = 'EXP_MASKA'",
                      {sablona.toLongLong()}),
              QStringLiteral("d-%I.xml"));
}

// An Intrastat period that is a delivery as well shows both tabs, the
// Intrastat one current; it lists its delivery notes' items, the server
// leaves out the complete ones when asked; the reset refills every note's
// records and is refused, and disabled, once the period is closed.
TEST_F(FmeViewSlozkaTest, IntrastatPeriodListsItsItemsAndResetsThem)
{
    Prihlas(QStringLiteral("DEMOSPRAVCE"));
    const QString obdobi = NovaSlozka(QStringLiteral("Intrastat 2027/01"));
    const QString obycejna = NovaSlozka(QStringLiteral("Složka bez Intrastatu"));
    // One row marks the folder both as the Intrastat period of January 2027 and as a delivery,
    // which lets both tabs compete for the front.
    Pg(QStringLiteral("INSERT INTO TSLDOK (ID_SLDOK, IST_SLDOK, IST_MESIC_SLDOK, IST_ROK_SLDOK, DODAVKA_SLDOK) "
                      "VALUES (%1, true, 1, 2027, true)")
           .arg(obdobi));
    // Collects the item ids in the order they are made: both items of note A, then both of note B.
    // The later comparisons rely on this order, and index 0 is the item that gets a complete
    // record.
    QStringList polozky;
    for (const char* nazev : {"DL Intrastat A", "DL Intrastat B"}) {
        const QString dl = NovyObjekt(QStringLiteral("OBDODLVY"), QString::fromUtf8(nazev));
        Pg(QStringLiteral("UPDATE TOBJCT SET PRAVA_GRP_OBJCT = 'RWD' WHERE ID_OBJCT = %1").arg(dl));
        // The delivery note is the first side of this relation and the period the second. Each
        // note gets two items of 3 pieces at 10.
        Vazba(400, dl, obdobi);
        for (int i = 1; i <= 2; ++i)
            polozky << Hodnota("INSERT INTO TDOKOV (ID_DOLIS_DOKOV, NAZEV_DOKOV, MNOZ_DL_DOKOV, CENA_OBJED_DOKOV) "
                               "VALUES ($1, $2, 3, 10) RETURNING ID_DOKOV",
                               {dl.toLongLong(), QStringLiteral("%1 / %2").arg(QString::fromUtf8(nazev)).arg(i)});
    }
    // One record complete, the others without one.
    Pg(QStringLiteral("INSERT INTO TDOKOR (ID_DOKOR, MESIC_DOKOR, ROK_DOKOR, SMER_DOKOR, ZEME_DOKOR, TRANSAKCE_DOKOR, "
                      "DRUH_DOPRAVY_DOKOR, DOD_PODMINKY_DOKOR, KOD_CS_DOKOR, HMOTNOST_DOKOR, FAKT_HODNOTA_DOKOR, "
                      "STAT_HODNOTA_DOKOR) VALUES (%1, 1, 2027, 'O', 'DE', '11', '3', 'DAP', '84433210', 2.5, 30, 30)")
           .arg(polozky.at(0)));

    GlobAkce().OtevriProhlizecId(obdobi, nullptr, false);
    auto* prohlizec = dynamic_cast<TFmViewSlozka*>(Prohlizec(obdobi));
    ASSERT_NE(prohlizec, nullptr) << Zpravy().join(u'\n').toStdString();
    QTabWidget* zalozky = prohlizec->PgCtrViewObjct();
    EXPECT_TRUE(zalozky->isTabVisible(zalozky->indexOf(prohlizec->TabShDodavka())));
    EXPECT_EQ(zalozky->currentWidget(), prohlizec->TabShIntrastat());
    // Walks the viewer's own query from its first row to the end and so moves its cursor. It reads
    // whatever the query holds now, so the same lambda serves before and after the filter.
    const auto radky = [&] {
        QStringList id;
        TKWQuery* q = prohlizec->QueIstPolozky();
        for (q->First(); !q->Eof(); q->Next())
            id << q->FieldByName(QStringLiteral("ID_DOKOV"))->AsString();
        return id;
    };
    EXPECT_EQ(radky(), polozky);
    // Setting the box in code fires its signal like a click, and the list is loaded again. Of the
    // four items, mid(1) expects the last three.
    prohlizec->KChBoxFiltrNaProblematicke()->setChecked(true);
    EXPECT_EQ(radky(), polozky.mid(1)) << "the complete record is left out";

    TKDatObjekt slozka;
    ASSERT_TRUE(slozka.Stabilizuj(obdobi));
    TKActCinnostIstResetAll reset;
    reset.SetAktObjekt(&slozka);
    // Two separate questions: whether the action suits this folder at all, and whether it may run
    // now. Closing the period further down changes the second.
    EXPECT_TRUE(reset.Visible());
    EXPECT_TRUE(reset.GetEnabledPrava());
    VymazZpravy();
    dialog->Odpovedi = {mrYes};
    EXPECT_TRUE(reset.ExecuteCinnost()) << Zpravy().join(u'\n').toStdString();
    // The first message is the question answered with yes, so the result is the second. value()
    // gives an empty text if there is none, and the comparison fails instead of the program.
    EXPECT_EQ(Zpravy().value(1), QStringLiteral("OK - provedeno"));
    // Before the reset one item had a record; now all four must have one, two notes with two items
    // each. The value is 3 pieces at 10, that is 30, and none may be marked as changed by hand.
    // The ids go in as one PostgreSQL array literal.
    EXPECT_EQ(Hodnota("SELECT count(*) FROM TDOKOR WHERE ID_DOKOR = ANY($1::bigint[]) AND NOT RUCNI_ZMENA_DOKOR "
                      "AND FAKT_HODNOTA_DOKOR = 30",
                      {QStringLiteral("{%1}").arg(polozky.join(u','))}),
              QStringLiteral("4"))
        << "every note's items refilled";

    // The period is closed in the database behind the loaded object's back. The new action gets
    // that same object and must still answer that it may not run.
    Pg(QStringLiteral("UPDATE TSLDOK SET IST_UZAVREN_SLDOK = true WHERE ID_SLDOK = %1").arg(obdobi));
    TKActCinnostIstResetAll uzavrene;
    uzavrene.SetAktObjekt(&slozka);
    EXPECT_FALSE(uzavrene.GetEnabledPrava());
    // The item's history text is remembered as a trace of refilling. The function is then called
    // directly, past the disabled action, so its own refusal is what is checked, and the text must
    // stay as it was.
    const QString historie = Hodnota("SELECT HISTORIE_DOKOR FROM TDOKOR WHERE ID_DOKOR = $1", {polozky.at(1).toLongLong()});
    EXPECT_THROW(ResetujIntrastatObdobi(Session(), obdobi.toLongLong()), std::exception);
    EXPECT_EQ(Hodnota("SELECT HISTORIE_DOKOR FROM TDOKOR WHERE ID_DOKOR = $1", {polozky.at(1).toLongLong()}), historie)
        << "nothing refilled in a closed period";

    // The period is a delivery too: the finder is asked for the issued notes
    // that no delivery holds yet, to link them by the delivery's relation.
    TKActCinnostPropojDoDodavky propoj;
    // The action linking notes to a delivery shows for the same object, since the period's row is
    // marked as a delivery too. Being closed as an Intrastat period does not hide it.
    propoj.SetAktObjekt(&slozka);
    EXPECT_TRUE(propoj.Visible());
    TKZadostOVyhledavac zadost;
    // The request is prepared by a static function, so it can be examined without opening the
    // finder or running the action.
    TKActCinnostPropojDoDodavky::PripravZadost(zadost, slozka, QString(), QDateTime::currentDateTime());
    EXPECT_EQ(zadost.DejKodTridy(), QStringLiteral("OBDODLVY"));
    EXPECT_EQ(zadost.DejIdTypuVazby(), 218);
    const QString zarazeny = NovyObjekt(QStringLiteral("OBDODLVY"), QStringLiteral("DL v jiné dodávce"));
    const QString volny = NovyObjekt(QStringLiteral("OBDODLVY"), QStringLiteral("DL bez dodávky"));
    // One note is put into another folder by the delivery's relation type 218, the other stays
    // without any such relation.
    Vazba(218, zarazeny, obycejna);
    ASSERT_NE(zadost.Filter(), nullptr);
    // The filter's expression is a plain SQL condition, so it can be tried inside a query over
    // TOBJCT. Limited to the two notes, it must let through the unassigned one alone. The
    // converted text is a temporary that lives until the whole call has ended.
    EXPECT_EQ(Hodnota(QStringLiteral("SELECT string_agg(NAZEV_OBJCT, ',') FROM TOBJCT WHERE ID_OBJCT IN (%1, %2) AND %3")
                          .arg(zarazeny, volny, zadost.Filter()->Vyraz())
                          .toUtf8()
                          .constData()),
              QStringLiteral("DL bez dodávky"));

    TKDatObjekt jina;
    ASSERT_TRUE(jina.Stabilizuj(obycejna));
    // The two actions have different classes, so the list's element type is spelled out as their
    // common base. The ordinary folder has no delivery row, and even the note linked to it by type
    // 218 does not make it a delivery.
    for (TKActCinnostObjct* cinnost : std::initializer_list<TKActCinnostObjct*>{&reset, &propoj}) {
        cinnost->SetAktObjekt(&jina);
        EXPECT_FALSE(cinnost->Visible()) << cinnost->objectName().toStdString();
    }
}

// Without a parent folder of a modal viewer only a developer makes one.
TEST_F(FmeViewSlozkaTest, NewFolderNeedsAParentUnlessADeveloperMakesIt)
{
    // The folder is made without a parent, which is what the check for founding a new one looks
    // at.
    const QString slozka = NovaSlozka(QStringLiteral("Složka pro zakládání"));
    for (const bool vyvojar : {false, true}) {
        SCOPED_TRACE(vyvojar);
        // The flag is written before the login of the same round, so the new session starts with
        // it. The login name is compared in lower case.
        Pg(QStringLiteral("UPDATE TUZIVA SET VYVOJAR_UZIVA = %1 WHERE lower(WBLOGNM_UZIVA) = 'demoobchodnik'")
               .arg(vyvojar ? QStringLiteral("true") : QStringLiteral("false")));
        Prihlas(QStringLiteral("DEMOOBCHODNIK"));
        GlobAkce().OtevriProhlizecId(slozka, nullptr, false);
        auto* prohlizec = dynamic_cast<TFmViewSlozka*>(Prohlizec(slozka));
        ASSERT_NE(prohlizec, nullptr) << Zpravy().join(u'\n').toStdString();
        // Stays empty when founding is allowed and receives the reason when it is refused.
        QString duvod;
        EXPECT_EQ(prohlizec->LzeZalozitObjekt(duvod), vyvojar);
        EXPECT_EQ(duvod, vyvojar ? QString() : QStringLiteral("Složka nemá nadřazenou složku"));
        ZavriProhlizece();
    }
    // The last round left the demo user a developer, so the flag is taken back.
    Pg(QStringLiteral("UPDATE TUZIVA SET VYVOJAR_UZIVA = false WHERE lower(WBLOGNM_UZIVA) = 'demoobchodnik'"));
}

// Covers the databox as a case file: how a parent is found, how the specialisation switches tabs,
// how flags survive two saves, and how a control folder that should stay empty behaves. One case
// file is carried through all the stages, so their order matters.
TEST_F(FmeViewSlozkaTest, ADataBoxShowsItsPathAndANewCaseFileFindsItsParentByItsActor)
{
    // Accounting gives the receivable's tab.
    RegistrujUcetnictvi();
    Prihlas(QStringLiteral("DEMOSPRAVCE"));
    const QString koren = NovaSlozka(QStringLiteral("Spisy Jiskry"));
    const QString sRootem = NovyObjekt(QStringLiteral("OBSUOR"), QStringLiteral("Jiskra s.r.o."));
    const QString bezRootu = NovyObjekt(QStringLiteral("OBSUOR"), QStringLiteral("Bez kořene a.s."));
    // The first firm alone gets a root of case files; the second is there to have none.
    Pg(QStringLiteral("UPDATE TSUBJC SET ID_ROOT_SPISY_SUBJC = %1 WHERE ID_SUBJC = %2").arg(koren, sRootem));
    const QString bezRodice = QStringLiteral("Není určena nadřazená složka pro tento spis, nelze uložit data.\r\n");
    // Each row expects either a parent or a refusal, never both. Specialisations 'S' and 'P' look
    // to the actor; an empty or unknown one is refused although its actor has a root. The last two
    // rows tell a missing actor from an actor without a root, whose name goes into the message.
    const struct {
        const char* Specializace;
        QString Akter;
        QString Otec;
        QString Odmitnuti;
    } pripady[] = {
        {"S", sRootem, koren, QString()},
        {"P", sRootem, koren, QString()},
        {"", sRootem, QString(), QStringLiteral("Složka nemá nadřazenou složku")},
        {"X", sRootem, QString(), QStringLiteral("Složka nemá nadřazenou složku")},
        {"S", QString(), QString(),
         bezRodice + QStringLiteral("Možná by se dala zjistit od aktéra spisu, ale ten bohužel není určen.")},
        {"P", bezRootu, QString(),
         bezRodice + QStringLiteral("\r\nByl učiněn pokus zjistit jí aktéra spisu (Bez kořene a.s.),\r\nale ten "
                                    "bohužel namá kořen spisů určen.")},
    };
    for (const auto& p : pripady) {
        const TRodicSpisu rodic = NajdiRodiceSpisu(Session(), QLatin1String(p.Specializace), p.Akter);
        EXPECT_EQ(rodic.IdOtce, p.Otec) << p.Specializace << " " << p.Akter.toStdString();
        EXPECT_EQ(rodic.Odmitnuti, p.Odmitnuti) << p.Specializace << " " << p.Akter.toStdString();
    }

    const QString spis = NovyObjekt(QStringLiteral("OBSLPS"), QStringLiteral("Spis 12/2026"));
    // The case file lies under the root folder, starts as 'S' and has no number of its own. That
    // null matters later, where the stored flags are read together with the number.
    Pg(QStringLiteral("UPDATE TOBJCT SET OTEC_OBJCT = %1 WHERE ID_OBJCT = %2;"
                      "UPDATE TSLPRO SET SPECIALIZACE_SLPRO = 'S', VASE_CISLO_SLPRO = NULL WHERE ID_SLPRO = %2;"
                      "UPDATE TSLOZK SET ID_ACTOR_SLOZK = %3 WHERE ID_SLOZK = %2")
           .arg(koren, spis, sRootem));
    GlobAkce().OtevriProhlizecId(spis, nullptr, false);
    auto* prohlizec = dynamic_cast<TFmViewDataBox*>(Prohlizec(spis));
    ASSERT_NE(prohlizec, nullptr) << Zpravy().join(u'\n').toStdString();
    EXPECT_EQ(prohlizec->windowTitle().isEmpty(), false);
    // The path names the parent folder and ends with a line break; the case file's own name is not
    // in it.
    EXPECT_EQ(prohlizec->LblCesta()->text(), QStringLiteral("Spisy Jiskry\n"));
    // A case file shows its actor on "Spis"; the receivable's tab stays
    // hidden, and choosing "P" in the edit swaps the two and shows it.
    QTabWidget* spisy = prohlizec->PgCtrSpis();
    // This tab is brought by the accounting registration and not by the viewer's class, so it is
    // looked up by name.
    TKZalozkaProhlizece* pohledavka = prohlizec->ZalozkaAgendy(QStringLiteral("TabShVymahPohled"));
    ASSERT_TRUE(pohledavka);
    EXPECT_TRUE(spisy->isTabVisible(spisy->indexOf(prohlizec->TabShSpis())));
    EXPECT_FALSE(spisy->isTabVisible(spisy->indexOf(pohledavka->Stranka())));
    EXPECT_EQ(prohlizec->KDBEdObjAkter()->IdObjektu(), sRootem);
    EXPECT_EQ(prohlizec->KDBCoCisSpecializace()->Hodnota(), QStringLiteral("S"));
    // The menu items put the folder among the user's control folders of the
    // day's first start or overviews and take it out.
    for (const auto& [polozka, typ] : {std::pair{prohlizec->ItMnZobrazitStartLumra(), 225},
                                       std::pair{prohlizec->ItMnZobrazitVprehledech(), 227}}) {
        SCOPED_TRACE(typ);
        // A structured binding cannot be portably captured by a lambda, so typ is copied into a
        // capture of its own. The parameters are passed as texts and cast in the query.
        const auto vazeb = [&, typ = typ] {
            return Hodnota("SELECT count(*) FROM TVAZBY WHERE ID_A_VAZBY = $1::bigint AND ID_ROLES_VAZBY = $2::int",
                           {spis, QString::number(typ)});
        };
        ASSERT_TRUE(polozka->isEnabled());
        EXPECT_FALSE(polozka->isChecked());
        // The item works as a switch: the first trigger creates the relation, the second, with the
        // item checked, deletes it. The mark is looked at after a refresh, when the viewer has
        // read the state again.
        polozka->trigger();
        EXPECT_EQ(vazeb(), "1") << Zpravy().join(u'\n').toStdString();
        prohlizec->Akce().ActRefresh->trigger();
        EXPECT_TRUE(polozka->isChecked());
        polozka->trigger();
        EXPECT_EQ(vazeb(), "0");
    }
    const auto komentar = [&] { return spisy->tabText(spisy->indexOf(prohlizec->TabShKomentar())); };
    EXPECT_EQ(komentar(), QStringLiteral("Komentář ke spisu"));
    prohlizec->KActQueEditObjektExecute();
    // The field is set in the dataset and not picked in the combo, so the tabs are told to follow
    // by the call below.
    prohlizec->QueObjekt()->FieldByName(QStringLiteral("SPECIALIZACE_SLPRO"))->SetAsString(QStringLiteral("P"));
    prohlizec->NastavZalozkySpecializace();
    EXPECT_FALSE(spisy->isTabVisible(spisy->indexOf(prohlizec->TabShSpis())));
    EXPECT_TRUE(spisy->isTabVisible(spisy->indexOf(pohledavka->Stranka())));
    // The tab that was in front has just been hidden, so the receivable's tab has to take its
    // place.
    EXPECT_EQ(spisy->currentWidget(), pohledavka->Stranka());
    EXPECT_EQ(komentar(), QStringLiteral("Komentář k vym.pohl."));
    // Cancelling the edit brings 'S' back, and the tabs and the comment's caption must return with
    // it.
    prohlizec->Akce().ActCancelObjekt->trigger();
    EXPECT_TRUE(spisy->isTabVisible(spisy->indexOf(prohlizec->TabShSpis())));
    EXPECT_EQ(komentar(), QStringLiteral("Komentář ke spisu"));
    // The viewer is closed before the specialisation is changed in the database, so the next
    // opening loads the case file anew.
    prohlizec->close();

    // A receivable under collection: its flags of more creditors and
    // debtors follow the viewer's edit and are stored by its save; a later
    // save of the case file's own row keeps them.
    Pg(QStringLiteral("UPDATE TSLPRO SET SPECIALIZACE_SLPRO = 'P' WHERE ID_SLPRO = %1;"
                      "UPDATE TOBJCT SET PRAVA_GRP_OBJCT = 'RWD' WHERE ID_OBJCT = %1")
           .arg(spis));
    // Joins both flags and the number into one text, such as 'false/true/V-7'. Without coalesce a
    // null number would make the whole text null, because concatenating with null gives null.
    const auto vice = [&] {
        return Hodnota("SELECT VICE_VERITELU_SLPRO || '/' || VICE_DLUZNIKU_SLPRO || '/' || "
                       "coalesce(VASE_CISLO_SLPRO, '') FROM TSLPRO WHERE ID_SLPRO = $1::bigint",
                       {spis});
    };
    GlobAkce().OtevriProhlizecId(spis, nullptr, false);
    prohlizec = dynamic_cast<TFmViewDataBox*>(Prohlizec(spis));
    ASSERT_NE(prohlizec, nullptr) << Zpravy().join(u'\n').toStdString();
    prohlizec->KActQueEditObjektExecute();
    // The tab and its combo belong to accounting, so both are found by object name. The tab is
    // brought to front before the combo is looked for.
    auto* vymahani = prohlizec->findChild<QWidget*>(QStringLiteral("TabShVymahPohled"));
    ASSERT_TRUE(vymahani);
    prohlizec->PgCtrSpis()->setCurrentWidget(vymahani);
    auto* viceDluzniku = prohlizec->findChild<QComboBox*>(QStringLiteral("CoViceDluzniku"));
    ASSERT_TRUE(viceDluzniku);
    ASSERT_TRUE(viceDluzniku->isEnabled());
    // The entry at index 1 is the yes, as its text 'Ano' confirms at the end of this stage.
    viceDluzniku->setCurrentIndex(1);
    prohlizec->Akce().ActSaveObjekt->trigger();
    EXPECT_EQ(vice(), "false/true/") << Zpravy().join(u'\n').toStdString();
    // The save ended the edit, and the accounting control has to leave it together with the
    // viewer.
    EXPECT_FALSE(viceDluzniku->isEnabled());
    prohlizec->KActQueEditObjektExecute();
    // This edit touches just the case file's own field. Its save must not write the debtors' flag
    // back to what it was before the first save.
    prohlizec->QueObjekt()->FieldByName(QStringLiteral("VASE_CISLO_SLPRO"))->SetAsString(QStringLiteral("V-7"));
    prohlizec->Akce().ActSaveObjekt->trigger();
    EXPECT_EQ(vice(), "false/true/V-7") << Zpravy().join(u'\n').toStdString();
    EXPECT_EQ(viceDluzniku->currentText(), QStringLiteral("Ano"));
    ZavriProhlizece();

    // A control folder of the day's first start that is to stay empty: not
    // shown while empty, shown with a fuchsia menu once it holds something;
    // opened in any other way it is an ordinary folder.
    const QString typObsahu = Hodnota("SELECT Dej_typ_vazby_obsahu('OBSLPS')");
    ASSERT_NE(typObsahu, QStringLiteral("0"));
    Pg(QStringLiteral("INSERT INTO TSLVYH (ID_SLVYH, MA_BYT_PRAZDNA_SLVYH) VALUES (%1, true)").arg(spis));
    const QString dopis = NovyObjekt(QStringLiteral("OBDMBE"), QStringLiteral("Upomínka ke spisu"));
    // The rows are ordered: the relation made for the last one stays, so a row expecting an empty
    // folder cannot follow it. As a control folder the empty one is withheld, opened ordinarily it
    // shows without a warning, and as a control folder with the letter in it it shows and warns.
    const struct {
        quint8 Priznak;
        bool Obsah;
        bool Zobrazen;
        bool Varuje;
    } starty[] = {{TGlobAkce::PriznakKontrolniSlozky, false, false, false},
                  {0, false, true, false},
                  {TGlobAkce::PriznakKontrolniSlozky, true, true, true}};
    for (const auto& p : starty) {
        // The flag is an 8-bit number that a stream would print as a character, hence the
        // conversion to int.
        SCOPED_TRACE(testing::Message() << int(p.Priznak) << " " << p.Obsah);
        if (p.Obsah)
            Pg(QStringLiteral("CALL Create_Vazba(%1, %2, %3)").arg(dopis, spis, typObsahu));
        TKZadostOprohlizec zadost;
        TKDatObjekt objekt;
        // The request is built by hand because opening by id takes no flag. The flag has to be set
        // before the request is handed over.
        ASSERT_TRUE(PripravZadostObjektu(spis, false, objekt, zadost)) << Zpravy().join(u'\n').toStdString();
        zadost.SetPriznak(p.Priznak);
        GlobAkce().OtevriProhlizec(zadost, nullptr);
        auto* databox = dynamic_cast<TFmViewDataBox*>(Prohlizec(spis));
        // Here no viewer is a valid outcome, so the cast's result is compared with the row's
        // expectation instead of being required.
        ASSERT_EQ(databox != nullptr, p.Zobrazen) << Zpravy().join(u'\n').toStdString();
        if (databox) {
            EXPECT_EQ(databox->VarujeKontrolniSlozka(), p.Varuje);
        }
        ZavriProhlizece();
    }
}

// A plain folder shows its path and its web tab, whose frame joins the
// folder's edit and saves with it; the system folder of large mails pleads
// for deleting some only when it comes as a control folder of the day's
// first start.
TEST_F(FmeViewSlozkaTest, APlainFolderShowsItsPathAndWebAndTheLargeMailsPlea)
{
    // The large mails' folder has its fixed id: the next object takes it.
    const qint64 velke = 391586;
    // Setting a sequence back below its last value would give out ids already used, so the test
    // goes on only while the fixed id is still ahead.
    ASSERT_EQ(Hodnota("SELECT last_value < $1 FROM seq_id_objct", {velke}), QStringLiteral("t"));
    // After setval the next value is one higher: set to 391585, the sequence gives 391586 to the
    // next object. The folder must therefore be created right after this, and its parent later.
    Pg(QStringLiteral("SELECT setval('seq_id_objct', %1)").arg(velke - 1));
    const QString zasilky = NovaSlozka(QStringLiteral("Velké zásilky"));
    ASSERT_EQ(zasilky, QString::number(velke));
    const QString systemove = NovaSlozka(QStringLiteral("Systémové složky"));
    Pg(QStringLiteral("UPDATE TOBJCT SET OTEC_OBJCT = %1 WHERE ID_OBJCT = %2").arg(systemove, zasilky));
    Prihlas(QStringLiteral("DEMOSPRAVCE"));
    // Both values of the braced list must have one type, so the zero is cast to the flag's quint8.
    for (const quint8 priznak : {quint8(0), TGlobAkce::PriznakKontrolniSlozky}) {
        SCOPED_TRACE(int(priznak));
        TKZadostOprohlizec zadost;
        TKDatObjekt objekt;
        ASSERT_TRUE(PripravZadostObjektu(zasilky, false, objekt, zadost)) << Zpravy().join(u'\n').toStdString();
        zadost.SetPriznak(priznak);
        GlobAkce().OtevriProhlizec(zadost, nullptr);
        auto* prohlizec = dynamic_cast<TFmViewSlozka*>(Prohlizec(zasilky));
        ASSERT_NE(prohlizec, nullptr) << Zpravy().join(u'\n').toStdString();
        // The label does not exist at all without the control folder's flag, so its pointer tells
        // the two ways of opening apart.
        EXPECT_EQ(prohlizec->LblVelkeZasilky() != nullptr, priznak != 0);
        EXPECT_FALSE(prohlizec->VarujeKontrolniSlozka()) << "not a folder that is to stay empty";
        if (priznak == 0) {
            EXPECT_EQ(prohlizec->LblCesta()->text(), QStringLiteral("Systémové složky\n"));
            QTabWidget* zalozky = prohlizec->PgCtrViewObjct();
            EXPECT_FALSE(zalozky->isTabVisible(zalozky->indexOf(prohlizec->TabShVyhledavaci())));
            EXPECT_EQ(prohlizec->FrameWeb(), nullptr) << "made on the tab's first showing";
            // The frame is made while the folder is not being edited, so its text starts
            // read-only. It must then follow the edit started on the viewer.
            zalozky->setCurrentWidget(prohlizec->TabShWeboveRozhrani());
            TFrameSlozkaWeb* web = prohlizec->FrameWeb();
            ASSERT_NE(web, nullptr);
            EXPECT_TRUE(web->MemoExterniText()->isReadOnly());
            prohlizec->KActQueEditObjektExecute();
            EXPECT_TRUE(web->Edituje());
            web->MemoExterniText()->SetLinesText(QStringLiteral("<p>Smažte staré přílohy.</p>"));
            // The viewer's save alone has to store the frame's text and end its edit; the frame is
            // not told separately.
            prohlizec->Akce().ActSaveObjekt->trigger();
            EXPECT_FALSE(web->Edituje()) << Zpravy().join(u'\n').toStdString();
            // The text is kept apart from the folder's row, in TCLOBY under the folder's id and
            // the code 'EXTH'.
            EXPECT_EQ(Hodnota("SELECT TXT_CLOBY FROM TCLOBY WHERE ID_OBJCT_CLOBY = $1 AND KOD_CLOBY = 'EXTH'", {velke}),
                      QStringLiteral("<p>Smažte staré přílohy.</p>"));
        } else {
            EXPECT_EQ(prohlizec->LblVelkeZasilky()->text(),
                      QStringLiteral("V zájmu udržení databáze ve snesitelné velikosti prosím smažte některé z těchto "
                                     "velkých zásilek"));
        }
        ZavriProhlizece();
    }
}

// A databox that is a search folder shows its conditions; an ordinary one
// does not. The sample's place is written with the folder.
TEST_F(FmeViewSlozkaTest, ASearchDataBoxShowsAndSavesItsConditions)
{
    const QString obycejny = NovyObjekt(QStringLiteral("OBSLPS"), QStringLiteral("Spis bez podmínek"));
    const QString spis = NovyObjekt(QStringLiteral("OBSLPS"), QStringLiteral("Hledané dopisy"));
    // Only the second databox gets a search definition: documents, the pattern 'upomínka' and
    // place 2. The class is stored by its id, so it is looked up from its code.
    Pg(QStringLiteral("INSERT INTO TSLVYH (ID_SLVYH, ID_TRIDY_OBSAHU_SLVYH, FILTER_VZOREK_TXT_SLVYH, "
                      "FILTER_VZOREK_TYP_SLVYH, FPOPIS_PANEL_SLVYH) VALUES (%1, (SELECT ID_SMTRI FROM TSMTRI "
                      "WHERE KOD_TRIDY_SMTRI = 'OBDMBE'), 'upomínka', 2, 'Upomínky')")
           .arg(spis));
    Prihlas(QStringLiteral("DEMOSPRAVCE"));
    GlobAkce().OtevriProhlizecId(obycejny, nullptr, false);
    auto* prohlizec = dynamic_cast<TFmViewDataBox*>(Prohlizec(obycejny));
    ASSERT_NE(prohlizec, nullptr) << Zpravy().join(u'\n').toStdString();
    QTabWidget* zalozky = prohlizec->PgCtrViewObjct();
    EXPECT_FALSE(zalozky->isTabVisible(zalozky->indexOf(prohlizec->TabShVyhledavaci())));
    EXPECT_NE(prohlizec->CisloIkony(), 171) << "an ordinary databox shows its class's image";
    ZavriProhlizece();

    GlobAkce().OtevriProhlizecId(spis, nullptr, false);
    prohlizec = dynamic_cast<TFmViewDataBox*>(Prohlizec(spis));
    ASSERT_NE(prohlizec, nullptr) << Zpravy().join(u'\n').toStdString();
    zalozky = prohlizec->PgCtrViewObjct();
    ASSERT_TRUE(zalozky->isTabVisible(zalozky->indexOf(prohlizec->TabShVyhledavaci())));
    EXPECT_EQ(prohlizec->CisloIkony(), 171);
    EXPECT_EQ(prohlizec->LblDruhObsahu()->text(), QStringLiteral("OBDMBE"));
    // Its content is what the definition finds among the documents, by no relation.
    const QString nalez = NovyObjekt(QStringLiteral("OBDMBE"), QStringLiteral("Druhá upomínka dlužníkovi"));
    // This document is made while the viewer is already open and is never linked to the folder. It
    // can appear because the list is made when its tab is first shown, and because its name
    // contains the pattern.
    Pg(QStringLiteral("UPDATE TOBJCT SET PRAVA_GRP_OBJCT = 'RWD' WHERE ID_OBJCT = %1").arg(nalez));
    zalozky->setCurrentWidget(prohlizec->TabShObsah());
    ASSERT_NE(prohlizec->FrameObsah(), nullptr);
    ASSERT_NE(prohlizec->FrameObsah()->TridaObsahu(), nullptr);
    EXPECT_EQ(prohlizec->FrameObsah()->TridaObsahu()->KodTridy(), QStringLiteral("OBDMBE"));
    // Type 0 tells that the list goes by no relation; the class comes from the definition.
    EXPECT_EQ(prohlizec->FrameObsah()->TypVazby(), 0);
    // Looks the row up by id, since other documents of the demo data may match the pattern and the
    // order does not matter.
    EXPECT_TRUE(prohlizec->FrameObsah()->GetQueSeznamDO()->Locate(QStringLiteral("ID_OBJCT"), nalez.toLongLong(), {}))
        << Zpravy().join(u'\n').toStdString();
    zalozky->setCurrentWidget(prohlizec->TabShDetail());
    EXPECT_EQ(prohlizec->CoKdeHledat()->currentText(), QStringLiteral("Pouze v názvu"));
    // Only the page that holds a condition is marked (where the program's
    // images are loaded: the tests' list has none).
    const bool ikony = ImageListGlobal() && !ImageListGlobal()->Icon(5).isNull();
    for (int i = 0; i < prohlizec->PgCtrFiltry()->count(); ++i)
        EXPECT_EQ(!prohlizec->PgCtrFiltry()->tabIcon(i).isNull(), ikony && i == 1) << i;
    EXPECT_FALSE(prohlizec->CoKdeHledat()->isEnabled());
    prohlizec->KActQueEditObjektExecute();
    EXPECT_TRUE(prohlizec->CoKdeHledat()->isEnabled());
    EXPECT_FALSE(prohlizec->KCmbTypyVazeb()->isEnabled()) << "no relation type without a master";
    // Place 2 was shown as 'Pouze v názvu'; index 1 is another choice and is stored as 1. With the
    // new pattern the row must read 'výzva 1', so the combo and the dataset's field are both saved
    // by one action.
    prohlizec->CoKdeHledat()->setCurrentIndex(1);
    prohlizec->QueObjekt()->FieldByName(QStringLiteral("FILTER_VZOREK_TXT_SLVYH"))->SetAsString(QStringLiteral("výzva"));
    prohlizec->Akce().ActSaveObjekt->trigger();
    EXPECT_EQ(Hodnota("SELECT FILTER_VZOREK_TXT_SLVYH || ' ' || FILTER_VZOREK_TYP_SLVYH FROM TSLVYH WHERE ID_SLVYH = $1",
                      {spis.toLongLong()}),
              QStringLiteral("výzva 1"))
        << Zpravy().join(u'\n').toStdString();
    ZavriProhlizece();

    // With a master the types between its class and the content's are
    // offered, and the chosen one is kept with the folder.
    const QString master = IdObjektu(QStringLiteral("OBSUOR"), QStringLiteral("Autoservis Lipka v.o.s."));
    // The firm comes from the demonstration data. Without it the update below would be given an
    // empty id.
    ASSERT_FALSE(master.isEmpty());
    Pg(QStringLiteral("UPDATE TSLVYH SET ID_MASTER_SLVYH = %1 WHERE ID_SLVYH = %2").arg(master, spis));
    GlobAkce().OtevriProhlizecId(spis, nullptr, false);
    prohlizec = dynamic_cast<TFmViewDataBox*>(Prohlizec(spis));
    ASSERT_NE(prohlizec, nullptr) << Zpravy().join(u'\n').toStdString();
    TKDBComboTypyVazeb* typy = prohlizec->KCmbTypyVazeb();
    EXPECT_FALSE(typy->isEnabled());
    prohlizec->KActQueEditObjektExecute();
    EXPECT_TRUE(typy->isEnabled());
    EXPECT_EQ(typy->TridaA(), QStringLiteral("OBSUOR"));
    EXPECT_EQ(typy->TridaB(), QStringLiteral("OBDMBE"));
    // The test picks the entry at index 1, so there must be at least two.
    ASSERT_GT(typy->count(), 1);
    // As the user picks it.
    typy->setCurrentIndex(1);
    // QComboBox sends activated only on a user's choice and not on setCurrentIndex, so the signal
    // is sent by hand for whatever listens to it.
    Q_EMIT typy->activated(1);
    // The type is read from the combo before saving and compared with the stored one, so the test
    // does not depend on which types the database offers.
    const int zvoleny = typy->IdTypuVazby();
    EXPECT_GT(zvoleny, 0);
    prohlizec->Akce().ActSaveObjekt->trigger();
    EXPECT_EQ(Hodnota("SELECT ID_TYPVAZ_SLVYH FROM TSLVYH WHERE ID_SLVYH = $1", {spis.toLongLong()}),
              QString::number(zvoleny))
        << Zpravy().join(u'\n').toStdString();
}

// A document folder chooses among the designs offered in the client the
// one its content takes; passing its rights once with the box ticked
// gives it to the HTML documents in it, without the box to none. Other
// folders neither show the choice nor offer the box.
TEST_F(FmeViewSlozkaTest, ADocumentFolderGivesItsWebDesignToItsHtmlDocumentsWhenAsked)
{
    // Two designs, the second not enabled for the client. Rows with these ids that already exist
    // are left as they are.
    Pg(QStringLiteral("INSERT INTO TWDSGN (IDI_WDSGN, NAZEV_WDSGN, FILENAME_WDSGN, ENABLE_FOR_WINGUI_WDSGN, PORADI_WDSGN) "
                      "VALUES (9101, 'Firemní web', 'firma.css', true, 1), (9102, 'Jen pro portál', 'portal.css', "
                      "false, 2) ON CONFLICT (IDI_WDSGN) DO NOTHING"));
    const QString slozka = NovyObjekt(QStringLiteral("OBSLDS"), QStringLiteral("Stránky webu"));
    const QString stranka = NovyObjekt(QStringLiteral("OBDMBE"), QStringLiteral("Úvodní stránka"));
    const QString priloha = NovyObjekt(QStringLiteral("OBDMBE"), QStringLiteral("Ceník v PDF"));
    Pg(QStringLiteral("UPDATE TOBJCT SET PRAVA_GRP_OBJCT = 'RWD' WHERE ID_OBJCT IN (%1, %2, %3);"
                      "UPDATE TDOKUM SET FILE_EXT_DOKUM = 'HTML' WHERE ID_DOKUM = %2;"
                      "UPDATE TDOKUM SET FILE_EXT_DOKUM = 'PDF' WHERE ID_DOKUM = %3")
           .arg(slozka, stranka, priloha));
    // The relation type for a document folder's content is asked from the database, and the
    // documents are the first side of it.
    const int obsah = Hodnota("SELECT Dej_typ_vazby_obsahu('OBSLDS')").toInt();
    Vazba(obsah, stranka, slozka);
    Vazba(obsah, priloha, slozka);
    const QString obycejna = NovaSlozka(QStringLiteral("Složka bez vzhledu"));
    // Shows both documents' designs in the order of their ids, a dash for none. The page was
    // created before the attachment, so '9101 -' means the page has the design and the PDF does
    // not.
    const auto vzhledy = [&] {
        return Hodnota("SELECT string_agg(coalesce(IDI_WDSGN_DOKUM::text, '-'), ' ' ORDER BY ID_DOKUM) FROM TDOKUM "
                       "WHERE ID_DOKUM IN ($1, $2)",
                       {stranka.toLongLong(), priloha.toLongLong()});
    };
    Prihlas(QStringLiteral("DEMOSPRAVCE"));

    GlobAkce().OtevriProhlizecId(obycejna, nullptr, false);
    auto* prohlizec = dynamic_cast<TFmViewSlozka*>(Prohlizec(obycejna));
    ASSERT_NE(prohlizec, nullptr) << Zpravy().join(u'\n').toStdString();
    // isHidden() tells whether the control itself was hidden, whereas isVisible() would also be
    // false merely because a parent is not shown.
    EXPECT_TRUE(prohlizec->KLoCoWebDesign()->isHidden());
    ZavriProhlizece();

    GlobAkce().OtevriProhlizecId(slozka, nullptr, false);
    prohlizec = dynamic_cast<TFmViewSlozka*>(Prohlizec(slozka));
    ASSERT_NE(prohlizec, nullptr) << Zpravy().join(u'\n').toStdString();
    TKLookupCombo* design = prohlizec->KLoCoWebDesign();
    EXPECT_FALSE(design->isHidden());
    const QStringList nabizene = design->Hodnoty();
    ASSERT_FALSE(nabizene.isEmpty());
    // The entry 'X' leads the list and is also the value of a folder for which no design was
    // chosen.
    EXPECT_EQ(nabizene.first(), QStringLiteral("X"));
    EXPECT_TRUE(nabizene.contains(QStringLiteral("9101")));
    EXPECT_FALSE(nabizene.contains(QStringLiteral("9102"))) << "not offered in the client";
    EXPECT_EQ(design->Hodnota(), QStringLiteral("X"));
    EXPECT_FALSE(design->isEnabled());
    prohlizec->KActQueEditObjektExecute();
    EXPECT_TRUE(design->isEnabled());
    design->SetHodnota(QStringLiteral("9101"));
    prohlizec->Akce().ActSaveObjekt->trigger();
    EXPECT_EQ(Hodnota("SELECT IDI_WDSGN_SLOZK FROM TSLOZK WHERE ID_SLOZK = $1", {slozka.toLongLong()}),
              QStringLiteral("9101"))
        << Zpravy().join(u'\n').toStdString();
    ZavriProhlizece();

    // The rights passed once: the box is offered to a document folder only.
    const auto predej = [&](const QString& id, std::optional<Qt::CheckState> box) {
        TKDatObjekt objekt;
        EXPECT_TRUE(objekt.Stabilizuj(id));
        TKActCinnostPravaSlozkyNaObjekty cinnost;
        cinnost.SetAktObjekt(&objekt);
        QString nabidka;
        // Runs when the dialog is shown and writes into a local of this lambda, so the callback is
        // cleared before the return; a later dialog would otherwise write into a variable that is
        // gone.
        runner->OnZobrazeno = [&nabidka](QDialog& okno) {
            if (auto* volba = dynamic_cast<TRadioButtonForm*>(&okno))
                nabidka = volba->Check() ? volba->Check()->text() : QStringLiteral("-");
        };
        // The answer has to be queued before the action runs, because the dialog opens and is
        // answered inside that call.
        runner->PridejOdpoved({mrOk, 0, std::nullopt, box});
        EXPECT_TRUE(cinnost.ExecuteCinnost()) << Zpravy().join(u'\n').toStdString();
        runner->OnZobrazeno = nullptr;
        return nabidka;
    };
    EXPECT_EQ(predej(obycejna, std::nullopt), QStringLiteral("-"));
    // With the box left unticked the rights pass but both documents stay without a design; ticked,
    // the same call changes the page alone, as the attachment is a PDF.
    EXPECT_EQ(predej(slozka, Qt::Unchecked),
              QStringLiteral("V případě jednorázového přenosu nastavit u dokumentů také WebDesign"));
    EXPECT_EQ(vzhledy(), QStringLiteral("- -"));
    predej(slozka, Qt::Checked);
    EXPECT_EQ(vzhledy(), QStringLiteral("9101 -"));

    // A design the client no longer offers shows no choice and is kept
    // when the folder is saved.
    Pg(QStringLiteral("UPDATE TSLOZK SET IDI_WDSGN_SLOZK = 9102 WHERE ID_SLOZK = %1").arg(slozka));
    // Design 9102 was put into the folder by SQL, since the combo does not offer it. The viewer
    // has to open with such a value and show it as no selection, index -1.
    GlobAkce().OtevriProhlizecId(slozka, nullptr, false);
    prohlizec = dynamic_cast<TFmViewSlozka*>(Prohlizec(slozka));
    ASSERT_NE(prohlizec, nullptr) << Zpravy().join(u'\n').toStdString();
    EXPECT_EQ(prohlizec->KLoCoWebDesign()->currentIndex(), -1);
    prohlizec->KActQueEditObjektExecute();
    // Only the name is edited. If the save wrote the combo's missing choice back, 9102 would be
    // lost; the row must read 'Stránky webu 2027 9102'.
    prohlizec->QueObjekt()->FieldByName(QStringLiteral("NAZEV_OBJCT"))->SetAsString(QStringLiteral("Stránky webu 2027"));
    prohlizec->Akce().ActSaveObjekt->trigger();
    EXPECT_EQ(Hodnota("SELECT NAZEV_OBJCT || ' ' || IDI_WDSGN_SLOZK FROM TOBJCT JOIN TSLOZK ON ID_SLOZK = ID_OBJCT "
                      "WHERE ID_OBJCT = $1",
                      {slozka.toLongLong()}),
              QStringLiteral("Stránky webu 2027 9102"))
        << Zpravy().join(u'\n').toStdString();
}

} // namespace
