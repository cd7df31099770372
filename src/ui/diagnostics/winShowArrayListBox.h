#pragma once

#include <QWidget>
#include <cstdint>

class QLabel;
class QPushButton;
class QTableWidget;

// The array list window: the columns staged in ListBoxDisplayArrays under an "idx" column of row
// numbers, the information line below the list, and an OK button. It builds its whole content
// when it is created and changes nothing afterwards.
class winShowArrayListBox : public QWidget {
    Q_OBJECT

  public:
    explicit winShowArrayListBox(QWidget* parent = nullptr);

    QTableWidget* lbArray() const { return lbArray_; }
    QPushButton* pbOK() const { return pbOK_; }
    QLabel* labInfo() const { return labInfo_; }

    // Sizes the window to BestWidth (at most 80 % of the main display) and places it a third of
    // the free height down, centred across.
    void AdjustWindowSize();
    int64_t BestWidth();

  protected:
    void resizeEvent(QResizeEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

  private:
    void Layout();
    void CreateControls();
    void CreateControls0();
    void placeControls();

    void lbArray_Opening();
    void pbOK_Pressed();
    void Event_Opening();

    QTableWidget* lbArray_ = nullptr;
    QPushButton* pbOK_ = nullptr;
    QLabel* labInfo_ = nullptr;
};

// Shows the staged columns in a new array list window, modally.
void ShowArrayListWindow();
// Hands ShowArrayListWindow to ListBoxDisplayArrays. Called once at start-up.
void InstallArrayListWindow();
