#pragma once

#include "platform/TComponent.h"
#include "visual/forms/TKForm.h"
#include "visual/trees/TKTreeNode.h"

#include <QFlags>
#include <QString>
#include <memory>

class QGroupBox;
class QLabel;
class TCustomImageList;
class TKBitBtn;
class TKDBTreeFolders;
class TKDatObjekt;
class TKMemo;
class TKStatTextComment;
class TKStaticText;
class TKTreeFolders;
class TKTreeFolderNode;
class TKWSplitter;

enum TFCDOption {
    fcdVcetneSdilenych = 0x1, // the shared folders too (node kind 2)
    fcdMultiSelect = 0x2,     // check boxes: several folders, linking and unlinking
    fcdVcetneDataBoxu = 0x4,  // the Databox too (node kind 20)
};
Q_DECLARE_FLAGS(TFCDOptions, TFCDOption)
Q_DECLARE_OPERATORS_FOR_FLAGS(TFCDOptions)

// The window of the folder link: the object, the folders that can hold it
// (checked where it is linked already), a note for the new links and a line
// that says what confirming will do. "Propojit" links and unlinks; the
// window closes only when something was done.
class TFormFolderConnectDialog : public TKForm {
    Q_OBJECT
public:
    explicit TFormFolderConnectDialog(QWidget* owner = nullptr);
    ~TFormFolderConnectDialog() override;

    // Copies the object and names it; null clears both.
    void SetObjekt(const TKDatObjekt* objekt);
    const TKDatObjekt& Objekt() const { return *FObjekt; }
    // Check-box mode: the tree's check boxes follow it.
    bool CheckMode() const { return FCheckMode; }
    void SetCheckMode(bool value);
    // Whether the node was linked when the dialog read it.
    static bool PropojenDrive(const TKTreeFolderNode* uzel);

    TKStatTextComment* StTextUserAssist() const { return FUserAssist; }
    QLabel* LbNazev() const { return FLbNazev; }
    QLabel* LbDruh() const { return FLbDruh; }
    TKDBTreeFolders* KDBTreeFolders() const { return FStrom; }
    QWidget* PnlPoznamka() const { return FPnlPoznamka; }
    TKMemo* MemoPoznamka() const { return FMemoPoznamka; }
    TKStaticText* StatTextInfo() const { return FInfo; }
    TKBitBtn* BtnOK() const { return FBtnOK; }
    TKBitBtn* BtnCancel() const { return FBtnCancel; }
    // Links and unlinks made by the last confirmation.
    int Provedeno() const { return FProvedeno; }

    // The node initialisation of the tree: the check box and the
    // linked-before mark from the server.
    void InicializujUzel(TKTreeFolders* strom, TKTreeFolderNode* uzel);
    // What confirming would do, in the information line and the OK button.
    void ObnovInfo();
    // OK is "Propojit": the links are made, and the window closes only when
    // something was done.
    void done(int result) override;

private:
    struct TZmeny;
    TZmeny Zmeny() const;
    void UzelZaskrtnut(TKWTreeNode* uzel);
    void BtnOKClick();
    QString Popis(const TKTreeFolderNode* uzel) const;
    void Propoj(TKTreeFolderNode* uzel);
    void Odpoj(TKTreeFolderNode* uzel);

    std::unique_ptr<TKDatObjekt> FObjekt;
    std::unique_ptr<TKDatObjekt> FPomocny;
    bool FCheckMode = false;
    bool FInicializace = false;
    int FProvedeno = 0;
    TKStatTextComment* FUserAssist;
    QGroupBox* FGrBoxObjekt;
    QLabel* FLbNazev;
    QLabel* FLbDruh;
    TKDBTreeFolders* FStrom;
    TKWSplitter* FSplitter;
    QWidget* FPnlPoznamka;
    TKMemo* FMemoPoznamka;
    TKStaticText* FInfo;
    TKBitBtn* FBtnOK;
    TKBitBtn* FBtnCancel;
};

// Links one object into one or more folders (categories): shows the folder
// kinds that can hold the object's class, marks the folders it is in, and on
// confirmation creates the missing relations and, in check-box mode,
// removes those of the folders the user unchecked.
class TFolderConnectDialog : public TComponent {
    Q_OBJECT
public:
    explicit TFolderConnectDialog(TComponent* owner = nullptr);
    ~TFolderConnectDialog() override;

    // The window's caption when not empty.
    QString Title() const { return FTitle; }
    void SetTitle(const QString& value);
    TFCDOptions Options() const { return FOptions; }
    // Adds the kinds the options ask for (never removes one).
    void SetOptions(TFCDOptions value);
    TCustomImageList* ImageList() const { return FImageList; }
    void SetImageList(TCustomImageList* value);
    // Whether the note panel is shown.
    bool Poznamka() const { return FPoznamka; }
    void SetPoznamka(bool value);
    // Copies the object and adds the kinds of its folder class; null clears.
    void SetObjekt(const TKDatObjekt* objekt);
    // The node kinds offered.
    TKFolderTypes DruhyUzlu() const { return FDruhyUzlu; }
    // Null until the window was needed.
    TFormFolderConnectDialog* Form() const { return FForm.get(); }

    // True when the user confirmed and the changes were made.
    bool Execute();

private:
    bool Proved();

    QString FTitle;
    TFCDOptions FOptions;
    TCustomImageList* FImageList = nullptr;
    bool FPoznamka = true;
    std::unique_ptr<TKDatObjekt> FObjekt;
    TKFolderTypes FDruhyUzlu;
    std::unique_ptr<TFormFolderConnectDialog> FForm;
};
