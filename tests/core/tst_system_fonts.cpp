/*
 * Checks that the configuration made current by load_system_font_config picks the same fonts as
 * one fontconfig loads by itself. initTestCase prepares both, and each data row puts one pattern
 * to both through bestMatch and compares the results. No font file is named as an expected result,
 * so the test rests on agreement and not on which fonts the machine has.
 */
#include <QtTest>

#include <fontconfig/fontconfig.h>

#include "platform/system_fonts.h"

namespace {

struct Match
{
    QString file;
    int hintStyle = -1;
    bool antialias = false;

    bool operator==(const Match &other) const
    {
        return file == other.file && hintStyle == other.hintStyle && antialias == other.antialias;
    }
};

// QCOMPARE finds this overload through the namespace of Match and prints both sides on a mismatch;
// it also frees the returned buffer.
char *toString(const Match &match)
{
    return QTest::toString(QStringLiteral("%1 (hint style %2, antialias %3)")
                               .arg(match.file)
                               .arg(match.hintStyle)
                               .arg(match.antialias));
}

// What the pattern finds as a text layout asks: substitutions, defaults, best match.
Match bestMatch(FcConfig *config, const QByteArray &pattern)
{
    Match found;
    FcPattern *asked = FcNameParse(reinterpret_cast<const FcChar8 *>(pattern.constData()));
    // FcFontMatch needs both substitutions done first; the configuration's rules go before the
    // defaults, which fill only what is still unset.
    FcConfigSubstitute(config, asked, FcMatchPattern);
    FcDefaultSubstitute(asked);
    FcResult result = FcResultNoMatch;
    FcPattern *match = FcFontMatch(config, asked, &result);
    FcPatternDestroy(asked);
    if (!match)
        return found;
    FcChar8 *file = nullptr;
    // The string belongs to the match, so it is copied before FcPatternDestroy below.
    if (FcPatternGetString(match, FC_FILE, 0, &file) == FcResultMatch)
        found.file = QString::fromUtf8(reinterpret_cast<const char *>(file));
    // A missing property leaves the target untouched, so hintStyle stays -1.
    FcPatternGetInteger(match, FC_HINT_STYLE, 0, &found.hintStyle);
    FcBool antialias = FcFalse;
    FcPatternGetBool(match, FC_ANTIALIAS, 0, &antialias);
    found.antialias = antialias;
    FcPatternDestroy(match);
    return found;
}

} // namespace

class TestSystemFonts : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void matchesAsFontconfigsOwnStart_data();
    void matchesAsFontconfigsOwnStart();

private:
    FcConfig *m_ownStart = nullptr;
};

void TestSystemFonts::initTestCase()
{
    load_system_font_config();
    // The repeated call must not change the outcome.
    load_system_font_config();
    // What fontconfig itself would have made current, kept beside it.
    m_ownStart = FcInitLoadConfigAndFonts();
    QVERIFY(m_ownStart);
}

void TestSystemFonts::cleanupTestCase()
{
    FcConfigDestroy(m_ownStart);
}

void TestSystemFonts::matchesAsFontconfigsOwnStart_data()
{
    QTest::addColumn<QByteArray>("pattern");
    // The generic families, a metric alias, the stand-in for a missing
    // family, the CJK fallbacks the translations need and a weight.
    for (const char *pattern : {"sans-serif", "serif", "monospace", "Arial", "Microsoft YaHei", "sans-serif:lang=zh-cn",
                                "sans-serif:lang=zh-tw", "sans-serif:lang=ja", "sans-serif:lang=ko",
                                "Noto Sans CJK SC:weight=200", "DejaVu Sans:bold"})
        QTest::newRow(pattern) << QByteArray(pattern);
}

void TestSystemFonts::matchesAsFontconfigsOwnStart()
{
    QFETCH(QByteArray, pattern);
    // A null configuration means fontconfig's current one.
    const Match ours = bestMatch(nullptr, pattern);
    // Without this, two failed matches would compare equal and pass.
    QVERIFY(!ours.file.isEmpty());
    QCOMPARE(ours, bestMatch(m_ownStart, pattern));
}

QTEST_GUILESS_MAIN(TestSystemFonts)
#include "tst_system_fonts.moc"
