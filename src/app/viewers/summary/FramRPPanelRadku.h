#pragma once

#include <QString>
#include <QWidget>
#include <vector>

class QGridLayout;
class TKCheckBox;
class TKLabel;
class TKLabelOdkazNaObjekt;
class TKLabelAdresa;
class TKRichEdit;

// The rows of a summary frame: captions at the left, values to their right,
// optionally a second caption and value on the same line; check boxes, rich
// texts, address labels and nested panels that the frame shows or hides as
// a whole. It remembers every value it made, so the frame can clear them
// all before the next object is loaded.
class TPanelRadkuRP : public QWidget {
    Q_OBJECT
public:
    struct TRadek {
        TKLabel* Popisek = nullptr;
        TKLabel* Hodnota = nullptr;
    };

    explicit TPanelRadkuRP(QWidget* parent = nullptr);

    // A new line: the caption and a value reaching to the right edge.
    TRadek Radek(const QString& popisek, const QString& hint = QString());
    // A second caption and value on the last line.
    TRadek Vedle(const QString& popisek, const QString& hint = QString());
    // A value on a line of its own, under the last caption.
    TKLabel* HodnotaPod();
    // A name under the row that opens its object on a click.
    TKLabelOdkazNaObjekt* OdkazPod();
    TKCheckBox* Zaskrtavatko(const QString& popisek, bool vedle = false);
    TKLabelAdresa* Adresa();
    // A caption line and under it a read-only rich text.
    TKRichEdit* RichText(const QString& popisek);
    // Rows of their own, shown or hidden together.
    TPanelRadkuRP* Panel();
    // An area whose controls the frame places itself, at run time; it
    // empties them itself too.
    QWidget* Plocha();

    // The object name of the value beside a caption (as first made).
    static QString JmenoHodnoty(const QString& popisek);

    // The least width at which every caption is whole and every value
    // keeps its least width: what a host that has the room gives the rows.
    int SirkaSPopisky() const;

    // Every value made here (and in the nested panels) empty, unchecked.
    void Vymaz();

private:
    TKLabel* NovyPopisek(const QString& popisek, const QString& hint);
    TKLabel* NovaHodnota(const QString& popisek, const QString& hint);
    void PridejNaRadek(QWidget* widget, int sloupec, int sirka);

    QGridLayout* FMrizka;
    int FRadek = -1;
    std::vector<TKLabel*> FHodnoty;
    std::vector<TKCheckBox*> FZaskrtavatka;
    std::vector<TKRichEdit*> FTexty;
    std::vector<TKLabelAdresa*> FAdresy;
    std::vector<TPanelRadkuRP*> FPanely;
};
