#pragma once

#include <QDialog>
#include <string>
#include <vector>

class QLabel;
class QPlainTextEdit;
class QPushButton;
class PaintCanvas;
class StaticURL;

// The About box: the program's picture, name, version, description, credits, release date,
// ownership line and home-page link, with a small Done button at the top right. There is never
// more than one; closing it destroys it.
class winAboutBox : public QDialog {
    Q_OBJECT
  public:
    // The open About window, or a newly built one.
    static winAboutBox* Instance();

    winAboutBox();

    PaintCanvas* Icon64() const { return Icon64_; }
    QLabel* labName() const { return labName_; }
    QLabel* labVersion() const { return labVersion_; }
    QLabel* labDescription() const { return labDescription_; }
    QPlainTextEdit* taCredits() const { return taCredits_; }
    QLabel* labCopyright() const { return labCopyright_; }
    StaticURL* suHomePage() const { return suHomePage_; }
    QLabel* labReleaseDate() const { return labReleaseDate_; }
    QPushButton* pbDone() const { return pbDone_; }

    // Handlers that give each control its final content while the window opens.
    void labName_Opening(QLabel* label);
    void labVersion_Opening(QLabel* label);
    void labDescription_Opening(QLabel* label);
    void taCredits_Opening(QPlainTextEdit* area);
    void labCopyright_Opening(QLabel* label);
    void suHomePage_OpenStaticURL(StaticURL* link);
    void labReleaseDate_Opening(QLabel* label);
    void pbDone_Pressed();

    // Hides a visible control, moves it and every control after it in creation order up by the
    // distance to the next control, and shortens the window by the same distance.
    void HideControl(QWidget* control);

    // The window's controls in creation order.
    int ControlCount() const { return static_cast<int>(controls_.size()); }
    QWidget* ControlAt(int64_t index) const;

  private:
    void _Layout();
    void _CreateControls0();
    void openControls();
    QLabel* addLabel(const char* name, QRect place, const QFont& font, const char* layoutText,
                     bool multiline);

    PaintCanvas* Icon64_ = nullptr;
    QLabel* labName_ = nullptr;
    QLabel* labVersion_ = nullptr;
    QLabel* labDescription_ = nullptr;
    QPlainTextEdit* taCredits_ = nullptr;
    QLabel* labCopyright_ = nullptr;
    StaticURL* suHomePage_ = nullptr;
    QLabel* labReleaseDate_ = nullptr;
    QPushButton* pbDone_ = nullptr;
    std::vector<QWidget*> controls_;
};

// Shows the About window modally (the application's About menu item).
void ShowAboutBox();
