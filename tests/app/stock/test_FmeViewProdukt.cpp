// The product viewer over the demonstration branch: the layout of each kind,
// the code checks of a save (a used code refused for a new product and for
// a changed one, the product left as stored), a generated EAN code, the
// primary supplier's purchase price lists offered after a save, and the
// alternative units, individual accounts and contacts' data sheets, the
// change of kind and the merge, a manufactured product's bill of
// material, its production calculation, a product's expected deliveries,
// and where the product occurs in documents; an item's tasks and calendar.
#include "app/calendar/FmeFolderViewKalendar.h"
#include "app/calendar/FramSeznamUkolu.h"
#include "app/calendar/KZalozkaKalendarUkoly.h"
#include "app/contacts/FrmSloucitObjekty.h"
#include "app/products/FramProduktCiziUdaje.h"
#include "app/stock/CinnostiMajetku.h"
#include "app/stock/CinnostiProduktu.h"
#include "app/accounting/FramNabidkaProduktu.h"
#include "app/stock/FmeViewMajetek.h"
#include "app/stock/FramMajetSoucasti.h"
#include "app/stock/FmeViewProdukt.h"
#include "app/stock/FmeViewPredmet.h"
#include "app/stock/FramAlterJednotky.h"
#include "app/stock/FramProduktKalkulace.h"
#include "app/stock/FramProduktRekapitulace.h"
#include "app/stock/FramProduktVyroba.h"
#include "app/stock/FramProduktVyskyt.h"
#include "app/stock/FramProduktVyskytProdeje.h"
#include "app/stock/FramProduktVyskytUcty.h"
#include "app/stock/FramUdoUcet.h"
#include "app/stock/FrmGenKodProduKonfig.h"
#include "app/stock/FrmDialogGenOdpisUcetni.h"
#include "app/stock/RegistrujSklad.h"
#include "app/stock/FrmUkazObrazek.h"
#include "app/viewers/base/KZalozkaProhlizece.h"
#include "app/stock/model/KKalkulace.h"
#include "app/viewers/lists/FmeManyViewObjct.h"
#include "visual/controls/KEditCisObj.h"
#include "visual/controls/KPanely.h"
#include "visual/dialogs/TKRadioButtonDialog.h"
#include "visual/trees/KRadkyStruktury.h"
#include "app/stock/model/KKodKonfigurator.h"
#include "app/stock/model/KKusovnik.h"
#include "app/stock/model/KRekapitulaceProduktu.h"
#include "app/stock/model/KKartaMajetku.h"
#include "app/stock/model/KPredmet.h"
#include "app/stock/model/KUlozeniProduktu.h"
#include "app/stock/model/KVyskytProduktu.h"
#include "app/shell/frame/SluzbyObjektu.h"
#include "app/shell/start/DmDbZakl.h"
#include "app/viewers/support/NovyObjektFixture.h"
#include "app/viewers/support/ProhlizeceFixture.h"
#include "common/WaitUntil.h"
#include "nonvisual/datasets/TKWQuery.h"
#include "nonvisual/datasets/TKWQuerySezDO.h"
#include "nonvisual/datasets/TKWQueryTrida.h"
#include "nonvisual/framework/KSQLArgs.h"
#include "nonvisual/framework/KSystemUtils.h"
#include "nonvisual/framework/TKSQLConnection.h"
#include "nonvisual/model/TKDatObjekt.h"
#include "nonvisual/model/TKGlobInfo.h"
#include "nonvisual/model/TKSeznamObdobi.h"
#include "nonvisual/queries/TKWQueryProdukt.h"
#include "platform/DateUtils.h"
#include "platform/KKalendar.h"
#include "visual/controls/TKDBImage.h"
#include "platform/data/TField.h"
#include "visual/controls/KComboCiselnik.h"
#include "visual/controls/KEdit.h"
#include "visual/controls/KComboObdobi.h"
#include "visual/controls/KComboObjekt.h"
#include "visual/controls/KEditObjekt.h"
#include "visual/controls/KPageControl.h"
#include "visual/controls/KSpecialPickers.h"
#include "visual/controls/TKDBEdit.h"
#include "visual/controls/TKDBRichEdit.h"
#include "visual/actions/TKFormGenKodProdu.h"
#include "visual/controls/KMemo.h"
#include "visual/dialogs/TFormCiselnikProHodnotu.h"
#include "visual/dialogs/TMemoTiskDialog.h"
#include "visual/trees/TKDBTreeView.h"
#include "visual/trees/TKDBTreeViewTrida.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QPointer>
#include <QScopeGuard>
#include <QLineEdit>
#include <QDateTime>
#include <QGroupBox>
#include <QImage>
#include <QPainter>
#include <QPixmap>
#include "platform/widgets/TCustomImageList.h"
#include <QLabel>
#include <QRadioButton>
#include <QApplication>
#include <QKeyEvent>
#include <QFile>
#include <QTemporaryDir>
#include <QFileDialog>
#include <QPushButton>
#include <QRegularExpression>
#include <QSpinBox>
#include <QStyleOptionViewItem>
#include <QTabWidget>
#include <QTableWidget>
#include <QToolButton>
#include <cmath>
#include <functional>

namespace {

class ProduktViewTest : public ProhlizeceTest {
protected:
    void SetUp() override
    {
        ProhlizeceTest::SetUp();
        RegistrujSklad();
        Prihlas(QStringLiteral("DEMOSPRAVCE"));
        toner = Hodnota("SELECT ID_PRODU FROM TPRODU WHERE KOD_PRODU = 'TON-01'");
        sluzba = Hodnota("SELECT ID_PRODU FROM TPRODU WHERE KOD_PRODU = 'SRV-HOD'");
    }
    TFmViewProdukt* Otevri(const QString& id)
    {
        GlobAkce().OtevriProhlizecId(id, nullptr, false);
        return qobject_cast<TFmViewProdukt*>(Prohlizec(id));
    }
    static TKDatObjekt Objekt(const QString& id)
    {
        TKDatObjekt objekt;
        EXPECT_TRUE(objekt.Stabilizuj(id));
        return objekt;
    }
    static void Uloz(TFmView& prohlizec) { prohlizec.Akce().ActSaveObjekt->trigger(); }
    // The goods setting that switches a code generator on (null removes it).
    static void NastavGenerator(const char* hodnota)
    {
        Pg(hodnota ? QStringLiteral("INSERT INTO TGLINF (SEKCE_GLINF, PROMENNA_GLINF, HODNOTA_GLINF) VALUES ('OBPD', "
                                    "'GENERATOR_KODU', '%1') ON CONFLICT (SEKCE_GLINF, PROMENNA_GLINF) DO "
                                    "UPDATE SET HODNOTA_GLINF = EXCLUDED.HODNOTA_GLINF")
                         .arg(QLatin1String(hodnota))
                   : QStringLiteral("DELETE FROM TGLINF WHERE SEKCE_GLINF = 'OBPD' AND PROMENNA_GLINF = 'GENERATOR_KODU'"));
    }
    static bool Edituje(const TFmView& prohlizec) { return prohlizec.QueObjekt()->State() == TDataSetState::dsEdit; }
    static void Nastav(TFmView& prohlizec, const char* pole, const QString& hodnota)
    {
        prohlizec.QueObjekt()->FieldByName(QLatin1String(pole))->SetAsString(hodnota);
    }

    QString toner;
    QString sluzba;
};

QString SEanKontrolou(const QString& dvanact)
{
    return dvanact + TKWQueryProdukt::KontrolniCisliceEAN13(dvanact);
}

} // namespace

// A code another product holds is refused whether the product is new or its
// code changed; its own code and a free one pass.
TEST_F(ProduktViewTest, ACodeOfAnotherProductIsRefusedForNewAndChangedProducts)
{
    const TKDotaz dotaz = KUlozeniProduktu::DotazJinyProduktSKodem(QStringLiteral("X"), toner);
    EXPECT_EQ(dotaz.Sql, QStringLiteral("SET :Result = coalesce((SELECT ID_PRODU from TPRODU where KOD_PRODU = :<Kod "
                                        "and ID_PRODU <> coalesce(:<IdProdu, 0) LIMIT 1), 0);"));
    const QString papir = Hodnota("SELECT ID_PRODU FROM TPRODU WHERE KOD_PRODU = 'PAP-A4'");
    const QString odmitnuti = QStringLiteral("Produkt s kódem PAP-A4 již v databázi existuje.\r\nJeho název je: "
                                             "\"Kancelářský papír A4, 500 listů\"");
    const struct {
        const char* kod;
        QString produkt;
        QString chyba;
    } pripady[] = {
        {"PAP-A4", QString(), odmitnuti}, // a new product
        {"PAP-A4", toner, odmitnuti},     // a changed code
        {"PAP-A4", papir, QString()},     // its own code
        {"ZCELA-NOVY", QString(), QString()},
        {"pap-a4", QString(), QString()}, // codes differ by case
    };
    for (const auto& p : pripady)
        EXPECT_EQ(KUlozeniProduktu::KontrolaKodu(Session(), QLatin1String(p.kod), p.produkt), p.chyba) << p.kod;
}

// The generated code lies in the firm's range with a right check digit and
// skips the codes of products and of alternative units; no nine-digit
// prefix, no code.
TEST_F(ProduktViewTest, AGeneratedEanIsFreeAndValid)
{
    Pg(QStringLiteral("INSERT INTO TGLINF (SEKCE_GLINF, PROMENNA_GLINF, HODNOTA_GLINF) VALUES ('OBPD', 'EAN_PREFIX', "
                      "'059123456') ON CONFLICT (SEKCE_GLINF, PROMENNA_GLINF) DO UPDATE SET HODNOTA_GLINF = "
                      "EXCLUDED.HODNOTA_GLINF;"
                      "UPDATE TPRODU SET KOD_EAN13_PRODU = '%1' WHERE ID_PRODU = %2;"
                      "UPDATE TPROMJ SET BARCODE_PROMJ = '%3' WHERE ID_PRODU_PROMJ = %2 AND IDS_PROMJ = 'KRT'")
           .arg(SEanKontrolou(QStringLiteral("059123456000")), toner, SEanKontrolou(QStringLiteral("059123456001"))));
    // The leading zero of the prefix stays.
    EXPECT_EQ(KUlozeniProduktu::NovyEan(Session()), SEanKontrolou(QStringLiteral("059123456002")));
    Pg(QStringLiteral("UPDATE TGLINF SET HODNOTA_GLINF = '05912345' WHERE SEKCE_GLINF = 'OBPD' AND "
                      "PROMENNA_GLINF = 'EAN_PREFIX'"));
    EXPECT_THROW(KUlozeniProduktu::NovyEan(Session()), std::exception);
    Pg(QStringLiteral("DELETE FROM TGLINF WHERE SEKCE_GLINF = 'OBPD' AND PROMENNA_GLINF = 'EAN_PREFIX';"
                      "UPDATE TPRODU SET KOD_EAN13_PRODU = NULL WHERE ID_PRODU = %1;"
                      "UPDATE TPROMJ SET BARCODE_PROMJ = NULL WHERE ID_PRODU_PROMJ = %1")
           .arg(toner));
}

// Each kind its boxes and sheets: a stockable product its stock box and
// cards, a service neither (its items only with warranty "I"), a
// manufactured product the production price caption and the tangible box.
// The abstract kind may not be created.
TEST_F(ProduktViewTest, TheLayoutFollowsTheKind)
{
    const QString vyrobek = Hodnota("SELECT CREATE_OBJCT('OBPDSKHMVY', 'Stojan na tonery')");
    Pg(QStringLiteral("UPDATE TPRODU SET TYP_ZARUKY_PRODU = 'I' WHERE ID_PRODU = %1").arg(sluzba));
    TFmViewProdukt* prohlizec = Otevri(toner);
    ASSERT_NE(prohlizec, nullptr) << Zpravy().join(u'\n').toStdString();
    EXPECT_TRUE(prohlizec->GrBoxSkladProd()->isVisibleTo(prohlizec));
    EXPECT_FALSE(prohlizec->GrBoxNesklProd()->isVisibleTo(prohlizec));
    EXPECT_TRUE(prohlizec->TabViditelna(prohlizec->TabShSkladKarty()));
    EXPECT_EQ(prohlizec->LblPredpNakCena()->text(), QStringLiteral("Předpokládaná nákupní cena"));
    // The demo's goods are for sale to every customer, and their basic
    // list's price shows.
    EXPECT_EQ(prohlizec->KCoCisProdejnost()->Hodnota(), QStringLiteral("B"));
    EXPECT_FALSE(prohlizec->EdExclOdberatel()->isVisibleTo(prohlizec));
    EXPECT_EQ(prohlizec->EdCenaProdejni()->UserValue().value<Currency>(),
              Currency::FromDouble(Hodnota("SELECT Cen_Dej_Prod_Cenik_Cenu($1, null)", {toner.toLongLong()}).toDouble()));
    // Without the label export settings the link is hidden, and the label
    // print it calls says what is missing.
    EXPECT_FALSE(prohlizec->LblTiskStitku()->isVisibleTo(prohlizec));
    prohlizec->KLblTiskStitkuClick();
    EXPECT_TRUE(Zpravy().join(u'\n').contains(QStringLiteral("není definovaná proměnná \"LBL_EXP_PATH\"")))
        << Zpravy().join(u'\n').toStdString();
    QString duvod;
    EXPECT_FALSE(prohlizec->LzeZalozitObjekt(duvod));
    EXPECT_TRUE(duvod.endsWith(QStringLiteral("Nelze zakládat druh produkt nebo skladovatelný produkt"))) << duvod.toStdString();

    // A pinned viewer follows the list to another product.
    prohlizec->SetPrispendlen(true);
    const TKDatObjekt neskladovy = Objekt(sluzba);
    prohlizec->SetAktObj(&neskladovy);
    EXPECT_EQ(prohlizec->QueProdukt()->GetKodTridy(), QStringLiteral("OBPDNS"));
    EXPECT_FALSE(prohlizec->GrBoxSkladProd()->isVisibleTo(prohlizec));
    EXPECT_TRUE(prohlizec->GrBoxNesklProd()->isVisibleTo(prohlizec));
    EXPECT_FALSE(prohlizec->TabViditelna(prohlizec->TabShSkladKarty()));
    EXPECT_TRUE(prohlizec->TabViditelna(prohlizec->TabShPredmety()));
    duvod.clear();
    EXPECT_TRUE(prohlizec->LzeZalozitObjekt(duvod)) << duvod.toStdString();

    const TKDatObjekt vyrobekObj = Objekt(vyrobek);
    prohlizec->SetAktObj(&vyrobekObj);
    EXPECT_EQ(prohlizec->LblPredpNakCena()->text(), QStringLiteral("Předpokládaná výrobní cena"));
    ASSERT_NE(prohlizec->GrBoxDruhu(), nullptr);
    EXPECT_EQ(prohlizec->GrBoxDruhu()->objectName(), QStringLiteral("GrBoxHmotProd"));
    EXPECT_TRUE(prohlizec->GrBoxDruhu()->isVisibleTo(prohlizec));
    EXPECT_TRUE(prohlizec->TabViditelna(prohlizec->TabShSkladKarty()));
    EXPECT_EQ(prohlizec->EdCenaProdejni()->UserValue().value<Currency>(), Currency());
    prohlizec->close();
    Pg(QStringLiteral("UPDATE TPRODU SET TYP_ZARUKY_PRODU = NULL WHERE ID_PRODU = %1").arg(sluzba));
}

// A used code and a code left empty (the question declined) keep the viewer
// editing and the stored product as it was; a free code saves. The EAN
// button works only while editing and only for a product without a code.
TEST_F(ProduktViewTest, ASaveChecksTheCodeAndTheEanIsGeneratedWhileEditing)
{
    Pg(QStringLiteral("INSERT INTO TGLINF (SEKCE_GLINF, PROMENNA_GLINF, HODNOTA_GLINF) VALUES ('OBPD', 'EAN_PREFIX', "
                      "'859777000') ON CONFLICT (SEKCE_GLINF, PROMENNA_GLINF) DO UPDATE SET HODNOTA_GLINF = "
                      "EXCLUDED.HODNOTA_GLINF"));
    TFmViewProdukt* prohlizec = Otevri(toner);
    ASSERT_NE(prohlizec, nullptr) << Zpravy().join(u'\n').toStdString();
    prohlizec->KDBEdKodEANClickButton();
    EXPECT_EQ(Zpravy().value(0), QStringLiteral("Generovat EAN-kód nelze, když není prohlížeč ve stavu editace"));
    VymazZpravy();
    prohlizec->Akce().KActQueEditObjekt->trigger();
    ASSERT_TRUE(Edituje(*prohlizec)) << Zpravy().join(u'\n').toStdString();

    Nastav(*prohlizec, "KOD_PRODU", QStringLiteral("PAP-A4"));
    Uloz(*prohlizec);
    EXPECT_TRUE(Edituje(*prohlizec));
    EXPECT_TRUE(Zpravy().join(u'\n').contains(QStringLiteral("Produkt s kódem PAP-A4 již v databázi existuje.")))
        << Zpravy().join(u'\n').toStdString();
    VymazZpravy();
    Nastav(*prohlizec, "KOD_PRODU", QString());
    Uloz(*prohlizec); // the question answered No
    EXPECT_TRUE(Edituje(*prohlizec));
    EXPECT_TRUE(Zpravy().join(u'\n').contains(QStringLiteral("Produkt nemá vyplněný kód, TO NENÍ ROZUMNÉ.")));
    EXPECT_EQ(Hodnota("SELECT KOD_PRODU FROM TPRODU WHERE ID_PRODU = $1", {toner.toLongLong()}),
              QStringLiteral("TON-01"));

    dialog->Odpovedi.push_back(mrYes);
    prohlizec->KDBEdKodEANClickButton();
    const QString ean = prohlizec->QueObjekt()->FieldByName(QStringLiteral("KOD_EAN13_PRODU"))->AsString();
    EXPECT_EQ(ean, SEanKontrolou(QStringLiteral("859777000000")));
    VymazZpravy();
    prohlizec->KDBEdKodEANClickButton();
    EXPECT_EQ(Zpravy().value(0), QStringLiteral("Generovat EAN-kód nelze, neboť již u tohoto produktu existuje"));

    Nastav(*prohlizec, "KOD_PRODU", QStringLiteral("TON-02"));
    Uloz(*prohlizec);
    EXPECT_FALSE(Edituje(*prohlizec)) << Zpravy().join(u'\n').toStdString();
    EXPECT_EQ(Hodnota("SELECT KOD_PRODU || ' ' || KOD_EAN13_PRODU FROM TPRODU WHERE ID_PRODU = $1", {toner.toLongLong()}),
              QStringLiteral("TON-02 ") + ean);
    prohlizec->close();
    Pg(QStringLiteral("UPDATE TPRODU SET KOD_PRODU = 'TON-01', KOD_EAN13_PRODU = NULL WHERE ID_PRODU = %1;"
                      "DELETE FROM TGLINF WHERE SEKCE_GLINF = 'OBPD' AND PROMENNA_GLINF = 'EAN_PREFIX'")
           .arg(toner));
}

// A new primary supplier without a purchase price list is offered one; a
// supplier with lists gets the product offered into each that lacks it; an
// unchanged supplier nothing.
TEST_F(ProduktViewTest, ANewPrimarySupplierIsOfferedHisPurchaseLists)
{
    const QString bezCeniku = Hodnota("SELECT CREATE_OBJCT('OBSUOR', 'Dodavatel Bez Ceníku')");
    const QString sCenikem = Hodnota("SELECT CREATE_OBJCT('OBSUOR', 'Dodavatel S Ceníkem')");
    const QString cenik = Hodnota("SELECT CREATE_OBJCT('OBDMSMCN', 'Ceník Dodavatele', NULL, "
                                  "Str2BigInt(GLINF_GetString('LUMRAVIA', 'ID_DFLT_GROUP')))");
    Pg(QStringLiteral("UPDATE TSMLOU SET ID_SML_PARTNER_SMLOU = %1 WHERE ID_SMLOU = %2").arg(sCenikem, cenik));
    TFmViewProdukt* prohlizec = Otevri(sluzba);
    ASSERT_NE(prohlizec, nullptr) << Zpravy().join(u'\n').toStdString();
    const auto ulozSDodavatelem = [&](const QString& dodavatel) {
        VymazZpravy();
        prohlizec->Akce().KActQueEditObjekt->trigger();
        Nastav(*prohlizec, "ID_PRIM_DODAVATEL_PRODU", dodavatel);
        Uloz(*prohlizec);
        EXPECT_FALSE(Edituje(*prohlizec)) << Zpravy().join(u'\n').toStdString();
    };
    ulozSDodavatelem(bezCeniku);
    EXPECT_TRUE(Zpravy().join(u'\n').contains(
        QStringLiteral("U primárního dodavatele \"Dodavatel Bez Ceníku\" neexistuje nákupní ceník.")))
        << Zpravy().join(u'\n').toStdString();
    runner->Odpovez(mrCancel);
    ulozSDodavatelem(sCenikem);
    EXPECT_EQ(runner->Spustena().size(), 1);
    ulozSDodavatelem(sCenikem);
    EXPECT_EQ(runner->Spustena().size(), 1);
    EXPECT_EQ(Zpravy().filter(QStringLiteral("nákupní ceník")).size(), 0);
    prohlizec->close();
    Pg(QStringLiteral("UPDATE TPRODU SET ID_PRIM_DODAVATEL_PRODU = NULL WHERE ID_PRODU = %1").arg(sluzba));
}

