// One receive pass over 10,000 messages (2 kB of text each) from the tests'
// Dovecot into the branch by the receive program's engine: the pass's
// checks, LIST and UIDL, each message downloaded, decoded, checked for a
// duplicate, stored as a mail object with its addressee and body, finished
// by Email_receive_finish, recorded by its UIDL and deleted, every step
// logged. Twin: the same messages over the same POP3 client (one login),
// parsed with GMime and written by plain libpq statements (the object, the
// communication, the mail row, its addressee and its mailbox relation),
// one transaction a message, then deleted. Before each side the mailbox is
// filled again with messages of new IDs and the branch analysed (untimed).
// Goal: within 1.5x of the twin, 3 iterations. Dovecot needs root. Master branch. The engine's
// log goes to the standard error: run with 2>/dev/null. For a profile:
// LUMRA_BENCH_SIZES=500 takes fewer messages, and LUMRA_BENCH_STATEMENTS=FILE
// writes the server's statement statistics of the runs (both sides) there.
#include "BenchSession.h"
#include "BenchStatistika.h"
#include "common/MailTestServer.h"
#include "mail/core/TDMoMailReceiver.h"
#include "mail/core/TKLogPosty.h"
#include "nonvisual/mail/KTestPripojeniMailu.h"
#include "nonvisual/mail/TKPop3Klient.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gmime/gmime.h>
#include <string>

