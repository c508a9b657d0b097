#pragma once

#include "visual/forms/TKForm.h"

#include <QString>
#include <memory>

class QAction;
class QLabel;
class QToolButton;
class TCustomImageList;
class TDataSource;
class TKDBEdit;
class TKDBGrid;
class TKSQLConnection;
class TKWQuery;

// "Překlad údaje": the translations of one field of one object into
// foreign languages, listed in a grid and edited one at a time below it.
// The untranslated text, the object's name and the field's caption stand
// above. Closing posts a row still being edited.
class TFormPrelozFieldDialog : public TKForm {
    Q_OBJECT
public:
    explicit TFormPrelozFieldDialog(QWidget* owner = nullptr);
    ~TFormPrelozFieldDialog() override;

    // What the window edits; another session closes the list and rebinds it.
    void Nastav(TKSQLConnection* session, const QString& nazevFieldu, const QString& idObjektu, bool editovatHned);
    void SetImages(TCustomImageList* images);
    // Opens the list; with the edit-at-once flag the row of the current
    // translation language is edited (or inserted when there is none).
    void FormShow();

    TKWQuery& Preklady() const { return *FQuery; }
    QLabel* LblNazevObjektu() const { return FNazevObjektu; }
    QLabel* LblNazevUdaje() const { return FNazevUdaje; }
    QLabel* LblPuvodniText() const { return FPuvodniText; }
    TKDBGrid* Mrizka() const { return FMrizka; }
    TKDBEdit* EdtJazyk() const { return FJazyk; }
    TKDBEdit* EdtPreklad() const { return FPreklad; }
    QAction* ActPrekladInsert() const { return FActInsert; }
    QAction* ActPrekladEdit() const { return FActEdit; }
    QAction* ActPrekladCancel() const { return FActCancel; }
    QAction* ActPrekladApplPost() const { return FActPost; }
    QAction* ActPrekladDelete() const { return FActDelete; }
    // The toolbar button that edits, or cancels while a row is edited.
    QToolButton* BtnEdit() const { return FBtnEdit; }

    void RefreshPrekladButtons();

protected:
    bool CloseQuery() override;
    void DoClose(TCloseAction& action) override;

private:
    void Vytvor();
    QAction* Akce(const QString& text, const QKeySequence& klavesa, const QString& rutina, void (TFormPrelozFieldDialog::*krok)());
    void Vloz();
    void Edituj();
    void Zrus();
    void Uloz();
    void Smaz();
    bool Edituje() const;

    std::unique_ptr<TKWQuery> FQuery;
    std::unique_ptr<TDataSource> FDs;
    QString FNazevFieldu;
    QString FIdObjektu;
    bool FEditovatHned = false;
    QLabel* FNazevObjektu = nullptr;
    QLabel* FNazevUdaje = nullptr;
    QLabel* FPuvodniText = nullptr;
    TKDBGrid* FMrizka = nullptr;
    TKDBEdit* FJazyk = nullptr;
    TKDBEdit* FPreklad = nullptr;
    QAction* FActInsert = nullptr;
    QAction* FActEdit = nullptr;
    QAction* FActCancel = nullptr;
    QAction* FActPost = nullptr;
    QAction* FActDelete = nullptr;
    QToolButton* FBtnEdit = nullptr;
};

// The component the global actions hold: the translation editor of one
// field of one object, its form made on first use.
class TPrelozFieldDialog {
public:
    TPrelozFieldDialog();
    ~TPrelozFieldDialog();

    QString NazevFieldu() const { return FNazevFieldu; }
    void SetNazevFieldu(const QString& value) { FNazevFieldu = value; }
    QString IdObjektu() const { return FIdObjektu; }
    void SetIdObjektu(const QString& value) { FIdObjektu = value; }
    TCustomImageList* ImageList() const { return FImageList; }
    void SetImageList(TCustomImageList* value) { FImageList = value; }
    TFormPrelozFieldDialog* Form() const { return FForm.get(); }

    // Fills the labels and shows the form modally; false (the error
    // reported) when anything failed.
    bool Execute(TKSQLConnection& session, bool editovatHned);
    // Makes the form ready to be shown: the labels filled, the list open.
    // Raises what fails.
    void Priprav(TKSQLConnection& session, bool editovatHned);

private:
    QString FNazevFieldu;
    QString FIdObjektu;
    TCustomImageList* FImageList = nullptr;
    std::unique_ptr<TFormPrelozFieldDialog> FForm;
};
