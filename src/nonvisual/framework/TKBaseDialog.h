#pragma once

#include "nonvisual/framework/ExceptLumravia.h"
#include "nonvisual/framework/TKBaseDatObjekt.h"
#include "platform/TComponent.h"

#include <QString>
#include <QStringList>
#include <QtGlobal>
#include <memory>

class TKSQLConnection;

// The logged-in user's message dialog for programs without windows: it
// shows nothing and answers every question silently. The windowed client
// gives the user a descendant that shows real dialogs and logs them.
class TKBaseDialog : public TComponent {
    Q_OBJECT
public:
    explicit TKBaseDialog(TComponent* owner = nullptr);
    ~TKBaseDialog() override;

    TKBaseDatObjekt& Objekt() const { return *FObjekt; }
    QString Text() const { return FText; }
    void SetText(const QString& value) { FText = value; }
    QString Routine() const { return FRoutine; }
    void SetRoutine(const QString& value) { FRoutine = value; }
    qint16 Vysledek() const { return FVysledek; }
    void SetVysledek(qint16 value) { FVysledek = value; }
    quint8 Druh() const { return FDruh; }
    void SetDruh(quint8 value) { FDruh = value; }
    qint32 HelpContext() const { return FHelpContext; }
    void SetHelpContext(qint32 value) { FHelpContext = value; }
    qint32 Hodnota() const { return FHodnota; }
    void SetHodnota(qint32 value) { FHodnota = value; }
    kve_Vaznost Vaznost() const { return FVaznost; }
    void SetVaznost(kve_Vaznost value) { FVaznost = value; }
    TKSQLConnection* Connection() const { return FConnection; }

    virtual void SetConnection(TKSQLConnection* session);
    // Records the last dialog; nothing in the base.
    virtual void Uloz();
    // Shows the prepared dialog; nothing in the base.
    virtual void Zobraz();
    // The message slots answer a modal result; 0 in the base.
    virtual qint16 MsgInfo(const QString& zprava, const QString& idObjct, qint32 hodnota, qint32 helpContext,
                           kve_Vaznost vaznost, const QString& titulek);
    virtual qint16 MsgConfirm(const QString& zprava, const QString& idObjct, qint32 hodnota,
                              qint32 helpContext, kve_Vaznost vaznost, const QString& titulek);
    virtual qint16 MsgWarning(const QString& zprava, const QString& idObjct, qint32 helpContext,
                              kve_Vaznost vaznost, const QString& titulek);
    virtual qint16 MsgError(const QString& zprava, const QString& idObjct, qint32 helpContext,
                            kve_Vaznost vaznost, const QString& titulek);
    // The chosen line's index; -1 in the base.
    virtual int DlgListChoice(const QStringList& seznam, const QString& titulek, bool bezSystemMenu,
                              const QString& zahlavi);
    // True in the base.
    virtual bool DefiniceExportu(const QString& text);

    // Clears the last dialog (the help context stays) and sets kind 2.
    void Reset();
    // Copies the record, or clears the own one for null.
    void NastavObjekt(const TKBaseDatObjekt* objekt);

private:
    std::unique_ptr<TKBaseDatObjekt> FObjekt;
    QString FText;
    QString FRoutine;
    qint16 FVysledek = 0;
    quint8 FDruh = 2;
    qint32 FHelpContext = 0;
    qint32 FHodnota = 0;
    kve_Vaznost FVaznost = kve_0;
    // Not owned.
    TKSQLConnection* FConnection = nullptr;
};
