#pragma once

#include "nonvisual/framework/ExceptLumravia.h"
#include "platform/DateUtils.h"
#include "platform/TComponent.h"

#include <QString>
#include <QStringList>

class TKSQLConnection;

// The logged-in user as the layers below the object model see it: its
// identity, its message slots and the system's date. The object model's
// user implements it; every program binds one to its session before login.
class TKBaseUser : public TComponent {
    Q_OBJECT
public:
    explicit TKBaseUser(TComponent* owner = nullptr);
    ~TKBaseUser() override;

    // Both are safe on a null user and then give empty text.
    static QString DejIdUzivatele(const TKBaseUser* user);
    static QString DejLoginJmeno(const TKBaseUser* user);

    QString IdUzivatele() const { return FIdUzivatele; }
    void SetIdUzivatele(const QString& value) { FIdUzivatele = value; }
    QString LoginJmeno() const { return FLoginJmeno; }
    void SetLoginJmeno(const QString& value) { FLoginJmeno = value; }
    QString CeleJmeno() const { return FCeleJmeno; }
    void SetCeleJmeno(const QString& value) { FCeleJmeno = value; }
    QString Jazyk() const { return FJazyk; }
    // Kept to at most three characters.
    void SetJazyk(const QString& value) { FJazyk = value.left(3); }
    bool ZobrazitVysvetlivky() const { return FZobrazitVysvetlivky; }
    void SetZobrazitVysvetlivky(bool value) { FZobrazitVysvetlivky = value; }

    // Loads the user's administrator rights for a data branch.
    virtual void NactiPravaAdmin(const QString& aplikace) = 0;
    // Finds and loads the user after login.
    virtual bool Inicializace(TKSQLConnection* session) = 0;
    // Stores the user's state before logout.
    virtual void Finalizace() = 0;
    virtual TDateTime CurrLumraDate() = 0;
    virtual TDateTime CurrLumraTimeStamp() = 0;
    // The message slots answer the button chosen (a modal result).
    virtual int MsgInfo(const QString& zprava, const QString& idObjct, int tlacitka, int helpContext,
                        kve_Vaznost vaznost, const QString& titulek) = 0;
    virtual int MsgConfirm(const QString& zprava, const QString& idObjct, int tlacitka, int helpContext,
                           kve_Vaznost vaznost, const QString& titulek) = 0;
    virtual int MsgWarning(const QString& zprava, const QString& idObjct, int helpContext,
                           kve_Vaznost vaznost, const QString& titulek) = 0;
    // Critical severity also mails a report to support in the windowed client.
    virtual int MsgError(const QString& zprava, const QString& idObjct, int helpContext,
                         kve_Vaznost vaznost, const QString& titulek) = 0;
    // The unattended programs write their log here; nothing in the base.
    virtual void ZapisDoLogu(const QString& text, bool chyba, int rezerva);
    // The chosen line's index, -1 when cancelled.
    virtual int DlgListChoice(const QStringList& seznam, const QString& titulek, bool povinne,
                              const QString& zahlavi) = 0;

private:
    QString FIdUzivatele;
    QString FLoginJmeno;
    QString FCeleJmeno;
    QString FJazyk;
    bool FZobrazitVysvetlivky = false;
};