// Where a product sells and what the viewer tells of it: the basic price
// with the start of its validity, from the exclusive customer's own list
// when it prices the product; the sale lists tab hidden while the product
// is not for sale; made for sale to everybody, the product is offered into
// each list for all products but the basic one (left by Cancel), and a save
// that keeps the saleability offers nothing. The name's translation label,
// the external texts stored with the product's save and the manufactured
// products whose bills hold it.
TEST_F(ProduktViewTest, ASaleableProductShowsItsPricesListsTextsAndParents)
{
    const QString zaklad = Hodnota("SELECT GLINF_GetString('LUMRAVIA', 'ID_ZAKL_PROD_CENIK')");
    const char* odDne = "SELECT to_char(max(DT_START_CNPOC), 'FMDD.FMMM.YYYY FMHH24:MI') FROM TCNPOB, TCNPOC "
                        "WHERE ID_CNPOB_CNPOC = ID_CNPOB AND ID_PRODU_CNPOB = $1 AND ID_CNPRO_CNPOB = $2";
    // The product's own sales account comes with the viewer's reading.
    Pg(QStringLiteral("INSERT INTO TUDOUC (UCEL_DODAV_UDOUC, KOD_TRIDY_UDOUC, ID_PRODU_UDOUC, UCET_UDOUC) "
                      "VALUES ('PR', 'OBDODDPR', %1, '604777')")
           .arg(toner));
    TFmViewProdukt* prohlizec = Otevri(toner);
    ASSERT_NE(prohlizec, nullptr) << Zpravy().join(u'\n').toStdString();
    EXPECT_EQ(prohlizec->EdUcet()->text(), QStringLiteral("604777"));
    EXPECT_EQ(prohlizec->QueProdukt()->Ucet(), QStringLiteral("604777"));
    Pg(QStringLiteral("DELETE FROM TUDOUC WHERE ID_PRODU_UDOUC = %1 AND UCEL_DODAV_UDOUC = 'PR'").arg(toner));
    // The toner has no price in the basic list today: no hint.
    const QString zakladOd = Hodnota(odDne, {toner.toLongLong(), zaklad.toLongLong()});
    EXPECT_EQ(prohlizec->EdCenaProdejni()->toolTip(),
              zakladOd.isEmpty() ? QString() : QStringLiteral("Cena platí od ") + zakladOd)
        << Zpravy().join(u'\n').toStdString();
    EXPECT_TRUE(prohlizec->TabViditelna(prohlizec->TabShCenikyProdej()));
    // Without a preferred language there is no translation label.
    EXPECT_FALSE(prohlizec->LblPreklNazvu()->isVisibleTo(prohlizec));
    auto* glob = static_cast<TKGlobInfo*>(DejGlobInfo());
    glob->PrefLangPreklNazev = QStringLiteral("ENU");
    prohlizec->NactiDataPoZmeneObjektu();
    EXPECT_TRUE(prohlizec->LblPreklNazvu()->isVisibleTo(prohlizec));
    EXPECT_EQ(prohlizec->LblPreklNazvu()->text(), QStringLiteral("Není"));
    Pg(QStringLiteral("INSERT INTO TOBLTX (ID_OBJCT_OBLTX, NAZEV_TECH_SMKOM_OBLTX, LANG_LANGS_OBLTX, PREKLAD_OBLTX) "
                      "VALUES (%1, 'NAZEV_OBJCT', 'ENU', 'Black toner')")
           .arg(toner));
    prohlizec->NactiDataPoZmeneObjektu();
    EXPECT_EQ(prohlizec->LblPreklNazvu()->text(), QStringLiteral("Je"));
    // Ctrl+A in the name opens its translations while the product is not
    // edited; a plain A, or Ctrl+A in an edit, stays the edit's own.
    const auto ctrlA = [&](Qt::KeyboardModifiers modifikatory) {
        QKeyEvent klavesa(QEvent::KeyPress, Qt::Key_A, modifikatory, QStringLiteral("a"));
        QApplication::sendEvent(prohlizec->DbEdNazev(), &klavesa);
    };
    const qsizetype predPrekladem = runner->Spustena().size();
    runner->Odpovez(mrCancel);
    ctrlA(Qt::ControlModifier);
    ASSERT_EQ(runner->Spustena().size(), predPrekladem + 1) << Zpravy().join(u'\n').toStdString();
    ctrlA(Qt::NoModifier);
    prohlizec->Akce().KActQueEditObjekt->trigger();
    ctrlA(Qt::ControlModifier);
    prohlizec->Akce().ActCancelObjekt->trigger();
    EXPECT_EQ(runner->Spustena().size(), predPrekladem + 1);
    EXPECT_EQ(runner->ZbyvaOdpovedi(), 0);
    glob->PrefLangPreklNazev.clear();

    // The external web text is read-only until the product is edited and
    // is stored with its save.
    prohlizec->PgCtrViewObjct()->setCurrentWidget(prohlizec->TabShDalsi());
    prohlizec->KPageControlDalsi()->setCurrentWidget(prohlizec->TabShTextExtHtm());
    EXPECT_TRUE(prohlizec->MemoTextExtHtm()->isReadOnly());
    prohlizec->Akce().KActQueEditObjekt->trigger();
    ASSERT_TRUE(Edituje(*prohlizec)) << Zpravy().join(u'\n').toStdString();
    EXPECT_FALSE(prohlizec->MemoTextExtHtm()->isReadOnly());
    EXPECT_FALSE(prohlizec->LblTextExtPoznamka()->isVisibleTo(prohlizec));
    prohlizec->MemoTextExtHtm()->SetLinesText(QStringLiteral("<p>Toner pro e-shop</p>"));
    // The stock box: a number that is not a non-negative number keeps the
    // product edited and stored as it was; the box is written with the
    // product, the stock levels beside the product's unit.
    const QString puvodniSklad =
        Hodnota("SELECT to_jsonb(t) - '_recnum' FROM TPRSKA t WHERE ID_PRSKA = $1", {toner.toLongLong()});
    EXPECT_EQ(prohlizec->LblHmotnost()->text(), QStringLiteral("Hmotnost [kg/ks]"));
    for (std::size_t i = 0; i < 3; ++i)
        EXPECT_EQ(prohlizec->LblJednotkaSkladu(i)->text(), QStringLiteral("ks")) << i;
    const struct {
        std::size_t Cislo;
        const char* Text;
        const char* Zprava;
    } odmitnute[] = {
        {0, "čtvrt kila", "Hmotnost \"čtvrt kila\" není nezáporné číslo."},
        {1, "-1", "Minimum \"-1\" není nezáporné číslo."},
        {5, "1,2,3", "Další náklady expedice \"1,2,3\" není nezáporné číslo."},
    };
    for (const auto& pripad : odmitnute) {
        SCOPED_TRACE(pripad.Text);
        for (std::size_t i = 0; i < KUlozeniProduktu::CislaSkladProduktu.size(); ++i)
            prohlizec->EdCisloSkladu(i)->setText(i == pripad.Cislo ? QString::fromUtf8(pripad.Text) : QString());
        Uloz(*prohlizec);
        EXPECT_TRUE(Edituje(*prohlizec));
        EXPECT_TRUE(Zpravy().join(u'\n').contains(QString::fromUtf8(pripad.Zprava))) << Zpravy().join(u'\n').toStdString();
        EXPECT_EQ(prohlizec->EdCisloSkladu(pripad.Cislo)->text(), QString::fromUtf8(pripad.Text));
        EXPECT_EQ(Hodnota("SELECT count(*) FROM TCLOBY WHERE ID_OBJCT_CLOBY = $1", {toner.toLongLong()}),
                  QStringLiteral("0"));
    }
    const QStringList cisla{QStringLiteral("0,25"), QStringLiteral("10"), QStringLiteral("20"),
                            QStringLiteral("40,5"), QStringLiteral("1,5"), QStringLiteral("0")};
    for (std::size_t i = 0; i < KUlozeniProduktu::CislaSkladProduktu.size(); ++i)
        prohlizec->EdCisloSkladu(i)->setText(cisla[int(i)]);
    prohlizec->EdUmisteni()->setText(QStringLiteral("Regál A3"));
    Uloz(*prohlizec);
    EXPECT_FALSE(Edituje(*prohlizec)) << Zpravy().join(u'\n').toStdString();
    EXPECT_EQ(Hodnota("SELECT TXT_CLOBY FROM TCLOBY WHERE ID_OBJCT_CLOBY = $1 AND KOD_CLOBY = 'EXTH'", {toner.toLongLong()}),
              QStringLiteral("<p>Toner pro e-shop</p>"));
    EXPECT_TRUE(prohlizec->MemoTextExtHtm()->isReadOnly());
    EXPECT_EQ(Hodnota("SELECT concat_ws(' ', HMOTNOST_PRSKA::float8, MINIMUM_PRSKA::float8, OPTIMUM_PRSKA::float8, "
                      "MAXIMUM_PRSKA::float8, KALK_OST_NAKL_PORIZ_PRSKA::float8, KALK_OST_NAKL_EXPED_PRSKA::float8, "
                      "UMISTENI_PRSKA) FROM TPRSKA WHERE ID_PRSKA = $1",
                      {toner.toLongLong()}),
              QStringLiteral("0.25 10 20 40.5 1.5 0 Regál A3"));
    // Read back as stored, read-only outside an edit.
    prohlizec->NactiDataPoZmeneObjektu();
    for (std::size_t i = 0; i < KUlozeniProduktu::CislaSkladProduktu.size(); ++i)
        EXPECT_EQ(prohlizec->EdCisloSkladu(i)->text(), cisla[int(i)]) << KUlozeniProduktu::CislaSkladProduktu[i];
    EXPECT_EQ(prohlizec->EdUmisteni()->text(), QStringLiteral("Regál A3"));
    EXPECT_TRUE(prohlizec->EdUmisteni()->isReadOnly());
    Pg(puvodniSklad.isEmpty()
           ? QStringLiteral("DELETE FROM TPRSKA WHERE ID_PRSKA = %1").arg(toner)
           : QStringLiteral("UPDATE TPRSKA t SET HMOTNOST_PRSKA = r.HMOTNOST_PRSKA, MINIMUM_PRSKA = r.MINIMUM_PRSKA, "
                            "OPTIMUM_PRSKA = r.OPTIMUM_PRSKA, MAXIMUM_PRSKA = r.MAXIMUM_PRSKA, KALK_OST_NAKL_PORIZ_PRSKA = "
                            "r.KALK_OST_NAKL_PORIZ_PRSKA, KALK_OST_NAKL_EXPED_PRSKA = r.KALK_OST_NAKL_EXPED_PRSKA, "
                            "UMISTENI_PRSKA = r.UMISTENI_PRSKA FROM jsonb_populate_record(NULL::TPRSKA, '%2'::jsonb) r "
                            "WHERE t.ID_PRSKA = %1")
                 .arg(toner, puvodniSklad));
    // The demo set's bill holds the toner.
    prohlizec->KPageControlDalsi()->setCurrentWidget(prohlizec->TabShNadrazeneVyrobky());
    QStringList nadrazene;
    for (TDataSet& q = *prohlizec->QueNadrazeneVyrobky(); !q.Eof(); q.Next())
        nadrazene << q.FieldByName(QStringLiteral("NAZEV_OBJCT"))->AsString();
    EXPECT_EQ(nadrazene, QStringList{Hodnota("SELECT NAZEV_OBJCT FROM TOBJCT, TPRODU WHERE ID_OBJCT = ID_PRODU AND "
                                             "KOD_PRODU = 'SAD-TISK'")})
        << Zpravy().join(u'\n').toStdString();
    prohlizec->close();

    // The exclusive customer's list prices the product from its own start.
    const QString odberatel = Hodnota("SELECT CREATE_OBJCT('OBSUOR', 'Odběratel Výhradní')");
    const QString vlastni = Hodnota("SELECT CREATE_OBJCT('OBDMSMCP', 'Ceník Výhradní', NULL, "
                                    "Str2BigInt(GLINF_GetString('LUMRAVIA', 'ID_DFLT_GROUP')))");
    Pg(QStringLiteral("INSERT INTO TCNPRO (ID_CNPRO, ID_ODBER_CNPRO) VALUES (%2, %1) ON CONFLICT (ID_CNPRO) DO UPDATE "
                      "SET ID_ODBER_CNPRO = %1;"
                      "WITH o AS (INSERT INTO TCNPOB (ID_CNPRO_CNPOB, ID_PRODU_CNPOB) VALUES (%2, %3) RETURNING ID_CNPOB) "
                      "INSERT INTO TCNPOC (ID_CNPOB_CNPOC, DT_START_CNPOC, CENA_OPER_BEZ_CNPOC) "
                      "SELECT ID_CNPOB, timestamp '2026-03-01 08:30', 777 FROM o;"
                      "UPDATE TPRODU SET ID_EXCL_ODBERATEL_PRODU = %1 WHERE ID_PRODU = %3")
           .arg(odberatel, vlastni, toner));
    prohlizec = Otevri(toner);
    ASSERT_NE(prohlizec, nullptr) << Zpravy().join(u'\n').toStdString();
    EXPECT_EQ(prohlizec->KCoCisProdejnost()->Hodnota(), QStringLiteral("E"));
    EXPECT_EQ(prohlizec->EdCenaProdejni()->UserValue().value<Currency>(), Currency::FromDouble(777));
    EXPECT_EQ(prohlizec->LblKDatu()->toolTip(), QStringLiteral("Cena platí od 1.3.2026 8:30"));
    prohlizec->close();
    Pg(QStringLiteral("UPDATE TPRODU SET ID_EXCL_ODBERATEL_PRODU = Str2BigInt(GLINF_GetString('LUMRAVIA', "
                      "'ID_NONAME_ORGAN')) WHERE ID_PRODU = %1;"
                      "DELETE FROM TCLOBY WHERE ID_OBJCT_CLOBY = %1; DELETE FROM TOBLTX WHERE ID_OBJCT_OBLTX = %1")
           .arg(toner));

    // Not for sale, then for sale to everybody.
    const QString vsem = Hodnota("SELECT CREATE_OBJCT('OBDMSMCP', 'Ceník Pro Všechny', NULL, "
                                 "Str2BigInt(GLINF_GetString('LUMRAVIA', 'ID_DFLT_GROUP')))");
    const QString puvodni = Hodnota("SELECT coalesce(ID_EXCL_ODBERATEL_PRODU::text, 'NULL') FROM TPRODU WHERE ID_PRODU = $1",
                                    {sluzba.toLongLong()});
    Pg(QStringLiteral("INSERT INTO TCNPRO (ID_CNPRO, VSECHNY_PROD_CNPRO) VALUES (%1, true) ON CONFLICT (ID_CNPRO) DO "
                      "UPDATE SET VSECHNY_PROD_CNPRO = true;"
                      "UPDATE TPRODU SET ID_EXCL_ODBERATEL_PRODU = NULL WHERE ID_PRODU = %2")
           .arg(vsem, sluzba));
    prohlizec = Otevri(sluzba);
    ASSERT_NE(prohlizec, nullptr) << Zpravy().join(u'\n').toStdString();
    EXPECT_EQ(prohlizec->KCoCisProdejnost()->Hodnota(), QStringLiteral("N"));
    EXPECT_FALSE(prohlizec->TabViditelna(prohlizec->TabShCenikyProdej()));
    prohlizec->Akce().KActQueEditObjekt->trigger();
    prohlizec->KCoCisProdejnost()->SetHodnota(QStringLiteral("B"));
    prohlizec->KCoCisProdejnostClick();
    EXPECT_TRUE(prohlizec->TabViditelna(prohlizec->TabShCenikyProdej()));
    prohlizec->EdCenaProdejni()->SetUserValue(QVariant::fromValue(Currency::FromDouble(520)));
    const qsizetype spusteno = runner->Spustena().size();
    runner->Odpovez(mrCancel);
    Uloz(*prohlizec);
    EXPECT_FALSE(Edituje(*prohlizec)) << Zpravy().join(u'\n').toStdString();
    EXPECT_EQ(runner->Spustena().size(), spusteno + 1) << runner->Spustena().join(u'\n').toStdString();
    EXPECT_EQ(runner->ZbyvaOdpovedi(), 0);
    EXPECT_EQ(Hodnota("SELECT count(*) FROM TCNPOB WHERE ID_PRODU_CNPOB = $1 AND ID_CNPRO_CNPOB = $2",
                      {sluzba.toLongLong(), vsem.toLongLong()}),
              QStringLiteral("0"));
    prohlizec->Akce().KActQueEditObjekt->trigger();
    Uloz(*prohlizec);
    EXPECT_EQ(runner->Spustena().size(), spusteno + 1) << runner->Spustena().join(u'\n').toStdString();
    prohlizec->close();
    Pg(QStringLiteral("UPDATE TCNPRO SET VSECHNY_PROD_CNPRO = false WHERE ID_CNPRO = %1;"
                      "UPDATE TPRODU SET ID_EXCL_ODBERATEL_PRODU = %2 WHERE ID_PRODU = %3")
           .arg(vsem, puvodni, sluzba));
}

// The alternative units on the viewer's further sheet: a bar code of a GTIN
// length with a wrong check digit is refused and the row stays edited, a
// right one is stored; a delete asks first. A currency's rows are its
// denominations, without bar codes.
TEST_F(ProduktViewTest, AlternativeUnitsKeepTheirBarCodesAndACurrencyItsDenominations)
{
    TFmViewProdukt* prohlizec = Otevri(toner);
    ASSERT_NE(prohlizec, nullptr) << Zpravy().join(u'\n').toStdString();
    prohlizec->PgCtrViewObjct()->setCurrentWidget(prohlizec->TabShDalsi());
    prohlizec->KPageControlDalsi()->setCurrentWidget(prohlizec->TabShDalsiAltMJ());
    TFrameAlterJednotky* ramec = prohlizec->FrameAlterJednotky();
    ASSERT_NE(ramec, nullptr);
    EXPECT_TRUE(ramec->UlozZmeny());
    EXPECT_EQ(ramec->LblDruh()->text(), QStringLiteral("Alternativní měrná jednotka"));
    EXPECT_EQ(ramec->LblZakladni()->text(), QStringLiteral("ks"));
    EXPECT_EQ(ramec->LblKoeficient()->text(), QStringLiteral("ks/ks")); // the smallest coefficient first
    EXPECT_TRUE(ramec->EdCarovyKod()->isVisibleTo(ramec));

    ramec->Akce("ActAlterInsert")->trigger();
    TKWQuery& radek = ramec->QueAlter();
    radek.FieldByName(QStringLiteral("IDS_PROMJ"))->SetAsString(QStringLiteral("PAL"));
    radek.FieldByName(QStringLiteral("NAZEV_PROMJ"))->SetAsString(QStringLiteral("Paleta"));
    radek.FieldByName(QStringLiteral("KOEF_PROMJ"))->SetAsFloat(120);
    const QString spravny = SEanKontrolou(QStringLiteral("859000000012"));
    const QString spatny = spravny.left(12) + QChar(u'0' + (spravny.at(12).digitValue() + 1) % 10);
    radek.FieldByName(QStringLiteral("BARCODE_PROMJ"))->SetAsString(spatny);
    ramec->Akce("ActAlterSave")->trigger();
    EXPECT_EQ(radek.State(), TDataSetState::dsInsert);
    EXPECT_TRUE(Zpravy().join(u'\n').contains(QStringLiteral("nemá správnou kontrolní číslici"))) << Zpravy().join(u'\n').toStdString();
    radek.FieldByName(QStringLiteral("BARCODE_PROMJ"))->SetAsString(spravny);
    ramec->Akce("ActAlterSave")->trigger();
    EXPECT_EQ(radek.State(), TDataSetState::dsBrowse) << Zpravy().join(u'\n').toStdString();
    const char* pal = "SELECT coalesce(string_agg(KOEF_PROMJ || ' ' || BARCODE_PROMJ, ','), '') FROM TPROMJ "
                      "WHERE ID_PRODU_PROMJ = $1 AND IDS_PROMJ = 'PAL'";
    EXPECT_EQ(Hodnota(pal, {toner.toLongLong()}), QStringLiteral("120 ") + spravny);
    // The delete declined keeps the row, confirmed removes it.
    ramec->Akce("ActAlterDelete")->trigger();
    EXPECT_EQ(Hodnota(pal, {toner.toLongLong()}), QStringLiteral("120 ") + spravny);
    dialog->Odpovedi.push_back(mrYes);
    ramec->Akce("ActAlterDelete")->trigger();
    EXPECT_EQ(Hodnota(pal, {toner.toLongLong()}), QString());
    prohlizec->close();

    const QString koruna = Hodnota("SELECT ID_OBJCT FROM TOBJCT WHERE TRIDA_OBJCT = 'OBPDSKPE' AND NAZEV_OBJCT = 'Česká koruna'");
    TFrameAlterJednotky platidla;
    platidla.Otevri();
    const TKDatObjekt mena = Objekt(koruna);
    // A row left unsaved for another product asks first: No drops it, Yes
    // stores it.
    const TKDatObjekt tonerObj = Objekt(toner);
    const char* krt = "SELECT coalesce(string_agg(KOEF_PROMJ::text, ','), '') FROM TPROMJ WHERE ID_PRODU_PROMJ = $1 "
                      "AND IDS_PROMJ = 'ZKU'";
    dialog->OdpovedetVarovanim = true;
    for (const auto& [odpoved, ulozeno] : {std::pair{mrNo, ""}, std::pair{mrYes, "10"}}) {
        platidla.SetProdukt(&tonerObj);
        platidla.Akce("ActAlterInsert")->trigger();
        platidla.QueAlter().FieldByName(QStringLiteral("IDS_PROMJ"))->SetAsString(QStringLiteral("ZKU"));
        platidla.QueAlter().FieldByName(QStringLiteral("KOEF_PROMJ"))->SetAsFloat(10);
        VymazZpravy();
        dialog->Odpovedi.push_back(odpoved);
        platidla.SetProdukt(&mena);
        EXPECT_TRUE(Zpravy().join(u'\n').contains(QStringLiteral("Nejsou uložená data. Uložit?")))
            << Zpravy().join(u'\n').toStdString();
        EXPECT_EQ(Hodnota(krt, {toner.toLongLong()}), QString::fromUtf8(ulozeno)) << odpoved << Zpravy().join(u'\n').toStdString();
    }
    dialog->OdpovedetVarovanim = false;
    Pg(QStringLiteral("DELETE FROM TPROMJ WHERE ID_PRODU_PROMJ = %1 AND IDS_PROMJ = 'ZKU'").arg(toner));
    EXPECT_EQ(platidla.LblDruh()->text(), QStringLiteral("Platidla"));
    EXPECT_FALSE(platidla.EdCarovyKod()->isVisibleTo(&platidla));
    EXPECT_EQ(platidla.LblZakladni()->text(), QStringLiteral("CZK"));
    EXPECT_EQ(platidla.QueAlter().FieldByName(QStringLiteral("NAZEV_PROMJ"))->DisplayLabel(), QStringLiteral("Název platidla"));
    EXPECT_EQ(platidla.TitulekTisku(), QStringLiteral("Seznam platidel měny Česká koruna"));
    platidla.Zavri();
}

// The individual accounts: a non-stockable product lists no warehouse
// documents, delivery notes never show; an account of the period is written
// at once, an unknown one opens the account list (nothing written when it
// is left), an emptied edit removes the account.
TEST_F(ProduktViewTest, IndividualAccountsAreWrittenAtOnceAndCheckedAgainstThePeriod)
{
    TFmViewProdukt* prohlizec = Otevri(sluzba);
    ASSERT_NE(prohlizec, nullptr) << Zpravy().join(u'\n').toStdString();
    ASSERT_TRUE(prohlizec->KPageControlDalsi()->isTabVisible(prohlizec->KPageControlDalsi()->indexOf(prohlizec->TabShUdoUcet())));
    prohlizec->PgCtrViewObjct()->setCurrentWidget(prohlizec->TabShDalsi());
    prohlizec->KPageControlDalsi()->setCurrentWidget(prohlizec->TabShUdoUcet());
    TFrameUdoUcet* ramec = prohlizec->FrameUdoUcet();
    ASSERT_NE(ramec, nullptr);
    const auto tridy = [&] {
        QStringList seznam;
        TKWQuery& q = ramec->QueUDO();
        for (q.First(); !q.Eof(); q.Next())
            seznam << q.FieldByName(QStringLiteral("TRIDA_UDOTR"))->AsString();
        q.First();
        return seznam;
    };
    const QStringList sluzby = tridy();
    ASSERT_FALSE(sluzby.isEmpty());
    EXPECT_TRUE(sluzby.filter(QRegularExpression(QStringLiteral("^OBDO(SK|DL)"))).isEmpty()) << sluzby.join(u' ').toStdString();
    const QString skladove = Hodnota("SELECT count(*) FROM TUDOTR JOIN TUDORE ON UCEL_DODAV_UDORE = UCEL_DODAV_UDOTR "
                                     "WHERE NUTNY_UDOTR AND ENABLED_UDORE AND TRIDA_UDOTR NOT LIKE 'OBDODL%'");
    TFrameUdoUcet zbozi;
    const TKDatObjekt tonerObj = Objekt(toner);
    zbozi.SetProdukt(&tonerObj);
    EXPECT_EQ(QString::number(zbozi.QueUDO().RecordCount()), skladove);

    const QString ucel = ramec->QueUDO().FieldByName(QStringLiteral("UCEL_DODAV_UDOTR"))->AsString();
    const QString trida = ramec->QueUDO().FieldByName(QStringLiteral("TRIDA_UDOTR"))->AsString();
    const auto ulozeny = [&] {
        return Hodnota("SELECT coalesce(string_agg(UCET_UDOUC, ','), '') FROM TUDOUC WHERE ID_PRODU_UDOUC = $1 "
                       "AND UCEL_DODAV_UDOUC = $2 AND KOD_TRIDY_UDOUC = $3",
                       {sluzba.toLongLong(), ucel, trida});
    };
    const QString platny = Session().DejSQLStr(
        QStringLiteral("SET :Result = (SELECT min(UCET_UROZA) FROM TUROZA WHERE IDI_UCOBD_UROZA = IdAkUcObd)"));
    ASSERT_FALSE(platny.isEmpty());
    const auto napis = [&](const QString& text) {
        ramec->EdUcet()->setText(text);
        Q_EMIT ramec->EdUcet()->textEdited(text);
        return ramec->EdUcetExit();
    };
    // Not editing the product: the edit is read-only and gets the stored account back.
    EXPECT_TRUE(napis(platny));
    EXPECT_EQ(ulozeny(), QString());
    prohlizec->Akce().KActQueEditObjekt->trigger();
    EXPECT_TRUE(napis(platny));
    EXPECT_EQ(ulozeny(), platny);
    EXPECT_EQ(ramec->QueUDO().FieldByName(QStringLiteral("UCET_UDOUC"))->AsString(), platny);
    runner->Odpovez(mrCancel);
    EXPECT_FALSE(napis(QStringLiteral("999ZZZ")));
    EXPECT_EQ(runner->Spustena().size(), 1);
    EXPECT_EQ(ulozeny(), platny);
    EXPECT_TRUE(napis(QString()));
    EXPECT_EQ(ulozeny(), QString());
    prohlizec->Akce().ActCancelObjekt->trigger();
    prohlizec->close();
}

// The change of kind: not for a currency; the same kind and a kind that
// cannot be created change nothing and say so; a confirmed change leaves the
// product of the new kind; a product open in a viewer is only offered
// there; the server refuses a currency as the new kind.
TEST_F(ProduktViewTest, TheKindChangeChecksTheChosenKind)
{
    context.Context().Set(std::make_unique<TSluzbyObjektu>(TDbZakl::Current()));
    TKActCinnostZmenaDruhu cinnost;
    EXPECT_FALSE(cinnost.JeProTridu(QStringLiteral("OBPDSKPE"), true));
    EXPECT_TRUE(cinnost.JeProTridu(QStringLiteral("OBPDSKHMVY"), true));
    const QString id = Hodnota("SELECT CREATE_OBJCT('OBPDNS', 'Montáž regálu')");
    const auto trida = [&] { return Hodnota("SELECT TRIDA_OBJCT FROM TOBJCT WHERE ID_OBJCT = $1", {id.toLongLong()}); };
    const struct {
        const char* novy;
        bool ano;
        const char* zprava;
        const char* trida;
    } pripady[] = {
        {"OBPDNS", false, "Zvolený druh je stejný jako dosavadní druh produktu Montáž regálu, nebude se nic převádět",
         "OBPDNS"},
        {"OBPDSK", false, "Nelze vytvářet objekty druhu Skladový produkt", "OBPDNS"},
        {"OBPDSKHM", false, "Převést produkt Montáž regálu\r\n z druhu  Služba\r\n na druh  Hmotný skladový produkt?",
         "OBPDNS"},
        {"OBPDSKHM", true, "Druh produktu Montáž regálu byl změněn!", "OBPDSKHM"},
    };
    for (const auto& p : pripady) {
        VymazZpravy();
        TKDatObjekt produkt = Objekt(id);
        cinnost.SetAktObjekt(&produkt);
        cinnost.VyberDruh = [&p](const TKDatObjekt&) { return QLatin1String(p.novy); };
        if (p.ano)
            dialog->Odpovedi.push_back(mrYes);
        EXPECT_EQ(cinnost.ExecuteCinnost(), p.ano) << p.novy << Zpravy().join(u'\n').toStdString();
        EXPECT_TRUE(Zpravy().contains(QString::fromUtf8(p.zprava))) << Zpravy().join(u'\n').toStdString();
        EXPECT_EQ(trida(), QLatin1String(p.trida));
    }
    TFmViewProdukt* prohlizec = Otevri(id);
    ASSERT_NE(prohlizec, nullptr) << Zpravy().join(u'\n').toStdString();
    prohlizec->Akce().KActQueEditObjekt->trigger();
    VymazZpravy();
    TKDatObjekt otevreny = Objekt(id);
    cinnost.SetAktObjekt(&otevreny);
    cinnost.VyberDruh = [](const TKDatObjekt&) { return QStringLiteral("OBPDNS"); };
    EXPECT_FALSE(cinnost.ExecuteCinnost());
    EXPECT_TRUE(Zpravy().value(0).startsWith(QStringLiteral("Tento objekt již je editován v jiném prohlížeči")));
    EXPECT_EQ(trida(), QStringLiteral("OBPDSKHM"));
    prohlizec->Akce().ActCancelObjekt->trigger();
    prohlizec->close();
    const TKDotaz naPlatidlo = KUlozeniProduktu::DotazZmenaDruhu(id, QStringLiteral("OBPDSKPE"));
    EXPECT_THROW(Session().DejSQLBool(naPlatidlo.Sql, false, naPlatidlo.Args), std::exception);
    context.Context().Remove<TSluzbyObjektu>();
}

// The contacts' own data on the further sheet: a contact without them starts
// a new row that the list then shows; a contact with them is only found.
TEST_F(ProduktViewTest, AContactsOwnDataAreStartedOnceAndListed)
{
    const QString kontakt = Hodnota("SELECT CREATE_OBJCT('OBSUOR', 'Velkoobchod Omega')");
    TFmViewProdukt* prohlizec = Otevri(toner);
    ASSERT_NE(prohlizec, nullptr) << Zpravy().join(u'\n').toStdString();
    prohlizec->PgCtrViewObjct()->setCurrentWidget(prohlizec->TabShDalsi());
    prohlizec->KPageControlDalsi()->setCurrentWidget(prohlizec->TabShCiziUdaje());
    const int pred = prohlizec->QueCiziUdaje()->RecordCount();
    const TKDatObjekt omega = Objekt(kontakt);
    prohlizec->ZalozCiziUdaje(omega);
    TKWQuery* radek = prohlizec->FrameCiziUdaje()->QueProci();
    ASSERT_EQ(radek->State(), TDataSetState::dsInsert) << Zpravy().join(u'\n').toStdString();
    radek->FieldByName(QStringLiteral("IDENT_PROCI"))->SetAsString(QStringLiteral("OM-TON"));
    prohlizec->FrameCiziUdaje()->Uloz();
    EXPECT_EQ(Hodnota("SELECT IDENT_PROCI FROM TPROCI WHERE ID_PRODU_PROCI = $1 AND ID_SUBJC_PROCI = $2",
                      {toner.toLongLong(), kontakt.toLongLong()}),
              QStringLiteral("OM-TON"));
    EXPECT_EQ(prohlizec->QueCiziUdaje()->RecordCount(), pred + 1);
    EXPECT_EQ(prohlizec->QueCiziUdaje()->FieldByName(QStringLiteral("ID_SUBJC_PROCI"))->AsString(), kontakt);
    VymazZpravy();
    prohlizec->ZalozCiziUdaje(omega);
    EXPECT_EQ(Zpravy().value(0), QStringLiteral("Pro kontakt Velkoobchod Omega již údaje existují"));
    EXPECT_EQ(radek->State(), TDataSetState::dsBrowse);
    prohlizec->close();
}

