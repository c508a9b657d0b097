#pragma once

#include "visual/forms/TKForm.h"

#include <QString>
#include <QStringList>
#include <functional>
#include <memory>
#include <vector>

class QCheckBox;
class QLineEdit;
class QListWidget;
class QPushButton;
class QStatusBar;
class TDataSet;
class TKWQuery;
class TWbField;

// The save dialog's types, 1 to 5, and their extensions.
QString PriponaFiltruExportu(int indexFiltru);
// The save dialog's type for a path's extension; a path without a known
// one keeps the index it has (FoxPro stays FoxPro for ".dbf").
int IndexFiltruPodlePripony(const QString& cesta, int indexFiltru);
// The format of the export (0 .tdt, 1 .txt, 2 .csv, 3 dBase IV, 4 FoxPro 2)
// for the path and the save dialog's type. A path without any extension
// gets the type's; one with an extension the export does not write
// answers -1 (the file would not be what its name says).
int FormatExportu(QString& cesta, int indexFiltru);

// "Export tabulky": the rows of a listing into a file, with the columns the
// user chooses and orders under their titles, ids, classes and code-list
// values translated into the texts the list shows on request. The export reads a statement over the listing's own, so it
// keeps the listing's conditions and order.
class TFormExportOpisem : public TKForm {
    Q_OBJECT
public:
    explicit TFormExportOpisem(QWidget* owner = nullptr);
    ~TFormExportOpisem() override;

    // Fills both column lists from the listing.
    void SetDataSet(TDataSet* dataSet);
    // Translation switches as Data_export's callers sum them: 1 ids, 2
    // code lists, 4 everything else.
    int Preklady() const;
    // The export's statement; empty when nothing is to be exported.
    QString SelectExportu();
    // The titles of the exported columns as the list shows them: the first
    // line of the text formats.
    QStringList Titulky() const;
    // Exports into the file of EdPath; true when written (the window then
    // closes with OK).
    bool Exportuj();

    void NactiFormProperty() override;
    void UlozFormProperty() override;

    QListWidget* LiBoExport() const { return FExport; }
    QListWidget* LiBoNeexport() const { return FNeexport; }
    QLineEdit* EdPath() const { return FPath; }
    QCheckBox* ChBoxOtevrit() const { return FOtevrit; }
    QCheckBox* KChBoxPrekladInteger() const { return FPrekladInteger; }
    QCheckBox* KChBoxPrekladCiselnik() const { return FPrekladCiselnik; }
    QCheckBox* KChBoxPrekladOstatni() const { return FPrekladOstatni; }
    QPushButton* BtnExport() const { return FBtnExport; }
    QPushButton* BtnLeft() const { return FBtnLeft; }
    QPushButton* BtnRight() const { return FBtnRight; }
    QStatusBar* StBar() const { return FStBar; }
    int FilterIndex() const { return FFilterIndex; }
    void SetFilterIndex(int value) { FFilterIndex = value; }

    void BtnRightClick();
    void BtnLeftClick();
    void BtnUpClick();
    void BtnDownClick();
    void EdPathClickButton();

    // Opens the written file in the desktop's application; true on success.
    std::function<bool(const QString& soubor)> OnOtevriSoubor;

private:
    struct TSloupecExportu;
    void Pridej(QListWidget* seznam, const TWbField* pole);
    const TWbField* Pole(const QListWidget* seznam, int radek) const;
    void Presun(QListWidget* odkud, QListWidget* kam, const QStringList& zustanou);
    void Vymen(int posun);
    void Ukaz(const QListWidget* seznam);
    void NastavTlacitka();
    bool SeznamTridy() const;
    // The statement with its parameters given to cil.
    QString SestavSelect(TKWQuery& cil);

    TDataSet* FDataSet = nullptr;
    std::vector<std::unique_ptr<TWbField>> FVlastniPole;
    QStringList FTrideni;
    QListWidget* FExport;
    QListWidget* FNeexport;
    QPushButton* FBtnRight;
    QPushButton* FBtnLeft;
    QPushButton* FBtnUp;
    QPushButton* FBtnDown;
    QLineEdit* FPath;
    QCheckBox* FOtevrit;
    QCheckBox* FPrekladInteger;
    QCheckBox* FPrekladCiselnik;
    QCheckBox* FPrekladOstatni;
    QPushButton* FBtnExport;
    QStatusBar* FStBar;
    int FFilterIndex = 3;
};
