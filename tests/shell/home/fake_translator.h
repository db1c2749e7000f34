#ifndef TESTS_HOME_FAKE_TRANSLATOR_H
#define TESTS_HOME_FAKE_TRANSLATOR_H

#include <QHash>
#include <QString>
#include <QTranslator>

// Answers chosen (context, source) pairs, so a language change can be driven
// without compiled translation files.
class FakeTranslator : public QTranslator
{
public:
    void add(const char* context, const char* source, const QString& text)
    {
        m_texts.insert(key(context, source), text);
    }

    bool isEmpty() const override { return m_texts.isEmpty(); }

    QString translate(const char* context, const char* source, const char* = nullptr, int = -1) const override
    {
        return m_texts.value(key(context, source));
    }

private:
    static QString key(const char* context, const char* source)
    {
        return QString::fromUtf8(context) + QLatin1Char('|') + QString::fromUtf8(source);
    }

    QHash<QString, QString> m_texts;
};

#endif // TESTS_HOME_FAKE_TRANSLATOR_H