// The merge: through the dialog and the confirmation the removed product's
// rows pass to the target and the removed one goes; the server refuses a
// product merged with itself or with a contact, and a merge whose rows the
// target holds already (a unit of the same code) changes nothing.
TEST_F(ProduktViewTest, AMergeMovesTheRemovedProductsDataOrNothing)
{
    context.Context().Set(std::make_unique<TSluzbyObjektu>(TDbZakl::Current()));
    const QString zruseny = Hodnota("SELECT CREATE_OBJCT('OBPDNS', 'Servis starý')");
    const QString cil = Hodnota("SELECT CREATE_OBJCT('OBPDNS', 'Servis nový')");
    const QString kontakt = Hodnota("SELECT CREATE_OBJCT('OBSUOR', 'Servisní partner')");
    Pg(QStringLiteral("INSERT INTO TPROCI (ID_PRODU_PROCI, ID_SUBJC_PROCI, IDENT_PROCI) VALUES (%1, %2, 'S-1')")
           .arg(zruseny, kontakt));
    EXPECT_EQ(TKActCinnostSloucitProd::TextDotazu(QStringLiteral("A"), QStringLiteral("B")),
              QStringLiteral("Opravdu zrušit produkt\r\n \"A\"\r\na jeho data převést do produktu\r\n \"B\" ?"));
    TKActCinnostSloucitProd cinnost;
    TKDatObjekt produkt = Objekt(zruseny);
    cinnost.SetAktObjekt(&produkt);
    runner->OnZobrazeno = [&](QDialog& okno) {
        if (auto* slouceni = qobject_cast<TFormSloucitObjekty*>(&okno)) {
            slouceni->EdObjCil()->SetIdObjektu(cil);
            slouceni->CasovacVyprsel();
        }
    };
    runner->Odpovez(mrOk);
    dialog->Odpovedi.push_back(mrYes);
    EXPECT_TRUE(cinnost.ExecuteCinnost());
    EXPECT_EQ(Hodnota("SELECT count(*) FROM TOBJCT WHERE ID_OBJCT = $1", {zruseny.toLongLong()}), QStringLiteral("0"))
        << Zpravy().join(u'\n').toStdString();
    EXPECT_EQ(Hodnota("SELECT string_agg(ID_PRODU_PROCI::text, ',') FROM TPROCI WHERE ID_SUBJC_PROCI = $1",
                      {kontakt.toLongLong()}),
              cil);

    const QString druhy = Hodnota("SELECT CREATE_OBJCT('OBPDNS', 'Servis druhý')");
    Pg(QStringLiteral("INSERT INTO TPROMJ (ID_PRODU_PROMJ, IDS_PROMJ, NAZEV_PROMJ, KOEF_PROMJ) VALUES "
                      "(%1, 'BAL', 'Balení', 10), (%2, 'BAL', 'Balení', 12)")
           .arg(druhy, cil));
    const struct {
        QString zdroj;
        QString cil;
        const char* chyba;
    } odmitnuti[] = {
        {druhy, druhy, "Produkt nelze sloučit sám se sebou."},
        {druhy, kontakt, "Sloučit lze jen dva produkty."},
        {druhy, cil, "produkty nebyly sloučeny"}, // both have the unit
    };
    for (const auto& o : odmitnuti) {
        const TKDotaz prikaz = KUlozeniProduktu::PrikazSlouceni(o.zdroj, o.cil);
        try {
            Session().ProvedSQL(prikaz.Sql, prikaz.Args);
            ADD_FAILURE() << o.chyba;
        } catch (std::exception& e) {
            EXPECT_TRUE(QString::fromUtf8(e.what()).contains(QString::fromUtf8(o.chyba))) << e.what();
        }
    }
    EXPECT_EQ(Hodnota("SELECT count(*) FROM TPROMJ WHERE ID_PRODU_PROMJ = $1", {druhy.toLongLong()}), QStringLiteral("1"));
    EXPECT_EQ(Hodnota("SELECT count(*) FROM TOBJCT WHERE ID_OBJCT = $1", {druhy.toLongLong()}), QStringLiteral("1"));
    context.Context().Remove<TSluzbyObjektu>();
}

namespace {

class TZvukyKusovniku : public IKZvukovaSluzba {
public:
    void Prehraj(const QString& udalost, bool) override { Udalosti << udalost; }
    QStringList Udalosti;
};

TDateTime Den(int rok, int mesic, int den)
{
    return EncodeDate(rok, mesic, den);
}

QString TextDne(TDateTime t)
{
    return QDateTime(QDate(1899, 12, 30).addDays(qint64(std::floor(t))), QTime(0, 0).addMSecs(qRound64((t - std::floor(t)) * MSecsPerDay)))
        .toString(QStringLiteral("yyyy-MM-dd hh:mm:ss.zzz"));
}

} // namespace

// The rules of the bill without the server: the merge choices, a unit with
// and without a coefficient, and which moves are refused.
TEST(KusovnikPravidla, TheBillsMergeUnitAndMoveRules)
{
    const struct {
        const char* volba;
        std::optional<double> mnozstvi;
    } slouceni[] = {{"N", std::nullopt}, {"UN", 2.0}, {"US", 5.0}};
    for (const auto& p : slouceni)
        EXPECT_EQ(KKusovnik::MnozstviPoVolbe(QLatin1String(p.volba), 3, 2), p.mnozstvi) << p.volba;
    EXPECT_EQ(KKusovnik::PolozkySlouceni(3, 2),
              (QStringList{QStringLiteral("Ponechat původní množství 3|N"),
                           QStringLiteral("Přepsat množství nově zadanou hodnotou 2|UN"),
                           QStringLiteral("Připočítat nově zadané množství 2, celkem  tedy bude 5|US")}));
    EXPECT_DOUBLE_EQ(KKusovnik::MnozstviVJednotce(24, 12), 2);
    EXPECT_DOUBLE_EQ(KKusovnik::ZakladniMnozstvi(3, 12), 36);
    EXPECT_DOUBLE_EQ(KKusovnik::MnozstviVJednotce(24, 0), 24);
    EXPECT_DOUBLE_EQ(KKusovnik::ZakladniMnozstvi(3, 0), 3);
    using KKusovnik::TPosun;
    const QString a = QStringLiteral("1"), b = QStringLiteral("2");
    const struct {
        QString idB;
        std::optional<int> poradiA, poradiB;
        TPosun posun;
    } posuny[] = {{a, 1, 1, TPosun::Pipnout},          {b, std::nullopt, std::nullopt, TPosun::NemajiPoradi},
                  {b, 0, 0, TPosun::NemajiPoradi},     {b, 2, 2, TPosun::ShodnePoradi},
                  {b, std::nullopt, 1, TPosun::Prohodit}, {b, 1, 2, TPosun::Prohodit}};
    for (const auto& p : posuny)
        EXPECT_EQ(KKusovnik::PosouditPosun(a, p.poradiA, p.idB, p.poradiB), p.posun)
            << p.idB.toStdString() << ' ' << p.poradiA.value_or(-1) << ' ' << p.poradiB.value_or(-1);
    EXPECT_EQ(KKusovnik::TextZaznamu(QDateTime()), QStringLiteral("<datum neurčeno>"));
    EXPECT_EQ(KKusovnik::TextZaznamu(QDateTime(QDate(2026, 3, 5), QTime(10, 0))), QStringLiteral("Záznam 5.3.26"));
}

// The configurator's code: composed in the long and the short form (an
// empty variant cuts them at 18 and 15), a choice left empty keeps its
// positions, spread back to the same choices; a new code is shown
// undetermined with its dashes; an area not in the catalogue is refused.
TEST(KodKonfigurator, TheLongAndShortFormsComposeAndSpreadBack)
{
    using namespace KKodKonfigurator;
    TVolby v;
    v.Oblast = QStringLiteral("C");
    v.Tvar = QStringLiteral("AB");
    v.Barva = QStringLiteral("K");
    v.Material = QStringLiteral("2");
    v.Topologie = QStringLiteral("P3");
    v.Lem = QStringLiteral("X");
    v.Logo = QStringLiteral("07");
    v.FixacniPrvky = true;
    v.Lase = QStringLiteral("L");
    v.Folie = QStringLiteral("K");
    const struct {
        bool kratka;
        const char* varianta;
        const char* kod;
    } pripady[] = {{false, "", "CAB??K-2P3X-07FL-K"},
                   {false, "v1x", "CAB??K-2P3X-07FL-Kv1"},
                   {true, "", "CAB??K-2P3X-07F"},
                   {true, "v1", "CAB??K-2P3X-07F-v1"}};
    const QString prazdny(20, u' ');
    for (const auto& p : pripady) {
        TVolby s = v;
        s.Varianta = QString::fromUtf8(p.varianta);
        const QString kod = Sloz(prazdny, s, p.kratka);
        EXPECT_EQ(kod, QLatin1String(p.kod)) << p.kod;
        const TVolby r = Rozloz(kod, p.kratka);
        EXPECT_EQ(QStringList({r.Oblast, r.Tvar, r.Barva, r.Material, r.Topologie, r.Lem, r.Logo, r.Varianta}),
                  QStringList({v.Oblast, QStringLiteral("AB??"), v.Barva, v.Material, v.Topologie, v.Lem, v.Logo,
                               s.Varianta.left(2)}))
            << p.kod;
        EXPECT_TRUE(r.FixacniPrvky);
        EXPECT_EQ(r.Lase, p.kratka ? QString() : v.Lase) << p.kod;
    }
    TVolby jenOblast;
    jenOblast.Oblast = QStringLiteral("A");
    EXPECT_EQ(Sloz(QStringLiteral("CAB??K-2P3X-07FL-K"), jenOblast, false), QStringLiteral("AAB??K-2P3X-07NL-K"));
    EXPECT_EQ(Doplnene(prazdny, false, true), QStringLiteral("?\?\?\?\?\?-?\?\?\?-?\?\?\?-?"));
    EXPECT_EQ(Doplnene(prazdny, true, true), QStringLiteral("?\?\?\?\?\?-?\?\?\?-?\?\?"));
    const QStringList oblasti{QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("C"), QStringLiteral("D"),
                              QStringLiteral("S")};
    EXPECT_EQ(Chyba(QStringLiteral("CAB??K-2P3X-07F"), oblasti), QString());
    EXPECT_EQ(Chyba(QStringLiteral("QAB??K-2P3X-07F"), oblasti),
              QStringLiteral("Kód \"QAB??K-2P3X-07F\" nepatří do žádné oblasti výroby (A, B, C, D, S)."));
    EXPECT_EQ(TextTvaruSablony(QStringLiteral("Vysekávací nástroj Kruh 40")), QStringLiteral("KRUH 40"));
    EXPECT_EQ(TextTvaruSablony(QStringLiteral("Šablona TXA ovál")), QStringLiteral("OVÁL"));
    // A stored shape's set: the customer's natural one reads as the set by
    // application logic, which offers the template shapes to non-OEM
    // customers in the areas with a price.
    const struct {
        bool vOem, vAfm, oem;
        TSadaTvaru sada;
        bool zeSablonC;
    } sady[] = {{true, false, true, TSadaTvaru::D, false}, {true, false, false, TSadaTvaru::O, false},
                {false, true, false, TSadaTvaru::A, false}, {false, false, false, TSadaTvaru::D, true},
                {false, false, true, TSadaTvaru::Z, true}};
    for (const auto& p : sady) {
        const TSadaTvaru sada = SadaStorenehoTvaru(p.vOem, p.vAfm, p.oem);
        EXPECT_EQ(sada, p.sada) << p.vOem << p.vAfm << p.oem;
        EXPECT_EQ(TvaryZeSablon(sada, QStringLiteral("C"), p.oem), p.zeSablonC) << p.vOem << p.vAfm << p.oem;
        EXPECT_FALSE(TvaryZeSablon(sada, QStringLiteral("A"), p.oem));
    }
    EXPECT_EQ(CiselnikTvaru(TSadaTvaru::D, true), QStringLiteral("S1_KOD_PROD"));
    EXPECT_EQ(CiselnikTvaru(TSadaTvaru::A, true), QStringLiteral("S2_KOD_PROD"));
}

// The configurator serves only while the setting names it and only the
// templates of its catalogue; in the viewer's edit it composes the code
// from the choices (area A forcing trim "X" and its first material, the
// fixation elements "F"/"N"), writes it to the product on OK and leaves a
// product not in edit alone; no template stands for the default one; the
// short form ends at 15; the production price of a code comes from the
// server with its comment.
TEST_F(ProduktViewTest, TheCodeConfiguratorComposesTheCodeOfItsInstallation)
{
    using namespace KKodKonfigurator;
    const QString logo = NovyObjekt(QStringLiteral("OBPDSK"), QStringLiteral("Logo Hvězda"));
    const QString potah = NovyObjekt(QStringLiteral("OBPDSKHMVY"), QStringLiteral("Potah sedadla"));
    Pg(QStringLiteral("UPDATE TPRODU SET KOD_PRODU = '21-LG07' WHERE ID_PRODU = %1;"
                      "UPDATE TPRODU SET KOD_PRODU = 'CAB??K-2P3X-07FL-Kv1', CENA_PREDP_NAK_PRODU = 812.5 "
                      "WHERE ID_PRODU = %2;"
                      "INSERT INTO TPRKON (DRUH_PRKON, OBLAST_PRKON, KOD_PRKON, TEXT_PRKON, PARAM_PRKON, PORADI_PRKON) "
                      "VALUES ('OBLAST', '', 'A', 'Autokoberce', '', 1), ('OBLAST', '', 'C', 'Čalounění', '21-', 2), "
                      "('MATERIAL', 'A', 'G', 'Guma', '', 1), ('MATERIAL', 'A', 'P', 'Pryž', '', 2), "
                      "('MATERIAL', 'C', '2', 'Textil', '', 1), ('TOPOLOGIE', '', 'P3', 'Sada tří dílů', '', 1), "
                      "('LEM', '', 'X', 'Bez lemu', '', 1), ('LEM', '', 'K', 'Kůže', '', 2), "
                      "('LASE', '', 'L', 'Laše', '', 1), ('FOLIE', '', 'K', 'Karton', '', 1), "
                      "('SABLONA', '', '777', 'Krátké kódy', 'K', 1), ('SABLONA', '', '779', 'Výchozí', 'D', 2)")
           .arg(logo, potah));
    const auto zapni = [](bool zapnuto) { NastavGenerator(zapnuto ? "KONFIGURATOR" : nullptr); };
    EXPECT_EQ(DejGeneratorKoduProduktu(QStringLiteral("*")), nullptr);
    TFmViewProdukt* prohlizec = Otevri(toner);
    ASSERT_NE(prohlizec, nullptr) << Zpravy().join(u'\n').toStdString();
    EXPECT_FALSE(prohlizec->BtnKodGenerator()->isVisibleTo(prohlizec));
    zapni(true);
    EXPECT_NE(DejGeneratorKoduProduktu(QStringLiteral("*")), nullptr);
    EXPECT_NE(DejGeneratorKoduProduktu(QStringLiteral("777")), nullptr);
    EXPECT_EQ(DejGeneratorKoduProduktu(QStringLiteral("778")), nullptr);
    prohlizec->NactiDataPoZmeneObjektu();
    EXPECT_TRUE(prohlizec->BtnKodGenerator()->isVisibleTo(prohlizec));

    // The choices in the viewer's edit, each with the code it leaves.
    const struct {
        const char* krok;
        std::function<void(TFormGenKodProduKonfigurator&)> volba;
        const char* kod;
    } kroky[] = {
        {"oblast A", [](auto& g) { g.KLoCoOblast()->setCurrentIndex(g.KLoCoOblast()->findData(QStringLiteral("A"))); },
         "A?\?\?\?\?-G?\?X-?\?N?-?"},
        {"topologie", [](auto& g) { g.KLoCoTopologie()->setCurrentIndex(0); }, "A?\?\?\?\?-GP3X-?\?N?-?"},
        {"fixační prvky", [](auto& g) { g.ChBoxFixacniPrvky()->setChecked(true); }, "A?\?\?\?\?-GP3X-?\?F?-?"},
        {"oblast C", [](auto& g) { g.KLoCoOblast()->setCurrentIndex(g.KLoCoOblast()->findData(QStringLiteral("C"))); },
         "C?\?\?\?\?-GP3X-?\?F?-?"},
        {"materiál", [](auto& g) { g.KLoCoMaterial()->setCurrentIndex(0); }, "C?\?\?\?\?-2P3X-?\?F?-?"},
        {"logo", [](auto& g) { g.KLoCoLogo()->setCurrentIndex(g.KLoCoLogo()->findData(QStringLiteral("07"))); },
         "C?\?\?\?\?-2P3X-07F?-?"},
        {"bez fixace", [](auto& g) { g.ChBoxFixacniPrvky()->setChecked(false); }, "C?\?\?\?\?-2P3X-07N?-?"},
        {"varianta", [](auto& g) { g.EdVarianta()->setText(QStringLiteral("v1")); g.VisualChange(g.EdVarianta()); },
         "C?\?\?\?\?-2P3X-07N?-?v1"},
        // The colours are shipped with the system.
        {"barva", [](auto& g) { g.KCoCisBarva()->SetHodnota(QStringLiteral("M")); }, "C????M-2P3X-07N?-?v1"},
    };
    prohlizec->Akce().KActQueEditObjekt->trigger();
    ASSERT_TRUE(Edituje(*prohlizec)) << Zpravy().join(u'\n').toStdString();
    Nastav(*prohlizec, "KOD_PRODU", QString());
    QStringList kody;
    bool lemZamcen = false;
    runner->OnZobrazeno = [&](QDialog& okno) {
        auto* g = qobject_cast<TFormGenKodProduKonfigurator*>(&okno);
        ASSERT_NE(g, nullptr);
        kody << g->LblKod()->text();
        for (const auto& k : kroky) {
            k.volba(*g);
            kody << g->GetKodProduktu();
            if (QLatin1String(k.krok) == QLatin1String("oblast A"))
                lemZamcen = !g->KLoCoLem()->isEnabled();
        }
        EXPECT_TRUE(g->BtnKalkCeny()->isVisibleTo(g));
        // The no-name customer is no OEM one.
        EXPECT_EQ(g->LblOemAfm()->text(), QStringLiteral("AFM výrobek"));
        QString popis;
        g->DejPopis(popis);
        EXPECT_EQ(popis, QStringLiteral("Textil; Modrá; Sada tří dílů; "));
    };
    runner->Odpovez(mrOk);
    prohlizec->KDBEdKodProduClickButton();
    ASSERT_EQ(kody.size(), int(std::size(kroky)) + 1) << Zpravy().join(u'\n').toStdString();
    EXPECT_EQ(kody[0], QStringLiteral("?\?\?\?\?\?-?\?\?\?-?\?\?\?-?"));
    for (int i = 0; i < int(std::size(kroky)); ++i)
        EXPECT_EQ(kody[i + 1], QLatin1String(kroky[i].kod)) << kroky[i].krok;
    EXPECT_TRUE(lemZamcen);
    EXPECT_EQ(Hodnota("SELECT string_agg(KOD_SMCIS, ',' ORDER BY KOD_SMCIS) FROM TSMCIS WHERE KOD_SMCIS IN "
                      "('BARVY', 'S1_KOD_PROD', 'S2_KOD_PROD')"),
              QStringLiteral("BARVY,S1_KOD_PROD,S2_KOD_PROD"));
    EXPECT_EQ(prohlizec->QueObjekt()->FieldByName(QStringLiteral("KOD_PRODU"))->AsString(),
              QStringLiteral("C????M-2P3X-07N?-?v1"));
    prohlizec->QueObjekt()->Cancel();
    // Not in edit the code is shown, never written.
    runner->OnZobrazeno = [](QDialog& okno) {
        if (auto* g = qobject_cast<TFormGenKodProduKonfigurator*>(&okno))
            g->KLoCoOblast()->setCurrentIndex(0);
    };
    runner->Odpovez(mrOk);
    prohlizec->KDBEdKodProduClickButton();
    EXPECT_EQ(prohlizec->QueObjekt()->FieldByName(QStringLiteral("KOD_PRODU"))->AsString(), QStringLiteral("TON-01"));
    EXPECT_FALSE(static_cast<TFormGenKodProduKonfigurator*>(prohlizec->GeneratorKodu())->KLoCoOblast()->isEnabled());
    runner->OnZobrazeno = nullptr;

    TFormGenKodProduKonfigurator kratky;
    kratky.SetLzeMenit(true);
    kratky.SetIdSablony(QStringLiteral("777"));
    kratky.SetKodProduktu(QString(20, u' '));
    EXPECT_TRUE(kratky.Kratka());
    EXPECT_EQ(kratky.LblKod()->text(), QStringLiteral("?\?\?\?\?\?-?\?\?\?-?\?\?"));
    EXPECT_FALSE(kratky.KLoCoLase()->isVisibleTo(&kratky));

    // The production price of a code: the product's that has it, else none.
    TFormGenKodProduKonfigurator cena;
    cena.SetIdSablony(QStringLiteral("*"));
    EXPECT_EQ(cena.IdSablony(), QStringLiteral("779"));
    EXPECT_FALSE(cena.Kratka());
    cena.SetKodProduktu(QStringLiteral("CAB??K-2P3X-07FL-Kv1"));
    QString vysledek;
    runner->OnZobrazeno = [&](QDialog& okno) {
        if (auto* memo = qobject_cast<TFormMemoTiskDialog*>(&okno))
            vysledek = okno.windowTitle() + u'|' + memo->Memo()->toPlainText();
    };
    runner->Odpovez(mrCancel);
    cena.BtnKalkCenyClick();
    EXPECT_EQ(vysledek, QStringLiteral("Výsledek pro kód \"CAB??K-2P3X-07FL-Kv1\"|Výrobní cena : 812,5\n\n"
                                       "Výrobní cena produktu Potah sedadla"));
    const TVyrobniCena zadna = VyrobniCena(Session(), QStringLiteral("NIC-TAKOVEHO"));
    EXPECT_EQ(zadna.Cena, Currency());
    EXPECT_EQ(zadna.Koment, QStringLiteral("Produkt s kódem \"NIC-TAKOVEHO\" zatím neexistuje, výrobní cenu nelze určit."));
    runner->OnZobrazeno = nullptr;

    // The product offer searches by a composed code: one in another folder
    // is offered for viewing, an unknown one for making, from the template
    // the generator stands for when none is asked (a plain new product while
    // that names no template of a manufactured product).
    const QString sablona = NovyObjekt(QStringLiteral("OBPDSKHMVY"), QStringLiteral("Šablona potahu"));
    Pg(QStringLiteral("UPDATE TOBJCT SET SABLONA_OBJCT = true WHERE ID_OBJCT = %1").arg(sablona));
    TKDatObjekt faktura;
    faktura.Stabilizuj(NovyObjekt(QStringLiteral("OBDODDPR"), QStringLiteral("Faktura s konfigurátorem")));
    TFrameNabidkaProduktu nabidka;
    nabidka.Inicializovat(&faktura, nullptr);
    EXPECT_TRUE(nabidka.Akce(QStringLiteral("ActHledejDleGeneratoruKodu"))->isVisible());
    const std::pair<const char*, const char*> hledane[] = {
        {"CAB??K-2P3X-07FL-Kv1", "Takový produkt existuje, ale zřejmě je v jiné složce"},
        {"DXYZ?R-2P3X-07FL-Kv1", "Takový produkt neexistuje.\r\nVytvořit nový ?"}};
    for (const auto& [kod, otazka] : hledane) {
        runner->OnZobrazeno = [kod = kod](QDialog& okno) {
            if (auto* g = qobject_cast<TFormGenKodProduKonfigurator*>(&okno))
                g->SetKodProduktu(QLatin1String(kod));
        };
        runner->Odpovez(mrOk);
        VymazZpravy();
        interaction->AnswerMessage(mrNo);
        nabidka.HledejDleGeneratoru();
        const QString zpravy = Zpravy().join(u'\n');
        EXPECT_TRUE(zpravy.contains(QString::fromUtf8(otazka))) << kod << zpravy.toStdString();
        EXPECT_FALSE(zpravy.contains(QStringLiteral("chyba"))) << zpravy.toStdString();
    }
    QStringList nove;
    for (const char* vychozi : {"779", "sablona"}) {
        Pg(QStringLiteral("UPDATE TPRKON SET KOD_PRKON = '%1' WHERE DRUH_PRKON = 'SABLONA' AND PARAM_PRKON = 'D'")
               .arg(QLatin1String(vychozi) == QLatin1String("sablona") ? sablona : QString::fromLatin1(vychozi)));
        runner->OnZobrazeno = [&](QDialog& okno) {
            if (auto* g = qobject_cast<TFormGenKodProduKonfigurator*>(&okno))
                g->SetKodProduktu(QStringLiteral("DXYZ?R-2P3X-07FL-Kv1"));
            auto* p = qobject_cast<TFmViewProdukt*>(&okno);
            if (!p)
                return;
            TKWQueryTrida* que = p->QueObjekt();
            ASSERT_TRUE(test::WaitUntil([&] { return que->State() == TDataSetState::dsInsert; }))
                << Zpravy().join(u'\n').toStdString();
            nove << (que->IdSablony.isEmpty() ? QStringLiteral("-") : que->IdSablony) + u' ' +
                        que->FieldByName(QStringLiteral("KOD_PRODU"))->AsString();
            p->Akce().ActCancelObjekt->trigger();
        };
        runner->Odpovez(mrOk);
        runner->Odpovez(mrCancel);
        interaction->AnswerMessage(mrYes);
        VymazZpravy();
        // The generator reads its catalogue when it is made.
        TFrameNabidkaProduktu dalsi;
        dalsi.Inicializovat(&faktura, nullptr);
        dalsi.HledejDleGeneratoru();
    }
    EXPECT_EQ(nove, (QStringList{QStringLiteral("- DXYZ?R-2P3X-07FL-Kv1"), sablona + QStringLiteral(" DXYZ?R-2P3X-07FL-Kv1")}))
        << Zpravy().join(u'\n').toStdString();
    runner->OnZobrazeno = nullptr;

    zapni(false);
    Pg(QStringLiteral("DELETE FROM TPRKON"));
    EXPECT_EQ(DejGeneratorKoduProduktu(QStringLiteral("*")), nullptr);
}

