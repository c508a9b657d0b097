#pragma once

#include "common/RecordingDialog.h"
#include "common/RecordingMainWindow.h"
#include "nonvisual/datasets/TKWQuery.h"
#include "nonvisual/framework/ZpracujVyjimku.h"
#include "nonvisual/model/TKDatovySlovnik.h"
#include "nonvisual/model/TKGlobInfo.h"
#include "nonvisual/model/TKUserLumra.h"
#include "nonvisual/support/BranchSessionFixture.h"
#include "nonvisual/support/PrihlaseniVetve.h"

#include <memory>

// The master branch with a scratch table TZKUSE, the superuser's session,
// a logged-in user object with a recording dialog, global settings and a
// dictionary of the scratch table's fields.
class KWQueryFixture : public BranchSessionFixture {
protected:
    void SetUp() override;

    // A dictionary entry of the scratch dictionary.
    TWbField* Pole(const QString& nazev, const QString& label = QString(), const QString& dflt = QString(),
                   quint16 priznaky = 0);
    // Binds the query to the session, the user, the settings and the dictionary.
    void Priprav(TKWQuery& query, TKSQLConnection* session = nullptr);

    std::unique_ptr<TKSQLConnection> admin;
    std::unique_ptr<TKUserLumra> uzivatel;
    test::TRecordingDialog* dialog = nullptr;
    std::unique_ptr<TKGlobInfo> globInfo;
    TKDatovySlovnik slovnik;
};
