/*
 * Supplies the dialogs and the splash that the program's start asks for through IStartOkna.
 * PripravVetve reads the branches into FVetve and ZobrazVetve offers that list, so the first has
 * to run before the second. The splash lives from ZobrazSplash to ZavriSplash, with SplashPokrok
 * moving its bar in between.
 */
#include "TStartOknaProgramu.h"

#include "nonvisual/framework/ExceptLumravia.h"
#include "nonvisual/framework/KCteni.h"
#include "nonvisual/framework/TKSQLConnection.h"
#include "platform/AppContext.h"
#include "visual/forms/KModalRunner.h"
#include "visual/forms/TKListChoiceForm.h"
#include "platform/UserInteraction.h"

#include <QLabel>
#include <QProgressBar>
#include <QVBoxLayout>
#include <QWidget>

TStartOknaProgramu::TStartOknaProgramu() = default;
// Defined here, where QWidget is a complete type; the header only declares it, and the unique_ptr
// could not delete it there.
TStartOknaProgramu::~TStartOknaProgramu() = default;

bool TStartOknaProgramu::PripravVetve(TKSQLConnection& session, bool filtrovat)
{
    // Emptied first, so that a second call does not add the branches to those of the previous one.
    FVetve.clear();
    try {
        TKCteni cteni(*session.QuePomocny(),
                      QStringLiteral("SELECT OBJ_NAME FROM OBJTAB WHERE CATEGORY = Chr(CATEG_APPL) ORDER BY OBJ_NAME"));
        for (TSQLQuovaDataSet& data = cteni.Data(); !data.Eof(); data.Next()) {
            const QString vetev = data.Fields()[0]->AsString();
            // The system's own branches only when every branch is asked for.
            if (!filtrovat || !vetev.startsWith(u'_'))
                FVetve << vetev;
        }
    } catch (const std::exception& e) {
        TAppContext::Current().UserInteraction().ShowMessage(DejTextVyjimky(e));
        return false;
    }
    return true;
}

int TStartOknaProgramu::ZobrazVetve(TKSQLConnection& session, QString& idObdobi)
{
    TKListChoiceForm volba(FVetve, QStringLiteral("Datová větev"), false, QStringLiteral("Zvolte datovou větev"),
                           nullptr);
    // An accepted dialog with no row chosen has index -1 and counts as a cancel, which also keeps
    // FVetve.at within its range.
    if (TKModalRunner::Current().Spust(volba) != mrOk || volba.VybranyIndex() < 0)
        return mrCancel;
    try {
        session.SetApplication(FVetve.at(volba.VybranyIndex()));
    } catch (const std::exception& e) {
        TAppContext::Current().UserInteraction().ShowMessage(DejTextVyjimky(e));
        // A branch that could not be set gives mrRetry, so the caller can tell it from the user's
        // cancel; idObdobi is left untouched.
        return mrRetry;
    }
    // Asked only after SetApplication has succeeded, because the period is that of the chosen
    // branch.
    idObdobi = session.DejIdAktUcObd();
    return mrOk;
}

bool TStartOknaProgramu::Upgrade(TKSQLConnection&)
{
    return false;
}

void TStartOknaProgramu::ZobrazSplash()
{
    FSplash = std::make_unique<QWidget>(nullptr, Qt::SplashScreen | Qt::FramelessWindowHint);
    auto* sloupec = new QVBoxLayout(FSplash.get());
    auto* nazev = new QLabel(QStringLiteral("Lumravia"), FSplash.get());
    QFont pismo = nazev->font();
    pismo.setPointSize(20);
    nazev->setFont(pismo);
    nazev->setAlignment(Qt::AlignCenter);
    sloupec->addWidget(nazev);
    FPokrok = new QProgressBar(FSplash.get());
    FPokrok->setRange(0, 100);
    sloupec->addWidget(FPokrok);
    // The splash keeps its size while the progress changes its texts.
    sloupec->setSizeConstraint(QLayout::SetNoConstraint);
    FSplash->resize(360, 120);
    FSplash->show();
}

void TStartOknaProgramu::SplashPokrok(int procent)
{
    if (FPokrok)
        FPokrok->setValue(procent);
}

void TStartOknaProgramu::ZavriSplash()
{
    // The bar is a child of the splash and is deleted with it, so the pointer is cleared first;
    // SplashPokrok then does nothing.
    FPokrok = nullptr;
    FSplash.reset();
}

bool TStartOknaProgramu::NoveHeslo(TKSQLConnection& session, QString& heslo)
{
    return TAppContext::Current().UserInteraction().PasswordExpiredPrompt(session.UserName(), heslo);
}

int TStartOknaProgramu::RegistraceServeru(const QString&, QString&)
{
    TAppContext::Current().UserInteraction().ShowMessage(
        QStringLiteral("Nový server zaregistrujte příkazem lumra-servers add."));
    return mrCancel;
}
