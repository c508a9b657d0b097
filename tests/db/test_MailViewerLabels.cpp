// What the mail viewer asks beside a mail's row in one call (its labels,
// properties and addressees, Dej_Stitky_Vlastnosti_Zasilky), and the labels
// alone (Dej_Stitky_Zasilky), over mails of every kind, for the server's
// administrator, a top administrator and an ordinary user who may not read
// some of the mails' contacts: a relation whose other side he may not read
// counts for nothing to him, and that side's name never reaches him.
#include "db/BranchTestSupport.h"

#include <QRegularExpression>
#include <QStringList>

namespace {

class MailViewerLabels : public test::TBranchTest {
protected:
    struct TUser {
        qint64 Id = 0;
        cdp_t Cdp = nullptr;
    };

    void SetUp() override
    {
        Obycejny = NewUser("ctenar");
        Sef = NewUser("sef");
        ASSERT_FALSE(test::Sql(Admin, "UPDATE TUZIVA SET TOP_ADMIN_UZIVA = true WHERE ID_UZIVA = $1", {Sef.Id}));
        Osoba = CreateObject("OBSUOS", "Jana Nováková");
        ASSERT_FALSE(test::Sql(Admin, "UPDATE TOBJCT SET PRAVA_OTH_OBJCT = 'R' WHERE ID_OBJCT = $1", {Osoba}));
        Firma = Skryty("OBSUOR", "Papírnictví Skrytá s.r.o.");
        Seznam = CreateObject("OBSUDL", "Obchod");
        const QString clenstvi = Vazba("V_CLEN", 181, Seznam, QString::number(Obycejny.Id));
        ASSERT_FALSE(test::Sql(Admin, "INSERT INTO TVADLU (ID_VADLU, TYP_PRAVA_VADLU) VALUES ($1, 'D')", {clenstvi}));
    }

    TUser NewUser(const char* prefix)
    {
        TUser user;
        const QString login = Branch.CreateUser(QString::fromLatin1(prefix), QStringLiteral("heslo"), QString(), &user.Id);
        user.Cdp = Branch.Login(login, QStringLiteral("heslo"));
        return user;
    }

    // An object of the administrator that nobody else may read.
    QString Skryty(const char* trida, const char* nazev)
    {
        const QString id = CreateObject(trida, nazev);
        EXPECT_FALSE(test::Sql(Admin, "UPDATE TOBJCT SET PRAVA_GRP_OBJCT = '', PRAVA_OTH_OBJCT = '' WHERE ID_OBJCT = $1",
            {id}));
        return id;
    }

    // A mail of the ordinary user of the kind (source, draft, state).
    QString Zasilka(const char* nazev, const char* zdroj, bool koncept, int stav = 0)
    {
        const QString id = CreateObject("OBKOEM", nazev, Obycejny.Id);
        EXPECT_FALSE(test::Sql(Admin, "UPDATE TEMAIL SET SOURCE_EMAIL = $2, DRAFT_EMAIL = $3, STAV_EMAIL = $4 "
                                      "WHERE ID_EMAIL = $1",
            {id, QString::fromLatin1(zdroj), koncept, stav}));
        return id;
    }

    // A relation of the type between the objects, valid until the moment
    // given (a timestamp expression; empty: no date); the answers name it.
    QString Vazba(const char* jmeno, int typ, const QString& a, const QString& b, const char* platnost = nullptr)
    {
        const QString id = test::SqlValue(Admin, "SELECT DEJ_CIS_ID()");
        Jmeno[id] = QString::fromLatin1(jmeno);
        const QByteArray sql = QByteArray("INSERT INTO TVAZBY (ID_VAZBY, ID_ROLES_VAZBY, ID_A_VAZBY, ID_B_VAZBY, "
                                          "TRIDA_A_VAZBY, TRIDA_B_VAZBY, DT_VALID_VAZBY) "
                                          "SELECT $1, $2, a.ID_OBJCT, b.ID_OBJCT, a.TRIDA_OBJCT, b.TRIDA_OBJCT, ")
            + (platnost ? platnost : "NULL") + " FROM TOBJCT a, TOBJCT b WHERE a.ID_OBJCT = $3 AND b.ID_OBJCT = $4";
        EXPECT_FALSE(test::Sql(Admin, sql.constData(), {id, typ, a, b})) << test::ServerMessage(Admin).toStdString();
        return id;
    }

