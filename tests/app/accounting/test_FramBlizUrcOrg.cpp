// An organisation's closer determination on the demonstration branch: the
// bank and health-insurer boxes making and (after the question) deleting
// the role rows, the statement and order procedures only for a bank where
// the own firm has an account, and the bank's rate list downloaded from an
// HTTP server of the test's own on 127.0.0.1 into a path inside the user's
// folder, then read by the bank's import procedure.
#include "app/accounting/FramBlizUrcOrg.h"
#include "app/viewers/support/ProhlizeceFixture.h"
#include "common/WaitUntil.h"

#include "nonvisual/model/TKDatObjekt.h"
#include "visual/controls/KEditObjekt.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTemporaryDir>

namespace {

// Answers every request with the text file of the moment and keeps the
// requests' heads.
class TKurzyServer {
public:
    TKurzyServer()
    {
        FServer.listen(QHostAddress::LocalHost);
        QObject::connect(&FServer, &QTcpServer::newConnection, [this] {
            QTcpSocket* spojeni = FServer.nextPendingConnection();
            QObject::connect(spojeni, &QTcpSocket::readyRead, spojeni, [this, spojeni] {
                FPozadavek += spojeni->readAll();
                if (!FPozadavek.contains("\r\n\r\n"))
                    return;
                Hlavicky << QString::fromLatin1(FPozadavek);
                FPozadavek.clear();
                spojeni->write("HTTP/1.0 200 OK\r\nContent-Type: text/plain; charset=utf-8\r\nContent-Length: "
                               + QByteArray::number(Listek.size()) + "\r\n\r\n" + Listek);
                spojeni->disconnectFromHost();
            });
            QObject::connect(spojeni, &QTcpSocket::disconnected, spojeni, &QObject::deleteLater);
        });
    }
    QString Adresa() const { return QStringLiteral("http://127.0.0.1:%1/denni_kurz.txt").arg(FServer.serverPort()); }

    QByteArray Listek;
    QStringList Hlavicky;

private:
    QTcpServer FServer;
    QByteArray FPozadavek;
};

class FramBlizUrcOrgTest : public ProhlizeceTest {
protected:
    void SetUp() override
    {
        ProhlizeceTest::SetUp();
        nazev = test::UniqueName(QStringLiteral("Organizace"));
        idOrg = NovyObjekt(QStringLiteral("OBSUOR"), nazev);
        swift = QStringLiteral("BU") + QString::number(qHash(nazev) % 9000000 + 1000000);
        Prihlas(QStringLiteral("DEMOSPRAVCE"));
        organizace.SetId(idOrg);
        organizace.SetKodTridy(QStringLiteral("OBSUOR"));
        organizace.SetNazev(nazev);
    }
    // The role's rows and the organisation's mark, as "1/true".
    QString Banka() const
    {
        return Hodnota("SELECT count(*) || '/' || (SELECT BANKA_ORGAN FROM TORGAN WHERE ID_ORGAN = $1::bigint) "
                       "FROM TBANKY WHERE ID_BANKY = $1::bigint",
                       {idOrg});
    }
    QString Pojistovna() const
    {
        return Hodnota("SELECT count(*) || '/' || (SELECT ZDRAV_POJ_ORGAN FROM TORGAN WHERE ID_ORGAN = $1::bigint) "
                       "FROM TZDRPO WHERE ID_ZDRPO = $1::bigint",
                       {idOrg});
    }

