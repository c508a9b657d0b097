#pragma once

#include "common/RecordingDialog.h"
#include "common/RecordingMainWindow.h"
#include "nonvisual/framework/ZpracujVyjimku.h"
#include "nonvisual/model/TKGlobInfo.h"
#include "nonvisual/model/TKUserLumra.h"
#include "nonvisual/support/MasterSessionFixture.h"
#include "nonvisual/support/PrihlaseniVetve.h"
#include "platform/UserInteraction.h"

#include <QStringList>
#include <memory>

// The master branch with a few objects of every kind the object model
// finds, and the global session logged in as a user of the object model
// (its data classes loaded and completed, global settings with the
// relation types), whose dialog and main window record what they show.
class DatObjektFixture : public MasterSessionFixture {
protected:
    static void SetUpTestSuite();
    void SetUp() override;
    void TearDown() override;

    // A second session of the superuser in the branch, not global.
    std::unique_ptr<TKSQLConnection> DalsiSpojeni();
    // The first column of the first row of a PostgreSQL query as the superuser.
    static QString Hodnota(const QString& sql);

    std::unique_ptr<TKUserLumra> vlastnenyUzivatel;
    std::unique_ptr<TKGlobInfo> vlastneneNastaveni;
    TKUserLumra* lumra = nullptr;
    TKGlobInfo* globInfo = nullptr;
    test::TRecordingDialog* dialog = nullptr;
    test::TRecordingMainWindow okno{DejTextVyjimky, test::TextInterniChyby};
    // Every text the session's single-value family and ProvedSQL sent.
    QStringList odeslano;
};
