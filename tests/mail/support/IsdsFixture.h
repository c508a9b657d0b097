/*
 * Gives tests of data-box mail a local endpoint in place of the real service, and the database
 * rows that the mail program needs to use it. A test makes a list with NovySeznam and takes the
 * program's settings from NastaveniIsds; afterwards Operace tells what the endpoint was asked and
 * Avizu how many links tie the warned user to the list. The endpoint is shared by the suite, while
 * the branch data and settings are prepared in SetUp for each test.
 */
#pragma once

#include "common/IsdsTestEndpoint.h"
#include "kernel/KernelTestSql.h"
#include "mail/support/PostovniProgramFixture.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

// A branch with the mail user and the test's data-box endpoint (one for
// the suite): the system user, the user warned of data-box failures, the
// endpoint's authority as the data box's, data-box lists with the system
// user's login, the operations the endpoint was asked, each checked
// against the service's schemas.
class IsdsFixture : public PostovniProgramFixture {
protected:
    static void SetUpTestSuite() { endpoint = new test::TIsdsTestEndpoint; }
    static void TearDownTestSuite()
    {
        delete endpoint;
        endpoint = nullptr;
    }
    void SetUp() override
    {
        PostovniProgramFixture::SetUp();
        // The endpoint outlives a single test, so its files are written anew: no states, no
        // received messages and the owner abc2def.
        endpoint->NastavSoubor(QStringLiteral("stavy.json"), "{}");
        endpoint->NastavSoubor(QStringLiteral("prijate.json"), "[]");
        endpoint->NastavSoubor(QStringLiteral("vlastnik"), "abc2def");
        // The number is fixed because NovySeznam links its lists to object 111; a branch that
        // already has that object keeps its own.
        Pg(QStringLiteral("INSERT INTO TOBJCT (ID_OBJCT, TRIDA_OBJCT, NAZEV_OBJCT) SELECT 111, 'OBSUOSUZ', 'System Lumravia' "
                          "WHERE NOT EXISTS (SELECT 1 FROM TOBJCT WHERE ID_OBJCT = 111)"));
        qint64 varovany = 0;
        branch->CreateUser(QStringLiteral("varovany"), Password, QString(), &varovany);
        Varovany = QString::number(varovany);
        Nastav(QStringLiteral("ID_USER_FOR_WARNING"), Varovany, QString(), QStringLiteral("LUMRAVIA"));
        Nastav(QStringLiteral("ISDS_AUTORITY"), endpoint->CaCertFile());
    }
    // The settings of a mail program whose data-box hosts are the endpoint.
    TKNastaveniDemonu NastaveniIsds() const
    {
        TKNastaveniDemonu n = Nastaveni();
        // Four equal entries, host;host;host;host, so whichever of the hosts the program picks, it
        // reaches the endpoint.
        n.IsdsHostitele = QStringList(4, endpoint->Host()).join(u';');
        // Added to the list, since Nastaveni has already put the mail server's authority there.
        n.DuveryhodneCa << endpoint->CaCertFile();
        // This is the fixture's own folder slozka, not the inherited Slozka, from which it differs
        // only in case.
        n.IsdsSlozkaCertifikatu = slozka.path();
        return n;
    }
    void Pg(const QString& sql)
    {
        // A failed ASSERT leaves only this method; the caller goes on with the failure recorded.
        ASSERT_FALSE(test::Sql(branch->Admin(), sql.toUtf8().constData())) << branch->Admin()->ServerMessage.toStdString();
    }