    QString nazev, idOrg, swift;
    TKDatObjekt organizace;
};

TEST_F(FramBlizUrcOrgTest, TheBoxesMakeTheRoleRowsAndUncheckingDeletesThemAfterTheQuestion)
{
    TFrameBlizUrcOrg ramec;
    ramec.SetAktObj(&organizace);
    // What the contact viewer does around its own save.
    const auto ulozit = [&ramec] {
        if (!ramec.LzeUlozit())
            return false;
        ramec.Uloz();
        ramec.Zrus();
        return true;
    };
    EXPECT_FALSE(ramec.ChBanka()->isChecked());
    EXPECT_FALSE(ramec.ChBanka()->isEnabled());
    ramec.Edituj();
    EXPECT_TRUE(ramec.ChBanka()->isEnabled());
    EXPECT_FALSE(ramec.EdSwift()->isEnabled());
    EXPECT_FALSE(ramec.MaZmeny());

    ramec.ChBanka()->click();
    EXPECT_EQ(Zpravy(), QStringList{TKBlizUrcOrg::InfoNovaBanka(nazev)});
    EXPECT_TRUE(ramec.EdSwift()->isEnabled());
    EXPECT_TRUE(ramec.MaZmeny());
    // The country from the register: the current one offered first.
    ramec.EdZeme()->setText(QStringLiteral("sk"));
    runner->Odpovez(mrOk);
    ramec.BtnZeme()->click();
    EXPECT_EQ(ramec.EdZeme()->text(), QStringLiteral("SK"));
    ramec.EdZeme()->setText(QStringLiteral("CZ"));
    VymazZpravy();
    EXPECT_FALSE(ramec.LzeUlozit());
    EXPECT_EQ(Zpravy(), QStringList{QStringLiteral("Banka musí mít vyplněný swift kód a zemi.")});
    EXPECT_EQ(Banka(), "0/false");
    ramec.EdSwift()->setText(swift);
    ramec.EdSmerKod()->setText(QStringLiteral("7771"));
    ASSERT_TRUE(ulozit()) << Zpravy().join(u'|').toStdString();
    EXPECT_EQ(Banka(), "1/true");
    EXPECT_EQ(Hodnota("SELECT NAZEV_BANKY || '/' || SMER_KOD_BANKY FROM TBANKY WHERE SWIFT_BANKY = $1", {swift}),
              nazev + QStringLiteral("/7771"));
    EXPECT_FALSE(ramec.EdSwift()->isEnabled());
    EXPECT_TRUE(ramec.BtnKurzy()->isEnabled());

    // The statement and order procedures wait for an account of the own
    // firm at this bank; the code is bound, never spliced.
    ramec.Edituj();
    EXPECT_FALSE(ramec.MaZmeny());
    EXPECT_FALSE(ramec.CoImpProc()->isEnabled());
    EXPECT_FALSE(TKBlizUrcOrg::MaFirmaUcetUBanky(Session(), QStringLiteral("X' OR 'a'='a")));
    Pg(QStringLiteral("INSERT INTO TBANUC (SWIFT_BANUC, CISLO_BANUC) VALUES ('%1', '19-123457');"
                      "INSERT INTO TSUBUC (ID_SUBJC_SUBUC, SWIFT_BANUC_SUBUC, CISLO_BANUC_SUBUC) VALUES (%2, '%1', "
                      "'19-123457')")
           .arg(swift, TDbZakl::Current().GlobInfo().IdUserOrgan));
    ramec.Obnov();
    EXPECT_TRUE(ramec.CoImpProc()->isEnabled());
    EXPECT_TRUE(ramec.CoExpProc()->isEnabled());

    // Unchecking a stored role asks; its row goes with the save only.
    dialog->VychoziOdpoved = mrNo;
    ramec.ChBanka()->click();
    EXPECT_TRUE(ramec.ChBanka()->isChecked());
    dialog->VychoziOdpoved = mrYes;
    ramec.ChBanka()->click();
    EXPECT_FALSE(ramec.ChBanka()->isChecked());
    EXPECT_EQ(Banka(), "1/true");
    ASSERT_TRUE(ulozit()) << Zpravy().join(u'|').toStdString();
    EXPECT_FALSE(ramec.ChBanka()->isChecked());
    EXPECT_EQ(Banka(), "0/false");

    VymazZpravy();
    ramec.Edituj();
    ramec.ChZdravPoj()->click();
    EXPECT_EQ(Zpravy(), QStringList{TKBlizUrcOrg::InfoNovaZdrPoj(nazev)});
    ramec.EdKodZdrPoj()->setText(QStringLiteral("211"));
    ramec.EdVarS()->setText(QStringLiteral("2026"));
    const QString osoba = NovyObjekt(QStringLiteral("OBSUOS"), QStringLiteral("Referent Pojišťovny"));
    ramec.EdOsoba()->SetIdObjektu(osoba);
    ASSERT_TRUE(ulozit()) << Zpravy().join(u'|').toStdString();
    EXPECT_EQ(Pojistovna(), "1/true");
    EXPECT_EQ(Hodnota("SELECT KOD_ZDRPO || '/' || VARS_ZDRPO || '/' || ID_OSOBY_ZDRPO FROM TZDRPO WHERE ID_ZDRPO = $1",
                      {idOrg.toLongLong()}),
              QStringLiteral("211/2026/") + osoba);
    ramec.Edituj();
    ramec.ChZdravPoj()->click();
    ASSERT_TRUE(ulozit()) << Zpravy().join(u'|').toStdString();
    EXPECT_EQ(Pojistovna(), "0/false");

    // Another user without the right to change the organisation.
    Prihlas(QStringLiteral("DEMOOBCHODNIK"));
    Pg(QStringLiteral("UPDATE TOBJCT SET PRAVA_GRP_OBJCT = 'R', PRAVA_OTH_OBJCT = 'R' WHERE ID_OBJCT = %1").arg(idOrg));
    EXPECT_THROW(TKBlizUrcOrg::UlozZdrPoj(Session(), idOrg, {QStringLiteral("205"), {}, {}, {}}), std::exception);
    EXPECT_EQ(Pojistovna(), "0/false");
}

TEST_F(FramBlizUrcOrgTest, TheDownloadPathMustLieInsideTheUsersFolder)
{
    QTemporaryDir domov, jinde;
    ASSERT_TRUE(QDir(domov.path()).mkdir(QStringLiteral("kurzy")));
    ASSERT_TRUE(QFile::link(jinde.path(), domov.filePath(QStringLiteral("odkaz"))));
    const QString d = domov.path();
    const struct {
        QString Ulozena;
        QString Vysledek;
    } cesty[] = {
        {d + QStringLiteral("/kurzy/kurz.txt"), d + QStringLiteral("/kurzy/kurz.txt")},
        {d + QStringLiteral("/kurzy/../kurz.txt"), d + QStringLiteral("/kurz.txt")},
        {d + QStringLiteral("/../kurz.txt"), {}},
        {jinde.filePath(QStringLiteral("kurz.txt")), {}},
        {d + QStringLiteral("/odkaz/kurz.txt"), {}},
        {d + QStringLiteral("/neni/kurz.txt"), {}},
        {d + QStringLiteral("/kurzy"), {}},
        {QStringLiteral("kurz.txt"), {}},
        {d + QStringLiteral("x/kurz.txt"), {}},
        {{}, {}},
    };
    for (const auto& c : cesty)
        EXPECT_EQ(TKBlizUrcOrg::BezpecnaCesta(c.Ulozena, d), c.Vysledek) << c.Ulozena.toStdString();
}

TEST_F(FramBlizUrcOrgTest, TheRateListIsDownloadedWithoutCachingAndReadByTheBanksProcedure)
{
    QTemporaryDir domov;
    const QByteArray staryDomov = qgetenv("HOME");
    qputenv("HOME", domov.path().toUtf8());
    TKurzyServer server;
    const QString soubor = domov.filePath(QStringLiteral("kurz.txt"));
    TKBlizUrcOrg::UlozBanku(Session(), idOrg,
                            {swift, QStringLiteral("CZ"), QString(), QString(), QString(), server.Adresa(), soubor,
                             QStringLiteral("Import_KL_CNB")});
    TFrameBlizUrcOrg ramec;
    ramec.SetAktObj(&organizace);
    ASSERT_TRUE(ramec.BtnTestStazeni()->isEnabled());
    interaction->SetDefaultMessageAnswer(mrYes);

    server.Listek = "02.03.2026 #43\nzemě|měna|množství|kód|kurz\nEMU|euro|1|EUR|24,315\nMaďarsko|forint|100|HUF|"
                    "6,402\n";
    ASSERT_TRUE(ramec.TestStazeni()) << Zpravy().join(u'|').toStdString();
    ASSERT_EQ(server.Hlavicky.size(), 1);
    EXPECT_TRUE(server.Hlavicky[0].contains(QLatin1String("Cache-Control: no-store, no-cache"), Qt::CaseInsensitive));
    EXPECT_TRUE(server.Hlavicky[0].contains(QLatin1String("Pragma: no-cache"), Qt::CaseInsensitive));
    QFile stazeny(soubor);
    ASSERT_TRUE(stazeny.open(QIODevice::ReadOnly));
    EXPECT_EQ(stazeny.readAll(), server.Listek);
    stazeny.close();
    const char* kurzy = "SELECT string_agg(MENA_KURZY || ' ' || JEDN_KURZY || ' ' || KURS_KURZY::float8, ', ' ORDER BY "
                        "MENA_KURZY) FROM TKURZY WHERE DAT_KURZY = $1::date AND ID_BANKY_KURZY = $2";
    EXPECT_EQ(Hodnota(kurzy, {QStringLiteral("2026-03-02"), idOrg}), "EUR 1 24.315, HUF 100 6.402");

    // The address shown in the frame's web window, captioned by the bank.
    runner->Odpovez(mrCancel);
    ramec.BtnKurzUrl()->click();
    EXPECT_EQ(runner->Spustena().constLast(), nazev + QStringLiteral(": kurzovní lístek"));
    ASSERT_TRUE(test::WaitUntil([&] { return server.Hlavicky.size() == 2; }));
    EXPECT_TRUE(server.Hlavicky[1].contains(QLatin1String("Pragma: no-cache"), Qt::CaseInsensitive));

    // A bad line: the whole list refused with its number, nothing written.
    QFile::remove(soubor);
    VymazZpravy();
    server.Listek = "03.03.2026 #44\nzemě|měna|množství|kód|kurz\nEMU|euro|1|EUR|24,3\nUSA|dolar|1|USD|22.1\n";
    EXPECT_FALSE(ramec.TestStazeni());
    EXPECT_TRUE(Zpravy().join(u'|').contains(QStringLiteral("Řádek 4 kurzovního lístku má neplatný kurz \"22.1\".")))
        << Zpravy().join(u'|').toStdString();
    EXPECT_EQ(Hodnota(kurzy, {QStringLiteral("2026-03-03"), idOrg}), "");

    // A stored path outside the user's folder is not written: the save
    // dialog asks, and cancelled it downloads nothing.
    QTemporaryDir jinde;
    TKBlizUrcOrg::UlozBanku(Session(), idOrg,
                            {swift, QStringLiteral("CZ"), QString(), QString(), QString(), server.Adresa(),
                             jinde.filePath(QStringLiteral("kurz.txt")), QStringLiteral("Import_KL_CNB")});
    ramec.Obnov();
    runner->Odpovez(mrCancel);
    EXPECT_FALSE(ramec.TestStazeni());
    EXPECT_EQ(server.Hlavicky.size(), 3);
    EXPECT_FALSE(QFile::exists(jinde.filePath(QStringLiteral("kurz.txt"))));
    qputenv("HOME", staryDomov);
}

} // namespace