// A manufactured product's bill on its tab: the first component is number 1,
// one entered again is kept, overwritten or added to by the choice; the
// quantity is shown and stored in the row's unit; moves beep at the edges,
// are refused without order numbers until the reset; an order number taken
// by another row moves it and those behind down; parents are listed four
// levels up, not five.
TEST_F(ProduktViewTest, ABillOfMaterialKeepsItsComponentsUnitsAndOrder)
{
    const QString vyrobek = NovyObjekt(QStringLiteral("OBPDSKHMVY"), QStringLiteral("Sestava tiskárny"));
    const QString papir = Hodnota("SELECT ID_PRODU FROM TPRODU WHERE KOD_PRODU = 'PAP-A4'");
    const QString kniha = Hodnota("SELECT ID_PRODU FROM TPRODU WHERE KOD_PRODU = 'KNI-UC'");
    Pg(QStringLiteral("UPDATE TPRODU SET CENA_PREDP_NAK_PRODU = 812.5 WHERE ID_PRODU = %1").arg(toner));
    TFmViewProdukt* prohlizec = Otevri(vyrobek);
    ASSERT_NE(prohlizec, nullptr) << Zpravy().join(u'\n').toStdString();
    ASSERT_TRUE(prohlizec->TabViditelna(prohlizec->TabShVyroba()));
    prohlizec->PgCtrViewObjct()->setCurrentWidget(prohlizec->TabShVyroba());
    TFrameProduktVyroba* ramec = prohlizec->FrameVyroba();
    ASSERT_NE(ramec, nullptr);
    TKWQuery& kus = ramec->QueKusovnik();
    const auto stav = [&] {
        return Hodnota("SELECT string_agg((SELECT KOD_PRODU FROM TPRODU WHERE ID_PRODU = ID_POLOZ_PRODU_PRKUS) || ' ' "
                       "|| MNOZ_PRKUS || ' ' || coalesce(PORADI_PRKUS::text, '-'), ', ' ORDER BY PORADI_PRKUS, "
                       "_recnum) FROM TPRKUS WHERE ID_PRODU_PRKUS = $1",
                       {vyrobek.toLongLong()});
    };

    ramec->InsertKomponent(Objekt(toner), 3);
    ramec->Akce("KXItemVisTree")->trigger();
    ramec->InsertKomponent(Objekt(papir), 25);
    EXPECT_EQ(stav(), QStringLiteral("TON-01 3 1, PAP-A4 25 2"));
    // The tree follows the bill; the grid comes back.
    ASSERT_EQ(ramec->KDBTrViKusovnik()->topLevelItemCount(), 2);
    EXPECT_EQ(ramec->KDBTrViKusovnik()->topLevelItem(1)->text(0), QStringLiteral("Kancelářský papír A4, 500 listů"));
    EXPECT_FALSE(ramec->Akce("ActKusIns")->isEnabled());
    ramec->Akce("KXItemVisTable")->trigger();
    EXPECT_TRUE(ramec->Akce("ActKusIns")->isEnabled());
    EXPECT_EQ(Hodnota("SELECT CENA_ZAV_PRKUS::text || ' ' || (TS_ZAV_PRKUS IS NOT NULL) FROM TPRKUS "
                      "WHERE ID_PRODU_PRKUS = $1 AND ID_POLOZ_PRODU_PRKUS = $2",
                      {vyrobek.toLongLong(), toner.toLongLong()}),
              QStringLiteral("812.5000 true"));
    const struct {
        int volba;
        const char* stav;
    } volby[] = {{0, "TON-01 3 1"}, {1, "TON-01 2 1"}, {2, "TON-01 4 1"}};
    for (const auto& p : volby) {
        runner->PridejOdpoved({mrOk, p.volba});
        ramec->InsertKomponent(Objekt(toner), 2);
        EXPECT_TRUE(stav().startsWith(QLatin1String(p.stav))) << p.volba << ' ' << stav().toStdString();
    }
    EXPECT_EQ(runner->ZbyvaOdpovedi(), 0);

    // The paper entered in cartons of 5; a unit it does not know keeps the number.
    Pg(QStringLiteral("UPDATE TPRKUS SET MER_JED_PRKUS = 'KRT' WHERE ID_PRODU_PRKUS = %1 AND ID_POLOZ_PRODU_PRKUS = %2")
           .arg(vyrobek, papir));
    const struct {
        const char* jednotka;
        const char* zobrazeno;
        const char* zadano;
        const char* ulozeno;
        const char* zakladni; // the base quantity beside another unit
    } jednotky[] = {{"KRT", "5", "3", "TON-01 4 1, PAP-A4 15 2", "25 bal"},
                    {"bal", "15", "7", "TON-01 4 1, PAP-A4 7 2", ""}};
    for (const auto& p : jednotky) {
        kus.Refresh();
        ASSERT_TRUE(kus.Locate(QStringLiteral("ID_POLOZ_PRODU_PRKUS"), papir.toLongLong(), {}));
        EXPECT_EQ(kus.FieldByName(QStringLiteral("MER_JED_PRKUS"))->AsString(), QLatin1String(p.jednotka));
        EXPECT_EQ(ramec->KEdMnozstvi()->text(), QLatin1String(p.zobrazeno)) << p.jednotka;
        EXPECT_EQ(kus.FieldByName(QStringLiteral("MNOZ_ALTER_PRKUS"))->AsString(), QLatin1String(p.zobrazeno));
        ramec->Akce("ActKusEdit")->trigger();
        ASSERT_EQ(kus.State(), TDataSetState::dsEdit) << Zpravy().join(u'\n').toStdString();
        EXPECT_TRUE(ramec->KDBCoBoxAltMJ()->isVisibleTo(ramec));
        ramec->KEdMnozstvi()->setText(QLatin1String(p.zadano));
        EXPECT_EQ(ramec->LblZakladniMnozstvi()->text(), QLatin1String(p.zakladni));
        ramec->KDBCoBoxAltMJ()->setCurrentText(QLatin1String(p.jednotka));
        ramec->Akce("ActKusPost")->trigger();
        EXPECT_EQ(kus.State(), TDataSetState::dsBrowse) << Zpravy().join(u'\n').toStdString();
        EXPECT_EQ(stav(), QLatin1String(p.ulozeno));
        Pg(QStringLiteral("UPDATE TPRKUS SET MER_JED_PRKUS = 'bal' WHERE ID_PRODU_PRKUS = %1 AND ID_POLOZ_PRODU_PRKUS = %2")
               .arg(vyrobek, papir));
    }

    // Moves: the edges beep, the middle swaps.
    TZvukyKusovniku* zvuky = [] {
        NastavZvukyZapnuty(true);
        return static_cast<TZvukyKusovniku*>(
            &TAppContext::Current().Set(std::unique_ptr<IKZvukovaSluzba>(std::make_unique<TZvukyKusovniku>())));
    }();
    kus.Refresh();
    kus.First();
    ramec->PosunRadek(true);
    EXPECT_EQ(zvuky->Udalosti.size(), 1);
    ramec->PosunRadek(false);
    EXPECT_EQ(stav(), QStringLiteral("PAP-A4 7 1, TON-01 4 2"));
    EXPECT_EQ(kus.FieldByName(QStringLiteral("ID_POLOZ_PRODU_PRKUS"))->AsString(), toner);
    ramec->PosunRadek(false);
    EXPECT_EQ(zvuky->Udalosti.size(), 2);
    // Without order numbers nothing moves until the reset numbers them.
    Pg(QStringLiteral("UPDATE TPRKUS SET PORADI_PRKUS = NULL WHERE ID_PRODU_PRKUS = %1").arg(vyrobek));
    kus.Refresh();
    kus.First();
    VymazZpravy();
    ramec->PosunRadek(false);
    EXPECT_EQ(Zpravy(), QStringList{QStringLiteral("Komponenty (subprodukty) nelze zaměnit, nemají nadefinováno pořadí.")});
    ramec->Akce("ActKusResetPor")->trigger();
    EXPECT_TRUE(Zpravy().contains(QStringLiteral("OK - provedeno")));
    EXPECT_EQ(stav(), QStringLiteral("TON-01 4 1, PAP-A4 7 2")); // as they were entered
    kus.First();
    ramec->PosunRadek(false);
    EXPECT_EQ(stav(), QStringLiteral("PAP-A4 7 1, TON-01 4 2"));

    // A third component given number 1 moves the others down.
    ramec->InsertKomponent(Objekt(kniha), 1);
    ASSERT_TRUE(kus.Locate(QStringLiteral("ID_POLOZ_PRODU_PRKUS"), kniha.toLongLong(), {}));
    ramec->Akce("ActKusEdit")->trigger();
    kus.FieldByName(QStringLiteral("PORADI_PRKUS"))->SetAsInteger(1);
    ramec->Akce("ActKusPost")->trigger();
    EXPECT_EQ(stav(), QStringLiteral("KNI-UC 1 1, PAP-A4 7 2, TON-01 4 3"));
    EXPECT_EQ(kus.RecordCount(), 3);
    EXPECT_EQ(kus.FieldByName(QStringLiteral("ID_POLOZ_PRODU_PRKUS"))->AsString(), kniha);

    // The delete asks first.
    dialog->Odpovedi.push_back(mrYes);
    ramec->Akce("ActKusDel")->trigger();
    EXPECT_EQ(stav(), QStringLiteral("PAP-A4 7 2, TON-01 4 3"));

    // The tree reads the whole bill at once and shows what reading it level
    // by level showed: a component used twice, at two depths, and a
    // subassembly that holds the product again, which repeats as deep as it
    // is expanded; its name's quotes and backslash are its own. The whole
    // read is one text of six columns of its five rows (else the tree would
    // have read it level by level too).
    const QString podsestavaN = QStringLiteral("Podsestava \"A\\B\" tiskárny");
    const QString podsestava = NovyObjekt(QStringLiteral("OBPDSKHMVY"), podsestavaN);
    Pg(QStringLiteral("INSERT INTO TPRKUS (ID_PRODU_PRKUS, ID_POLOZ_PRODU_PRKUS, PORADI_PRKUS) VALUES (%1, %3, 4), "
                      "(%3, %2, 1), (%3, %1, 2)")
           .arg(vyrobek, toner, podsestava));
    const std::function<QString(QTreeWidgetItem*, int)> uzly = [&](QTreeWidgetItem* otec, int hloubka) {
        QString text;
        for (int i = 0; i < otec->childCount(); ++i) {
            auto* uzel = dynamic_cast<TKTreeNode*>(otec->child(i));
            text += QString(2 * hloubka, u' ') + uzel->Text() + (uzel->HasChildren() ? QStringLiteral(" +") : QString()) +
                    u' ' + QString::number(uzel->ImageIndex()) + u'\n';
            if (hloubka < 2) {
                uzel->setExpanded(true);
                text += uzly(uzel, hloubka + 1);
            }
        }
        return text;
    };
    ramec->Akce("KXItemVisTree")->trigger();
    TKDBTreeView* strom = ramec->KDBTrViKusovnik();
    strom->RefreshStrom();
    const QString najednou = uzly(strom->invisibleRootItem(), 0);
    TKDBTreeView poUrovnich;
    poUrovnich.SetReadOnly(true);
    poUrovnich.SetDataBase(strom->DataBase());
    poUrovnich.SetTableName(QStringLiteral("TPRKUS"));
    poUrovnich.SetTableName2(QStringLiteral("TOBJCT"));
    poUrovnich.SetNastaveni(KKusovnik::NastaveniStromu());
    poUrovnich.SetKorenID(vyrobek);
    EXPECT_EQ(najednou, uzly(poUrovnich.invisibleRootItem(), 0));
    const QString struktura = strom->DataBase()->DejSQLText(KKusovnik::SqlStromu, {SQLArgId(QStringLiteral("Koren"), vyrobek)});
    std::vector<std::vector<QStringView>> sloupce;
    NactiRadkyStruktury(struktura, sloupce);
    ASSERT_EQ(sloupce.size(), 6u);
    for (const std::vector<QStringView>& sloupec : sloupce)
        EXPECT_EQ(sloupec.size(), 5u);
    const QString obrazek = u' ' + QString::number(strom->TopItem(0)->ImageIndex()) + u'\n';
    const QString papirN = Objekt(papir).Nazev() + obrazek;
    const QString tonerN = Objekt(toner).Nazev() + obrazek;
    EXPECT_EQ(najednou, papirN + tonerN + podsestavaN + QStringLiteral(" +") + obrazek + QStringLiteral("  ") +
                            tonerN + QStringLiteral("  Sestava tiskárny +") + obrazek + QStringLiteral("    ") + papirN +
                            QStringLiteral("    ") + tonerN + QStringLiteral("    ") + podsestavaN + QStringLiteral(" +") + obrazek);
    ramec->Akce("KXItemVisTable")->trigger();

    // Parents: the book is in five nested products' bills.
    QString dite = kniha;
    QStringList rodice;
    for (int uroven = 1; uroven <= 5; ++uroven) {
        rodice << NovyObjekt(QStringLiteral("OBPDSKHMVY"), QStringLiteral("Úroveň %1").arg(uroven));
        Pg(QStringLiteral("INSERT INTO TPRKUS (ID_PRODU_PRKUS, ID_POLOZ_PRODU_PRKUS, PORADI_PRKUS) VALUES (%1, %2, 1)")
               .arg(rodice.last(), dite));
        dite = rodice.last();
    }
    // A component's picture: none told; a picture file loaded by the
    // product's activity, a file of the name that holds no picture refused
    // and the stored picture kept; the component's picture shown in its own
    // window, the product's on its sheet of the viewer.
    ASSERT_TRUE(kus.Locate(QStringLiteral("ID_POLOZ_PRODU_PRKUS"), toner.toLongLong(), {}));
    VymazZpravy();
    ramec->Akce("ActKusZobrObr")->trigger();
    EXPECT_EQ(Zpravy(), QStringList{QStringLiteral("U tohoto produktu není žádný obrázek")});
    QTemporaryDir slozka;
    const QString foto = slozka.filePath(QStringLiteral("toner.jpg"));
    QImage obraz(48, 32, QImage::Format_RGB32);
    obraz.fill(Qt::darkBlue);
    ASSERT_TRUE(obraz.save(foto, "JPEG"));
    const QString falesny = slozka.filePath(QStringLiteral("falesny.jpg"));
    {
        QFile f(falesny);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("no picture here");
    }
    TKActCinnostObrazekProduktu vlozit(nullptr, true);
    TKDatObjekt tonerObj = Objekt(toner);
    vlozit.SetAktObjekt(&tonerObj);
    EXPECT_TRUE(vlozit.Hint().startsWith(QStringLiteral("Vložit obrázek "))) << vlozit.Hint().toStdString();
    EXPECT_TRUE(vlozit.Hint().endsWith(u'"' + tonerObj.Nazev() + u'"')) << vlozit.Hint().toStdString();
    QString soubor = foto;
    runner->OnZobrazeno = [&](QDialog& okno) {
        if (auto* d = qobject_cast<QFileDialog*>(&okno))
            d->selectFile(soubor);
    };
    runner->Odpovez(mrOk);
    runner->Odpovez(mrOk);
    EXPECT_TRUE(vlozit.ExecuteCinnost()) << Zpravy().join(u'\n').toStdString();
    const char* velikost = "SELECT length(IMAGE_PRODU) FROM TPRODU WHERE ID_PRODU = $1";
    const QString ulozeno = Hodnota(velikost, {toner.toLongLong()});
    EXPECT_FALSE(ulozeno.isEmpty());
    soubor = falesny;
    VymazZpravy();
    runner->Odpovez(mrOk);
    EXPECT_FALSE(vlozit.ExecuteCinnost());
    EXPECT_EQ(Zpravy(), QStringList{QStringLiteral("Soubor \"falesny.jpg\" neobsahuje obrázek JPEG.")});
    EXPECT_EQ(Hodnota(velikost, {toner.toLongLong()}), ulozeno);
    runner->OnZobrazeno = [&](QDialog& okno) {
        auto* ukaz = qobject_cast<TFormUkazObrazek*>(&okno);
        ASSERT_NE(ukaz, nullptr);
        EXPECT_EQ(ukaz->windowTitle(), QStringLiteral("TON-01, ") + tonerObj.Nazev());
        EXPECT_TRUE(ukaz->Obrazek()->MaObrazek());
    };
    runner->Odpovez(mrCancel);
    const qsizetype spusteno = runner->Spustena().size();
    ramec->Akce("ActKusZobrObr")->trigger();
    EXPECT_EQ(runner->Spustena().size(), spusteno + 1);
    runner->OnZobrazeno = nullptr;
    // The viewer's own product has none.
    prohlizec->PgCtrViewObjct()->setCurrentWidget(prohlizec->TabShDalsi());
    prohlizec->KPageControlDalsi()->setCurrentWidget(prohlizec->TabShObrazek());
    EXPECT_FALSE(prohlizec->DBImageProdu()->MaObrazek());
    prohlizec->PgCtrViewObjct()->setCurrentWidget(prohlizec->TabShVyroba());
    {
        TFmViewProdukt* tonerView = Otevri(toner);
        ASSERT_NE(tonerView, nullptr) << Zpravy().join(u'\n').toStdString();
        tonerView->PgCtrViewObjct()->setCurrentWidget(tonerView->TabShDalsi());
        tonerView->KPageControlDalsi()->setCurrentWidget(tonerView->TabShObrazek());
        EXPECT_TRUE(tonerView->DBImageProdu()->MaObrazek());
        EXPECT_EQ(tonerView->DBImageProdu()->Picture().size(), QSize(48, 32));
        tonerView->close();
    }
    Pg(QStringLiteral("UPDATE TPRODU SET IMAGE_PRODU = NULL WHERE ID_PRODU = %1").arg(toner));

    // The internal text is the viewer's product's, in place of the viewer's
    // own sheet; the tools are the fixed assets linked by type 235.
    EXPECT_FALSE(prohlizec->TabViditelna(prohlizec->TabShText()));
    ramec->PgCtrVyroba()->setCurrentWidget(ramec->TabShText());
    EXPECT_EQ(ramec->KDBRiEdText()->DataSource(), prohlizec->DsObjekt());
    const QString stroj = NovyObjekt(QStringLiteral("OBPRMJ"), QStringLiteral("Lis na tonery"));
    Vazba(235, vyrobek, stroj);
    ramec->PgCtrVyroba()->setCurrentWidget(ramec->TabShNastroje());
    ASSERT_NE(ramec->FmManyViewNastroje(), nullptr) << Zpravy().join(u'\n').toStdString();
    EXPECT_EQ(ramec->FmManyViewNastroje()->GetQueSeznamDO()->RecordCount(), 1) << Zpravy().join(u'\n').toStdString();

    // The page shown is kept in the viewer's settings.
    ramec->PgCtrVyroba()->setCurrentWidget(ramec->TabShNadrazeneVyrobky());
    ramec->UlozFormProperty(prohlizec->GetFormProperty());
    TFrameProduktVyroba nadrazene;
    nadrazene.NactiFormProperty(prohlizec->GetFormProperty());
    prohlizec->close();
    EXPECT_EQ(nadrazene.PgCtrVyroba()->currentWidget(), nadrazene.TabShNadrazeneVyrobky());
    const TKDatObjekt knihaObj = Objekt(kniha);
    nadrazene.NastavObjekt(&knihaObj);
    ASSERT_NE(nadrazene.QueNadrazene(), nullptr);
    QStringList nalezene;
    for (nadrazene.QueNadrazene()->First(); !nadrazene.QueNadrazene()->Eof(); nadrazene.QueNadrazene()->Next())
        nalezene << nadrazene.QueNadrazene()->FieldByName(QStringLiteral("NAZEV_OBJCT"))->AsString();
    EXPECT_EQ(nalezene, (QStringList{QStringLiteral("Úroveň 1"), QStringLiteral("Úroveň 2"), QStringLiteral("Úroveň 3"),
                                     QStringLiteral("Úroveň 4")}));
}

// The calculation: the internal price and the full own costs derived, the
// difference against the production price ("????" without one); no method,
// a method without a procedure and one naming a routine not of this
// application are refused; "Z" recalculates the binding calculation by the
// bill at its component prices; a component's price is refreshed only when
// the server's differs; the current-price columns join the bill; a template
// passes its rates on; only administrators keep the methods.
TEST_F(ProduktViewTest, ACalculationDerivesItsValuesAndRecalculatesByItsMethod)
{
    const auto kc = [](qint64 koruny) { return Currency::FromInteger(koruny); };
    const struct {
        Currency uplne, vyrobni;
        const char* rozdil;
    } rozdily[] = {{kc(110), kc(100), "10,00"}, {kc(110), kc(0), "????"}, {kc(90), kc(100), "-10,00"}};
    for (const auto& p : rozdily)
        EXPECT_EQ(KKalkulace::RozdilProtiVyrobniCene(p.uplne, p.vyrobni), QLatin1String(p.rozdil)) << p.rozdil;
    const KKalkulace::TNaklady naklady{kc(1), kc(2), kc(4), kc(8), kc(16), kc(32), kc(64)};
    EXPECT_EQ(KKalkulace::VnitropodnikovaCena(naklady), kc(31));
    EXPECT_EQ(KKalkulace::UplneVlastniNaklady(naklady), kc(127));
    Pg(QStringLiteral("CALL GLINF_SetString('OBPD', 'KALK_NAZ_PAR1', 'Délka řezu'); "
                      "CALL GLINF_SetString('OBPD', 'KALK_NAZ_PAR2', '  ')"));

    const QString vyrobek = NovyObjekt(QStringLiteral("OBPDSKHMVY"), QStringLiteral("Sada tonerů"));
    Pg(QStringLiteral("UPDATE TPRODU SET CENA_PREDP_NAK_PRODU = 100 WHERE ID_PRODU = %1;"
                      "UPDATE TPRODU SET CENA_PREDP_NAK_PRODU = 200 WHERE ID_PRODU = %2")
           .arg(toner, vyrobek));
    TFrameProduktVyroba ramec;
    const TKDatObjekt produkt = Objekt(vyrobek);
    ramec.NastavObjekt(&produkt);
    ramec.InsertKomponent(Objekt(toner), 2);
    ramec.PgCtrVyroba()->setCurrentWidget(ramec.TabShKalkulace());
    TFrameProduktKalkulace* kalkulace = ramec.FrameKalkulace();
    // A named parameter for both calculations; a blank name is the generic one.
    for (const char* x : {"ZAV", "PRAC"}) {
        const auto popis = [&](int i) {
            const auto* l = kalkulace->findChild<QLabel*>(QStringLiteral("LblKalkPar%1").arg(i) + QLatin1String(x));
            return l ? l->text() : QString();
        };
        EXPECT_EQ(popis(1), QStringLiteral("Délka řezu")) << x;
        EXPECT_EQ(popis(2), QStringLiteral("Parametr pro kalk.č.2")) << x;
    }
    EXPECT_FALSE(kalkulace->Akce("ActKalkSablToVyrobky")->isVisible());
    ASSERT_TRUE(kalkulace->QueKalkulace().Active());
    EXPECT_EQ(kalkulace->LblRozdil(QStringLiteral("ZAV"))->text(), QStringLiteral("-100,00"));
    EXPECT_EQ(kalkulace->ChBoxKonzistentni(QStringLiteral("ZAV"))->toolTip(),
              QStringLiteral("Kalkulace ještě nebyla nikdy generována"));
    // The production price changed when the test set it, to the second.
    EXPECT_EQ(kalkulace->LblDatumVyrobniCeny()->text(),
              Hodnota("SELECT to_char(TS_CENA_PREDP_NAK_PRODU, 'DD.MM.YYYY HH24:MI:SS') FROM TPRODU WHERE ID_PRODU = $1",
                      {vyrobek.toLongLong()}));
    EXPECT_EQ(Hodnota("SELECT coalesce(Dej_Datum_Zmeny($1, 'NAZEV_OBJCT', '', false)::text, '-')", {vyrobek.toLongLong()}),
              QStringLiteral("-"));

    Pg(QStringLiteral("INSERT INTO TPRKAV (IDI_PRKAV, NAZEV_PRKAV, SQL_NAME_PRKAV) VALUES (2, 'Bez procedury', NULL), "
                      "(3, 'Cizí rutina', 'pg_sleep')"));
    const struct {
        const char* metoda;
        const char* zprava;
    } odmitnute[] = {{"NULL", "Kalkulaci nelze přepočítat - není definována metoda"},
                     {"2", "Kalkulaci nelze přepočítat - pro ID=2 není definována metoda v TPRKAV"},
                     {"3", "Kalkulační metoda 3 nemá proceduru této aplikace."}};
    for (const auto& p : odmitnute) {
        Pg(QStringLiteral("UPDATE TPRVYR SET IDI_PRKAV_PRVYR = %1 WHERE ID_PRVYR = %2").arg(QLatin1String(p.metoda), vyrobek));
        VymazZpravy();
        if (QLatin1String(p.metoda) == QLatin1String("3"))
            runner->PridejOdpoved({mrOk, 0});
        EXPECT_FALSE(kalkulace->Prepocet()) << p.metoda;
        EXPECT_TRUE(Zpravy().join(u'\n').contains(QString::fromUtf8(p.zprava))) << Zpravy().join(u'\n').toStdString();
    }

    Pg(QStringLiteral("UPDATE TPRVYR SET IDI_PRKAV_PRVYR = 1, ZAV_MATER_SAZBA_PRVYR = 10, ZAV_SPREZ_SAZBA_PRVYR = 5 "
                      "WHERE ID_PRVYR = %1").arg(vyrobek));
    runner->PridejOdpoved({mrOk, 2}); // nothing
    EXPECT_FALSE(kalkulace->Prepocet());
    runner->PridejOdpoved({mrOk, 0}); // the binding one
    EXPECT_TRUE(kalkulace->Prepocet()) << Zpravy().join(u'\n').toStdString();
    EXPECT_EQ(Hodnota("SELECT ZAV_MATER_SUM_PRVYR || ' ' || ZAV_MATER_CELK_PRVYR || ' ' || ZAV_SPREZ_CELK_PRVYR || ' ' "
                      "|| ZAV_KALK_VALID_PRVYR || ' ' || PRAC_KALK_VALID_PRVYR FROM TPRVYR WHERE ID_PRVYR = $1",
                      {vyrobek.toLongLong()}),
              QStringLiteral("200.0000 220.0000 11.0000 true false"));
    EXPECT_EQ(kalkulace->LblVnitropodnikova(QStringLiteral("ZAV"))->text(), QStringLiteral("220,00"));
    EXPECT_EQ(kalkulace->LblUplneNaklady(QStringLiteral("ZAV"))->text(), QStringLiteral("231,00"));
    EXPECT_EQ(kalkulace->LblRozdil(QStringLiteral("ZAV"))->text(), QStringLiteral("15,50"));
    EXPECT_TRUE(kalkulace->ChBoxKonzistentni(QStringLiteral("ZAV"))->isChecked());
    EXPECT_EQ(runner->ZbyvaOdpovedi(), 0);

    // The toner's price for the binding calculation: equal, then changed.
    ramec.PgCtrVyroba()->setCurrentWidget(ramec.TabShKusovnik());
    const char* cenaRadku = "SELECT CENA_ZAV_PRKUS::text FROM TPRKUS WHERE ID_PRODU_PRKUS = $1";
    VymazZpravy();
    ramec.AktualizujCenuElementu(QStringLiteral("Z"));
    EXPECT_EQ(Zpravy(), QStringList{QStringLiteral("Není co měnit, cena již byla OK.")});
    Pg(QStringLiteral("UPDATE TPRODU SET CENA_PREDP_NAK_PRODU = 120 WHERE ID_PRODU = %1").arg(toner));
    ramec.AktualizujCenuElementu(QStringLiteral("Z"));
    EXPECT_EQ(Hodnota(cenaRadku, {vyrobek.toLongLong()}), QStringLiteral("120.0000"));
    ramec.Akce("KXItmZapniCalcSloupce")->trigger();
    EXPECT_TRUE(ramec.QueKusovnik().CommandText().contains(QStringLiteral("U_Dej_Kalk_Cenu_Element(ID_POLOZ_PRODU_PRKUS, NULL, 'P') as CENA_PRAC_CALC_PRKUS")));
    ASSERT_NE(ramec.QueKusovnik().FindField(QStringLiteral("CENA_PRAC_CALC_PRKUS")), nullptr) << Zpravy().join(u'\n').toStdString();
    EXPECT_EQ(ramec.QueKusovnik().FieldByName(QStringLiteral("CENA_PRAC_CALC_PRKUS"))->AsCurrency(), kc(120));
    EXPECT_FALSE(ramec.Akce("KXItmZapniCalcSloupce")->isEnabled());

    // A template passes its method and the chosen calculation's rates to the
    // products made from it.
    const QString sablona = NovyObjekt(QStringLiteral("OBPDSKHMVY"), QStringLiteral("Šablona sady"));
    const QString dcera = NovyObjekt(QStringLiteral("OBPDSKHMVY"), QStringLiteral("Sada ze šablony"));
    Pg(QStringLiteral("UPDATE TOBJCT SET SABLONA_OBJCT = true WHERE ID_OBJCT = %1;"
                      "UPDATE TOBJCT SET ID_SABLO_OBJCT = %1 WHERE ID_OBJCT = %2;"
                      "INSERT INTO TPRVYR (ID_PRVYR, IDI_PRKAV_PRVYR, ZAV_MATER_SAZBA_PRVYR, PRAC_MATER_SAZBA_PRVYR) "
                      "VALUES (%1, 1, 7, 8)")
           .arg(sablona, dcera));
    TFrameProduktKalkulace kalkulaceSablony;
    const TKDatObjekt sablonaObj = Objekt(sablona);
    kalkulaceSablony.NastavObjekt(&sablonaObj, true, true);
    EXPECT_TRUE(kalkulaceSablony.Akce("ActKalkSablToVyrobky")->isVisible());
    runner->PridejOdpoved({mrOk, 1}); // the binding one only
    kalkulaceSablony.Akce("ActKalkSablToVyrobky")->trigger();
    EXPECT_EQ(Hodnota("SELECT IDI_PRKAV_PRVYR || ' ' || ZAV_MATER_SAZBA_PRVYR || ' ' || coalesce(PRAC_MATER_SAZBA_PRVYR::text, "
                      "'-') FROM TPRVYR WHERE ID_PRVYR = $1",
                      {dcera.toLongLong()}),
              QStringLiteral("1 7.0000 -"))
        << Zpravy().join(u'\n').toStdString();

    // The methods name the procedures run: only administrators keep them.
    Odhlas();
    Prihlas(QStringLiteral("DEMOOBCHODNIK"));
    EXPECT_EQ(Session().ProvedSQL(QStringLiteral("UPDATE TPRKAV SET SQL_NAME_PRKAV = 'Jina_Procedura'")), 0);
    EXPECT_THROW(Session().ProvedSQL(QStringLiteral("INSERT INTO TPRKAV (IDI_PRKAV, SQL_NAME_PRKAV) VALUES (9, 'x')")),
                 std::exception);
    EXPECT_EQ(Hodnota("SELECT SQL_NAME_PRKAV FROM TPRKAV WHERE IDI_PRKAV = 1"), QStringLiteral("Kalk_Soucet_Kusovniku"));
}

