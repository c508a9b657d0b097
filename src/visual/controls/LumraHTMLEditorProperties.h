#pragma once

#include <QFrame>

class QComboBox;
class QLineEdit;
class QRadioButton;

// The properties panel the mail editor shows beside the HTML editor (its
// command "Panel vlastností"): how an element is placed and its margins
// out from the frame. The panel only holds the controls; nothing reads or
// writes them yet.
class TFramLumraHTMLEditorProperties : public QFrame {
    Q_OBJECT
public:
    explicit TFramLumraHTMLEditorProperties(QWidget* parent = nullptr);

    QRadioButton* Absolutne() const { return FAbsolutne; }
    QRadioButton* Relativne() const { return FRelativne; }
    QLineEdit* EdtMarginTop() const { return FOkraje[0].Hodnota; }
    QLineEdit* EdtMarginRight() const { return FOkraje[1].Hodnota; }
    QLineEdit* EdtMarginBottom() const { return FOkraje[2].Hodnota; }
    QLineEdit* EdtMarginLeft() const { return FOkraje[3].Hodnota; }
    QComboBox* CBMarginTop() const { return FOkraje[0].Jednotka; }
    QComboBox* CBMarginRight() const { return FOkraje[1].Jednotka; }
    QComboBox* CBMarginBottom() const { return FOkraje[2].Jednotka; }
    QComboBox* CBMarginLeft() const { return FOkraje[3].Jednotka; }

private:
    struct TOkraj {
        QLineEdit* Hodnota = nullptr;
        QComboBox* Jednotka = nullptr;
    };
    QWidget* PostavPolohu();
    QWidget* PostavOkraje();

    QRadioButton* FAbsolutne = nullptr;
    QRadioButton* FRelativne = nullptr;
    TOkraj FOkraje[4];
};
