/*
 * Pins down the observable behaviour of the mail receiver's switch parser, branch lock and log
 * with GoogleTest. The switch cases run as a table: each argument list is parsed, the result is
 * flattened to one string, and that string is compared with the expected one. Refused values are
 * checked through the exception's message, the lock through its exact SQL text. The log test
 * writes to a temporary folder and compares what reached the file with what reached the window
 * callback.
 */
#include "mail/core/KPrepinacePrijmu.h"
#include "mail/core/TDMoMailReceiver.h"
#include "mail/core/TKLogPosty.h"
#include "nonvisual/framework/ExceptLumravia.h"

#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

struct TPripadPrepinacu {
    QStringList Parametry;
    // What the switches ask, written as "field=value" items.
    QString Ocekavano;
};

// Items come out in the fixed order of the code below, not in the order of the switches, so
// "/ISDSONLY /nodelete /Fax" gives "fax nodelete isdsonly". Fields at their default add nothing;
// an empty result therefore means that no switch took effect.
QString Popis(const TKPrepinacePrijmu& p)
{
    QStringList casti;
    // A switch given with an empty value would still show, as "db=", while an absent one leaves no
    // item.
    const auto hodnota = [&casti](const char* jmeno, const std::optional<QString>& v) {
        if (v)
            casti << QLatin1String(jmeno) + u'=' + *v;
    };
    hodnota("db", p.Server);
    hodnota("appl", p.Aplikace);
    hodnota("usr", p.Login);
    hodnota("pwd", p.Heslo);
    if (p.Konfigurace)
        casti << QStringLiteral("cfg");
    if (p.Fax)
        casti << QStringLiteral("fax");
    if (p.NemazatZeServeru)
        casti << QStringLiteral("nodelete");
    // The mode is printed as the enumerator's number, so renumbering the enum breaks the expected
    // "isds=1" and "isds=2".
    if (p.RezimIsds != ri_Produkce)
        casti << QStringLiteral("isds=%1").arg(int(p.RezimIsds));
    if (p.PouzeIsds)
        casti << QStringLiteral("isdsonly");
    if (p.Cekani)
        casti << QStringLiteral("timeout=%1").arg(p.Cekani);
    return casti.join(u' ');
}

TEST(ReceiveSwitches, NamesInAnyCaseValuesAsTypedFirstPrefixWins)
{
    // Ten characters over the limit: the parser keeps the first 50 of a password.
    const QString dlouhe = QString(60, u'x');
    const TPripadPrepinacu pripady[] = {
        {{QStringLiteral("/db=Server1"), QStringLiteral("/Appl=Firma_A"), QStringLiteral("/usr=LumraMailer")},
            QStringLiteral("db=Server1 appl=Firma_A usr=LumraMailer")},
        // The password stays as typed: the server compares it exactly.
        {{QStringLiteral("/PWD=Tajne-Heslo")}, QStringLiteral("pwd=Tajne-Heslo")},
        {{QStringLiteral("/pwd=") + dlouhe}, QStringLiteral("pwd=") + QString(50, u'x')},
        {{QStringLiteral("/isds=test")}, QStringLiteral("isds=1")},
        {{QStringLiteral("/ISDS=TESTOVACI")}, QStringLiteral("isds=1")},
        {{QStringLiteral("/ISDS=off")}, QStringLiteral("isds=2")},
        {{QStringLiteral("/ISDS=PROD")}, QString()},
        {{QStringLiteral("/ISDSONLY"), QStringLiteral("/nodelete"), QStringLiteral("/Fax")},
            QStringLiteral("fax nodelete isdsonly")},
        // "/FAXY" begins with "/FAX"; "/CFG" is tested before "/FAX".
        {{QStringLiteral("/faxy"), QStringLiteral("/cfgx")}, QStringLiteral("cfg fax")},
        {{QStringLiteral("/TIMEOUT=15")}, QStringLiteral("timeout=15")},
        {{QStringLiteral("--service"), QStringLiteral("neznamy"), QStringLiteral("/X=1")}, QString()},
        // A later switch of the same name gives the value.
        {{QStringLiteral("/DB=a"), QStringLiteral("/db=b")}, QStringLiteral("db=b")},
    };
    for (const TPripadPrepinacu& pripad : pripady) {
        SCOPED_TRACE(pripad.Parametry.join(u' ').toStdString());
        // Compared as std::string so that a failure prints readable text.
        EXPECT_EQ(Popis(RozeberPrepinacePrijmu(pripad.Parametry)).toStdString(), pripad.Ocekavano.toStdString());
    }
}

TEST(ReceiveSwitches, ATimeOutThatIsNoWholeNumberIsRefused)
{
    // The null string leaves a bare "/TIMEOUT=", which must be refused too, not read as zero.
    for (const QString& hodnota : {QStringLiteral("abc"), QStringLiteral("1.5"), QString()}) {
        SCOPED_TRACE(hodnota.toStdString());
        try {
            RozeberPrepinacePrijmu({QStringLiteral("/TIMEOUT=") + hodnota});
            // Reached only when the parser did not throw; without it an accepted value would pass
            // unnoticed.
            ADD_FAILURE() << "accepted";
        } catch (const ExceptLumravia& e) {
            EXPECT_TRUE(e.Message().contains(QStringLiteral("není celé číslo"))) << e.Message().toStdString();
        }
    }
}

