#ifndef SHELL_IMAGEONEFEEDBACKDIALOG_H
#define SHELL_IMAGEONEFEEDBACKDIALOG_H

#include <QDialog>
#include <QPoint>
#include <QString>

class QButtonGroup;
class QNetworkReply;

namespace Ui {
class ImageOneFeedbackDialog;
}

// Asks how satisfied the user is with a cut-out. The rate text given at
// construction is sent unchanged. Runs with exec().
class ImageOneFeedbackDialog : public QDialog
{
    Q_OBJECT
public:
    ImageOneFeedbackDialog(QWidget* parent, const QString& rate);
    ~ImageOneFeedbackDialog() override;

    QByteArray buildRequestBody() const;

signals:
    void sCloseBtnClicked();

private slots:
    void onSubmitBtnClicked();
    void onCloseBtnClicked();
    void on_textEdit_textChanged();
    void onRequestFinished(QNetworkReply* reply, bool ok);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    void updateSubmitButton();
    void initOptionButtons();
    void initButtonGroup();
    void onOptionClicked(int id);

    Ui::ImageOneFeedbackDialog* ui;
    QPoint m_dragAnchor;
    bool m_pressed = false;
    QButtonGroup* m_group = nullptr;
    QString m_rate;
    bool m_optionChosen = false;
    bool m_textEntered = false;
    QNetworkReply* m_reply = nullptr; // compared only: the client owns it
};

#endif // SHELL_IMAGEONEFEEDBACKDIALOG_H
