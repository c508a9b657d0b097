// 10,000 queued mails of one outside addressee each, sent through Postfix
// (which discards them) by the send program's engine in one pass: the
// queue, each mail's message and addressees read through the mail
// programs' routines, RSET, MAIL, RCPT and DATA with each reply read, the
// addressee marked and the mail moved out of the queue, every step logged.
// Twin: the same messages through the same SMTP client, the queue read and
// the rows set by plain libpq statements. Before each side the mails are
// queued again (untimed). Goal: within 1.5x of the twin, 3 iterations.
// Postfix needs root. Master branch. The engine's log goes to the standard
// error: run with 2>/dev/null. For a profile: LUMRA_BENCH_SIZES=500 queues
// fewer mails, and LUMRA_BENCH_STATEMENTS=FILE writes the server's
// statement statistics of the runs (both sides) there.
#include "BenchSession.h"
#include "BenchStatistika.h"
#include "common/MailTestServer.h"
#include "mail/core/TDMoMailSender.h"
#include "mail/core/TKLogPosty.h"
#include "nonvisual/mail/KTestPripojeniMailu.h"
#include "nonvisual/mail/TKSmtpKlient.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <string>

namespace {

using namespace bench;

const char* const application = "bench_mailsend";
// Default size of the queue; Setup replaces it with a positive LUMRA_BENCH_SIZES before the mails
// are made.
int Zasilek = 10000;
// Stays null until Setup has run, which main checks. Both mail servers keep their files below it,
// so it is deleted last.
QTemporaryDir* slozka = nullptr;
std::unique_ptr<test::TPostfixTestu> postfix;

void Setup()
{
    // A value that is not one whole number reads as 0 and keeps the default: 500 queues 500 mails,
    // while "500,1000" leaves 10,000.
    if (const int pocet = qEnvironmentVariableIntValue("LUMRA_BENCH_SIZES"); pocet > 0)
        Zasilek = pocet;
    ImportBranch(application);
    slozka = new QTemporaryDir;
    // Others get the execute right alone: a server process under another account can pass through
    // to paths below the folder but not list it.
    QFile::setPermissions(slozka->path(), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner
        | QFileDevice::ExeGroup | QFileDevice::ExeOther);
    qputenv("LUMRA_TEST_BUILD_DIR", QFile::encodeName(slozka->path()));
    // Started although the mails go to Postfix: Server() and SendQueue take the CA file from its
    // Instance.
    test::TMailTestServer::Start(slozka->filePath(QStringLiteral("mail-server")));
    QDir().mkpath(slozka->filePath(QStringLiteral("postfix")));
    test::TPostfixTestu::TNastaveni nastaveni;
    nastaveni.BezPrihlaseni = true;
    nastaveni.Zahodit = true;
    postfix = std::make_unique<test::TPostfixTestu>(slozka->filePath(QStringLiteral("postfix")), nastaveni);

    PGconn* admin = BranchConnect(application);
    // The port comes from the running Postfix object, so the settings rows can be written only
    // after it is made.
    const std::string port = std::to_string(postfix->SmtpPort());
    Exec(admin, ("INSERT INTO TGLINF (SEKCE_GLINF, PROMENNA_GLINF, HODNOTA_GLINF) VALUES "
                 "('OBKOEM', 'SMTP_IP_ADDR', 'localhost'), ('OBKOEM', 'SMTP_IP_PORT', '" + port + "')")
                    .c_str());
    // The fixed ID marks the benchmark's own mails: Zarad selects by it, and the twin joins
    // through it to get the address for MAIL.
    Exec(admin, "INSERT INTO TELADR (ID_ELADR, ID_SUBJC_ELADR, TYP_ELADR, ADR_ELADR, PORADI_ELADR, LOCAL_ELADR) "
                "VALUES (900000001, Dej_Id_Uziv(), 'E', 'odesilatel@lumra.test', 1, true)");
    const std::string mailu = std::to_string(Zasilek);
    Exec(admin, ("CREATE TEMP TABLE nove AS SELECT CREATE_OBJCT('OBKOEM', 'Zásilka ' || g) AS id, g "
                 "FROM generate_series(1, " + mailu + ") g").c_str());
    // This and the ON CONFLICT below work whether or not CREATE_OBJCT has already made the rows.
    Exec(admin, "INSERT INTO TKOMUN (ID_KOMUN) SELECT id FROM nove WHERE NOT EXISTS "
                "(SELECT 1 FROM TKOMUN WHERE ID_KOMUN = id)");
    // State 50 is what the twin's query takes as queued. The chr(13) and chr(10) pairs end the
    // lines, and the doubled pair after MIME-Version separates the headers from the body.
    Exec(admin, "INSERT INTO TEMAIL (ID_EMAIL, ADR_ODES_EMAIL, ID_ELADR_ODES_EMAIL, STAV_EMAIL, DRAFT_EMAIL, "
                "RFC_ID_MSG_EMAIL, DATA_EMAIL) SELECT id, 'odesilatel@lumra.test', 900000001, 50, false, "
                "'LumraId-' || id || '-odesilatel@lumra.test', 'From: odesilatel@lumra.test' || chr(13) || chr(10) || "
                "'To: adresat' || g || '@lumra.test' || chr(13) || chr(10) || 'Subject: Zásilka ' || g || chr(13) || "
                "chr(10) || 'Message-ID: <LumraId-' || id || '-odesilatel@lumra.test>' || chr(13) || chr(10) || "
                "'MIME-Version: 1.0' || chr(13) || chr(10) || chr(13) || chr(10) || repeat('Obsah zásilky, "
                "řádek textu o sedmdesáti znacích pro představu běžného dopisu.' || chr(13) || chr(10), 30) "
                "FROM nove ON CONFLICT (ID_EMAIL) DO UPDATE SET ADR_ODES_EMAIL = excluded.ADR_ODES_EMAIL, "
                "ID_ELADR_ODES_EMAIL = excluded.ID_ELADR_ODES_EMAIL, STAV_EMAIL = 50, DRAFT_EMAIL = false, "
                "RFC_ID_MSG_EMAIL = excluded.RFC_ID_MSG_EMAIL, DATA_EMAIL = excluded.DATA_EMAIL");
    // One row per mail, so the twin's join returns each mail once.
    Exec(admin, "INSERT INTO TVAOZX (ID_EMAIL_VAOZX, ADRESA_VAOZX, TYP_ADR_VAOZX) "
                "SELECT id, 'adresat' || g || '@lumra.test', 'E' FROM nove");
    Exec(admin, "CREATE EXTENSION IF NOT EXISTS pg_stat_statements");
    PQfinish(admin);
}

// Undoes what a side changed, so that both start with the same queue. A mail that was not sent is
// still in state 50 and needs no change.
void Zarad(PGconn* admin)
{
    Exec(admin, "UPDATE TEMAIL SET STAV_EMAIL = 50 WHERE STAV_EMAIL = 0 AND ID_ELADR_ODES_EMAIL = 900000001");
    Exec(admin, "UPDATE TVAOZX SET ODESLANO_VAOZX = false WHERE ODESLANO_VAOZX");
}

TKMailServer Server()
{
    TKMailServer s = MailServerSmtp(QStringLiteral("localhost"), QString::number(postfix->SmtpPort()), {}, {});
    s.DuveryhodneCa = {test::TMailTestServer::Instance().CaCertFile()};
    return s;
}

void SendQueue(benchmark::State& state)
{
    // Declared before the sender that holds its address, so it is destroyed after it.
    TKLogPosty log(slozka->filePath(QStringLiteral("log")), QStringLiteral("snd"));
    TDMoMailSender odesilac(&log);
    TKNastaveniDemonu n;
    n.Server = QStringLiteral("bench");
    n.Aplikace = QString::fromLatin1(application);
    n.Login = QString::fromLatin1(TLocalServer::SuperUser);
    n.Heslo = password;
    n.DuveryhodneCa = {test::TMailTestServer::Instance().CaCertFile()};
    if (odesilac.Inicializace(n, {}) != vs_Bezi)
        std::fprintf(stderr, "the sender did not start\n");
    PGconn* admin = BranchConnect(application);
    // Reset after the seeding and the engine's start, to keep their statements out of the
    // statistics.
    PQclear(PQexec(admin, "SELECT pg_stat_statements_reset()"));
    TKSmtpKlient smtp(Server());
    // Each side empties the queue, so both get Zarad as their preparation; without it the second
    // would find nothing to send.
    Alternate(
        state, [&] { odesilac.DoContinue(); odesilac.DoPause(); },
        [&] {
            // The result is read whole before the loop, so the updates below do not disturb it.
            // The loop takes its columns by position: 0 mail, 1 message, 2 sender, 3 addressee
            // row, 4 address.
            PGresult* fronta = PQexec(admin,
                "SELECT e.ID_EMAIL, e.DATA_EMAIL, a.ADR_ELADR, x.ID_VAOZX, x.ADRESA_VAOZX FROM TEMAIL e "
                "JOIN TELADR a ON a.ID_ELADR = e.ID_ELADR_ODES_EMAIL JOIN TVAOZX x ON x.ID_EMAIL_VAOZX = e.ID_EMAIL "
                "WHERE e.STAV_EMAIL = 50 AND NOT x.ODESLANO_VAOZX ORDER BY e.ID_EMAIL");
            smtp.Login();
            for (int i = 0; i < PQntuples(fronta); ++i) {
                // Also clears what a refused message left open, since the continue below goes
                // straight to the next mail.
                smtp.Reset();
                smtp.MailFrom(QString::fromUtf8(PQgetvalue(fronta, i, 2)));
                smtp.MailTo(QString::fromUtf8(PQgetvalue(fronta, i, 4)));
                // A refused message skips both updates: the mail stays in state 50 and is counted
                // as left queued.
                if (!smtp.MailData(QByteArray(PQgetvalue(fronta, i, 1))))
                    continue;
                // These pointers lead into the result, which is therefore cleared only after the
                // loop.
                const char* adresat[] = {PQgetvalue(fronta, i, 3)};
                PQclear(PQexecParams(admin, "UPDATE TVAOZX SET ODESLANO_VAOZX = true WHERE ID_VAOZX = $1::bigint", 1,
                    nullptr, adresat, nullptr, nullptr, 0));
                const char* id[] = {PQgetvalue(fronta, i, 0)};
                PQclear(PQexecParams(admin, "UPDATE TEMAIL SET STAV_EMAIL = 0 WHERE ID_EMAIL = $1::bigint AND STAV_EMAIL = 50",
                    1, nullptr, id, nullptr, nullptr, 0));
            }
            smtp.Logout();
            PQclear(fronta);
        },
        [&] { Zarad(admin); }, [&] { Zarad(admin); });
    // Zarad refills before each side and not after the last, so this counts only what the last
    // side left; 0 means it moved every mail out.
    const std::string zbylo = Value(admin, "SELECT count(*) FROM TEMAIL WHERE STAV_EMAIL = 50");
    std::fprintf(stderr, "left queued: %s\n", zbylo.c_str());
    ZapisStatistiku(admin);
    PQfinish(admin);
}
BENCHMARK(SendQueue)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace

int main(int argc, char** argv)
{
    const int kod = bench::RunWithServer(argc, argv, Setup, false);
    // Stopped here by hand: as a global it would otherwise live until after main, when its folder
    // is already gone.
    postfix.reset();
    if (slozka)
        test::TMailTestServer::Stop(slozka->filePath(QStringLiteral("mail-server")));
    delete slozka;
    return kod;
}