    // A data-box list with its box ID and the system user's login.
    QString NovySeznam(const QString& schranka, const QString& login, const QString& heslo)
    {
        const QString id = test::SqlValue(branch->Admin(),
            "INSERT INTO TOBJCT (ID_OBJCT, TRIDA_OBJCT, NAZEV_OBJCT, PRAVA_OTH_OBJCT) VALUES (DEJ_CIS_ID(), 'OBSUDL', $1, 'R') "
            "RETURNING ID_OBJCT",
            {QStringLiteral("Podatelna ") + schranka});
        // The order matters: the last command copies the ID of the link that the one before it
        // inserts, and run earlier it would find no link and insert nothing, without an error.
        const std::pair<const char*, QVariantList> prikazy[] = {
            {"INSERT INTO TDLIST (ID_DLIST, DAT_SCHRANKA_DLIST) VALUES ($1, true)", {id}},
            {"INSERT INTO TELADR (ID_ELADR, ID_SUBJC_ELADR, TYP_ELADR, ADR_ELADR) VALUES (DEJ_CIS_ID(), $1, 'D', $2)",
                {id, schranka}},
            {"INSERT INTO TVAZBY (ID_VAZBY, ID_ROLES_VAZBY, ID_A_VAZBY, ID_B_VAZBY, TRIDA_A_VAZBY, TRIDA_B_VAZBY) "
             "VALUES (DEJ_CIS_ID(), 181, $1, 111, 'OBSUDL', 'OBSUOSUZ')",
                {id}},
            {"INSERT INTO TVADLU (ID_VADLU) SELECT ID_VAZBY FROM TVAZBY WHERE ID_A_VAZBY = $1 AND ID_ROLES_VAZBY = 181", {id}},
        };
        for (const auto& [sql, parametry] : prikazy)
            EXPECT_FALSE(test::Sql(branch->Admin(), sql, parametry)) << sql;
        // The list's writer sets the login.
        const QString clenstvi = test::SqlValue(branch->Admin(),
            "SELECT ID_VAZBY FROM TVAZBY WHERE ID_A_VAZBY = $1 AND ID_ROLES_VAZBY = 181", {id});
        // The procedure takes the ID of the link between the list and the system user, not that of
        // the list, so the link is read back first.
        EXPECT_FALSE(test::Sql(branch->Admin(), "CALL Nastav_Prihlaseni_DS($1, $2, '', true, $3)", {clenstvi, login, heslo}))
            << branch->Admin()->ServerMessage.toStdString();
        return id;
    }
    // Links with role 181 are left out, as that role ties a list to its login. The count comes
    // back as text, so a test compares it with "0" or "1".
    QString Avizu(const QString& seznam) const
    {
        return test::SqlValue(branch->Admin(),
            "SELECT count(*) FROM TVAZBY WHERE ID_B_VAZBY = $1::bigint AND ID_A_VAZBY = $2::bigint AND ID_ROLES_VAZBY <> 181",
            {Varovany, seznam});
    }
    // Each request becomes its operation name, followed by the message ID and the offset where
    // present: a body opening with <v20:X> that holds dmID 12 and dmOffset 0 gives "X 12 0", and
    // without both just "X". The parts are cut out by literal text, so the prefixes soap and v20
    // must match. A request that breaks the schema fails the test but is still listed.
    QStringList Operace() const
    {
        QStringList operace;
        for (const QByteArray& pozadavek : endpoint->Pozadavky()) {
            EXPECT_EQ(test::ChybyPozadavkuIsds(pozadavek), QStringList()) << pozadavek.toStdString();
            const QString text = QString::fromUtf8(pozadavek);
            const QString jmeno = text.section(QStringLiteral("<soap:Body><v20:"), 1).section(u'>', 0, 0);
            const QString dmId = text.section(QStringLiteral("<v20:dmID>"), 1).section(u'<', 0, 0);
            const QString posun = text.section(QStringLiteral("<v20:dmOffset>"), 1).section(u'<', 0, 0);
            operace << jmeno + (dmId.isEmpty() ? QString() : u' ' + dmId) + (posun.isEmpty() ? QString() : u' ' + posun);
        }
        return operace;
    }

    // Null outside a running suite; use it only from a test or from SetUp on.
    static inline test::TIsdsTestEndpoint* endpoint = nullptr;
    QTemporaryDir slozka;
    QString Varovany;
};
