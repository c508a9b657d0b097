#pragma once

#include "nonvisual/filters/TKUserFilterText.h"

#include <QComboBox>
#include <QFrame>
#include <QPointer>
#include <QPushButton>
#include <memory>
#include <vector>

class QLineEdit;
class QMenu;
class TDataSet;
enum class TFieldType;

// The column combo of a row: the query's columns, and the chosen one's
// name and type.
class TComboBoxFld : public QComboBox {
    Q_OBJECT
public:
    using QComboBox::QComboBox;
    QString NazevPole;
    TTypSloupce Typ = TTypSloupce::Neznamy;
};

// A relation button; the row it belongs to may open a group.
class TButtonRels : public QPushButton {
    Q_OBJECT
public:
    using QPushButton::QPushButton;
    bool ZacatekSkupiny = false;
};

// A group of rows in a framed box, with the button of its relation to the
// next group.
class TSkupina : public QFrame {
    Q_OBJECT
public:
    explicit TSkupina(QWidget* parent);
    TButtonRels* BtnSkupRels() const { return FBtnSkupRels; }
    int Prvni = 0;
    int Posledni = 0;
    // "Nebo" and "A zároveň" alternate; a new group counts as AND.
    void BtnSkupRelsClick();
    QString Relace() const;

private:
    TButtonRels* FBtnSkupRels;
};

// The rows of the user filter editor over a query's columns: column,
// operator, value and relation, gathered in groups, read from and written
// to the text form.
class TKUserFilter : public QObject {
    Q_OBJECT
public:
    // The rows lie on the design tab.
    explicit TKUserFilter(QWidget* navrhar);
    ~TKUserFilter() override;

    struct TRadek {
        TComboBoxFld* Pole;
        QPushButton* Operator;
        QLineEdit* Hodnota;
        TButtonRels* Relace;
    };

    TDataSet* QueryData() const { return FQueryData; }
    void SetQueryData(TDataSet* value);
    const QStringList& SeznamPoli() const { return FSeznamPoli; }
    const std::vector<TRadek>& Radky() const { return FRadky; }
    const std::vector<TSkupina*>& Skupiny() const { return FSkupiny; }
    QMenu* PopMnOperNum() const { return FOperNum; }
    QMenu* PopMnOperStr() const { return FOperStr; }
    QMenu* PopMnRelace() const { return FRelace; }

    // The rows into lines; values that do not fit are told in chyby.
    QStringList VytvorText(QStringList* chyby = nullptr) const;
    // The lines into rows; each warning goes to the user's warning box.
    void NactiText(const QStringList& radky);
    // The rows as the text form's model.
    TKUserFilterPodminka Podminka() const;
    TTypSloupce TypPole(const QString& nazev) const;
    // How the editor writes values of a field of the type.
    static TTypSloupce TypPodleDat(TFieldType typ);
    // The type of the dataset's field of the name; unknown without one.
    static TTypSloupce TypPole(const TDataSet* data, const QString& nazev);

    // The handlers of the row controls; the button is the one whose menu
    // was opened.
    void ComboFieldsClick(TComboBoxFld* combo);
    void BtnOperatorsClick(QPushButton* tlacitko);
    void MnOperatorsClick(const QString& caption);
    void BtnRelsClick(TButtonRels* tlacitko);
    void MnRelsClick(const QString& caption);
    void PridatNovyRadek();
    void SmazatTentoRadek();

private:
    void VlozRadek(int pozice);
    void OdeberRadek(int pozice);
    int RadekTlacitka(const QWidget* tlacitko) const;
    void VyberPole(TComboBoxFld* combo, int index);
    void Rozmisti();
    QMenu* MenuOperatoru(const QStringList& polozky);

    QWidget* FNavrhar;
    TDataSet* FQueryData = nullptr;
    QStringList FSeznamPoli;
    std::vector<TRadek> FRadky;
    std::vector<TSkupina*> FSkupiny;
    QMenu* FOperNum;
    QMenu* FOperStr;
    QMenu* FRelace;
    QPointer<QWidget> FAktualni;
    // 0 rows from text, 1 the first layout, 2 ready.
    int FStavNacitani = 2;
};
