#pragma once

#include "nonvisual/framework/TKBaseDialog.h"
#include "platform/UserInteraction.h"

#include <QElapsedTimer>
#include <QPointer>

class QTimer;
class TKMessageForm;

// Kinds of message, as the platform's message dialog numbers them.
enum TKDruhZpravy : quint8 { k_dzVarovani = 0, k_dzChyba = 1, k_dzInformace = 2, k_dzDotaz = 3, k_dzJina = 4 };

// The one message, question and error box of the client: the logged-in
// user's message operations end here. It puts the object the message is
// about under the text (its number, and its name labelled as a person, an
// organisation or another object), plays the kind's sound, lets the
// session check a transaction left open, closes a timed box by itself
// (unless the mouse keeps moving over it), logs the message from the
// session's log level up, and mails a critical error to support (only
// with the user's consent and a configured support address). Windows run
// through the modal runner. Without a user interface nothing is shown and
// nothing is confirmed: a question gets the answer that does nothing.
class TKUserDialog : public TKBaseDialog {
    Q_OBJECT
public:
    explicit TKUserDialog(TComponent* owner = nullptr);
    ~TKUserDialog() override;

    // Text, object id (may be empty), object name, severity, help context
    // and, for the first two, the auto-close time in milliseconds (0 none).
    qint16 ZpravaInfo(const QString& text, const QString& idObjct, const QString& nazevObjektu, kve_Vaznost vaznost,
                      qint32 helpContext, qint32 autoClose = 0);
    qint16 DotazAnoNe(const QString& text, const QString& idObjct, const QString& nazevObjektu, kve_Vaznost vaznost,
                      qint32 helpContext, qint32 autoClose = 0);
    qint16 DotazAnoNeStorno(const QString& text, const QString& idObjct, const QString& nazevObjektu,
                            kve_Vaznost vaznost, qint32 helpContext);
    qint16 ZpravaChyba(const QString& text, const QString& idObjct, const QString& nazevObjektu, kve_Vaznost vaznost,
                       qint32 helpContext);

    // The framework's message slots: the value is the auto-close time and
    // the title the object's name.
    qint16 MsgInfo(const QString& zprava, const QString& idObjct, qint32 hodnota, qint32 helpContext,
                   kve_Vaznost vaznost, const QString& titulek) override;
    qint16 MsgConfirm(const QString& zprava, const QString& idObjct, qint32 hodnota, qint32 helpContext,
                      kve_Vaznost vaznost, const QString& titulek) override;
    qint16 MsgWarning(const QString& zprava, const QString& idObjct, qint32 helpContext, kve_Vaznost vaznost,
                      const QString& titulek) override;
    qint16 MsgError(const QString& zprava, const QString& idObjct, qint32 helpContext, kve_Vaznost vaznost,
                    const QString& titulek) override;

    void Zobraz() override;
    void Uloz() override;
    int DlgListChoice(const QStringList& seznam, const QString& titulek, bool bezSystemMenu,
                      const QString& zahlavi) override;

    // The text of the prepared message with the object's lines.
    QString DejTextZpravy() const;
    // The buttons of the prepared message's kind.
    TMsgDlgButtons DejTlacitka() const;

private:
    struct TZprava;
    qint16 Zprava(const TZprava& zprava, const QString& text, const QString& idObjct, const QString& nazevObjektu,
                  kve_Vaznost vaznost, qint32 helpContext, qint32 autoClose);
    void NactiObjekt(const QString& idObjct, const QString& nazevObjektu);
    void OverConnection() const;
    int Ukaz(const QString& text);
    void TempTimerTimer();
    void FormMouseMove();
    void PosliKritickeHlaseni();

    QPointer<QTimer> FTempTimer;
    QPointer<TKMessageForm> FTempForm;
    QElapsedTimer FPosledniRestart;
};