    // A reply made from the mail (sent); hidden: one nobody else may read.
    void Odpoved(const QString& mail, bool skryta)
    {
        const QString id = skryta ? Skryty("OBKOEM", "Re: skrytá") : CreateObject("OBKOEM", "Re: odpověď");
        EXPECT_FALSE(test::Sql(Admin, "UPDATE TEMAIL SET SOURCE_EMAIL = 'K', DRAFT_EMAIL = false WHERE ID_EMAIL = $1",
            {id}));
        EXPECT_FALSE(test::Sql(Admin, "UPDATE TOBJCT SET ID_SABLO_OBJCT = $1 WHERE ID_OBJCT = $2", {mail, id}));
    }

    // The call's answers as "name=value" in their order, the objects' IDs
    // named by what they are, the moments by whether there is one.
    QString Odpovedi(cdp_t cdp, const QString& mail, const QString& vazba, const QVariant& role, bool vlastnosti)
    {
        const char* sql = vlastnosti ? "CALL Dej_Stitky_Vlastnosti_Zasilky($1, $2, $3)" : "CALL Dej_Stitky_Zasilky($1, $2)";
        QVariantList params{mail, vazba.isEmpty() ? QStringLiteral("0") : vazba};
        if (vlastnosti)
            params.push_back(role);
        kernel::TPgResult result = kernel::Exec(cdp, sql, params);
        if (!result || PQntuples(result.get()) != 1)
            return QStringLiteral("error: ") + test::ServerMessage(cdp);
        QStringList answers;
        for (int i = 0; i < PQnfields(result.get()); ++i) {
            const QString name = QString::fromUtf8(PQfname(result.get(), i));
            QString value = PQgetisnull(result.get(), 0, i) ? QStringLiteral("null") : kernel::Text(result.get(), 0, i);
            if (name == QLatin1String("platnost") || name == QLatin1String("expirace") || name == QLatin1String("zacatek")
                || name == QLatin1String("konec"))
                value = value == QLatin1String("null") ? value : QStringLiteral("date");
            else if (name == QLatin1String("adresati"))
                value = value == QLatin1String("null") ? value : QStringLiteral("rows");
            else
                value = Jmeno.value(value, value);
            answers << name + u'=' + value;
        }
        return answers.join(u' ');
    }

    // The answers with the given ones ("name=value", values with spaces up
    // to the next name) in their places.
    static QString SeZmenami(const QString& answers, const QString& changes)
    {
        static const QRegularExpression name(QStringLiteral("(?:^| )([a-z]+)="));
        const auto split = [](const QString& text) {
            QList<QPair<QString, QString>> pairs;
            QRegularExpressionMatchIterator it = name.globalMatch(text);
            QList<QRegularExpressionMatch> matches;
            while (it.hasNext())
                matches << it.next();
            for (qsizetype i = 0; i < matches.size(); ++i) {
                const qsizetype from = matches[i].capturedEnd();
                const qsizetype to = i + 1 < matches.size() ? matches[i + 1].capturedStart() : text.size();
                pairs.append({matches[i].captured(1), text.mid(from, to - from)});
            }
            return pairs;
        };
        QList<QPair<QString, QString>> result = split(answers);
        for (const auto& [key, value] : split(changes))
            for (auto& pair : result)
                if (pair.first == key)
                    pair.second = value;
        QStringList joined;
        for (const auto& [key, value] : result)
            joined << key + u'=' + value;
        return joined.join(u' ');
    }

