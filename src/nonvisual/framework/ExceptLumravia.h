#pragma once

#include "dbkit/ESQLQuovaException.h"
#include "nonvisual/framework/TKBaseDatObjekt.h"
#include "platform/Exception.h"
#include "platform/TComponent.h"

#include <QPointer>
#include <QString>
#include <QVariantList>
#include <QtGlobal>
#include <functional>
#include <memory>

class TField;

// Severity of an exception or message; the session's log level is one too.
enum kve_Vaznost : quint8 { kve_0 = 0, kve_Mala = 1, kve_Stredni = 2, kve_Velka = 3, kve_Kriticka = 4 };

// "Žádná" ... "Kritická"; empty for a value outside the five.
QString DejTextVaznosti(int vaznost);

// The kind of user interface of the running program.
enum k_TypGUI : quint8 {
    k_guiFull = 0, // windows and dialogs
    k_guiMin = 1,  // console: messages go to standard output
    k_guiNone = 2, // no output
};

// The object record an exception carries: created empty on first use,
// owned, and copied with the exception (exceptions are copied when raised).
class TKObjektVyjimky {
public:
    TKObjektVyjimky() = default;
    TKObjektVyjimky(const TKObjektVyjimky& other);
    TKObjektVyjimky& operator=(const TKObjektVyjimky& other);
    ~TKObjektVyjimky();

    TKBaseDatObjekt& Dej() const;
    // Copies the given record, or clears the own one for null.
    void Nastav(const TKBaseDatObjekt* objekt);

private:
    mutable std::unique_ptr<TKBaseDatObjekt> FObjekt;
};

// The system's exception for business and state errors. Its message holds
// only the context that the context routines append; MsgStd is the text
// users read: the server's standard text for SubSys and ExCode followed by
// the caller's message.
class ExceptLumravia : public Exception {
public:
    // Msg is a format string filled with Args. Component is usually the
    // raising component; an ExCode of "*DLG*" marks a plain user message
    // and asks the server for nothing.
    ExceptLumravia(const QString& msg, const QVariantList& args, kve_Vaznost vaznost, TObject* component,
                   const QString& routine, const QString& exCode = QString(),
                   const QString& idObjct = QString(), const TKBaseDatObjekt* objekt = nullptr);
    // The plain message constructor: every own field stays empty, severity 0.
    explicit ExceptLumravia(const QString& message);
    ~ExceptLumravia() override;

    QString Routine() const { return FRoutine; }
    TComponent* Component() const { return FComponent; }
    kve_Vaznost Vaznost() const { return FVaznost; }
    QString IdObjct() const { return FIdObjct; }
    QString ExCode() const { return FExCode; }
    QString RoutineName() const { return FRoutineName; }
    QString SubSys() const { return FSubSys; }
    TKBaseDatObjekt& Objekt() const { return FObjekt.Dej(); }
    quint8 Resp() const { return FResp; }
    QString MsgStd() const { return FMsgStd; }

    // Kept to 31 characters.
    void SetRoutine(const QString& routine);
    void SetComponent(TComponent* component) { FComponent = component; }
    void NastavObjekt(const TKBaseDatObjekt* objekt) { FObjekt.Nastav(objekt); }

private:
    void NactiStandardniText(const QString& msg);

    QString FRoutine;
    QPointer<TComponent> FComponent;
    kve_Vaznost FVaznost = kve_0;
    QString FIdObjct;
    QString FExCode;
    QString FRoutineName;
    QString FSubSys;
    TKObjektVyjimky FObjekt;
    quint8 FResp = 0;
    QString FMsgStd;
};

// A dataset field whose value failed validation.
class ELumraValidValue : public ExceptLumravia {
public:
    explicit ELumraValidValue(const QString& message, TField* field = nullptr);
    ~ELumraValidValue() override;

    TField* Field() const;
    void SetField(TField* field);

private:
    QPointer<TComponent> FField;
};

