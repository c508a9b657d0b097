#pragma once

#include <QString>
#include <QWidget>
#include <memory>

class QLineEdit;
class QPushButton;
class QSplitter;
class TFmManyViewObjct;
class TKDBTreeViewTrida;
class TKDatObjekt;
class TKIniFile;

// A contact's files: the subtree of case-file folders below the contact's
// root folder (ID_ROOT_SPISY_SUBJC) and the objects of the chosen folder,
// the root's own without a chosen one. The root is chosen here and stored
// with the contact at once; without it the tree is inactive and the list
// empty.
class TFrameKontaktSpisy : public QWidget {
    Q_OBJECT
public:
    explicit TFrameKontaktSpisy(QWidget* owner = nullptr);
    ~TFrameKontaktSpisy() override;

    // The contact's root is read again; none empties the frame.
    void SetKontakt(const TKDatObjekt* kontakt);
    void Obnov();
    // The tree panel's width (220 by default).
    void NactiIni(TKIniFile* ini);
    void UlozIni(TKIniFile* ini) const;

    // The root chosen in the folder dialog (case files and their folders);
    // false when the user cancelled or the contact could not take it.
    bool VyberKoren();
    // Stores the root with the contact and shows it (empty clears it).
    void NastavKoren(const QString& idKorene);

    QString IdKorene() const { return FIdKorene; }
    TKDBTreeViewTrida* Strom() const { return FStrom; }
    // Null until a folder with a root was shown.
    TFmManyViewObjct* Obsah() const { return FObsah; }
    QLineEdit* EdKoren() const { return FEdKoren; }
    QPushButton* BtnKoren() const { return FBtnKoren; }

private:
    void ZobrazObsah();
    void NactiKoren();
    QString PopisKorene() const;

    std::unique_ptr<TKDatObjekt> FKontakt;
    QString FIdKorene;
    QString FIdZobrazene;
    TKIniFile* FIni = nullptr;
    QSplitter* FDeleni = nullptr;
    QWidget* FPnlSpisyStrom = nullptr;
    QWidget* FPnlObsah = nullptr;
    TKDBTreeViewTrida* FStrom = nullptr;
    TFmManyViewObjct* FObsah = nullptr;
    QLineEdit* FEdKoren = nullptr;
    QPushButton* FBtnKoren = nullptr;
};
