/*
 * Edits one user's row through a query and data source shared with the embedded frame, and sets
 * the user's server password separately. SetUzivatel has to run first: it opens the row and stores
 * the login on which the password button depends. Uložit posts pending edits and leaves the form
 * open, Zavřít cancels them, while NastavHeslo goes straight to the session and is affected by
 * neither.
 */
#include "app/contacts/FrmPravaUziv.h"

#include "app/contacts/model/KDotazyKontaktu.h"
#include "app/contacts/FramPravaUziv.h"
#include "app/shell/start/DmDbZakl.h"
#include "nonvisual/datasets/TKWQuery.h"
#include "nonvisual/framework/TKSQLConnection.h"
#include "nonvisual/framework/ZpracujVyjimku.h"
#include "nonvisual/model/TKDatObjekt.h"
#include "platform/AppContext.h"
#include "platform/UserInteraction.h"
#include "platform/data/TDataSource.h"
#include "platform/data/TField.h"
#include "platform/data/TParams.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

TFormPravaUziv::TFormPravaUziv(QWidget* owner, TKSQLConnection& session)
    : TKForm(owner), FSession(session), FQueUzivatel(std::make_unique<TKWQuery>()),
      FDsUzivatel(std::make_unique<TDataSource>())
{
    setObjectName(QStringLiteral("FormPravaUziv"));
    setWindowTitle(QStringLiteral("Administrace uživatele"));
    FQueUzivatel->SetConnection(&FSession);
    FQueUzivatel->SetCommandText(KDotazyKontaktu::SqlUzivatele());
    FDsUzivatel->SetDataSet(FQueUzivatel.get());
    auto* rozvrh = new QVBoxLayout(this);
    FFrame = new TFramePravaUziv(this, FDsUzivatel.get());
    rozvrh->addWidget(FFrame, 1);
    auto* tlacitka = new QHBoxLayout;
    FBtnHeslo = new QPushButton(QStringLiteral("Nastavit heslo..."), this);
    tlacitka->addWidget(FBtnHeslo);
    tlacitka->addStretch(1);
    auto* ulozit = new QPushButton(QStringLiteral("Uložit"), this);
    auto* zavrit = new QPushButton(QStringLiteral("Zavřít"), this);
    tlacitka->addWidget(ulozit);
    tlacitka->addWidget(zavrit);
    rozvrh->addLayout(tlacitka);
    connect(FBtnHeslo, &QPushButton::clicked, this, &TFormPravaUziv::NastavHeslo);
    connect(ulozit, &QPushButton::clicked, this, &TFormPravaUziv::Ulozit);
    connect(zavrit, &QPushButton::clicked, this, [this] {
        // Edits not posted by Uložit are dropped here; the result is mrOk either way.
        if (FQueUzivatel->Active())
            FQueUzivatel->Cancel();
        done(mrOk);
    });
}

// Defined here because the header only forward-declares the types held by unique_ptr, and deleting
// them needs their full definitions.
TFormPravaUziv::~TFormPravaUziv() = default;

void TFormPravaUziv::SetUzivatel(const QString& idUzivatele)
{
    // The query is closed so that Open runs it again with the new user's id in IdUziva.
    FQueUzivatel->Close();
    FQueUzivatel->ParamByName(QStringLiteral("IdUziva"))->SetAsLargeInt(idUzivatele.toLongLong());
    FQueUzivatel->Open();
    TKDatObjekt uzivatel;
    uzivatel.Stabilizuj(idUzivatele);
    FFrame->SetUzivatel(uzivatel);
    // No row gives an empty login, which disables the password button and makes NastavHeslo return
    // false.
    FLogin = FQueUzivatel->Eof() ? QString() : FQueUzivatel->FieldByName(QStringLiteral("WBLOGNM_UZIVA"))->AsString();
    FBtnHeslo->setEnabled(!FLogin.isEmpty());
}

void TFormPravaUziv::Ulozit()
{
    try {
        // Post is called just in dsEdit, so saving with no edit in progress does nothing.
        if (FQueUzivatel->State() == TDataSetState::dsEdit)
            FQueUzivatel->Post();
    } catch (std::exception& e) {
        ZpracujVyjimku(e, nullptr, QStringLiteral("Ulozit"));
    }
}

bool TFormPravaUziv::NastavHeslo()
{
    if (FLogin.isEmpty())
        return false;
    TUserInteraction& dotaz = TAppContext::Current().UserInteraction();
    QString heslo;
    QString znovu;
    // Cancelling the first prompt skips the second, since || stops at the first true operand;
    // either cancel leaves the password as it was.
    if (!dotaz.InputQuery(windowTitle(), QStringLiteral("Nové heslo uživatele %1:").arg(FLogin), heslo, true)
        || !dotaz.InputQuery(windowTitle(), QStringLiteral("Heslo znovu pro kontrolu:"), znovu, true))
        return false;
    // Emptiness needs its own check, because two empty entries match each other and would pass the
    // comparison.
    if (heslo.isEmpty() || heslo != znovu) {
        TDbZakl::Current().ZpravaVarovani(heslo.isEmpty() ? QStringLiteral("Heslo nesmí být prázdné.")
                                                          : QStringLiteral("Zadaná hesla se neshodují."));
        return false;
    }
    try {
        FSession.SetPassword(FLogin, heslo);
        TDbZakl::Current().ZpravaInfo(QStringLiteral("Heslo uživatele %1 bylo nastaveno.").arg(FLogin));
        return true;
    } catch (std::exception& e) {
        ZpracujVyjimku(e, nullptr, QStringLiteral("NastavHeslo"));
    }
    return false;
}
