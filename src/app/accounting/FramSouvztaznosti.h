#pragma once

#include <QFrame>
#include <QString>
#include <memory>

class QAction;
class QLineEdit;
class QRadioButton;
class QTabWidget;
class TDataSource;
class TFrameUcelyDodavky;
class TFrameUctyUcelu;
class TKActCinnGlob;
class TKDBGrid;
class TKDBTreeView;
class TKTreeNode;
class TKWQuery;

// How a code-list window is opened: to browse and edit, or to choose.
enum class TRezimFormCisel : quint8 { k_FormCis_Edit, k_FormCis_Select };

// The account correspondences of one document class: the tree of folders
// and pairs of debit and credit accounts in the current accounting period,
// the table of the pairs, and the detail of the selected node, edited in
// place, with the documents that use it; beside them the class's operative
// accounts by supply purpose and the supply purposes. In choice mode
// "   Zvolit   " closes the hosting window with OK. Changing the tree is
// the activity "CFG_ACCOUNT".
class TFrameSouvztaznosti : public QFrame {
    Q_OBJECT
public:
    explicit TFrameSouvztaznosti(QWidget* parent = nullptr);
    ~TFrameSouvztaznosti() override;

    // 1 is the choice mode; the accounts by supply purpose show only when
    // asked for.
    void Pripojit(int rezim, bool uctyUcelu = false);
    void Odpojit();
    // An empty or unknown class (reported once) leaves the tree at root "0".
    void SetKodTridy(const QString& kod);
    QString KodTridy() const { return FKodTridy; }
    QString KorenId() const { return FKoren; }
    void SetRezim(int rezim);
    // Positions the table and the tree on the correspondence.
    void Najdi(const QString& id);
    // Saves a pending edit; false when it was refused.
    bool DataUlozena();

    TKDBTreeView* Strom() const { return FStrom; }
    TKWQuery* QueSeznam() const { return FQueSeznam.get(); }
    TKWQuery* QueDoklady() const { return FQueDoklady.get(); }
    TFrameUctyUcelu* UctyUcelu() const { return FUctyUcelu; }
    TFrameUcelyDodavky* UcelyDodavky() const { return FUcelyDodavky; }
    QTabWidget* Detail() const { return FDetail; }
    QAction* Akce(const QString& jmeno) const;
    // The selected node: its id, name and accounts.
    QString IdVybrane() const { return FId; }
    QString Nazev() const;
    QString UcetMd() const;
    QString UcetDal() const;

    // The commands as the buttons run them.
    void Nova();
    void Edituj();
    bool Uloz();
    void ZrusEditaci();
    void Smaz();

private:
    void VytvorAkce();
    void VytvorPanel();
    void VytvorDetail(QWidget* popis);
    void ObnovZalozku();
    void NactiDoklady();
    void ZobrazUzel();
    void SledujSeznam();
    void RefrEnab();
    void Proved(const char* rutina, const std::function<void()>& prikaz);
    TKTreeNode* Vybrany() const;

    std::unique_ptr<TKWQuery> FQueSeznam;
    std::unique_ptr<TDataSource> FDsSeznam;
    std::unique_ptr<TKWQuery> FQueDoklady;
    std::unique_ptr<TDataSource> FDsDoklady;
    std::unique_ptr<TKActCinnGlob> FPravoKonfigurace;
    QString FKodTridy;
    QString FKoren = QStringLiteral("0");
    int FRezim = 0;
    QString FId;
    bool FEdituje = false;
    bool FNova = false;

    TKDBTreeView* FStrom = nullptr;
    TKDBGrid* FGrid = nullptr;
    QLineEdit* FEdtNazev = nullptr;
    QLineEdit* FEdtMd = nullptr;
    QLineEdit* FEdtDal = nullptr;
    QRadioButton* FRbSouvztaznost = nullptr;
    QRadioButton* FRbSlozka = nullptr;
    QTabWidget* FDetail = nullptr;
    TFrameUctyUcelu* FUctyUcelu = nullptr;
    TFrameUcelyDodavky* FUcelyDodavky = nullptr;
};
