#pragma once

#include "nonvisual/model/TKEveActChngAviBase.h"
#include "platform/TStringList.h"

#include <QDateTime>
#include <memory>

class TKVazba;
class TSQLQuovaEvent;

// A window that hears the server's relation events (CMSqlEvent); module
// windows refresh on them.
class IKSqlEventForm {
public:
    virtual ~IKSqlEventForm();
    virtual void CMSqlEvent(TSQLQuovaEvent* event) = 0;
};

// Hands the event to every top-level window that hears relation events,
// the last opened first.
void RozesliSqlEvent(TSQLQuovaEvent* event);

// A relation event ("relation ID:type:ID of side A:ID of side B"): fills
// its relation object from the event and, with DispatchToForms, hands the
// event to the open windows. Nothing that goes wrong leaves the action.
class TKEveActVazba : public TKSQLQuovaEventAction {
    Q_OBJECT
public:
    explicit TKEveActVazba(TComponent* owner = nullptr);
    ~TKEveActVazba() override;

    TKVazba* Vazba() const { return FVazba.get(); }

    // Subscribes the action's event name on the connection (any parameter,
    // dispatched to the datasets too).
    void SetConnection(TSQLQuovaConnection* value) override;
    bool Execute() override;

protected:
    virtual QString JmenoUdalosti() const = 0;
    // What the event does after the windows were told; false: not handled.
    virtual bool PoRozeslani() { return false; }

private:
    void NactiVazbu(const QString& parametr);

    std::unique_ptr<TKVazba> FVazba;
};

// "@UK_UPD_VAZBA": also offered to all windows' controls through the action bus.
class TKEveActUpdVazba : public TKEveActVazba {
    Q_OBJECT
public:
    using TKEveActVazba::TKEveActVazba;

protected:
    QString JmenoUdalosti() const override { return QStringLiteral("@UK_UPD_VAZBA"); }
    bool PoRozeslani() override;
};

class TKEveActInsVazba : public TKEveActVazba {
    Q_OBJECT
public:
    using TKEveActVazba::TKEveActVazba;

protected:
    QString JmenoUdalosti() const override { return QStringLiteral("@UK_INS_VAZBA"); }
};

class TKEveActDelVazba : public TKEveActVazba {
    Q_OBJECT
public:
    using TKEveActVazba::TKEveActVazba;

protected:
    QString JmenoUdalosti() const override { return QStringLiteral("@UK_DEL_VAZBA"); }
};

// "@UK_AVIZO" ("user ID:I or D:relation type:ID of side A:class code"):
// counts the notices of the class and the classes above it up or down and
// marks them changed unless the active window shows notices; the action's
// clients (the notice-count combo, the user) then read ZmenaAviz.
class TKEveActChangeAvizo : public TKEveActChngAviBase {
    Q_OBJECT
public:
    using TKEveActChngAviBase::TKEveActChngAviBase;

    bool ZmenaAviz() const { return NovaAviza(); }

    bool Execute() override;
    // The user has seen the change: cleared and told to the clients.
    void PotvrdAviza() override;
    void VynulujZmenu() { PotvrdAviza(); }

private:
    void OznamKlientum();
};

// The recently inserted classes, comma-delimited, with the time of the
// last change (the insert menus rebuild when they are older).
class TKStringListInsAct : public TStringList {
public:
    TKStringListInsAct();

    QDateTime CasZmeny;

    // Moves the class code to the top of the list and notes the time.
    void PosunNahoru(const QString& kodTridy);

protected:
    void Changed() override;
};

// The application's list of recently inserted classes (made on first use).
TKStringListInsAct& DejVlozeneTridy();
