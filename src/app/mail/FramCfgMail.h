#pragma once

#include "nonvisual/mail/TKNastaveniPosty.h"

#include <QMap>
#include <QStringList>
#include <QWidget>

class QLineEdit;
class QPushButton;
class TKBaseUser;
class TKGlobInfo;
class TKSQLConnection;
class TKWQuery;
class TKWQueryTisk;

// The general settings of the mail system ("Obecné"): POP3, SMTP, faxes,
// undeliverable mail, spam and data-box collection, and the firm's mail
// domain. A change of the POP3 or SMTP part is tested by logging in before
// it is saved; a failed test saves only when the user insists.
class TFrameCfgMail : public QWidget {
    Q_OBJECT
public:
    TFrameCfgMail(QWidget* owner, TKSQLConnection& session, TKGlobInfo& nastaveni, TKBaseUser* uzivatel);
    ~TFrameCfgMail() override;

    void NactiUdaje();
    // False when the user did not want the settings saved after a failed test.
    bool UlozUdaje();
    // True at once when neither part changed; the outcome is shown.
    bool TestPripojeni();
    // May the frame be left: asks about unsaved changes.
    bool ZeptejSeNaUlozeni();
    // Prints the settings as the frame shows them, the passwords left out.
    void Tisk();
    // The report and its rows (opened) for the print.
    void PripravTisk(TKWQueryTisk& tisk, TKWQuery& radky) const;

    bool Zmeneno() const { return FZmeneno; }
    bool ZmenenoPop3() const { return FZmenenoPop3; }
    bool ZmenenoSmtp() const { return FZmenenoSmtp; }
    // The control of a setting (named by its key) and of the domain.
    QWidget* Pole(const QString& klic) const { return FPole.value(klic); }
    QLineEdit* EdDomena() const { return FEdDomena; }
    QPushButton* BtnUlozit() const { return FBtnUlozit; }
    QPushButton* BtnTisk() const { return FBtnTisk; }
    // Certificates trusted besides the system's (the tests' authority).
    void SetDuveryhodneCa(const QStringList& souboryPem) { FDuveryhodneCa = souboryPem; }

private:
    void Vytvor();
    void Zmena(const TKNastaveniPosty::TPolozka& polozka);
    void ZobrazHodnoty();
    void PrevezmiHodnoty();
    QString Text(const QString& klic) const;
    // A setting's value as the print shows it.
    QString TextTisku(const TKNastaveniPosty::TPolozka& polozka) const;
    int Zprava(bool varovani, const QString& text, int tlacitka = 0);

    TKSQLConnection& FSession;
    TKGlobInfo& FNastaveni;
    TKBaseUser* FUzivatel = nullptr;
    TKNastaveniPosty FUdaje;
    QMap<QString, QWidget*> FPole;
    QLineEdit* FEdDomena = nullptr;
    QPushButton* FBtnUlozit = nullptr;
    QPushButton* FBtnNacist = nullptr;
    QPushButton* FBtnTisk = nullptr;
    QStringList FDuveryhodneCa;
    bool FZmeneno = false;
    bool FZmenenoPop3 = false;
    bool FZmenenoSmtp = false;
    bool FNacita = false;
};
