#pragma once

#include <QDialog>

class QCheckBox;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QTabWidget;
class TDataSet;
class TKUserFilter;

// The user filter editor: a named condition composed of rows over a
// query's columns, with its text form on a second tab. In parameter mode
// only the "?" values can be filled in. Only OK writes the name and the
// text; the caller compares them with what it gave.
class TFormFilterEditace : public QDialog {
    Q_OBJECT
public:
    explicit TFormFilterEditace(QWidget* parent = nullptr);

    TDataSet* QueryData() const;
    void SetQueryData(TDataSet* value);
    QString FilterName() const { return FFilterName; }
    void SetFilterName(const QString& value) { FFilterName = value; }
    bool RezimParam() const { return FRezimParam; }
    void SetRezimParam(bool value) { FRezimParam = value; }

    QLineEdit* EditNazev() const { return FEditNazev; }
    QPlainTextEdit* MemoDefinice() const { return FMemo; }
    QTabWidget* PageCtr() const { return FPageCtr; }
    QCheckBox* CheckBoxNavrh() const { return FNavrh; }
    QPushButton* BitBtn1() const { return FOk; }
    TKUserFilter* UserFilter() const { return FUserFilter; }

    // The memo's lines into rows, as the window does when it is shown.
    void NactiRadky();
    void BitBtn1Click();

    void setVisible(bool visible) override;
    void done(int vysledek) override;

private:
    void PageCtrChange(int index);
    bool ZapisRadky();
    // In parameter mode every "?" must get a value of its column's type.
    bool OverOdpovedi();

    QLineEdit* FEditNazev;
    QPushButton* FOk;
    QCheckBox* FNavrh;
    QTabWidget* FPageCtr;
    QWidget* FNavrhar;
    QPlainTextEdit* FMemo;
    TKUserFilter* FUserFilter;
    QString FFilterName;
    bool FRezimParam = false;
};
