#pragma once

#include <QColor>
#include <QPointer>
#include <QRect>
#include <QScrollArea>
#include <QString>
#include <QWidget>
#include <functional>
#include <vector>

class TCustomImageList;
class TKWTabBar;

// One section of a TKWTabBar: a borderless scroll box whose content widget
// holds the section's controls, and the tab the bar paints for it.
class TKWTabSection : public QScrollArea {
    Q_OBJECT
public:
    explicit TKWTabSection(QWidget* parent = nullptr);

    // The widget that the section's controls lie on (a layout fills it).
    QWidget* Obsah() const { return FObsah; }
    // Adds a control that fills the section.
    void VlozPrvek(QWidget* prvek);

    QString Caption() const { return FCaption; }
    void SetCaption(const QString& value);
    int ImageIndex() const { return FImageIndex; }
    void SetImageIndex(int value);
    QColor TabColor() const { return FTabColor; }
    void SetTabColor(const QColor& value);
    QColor HighLightColor() const { return FHighLightColor; }
    void SetHighLightColor(const QColor& value) { FHighLightColor = value; }
    QColor Color() const { return FColor; }
    void SetColor(const QColor& value);
    bool EnabledSection() const { return FEnabledSection; }
    void SetEnabledSection(bool value);
    bool EnableClickIcon() const { return FEnableClickIcon; }
    void SetEnableClickIcon(bool value) { FEnableClickIcon = value; }
    // The tab's position within the bar, -1 off a bar.
    int TabIndex() const;
    void SetTabIndex(int value);
    bool Zobrazena() const { return FZobrazena; }

    TKWTabBar* Bar() const;
    // Focuses the first check box, combo box or editable edit in tab order.
    void AktivujPrvniPrvek();

    std::function<void(TKWTabSection* sender)> OnShow;
    std::function<void(TKWTabSection* sender)> OnHide;
    std::function<void(TKWTabSection* sender)> OnClickIcon;

private:
    friend class TKWTabBar;
    void NastavZobrazena(bool value);
    void PrekresliBar() const;

    QWidget* FObsah;
    QString FCaption;
    int FImageIndex = -1;
    QColor FTabColor = QColor(192, 192, 192);
    QColor FHighLightColor = Qt::blue;
    QColor FColor = Qt::gray;
    bool FEnabledSection = true;
    bool FEnableClickIcon = true;
    bool FZobrazena = false;
    // Sort key of the tab order, given on the first look from the bar.
    mutable int FPoradi = -1;
};

// A vertical bar of collapsible sections painted by itself: the tabs up to
// the active section's stack at the top, the later ones at the bottom, and
// the active section's content fills the space between. A click on a tab's
// icon fires the section's icon event instead of opening it.
class TKWTabBar : public QWidget {
    Q_OBJECT
public:
    explicit TKWTabBar(QWidget* parent = nullptr);

    // The sections in tab order.
    std::vector<TKWTabSection*> Sekce() const;
    TKWTabSection* ActiveSection() const;
    virtual void SetActiveSection(TKWTabSection* section);
    Qt::Alignment Alignment() const { return FAlignment; }
    void SetAlignment(Qt::Alignment value);
    int FrameWidth() const { return FFrameWidth; }
    void SetFrameWidth(int value);
    int TabHeight() const { return FTabHeight; }
    void SetTabHeight(int value);
    const TCustomImageList* Images() const { return FImages; }
    void SetImages(const TCustomImageList* value);

    QRect TabRect(int index) const;
    QRect ContentRect() const;
    // The icon's place on the tab; empty without images or image.
    QRect IconRect(const TKWTabSection* section) const;
    // The next and the previous enabled section, wrapping round.
    void DalsiSekce();
    void PredchoziSekce();
    // From the window's focused control up to its bar, which moves on.
    static void AktivujTabBar(QWidget* form);

    std::function<void(TKWTabBar* sender)> OnChange;
    std::function<void(TKWTabBar* sender, bool& allowChange)> OnChanging;

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void childEvent(QChildEvent* event) override;

private:
    friend class TKWTabSection;
    void Rozmisti();
    int IndexSekce(const TKWTabSection* section) const;
    TKWTabSection* SekceNaBode(const QPoint& bod) const;
    void Posun(int krok);

    mutable int FDalsiPoradi = 0;
    Qt::Alignment FAlignment = Qt::AlignLeft;
    int FFrameWidth = 1;
    int FTabHeight = 20;
    const TCustomImageList* FImages = nullptr;
    int FStisknuta = -1;
    QPointer<TKWTabSection> FPodMysi;
};
