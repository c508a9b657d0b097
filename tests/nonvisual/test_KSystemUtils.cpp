#include "common/QtPrint.h"
#include "nonvisual/framework/KSystemUtils.h"
#include "platform/AppContext.h"
#include "platform/DateUtils.h"
#include "platform/FormatUtils.h"
#include "platform/ScriptedUserInteraction.h"
#include "platform/TRegistry.h"

#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// A fresh settings folder for each test.
class KSystemUtilsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(FDir.isValid());
        qputenv("LUMRA_CONFIG_DIR", FDir.path().toUtf8());
    }
    void TearDown() override { qunsetenv("LUMRA_CONFIG_DIR"); }

    QString Cesta(const QString& jmeno) const { return FDir.filePath(jmeno); }
    void Vytvor(const QString& jmeno) const
    {
        QFile f(Cesta(jmeno));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    }

private:
    QTemporaryDir FDir;
};

QString CteniStroje(const QString& klic, const QString& hodnota)
{
    TRegistry reg(KEY_READ);
    reg.SetRootKey(HKEY_LOCAL_MACHINE);
    if (!reg.OpenKeyReadOnly(klic) || !reg.ValueExists(hodnota))
        return QStringLiteral("<není>");
    return reg.ReadString(hodnota);
}

TEST_F(KSystemUtilsTest, DejVolneJmenoSouboru)
{
    const QString chybi = Cesta(QStringLiteral("vypis.pdf"));
    EXPECT_EQ(DejVolneJmenoSouboru(chybi), chybi);

    Vytvor(QStringLiteral("vypis.pdf"));
    const QString dnes = FormatDateTime(QStringLiteral("yyyymmdd"), Date());
    EXPECT_EQ(DejVolneJmenoSouboru(chybi), Cesta(QStringLiteral("vypis_") + dnes + QStringLiteral(".pdf")));
    Vytvor(QStringLiteral("vypis_") + dnes + QStringLiteral(".pdf"));
    Vytvor(QStringLiteral("vypis_") + dnes + QStringLiteral("_1.pdf"));
    EXPECT_EQ(DejVolneJmenoSouboru(chybi), Cesta(QStringLiteral("vypis_") + dnes + QStringLiteral("_2.pdf")));
}

TEST_F(KSystemUtilsTest, FileAccess)
{
    Vytvor(QStringLiteral("a.txt"));
    EXPECT_EQ(DejPristupKSouboru(Cesta(QStringLiteral("a.txt"))), 64);
    EXPECT_TRUE(SouborLzeOtevrit(Cesta(QStringLiteral("a.txt"))));
    QFile::setPermissions(Cesta(QStringLiteral("a.txt")), QFileDevice::ReadOwner);
    // The superuser writes whatever the permissions say.
    if (!QFileInfo(Cesta(QStringLiteral("a.txt"))).isWritable()) {
        EXPECT_EQ(DejPristupKSouboru(Cesta(QStringLiteral("a.txt"))), 32);
    }
    EXPECT_EQ(DejPristupKSouboru(Cesta(QStringLiteral("chybi.txt"))), 16);
    EXPECT_FALSE(QFile::exists(Cesta(QStringLiteral("chybi.txt")))) << "asking creates nothing";
    EXPECT_FALSE(SouborLzeOtevrit(Cesta(QStringLiteral("chybi.txt"))));
}

TEST_F(KSystemUtilsTest, LastLoginIsRemembered)
{
    const QString klicDb = QStringLiteral("\\Software\\Zornetsoft\\Lumravia\\Database");
    ZapisPosledniPrihlaseni(QStringLiteral("srv"), QStringLiteral("ANONYMOUS"), QStringLiteral("LUMRAVIA"));
    ZapisPosledniPrihlaseni(QStringLiteral("srv"), QString(), QStringLiteral("LUMRAVIA"));
    EXPECT_EQ(CteniStroje(klicDb + QStringLiteral("\\srv"), QStringLiteral("User")), "<není>");

    ZapisPosledniPrihlaseni(QStringLiteral("srv"), QStringLiteral("novak"), QStringLiteral("FIRMA"));
    EXPECT_EQ(CteniStroje(klicDb + QStringLiteral("\\srv"), QStringLiteral("User")), "novak");
    EXPECT_EQ(CteniStroje(klicDb + QStringLiteral("\\srv"), QStringLiteral("Appl")), "FIRMA");
    EXPECT_EQ(CteniStroje(klicDb, QStringLiteral("LastServer")), "srv");
}