namespace {

using namespace bench;

const char* const application = "bench_mailrecv";
int Zasilek = 10000;
QTemporaryDir* slozka = nullptr;
test::TMailTestServer::TSchranka schranka;
int naplneni = 0;

void Napln()
{
    ++naplneni;
    QList<QByteArray> zpravy;
    zpravy.reserve(Zasilek);
    const QByteArray radek = "Obsah zásilky, řádek textu o sedmdesáti znacích pro představu běžného dopisu.\r\n";
    const QByteArray datum = QDateTime::currentDateTimeUtc().toString(Qt::RFC2822Date).toLatin1();
    for (int i = 1; i <= Zasilek; ++i) {
        const QByteArray cislo = QByteArray::number(naplneni) + '-' + QByteArray::number(i);
        zpravy << "From: Jana Novotna <jana@firma.example>\r\nTo: " + schranka.Adresa.toLatin1()
                + "\r\nSubject: Zasilka " + cislo + "\r\nMessage-ID: <bench-" + cislo + "@firma.example>\r\nDate: "
                + datum + "\r\nMIME-Version: 1.0\r\nContent-Type: text/plain; charset=utf-8\r\n"
                  "Content-Transfer-Encoding: 8bit\r\n\r\n" + radek.repeated(24);
    }
    test::TMailTestServer::Instance().NaplnSchranku(schranka, zpravy);
    // The statistics as a live branch's autovacuum keeps them: plans made
    // over the import's empty tables scan the stored mails whole, and each
    // mail would cost more than the last.
    PGconn* admin = BranchConnect(application);
    Exec(admin, "ANALYZE");
    PQfinish(admin);
}

void Setup()
{
    if (const QString pocet = qEnvironmentVariable("LUMRA_BENCH_SIZES").section(u',', 0, 0); pocet.toInt() > 0)
        Zasilek = pocet.toInt();
    ImportBranch(application);
    slozka = new QTemporaryDir;
    QFile::setPermissions(slozka->path(), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner
        | QFileDevice::ExeGroup | QFileDevice::ExeOther);
    qputenv("LUMRA_TEST_BUILD_DIR", QFile::encodeName(slozka->path()));
    test::TMailTestServer::Start(slozka->filePath(QStringLiteral("mail-server")));
    schranka = test::TMailTestServer::Instance().NovaSchranka(QStringLiteral("bench"));
    PGconn* admin = BranchConnect(application);
    const std::string port = std::to_string(test::TMailTestServer::Instance().Pop3Port());
    const std::string adresa = schranka.Adresa.toStdString();
    const std::string heslo = schranka.Heslo.toStdString();
    Exec(admin, ("INSERT INTO TGLINF (SEKCE_GLINF, PROMENNA_GLINF, HODNOTA_GLINF) VALUES "
                 "('OBKOEM', 'POP3_IP_ADDR', '" + std::string(test::TMailTestServer::Host) + "'), "
                 "('OBKOEM', 'POP3_IP_PORT', '" + port + "'), ('OBKOEM', 'POP3_BASKET_NAME', '" + adresa + "'), "
                 "('OBKOEM', 'POP3_BASKET_PASSW', '" + heslo + "'), ('OBKOEM', 'POP3_INTERVAL_SECS', '3600'), "
                 "('OBKOEM', 'ID_USER_FOR_UNKNOWN_MAIL', Dej_Id_Uziv()::text)")
                    .c_str());
    Exec(admin, "CREATE EXTENSION IF NOT EXISTS pg_stat_statements");
    PQfinish(admin);
}

TKMailServer Server()
{
    TKMailServer s = MailServerPop3(QString::fromLatin1(test::TMailTestServer::Host),
        QString::number(test::TMailTestServer::Instance().Pop3Port()), schranka.Adresa, schranka.Heslo);
    s.DuveryhodneCa = {test::TMailTestServer::Instance().CaCertFile()};
    return s;
}

QByteArray Utf8(const char* text)
{
    return text ? QByteArray(text) : QByteArray();
}

// The twin's mail: parsed by GMime, five plain statements in one transaction.
void UlozTwin(PGconn* admin, const QByteArray& surova, const char* schrankaUzivatele)
{
    GMimeStream* proud = g_mime_stream_mem_new_with_buffer(surova.constData(), size_t(surova.size()));
    GMimeParser* parser = g_mime_parser_new_with_stream(proud);
    GMimeMessage* zprava = g_mime_parser_construct_message(parser, nullptr);
    g_object_unref(parser);
    g_object_unref(proud);
    if (!zprava)
        return;
    const QByteArray predmet = Utf8(g_mime_message_get_subject(zprava));
    const QByteArray id = Utf8(g_mime_message_get_message_id(zprava));
    char* od = internet_address_list_to_string(g_mime_message_get_from(zprava), nullptr, false);
    char* komu = internet_address_list_to_string(g_mime_message_get_to(zprava), nullptr, false);
    GDateTime* datum = g_mime_message_get_date(zprava);
    const QByteArray den = datum ? QByteArray(g_date_time_format(datum, "%F %T")) : QByteArray("now");
    QByteArray text;
    if (GMimeObject* telo = g_mime_message_get_body(zprava); telo && GMIME_IS_TEXT_PART(telo)) {
        char* t = g_mime_text_part_get_text(GMIME_TEXT_PART(telo));
        text = Utf8(t);
        g_free(t);
    }
    Exec(admin, "BEGIN");
    const char* objekt[] = {predmet.constData(), den.constData(), text.constData()};
    PGresult* novy = PQexecParams(admin,
        "INSERT INTO TOBJCT (ID_OBJCT, TRIDA_OBJCT, NAZEV_OBJCT, DAT_VZNIK_OBJCT, TEXT_OBJCT, ID_OWNUSR_OBJCT) "
        "VALUES (DEJ_CIS_ID(), 'OBKOEM', $1, $2::timestamp::date, $3, Dej_Id_Uziv()) RETURNING ID_OBJCT",
        3, nullptr, objekt, nullptr, nullptr, 0);
    const QByteArray idObjektu = PQntuples(novy) == 1 ? QByteArray(PQgetvalue(novy, 0, 0)) : QByteArray();
    PQclear(novy);
    const char* mail[] = {idObjektu.constData(), id.constData(), od, surova.constData(), komu, schrankaUzivatele};
    PQclear(PQexecParams(admin, "INSERT INTO TKOMUN (ID_KOMUN) VALUES ($1::bigint)", 1, nullptr, mail, nullptr, nullptr, 0));
    PQclear(PQexecParams(admin,
        "INSERT INTO TEMAIL (ID_EMAIL, SOURCE_EMAIL, DRAFT_EMAIL, STAV_EMAIL, RFC_ID_MSG_EMAIL, ADR_ODES_EMAIL, "
        "DATA_EMAIL) VALUES ($1::bigint, 'I', false, 0, $2, $3, $4)",
        4, nullptr, mail, nullptr, nullptr, 0));
    const char* adresat[] = {idObjektu.constData(), komu};
    PQclear(PQexecParams(admin, "INSERT INTO TVAOZX (ID_EMAIL_VAOZX, ADRESA_VAOZX, TYP_ADR_VAOZX) VALUES "
                                "($1::bigint, $2, 'E')",
        2, nullptr, adresat, nullptr, nullptr, 0));
    const char* vazba[] = {idObjektu.constData(), schrankaUzivatele};
    PQclear(PQexecParams(admin,
        "INSERT INTO TVAZBY (ID_VAZBY, ID_ROLES_VAZBY, ID_A_VAZBY, ID_B_VAZBY, TRIDA_A_VAZBY, TRIDA_B_VAZBY, "
        "ID_AUTOR_VAZBY, ID_VLASTNIK_VAZBY) VALUES (DEJ_CIS_ID(), 4, $1::bigint, $2::bigint, 'OBKOEM', 'OBSUOSUZ', "
        "Dej_Id_Uziv(), Dej_Id_Uziv())",
        2, nullptr, vazba, nullptr, nullptr, 0));
    Exec(admin, "COMMIT");
    g_free(od);
    g_free(komu);
    g_object_unref(zprava);
}

void ReceivePass(benchmark::State& state)
{
    TKLogPosty log(slozka->filePath(QStringLiteral("log")), QStringLiteral("rcv"));
    TDMoMailReceiver prijimac(&log);
    TKNastaveniDemonu n;
    n.Server = QStringLiteral("bench");
    n.Aplikace = QString::fromLatin1(application);
    n.Login = QString::fromLatin1(TLocalServer::SuperUser);
    n.Heslo = password;
    n.DuveryhodneCa = {test::TMailTestServer::Instance().CaCertFile()};
    if (prijimac.Inicializace(n, {QStringLiteral("/ISDS=OFF")}) != vs_Bezi)
        std::fprintf(stderr, "the receiver did not start\n");
    PGconn* admin = BranchConnect(application);
    const std::string uzivatel = Value(admin, "SELECT Dej_Id_Uziv()");
    TKPop3Klient pop3(Server());
    PQclear(PQexec(admin, "SELECT pg_stat_statements_reset()"));
    Alternate(
        state, [&] { prijimac.DoContinue(); prijimac.DoPause(); },
        [&] {
            if (!pop3.Login())
                return;
            for (const TKPop3Klient::TZprava& z : pop3.List()) {
                UlozTwin(admin, pop3.Retr(z.Cislo), uzivatel.c_str());
                pop3.Dele(z.Cislo);
            }
            pop3.Logout();
        },
        Napln, Napln);
    std::fprintf(stderr, "stored: %s, left on the server: %d\n",
        Value(admin, "SELECT count(*) FROM TEMAIL WHERE SOURCE_EMAIL = 'I'").c_str(), [&] {
            pop3.Login();
            const int zbylo = pop3.Stat();
            pop3.Logout();
            return zbylo;
        }());
    ZapisStatistiku(admin);
    PQfinish(admin);
}
BENCHMARK(ReceivePass)->Apply(StepIterationsOf<3>);

} // namespace

int main(int argc, char** argv)
{
    const int kod = bench::RunWithServer(argc, argv, Setup, false);
    if (slozka)
        test::TMailTestServer::Stop(slozka->filePath(QStringLiteral("mail-server")));
    delete slozka;
    return kod;
}
