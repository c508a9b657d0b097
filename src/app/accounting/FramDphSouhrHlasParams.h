#pragma once

#include <QFrame>
#include <QStringList>
#include <map>

class QComboBox;
class QLineEdit;

// The parameters of the EU sales summary for one own VAT number: the kind
// of the summary, the declarant with its tax office, address and the
// persons who sign and make it, and its representative. Hosted by the
// summary window and by the accounting configuration; edits are written on
// leaving (DataUlozena).
class TFrameDphSouhrHlasParams : public QFrame {
    Q_OBJECT
public:
    explicit TFrameDphSouhrHlasParams(QWidget* parent = nullptr);

    // Makes the number's parameters when missing (SHVIES_Table_Init) and
    // reads them.
    void Pripojit(const QString& dic);
    void Odpojit();
    // Reads the parameters again; pending edits are lost.
    void Obnov();
    // Writes pending edits; false (told) when they could not be written.
    bool DataUlozena();

    QString Dic() const { return FDic; }
    QLineEdit* Edit(const char* sloupec) const;
    QComboBox* Volba(const char* sloupec) const;

private:
    QStringList Hodnoty() const;
    void Nastav(const QStringList& hodnoty);

    QString FDic;
    QStringList FNactene;
    std::map<QString, QWidget*> FPole;
};