// The exception the database layer raises for every failed kernel call in
// this system; AfterCreate enriches it from the server (the exception
// variables of server code, the standard text with its placeholders filled,
// the object in question).
class ELumraSQLException : public ESQLQuovaException {
public:
    explicit ELumraSQLException(const TSQLQuovaError& error);
    ~ELumraSQLException() override;

    void AfterCreate() override;

    quint8 Resp() const { return FResp; }
    QString MsgStd() const { return FMsgStd; }
    QString Routine() const { return FRoutine; }
    void SetRoutine(const QString& routine);
    QString Value() const { return FValue; }
    QString ExcptRoutine() const { return FExcptRoutine; }
    QString SubSys() const { return FSubSys; }
    QString ExCode() const { return FExCode; }
    quint8 Respect() const { return FRespect; }
    TKBaseDatObjekt& Objekt() const { return FObjekt.Dej(); }
    void NastavObjekt(const TKBaseDatObjekt* objekt) { FObjekt.Nastav(objekt); }
    // The connection on which the error arose.
    TComponent* DejSpojeni() const { return Connection(); }

private:
    friend class TKObohaceniSQLVyjimky;

    quint8 FResp = 0;
    QString FMsgStd;
    QString FRoutine;
    QString FValue;
    QString FExcptRoutine;
    QString FSubSys;
    QString FExCode;
    quint8 FRespect = 0;
    TKObjektVyjimky FObjekt;
};

// Carrier of one internal message on its way to the main window.
class TKEObj_MsgInternalError : public TObject {
public:
    TComponent* Component = nullptr;
    QString Routine;
    QString Text;
    // The internal-error dialog offers mailing the text when above 1.
    quint8 Vaznost = 0;
};

// Hooks that the main data module sets after login: they find the object
// behind a violated unique index (error 172) or integrity rule (175).
struct TKHakyVyjimek {
    std::function<bool(ELumraSQLException& e, QString& klic, QString& idObjct)> OnDuplicitaKlice;
    std::function<bool(ELumraSQLException& e, QString& idObjct)> OnRIAnalyza;
};

TKBaseDatObjekt& DejDatObjektVyjimky(const ExceptLumravia& e);
TKBaseDatObjekt& DejDatObjektSQLVyjimky(const ELumraSQLException& e);
void NastavObjektVyjimky(ExceptLumravia& e, const TKBaseDatObjekt* objekt);
void NastavObjektVyjimky(ELumraSQLException& e, const TKBaseDatObjekt* objekt);

// Record the routine (and component) and append the context to the message.
void DoplnKontextVyjimky(ExceptLumravia& e, TObject* component, const QString& routine,
                         const QString& comment);
void DoplnKontextSQLVyjimky(ELumraSQLException& e, TObject* component, const QString& routine,
                            const QString& comment);
// What every catch block calls before re-raising: any exception gets the context.
void DoplnKontext(std::exception& e, TObject* component, const QString& routine, const QString& comment);

// MsgStd, an empty line and the message for the system's exceptions, else the message.
QString DejTextVyjimky(const std::exception& e);
// One line per server context level: its type name and description.
QString DejZasobnikChybSQL(ESQLQuovaException& e);
quint8 DejZavaznostVyjimky(const ExceptLumravia& e);
quint8 DejZavaznostSQLVyjimky(const ELumraSQLException& e);
// "EKT_NO" ... "EKT_KEY" for the current context level's type.
QString DejNazevTypuKontextu(ESQLQuovaException& e);
// The text between <tag> and the first </tag>; empty when they are missing
// or out of order.
QString VyjmiTag(const QString& text, const QString& tag);
// Sets the record's ID and reads its name, number and class through the
// exception's session; failures leave the record as far as it got.
void DoplnObjektVyjimky(TKBaseDatObjekt& objekt, const QString& idObjct, const ELumraSQLException& e);
