#pragma once

#include "visual/forms/TKForm.h"

class QTabWidget;
class QLabel;
class QTableWidget;
class TFrameAntiSpam;
class TFrameCfgMail;
class TFrameSpamy;
class TFramePOP3Obsah;
class TKBaseUser;
class TKGlobInfo;
class TKSQLConnection;

// "Konfigurace mail-systému": the mail administrator's settings of the
// mail transfer programs ("Obecné"), the spam filter rules ("Antispamová
// ochrana") and the mails they refused ("Odmítnuté zásilky (spamy)"), a
// direct look into the POP3 mailboxes ("Obsah POP3", its frame made when
// the tab is first shown) and the users' mail volume ("Objem zásilek
// uživatelů", read on every show). Others get neither the settings nor the
// POP3 tab and open on the refused mails. In review mode (the user who
// checks the refused mails each day) only the refused mails and the volume
// are shown. The form closes only when the settings may be left (saved,
// dropped, or kept open on cancel) and a rule being edited was stored.
class TFormCfgMail : public TKForm {
    Q_OBJECT
public:
    TFormCfgMail(QWidget* owner, TKSQLConnection& session, TKGlobInfo& nastaveni, TKBaseUser* uzivatel,
        bool spravcePosty);
    ~TFormCfgMail() override;

    // The window for the logged-in user, modally: in review mode (mail
    // administrators only), or open on the spam filter rules.
    static void Spust(QWidget* vlastnik, bool kontrolaSpamu, bool pravidla = false);

    TFrameCfgMail* FrameCfg() const { return FFrameCfg; }
    // Null until the tab "Obsah POP3" was shown.
    TFramePOP3Obsah* FramePop3() const { return FFramePop3; }
    QTabWidget* Zalozky() const { return FZalozky; }
    TFrameAntiSpam* FrameAntiSpam() const { return FFrameAntiSpam; }
    TFrameSpamy* FrameSpamy() const { return FFrameSpamy; }
    void ZobrazAntiSpam();
    void ZobrazSpamy();
    void SetKontrolaSpamu(bool kontrola);
    bool KontrolaSpamu() const { return FKontrolaSpamu; }
    void ZobrazObsahPop3();
    void ZobrazObjemZasilek();
    QTableWidget* GridObjem() const { return FGridObjem; }

protected:
    void done(int vysledek) override;
    // A mail administrator is shown the unapproved rules first.
    void showEvent(QShowEvent* event) override;

private:
    TKGlobInfo& FNastaveni;
    TKBaseUser* FUzivatel = nullptr;
    QTabWidget* FZalozky = nullptr;
    TFrameCfgMail* FFrameCfg = nullptr;
    TFrameAntiSpam* FFrameAntiSpam = nullptr;
    TFrameSpamy* FFrameSpamy = nullptr;
    QLabel* FLblKontrola = nullptr;
    bool FSpravcePosty = false;
    bool FKontrolaSpamu = false;
    bool FUkazano = false;
    TFramePOP3Obsah* FFramePop3 = nullptr;
    QWidget* FZalozkaPop3 = nullptr;
    QTableWidget* FGridObjem = nullptr;
    TKSQLConnection& FSession;
};