// A product's expected deliveries: the forecast up to a date (the stock
// after an order wanting more than there is shown red and bold, normal once
// the date leaves that row out), the only open order of the primary
// supplier as the order to put a quantity in, the open rows and the timing
// of receipts and issues in a temporary table of the session.
TEST_F(ProduktViewTest, TheDeliveriesForecastTheStockAndOfferTheOnlyOpenOrder)
{
    const struct {
        QDate datum, konec;
    } konce[] = {{QDate(), QDate()}, {QDate(2032, 12, 31), QDate()}, {QDate(2030, 1, 1), QDate(2030, 1, 1)}};
    for (const auto& k : konce)
        EXPECT_EQ(KRekapitulaceProduktu::KonecPredpokladu(k.datum), k.konec) << k.datum.toString().toStdString();

    const QString zakazka = Hodnota("SELECT min(ID_OBJCT) FROM TOBJCT WHERE TRIDA_OBJCT = 'OBDMSMBZ'");
    Pg(QStringLiteral("INSERT INTO TDOKOV (ID_OBJED_DOKOV, ID_PRODU_DOKOV, NAZEV_DOKOV, MNOZ_DL_DOKOV, STAV_OBJED_DOKOV, "
                      "UCEL_DODAVKY_DOKOV, TS_DODAT_OD_DOKOV, TS_DODAT_DO_DOKOV) VALUES (%1, %2, 'Toner navíc', 100000, "
                      "'O', 'EF', '2030-06-01', '2030-06-01')")
           .arg(zakazka, toner));
    const QString dodavatel = Hodnota("SELECT CREATE_OBJCT('OBSUOR', 'Dodavatel Toneru')");
    Pg(QStringLiteral("UPDATE TPRODU SET ID_PRIM_DODAVATEL_PRODU = %1 WHERE ID_PRODU = %2").arg(dodavatel, toner));
    const auto otevrenaObjednavka = [&](const char* nazev) {
        const QString id = Hodnota("SELECT CREATE_OBJCT('OBDMSMBD', $1, NULL, "
                                   "Str2BigInt(GLINF_GetString('LUMRAVIA', 'ID_DFLT_GROUP')))", {QString::fromUtf8(nazev)});
        Pg(QStringLiteral("UPDATE TSMLOU SET ID_SML_PARTNER_SMLOU = %1 WHERE ID_SMLOU = %2").arg(dodavatel, id));
        return id;
    };
    // A supplier order's row without a delivery date counts as expected.
    Pg(QStringLiteral("INSERT INTO TDOKOV (ID_OBJED_DOKOV, ID_PRODU_DOKOV, NAZEV_DOKOV, MNOZ_DL_DOKOV, STAV_OBJED_DOKOV, "
                      "UCEL_DODAVKY_DOKOV) SELECT ID_OBJCT, %1, 'Toner bez termínu', 7, 'N', 'NZ' FROM TOBJCT "
                      "WHERE CISLO_OBJCT = 'OBD-2026-015'")
           .arg(toner));
    TKSQLConnection& session = TDbZakl::Current().WDbLumravia();
    EXPECT_EQ(KRekapitulaceProduktu::JedinaOtevrenaObjednavka(session, dodavatel, false), QString());
    const QString prvni = otevrenaObjednavka("Toner na sklad");
    EXPECT_EQ(KRekapitulaceProduktu::JedinaOtevrenaObjednavka(session, dodavatel, false), prvni);

    TFrameProduktRekapitulace ramec;
    const TKDatObjekt produkt = Objekt(toner);
    ramec.SetProdukt(&produkt);
    EXPECT_EQ(ramec.EdObjednavka()->IdObjektu(), prvni);
    const auto zvyrazneno = [](const QLabel* l) { return l->font().bold() && l->styleSheet().contains(u"red"); };
    EXPECT_TRUE(ramec.LbMnozKonc()->text().startsWith(u'-')) << ramec.LbMnozKonc()->text().toStdString();
    EXPECT_TRUE(zvyrazneno(ramec.LbMnozKonc()));
    EXPECT_FALSE(zvyrazneno(ramec.LbMnozPoc()));
    EXPECT_NE(ramec.LbObjDo(0)->text(), QStringLiteral("0"));
    ramec.DtPickDo()->SetDate(FromQDate(QDate(2030, 1, 1)));
    ramec.Obnov();
    EXPECT_FALSE(ramec.LbMnozKonc()->text().startsWith(u'-')) << ramec.LbMnozKonc()->text().toStdString();
    EXPECT_FALSE(zvyrazneno(ramec.LbMnozKonc()));
    ramec.DtPickDo()->SetDate(DatumNeomezeno);
    ramec.Obnov();

    // The issues list is the start sheet; a row opens only by its quantity
    // and date columns.
    ASSERT_TRUE(ramec.QueVydVyskyt().Active());
    EXPECT_FALSE(ramec.QueVydVyskyt().IsEmpty());
    VymazZpravy();
    ramec.OtevriRadek(true, QStringLiteral("NAZEV_DOKOV"), Qt::NoModifier);
    EXPECT_TRUE(Zpravy().isEmpty()) << Zpravy().join(u'\n').toStdString();
    ramec.PgCtrPV()->setCurrentWidget(ramec.TabShPrijmy());
    // The receipts list holds what the forecast expects: the demo's row bought
    // for the customer order (it arrives on a delivery note, not a stock
    // receipt) and the row without a date.
    TKWQuery& prijmy = ramec.QuePrijVyskyt();
    ASSERT_TRUE(prijmy.Active());
    double ocekavane = 0;
    QStringList nazvy;
    for (prijmy.First(); !prijmy.Eof(); prijmy.Next()) {
        ocekavane += prijmy.FieldByName(QStringLiteral("PRIJMY_BUDOU_DOKOV"))->AsFloat();
        nazvy << prijmy.FieldByName(QStringLiteral("NAZEV_DOKOV"))->AsString();
    }
    EXPECT_EQ(nazvy, (QStringList{QStringLiteral("Toner do laserové tiskárny"), QStringLiteral("Toner bez termínu")}));
    EXPECT_DOUBLE_EQ(ocekavane, KRekapitulaceProduktu::Predpoklad(session, toner, QDate(),
                                                                  ramec.KCoCisRozsahObjDodav()->Hodnota(),
                                                                  ramec.KCoCisRozsahObjZakaz()->Hodnota())
                                    .Prijmy);

    ramec.PgCtrPV()->setCurrentWidget(ramec.TabShCasovani());
    TKWQuery& casovani = ramec.QueCasovaniPV();
    ASSERT_TRUE(casovani.Active()) << Zpravy().join(u'\n').toStdString();
    EXPECT_FALSE(ramec.ChBoxNavazDokl()->isVisible());
    casovani.First();
    EXPECT_EQ(casovani.FieldByName(QStringLiteral("NAZEV_AKTER_CASOB"))->AsString(), QStringLiteral("Na všech skladech"));
    casovani.Last();
    EXPECT_EQ(KRekapitulaceProduktu::TextMnozstvi(casovani.FieldByName(QStringLiteral("ZUSTATEK_CASOB"))->AsFloat(), 0),
              KRekapitulaceProduktu::TextMnozstvi(
                  KRekapitulaceProduktu::Predpoklad(session, toner, QDate(), ramec.KCoCisRozsahObjDodav()->Hodnota(),
                                                    ramec.KCoCisRozsahObjZakaz()->Hodnota())
                      .ZustFinal,
                  0));
    const QString tabulka = ramec.TmpTabulka();
    const char* docasna = "SELECT count(*) FROM pg_class WHERE relname = lower($1) AND relpersistence = 't' AND relacl IS NULL";
    EXPECT_EQ(Hodnota(docasna, {tabulka}), QStringLiteral("1"));
    ramec.PgCtrPV()->setCurrentWidget(ramec.TabShVydeje());
    ramec.Obnov();
    ramec.PgCtrPV()->setCurrentWidget(ramec.TabShCasovani());
    EXPECT_EQ(ramec.TmpTabulka(), tabulka);
    EXPECT_EQ(Hodnota(docasna, {tabulka}), QStringLiteral("1"));
    EXPECT_ANY_THROW(session.ProvedSQL(QStringLiteral("Call Delej_Casovani_Produktu(:<Id, null, 'AZ', 'AZ', True, :<T)"),
                                       {SQLArgId(QStringLiteral("Id"), toner),
                                        SQLArgText(QStringLiteral("T"), QStringLiteral("x; DROP TABLE TPRODU"))}));

    // Ordering: without a quantity, and without an order when a second one
    // is open and the user does not want a new one.
    VymazZpravy();
    ramec.BtnObjednatClick();
    EXPECT_EQ(Zpravy(), QStringList{QStringLiteral("Nelze objednat, není stanoveno množství")});
    otevrenaObjednavka("Toner pro pekárnu");
    EXPECT_EQ(KRekapitulaceProduktu::JedinaOtevrenaObjednavka(session, dodavatel, false), QString());
    ramec.SetProdukt(nullptr);
    EXPECT_EQ(ramec.EdObjednavka()->IdObjektu(), QString());
    ramec.SetProdukt(&produkt);
    EXPECT_EQ(ramec.EdObjednavka()->IdObjektu(), QString());
    ramec.LbObjDo(0)->click();
    EXPECT_EQ(ramec.EdObjednat()->text(), ramec.LbObjDo(0)->text().remove(QChar(0xA0)).remove(u' '));
    VymazZpravy();
    interaction->AnswerMessage(mrNo);
    ramec.BtnObjednatClick();
    EXPECT_TRUE(Zpravy().join(u'\n').contains(QStringLiteral("Nelze objednat, není určena objednávka. Založit novou?")))
        << Zpravy().join(u'\n').toStdString();
    EXPECT_EQ(runner->Spustena().size(), 0u);
    Pg(QStringLiteral("UPDATE TPRODU SET ID_PRIM_DODAVATEL_PRODU = NULL WHERE ID_PRODU = %1").arg(toner));
}


// The days an occurrence interval covers, for every type and direction:
// whole days from the earlier day's start to the later day's end, months
// kept on the day (or the month's last one).
TEST(VyskytProduktuTest, AnIntervalCoversWholeDaysForEveryTypeAndDirection)
{
    using namespace KVyskytProduktu;
    const TDateTime ted = Den(2026, 3, 15) + EncodeTime(10, 30, 0, 0);
    const struct {
        TTypIntervalu typ;
        TSmerIntervalu smer;
        int delka;
        TDateTime od;
        TDateTime konec;
        TDateTime kdy = 0;
    } pripady[] = {
        {TTypIntervalu::Den, TSmerIntervalu::DoDneska, 1, Den(2026, 3, 14), Den(2026, 3, 15)},
        {TTypIntervalu::Den, TSmerIntervalu::PoDnesku, 3, Den(2026, 3, 15), Den(2026, 3, 18)},
        {TTypIntervalu::Tyden, TSmerIntervalu::DoDneska, 1, Den(2026, 3, 8), Den(2026, 3, 15)},
        {TTypIntervalu::Tyden, TSmerIntervalu::PoDnesku, 2, Den(2026, 3, 15), Den(2026, 3, 29)},
        {TTypIntervalu::Mesic, TSmerIntervalu::DoDneska, 1, Den(2026, 2, 15), Den(2026, 3, 15)},
        {TTypIntervalu::Mesic, TSmerIntervalu::PoDnesku, 3, Den(2026, 3, 15), Den(2026, 6, 15)},
        {TTypIntervalu::Ctvrtleti, TSmerIntervalu::DoDneska, 1, Den(2025, 12, 15), Den(2026, 3, 15)},
        {TTypIntervalu::Ctvrtleti, TSmerIntervalu::PoDnesku, 4, Den(2026, 3, 15), Den(2027, 3, 15)},
        {TTypIntervalu::Rok, TSmerIntervalu::DoDneska, 1, Den(2025, 3, 15), Den(2026, 3, 15)},
        {TTypIntervalu::Rok, TSmerIntervalu::PoDnesku, 2, Den(2026, 3, 15), Den(2028, 3, 15)},
        {TTypIntervalu::Mesic, TSmerIntervalu::Zadny, 3, Den(2026, 3, 15), Den(2026, 3, 15)},
        {TTypIntervalu::Mesic, TSmerIntervalu::DoDneska, 1, Den(2026, 2, 28), Den(2026, 3, 31), Den(2026, 3, 31)},
    };
    for (const auto& p : pripady) {
        const auto [od, konec] = MezeIntervalu(p.typ, p.smer, p.delka, p.kdy ? p.kdy + EncodeTime(8, 0, 0, 0) : ted);
        const std::string pripad = std::to_string(int(p.typ)) + "/" + std::to_string(int(p.smer)) + "/" +
                                   std::to_string(p.delka);
        EXPECT_EQ(TextDne(od), TextDne(p.od)) << pripad;
        EXPECT_EQ(TextDne(konec), TextDne(p.konec + EncodeTime(23, 59, 59, 999))) << pripad;
    }
}

// The condition text of each control, and all of them joined; a number
// series is a quoted literal, whatever it holds.
TEST(VyskytProduktuTest, TheConditionTextJoinsTheSetControls)
{
    using namespace KVyskytProduktu;
    const TDateTime ted = Den(2026, 3, 15) + EncodeTime(10, 30, 0, 0);
    const auto podminka = [](auto nastav) {
        TPodminka p;
        nastav(p);
        return p;
    };
    const struct {
        TPodminka p;
        const char* text;
    } pripady[] = {
        {TPodminka{}, ""},
        {podminka([](TPodminka& p) { p.Stav = TStavDokladu::Vystavene; }), " and VYSTAVEN_DOKLA = true"},
        {podminka([](TPodminka& p) {
             p.Stav = TStavDokladu::Nevystavene;
             p.CisRada = QStringLiteral("F\"A'X");
         }),
         " and VYSTAVEN_DOKLA = false and CIS_RADA_OBJCT = 'F\"A''X'"},
        {podminka([](TPodminka& p) {
             p.Datum = TOmezeniData::Datumem;
             p.Do = Den(2026, 3, 20);
         }),
         " and DAT_VZNIK_OBJCT <= TIMESTAMP'2026-03-20 00:00:00'"},
        {podminka([](TPodminka& p) {
             p.Datum = TOmezeniData::Datumem;
             p.Od = Den(2026, 1, 1);
             p.Do = Den(2026, 3, 20);
             p.IdSablony = QStringLiteral("123");
         }),
         " and DAT_VZNIK_OBJCT >= TIMESTAMP'2026-01-01 00:00:00' and DAT_VZNIK_OBJCT <= TIMESTAMP'2026-03-20 00:00:00' "
         "and ID_SABLO_OBJCT = 123"},
        {podminka([](TPodminka& p) {
             p.Datum = TOmezeniData::Intervalem;
             p.Typ = TTypIntervalu::Tyden;
         }),
         " and DAT_VZNIK_OBJCT >= TIMESTAMP'2026-03-08 00:00:00' and DAT_VZNIK_OBJCT <= TIMESTAMP'2026-03-15 23:59:59'"},
    };
    for (const auto& p : pripady)
        EXPECT_EQ(TextPodminky(p.p, ted), QString::fromUtf8(p.text));
}

