#pragma once

#include "report/ParametryTisku.h"

#include <QWidget>
#include <vector>

class QLabel;

// The filter parameters of a report as controls, built from the report's
// parameter definition, and their values sent to the print variables.
class TFrameDefParams : public QWidget {
    Q_OBJECT
public:
    explicit TFrameDefParams(QWidget* parent = nullptr);

    QString Definice() const { return FDefinice; }
    void SetDefinice(const QString& text);
    // Sends every parameter's value (and the filter's words to PrnClob).
    void UlozParametry();
    // The statements UlozParametry sends, in order.
    std::vector<TPrikazParametru> Prikazy() const;

    struct TParametr {
        TParametrTisku Popis;
        QWidget* Ovladac = nullptr;
        QLabel* Popisek = nullptr;
    };
    const std::vector<TParametr>& Parametry() const { return FParametry; }
    QWidget* PnlFiltrGui() const { return FPanel; }

private:
    void VytvorParametry();
    void PropojCastiObdobi();
    QWidget* VytvorOvladac(const TParametrTisku& parametr);
    void NastavVychozi(const TParametr& parametr);
    // The control's value and how it shows it.
    std::pair<QVariant, QString> Hodnota(const TParametr& parametr) const;

    QWidget* FPanel;
    QString FDefinice;
    std::vector<TParametr> FParametry;
};
