#pragma once

#include "platform/TComponent.h"

#include <QColor>
#include <QDialog>
#include <QPoint>
#include <QStringList>
#include <optional>

class QCheckBox;
class QLabel;
class QPushButton;
class TKRadioGroup;

// The window of the radio-button choice: built in code each time and sized
// to its texts. With an obligatory choice only OK closes it.
class TRadioButtonForm : public QDialog {
    Q_OBJECT
public:
    TRadioButtonForm(QWidget* owner, bool povinnyVyber);

    TKRadioGroup* RadioGroup() const { return FRadioGroup; }
    QPushButton* ButtonOK() const { return FOK; }
    QPushButton* ButtonZrusit() const { return FZrusit; }
    QLabel* Info() const { return FInfo; }
    QCheckBox* Check() const { return FCheck; }
    QLabel* VytvorInfo();
    QCheckBox* VytvorCheck();

    void done(int result) override;
    void reject() override;

private:
    bool FPovinnyVyber;
    TKRadioGroup* FRadioGroup;
    QPushButton* FOK;
    QPushButton* FZrusit;
    QLabel* FInfo = nullptr;
    QCheckBox* FCheck = nullptr;
};

// Asks the user to pick one of several ways to proceed. Each item is a
// caption and, after "|", the short value the caller works with
// ("Provést nejprve revizi indexů|REV"); the item of SelectedItem is
// preselected and after OK SelectedItem is the chosen item's value. An
// explanatory text above the group (in a colour of the caller's choice)
// and a check box below it are optional.
class TKRadioButtonDialog : public TComponent {
    Q_OBJECT
public:
    explicit TKRadioButtonDialog(TComponent* owner = nullptr);

    QString Title() const { return FTitle; }
    void SetTitle(const QString& value) { FTitle = value; }
    QString RadioGroupTitle() const { return FRadioGroupTitle; }
    void SetRadioGroupTitle(const QString& value) { FRadioGroupTitle = value; }
    QStringList Items() const { return FItems; }
    void SetItems(const QStringList& value) { FItems = value; }
    QString SelectedItem() const { return FSelectedItem; }
    void SetSelectedItem(const QString& value) { FSelectedItem = value; }
    bool PovinnyVyber() const { return FPovinnyVyber; }
    void SetPovinnyVyber(bool value) { FPovinnyVyber = value; }
    // Lines separated by CR LF.
    QString InfoText() const { return FInfoText; }
    void SetInfoText(const QString& value) { FInfoText = value; }
    // Empty: no check box.
    QString CheckCaption() const { return FCheckCaption; }
    void SetCheckCaption(const QString& value) { FCheckCaption = value; }
    Qt::CheckState CheckValue() const { return FCheckValue; }
    void SetCheckValue(Qt::CheckState value) { FCheckValue = value; }
    bool CheckAllowGrayed() const { return FCheckAllowGrayed; }
    void SetCheckAllowGrayed(bool value) { FCheckAllowGrayed = value; }
    QColor BarvaInfoTextu() const { return FBarvaInfoTextu; }
    void SetBarvaInfoTextu(const QColor& value) { FBarvaInfoTextu = value; }

    // Centres the next window on the form's centre (null: no centre point).
    void PozicujNadForm(QWidget* form);
    // Shows the window through the modal runner; true on OK.
    bool Execute();
    // Whether SelectedItem is empty or carried by some item.
    bool JeVybrano() const;

    // The window while Execute runs it (tests and the gallery look at it).
    TRadioButtonForm* Form() const { return FForm; }

private:
    void Rozvrhni(TRadioButtonForm& form, const QStringList& popisky) const;
    static QString Hodnota(const QString& polozka);

    QString FTitle;
    QString FRadioGroupTitle;
    QStringList FItems;
    QString FSelectedItem;
    bool FPovinnyVyber = false;
    QString FInfoText;
    QString FCheckCaption;
    Qt::CheckState FCheckValue = Qt::PartiallyChecked;
    bool FCheckAllowGrayed = false;
    QColor FBarvaInfoTextu;
    std::optional<QPoint> FStred;
    TRadioButtonForm* FForm = nullptr;
};
