#pragma once

#include "platform/TComponent.h"
#include "visual/forms/TKForm.h"

#include <QFlags>
#include <QString>
#include <memory>

class QGroupBox;
class QListWidget;
class QRadioButton;
class TKBaseDatObjekt;
class TKBitBtn;
class TKCheckBox;
class TKSQLConnection;
class TKUserLumra;
class TKVazba;
class TKWQuerySezDO;

enum TDeleteOption {
    dePovolDelObjekt = 1 << 0,
    dePovolDelPropojeni = 1 << 1,
    dePovolDelVicePropojeni = 1 << 2,
    deVzdyDotaz = 1 << 3,
    dePouzeDoKose = 1 << 4,
};
Q_DECLARE_FLAGS(TDeleteOptions, TDeleteOption)
Q_DECLARE_OPERATORS_FOR_FLAGS(TDeleteOptions)

// Asks whether to delete the object, end its relation to the other object
// or several relations, and whether a deleted object only goes into the
// recycle bin.
class TFormDeleteDialog : public TKForm {
    Q_OBJECT
public:
    explicit TFormDeleteDialog(QWidget* owner = nullptr);
    ~TFormDeleteDialog() override;

    TKSQLConnection* Connection() const { return FConnection; }
    void SetConnection(TKSQLConnection* value) { FConnection = value; }
    // Shows the box of several relations (a taller form) or hides it.
    void SetVicePropojeni(bool value);
    // Captions naming the object's class and name; null leaves them.
    void SetObjekt(const TKBaseDatObjekt* objekt);
    void SetIdTypVazby(int value) { FIdTypVazby = value; }
    // The relation's caption; null or an unloaded object gives the plain one.
    void SetProtiObjekt(const TKBaseDatObjekt* objekt);

    QGroupBox* GrBoxMain() const { return FMain; }
    QGroupBox* GrBoxViceVyskytu() const { return FViceVyskytu; }
    QRadioButton* RBtnObjekt() const { return FObjekt; }
    QRadioButton* RBtnPropojeni() const { return FPropojeni; }
    QRadioButton* RBtnVicePropojeni() const { return FVicePropojeni; }
    TKCheckBox* KChBoxKos() const { return FKos; }
    TKBitBtn* BtnOK() const { return FOk; }

protected:
    void showEvent(QShowEvent* event) override;

private:
    // The recycle bin belongs to deleting the object only.
    void NastavVolbu();
    QString NazevTridyVPadu(const QString& kodTridy, int pad) const;

    TKSQLConnection* FConnection = nullptr;
    int FIdTypVazby = 0;
    QString FNazevTridy2;
    QGroupBox* FMain;
    QRadioButton* FObjekt;
    QRadioButton* FPropojeni;
    QRadioButton* FVicePropojeni;
    QGroupBox* FViceVyskytu;
    QRadioButton* FErrEnd;
    QRadioButton* FErrContinue;
    TKCheckBox* FSelectAll;
    QListWidget* FList;
    TKBitBtn* FOk;
    TKBitBtn* FStorno;
    TKCheckBox* FKos;
};

// Deletes an object or ends its relation with another object at the user's
// request, asking when there is a choice. A mail leaves a holder's mailbox
// only with the right to that mailbox; the server decides every right.
class TDeleteDialog : public TComponent {
    Q_OBJECT
public:
    explicit TDeleteDialog(TComponent* owner = nullptr);
    ~TDeleteDialog() override;

    TDeleteOptions Options() const { return FOptions; }
    void SetOptions(TDeleteOptions value) { FOptions = value; }
    TKUserLumra* UserLumra() const { return FUser; }
    void SetUserLumra(TKUserLumra* value) { FUser = value; }
    bool VcetneSysVazby() const { return FVcetneSysVazby; }
    void SetVcetneSysVazby(bool value) { FVcetneSysVazby = value; }
    // The choice carried out: 0 none, 1 object, 2 relation, 3 several.
    quint8 Volba() const { return FVolba; }

    // Copies; null clears.
    void SetObjekt(const TKBaseDatObjekt* objekt);
    void SetProtiObjekt(const TKBaseDatObjekt* objekt);
    void SetVazba(const TKVazba* vazba);

    // True when a choice was carried out.
    bool Execute();
    // The list's current row as the object, its master as the other object
    // and the row's relation.
    bool ExecQueSezDO(TKWQuerySezDO* que);
    // Null until a form was needed.
    TFormDeleteDialog* Form() const { return FForm.get(); }

private:
    TDeleteOptions OverVazbu(TDeleteOptions volby, QString& odmitnuti) const;
    quint8 Zeptej(TDeleteOptions volby, bool& doKose);
    void Proved(quint8 volba, bool doKose);
    void OdeberZeSchranky();
    void Informuj(const QString& text);

    TDeleteOptions FOptions;
    TKUserLumra* FUser = nullptr;
    std::unique_ptr<TKBaseDatObjekt> FObjekt;
    std::unique_ptr<TKBaseDatObjekt> FProtiObjekt;
    std::unique_ptr<TKVazba> FVazba;
    bool FVcetneSysVazby = false;
    quint8 FVolba = 0;
    std::unique_ptr<TFormDeleteDialog> FForm;
};
