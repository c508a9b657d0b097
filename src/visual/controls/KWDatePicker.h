#pragma once

#include "platform/DateUtils.h"

#include <QColor>
#include <QRect>
#include <QStyle>
#include <QWidget>
#include <functional>

class QPainter;

// The drop-down month of the date picker: a bordered tool window that
// stays on top and never takes the focus, so that the keyboard stays in
// the picker. One column per week (Monday at the top), a header column of
// weekday names, arrows to the previous and next month (the right button
// moves a year) and the buttons "Dnes", "Neurčeno" and "***". The arrows
// refuse, with a beep, a month whose first day lies outside the bounds.
// The layout is drawn for the default font (9 points at 96 dpi) and grows
// with a larger one, the digits in the panel's font.
class TKWPickerPanel : public QWidget {
    Q_OBJECT
public:
    // The sizes at the default font.
    static constexpr int Sirka = 150;
    static constexpr int Vyska = 145;
    static constexpr int VyskaRadku = 20;

    // Parented to the picker but a window of its own.
    explicit TKWPickerPanel(QWidget* picker);

    TDateTime Mesic() const { return FMesic; }
    // Shows the month of the date.
    void ZobrazMesic(TDateTime datum);
    TDateTime Vybrany() const { return FVybrany; }
    // -1 selects nothing.
    void SetVybrany(TDateTime datum) { FVybrany = datum; update(); }
    TDateTime Dnes() const { return FDnes; }
    void SetDnes(TDateTime value) { FDnes = value; }
    TDateTime MinDate() const { return FMin; }
    void SetMinDate(TDateTime value) { FMin = value; }
    TDateTime MaxDate() const { return FMax; }
    void SetMaxDate(TDateTime value) { FMax = value; }
    bool Neurceno() const { return FNeurceno; }
    void SetNeurceno(bool value) { FNeurceno = value; update(); }
    bool Neomezeno() const { return FNeomezeno; }
    void SetNeomezeno(bool value) { FNeomezeno = value; update(); }
    QString Titulek() const;

    // Weeks shown for the month on show: 4, 5 or 6.
    int PocetTydnu() const;
    // The first day of the grid: the Monday on or before the first of the month.
    TDateTime PrvniDen() const;
    // Where a date's cell lies; empty for a date outside the grid.
    QRect BunkaDne(TDateTime datum) const;
    QRect SipkaZpet() const;
    QRect SipkaVpred() const;
    QRect TlacitkoDnes() const;
    // Empty while the button is off.
    QRect TlacitkoNeurceno() const;
    QRect TlacitkoNeomezeno() const;
    // The colours of a day's cell: background and font.
    QColor BarvaPozadi(TDateTime datum) const;
    QColor BarvaPisma(TDateTime datum) const;

    // A month (or with roky a year) back or forward; false, with a beep,
    // when the bound refuses the month reached.
    bool Posun(int mesice);

    // A day, today (its value), the undetermined 0 or the unlimited date was chosen.
    std::function<void(QObject* sender, TDateTime hodnota)> OnVyber;

protected:
    void changeEvent(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    enum class TTlacitko { Zadne, Zpet, Vpred, Dnes, Neurceno, Neomezeno };

    // How much larger than the default font the panel's font is; never below 1.
    double Meritko() const;
    // The size follows the font.
    void Prizpusob();
    // The height of the title row and the button row at the panel's font.
    int Radek() const;
    QRect Mrizka() const;
    void KresliTlacitko(QPainter& p, const QRect& r, const QString& text, TTlacitko tlacitko) const;
    void KresliSipku(QPainter& p, const QRect& r, QStyle::PrimitiveElement sipka) const;
    void KresliMrizku(QPainter& p) const;
    TTlacitko Tlacitko(const QPoint& bod) const;
    void Vyber(TDateTime hodnota);

    TDateTime FMesic = 0;
    TDateTime FVybrany = -1;
    TDateTime FDnes = 0;
    TDateTime FMin = 0;
    TDateTime FMax = 0;
    bool FNeurceno = true;
    bool FNeomezeno = false;
    TTlacitko FStisknuto = TTlacitko::Zadne;
};