// The occurrence tab of a stock product: the kinds and the documents of its
// rows as the server counts them (templates and deleted documents left
// out), each condition run on the server, the read right enabling the
// document's viewer, the interval length bounded by the chosen type, and
// the conditions kept in the viewer's settings.
TEST_F(ProduktViewTest, TheOccurrenceTabListsTheDocumentKindsAndDocumentsOfTheRows)
{
    // The product of most document rows.
    const QString produkt = Hodnota("SELECT v.ID_PRODU_DOKOV FROM TDOKOV v JOIN TDOKOB b ON b.ID_DOKOV_DOKOB = v.ID_DOKOV "
                                    "WHERE v.ID_PRODU_DOKOV IS NOT NULL GROUP BY 1 ORDER BY count(*) DESC, 1 LIMIT 1");
    TFmViewProdukt* prohlizec = Otevri(produkt);
    ASSERT_NE(prohlizec, nullptr) << Zpravy().join(u'\n').toStdString();
    ASSERT_TRUE(prohlizec->PgCtrViewObjct()->isTabVisible(prohlizec->PgCtrViewObjct()->indexOf(prohlizec->TabShVyskyt())));
    prohlizec->PgCtrViewObjct()->setCurrentWidget(prohlizec->TabShVyskyt());
    TFrameProduktVyskyt* ramec = prohlizec->FrameVyskyt();
    ASSERT_NE(ramec, nullptr);
    // A template row of the product never counts.
    const QString sablona = Hodnota("SELECT min(b.ID_DOKLA_DOKOB) FROM TDOKOB b JOIN TDOKOV v ON ID_DOKOV = ID_DOKOV_DOKOB "
                                    "WHERE v.ID_PRODU_DOKOV = $1", {produkt.toLongLong()});
    ASSERT_FALSE(sablona.isEmpty());
    const auto vzor = [&](const char* podminka) {
        return Hodnota((QStringLiteral("SELECT coalesce(string_agg(TRIDA_OBJCT || '=' || pocet, ',' ORDER BY TRIDA_OBJCT), '') "
                                       "FROM (SELECT o.TRIDA_OBJCT, count(DISTINCT o.ID_OBJCT) AS pocet FROM TDOKOV v "
                                       "JOIN TDOKOB b ON b.ID_DOKOV_DOKOB = v.ID_DOKOV JOIN TDOKLA d ON d.ID_DOKLA = b.ID_DOKLA_DOKOB "
                                       "JOIN TOBJCT o ON o.ID_OBJCT = d.ID_DOKLA WHERE v.ID_PRODU_DOKOV = $1 "
                                       "AND NOT o.SABLONA_OBJCT AND NOT o.DELETED_OBJCT AND ") +
                        QLatin1String(podminka) + QStringLiteral(" GROUP BY 1) x"))
                           .toUtf8()
                           .constData(),
                       {produkt.toLongLong()});
    };
    const auto vypis = [&] {
        QStringList druhy;
        TKWQuery& q = ramec->QueRozpisDruhy();
        for (q.First(); !q.Eof(); q.Next())
            druhy << q.FieldByName(QStringLiteral("TRIDA_OBJCT"))->AsString() + u'=' +
                         QString::number(ramec->QueryRozpisDoklady().RecordCount());
        q.First();
        return druhy.join(u',');
    };
    const QString vse = vypis();
    ASSERT_FALSE(vse.isEmpty());
    EXPECT_EQ(vse, vzor("true"));
    Pg(QStringLiteral("UPDATE TOBJCT SET SABLONA_OBJCT = true WHERE ID_OBJCT = %1").arg(sablona));
    ramec->Obnov();
    EXPECT_EQ(vypis(), vzor("true"));
    EXPECT_NE(vypis(), vse);
    // The branch is the suite's: the document is given back.
    Pg(QStringLiteral("UPDATE TOBJCT SET SABLONA_OBJCT = false WHERE ID_OBJCT = %1").arg(sablona));
    ramec->Obnov();

    ramec->RBDokl(KVyskytProduktu::TStavDokladu::Vystavene)->setChecked(true);
    EXPECT_EQ(vypis(), vzor("d.VYSTAVEN_DOKLA"));
    ramec->RBDokl(KVyskytProduktu::TStavDokladu::Nevystavene)->setChecked(true);
    EXPECT_EQ(vypis(), vzor("NOT d.VYSTAVEN_DOKLA"));
    ramec->RBDokl(KVyskytProduktu::TStavDokladu::BezOmezeni)->setChecked(true);
    ramec->KEdCisRada()->setText(QStringLiteral("X\"'Y"));
    ramec->ZmenaPodminkyVyskytu();
    EXPECT_TRUE(ramec->QueRozpisDruhy().Active());
    EXPECT_EQ(vypis(), QString());
    ramec->KEdCisRada()->clear();
    ramec->RBDatum(KVyskytProduktu::TOmezeniData::Intervalem)->setChecked(true);
    EXPECT_EQ(vypis(), vzor("o.DAT_VZNIK_OBJCT BETWEEN current_date - 1 AND current_date"));
    ramec->RBDatum(KVyskytProduktu::TOmezeniData::BezOmezeni)->setChecked(true);

    // The document's label, its read right and its viewer.
    ASSERT_GT(ramec->QueryRozpisDoklady().RecordCount(), 0);
    EXPECT_TRUE(ramec->LblRozpisDokladu()->text().startsWith(QStringLiteral("Rozpis dokladů - druh ")));
    EXPECT_GT(ramec->LblRozpisDokladu()->text().size(), QStringLiteral("Rozpis dokladů - druh ").size());
    ASSERT_TRUE(ramec->ActViewVyskytDoklad()->isEnabled());
    const QString doklad = ramec->QueryRozpisDoklady().FieldByName(QStringLiteral("ID_OBJCT"))->AsString();
    ramec->ActViewVyskytDoklad()->trigger();
    EXPECT_NE(Prohlizec(doklad), nullptr) << Zpravy().join(u'\n').toStdString();

    // The template combo offers the templates of the current kind, and one
    // chosen keeps the documents made from it; the series lookup offers the
    // kind's series only; the lists print under the product's name.
    const QString druh = ramec->QueRozpisDruhy().FieldByName(QStringLiteral("TRIDA_OBJCT"))->AsString();
    EXPECT_EQ(ramec->KCoObjSablona()->KodTridy(), druh);
    ASSERT_GE(ramec->QueryRozpisDoklady().RecordCount(), 2) << druh.toStdString();
    ramec->QueryRozpisDoklady().Last();
    const QString vzorovy = ramec->QueryRozpisDoklady().FieldByName(QStringLiteral("ID_OBJCT"))->AsString();
    const QString puvodniSablona =
        Hodnota("SELECT coalesce(ID_SABLO_OBJCT::text, 'NULL') FROM TOBJCT WHERE ID_OBJCT = $1", {doklad.toLongLong()});
    Pg(QStringLiteral("UPDATE TOBJCT SET SABLONA_OBJCT = true WHERE ID_OBJCT = %1; "
                      "INSERT INTO TSABLO (ID_SABLO, NAZEV_SABLO) VALUES (%1, 'Vzorový doklad'); "
                      "UPDATE TOBJCT SET ID_SABLO_OBJCT = %1 WHERE ID_OBJCT = %2")
           .arg(vzorovy, doklad));
    ramec->KCoObjSablona()->NaplnItems();
    ramec->KCoObjSablona()->SetIDObjektu(vzorovy);
    ASSERT_EQ(ramec->KCoObjSablona()->IDObjektu(), vzorovy);
    ramec->ZmenaPodminkyVyskytu();
    EXPECT_EQ(vypis(), vzor(QStringLiteral("o.ID_SABLO_OBJCT = %1").arg(vzorovy).toUtf8().constData()));
    EXPECT_EQ(vypis(), druh + QStringLiteral("=1"));
    Pg(QStringLiteral("UPDATE TOBJCT SET SABLONA_OBJCT = false WHERE ID_OBJCT = %1; DELETE FROM TSABLO WHERE "
                      "ID_SABLO = %1; UPDATE TOBJCT SET ID_SABLO_OBJCT = %3 WHERE ID_OBJCT = %2")
           .arg(vzorovy, doklad, puvodniSablona));
    ramec->KCoObjSablona()->SetIDObjektu(QString());
    ramec->ZmenaPodminkyVyskytu();
    EXPECT_EQ(vypis(), vse);
    int rad = -1;
    runner->OnZobrazeno = [&](QDialog& okno) {
        if (auto* c = qobject_cast<TFormCiselnikProHodnotu*>(&okno))
            rad = c->Seznam()->rowCount();
    };
    runner->Odpovez(mrCancel);
    ramec->QueRozpisDruhy().First();
    ramec->KEdCisRadaClickButton();
    runner->OnZobrazeno = nullptr;
    EXPECT_EQ(QString::number(rad),
              Hodnota("SELECT count(DISTINCT (KOD_CRADY, NAZEV_CRADY)) FROM TCRADY WHERE TRIDA_CRADY = $1",
                      {ramec->QueRozpisDruhy().FieldByName(QStringLiteral("TRIDA_OBJCT"))->AsString()}));
    const QString nazev = prohlizec->GetAktObj()->Nazev();
    EXPECT_EQ(ramec->QueRozpisDruhy().TiskSestNadpis(), QStringLiteral("Výskyt produktu ") + nazev + " v dokladech");
    EXPECT_TRUE(ramec->QueryRozpisDoklady().TiskSestNadpis().startsWith(ramec->QueRozpisDruhy().TiskSestNadpis() +
                                                                        QStringLiteral("\r\nDruh: ")));

    // A quarter after a longer interval: the length follows the quarter's bound.
    ramec->CoTypIntervalu()->setCurrentIndex(int(KVyskytProduktu::TTypIntervalu::Den));
    ramec->UpDownDelka()->setValue(7);
    ramec->CoTypIntervalu()->setCurrentIndex(int(KVyskytProduktu::TTypIntervalu::Ctvrtleti));
    EXPECT_EQ(ramec->UpDownDelka()->maximum(), 4);
    EXPECT_EQ(ramec->UpDownDelka()->value(), 1);
    ramec->UpDownDelka()->setValue(3);
    ramec->RBDokl(KVyskytProduktu::TStavDokladu::Vystavene)->setChecked(true);
    ramec->RBDatum(KVyskytProduktu::TOmezeniData::Datumem)->setChecked(true);
    ramec->UlozNastaveni(prohlizec->GetFormProperty());
    TFrameProduktVyskyt obnoveny;
    obnoveny.NactiNastaveni(prohlizec->GetFormProperty());
    EXPECT_TRUE(obnoveny.RBDokl(KVyskytProduktu::TStavDokladu::Vystavene)->isChecked());
    EXPECT_TRUE(obnoveny.RBDatum(KVyskytProduktu::TOmezeniData::Datumem)->isChecked());
    EXPECT_EQ(obnoveny.CoTypIntervalu()->currentIndex(), int(KVyskytProduktu::TTypIntervalu::Ctvrtleti));
    EXPECT_EQ(obnoveny.UpDownDelka()->value(), 3);
    EXPECT_TRUE(obnoveny.DtOd()->isEnabled());
    EXPECT_FALSE(obnoveny.UpDownDelka()->isEnabled());

    // The accounts: debit and credit balance, each posting of a row counted
    // (the base and the VAT of a row on one account are two amounts).
    ASSERT_TRUE(ramec->PgCtrVyskyt()->isTabVisible(ramec->PgCtrVyskyt()->indexOf(ramec->TabShUcty())));
    ramec->PgCtrVyskyt()->setCurrentWidget(ramec->TabShUcty());
    TFrameProduktVyskytUcty* ucty = ramec->FrameUcty();
    ASSERT_NE(ucty, nullptr);
    const auto soucet = [](TKWQuery& q, const char* pole) {
        double s = 0;
        for (q.First(); !q.Eof(); q.Next())
            s += q.FieldByName(QLatin1String(pole))->AsFloat();
        q.First();
        return QString::number(s, 'f', 2);
    };
    // One row posted in the first period: its base and its VAT of 50 both
    // on the debit of 311, credited to 604 and 343.
    const QString radek = Hodnota("SELECT min(b.ID_DOKOB) FROM TDOKOB b JOIN TDOKOV v ON ID_DOKOV = ID_DOKOV_DOKOB "
                                  "WHERE v.ID_PRODU_DOKOV = $1 AND b.ID_DOKLA_DOKOB <> $2",
                                  {produkt.toLongLong(), sablona.toLongLong()});
    const QString posteny = QStringLiteral("(SELECT ID_DOKLA_DOKOB FROM TDOKOB WHERE ID_DOKOB = %1)").arg(radek);
    Pg(QStringLiteral("UPDATE TDOKOB SET ID_DOKPU_Z_DOKOB = NULL, ID_DOKPU_D_DOKOB = NULL WHERE ID_DOKLA_DOKOB = ") + posteny);
    for (const char* posting : {"'Z', '311000', '604000'", "'D', '311000', '343000'"})
        Pg(QStringLiteral("INSERT INTO TDOKPU (ID_DOKLA_DOKPU, DRUH_DOKPU, UCET_MD_DOKPU, UCET_DAL_DOKPU, NAZEV_DOKPU) "
                          "SELECT %1, %2, 'vyskyt'").arg(posteny, QLatin1String(posting)));
    Pg(QStringLiteral("UPDATE TDOKOB SET CASTKA_Z_NM_DOKOB = 50, CASTKA_D_NM_DOKOB = 50, "
                      "ID_DOKPU_Z_DOKOB = (SELECT ID_DOKPU FROM TDOKPU WHERE NAZEV_DOKPU = 'vyskyt' AND DRUH_DOKPU = 'Z'), "
                      "ID_DOKPU_D_DOKOB = (SELECT ID_DOKPU FROM TDOKPU WHERE NAZEV_DOKPU = 'vyskyt' AND DRUH_DOKPU = 'D') "
                      "WHERE ID_DOKOB = %1").arg(radek));
    Pg(QStringLiteral("UPDATE TDOKLA SET ZAUCTOVAN_DOKLA = true WHERE ID_DOKLA = ") + posteny);
    Pg(QStringLiteral("UPDATE TOBJCT SET DUCOB_OBJCT = %1 WHERE ID_OBJCT = ").arg(ucty->ComboDucobOd()->GetObdobi()->Idi) +
       posteny);
    Q_EMIT ucty->ComboDucobOd()->activated(ucty->ComboDucobOd()->currentIndex());
    QStringList uctyRekap;
    for (TKWQuery& q = ucty->QueRekap(); !q.Eof(); q.Next())
        uctyRekap << q.FieldByName(QStringLiteral("UCET"))->AsString() + u':' +
                         QString::number(q.FieldByName(QStringLiteral("CASTKA_MD"))->AsFloat(), 'f', 2) + u'/' +
                         QString::number(q.FieldByName(QStringLiteral("CASTKA_DAL"))->AsFloat(), 'f', 2);
    ucty->QueRekap().First();
    EXPECT_EQ(uctyRekap.join(u' '), QStringLiteral("311000:100.00/0.00 343000:0.00/50.00 604000:0.00/50.00"));
    EXPECT_FALSE(ucty->QueRadkyDokov().Active());
    ucty->ChBoxDetRozpis()->setChecked(true);
    ASSERT_TRUE(ucty->QueRadkyDokov().Active());
    // The first account's rows make its totals.
    const QString ucet = ucty->QueRekap().FieldByName(QStringLiteral("UCET"))->AsString();
    for (const char* strana : {"CASTKA_MD", "CASTKA_DAL"})
        EXPECT_EQ(soucet(ucty->QueRadkyDokov(), strana),
                  QString::number(ucty->QueRekap().FieldByName(QLatin1String(strana))->AsFloat(), 'f', 2))
            << ucet.toStdString() << ' ' << strana;
    ucty->ChBoxDetRozpis()->setChecked(false);
    EXPECT_FALSE(ucty->QueRadkyDokov().Active());
    EXPECT_EQ(ucty->QueRekap().TiskSestNadpis(), ucty->TitulekTisku());
    EXPECT_EQ(ucty->QueRekap().TiskSestFiltPopis(), ucty->PopisFiltru());

    // Sales and purchases: the invoices of each kind in the periods' days,
    // per partner, and the rows of the first partner.
    ramec->PgCtrVyskyt()->setCurrentWidget(ramec->TabShProdejeNakupy());
    TFrameProduktVyskytProdeje* prodeje = ramec->FrameProdeje();
    ASSERT_NE(prodeje, nullptr);
    // The whole offered range, last year's months too: the demo's invoices
    // are of its own year, whatever today's.
    prodeje->ComboDucobOd()->setCurrentIndex(0);
    prodeje->ComboDucobDo()->setCurrentIndex(prodeje->ComboDucobDo()->count() - 1);
    Q_EMIT prodeje->ComboDucobDo()->activated(prodeje->ComboDucobDo()->currentIndex());
    const auto fakturovano = [&](const char* trida) {
        return Hodnota("SELECT coalesce(sum(b.CASTKA_Z_NM_DOKOB), 0)::numeric(14,2) FROM TDOKOV v "
                       "JOIN TDOKOB b ON b.ID_DOKOV_DOKOB = v.ID_DOKOV JOIN TOBJCT o ON o.ID_OBJCT = b.ID_DOKLA_DOKOB "
                       "WHERE v.ID_PRODU_DOKOV = $1 AND starts_with(o.TRIDA_OBJCT, $2) AND NOT o.SABLONA_OBJCT "
                       "AND NOT o.DELETED_OBJCT AND o.DAT_VZNIK_OBJCT BETWEEN $3::date AND $4::date",
                       {produkt.toLongLong(), QLatin1String(trida),
                        ToQDateTime(prodeje->ComboDucobOd()->GetObdobi()->DtStart).date(),
                        ToQDateTime(prodeje->ComboDucobDo()->GetObdobi()->DtEnd).date()});
    };
    const QString prodano = fakturovano("OBDODDPR");
    ASSERT_NE(prodano, QStringLiteral("0.00"));
    EXPECT_EQ(soucet(prodeje->QueProdeje(), "CASTKA_Z_NM_DOKOB"), prodano);
    EXPECT_EQ(soucet(prodeje->QueRozpad(), "CASTKA_Z_NM_DOKOB"),
              QString::number(prodeje->QueProdeje().FieldByName(QStringLiteral("CASTKA_Z_NM_DOKOB"))->AsFloat(), 'f', 2));
    EXPECT_EQ(prodeje->QueRozpad().TiskSestNadpis(),
              QStringLiteral("Prodeje produktu ") + prodeje->Produkt().Nazev() + QStringLiteral("\r\nZákazník: ") +
                  prodeje->QueProdeje().FieldByName(QStringLiteral("NAZEV_OBJCT"))->AsString());
    EXPECT_TRUE(prodeje->QueProdeje().TiskSestFiltPopis().startsWith(QStringLiteral("Dílčí účetní období od ")));
    prodeje->RBtnNakupy()->setChecked(true);
    EXPECT_EQ(soucet(prodeje->QueProdeje(), "CASTKA_Z_NM_DOKOB"), fakturovano("OBDODDNA"));
    EXPECT_TRUE(prodeje->TitulekTisku().startsWith(QStringLiteral("Nákupy produktu ")));
    EXPECT_TRUE(prodeje->QueRozpad().TiskSestNadpis().contains(QStringLiteral("\r\nDodavatel: ")));

    // The order and delivery-note rows from new to delivered; a row of a
    // later state is not listed.
    Pg(QStringLiteral("UPDATE TDOKOV SET STAV_OBJED_DOKOV = 'N' WHERE ID_DOKOV = (SELECT min(ID_DOKOV) FROM TDOKOV "
                      "WHERE ID_PRODU_DOKOV = %1); UPDATE TDOKOV SET STAV_OBJED_DOKOV = 'Z' WHERE ID_DOKOV = (SELECT "
                      "max(ID_DOKOV) FROM TDOKOV WHERE ID_PRODU_DOKOV = %1)")
           .arg(produkt));
    ramec->PgCtrVyskyt()->setCurrentWidget(ramec->TabShObjDL());
    const QString radku = Hodnota("SELECT count(*) FROM TDOKOV WHERE ID_PRODU_DOKOV = $1 AND STAV_OBJED_DOKOV BETWEEN "
                                  "'N' AND 'V'",
                                  {produkt.toLongLong()});
    ASSERT_NE(radku, QStringLiteral("0"));
    EXPECT_EQ(QString::number(ramec->QueDokov().RecordCount()), radku);
    prohlizec->close();
}

// The classes an item's location may have, by its type.
TEST(VyskytProduktuTest, AnItemsLocationClassFollowsItsType)
{
    const std::pair<const char*, const char*> pripady[] = {{"SK", "OBSLDKSK"}, {"UZ", "OBSU"}, {"ZA", "OBSU"},
                                                           {"ZO", "OBSU"},     {"MF", "OBSU"}, {"LI", ""},
                                                           {"KO", "OB"},       {"XX", "OB"}};
    for (const auto& [typ, trida] : pripady)
        EXPECT_EQ(KPredmet::TridaUmisteni(QLatin1String(typ)), QLatin1String(trida)) << typ;
    EXPECT_TRUE(KPredmet::UmisteniUzivatele(QStringLiteral("UZ")));
    EXPECT_FALSE(KPredmet::UmisteniUzivatele(QStringLiteral("ZA")));
}

// The item viewer: the owner's relation dates shown and saved with the
// item, none without a relation; a location of a class its type does not
// allow cleared; the item's documents on its occurrence tab, its tasks and
// calendar on "Kalendář, úkoly".
TEST_F(ProduktViewTest, AnItemKeepsItsOwnershipDatesLocationAndOccurrence)
{
    // The calendar agenda gives the item viewer its tab, as the program's start does.
    TKZalozkaKalendarUkoly::Registruj(QStringLiteral("OBPR"));
    const QString vlastnik = Hodnota("SELECT min(ID_OBJCT) FROM TOBJCT WHERE TRIDA_OBJCT = 'OBSUOR' AND NOT DELETED_OBJCT");
    const QString jiny = Hodnota("SELECT max(ID_OBJCT) FROM TOBJCT WHERE TRIDA_OBJCT = 'OBSUOR' AND NOT DELETED_OBJCT");
    const QString sklad = Hodnota("SELECT min(ID_OBJCT) FROM TOBJCT WHERE TRIDA_OBJCT LIKE 'OBSLDKSK%'");
    ASSERT_NE(vlastnik, jiny);
    // Items come from the stock's documents: made here as those make them.
    const auto novyPredmet = [](const char* nazev) {
        const QString id = Hodnota("SELECT nextval('seq_id_objct')");
        Pg(QStringLiteral("INSERT INTO TOBJCT (ID_OBJCT, TRIDA_OBJCT, NAZEV_OBJCT, ID_OWNGRP_OBJCT) VALUES (%1, 'OBPR', "
                          "'%2', (SELECT min(ID_OBJCT) FROM TOBJCT WHERE TRIDA_OBJCT = 'OBSUGR' AND NAZEV_OBJCT = "
                          "'Všichni uživatelé')); INSERT INTO TPREDM (ID_PREDM) VALUES (%1)")
               .arg(id, QString::fromUtf8(nazev)));
        return id;
    };
    const QString predmet = novyPredmet("Tiskárna ve skladu");
    const QString bezVazby = novyPredmet("Tiskárna bez vazby");
    Pg(QStringLiteral("UPDATE TPREDM SET ID_VLASTNIK_PREDM = %1, TYP_UMISTENI_PREDM = 'ZA' WHERE ID_PREDM = %2")
           .arg(vlastnik, predmet));
    Pg(QStringLiteral("UPDATE TPREDM SET ID_VLASTNIK_PREDM = %1 WHERE ID_PREDM = %2").arg(jiny, bezVazby));
    const QString vazba = Vazba(KPredmet::RoleVlastnika, vlastnik, predmet);
    Pg(QStringLiteral("UPDATE TVAZBY SET DT_ACTUAL_START_VAZBY = '2026-02-01', DT_LIMIT_END_VAZBY = '2030-12-31' "
                      "WHERE ID_VAZBY = %1").arg(vazba));
    // A row of a document names the item.
    Pg(QStringLiteral("UPDATE TDOKOV SET ID_PREDM_DOKOV = %1 WHERE ID_DOKOV = (SELECT min(ID_DOKOV_DOKOB) FROM TDOKOB)")
           .arg(predmet));

    GlobAkce().OtevriProhlizecId(predmet, nullptr, false);
    auto* prohlizec = qobject_cast<TFmViewPredmet*>(Prohlizec(predmet));
    ASSERT_NE(prohlizec, nullptr) << Zpravy().join(u'\n').toStdString();
    const auto den = [&](int i) { return QString::number(prohlizec->DtVlastnictvi(i)->Date()); };
    EXPECT_EQ(den(0), QString::number(EncodeDate(2026, 2, 1)));
    EXPECT_EQ(den(1), QString::number(EncodeDate(2030, 12, 31)));
    EXPECT_EQ(den(2), QString::number(DatumNeurceno));

    prohlizec->Akce().KActQueEditObjekt->trigger();
    prohlizec->DtVlastnictvi(2)->SetDate(EncodeDate(2026, 11, 30));
    // A warehouse is no place for a type of subjects.
    Nastav(*prohlizec, "ID_UMISTENI_PREDM", sklad);
    prohlizec->NastavUmisteni();
    EXPECT_TRUE(prohlizec->QueObjekt()->FieldByName(QStringLiteral("ID_UMISTENI_PREDM"))->IsNull());
    EXPECT_EQ(prohlizec->EdUmisteni()->KodTridy(), QStringLiteral("OBSU"));
    Nastav(*prohlizec, "ID_UMISTENI_PREDM", jiny);
    prohlizec->NastavUmisteni();
    EXPECT_EQ(prohlizec->QueObjekt()->FieldByName(QStringLiteral("ID_UMISTENI_PREDM"))->AsString(), jiny);
    Uloz(*prohlizec);
    EXPECT_FALSE(Edituje(*prohlizec)) << Zpravy().join(u'\n').toStdString();
    EXPECT_EQ(Hodnota("SELECT DT_ACTUAL_END_VAZBY::date::text FROM TVAZBY WHERE ID_VAZBY = $1", {vazba.toLongLong()}),
              QStringLiteral("2026-11-30"));

    prohlizec->PgCtrViewObjct()->setCurrentWidget(prohlizec->TabShVyskyt());
    ASSERT_NE(prohlizec->FrameVyskyt(), nullptr);
    EXPECT_EQ(prohlizec->FrameVyskyt()->QueRozpisDruhy().RecordCount(), 1);
    EXPECT_EQ(prohlizec->FrameVyskyt()->QueryRozpisDoklady().RecordCount(), 1);

    // "Kalendář, úkoly": the item's tasks, then its time allocation in the
    // calendar without a task list of its own; the view chosen is kept in
    // the viewer's settings.
    const QString ja = TDbZakl::Current().UserLumra().IdUzivatele();
    Pg(QStringLiteral("INSERT INTO TVAUKO (ID_VAUKO, NAZEV_VAUKO) VALUES (%1, 'Seřídit tiskárnu')")
           .arg(Vazba(172, ja, predmet)));
    const QString zaznam = Vazba(182, ja, predmet);
    Pg(QStringLiteral("UPDATE TVAZBY SET DT_ACTUAL_START_VAZBY = current_date + time '10:00', DT_LIMIT_END_VAZBY = "
                      "current_date + time '11:00', DT_ACTUAL_END_VAZBY = current_date + time '11:00' WHERE ID_VAZBY = %1; "
                      "INSERT INTO TVCASY (ID_VCASY, ID_VAZBY_VCASY, PRIMARY_VCASY, DT_VIEW_START_VCASY, DT_VIEW_END_VCASY) "
                      "VALUES (DEJ_CIS_ID(), %1, true, current_date + time '10:00', current_date + time '11:00')")
           .arg(zaznam));
    TKZalozkaProhlizece* zalozka = prohlizec->ZalozkaAgendy(QStringLiteral("TabShKalendarUkoly"));
    ASSERT_NE(zalozka, nullptr);
    // Before the occurrence, as the item's own tabs stand.
    EXPECT_EQ(prohlizec->PgCtrViewObjct()->indexOf(zalozka->Stranka()) + 1,
              prohlizec->PgCtrViewObjct()->indexOf(prohlizec->TabShVyskyt()));
    EXPECT_EQ(prohlizec->PgCtrViewObjct()->tabText(prohlizec->PgCtrViewObjct()->indexOf(zalozka->Stranka())),
              QStringLiteral("Kalendář, úkoly"));
    prohlizec->PgCtrViewObjct()->setCurrentWidget(zalozka->Stranka());
    auto* kalendarUkoly = static_cast<TKZalozkaKalendarUkoly*>(zalozka->Ramec());
    ASSERT_NE(kalendarUkoly, nullptr);
    ASSERT_NE(kalendarUkoly->FrameUkoly(), nullptr);
    TKWQuerySeznamUkolu* ukoly = kalendarUkoly->FrameUkoly()->QueUkoly();
    ASSERT_TRUE(ukoly->Active()) << Zpravy().join(u'\n').toStdString();
    ASSERT_EQ(ukoly->RecordCount(), 1);
    EXPECT_EQ(ukoly->FieldByName(QStringLiteral("NAZEV_OBJCT"))->AsString(),
              QStringLiteral("Seřídit tiskárnu => Tiskárna ve skladu"));
    EXPECT_EQ(kalendarUkoly->Kalendar(), nullptr);
    kalendarUkoly->setCurrentIndex(1);
    TFmFolderViewKalendar* kalendar = kalendarUkoly->Kalendar();
    ASSERT_NE(kalendar, nullptr);
    EXPECT_EQ(kalendar->Rezim(), 1);
    EXPECT_FALSE(kalendar->Akce("ActKalendarZobrazovatUkoly")->isVisible());
    EXPECT_FALSE(kalendar->FrameUkoly()->isVisibleTo(kalendar));
    EXPECT_EQ(kalendar->PanelJakoFNP()->text(), QStringLiteral(" Alokace času pro objekt \"Tiskárna ve skladu\""));
    ASSERT_EQ(kalendar->Zaznamy().size(), 1u);
    EXPECT_EQ(kalendar->Zaznamy().front().RecordID, zaznam.toLongLong());
    kalendar->Akce("ActKalendarMesic")->trigger();
    kalendarUkoly->UlozNastaveni();
    EXPECT_EQ(prohlizec->GetFormProperty()->ReadString(prohlizec->DejJmenoFormProperty(), QStringLiteral("ViewType"),
                                                       QString()),
              QStringLiteral("M"));

    // "Požadavky" and "Práce" list the item's linked objects of their class,
    // made on the tab's first showing; the price is the accountant's to see.
    EXPECT_EQ(prohlizec->PgCtrViewObjct()->indexOf(prohlizec->TabShSeznam(0)), 1);
    EXPECT_EQ(prohlizec->PgCtrViewObjct()->tabText(2), QStringLiteral("Práce"));
    for (int i = 0; i < 2; ++i) {
        EXPECT_EQ(prohlizec->Seznam(i), nullptr);
        prohlizec->PgCtrViewObjct()->setCurrentWidget(prohlizec->TabShSeznam(i));
        ASSERT_NE(prohlizec->Seznam(i), nullptr) << i;
        EXPECT_EQ(prohlizec->Seznam(i)->MasterObjekt()->Id(), predmet) << i;
    }
    EXPECT_EQ(prohlizec->Seznam(1)->objectName(), QStringLiteral("FmManyViewPrace"));
    EXPECT_NE(prohlizec->EdCena()->DataSource(), nullptr);
    EXPECT_EQ(prohlizec->EdCena()->text(),
              prohlizec->QueObjekt()->FieldByName(QStringLiteral("CENA_NM_PREDM"))->DisplayText());
    prohlizec->close();

    GlobAkce().OtevriProhlizecId(bezVazby, nullptr, false);
    auto* bez = qobject_cast<TFmViewPredmet*>(Prohlizec(bezVazby));
    ASSERT_NE(bez, nullptr);
    EXPECT_EQ(QString::number(bez->DtVlastnictvi(0)->Date()), QString::number(DatumNeurceno));
    bez->close();
    // The server writes only a relation of the item it is given.
    const TKDotaz cizi = KPredmet::PrikazUlozVlastnictvi(bezVazby, vazba, EncodeDate(2026, 1, 1), 0, 0);
    EXPECT_FALSE(Session().DejSQLBool(cizi.Sql, true, cizi.Args));
    EXPECT_EQ(Hodnota("SELECT DT_ACTUAL_START_VAZBY::date::text FROM TVAZBY WHERE ID_VAZBY = $1", {vazba.toLongLong()}),
              QStringLiteral("2026-02-01"));
}