    TUser Obycejny;
    TUser Sef;
    QString Osoba;
    QString Firma;
    QString Seznam;
    // The IDs that the answers name, by what they are.
    QHash<QString, QString> Jmeno;
};

TEST_F(MailViewerLabels, EachLoginSeesWhatItsRightsLetItRead)
{
    const QString uzivatel = QString::number(Obycejny.Id);
    Jmeno[uzivatel] = QStringLiteral("UZIVATEL");
    Jmeno[test::SqlValue(Admin, "SELECT NAZEV_OBJCT FROM TOBJCT WHERE ID_OBJCT = $1", {uzivatel})] =
        QStringLiteral("Uživatel");
    Jmeno[Firma] = QStringLiteral("FIRMA");
    Jmeno[Seznam] = QStringLiteral("SEZNAM");

    // Received into the user's mailbox from a person and a firm that only
    // the administrators read; the firm's relation is the oldest and the
    // latest held. A task of the user and the firm's calendar entry.
    const QString prijata = Zasilka("Přijatá", "I", false);
    Vazba("V_FIRMA", 4, prijata, Firma, "current_timestamp + interval '30 days'");
    Vazba("V_OSOBA", 4, prijata, Osoba, "current_timestamp + interval '10 days'");
    Vazba("V_PRIJATA", 4, prijata, uzivatel);
    Vazba("V_UKOL", 172, uzivatel, prijata);
    Vazba("V_KALENDAR", 182, Firma, prijata);

    // Received, fixed by the firm's valid relation of another kind; the
    // viewer's link is the person's relation.
    const QString fixovana = Zasilka("Fixovaná", "I", false);
    Vazba("V_FIXUJE", 182, Firma, fixovana, "current_timestamp + interval '1 day'");
    const QString odkaz = Vazba("V_ODKAZ", 4, fixovana, Osoba);

    // Sent, with a reply the user reads and one he does not; an Inbox
    // notice to the firm still valid.
    const QString odeslana = Zasilka("Odeslaná", "K", false);
    Vazba("V_SCHRANKA", 4, odeslana, uzivatel);
    Vazba("V_AVIZO", 171, odeslana, Firma, "current_timestamp + interval '1 day'");
    Odpoved(odeslana, false);
    Odpoved(odeslana, true);

    // A draft with its sender relation and sending window.
    const QString koncept = Zasilka("Koncept", "K", true, 0);
    const QString odesilatel = Vazba("V_ODESILATEL", 173, koncept, uzivatel);
    ASSERT_FALSE(test::Sql(Admin, "INSERT INTO TVAPRZ (ID_VAPRZ, DAT_POC_ODES_VAPRZ) VALUES ($1, localtimestamp)",
        {odesilatel}));

    // Received into the distribution list's mailbox, the user a member who
    // may take mail out of it; asking for a read receipt; addressees.
    const QString seznamu = Zasilka("Do seznamu", "I", false);
    Vazba("V_SEZNAM", 5, seznamu, Seznam);
    ASSERT_FALSE(test::Sql(Admin, "UPDATE TEMAIL SET INFO_OPEN_EMAIL = 1 WHERE ID_EMAIL = $1", {seznamu}));
    ASSERT_FALSE(test::Sql(Admin, "INSERT INTO TVAOZX (ID_EMAIL_VAOZX, PORADI_VAOZX, ADRESA_VAOZX, DRUH_KOPIE_VAOZX, "
                                  "TYP_ADR_VAOZX) VALUES ($1, 1, 'obchod@firma.example', 0, 'E')",
        {seznamu}));

    // Undeliverable, with the catch-all relation to the user; from a data
    // box (its flag), queued for sending.
    const QString nedorucitelna = Zasilka("Nedoručitelná", "I", false);
    Vazba("V_NEDORUCENA", 15, nedorucitelna, uzivatel);
    const QString datova = Zasilka("Datová zpráva", "K", false, 50);
    ASSERT_FALSE(test::Sql(Admin, "UPDATE TEMAIL SET FLAGS_EMAIL = FLAGS_EMAIL | 64 WHERE ID_EMAIL = $1", {datova}));
    Vazba("V_DATOVA", 4, datova, Firma);

    // Mails the user may not read at all: a draft with a relation, and a
    // received one asking for a read receipt.
    const QString cizi = Skryty("OBKOEM", "Cizí");
    Vazba("V_CIZI", 4, cizi, Osoba);
    const QString ciziPotvrzeni = Skryty("OBKOEM", "Cizí s potvrzením");
    ASSERT_FALSE(test::Sql(Admin, "UPDATE TEMAIL SET SOURCE_EMAIL = 'I', DRAFT_EMAIL = false, INFO_OPEN_EMAIL = 1 "
                                  "WHERE ID_EMAIL = $1",
        {ciziPotvrzeni}));

    // The answers that differ from those of a mail with nothing around it.
    struct TCase {
        const char* Name;
        QString Mail;
        QString Link;
        QVariant Role;
        const char* Admins;
        const char* User;
    } cases[] = {
        {"received", prijata, {}, {},
         "ukoly=t kalendar=t vazbaplatnosti=V_FIRMA platnost=date typvazby=Zásilka ve schránce "
         "kontakt=Papírnictví Skrytá s.r.o. maexpiraci=t drzitel=Uživatel smipredat=t smiodpovedet=t",
         "ukoly=t vazbaplatnosti=V_OSOBA platnost=date typvazby=Zásilka ve schránce kontakt=Jana Nováková "
         "maexpiraci=t drzitel=Uživatel smipredat=t smiodpovedet=t"},
        {"fixed, the viewer's link", fixovana, odkaz, {},
         "kalendar=t vazbaplatnosti=V_ODKAZ typvazby=Zásilka ve schránce kontakt=Jana Nováková fixovano=t "
         "maexpiraci=t drzitel=Jana Nováková smipredat=t smiodpovedet=t",
         "vazbaplatnosti=V_ODKAZ typvazby=Zásilka ve schránce kontakt=Jana Nováková maexpiraci=t "
         "drzitel=Jana Nováková smiodpovedet=t"},
        {"sent, replies", odeslana, {}, 4,
         "vazbaplatnosti=V_SCHRANKA typvazby=Zásilka ve schránce kontakt=Uživatel odpovedi=2 maexpiraci=t "
         "drzitel=Uživatel jenaviza=t smipredat=t smiznovuodesl=t idvazbyemailu=V_SCHRANKA idb=UZIVATEL",
         "vazbaplatnosti=V_SCHRANKA typvazby=Zásilka ve schránce kontakt=Uživatel maexpiraci=t drzitel=Uživatel "
         "smipredat=t smiznovuodesl=t idvazbyemailu=V_SCHRANKA idb=UZIVATEL"},
        {"draft", koncept, {}, 173,
         "vazbaplatnosti=V_ODESILATEL typvazby=Odesílatel zásilky kontakt=Uživatel smiodeslat=t "
         "idvazbyemailu=V_ODESILATEL idb=UZIVATEL zacatek=date",
         "vazbaplatnosti=V_ODESILATEL typvazby=Odesílatel zásilky kontakt=Uživatel smiodeslat=t "
         "idvazbyemailu=V_ODESILATEL idb=UZIVATEL zacatek=date"},
        {"distribution list, read receipt, addressees", seznamu, {}, {},
         "vazbaplatnosti=V_SEZNAM typvazby=Kopie zásilky ve schránce kontakt=Obchod potvrzeni=t maexpiraci=t "
         "drzitel=Obchod smipredat=t smiodpovedet=t iddistrlist=SEZNAM adresati=rows",
         "potvrzeni=t smipredat=t smiodpovedet=t iddistrlist=SEZNAM adresati=rows"},
        {"undeliverable", nedorucitelna, {}, {},
         "vazbaplatnosti=V_NEDORUCENA typvazby=Nedoručitelná zásilka kontakt=Uživatel prijemceneurcen=t "
         "smiodpovedet=t",
         "vazbaplatnosti=V_NEDORUCENA typvazby=Nedoručitelná zásilka kontakt=Uživatel prijemceneurcen=t "
         "smiodpovedet=t"},
        {"data box, queued, in a hidden firm's mailbox", datova, {}, 4,
         "vazbaplatnosti=V_DATOVA typvazby=Zásilka ve schránce kontakt=Papírnictví Skrytá s.r.o. maexpiraci=t "
         "drzitel=Papírnictví Skrytá s.r.o. smipredat=t idvazbyemailu=V_DATOVA idb=FIRMA",
         ""},
        {"unreadable", cizi, {}, {},
         "vazbaplatnosti=V_CIZI typvazby=Zásilka ve schránce kontakt=Jana Nováková maexpiraci=t "
         "drzitel=Jana Nováková smiodeslat=t",
         ""},
        {"unreadable, asking for a read receipt", ciziPotvrzeni, {}, {}, "potvrzeni=t smiodpovedet=t", ""},
    };
    const QString nic = QStringLiteral(
        "ukoly=f kalendar=f vazbaplatnosti=0 platnost=null typvazby=null kontakt=null prijemceneurcen=f potvrzeni=f "
        "odpovedi=0 fixovano=f maexpiraci=f expirace=null drzitel=null jenaviza=f nutitupresneni=f smipredat=f "
        "smiodeslat=f smiodpovedet=f smiznovuodesl=f iddistrlist=null idvazbyemailu=null idb=null zacatek=null "
        "konec=null adresati=null");
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        for (cdp_t cdp : {Admin, Sef.Cdp, Obycejny.Cdp}) {
            const QString ocekavane = SeZmenami(nic, QString::fromUtf8(cdp == Obycejny.Cdp ? c.User : c.Admins));
            const QString vse = Odpovedi(cdp, c.Mail, c.Link, c.Role, true);
            EXPECT_EQ(vse, ocekavane) << (cdp == Admin ? "server administrator" : cdp == Sef.Cdp ? "top administrator" : "user");
            // The labels alone answer as the first part of the whole call.
            EXPECT_EQ(Odpovedi(cdp, c.Mail, c.Link, c.Role, false),
                vse.left(vse.indexOf(QLatin1String(" smipredat="))));
        }
    }
}

} // namespace
