#pragma once

#include "app/stock/model/KKodKonfigurator.h"
#include "visual/actions/TKFormGenKodProdu.h"

class QAction;
class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class TKComboCiselnik;

// The product-code configurator of an installation that composes its codes
// from choices: area, shape, colour, material, topology, trim, logo,
// fixation elements, an extra mark, packing and a variant. Its lists are
// the installation's catalogue; it serves only while the global setting
// "OBPD"/"GENERATOR_KODU" names it, for the templates of the catalogue.
class TFormGenKodProduKonfigurator : public TKFormGenKodProdu {
    Q_OBJECT
public:
    explicit TFormGenKodProduKonfigurator(QWidget* owner = nullptr);
    ~TFormGenKodProduKonfigurator() override;

    // Puts the class into the generator registry.
    static void Registruj();
    static bool JeProSablonu(const QString& idSablony);

    void DejPopis(QString& text) override;
    void SetLzeMenit(bool value) override;
    int SetKodProduktu(const QString& kod) override;
    TDataSet* DejDataSet() override { return FDataSet; }
    void SetDataSet(TDataSet* dataSet) override;
    void SetIdSablony(const QString& idSablony) override;
    double DejVyrobniCenu() override;

    // "Kalkulace výrobní ceny": the price and comment of the code in a text window.
    void BtnKalkCenyClick();
    // The viewer of the shape tool of the chosen template shape.
    void LblTvarClick();
    void ZvolSaduTvaru(KKodKonfigurator::TSadaTvaru sada);
    bool Kratka() const { return FKratka; }
    bool Oem() const { return FOem; }
    KKodKonfigurator::TSadaTvaru SadaTvaru() const { return FSada; }
    QComboBox* KLoCoOblast() const { return FOblast; }
    QComboBox* KLoCoMaterial() const { return FMaterial; }
    QComboBox* KLoCoTopologie() const { return FTopologie; }
    QComboBox* KLoCoLem() const { return FLem; }
    QComboBox* KLoCoLogo() const { return FLogo; }
    QComboBox* KLoCoLase() const { return FLase; }
    QComboBox* KLoCoFolie() const { return FFolie; }
    QComboBox* KLoCoTvarSablony() const { return FTvarSablony; }
    TKComboCiselnik* KCoCisTvar() const { return FTvarCiselnik; }
    TKComboCiselnik* KCoCisBarva() const { return FBarva; }
    QCheckBox* ChBoxFixacniPrvky() const { return FFixacni; }
    QLineEdit* EdVarianta() const { return FVarianta; }
    QLabel* LblKod() const { return FLblKod; }
    QLabel* LblOemAfm() const { return FLblOemAfm; }
    QPushButton* BtnKalkCeny() const { return FBtnKalkCeny; }

protected:
    // Not editable, the focus goes to OK.
    void showEvent(QShowEvent* event) override;
    void SlozKod() override;
    int RozlozKod() override;

private:
    void NactiKatalog();
    // The lists for the area; a stored code's shape picks the shape set first.
    void ObnovSeznamy(const QString& oblast, bool zKodu);
    void ZobrazTvary();
    void NaplnLoga(const QString& oblast);
    void ZobrazKod();
    QString Tvar() const;
    void NastavTvar(const QString& tvar);

    KKodKonfigurator::TKatalog FKatalog;
    TDataSet* FDataSet = nullptr;
    bool FKratka = false;
    bool FOem = false;
    KKodKonfigurator::TSadaTvaru FSada = KKodKonfigurator::TSadaTvaru::D;
    QString FOblastSeznamu;
    bool FPrvniSeznamy = true;
    QComboBox* FOblast = nullptr;
    TKComboCiselnik* FTvarCiselnik = nullptr;
    QComboBox* FTvarSablony = nullptr;
    TKComboCiselnik* FBarva = nullptr;
    QComboBox* FMaterial = nullptr;
    QComboBox* FTopologie = nullptr;
    QComboBox* FLem = nullptr;
    QComboBox* FLogo = nullptr;
    QCheckBox* FFixacni = nullptr;
    QComboBox* FLase = nullptr;
    QComboBox* FFolie = nullptr;
    QLineEdit* FVarianta = nullptr;
    QLabel* FLblTvar = nullptr;
    QLabel* FLblLase = nullptr;
    QLabel* FLblFolie = nullptr;
    QLabel* FLblKod = nullptr;
    QLabel* FLblOemAfm = nullptr;
    QPushButton* FBtnKalkCeny = nullptr;
    QPushButton* FOK = nullptr;
    QAction* FAkceSad[4] = {};
};
