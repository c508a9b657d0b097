#pragma once

#include "visual/forms/TKForm.h"

#include <QMap>
#include <functional>
#include <memory>
#include <vector>

class QCheckBox;
class QComboBox;
class QPushButton;
class QRadioButton;
class QTabWidget;
class TDataSource;
class TFrameDPHObdobi;
class TFrameDPHVykazy;
class TFrameDphSouhrHlasParams;
class TFrameDruhyDPH;
class TFrameKfgUsekyStrediska;
class TFrameSouvztaznosti;
class TFrameUcVykazy;
class TFrameUcetniObd;
class TFrameVelCisUcRozvrh;
class TKComboObjekt;
class TKDBGrid;
class TKWQuery;

// "Konfigurace účetnictví": the global settings of accounting and documents
// with the list of currencies, and the tabs of the accounting periods, VAT
// (periods, report headers, return definitions, kinds), divisions and
// centres, the chart of accounts, the correspondences and the statements,
// each frame made when its tab first shows. A tab with unsaved changes is
// left only after its frame's question. Closing asks to save changed
// settings first, then every made frame in turn.
class TFormCfgAccount : public TKForm {
    Q_OBJECT
public:
    explicit TFormCfgAccount(QWidget* owner = nullptr);
    ~TFormCfgAccount() override;

    // Reads the settings and opens the currencies (the form's showing).
    void Inicializuj();
    void NactiUdaje();
    void UlozUdaje();
    // "Načíst původní": asks, then reads the settings again.
    void BtnNacistUctoClick();
    void KCoBoxPrijemceChange();
    void KCoBoxUctSlozkyRezimChangeOnExit();

    bool Zmeneno() const { return FZmeneno; }
    // The settings as the controls hold them (keyed as TKCfgAccount::Klic).
    QMap<QString, QString> Hodnoty() const;
    // Sets one control from its setting's stored form.
    void NastavHodnotu(const QString& klic, const QString& hodnota);

    QTabWidget* PgCtrl() const { return FStranky; }
    QTabWidget* PgCtrlDph() const { return FStrankyDph; }
    QWidget* TabShDph() const { return FTabDph; }
    QComboBox* CoBoxDruhPrijemce() const { return FDruhPrijemce; }
    TKComboObjekt* CoBoxPrijemce() const { return FPrijemce; }
    QComboBox* CoBoxUctSlozkyRezim() const { return FRezimSlozek; }
    TKComboObjekt* CoBoxSablonaSlozek() const { return FSablonaSlozek; }
    QRadioButton* RbKurzAktualni() const { return FKurzAktualni; }
    QRadioButton* RbKurzNasledujici() const { return FKurzNasledujici; }
    TKWQuery* QueMeny() const { return FQueMeny.get(); }
    TFrameUcetniObd* FrameUcetniObd() const { return FUcetniObd; }
    TFrameDPHObdobi* FrameDPHObdobi() const { return FDphObdobi; }
    TFrameDphSouhrHlasParams* FrameDphSouhrHlasParams() const { return FDphParametry; }
    TFrameDPHVykazy* FrameDPHVykazy() const { return FDphVykazy; }
    TFrameDruhyDPH* FrameDruhyDPH() const { return FDruhyDph; }
    TFrameKfgUsekyStrediska* FrameUsekyStrediska() const { return FUsekyStrediska; }
    TFrameVelCisUcRozvrh* FrameUcRozvrh() const { return FUcRozvrh; }
    TFrameSouvztaznosti* FrameSouvztaznosti() const { return FSouvztaznosti; }
    TFrameUcVykazy* FrameUcVykazy() const { return FUcVykazy; }
    // Changed settings are saved, dropped or kept as the user answers;
    // kept, the window stays. Then every made frame is asked in turn.
    bool CloseQuery() override;
    // The frames asked before closing, in order (tests record it).
    std::function<void(const QString& ramec)> OnDotazRamce;

private:
    struct TPrvek {
        QString Klic;
        std::function<QString()> Cti;
        std::function<void(const QString&)> Nastav;
    };
    QWidget* VytvorUcetnictvi();
    QWidget* VytvorMeny(QWidget* rodic);
    void Pridej(const char* sekce, const char* promenna, std::function<QString()> cti,
                std::function<void(const QString&)> nastav);
    void Zmena();
    void ObnovStranku(QWidget* stranka);
    // A made frame's question whether its page may be left, in the order
    // closing asks them; the tabs of the chart, the correspondences and the
    // statements keep their edits when left and are asked on closing only.
    struct TDotazRamce {
        QWidget* Stranka;
        const char* Ramec;
        bool PriOdchodu;
        std::function<bool()> Dotaz;
    };
    std::vector<TDotazRamce> DotazyRamcu();
    // The frame on the page allows leaving it (nothing unsaved, or answered).
    bool LzeOpustit(QWidget* stranka);
    void HlidejOdchod(QTabWidget* zalozky);
    void ObnovAkceMen();
    void OtevriMenu(quint8 rezim);
    void SmazMenu();

    std::vector<TPrvek> FPrvky;
    bool FZmeneno = false;
    bool FNacitani = false;
    QTabWidget* FStranky = nullptr;
    QWidget* FTabDph = nullptr;
    QTabWidget* FStrankyDph = nullptr;
    QWidget* FTabDphObdobi = nullptr;
    QWidget* FTabDphParametry = nullptr;
    QWidget* FTabDphVykazy = nullptr;
    QWidget* FTabDruhyDph = nullptr;
    QWidget* FTabUcetniObd = nullptr;
    QWidget* FTabUseky = nullptr;
    QWidget* FTabVykazy = nullptr;
    QWidget* FTabRozvrh = nullptr;
    QWidget* FTabSouvztaznosti = nullptr;
    QComboBox* FDruhPrijemce = nullptr;
    TKComboObjekt* FPrijemce = nullptr;
    QComboBox* FRezimSlozek = nullptr;
    TKComboObjekt* FSablonaSlozek = nullptr;
    QRadioButton* FKurzAktualni = nullptr;
    QRadioButton* FKurzNasledujici = nullptr;
    std::unique_ptr<TKWQuery> FQueMeny;
    std::unique_ptr<TDataSource> FDsMeny;
    TKDBGrid* FGridMeny = nullptr;
    QPushButton* FBtnNovaMena = nullptr;
    QPushButton* FBtnEditMena = nullptr;
    QPushButton* FBtnSmazMena = nullptr;
    QPushButton* FBtnProhlizecMeny = nullptr;
    TFrameUcetniObd* FUcetniObd = nullptr;
    TFrameDPHObdobi* FDphObdobi = nullptr;
    TFrameDphSouhrHlasParams* FDphParametry = nullptr;
    TFrameDPHVykazy* FDphVykazy = nullptr;
    TFrameDruhyDPH* FDruhyDph = nullptr;
    TFrameKfgUsekyStrediska* FUsekyStrediska = nullptr;
    TFrameVelCisUcRozvrh* FUcRozvrh = nullptr;
    TFrameSouvztaznosti* FSouvztaznosti = nullptr;
    TFrameUcVykazy* FUcVykazy = nullptr;
    // The page shown last of each tab widget, to return to when its frame
    // keeps the user there.
    QMap<QTabWidget*, QWidget*> FPosledni;
    bool FVraceni = false;
};

// The global action "Konfigurace účetnictví": the form over the active
// window, modal, released after it closes.
void OtevriKonfiguraciUcetnictvi(QWidget* vlastnik);
