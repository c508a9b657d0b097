#pragma once

#include "visual/forms/TKForm.h"

#include <QStringList>

class QComboBox;
class QLineEdit;
class QPushButton;
class IStartOkna;
class TKSQLConnection;

// The first window of the interactive login: the user picks or types a
// database server, gives the user name and password and logs in to the
// server without a data branch. It lists the servers registered with the
// kernel and those this client has logged in to (the program's key
// "\Software\Zornetsoft\Lumravia\Database"); Del forgets a server the
// client only remembers, Ctrl+Del every such one. Results: mrOk after a
// login, mrCancel after "Storno", Escape or a connect that gave none.
// The session's password never comes back into the edit.
class TFormLoginServer : public TKForm {
    Q_OBJECT
public:
    TFormLoginServer(TKSQLConnection& session, IStartOkna& okna, QWidget* owner = nullptr);
    ~TFormLoginServer() override;

    QComboBox* ComboServerName() const { return FComboServerName; }
    QLineEdit* EdUserName() const { return FEdUserName; }
    QLineEdit* EdUserPassword() const { return FEdUserPassword; }
    QComboBox* ComboLang() const { return FComboLang; }
    QPushButton* BtnPrihlasit() const { return FBtnPrihlasit; }

    // "Verze 0.1, release 0 (build 412)" from the program's version.
    static QString Titulek(const QString& verzeProgramu);
    // The version as the start-up windows name it: "0.1, release 0 (build
    // 412)"; the numbers the version lacks read "Unknown".
    static QString TextVerze(const QString& verzeProgramu);
    // The servers of the kernel's registry, then those only this client
    // remembers.
    static QStringList SeznamServeru();
    // Whether the server is registered with the kernel (and so cannot be
    // removed here).
    static bool JeRegistrovany(const QString& server);

    void ComboServerNameSelect();
    void BtnPrihlasitClick();
    void BtnNewServerClick();
    // Forgets the selected server; a registered one is refused.
    void SmazServer();
    // Forgets every server that is not registered, after a question.
    void SmazNeregistrovane();

protected:
    void DoShow() override;
    void keyPressEvent(QKeyEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void NaplnServery();
    void Prihlas();
    void ChybaPrihlaseni(int cislo, const QString& text);

    TKSQLConnection& FSession;
    IStartOkna& FOkna;
    QComboBox* FComboServerName;
    QLineEdit* FEdUserName;
    QLineEdit* FEdUserPassword;
    QComboBox* FComboLang;
    QPushButton* FBtnPrihlasit;
    QPushButton* FBtnStorno;
    QPushButton* FBtnNewServer;
};
