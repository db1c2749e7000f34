#ifndef SHELL_STD_ICON_TXT_WD_H
#define SHELL_STD_ICON_TXT_WD_H

#include <QWidget>

namespace Ui {
class std_icon_txt_wd;
}

// A clickable card, an icon over a name, with a normal and a checked look.
class std_icon_txt_wd : public QWidget
{
    Q_OBJECT
public:
    explicit std_icon_txt_wd(QWidget* parent = nullptr);
    ~std_icon_txt_wd() override;

    bool isChecked() const { return m_checked; }
    void setChecked(bool checked, bool notify);
    void setNormalStyle(const QString& style);
    void setCheckedStyle(const QString& style);
    void setTextStyle(const QString& normal, const QString& checked);
    void setIcon(const QString& normal, const QString& checked);
    void setText(const QString& text);
    void setWordWrap(bool wrap);
    void setNameMargins(int left, int top, int right, int bottom);
    void setTextMargins(int left, int top, int right, int bottom);

    // With it, a press on a checked card changes nothing (radio-like tiles).
    bool m_bKeepChecked = false;

signals:
    void sclicked();

public slots:
    void onClick();

protected:
    void enterEvent(QEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

private:
    void showIcon(const QString& path);

    Ui::std_icon_txt_wd* ui;
    QString m_normalStyle;
    QString m_normalTextStyle;
    QString m_checkedStyle;
    QString m_checkedTextStyle;
    bool m_checked = false;
    QString m_normalIcon;
    QString m_checkedIcon;
};

#endif // SHELL_STD_ICON_TXT_WD_H
