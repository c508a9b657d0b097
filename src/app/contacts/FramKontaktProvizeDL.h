#pragma once

#include <QWidget>
#include <memory>
#include <vector>

class QAction;
class QComboBox;
class QModelIndex;
class QStyleOptionViewItem;
class TDataSource;
class TKDBGrid;
class TKDatObjekt;
class TKWQuery;
namespace KProvizeKontaktu {
struct TDodaciList;
}

// The sales commissions of one person by delivery note over a range of
// part periods, in a chosen state, and their settlement into a settlement
// document or into the payroll of the open period: the notes in scope get
// a row (a payroll item) each and their rows are marked settled, all in
// one transaction.
class TFrameKontaktProvizeDL : public QWidget {
    Q_OBJECT
public:
    explicit TFrameKontaktProvizeDL(QWidget* owner = nullptr);
    ~TFrameKontaktProvizeDL() override;

    // No contact (or one without an id) leaves the list closed.
    void SetKontakt(const TKDatObjekt* kontakt);
    const TKDatObjekt& Kontakt() const { return *FKontakt; }
    void SetIdiDucobOd(int idi);
    void SetIdiDucobDo(int idi);
    void Obnov();

    QComboBox* ComboFiltr() const { return FComboFiltr; }
    QAction* ActOtevritDL() const { return FActOtevritDL; }
    QAction* ActZuctDoklad() const { return FActZuctDoklad; }
    TKWQuery& QueProvize() const { return *FQue; }
    TKDBGrid* Mrizka() const { return FMrizka; }

    // The settlement (the action's handler).
    void ActZuctDokladExecute();

private:
    void ComboFiltrChange();
    void Otevri();
    void PoOtevreni();
    void ObnovObarveni(const QModelIndex& index, QStyleOptionViewItem& volby) const;
    void Zuctuj();
    std::vector<KProvizeKontaktu::TDodaciList> RozsahZuctovani(bool& pokracovat);
    QString VyberAktera(bool kontaktJeAkterem);
    void ZuctujDoMezd(bool kontaktJeAkterem, const std::vector<KProvizeKontaktu::TDodaciList>& listy);

    std::unique_ptr<TKDatObjekt> FKontakt;
    std::unique_ptr<TKWQuery> FQue;
    std::unique_ptr<TDataSource> FDs;
    int FIdiDucobOd = 0;
    int FIdiDucobDo = 0;
    QComboBox* FComboFiltr;
    QAction* FActOtevritDL;
    QAction* FActZuctDoklad;
    TKDBGrid* FMrizka;
};