// The branch's lock: the same for any letter case of the branch's name,
// below 2^32 so that it meets no record lock.
TEST(ReceiveSwitches, TheLockOfTheBranch)
{
    // The number is fixed here because receivers exclude one another only if they derive the same
    // key from the same name. It lies above 2^31, so a signed 32-bit integer could not hold it.
    EXPECT_EQ(TDMoMailReceiver::SqlZamkuVetve(QStringLiteral("FIRMA")).toStdString(),
        "SET :Result = pg_try_advisory_lock(3199370180)");
    EXPECT_EQ(TDMoMailReceiver::SqlZamkuVetve(QStringLiteral("firma")), TDMoMailReceiver::SqlZamkuVetve(QStringLiteral("Firma")));
    EXPECT_NE(TDMoMailReceiver::SqlZamkuVetve(QStringLiteral("FIRMA2")), TDMoMailReceiver::SqlZamkuVetve(QStringLiteral("FIRMA")));
}

// The log's file is named after the server and the branch, and a name
// cannot lead it out of its folder.
TEST(ReceiveLog, FileNamesTargetsAndErrorPriority)
{
    QTemporaryDir slozka;
    TKLogPosty log(slozka.path() + QStringLiteral("/log"));
    QStringList okno;
    log.OnOkno = [&okno](const QString& radek, bool chyba) {
        okno << (chyba ? QStringLiteral("! ") : QString()) + radek;
    };
    // No file is set yet, so this line reaches the window only and is missing from the file's six
    // lines below.
    log.ZapisRadek(QStringLiteral("před připojením"), false, cl_Soubor);
    // Each dot, slash and space becomes an underscore: "../srv/x" turns into "___srv_x" and "FIRMA
    // A" into "FIRMA_A". The date is written as yyMMdd, here 261230.
    log.NastavSoubory(QStringLiteral("../srv/x"), QStringLiteral("FIRMA A"), QDate(2026, 12, 30));
    EXPECT_EQ(log.SouborLogu(), slozka.path() + QStringLiteral("/log/___srv_x_FIRMA_A_rcv_261230.log"));
    log.ZapisRadek(QStringLiteral("do souboru i okna"), false, cl_SouborAOkno);
    log.ZapisRadek(QStringLiteral("jen do souboru"), false, cl_Soubor);
    log.ZapisRadek(QStringLiteral("jen do okna"), false, cl_Okno);
    // Opens an error block: this line, the text after it and the closing dashes are all reported
    // with chyba set, though the caller passes no such flag.
    log.ZapisRadek(QStringLiteral("*** ERROR -----"), false, cl_SouborAOkno);
    log.ZapisRadek(QStringLiteral("popis chyby"), false, cl_SouborAOkno);
    log.ZapisRadek(QStringLiteral("---------------"), false, cl_SouborAOkno);
    // The first line after the block must be ordinary again. It is also the only one written with
    // a time stamp, so it is matched by a pattern rather than by exact text.
    log.ZapisRadek(QStringLiteral("po bloku"), true, cl_SouborAOkno);

    QFile soubor(log.SouborLogu());
    ASSERT_TRUE(soubor.open(QIODevice::ReadOnly));
    // Skipping empty parts drops the piece after the last line break, which would otherwise count
    // as a seventh line.
    const QStringList radky = QString::fromUtf8(soubor.readAll()).split(u'\n', Qt::SkipEmptyParts);
    ASSERT_EQ(radky.size(), 6);
    EXPECT_EQ(radky.mid(0, 5), (QStringList{QStringLiteral("do souboru i okna"), QStringLiteral("jen do souboru"),
                                   QStringLiteral("*** ERROR -----"), QStringLiteral("popis chyby"),
                                   QStringLiteral("---------------")}));
    // A stamped line: "dd.MM.yyyy hh:mm:ss text".
    EXPECT_TRUE(QRegularExpression(QStringLiteral(R"(^\d\d\.\d\d\.\d{4} \d\d:\d\d:\d\d po bloku$)")).match(radky[5]).hasMatch())
        << radky[5].toStdString();
    // Every line reaches the window (the journal), the block's as errors.
    ASSERT_EQ(okno.size(), 8);
    EXPECT_EQ(okno[0], QStringLiteral("před připojením"));
    // Written for the file alone, yet the callback receives it as well; only the file filters by
    // target, leaving out "jen do okna".
    EXPECT_EQ(okno[2], QStringLiteral("jen do souboru"));
    EXPECT_EQ(okno[4], QStringLiteral("! *** ERROR -----"));
    EXPECT_EQ(okno[6], QStringLiteral("! ---------------"));
    EXPECT_FALSE(okno[7].startsWith(u'!'));
}

} // namespace
