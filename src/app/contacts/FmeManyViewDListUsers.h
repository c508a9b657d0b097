#pragma once

#include "app/contacts/model/KClenoveDL.h"

#include <QFrame>
#include <functional>
#include <optional>
#include <vector>

class QAction;
class QButtonGroup;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QTabWidget;
class QTreeWidget;
class QSplitter;
class TKIniFile;
class TKSQLConnection;

// The members of a distribution list (users linked by relation 181): each
// member's right to the list's mail, whether he may send in its name and
// is a permanent delegate, and for a data-box list the login with which
// the mail programs reach the data box: by name and password, by a
// personal certificate, by the system's certificate or by the host's
// certificate. The stored password is never shown, only that there is
// one. The tab "Uživatelé mimo seznam" lists the users who may join.
class TFmManyViewDListUsers : public QFrame {
    Q_OBJECT
public:
    TFmManyViewDListUsers(QWidget* parent, TKSQLConnection& session);
    ~TFmManyViewDListUsers() override;

    // Set by the list viewer before the list is read.
    void SetDatovaSchranka(bool datovaSchranka);
    bool DatovaSchranka() const { return FDatovaSchranka; }
    // Reads the list, its members and the users outside it; smiOdstranit
    // lets the user end memberships. An empty id empties the frame.
    void NactiDistrListInfo(const QString& idSeznamu, bool smiOdstranit);
    const QString& IdSeznamu() const { return FIdSeznamu; }
    // Moves to the member with the user's id; false when he is none.
    bool VyberUzivatele(const QString& idUzivatele);

    const std::vector<KClenoveDL::TClen>& Cleny() const { return FCleny; }
    // The current member; null without one.
    const KClenoveDL::TClen* AktClen() const;
    KClenoveDL::TZpusobPrihlaseni ZpusobPrihlaseni() const { return FZpusob; }
    // The user picks another login kind: the stored login is emptied first.
    void ZmenZpusobPrihlaseni(KClenoveDL::TZpusobPrihlaseni zpusob);
    // The "..." button: a personal certificate for the current member.
    void VyberCertifikat();
    // Writes the login and, when it was typed, the password.
    void UlozPrihlaseni();
    void IncludeBtnClick(const QString& idUzivatele);
    void ExcludeBtnClick();

    // The list of all distribution lists above the members, made on the
    // first showing: moving in it makes the current list the frame's; its
    // commands make a new list, open the current one's viewer and delete
    // it. Hiding it leaves the members.
    void ZobrazSeznamDL(bool zobrazit);
    // Reads the lists again, moving to the one of the id (else the first).
    void NactiSeznamyDL(const QString& vybrat);
    void NovySeznamDL();
    void ProhlizecSeznamuDL();
    void OdstranSeznamDL();
    // The lists panel's height ("PanelSeznam_Height" in the frame's
    // section of the host's settings): read when the panel is made and
    // given to it once the frame is laid out, written whenever the user
    // moves the splitter. The settings outlive the frame.
    void NactiIni(TKIniFile* ini);
    void UlozIni(TKIniFile* ini) const;
    QWidget* PanelSeznam() const { return FPanelSeznam; }
    QSplitter* SplitterSeznam() const { return FSplitterSeznam; }
    QTreeWidget* GridSeznamy() const { return FGridSeznamy; }
    QLabel* LblSeznam() const { return FLblSeznam; }
    QAction* ActNovySeznam() const { return FActNovySeznam; }
    QAction* ActProhlizecSeznamu() const { return FActProhlizecSeznamu; }
    QAction* ActOdstranSeznam() const { return FActOdstranSeznam; }

    QTabWidget* Zalozky() const { return FZalozky; }
    QTreeWidget* ListCleny() const { return FListCleny; }
    QListWidget* ListNecleny() const { return FListNecleny; }
    QCheckBox* ChBSmiOdesilat() const { return FChBSmiOdesilat; }
    QCheckBox* ChBTrvalyDelegat() const { return FChBTrvalyDelegat; }
    QComboBox* LoCoPravo() const { return FLoCoPravo; }
    QGroupBox* PanelDatovaSchranka() const { return FPanelDS; }
    QGroupBox* RgPrihlaseni() const { return FRgPrihlaseni; }
    QLineEdit* EdLogin() const { return FEdLogin; }
    QLineEdit* EdHeslo() const { return FEdHeslo; }
    QLineEdit* EdCertifikat() const { return FEdCertifikat; }
    QPushButton* BtnCertifikat() const { return FBtnCertifikat; }
    QPushButton* BtnZaradit() const { return FBtnZaradit; }
    QPushButton* BtnVyradit() const { return FBtnVyradit; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void Postav();
    void NastavVyskuSeznamu();
    QWidget* PostavPanelDS();
    void NactiCleny(const QString& vybrat);
    void NactiNecleny();
    // Shows the current member's settings.
    void NastavChecky();
    // Shows the fields of the kind; the host's certificate takes the
    // list's data-box id as its login and is saved at once.
    void NastavZpusobPrihlaseni(KClenoveDL::TZpusobPrihlaseni zpusob);
    void Zapis(const char* rutina, const std::function<void()>& zapis);
    void PostavSeznamy();
    void ZmenaSeznamuDL();
    QString IdAktSeznamuDL() const;

    TKSQLConnection& FSession;
    QString FIdSeznamu;
    KClenoveDL::TInfoSeznamu FInfo;
    bool FDatovaSchranka = false;
    bool FSmiMenit = false;
    bool FSmiOdstranit = false;
    bool FSmiZaradit = false;
    bool FNacita = false;
    KClenoveDL::TZpusobPrihlaseni FZpusob = KClenoveDL::zpSystemovyCertifikat;
    // The current member's stored certificate, "name|hash".
    QString FIdentCert;
    std::vector<KClenoveDL::TClen> FCleny;

    TKIniFile* FIni = nullptr;
    int FVyskaSeznamu = 0;
    // The height waits for a splitter tall enough to hold it.
    bool FVyskaCeka = false;
    QSplitter* FSplitterSeznam = nullptr;
    QWidget* FPanelSeznam = nullptr;
    QTreeWidget* FGridSeznamy = nullptr;
    QLabel* FLblSeznam = nullptr;
    QAction* FActNovySeznam = nullptr;
    QAction* FActProhlizecSeznamu = nullptr;
    QAction* FActOdstranSeznam = nullptr;
    QTabWidget* FZalozky = nullptr;
    QTreeWidget* FListCleny = nullptr;
    QListWidget* FListNecleny = nullptr;
    QWidget* FPanelClen = nullptr;
    QCheckBox* FChBSmiOdesilat = nullptr;
    QCheckBox* FChBTrvalyDelegat = nullptr;
    QComboBox* FLoCoPravo = nullptr;
    QGroupBox* FPanelDS = nullptr;
    QGroupBox* FRgPrihlaseni = nullptr;
    QButtonGroup* FSkupinaPrihlaseni = nullptr;
    QLineEdit* FEdLogin = nullptr;
    QLineEdit* FEdHeslo = nullptr;
    QLineEdit* FEdCertifikat = nullptr;
    QPushButton* FBtnCertifikat = nullptr;
    QPushButton* FBtnZaradit = nullptr;
    QPushButton* FBtnVyradit = nullptr;
};