// The change of an item into a fixed asset: not offered on assets; a "No"
// and a cancelled series leave the item; a series of another class is
// refused and asked again; an asset series of the item's period changes it
// and numbers it in that series.
TEST_F(ProduktViewTest, AnItemChangesIntoAnAssetNumberedInAnAssetSeries)
{
    context.Context().Set(std::make_unique<TSluzbyObjektu>(TDbZakl::Current()));
    TKActCinnostZmenaNaMajetek cinnost;
    EXPECT_TRUE(cinnost.JeProTridu(QStringLiteral("OBPR"), true));
    EXPECT_FALSE(cinnost.JeProTridu(QStringLiteral("OBPRMJ"), true));
    const QString id = Hodnota("SELECT nextval('seq_id_objct')");
    Pg(QStringLiteral("INSERT INTO TOBJCT (ID_OBJCT, TRIDA_OBJCT, NAZEV_OBJCT, IDI_UCOBD_OBJCT, ID_OWNGRP_OBJCT) "
                      "VALUES (%1, 'OBPR', 'Soustruh', (SELECT max(IDI_UCOBD) FROM TUCOBD), (SELECT min(ID_OBJCT) FROM "
                      "TOBJCT WHERE TRIDA_OBJCT = 'OBSUGR' AND NAZEV_OBJCT = 'Všichni uživatelé')); "
                      "INSERT INTO TPREDM (ID_PREDM) VALUES (%1); "
                      "INSERT INTO TCRADY (KOD_CRADY, UCOBD_CRADY, TRIDA_CRADY, NAZEV_CRADY) "
                      "SELECT 'MAJV', max(IDI_UCOBD), 'OBPRMJ', 'Majetek' FROM TUCOBD ON CONFLICT DO NOTHING; "
                      "INSERT INTO TCRADY (KOD_CRADY, UCOBD_CRADY, TRIDA_CRADY, NAZEV_CRADY) "
                      "SELECT 'PRDX', max(IDI_UCOBD), 'OBPR', 'Předměty' FROM TUCOBD ON CONFLICT DO NOTHING")
           .arg(id));
    const auto stav = [&] {
        return Hodnota("SELECT TRIDA_OBJCT || ' ' || coalesce(CIS_RADA_OBJCT, '-') || ' ' || "
                       "(SELECT count(*) FROM TMAJET WHERE ID_MAJET = ID_OBJCT) FROM TOBJCT WHERE ID_OBJCT = $1",
                       {id.toLongLong()});
    };
    TKDatObjekt predmet = Objekt(id);
    cinnost.SetAktObjekt(&predmet);
    dialog->Odpovedi.push_back(mrNo);
    EXPECT_FALSE(cinnost.ExecuteCinnost());
    dialog->Odpovedi.push_back(mrYes);
    interaction->AnswerInput(false);
    EXPECT_FALSE(cinnost.ExecuteCinnost());
    EXPECT_EQ(stav(), QStringLiteral("OBPR - 0"));

    VymazZpravy();
    dialog->Odpovedi.push_back(mrYes);
    interaction->AnswerInput(true, QStringLiteral("prdx"));
    interaction->AnswerInput(true, QStringLiteral(" majv "));
    EXPECT_TRUE(cinnost.ExecuteCinnost()) << Zpravy().join(u'\n').toStdString();
    EXPECT_TRUE(Zpravy().contains(QStringLiteral("Tato řada není pro majetek v příslušném období použitelná.")));
    EXPECT_TRUE(Zpravy().contains(QStringLiteral("Druh produktu Soustruh byl změněn!")));
    EXPECT_EQ(stav(), QStringLiteral("OBPRMJ MAJV 1"));
    EXPECT_FALSE(Hodnota("SELECT CISLO_OBJCT FROM TOBJCT WHERE ID_OBJCT = $1", {id.toLongLong()}).isEmpty());
    context.Context().Remove<TSluzbyObjektu>();
}

TEST_F(ProduktViewTest, AnAssetsLifeStagesAreClickedOnlyInPhysicalEvidenceBeyondItsAcquisition)
{
    const QString id = NovyObjekt(QStringLiteral("OBPRMJ"), QStringLiteral("Vrtačka"));
    TKDatObjekt majetek = Objekt(id);
    TKActCinnostStartPorizMajet porizeni;
    TKActCinnostStartUzivMajet uzivani;
    TKActCinnostVyrazeniMajet vyrazeni;
    const auto priznaky = [&] {
        return Hodnota("SELECT START_PORIZENI_MAJET || ' ' || START_UZIVANI_MAJET || ' ' || VYRAZEN_Z_EVID_MAJET "
                       "FROM TMAJET WHERE ID_MAJET = $1",
                       {id.toLongLong()});
    };
    struct TPripad {
        TKActCinnostEtapaMajetku* cinnost;
        const char* forma;
        int odpoved;
        bool uspech;
        const char* zprava;
        const char* priznaky;
    };
    const TPripad pripady[] = {
        // An asset in accounting evidence starts its acquisition here, and
        // steps back from it after the other question.
        {&porizeni, "U", mrNo, false, "Opravdu nastartovat etapu \"Pořizuje se\" ?", "false false false"},
        {&porizeni, "U", mrYes, true, "Opravdu nastartovat etapu \"Pořizuje se\" ?", "true false false"},
        {&porizeni, "U", mrYes, true, "Opravdu zrušit etapu \"Pořizuje se\" a vrátit do stavu \"Neevidováno\" ?",
         "false false false"},
        // Its use and disposal come with its documents.
        {&uzivani, "D", mrYes, false, "Převést do užívání \"kliknutím\" nelze.", "false false false"},
        {&vyrazeni, "U", mrYes, false, "Vyřadit majetek z účetní evidence \"kliknutím\" nelze.", "false false false"},
        // Kept only physically, the asset is put to use and disposed of here.
        {&uzivani, "V", mrYes, true, "Opravdu nastartovat etapu \"Užíván\" ?", "false true false"},
        {&vyrazeni, "V", mrYes, true, "Opravdu vyřadit předmět z účetní evidence ?", "false true true"},
        {&vyrazeni, "V", mrYes, true, "Opravdu zrušit vyřazení a vrátit do stavu \"Užíván\" ?", "false true false"},
    };
    for (const TPripad& p : pripady) {
        Pg(QStringLiteral("UPDATE TMAJET SET FORMA_EVID_MAJET = '%1' WHERE ID_MAJET = %2")
               .arg(QLatin1String(p.forma), id));
        VymazZpravy();
        p.cinnost->SetAktObjekt(&majetek);
        dialog->Odpovedi.push_back(p.odpoved);
        EXPECT_EQ(p.cinnost->ExecuteCinnost(), p.uspech) << p.zprava;
        const QString zpravy = Zpravy().join(u'\n');
        EXPECT_TRUE(zpravy.contains(QString::fromUtf8(p.zprava))) << zpravy.toStdString();
        EXPECT_EQ(priznaky(), QString::fromLatin1(p.priznaky)) << p.zprava;
    }
    dialog->Odpovedi.clear();
}

TEST_F(ProduktViewTest, ThePlanDialogOffersItsModesAndPassesTheNewMethodOnlyInTheThird)
{
    const QString id = NovyObjekt(QStringLiteral("OBPRMJ"), QStringLiteral("Frézka"));
    Pg(QStringLiteral("UPDATE TMAJET SET MET_ODP_UCET_MAJET = 'K', KOEF_ODP_UCET_MAJET = 750 WHERE ID_MAJET = %1")
           .arg(id));
    TKDatObjekt majetek = Objekt(id);
    TFormDialogGenOdpisUcetni dialog;
    // Without posted depreciation the asset's own method and coefficient.
    dialog.NastavMetodu(QStringLiteral("K"));
    dialog.NastavKoeficient(Currency());
    dialog.NastavMajetek(&majetek);
    dialog.NastavNazevObdobi(QStringLiteral("Červenec 2026"));
    EXPECT_EQ(dialog.LbMetodaAkt()->text(), QStringLiteral("Konstantní částkou"));
    EXPECT_EQ(dialog.LbKoeficientAkt()->text(), QStringLiteral("750.00"));
    EXPECT_EQ(dialog.RBtnNovaMetoda()->text(),
              QStringLiteral("Od měsíce Červenec 2026 použít novou metodu a/nebo koeficient a přepočítat hodnoty"));
    EXPECT_TRUE(dialog.RBtnZcelaNovyPlan()->isChecked());

    struct TPripad {
        QRadioButton* volba;
        const char* metoda;
        const char* koeficient;
        bool ok;
        bool koeficientVidet;
        const char* rezim;
        const char* novaMetoda;
        int novyKoeficient;
    };
    const TPripad pripady[] = {
        {dialog.RBtnZcelaNovyPlan(), "K", "", true, true, "R", "", 0},
        {dialog.RBtnResetExistujici(), "K", "", true, true, "E", "", 0},
        {dialog.RBtnNovaMetoda(), "K", "", false, true, "Z", "K", 0},
        {dialog.RBtnNovaMetoda(), "K", "0", false, true, "Z", "K", 0},
        {dialog.RBtnNovaMetoda(), "K", "1 500", true, true, "Z", "K", 1500},
        {dialog.RBtnNovaMetoda(), "N", "", true, false, "Z", "N", 0},
        {dialog.RBtnNovaMetoda(), "C", "24", true, true, "Z", "C", 24},
    };
    for (const TPripad& p : pripady) {
        p.volba->setChecked(true);
        dialog.KCoCisMetoda()->SetHodnota(QString::fromLatin1(p.metoda));
        dialog.KEditKoeficient()->setText(QString::fromLatin1(p.koeficient));
        const QString pripad = p.volba->objectName() + u' ' + QLatin1String(p.metoda) + u' ' +
                               QLatin1String(p.koeficient);
        EXPECT_EQ(dialog.BtnOK()->isEnabled(), p.ok) << pripad.toStdString();
        EXPECT_EQ(dialog.KEditKoeficient()->isVisibleTo(&dialog), p.koeficientVidet) << pripad.toStdString();
        EXPECT_EQ(dialog.KCoCisMetoda()->isEnabled(), p.volba == dialog.RBtnNovaMetoda()) << pripad.toStdString();
        if (!p.ok)
            continue;
        runner->Odpovez(mrOk);
        EXPECT_TRUE(dialog.Execute());
        EXPECT_EQ(dialog.DejRezim(), QString::fromLatin1(p.rezim)) << pripad.toStdString();
        EXPECT_EQ(dialog.DejNovouMetodu(), QString::fromLatin1(p.novaMetoda)) << pripad.toStdString();
        EXPECT_EQ(dialog.DejNovyKoeficient(), Currency::FromInteger(p.novyKoeficient)) << pripad.toStdString();
    }
    EXPECT_EQ(TFormDialogGenOdpisUcetni::PopisKoeficientu(QStringLiteral("P")),
              QStringLiteral("Procentní sazba pro jedno dílčí účet.období"));
    // Cancelled: no mode, so the viewer calls nothing.
    runner->Odpovez(mrCancel);
    EXPECT_FALSE(dialog.Execute());
    EXPECT_EQ(dialog.DejRezim(), QString());
    EXPECT_EQ(dialog.DejNovyKoeficient(), Currency());
    // With a posted depreciation, the method and coefficient it was made by.
    Pg(QStringLiteral("INSERT INTO TKARMA (ID_MAJET_KARMA, TYP_REC_KARMA, IDI_DUCOB_KARMA, DAT_USKUT_KARMA, "
                      "CASTKA_NM_KARMA, MET_ODP_UCET_KARMA, KOEF_ODP_UCET_KARMA, ID_DOKOB_KARMA) VALUES "
                      "(%1, 'OU', 202604, '2026-04-30', 100, 'P', 2.5, (SELECT min(ID_DOKOB) FROM TDOKOB)), "
                      "(%1, 'OU', 202605, '2026-05-31', 100, 'C', 12, NULL)")
           .arg(id));
    dialog.NastavMajetek(&majetek);
    EXPECT_EQ(dialog.LbMetodaAkt()->text() + u' ' + dialog.LbKoeficientAkt()->text(),
              QStringLiteral("Procentní sazbou 2.50"));
    EXPECT_EQ(KKartaMajetku::DotazSloupecMajetku(QStringLiteral("5"), "FORMA_EVID_MAJET").Sql,
              QStringLiteral("SET :Result = (SELECT FORMA_EVID_MAJET from TMAJET where ID_MAJET = :<IdMajet)"));
}

// The protocol's condition: posted or planned records, and the kinds of
// records unticked left out.
TEST(ProtokolMajetku, TheFilterJoinsTheChosenKindsOfRecords)
{
    using KKartaMajetku::TVolbaProtokolu;
    struct TPripad {
        TVolbaProtokolu volba;
        bool odpisy, porizeni, prevody;
        const char* filtr;
    };
    const TPripad pripady[] = {
        {TVolbaProtokolu::Vse, true, true, true, ""},
        {TVolbaProtokolu::Skutecnost, true, true, true, "(ID_DOKOB_KARMA <> null)"},
        {TVolbaProtokolu::Plan, false, true, true, "(ID_DOKOB_KARMA = null) and (TYP_REC_KARMA <> \"OU\")"},
        {TVolbaProtokolu::Vse, true, false, false,
         "(TYP_REC_KARMA <> \"PO\" and TYP_REC_KARMA <> \"ZC\") and (TYP_REC_KARMA <> \"ZU\")"},
    };
    for (const TPripad& p : pripady)
        EXPECT_EQ(KKartaMajetku::FiltrProtokolu(p.volba, p.odpisy, p.porizeni, p.prevody), QLatin1String(p.filtr))
            << p.filtr;
}

// The asset viewer: what its accounting tab shows per form of evidence, the
// first plan made from its protocol after the question, the protocol's
// filter run on the server, a planned amount changed (a text that is no
// number asked again) with the card recomputed, and the plan deleted.
TEST_F(ProduktViewTest, TheAssetViewerWorksTheCardFromItsProtocol)
{
    TKZalozkaKalendarUkoly::Registruj(QStringLiteral("OBPR"));
    const QString id = NovyObjekt(QStringLiteral("OBPRMJ"), QStringLiteral("Lis"));
    Pg(QStringLiteral("UPDATE TPREDM SET CENA_NM_PREDM = 12000 WHERE ID_PREDM = %1; "
                      "UPDATE TMAJET SET FORMA_EVID_MAJET = 'U', START_UZIVANI_MAJET = true, DAT_UZIVANI_MAJET = "
                      "'2026-03-15', MET_ODP_UCET_MAJET = 'C', KOEF_ODP_UCET_MAJET = 10 WHERE ID_MAJET = %1")
           .arg(id));
    const auto karta = [&] {
        return Hodnota("SELECT string_agg(IDI_DUCOB_KARMA || ' ' || CASTKA_NM_KARMA || '/' || ZUST_UCET_NM_KARMA, ', ' "
                       "ORDER BY DAT_USKUT_KARMA, PORADI_KARMA) FROM TKARMA WHERE ID_MAJET_KARMA = $1 AND "
                       "TYP_REC_KARMA = 'OU' AND ID_DOKOB_KARMA IS NULL",
                       {id.toLongLong()});
    };
    GlobAkce().OtevriProhlizecId(id, nullptr, false);
    auto* v = qobject_cast<TFmViewMajetek*>(Prohlizec(id));
    ASSERT_NE(v, nullptr) << Zpravy().join(u'\n').toStdString();
    // The accounting evidence, then the calendar agenda's tab, then the occurrence.
    ASSERT_NE(v->ZalozkaAgendy(QStringLiteral("TabShKalendarUkoly")), nullptr);
    EXPECT_EQ(v->PgCtrViewObjct()->indexOf(v->TabShUcEvid()) + 1,
              v->PgCtrViewObjct()->indexOf(v->ZalozkaAgendy(QStringLiteral("TabShKalendarUkoly"))->Stranka()));
    EXPECT_EQ(v->PgCtrViewObjct()->indexOf(v->TabShUcEvid()) + 2, v->PgCtrViewObjct()->indexOf(v->TabShVyskyt()));
    EXPECT_EQ(v->LbStav()->text(), QStringLiteral("Užíván"));
    EXPECT_EQ(v->LbKoeficient()->text(), QStringLiteral("Poč.dílčích úč.obd., za které se má odepsat"));
    EXPECT_TRUE(v->BtnGenerujPlan()->isEnabled());
    EXPECT_TRUE(v->BtnSmazPlan()->isEnabled());

    v->PgCtrViewObjct()->setCurrentWidget(v->TabShUcEvid());
    qobject_cast<QTabWidget*>(v->TabShProtokol()->parentWidget()->parentWidget())->setCurrentWidget(v->TabShProtokol());
    EXPECT_EQ(v->QueKarma().RecordCount(), 0);
    VymazZpravy();
    dialog->Odpovedi.push_back(mrYes);
    v->BtnGenerujPlanOdpisuClick();
    const QString zpravy = Zpravy().join(u'\n');
    EXPECT_TRUE(zpravy.contains(QStringLiteral("Jde o první generování plánu s následujícími parametry:")))
        << zpravy.toStdString();
    EXPECT_TRUE(zpravy.contains(QStringLiteral("OK - hotovo"))) << zpravy.toStdString();
    EXPECT_TRUE(karta().startsWith(QStringLiteral("202604 1200.00/10800.00, 202605 1200.00/9600.00"))) << karta().toStdString();
    EXPECT_EQ(v->QueKarma().RecordCount(), 10);
    // A planned record is cream, with the black text of a depreciation.
    QStyleOptionViewItem volby;
    v->KDBGridKarmaDrawColumnCell(v->GridKarma()->model()->index(0, 0), volby);
    EXPECT_EQ(volby.backgroundBrush.color(), QColor(255, 251, 240));
    EXPECT_EQ(volby.palette.color(QPalette::Text), QColor(Qt::black));

    using KKartaMajetku::TVolbaProtokolu;
    const std::tuple<TVolbaProtokolu, bool, int> filtry[] = {
        {TVolbaProtokolu::Skutecnost, true, 0}, {TVolbaProtokolu::Plan, true, 10}, {TVolbaProtokolu::Vse, false, 0},
        {TVolbaProtokolu::Vse, true, 10}};
    for (const auto& [volba, odpisy, radku] : filtry) {
        v->RbProtokol(volba)->setChecked(true);
        v->ChbOdpisy()->setChecked(odpisy);
        EXPECT_EQ(v->QueKarma().RecordCount(), radku) << int(volba) << odpisy;
    }

    v->QueKarma().First();
    v->QueKarma().Next();
    v->GridKarma()->setCurrentIndex(
        v->GridKarma()->model()->index(1, v->GridKarma()->ColumnByFieldName(QStringLiteral("CASTKA_NM_KARMA"))));
    VymazZpravy();
    interaction->AnswerInput(true, QStringLiteral("deset"));
    interaction->AnswerInput(true, QStringLiteral("3 000"));
    v->ActKarmaDblClickExecute();
    EXPECT_TRUE(Zpravy().join(u'\n').contains(QStringLiteral("\"deset\" není platná částka!")));
    EXPECT_TRUE(karta().startsWith(QStringLiteral("202604 1200.00/10800.00, 202605 3000.00/7800.00, "
                                                  "202606 1200.00/6600.00")))
        << karta().toStdString();

    // A price change of the asset in use is a technical improvement when the
    // accounting administrator says so, and its note tells who set or unset it.
    EXPECT_EQ(v->PgCtrViewObjct()->indexOf(v->TabShSeznam(0)), -1);
    EXPECT_TRUE(v->EdCislo()->SmiGenerovat());
    const char* zmenaCeny = "INSERT INTO TKARMA (ID_MAJET_KARMA, TYP_REC_KARMA, IDI_DUCOB_KARMA, DAT_USKUT_KARMA, "
                            "CASTKA_NM_KARMA, STAV_MAJETKU_KARMA, ID_DOKOB_KARMA, PORADI_KARMA) VALUES (%1, 'ZC', 202606, "
                            "'2026-06-20', 800, 'U', (SELECT min(ID_DOKOB) FROM TDOKOB), 9)";
    Pg(QString::fromLatin1(zmenaCeny).arg(id));
    v->QueKarma().Refresh();
    const auto naZhodnoceni = [&] {
        int radek = 0;
        for (v->QueKarma().First(); !v->QueKarma().Eof(); v->QueKarma().Next(), ++radek)
            if (v->QueKarma().FieldByName(QStringLiteral("TYP_REC_KARMA"))->AsString() == QLatin1String("ZC"))
                break;
        v->GridKarma()->setCurrentIndex(
            v->GridKarma()->model()->index(radek, v->GridKarma()->ColumnByFieldName(QStringLiteral("ZHODNOCENI_KARMA"))));
    };
    // The flag's cell as drawn, unselected: the middle of the state mark of
    // its value (green yes, red no in the test's image list).
    TCustomImageList znacky;
    for (const auto& [index, barva] : {std::pair{98, Qt::red}, std::pair{99, Qt::green}}) {
        QPixmap znacka(16, 16);
        znacka.fill(barva);
        znacky.Put(index, QIcon(znacka));
    }
    v->GridKarma()->SetImages(&znacky);
    const auto znackaZhodnoceni = [&] {
        naZhodnoceni();
        QImage obrazek(40, 18, QImage::Format_RGB32);
        obrazek.fill(Qt::white);
        QPainter kresba(&obrazek);
        QStyleOptionViewItem volby;
        volby.rect = obrazek.rect();
        volby.widget = v->GridKarma();
        volby.state = QStyle::State_Enabled;
        v->GridKarma()->itemDelegate()->paint(&kresba, volby, v->GridKarma()->currentIndex());
        kresba.end();
        return QColor(obrazek.pixel(20, 9));
    };
    const auto zhodnoceni = [&] {
        return Hodnota("SELECT ZHODNOCENI_KARMA || '|' || coalesce(POPIS_KARMA, '') FROM TKARMA WHERE ID_MAJET_KARMA = $1 "
                       "AND TYP_REC_KARMA = 'ZC'",
                       {id.toLongLong()});
    };
    const QString kdo = QStringLiteral(": Uživatel ") + Hodnota("SELECT Dej_Nazev_Objct($1)", {TDbZakl::Current().UserLumra().IdUzivatele().toLongLong()}) + u' ';
    naZhodnoceni();
    dialog->Odpovedi.push_back(mrYes);
    v->ActKarmaDblClickExecute();
    QString stav = zhodnoceni();
    EXPECT_TRUE(stav.startsWith(QStringLiteral("true|"))) << stav.toStdString();
    EXPECT_TRUE(stav.contains(kdo + QStringLiteral("nastavil údaj Technické zhodnocení\r\n"))) << stav.toStdString();
    EXPECT_TRUE(v->QueKarma().FieldByName(QStringLiteral("ZHODNOCENI_KARMA"))->AsBoolean());
    EXPECT_EQ(znackaZhodnoceni(), QColor(Qt::green));
    // The same answer again changes nothing; "No" unsets it.
    naZhodnoceni();
    dialog->Odpovedi.push_back(mrYes);
    v->ActKarmaDblClickExecute();
    EXPECT_EQ(zhodnoceni(), stav);
    naZhodnoceni();
    dialog->Odpovedi.push_back(mrNo);
    v->ActKarmaDblClickExecute();
    stav = zhodnoceni();
    EXPECT_TRUE(stav.startsWith(QStringLiteral("false|"))) << stav.toStdString();
    EXPECT_TRUE(stav.contains(kdo + QStringLiteral("ODnastavil údaj Technické zhodnocení"))) << stav.toStdString();
    EXPECT_EQ(znackaZhodnoceni(), QColor(Qt::red));
    v->GridKarma()->SetImages(nullptr);
    const QString idiZhodnoceni =
        Hodnota("SELECT IDI_KARMA FROM TKARMA WHERE ID_MAJET_KARMA = $1 AND TYP_REC_KARMA = 'ZC'", {id.toLongLong()});
    // Only a price change of an asset in use.
    const TKDotaz odpis = KKartaMajetku::PrikazZhodnoceni(
        Hodnota("SELECT min(IDI_KARMA) FROM TKARMA WHERE ID_MAJET_KARMA = $1 AND TYP_REC_KARMA = 'OU'",
                {id.toLongLong()}),
        true);
    EXPECT_ANY_THROW(Session().ProvedSQL(odpis.Sql, odpis.Args));
    // Out of the way of the plan's records below.
    Pg(QStringLiteral("DELETE FROM TKARMA WHERE IDI_KARMA = %1").arg(idiZhodnoceni));

    // An account button puts the chosen account of the chart into the
    // asset while it is edited, and does nothing while it is not.
    QString zvoleny;
    runner->OnZobrazeno = [&](QDialog& okno) {
        if (auto* c = qobject_cast<TFormCiselnikProHodnotu*>(&okno)) {
            c->Seznam()->selectRow(1);
            zvoleny = c->Seznam()->item(1, 0)->text();
        }
    };
    v->VyberUcet(QStringLiteral("UCET_ODPIS_MAJET"));
    EXPECT_TRUE(zvoleny.isEmpty());
    v->Akce().KActQueEditObjekt->trigger();
    runner->Odpovez(mrOk);
    v->VyberUcet(QStringLiteral("UCET_ODPIS_MAJET"));
    ASSERT_FALSE(zvoleny.isEmpty());
    EXPECT_EQ(v->QueObjekt()->FieldByName(QStringLiteral("UCET_ODPIS_MAJET"))->AsString(), zvoleny);
    v->QueObjekt()->Cancel();
    runner->OnZobrazeno = nullptr;

    // What the accounting tab shows follows the form of evidence.
    struct TForma {
        const char* forma;
        bool jenVecne, dane, danovyOdpis;
    };
    const TForma formy[] = {{"V", true, false, false}, {"U", false, false, false}, {"D", false, true, true}};
    for (const TForma& f : formy) {
        Pg(QStringLiteral("UPDATE TMAJET SET FORMA_EVID_MAJET = '%1' WHERE ID_MAJET = %2").arg(QLatin1String(f.forma), id));
        v->QueObjekt()->Refresh();
        v->NactiDataPoZmeneObjektu();
        EXPECT_EQ(!v->LbJenVecne()->isHidden(), f.jenVecne) << f.forma;
        EXPECT_EQ(v->ParametrViditelny("UCET_EVID_MAJET"), !f.jenVecne) << f.forma;
        EXPECT_EQ(v->ParametrViditelny("MET_ODP_DANE_MAJET"), f.dane) << f.forma;
        EXPECT_EQ(!v->BtnDanovyOdpis()->isHidden(), f.danovyOdpis) << f.forma;
        // With a card the method is read in the protocol.
        EXPECT_EQ(!v->LbPoznamkaProtokol()->isHidden(), !f.jenVecne) << f.forma;
        EXPECT_EQ(v->ParametrViditelny("MET_ODP_UCET_MAJET"), false) << f.forma;
    }

    dialog->Odpovedi.push_back(mrYes);
    v->BtnSmazPlanOdpisuClick();
    EXPECT_TRUE(karta().isEmpty()) << karta().toStdString();
    EXPECT_EQ(v->QueKarma().RecordCount(), 0);

    // Its parts: one in use, one disposed of, shown when asked for.
    const QString cast = NovyObjekt(QStringLiteral("OBPRMJ"), QStringLiteral("Hydraulika lisu"));
    const QString vyrazena = NovyObjekt(QStringLiteral("OBPRMJ"), QStringLiteral("Starý motor lisu"));
    Pg(QStringLiteral("UPDATE TOBJCT SET OTEC_OBJCT = %1 WHERE ID_OBJCT IN (%2, %3); "
                      "UPDATE TOBJCT SET DAT_ZANIK_OBJCT = '2026-01-31' WHERE ID_OBJCT = %3")
           .arg(id, cast, vyrazena));
    v->PgCtrViewObjct()->setCurrentWidget(v->TabShSoucasti());
    TFrameMajetSoucasti* soucasti = v->FrameSoucasti();
    ASSERT_NE(soucasti, nullptr);
    EXPECT_EQ(soucasti->Strom()->TopCount(), 1);
    EXPECT_TRUE(soucasti->ActStromView()->isEnabled());
    soucasti->ChbPouzeNevyrazene()->setChecked(false);
    EXPECT_EQ(soucasti->Strom()->TopCount(), 2);
    const TKDatObjekt bezCasti = Objekt(cast);
    soucasti->NastavObjekt(&bezCasti);
    EXPECT_EQ(soucasti->Strom()->TopCount(), 0);
    EXPECT_FALSE(soucasti->ActStromUp()->isEnabled());
    v->close();

    // Who is no accountant sees no price, draws no asset number and may not
    // say what is a technical improvement.
    Pg(QString::fromLatin1(zmenaCeny).arg(id));
    const QString idiCizi =
        Hodnota("SELECT IDI_KARMA FROM TKARMA WHERE ID_MAJET_KARMA = $1 AND TYP_REC_KARMA = 'ZC'", {id.toLongLong()});
    Odhlas();
    Prihlas(QStringLiteral("DEMOOBCHODNIK"));
    TFmViewMajetek cizi(nullptr);
    EXPECT_EQ(cizi.EdCena()->DataSource(), nullptr);
    EXPECT_FALSE(cizi.EdCislo()->SmiGenerovat());
    const TKDotaz zhodnot = KKartaMajetku::PrikazZhodnoceni(idiCizi, true);
    try {
        Session().ProvedSQL(zhodnot.Sql, zhodnot.Args);
        ADD_FAILURE() << "a salesman set the improvement";
    } catch (std::exception& e) {
        EXPECT_TRUE(QString::fromUtf8(e.what()).contains(QStringLiteral("jen správce účtů"))) << e.what();
    }
}

