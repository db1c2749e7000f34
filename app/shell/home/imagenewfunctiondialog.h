#ifndef SHELL_IMAGENEWFUNCTIONDIALOG_H
#define SHELL_IMAGENEWFUNCTIONDIALOG_H

#include <QDialog>
#include <QPoint>

class QButtonGroup;
class QNetworkReply;

namespace Ui {
class ImageNewFunctionDialog;
}

// Announces upcoming tools and asks which the user wants most. Opened
// non-modal from the home page; it deletes itself when closed.
class ImageNewFunctionDialog : public QDialog
{
    Q_OBJECT
public:
    explicit ImageNewFunctionDialog(QWidget* parent = nullptr);
    ~ImageNewFunctionDialog() override;

    QByteArray buildRequestBody() const;
    bool isSubmitted() const { return m_submitted; }

private slots:
    void onSubmitBtnClicked();
    void on_textEdit_textChanged();
    void onRequestFinished(QNetworkReply* reply, bool ok);
    void onCloseBtnClicked();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void updateSubmitButton();
    void initOptionButtons();
    void initButtonGroup();
    void onOptionClicked(int id);

    Ui::ImageNewFunctionDialog* ui;
    QPoint m_dragAnchor;
    bool m_pressed = false;
    QButtonGroup* m_group = nullptr;
    bool m_optionChosen = false;
    bool m_textEntered = false;
    bool m_closed = false;
    bool m_submitted = false;
    QNetworkReply* m_reply = nullptr; // compared only: the client owns it
};

#endif // SHELL_IMAGENEWFUNCTIONDIALOG_H
