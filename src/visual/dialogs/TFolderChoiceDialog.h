#pragma once

#include "platform/TComponent.h"
#include "visual/forms/TKForm.h"
#include "visual/trees/TKTreeNode.h"

#include <QString>
#include <QStringList>
#include <memory>

class QGroupBox;
class TCustomImageList;
class TKBitBtn;
class TKDBTreeFolders;
class TKEdit;
class TKRichEdit;
class TKSQLConnection;
class TKWRadioGroup;
class TStringList;

// The window of the folder choice: an explanation, the folder tree, the
// name of a new folder and a few radio options. OK is enabled only with a
// folder chosen and, while the name is asked for, a name typed.
class TFormFolderChoiceDialog : public TKForm {
    Q_OBJECT
public:
    explicit TFormFolderChoiceDialog(QWidget* owner = nullptr);
    ~TFormFolderChoiceDialog() override;

    TKRichEdit* KRichEdit() const { return FRichEdit; }
    TKDBTreeFolders* KDBTreeFolders() const { return FStrom; }
    QWidget* PanelCenter() const { return FPanelCenter; }
    QGroupBox* KGrBoxNovaSlozka() const { return FGrBoxNovaSlozka; }
    TKEdit* EdNovaSlozka() const { return FEdNovaSlozka; }
    QWidget* KPanelItems() const { return FPanelItems; }
    TKWRadioGroup* RGVolby() const { return FRGVolby; }
    TKBitBtn* BtnOK() const { return FBtnOK; }
    TKBitBtn* BtnCancel() const { return FBtnCancel; }
    // Whether the new folder's name is asked for (PanelCenter shown).
    bool NazevZobrazen() const { return FNazevZobrazen; }
    void SetNazevZobrazen(bool value);
    // The radio options; without items their panel is hidden.
    void SetVolby(const QString& titulek, const QStringList& polozky, int index);

    // OK while the button is disabled is no answer.
    void done(int result) override;

protected:
    void showEvent(QShowEvent* event) override;

private:
    void NastavOK();

    TKRichEdit* FRichEdit;
    TKDBTreeFolders* FStrom;
    QWidget* FPanelCenter;
    QGroupBox* FGrBoxNovaSlozka;
    TKEdit* FEdNovaSlozka;
    QWidget* FPanelItems;
    TKWRadioGroup* FRGVolby;
    TKBitBtn* FBtnOK;
    TKBitBtn* FBtnCancel;
    bool FNazevZobrazen = false;
};

// Lets the user pick a folder in a folder tree, optionally name a new folder
// to be made there and choose one of a few options; remembers the folder
// chosen last for each user. Callers file objects, save attachments or
// place new search folders with it; the mail programs carry it too, so it
// takes the session it is given (the application's without one).
class TFolderChoiceDialog : public TComponent {
    Q_OBJECT
public:
    explicit TFolderChoiceDialog(TComponent* owner = nullptr);
    ~TFolderChoiceDialog() override;

    // The session the tree reads; none: the application's session.
    TKSQLConnection* DataBase() const;
    void SetDataBase(TKSQLConnection* value) { FDataBase = value; }
    // The tree's check-box mode.
    bool Checked() const { return FChecked; }
    void SetChecked(bool value) { FChecked = value; }
    TCustomImageList* ImageList() const { return FImageList; }
    void SetImageList(TCustomImageList* value);
    QString RadioCaption() const { return FRadioCaption; }
    void SetRadioCaption(const QString& value) { FRadioCaption = value; }
    // The radio options, made on first access; untouched, no radio group.
    TStringList* RadioItems();
    int RadioItemIndex() const { return FRadioItemIndex; }
    void SetRadioItemIndex(int value) { FRadioItemIndex = value; }
    // The node kinds the tree offers.
    TKFolderTypes DruhySlozek() const { return FDruhySlozek; }
    void SetDruhySlozek(const TKFolderTypes& value);
    // The class of the object to be filed: a user ("OBSUOSUZ") gives the
    // user's own kinds, a folder class adds its kind, anything else nothing.
    QString KodTridy() const { return FKodTridy; }
    void SetKodTridy(const QString& value);
    // The new folder's name, preset and result.
    QString NazevNoveSlozky() const { return FNazevNoveSlozky; }
    void SetNazevNoveSlozky(const QString& value);
    bool ZobrazNovouSlozku() const { return FZobrazNovouSlozku; }
    void SetZobrazNovouSlozku(bool value);
    // The chosen folder's ID.
    QString IdSlozky() const { return FIdSlozky; }
    // The explanation box at the top of the window (the window is made).
    TKRichEdit* RichEdit();
    // Null until the window was needed.
    TFormFolderChoiceDialog* Form() const { return FForm.get(); }

    // Shows the tree at the path (empty: the folder chosen last); true when
    // the user confirmed with a folder selected.
    bool Execute(const QString& cesta = QString());

    // The kinds that the class code adds to (or, for a user, makes of) a set.
    static TKFolderTypes DruhyProTridu(const QString& kodTridy, const TKFolderTypes& druhy);

private:
    TFormFolderChoiceDialog& DejForm();
    bool Proved(const QString& cesta);

    TKSQLConnection* FDataBase = nullptr;
    bool FChecked = false;
    TCustomImageList* FImageList = nullptr;
    QString FRadioCaption;
    std::unique_ptr<TStringList> FRadioItems;
    int FRadioItemIndex = 0;
    TKFolderTypes FDruhySlozek;
    QString FKodTridy;
    QString FNazevNoveSlozky;
    bool FZobrazNovouSlozku = false;
    QString FIdSlozky;
    std::unique_ptr<TFormFolderChoiceDialog> FForm;
};