TEST_F(KSystemUtilsTest, InstallFolder)
{
    EXPECT_EQ(DejInstalacniAdresar(), "");
    TRegistry reg;
    reg.SetRootKey(HKEY_LOCAL_MACHINE);
    ASSERT_TRUE(reg.OpenKey(QStringLiteral("\\Software\\Zornetsoft\\Lumravia"), true));
    reg.WriteString(QStringLiteral("InstallDir"), QStringLiteral("/opt/lumravia"));
    EXPECT_EQ(DejInstalacniAdresar(), "/opt/lumravia");
}

TEST(KSystemUtils, DataAndTempFolders)
{
    QTemporaryDir dir;
    qputenv("XDG_DATA_HOME", dir.path().toUtf8());
    const QString slozka = DejDatovouSlozku();
    qunsetenv("XDG_DATA_HOME");
    EXPECT_TRUE(slozka.startsWith(dir.path()));
    EXPECT_TRUE(slozka.endsWith(QLatin1Char('/')));
    EXPECT_TRUE(QFileInfo(slozka).isDir());
    EXPECT_TRUE(DejTempAdresar().endsWith(QLatin1Char('/')));
}

TEST(KSystemUtils, ComputerName)
{
    const QByteArray puvodni = qgetenv("COMPUTERNAME");
    qputenv("COMPUTERNAME", "STANICE1");
    EXPECT_EQ(DejJmenoPocitace(), "STANICE1");
    qunsetenv("COMPUTERNAME");
    qputenv("PCID", "PC7");
    EXPECT_EQ(DejJmenoPocitace(), "PC7");
    qunsetenv("PCID");
    EXPECT_FALSE(DejJmenoPocitace().isEmpty());
    if (!puvodni.isNull())
        qputenv("COMPUTERNAME", puvodni);
}

TEST(KSystemUtils, VarujKdyzNe)
{
    TScopedAppContext context;
    auto scripted = std::make_unique<TScriptedUserInteraction>();
    TScriptedUserInteraction& ui = *scripted;
    context.Context().SetUserInteraction(std::move(scripted));
    EXPECT_TRUE(VarujKdyzNe(true, QStringLiteral("nic")));
    EXPECT_TRUE(ui.Requests().empty());
    EXPECT_FALSE(VarujKdyzNe(false, QStringLiteral("Pozor")));
    ASSERT_EQ(ui.Requests().size(), 1u);
    EXPECT_EQ(ui.Requests()[0].Text, "Pozor");
    EXPECT_EQ(ui.Requests()[0].DlgType, TMsgDlgType::mtWarning);
    EXPECT_EQ(ui.Requests()[0].Buttons, TMsgDlgButtons(mbOK));
}

class TNahravac : public IKZvukovaSluzba {
public:
    explicit TNahravac(QStringList& log) : Log(log) {}
    void Prehraj(const QString& udalost, bool dohrat) override
    {
        Log << udalost + (dohrat ? QStringLiteral("!") : QString());
    }
    QStringList& Log;
};

TEST(KSystemUtils, EventSounds)
{
    TScopedAppContext context;
    PrehrajZvukUdalosti(3); // without a service nothing happens
    QStringList log;
    context.Context().Set<IKZvukovaSluzba>(std::make_unique<TNahravac>(log));
    PrehrajZvukUdalosti(1);
    PrehrajZvukUdalosti(3);
    PrehrajZvukUdalosti(10);
    PrehrajZvukUdalosti(11);
    PrehrajZvukUdalosti(-1);
    NastavZvukyZapnuty(false);
    PrehrajZvukUdalosti(4);
    NastavZvukyZapnuty(true);
    EXPECT_EQ(log, QStringList({"WindowsLogoff!", "LumraviaNewMail", "SystemHand"}));
}

TEST(KSystemUtils, XMLParserIsCheckedOnce)
{
    EXPECT_TRUE(JeXMLParserDostupny());
    EXPECT_TRUE(JeXMLParserDostupny());
}

TEST(KSystemUtils, BinaryStrings)
{
    const QByteArray bajty("\x01\x02\xFF\x00\x7F\x80", 6);
    const QString text = PoleNaBinarniRetezec(bajty);
    EXPECT_EQ(text.size(), 3);
    EXPECT_EQ(text.at(0).unicode(), 0x0201);
    EXPECT_EQ(BinarniRetezecNaPole(text), bajty);
}

} // namespace
