#pragma once

#include "common/RecordingDialog.h"
#include "common/RecordingMainWindow.h"
#include "common/TestBranch.h"
#include "nonvisual/datasets/TKWQueryTrida.h"
#include "nonvisual/framework/KSystemUtils.h"
#include "nonvisual/framework/TKSQLConnection.h"
#include "nonvisual/framework/ZpracujVyjimku.h"
#include "nonvisual/model/TKDatovySlovnik.h"
#include "nonvisual/model/TKGlobInfo.h"
#include "nonvisual/model/TKUserLumra.h"
#include "nonvisual/support/PrihlaseniVetve.h"
#include "platform/AppContext.h"
#include "platform/ScriptedUserInteraction.h"

#include <QStringList>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <memory>

// The master branch with the superuser as a user of it, and logins through
// the unattended start-up, so that class queries have their global
// settings, dictionary, class registry and a recording dialog.
class KWQueryTridaFixture : public ::testing::Test {
protected:
    // A session with its global settings and user, which go before it.
    using TPrihlaseni = test::TPrihlaseni;

    void SetUp() override;
    void TearDown() override;
    // What the tests need on the server before the superuser logs in (the
    // class registry reads some of it at login).
    virtual void PripravVetev() {}
    // The message dialog a login's user gets (the user owns it); null
    // leaves the user its own, which passes messages to the interaction.
    virtual TKBaseDialog* NovyDialog() { return new test::TRecordingDialog(mrNo); }

    // Runs PostgreSQL text in the branch as the superuser.
    void Pg(const QString& sql);
    QString Hodnota(const QString& sql, const QVariantList& params = {});
    std::unique_ptr<TPrihlaseni> Prihlas(const QString& login, const QString& heslo);
    // A new user of the branch logged in; its user object's ID in *id.
    std::unique_ptr<TPrihlaseni> PrihlasNovehoUzivatele(const QString& prefix, qint64* id = nullptr);

    // A class query of the type bound to the session (the superuser's
    // without one) and the class.
    template <class T = TKWQueryTrida>
    std::unique_ptr<T> Dotaz(const QString& kod, TKSQLConnection* spojeni = nullptr)
    {
        auto query = std::make_unique<T>();
        query->SetConnection(spojeni ? spojeni : session);
        query->SetKodTridy(kod);
        EXPECT_FALSE(query->CommandText().isEmpty()) << kod.toStdString() << ": " << ProcBezPrikazu(*query);
        return query;
    }
    // The query opened on the object.
    template <class T = TKWQueryTrida>
    std::unique_ptr<T> Otevri(const QString& kod, const QString& id, TKSQLConnection* spojeni = nullptr)
    {
        auto query = Dotaz<T>(kod, spojeni);
        query->SetIdObjektu(id);
        query->Open();
        return query;
    }
    // Why a class query may have no command text: the exceptions shown and
    // what of its class, global settings and dictionary it lacks.
    std::string ProcBezPrikazu(const TKWQueryTrida& query) const;
    // An object made on the server as the superuser; its ID.
    QString NovyObjekt(const QString& kod, const QString& nazev, const QString& otec = QString());

    QTemporaryDir dataDir;
    TScopedAppContext context;
    TScriptedUserInteraction* interaction = nullptr;
    test::TRecordingMainWindow okno{DejTextVyjimky, test::RutinaATextChyby};
    test::TTestDatabase db;
    std::unique_ptr<test::TLumraBranch> branch;
    cdp_t admin = nullptr;
    std::unique_ptr<TPrihlaseni> prihlaseni;
    TKSQLConnection* session = nullptr;
    test::TRecordingDialog* dialog = nullptr;
};
