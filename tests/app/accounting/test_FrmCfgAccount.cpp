// The accounting configuration on the demonstration branch: every setting
// read into its control and written back unchanged, the stored forms the
// controls normalise (rate validity, folder-posting mode, the notices'
// recipient kind), the template cleared when folders are not posted to, the
// VAT tab of a payer, and the closing question before the frames are asked
// in their order.
#include "app/accounting/FrmCfgAccount.h"
#include "app/accounting/model/KCfgAccount.h"
#include "app/viewers/support/ProhlizeceFixture.h"

#include "common/QtPrint.h"
#include "nonvisual/datasets/TKWQuery.h"
#include "visual/controls/KComboObjekt.h"

#include <QComboBox>
#include <QRadioButton>
#include <QTabWidget>

namespace {

class FrmCfgAccountTest : public ProhlizeceTest {
protected:
    void SetUp() override
    {
        ProhlizeceTest::SetUp();
        Prihlas(QStringLiteral("DEMOSPRAVCE"));
    }
    static void Uloz(const QString& klic, const QString& hodnota)
    {
        const QStringList casti = klic.split(u'/');
        Pg(QStringLiteral("INSERT INTO TGLINF (SEKCE_GLINF, PROMENNA_GLINF, HODNOTA_GLINF) VALUES ('%1', '%2', %3) "
                          "ON CONFLICT (SEKCE_GLINF, PROMENNA_GLINF) DO UPDATE SET HODNOTA_GLINF = EXCLUDED.HODNOTA_GLINF")
               .arg(casti[0], casti[1], hodnota.isNull() ? QStringLiteral("NULL") : u'\'' + hodnota + u'\''));
    }
    static QString Ulozeno(const QString& klic)
    {
        const QStringList casti = klic.split(u'/');
        return Hodnota("SELECT coalesce(HODNOTA_GLINF, '') FROM TGLINF WHERE SEKCE_GLINF = $1 AND PROMENNA_GLINF = $2",
                       {casti[0], casti[1]});
    }
};

TEST_F(FrmCfgAccountTest, EverySettingIsReadAndWrittenBackUnchanged)
{
    const QString seznam = IdObjektu(QStringLiteral("OBSUDL"), QStringLiteral("Obchodní pošta"));
    ASSERT_FALSE(seznam.isEmpty());
    const QMap<QString, QString> ulozene = {
        {"LUMRAVIA/ZP_URC_DAT_VYSTAV", "U"},     {"LUMRAVIA/PRVNI_ANAL", "100"},
        {"UCTO/DOKL_VYK_DPH", "V"},               {"OBDO/TXT_NEVYSTAVEN", "Nevystaveno"},
        {"OBDO/TXT_ZAOKR_RADEK", "Haléřové vyrovnání"},
        {"OBDO/TISK_DOKL_VCET_UC", "TRUE"},      {"OBDO/PODPIS_NA_PRVNI", "FALSE"},
        {"OBDO/NUTNY_PRODUKT_DOKOV", "TRUE"},    {"OBDO/INVENT_UCTY_PARUJ", "FALSE"},
        {"OBDO/POC_DNI_FIRST_UPOM", "14"},       {"OBDO/POC_DNI_NEXT_UPOM", "7"},
        {"LUMRAVIA/PLATNOST_KURSU_NB", "N"},     {"OBDODD/CAST_CELK_VCET_PAROV", "TRUE"},
        {"OBDO/MAJET_UCTY_PREDM", "FALSE"},      {"OBDO/GLOBAL_BLOK_DELETE", "TRUE"},
        {"OBDO/UCT_SLOZK_REZIM", "X"},           {"OBDO/UCT_SLOZK_ID_SABLO", ""},
        {"OBDO/PODROZV_UCTY_BEZPEC", "TRUE"},    {"OBDO/ID_USER_FOR_OBDO_WARNING", seznam},
        {"LUMRAVIA/POCET_MIST_ALTER", "TRUE"},   {"LUMRAVIA/POCET_MIST_MNOZ", "3"},
        {"LUMRAVIA/POCET_MIST_CENA", "4"},
    };
    ASSERT_EQ(ulozene.size(), static_cast<qsizetype>(TKCfgAccount::Nastaveni().size()));
    for (auto i = ulozene.cbegin(); i != ulozene.cend(); ++i)
        Uloz(i.key(), i.value());
    TDbZakl::Current().GlobInfo().ZapisPromennou(QStringLiteral("OBDO"), QStringLiteral("TXT_NEVYSTAVEN"), false,
                                                 QStringLiteral("Nevystaveno"));

    TFormCfgAccount okno;
    okno.Loaded();
    okno.Inicializuj();
    EXPECT_EQ(okno.Hodnoty(), ulozene);
    EXPECT_EQ(okno.CoBoxDruhPrijemce()->currentText(), "Distribuční seznam");
    EXPECT_TRUE(okno.RbKurzNasledujici()->isChecked());
    EXPECT_FALSE(okno.Zmeneno());
    okno.UlozUdaje();
    for (auto i = ulozene.cbegin(); i != ulozene.cend(); ++i)
        EXPECT_EQ(Ulozeno(i.key()), i.value()) << i.key().toStdString();
    EXPECT_TRUE(okno.QueMeny()->Active());
}

TEST_F(FrmCfgAccountTest, TheStoredFormsAreReadAsTheControlsShowThem)
{
    const struct {
        const char* klic;
        const char* ulozena;
        const char* zobrazena;
    } pripady[] = {
        {"LUMRAVIA/PLATNOST_KURSU_NB", "", "A"},   {"LUMRAVIA/PLATNOST_KURSU_NB", "n", "N"},
        {"LUMRAVIA/PLATNOST_KURSU_NB", "X", "A"},  {"OBDO/UCT_SLOZK_REZIM", "Povinně", "P"},
        {"OBDO/UCT_SLOZK_REZIM", "nepovinně", "N"}, {"OBDO/UCT_SLOZK_REZIM", "", "X"},
        {"OBDO/UCT_SLOZK_REZIM", "Q", "X"},        {"OBDO/POC_DNI_FIRST_UPOM", "", "0"},
        {"OBDO/TISK_DOKL_VCET_UC", "", "FALSE"},
    };
    for (const auto& p : pripady) {
        SCOPED_TRACE(std::string(p.klic) + " " + p.ulozena);
        Uloz(QLatin1String(p.klic), QString::fromUtf8(p.ulozena));
        TFormCfgAccount okno;
        okno.Inicializuj();
        EXPECT_EQ(okno.Hodnoty().value(QLatin1String(p.klic)), QLatin1String(p.zobrazena));
    }
    // An empty validity is written back as the current day's.
    Uloz(QStringLiteral("LUMRAVIA/PLATNOST_KURSU_NB"), QString());
    TFormCfgAccount okno;
    okno.Inicializuj();
    okno.UlozUdaje();
    EXPECT_EQ(Ulozeno(QStringLiteral("LUMRAVIA/PLATNOST_KURSU_NB")), "A");
}

TEST_F(FrmCfgAccountTest, NotPostingToFoldersClearsTheTemplateAndAUserRecipientKeepsItsKind)
{
    const QString uzivatel = Hodnota("SELECT min(ID_OBJCT) FROM TOBJCT WHERE TRIDA_OBJCT = 'OBSUOSUZ'");
    Uloz(QStringLiteral("OBDO/ID_USER_FOR_OBDO_WARNING"), uzivatel);
    Uloz(QStringLiteral("OBDO/UCT_SLOZK_REZIM"), QStringLiteral("P"));
    TFormCfgAccount okno;
    okno.Inicializuj();
    EXPECT_EQ(okno.CoBoxDruhPrijemce()->currentText(), "Uživatel");
    EXPECT_EQ(okno.CoBoxPrijemce()->IDObjektu(), uzivatel);
    EXPECT_TRUE(okno.CoBoxSablonaSlozek()->isEnabled());
    // Choosing the recipient's kind is no change of the settings.
    okno.CoBoxDruhPrijemce()->setCurrentIndex(1);
    EXPECT_FALSE(okno.Zmeneno());
    okno.CoBoxUctSlozkyRezim()->setCurrentIndex(0);
    EXPECT_TRUE(okno.Zmeneno());
    EXPECT_FALSE(okno.CoBoxSablonaSlozek()->isEnabled());
    EXPECT_EQ(okno.CoBoxSablonaSlozek()->IDObjektu(), "");
}

TEST_F(FrmCfgAccountTest, ClosingAsksAboutTheSettingsFirstAndThenEachFrameInOrder)
{
    TFormCfgAccount okno;
    okno.Loaded();
    okno.Inicializuj();
    EXPECT_EQ(okno.PgCtrl()->isTabVisible(okno.PgCtrl()->indexOf(okno.TabShDph())),
              TDbZakl::Current().GlobInfo().PlatceDph());
    QStringList dotazy;
    okno.OnDotazRamce = [&](const QString& ramec) { dotazy << ramec; };
    for (int i = 0; i < okno.PgCtrl()->count(); ++i)
        okno.PgCtrl()->setCurrentIndex(i);
    ASSERT_NE(okno.FrameUcRozvrh(), nullptr);
    ASSERT_NE(okno.FrameSouvztaznosti(), nullptr);

    okno.NastavHodnotu(QStringLiteral("OBDO/TXT_NEVYSTAVEN"), QStringLiteral("Jiný text"));
    ASSERT_TRUE(okno.Zmeneno());
    const QString puvodni = Ulozeno(QStringLiteral("OBDO/TXT_NEVYSTAVEN"));
    dialog->VychoziOdpoved = mrCancel;
    EXPECT_FALSE(okno.CloseQuery());
    EXPECT_TRUE(dotazy.isEmpty());
    EXPECT_TRUE(dialog->Texty().contains(TKCfgAccount::DotazZmeny()));

    dialog->VychoziOdpoved = mrNo;
    EXPECT_TRUE(okno.CloseQuery());
    EXPECT_EQ(Ulozeno(QStringLiteral("OBDO/TXT_NEVYSTAVEN")), puvodni);
    QStringList poradi = {QStringLiteral("TFrameVelCisUcRozvrh"), QStringLiteral("TFrameSouvztaznosti")};
    if (okno.FrameDPHObdobi())
        poradi.prepend(QStringLiteral("TFrameDPHObdobi"));
    EXPECT_EQ(dotazy, poradi);
}

} // namespace