// A product viewer the user closed is kept and shows the next product of
// the kind as a new viewer would: its own account, caption and default
// pages, the text of the web read-only again after an edit was cancelled.
TEST_F(ProduktViewTest, AKeptViewerShowsTheNextProductOfTheKindAsANewOneWould)
{
    const QString druhy = Hodnota(
        "SELECT p.ID_PRODU FROM TPRODU p JOIN TOBJCT o ON o.ID_OBJCT = p.ID_PRODU WHERE NOT o.DELETED_OBJCT AND "
        "o.TRIDA_OBJCT = (SELECT TRIDA_OBJCT FROM TOBJCT WHERE ID_OBJCT = $1) AND p.ID_PRODU <> $1 ORDER BY 1 LIMIT 1",
        {toner.toLongLong()});
    ASSERT_FALSE(druhy.isEmpty());
    Pg(QStringLiteral("INSERT INTO TUDOUC (UCEL_DODAV_UDOUC, KOD_TRIDY_UDOUC, ID_PRODU_UDOUC, UCET_UDOUC) "
                      "VALUES ('PR', 'OBDODDPR', %1, '604777')")
           .arg(toner));
    QPointer<TFmViewProdukt> prohlizec = Otevri(toner);
    ASSERT_TRUE(prohlizec) << Zpravy().join(u'\n').toStdString();
    ASSERT_EQ(prohlizec->EdUcet()->text(), QStringLiteral("604777"));
    const int vnitrniStranka = prohlizec->KPageControlDalsi()->currentIndex();
    prohlizec->PgCtrViewObjct()->setCurrentWidget(prohlizec->TabShDalsi());
    prohlizec->KPageControlDalsi()->setCurrentWidget(prohlizec->TabShTextExtHtm());
    prohlizec->Akce().KActQueEditObjekt->trigger();
    ASSERT_TRUE(Edituje(*prohlizec)) << Zpravy().join(u'\n').toStdString();
    prohlizec->MemoTextExtHtm()->SetLinesText(QStringLiteral("<p>Neuložený text</p>"));
    prohlizec->Akce().ActCancelObjekt->trigger();
    ASSERT_TRUE(ZavrenJePonechan(prohlizec));

    TFmViewProdukt* znovu = Otevri(druhy);
    ASSERT_EQ(znovu, prohlizec.data()) << Zpravy().join(u'\n').toStdString();
    EXPECT_EQ(znovu->GetAktObj()->Id(), druhy);
    EXPECT_EQ(znovu->QueObjekt()->FieldByName(QStringLiteral("NAZEV_OBJCT"))->AsString(),
              Hodnota("SELECT NAZEV_OBJCT FROM TOBJCT WHERE ID_OBJCT = $1", {druhy.toLongLong()}));
    EXPECT_TRUE(znovu->windowTitle().startsWith(
        Hodnota("SELECT NAZEV_OBJCT FROM TOBJCT WHERE ID_OBJCT = $1", {druhy.toLongLong()})));
    EXPECT_TRUE(znovu->EdUcet()->text().isEmpty()) << znovu->EdUcet()->text().toStdString();
    EXPECT_EQ(znovu->PgCtrViewObjct()->currentIndex(), 0);
    EXPECT_EQ(znovu->KPageControlDalsi()->currentIndex(), vnitrniStranka);
    EXPECT_TRUE(znovu->MemoTextExtHtm()->isReadOnly());
    EXPECT_FALSE(Edituje(*znovu));
    EXPECT_FALSE(znovu->Akce().ActSaveObjekt->isEnabled());
    znovu->close();

    // Back on the first one the cancelled text of the web is not shown.
    ASSERT_EQ(Otevri(toner), prohlizec.data());
    EXPECT_EQ(prohlizec->EdUcet()->text(), QStringLiteral("604777"));
    prohlizec->PgCtrViewObjct()->setCurrentWidget(prohlizec->TabShDalsi());
    prohlizec->KPageControlDalsi()->setCurrentWidget(prohlizec->TabShTextExtHtm());
    EXPECT_FALSE(prohlizec->MemoTextExtHtm()->LinesText().contains(QStringLiteral("Neuložený text")));
    Pg(QStringLiteral("DELETE FROM TUDOUC WHERE ID_PRODU_UDOUC = %1 AND UCEL_DODAV_UDOUC = 'PR'").arg(toner));
}

// The receivables warning asks about the actor of the product as its row
// says; a kept viewer taken for a product without one asks nothing and
// shows no warning, and the next product with it asks again.
TEST_F(ProduktViewTest, TheReceivablesWarningFollowsTheActorOfTheShownProduct)
{
    const QString firma = Hodnota(
        "SELECT ID_OBJCT FROM TOBJCT WHERE TRIDA_OBJCT = 'OBSUOR' AND NAZEV_OBJCT = 'Pekárna U Splavu s.r.o.'");
    const QString bezAktera = Hodnota(
        "SELECT p.ID_PRODU FROM TPRODU p JOIN TOBJCT o ON o.ID_OBJCT = p.ID_PRODU WHERE NOT o.DELETED_OBJCT AND "
        "o.TRIDA_OBJCT = (SELECT TRIDA_OBJCT FROM TOBJCT WHERE ID_OBJCT = $1) AND p.ID_PRODU <> $1 ORDER BY 1 LIMIT 1",
        {toner.toLongLong()});
    ASSERT_FALSE(firma.isEmpty());
    ASSERT_FALSE(bezAktera.isEmpty());
    const QString puvodni = Hodnota("SELECT coalesce(ID_ACTOR_OBJCT::text, 'NULL') FROM TOBJCT WHERE ID_OBJCT = $1",
                                    {toner.toLongLong()});
    Pg(QStringLiteral("UPDATE TOBJCT SET ID_ACTOR_OBJCT = %1 WHERE ID_OBJCT = %2").arg(firma, toner));
    Pg(QStringLiteral("UPDATE TOBJCT SET ID_ACTOR_OBJCT = NULL WHERE ID_OBJCT = %1").arg(bezAktera));
    TPohledavkyPoSplatnosti pohledavky;
    const auto uklid = qScopeGuard([&] {
        Pg(QStringLiteral("UPDATE TOBJCT SET ID_ACTOR_OBJCT = %1 WHERE ID_OBJCT = %2").arg(puvodni, toner));
    });
    const struct {
        QString Id;
        QStringList Dotazy;
    } pripady[] = {{toner, {firma}}, {bezAktera, {}}, {toner, {firma}}};
    for (const auto& pripad : pripady) {
        SCOPED_TRACE(pripad.Id.toStdString());
        pohledavky.Dotazy.clear();
        QPointer<TFmViewProdukt> prohlizec = Otevri(pripad.Id);
        ASSERT_TRUE(prohlizec) << Zpravy().join(u'\n').toStdString();
        EXPECT_EQ(pohledavky.Dotazy, pripad.Dotazy);
        EXPECT_EQ(prohlizec->LblZPwarning()->isHidden(), pripad.Dotazy.isEmpty());
        if (!pripad.Dotazy.isEmpty()) {
            EXPECT_EQ(prohlizec->LblZPwarning()->text(), QStringLiteral("Pohledávky po splatnosti"));
        }
        ASSERT_TRUE(ZavrenJePonechan(prohlizec));
    }
}

// The same product opened again in its kept viewer (its class query kept
// open while hidden) shows what the server holds now, as a new viewer
// would: another session's name, code and unit, the stock box's location,
// the code generator switched on in the goods settings and off again; a
// product of another kind opens in its own viewer, and the first one is
// taken again with its kind's layout.
TEST_F(ProduktViewTest, AKeptViewerReopenedOnTheSameProductShowsItsCurrentData)
{
    const QString id = NovyObjekt(QStringLiteral("OBPDSKHM"), QStringLiteral("Ponechaný toner"));
    Pg(QStringLiteral("UPDATE TPRODU SET KOD_PRODU = 'PON-01', MER_JED_PRODU = 'ks' WHERE ID_PRODU = %1;"
                      "INSERT INTO TPRSKA (ID_PRSKA, UMISTENI_PRSKA) VALUES (%1, 'Regál 1') ON CONFLICT (ID_PRSKA) "
                      "DO UPDATE SET UMISTENI_PRSKA = EXCLUDED.UMISTENI_PRSKA;"
                      "INSERT INTO TPRKON (DRUH_PRKON, OBLAST_PRKON, KOD_PRKON, TEXT_PRKON, PARAM_PRKON, PORADI_PRKON) "
                      "VALUES ('OBLAST', '', 'A', 'Autokoberce', '', 1)")
           .arg(id));
    const auto uklid = qScopeGuard([&] {
        NastavGenerator(nullptr);
        Pg(QStringLiteral("DELETE FROM TPRKON"));
    });
    const auto pole = [](TFmView& prohlizec, const char* jmeno) {
        return prohlizec.QueObjekt()->FieldByName(QLatin1String(jmeno))->AsString();
    };
    QPointer<TFmViewProdukt> prohlizec = Otevri(id);
    ASSERT_TRUE(prohlizec) << Zpravy().join(u'\n').toStdString();
    ASSERT_EQ(prohlizec->EdUmisteni()->text(), QStringLiteral("Regál 1"));
    ASSERT_EQ(prohlizec->LblJednotkaSkladu(0)->text(), QStringLiteral("ks"));
    ASSERT_FALSE(prohlizec->BtnKodGenerator()->isVisibleTo(prohlizec));
    ASSERT_TRUE(ZavrenJePonechan(prohlizec));
    EXPECT_TRUE(prohlizec->QueObjekt()->Active());

    // Each step: another session's change while hidden, then what the same
    // product shows opened again.
    const struct {
        const char* Co;
        std::function<void()> Zmena;
        QString Nazev, Kod, Jednotka, Umisteni;
        bool Generator;
    } kroky[] = {
        {"the row, its stock box and the generator on",
         [&] {
             Pg(QStringLiteral("UPDATE TOBJCT SET NAZEV_OBJCT = 'Toner jinde' WHERE ID_OBJCT = %1;"
                               "UPDATE TPRODU SET KOD_PRODU = 'PON-02', MER_JED_PRODU = 'bal' WHERE ID_PRODU = %1;"
                               "UPDATE TPRSKA SET UMISTENI_PRSKA = 'Regál 2' WHERE ID_PRSKA = %1")
                    .arg(id));
             NastavGenerator("konfigurator");
         },
         QStringLiteral("Toner jinde"), QStringLiteral("PON-02"), QStringLiteral("bal"), QStringLiteral("Regál 2"), true},
        {"the generator named otherwise", [&] { NastavGenerator("JINY"); }, QStringLiteral("Toner jinde"),
         QStringLiteral("PON-02"), QStringLiteral("bal"), QStringLiteral("Regál 2"), false},
        {"the generator on again", [&] { NastavGenerator("KONFIGURATOR"); }, QStringLiteral("Toner jinde"),
         QStringLiteral("PON-02"), QStringLiteral("bal"), QStringLiteral("Regál 2"), true},
        {"the setting removed", [&] { NastavGenerator(nullptr); }, QStringLiteral("Toner jinde"), QStringLiteral("PON-02"),
         QStringLiteral("bal"), QStringLiteral("Regál 2"), false},
    };
    for (const auto& k : kroky) {
        SCOPED_TRACE(k.Co);
        k.Zmena();
        test::Idle(200);
        TFmViewProdukt* znovu = Otevri(id);
        ASSERT_EQ(znovu, prohlizec.data()) << Zpravy().join(u'\n').toStdString();
        EXPECT_EQ(pole(*znovu, "NAZEV_OBJCT"), k.Nazev);
        EXPECT_TRUE(znovu->windowTitle().startsWith(k.Nazev)) << znovu->windowTitle().toStdString();
        EXPECT_EQ(pole(*znovu, "KOD_PRODU"), k.Kod);
        EXPECT_EQ(znovu->LblJednotkaSkladu(0)->text(), k.Jednotka);
        EXPECT_EQ(znovu->EdUmisteni()->text(), k.Umisteni);
        EXPECT_EQ(znovu->BtnKodGenerator()->isVisibleTo(znovu), k.Generator);
        EXPECT_EQ(znovu->QueObjekt()->State(), TDataSetState::dsBrowse);
        ASSERT_TRUE(ZavrenJePonechan(prohlizec));
    }

    // A product of another kind has a viewer of its own registration; the
    // first kept one shows its own kind again after it.
    QPointer<TFmViewProdukt> jiny = Otevri(sluzba);
    ASSERT_TRUE(jiny) << Zpravy().join(u'\n').toStdString();
    EXPECT_NE(jiny.data(), prohlizec.data());
    EXPECT_TRUE(jiny->GrBoxNesklProd()->isVisibleTo(jiny));
    EXPECT_FALSE(jiny->GrBoxSkladProd()->isVisibleTo(jiny));
    jiny->close();
    QCoreApplication::processEvents();
    TFmViewProdukt* zpet = Otevri(id);
    ASSERT_EQ(zpet, prohlizec.data()) << Zpravy().join(u'\n').toStdString();
    EXPECT_TRUE(zpet->GrBoxSkladProd()->isVisibleTo(zpet));
    EXPECT_FALSE(zpet->GrBoxNesklProd()->isVisibleTo(zpet));
    EXPECT_EQ(pole(*zpet, "NAZEV_OBJCT"), QStringLiteral("Toner jinde"));
    zpet->close();
}

// The basic price, its start, the product's own sales account and the code
// generator's setting of a table of products, as the price routines
// every other caller asks answer them, before and after another session
// changes them and the same kept viewer shows each product again: a price
// of the basic list, an exclusive customer's list that prices the product,
// one that does not (the basic list's price, then the customer's own once
// it holds the product), no price (a later one not yet valid) and a
// product of another kind.
TEST_F(ProduktViewTest, TheBasicPriceAccountAndGeneratorFollowTheServerForEachKindOfPricing)
{
    const QString zaklad = Hodnota("SELECT GLINF_GetString('LUMRAVIA', 'ID_ZAKL_PROD_CENIK')");
    ASSERT_FALSE(zaklad.isEmpty());
    const QString odberatel = Hodnota("SELECT CREATE_OBJCT('OBSUOR', 'Odběratel S Ceníkem')");
    const QString vyhradni = Hodnota("SELECT CREATE_OBJCT('OBDMSMCP', 'Ceník Odběratele', NULL, "
                                     "Str2BigInt(GLINF_GetString('LUMRAVIA', 'ID_DFLT_GROUP')))");
    Pg(QStringLiteral("INSERT INTO TCNPRO (ID_CNPRO, ID_ODBER_CNPRO) VALUES (%1, %2) ON CONFLICT (ID_CNPRO) DO UPDATE "
                      "SET ID_ODBER_CNPRO = %2")
           .arg(vyhradni, odberatel));
    const auto cena = [](const QString& cenik, const QString& produkt, const char* od, int hodnota) {
        Pg(QStringLiteral("INSERT INTO TCNPOB (ID_CNPRO_CNPOB, ID_PRODU_CNPOB) VALUES (%1, %2) ON CONFLICT DO NOTHING;"
                          "INSERT INTO TCNPOC (ID_CNPOB_CNPOC, DT_START_CNPOC, CENA_OPER_BEZ_CNPOC) SELECT ID_CNPOB, "
                          "timestamp '%3', %4 FROM TCNPOB WHERE ID_CNPRO_CNPOB = %1 AND ID_PRODU_CNPOB = %2")
               .arg(cenik, produkt, QLatin1String(od))
               .arg(hodnota));
    };
    const auto ucet = [](const QString& produkt, const QString& cislo) {
        Pg(QStringLiteral("DELETE FROM TUDOUC WHERE UCEL_DODAV_UDOUC = 'PR' AND ID_PRODU_UDOUC = %1;"
                          "INSERT INTO TUDOUC (UCEL_DODAV_UDOUC, KOD_TRIDY_UDOUC, ID_PRODU_UDOUC, UCET_UDOUC) "
                          "VALUES ('PR', 'OBDODDPR', %1, '%2')")
               .arg(produkt, cislo));
    };
    const auto novy = [&](const QString& trida, const char* nazev, bool vyhradne) {
        const QString id = NovyObjekt(trida, QString::fromUtf8(nazev));
        if (vyhradne)
            Pg(QStringLiteral("UPDATE TPRODU SET ID_EXCL_ODBERATEL_PRODU = %1 WHERE ID_PRODU = %2").arg(odberatel, id));
        return id;
    };
    const QString hmotny = QStringLiteral("OBPDSKHM");
    const QString vlastni = novy(hmotny, "Toner základního ceníku", false);
    const QString odberatele = novy(hmotny, "Toner odběratele", true);
    const QString mimoCenik = novy(hmotny, "Toner mimo ceník odběratele", true);
    const QString bezCeny = novy(hmotny, "Toner bez ceny", false);
    const QString sluzbaJina =
        novy(Hodnota("SELECT TRIDA_OBJCT FROM TOBJCT WHERE ID_OBJCT = $1", {sluzba.toLongLong()}), "Servis jiný", false);
    cena(zaklad, vlastni, "2026-02-01 10:00", 120);
    cena(zaklad, odberatele, "2026-02-01 10:00", 150);
    cena(vyhradni, odberatele, "2026-04-01 09:15", 333);
    cena(zaklad, mimoCenik, "2026-03-05 08:00", 90);
    cena(zaklad, sluzbaJina, "2026-01-15 07:00", 45);
    const auto uklid = qScopeGuard([&] { NastavGenerator(nullptr); });

    const struct {
        const char* Co;
        QString Id;
        int Cena, CenaPo;
        const char *Od, *OdPo;
    } pripady[] = {
        {"the basic list", vlastni, 120, 130, "1.2.2026 10:00", "1.12.2026 12:00"},
        {"the exclusive customer's list", odberatele, 333, 340, "1.4.2026 9:15", "1.12.2026 12:00"},
        {"the customer's list without it", mimoCenik, 90, 444, "5.3.2026 8:00", "1.11.2026 6:45"},
        {"no price", bezCeny, 0, 0, "", ""},
        {"a product of another kind", sluzbaJina, 45, 50, "15.1.2026 7:00", "1.12.2026 12:00"},
    };
    const auto zmenyJineSession = [&] {
        cena(zaklad, vlastni, "2026-12-01 12:00", 130);
        cena(vyhradni, odberatele, "2026-12-01 12:00", 340);
        cena(vyhradni, mimoCenik, "2026-11-01 06:45", 444);
        cena(zaklad, bezCeny, "2099-12-31 00:00", 999);
        cena(zaklad, sluzbaJina, "2026-12-01 12:00", 50);
        for (const auto& pripad : pripady)
            ucet(pripad.Id, QStringLiteral("604") + pripad.Id.right(3));
        NastavGenerator("KONFIGURATOR");
    };
    // What every other caller is answered: the price in the list that
    // prices the product now.
    const auto cenaServeru = [](const QString& id) {
        return Hodnota("SELECT coalesce(Cen_Dej_Cenu_V_Ceniku($1, Cen_Dej_Prod_Cenik(ID_EXCL_ODBERATEL_PRODU, $1, "
                       "localtimestamp), localtimestamp), 0) FROM TPRODU WHERE ID_PRODU = $1",
                       {id.toLongLong()});
    };
    for (const bool po : {false, true}) {
        if (po)
            zmenyJineSession();
        for (const auto& pripad : pripady) {
            SCOPED_TRACE(std::string(pripad.Co) + (po ? " after the change" : " before"));
            QPointer<TFmViewProdukt> prohlizec = Otevri(pripad.Id);
            ASSERT_TRUE(prohlizec) << Zpravy().join(u'\n').toStdString();
            const int ocekavana = po ? pripad.CenaPo : pripad.Cena;
            const QString od = QString::fromUtf8(po ? pripad.OdPo : pripad.Od);
            EXPECT_EQ(prohlizec->EdCenaProdejni()->UserValue().value<Currency>(), Currency::FromDouble(ocekavana));
            EXPECT_EQ(cenaServeru(pripad.Id).toDouble(), ocekavana);
            EXPECT_EQ(prohlizec->LblKDatu()->toolTip(), od.isEmpty() ? QString() : QStringLiteral("Cena platí od ") + od);
            EXPECT_EQ(prohlizec->EdUcet()->text(), po ? QStringLiteral("604") + pripad.Id.right(3) : QString());
            EXPECT_EQ(prohlizec->BtnKodGenerator()->isVisibleTo(prohlizec), po);
            prohlizec->close();
            QCoreApplication::processEvents();
        }
    }
}

namespace {

// The code lists' choices of a product: taxation, goods or service and the
// warranty type.
const char* const VolbyProduktu[] = {"ZPUS_ZDAN_PRODU", "SPEC_PROD_PRODU", "TYP_ZARUKY_PRODU"};

// The stored choices of the product $1, "-" for an empty one.
const char* const VolbyUlozene = "SELECT coalesce(ZPUS_ZDAN_PRODU, '-') || coalesce(SPEC_PROD_PRODU, '-') || "
                                 "coalesce(TYP_ZARUKY_PRODU, '-') FROM TPRODU WHERE ID_PRODU = $1";

// The viewers of new products and assets.
class NovyProduktTest : public NovyObjektTest {
protected:
    void SetUp() override
    {
        NovyObjektTest::SetUp();
        RegistrujSklad();
    }
};

} // namespace

// A product whose choices are empty goes into edit unmodified, and a save
// leaves them empty: the combos showing them write nothing.
TEST_F(ProduktViewTest, EditingAProductWithEmptyChoicesWritesNone)
{
    const QString puvodni = Hodnota(VolbyUlozene, {sluzba.toLongLong()});
    Pg(QStringLiteral("UPDATE TPRODU SET ZPUS_ZDAN_PRODU = NULL, SPEC_PROD_PRODU = NULL, TYP_ZARUKY_PRODU = NULL "
                      "WHERE ID_PRODU = %1")
           .arg(sluzba));
    TFmViewProdukt* prohlizec = Otevri(sluzba);
    ASSERT_NE(prohlizec, nullptr) << Zpravy().join(u'\n').toStdString();
    prohlizec->Akce().KActQueEditObjekt->trigger();
    ASSERT_TRUE(Edituje(*prohlizec)) << Zpravy().join(u'\n').toStdString();
    EXPECT_FALSE(prohlizec->QueObjekt()->Modified());
    for (const char* pole : VolbyProduktu)
        EXPECT_TRUE(prohlizec->QueObjekt()->FieldByName(QLatin1String(pole))->IsNull()) << pole;
    Uloz(*prohlizec);
    EXPECT_FALSE(Edituje(*prohlizec)) << Zpravy().join(u'\n').toStdString();
    EXPECT_EQ(Hodnota(VolbyUlozene, {sluzba.toLongLong()}), QStringLiteral("---"));
    prohlizec->close();
    Pg(QStringLiteral("UPDATE TPRODU SET ZPUS_ZDAN_PRODU = nullif('%1', '-'), SPEC_PROD_PRODU = nullif('%2', '-'), "
                      "TYP_ZARUKY_PRODU = nullif('%3', '-') WHERE ID_PRODU = %4")
           .arg(puvodni.mid(0, 1), puvodni.mid(1, 1), puvodni.mid(2, 1), sluzba));
}

// A new product starts with the lists' defaults, which its viewer asks for,
// and keeps them when saved; the label type, a list without a default,
// stays empty.
TEST_F(NovyProduktTest, ANewProductStartsWithTheListsDefaults)
{
    QPointer<TFmView> prohlizec = OtevriNovy(QStringLiteral("OBPDNS"));
    ASSERT_TRUE(Vklada(prohlizec)) << Zpravy().join(u'\n').toStdString();
    for (const char* pole : VolbyProduktu)
        EXPECT_EQ(prohlizec->QueObjekt()->FieldByName(QLatin1String(pole))->AsString(), QStringLiteral("Z")) << pole;
    EXPECT_TRUE(prohlizec->QueObjekt()->FieldByName(QStringLiteral("LBL_TYP_PRODU"))->IsNull());
    prohlizec->QueObjekt()->FieldByName(QStringLiteral("KOD_PRODU"))->SetAsString(QStringLiteral("SRV-VYCHOZI"));
    prohlizec->QueObjekt()->FieldByName(QStringLiteral("CENA_PREDP_NAK_PRODU"))->SetAsString(QStringLiteral("100"));
    const QString id = UlozPodNazvem(*prohlizec, QStringLiteral("Servis s výchozími volbami"));
    ASSERT_FALSE(id.isEmpty()) << Zpravy().join(u'\n').toStdString();
    EXPECT_EQ(Hodnota(VolbyUlozene, {id.toLongLong()}), QStringLiteral("ZZZ"));
    delete prohlizec;
}

// A new asset starts in the store with the depreciation the lists start
// with, and the form of evidence asked for offers the list's default.
TEST_F(NovyProduktTest, ANewAssetStartsWithTheListsLocationAndDepreciation)
{
    int nabidnuta = -1; // D, U, V
    runner->OnZobrazeno = [&](QDialog& okno) {
        if (auto* volba = dynamic_cast<TRadioButtonForm*>(&okno))
            nabidnuta = volba->RadioGroup()->ItemIndex();
    };
    runner->Odpovez(mrOk);
    QPointer<TFmView> prohlizec = OtevriNovy(QStringLiteral("OBPRMJ"));
    runner->OnZobrazeno = nullptr;
    ASSERT_TRUE(Vklada(prohlizec)) << Zpravy().join(u'\n').toStdString();
    EXPECT_EQ(nabidnuta, 1);
    const std::pair<const char*, const char*> pole[] = {{"TYP_UMISTENI_PREDM", "SK"}, {"FORMA_EVID_MAJET", "U"},
        {"MET_ODP_UCET_MAJET", "C"}, {"MET_ODP_DANE_MAJET", "R"}, {"ODPIS_SKUP_MAJET", "01"}};
    for (const auto& [jmeno, hodnota] : pole)
        EXPECT_EQ(prohlizec->QueObjekt()->FieldByName(QLatin1String(jmeno))->AsString().trimmed(), QLatin1String(hodnota))
            << jmeno;
    prohlizec->Akce().ActCancelObjekt->trigger();
    delete prohlizec;
}
