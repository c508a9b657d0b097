#pragma once

#include "platform/DateUtils.h"
#include "visual/forms/TKForm.h"

#include <memory>

class QComboBox;
class TBasicAction;
class QLineEdit;
class QPushButton;
class QRadioButton;
class TDataSource;
class TKDBGrid;
class TKFilter;
class TKSQLConnection;
class TKSpecialDatePicker;
class TKWQuerySezDO;

// "Seznam diskusí": the discussions the user may read, filtered by the open
// ones or by a date kind and range, by moderator, theme and members. Browsing
// (RezimProhlizeni) opens a discussion on double click; otherwise a double
// click or "Vyber" chooses it.
class TFormDialogDiskuse : public TKForm {
    Q_OBJECT
public:
    explicit TFormDialogDiskuse(TKSQLConnection* session, QWidget* owner = nullptr);
    ~TFormDialogDiskuse() override;

    bool RezimProhlizeni = false;

    // "Všechny otevřené", no dates and no objects.
    void Inicializuj();
    // A theme fixed by the caller (read-only); empty clears it.
    void SetTema(const QString& id);
    // Sets one of the object filters: 0 moderator, 1 theme, 2 members.
    void SetObjekt(int ktery, const QString& id);
    // Shows the list; the chosen discussion's ID with OK, else empty.
    QString VyberDiskusi();
    // The list's filter from the controls.
    void NastavFiltr();
    // The condition and description handed to the list last.
    const TKFilter& Filtr() const { return *FFiltr; }

    QRadioButton* RBOtevrene() const { return FOtevrene; }
    QRadioButton* RBDatum() const { return FDatum; }
    QComboBox* KComboDatumy() const { return FDruhData; }
    TKSpecialDatePicker* KDatePickZac() const { return FZac; }
    TKSpecialDatePicker* KDatePickKonec() const { return FKonec; }
    QLineEdit* KEditObjekt(int ktery) const { return FObjekty[ktery].Edit; }
    TKDBGrid* KDBGridDiskuse() const { return FGrid; }
    TKWQuerySezDO* QueDiskuse() const { return FQuery.get(); }

    void KDBGridDiskuseDblClick();
    // "Vytvořit novou ...": the viewer of a new discussion with the
    // moderator, theme and members of the filter; the list is read again.
    void KActQueInsDiskuseExecute();
    QPushButton* BtnDiskuseNova() const { return FNova; }

private:
    struct TObjektFiltru {
        QLineEdit* Edit = nullptr;
        QString Id;
    };

    void PovolDatumy();
    QString IdObjektu(int ktery) const;

    TKSQLConnection* FSession;
    std::unique_ptr<TKWQuerySezDO> FQuery;
    std::unique_ptr<TDataSource> FZdroj;
    std::unique_ptr<TKFilter> FFiltr;
    QRadioButton* FOtevrene;
    QRadioButton* FDatum;
    QComboBox* FDruhData;
    TKSpecialDatePicker* FZac;
    TKSpecialDatePicker* FKonec;
    TObjektFiltru FObjekty[3];
    TKDBGrid* FGrid;
    QPushButton* FNova;
    std::unique_ptr<TBasicAction> FDblClick;
    bool FNastavuje = false;
};
